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

}  // namespace kavro::test
