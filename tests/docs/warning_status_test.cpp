// Every warning docs/messages.md documents as registered (status −n) is run
// here, and the run's status is compared with the page: −n when the deck
// raises that one warning, −300 when it raises several, each listed in the
// warning summary. The notes documented with status "none" that a deck can
// bring (351 to 353, the unit-weight check of the echo) leave the status at
// 0 and print no summary. The warnings documented as "none" that no
// condition raises are checked against the sources by messages_doc_test.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace kavro {
namespace {

using test::contains;
using test::run_kgo;

// Status column of the warning rows of docs/messages.md, by number.
std::map<int, std::string> documented_warnings() {
  std::ifstream in(std::string(KAVRO_SOURCE_DIR) + "/docs/messages.md");
  std::map<int, std::string> rows;
  bool in_warnings = false;
  static const std::regex row(R"(^\|\s*(\d+)\s*\|\s*([^|]*?)\s*\|)");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) in_warnings = line == "## Warnings";
    std::smatch m;
    if (in_warnings && std::regex_search(line, m, row)) rows[std::stoi(m[1])] = m[2];
  }
  return rows;
}

// The README deck (US customary, soft clay) with its soil layer lines 44 to
// 46 replaced.
std::string us_soil(const std::string& layer, const std::string& top, const std::string& bottom) {
  const std::string readme = test::read_source_file("README.md");
  const std::size_t a = readme.find("```deck\n") + 8;
  std::vector<std::string> v = test::split_lines(readme.substr(a, readme.find("```", a) - a));
  v[43] = layer;
  v[44] = top;
  v[45] = bottom;
  return test::lines(v);
}

// The SI example of an elastic-plastic pile in soft clay with one layer of
// the given lines and light loads.
std::string si_soil(const std::string& layer, const std::string& top, const std::string& bottom) {
  std::vector<std::string> v = test::split_lines(test::read_source_file("examples/elastic_plastic_pile_soft_clay_si.inp"));
  EXPECT_EQ(v[43], "SOIL LAYERS");
  std::vector<std::string> out(v.begin(), v.begin() + 44);
  for (const std::string& l : {std::string("1"), layer, top, bottom}) out.push_back(l);
  out.insert(out.end(), v.begin() + 51, v.end());
  std::string d = test::lines(out);
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"1 1 100.0 0.0 500.0 1", "1 1 10.0 0.0 500.0 1"},
           {"2 1 200.0 0.0 500.0 1", "2 1 20.0 0.0 500.0 1"},
           {"3 3 200.0 200000.0 500.0 1", "3 3 20.0 200000.0 500.0 1"}})
    d = test::edit(d, from, to);
  return d;
}

std::string example_edit(const char* example, const std::string& from, const std::string& to) {
  return test::edit(test::read_source_file(example), from, to);
}

struct Case {
  const char* name;
  std::string deck;
  std::set<int> codes;  // the warnings the deck raises (registered or not)
};

std::vector<Case> cases() {
  // Four #3 bars in a 36 in shaft, under light loads.
  std::string lightly_reinforced =
      example_edit("examples/drilled_shaft_soft_clay.inp", "12\n1\n1.128\n1.0\n", "4\n1\n0.375\n0.11\n");
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"1 1 20000.0 600000.0 50000.0 1", "1 1 2000.0 0.0 50000.0 1"},
           {"2 1 30000.0 900000.0 50000.0 1", "2 1 3000.0 0.0 50000.0 1"},
           {"3 2 30000.0 0.0 50000.0 1", "3 2 3000.0 0.0 50000.0 1"}})
    lightly_reinforced = test::edit(lightly_reinforced, from, to);
  return {
      {"soft clay c above 1,250 psf", us_soil("1 0.0 45.0", " 50.0 2000.0 0.02", " 55.0 2000.0 0.01"), {3041}},
      {"sand phi 50", us_soil("5 0.0 45.0", " 60.0 50.0 0.0", " 60.0 50.0 0.0"), {302}},
      {"API sand phi 50", us_soil("6 0.0 45.0", " 60.0 50.0 0.0", " 60.0 50.0 0.0"), {303}},
      {"stiff clay with water c low", us_soil("2 0.0 45.0", " 60.0 400.0 0.007 0.0", " 60.0 400.0 0.007 0.0"), {3051}},
      {"stiff clay with water c high", us_soil("2 0.0 45.0", " 60.0 9000.0 0.004 0.0", " 60.0 9000.0 0.004 0.0"),
       {3052}},
      {"stiff clay c low", us_soil("3 0.0 45.0", " 60.0 400.0 0.007", " 60.0 400.0 0.007"), {3061}},
      {"stiff clay c high", us_soil("3 0.0 45.0", " 60.0 9000.0 0.004", " 60.0 9000.0 0.004"), {3062}},
      {"stiff clay with k c low", us_soil("4 0.0 45.0", " 60.0 400.0 0.007 0.0", " 60.0 400.0 0.007 0.0"), {3261}},
      {"stiff clay with k c high", us_soil("4 0.0 45.0", " 60.0 9000.0 0.004 0.0", " 60.0 9000.0 0.004 0.0"),
       {3262}},
      {"weak rock qu low", us_soil("8 0.0 45.0", " 130.0 50.0 20000.0 50.0 0.0001", " 130.0 50.0 20000.0 50.0 0.0001"),
       {3071}},
      {"weak rock qu high",
       us_soil("8 0.0 45.0", " 130.0 2000.0 200000.0 50.0 0.0001", " 130.0 2000.0 200000.0 50.0 0.0001"), {3072, 380}},
      {"weak rock krm low",
       us_soil("8 0.0 45.0", " 130.0 500.0 100000.0 50.0 0.00001", " 130.0 500.0 100000.0 50.0 0.00001"), {316, 380}},
      {"weak rock krm high",
       us_soil("8 0.0 45.0", " 130.0 500.0 100000.0 50.0 0.001", " 130.0 500.0 100000.0 50.0 0.001"), {317, 380}},
      {"vuggy limestone qu low", us_soil("9 0.0 45.0", " 130.0 400.0", " 130.0 400.0"), {308}},
      {"liquefied sand below 6 m under a crust", test::read_source_file("tests/decks/liquefied_sand_under_crust_us.inp"),
       {354, 3041}},
      {"unit weight 10 pcf", us_soil("1 0.0 45.0", " 10.0 400.0 0.02", " 10.0 400.0 0.01"), {351}},
      {"SI soft clay c above 59.85 kPa", si_soil("1 1.0 30.0", " 6.0 80.0 0.020", " 7.0 80.0 0.010"), {3042}},
      {"SI stiff clay with water c low", si_soil("2 1.0 30.0", " 9.0 23.0 0.007 100000.0", " 9.0 300.0 0.004 0.0"),
       {3053}},
      {"SI stiff clay with water c high", si_soil("2 1.0 30.0", " 9.0 400.0 0.004 0.0", " 9.0 400.0 0.004 0.0"),
       {3054}},
      {"SI stiff clay c low", si_soil("3 1.0 30.0", " 9.0 20.0 0.007", " 9.0 20.0 0.007"), {3063}},
      {"SI stiff clay c high", si_soil("3 1.0 30.0", " 9.0 400.0 0.004", " 9.0 400.0 0.004"), {3064, 380}},
      {"SI stiff clay with k c low", si_soil("4 1.0 30.0", " 9.0 20.0 0.007 0.0", " 9.0 20.0 0.007 0.0"), {3263}},
      {"SI stiff clay with k c high", si_soil("4 1.0 30.0", " 9.0 400.0 0.004 0.0", " 9.0 400.0 0.004 0.0"), {3264}},
      {"SI weak rock qu low", si_soil("8 1.0 30.0", " 20.0 500.0 100000.0 50.0 0.0001", " 20.0 500.0 100000.0 50.0 0.0001"),
       {3073, 380}},
      {"SI weak rock qu high",
       si_soil("8 1.0 30.0", " 20.0 9000.0 1000000.0 50.0 0.0001", " 20.0 9000.0 1000000.0 50.0 0.0001"), {3074, 380}},
      {"SI unit weight 2 kN/m3", si_soil("1 1.0 30.0", " 2.0 10.0 0.020", " 2.0 40.0 0.010"), {352}},
      {"generic units", test::read_source_file("examples/rectangular_concrete_pile_generic.inp"), {353}},
      {"lightly reinforced shaft", lightly_reinforced, {305, 355}},
      {"buckling above the structural capacity",
       example_edit("examples/prestressed_square_pile_piedmont.inp",
                    "PILE BUCKLING ANALYSIS DATA\n0\n10\n2000.0\n0.0\n0.0\n0.0\n800000.0\n",
                    "PILE BUCKLING ANALYSIS DATA\n0\n3\n2000.0\n0.0\n0.0\n0.0\n5.0E7\n"),
       {356}},
      {"LRFD combination failing",
       example_edit("examples/drilled_shaft_stiff_clay_lrfd.inp",
                    "1 1.25 1.75 0.0 0.0 0.0 0.0 0.0 1.50 0.0 0.0 0.0 0.0 0.0 0.90 0.75",
                    "1 1.25 1.75 0.0 0.0 0.0 0.0 0.0 1.50 0.0 0.0 0.0 0.0 0.0 0.001 0.75"),
       {400}},
      {"misspelt switch", example_edit("examples/drilled_shaft_soft_clay.inp", "ComputePushover NO", "ComputePushOver NO"),
       {360}},
      {"decimal comma", example_edit("examples/drilled_shaft_soft_clay.inp", "45.0\n36.0\n", "45,0\n36.0\n"), {361}},
      // An SI pipe wall of 0.5 where 12.7 mm was meant: the nodes take the
      // inertia from the wall, 24 times below the given one.
      {"elastic pipe inertia unlike its wall",
       example_edit("examples/elastic_pipe_soft_clay.inp", "0.5\n0.5\n36.914", "0.02\n0.02\n36.914"), {372}},
      // At 0.7 times its loads the cracking shaft's load case 2 creeps past the
      // 200 plain iterations and converges accelerated.
      {"creeping convergence",
       example_edit("examples/drilled_shaft_soft_clay.inp", "2 1 30000.0 900000.0 50000.0 1",
                    "2 1 21000.0 630000.0 50000.0 1"),
       {371}},
      // Rock from the ground surface (above: weak rock, and a very stiff clay)
      // has an initial modulus for which 100 increments are coarse: 380.
      // A 0.3 in deflection limit, above the load cases' head deflections
      // (0.072 and 0.023 in) and below the stiffness steps' 0.5 in.
      {"stiffness matrix beyond the deflection limit",
       example_edit("examples/rock_socket_shaft_stiffness.inp", "MaxDefl 100.0", "MaxDefl 0.3"), {381}},
      // With a deflection limit of 0.45 m both series stop at step 12 of 15
      // (0.459 m).
      {"push-over series ended early",
       example_edit("examples/steel_pipe_sand_pushover_si.inp", "MaxDefl 2.5", "MaxDefl 0.45"), {354, 357}},
  };
}

TEST(WarningStatus, EveryDocumentedWarningRunsWithTheDocumentedStatus) {
  const std::map<int, std::string> doc = documented_warnings();
  ASSERT_GT(doc.size(), 20u);
  std::set<int> run_codes;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.deck.empty());
    const auto r = run_kgo(c.deck);
    ASSERT_FALSE(r.crashed);
    std::set<int> registered;
    for (int code : c.codes) {
      run_codes.insert(code);
      ASSERT_TRUE(doc.count(code)) << "warning " << code << " has no row in docs/messages.md";
      const std::string& status = doc.at(code);
      if (status == "none") continue;
      EXPECT_EQ(status, "−" + std::to_string(code)) << "warning " << code;
      registered.insert(code);
    }
    const int want = registered.empty() ? 0 : registered.size() == 1 ? -*registered.begin() : -300;
    EXPECT_EQ(r.status, want) << r.report;
    EXPECT_EQ(contains(r.report, "Summary of Warning Messages"), !registered.empty()) << r.report;
    EXPECT_EQ(contains(r.messages, "The analysis ended with one or more warning messages."), !registered.empty());
  }
  // Every warning the page documents as registered was run.
  for (const auto& [code, status] : doc)
    if (status != "none") {
      EXPECT_TRUE(run_codes.count(code)) << "warning " << code << " is documented but not run";
    }
}

}  // namespace
}  // namespace kavro
