// Fortran edit descriptors for fixed-column text: Iw, I0, Fw.d, Ew.d, nX, Tc
// and the A edit of a text. Results are what gfortran writes for the same
// descriptor and value: right-justified, rounded to nearest with halves
// decided by the exact binary value, a field too narrow filled with
// asterisks, and negative values that round to zero keep their minus sign.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kavro::fmt {

std::string I(int w, long long v);        // Iw
std::string I0(long long v);              // I0: as many digits as needed
std::string F(int w, int d, double x);    // Fw.d
std::string E(int w, int d, double x);    // Ew.d: 0.ddddE+xx form
std::string A(std::string_view s, int w); // Aw: cut to w or blank-padded on the left

// Report number fields.
// Adaptive number field of width E: one blank, then the value in E-1
// characters, in fixed or exponent form chosen by its magnitude:
//   |x| < 1e-12 is taken as 0; 0 (or |x| < 1e-25): F(E-1).(E-8);
//   |x| > 10^(E-3)-1: E(E-1).(E-8); 10000 < |x| <= 10^(E-3)-1: F(E-1).0;
//   10^(9-E) < |x| <= 10000: F(E-1).(E-7); 10^(7-E) <= |x| <= 10^(9-E):
//   F(E-1).(E-5); smaller: E(E-1).(E-8); NaN: "  Not-a-Number".
// The powers of ten are single-precision values widened to double.
std::string adaptive(double x, int E);

// Number of fields formatted so far (in the process) whose value is not
// finite: a run that writes one cannot end normally.
namespace detail {
inline long non_finite = 0;
}
inline long non_finite_fields() { return detail::non_finite; }
// Integer right-justified in `width` columns; widths outside 1..16 become 10.
std::string ivar(long long v, int width);

// The same fields appended to `out` (no temporary string).
void append_I(std::string& out, int w, long long v);
void append_I0(std::string& out, long long v);
void append_F(std::string& out, int w, int d, double x);
void append_E(std::string& out, int w, int d, double x);
void append_adaptive(std::string& out, double x, int E);
void append_ivar(std::string& out, long long v, int width);

// Receives finished lines (an output unit).
class LineSink {
 public:
  virtual void emit(const std::string& line) = 0;
  // A finished line of `size` characters followed by its newline
  // (text[size] is '\n'); handed to emit() unless the sink takes it as it is.
  virtual void emit_line(const char* text, std::size_t size);
 protected:
  ~LineSink() = default;
};

// The text of a field whose value often comes again at the same place of
// the output (a node's depth or stiffness in every load case), kept with the
// value's bits and the edit descriptor it was written with. A field written
// through it is the same text as without it.
struct KeptField {
  std::uint64_t bits = 0;
  std::uint32_t edit = 0;  // 0: nothing kept
  std::uint8_t size = 0;
  char text[23] = {};
};

// A line under construction. Columns are 1-based as in a format statement;
// tab(c) moves to column c (padding with blanks, or overwriting when c lies
// behind the current end, as Tc does).
class Line {
 public:
  Line() = default;
  explicit Line(LineSink* sink) : sink_(sink) {}
  Line& text(std::string_view s);
  Line& x(int n);                        // nX
  Line& tab(int c);                      // Tc
  Line& i(int w, long long v);
  Line& i0(long long v);
  Line& f(int w, int d, double v);
  Line& e(int w, int d, double v);
  Line& at(int c, std::string_view s) { return tab(c).text(s); }
  Line& num(double v, int E);  // adaptive field
  // The same fields, reusing the text kept in `kept` when v is the value it
  // was written for (copied here when the line ends at the current column).
  Line& e(int w, int d, double v, KeptField& kept) {
    if (w >= 0 && w <= 255 && d >= 0 && d <= 255 &&
        kept_hit(kept, (1u << 16) | (static_cast<std::uint32_t>(w) << 8) | static_cast<std::uint32_t>(d), v))
      return *this;
    return e_kept(w, d, v, kept);
  }
  Line& num(double v, int E, KeptField& kept) {
    if (E >= 0 && E <= 255 && kept_hit(kept, (2u << 16) | static_cast<std::uint32_t>(E), v)) return *this;
    return num_kept(v, E, kept);
  }
  Line& iv(long long v, int width);
  // Several fields of one edit descriptor, one after the other: the same
  // text as one e() or num() call per value.
  Line& e_fields(int w, int d, std::initializer_list<double> values);
  Line& num_fields(std::initializer_list<double> values, int E);
  // Hands the line to its sink (if any) and starts a new empty line.
  void end();
  // The text of the line (valid until the next call).
  const std::string& str() const {
    text_.assign(buf_.data(), len_);
    return text_;
  }
  std::size_t size() const { return len_; }
  int column() const { return static_cast<int>(pos_) + 1; }  // column the next character goes to
  void clear() { len_ = pos_ = 0; }

 private:
  // Room for n more characters after the end of the line (and one more for
  // the newline end() puts after it).
  void reserve(std::size_t n) {
    if (len_ + n >= buf_.size()) grow(len_ + n + 1);
  }
  void grow(std::size_t need);
  // The text of a field written by append(std::string&) at the current column.
  template <class Append>
  Line& field(Append append);
  // A field kept in `kept`, written by plain() when its text is not kept.
  template <class Plain>
  Line& kept_field(KeptField& kept, std::uint32_t edit, double v, Plain plain);
  void e_15_7(double v);
  void num_11(double v);
  template <class Put, class One>
  void run_in_place(std::initializer_list<double> values, std::size_t w, Put put, One one);
  Line& e_kept(int w, int d, double v, KeptField& kept);
  Line& num_kept(double v, int E, KeptField& kept);
  // The kept text appended when it is the text of v under `edit` and the
  // line ends at the current column: the whole kept buffer copied at a
  // fixed size, the line's end put after the kept text.
  bool kept_hit(const KeptField& kept, std::uint32_t edit, double v) {
    if (kept.edit != edit || kept.bits != std::bit_cast<std::uint64_t>(v) || pos_ != len_) return false;
    reserve(sizeof kept.text);
    std::memcpy(buf_.data() + len_, kept.text, sizeof kept.text);
    len_ += kept.size;
    pos_ = len_;
    return true;
  }

  LineSink* sink_ = nullptr;
  std::string buf_;        // storage: the line is its first len_ characters
  std::size_t len_ = 0;
  std::size_t pos_ = 0;
  std::string scratch_;    // a field composed apart
  mutable std::string text_;  // what str() returns
};

}  // namespace kavro::fmt
