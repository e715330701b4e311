// kavro: the command-line front end of the engine. main only chooses the
// command:
//
//   kavro run DECK... [--out DIR] [--jobs N] [--timeout SECONDS]   (cli/run.cpp)
//   kavro check DECK...                                            (cli/check.cpp)
//   kavro worker   (the engine process of the Python package's studies, cli/worker.cpp)
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/job.h"
#include "engine/kgo.h"

int cmd_group(int argc, char** argv);  // cli/group.cpp: the pile group under a rigid cap

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kavro::cli::kUsage, stderr);
    return 3;
  }
  std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    std::fputs(kavro::cli::kUsage, stdout);
    return 0;
  }
  if (cmd == "--version") {
    std::printf("kavro %s (engine %s, interface %d)\n", "0.1.0", kavro::kProgramVersion, KAVRO_INTERFACE_VERSION);
    return 0;
  }
  kavro::cli::hold_engines_for_tests();
  int code = -1;
  if (cmd == "run") code = kavro::cli::cmd_run(argc, argv);
  if (cmd == "group") code = cmd_group(argc, argv);
  if (cmd == "check") code = kavro::cli::cmd_check(argc, argv);
  if (cmd == "worker" && argc == 2) code = kavro::cli::cmd_worker();
  if (code >= 0) {
    // The status lines are the command's output too: one that could not be
    // written is a failure (the worker's answers go their own way).
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "kavro: cannot write the standard output: %s\n", std::strerror(errno));
      return 3;
    }
    return code;
  }
  std::fprintf(stderr, "kavro: unknown command %s\n%s", cmd.c_str(), kavro::cli::kUsage);
  return 3;
}
