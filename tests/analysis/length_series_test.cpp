// Pile-head deflection versus pile length: the trial lengths step down by
// 5 % of the pile length, and the shortest computed keeps 5 % of the pile
// length embedded below the ground surface (a trial shorter than the ground
// depth plus 0.05 L is skipped).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

using kavro::test::plot_record_numbers;
using kavro::test::read_source_file;
using kavro::test::run_kgo;
using kavro::test::split_lines;

namespace {

// The 60 ft elastic pipe of the quick-start example, its head `ground` ft
// above a stiff linear subgrade, one small shear with the series asked for.
std::string deck(const std::string& ground) {
  const std::vector<std::string> lines = split_lines(read_source_file("examples/elastic_pipe_soft_clay.inp"));
  std::string d;
  for (int k = 0; k < 42; ++k) d += lines[k] + "\n";  // up to SOIL LAYERS
  return d + "1\n13 " + ground + " 70.0\n 60.0 500.0\n 60.0 500.0\nLOADING\n1\n1 1 1000.0 0.0 0.0 0\n0\nEND\n";
}

TEST(LengthSeries, TheShortestTrialKeepsFivePercentOfThePileEmbedded) {
  const struct {
    const char* ground;   // ft below the pile head
    std::size_t trials;   // 60, 57, ... ft
    double shortest_in;   // the shortest length computed
  } cases[] = {
      {"10.0", 16, 180.0},  // 15 ft: 12 ft would leave 2 ft, less than 3 ft, embedded
      {"8.5", 17, 144.0},   // 12 ft leaves 3.5 ft
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ground);
    const auto r = run_kgo(deck(c.ground));
    ASSERT_FALSE(r.crashed);
    ASSERT_EQ(r.status, 0) << r.report;
    const auto count = plot_record_numbers(r.plot, "Line 11:");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0][0], static_cast<double>(c.trials));
    const auto trials = plot_record_numbers(r.plot, "Line 12:");
    ASSERT_EQ(trials.size(), c.trials);
    EXPECT_DOUBLE_EQ(trials.front()[0], 720.0);
    EXPECT_NEAR(trials.back()[0], c.shortest_in, 1e-3);
    for (std::size_t t = 1; t < trials.size(); ++t) EXPECT_NEAR(trials[t - 1][0] - trials[t][0], 36.0, 1e-3);
  }
}

}  // namespace
