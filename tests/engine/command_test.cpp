// The kavro command's exit status on the kept test decks: 0 for a clean run,
// 1 for a run with warnings, 2 for an input error, 3 for any other stop, with
// outputs that say the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/golden.h"

namespace kavro::test {
namespace {

std::string deck(const std::string& name) { return std::string(KAVRO_SOURCE_DIR) + "/tests/decks/" + name; }

TEST(Command, ExitStatusFollowsHowTheRunEnded) {
  const struct {
    const char* deck;
    int exit_code;
    const char* report_end;  // the closing line of the report
  } cases[] = {
      {"exit0_elastic_subgrade.inp", 0, "The analysis ended normally."},
      {"exit1_api_sand_friction_warning.inp", 1, "The analysis ended normally."},
      {"exit2_unknown_keyword.inp", 2, "The analysis ended due to input error No. 99."},
      {"exit3_no_convergence.inp", 3, "The analysis ended due to runtime error No. 10."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deck);
    const CommandRun r = run_command(deck(c.deck));
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_NE(r.report.find(c.report_end), std::string::npos);
    const bool warned = r.report.find("Summary of Warning Messages") != std::string::npos;
    EXPECT_EQ(warned, c.exit_code == 1);
  }
  // The warning run names its warning in the summary.
  EXPECT_NE(run_command(deck("exit1_api_sand_friction_warning.inp")).report.find("The following warning was reported"),
            std::string::npos);
}

TEST(Command, MissingInputFileIsExitStatus3WithoutOutputs) {
  const CommandRun r = run_command(deck("no_such_deck.inp"));
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_TRUE(r.report.empty() && r.plot.empty() && r.messages.empty());
}

}  // namespace
}  // namespace kavro::test
