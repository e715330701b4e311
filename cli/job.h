// What the commands of `kavro` share: a deck's job, the words and exit code
// of a status, the folder of the working directories, the interruption
// flag and full reads and writes of a descriptor.
#pragma once
#include <sys/types.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <string>

namespace kavro::cli {

namespace fs = std::filesystem;

extern const char* const kUsage;

// The words of an engine status in a status line ("completed normally",
// "stopped on input error 17", ...).
std::string status_words(int s);
// The command's exit code for an engine status: 0 normal, 1 warnings,
// 2 input error, 3 anything else.
int exit_code(int s);

// One deck of a run: its files and, while its engine runs, the process.
struct Job {
  std::string input;  // as given on the command line
  fs::path in, report, plot, msgs, work;
  pid_t pid = -1;
  int fd = -1;
  bool check = false;  // read and echo the deck only; the files stay in `work`
};

// Folder of the private working directories.
const fs::path& work_root();

// The signal that interrupted the run (SIGINT, SIGTERM or SIGHUP), or 0.
extern volatile std::sig_atomic_t g_interrupted;
// Ctrl-C, SIGTERM and a closed terminal set g_interrupted, make
// g_interrupt_fd readable (a wait on descriptors wakes however late the
// signal comes) and kill the process g_stop_on_interrupt (when > 0: a
// blocking wait for that process ends too); SIGPIPE is ignored.
void catch_interruptions();
extern int g_interrupt_fd;
extern volatile std::sig_atomic_t g_stop_on_interrupt;

double now_seconds();
// The whole of n bytes, retried after interruptions; false at the end of the
// input or on an error. write_full only calls write (signal handlers use it).
bool read_full(int fd, void* to, std::size_t n);
bool write_full(int fd, const void* from, std::size_t n);

// Process tests: with KAVRO_TEST_HOLD=DIR in the environment, an engine
// process whose run has opened its files writes DIR/STEM.arrived (its
// process id; STEM: the input deck's name without its extension), and then,
// when DIR/STEM.hold is a named pipe, waits until a writer opens it. The
// tests learn so when a deck has arrived and hold an engine at a known point
// without timing windows. Without the variable nothing changes.
void hold_engines_for_tests();

// The closing line of a begun file whose analysis was stopped abnormally.
std::string incomplete_note(const std::string& why);

}  // namespace kavro::cli
