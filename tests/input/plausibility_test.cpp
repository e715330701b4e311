// Values no real pile, section or soil can have stop at the line that holds
// them, and the check of the input (KCHECK) stops exactly where the run
// (KGO) stops: same status, same message, same line. The value just inside
// the accepted range passes the check (and, where the row says so, runs).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

using kavro::test::contains;
using kavro::test::located_line;
using kavro::test::read_source_file;
using kavro::test::run_kgo;

namespace {

const char* kPipe = "examples/elastic_pipe_soft_clay.inp";
const char* kShaft = "examples/drilled_shaft_soft_clay.inp";
const char* kSands = "tests/decks/defaults_clays_sands_cyclic_us.inp";
const char* kSilt = "tests/decks/single_cemented_silt_us.inp";
const char* kPushover = "examples/steel_pipe_sand_pushover_si.inp";
const char* kBuckling = "examples/steel_hpile_bent_buckling.inp";
const char* kHollow = "examples/prestressed_sections_ei_only_si.inp";
const char* kMovement = "examples/user_ei_pile_soil_movement_si.inp";
const char* kStrands = "examples/prestressed_square_pile_piedmont.inp";
const char* kLoess = "tests/decks/single_loess_cyclic_si.inp";

// `deck` with its line `n` (1-based) replaced by `text`; empty when the deck
// has fewer lines, so that a drifted example fails the test.
std::string with_line(const char* deck, int n, const std::string& text) {
  const std::vector<std::string> lines = kavro::test::split_lines(read_source_file(deck));
  if (n < 1 || n > static_cast<int>(lines.size())) return {};
  std::string out;
  for (int k = 1; k <= static_cast<int>(lines.size()); ++k) out += (k == n ? text : lines[k - 1]) + "\n";
  return out;
}

struct Case {
  const char* name;
  const char* deck;
  int line;              // the line replaced, which the message must name
  const char* bad;       // the impossible value's line
  int status;            // of both the check and the run
  const char* text;      // a line of the message block
  const char* inside;    // the line with the value just inside the accepted range
  bool inside_runs;      // the inside deck is also analysed (status 0 or a warning)
};

const Case kCases[] = {
    {"soft clay cohesion below zero", kPipe, 45, " 50.0 -400.0 0.020", 112,
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", " 50.0 1.0 0.020", true},
    {"negative eps50", kPipe, 45, " 50.0 400.0 -0.020", 137,
     "eps50 at the top of soil layer 1 (SoftClay) is -0.02; it must be 0 or more.", " 50.0 400.0 0.0", true},
    {"sand friction angle of 95 degrees", kSands, 51, " 62.0 95.0 0.0", 136,
     "The friction angle at the top of soil layer 3 (Sand) is 95 degrees; it must be more than 0 degrees and less "
     "than 90 degrees.",
     " 62.0 89.9 0.0", true},
    {"sand friction angle of zero", kSands, 51, " 62.0 0.0 0.0", 108,
     "Problem:  Zero was input for the friction angle for a sand", " 62.0 0.1 0.0", true},
    {"API sand friction angle below zero", kSands, 55, " 63.0 -5.0 0.0", 136,
     "The friction angle at the bottom of soil layer 4 (API Sand) is -5 degrees", " 63.0 0.1 0.0", false},
    {"cemented silt cohesion of zero", kSilt, 45, " 110.0 0.0 32.0 0.0 0.0", 148,
     "Problem: A negative or zero value of cohesion was input for a soil defined as a silt.",
     " 110.0 1.0 32.0 0.0 0.0", true},
    {"cemented silt friction angle below zero", kSilt, 46, " 115.0 900.0 -5.0 0.0 0.0", 110,
     "Problem:  A negative or zero value was input for the friction angle for a silt.", " 115.0 900.0 0.1 0.0 0.0",
     false},
    {"negative subgrade modulus", kSands, 52, " 62.0 35.0 -10.0", 137,
     "The subgrade modulus k at the bottom of soil layer 3 (Sand) is -10 pci; it must be 0 pci or more.",
     " 62.0 35.0 0.0", false},
    {"elastic pipe wall above the radius", kPipe, 36, "13.0", 157,
     "Problem:  The wall thickness at the top of the elastic pipe of section 1 is 13 in, more than the radius of its "
     "diameter at the top 24 in.",
     "12.0", true},
    {"elastic pipe wall below zero", kPipe, 37, "-0.375", 157,
     "Problem:  The wall thickness at the bottom of the elastic pipe of section 1 is -0.375 in", "0.001", true},
    {"elastic modulus below zero", kPipe, 33, "-29000000.0", 132,
     "Problem:  The modulus of elasticity of section 1 is -29000000 psi; it must be more than 0 psi.", "1.0", false},
    {"elastic moment of inertia of zero", kPipe, 41, "0.0", 134,
     "Problem:  The moment of inertia at the bottom of section 1 is 0 in4; it must be more than 0 in4.", "2549.35",
     true},
    {"rebar modulus of zero", kShaft, 40, "0.0", 132,
     "Problem:  The rebar modulus of elasticity of section 1 is 0 psi; it must be more than 0 psi.", "1.0", false},
    {"rebar yield stress below zero", kShaft, 39, "-60000.0", 133,
     "Problem:  The rebar yield stress of section 1 is -60000 psi; it must be more than 0 psi.", "1.0", false},
    {"bar area of zero", kShaft, 44, "0.0", 135,
     "Problem:  The bar area of section 1 is 0 in2; it must be more than 0 in2.", "0.001", false},
    {"shaft diameter below zero with bars in a circle", kShaft, 32, "-36.0", 239,
     "          Rebar diameter is greater than pile diameter.", nullptr, false},
    {"cover that leaves no bar circle", kShaft, 45, "30.0", 244,
     "          Computed diameter of rebar circle is less than or equal to zero.", "17.4", true},
    {"no bar bundles", kShaft, 41, "0", 242,
     "          Number of bar bundles is less than zero or greater than 300.", "1", false},
    {"deflection limit of zero", kPipe, 18, "MaxDefl 0.0", 140,
     "Problem:  The deflection limit (MaxDefl, OPTIONS line 10) is 0 in; it must be more than 0 in.", "MaxDefl 0.001",
     false},
    {"push-over deflection beyond any pile", kPushover, 70, "2.1E9", 169,
     "Problem:  The maximum push-over deflection (line 70) is 2.1e+09 m, beyond 25.4 m", "25.4", false},
    {"buckling slope beyond any pile", kBuckling, 65, "2.1E9", 169,
     "Problem:  The buckling pile-head slope (line 65) is 2.1e+09 radians, beyond 1 radians", "1.0", false},
    {"aggregate size below zero", kShaft, 34, "-1.0", 143,
     "Problem:  The maximum aggregate size of section 1 is -1 in; it must be 0 in or more.", "0.0", true},
    {"user p-y resistance below zero", kPipe, 53, " 0.05 -600.0", 191,
     "Point 2 of the user-input p-y curve at the top of soil layer 3 has the soil resistance -600, less than zero.",
     " 0.05 0.0", true},
    {"strand size code not in the catalogue", kStrands, 40, "8", 142,
     "Problem:  The strand size code of section 1 is 8, which the catalogue of strand type 1 (PCI 270) does not "
     "list.",
     "7", false},
    {"loess under 20 cycles", kLoess, 16, "Loading CYCLIC    20", 170,
     "PROBLEM: Soil layer 1 is a loess and the input value for the number of cycles of loading =         20.0",
     "Loading CYCLIC    10", true},
    // A void as wide as the section leaves no section (input error 57's
    // bound is strict). A void of 899 mm leaves the strands no concrete:
    // the check stops on it as the run does (runtime error 14, see
    // tests/engine/check_before_analysis_test.cpp); 898 mm passes.
    {"void as wide as the section", kHollow, 49, "900.0", 157,
     "Problem:  The void diameter of section 2 is 900 mm, with a section diameter of 900 mm.", "898.0", false},
    // Input error 69 bounds a soil movement's depth; its movement may be
    // large (5 m of mudslide) without an error.
    {"soil movement point below any pile", kMovement, 81, "2 4000.0 60.0", 169,
     "Problem:  The depth of soil movement point 2 (line 81) is 4000 m, beyond 3048 m", "2 4.0 5000.0", false},
};

TEST(Plausibility, CheckAndRunStopAtTheLineOfTheImpossibleValue) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string bad = with_line(c.deck, c.line, c.bad);
    ASSERT_FALSE(bad.empty());
    kavro::test::KgoOptions check;
    check.check_only = true;
    const auto checked = run_kgo(bad, check);
    const auto run = run_kgo(bad);
    ASSERT_FALSE(checked.crashed || run.crashed);
    for (const auto* r : {&checked, &run}) {
      SCOPED_TRACE(r == &checked ? "check" : "run");
      EXPECT_EQ(r->status, c.status) << r->messages;
      EXPECT_TRUE(contains(r->messages, c.text)) << r->messages;
      // The locating lines, or (blocks that show their line themselves)
      // the line within the block.
      const std::string n = std::to_string(c.line);
      EXPECT_TRUE(located_line(r->messages) == c.line ||
                  (located_line(r->messages) == 0 && contains(r->messages, "(line " + n + ")") &&
                   contains(r->messages, "\n  line " + n + ": ")))
          << r->messages;
    }
    // The check shows the block the run shows, and keeps no report to point to.
    const std::string block = c.text;
    EXPECT_EQ(checked.messages.substr(0, checked.messages.find("The analysis ended")).find(block) != std::string::npos,
              run.messages.find(block) != std::string::npos);
    EXPECT_FALSE(contains(checked.messages, "See the output report file"));

    if (c.inside == nullptr) continue;
    const std::string inside = with_line(c.deck, c.line, c.inside);
    const auto accepted = run_kgo(inside, check);
    EXPECT_LE(accepted.status, 0) << accepted.messages;
    if (c.inside_runs) {
      const auto analysed = run_kgo(inside);
      EXPECT_LE(analysed.status, 0) << analysed.messages;
    }
  }
}

// The effective ground slope (slope less batter) against the friction angle
// of the top layer of sand and of every layer of cemented silt: the check
// finds what the soil models would find at the nodes, with the same number,
// at the line of the friction angle.
TEST(Plausibility, AGroundSlopeSteeperThanTheFrictionAngleStopsCheckAndRunAlike) {
  const std::string slope = "PILE BATTER AND SLOPE\n";
  const struct {
    const char* name;
    const char* deck;
    int line;            // the LOADING line, before which the slope goes
    std::vector<std::pair<int, std::string>> layer;  // lines replaced
    const char* angles;  // ground slope and batter lines
    int status;          // 0: the check passes and the run ends without error
    int located;
  } cases[] = {
      {"silt, 40 degrees against 32", kSilt, 47, {}, "40.0\n0.0\n", 223, 45},
      {"silt, batter makes it 36 degrees", kSilt, 47, {}, "30.0\n-6.0\n", 223, 45},
      {"silt, 31.9 degrees", kSilt, 47, {}, "31.9\n0.0\n", 0, 0},
      {"Reese sand on top", kPipe, 65, {{44, "5 2.0 22.0"}, {45, " 50.0 30.0 0.0"}, {46, " 52.0 36.0 0.0"}},
       "31.0\n0.0\n", 109, 45},
      {"API sand on top, steeper at its bottom", kPipe, 65,
       {{44, "6 2.0 22.0"}, {45, " 50.0 36.0 0.0"}, {46, " 52.0 30.0 0.0"}}, "31.0\n0.0\n", 102, 46},
      {"API sand on top, 29 degrees", kPipe, 65,
       {{44, "6 2.0 22.0"}, {45, " 50.0 36.0 0.0"}, {46, " 52.0 30.0 0.0"}}, "29.0\n0.0\n", 0, 0},
  };
  kavro::test::KgoOptions check;
  check.check_only = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = kavro::test::split_lines(read_source_file(c.deck));
    ASSERT_GT(static_cast<int>(lines.size()), c.line);
    for (const auto& [n, text] : c.layer) lines[n - 1] = text;
    lines[c.line - 1] = slope + c.angles + lines[c.line - 1];
    std::string deck;
    for (const std::string& l : lines) deck += l + "\n";
    for (const auto& r : {run_kgo(deck, check), run_kgo(deck)}) {
      if (c.status == 0) {
        EXPECT_LE(r.status, 0) << r.messages;
        continue;
      }
      EXPECT_EQ(r.status, c.status) << r.messages;
      EXPECT_TRUE(contains(r.messages, "The angle of the ground slope can not be greater")) << r.messages;
      EXPECT_EQ(located_line(r.messages), c.located) << r.messages;
    }
  }
}

// Generic units have no default eps50 or k: a layer the pile reaches
// without them stops the check and the run alike, with the soil models'
// numbers, at the line of the value.
TEST(Plausibility, GenericUnitsWithoutADefaultStopCheckAndRunAlike) {
  const char* generic = "examples/rectangular_concrete_pile_generic.inp";
  const struct {
    const char* name;
    std::vector<std::pair<int, std::string>> lines;
    int status;
  } cases[] = {
      {"stiff clay without eps50", {{65, " 9.0 75.0 0.0 271000.0"}}, 193},
      {"stiff clay without k", {{65, " 9.0 75.0 0.005 0.0"}}, 193},
      {"soft clay without eps50", {{64, "1 6.0 20.0"}, {65, " 9.0 75.0 0.0"}, {66, " 9.0 150.0 0.004"}}, 237},
      {"soft clay with J without eps50",
       {{64, "15 6.0 20.0"}, {65, " 9.0 75.0 0.0 0.5"}, {66, " 9.0 150.0 0.004 0.5"}}, 238},
      {"sand without k", {{64, "5 6.0 20.0"}, {65, " 9.0 36.0 0.0"}, {66, " 9.0 36.0 33900.0"}}, 213},
      {"sand with k", {{64, "5 6.0 20.0"}, {65, " 9.0 36.0 33900.0"}, {66, " 9.0 36.0 33900.0"}}, 0},
  };
  kavro::test::KgoOptions check;
  check.check_only = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = kavro::test::split_lines(read_source_file(generic));
    ASSERT_GT(lines.size(), 66u);
    for (const auto& [n, text] : c.lines) lines[n - 1] = text;
    std::string deck;
    for (const std::string& l : lines) deck += l + "\n";
    for (const auto& r : {run_kgo(deck, check), run_kgo(deck)}) {
      if (c.status == 0) {
        EXPECT_LE(r.status, 0) << r.messages;
        continue;
      }
      EXPECT_EQ(r.status, c.status) << r.messages;
      EXPECT_EQ(located_line(r.messages), 65) << r.messages;  // the layer's top line
    }
  }
}

// Warning 372: the moment of inertia given for an elastic pipe is not the
// one its diameter and wall give, and the nodes take the latter. Just within
// 2 % no warning; the check and the run register it alike, at its line.
TEST(Plausibility, GivenInertiaUnlikeTheDimensionsIsWarnedAtItsLine) {
  kavro::test::KgoOptions check;
  check.check_only = true;
  const std::string doubled = with_line(kPipe, 40, "5098.7");
  for (const auto& r : {run_kgo(doubled, check), run_kgo(doubled)}) {
    EXPECT_EQ(r.status, -372) << r.messages;
    EXPECT_TRUE(contains(r.messages,
                         "Warning 372: Line 40 of the input data file: the moment of inertia at the top of section 1 "
                         "is given as 5098.7 in4, 100 % more than the 2549.35 in4 its diameter and wall thickness give; "
                         "the analysis of the pile uses 2549.35 in4 (from the diameter and wall thickness)."))
        << r.messages;
  }
  EXPECT_TRUE(contains(run_kgo(doubled).report, "The area or moment of inertia given for an elastic section differs"));
  EXPECT_EQ(run_kgo(with_line(kPipe, 40, "2597.0"), check).status, 0);  // 1.9 % above
}

// A value missing from a line: the message names that line first, and the
// item read there, in the check and in the run alike.
TEST(Plausibility, AMissingValueIsBlamedOnTheLineThatLacksIt) {
  const std::string deck = with_line(kPipe, 45, " 50.0 400.0");
  kavro::test::KgoOptions check;
  check.check_only = true;
  for (const auto& r : {run_kgo(deck, check), run_kgo(deck)}) {
    EXPECT_EQ(r.status, 181);
    EXPECT_TRUE(contains(r.messages,
                         "**** Input Data Error No. 81 ****\n\nLine 45 of the input data file holds too few values for "
                         "the SoftClay properties at the top of soil layer 1: its read went on to line 46."))
        << r.messages;
  }
}

// The top of a layer meets the bottom of the layer above when the two differ
// by rounding only (1E-9 relative); a real gap or overlap, however small for
// the pile, is refused.
TEST(Plausibility, ALayerTopMeetsTheLayerAboveOnlyWithinRounding) {
  const struct {
    const char* top;
    int status;
  } cases[] = {
      {"13 22.0000000001 40.0", 0},   // 5E-12 relative
      {"13 21.9999999999 40.0", 0},
      {"13 22.000001 40.0", 174},     // 5E-8 relative: a gap
      {"13 21.99999 40.0", 174},      // an overlap
  };
  kavro::test::KgoOptions check;
  check.check_only = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    EXPECT_EQ(run_kgo(with_line(kPipe, 47, c.top), check).status, c.status);
  }
}

}  // namespace
