// Golden outputs: the report, plot file and runtime message file of every
// bundled example (examples/*.inp) and every kept test deck
// (tests/decks/*.inp), stored under tests/golden/<group>/<stem>.<kind>.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kavro::test {

// The lines that differ from run to run or from checkout to checkout (the
// date and time of the run, the folder of the input file) replaced by a
// fixed marker, so that outputs compare byte for byte.
std::string mask_run_specific_lines(const std::string& text);

struct GoldenDeck {
  std::string group;  // "examples" or "decks"
  std::string stem;   // file name without ".inp"
  std::string path;   // absolute path of the deck
};
inline void PrintTo(const GoldenDeck& d, std::ostream* os) { *os << d.group << "/" << d.stem; }

// Every deck that has, or should have, golden outputs, sorted by group and stem.
std::vector<GoldenDeck> golden_decks();

// The output kinds of a run, as file extensions of the kavro command.
inline const std::vector<std::string>& golden_kinds() {
  static const std::vector<std::string> k{"report", "plot", "messages"};
  return k;
}

struct CommandRun {
  int exit_code = -1;  // of the kavro command; -1 when it did not exit normally
  std::string report, plot, messages;
  const std::string& output(const std::string& kind) const {
    return kind == "report" ? report : kind == "plot" ? plot : messages;
  }
};

// Runs `kavro run DECK --out <fresh temporary folder>` and reads its outputs.
CommandRun run_command(const std::string& deck_path);

// Folder of the golden files in the source tree.
std::string golden_dir();

// ---- Comparison by value ---------------------------------------------------
//
// Outputs are compared line by line. The text of a line (everything but its
// numbers) must be equal byte for byte; each number must keep its place (the
// column where its field starts or ends) and its value to within a relative
// tolerance. A number near zero is measured against a floor: a fraction
// (kGoldenFloorFraction) of the largest magnitude in the same column of the
// golden file (the same line shape and the same position in the line), so
// that the round-off left in a value that should be zero (a head moment of
// 5E-11 kN-m beside moments of 300 kN-m) does not count as a change, while a
// deflection of 1E-3 in a column of deflections is held to its own digits.

// Golden outputs print 7 significant digits; 1E-6 relative admits a change of
// the last digit or two (rounding of a value on a rounding edge, another
// order of summation) and nothing an engineer could read as a result.
constexpr double kGoldenRelTolerance = 1e-6;
// The part of a column's largest magnitude below which values count as zero.
constexpr double kGoldenFloorFraction = 1e-4;

struct ValueComparison {
  bool same_layout = true;      // same lines, the same text, numbers in their places
  double largest_change = 0.0;  // largest scaled change of a number of paired lines
  std::string layout_note;      // where the layout first differs (empty when it does not)
  std::string largest_note;     // where the largest change is (empty when no number moved)
  int changed_lines = 0;        // lines not equal byte for byte
};

// Compares `got` against `want` by value. Lines whose text differs are paired
// as a line diff would pair them; the numbers of paired lines are compared.
ValueComparison compare_by_value(const std::string& want, const std::string& got);

// The scaled change |got - want| / max(|want|, floor) of one number.
double scaled_change(double want, double got, double floor);

// The head deflection, maximum moment and maximum shear of every load case
// (plot-file record 13), in the order of the file.
struct HeadResults {
  std::vector<double> deflection, moment, shear;
};
HeadResults head_results(const std::string& plot);

}  // namespace kavro::test
