// The engine processes of `kavro run`: one engine analyses deck after deck
// with the outputs of a fresh run; a deck whose output would overwrite an
// input deck is refused; a deck that hangs is stopped at --timeout and one
// that crashes its engine costs only that deck; an interrupted run leaves no
// half-written report, no working folder and no engine process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// A file without its "Date: ... Time: ..." line (the one line two runs of a
// deck in one folder may differ in).
std::string without_time(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line))
    if (!(contains(line, "Date:  ") && contains(line, "Time:  "))) out += line + "\n";
  return out;
}

// Processes whose parent is `parent`.
std::vector<pid_t> children_of(pid_t parent) {
  std::vector<pid_t> out;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream f(e.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    long ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent) out.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return out;
}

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
    const std::string tmp = (dir_ / "tmp").string(), mark = mark_;
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("TMPDIR", tmp.c_str(), 1);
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

  int finish(pid_t pid) {
    int ws = 0;
    waitpid(pid, &ws, 0);
    return WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  }

  int run(const std::vector<std::string>& args) { return finish(start(args)); }

  // The first engine process the command starts (waits for it).
  pid_t engine_of(pid_t command) {
    for (int k = 0; k < 5000; ++k) {
      const std::vector<pid_t> c = children_of(command);
      if (!c.empty()) return c.front();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return -1;
  }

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
      EXPECT_TRUE(without_time(alone) == without_time(shared)) << stem << ext << " differs after other decks";
    }
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind";
}

TEST_F(EnginePool, AHungDeckIsStoppedAtItsTimeLimitAndLeavesNoFiles) {
  const std::string deck = read_source_file("examples/drilled_shaft_soft_clay.inp");
  spit(dir_ / "hung.inp", deck);
  spit(dir_ / "fine.inp", deck);
  // The engine is frozen (SIGSTOP) while it analyses the first deck: it
  // hangs as far as the command can tell. (Retried in the rare case the deck
  // ended before the signal.)
  bool caught = false;
  for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
    fs::remove_all(dir_ / "out");
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t cmd = start({(dir_ / "hung.inp").string(), (dir_ / "fine.inp").string(), "--jobs", "1", "--timeout",
                             "1.5", "--out", (dir_ / "out").string()});
    const pid_t engine = engine_of(cmd);
    ASSERT_GT(engine, 0);
    kill(engine, SIGSTOP);
    const int code = finish(cmd);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (contains(said(), "hung.inp completed")) continue;  // the deck ended before the signal
    // A stopped process can be sent SIGHUP by the system (a process group
    // left without a parent in the session holding a stopped member): that
    // run was interrupted from outside, not timed out; try again.
    if (contains(said(), "hung.inp: interrupted;")) continue;
    caught = true;
    EXPECT_EQ(code, 3) << said();
    EXPECT_TRUE(contains(said(), "hung.inp: stopped after the time limit of 1.5 s; its partial output files were removed"))
        << said();
    EXPECT_TRUE(contains(said(), "fine.inp completed normally")) << said();  // the engine was replaced
    EXPECT_LT(took, 30.0);
    for (const char* ext : {".report", ".plot", ".messages"}) EXPECT_FALSE(fs::exists(dir_ / "out" / (std::string("hung") + ext)));
    EXPECT_TRUE(none_left(mark_)) << "an engine outlived its command";
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind";
  }
  EXPECT_TRUE(caught) << "the engine was never caught analysing the deck";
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
  bool caught = false;
  for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
    fs::remove_all(dir_ / "out");
    const pid_t cmd = start(args);
    const pid_t engine = engine_of(cmd);
    ASSERT_GT(engine, 0);
    // Frozen first, until its deck is surely given to it, so that it dies
    // holding one (an engine that dies idle is replaced without costing a deck).
    kill(engine, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(engine, SIGSEGV);
    kill(engine, SIGCONT);
    const int code = finish(cmd);
    if (!contains(said(), "stopped abnormally")) continue;  // every deck ended before the signal
    caught = true;
    EXPECT_EQ(code, 3) << said();
    // (SIGSEGV, or the abort or exit of a sanitizer build that catches it)
    EXPECT_TRUE(contains(said(), "the engine stopped abnormally (")) << said();
    EXPECT_TRUE(contains(said(), "3 decks: 2 completed normally, 0 completed with warnings, 0 stopped on an input error, "
                                 "1 other stops"))
        << said();
    // The crashed deck's files, where it had opened them, say they are incomplete.
    for (const char* stem : {"a", "b", "c"}) {
      if (!contains(said(), std::string(stem) + ".inp: the engine stopped abnormally")) continue;
      const fs::path report = dir_ / "out" / (std::string(stem) + ".report");
      if (fs::exists(report)) {
        EXPECT_TRUE(contains(slurp(report), "this file is incomplete")) << stem;
      }
    }
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind";
  }
  EXPECT_TRUE(caught) << "the engine was never caught analysing a deck";
}

TEST_F(EnginePool, InterruptionLeavesNoHalfWrittenReportNoFolderAndNoEngine) {
  const std::string deck = read_source_file("examples/drilled_shaft_soft_clay.inp");
  std::vector<std::string> args;
  for (int k = 0; k < 300; ++k) {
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
    const pid_t cmd = start(args);
    for (int waited = 0; waited < 600 && !contains(said(), "completed normally"); ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(cmd, sig);
    int ws = 0;
    ASSERT_EQ(waitpid(cmd, &ws, 0), cmd);
    EXPECT_TRUE(none_left(mark_)) << "an engine outlived its command (signal " << sig << ")";
    if (sig == SIGKILL) {  // nothing can clean up after SIGKILL; the engines still end with the command
      fs::remove_all(dir_ / "tmp");
      fs::create_directories(dir_ / "tmp");
      continue;
    }
    ASSERT_TRUE(WIFEXITED(ws)) << "the command died of signal " << sig;
    EXPECT_EQ(WEXITSTATUS(ws), 3);
    EXPECT_TRUE(contains(said(), "not run (interrupted)\n")) << said();
    int reports = 0;
    for (const auto& e : fs::directory_iterator(dir_ / "out")) {
      if (e.path().extension() != ".report") continue;
      ++reports;
      EXPECT_TRUE(contains(slurp(e.path()), "The analysis ended normally")) << e.path() << " is half-written";
    }
    EXPECT_GT(reports, 0);
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "working folders were left behind (signal " << sig << ")";
  }
}

// `kavro check` interrupted between or during its decks stops its engine,
// removes its working folder and ends with status 3.
TEST_F(EnginePool, AnInterruptedCheckLeavesNoFolderAndNoEngine) {
  const fs::path p = dir_ / "d.inp";
  spit(p, read_source_file("examples/drilled_shaft_soft_clay.inp"));
  const std::vector<std::string> args(2000, p.string());
  for (const int sig : {SIGINT, SIGTERM}) {
    const pid_t cmd = start(args, "check");
    for (int waited = 0; waited < 600 && !contains(said(), "completed normally"); ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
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
