// The check of the input (KCHECK) goes on past the echo through the run's own
// steps up to its first iteration: decks that the run stops on their data
// before iterating (a thrust beyond a section's axial capacity, a prestressed
// section without strands, a soil layer that holds no node, an LRFD factor
// out of its range) stop the check with the same status, the same block and
// the same line; a deck the check passes never stops there in the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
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

const char* kShaft = "examples/drilled_shaft_soft_clay.inp";
const char* kLRFD = "examples/drilled_shaft_stiff_clay_lrfd.inp";
const char* kStrands = "examples/prestressed_square_pile_piedmont.inp";
const char* kHollow = "examples/prestressed_sections_ei_only_si.inp";

using Edits = std::vector<std::pair<int, std::string>>;  // (line, its new text; may hold several lines)

// `deck` with each edited line (1-based, numbered as in the bundled deck)
// replaced; empty when a line is beyond the deck, so that a drifted example
// fails the test.
std::string edited(const char* deck, const Edits& edits) {
  std::vector<std::string> lines = kavro::test::split_lines(read_source_file(deck));
  for (const auto& [n, text] : edits) {
    if (n < 1 || n > static_cast<int>(lines.size())) return {};
    lines[n - 1] = text;
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Factors of the first LRFD combination of kLRFD (line 92) with the moment
// and shear resistance factors given.
std::string lrfd_factors(const std::string& first_load_factor, const std::string& phi_m, const std::string& phi_v) {
  return "1 " + first_load_factor + " 1.75 0.0 0.0 0.0 0.0 0.0 1.50 0.0 0.0 0.0 0.0 0.0 " + phi_m + " " + phi_v;
}

// Layers of kShaft with a thin middle layer (30.4 to 31.4 ft) between the
// nodes of `increments` increments of its 45 ft pile.
Edits thin_layer(int increments) {
  return {{20, "Increments " + std::to_string(increments)},
          {48, "3"},
          {49, "1 0.0 30.4"},
          {52, "1 30.4 31.4"},
          {54, " 60.0 1500.0 0.007\n1 31.4 60.0\n 55.0 900.0 0.010\n 60.0 1500.0 0.007"}};
}

// kShaft as an interaction run whose second axial thrust load is `thrust`
// (lbs), the first 1.0E5.
Edits interaction(const std::string& thrust) {
  return {{24, "ComputeInteraction YES\nInteractionCode ACI318"},
          {55, "AXIAL THRUST LOADS\n2\n2 " + thrust + "\n1 1.0E5\nLOADING"}};
}

struct Case {
  const char* name;
  const char* deck;
  Edits bad;           // the deck the run stops on before its first iteration
  int status;          // of both the check and the run
  const char* text;    // a line of the message block
  int line;            // the line the locating lines name
  Edits inside;        // the nearest deck that passes (empty: none)
};

const Case kCases[] = {
    {"thrust above the compression capacity", kShaft, {{58, "2 1 30000.0 900000.0 5.0E7 1"}}, 224,
     "exceeds the axial structural capacity in compression.", 58, {{58, "2 1 30000.0 900000.0 4.0E6 1"}}},
    {"thrust below the tension capacity", kShaft, {{58, "2 1 30000.0 900000.0 -5.0E7 1"}}, 225,
     "exceeds the axial structural capacity in tension.", 58, {{58, "2 1 30000.0 900000.0 -7.0E5 1"}}},
    // An interaction run takes its thrusts from AXIAL THRUST LOADS, sorted:
    // the line named is that of the thrust (the first of the section, after
    // the inserted interaction code), not that of its place in the order.
    {"axial thrust load of an interaction run above the compression capacity", kShaft,
     interaction("9.0E6"), 224, "exceeds the axial structural capacity in compression.", 58, interaction("4.0E6")},
    // Combination 3 (factor 1.00 on the dead load) gives the smallest of the
    // factored thrusts, the first the section analysis checks.
    {"factored thrust above the compression capacity", kLRFD, {{84, "1 1 5000.0 240000.0 4.5E7 0"}}, 226,
     "exceeds the nominal axial compression capacity.", 96, {}},
    {"factored thrust below the tension capacity", kLRFD, {{84, "1 1 5000.0 240000.0 -4.5E7 0"}}, 227,
     "exceeds the nominal axial tension capacity.", 94, {}},
    // A void 1 mm narrower than the section (input error 57 accepts it)
    // leaves its twenty strands no concrete.
    {"prestressed section whose strands fill its ring", kHollow, {{49, "899.0"}}, 214,
     "The computed area of concrete in the section is less than 0.0 =", 46, {{49, "898.0"}}},
    {"prestressed section without strands", kStrands, {{41, "0"}}, 215,
     "The computed area of steel in the section is less than 0.0 =", 41, {{41, "1"}}},
    {"soil layer between two nodes", kShaft, thin_layer(40), 229,
     "Problem:  The thickness of layer 2 was too thin to contain a nodal point.", 52, thin_layer(45)},
    {"negative load factor", kLRFD, {{92, lrfd_factors("-1.25", "0.90", "0.75")}}, 139,
     "Problem:  The load factor 1 (dead load) of LRFD load combination 1 is -1.25, below zero.", 92,
     {{92, lrfd_factors("0.0", "0.90", "0.75")}}},
    {"moment resistance factor above 1", kLRFD, {{92, lrfd_factors("1.25", "1.01", "0.75")}}, 139,
     "Problem:  The moment resistance factor of LRFD load combination 1 is 1.01, above 1.", 92,
     {{92, lrfd_factors("1.25", "1.0", "0.75")}}},
    // A resistance factor of 0 or less takes the default 0.75.
    {"shear resistance factor above 1", kLRFD, {{92, lrfd_factors("1.25", "0.90", "1.2")}}, 139,
     "Problem:  The shear resistance factor of LRFD load combination 1 is 1.2, above 1.", 92,
     {{92, lrfd_factors("1.25", "0.90", "-0.5")}}},
};

TEST(CheckBeforeAnalysis, CheckStopsWhereTheRunStopsBeforeItsFirstIteration) {
  kavro::test::KgoOptions check;
  check.check_only = true;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string bad = edited(c.deck, c.bad);
    ASSERT_FALSE(bad.empty());
    const auto checked = run_kgo(bad, check);
    const auto run = run_kgo(bad);
    ASSERT_FALSE(checked.crashed || run.crashed);
    for (const auto* r : {&checked, &run}) {
      SCOPED_TRACE(r == &checked ? "check" : "run");
      EXPECT_EQ(r->status, c.status) << r->messages;
      // The block and its locating lines are in the runtime message file,
      // which the check shows.
      EXPECT_TRUE(contains(r->messages, c.text)) << r->messages;
      EXPECT_EQ(located_line(r->messages), c.line) << r->messages;
    }
    EXPECT_FALSE(contains(checked.messages, "See the output report file"));

    if (c.inside.empty()) continue;
    const std::string inside = edited(c.deck, c.inside);
    const auto passed = run_kgo(inside, check);
    EXPECT_LE(passed.status, 0) << passed.messages;
  }
}

// The status a golden runtime message file ends with: 100 + n or 200 + n
// for an error, 0 otherwise (the warnings a check finds may be fewer than
// those of the analysis).
int golden_error_status(const std::string& messages) {
  static const std::regex ended("The analysis ended due to (input|runtime) error No\\. ([0-9]+)\\.");
  std::smatch m;
  if (!std::regex_search(messages, m, ended)) return 0;
  return (m[1] == "input" ? 100 : 200) + std::stoi(m[2]);
}

// Every bundled example and test deck: the check stops on the input error
// its golden run ends with; a run that stops on a runtime error while
// iterating (no convergence) passes the check, as does every other deck
// (a warning at most).
TEST(CheckBeforeAnalysis, BundledDecksCheckAsTheyRun) {
  namespace fs = std::filesystem;
  kavro::test::KgoOptions check;
  check.check_only = true;
  int decks = 0;
  for (const char* folder : {"examples", "tests/decks"}) {
    const fs::path golden = fs::path(KAVRO_SOURCE_DIR) / "tests/golden" / fs::path(folder).filename();
    for (const auto& e : fs::directory_iterator(fs::path(KAVRO_SOURCE_DIR) / folder)) {
      if (e.path().extension() != ".inp") continue;
      SCOPED_TRACE(e.path().string());
      const fs::path messages = golden / (e.path().stem().string() + ".messages");
      ASSERT_TRUE(fs::exists(messages));
      const int expected = golden_error_status(kavro::test::slurp(messages));
      const auto r = run_kgo(kavro::test::slurp(e.path()), check);
      ASSERT_FALSE(r.crashed);
      if (expected >= 100 && expected < 200)
        EXPECT_EQ(r.status, expected) << r.messages;
      else if (expected >= 200)
        EXPECT_TRUE(r.status == expected || r.status <= 0) << r.status << "\n" << r.messages;
      else
        EXPECT_LE(r.status, 0) << r.messages;
      ++decks;
    }
  }
  EXPECT_GE(decks, 20);
}

}  // namespace
