#include "base/fortran_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kavro::fmt {
namespace {

// Parses "F12.3" / "E9.2" / "I5" / "N10" / "V17" into letter, w and d.
struct Descriptor {
  char kind = 0;
  int w = 0;
  int d = 0;
};

bool parse_descriptor(const std::string& s, Descriptor& out) {
  if (s.size() < 2) return false;
  out.kind = s[0];
  const auto dot = s.find('.');
  try {
    out.w = std::stoi(s.substr(1, dot == std::string::npos ? std::string::npos : dot - 1));
    out.d = dot == std::string::npos ? 0 : std::stoi(s.substr(dot + 1));
  } catch (...) {
    return false;
  }
  return true;
}

double from_hex(const std::string& h) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(h, nullptr, 16)));
}

// The shortest exponent text of x with s significant digits: the usual form
// "d.dddE+xx", or with `compact` the exponent without plus sign and leading
// zeros ("1.2E5"); printf's digits.
std::string exponent_text(double x, int s, bool compact) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", s - 1, x);
  std::string t = buf;
  if (!compact) return t;
  const std::size_t e = t.find('E');
  std::string exp = t.substr(e + 1);
  const bool minus = exp[0] == '-';
  exp.erase(0, 1);
  while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
  return t.substr(0, e + 1) + (minus ? "-" : "") + exp;
}

// Checks a field written for a finite value x too wide for its w columns:
// the value in exponent form in the same width, read back as x rounded to
// the significant digits it shows (printf's rounding, an independent
// conversion); as many digits as fit (up to 17); a blank before it whenever a digit
// fits after one; the usual exponent unless it holds fewer than two digits;
// asterisks only where no form fits. Returns the fault, empty when none.
std::string wide_field_fault(const std::string& field, int w, double x) {
  if (field.size() != static_cast<std::size_t>(w)) return "width " + std::to_string(field.size());
  const auto fits = [&](int room, int s, bool compact) { return static_cast<int>(exponent_text(x, s, compact).size()) <= room; };
  if (field.find_first_not_of('*') == std::string::npos) return fits(w, 1, true) ? "asterisks although a form fits" : "";
  const std::size_t first = field.find_first_not_of(' ');
  const std::string body = field.substr(first);
  const std::size_t e = body.find('E');
  if (e == std::string::npos || body.find('*') != std::string::npos) return "not in exponent form";
  const bool neg = body[0] == '-';
  std::string mantissa = body.substr(neg ? 1 : 0, e - (neg ? 1 : 0));
  const std::size_t point = mantissa.find('.');
  if (point != std::string::npos) mantissa.erase(point, 1);
  const int s = static_cast<int>(mantissa.size());
  // The usual exponent has its sign and at least two digits.
  const bool compact = body[e + 1] != '+' && (body[e + 1] != '-' || body.size() - e - 2 < 2);
  if (std::strtod(body.c_str(), nullptr) != std::strtod(exponent_text(x, s, false).c_str(), nullptr))
    return "reads back other than " + exponent_text(x, s, false);
  if (first == 0 && fits(w - 1, 1, true)) return "no blank before it although a digit fits after one";
  const int room = w - (first > 0 ? 1 : 0);
  if (compact && fits(room, 2, false)) return "the compact exponent where the usual one holds two digits";
  if (!compact && s < 2 && fits(room, s + 1, true)) return "fewer digits than the compact exponent leaves room for";
  // (17 digits tell every double apart: no more are printed)
  if (s < 17 && fits(room, s + 1, compact)) return "fewer digits than fit";
  return "";
}

// Every row of the table written by tests/base/gen/fmt_table.f90 with
// gfortran: descriptor|value|field, the field being gfortran's output.
TEST(FortranFormatTable, MatchesGfortranOnEveryRow) {
  const std::string path = std::string(KAVRO_SOURCE_DIR) + "/tests/data/fortran_format_table.txt";
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot open " << path;
  std::string line;
  int rows = 0;
  int lineno = 0;
  while (std::getline(in, line)) {
    ++lineno;
    if (line.empty() || line[0] == '#') continue;
    const auto p1 = line.find('|');
    const auto p2 = p1 == std::string::npos ? p1 : line.find('|', p1 + 1);
    ASSERT_NE(p2, std::string::npos) << "malformed line " << lineno << ": " << line;
    const std::string desc = line.substr(0, p1);
    const std::string value = line.substr(p1 + 1, p2 - p1 - 1);
    const std::string expected = line.substr(p2 + 1);
    Descriptor dd;
    ASSERT_TRUE(parse_descriptor(desc, dd)) << "line " << lineno << ": " << line;
    std::string got;
    // The same field written by a line builder: appended behind text, and
    // written over text after a tab back (the two ways a line takes a field).
    auto put = [&](Line& l) -> Line& {
      switch (dd.kind) {
        case 'I': return dd.w == 0 ? l.i0(std::stoll(value)) : l.i(dd.w, std::stoll(value));
        case 'V': return l.iv(std::stoll(value), dd.w);
        case 'F': return l.f(dd.w, dd.d, from_hex(value));
        case 'E': return l.e(dd.w, dd.d, from_hex(value));
        default: return l.num(from_hex(value), dd.w);
      }
    };
    switch (dd.kind) {
      case 'I': got = dd.w == 0 ? I0(std::stoll(value)) : I(dd.w, std::stoll(value)); break;
      case 'V': got = ivar(std::stoll(value), dd.w); break;
      case 'F': got = F(dd.w, dd.d, from_hex(value)); break;
      case 'E': got = E(dd.w, dd.d, from_hex(value)); break;
      case 'N': got = adaptive(from_hex(value), dd.w); break;
      default: FAIL() << "unknown descriptor on line " << lineno << ": " << line;
    }
    // Where gfortran fills a valid field with asterisks for a finite value,
    // the field holds the value in exponent form.
    const bool valid = (dd.kind != 'F' || (dd.d >= 0 && dd.d < dd.w)) && (dd.kind != 'E' || (dd.d > 0 && dd.d <= dd.w - 5));
    const double number = dd.kind == 'I' || dd.kind == 'V' ? static_cast<double>(std::stoll(value)) : from_hex(value);
    if (!expected.empty() && expected.find_first_not_of('*') == std::string::npos && valid && std::isfinite(number)) {
      EXPECT_EQ(wide_field_fault(got, static_cast<int>(expected.size()), number), "")
          << desc << " of " << value << ": \"" << got << "\" (line " << lineno << ")";
      Line appended;
      appended.text("ab").x(1);
      EXPECT_EQ(put(appended).str(), "ab " + got) << desc << " of " << value << " (line " << lineno << ")";
      ++rows;
      continue;
    }
    EXPECT_EQ(got, expected) << desc << " of " << value << " (line " << lineno << ")";
    Line appended;
    appended.text("ab").x(1);
    EXPECT_EQ(put(appended).str(), "ab " + expected) << desc << " of " << value << " (line " << lineno << ")";
    Line over;
    over.text(std::string(expected.size() + 5, '#')).tab(3);
    EXPECT_EQ(put(over).str(), "##" + expected + "###") << desc << " of " << value << " (line " << lineno << ")";
    ++rows;
  }
  EXPECT_GT(rows, 0) << "no rows read from " << path;
}

TEST(FortranFormat, BadArgumentsGiveBlankOrStarredFields) {
  EXPECT_EQ(F(0, 2, 1.0), "");
  EXPECT_EQ(F(-4, 2, 1.0), "");
  EXPECT_EQ(F(6, -1, 1.0), "******");
  EXPECT_EQ(E(0, 2, 1.0), "");
  EXPECT_EQ(E(8, 0, 1.0), "********");  // Ew.0 is not a valid edit
  EXPECT_EQ(E(8, 9, 1.0), "********");
  EXPECT_EQ(I(-1, 5), "");
  EXPECT_EQ(I(0, -5), "-5");  // I0
  // A wide field with the value's full digits and a far-right decimal point.
  const std::string wide = F(400, 2, 1e300);
  ASSERT_EQ(wide.size(), 400u);
  EXPECT_EQ(wide.substr(wide.size() - 3), ".00");
  EXPECT_EQ(wide.find_first_not_of(' '), 400u - 304u);
  EXPECT_EQ(F(200, 150, 0.5).substr(0, 49), std::string(48, ' ') + "0");
}

// Values at the overflow edge of their fields (tests/data/wide_fields.txt,
// which the plot readers' tests read back): the widest value that fits is
// printed as before, the next one (by value or by rounding) in exponent form
// in the same width.
TEST(FortranFormat, ValuesTooWideForTheirFieldTakeTheExponentFormInItsWidth) {
  std::ifstream in(std::string(KAVRO_SOURCE_DIR) + "/tests/data/wide_fields.txt");
  ASSERT_TRUE(in);
  int rows = 0, wide = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto p1 = line.find('|'), p2 = line.find('|', p1 + 1);
    ASSERT_NE(p2, std::string::npos) << line;
    Descriptor dd;
    ASSERT_TRUE(parse_descriptor(line.substr(0, p1), dd)) << line;
    const std::string value = line.substr(p1 + 1, p2 - p1 - 1), want = line.substr(p2 + 1);
    const double x = std::strtod(value.c_str(), nullptr);
    const std::string got = dd.kind == 'F'   ? F(dd.w, dd.d, x)
                            : dd.kind == 'E' ? E(dd.w, dd.d, x)
                                             : I(dd.w, std::stoll(value));
    EXPECT_EQ(got, want) << line;
    if (got.find('E') != std::string::npos && dd.kind != 'E') {
      ++wide;
      EXPECT_EQ(wide_field_fault(got, dd.w, x), "") << line << ": " << got;
    }
    ++rows;
  }
  EXPECT_GT(rows, 20);
  EXPECT_GT(wide, 10);
}

TEST(FortranFormat, AEditCutsOrPadsLeft) {
  EXPECT_EQ(A("abc", 5), "  abc");
  EXPECT_EQ(A("abcdef", 3), "abc");
  EXPECT_EQ(A("abc", 3), "abc");
  EXPECT_EQ(A("abc", 0), "");
}

TEST(AdaptiveField, EdgeCases) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x;
    int E;
    const char* want;
  };
  const Case cases[] = {
      {0.0, 10, "      0.00"},
      {-0.0, 10, "      0.00"},
      {-1e-13, 10, "      0.00"},        // below 1e-12: a plain zero, no sign
      {10000.0, 10, " 10000.000"},       // 10000 itself keeps E-7 decimals
      {std::nextafter(10000.0, 2e4), 10, "    10000."},
      {10000.0, 15, " 10000.00000000"},
      {0.0005, 10, "  0.50E-03"},
      {0.05, 10, "   0.05000"},
      {0.001, 10, "  0.10E-02"},         // 0.001 < single 1e-3, so E form
      {static_cast<double>(1e-3f), 10, "   0.00100"},
      {0.1, 10, "   0.10000"},
      {static_cast<double>(1e-1f), 10, "   0.10000"},
      {std::nextafter(static_cast<double>(1e-1f), 1.0), 10, "     0.100"},
      {9999999.0, 10, "  9999999."},
      {9999999.5, 10, "  0.10E+08"},
      {-1.5e7, 12, "  -15000000."},
      {nan, 10, "  Not-a-Number"},
      {nan, 15, "  Not-a-Number"},
  };
  for (const Case& c : cases) EXPECT_EQ(adaptive(c.x, c.E), c.want) << c.x << " E=" << c.E;
}

TEST(IntegerField, WidthsOutsideOneToSixteenBecomeTen) {
  EXPECT_EQ(ivar(42, 0), "        42");
  EXPECT_EQ(ivar(42, 17), "        42");
  EXPECT_EQ(ivar(42, -2), "        42");
  EXPECT_EQ(ivar(42, 16), std::string(14, ' ') + "42");
  EXPECT_EQ(ivar(-42, 1), "*");
  EXPECT_EQ(ivar(12345678901LL, 0), " 1.235E+10");
}

struct Collect final : LineSink {
  std::vector<std::string> lines;
  void emit(const std::string& line) override { lines.push_back(line); }
};

TEST(LineBuilder, TabBackOverwritesAndKeepsLength) {
  Line l;
  l.text("abcdefghij").tab(3).text("XY");
  EXPECT_EQ(l.str(), "abXYefghij");
  EXPECT_EQ(l.column(), 5);
  l.x(2).text("Z");  // nX skips over existing text without blanking it
  EXPECT_EQ(l.str(), "abXYefZhij");
  l.tab(9).text("1234");  // runs past the end: the line grows
  EXPECT_EQ(l.str(), "abXYefZh1234");
}

TEST(LineBuilder, TabForwardAndXPadWithBlanks) {
  Line l;
  l.text("ab").tab(6);
  EXPECT_EQ(l.str(), "ab   ");
  EXPECT_EQ(l.column(), 6);
  l.text("c").x(3);
  EXPECT_EQ(l.str(), "ab   c   ");
  l.at(12, "d").i(4, -7).f(6, 2, 0.5).num(0.0, 10).iv(3, 0);
  EXPECT_EQ(l.str(), "ab   c     d  -7  0.50      0.00         3");
  l.tab(0).text("Q");  // columns before 1 mean column 1
  EXPECT_EQ(l.str().front(), 'Q');
}

TEST(LineBuilder, EndHandsLineToSinkAndStartsAfresh) {
  Collect sink;
  Line l(&sink);
  l.text("first").x(2);
  l.end();
  l.end();  // an empty line is still a line
  l.i0(12).e(11, 4, -1234.5);  // an exact tie: to the even digit
  EXPECT_EQ(l.column(), 14);
  l.end();
  ASSERT_EQ(sink.lines.size(), 3u);
  EXPECT_EQ(sink.lines[0], "first  ");
  EXPECT_EQ(sink.lines[1], "");
  EXPECT_EQ(sink.lines[2], "12-0.1234E+04");
  EXPECT_EQ(l.str(), "");
  EXPECT_EQ(l.column(), 1);

  Line unsunk;
  unsunk.text("dropped").end();
  EXPECT_EQ(unsunk.str(), "");
}

}  // namespace
}  // namespace kavro::fmt

namespace kavro::fmt {
namespace {

// Ew.d of |exponent| <= 99 composed from the C library's exact %.*e digits.
std::string reference_E(int w, int d, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(x));
  const std::string s = buf;
  const auto e = s.find('e');
  std::string digits = s.substr(0, 1) + (d > 1 ? s.substr(2, static_cast<std::size_t>(d - 1)) : "");
  int exp = std::stoi(s.substr(e + 1)) + (x == 0.0 ? 0 : 1);
  const int aexp = exp < 0 ? -exp : exp;
  const char ex[] = {'E', exp < 0 ? '-' : '+', static_cast<char>('0' + aexp / 10 % 10), static_cast<char>('0' + aexp % 10), 0};
  std::string body = std::string(std::signbit(x) ? "-" : "") + "0." + digits + ex;
  return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

// Fw.d composed from %.*f (the field wide enough for the leading zero).
std::string reference_F(int w, int d, double x) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(x));
  std::string body = std::string(std::signbit(x) ? "-" : "") + buf + (d == 0 ? "." : "");
  return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

// The digits of E and F fields are those of the exact binary value rounded
// to nearest, ties to even, for values far from and right at a rounding
// boundary: random values over many decades, exact binary ties, and values
// one unit in the last place either side of a tie.
TEST(FortranFormat, RoundingMatchesExactConversionNearAndFarFromTies) {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  std::vector<double> values = {0.5, 1.5, 2.5, 0.125, 0.375, 1234.5, 2.675, 1e22, 9.9999995e6, 0.99999995,
                                123456.75, 7.39312e10, 5e-324, 2.2250738585072014e-308};
  for (int k = 0; k < 8000; ++k) {
    const double mant = 1.0 + static_cast<double>(next() >> 12) * 0x1p-52;
    const int exp = static_cast<int>(next() % 90) - 40;
    const double v = std::ldexp(mant, exp);
    values.push_back((next() & 1) ? -v : v);
    // Ties of the rounding digit: n + 1/2 scaled by a power of two, and the
    // neighbours of a decimal tie.
    const double tie = (static_cast<double>(next() % 20000000) + 0.5) / static_cast<double>(1u << (next() % 8));
    values.push_back(tie);
    values.push_back(std::nextafter(tie, 0.0));
    values.push_back(std::nextafter(tie, 1e300));
    const double dec = (static_cast<double>(next() % 10000000) + 0.5) * std::pow(10.0, static_cast<int>(next() % 9) - 4);
    values.push_back(dec);
    values.push_back(std::nextafter(dec, 0.0));
    values.push_back(std::nextafter(dec, 1e300));
  }
  int checked = 0;
  for (double v : values) {
    for (int d : {1, 4, 7, 9, 15}) {
      const double a = std::fabs(v);
      if (a != 0.0 && (a < 1e-90 || a > 1e90)) continue;
      ASSERT_EQ(E(d + 8, d, v), reference_E(d + 8, d, v)) << std::hexfloat << v << " E" << d + 8 << "." << d;
      ++checked;
    }
    if (std::fabs(v) < 1e15) {
      for (int d : {0, 2, 3, 5, 8})
        ASSERT_EQ(F(40, d, v), reference_F(40, d, v)) << std::hexfloat << v << " F40." << d;
    }
  }
  EXPECT_GT(checked, 40000);
}

// Expected field of width w from the same field written much wider (where
// the value always fits): the blank-stripped text right-justified, the zero
// before its decimals dropped when one column short, else asterisks (where
// the field then holds the exponent form instead).
std::string cut_to(const std::string& wide, int w) {
  std::string body = wide.substr(wide.find_first_not_of(' '));
  const auto width = static_cast<std::size_t>(w);
  if (body.size() == width + 1) {
    const std::size_t z = body[0] == '-' ? 1 : 0;
    // "0." with no decimals keeps its zero: the zero is the whole number.
    if (body.compare(z, 2, "0.") == 0 && body.size() > z + 2) body.erase(z, 1);
  }
  if (body.size() > width) return std::string(width, '*');
  return std::string(width - body.size(), ' ') + body;
}

// Narrow F and E fields (the common widths of the report and plot file,
// composed in place) are the wide fields cut to their width, with the
// leading zero and the overflow rules; adaptive fields pick the same form as
// the plain fields give, at the end of a line and behind a tab, for values
// at and either side of every boundary between its forms.
TEST(FortranFormat, NarrowFieldsAgreeWithWideFieldsAndAdaptiveFieldsWithTheirForms) {
  std::uint64_t state = 0x2545F4914F6CDD1Dull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.05, -0.004, 9.5, 99.95, 999999.5, -1e-9, 5e-324};
  for (int k = 0; k < 1500; ++k) {
    const double v = std::ldexp(1.0 + static_cast<double>(next() >> 12) * 0x1p-52, static_cast<int>(next() % 70) - 45);
    values.push_back((next() & 1) ? -v : v);
    const double dec = (static_cast<double>(next() % 1000000) + 0.5) * std::pow(10.0, static_cast<int>(next() % 9) - 6);
    values.push_back((next() & 1) ? -dec : dec);
  }
  for (double v : values) {
    for (int d : {0, 1, 2, 3, 4, 6, 8, 11}) {
      const std::string wide = F(60, d, v);
      for (int w = d + 1; w <= 26; ++w) {
        const std::string want = cut_to(wide, w);
        if (want[0] == '*')
          ASSERT_EQ(wide_field_fault(F(w, d, v), w, v), "") << std::hexfloat << v << " F" << w << "." << d << ": " << F(w, d, v);
        else
          ASSERT_EQ(F(w, d, v), want) << std::hexfloat << v << " F" << w << "." << d;
      }
    }
    for (int d : {1, 3, 5, 6, 7, 8, 10}) {
      const std::string wide = E(60, d, v);
      for (int w = d + 5; w <= 26; ++w) {
        const std::string want = cut_to(wide, w);
        if (want[0] == '*')
          ASSERT_EQ(wide_field_fault(E(w, d, v), w, v), "") << std::hexfloat << v << " E" << w << "." << d << ": " << E(w, d, v);
        else
          ASSERT_EQ(E(w, d, v), want) << std::hexfloat << v << " E" << w << "." << d;
      }
    }
    // E fields composed at the end of a line (E15.7, the plot file's field,
    // and its neighbours) are the plain fields.
    for (const auto& [w, d] : {std::pair{15, 7}, std::pair{14, 7}, std::pair{15, 6}, std::pair{16, 8}}) {
      Line l;
      l.text("ab").e(w, d, v);
      ASSERT_EQ(l.str(), "ab" + E(w, d, v)) << std::hexfloat << v << " E" << w << "." << d;
    }
  }

  // Adaptive fields: the boundaries of each width, their neighbours, and the
  // random values.
  std::vector<double> around;
  for (int E_ = 8; E_ <= 24; ++E_) {
    for (double b : {1e-12, 1e-25, std::pow(10.0, E_ - 3) - 1.0, 10000.0, std::pow(10.0, 9 - E_), std::pow(10.0, 7 - E_)}) {
      const double f = static_cast<double>(static_cast<float>(b));
      for (double c : {b, f, std::nextafter(f, 0.0), std::nextafter(f, 1e300)}) {
        around.push_back(c);
        around.push_back(-c);
      }
    }
  }
  around.insert(around.end(), values.begin(), values.end());
  for (int E_ = 8; E_ <= 24; ++E_) {
    const int w = E_ - 1;
    const auto p10 = [](int n) { return static_cast<double>(static_cast<float>(std::pow(10.0, n))); };
    for (double v : around) {
      double x = v;
      const double a = std::fabs(x) < p10(-12) ? 0.0 : std::fabs(x);
      if (a == 0.0) x = 0.0;
      std::string want = " ";
      if (a == 0.0 || a < p10(-25))
        want += F(w, E_ - 8, x);
      else if (a > p10(E_ - 3) - 1.0)
        want += E(w, E_ - 8, x);
      else if (a > 10000.0)
        want += F(w, 0, x);
      else if (a > p10(9 - E_))
        want += F(w, E_ - 7, x);
      else if (a >= p10(7 - E_))
        want += F(w, E_ - 5, x);
      else
        want += E(w, E_ - 8, x);
      Line end_of_line, behind_tab;
      end_of_line.text("ab").num(v, E_);
      behind_tab.text(std::string(40, '#')).tab(3).num(v, E_);
      ASSERT_EQ(end_of_line.str(), "ab" + want) << std::hexfloat << v << " E=" << E_;
      ASSERT_EQ(behind_tab.str().substr(0, 2 + want.size()), "##" + want) << std::hexfloat << v << " E=" << E_;
    }
  }
}

// The plot records' E15.7 and the node tables' adaptive field of width 11
// are written in place at the end of a line; around every decade, every
// boundary of the adaptive forms and every rounding tie of their digits
// they are the general fields.
TEST(LineBuilder, FieldsWrittenInPlaceMatchTheGeneralFieldsAtEveryBoundary) {
  std::vector<double> values;
  auto around = [&values](double b) {
    double lo = b, hi = b;
    for (int k = 0; k < 3; ++k) {
      lo = std::nextafter(lo, 0.0);
      hi = std::nextafter(hi, 1e308);
    }
    for (double v = lo; v <= hi; v = std::nextafter(v, 1e308)) {
      values.push_back(v);
      values.push_back(-v);
    }
  };
  for (int e = -30; e <= 30; ++e) {
    const double p = std::pow(10.0, e);
    around(p);
    around(static_cast<double>(static_cast<float>(p)));
    for (double m : {0.99999995, 9.9999995, 0.9995, 9.995, 1.0000005, 1.2345675, 0.5, 5.0}) around(m * p);
  }
  for (double b : {99999999.0, 99999999.5, 10000.0, 9999.99995, 0.01, 0.00999995, 0.0001, 0.000099995, 1e-12})
    around(b);
  for (double v : values) {
    Line l;
    l.text("ab").e(15, 7, v).num(v, 11);
    ASSERT_EQ(l.str(), "ab" + E(15, 7, v) + adaptive(v, 11)) << std::hexfloat << v;
  }
}

// Several fields in one call are the fields of one call per value: at the
// end of a line, behind a tab, and for values that take the general path
// (not finite, too wide, tiny).
TEST(LineBuilder, FieldRunsWriteTheSameTextAsSingleFields) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::initializer_list<double> values = {0.0,     -0.0,   1.44,   -3.5e7, 7.393125e10, 1e-30, -1e-13,
                                                9.99e99, -1e300, 0.0718, inf,    -inf,        std::nan("")};
  for (const auto& [w, d] : {std::pair{15, 7}, std::pair{12, 4}, std::pair{9, 3}}) {
    Line one, run, one_back, run_back;
    for (double v : values) one.e(w, d, v);
    run.e_fields(w, d, values);
    EXPECT_EQ(run.str(), one.str()) << "E" << w << "." << d;
    one_back.text(std::string(300, '#')).tab(3);
    run_back.text(std::string(300, '#')).tab(3);
    for (double v : values) one_back.e(w, d, v);
    run_back.e_fields(w, d, values);
    EXPECT_EQ(run_back.str(), one_back.str()) << "E" << w << "." << d << " behind a tab";
  }
  for (int E_ : {11, 10, 15, 6}) {
    Line one, run, one_back, run_back;
    for (double v : values) one.num(v, E_);
    run.num_fields(values, E_);
    EXPECT_EQ(run.str(), one.str()) << "E=" << E_;
    one_back.text(std::string(300, '#')).tab(3);
    run_back.text(std::string(300, '#')).tab(3);
    for (double v : values) one_back.num(v, E_);
    run_back.num_fields(values, E_);
    EXPECT_EQ(run_back.str(), one_back.str()) << "E=" << E_ << " behind a tab";
  }
}

// A kept field writes the text a plain field writes, for a repeated value,
// a new value, a value behind a tab and values that are not finite (each
// counted as a non-finite field every time it is written).
TEST(LineBuilder, KeptFieldsWriteTheSameTextAsPlainFields) {
  KeptField kept_e, kept_num;
  const double values[] = {1.44, 1.44, -3.5e7, 0.0, -0.0, 1e-30, 7.393125e10, 7.393125e10, 123456.0};
  for (double v : values) {
    Line a, b;
    a.text("x").e(15, 7, v).num(v, 11).text("|");
    b.text("x").e(15, 7, v, kept_e).num(v, 11, kept_num).text("|");
    EXPECT_EQ(b.str(), a.str()) << v;
  }
  // The same value under another descriptor is not taken for the kept one.
  Line c, d;
  c.e(12, 4, 1.44);
  d.e(12, 4, 1.44, kept_e);
  EXPECT_EQ(d.str(), c.str());
  // Behind a tab the field overwrites, as a plain field does.
  Line t1, t2;
  t1.text("abcdefghijklmnopqrstuvwxyz").tab(3).e(12, 4, 2.5).text("#");
  t2.text("abcdefghijklmnopqrstuvwxyz").tab(3).e(12, 4, 2.5, kept_e).text("#");
  EXPECT_EQ(t2.str(), t1.str());
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    const long before = non_finite_fields();
    Line p, q;
    p.e(15, 7, bad).num(bad, 11);
    q.e(15, 7, bad, kept_e).num(bad, 11, kept_num);
    q.e(15, 7, bad, kept_e);
    EXPECT_EQ(q.str(), p.str() + p.str().substr(0, 15));
    EXPECT_EQ(non_finite_fields() - before, 5);
  }
}

}  // namespace
}  // namespace kavro::fmt
