// Runs KGO on an input deck in a fresh child process and a fresh temporary
// working directory, and collects the status and the output files.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kavro::test {

struct KgoRun {
  int status = 0;
  bool crashed = false;        // the child died (signal, sanitizer report, abort)
  std::string report, plot, messages, stderr_text;
  std::string dir;             // the working directory (kept when keep_dir is set)
};

struct KgoOptions {
  // Lines of NAMES.DAT; by default input.dat, report.txt, plot.txt, messages.txt.
  std::vector<std::string> names_lines{"input.dat", "report.txt", "plot.txt", "messages.txt"};
  bool write_names = true;
  bool write_input = true;
  // Further files written into the working directory before the run.
  std::vector<std::pair<std::string, std::string>> files;
  int version = 7003;
  bool check_only = false;     // call KCHECK (validation without analysis) instead of KGO
  bool keep_dir = false;
};

KgoRun run_kgo(const std::string& deck, const KgoOptions& opt = {});

// The one definition of a clear end of a run, for tests that feed the engine
// damaged or unusual input: the child did not crash, and the status is one a
// user is told about in the runtime message file:
//   0        "The analysis ended normally."
//   -n       "The analysis ended with one or more warning messages. ..."
//   100 + n  "The analysis ended due to input error No. n."
//   200 + n  "The analysis ended due to runtime error No. n."
//   99       the massive-rock block ("Massive Rock p-y Curves Not Available").
// The internal error 999, and every other status, is never a clear end.
testing::AssertionResult ends_clearly(const KgoRun& r);

// Text of a file in the source tree (examples, test data).
std::string read_source_file(const std::string& relative_path);

// Minimal complete deck: header, TITLE, OPTIONS (the given unit line) and END,
// with the optional body inserted before END. Each switch replaces a whole
// option line (from, to); a line not found fails the calling test.
std::string minimal_deck(const std::string& units_line = "Units USCS", const std::string& body = "",
                         const std::vector<std::pair<std::string, std::string>>& switches = {});

// SECTIONS and SOIL LAYERS of the smallest pile the input echo accepts: one
// elastic steel pipe section (10 ft or 3 m long) in one elastic-subgrade
// layer reaching below its tip, in the units of `units_line`.
std::string pile_and_soil(const std::string& units_line = "Units USCS");

}  // namespace kavro::test
