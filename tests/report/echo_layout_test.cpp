// Line layout of the report opening and input echo: blank lines, indents and
// texts of the blocks as a reader of the report sees them, and the warnings
// the echo leaves for the summary at the end of the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/output_unit.h"
#include "model/problem_model.h"
#include "report/header_echo.h"
#include "tests/support/echo_model.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace kavro {
namespace {

using test::contains;
using test::lines;
using test::minimal_deck;
using test::pile_and_soil;
using test::run_kgo;

// pile_and_soil() without its soil layers.
std::string pile_only(const std::string& units) {
  std::string p = pile_and_soil(units);
  return p.erase(p.find("SOIL LAYERS"));
}

class Layout : public test::FixedDateTest {};

// The summary of warnings repeats the liquefied-sand warning in the wording
// of the run's units.
TEST_F(Layout, LiquefiedSandWarningSummaryFollowsTheUnits) {
  struct Case {
    const char* units;
    const char* layers;
    std::vector<std::string> text;
  };
  const Case cases[] = {
      {"Units USCS", "2\n13 0.0 10.0\n 60 100\n 60 100\n7 10.0 30.0\n 60\n 60\n",
       {"**** Warning - Possible Modelling Error ****",
        "   Warning : The depth of this layer is deeper than the recommended depth limit ",
        "             for using the p-y criteria for liquefied sand.",
        "   Please consult the Kavro Technical Manual for additional background ",
        "   information regarding limitations on the use of the liquefied sand criteria.", ""}},
      {"Units SI", "2\n13 0.0 3.0\n 10 10000\n 10 10000\n7 3.0 8.0\n 10\n 10\n",
       {"**** Warning - Possible Modelling Error ****",
        "   Warning : The depth of this layer is deeper than the recommended depth ",
        "             limit for using the p-y criteria for liquefied sand.",
        "   Please consult the Kavro Technical Manual for additional background ",
        "   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""}},
  };
  for (const Case& c : cases) {
    const auto r = run_kgo(minimal_deck(c.units, pile_only(c.units) + "SOIL LAYERS\n" + c.layers));
    ASSERT_FALSE(r.crashed);
    EXPECT_EQ(r.status, -354) << c.units << r.report;
    std::vector<std::string> block = {"The following warning was reported 1 times", ""};
    block.insert(block.end(), c.text.begin(), c.text.end());
    EXPECT_TRUE(contains(r.report, lines(block))) << c.units << r.report.substr(r.report.rfind("Summary of Warning"));
  }
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// The pile-structure block runs from the pile length to the diameter table
// without empty lines.
TEST_F(Layout, PileStructureBlockHasNoEmptyLinesBeforeTheTable) {
  const auto r = run_kgo(minimal_deck("Units USCS", pile_and_soil()));
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_TRUE(contains(r.report,
                       lines({"   Depth of ground surface below top of pile           =       0.00 ft",
                              "Pile diameter values used for p-y curve computations are defined using 2 points.",
                              "p-y curves are computed using pile diameter values interpolated with depth over ",
                              "the length of the pile.", "Point         Depth              Pile   ",
                              "                X              Diameter ", "                ft                in",
                              "-----       ---------        -----------", "  1           0.00000         24.0000000",
                              "  2         10.000000         24.0000000", "", "Input Structural Properties:",
                              std::string(28, '-'), "", "Pile Section No. 1:", ""})))
      << r.report;
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// The push-over control data are property lines: three blanks, the label and
// "= " at column 56.
TEST_F(Layout, PushoverControlDataArePropertyLines) {
  const auto r = run_kgo(test::read_source_file("examples/steel_pipe_sand_pushover_si.inp"));
  ASSERT_LT(r.status, 100) << r.report;
  EXPECT_TRUE(contains(r.report, lines({"   Pile-head fixity condition                          = free and fixed head",
                                        "   Number of pushover points to generate               =           15",
                                        "   Pushover point distribution method                  = logarithmic", "",
                                        "   Minimum pushover pile-head deflection               =      0.00200 m",
                                        "   Maximum pushover pile-head deflection               =      0.50000 m"})))
      << r.report;
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// The loading-type block: its heading, then for static loading a second
// heading one column to the left before the text.
TEST_F(Layout, LoadingTypeBlock) {
  const std::string dashes(80, '-');
  struct Case {
    const char* loading;
    std::vector<std::string> block;
  };
  const Case cases[] = {
      {"Loading STATIC     1",
       {"", "", dashes, std::string(34, ' ') + "Loading Type", dashes, "", "", dashes,
        std::string(33, ' ') + "Loading Type", dashes, "", "",
        "Static loading criteria were used when computing p-y curves for all analyses.", ""}},
      {"Loading CYCLIC   100",
       {"", "", dashes, std::string(34, ' ') + "Loading Type", dashes, "", "",
        "Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
        "Number of cycles of loading = 100", ""}},
  };
  for (const Case& c : cases) {
    const auto r = run_kgo(minimal_deck("Units USCS", pile_and_soil(), {{"Loading STATIC     1", c.loading}}));
    ASSERT_LT(r.status, 100) << r.report;
    EXPECT_TRUE(contains(r.report, lines(c.block))) << c.loading << r.report;
  }
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// H-pile dimensions print in the computation length unit; in SI the flange
// and web thicknesses (input in mm like the other dimensions) print in m.
TEST_F(Layout, HPileDimensionsInTheLengthUnit) {
  struct Case {
    const char* units;
    const char* section;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Units SI", "SECTIONS\n1\n1\n11\n3.0\n4\n200000000.0\n310\n300\n15\n12\n9000\n200000000\n",
       {"   Flange Width                                        =      0.31000 m",
        "   Section Depth                                       =      0.30000 m",
        "   Flange Thickness                                    =      0.01500 m",
        "   Web Thickness                                       =      0.01200 m",
        "   Section Area                                        =      0.00900 Sq. m"}},
      {"Units USCS", "SECTIONS\n1\n1\n11\n10.0\n4\n29000000.0\n12.2\n12.0\n0.6\n0.5\n20.0\n500.0\n",
       {"   Flange Width                                        =     12.20000 in",
        "   Section Depth                                       =     12.00000 in",
        "   Flange Thickness                                    =      0.60000 in",
        "   Web Thickness                                       =      0.50000 in",
        "   Section Area                                        =     20.00000 Sq. in"}},
  };
  for (const Case& c : cases) {
    std::string soil = pile_and_soil(c.units);
    soil.erase(0, soil.find("SOIL LAYERS"));
    const auto r = run_kgo(minimal_deck(c.units, c.section + soil));
    ASSERT_FALSE(r.crashed);
    EXPECT_TRUE(contains(r.report, lines(c.lines))) << c.units << r.report;
  }
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

using test::slurp;

// User-specified deflections of an output depth (set by the front end, not
// by the input file) follow the depth line with no empty line between.
TEST(EchoInProcess, OutputDepthWithUserDeflections) {
  test::small_pile_model();
  pm.options.PrintPYCurves = true;
  pm.options.PrintPYCurvesInt = 1;
  pm.data.NumPYOutputDepths = 1;
  PYOutputDepthRecord& d = pm.data.PYOutput[1];
  d.PYOutputDepth = 4.0;
  d.HasYValues = true;
  d.NumYValues = 2;
  d.YValue[1] = 0.1;
  d.YValue[2] = 0.5;
  const std::string text = test::echo_of_model("echo_layout");
  EXPECT_EQ(pm.FatalErrorValue, 0) << text;
  EXPECT_TRUE(contains(text, lines({"Depth of ground surface below top of pile =       0.00 ft",
                                    "User-specified y-values for p-y curve 1 at    4.000 ft", "", "Point          y-value    ",
                                    " No.              in", "-----     ----------------", "  1            0.10000",
                                    "  2            0.50000", ""})))
      << text;
  reset_problem_model();
}

}  // namespace
}  // namespace kavro
