// `kavro run` with several decks: N at a time, a status line per deck, a
// closing count, the worst exit status, and usage errors for missing values.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Exit status, standard output and standard error of one command; code is -1 when the command did
// not exit on its own, such as when a signal ended it.
struct Said {
  int code;
  std::string out, err;
};

// Each test gets a folder of its own under the system's temporary directory, made empty in SetUp
// and removed in TearDown, so decks and outputs of one test never meet those of another.
class RunMany : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep folders apart between test processes running at once
    // and between tests of one process; remove_all first clears anything an earlier process with
    // the same id left.
    dir_ = fs::temp_directory_path() / ("kavro-run-many-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the command through the shell with its output and errors sent to said.out and said.err in
  // the test's folder, then reads both files back; each call overwrites them, so a Said holds only
  // the latest call.
  Said kavro(const std::string& args) {
    const std::string cmd = std::string(KAVRO_CLI_PATH) + " " + args + " > " + (dir_ / "said.out").string() +
                            " 2> " + (dir_ / "said.err").string();
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir_ / "said.out"), slurp(dir_ / "said.err")};
  }

  fs::path dir_;
};

// Five decks with two at a time: the four examples must finish and the bad deck's input error must
// neither stop them nor hide their status lines.
TEST_F(RunMany, DecksRunTwoAtATimeAndAFailingDeckStopsNoOther) {
  const std::vector<std::string> good = {"elastic_pipe_soft_clay", "drilled_shaft_soft_clay",
                                         "elastic_plastic_pile_soft_clay_si", "prestressed_sections_ei_only_si"};
  std::string args = "run";
  for (const auto& g : good) {
    spit(dir_ / (g + ".inp"), read_source_file("examples/" + g + ".inp"));
    args.append(" ").append((dir_ / (g + ".inp")).string());
  }
  spit(dir_ / "bad.inp", "KAVROP6\nEND\n");
  args.append(" ").append((dir_ / "bad.inp").string()).append(" --jobs 2 --out ").append((dir_ / "out").string());

  const Said s = kavro(args);
  // The exit status is the worst of the decks, so one input error among four normal ends gives 2.
  EXPECT_EQ(s.code, 2) << s.out << s.err;  // the worst: an input error
  for (const auto& g : good) {
    EXPECT_TRUE(contains(s.out, g + ".inp completed normally (status 0); report: " + (dir_ / "out" / g).string() +
                                    ".report\n"))
        << s.out;
  }
  // A deck's status is 100 plus its input error number, so error 82 shows as status 182.
  EXPECT_TRUE(contains(s.out, "bad.inp stopped on input error 82 (status 182)")) << s.out;
  EXPECT_TRUE(contains(s.out, "kavro: 5 decks: 4 completed normally, 0 completed with warnings, "
                              "1 stopped on an input error, 0 other stops\n"))
      << s.out;

  // Each deck's outputs equal those of the deck run alone.
  const std::string one = good[0];
  // With no --out the lone run writes next to its deck in alone/, so its plot and report can be
  // compared with those written under out/ by the five-deck run; the reports are compared only
  // after run-specific lines are masked.
  fs::create_directories(dir_ / "alone");
  spit(dir_ / "alone" / (one + ".inp"), read_source_file("examples/" + one + ".inp"));
  const Said alone = kavro("run " + (dir_ / "alone" / (one + ".inp")).string());
  EXPECT_EQ(alone.code, 0);
  EXPECT_EQ(slurp(dir_ / "alone" / (one + ".plot")), slurp(dir_ / "out" / (one + ".plot")));
  EXPECT_EQ(kavro::test::mask_run_specific_lines(slurp(dir_ / "alone" / (one + ".report"))),
            kavro::test::mask_run_specific_lines(slurp(dir_ / "out" / (one + ".report"))));
}

TEST_F(RunMany, ExitStatusIsTheWorstOfTheDecks) {
  spit(dir_ / "ok.inp", minimal_deck("Units USCS", pile_and_soil()));
  spit(dir_ / "bad.inp", "KAVROP6\nEND\n");
  spit(dir_ / "eof.inp", "KAVROP7\nTITLE\n");
  const std::string ok = (dir_ / "ok.inp").string(), bad = (dir_ / "bad.inp").string();
  const std::string missing = (dir_ / "missing.inp").string();
  struct Case {
    std::string decks;
    int code;
  };
  // The cases share the output folder o, so each case runs over the files an earlier case left.
  const Case cases[] = {
      {ok, 0},
      {ok + " " + (dir_ / "." / "ok.inp").string(), 3},  // one deck twice: refused before running
      {ok + " " + bad, 2},
      {bad + " " + ok + " " + missing, 3},  // a deck that cannot be read is counted, the others run
  };
  for (const Case& c : cases) {
    const Said s = kavro("run " + c.decks + " --jobs 2 --out " + (dir_ / "o").string());
    EXPECT_EQ(s.code, c.code) << c.decks << "\n" << s.out << s.err;
  }
  // The = forms of --jobs and --out are accepted; the deck that cannot be read is reported on
  // standard error and counted among the other stops.
  const Said s = kavro("run " + bad + " " + ok + " " + missing + " --jobs=3 --out=" + (dir_ / "o").string());
  EXPECT_TRUE(contains(s.err, "cannot read input file " + missing)) << s.err;
  EXPECT_TRUE(contains(s.out, "ok.inp completed normally")) << s.out;
  EXPECT_TRUE(contains(s.out, "3 decks: 1 completed normally, 0 completed with warnings, 1 stopped on an input error, "
                              "1 other stops"))
      << s.out;
}

// Without --out the report lands beside the deck and its status line says so; a single deck prints
// no closing count.
TEST_F(RunMany, WithoutOutTheOutputsGoNextToTheDeckAndTheLineSaysSo) {
  spit(dir_ / "deck.inp", minimal_deck("Units USCS", pile_and_soil()));
  const Said s = kavro("run " + (dir_ / "deck.inp").string());
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(fs::exists(dir_ / "deck.report"));
  EXPECT_TRUE(contains(s.out, "report: " + (dir_ / "deck.report").string() + " (next to the input")) << s.out;
  // One deck: no closing count.
  EXPECT_FALSE(contains(s.out, "decks:")) << s.out;
}

TEST_F(RunMany, MissingOrBadOptionValuesAreUsageErrors) {
  spit(dir_ / "deck.inp", minimal_deck());
  const std::string deck = (dir_ / "deck.inp").string();
  struct Case {
    std::string args, says;
  };
  // An option-like word after --out, as in --out --jobs 2, is not taken as the folder; --jobs must
  // be a whole number in 1 to 1024 with nothing after it, so 0, two and 2x are refused.
  const Case cases[] = {
      {"run " + deck + " --out", "--out needs the name of an output folder"},
      {"run " + deck + " --out --jobs 2", "--out needs the name of an output folder"},
      {"run " + deck + " --out=", "--out needs the name of an output folder"},
      {"run " + deck + " --jobs", "--jobs needs a number of analyses to run at a time"},
      {"run " + deck + " --jobs 0", "--jobs takes a whole number from 1 to 1024, not \"0\""},
      {"run " + deck + " --jobs two", "--jobs takes a whole number from 1 to 1024, not \"two\""},
      {"run " + deck + " --jobs 2x", "--jobs takes a whole number from 1 to 1024, not \"2x\""},
      {"run --jobs 2", "no input file given"},
      {"run " + deck + " --fast", "unknown option --fast"},
  };
  for (const Case& c : cases) {
    const Said s = kavro(c.args);
    // Every usage error exits with 3, names its fault on standard error after "kavro: " and prints
    // the usage line.
    EXPECT_EQ(s.code, 3) << c.args;
    EXPECT_TRUE(contains(s.err, "kavro: " + c.says + "\n")) << c.args << "\n" << s.err;
    EXPECT_TRUE(contains(s.err, "Usage: kavro run DECK... [--out DIR] [--jobs N]")) << c.args;
  }
  // Any usage error stops the command before a deck is analysed, so no report exists.
  EXPECT_FALSE(fs::exists(dir_ / "deck.report"));  // nothing ran
}

// Ten copies of one deck run one at a time, so they start in order d0 to d9, and the run is
// interrupted while d3 is in its engine.
TEST_F(RunMany, InterruptionEndsTheRunningDecksCleansUpAndCounts) {
  const std::string deck = read_source_file("examples/drilled_shaft_soft_clay.inp");
  std::vector<std::string> args = {KAVRO_CLI_PATH, "run"};
  for (int k = 0; k < 10; ++k) {
    std::string name = "d";
    name.append(std::to_string(k)).append(".inp");
    const fs::path p = dir_ / name;
    spit(p, deck);
    args.push_back(p.string());
  }
  for (const char* a : {"--jobs", "1", "--out"}) args.push_back(a);
  args.push_back((dir_ / "out").string());
  // TMPDIR points the command's working directories into tmp, which must be empty once the command
  // has ended.
  const fs::path tmp = dir_ / "tmp", said = dir_ / "said.out", hold = dir_ / "hold";
  fs::create_directories(tmp);
  fs::create_directories(hold);
  // The engine is held with deck d3 (its files open; see KAVRO_TEST_HOLD):
  // the run is interrupted with three decks done and six not run.
  ASSERT_EQ(mkfifo((hold / "d3.hold").c_str(), 0600), 0);

  // The child sets the environment, sends its standard output to said and replaces itself with the
  // command; _exit with 120 or 121 marks a failed redirect or exec without running the test's own
  // exit handlers.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("TMPDIR", tmp.c_str(), 1);
    setenv("KAVRO_TEST_HOLD", hold.c_str(), 1);
    if (!freopen(said.c_str(), "w", stdout)) _exit(120);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(121);
  }
  // Polls every 5 ms, for up to 120 s, for d3.arrived, the mark that d3 reached its engine; SIGINT
  // is sent even when the wait times out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!fs::exists(hold / "d3.arrived") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(fs::exists(hold / "d3.arrived")) << "deck d3 never reached its engine";
  kill(pid, SIGINT);
  int wstatus = 0;
  ASSERT_EQ(waitpid(pid, &wstatus, 0), pid);
  // The command must catch SIGINT and exit with a status of its own instead of being ended by the
  // signal.
  ASSERT_TRUE(WIFEXITED(wstatus)) << "the command died of its signal";
  EXPECT_EQ(WEXITSTATUS(wstatus), 3);
  const std::string out = slurp(said);
  // Expected count: d0 to d2 completed normally, and d3, stopped in its engine, is counted with
  // the six never started, giving 7 not run.
  EXPECT_TRUE(contains(out, "kavro: 10 decks: 3 completed normally, 0 completed with warnings, 0 stopped on an input "
                            "error, 0 other stops, 7 not run (interrupted)\n"))
      << out;
  EXPECT_TRUE(fs::is_empty(tmp)) << "working directories were left behind";
}

}  // namespace

// `kavro check`: a valid deck, a deck the input echo rejects and one the
// reader rejects, each with its status, the error block in the output, and
// no file written next to the decks.
TEST_F(RunMany, CheckReadsAndEchoesEachDeckWithoutWritingFiles) {
  // nopile.inp is the minimal deck without a pile and is rejected with input error 17; bad.inp is
  // rejected with error 82.
  spit(dir_ / "ok.inp", minimal_deck("Units USCS", pile_and_soil()));
  spit(dir_ / "nopile.inp", minimal_deck());
  spit(dir_ / "bad.inp", "KAVROP6\nEND\n");
  struct Case {
    std::string deck;
    int code;
    std::string says;
  };
  const Case cases[] = {
      {"ok.inp", 0, "ok.inp: input check completed normally (status 0)\n"},
      {"nopile.inp", 2, "nopile.inp: input check stopped on input error 17 (status 117)\n    **** Input Data Error No. 17 ****"},
      {"bad.inp", 2, "bad.inp: input check stopped on input error 82 (status 182)\n    **** Input Data Error No. 82 ****"},
  };
  for (const Case& c : cases) {
    const Said s = kavro("check " + (dir_ / c.deck).string());
    EXPECT_EQ(s.code, c.code) << c.deck << "\n" << s.out << s.err;
    EXPECT_TRUE(contains(s.out, c.says)) << s.out;
  }
  // Checking two decks gives the worst status of the two, 2 for the input error.
  const Said all = kavro("check " + (dir_ / "ok.inp").string() + " " + (dir_ / "bad.inp").string());
  EXPECT_EQ(all.code, 2);
  // Only .inp files may remain in the folder: for said.out and said.err the expected extension is
  // their own, so they always pass, and any report, plot or messages file fails.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().extension(), e.path().filename() == "said.out" || e.path().filename() == "said.err"
                                         ? e.path().extension()
                                         : fs::path(".inp"))
        << e.path();
  // check with no deck is a usage error.
  EXPECT_EQ(kavro("check").code, 3);
}

// The command's engine processes skip clearing tables a fresh process has
// never touched: their outputs must equal those of a run that starts by
// clearing every table (KGO called directly), for every bundled example.
TEST_F(RunMany, OutputsEqualThoseOfARunThatClearsEveryTable) {
  // Each bundled example is run through the command and again directly through run_kgo; the two
  // must agree on status, plot and, after masking, on report and messages.
  for (const char* stem : {"elastic_pipe_soft_clay", "drilled_shaft_soft_clay", "drilled_shaft_stiff_clay_lrfd",
                           "elastic_plastic_pile_soft_clay_si", "prestressed_sections_ei_only_si",
                           "prestressed_square_pile_piedmont", "rectangular_concrete_pile_generic",
                           "rock_socket_shaft_stiffness", "steel_hpile_bent_buckling", "steel_pipe_sand_pushover_si",
                           "user_ei_pile_soil_movement_si"}) {
    const std::string deck = read_source_file(std::string("examples/") + stem + ".inp");
    spit(dir_ / "input.dat", deck);
    const Said s = kavro("run " + (dir_ / "input.dat").string() + " --out " + (dir_ / "out").string());
    // names_lines gives the direct run the command's file names, so the names echoed in the
    // reports agree; keep_dir keeps its folder for the comparisons, and remove_all removes it at
    // the end of each pass.
    kavro::test::KgoOptions names;  // the file names the command gives, so that the reports' echoes agree
    names.names_lines = {"input.dat", "input.report", "input.plot", "input.messages"};
    names.keep_dir = true;
    const kavro::test::KgoRun direct = kavro::test::run_kgo(deck, names);
    const fs::path d = direct.dir;
    // The direct run's status must appear in the command's status line as "(status N)".
    EXPECT_TRUE(contains(s.out, "(status " + std::to_string(direct.status) + ")")) << stem << ": " << s.out;
    EXPECT_TRUE(slurp(dir_ / "out" / "input.plot") == slurp(d / "input.plot")) << stem << ": plot files differ";
    EXPECT_TRUE(kavro::test::mask_run_specific_lines(slurp(dir_ / "out" / "input.report")) == kavro::test::mask_run_specific_lines(slurp(d / "input.report")))
        << stem << ": reports differ";
    EXPECT_TRUE(kavro::test::mask_run_specific_lines(slurp(dir_ / "out" / "input.messages")) == kavro::test::mask_run_specific_lines(slurp(d / "input.messages")))
        << stem << ": message files differ";
    fs::remove_all(d);
  }
}
