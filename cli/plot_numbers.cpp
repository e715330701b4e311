#include "cli/plot_numbers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kavro::cli {
namespace {

bool odd_byte(unsigned char u) { return (u < 0x20 && u != '\n') || u == 0x85 || u == 0xA0; }

// Powers of ten that a double holds exactly.
constexpr double kExactTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool is_digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The engine's E edit descriptor, "0.ddddddd" "E" sign and two digits, with
// or without a leading '-', at `p` and ending at a blank or at `last`: its
// value (as from_chars gives it, by the reasoning of read_number) and its
// end; false for anything else.
bool seven_digit_e(const char* p, const char* last, double& value, const char*& end) {
  const bool negative = *p == '-';
  const char* const s = p + negative;
  if (last - s < 13 || s[0] != '0' || s[1] != '.' || s[9] != 'E' || (s[10] != '+' && s[10] != '-') ||
      (last - s > 13 && s[13] != ' '))
    return false;
  uint32_t digits = 0;
  unsigned bad = 0;
  for (int k = 2; k < 9; ++k) {
    const auto d = static_cast<unsigned>(static_cast<unsigned char>(s[k]) - '0');
    bad |= d > 9;
    digits = digits * 10 + d;
  }
  const auto e1 = static_cast<unsigned>(static_cast<unsigned char>(s[11]) - '0');
  const auto e2 = static_cast<unsigned>(static_cast<unsigned char>(s[12]) - '0');
  if (bad || e1 > 9 || e2 > 9) return false;
  const int power = (s[10] == '-' ? -static_cast<int>(e1 * 10 + e2) : static_cast<int>(e1 * 10 + e2)) - 7;
  if (power < -22 || power > 22) return false;
  double x = static_cast<double>(digits);
  if (digits != 0) x = power >= 0 ? x * kExactTens[power] : x / kExactTens[-power];
  value = negative ? -x : x;
  end = s + 13;
  return true;
}

}  // namespace

bool plain_lines(std::string_view text) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: a block of printable ASCII and line feeds passes
  // with a few operations, any other block is looked at byte by byte (bytes
  // from 0x80 compare below 0x20 as signed bytes, so they are looked at too).
  const __m128i space = _mm_set1_epi8(0x20), line_feed = _mm_set1_epi8('\n');
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const __m128i low = _mm_andnot_si128(_mm_cmpeq_epi8(v, line_feed), _mm_cmplt_epi8(v, space));
    if (_mm_movemask_epi8(low) != 0) {
      for (std::size_t k = i; k < i + 16; ++k)
        if (odd_byte(static_cast<unsigned char>(text[k]))) return false;
    }
  }
#else
  // Eight bytes at a time: a word of printable ASCII and line feeds passes
  // with a dozen operations, any other word is looked at byte by byte.
  constexpr uint64_t ones = 0x0101010101010101ULL, high = 0x8080808080808080ULL, low7 = 0x7F7F7F7F7F7F7F7FULL;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    const uint64_t at_least_space = (((w & low7) + 0x60 * ones) | w) & high;  // byte >= 0x20
    const uint64_t z = w ^ (0x0A * ones);
    const uint64_t is_line_feed = ~(((z & low7) + low7) | z) & high;  // byte == '\n'
    if (((~at_least_space & high & ~is_line_feed) | (w & high)) != 0) {
      for (std::size_t k = i; k < i + 8; ++k)
        if (odd_byte(static_cast<unsigned char>(text[k]))) return false;
    }
  }
#endif
  for (; i < text.size(); ++i)
    if (odd_byte(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

bool read_number(const char* first, const char* last, double& value) {
  // The forms the engine writes (-0.1234567E+02, 20000., 150) take a short
  // path: at most 15 significant digits and a power of ten up to 22 make the
  // digits and the power exact doubles, and one multiplication or division
  // of exact operands rounds as the decimal value itself rounds (the result
  // from_chars gives). Anything else is left to from_chars.
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  uint64_t digits = 0;
  int significant = 0, fraction = 0;
  const char* const start = p;
  for (; p < last && is_digit(*p); ++p) {
    digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    significant += digits != 0;
  }
  bool any = p != start;
  if (p < last && *p == '.') {
    const char* const f = ++p;
    for (; p < last && is_digit(*p); ++p) {
      digits = digits * 10 + static_cast<uint64_t>(*p - '0');
      significant += digits != 0;
    }
    fraction = static_cast<int>(p - f);
    any = any || p != f;
  }
  int exponent = 0;
  if (any && p < last && (*p == 'E' || *p == 'e')) {
    ++p;
    const bool down = p < last && *p == '-';
    if (p < last && (*p == '+' || *p == '-')) ++p;
    const char* const e = p;
    for (; p < last && is_digit(*p) && p - e < 4; ++p) exponent = exponent * 10 + (*p - '0');
    if (p == e) any = false;
    if (down) exponent = -exponent;
  }
  const int power = exponent - fraction;
  if (any && p == last && significant <= 15 && power >= -22 && power <= 22) {
    double x = static_cast<double>(digits);
    if (digits != 0) x = power >= 0 ? x * kExactTens[power] : x / kExactTens[-power];
    value = negative ? -x : x;
    return true;
  }
  const auto r = std::from_chars(first, last, value);
  return r.ec == std::errc() && r.ptr == last;
}

std::string plot_numbers_of_text(std::string_view text) {
  // Line breaks other than '\n' and blanks other than ' ' (which a text
  // reader may take otherwise) leave the file to the caller.
  if (!plain_lines(text)) return {};
  // Kept from one file to the next (one analysis at a time per process).
  static std::vector<double> nums;
  static std::vector<int32_t> counts, records, sequence;
  static std::vector<std::string_view> line_labels;
  static std::string labels;
  nums.clear();
  counts.clear();
  records.clear();
  sequence.clear();
  line_labels.clear();
  labels.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    // The numbers: blank-separated up to the label, which starts at "Line ".
    const char* p = line.data();
    const char* const e = p + line.size();
    std::size_t k = std::string_view::npos;
    int32_t n = 0;
    for (;;) {
      while (e - p >= 8) {  // (most of a line is the blanks before its label)
        uint64_t w;
        std::memcpy(&w, p, 8);
        if (w != 0x2020202020202020ULL) break;
        p += 8;
      }
      while (p < e && *p == ' ') ++p;
      if (p == e) break;
      if (e - p >= 5 && std::memcmp(p, "Line ", 5) == 0) {
        k = static_cast<std::size_t>(p - line.data());
        break;
      }
      double v = 0;
      const char* q = nullptr;
      if (!seven_digit_e(p, e, v, q)) {
        const char* t = p;
        if (e - t > 1 && t[0] == '+' && t[1] != '-' && t[1] != '+') ++t;
        q = t;
        while (q < e && *q != ' ') ++q;
        if (!read_number(t, q, v)) return {};
      }
      nums.push_back(v);
      ++n;
      p = q;
    }
    if (k == std::string_view::npos && n > 0) return {};  // numbers without a label
    counts.push_back(n);
    int32_t record = -1, seq = -1;
    line_labels.push_back(k == std::string_view::npos ? std::string_view() : line.substr(k));
    if (k != std::string_view::npos) {
      const std::string_view label = line.substr(k);
      std::size_t d = 5;
      int32_t num = 0;
      while (d < label.size() && d < 9 && label[d] >= '0' && label[d] <= '9') num = num * 10 + (label[d++] - '0');
      if (d > 5) record = num * 256 + (d < label.size() ? static_cast<unsigned char>(label[d]) : 0);
      std::size_t s = std::string_view::npos;
      if (d > 5 && d < label.size() && label[d] == '(') {
        s = d + 1;
      } else if (const std::size_t h = label.rfind("#="); h != std::string_view::npos) {
        s = h + 2;
      }
      if (s != std::string_view::npos) {
        while (s < label.size() && label[s] == ' ') ++s;
        int32_t v = 0;
        const auto r = std::from_chars(label.data() + s, label.data() + label.size(), v);
        if (r.ec == std::errc() && r.ptr != label.data() + s) seq = v;
      }
    }
    records.push_back(record);
    sequence.push_back(seq);
  }
  // A label inside a run of lines of one record is left out (the first and
  // the last of the run are kept): the reader checks such runs by their
  // records and sequence numbers.
  for (std::size_t j = 0; j < line_labels.size(); ++j) {
    const bool inner = records[j] >= 0 && j > 0 && j + 1 < line_labels.size() && records[j - 1] == records[j] &&
                       records[j + 1] == records[j];
    if (!inner) labels.append(line_labels[j]);
    labels.push_back('\n');
  }
  const uint32_t header[4] = {static_cast<uint32_t>(counts.size()), static_cast<uint32_t>(nums.size()),
                              static_cast<uint32_t>(labels.size()), 0};
  std::string blob;
  blob.reserve(sizeof header + nums.size() * 8 + counts.size() * 12 + labels.size());
  blob.append(reinterpret_cast<const char*>(header), sizeof header);
  blob.append(reinterpret_cast<const char*>(nums.data()), nums.size() * sizeof(double));
  for (const std::vector<int32_t>* v : {&counts, &records, &sequence})
    blob.append(reinterpret_cast<const char*>(v->data()), v->size() * sizeof(int32_t));
  blob.append(labels);
  return blob;
}

std::string plot_numbers(const std::string& path) {
  static std::vector<char> text;  // kept from one file to the next: no clearing of a new buffer
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size <= 0) {
    close(fd);
    return {};
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  if (text.size() < size) text.resize(size);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t r = read(fd, text.data() + got, size - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  close(fd);
  if (got != size) return {};
  return plot_numbers_of_text(std::string_view(text.data(), size));
}

}  // namespace kavro::cli
