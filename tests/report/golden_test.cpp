// Golden outputs: every bundled example and every kept test deck is run by the
// kavro command, and its report, plot file and runtime message file must equal
// the committed files under tests/golden/: the text byte for byte, the numbers
// to within a stated tolerance (see compare_by_value), apart from the lines
// that name the date, time and folder of the run. This program only reads the
// committed files; an intended change of output is written by
// scripts/update_golden.sh, after the independent checks pass and with a
// summary of how far the results moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;

namespace kavro::test {
namespace {

fs::path golden_file(const GoldenDeck& d, const std::string& kind) {
  return fs::path(golden_dir()) / d.group / (d.stem + "." + kind);
}

class Golden : public testing::TestWithParam<GoldenDeck> {};

TEST_P(Golden, OutputsEqualTheCommittedFiles) {
  const GoldenDeck& d = GetParam();
  const CommandRun run = run_command(d.path);
  ASSERT_GE(run.exit_code, 0) << d.path << ": the kavro command did not exit normally";
  ASSERT_LE(run.exit_code, 3) << d.path;
  for (const std::string& kind : golden_kinds()) {
    const std::string got = mask_run_specific_lines(run.output(kind));
    const fs::path file = golden_file(d, kind);
    ASSERT_TRUE(fs::exists(file)) << file << " is missing: run scripts/update_golden.sh and review the new file";
    const ValueComparison c = compare_by_value(slurp(file), got);
    const std::string what = d.group + "/" + d.stem + "." + kind;
    EXPECT_TRUE(c.same_layout) << what << ": the layout has changed; " << c.layout_note
                               << "\nIf the change is intended, run scripts/update_golden.sh and commit the diff.";
    EXPECT_LE(c.largest_change, kGoldenRelTolerance)
        << what << ": a number has changed beyond the tolerance; " << c.largest_note
        << "\nIf the change is intended, run scripts/update_golden.sh and commit the diff.";
  }
}

std::string deck_name(const testing::TestParamInfo<GoldenDeck>& info) {
  std::string n = info.param.group + "_" + info.param.stem;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Decks, Golden, testing::ValuesIn(golden_decks()), deck_name);

// Every golden file belongs to a deck that still exists. A file left by a
// deck that has gone is reported, never removed here.
TEST(GoldenFiles, EachBelongsToADeck) {
  std::set<std::string> expected;
  for (const GoldenDeck& d : golden_decks())
    for (const std::string& kind : golden_kinds()) expected.insert(golden_file(d, kind).string());
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(golden_dir(), ec)) {
    if (!e.is_regular_file() || expected.count(e.path().string())) continue;
    ADD_FAILURE() << e.path() << " belongs to no example or test deck: run scripts/update_golden.sh";
  }
}

// The mask hides the lines that name the moment or the folder of a run, and
// nothing else.
TEST(GoldenMask, HidesDateTimeAndFolderLinesOnly) {
  const std::string masked = "<masked: date, time or folder of this run>";
  const struct {
    const char* line;
    bool hidden;
  } cases[] = {
      {"               Date:  December 12, 2026     Time:  23:05:09", true},
      {"               Date:  May 3, 2027     Time:   7:00:00", true},
      {"Path to file locations:        /work/main/examples/", true},
      {"Run on 2026-12-12 at 23:05", true},
      {"Analysis started 23:05:09", true},
      {"Dec 12 2026", true},
      {"Pile-head deflection             =     0.28275591 inches", false},
      {"Analysis Case 1,   Iteration 5,    Y(top) =  0.2007E+00, dYmax =  0.3911E-01", false},
      {"  0.1478623E+10  0.7393115E+08  0.2000000E+02   Line 5 : Elastic Moment (in-kips)", false},
      {"Name of input data file:       elastic_pipe_soft_clay.inp", false},
      {"Section type = Octagonal 9 in, Mayor 12", false},
      {"Maximum number of iterations allowed                  =          100", false},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("first\n") + c.line + "\nlast\n";
    const std::string want = std::string("first\n") + (c.hidden ? masked : c.line) + "\nlast\n";
    EXPECT_EQ(mask_run_specific_lines(text), want) << c.line;
  }
  EXPECT_EQ(mask_run_specific_lines("no final newline"), "no final newline");
}

// The comparison by value: what passes as the same output, what is a changed
// number, and what is a changed layout.
TEST(GoldenComparison, TextByteForByteNumbersWithinTolerance) {
  const std::string plot_line =
      "  0.1341120E+02  0.1100165E-10 -0.1354502E-02  0.3628964E-02  Line 10( 89) : nodal depth, y(m)\n";
  const std::string table =
      "   Depth  Deflection     Moment\n"
      "    0.00    0.281822   -0.495E-10\n"
      "    1.00    0.250000    300.0000\n"
      "Pile-head deflection =     0.28182200 inches\n";
  const struct {
    const char* what;
    std::string want, got;
    bool same_layout;
    bool within;  // largest change within kGoldenRelTolerance
  } cases[] = {
      {"identical", table, table, true, true},
      {"last printed digit of a deflection", table, edit(table, "0.28182200", "0.28182201"), true, true},
      {"deflection 5 % larger", table, edit(table, "0.28182200", "0.29591310"), true, false},
      {"deflection 1E-5 larger", table, edit(table, "0.281822 ", "0.281825 "), true, false},
      {"round-off of a zero moment beside moments of 300", table, edit(table, "-0.495E-10", " 0.731E-11"), true,
       true},
      {"a zero moment that became 0.5", table, edit(table, "-0.495E-10", " 0.500E+00"), true, false},
      {"sign of zero in a fixed field", "   0.000\n", "  -0.000\n", true, true},
      {"a word changed", table, edit(table, "Pile-head", "Pile head"), false, true},
      {"units changed", table, edit(table, "inches", "feet  "), false, true},
      {"a number moved by one column", table, edit(table, "    1.00    0.25", "   1.00     0.25"), false, true},
      {"a line more", table, table + "\n", false, true},
      {"a line fewer", table, table.substr(0, table.find("Pile-head")), false, true},
      {"no final newline", table, table.substr(0, table.size() - 1), false, true},
      {"record number", plot_line, edit(plot_line, "( 89)", "( 90)"), true, false},
      {"tail deflection, last digit", plot_line, edit(plot_line, "0.1100165E-10", "0.1100166E-10"), true, true},
      {"exponent", plot_line, edit(plot_line, "0.3628964E-02", "0.3628964E-01"), true, false},
      {"a value in a unit label", plot_line, edit(plot_line, "y(m)", "y(mm)"), false, true},
      {"number glued to a word is text", "RUN00999\n", "RUN00998\n", false, true},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.got.empty()) << c.what << ": the edit did not apply";
    const ValueComparison r = compare_by_value(c.want, c.got);
    EXPECT_EQ(r.same_layout, c.same_layout) << c.what << "\n" << r.layout_note;
    EXPECT_EQ(r.largest_change <= kGoldenRelTolerance, c.within) << c.what << "\n" << r.largest_note;
  }
  // A 5 % change is measured as such, and named with its line.
  const ValueComparison r = compare_by_value(table, edit(table, "0.28182200", "0.29591310"));
  EXPECT_NEAR(r.largest_change, 0.05, 1e-6);
  EXPECT_TRUE(contains(r.largest_note, "line 4, number 1: golden 0.281822, now 0.2959131")) << r.largest_note;
}

// The comparison pairs lines as a diff does: a line inserted before a table
// leaves the numbers of the table compared with their own.
TEST(GoldenComparison, PairsLinesAcrossAnInsertedLine) {
  const std::string want = "head\n  1.000  2.000\n  3.000  4.000\ntail\n";
  const ValueComparison same = compare_by_value(want, "head\nnew note\n  1.000  2.000\n  3.000  4.000\ntail\n");
  EXPECT_FALSE(same.same_layout);
  EXPECT_EQ(same.largest_change, 0.0);
  EXPECT_EQ(same.changed_lines, 1);
  const ValueComparison moved = compare_by_value(want, "head\nnew note\n  1.000  2.000\n  3.000  4.400\ntail\n");
  EXPECT_NEAR(moved.largest_change, 0.1, 1e-12);
}

TEST(GoldenComparison, HeadResultsAreReadFromRecord13) {
  const std::string plot =
      "  0.2000000E+05  0.2407115E+00  0.2434976E+07  0.2000000E+05 -0.1521324E-02      Line 13: TopV(lbs), TopY(in)\n"
      "  0.1000000E+01  0.2000000E+01  Line 10(  1) : nodal depth\n"
      "  0.3000000E+05  0.1071796E+01 -0.3538495E+07  0.3000000E+05 -0.6953728E-02      Line 13: TopV(lbs), TopY(in)\n";
  const HeadResults h = head_results(plot);
  EXPECT_EQ(h.deflection, (std::vector<double>{0.2407115, 1.071796}));
  EXPECT_EQ(h.moment, (std::vector<double>{2434976.0, -3538495.0}));
  EXPECT_EQ(h.shear, (std::vector<double>{20000.0, 30000.0}));
}

}  // namespace
}  // namespace kavro::test
