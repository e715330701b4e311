// The commands of `kavro`: each returns the command's exit status.
#pragma once

namespace kavro::cli {

int cmd_run(int argc, char** argv);    // kavro run DECK... [--out DIR] [--jobs N] [--timeout SECONDS]
int cmd_check(int argc, char** argv);  // kavro check DECK...
int cmd_worker();                      // kavro worker

}  // namespace kavro::cli
