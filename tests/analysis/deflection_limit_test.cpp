// The deflection limit holds for every accepted solution: a load case that
// converges with its pile head beyond the limit (a soil without resistance,
// an enormous load) stops with runtime error 9, as one that does not
// converge does; a case within the limit is unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

using kavro::test::edit;
using kavro::test::read_source_file;
using kavro::test::run_kgo;

namespace {

// The deck with one elastic-subgrade layer of zero modulus along the pile.
std::string without_resistance(const std::string& deck) {
  const auto a = deck.find("SOIL LAYERS\n"), b = deck.find("LOADING\n");
  if (a == std::string::npos || b == std::string::npos) return "";
  return deck.substr(0, a) + "SOIL LAYERS\n1\n13 2.0 70.0\n 50.0 0.0\n 50.0 0.0\n" + deck.substr(b);
}

TEST(DeflectionLimit, AConvergedSolutionBeyondTheLimitIsRuntimeError9) {
  const std::string example = read_source_file("examples/elastic_pipe_soft_clay.inp");
  struct Case {
    const char* name;
    std::string deck;
  };
  const Case cases[] = {
      // Soils that resist nothing: the pile converges by its sixth solution.
      {"soil without resistance", without_resistance(example)},
      {"enormous head shear", edit(example, "1 1 10000.0 0.0", "1 1 5.0E9 0.0")},
      {"limit below the head deflection", edit(example, "MaxDefl 100.0", "MaxDefl 0.05")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.deck.empty());
    const auto r = run_kgo(c.deck);
    ASSERT_FALSE(r.crashed);
    EXPECT_EQ(r.status, 209);
    for (const std::string* out : {&r.report, &r.messages}) {
      EXPECT_NE(out->find("**** Runtime Error No. 9 ****\n\nAn error in the analysis was detected by the program.  \n\n"
                          "Problem:  The computed deflection is larger than the specified excess deflection limit.\n"),
                std::string::npos)
          << *out;
      EXPECT_EQ(out->find("The analysis ended normally"), std::string::npos);
    }
    // No results of the failed case are written.
    EXPECT_EQ(r.report.find("Output Summary for Load Case No. 1:"), std::string::npos);
  }
}

// A limit just above the largest head deflection of the example changes
// nothing: the same head deflections, moments and shears as with the limit
// of 100 in, every one of them below the limit.
TEST(DeflectionLimit, ACaseWithinTheLimitRunsNormally) {
  const std::string example = read_source_file("examples/elastic_pipe_soft_clay.inp");
  const auto free = run_kgo(example);
  ASSERT_FALSE(free.crashed);
  ASSERT_EQ(free.status, 0);
  const auto want = kavro::test::plot_record_numbers(free.plot, "Line 13:");
  ASSERT_EQ(want.size(), 3u);
  double largest = 0;
  for (const auto& v : want) largest = std::max(largest, std::fabs(v[1]));
  ASSERT_GT(largest, 0.1);

  const double limit = 1.01 * largest;
  std::ostringstream line;
  line << "MaxDefl " << limit;
  const auto r = run_kgo(edit(example, "MaxDefl 100.0", line.str()));
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 0) << r.messages;
  const auto got = kavro::test::plot_record_numbers(r.plot, "Line 13:");
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k], want[k]) << "load case " << k + 1;
    EXPECT_LT(std::fabs(got[k][1]), limit) << "load case " << k + 1;
  }
}

}  // namespace
