// The opening of the report (banner, file names, date and time) and the
// input echo: its order, its input checks with their blocks and statuses,
// the items it completes, and its warnings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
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

// Reports are compared with a fixed date and time.
class Opening : public test::FixedDateTest {};

// One 80-dash rule, used both above and below each heading of the opening, so every block heading
// sits between two identical lines.
const std::string kDashes(80, '-');

// Each .inp file under examples is run and checked three ways: the report must begin with the
// exact opening text, three echo headings must follow in order, and the runtime message file must
// show the echo both started and completed. The fixture fixes the date and time, so the date line
// is the same for every example.
TEST_F(Opening, EveryExampleOpensWithBannerFilesDateAndEcho) {
  // Every example is expected to produce this same prefix, so the empty path and the four file
  // names come from how the run is set up, not from the deck. A difference anywhere in the banner,
  // file block, date block or title heading fails the comparison.
  const std::string opening = lines({std::string(80, '='), "", "                  Kavro, Version 2013-07.003", "",
                                     "                Analysis of Individual Piles and Drilled Shafts ",
                                     "               Subjected to Lateral Loading Using the p-y Method", "",
                                     std::string(80, '='), kDashes, "                            Files Used for Analysis",
                                     kDashes, "", "Path to file locations:        ",
                                     "Name of input data file:       input.dat", "Name of output report file:    report.txt",
                                     "Name of plot output file:      plot.txt",
                                     "Name of runtime messeage file: messages.txt", "", kDashes,
                                     "                           Date and Time of Analysis", kDashes, "",
                                     "               Date:  March 4, 2021     Time:  13:05:09", "", kDashes,
                                     "                                Problem Title", kDashes, "", ""});
  // These headings must appear in this order. Each search starts where the previous heading was
  // found.
  const std::vector<std::string> order = {"Program Options and Settings", "Pile Structural Properties and Geometry",
                                          "Input Structural Properties:"};
  // The directory order is unspecified, but every .inp file is checked, so the order has no effect
  // on the result. Files with any other extension are skipped.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KAVRO_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() != ".inp") continue;
    const std::string name = entry.path().filename().string();
    const auto r = run_kgo(test::read_source_file("examples/" + name));
    ASSERT_FALSE(r.crashed) << name;
    // If the report is shorter than the opening, substr returns the whole report, so the
    // comparison fails instead of throwing.
    EXPECT_EQ(r.report.substr(0, opening.size()), opening) << name;
    // `at` begins at the start of the report. If a heading is missing, find returns npos and `at`
    // becomes npos. Every later search then starts from npos and also fails, so one missing
    // heading reports the headings after it as missing too.
    std::size_t at = 0;
    for (const auto& h : order) {
      const std::size_t next = r.report.find(h, at);
      EXPECT_NE(next, std::string::npos) << name << ": " << h;
      at = next;
    }
    // After reading the input, the message file repeats the path and the input file name. This
    // uses the same empty path and input.dat name as the report opening.
    EXPECT_TRUE(contains(r.messages, "\nInput of data completed\nFile Path and Names Used for Analysis:\n\n"
                                     "Path to file locations:        \nName of input data file:       input.dat\n"))
        << name;
    EXPECT_TRUE(contains(r.messages, "\nOutput of input data begun\n")) << name;
    // Every example passes its echo.
    EXPECT_TRUE(contains(r.messages, "\nOutput of input data completed\n")) << name << r.report;
  }
}

// The deck is written to a file with an extension longer than five characters, and its path is
// passed on the names lines. The report must then split that path into its folder, ending with a
// slash, and the bare file name.
TEST_F(Opening, PathSplitNamesTheInputDirectoryAndEachFile) {
  test::KgoOptions opt;
  // The directory name includes the process id, so test processes running at the same time each
  // write to their own folder.
  std::filesystem::path sub = std::filesystem::temp_directory_path() / ("kavro-echo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(sub);
  const std::string in = (sub / "deck.long-extension").string();
  {
    // The file is opened and closed inside its own scope, so the deck is fully written before the
    // run reads it.
    FILE* f = std::fopen(in.c_str(), "w");
    std::fputs(minimal_deck("Units USCS", pile_and_soil()).c_str(), f);
    std::fclose(f);
  }
  // The four names lines give, in order, the input path, the report, the plot file and the runtime
  // message file. The expected report lines follow the same order.
  opt.names_lines = {in, "report.txt", "plot.data", "msgs"};
  // No deck text is passed here; the input path in names_lines points at the file written above.
  const auto r = run_kgo("", opt);
  // The temporary folder is removed before any check, so a failing expectation still leaves
  // nothing behind.
  std::filesystem::remove_all(sub);
  EXPECT_EQ(r.status, 0) << r.report;
  // The whole extension is printed, not its first five characters.
  EXPECT_TRUE(contains(r.report, lines({"Path to file locations:        " + sub.string() + "/",
                                        "Name of input data file:       deck.long-extension",
                                        "Name of output report file:    report.txt",
                                        "Name of plot output file:      plot.data",
                                        "Name of runtime messeage file: msgs"})))
      << r.report.substr(0, 1800);
}

// ---------------------------------------------------------------- input errors

struct EchoError {
  // Used as the suffix of the test name by the name generator of the instantiation below.
  const char* name;
  const char* units;
  // Deck text placed after the switches; pile_with and pile_and_soil build it with exactly one
  // item changed.
  std::string body;
  // Pairs of (text in the minimal deck, replacement), used to turn on the option whose check is
  // being tested.
  std::vector<std::pair<std::string, std::string>> switches;
  // The expected run status, which is 100 plus the input error number; for example, 127 stands for
  // error 27.
  int status;
  std::string block;         // in the report and in the runtime message file
};

// Replaces the first occurrence of `from` in the default pile and soil text. If `from` does not
// occur, find gives npos and std::string::replace throws std::out_of_range, so each `from` must be
// text the default deck contains.
std::string pile_with(const std::string& from, const std::string& to) {
  std::string p = pile_and_soil();
  p.replace(p.find(from), from.size(), to);
  return p;
}

// A soil block with one layer from 0 to 20 and nothing before it. Used on its own, it gives a deck
// with no pile sections at all.
const std::string kSoilToEnd = "SOIL LAYERS\n1\n13 0.0 20.0\n 60.0 100.0\n 60.0 100.0\n";

class EchoErrorTest : public ::testing::TestWithParam<EchoError> {};

// For each case, the error block must appear in both output files. It must be followed by the
// premature-end line with its INP code and by the error-number sentence. The echo must not
// complete, and no moment capacity may be computed.
TEST_P(EchoErrorTest, WritesItsBlockAndStops) {
  const EchoError& c = GetParam();
  const auto r = run_kgo(minimal_deck(c.units, c.body, c.switches));
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, c.status);
  EXPECT_TRUE(contains(r.report, c.block)) << r.report;
  EXPECT_TRUE(contains(r.messages, c.block)) << r.messages;
  // Recovers the error number from the status. For example, a status of 150 gives 50, and %05d
  // then formats it as INP00050.
  const int n = c.status - 100;
  char code[16];
  std::snprintf(code, sizeof code, "INP%05d", n);
  // without_location removes the part that names the refused line, so the block is followed
  // directly by two line breaks and the end line.
  EXPECT_TRUE(contains(test::without_location(r.report),
                       c.block + "\n\nKavro ended prematurely due to input error number " + code + "\n"))
      << r.report;
  // The line of the item refused is named, in both files (a pile without
  // sections, error 17, has no line to name).
  if (n != 17) {
    // located_line must find a positive line number in the report for every case except error 17.
    EXPECT_GT(test::located_line(r.report), 0) << r.report;
  }
  // Both files must name the same line. For error 17, this means both name no line.
  EXPECT_EQ(test::located_line(r.messages), test::located_line(r.report)) << r.messages;
  EXPECT_TRUE(contains(r.report, "The analysis ended due to input error No. " + std::to_string(n) + "."));
  EXPECT_FALSE(contains(r.messages, "Output of input data completed"));
  EXPECT_FALSE(contains(r.report, "Computations of Nominal Moment Capacity"));
}

// The solution text shared by both error 50 cases; they differ only in the point named in the
// problem line.
const std::string kE50Tail =
    "\n\nSolution:  Check that the first point is (0,0) and that the x-values sucessively increase in deflection and "
    "magnitude.\n";

INSTANTIATE_TEST_SUITE_P(
    Blocks, EchoErrorTest,
    ::testing::Values(
        EchoError{"ZeroDiameter27", "Units USCS", pile_with("\n24.0\n24.0\n", "\n24.0\n0.0\n"), {}, 127,
                  lines({"", "**** Input Data Error No. 27 ****", "",
                         "Problem:  Zero values for one of the following values were ",
                         "entered for one or more values of pile diameter.", "",
                         "Solution:  NONE of these values may be zero.  Correct the ",
                         "pile property data in your input data.", ""})},
        EchoError{"NoPile17", "Units USCS", kSoilToEnd, {}, 117,
                  lines({"", "**** Input Data Error No. 17 ****", "",
                         "The number of points to define the pile properties is 2 to 40, not the input value of          0",
                         ""})},
        EchoError{"NoPileEIOnly17", "Units USCS", "", {{"ComputeEIOnly NO", "ComputeEIOnly YES"}}, 117,
                  lines({"", "**** Input Data Error No. 17 ****", "",
                         "The number of points to define the pile properties is 2 to 40, not the input value of          0",
                         ""})},
        EchoError{"SoilAbovePileTip18", "Units USCS", pile_with("13 0.0 20.0", "13 0.0 9.5"), {}, 118,
                  lines({"**** Input Data Error No. 18 ****", "",
                         "Problem: The depth at the bottom of the lowermost soil layer is   0.9500E+01",
                         "         This depth is higher than the tip of the pile at   0.1000E+02.",
                         "Solution: Increase the depth of the soil profile or shorten the pile length."})},
        EchoError{"PMultiplierAboveGround21", "Units SI",
                  test::pile_and_soil("Units SI").replace(test::pile_and_soil("Units SI").find("13 0.0 6.0"), 10,
                                                          "13 0.5 6.0") +
                      "GROUPEFF\n2\n1 0.25 0.8 1\n2 3 0.8 1\n",
                  {{"UsePYModifiers NO", "UsePYModifiers YES"}}, 121,
                  lines({"**** Input Data Error No. 21 ****", "",
                         "Problem:  The depth for the first data for p-multipliers is ",
                         "          located at   0.2500E+00 below the top of the pile.'          The ground surface is "
                         "located at   0.5000E+00.",
                         "Solution:  Correct the input data so that the first depth for ",
                         "          the p-multiplier data is the same as the elevation as the ", "          ground surface."})},
        EchoError{"OneCycle28", "Units USCS", pile_and_soil(), {{"Loading STATIC     1", "Loading CYCLIC     1"}}, 128,
                  lines({"", "", "**** Input Data Error No. 28 ****", "",
                         "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                         "are outside the valid range of 2 to 5,000.", "",
                         "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000",
                         "or specify static loading.", "Number of cycles of loading = 1"})},
        EchoError{"TooManyCycles28", "Units USCS", pile_and_soil(), {{"Loading STATIC     1", "Loading CYCLIC  5001"}},
                  128, lines({"or specify static loading.", "Number of cycles of loading = 5001"})},
        EchoError{"DepthAboveGround29", "Units USCS",
                  pile_with("13 0.0 20.0", "13 2.0 20.0") + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 1.0\n2 5.0\n",
                  {{"PrintPYCurves NO", "PrintPYCurves YES"}}, 129,
                  lines({"**** Input Data Error No. 29 ****", "",
                         "Problem:  A depth above the ground surface was specified for the printing",
                         "of a p-y curve.", "", "Solution:  Specify a depth between the ground surface and pile tip.",
                         ""})},
        EchoError{"DepthBelowTip30", "Units USCS", pile_and_soil() + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 10.01\n",
                  {{"PrintPYCurves NO", "PrintPYCurves YES"}}, 130,
                  lines({"**** Input Data Error No. 30 ****", "",
                         "Problem:  Printing of a p-y curve was specified below the pile tip.", "",
                         "Solution:  Specify printing depths only for depths above the pile tip.", "",
                         "Input Point 2 at   10.01 ft was not printed because it is below the pile tip."})},
        EchoError{"TipShearRepeat50", "Units USCS", pile_and_soil() + "TIP SHEAR\n3\n1 0 0\n2 0.1 10\n3 0.1 20\n",
                  {{"UseTipShear NO", "UseTipShear YES"}}, 150,
                  "**** Input Data Error No. 50 ****\n\nProblem:   The input data for shear resistance at the pile tip "
                  "appears to be in error at point 3." + kE50Tail},
        EchoError{"TipShearNotFromZero50", "Units USCS", pile_and_soil() + "TIP SHEAR\n2\n1 0.1 0\n2 0.2 10\n",
                  {{"UseTipShear NO", "UseTipShear YES"}}, 150,
                  "**** Input Data Error No. 50 ****\n\nProblem:   The input data for shear resistance at the pile tip "
                  "appears to be in error at point 1." + kE50Tail}),
    [](const auto& info) { return std::string(info.param.name); });

// Errors 19 and 20 compare the first soil depth point with the ground
// surface; the reader makes both the top of layer 1, so the checks are made
// here on a model prepared in the process.
TEST(EchoChecks, FirstSoilPointAgainstGroundSurface) {
  // first is the top of soil layer 1, ground is the ground-surface depth, and status and text are
  // the expected error and an excerpt of its block.
  struct Case {
    double first, ground;
    int status;
    const char* text;
  };
  // A first soil point deeper than the ground surface (2.0 against 1.0) gives error 19. A first
  // soil point shallower than the ground (1.0 against 2.0) gives error 20.
  const Case cases[] = {
      {2.0, 1.0, 119, "is located at       2.0000 below the top of the pile.\nThe ground surface is located at       1.0000.\n"},
      {1.0, 2.0, 120, "Problem:  The first depth of the soil profile is located at       1.0000\n"
                      "          below the top of the pile.\n          The ground surface is elevation is       2.0000.\n"},
  };
  for (const Case& c : cases) {
    // Each case sets up the small pile model before overriding the soil fields in the global
    // model, so the second case does not start from the first case's edits.
    test::small_pile_model();
    // The layer top and its copy are both given the same depth, so the checks see one consistent
    // first soil point.
    pm.soil.XLayerTop[1] = c.first;
    pm.soil.SoilDepthPointCopy[1] = c.first;
    pm.soil.GroundSurfaceDepth = c.ground;
    // The echo is run in-process, and its text is returned for the checks. The status is read from
    // pm.FatalErrorValue instead of a process exit.
    const std::string text = test::echo_of_model("echo_checks");
    EXPECT_EQ(pm.FatalErrorValue, c.status);
    EXPECT_TRUE(contains(text, c.text)) << text;
  }
  // Restores the global model once, after both cases, for the tests that follow. An EXPECT failure
  // does not return early, so this line is always reached.
  reset_problem_model();
}

// ---------------------------------------------------------------- what the echo completes and warns

TEST_F(Opening, BendingPropertiesOnlyEchoesPileAndSkipsSoilAndLoading) {
  // Bending-properties-only mode, together with a cyclic load of 1 cycle, would otherwise be error
  // 28. A status of 0 therefore shows that the loading checks are skipped along with the soil and
  // angle blocks.
  const auto r = run_kgo(minimal_deck("Units USCS", pile_and_soil() + "AXIAL THRUST LOADS\n1\n1 100\n",
                              {{"ComputeEIOnly NO", "ComputeEIOnly YES"}, {"Loading STATIC     1", "Loading CYCLIC     1"}}));
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_TRUE(contains(r.report, " - Compute nonlinear bending properties of pile only\n"));
  EXPECT_TRUE(contains(r.report, "   Section Type                                        = Elastic Pile\n"));
  EXPECT_FALSE(contains(r.report, "Soil and Rock Layering Information"));
  EXPECT_FALSE(contains(r.report, "Ground Slope and Pile Batter Angles"));
  EXPECT_FALSE(contains(r.report, "Loading Type\n"));  // no cycle check either
  EXPECT_TRUE(contains(r.messages, "\nOutput of input data completed\n"));
}

TEST_F(Opening, OptionsPileAndAnglesBlocks) {
  // Adds a ground slope of 5 degrees and a pile batter of -10 degrees to the default deck, so the
  // angles block is echoed.
  const auto r = run_kgo(minimal_deck("Units USCS", pile_and_soil() + "PILE BATTER AND SLOPE\n5\n-10\n"));
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_TRUE(contains(r.report, lines({"Analysis Control Options:",
                                        "   - Maximum number of iterations allowed              =          100",
                                        "   - Deflection tolerance for convergence              =   0.1000E-04 in",
                                        "   - Maximum allowable deflection                      =     100.0000 in",
                                        "   - Number of pile increments                         =          100", ""})));
  EXPECT_TRUE(contains(r.report, lines({"   Total number of pile sections                       =          1",
                                        "   Total length of pile                                =      10.00 ft",
                                        "   Depth of ground surface below top of pile           =       0.00 ft"})));
  EXPECT_TRUE(contains(r.report, lines({"Point         Depth              Pile   ", "                X              Diameter ",
                                        "                ft                in", "-----       ---------        -----------",
                                        "  1           0.00000         24.0000000", "  2         10.000000         24.0000000"})));
  // The default section is a circular pipe 24 in wide with a 0.5 in wall, over the full 10 ft
  // pile.
  EXPECT_TRUE(contains(r.report, lines({"   Cross-sectional Shape                               =   Circular Pipe",
                                        "   Section Length                                      =     10.00000 ft",
                                        "   Top Width                                           =     24.00000 in",
                                        "   Bottom Width                                        =     24.00000 in",
                                        "   Wall Thickness at Top                               =      0.50000 in"})));
  // The moment of inertia is π/64 × (24⁴ − 23⁴) = π/64 × 51935 ≈ 2549.35 in^4, since the inner
  // diameter is 24 − 2 × 0.5 = 23 in.
  EXPECT_TRUE(contains(r.report, "   Moment of Inertia at Top                            =   2549.35000 in^4\n"));
  // The area is π/4 × (24² − 23²) = π/4 × 47 ≈ 36.914 sq. in.
  EXPECT_TRUE(contains(r.report, "   Top Area                                            =     36.91400 Sq. in\n"));
  // The radians are the degrees times π/180: 5 × 0.017453 ≈ 0.087 and −10 × 0.017453 ≈ −0.175,
  // printed to three decimals.
  EXPECT_TRUE(contains(r.report, lines({"   Ground Slope Angle                                  =        5.000 degrees",
                                        "                                                       =        0.087 radians", "",
                                        "   Pile Batter Angle                                   =      -10.000 degrees",
                                        "                                                       =       -0.175 radians", ""})));
}

TEST_F(Opening, GenericToleranceNotPositiveIsReplacedAndNoted) {
  // In general units, a tolerance of −1.0 is not positive. The control line still echoes the value
  // as entered, while the note below records the value the program uses.
  const auto r = run_kgo(minimal_deck("Units GENERAL", pile_and_soil(), {{"Tolerance 1.0E-5", "Tolerance -1.0"}}));
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_TRUE(contains(r.report, "   - Deflection tolerance for convergence              =  -0.1000E+01 L\n"));
  EXPECT_TRUE(contains(r.report, "\n(Specified convergence tolerance of 0 reset by program to 0.000001)\n"));
  // Generic units: rows without header lines, and the unit weights cannot be checked.
  EXPECT_TRUE(contains(r.report, lines({"----------------", "", "  1     Elastic Subgrade"})) ||
              contains(r.report, "--------------------------------------------------------------------------------\n\n  1     Elastic Subgrade"));
  // In general units there is no pcf scale, so the effective unit weights are not range-checked;
  // instead, this warning is printed.
  EXPECT_TRUE(contains(r.report, lines({"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                                        "general units have been selected.", ""})));
}

// One layer each of soft clay, API sand and frozen soil. Zeros stand where a default is wanted
// (ε50 of layer 1's top, kpy of layer 2's bottom), and the summary shows "default" in those cells
// and "--" where a model takes no such value.
TEST_F(Opening, SoilSummaryColumnsFollowTheModels) {
  // Soft clay (default eps50), API sand and a frozen-soil layer.
  const std::string soil = "SOIL LAYERS\n3\n1 0.0 4.0\n 100 500 0\n 100 600 0.01\n6 4.0 8.0\n 60 34 90\n 60 36 0\n"
                           "17 8.0 20.0\n";
  std::string body = pile_and_soil();
  body.erase(body.find("SOIL LAYERS"));
  const auto r = run_kgo(minimal_deck("Units USCS", body + soil));
  EXPECT_LT(r.status, 100) << r.report;
  const std::string header = lines(
      {"                      Layer                     Layer      Effective    Undrained    Angle of      Strain                   ",
       "Layer               Soil Type                   Depth       Unit Wt.    Cohesion     Friction      Factor        kpy        ",
       " Num.         (p-y Curve Criteria)               ft           pcf          psf          deg.     Epsilon 50      pci        ",
       "-----   ----------------------------------   ----------   ----------   ----------   ----------   ----------   ----------    ",
       "  1     Soft Clay                                  0.00      100.000      500.000       --         default        --       ",
       "                                                  4.000      100.000      600.000       --          0.01000       --       ",
       "  2     API Sand                                  4.000       60.000       --           34.000       --           90.000   ",
       "                                                  8.000       60.000       --           36.000       --         default    ",
       "  3     Frozen Soil                               8.000         0.00       --           --           --           --       ",
       "                                                 20.000         0.00       --           --           --           --       "});
  EXPECT_TRUE(contains(r.report, header)) << r.report;
  EXPECT_TRUE(contains(r.report, "   NOTE: Internal default values for Epsilon-50 will be computed for this soil layer.\n"));
  // Nothing of the form "Layer 3 is" may appear, so the frozen layer adds no note of that kind
  // beyond the table and the unit-weight warning.
  EXPECT_FALSE(contains(r.report, "Layer 3 is"));
  // Unit weights of 0 (the frozen layer) are outside 20 to 140 pcf: runtime file, then report.
  const std::string warning = lines({"", "**** Warning - Possible Input Data Error ****", "",
                                     "Values entered for effective unit weights of soil were outside",
                                     "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
                                     "This data may be erroneous.  Please check your data.", ""});
  EXPECT_TRUE(contains(r.report, warning));
  EXPECT_TRUE(contains(r.messages, warning));
}

TEST_F(Opening, LiquefiedSandDepthWarning) {
  struct Case {
    const char* units;
    const char* layers;
    bool warned;
    const char* first_line;
  };
  const Case cases[] = {
      {"Units USCS", "2\n13 0.0 10.0\n 60 100\n 60 100\n7 10.0 19.7\n 60\n 60\n", true,
       "   Warning : The depth of this layer is deeper than the recommended depth limit \n"},
      {"Units USCS", "2\n13 0.0 10.0\n 60 100\n 60 100\n7 10.0 19.6\n 60\n 60\n", false, ""},
      {"Units SI", "2\n13 0.0 3.0\n 10 10000\n 10 10000\n7 3.0 6.1\n 10\n 10\n", true,
       "   Warning : The depth of this layer is deeper than the recommended depth \n"},
      {"Units GENERAL", "2\n13 0.0 10.0\n 60 100\n 60 100\n7 10.0 30.0\n 60\n 60\n", false, ""},
  };
  for (const Case& c : cases) {
    std::string body = pile_and_soil(c.units);
    body.erase(body.find("SOIL LAYERS"));
    const auto r = run_kgo(minimal_deck(c.units, body + "SOIL LAYERS\n" + c.layers));
    ASSERT_FALSE(r.crashed);
    // The line wraps at a different word in USCS than in SI, so either ending is accepted.
    EXPECT_EQ(contains(r.report, "for using the p-y criteria for liquefied sand") ||
                  contains(r.report, "limit for using the p-y criteria for liquefied sand."),
              c.warned)
        << c.units << c.layers;
    if (c.warned) {
      EXPECT_TRUE(contains(r.report, c.first_line)) << c.units;
      // The warning is the only one in these decks, and a status of −354 shows the warning was
      // recorded for the end-of-run summary.
      EXPECT_EQ(r.status, -354) << c.units;  // registered: the one warning of the run
    }
  }
}

TEST_F(Opening, LoadingBlocksAndKeptOutputDepths) {
  // The ground is at 2.0 ft. There are two load cases and two distributed-load points, and p-y
  // curves are printed exactly at the ground (2.0) and at the tip (10.0). Errors 29 and 30 refuse
  // depths just beyond either end.
  const std::string body = pile_with("13 0.0 20.0", "13 2.0 20.0") +
                           "LOADING\n2\n1 1 1000 50000 2000 1\n2 4 0.25 0 0 0\n2\n1 0 5\n2 24 5\n"
                           "DEPTHS OF PRINTED P-Y CURVES\n2\n1 2.0\n2 10.0\n";
  const auto r = run_kgo(minimal_deck("Units USCS", body, {{"PrintPYCurves NO", "PrintPYCurves YES"}}));
  ASSERT_FALSE(r.crashed);
  // Load case 1 is type 1, with shear 1000 and moment 50000. Load case 2 is type 4, with
  // deflection 0.25 and moment 0. The last column shows whether the load case is run only to
  // compute the top deflection.
  EXPECT_TRUE(contains(r.report, lines({"   1     1     V =   1000.00000 lbs   M =       50000. in-lb       2000.00000000             No  ",
                                        "   2     4     y =      0.25000 in    M =       0.0000 in-lb           0.0000000             Yes "})))
      << r.report;
  EXPECT_TRUE(contains(r.report, lines({"Point           Depth X            Dist. Load", " No.               in                lbs/in",
                                        "-----          ----------          ----------", "",
                                        "  1               0.000               5.000", "  2              24.000               5.000"})));
  // Depths at the ground surface and at the pile tip are kept.
  EXPECT_TRUE(contains(r.report, lines({"Lateral load-transfer (p-y) curves are computed and output at 2 depths.",
                                        "(Note that these curves are independent from the curves used at nodal point depths)", "",
                                        "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                                        " No.                 ft                         ft",
                                        "-----      ---------------------      --------------------------",
                                        "  1                 2.000                      0.000",
                                        "  2                10.000                      8.000", "",
                                        "Depth of ground surface below top of pile =       2.00 ft"})))
      << r.report;
}

// With section type −13, the table is read as moment and curvature pairs, and the echo prints EI =
// M / curvature. For example, 1,000,000 / 0.0001 = 10,000,000,000, and 2,000,000 / 0.0004 =
// 5,000,000,000.
TEST_F(Opening, UserBendingTableGetsItsMissingColumn) {
  // Moment and curvature pairs: the stiffness column is completed.
  const std::string body =
      "SECTIONS\n1\n1\n-13\n10.0\n24.0\n1\n0.0\n2\n1000000\n0.0001\n2000000\n0.0004\n" + std::string(kSoilToEnd);
  const auto r = run_kgo(minimal_deck("Units USCS", body));
  ASSERT_FALSE(r.crashed);
  EXPECT_TRUE(contains(r.report, "   Number of Moment-vs.-Curvature Points on Curve 1    =               2\n")) << r.report;
  EXPECT_TRUE(contains(r.report, lines({"   Point         Bending Moment         Bending Stiffness         Bending Curvature",
                                        "    No.            in-lb                     lbs-in^2                 Radians/in",
                                        "   -----      --------------------     --------------------     --------------------",
                                        "      1                   1000000.             10000000000.          0.0001000000000",
                                        "      2                   2000000.              5000000000.          0.0004000000000"})))
      << r.report;
}

// ---------------------------------------------------------------- KCHECK

TEST(Kcheck, ValidatesWithoutAnalysing) {
  // With check_only, the input is read and echoed, the run ends normally, and neither moment
  // capacity nor lateral response is computed.
  test::KgoOptions opt;
  opt.check_only = true;
  const auto ok = run_kgo(minimal_deck("Units USCS", pile_and_soil() + "LOADING\n1\n1 1 1000 0 0 1\n0\n"), opt);
  ASSERT_FALSE(ok.crashed);
  EXPECT_EQ(ok.status, 0);
  EXPECT_TRUE(contains(ok.messages, "\nOutput of input data completed\n"));
  EXPECT_TRUE(contains(ok.report, "\nThe analysis ended normally. \n"));
  EXPECT_FALSE(contains(ok.report, "Computations of Nominal Moment Capacity"));
  EXPECT_FALSE(contains(ok.messages, "Computing lateral response"));

  // The soil ends at 9.0, above the 10.0 ft tip, so checking alone stops with error 18 and status
  // 118.
  const auto bad = run_kgo(minimal_deck("Units USCS", pile_with("13 0.0 20.0", "13 0.0 9.0")), opt);
  ASSERT_FALSE(bad.crashed);
  EXPECT_EQ(bad.status, 118);
  EXPECT_TRUE(contains(bad.report, "The analysis ended due to input error No. 18."));

  // The same checking run with this version value ends with status 99 instead of 0, even on the
  // default deck.
  opt.version = 7002;
  EXPECT_EQ(run_kgo(minimal_deck("Units USCS", pile_and_soil()), opt).status, 99);
}

}  // namespace
}  // namespace kavro
