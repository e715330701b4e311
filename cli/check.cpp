// `kavro check DECK...`: each deck read and echoed with its checks, in an
// engine process forked for it, without analysing and without writing a file.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/job.h"
#include "base/output_unit.h"
#include "engine/kgo.h"
#include "engine/run_state.h"

namespace kavro::cli {
namespace {

// Writes the deck's private working directory with its NAMES.DAT and starts
// its engine in a child process. False (with the reason on stderr) when
// either cannot be made.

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
    signal(SIGXFSZ, SIG_IGN);  // a file size limit is a failed write, not the end of the engine
    if (chdir(job.work.c_str()) != 0) _exit(120);
    // This process is a fresh copy of one that never ran the engine: its
    // tables hold their initial values and need no clearing.
    kavro::assume_fresh_engine_state();
    int32_t status = job.check ? KCHECK(KAVRO_INTERFACE_VERSION) : KGO(KAVRO_INTERFACE_VERSION);
    // The status, then the words of a failed write of the check's files, if any.
    std::string answer(reinterpret_cast<const char*>(&status), sizeof status);
    answer.append(kavro::write_failure(), 0, 4000);
    _exit(write_full(fds[1], answer.data(), answer.size()) ? 0 : 121);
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
  const ssize_t got = read_full(job.fd, &status, sizeof status) ? sizeof status : 0;
  std::string failure;  // the words of a failed write of the check's files
  char buf[512];
  for (ssize_t n; got == sizeof status && (n = read(job.fd, buf, sizeof buf)) > 0;) failure.append(buf, static_cast<std::size_t>(n));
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
    std::printf("kavro: %s: input check %s (status %d)%s%s\n", job.input.c_str(), status_words(status).c_str(), status,
                failure.empty() ? "" : ": ", failure.c_str());
    for (const std::string& line : block) std::printf("    %s\n", line.c_str());
  } else {
    std::printf("kavro: %s %s (status %d); report: %s%s\n", job.input.c_str(), status_words(status).c_str(), status,
                job.report.c_str(), said_out ? "" : " (next to the input; --out DIR writes elsewhere)");
  }
  std::fflush(stdout);
  return exit_code(status);
}

}  // namespace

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
    // Ctrl-C: the engine stops with the check, killed by the handler (or
    // here, when the signal came before the handler knew the engine).
    g_stop_on_interrupt = job.pid;
    if (g_interrupted) kill(job.pid, SIGKILL);
    int wstatus = 0;
    while (waitpid(job.pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    g_stop_on_interrupt = 0;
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


}  // namespace kavro::cli
