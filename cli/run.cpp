// `kavro run DECK... [--out DIR] [--jobs N] [--timeout SECONDS]`: writes
// DIR/STEM.report, DIR/STEM.plot and DIR/STEM.messages for each deck. The
// analyses run in N engine processes forked from the command (the engine's
// state is process-wide, so the command never runs it itself); each engine
// process has a private working directory holding its NAMES.DAT and analyses
// one deck after another, each from a freshly initialised state.
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/commands.h"
#include "cli/job.h"
#include "engine/kgo.h"
#include "engine/run_state.h"
#include "base/output_unit.h"

namespace kavro::cli {
namespace {

constexpr int kMaxJobs = 1024;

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
// answer: the status, 32-bit, then a 32-bit length and the words of a failed
// write of the run's files (none: length 0).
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
    const std::string& failure = kavro::write_failure();
    std::string answer(sizeof status + 4, '\0');
    const uint32_t len = static_cast<uint32_t>(std::min<std::size_t>(failure.size(), 4000));
    std::memcpy(answer.data(), &status, sizeof status);
    std::memcpy(answer.data() + sizeof status, &len, 4);
    answer.append(failure, 0, len);
    if (!write_full(out, answer.data(), answer.size())) _exit(0);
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
    signal(SIGXFSZ, SIG_IGN);  // a file size limit is a failed write, not the end of the engine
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

// The answer of an engine whose pipe is readable: true with the status (and
// the words of a failed write, if any), false when the engine died;
// `wstatus` then tells how.
bool take_answer(Engine& e, int32_t& status, std::string& failure, int& wstatus) {
  uint32_t len = 0;
  if (read_full(e.from, &status, sizeof status) && read_full(e.from, &len, sizeof len) && len <= 4000) {
    failure.resize(len);
    if (len == 0 || read_full(e.from, failure.data(), len)) return true;
  }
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
// (interrupted or over its time limit) by the engine process `engine`: its
// staging files, and any file under the final names (of an earlier run).
void remove_outputs(const Job& job, pid_t engine) {
  for (const fs::path& p : {job.report, job.plot, job.msgs}) {
    if (engine > 0) unlink(kavro::staging_path(p.string(), engine).c_str());
    unlink(p.c_str());
  }
}

// The files of a deck whose engine process `engine` died: the report and
// message file it had begun are published with a closing line that says
// they are incomplete; its plot file, which has no place for such a line,
// is removed, and so is any file of an earlier run under these names.
void mark_incomplete(const Job& job, pid_t engine, const std::string& why) {
  for (const fs::path& p : {job.report, job.msgs}) {
    const std::string staged = kavro::staging_path(p.string(), engine);
    const int fd = open(staged.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
      unlink(p.c_str());
      continue;
    }
    const std::string note = incomplete_note(why);
    const bool ok = write_full(fd, note.data(), note.size()) && fsync(fd) == 0;
    if (close(fd) == 0 && ok && rename(staged.c_str(), p.c_str()) == 0) continue;
    unlink(staged.c_str());
    unlink(p.c_str());
  }
  unlink(kavro::staging_path(job.plot.string(), engine).c_str());
  unlink(job.plot.c_str());
}

// The status line of a deck whose engine answered; returns its exit code.
int say_status(const Job& job, int32_t status, const std::string& failure, bool said_out) {
  if (!failure.empty()) {
    std::printf("kavro: %s %s (status %d): %s; none of its output files was kept\n", job.input.c_str(),
                status_words(status).c_str(), status, failure.c_str());
  } else {
    std::printf("kavro: %s %s (status %d); report: %s%s\n", job.input.c_str(), status_words(status).c_str(), status,
                job.report.c_str(), said_out ? "" : " (next to the input; --out DIR writes elsewhere)");
  }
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

}  // namespace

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
  std::string failure;  // the words of a failed write in an engine's answer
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
    // A signal that comes after the test above still wakes the wait.
    if (g_interrupt_fd >= 0) {
      fds.push_back({g_interrupt_fd, POLLIN, 0});
      fd_engine.push_back(Engine::kIdle);
    }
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
      if (fd_engine[f] == Engine::kIdle) continue;  // the interruption's descriptor
      Engine& e = engines[fd_engine[f]];
      const std::size_t i = e.job;
      if (fds[f].revents != 0) {
        int32_t status = 0;
        int wstatus = 0;
        const pid_t engine = e.pid;
        if (take_answer(e, status, failure, wstatus)) {
          e.job = Engine::kIdle;
          codes[i] = say_status(jobs[i], status, failure, said_out);
          ran[i] = true;
          continue;
        }
        stop_engine(e, true);
        if (is_interruption(wstatus)) {  // the terminal's Ctrl-C reached the engine first
          g_interrupted = WTERMSIG(wstatus);
          remove_outputs(jobs[i], engine);
          std::printf("kavro: %s: interrupted; its partial output files were removed\n", jobs[i].input.c_str());
          ++stopped_early;
          continue;
        }
        const std::string why = death_words(wstatus);
        mark_incomplete(jobs[i], engine, why);
        std::printf("kavro: %s: the engine stopped abnormally (%s)\n", jobs[i].input.c_str(), why.c_str());
        std::fflush(stdout);
        codes[i] = 3;
        ran[i] = true;
      } else if (e.deadline > 0 && now_seconds() >= e.deadline) {
        const pid_t engine = e.pid;
        stop_engine(e, true);
        remove_outputs(jobs[i], engine);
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
      const pid_t engine = e.pid;
      stop_engine(e, true);
      remove_outputs(jobs[i], engine);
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

}  // namespace kavro::cli
