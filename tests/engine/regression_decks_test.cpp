// Decks of faults found by fuzzing and by sweeps of extreme values, in
// tests/data/regressions: each file name begins with the status the deck
// must give. Each deck is run alone and again after a complete analysis in
// the same process; neither may crash, end normally or stop on an internal
// error, and both must give the same status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/kgo.h"
#include "tests/support/run_kgo.h"

namespace fs = std::filesystem;
using kavro::test::read_source_file;
using kavro::test::run_kgo;

namespace {

// Status of `deck` run right after `before`, both in one child process.
int status_after(const std::string& before, const std::string& deck) {
  std::string tmpl = (fs::temp_directory_path() / "kavro-regr-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return -1;
  const fs::path dir = tmpl;
  std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.txt\nplot.txt\nmessages.txt\n";
  std::ofstream(dir / "before.dat", std::ios::binary) << before;
  std::ofstream(dir / "deck.dat", std::ios::binary) << deck;
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (chdir(dir.c_str()) != 0 || !freopen("stderr.txt", "w", stderr)) _exit(120);
    fs::copy_file("before.dat", "input.dat", fs::copy_options::overwrite_existing);
    KGO(7003);
    fs::copy_file("deck.dat", "input.dat", fs::copy_options::overwrite_existing);
    const int32_t s = KGO(7003);
    _exit(write(fds[1], &s, sizeof s) == sizeof s ? 0 : 121);
  }
  close(fds[1]);
  int32_t s = -1;
  const bool got = read(fds[0], &s, sizeof s) == sizeof s;
  close(fds[0]);
  int ws = 0;
  waitpid(pid, &ws, 0);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return got && WIFEXITED(ws) && WEXITSTATUS(ws) == 0 ? s : -1;
}

TEST(RegressionDecks, EachGivesItsStatusAloneAndAfterAnotherRun) {
  std::vector<fs::path> decks;
  for (const auto& e : fs::directory_iterator(fs::path(KAVRO_SOURCE_DIR) / "tests/data/regressions"))
    if (e.path().extension() == ".inp") decks.push_back(e.path());
  std::sort(decks.begin(), decks.end());
  ASSERT_FALSE(decks.empty());
  const std::string valid = read_source_file("examples/elastic_pipe_soft_clay.inp");
  for (const fs::path& p : decks) {
    SCOPED_TRACE(p.filename().string());
    const int expected = std::stoi(p.filename().string());
    const std::string deck = read_source_file("tests/data/regressions/" + p.filename().string());
    const auto r = run_kgo(deck);
    ASSERT_FALSE(r.crashed) << r.stderr_text;
    EXPECT_EQ(r.status, expected) << r.messages;
    EXPECT_EQ(status_after(valid, deck), expected);
  }
}

}  // namespace
