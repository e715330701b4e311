#include "cli/job.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/run_files.h"
#include "model/problem_model.h"

namespace kavro::cli {

const char* const kUsage =
    "Usage: kavro run DECK... [--out DIR] [--jobs N] [--timeout SECONDS]\n"
    "       kavro check DECK...\n"
    "       kavro group FILE [--out DIR]   (a pile group under a rigid cap; kavro group --help)\n"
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

volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_stop_on_interrupt = 0;
int g_interrupt_fd = -1;
namespace {
int g_interrupt_pipe[2] = {-1, -1};
extern "C" void on_interrupt(int sig) {
  const int saved = errno;
  g_interrupted = sig;
  if (g_stop_on_interrupt > 0) kill(static_cast<pid_t>(g_stop_on_interrupt), SIGKILL);
  if (g_interrupt_pipe[1] >= 0) {
    const char one = 1;
    [[maybe_unused]] const ssize_t w = write(g_interrupt_pipe[1], &one, 1);
  }
  errno = saved;
}
}  // namespace

// Ctrl-C, SIGTERM and a closed terminal end the run in order: no further deck
// starts, the running engines are stopped and their partial files removed,
// the working folders are removed and the decks are counted.
void catch_interruptions() {
  if (g_interrupt_pipe[0] < 0 && pipe2(g_interrupt_pipe, O_CLOEXEC | O_NONBLOCK) == 0) g_interrupt_fd = g_interrupt_pipe[0];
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

std::string incomplete_note(const std::string& why) {
  return "\n\nThe analysis was stopped abnormally (" + why + "): this file is incomplete.\n";
}

namespace {

std::string g_hold_dir;

void hold_here() {
  std::string name = pm.run.InputFileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  const std::string stem = fs::path(name).stem().string();
  const std::string base = g_hold_dir + "/" + stem;
  const std::string pid = std::to_string(getpid()) + "\n";
  // Written whole before it appears: a test never reads half a number.
  const std::string part = base + ".arrived.part";
  const int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    const bool ok = write_full(fd, pid.data(), pid.size());
    if (close(fd) == 0 && ok) rename(part.c_str(), (base + ".arrived").c_str());
  }
  struct stat st {};
  const std::string hold = base + ".hold";
  if (stat(hold.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
    int h;
    while ((h = open(hold.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
    if (h >= 0) close(h);
  }
}

}  // namespace

void hold_engines_for_tests() {
  const char* dir = std::getenv("KAVRO_TEST_HOLD");
  if (dir == nullptr || *dir == '\0') return;
  g_hold_dir = dir;
  kavro::set_run_files_open_hook(hold_here);
}

}  // namespace kavro::cli
