// The run files: NAMES.DAT, the four files of a run, and the optional list
// of names for the moment-curvature curve files.
#pragma once
#include "input/list_reader.h"

namespace kavro {

// Runtime errors of the run files beyond the classic blocks.
inline constexpr int kRunErrInputFileUnreadable = 18;  // input data file missing or unreadable
inline constexpr int kRunErrOutputFileNotCreated = 19; // report, plot or message file cannot be created
inline constexpr int kRunErrTooManyCurveNames = 21;    // name list longer than its table
inline constexpr int kRunErrWriteFailed = 72;          // an output file could not be written whole

// Reads NAMES.DAT, opens the input data file (into `input`), the report, plot
// and runtime message files, reads and deletes M_vs_EI_report_names.txt and
// checks that the input data file is not empty. Stops the run on failure.
void Open_Run_Files(input::LineSource& input);

// A function called once the run's files are open (its report, plot and
// message files begun), or none (nullptr). The kavro command uses it to hold
// an engine there for its process tests.
using RunFilesOpenHook = void (*)();
void set_run_files_open_hook(RunFilesOpenHook hook);

// Closes the input, report, plot and runtime message files, in that order,
// each flushed to the disk. When every output file of the run was written
// whole they are published under their final names; when any write failed
// (a full disk, a quota, a file size limit) none is: the files of the run,
// and any earlier file under their names, are removed, the run stops with
// runtime error 72 and its message block goes to the standard error stream.
void Close_Run_Files(input::LineSource& input);

}  // namespace kavro
