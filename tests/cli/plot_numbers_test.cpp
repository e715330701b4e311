// The plot file's numbers as the worker hands them to the Python package:
// every number must be the very double the text reads as, and anything a
// text reader might take otherwise must leave the file to the caller.
#include "cli/plot_numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using kavro::cli::plain_lines;
using kavro::cli::plot_numbers_of_text;
using kavro::cli::read_number;

// The engine's E edit descriptor: "0.ddddddd" "E" sign, two digits.
std::string fortran_e(double x) {
  if (x == 0) return std::signbit(x) ? "-0.0000000E+00" : "0.0000000E+00";
  char c[40];
  std::snprintf(c, sizeof c, "%.6E", std::fabs(x));  // d.ddddddE+xx
  const int exp = std::atoi(std::strchr(c, 'E') + 1) + 1;
  char out[40];
  std::snprintf(out, sizeof out, "%s0.%c%.6sE%c%02d", x < 0 ? "-" : "", c[0], c + 2, exp < 0 ? '-' : '+', std::abs(exp));
  return out;
}

uint64_t bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

std::vector<double> numbers_of(const std::string& blob) {
  uint32_t head[4];
  std::memcpy(head, blob.data(), sizeof head);
  std::vector<double> v(head[1]);
  std::memcpy(v.data(), blob.data() + 16, v.size() * sizeof(double));
  return v;
}

TEST(PlotNumbers, EveryNumberIsTheDoubleItsTextReadsAs) {
  // Tokens of every form, each read alone and inside a plot line, against
  // std::from_chars, bit for bit.
  std::mt19937_64 rng(20261213);
  std::vector<std::string> tokens = {"0.0000000E+00", "-0.0000000E+00", "0.1000000E+01", "-0.9999999E+99",
                                     "0.1234567E-99", "0.7393115E+09", "0.5000000E-22", "0.5000000E+23",
                                     "20000.", "-0.5", ".5", "5.", "150", "-3", "0", "1e5", "1E-300",
                                     "123456789012345678", "0.12345678901234567", "1.7976931348623157E+308",
                                     "4.9E-324", "inf", "-nan", "0.1234567E+100", "0.1234567E-100"};
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int k = 0; k < 20000; ++k) {
    const double x = mantissa(rng) * std::pow(10.0, exponent(rng));
    tokens.push_back(fortran_e(x));
    char c[40];
    std::snprintf(c, sizeof c, k % 2 ? "%.*f" : "%.*g", k % 9, x);
    tokens.push_back(c);
  }
  std::string text;
  for (const std::string& t : tokens) {
    double want = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), want);
    const bool whole = r.ec == std::errc() && r.ptr == t.data() + t.size();
    double got = 0;
    ASSERT_EQ(read_number(t.data(), t.data() + t.size(), got), whole) << t;
    if (!whole) continue;
    ASSERT_EQ(bits(got), bits(want)) << t;
    if (!std::isnan(want)) text += "  " + t + "  Line 9 : number\n";
  }
  const std::string blob = plot_numbers_of_text(text);
  ASSERT_FALSE(blob.empty());
  const std::vector<double> got = numbers_of(blob);
  std::size_t j = 0;
  for (const std::string& t : tokens) {
    double want = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), want);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || std::isnan(want)) continue;
    ASSERT_LT(j, got.size());
    ASSERT_EQ(bits(got[j]), bits(want)) << t;
    ++j;
  }
  EXPECT_EQ(j, got.size());
}

TEST(PlotNumbers, TextsThatATextReaderMightTakeOtherwiseAreLeftToTheCaller) {
  const std::string line = "    1    0.1000000E+01                                   Line 1 : a record\n";
  struct Case {
    const char* what;
    std::string text;
    bool plain;  // no line break or blank but '\n' and ' '
    bool read;
  } cases[] = {
      {"plain lines", line + line + "\n" + line, true, true},
      {"a carriage return", line + "    1    0.1000000E+01  Line 1 : a\r\n", false, false},
      {"a form feed among the blanks", line + "    1  \f  Line 1 : a\n", false, false},
      {"a tab between numbers", "    1\t2    Line 1 : a\n", false, false},
      {"NEL (0x85) in a label", line + "    1    Line 1 : a \x85 b\n", false, false},
      {"no-break blank (0xA0)", "    1 \xA0 2    Line 1 : a\n", false, false},
      {"numbers without a label", line + "    1    2\n", true, false},
      {"a number run into its label", "    1.5Line 1 : a\n", true, false},
      {"a word among the numbers", "    1  two  Line 1 : a\n", true, false},
      {"a Fortran exponent without E", "    0.1234567-100  Line 1 : a\n", true, false},
      {"asterisks of a field too narrow", "    ********  Line 1 : a\n", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plain_lines(c.text), c.plain) << c.what;
    EXPECT_EQ(!plot_numbers_of_text(c.text).empty(), c.read) << c.what;
  }
  // Odd bytes at every position of a long text, against a plain scan.
  std::string long_text(200, ' ');
  for (std::size_t at = 0; at < long_text.size(); ++at) {
    for (const int b : {0x0D, 0x09, 0x0B, 0x85, 0xA0, 0xC3, 0x0A, 0x78}) {
      std::string t = long_text;
      t[at] = static_cast<char>(b);
      const bool plain = (b >= 0x20 || b == '\n') && b != 0x85 && b != 0xA0;
      ASSERT_EQ(plain_lines(t), plain) << "byte " << int(b) << " at " << at;
    }
  }
}

TEST(PlotNumbers, CountsRecordsAndLabelsOfEachLine) {
  const std::string text =
      "    3    1    0    0                  Line 1 : i_Analysis_Type\n"
      "\n"
      "  0.1000000E+01  0.2000000E+01        Line 5(1) : run\n"
      "  0.3000000E+01  0.4000000E+01        Line 5(2) : run\n"
      "  0.5000000E+01  0.6000000E+01        Line 5(3) : run\n"
      "  -0.7000000E+01                      Line 7a #= 12\n";
  const std::string blob = plot_numbers_of_text(text);
  ASSERT_FALSE(blob.empty());
  uint32_t head[4];
  std::memcpy(head, blob.data(), sizeof head);
  ASSERT_EQ(head[0], 6u);  // lines
  ASSERT_EQ(head[1], 11u);  // numbers
  const char* arrays = blob.data() + 16 + 8 * head[1];
  std::vector<int32_t> counts(6), records(6), sequence(6);
  std::memcpy(counts.data(), arrays, 24);
  std::memcpy(records.data(), arrays + 24, 24);
  std::memcpy(sequence.data(), arrays + 48, 24);
  EXPECT_EQ(counts, (std::vector<int32_t>{4, 0, 2, 2, 2, 1}));
  EXPECT_EQ(records, (std::vector<int32_t>{256 + ' ', -1, 5 * 256 + '(', 5 * 256 + '(', 5 * 256 + '(', 7 * 256 + 'a'}));
  EXPECT_EQ(sequence, (std::vector<int32_t>{-1, -1, 1, 2, 3, 12}));
  // The middle line of the run of record 5 keeps no label.
  EXPECT_EQ(std::string(arrays + 72, head[2]),
            "Line 1 : i_Analysis_Type\n\nLine 5(1) : run\n\nLine 5(3) : run\nLine 7a #= 12\n");
  EXPECT_EQ(numbers_of(blob).back(), -7.0);
}

// Numbers too wide for their field, printed in exponent form in the same
// columns (tests/data/wide_fields.txt, the formatter's table of values at
// each field's overflow edge): each reads as the double of its text.
TEST(PlotNumbers, NumbersAtTheOverflowEdgeOfTheirFieldsReadAsPrinted) {
  std::ifstream in(std::string(KAVRO_SOURCE_DIR) + "/tests/data/wide_fields.txt");
  ASSERT_TRUE(in);
  std::string text;
  std::vector<double> want;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line.find('*') != std::string::npos) continue;
    const std::string field = line.substr(line.rfind('|') + 1);
    want.push_back(std::strtod(field.c_str(), nullptr));
    // In a node record's columns, and alone on a count's line.
    text += std::string(15 - field.size(), ' ') + field + "  0.1000000E+01" + std::string(20, ' ') + "Line 10(  1) : x\n";
    want.push_back(1.0);
  }
  ASSERT_GT(want.size(), 40u);
  const std::string blob = plot_numbers_of_text(text);
  ASSERT_FALSE(blob.empty());
  const std::vector<double> got = numbers_of(blob);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(bits(got[k]), bits(want[k])) << "number " << k << ": " << want[k];
}

}  // namespace
