// Several calls of KGO in one process give the statuses and outputs of the
// same decks run each in a fresh process: nothing a call leaves behind (a
// pile, a rejected option, tables of the analysis) reaches the next call.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/kgo.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;
using kavro::test::KgoRun;
using kavro::test::minimal_deck;
using kavro::test::read_source_file;
using kavro::test::run_kgo;
using kavro::test::slurp;
using kavro::test::spit;

namespace {

// Runs the decks one after the other in one child process, each in its own
// working directory, and returns their statuses and outputs.
std::vector<KgoRun> run_in_one_process(const std::vector<std::string>& decks) {
  std::string tmpl = (fs::temp_directory_path() / "kavro-seq-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return {};
  const fs::path root = tmpl;
  for (std::size_t i = 0; i < decks.size(); ++i) {
    const fs::path d = root / std::to_string(i);
    fs::create_directory(d);
    spit(d / "input.dat", decks[i]);
    spit(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\n");
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!freopen((root / "stderr.txt").c_str(), "w", stderr)) _exit(122);
    for (std::size_t i = 0; i < decks.size(); ++i) {
      if (chdir((root / std::to_string(i)).c_str()) != 0) _exit(120);
      const int32_t status = KGO(7003);
      std::ofstream("status.txt") << status;
    }
    std::fflush(nullptr);
    _exit(0);
  }
  int ws = 0;
  waitpid(pid, &ws, 0);
  std::vector<KgoRun> runs(decks.size());
  for (std::size_t i = 0; i < decks.size(); ++i) {
    const fs::path d = root / std::to_string(i);
    KgoRun& r = runs[i];
    r.crashed = !WIFEXITED(ws) || WEXITSTATUS(ws) != 0 || !fs::exists(d / "status.txt");
    r.status = std::atoi(slurp(d / "status.txt").c_str());
    r.report = slurp(d / "report.txt");
    r.plot = slurp(d / "plot.txt");
    r.messages = slurp(d / "messages.txt");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return runs;
}

std::string with_line_replaced(std::string deck, const std::string& from, const std::string& to) {
  const auto at = deck.find(from);
  if (at != std::string::npos) deck.replace(at, from.size(), to);
  return deck;
}

class RepeatedCalls : public kavro::test::FixedDateTest {};

TEST_F(RepeatedCalls, EachCallMatchesAFreshProcess) {
  const std::string us = read_source_file("examples/elastic_pipe_soft_clay.inp");
  const std::string si = read_source_file("examples/user_ei_pile_soil_movement_si.inp");
  // A rejected iteration limit that once stayed in the model and overflowed
  // the next call's load-case loop.
  const std::string bad_iter = with_line_replaced(us, "MaxIter", "MaxIter -2147483648\nMaxIterOld");
  const std::vector<std::string> decks = {
      us,
      minimal_deck("Units USCS", "LOADING\n1\n1 1 100.0 0.0 0.0 1\n0\n"),  // loads but no pile
      bad_iter,
      si,
      "KAVROP7\nTITLE\n",  // truncated
      minimal_deck(),
      us,
  };
  const std::vector<KgoRun> seq = run_in_one_process(decks);
  ASSERT_EQ(seq.size(), decks.size());
  for (std::size_t i = 0; i < decks.size(); ++i) {
    SCOPED_TRACE("deck " + std::to_string(i));
    const KgoRun fresh = run_kgo(decks[i]);
    ASSERT_FALSE(fresh.crashed);
    ASSERT_FALSE(seq[i].crashed);
    EXPECT_EQ(seq[i].status, fresh.status);
    EXPECT_TRUE(seq[i].report == fresh.report) << "the report differs from a fresh process";
    EXPECT_TRUE(seq[i].plot == fresh.plot) << "the plot differs from a fresh process";
    EXPECT_TRUE(seq[i].messages == fresh.messages) << "the messages differs from a fresh process";
  }
  EXPECT_EQ(seq[0].status, 0);
  EXPECT_EQ(seq[1].status, 117);  // the input echo finds no pile
  EXPECT_GT(seq[2].status, 100);
  EXPECT_LT(seq[2].status, 200);
}

}  // namespace
