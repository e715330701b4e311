/*
 * Runs the engine's KGO or KCHECK entry point in a forked child inside a fresh temporary
 * directory, then returns the status and the output files. minimal_deck builds a complete deck
 * from a fixed options block, a test's body and whole-line switches, and pile_and_soil supplies a
 * one-section, one-layer body. run_kgo writes the deck, NAMES.DAT and any extra files before
 * forking, receives the status through a pipe and reads the report, plot, messages and stderr
 * files. ends_clearly then checks that status against the closing message.
 */
#include "tests/support/run_kgo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/kgo.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;

namespace kavro::test {
// The status selects the text expected in the messages file. Example: 104 expects input error No.
// 4; statuses outside the listed ranges fail at once.
testing::AssertionResult ends_clearly(const KgoRun& r) {
  if (r.crashed) return testing::AssertionFailure() << "the run crashed\n--- stderr:\n" << r.stderr_text;
  const int s = r.status;
  std::string expected;
  if (s == 0)
    expected = "The analysis ended normally.";
  else if (s < 0)
    expected = "The analysis ended with one or more warning messages.";
  else if (s >= 101 && s <= 199)
    expected = "The analysis ended due to input error No. " + std::to_string(s - 100) + ".";
  else if (s >= 201 && s <= 299)
    expected = "The analysis ended due to runtime error No. " + std::to_string(s - 200) + ".";
  else if (s == 99)
    expected = "Massive Rock p-y Curves Not Available";
  else
    return testing::AssertionFailure() << "status " << s << " is not a clear end (999 is the internal error)\n"
                                       << "--- messages:\n" << r.messages;
  // The expected text may appear anywhere in the messages file.
  if (r.messages.find(expected) == std::string::npos)
    return testing::AssertionFailure() << "status " << s << " without \"" << expected
                                       << "\" in the runtime message file\n--- messages:\n" << r.messages;
  return testing::AssertionSuccess();
}

std::string read_source_file(const std::string& relative_path) {
  return slurp(fs::path(KAVRO_SOURCE_DIR) / relative_path);
}

std::string minimal_deck(const std::string& units_line, const std::string& body,
                         const std::vector<std::pair<std::string, std::string>>& switches) {
  // Each switch replaces only the first whole line equal to `from`; the leading newline in the
  // search means the first line can never be switched. A missing line records a nonfatal test
  // failure and leaves the deck unchanged.
  std::string d = "KAVROP7\nTITLE\nMinimal deck\n\n\n\n\nOPTIONS\n" + units_line +
                  "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
                  "ComputeEIOnly NO\nLoading STATIC     1\nMaxIter 100\nMaxDefl 100.0\nTolerance 1.0E-5\n"
                  "Increments 100\nPrintSummaryOnly NO\nPrintIncr 1\nPrintPYCurves NO\nComputeInteraction NO\n"
                  "ComputePushover NO\nComputePileBuckling NO\n";
  d += body + "END\n";
  for (const auto& [from, to] : switches) {
    const auto at = d.find("\n" + from + "\n");
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) d.replace(at + 1, from.size(), to);
  }
  return d;
}

std::string pile_and_soil(const std::string& units_line) {
  // Any units line other than the exact SI one gets the US customary body.
  if (units_line == "Units SI")
    return "SECTIONS\n1\n1\n11\n3.0\n3\n200000000.0\n0.6\n0.6\n0.0125\n0.0125\n0.023\n0.023\n0.001\n0.001\n"
           "SOIL LAYERS\n1\n13 0.0 6.0\n 10.0 10000.0\n 10.0 10000.0\n";
  return "SECTIONS\n1\n1\n11\n10.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n"
         "SOIL LAYERS\n1\n13 0.0 20.0\n 60.0 100.0\n 60.0 100.0\n";
}

KgoRun run_kgo(const std::string& deck, const KgoOptions& opt) {
  KgoRun r;
  std::string tmpl = (fs::temp_directory_path() / "kavro-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX; on failure only crashed is set.
  if (!mkdtemp(tmpl.data())) {
    r.crashed = true;
    return r;
  }
  const fs::path dir = tmpl;
  r.dir = dir.string();
  if (opt.write_input) spit(dir / "input.dat", deck);
  if (opt.write_names) {
    std::string names;
    for (const auto& l : opt.names_lines) names += l + "\n";
    spit(dir / "NAMES.DAT", names);
  }
  for (const auto& f : opt.files) spit(dir / f.first, f.second);

  int fds[2];
  if (pipe(fds) != 0) {
    r.crashed = true;
    return r;
  }
  // Flushing before fork keeps buffered output from being written twice, once by each process.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Distinct nonzero exit codes make the parent mark the run as crashed.
    if (chdir(dir.c_str()) != 0) _exit(120);
    // The child's stderr goes to stderr.txt, which the parent reads back later.
    if (!freopen("stderr.txt", "w", stderr)) _exit(122);
    int32_t status = opt.check_only ? KCHECK(opt.version) : KGO(opt.version);
    std::fflush(nullptr);
    ssize_t w = write(fds[1], &status, sizeof status);
    _exit(w == sizeof status ? 0 : 121);
  }
  // Closing the parent's write end lets read return short if the child dies before writing.
  close(fds[1]);
  int32_t status = 0;
  ssize_t got = read(fds[0], &status, sizeof status);
  close(fds[0]);
  int ws = 0;
  waitpid(pid, &ws, 0);
  // A run also counts as crashed when the child was killed by a signal or exited nonzero.
  r.crashed = got != sizeof status || !WIFEXITED(ws) || WEXITSTATUS(ws) != 0;
  r.status = status;
  r.report = slurp(dir / "report.txt");
  r.plot = slurp(dir / "plot.txt");
  r.messages = slurp(dir / "messages.txt");
  r.stderr_text = slurp(dir / "stderr.txt");
  // Removal errors are ignored; keep_dir keeps the files at r.dir for inspection.
  if (!opt.keep_dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  return r;
}

}  // namespace kavro::test
