// The state of the engine around one call of KGO: every call starts from the
// state of a fresh process, and a run whose output holds a number that is
// not finite cannot end normally.
#pragma once

namespace kavro {
namespace input {
class LineSource;
}

// The common start of a run, of the check of the input and of a pile analysed
// many times: the header, the input, the report's banner and the input echo
// with its checks, then the model converted to computation units. The caller
// tests the error state after it.
void read_echo_and_convert(input::LineSource& src);

// Re-initialises, in place, the problem model, the error state and the work
// tables of the analysis (the tables are too large for a temporary on the
// stack), so that a call's status and output never depend on what ran
// before in the process.
void reset_engine_state();

// Declares that nothing has run in this process yet, so its tables still hold
// their initial values: the next reset_engine_state then skips clearing them,
// which would rewrite those values and touch megabytes of memory the run
// never uses. For a process forked, just before its one call, from one that
// never called the engine (the kavro command's children).
void assume_fresh_engine_state();

// When the run has not stopped but wrote a number that is not finite (NaN or
// an infinity) to one of its files: writes runtime error 61, naming the file,
// the line and its text (whose column heading or label names the quantity),
// and stops the run.
inline constexpr int kRunErrNotFinite = 61;
void check_finite_output();

}  // namespace kavro
