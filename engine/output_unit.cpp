/*
 * Each OutputUnit writes lines to the file it opened or, while none is open, to stderr.
 * report_unit, plot_unit and runtime_unit give the three process-wide units, numbered 6, 7 and 8.
 * emit counts every line and keeps the number and text of the first line after which fmt's count
 * of non-finite fields changed.
 */
#include "engine/output_unit.h"

#include <stdio.h>

namespace kavro {

bool OutputUnit::open(const std::string& path) {
  close();
  f_ = std::fopen(path.c_str(), "w");
  lines_ = 0;
  // Taking the current count as the baseline means only fields formatted after this open mark a
  // line.
  fields_seen_ = fmt::non_finite_fields();
  non_finite_line_ = 0;
  non_finite_text_.clear();
  return f_ != nullptr;
}

void OutputUnit::close() {
  // A partly built line is ended first so that its text is written before the file closes.
  if (!line_.str().empty()) line_.end();
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

void OutputUnit::emit(const std::string& text) {
  std::FILE* out = f_ ? f_ : stderr;
  // One unit is written by one thread: the stream's lock is not needed.
  fwrite_unlocked(text.data(), 1, text.size(), out);
  putc_unlocked('\n', out);
  ++lines_;
  const long n = fmt::non_finite_fields();
  if (n != fields_seen_) {
    fields_seen_ = n;
    if (non_finite_line_ == 0) {
      non_finite_line_ = lines_;
      non_finite_text_ = text;
    }
  }
}

void OutputUnit::put(std::string_view text) {
  line_.text(text);
  line_.end();
}

void OutputUnit::blank(int n) {
  for (int k = 0; k < n; ++k) line_.end();
}

void OutputUnit::lines(std::initializer_list<std::string_view> texts) {
  for (auto t : texts) put(t);
}

void OutputUnit::flush() {
  if (f_) std::fflush(f_);
}

OutputUnit& report_unit() {
  static OutputUnit u(6);
  return u;
}
OutputUnit& plot_unit() {
  static OutputUnit u(7);
  return u;
}
OutputUnit& runtime_unit() {
  static OutputUnit u(8);
  return u;
}

}  // namespace kavro
