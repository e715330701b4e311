// `kavro worker`, the process behind the Python package's studies: decks
// analysed one after another in the worker's own process with the files of a
// fresh run, a deck over its time limit stopped by the worker itself, and no
// private folder left however the worker ends. (Run under the sanitizer
// build too: the worker's signal handlers run there.)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;
using kavro::test::contains;
using kavro::test::read_source_file;
using kavro::test::slurp;
using kavro::test::spit;

namespace {

class Worker : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kavro_worker_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tmp");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // One request: RUN, the time limit, "-" (keep the files), the four files
  // and the deck.
  std::string request(const std::string& stem, const std::string& deck, double seconds) const {
    const std::string s = (dir_ / stem).string();
    std::ostringstream r;
    r << "RUN\t" << seconds << "\t-\t" << s << ".inp\t" << s << ".report\t" << s << ".plot\t" << s << ".messages\t"
      << deck.size() << "\n"
      << deck;
    return r.str();
  }

  // The worker's answers to the requests (read from a file), its folder in TMPDIR.
  std::string answers(const std::string& requests) {
    spit(dir_ / "requests", requests);
    const std::string cmd = "TMPDIR='" + (dir_ / "tmp").string() + "' '" + KAVRO_CLI_PATH + "' worker < '" +
                            (dir_ / "requests").string() + "' > '" + (dir_ / "answers").string() + "' 2>/dev/null";
    status_ = std::system(cmd.c_str());
    return slurp(dir_ / "answers");
  }

  fs::path dir_;
  int status_ = 0;
};

TEST_F(Worker, DecksOneAfterAnotherGiveTheFilesOfFreshRuns) {
  const std::string a = read_source_file("examples/elastic_pipe_soft_clay.inp");
  const std::string b = read_source_file("examples/drilled_shaft_soft_clay.inp");
  fs::create_directories(dir_ / "one");
  fs::create_directories(dir_ / "two");
  const std::string got =
      answers(request("one/a", a, 0) + request("one/b", b, 0) + request("two/a", a, 0) + "RUN\tbad\n");
  EXPECT_EQ(WEXITSTATUS(status_), 0);
  EXPECT_EQ(got.rfind("kavro worker 2 ", 0), 0u) << got.substr(0, 80);
  EXPECT_TRUE(contains(got, "\nF the request is not RUN")) << "a malformed request is refused, the worker goes on";
  // The same deck before and after another: the same files (but for the
  // time of the run and the folder).
  for (const char* ext : {".report", ".plot", ".messages"}) {
    std::string first = slurp(dir_ / "one" / (std::string("a") + ext)), again = slurp(dir_ / "two" / (std::string("a") + ext));
    ASSERT_FALSE(first.empty()) << ext;
    EXPECT_EQ(kavro::test::mask_run_specific_lines(first), kavro::test::mask_run_specific_lines(again)) << ext;
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "the worker's folder remains";
}

TEST_F(Worker, ADeckOverItsTimeLimitIsStoppedAndEndsTheWorker) {
  const std::string deck = read_source_file("examples/drilled_shaft_soft_clay.inp");
  const std::string got = answers(request("slow", deck, 1e-6) + request("next", deck, 0));
  EXPECT_TRUE(contains(got, "\nX the analysis ran over its time limit and was stopped; its partial files were removed\n"))
      << got.substr(0, 200);
  EXPECT_FALSE(contains(got, "\nS ")) << "the request after it is not read";
  for (const char* ext : {".report", ".plot", ".messages"}) EXPECT_FALSE(fs::exists(dir_ / (std::string("slow") + ext)));
  EXPECT_TRUE(fs::exists(dir_ / "slow.inp"));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "the worker's folder remains";
}

}  // namespace
