// The engine's text output units: the report (unit 6), the plot output file
// (unit 7) and the runtime message file (unit 8). A unit that is not
// connected to a named file writes to the standard error stream, so that
// messages of a run that stopped before its files were open are not lost.
//
// A run's file (open_staged) is written whole or not at all: it is written under a
// staging name in the folder of its final name (staging_path), and only
// when it is complete, flushed to the disk and closed without an error is
// it renamed to its final name, replacing whatever stood there (a link is
// replaced, never written through). A process that ends before leaves at
// most its staging file; a file under a final name is always complete.
#pragma once
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/fortran_format.h"

namespace kavro {

class OutputUnit final : public fmt::LineSink {
 public:
  explicit OutputUnit(int number) : number_(number), line_(this) {}
  OutputUnit(const OutputUnit&) = delete;
  OutputUnit& operator=(const OutputUnit&) = delete;

  // Creates or replaces the file `path` and writes it directly. False, with
  // errno set, when it cannot be created.
  bool open(const std::string& path);
  // Starts the file whose final name is `path` under its staging name (the
  // run files). False, with errno set, when it cannot be created (or `path`
  // is a folder).
  bool open_staged(const std::string& path);
  // finish(), then publish() when it succeeded, else discard(false).
  void close();
  // Ends the pending line, flushes the file to the disk and closes it.
  // False when any write, the flush or the close failed: the failure is
  // then noted (see write_failure) and the file is not published.
  bool finish();
  // Renames the finished file to its final name (nothing to do for a file
  // written directly). False (and noted) when the rename fails; the staging
  // file is then removed.
  bool publish();
  // Removes the staging file, and the file under the final name too when
  // `final_too` is set (a stale file of an earlier run must not pass for
  // this run's output).
  void discard(bool final_too);
  bool is_open() const { return f_ != nullptr; }
  int number() const { return number_; }

  // The line under construction; line().....end() writes it.
  fmt::Line& line() { return line_; }
  // Writes one whole line (any text already pending on the current line
  // comes first).
  void put(std::string_view text);
  // Writes n empty lines.
  void blank(int n = 1);
  // Writes each text as a line; an empty text is an empty line.
  void lines(std::initializer_list<std::string_view> texts);
  void flush();
  // While muted the unit writes nothing (the check of the input keeps the
  // report of the steps past the echo to itself).
  void mute(bool on) { muted_ = on; }

  void emit(const std::string& line) override;
  void emit_line(const char* text, std::size_t size) override;

  // The first line written since open() that holds a field whose value is
  // not finite (line number 0: none), and its text.
  long first_non_finite_line() const { return non_finite_line_; }
  const std::string& first_non_finite_text() const { return non_finite_text_; }

 private:
  // Counts the line just written and notes it when it holds a field whose
  // value is not finite.
  void written(const char* text, std::size_t size) {
    ++lines_;
    if (fmt::non_finite_fields() != fields_seen_) noted(text, size);
  }
  void noted(const char* text, std::size_t size);
  bool start(const std::string& path, bool staged_mode);

  int number_;
  std::FILE* f_ = nullptr;
  std::string final_;   // the final name of the file started by open()
  std::string staged_;  // its staging name; empty once published or removed
  fmt::Line line_;
  long lines_ = 0;           // lines written since open()
  long fields_seen_ = 0;     // fmt::non_finite_fields() at the last line
  long non_finite_line_ = 0;
  std::string non_finite_text_;
  bool muted_ = false;
};

// The staging name of the output file `path` written by process `pid`: a
// hidden file in the same folder, ".NAME.kavro-PID.part" (or
// ".kavro-PID-HASH.part" when that name would be too long for a folder
// entry). The kavro command computes it to remove what an engine it stopped
// left behind.
std::string staging_path(const std::string& path, long pid);

// The first failed write of the run's output files since
// clear_write_failure(): "cannot write the output report file NAME: no
// space left on the device" (empty: none). `what` names the file, `err` is
// the errno value.
void note_write_failure(const std::string& what, const std::string& path, int err);
const std::string& write_failure();
// The same as a sentence of a message block: "Cannot write the output report
// file "NAME": no space left on the device." (empty: none).
std::string write_failure_sentence();
void clear_write_failure();
// The words of an errno value of a failed write ("no space left on the device").
std::string write_error_words(int err);

// Writes `text` as the whole file `path`, through a staging file (as an
// output unit does). False, with the failure noted, when it cannot.
bool write_whole_file(const std::string& path, const std::string& text, const char* what);

OutputUnit& report_unit();   // unit 6
OutputUnit& plot_unit();     // unit 7
OutputUnit& runtime_unit();  // unit 8

}  // namespace kavro
