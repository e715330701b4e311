// The engine's text output units: the report (unit 6), the plot output file
// (unit 7) and the runtime message file (unit 8). A unit that is not
// connected to a named file writes to the standard error stream, so that
// messages of a run that stopped before its files were open are not lost.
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

  // Creates or replaces the file. False when it cannot be created.
  bool open(const std::string& path);
  void close();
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

  int number_;
  std::FILE* f_ = nullptr;
  fmt::Line line_;
  long lines_ = 0;           // lines written since open()
  long fields_seen_ = 0;     // fmt::non_finite_fields() at the last line
  long non_finite_line_ = 0;
  std::string non_finite_text_;
  bool muted_ = false;
};

OutputUnit& report_unit();   // unit 6
OutputUnit& plot_unit();     // unit 7
OutputUnit& runtime_unit();  // unit 8

}  // namespace kavro
