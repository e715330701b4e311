// The deflection limit holds for every accepted solution: a load case that
// converges with its pile head beyond the limit (a soil without resistance,
// an enormous load) stops with runtime error 9, as one that does not
// converge does; a case within the limit is unchanged.
#include <gtest/gtest.h>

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

TEST(DeflectionLimit, ACaseWithinTheLimitRunsNormally) {
  const auto r = run_kgo(edit(read_source_file("examples/elastic_pipe_soft_clay.inp"), "MaxDefl 100.0", "MaxDefl 2.0"));
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 0);
}

}  // namespace
