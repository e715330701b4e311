// kavro: the command-line front end of the engine.
//
//   kavro run DECK... [--out DIR] [--jobs N] [--timeout SECONDS]
//   kavro check DECK...
//   kavro worker        (the engine process of the Python package's studies)
//
// writes DIR/STEM.report, DIR/STEM.plot and DIR/STEM.messages for each deck.
// The analyses run in N engine processes forked from the command (the
// engine's state is process-wide, so the command never runs it itself); each
// engine process has a private working directory holding its NAMES.DAT and
// analyses one deck after another, each from a freshly initialised state.
#include <cctype>
#include <fcntl.h>
#include <poll.h>
#include <dirent.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/plot_numbers.h"
#include "engine/kgo.h"
#include "engine/run_state.h"

namespace fs = std::filesystem;

namespace {

using kavro::cli::plot_numbers;

constexpr int kMaxJobs = 1024;

constexpr const char* kUsage =
    "Usage: kavro run DECK... [--out DIR] [--jobs N] [--timeout SECONDS]\n"
    "       kavro check DECK...\n"
    "       kavro worker   (engine process of the Python package's studies)\n"
    "       kavro --help | --version\n"
    "\n"
    "Analyses the pile described by each input data file DECK and writes\n"
    "  DIR/STEM.report    the output report\n"
    "  DIR/STEM.plot      the plot output file\n"
    "  DIR/STEM.messages  the runtime message file\n"
    "where STEM is the deck's file name without its extension and DIR defaults\n"
    "to the deck's own folder (the outputs are then written next to the deck).\n"
    "N engine processes analyse the decks (default: one per processor); a line\n"
    "per deck gives its status as it ends, and with several decks a closing\n"
    "line counts them. A failing deck never stops the others: an engine that\n"
    "crashes costs only its deck and is replaced. A deck still running after\n"
    "--timeout SECONDS is stopped and its partial files removed. A deck whose\n"
    "output file would be an input deck of the run is refused (nothing runs).\n"
    "Ctrl-C or SIGTERM stops every engine; a deck interrupted while running\n"
    "leaves no file, and no working folder remains.\n"
    "\n"
    "`kavro check` reads each deck and runs the input echo with all its checks,\n"
    "without analysing and without writing any file, and prints its status and\n"
    "the error message, if any. Ctrl-C or SIGTERM stops it (status 3) and\n"
    "leaves no working folder.\n"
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
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // the engine ends with the command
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

// The signal that interrupted the run (SIGINT, SIGTERM or SIGHUP), or 0.
volatile std::sig_atomic_t g_interrupted = 0;
extern "C" void on_interrupt(int sig) { g_interrupted = sig; }

// Ctrl-C, SIGTERM and a closed terminal end the run in order: no further deck
// starts, the running engines are stopped and their partial files removed,
// the working folders are removed and the decks are counted.
void catch_interruptions() {
  struct sigaction sa {};
  sa.sa_handler = on_interrupt;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);  // a closed pipe is seen as a failed write
}

double now_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

bool read_full(int fd, void* to, std::size_t n) {
  auto* p = static_cast<char*>(to);
  while (n > 0) {
    const ssize_t got = read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

bool write_full(int fd, const void* from, std::size_t n) {
  const auto* p = static_cast<const char*>(from);
  while (n > 0) {
    const ssize_t put = write(fd, p, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

// What a caller learns of a finished run without reading its files again:
// the plot file's numbers (`blob`, see plot_numbers) and flags (1: no error
// block in the message file, 2: the four files `file` (input, report, plot,
// messages) removed, which `remove` asks for a run that ended normally with
// no error block and readable numbers).
uint32_t read_back(const std::string (&file)[4], int32_t status, bool remove, std::string& blob) {
  uint32_t flags = 0;
  blob = plot_numbers(file[2]);
  const int fd = open(file[3].c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char buf[16384];
    std::string tail;  // a "***" split across two reads is still found
    bool mark = false;
    for (ssize_t got; !mark && (got = read(fd, buf, sizeof buf)) > 0;) {
      tail.append(buf, static_cast<std::size_t>(got));
      mark = tail.find("***") != std::string::npos;
      tail.erase(0, tail.size() > 2 ? tail.size() - 2 : 0);
    }
    close(fd);
    if (!mark) flags |= 1;
  }
  if (remove && status == 0 && (flags & 1) && !blob.empty()) {
    for (const std::string& f : file) unlink(f.c_str());
    flags |= 2;
  }
  return flags;
}

// A long-lived engine process: forked from the command (which never runs the
// engine itself, the engine's state being process-wide), it analyses one deck
// after another in its private working folder, never two at once. Each
// analysis starts from a freshly initialised engine state, so its outputs
// equal those of a process started for it alone. It ends with the command
// (parent-death signal, and the end of its request pipe).
struct Engine {
  static constexpr std::size_t kIdle = static_cast<std::size_t>(-1);
  pid_t pid = -1;
  int to = -1;    // requests: the text of NAMES.DAT
  int from = -1;  // answers: the status
  fs::path work;
  std::size_t job = kIdle;  // the deck it analyses
  double deadline = 0;      // monotonic seconds; 0: none
};

// One request: a 32-bit length, then the four lines of NAMES.DAT. The
// answer: the status, 32-bit.
[[noreturn]] void engine_loop(int in, int out) {
  bool fresh = true;  // nothing ran in this process yet
  std::string names;
  for (;;) {
    uint32_t n = 0;
    if (!read_full(in, &n, sizeof n) || n < 1 || n > 8192) _exit(0);
    names.resize(n);
    if (!read_full(in, names.data(), n)) _exit(0);
    {
      const int fd = open("NAMES.DAT", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0 || !write_full(fd, names.data(), names.size()) || close(fd) != 0) _exit(122);
    }
    if (fresh) kavro::assume_fresh_engine_state();  // tables still hold their initial values
    fresh = false;
    const int32_t status = KGO(KAVRO_INTERFACE_VERSION);
    if (!write_full(out, &status, sizeof status)) _exit(0);
  }
}

// Starts an engine process with a new private working folder. False, with
// the reason on stderr, when either cannot be made.
bool spawn_engine(Engine& e) {
  std::error_code ec;
  std::string tmpl = (work_root() / "kavro-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "kavro: cannot create a working directory: %s\n", std::strerror(errno));
    return false;
  }
  e.work = tmpl;
  int req[2], ans[2];
  if (pipe2(req, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "kavro: cannot start the engine: %s\n", std::strerror(errno));
    fs::remove_all(e.work, ec);
    return false;
  }
  if (pipe2(ans, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "kavro: cannot start the engine: %s\n", std::strerror(errno));
    close(req[0]);
    close(req[1]);
    fs::remove_all(e.work, ec);
    return false;
  }
  std::fflush(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    std::fprintf(stderr, "kavro: cannot start the engine: %s\n", std::strerror(errno));
    for (int fd : {req[0], req[1], ans[0], ans[1]}) close(fd);
    fs::remove_all(e.work, ec);
    return false;
  }
  if (pid == 0) {
    // The engine dies with the command, whatever ends the command.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(0);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(s, SIG_DFL);
    const int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) dup2(devnull, 0);
    // Its own pipe ends at 3 and 4; every other descriptor (other engines'
    // pipes) closed, so that each engine sees the end of its requests.
    const int in = fcntl(req[0], F_DUPFD, 10), out = fcntl(ans[1], F_DUPFD, 10);
    if (in < 0 || out < 0 || dup2(in, 3) < 0 || dup2(out, 4) < 0) _exit(123);
    close_range(5, ~0U, 0);
    if (chdir(e.work.c_str()) != 0) _exit(120);
    engine_loop(3, 4);
  }
  close(req[0]);
  close(ans[1]);
  e.pid = pid;
  e.to = req[1];
  e.from = ans[0];
  e.job = Engine::kIdle;
  e.deadline = 0;
  return true;
}

// Ends an engine process: at once (kill) or after its current analysis
// (its requests closed); removes its working folder.
void stop_engine(Engine& e, bool kill_now) {
  if (e.pid > 0) {
    if (kill_now) kill(e.pid, SIGKILL);
    if (e.to >= 0) close(e.to);
    e.to = -1;
    int ws = 0;
    while (waitpid(e.pid, &ws, 0) < 0 && errno == EINTR) {
    }
  }
  if (e.to >= 0) close(e.to);
  if (e.from >= 0) close(e.from);
  e.pid = -1;
  e.to = e.from = -1;
  e.job = Engine::kIdle;
  std::error_code ec;
  if (!e.work.empty()) fs::remove_all(e.work, ec);
  e.work.clear();
}

// Sends a deck to an idle engine.
bool send_deck(Engine& e, const std::string& in, const std::string& report, const std::string& plot,
               const std::string& msgs, double timeout) {
  std::string req;
  req.reserve(in.size() + report.size() + plot.size() + msgs.size() + 16);
  req.append(4, '\0');
  for (const std::string* s : {&in, &report, &plot, &msgs}) req.append(*s).push_back('\n');
  const uint32_t n = static_cast<uint32_t>(req.size() - 4);
  std::memcpy(req.data(), &n, 4);
  e.deadline = timeout > 0 ? now_seconds() + timeout : 0;
  return write_full(e.to, req.data(), req.size());
}

// The answer of an engine whose pipe is readable: true with the status,
// false when the engine died; `wstatus` then tells how.
bool take_answer(Engine& e, int32_t& status, int& wstatus) {
  if (read_full(e.from, &status, sizeof status)) return true;
  wstatus = 0;
  while (waitpid(e.pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  e.pid = -1;
  return false;
}

std::string death_words(int wstatus) {
  if (WIFSIGNALED(wstatus)) return std::string("signal ") + strsignal(WTERMSIG(wstatus));
  if (WIFEXITED(wstatus)) return "exit status " + std::to_string(WEXITSTATUS(wstatus));
  return "no status";
}

bool is_interruption(int wstatus) {
  return WIFSIGNALED(wstatus) &&
         (WTERMSIG(wstatus) == SIGINT || WTERMSIG(wstatus) == SIGTERM || WTERMSIG(wstatus) == SIGHUP);
}

// Removes the files of a deck whose analysis was stopped before its end
// (interrupted or over its time limit): no half-written report remains.
void remove_outputs(const Job& job) {
  for (const fs::path& p : {job.report, job.plot, job.msgs}) unlink(p.c_str());
}

// The closing line of a begun file whose analysis was stopped abnormally.
std::string incomplete_note(const std::string& why) {
  return "\n\nThe analysis was stopped abnormally (" + why + "): this file is incomplete.\n";
}

// Marks the files of a deck whose engine died as incomplete.
void mark_incomplete(const Job& job, const std::string& why) {
  for (const fs::path& p : {job.report, job.msgs}) {
    const int fd = open(p.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) continue;
    const std::string note = incomplete_note(why);
    write_full(fd, note.data(), note.size());
    close(fd);
  }
}

// The status line of a deck whose engine answered; returns its exit code.
int say_status(const Job& job, int32_t status, bool said_out) {
  std::printf("kavro: %s %s (status %d); report: %s%s\n", job.input.c_str(), status_words(status).c_str(), status,
              job.report.c_str(), said_out ? "" : " (next to the input; --out DIR writes elsewhere)");
  std::fflush(stdout);
  return exit_code(status);
}

// Options of `kavro run`.
struct RunArgs {
  std::vector<std::string> decks;
  std::string out;
  int jobs = 0;        // 0: one per processor
  double timeout = 0;  // seconds per deck; 0: none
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
    if (name == "--out" || name == "--jobs" || name == "--timeout") {
      if (!has_value) {
        // A following option is no value: "--out --jobs 2" lacks the folder.
        if (k + 1 >= argc || std::string(argv[k + 1]).rfind("--", 0) == 0)
          return usage(name == "--out"    ? "--out needs the name of an output folder"
                       : name == "--jobs" ? "--jobs needs a number of analyses to run at a time"
                                          : "--timeout needs a number of seconds");
        value = argv[++k];
      }
      if (name == "--out") {
        if (value.empty()) return usage("--out needs the name of an output folder");
        a.out = value;
      } else if (name == "--jobs") {
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || errno != 0 || n < 1 || n > kMaxJobs)
          return usage("--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) + ", not \"" + value + "\"");
        a.jobs = static_cast<int>(n);
      } else {
        char* end = nullptr;
        errno = 0;
        const double s = std::strtod(value.c_str(), &end);
        if (value.empty() || *end != '\0' || errno != 0 || !(s > 0) || s > 1e6)
          return usage("--timeout takes a number of seconds greater than 0 (at most 1000000), not \"" + value + "\"");
        a.timeout = s;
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

// Refuses a run that would write over one of its own input decks (a deck
// named pile.report, or an output that is a link to a deck): prints why and
// returns false. Compares files, not names, so that links are caught too.
bool outputs_spare_the_decks(const std::vector<Job>& jobs, const std::vector<bool>& ready) {
  std::unordered_map<std::string, std::size_t> decks;  // "device:inode" -> deck
  decks.reserve(jobs.size());
  auto key = [](const struct stat& st) {
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  };
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    struct stat st {};
    if (ready[i] && stat(jobs[i].in.c_str(), &st) == 0) decks.emplace(key(st), i);
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (!ready[i]) continue;
    for (const fs::path& p : {jobs[i].report, jobs[i].plot, jobs[i].msgs}) {
      struct stat st {};
      if (stat(p.c_str(), &st) != 0) continue;
      const auto at = decks.find(key(st));
      if (at == decks.end()) continue;
      std::fprintf(stderr,
                   "kavro: %s: its output file %s is the input deck %s; nothing was run. Give the deck another "
                   "extension (.inp) or the outputs another folder (--out DIR)\n",
                   jobs[i].input.c_str(), p.c_str(), jobs[at->second].input.c_str());
      return false;
    }
  }
  return true;
}

int cmd_run(int argc, char** argv) {
  RunArgs args;
  if (const int rc = parse_run_args(argc, argv, args)) return rc;
  catch_interruptions();

  // Decks whose outputs would land on the same files are refused before
  // anything runs: the later run would overwrite the earlier one's results.
  std::vector<Job> jobs(args.decks.size());
  std::vector<int> codes(args.decks.size(), 0);
  std::vector<bool> ready(args.decks.size(), false);
  for (std::size_t i = 0; i < args.decks.size(); ++i) {
    ready[i] = prepare(args.decks[i], args.out, jobs[i]);
    if (!ready[i]) codes[i] = 3;
  }
  if (!outputs_spare_the_decks(jobs, ready)) return 3;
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

  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  std::size_t width = args.jobs > 0 ? static_cast<std::size_t>(args.jobs) : static_cast<std::size_t>(cores > 0 ? cores : 1);
  const std::size_t nready = static_cast<std::size_t>(std::count(ready.begin(), ready.end(), true));
  width = std::max<std::size_t>(1, std::min(width, nready));
  const bool said_out = !args.out.empty();

  std::vector<Engine> engines(width);
  std::vector<bool> ran(jobs.size(), false);
  std::vector<pollfd> fds;
  std::vector<std::size_t> fd_engine;
  std::size_t next = 0;
  int stopped_early = 0;  // decks interrupted while running
  for (;;) {
    // Give every idle engine its next deck.
    for (Engine& e : engines) {
      while (!g_interrupted && e.job == Engine::kIdle && next < jobs.size()) {
        const std::size_t i = next++;
        if (!ready[i]) continue;
        if (e.pid < 0 && !spawn_engine(e)) {
          codes[i] = 3;
          ran[i] = true;
          continue;
        }
        auto give = [&] {
          return send_deck(e, jobs[i].in.string(), jobs[i].report.string(), jobs[i].plot.string(),
                           jobs[i].msgs.string(), args.timeout);
        };
        // An engine that died while idle cannot take the deck: it is replaced
        // and the deck, which never ran, given to the new one.
        if (!give() && (stop_engine(e, true), !spawn_engine(e) || !give())) {
          stop_engine(e, true);
          std::printf("kavro: %s: the engine stopped abnormally (it could not be given the deck)\n", jobs[i].input.c_str());
          std::fflush(stdout);
          codes[i] = 3;
          ran[i] = true;
          continue;
        }
        e.job = i;
      }
    }
    fds.clear();
    fd_engine.clear();
    double wake = 0;
    for (std::size_t k = 0; k < engines.size(); ++k) {
      if (engines[k].job == Engine::kIdle) continue;
      fds.push_back({engines[k].from, POLLIN, 0});
      fd_engine.push_back(k);
      if (engines[k].deadline > 0 && (wake == 0 || engines[k].deadline < wake)) wake = engines[k].deadline;
    }
    if (fds.empty() || g_interrupted) break;
    int wait_ms = -1;
    if (wake > 0) wait_ms = static_cast<int>(std::clamp((wake - now_seconds()) * 1000.0 + 1.0, 0.0, 3.6e6));
    const int r = poll(fds.data(), fds.size(), wait_ms);
    if (g_interrupted) break;
    if (r < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "kavro: cannot wait for the engines: %s\n", std::strerror(errno));
      g_interrupted = SIGTERM;
      break;
    }
    for (std::size_t f = 0; f < fds.size(); ++f) {
      Engine& e = engines[fd_engine[f]];
      const std::size_t i = e.job;
      if (fds[f].revents != 0) {
        int32_t status = 0;
        int wstatus = 0;
        if (take_answer(e, status, wstatus)) {
          e.job = Engine::kIdle;
          codes[i] = say_status(jobs[i], status, said_out);
          ran[i] = true;
          continue;
        }
        stop_engine(e, true);
        if (is_interruption(wstatus)) {  // the terminal's Ctrl-C reached the engine first
          g_interrupted = WTERMSIG(wstatus);
          remove_outputs(jobs[i]);
          std::printf("kavro: %s: interrupted; its partial output files were removed\n", jobs[i].input.c_str());
          ++stopped_early;
          continue;
        }
        const std::string why = death_words(wstatus);
        mark_incomplete(jobs[i], why);
        std::printf("kavro: %s: the engine stopped abnormally (%s)\n", jobs[i].input.c_str(), why.c_str());
        std::fflush(stdout);
        codes[i] = 3;
        ran[i] = true;
      } else if (e.deadline > 0 && now_seconds() >= e.deadline) {
        stop_engine(e, true);
        remove_outputs(jobs[i]);
        std::printf("kavro: %s: stopped after the time limit of %g s; its partial output files were removed\n",
                    jobs[i].input.c_str(), args.timeout);
        std::fflush(stdout);
        codes[i] = 3;
        ran[i] = true;
      }
    }
  }
  // Interrupted: stop the engines at once; a deck they were analysing
  // leaves no file behind.
  for (Engine& e : engines) {
    if (g_interrupted && e.job != Engine::kIdle) {
      const std::size_t i = e.job;
      stop_engine(e, true);
      remove_outputs(jobs[i]);
      std::printf("kavro: %s: interrupted; its partial output files were removed\n", jobs[i].input.c_str());
      ++stopped_early;
    }
  }
  for (Engine& e : engines)
    if (e.pid > 0 && e.to >= 0) close(e.to), e.to = -1;  // idle engines end at the end of their requests
  for (Engine& e : engines) stop_engine(e, false);
  std::fflush(stdout);

  if (jobs.size() == 1) return g_interrupted && !ran[0] ? 3 : codes[0];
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
  (void)stopped_early;
  std::printf("kavro: %zu decks: %d completed normally, %d completed with warnings, %d stopped on an input error, %d other stops",
              jobs.size(), by_code[0], by_code[1], by_code[2], by_code[3]);
  if (g_interrupted) std::printf(", %d not run (interrupted)", not_run);
  std::printf("\n");
  std::fflush(stdout);
  return worst;
}

// `kavro worker`: the engine process behind the Python package's studies.
// It analyses the decks it is sent one after the other in this process (each
// KGO call starts from a freshly initialised engine state, so its outputs
// equal those of a process started for it alone), never two at once.
// Prints "kavro worker 2 DIR" (DIR: a private folder for the caller's decks
// and outputs, removed when the worker ends), then reads requests from its
// standard input, each a line
//   RUN <tab> SECONDS <tab> FLAGS <tab> INPUT <tab> REPORT <tab> PLOT <tab> MESSAGES <tab> NBYTES
// followed by NBYTES of deck text, written to INPUT first when NBYTES > 0
// (SECONDS: the time limit, 0 for none; FLAGS "r": remove the deck's four
// files once a run that ended normally has been read, "-": keep them), and
// answers each with a line
//   S STATUS NBYTES CLEAN REMOVED   followed by NBYTES of the plot file's
//                     numbers (see plot_numbers; none when the file could not
//                     be read so); CLEAN 1: no error block in the message
//                     file; REMOVED 1: the files were removed
//   F REASON          the request could not be carried out (the worker goes on)
//   X REASON          the analysis did not end and the worker ends with it: it
//                     ran over its time limit (its partial files removed) or
//                     the engine stopped abnormally (its report and message
//                     file marked incomplete). Requests sent after it are
//                     not read.
// The end of the standard input, SIGINT, SIGTERM or SIGHUP, and the end of
// the caller while an analysis runs, stop the analysis at once (its partial
// files removed), remove the private folder and end the worker. A worker
// killed outright (SIGKILL) leaves its folder to the caller.
namespace worker {

// What the signal handlers need, as fixed C strings: a handler may not
// allocate. The files of the deck in progress are set before `in_deck`.
char folder[4096];
int folder_fd = -1;
char files[4][4096];  // input, report, plot, messages
char timeout_answer[] = "X the analysis ran over its time limit and was stopped; its partial files were removed\n";
char crash_answer[65][160];
char crash_note[65][160];
int answer_fd = 1;
volatile std::sig_atomic_t in_deck = 0;
alignas(16) char alt_stack[1 << 16];

// (write_full, which handlers use too: it only calls write.)
void write_text(int fd, const char* text) { write_full(fd, text, std::strlen(text)); }

void remove_partial_files() {
  for (int k = 1; k < 4; ++k) unlink(files[k]);
}

// Empties and removes the private folder (its files only: it holds no folder).
void remove_folder() {
  if (folder_fd < 0) return;
  alignas(8) char buf[8192];
  for (;;) {
    lseek(folder_fd, 0, SEEK_SET);
    const long got = syscall(SYS_getdents64, folder_fd, buf, sizeof buf);
    if (got <= 0) break;
    int removed = 0;
    for (long at = 0; at < got;) {
      const auto* d = reinterpret_cast<const dirent64*>(buf + at);
      at += d->d_reclen;
      if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
      if (unlinkat(folder_fd, d->d_name, 0) == 0) ++removed;
    }
    if (removed == 0) break;
  }
  close(folder_fd);
  folder_fd = -1;
  rmdir(folder);
}

extern "C" void on_time_limit(int) {
  if (!in_deck) return;
  remove_partial_files();
  write_text(answer_fd, timeout_answer);
  remove_folder();
  _exit(0);
}

extern "C" void on_stop(int) {
  if (in_deck) remove_partial_files();
  remove_folder();
  _exit(0);
}

// Standard input readable or closed while an analysis runs: a closed one
// (the caller gone) stops the analysis.
extern "C" void on_input(int) {
  const int saved = errno;
  pollfd p{0, POLLIN, 0};
  if (poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR)) != 0 && in_deck) on_stop(SIGHUP);
  errno = saved;
}

extern "C" void on_crash(int sig) {
  if (in_deck && sig > 0 && sig < 65) {
    for (int k : {1, 3}) {
      const int fd = open(files[k], O_WRONLY | O_APPEND | O_CLOEXEC);
      if (fd >= 0) write_text(fd, crash_note[sig]), close(fd);
    }
    write_text(answer_fd, crash_answer[sig]);
  }
  remove_folder();
  raise(sig);  // the handler was reset: the worker ends by the signal
}

void install_handlers() {
  stack_t ss{};
  ss.ss_sp = alt_stack;
  ss.ss_size = sizeof alt_stack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGALRM, SIGIO}) sigaddset(&sa.sa_mask, s);
  sa.sa_flags = SA_RESTART;
  sa.sa_handler = on_stop;
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
  sa.sa_handler = on_time_limit;
  sigaction(SIGALRM, &sa, nullptr);
  sa.sa_handler = on_input;
  sigaction(SIGIO, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);  // a closed pipe is seen as a failed write
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    const std::string why = std::string("signal ") + strsignal(s);
    std::snprintf(crash_note[s], sizeof crash_note[s], "%s", incomplete_note(why).c_str());
    std::snprintf(crash_answer[s], sizeof crash_answer[s], "X the engine stopped abnormally (%s)\n", why.c_str());
    struct sigaction c {};
    sigemptyset(&c.sa_mask);
    c.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    c.sa_handler = on_crash;
    sigaction(s, &c, nullptr);
  }
}

void arm_timer(double seconds) {
  itimerval t{};
  if (seconds > 0) {
    const double whole = std::min(seconds, 1e9);
    t.it_value.tv_sec = static_cast<time_t>(whole);
    t.it_value.tv_usec = static_cast<suseconds_t>((whole - static_cast<double>(t.it_value.tv_sec)) * 1e6);
    if (t.it_value.tv_sec == 0 && t.it_value.tv_usec == 0) t.it_value.tv_usec = 1;
  }
  setitimer(ITIMER_REAL, &t, nullptr);
}

}  // namespace worker

int cmd_worker() {
  using namespace worker;
  // Answers go to the caller on their own descriptor; what the engine may
  // print goes to the standard error.
  answer_fd = fcntl(1, F_DUPFD_CLOEXEC, 10);
  if (answer_fd < 0 || dup2(2, 1) < 0) {
    std::fprintf(stderr, "kavro: cannot set up the worker's answers: %s\n", std::strerror(errno));
    return 3;
  }
  std::string tmpl = (work_root() / "kavro-XXXXXX").string();
  if (tmpl.size() >= sizeof folder || !mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "kavro: cannot create a working directory: %s\n", std::strerror(errno));
    return 3;
  }
  std::memcpy(folder, tmpl.c_str(), tmpl.size() + 1);
  folder_fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  install_handlers();
  if (folder_fd < 0 || chdir(folder) != 0) {
    std::fprintf(stderr, "kavro: cannot use the working directory %s: %s\n", folder, std::strerror(errno));
    remove_folder();
    rmdir(folder);
    return 3;
  }
  // SIGIO tells of the caller's end while an analysis runs (requests
  // through a pipe, as a caller sends them; never a terminal's settings).
  struct stat in_stat {};
  if (fstat(0, &in_stat) == 0 && S_ISFIFO(in_stat.st_mode)) {
    fcntl(0, F_SETOWN, getpid());
    fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_ASYNC);
  }
  const std::string banner = std::string("kavro worker 2 ") + folder + "\n";
  write_text(answer_fd, banner.c_str());
  bool fresh = true;    // nothing ran in this process yet
  std::string pending;  // bytes of standard input not yet used
  std::string reply, blob;
  char buf[65536];
  const auto answer = [&](const std::string& text) { return write_full(answer_fd, text.data(), text.size()); };
  const char* bad_request = "F the request is not RUN, seconds, flags, four file names and the deck's size, separated by tabs\n";
  for (;;) {
    const std::size_t nl = pending.find('\n');
    if (nl == std::string::npos || pending.size() < nl + 1) {
      const ssize_t got = read(0, buf, sizeof buf);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;  // the caller is gone
      pending.append(buf, static_cast<std::size_t>(got));
      continue;
    }
    std::string_view line(pending.data(), nl);
    std::string_view f[8];
    std::size_t nf = 0;
    for (std::size_t a = 0; nf < 9;) {
      const std::size_t b = line.find('\t', a);
      if (nf == 8) {
        ++nf;  // more than eight fields
        break;
      }
      f[nf++] = line.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a);
      if (b == std::string_view::npos) break;
      a = b + 1;
    }
    std::size_t deck_bytes = 0;
    const bool sized = nf == 8 && !f[7].empty() &&
                       std::from_chars(f[7].data(), f[7].data() + f[7].size(), deck_bytes).ptr == f[7].data() + f[7].size();
    if (!sized || deck_bytes > (64u << 20)) {
      pending.erase(0, nl + 1);
      if (!answer(bad_request)) break;
      continue;
    }
    if (pending.size() < nl + 1 + deck_bytes) {  // the rest of the deck
      const ssize_t got = read(0, buf, sizeof buf);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      pending.append(buf, static_cast<std::size_t>(got));
      continue;
    }
    const std::string seconds_text(f[1]);
    char* end = nullptr;
    const double seconds = std::strtod(seconds_text.c_str(), &end);
    std::string file[4];
    for (int k = 0; k < 4; ++k) file[k] = f[3 + k];
    const bool remove = f[2].find('r') != std::string_view::npos;
    const bool run = f[0] == "RUN";
    const std::string_view deck(pending.data() + nl + 1, deck_bytes);
    std::string fault;
    if (!run || end == seconds_text.c_str() || *end != '\0' || !(seconds >= 0)) {
      fault = bad_request;
    } else if (const auto longer = std::find_if(file, file + 4, [](const std::string& s) { return s.size() > 256; });
               longer != file + 4) {
      fault = "F path longer than 256 characters: " + *longer + "\n";
    } else if (deck_bytes > 0) {  // the deck comes with the request
      const int fd = open(file[0].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      const bool ok = fd >= 0 && write_full(fd, deck.data(), deck.size());
      const int err = errno;
      if (fd >= 0 && close(fd) != 0) unlink(file[0].c_str());
      if (!ok) fault = "F cannot write the deck to " + file[0] + ": " + std::strerror(err) + "\n";
    }
    if (fault.empty()) {
      const std::string names = file[0] + '\n' + file[1] + '\n' + file[2] + '\n' + file[3] + '\n';
      const int fd = open("NAMES.DAT", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      const bool ok = fd >= 0 && write_full(fd, names.data(), names.size());
      if ((fd >= 0 && close(fd) != 0) || !ok) fault = "F cannot write NAMES.DAT in the working directory\n";
    }
    pending.erase(0, nl + 1 + deck_bytes);
    if (!fault.empty()) {
      if (!answer(fault)) break;
      continue;
    }
    for (int k = 0; k < 4; ++k) std::memcpy(files[k], file[k].c_str(), file[k].size() + 1);
    if (fresh) kavro::assume_fresh_engine_state();  // tables still hold their initial values
    fresh = false;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    in_deck = 1;
    if (seconds > 0) arm_timer(seconds);
    const int32_t status = KGO(KAVRO_INTERFACE_VERSION);
    if (seconds > 0) arm_timer(0);
    in_deck = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const uint32_t flags = read_back(file, status, remove, blob);
    reply = "S " + std::to_string(status) + " " + std::to_string(blob.size()) + " " + std::to_string(flags & 1) +
            " " + std::to_string((flags >> 1) & 1) + "\n";
    reply += blob;
    if (!answer(reply)) break;
  }
  remove_folder();
  return 0;
}

// `kavro check DECK...`: each deck read and echoed with its checks, one
// after the other, in a private folder that is removed afterwards.
int cmd_check(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "kavro: no input file given\n%s", kUsage);
    return 3;
  }
  catch_interruptions();
  int worst = 0;
  for (int k = 2; k < argc && !g_interrupted; ++k) {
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
      if (g_interrupted) kill(job.pid, SIGKILL);  // Ctrl-C: the engine stops with the check
    }
    if (g_interrupted) {
      fs::remove_all(job.work, ec);
      std::printf("kavro: %s: check interrupted\n", job.input.c_str());
      return 3;
    }
    worst = std::max(worst, finish(job, wstatus, true));
  }
  if (g_interrupted) {  // between two decks: the rest are not checked
    std::printf("kavro: check interrupted\n");
    return 3;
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
  if (cmd == "group") { int cmd_group(int, char**); return cmd_group(argc, argv); }
  if (cmd == "check") return cmd_check(argc, argv);
  if (cmd == "worker" && argc == 2) return cmd_worker();
  std::fprintf(stderr, "kavro: unknown command %s\n%s", cmd.c_str(), kUsage);
  return 3;
}
