// The engine processes of `kavro run`: one engine analyses deck after deck
// with the outputs of a fresh run; a deck whose output would overwrite an
// input deck is refused; a deck that hangs is stopped at --timeout and one
// that crashes its engine costs only that deck; an interrupted run leaves no
// half-written report, no working folder and no engine process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;
using kavro::test::contains;
using kavro::test::minimal_deck;
using kavro::test::pile_and_soil;
using kavro::test::read_source_file;
using kavro::test::slurp;
using kavro::test::spit;

namespace {

const char* const kExamples[] = {"elastic_pipe_soft_clay",        "drilled_shaft_soft_clay",
                                 "drilled_shaft_stiff_clay_lrfd", "elastic_plastic_pile_soft_clay_si",
                                 "prestressed_sections_ei_only_si", "prestressed_square_pile_piedmont",
                                 "rectangular_concrete_pile_generic", "rock_socket_shaft_stiffness",
                                 "steel_hpile_bent_buckling",     "steel_pipe_sand_pushover_si",
                                 "user_ei_pile_soil_movement_si"};

// Processes whose environment holds `mark` (the command and its engines).
std::vector<pid_t> marked(const std::string& mark) {
  std::vector<pid_t> out;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream f(e.path() / "environ", std::ios::binary);
    std::string env((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (env.find(mark) != std::string::npos) out.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return out;
}

bool none_left(const std::string& mark) {
  for (int k = 0; k < 100; ++k) {
    if (marked(mark).empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

class EnginePool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kavro-engine-pool-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tmp");
    fs::create_directories(dir_ / "hold");
    mark_ = "KAVRO_TEST_MARK=" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts the command with `args` (after "run", or `command`), its output
  // in said.out and said.err, its working folders under tmp/, marked for the
  // process search.
  pid_t start(const std::vector<std::string>& args, const char* command = "run") {
    std::vector<std::string> all = {KAVRO_CLI_PATH, command};
    all.insert(all.end(), args.begin(), args.end());
    const std::string out = (dir_ / "said.out").string(), err = (dir_ / "said.err").string();
    fs::remove(out);  // nothing of an earlier run is read as this one's
    fs::remove(err);
    const std::string tmp = (dir_ / "tmp").string(), mark = mark_, hold = (dir_ / "hold").string();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("TMPDIR", tmp.c_str(), 1);
      setenv("KAVRO_TEST_HOLD", hold.c_str(), 1);
      putenv(const_cast<char*>(mark.c_str()));
      if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(120);
      std::vector<char*> argv;
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(121);
    }
    return pid;
  }

  // The exit status of the command (-1 after a signal); it is killed, and
  // the test fails, when it has not ended within `seconds`.
  int finish(pid_t pid, double seconds = 300) {
    int ws = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      const pid_t r = waitpid(pid, &ws, WNOHANG);
      if (r == pid) break;
      if (r < 0) return -1;
      if (std::chrono::steady_clock::now() > end) {
        kill(pid, SIGKILL);
        waitpid(pid, &ws, 0);
        ADD_FAILURE() << "the command did not end within " << seconds << " s";
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  }

  // Holds the engine that gets deck STEM once its files are open (until
  // release(STEM) or its end).
  void hold(const std::string& stem) { ASSERT_EQ(mkfifo((dir_ / "hold" / (stem + ".hold")).c_str(), 0600), 0); }
  void release(const std::string& stem) {
    const int fd = open((dir_ / "hold" / (stem + ".hold")).c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  }
  // The engine process that has deck STEM with its files open (its word,
  // see KAVRO_TEST_HOLD), waiting at most `seconds`; -1 when none had it.
  pid_t arrived(const std::string& stem, double seconds = 120) {
    const fs::path word = dir_ / "hold" / (stem + ".arrived");
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!fs::exists(word)) {
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return static_cast<pid_t>(std::stol(slurp(word)));
  }

  // Files of `folder` whose names end in ".part" (staging files left behind).
  static std::vector<std::string> staging_files(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
      if (e.path().extension() == ".part") out.push_back(e.path().filename().string());
    return out;
  }

  int run(const std::vector<std::string>& args) { return finish(start(args)); }

  std::string said() { return slurp(dir_ / "said.out"); }
  std::string said_err() { return slurp(dir_ / "said.err"); }

  fs::path dir_;
  std::string mark_;
};

TEST_F(EnginePool, ADeckIsNeverOverwrittenByItsOwnOutputs) {
  const std::string deck = minimal_deck("Units USCS", pile_and_soil());
  struct Case {
    std::vector<std::string> decks;  // written with the deck's text
    std::string link;                // an output made a link to the first deck beforehand
    bool refused;
  };
  const Case cases[] = {
      {{"pile.report"}, "", true},
      {{"pile.plot"}, "", true},
      {{"pile.messages"}, "", true},
      {{"a.inp", "a.messages"}, "", true},  // a's message file is the second deck
      {{"b.inp", "c.inp"}, "c.report", true},  // c's report is a link to deck b
      {{"pile.inp"}, "", false},
      {{"pile.dat", "pile2.report2"}, "", false},
  };
  for (const Case& c : cases) {
    const fs::path d = dir_ / "decks";
    fs::remove_all(d);
    fs::create_directories(d);
    std::vector<std::string> args;
    for (const std::string& name : c.decks) {
      spit(d / name, deck);
      args.push_back((d / name).string());
    }
    if (!c.link.empty()) fs::create_symlink(d / c.decks[0], d / c.link);
    const int code = run(args);
    std::string what;
    for (const std::string& name : c.decks) what += name + " ";
    if (c.refused) {
      EXPECT_EQ(code, 3) << what << said();
      EXPECT_TRUE(contains(said_err(), "is the input deck")) << what << said_err();
      EXPECT_TRUE(contains(said_err(), "nothing was run")) << what;
      for (const std::string& name : c.decks) EXPECT_EQ(slurp(d / name), deck) << what << name << " was changed";
      EXPECT_TRUE(said().empty()) << what << said();
    } else {
      EXPECT_EQ(code, 0) << what << said() << said_err();
    }
  }
}

TEST_F(EnginePool, OneEngineForManyDecksGivesTheOutputsOfFreshRuns) {
  // Every example through one engine process (--jobs 1), then each alone in
  // the same folder: the files are equal but for the time of the run.
  const fs::path d = dir_ / "decks";
  fs::create_directories(d);
  std::vector<std::string> args;
  for (const char* stem : kExamples) {
    spit(d / (std::string(stem) + ".inp"), read_source_file(std::string("examples/") + stem + ".inp"));
    args.push_back((d / (std::string(stem) + ".inp")).string());
  }
  args.push_back("--jobs");
  args.push_back("1");
  ASSERT_EQ(run(args), 1) << said();  // two examples end with warnings
  fs::create_directories(dir_ / "shared");
  for (const char* stem : kExamples)
    for (const char* ext : {".report", ".plot", ".messages"})
      fs::rename(d / (std::string(stem) + ext), dir_ / "shared" / (std::string(stem) + ext));
  for (const char* stem : kExamples) {
    const int code = run({(d / (std::string(stem) + ".inp")).string()});
    EXPECT_LE(code, 1) << stem << said();
    for (const char* ext : {".report", ".plot", ".messages"}) {
      const std::string alone = slurp(d / (std::string(stem) + ext));
      const std::string shared = slurp(dir_ / "shared" / (std::string(stem) + ext));
      EXPECT_FALSE(alone.empty()) << stem << ext;
      EXPECT_TRUE(kavro::test::mask_run_specific_lines(alone) == kavro::test::mask_run_specific_lines(shared)) << stem << ext << " differs after other decks";
    }
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind";
}

TEST_F(EnginePool, AHungDeckIsStoppedAtItsTimeLimitAndLeavesNoFiles) {
  const std::string deck = read_source_file("examples/drilled_shaft_soft_clay.inp");
  spit(dir_ / "hung.inp", deck);
  spit(dir_ / "fine.inp", deck);
  // The engine is held with the first deck's files open: it hangs as far
  // as the command can tell.
  hold("hung");
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t cmd = start({(dir_ / "hung.inp").string(), (dir_ / "fine.inp").string(), "--jobs", "1", "--timeout",
                           "1.5", "--out", (dir_ / "out").string()});
  const int code = finish(cmd);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_GT(arrived("hung", 0), 0) << "the engine never had the deck";
  EXPECT_EQ(code, 3) << said();
  EXPECT_TRUE(contains(said(), "hung.inp: stopped after the time limit of 1.5 s; its partial output files were removed"))
      << said();
  EXPECT_TRUE(contains(said(), "fine.inp completed normally")) << said();  // the engine was replaced
  EXPECT_LT(took, 120.0);
  for (const char* ext : {".report", ".plot", ".messages"}) EXPECT_FALSE(fs::exists(dir_ / "out" / (std::string("hung") + ext)));
  EXPECT_TRUE(staging_files(dir_ / "out").empty()) << "the begun files were left under their staging names";
  EXPECT_TRUE(none_left(mark_)) << "an engine outlived its command";
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind";
}

TEST_F(EnginePool, AnEngineThatCrashesCostsOnlyItsDeck) {
  const std::string deck = read_source_file("examples/drilled_shaft_soft_clay.inp");
  std::vector<std::string> args;
  for (const char* name : {"a.inp", "b.inp", "c.inp"}) {
    spit(dir_ / name, deck);
    args.push_back((dir_ / name).string());
  }
  for (const char* a : {"--jobs", "1", "--out"}) args.push_back(a);
  args.push_back((dir_ / "out").string());
  // A file of an earlier run under b's names must not pass for this run's.
  fs::create_directories(dir_ / "out");
  for (const char* ext : {".report", ".plot", ".messages"}) spit(dir_ / "out" / (std::string("b") + ext), "an earlier run's file\n");
  // The engine dies holding deck b with its files open.
  hold("b");
  const pid_t cmd = start(args);
  const pid_t engine = arrived("b");
  ASSERT_GT(engine, 0) << "deck b never reached its engine\n" << said();
  kill(engine, SIGSEGV);
  const int code = finish(cmd);
  EXPECT_EQ(code, 3) << said();
  // (SIGSEGV, or the abort or exit of a sanitizer build that catches it)
  EXPECT_TRUE(contains(said(), "b.inp: the engine stopped abnormally (")) << said();
  EXPECT_TRUE(contains(said(), "3 decks: 2 completed normally, 0 completed with warnings, 0 stopped on an input error, "
                               "1 other stops"))
      << said();
  // The crashed deck's files, begun when it crashed, are not published (its
  // report and message file, when written under a staging name, with a line
  // saying they are incomplete); the earlier run's files are gone.
  for (const char* ext : {".report", ".messages"}) {
    const fs::path p = dir_ / "out" / (std::string("b") + ext);
    if (fs::exists(p)) {
      EXPECT_TRUE(contains(slurp(p), "this file is incomplete")) << ext;
    }
  }
  EXPECT_FALSE(fs::exists(dir_ / "out" / "b.plot"));
  for (const char* stem : {"a", "c"})
    EXPECT_TRUE(contains(slurp(dir_ / "out" / (std::string(stem) + ".report")), "The analysis ended normally")) << stem;
  EXPECT_TRUE(staging_files(dir_ / "out").empty());
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind";
}

TEST_F(EnginePool, InterruptionLeavesNoHalfWrittenReportNoFolderAndNoEngine) {
  const std::string deck = read_source_file("examples/drilled_shaft_soft_clay.inp");
  std::vector<std::string> args;
  for (int k = 0; k < 12; ++k) {
    std::string name = "d";  // (appended: g++ 12 warns falsely on "d" + std::to_string(k))
    name.append(std::to_string(k)).append(".inp");
    const fs::path p = dir_ / name;
    spit(p, deck);
    args.push_back(p.string());
  }
  for (const char* a : {"--jobs", "2", "--out"}) args.push_back(a);
  args.push_back((dir_ / "out").string());
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    fs::remove_all(dir_ / "out");
    fs::remove_all(dir_ / "hold");
    fs::create_directories(dir_ / "hold");
    // The signal comes while deck d5 is held with its files open: decks
    // before it have ended (two engines, so at least three of them).
    hold("d5");
    const pid_t cmd = start(args);
    ASSERT_GT(arrived("d5"), 0) << "deck d5 never reached its engine (signal " << sig << ")\n" << said();
    kill(cmd, sig);
    int ws = 0;
    ASSERT_EQ(waitpid(cmd, &ws, 0), cmd);
    EXPECT_TRUE(none_left(mark_)) << "an engine outlived its command (signal " << sig << ")";
    for (const char* ext : {".report", ".plot", ".messages"})
      EXPECT_FALSE(fs::exists(dir_ / "out" / (std::string("d5") + ext))) << "signal " << sig;
    int reports = 0;
    for (const auto& e : fs::directory_iterator(dir_ / "out")) {
      if (e.path().extension() != ".report") continue;
      ++reports;
      EXPECT_TRUE(contains(slurp(e.path()), "The analysis ended normally")) << e.path() << " is half-written";
    }
    EXPECT_GE(reports, 3) << "signal " << sig;
    if (sig == SIGKILL) {  // nothing can clean up after SIGKILL; the engines still end with the command
      fs::remove_all(dir_ / "tmp");
      fs::create_directories(dir_ / "tmp");
      continue;
    }
    EXPECT_TRUE(staging_files(dir_ / "out").empty()) << "signal " << sig;
    ASSERT_TRUE(WIFEXITED(ws)) << "the command died of signal " << sig;
    EXPECT_EQ(WEXITSTATUS(ws), 3);
    EXPECT_TRUE(contains(said(), "d5.inp: interrupted; its partial output files were removed")) << said();
    EXPECT_TRUE(contains(said(), "not run (interrupted)\n")) << said();
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind (signal " << sig << ")";
  }
}

// SIGKILL of the command at random (seeded) moments of a run of three decks
// on two engines: every file under its final name is the whole file of a
// run that was not stopped (but for the time of the run), or is absent.
TEST_F(EnginePool, SigkillAtAnyMomentLeavesOnlyWholeFilesUnderTheirNames) {
  const char* const stems[] = {"a", "b", "c"};
  const char* const sources[] = {"drilled_shaft_soft_clay", "steel_pipe_sand_pushover_si", "elastic_pipe_soft_clay"};
  std::vector<std::string> args;
  for (int k = 0; k < 3; ++k) {
    spit(dir_ / (std::string(stems[k]) + ".inp"), read_source_file(std::string("examples/") + sources[k] + ".inp"));
    args.push_back((dir_ / (std::string(stems[k]) + ".inp")).string());
  }
  for (const char* a : {"--jobs", "2", "--out"}) args.push_back(a);
  args.push_back((dir_ / "whole").string());
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(finish(start(args)), 1) << said();  // the push-over deck ends with warnings
  const double whole_run = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  args.back() = (dir_ / "out").string();
  std::mt19937 random(20261213);
  int complete = 0, absent = 0;
  for (int trial = 0; trial < 12; ++trial) {
    fs::remove_all(dir_ / "out");
    const double at = std::uniform_real_distribution<double>(0.0, 1.2 * whole_run)(random);
    const pid_t cmd = start(args);
    std::this_thread::sleep_for(std::chrono::duration<double>(at));  // the random moment itself
    kill(cmd, SIGKILL);
    int ws = 0;
    ASSERT_EQ(waitpid(cmd, &ws, 0), cmd);
    ASSERT_TRUE(none_left(mark_)) << "an engine outlived its command";  // no rename after the look below
    for (const char* stem : stems) {
      for (const char* ext : {".report", ".plot", ".messages"}) {
        const fs::path p = dir_ / "out" / (std::string(stem) + ext);
        if (!fs::exists(p)) {
          ++absent;
          continue;
        }
        ++complete;
        EXPECT_EQ(kavro::test::mask_run_specific_lines(slurp(p)), kavro::test::mask_run_specific_lines(slurp(dir_ / "whole" / (std::string(stem) + ext))))
            << p << " after SIGKILL at " << at << " s is not the whole file";
      }
    }
  }
  // (the moments reach from before the first file to after the last)
  std::printf("SIGKILL at 12 moments: %d whole files, %d absent\n", complete, absent);
  fs::remove_all(dir_ / "tmp");
}

// `kavro check` interrupted between or during its decks stops its engine,
// removes its working folder and ends with status 3.
TEST_F(EnginePool, AnInterruptedCheckLeavesNoFolderAndNoEngine) {
  const fs::path p = dir_ / "d.inp";
  spit(p, read_source_file("examples/drilled_shaft_soft_clay.inp"));
  const std::vector<std::string> args(20, p.string());
  for (const int sig : {SIGINT, SIGTERM}) {
    fs::remove_all(dir_ / "hold");
    fs::create_directories(dir_ / "hold");
    // The signal comes while the first check of the deck is held.
    hold("d");
    const pid_t cmd = start(args, "check");
    ASSERT_GT(arrived("d"), 0) << "the check never reached its engine\n" << said();
    kill(cmd, sig);
    int ws = 0;
    ASSERT_EQ(waitpid(cmd, &ws, 0), cmd);
    EXPECT_TRUE(none_left(mark_)) << "an engine outlived its check (signal " << sig << ")";
    ASSERT_TRUE(WIFEXITED(ws)) << "the command died of signal " << sig;
    EXPECT_EQ(WEXITSTATUS(ws), 3);
    EXPECT_TRUE(contains(said(), "check interrupted\n")) << said();
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind (signal " << sig << ")";
  }
}

}  // namespace
