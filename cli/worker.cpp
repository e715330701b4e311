// `kavro worker`: the engine process behind the Python package's studies.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/job.h"
#include "cli/plot_numbers.h"
#include "base/output_unit.h"
#include "engine/kgo.h"
#include "engine/run_state.h"

namespace kavro::cli {
namespace {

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
//                     the engine stopped abnormally (its files not kept;
//                     written under staging names, its report and message
//                     file are kept marked incomplete). Requests sent after
//                     it are not read.
// The deck's files are written as unnamed files (or under staging names) and
// named when the run ends (see OutputUnit): a file under its name is complete. A
// run whose files could not be written whole ends with status 272 (runtime
// error 72) and keeps none of them; the file and the reason go to the
// standard error.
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
char staged[4][4096];  // their staging names in this process (see staging_path)
char timeout_answer[] = "X the analysis ran over its time limit and was stopped; its partial files were removed\n";
char crash_answer[65][160];
char crash_note[65][160];
int answer_fd = 1;
volatile std::sig_atomic_t in_deck = 0;
alignas(16) char alt_stack[1 << 16];

// (write_full, which handlers use too: it only calls write.)
void write_text(int fd, const char* text) { write_full(fd, text, std::strlen(text)); }

// The files of a deck stopped before its end: the staging files and any
// file of an earlier run under the final names.
void remove_partial_files() {
  for (int k = 1; k < 4; ++k) unlink(staged[k]), unlink(files[k]);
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
    // The report and message file begun are published with a line that
    // says they are incomplete; the plot file is removed.
    for (int k : {1, 3}) {
      const int fd = open(staged[k], O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
      if (fd < 0) {
        unlink(files[k]);
        continue;
      }
      write_text(fd, crash_note[sig]);
      fsync(fd);
      close(fd);
      if (rename(staged[k], files[k]) != 0) unlink(staged[k]), unlink(files[k]);
    }
    unlink(staged[2]);
    unlink(files[2]);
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
  signal(SIGXFSZ, SIG_IGN);  // a file size limit is a failed write, not the end of the worker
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

}  // namespace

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
  const bool caller_pipe = fstat(0, &in_stat) == 0 && S_ISFIFO(in_stat.st_mode);
  if (caller_pipe) {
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
    for (int k = 0; k < 4; ++k) {
      std::memcpy(files[k], file[k].c_str(), file[k].size() + 1);
      const std::string s = kavro::staging_path(file[k], static_cast<long>(getpid()));
      std::snprintf(staged[k], sizeof staged[k], "%s", s.c_str());
    }
    if (fresh) kavro::assume_fresh_engine_state();  // tables still hold their initial values
    fresh = false;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    in_deck = 1;
    // A caller gone before this deck began (its SIGIO came between two decks,
    // when it stops nothing) stops the worker now.
    if (caller_pipe) on_input(SIGIO);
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

}  // namespace kavro::cli
