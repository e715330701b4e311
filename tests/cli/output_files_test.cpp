// The output files of `kavro run` and `kavro worker` are published whole or
// not at all: a write that fails (a file size limit, a full file system)
// ends the deck with runtime error 72 naming the file and the reason, and
// leaves no file of the deck (an earlier run's files under its names
// included) and no staging file; a link at an output path is replaced by
// the file, its target untouched.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;
using kavro::test::contains;
using kavro::test::read_source_file;
using kavro::test::slurp;
using kavro::test::spit;

namespace {

struct Said {
  int code;
  std::string out, err;
};

class OutputFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kavro-output-files-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tmp");
    deck_ = read_source_file("examples/drilled_shaft_soft_clay.inp");  // a report of 50 kB, a plot file of 108 kB
  }
  void TearDown() override {
    if (mounted_) umount2((dir_ / "small").c_str(), MNT_DETACH);
    fs::remove_all(dir_);
  }

  // The command with `args`, its standard input from `input` (when given),
  // with a file size limit of `fsize` bytes (0: none).
  Said kavro(const std::vector<std::string>& args, rlim_t fsize = 0, const std::string& input = "") {
    const std::string out = (dir_ / "said.out").string(), err = (dir_ / "said.err").string();
    const std::string in = (dir_ / "said.in").string(), tmp = (dir_ / "tmp").string();
    spit(in, input);
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("TMPDIR", tmp.c_str(), 1);
      if (!freopen(in.c_str(), "r", stdin) || !freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
        _exit(120);
      if (fsize > 0) {
        const rlimit limit{fsize, fsize};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(122);
      }
      std::vector<std::string> all = {KAVRO_CLI_PATH};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(121);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    return {WIFEXITED(ws) ? WEXITSTATUS(ws) : -1, slurp(out), slurp(err)};
  }

  // A worker request for deck STEM in `folder` (see cli/worker.cpp).
  std::string request(const fs::path& folder, const std::string& stem) const {
    const std::string s = (folder / stem).string();
    std::ostringstream r;
    r << "RUN\t0\t-\t" << s << ".inp\t" << s << ".report\t" << s << ".plot\t" << s << ".messages\t" << deck_.size()
      << "\n"
      << deck_;
    return r.str();
  }

  // A file system of 64 kB mounted at small/ (needs the right to mount;
  // false without it).
  bool mount_small() {
    fs::create_directories(dir_ / "small");
    mounted_ = mount("kavro-test", (dir_ / "small").c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    return mounted_;
  }

  fs::path dir_;
  std::string deck_;
  bool mounted_ = false;
};

// The files of deck p in `folder` after a failed write: none, and no
// staging file.
void expect_no_file_of_the_deck(const fs::path& folder, const std::string& what) {
  for (const char* ext : {".report", ".plot", ".messages"})
    EXPECT_FALSE(fs::exists(folder / (std::string("p") + ext))) << what << ": p" << ext << " was kept";
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_NE(e.path().extension(), ".part") << what << ": staging file " << e.path() << " left behind";
}

TEST_F(OutputFiles, AFailedWriteEndsTheDeckWithRuntimeError72AndKeepsNoFile) {
  struct Case {
    const char* what;
    bool full_file_system;  // else a file size limit of 16 kB
    const char* why;
  };
  const Case cases[] = {
      {"a file size limit", false, "the file would exceed the largest file size allowed"},
      {"a full file system", true, "no space left on the device"},
  };
  for (const Case& c : cases) {
    fs::path out = dir_ / "out";
    if (c.full_file_system) {
      if (!mount_small()) {
        std::printf("(%s: not tested, no right to mount a file system here)\n", c.what);
        continue;
      }
      out = dir_ / "small";
    }
    fs::create_directories(out);
    const rlim_t limit = c.full_file_system ? 0 : 16384;
    spit(dir_ / "p.inp", deck_);
    // An earlier run's report under the deck's name must not pass for this one's.
    spit(out / "p.report", "an earlier run's report\n");
    const Said run = kavro({"run", (dir_ / "p.inp").string(), "--out", out.string()}, limit);
    EXPECT_EQ(run.code, 3) << c.what << "\n" << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "p.inp stopped on runtime error 72 (status 272): cannot write the ")) << c.what << run.out;
    EXPECT_TRUE(contains(run.out, (out / "p.").string())) << c.what << ": the file is not named\n" << run.out;
    EXPECT_TRUE(contains(run.out, std::string(": ") + c.why + "; none of its output files was kept")) << c.what << run.out;
    EXPECT_TRUE(contains(run.err, "**** Runtime Error No. 72 ****")) << c.what << run.err;
    expect_no_file_of_the_deck(out, std::string(c.what) + ", kavro run");

    // The worker: the same status in its answer, nothing kept, and it goes on.
    const Said worker = kavro({"worker"}, limit, request(out, "p"));
    EXPECT_EQ(worker.code, 0) << c.what << worker.err;
    EXPECT_TRUE(contains(worker.out, "\nS 272 ")) << c.what << ": " << worker.out.substr(0, 200);
    EXPECT_TRUE(contains(worker.err, "Cannot write ")) << c.what << worker.err;
    fs::remove(out / "p.inp");
    expect_no_file_of_the_deck(out, std::string(c.what) + ", kavro worker");
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << c.what << ": working folders were left behind";
  }
}

TEST_F(OutputFiles, ALinkAtAnOutputPathIsReplacedNotWrittenThrough) {
  // y.report links to a file outside the output folder, y.plot dangles:
  // after the run both are the run's own files, the target is unchanged and
  // the dangling link's target was not created. By `kavro run` and by the worker.
  for (const char* way : {"run", "worker"}) {
    const fs::path out = dir_ / way, outside = dir_ / (std::string(way) + "-outside");
    fs::create_directories(out);
    fs::create_directories(outside);
    spit(outside / "precious.txt", "not to be overwritten\n");
    fs::create_symlink(outside / "precious.txt", out / "y.report");
    fs::create_symlink(outside / "created.txt", out / "y.plot");
    Said said{};
    if (std::string(way) == "run") {
      spit(dir_ / "y.inp", deck_);
      said = kavro({"run", (dir_ / "y.inp").string(), "--out", out.string()});
      EXPECT_EQ(said.code, 0) << said.out << said.err;
    } else {
      std::string req = request(out, "p");
      const std::string from = (out / "p").string(), to = (out / "y").string();
      for (std::size_t at; (at = req.find(from + ".")) != std::string::npos;) req.replace(at, from.size(), to);
      said = kavro({"worker"}, 0, req);
      EXPECT_TRUE(contains(said.out, "\nS 0 ")) << said.out.substr(0, 200);
    }
    EXPECT_EQ(slurp(outside / "precious.txt"), "not to be overwritten\n") << way << ": the link was written through";
    EXPECT_FALSE(fs::exists(outside / "created.txt")) << way << ": the dangling link's target was created";
    for (const char* ext : {".report", ".plot"}) {
      EXPECT_FALSE(fs::is_symlink(out / (std::string("y") + ext))) << way << ext;
      EXPECT_TRUE(contains(slurp(out / (std::string("y") + ext)), ext == std::string(".report") ? "The analysis ended normally"
                                                                                                  : "Line 1 "))
          << way << ext;
    }
  }
}

}  // namespace
