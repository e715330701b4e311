// Small text and file helpers shared by the test programs, and the fixture
// of tests that compare reports written at one fixed date and time.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kavro::test {

// Bytes of a file; empty when it cannot be read.
std::string slurp(const std::filesystem::path& p);

// Writes `text` to a file as it is, replacing the file.
void spit(const std::filesystem::path& p, const std::string& text);

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// `text` with the first occurrence of `from` replaced by `to`; empty when
// `from` does not occur, so that a test of a deck that drifted fails.
std::string edit(std::string text, const std::string& from, const std::string& to);

// The lines, each ended by a newline.
std::string lines(const std::vector<std::string>& v);

// The lines of `text`, without their newlines.
std::vector<std::string> split_lines(const std::string& text);

// The numbers of every plot-file record whose label (the text after the
// numbers) contains `label`, in the order of the file.
std::vector<std::vector<double>> plot_record_numbers(const std::string& plot, const std::string& label);

// |a - b| / |b| (b held away from zero).
double relative_difference(double a, double b);

// `text` without the lines that locate an input error in the input file
// (an empty line, then "Where:    ...", the line itself indented by 12
// blanks, "Found:    ...", "Accepted: ..." and "Note:     ..."), for tests
// of the classic part of a message block.
std::string without_location(const std::string& text);

// The located input line of the first such lines in `text`: the number after
// "Where:    line "; 0 when there are none.
int located_line(const std::string& text);

// Every run of a test sees the date and time 2021-03-04 13:05:09 UTC, so
// that reports compare byte for byte.
class FixedDateTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1614863109", 1); }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
};

}  // namespace kavro::test
