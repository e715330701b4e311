// The input echo completes a user-defined bending table: a table given as
// moment and curvature gets its bending stiffness (M / curvature), one given
// as moment and stiffness its curvature (M / EI), before any analysis. The
// two forms of one curve print the same table and analyse the same pile.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

using kavro::test::plot_record_numbers;
using kavro::test::read_source_file;
using kavro::test::relative_difference;
using kavro::test::run_kgo;
using kavro::test::split_lines;

namespace {

// The rows (moment, stiffness, curvature) of every bending table of the echo.
std::vector<std::vector<double>> echo_rows(const std::string& report) {
  std::vector<std::vector<double>> rows;
  bool in_table = false;
  for (const std::string& l : split_lines(report)) {
    if (l.rfind("   -----      ----", 0) == 0) {
      in_table = true;
      continue;
    }
    if (!in_table) continue;
    double k = 0, m = 0, ei = 0, phi = 0;
    if (std::sscanf(l.c_str(), "%lf %lf %lf %lf", &k, &m, &ei, &phi) != 4) {
      in_table = false;
      continue;
    }
    rows.push_back({m, ei, phi});
  }
  return rows;
}

TEST(EchoCompletion, MomentCurvatureAndMomentStiffnessTablesAgree) {
  // The example gives its two curves as moment and curvature (type -13).
  const std::string curvature_deck = read_source_file("examples/user_ei_pile_soil_movement_si.inp");
  std::vector<std::string> lines = split_lines(curvature_deck);
  ASSERT_GT(lines.size(), 60u);
  ASSERT_EQ(lines[29], "-13");  // line 30: the section type
  // The same curves as moment and stiffness (type 13): lines 36 to 47 and
  // 50 to 61 hold the pairs of the two curves.
  std::vector<std::string> stiffness = lines;
  stiffness[29] = "13";
  for (int first : {35, 49})
    for (int p = 0; p < 6; ++p) {
      const double M = std::stod(lines[first + 2 * p]), phi = std::stod(lines[first + 2 * p + 1]);
      char b[40];
      std::snprintf(b, sizeof b, "%.17g", M / phi);
      stiffness[first + 2 * p + 1] = b;
    }
  std::string stiffness_deck;
  for (const std::string& l : stiffness) stiffness_deck += l + "\n";

  const auto a = run_kgo(curvature_deck);
  const auto b = run_kgo(stiffness_deck);
  ASSERT_FALSE(a.crashed || b.crashed);
  ASSERT_LE(a.status, 0) << a.report;
  ASSERT_LE(b.status, 0) << b.report;

  const auto rows_a = echo_rows(a.report), rows_b = echo_rows(b.report);
  ASSERT_EQ(rows_a.size(), 12u);
  ASSERT_EQ(rows_b.size(), 12u);
  for (std::size_t i = 0; i < rows_a.size(); ++i) {
    SCOPED_TRACE(i);
    // Each printed row is complete: stiffness times curvature is the moment.
    EXPECT_LT(relative_difference(rows_a[i][1] * rows_a[i][2], rows_a[i][0]), 2e-5);
    EXPECT_LT(relative_difference(rows_b[i][1] * rows_b[i][2], rows_b[i][0]), 2e-5);
    for (int c = 0; c < 3; ++c) EXPECT_LT(relative_difference(rows_a[i][c], rows_b[i][c]), 1e-6);
  }
  EXPECT_DOUBLE_EQ(rows_a[0][1], 240000.0);  // 60 kN-m at 0.00025 /m
  EXPECT_DOUBLE_EQ(rows_b[2][2], 0.0018);    // 330 kN-m at 183,333.3 kN-m2

  // Both forms analyse the same pile.
  const auto heads_a = plot_record_numbers(a.plot, "Line 13:"), heads_b = plot_record_numbers(b.plot, "Line 13:");
  ASSERT_FALSE(heads_a.empty());
  ASSERT_EQ(heads_a.size(), heads_b.size());
  for (std::size_t k = 0; k < heads_a.size(); ++k)
    for (int c = 1; c <= 3; ++c) EXPECT_LT(relative_difference(heads_a[k][c], heads_b[k][c]), 1e-6);
}

}  // namespace
