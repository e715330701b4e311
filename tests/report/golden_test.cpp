// Golden outputs: every bundled example and every kept test deck is run by the
// kavro command, and its report, plot file and runtime message file must equal
// the committed files under tests/golden/ byte for byte, apart from the lines
// that name the date, time and folder of the run. An intended change of
// output is made by scripts/update_golden.sh, which rewrites the files
// (KAVRO_UPDATE_GOLDEN=1) and shows the difference for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;

namespace kavro::test {
namespace {

bool updating() {
  const char* v = std::getenv("KAVRO_UPDATE_GOLDEN");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

fs::path golden_file(const GoldenDeck& d, const std::string& kind) {
  return fs::path(golden_dir()) / d.group / (d.stem + "." + kind);
}

// The first line where the two texts differ, both versions shown.
std::string first_difference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
    if (!ha && !hb) return "the texts differ only in their final line ending";
    if (!ha || !hb || la != lb) {
      std::ostringstream s;
      s << "first difference at line " << n << ":\n  golden: " << (ha ? "\"" + la + "\"" : "<end of file>")
        << "\n  now:    " << (hb ? "\"" + lb + "\"" : "<end of file>");
      return s.str();
    }
  }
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
    if (updating()) {
      fs::create_directories(file.parent_path());
      spit(file, got);
      continue;
    }
    ASSERT_TRUE(fs::exists(file)) << file << " is missing: run scripts/update_golden.sh and review the new file";
    const std::string want = slurp(file);
    EXPECT_TRUE(want == got) << d.group << "/" << d.stem << "." << kind << " has changed; "
                             << first_difference(want, got)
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

// Every golden file belongs to a deck that still exists (an update removes
// the files of a deck that has gone).
TEST(GoldenFiles, EachBelongsToADeck) {
  std::set<std::string> expected;
  for (const GoldenDeck& d : golden_decks())
    for (const std::string& kind : golden_kinds()) expected.insert(golden_file(d, kind).string());
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(golden_dir(), ec)) {
    if (!e.is_regular_file() || expected.count(e.path().string())) continue;
    if (updating()) {
      fs::remove(e.path());
      continue;
    }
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

}  // namespace
}  // namespace kavro::test
