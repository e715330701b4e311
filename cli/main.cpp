// kavro: the command-line front end of the engine.
//
//   kavro run DECK... [--out DIR] [--jobs N]
//   kavro check DECK...
//
// writes DIR/STEM.report, DIR/STEM.plot and DIR/STEM.messages for each deck.
// Each analysis runs in a child process (the engine's state is process-wide)
// whose working directory is a private temporary directory holding its
// NAMES.DAT, so that runs never share one; N of them run at a time.
#include <cctype>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/kgo.h"
#include "engine/run_state.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxJobs = 1024;

constexpr const char* kUsage =
    "Usage: kavro run DECK... [--out DIR] [--jobs N]\n"
    "       kavro check DECK...\n"
    "       kavro --help | --version\n"
    "\n"
    "Analyses the pile described by each input data file DECK and writes\n"
    "  DIR/STEM.report    the output report\n"
    "  DIR/STEM.plot      the plot output file\n"
    "  DIR/STEM.messages  the runtime message file\n"
    "where STEM is the deck's file name without its extension and DIR defaults\n"
    "to the deck's own folder (the outputs are then written next to the deck).\n"
    "Each deck runs in its own process, N at a time (default: one per processor);\n"
    "a line per deck gives its status as it ends, and with several decks a\n"
    "closing line counts them. A failing deck never stops the others.\n"
    "\n"
    "`kavro check` reads each deck and runs the input echo with all its checks,\n"
    "without analysing and without writing any file, and prints its status and\n"
    "the error message, if any.\n"
    "\n"
    "Exit status (the worst of the decks): 0 completed normally, 1 completed\n"
    "with warnings, 2 stopped on an input error, 3 any other stop or a usage\n"
    "error.\n";

std::string status_words(int s) {
  if (s == 0) return "completed normally";
  if (s < 0) return s == -300 ? "completed with warnings" : "completed with warnings (warning " + std::to_string(-s) + ")";
  // 99 is the wrong-version status, and also the stop of a pile reaching a
  // massive-rock layer, whose message is in the report.
  if (s == 99) return "stopped (status 99: see the report; a massive-rock layer or an engine version mismatch)";
  if (s > 100 && s < 200) return "stopped on input error " + std::to_string(s - 100);
  if (s > 200 && s < 300) return "stopped on runtime error " + std::to_string(s - 200);
  if (s == 999) return "stopped on internal error";
  return "ended with status " + std::to_string(s);
}

int exit_code(int s) {
  if (s == 0) return 0;
  if (s < 0) return 1;
  if (s > 100 && s < 200) return 2;
  return 3;
}

// One deck of a run: its files and, while its engine runs, the process.
struct Job {
  std::string input;  // as given on the command line
  fs::path in, report, plot, msgs, work;
  pid_t pid = -1;
  int fd = -1;
  bool check = false;  // read and echo the deck only; the files stay in `work`
};

// Checks the deck and its output paths and fills `job`. On a fault prints
// the reason to stderr and returns false.
bool prepare(const std::string& input, const std::string& out, Job& job) {
  job.input = input;
  std::error_code ec;
  job.in = fs::absolute(input, ec);
  if (ec || !fs::is_regular_file(job.in, ec)) {
    std::fprintf(stderr, "kavro: cannot read input file %s\n", input.c_str());
    return false;
  }
  fs::path dir = out.empty() ? job.in.parent_path() : fs::absolute(out, ec);
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "kavro: cannot create output folder %s\n", dir.c_str());
    return false;
  }
  const std::string stem = job.in.stem().string();
  job.report = dir / (stem + ".report");
  job.plot = dir / (stem + ".plot");
  job.msgs = dir / (stem + ".messages");
  for (const fs::path& p : {job.in, job.report, job.plot, job.msgs}) {
    if (p.string().size() > 256) {
      std::fprintf(stderr, "kavro: path longer than 256 characters: %s\n", p.c_str());
      return false;
    }
  }
  return true;
}

// Writes the deck's private working directory with its NAMES.DAT and starts
// its engine in a child process. False (with the reason on stderr) when
// either cannot be made.
// Folder of the private working directories: TMPDIR when set, else the
// memory-backed /dev/shm when it is a writable folder (a working directory
// and its NAMES.DAT then never reach a disk, whose freeing of blocks can cost
// more than a short analysis), else the system's temporary folder.
const fs::path& work_root() {
  static const fs::path root = [] {
    std::error_code ec;
    const char* tmpdir = std::getenv("TMPDIR");
    if ((tmpdir == nullptr || *tmpdir == '\0') && fs::is_directory("/dev/shm", ec) &&
        access("/dev/shm", W_OK | X_OK) == 0)
      return fs::path("/dev/shm");
    fs::path p = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : p;
  }();
  return root;
}

bool start(Job& job) {
  std::error_code ec;
  std::string tmpl = (work_root() / "kavro-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "kavro: cannot create a working directory: %s\n", std::strerror(errno));
    return false;
  }
  job.work = tmpl;
  if (job.check) {
    job.report = job.work / "check.report";
    job.plot = job.work / "check.plot";
    job.msgs = job.work / "check.messages";
  }
  {
    std::ofstream names(job.work / "NAMES.DAT");
    names << job.in.string() << '\n' << job.report.string() << '\n' << job.plot.string() << '\n'
          << job.msgs.string() << '\n';
    names.close();
    if (!names) {  // a full working folder: say so rather than let the engine miss its file names
      std::fprintf(stderr, "kavro: %s: cannot write %s\n", job.input.c_str(), (job.work / "NAMES.DAT").c_str());
      fs::remove_all(job.work, ec);
      return false;
    }
  }
  int fds[2];
  if (pipe(fds) != 0) {
    std::fprintf(stderr, "kavro: %s: cannot start the engine: %s\n", job.input.c_str(), std::strerror(errno));
    fs::remove_all(job.work, ec);
    return false;
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    std::fprintf(stderr, "kavro: %s: cannot start the engine: %s\n", job.input.c_str(), std::strerror(errno));
    close(fds[0]);
    close(fds[1]);
    fs::remove_all(job.work, ec);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    if (chdir(job.work.c_str()) != 0) _exit(120);
    // This process is a fresh copy of one that never ran the engine: its
    // tables hold their initial values and need no clearing.
    kavro::assume_fresh_engine_state();
    int32_t status = job.check ? KCHECK(KAVRO_INTERFACE_VERSION) : KGO(KAVRO_INTERFACE_VERSION);
    ssize_t w = write(fds[1], &status, sizeof status);
    _exit(w == sizeof status ? 0 : 121);
  }
  close(fds[1]);
  job.pid = pid;
  job.fd = fds[0];
  return true;
}

// Collects the status of a job whose process has ended (`wstatus` from
// waitpid), removes its working directory, prints its status line and
// returns its exit code.
int finish(Job& job, int wstatus, bool said_out) {
  int32_t status = 0;
  const ssize_t got = read(job.fd, &status, sizeof status);
  close(job.fd);
  job.fd = -1;
  job.pid = -1;
  std::error_code ec;
  std::vector<std::string> block;  // a check's error message, from its runtime message file
  if (job.check && got == sizeof status && status > 0) {
    std::ifstream msgs(job.msgs);
    bool in_block = false;
    for (std::string line; std::getline(msgs, line);) {
      in_block = in_block || line.find("****") != std::string::npos;
      if (in_block) block.push_back(line);
    }
    while (!block.empty() && block.back().find_first_not_of(' ') == std::string::npos) block.pop_back();
  } else if (job.check && got == sizeof status && status < 0) {
    // The reader's warnings name their input line ("Warning 361: Line 32 ..."
    // and the line itself, indented).
    std::ifstream msgs(job.msgs);
    bool take_next = false;
    for (std::string line; std::getline(msgs, line);) {
      const bool warning = line.rfind("Warning ", 0) == 0 && line.size() > 8 && std::isdigit(static_cast<unsigned char>(line[8]));
      if (warning || take_next) block.push_back(line);
      take_next = warning;
    }
  }
  fs::remove_all(job.work, ec);
  if (got != sizeof status) {
    const std::string why =
        WIFSIGNALED(wstatus) ? std::string("signal ") + strsignal(WTERMSIG(wstatus)) : std::string("no status");
    std::printf("kavro: %s: the engine stopped abnormally (%s)\n", job.input.c_str(), why.c_str());
    std::fflush(stdout);
    return 3;
  }
  if (job.check) {
    std::printf("kavro: %s: input check %s (status %d)\n", job.input.c_str(), status_words(status).c_str(), status);
    for (const std::string& line : block) std::printf("    %s\n", line.c_str());
  } else {
    std::printf("kavro: %s %s (status %d); report: %s%s\n", job.input.c_str(), status_words(status).c_str(), status,
                job.report.c_str(), said_out ? "" : " (next to the input; --out DIR writes elsewhere)");
  }
  std::fflush(stdout);
  return exit_code(status);
}

volatile std::sig_atomic_t g_interrupted = 0;
extern "C" void on_interrupt(int) { g_interrupted = 1; }

// Options of `kavro run`.
struct RunArgs {
  std::vector<std::string> decks;
  std::string out;
  int jobs = 0;  // 0: one per processor
};

// Parses the arguments after "run". Returns 0, or 3 after a usage message.
int parse_run_args(int argc, char** argv, RunArgs& a) {
  auto usage = [](const std::string& what) {
    std::fprintf(stderr, "kavro: %s\n%s", what.c_str(), kUsage);
    return 3;
  };
  for (int k = 2; k < argc; ++k) {
    const std::string arg = argv[k];
    std::string value;
    bool has_value = false;
    std::string name = arg;
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      name = arg.substr(0, arg.find('='));
      value = arg.substr(arg.find('=') + 1);
      has_value = true;
    }
    if (name == "--out" || name == "--jobs") {
      if (!has_value) {
        // A following option is no value: "--out --jobs 2" lacks the folder.
        if (k + 1 >= argc || std::string(argv[k + 1]).rfind("--", 0) == 0)
          return usage(name == "--out" ? "--out needs the name of an output folder" : "--jobs needs a number of analyses to run at a time");
        value = argv[++k];
      }
      if (name == "--out") {
        if (value.empty()) return usage("--out needs the name of an output folder");
        a.out = value;
      } else {
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || errno != 0 || n < 1 || n > kMaxJobs)
          return usage("--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) + ", not \"" + value + "\"");
        a.jobs = static_cast<int>(n);
      }
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else {
      a.decks.push_back(arg);
    }
  }
  if (a.decks.empty()) return usage("no input file given");
  return 0;
}

int cmd_run(int argc, char** argv) {
  RunArgs args;
  if (const int rc = parse_run_args(argc, argv, args)) return rc;

  // Decks whose outputs would land on the same files are refused before
  // anything runs: the later run would overwrite the earlier one's results.
  std::vector<Job> jobs(args.decks.size());
  std::vector<int> codes(args.decks.size(), 0);
  std::vector<bool> ready(args.decks.size(), false);
  for (std::size_t i = 0; i < args.decks.size(); ++i) {
    ready[i] = prepare(args.decks[i], args.out, jobs[i]);
    if (!ready[i]) codes[i] = 3;
  }
  // (one normalised path per deck and a hash table: a study of thousands of
  // decks must not compare every pair)
  std::unordered_map<std::string, std::size_t> first_writer;
  first_writer.reserve(jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (!ready[i]) continue;
    const auto [at, fresh] = first_writer.emplace(jobs[i].report.lexically_normal().string(), i);
    if (!fresh) {
      const std::size_t j = at->second;
      std::fprintf(stderr, "kavro: %s and %s would both write %s; give the decks different names or output folders\n",
                   args.decks[j].c_str(), args.decks[i].c_str(), jobs[i].report.c_str());
      return 3;
    }
  }

  if (args.decks.size() == 1) {
    if (!ready[0] || !start(jobs[0])) return 3;
    int wstatus = 0;
    while (waitpid(jobs[0].pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    return finish(jobs[0], wstatus, !args.out.empty());
  }

  long cores = sysconf(_SC_NPROCESSORS_ONLN);
  std::size_t width = args.jobs > 0 ? static_cast<std::size_t>(args.jobs) : static_cast<std::size_t>(cores > 0 ? cores : 1);
  width = std::min(width, jobs.size());

  // Ctrl-C: start no further deck, end the running ones, clean up, report.
  struct sigaction sa {};
  sa.sa_handler = on_interrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  std::size_t next = 0, running = 0;
  std::vector<bool> ran(jobs.size(), false);
  for (;;) {
    while (!g_interrupted && running < width && next < jobs.size()) {
      const std::size_t i = next++;
      if (!ready[i]) continue;
      if (start(jobs[i])) {
        ++running;
      } else {
        codes[i] = 3;
      }
    }
    if (running == 0) break;
    int wstatus = 0;
    const pid_t pid = waitpid(-1, &wstatus, 0);
    if (pid < 0) {
      if (errno == EINTR) {
        if (g_interrupted)
          for (const Job& j : jobs)
            if (j.pid > 0) kill(j.pid, SIGTERM);
        continue;
      }
      break;
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      if (jobs[i].pid != pid) continue;
      codes[i] = finish(jobs[i], wstatus, !args.out.empty());
      ran[i] = true;
      --running;
      break;
    }
  }

  // Closing count.
  int by_code[4] = {0, 0, 0, 0}, not_run = 0, worst = 0;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (g_interrupted && ready[i] && !ran[i]) {
      ++not_run;
      worst = 3;
      continue;
    }
    ++by_code[codes[i]];
    worst = std::max(worst, codes[i]);
  }
  std::printf("kavro: %zu decks: %d completed normally, %d completed with warnings, %d stopped on an input error, %d other stops",
              jobs.size(), by_code[0], by_code[1], by_code[2], by_code[3]);
  if (g_interrupted) std::printf(", %d not run (interrupted)", not_run);
  std::printf("\n");
  std::fflush(stdout);
  return worst;
}

// `kavro check DECK...`: each deck read and echoed with its checks, one
// after the other, in a private folder that is removed afterwards.
int cmd_check(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "kavro: no input file given\n%s", kUsage);
    return 3;
  }
  int worst = 0;
  for (int k = 2; k < argc; ++k) {
    const std::string arg = argv[k];
    if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "kavro: unknown option %s\n%s", arg.c_str(), kUsage);
      return 3;
    }
    Job job;
    job.check = true;
    job.input = arg;
    std::error_code ec;
    job.in = fs::absolute(arg, ec);
    if (ec || !fs::is_regular_file(job.in, ec) || job.in.string().size() > 256) {
      std::fprintf(stderr, "kavro: cannot read input file %s\n", arg.c_str());
      worst = 3;
      continue;
    }
    if (!start(job)) {
      worst = 3;
      continue;
    }
    int wstatus = 0;
    while (waitpid(job.pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    worst = std::max(worst, finish(job, wstatus, true));
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 3;
  }
  std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (cmd == "--version") {
    std::printf("kavro %s (engine %s, interface %d)\n", "0.1.0", kavro::kProgramVersion, KAVRO_INTERFACE_VERSION);
    return 0;
  }
  if (cmd == "run") return cmd_run(argc, argv);
  if (cmd == "check") return cmd_check(argc, argv);
  std::fprintf(stderr, "kavro: unknown command %s\n%s", cmd.c_str(), kUsage);
  return 3;
}
