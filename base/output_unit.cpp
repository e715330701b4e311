#include "base/output_unit.h"

#include <stdio.h>

#include <cstddef>
#include <cstring>

namespace kavro {

bool OutputUnit::open(const std::string& path) {
  close();
  f_ = std::fopen(path.c_str(), "w");
  lines_ = 0;
  muted_ = false;
  fields_seen_ = fmt::non_finite_fields();
  non_finite_line_ = 0;
  non_finite_text_.clear();
  return f_ != nullptr;
}

void OutputUnit::close() {
  if (line_.size() != 0) line_.end();
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

namespace {

// n characters onto the stream: into its buffer at once when they fit in
// the room the stream leaves there (what putc_unlocked does for one
// character; a stream that is unbuffered, line-buffered or not yet written
// leaves none), else through fwrite_unlocked.
inline void put_chars(std::FILE* out, const char* text, std::size_t n) {
  if (n == 0) return;
#ifdef __GLIBC__
  const std::ptrdiff_t room = out->_IO_write_end - out->_IO_write_ptr;
  if (room > 0 && static_cast<std::size_t>(room) >= n) {
    char* to = out->_IO_write_ptr;
    out->_IO_write_ptr = to + n;
    std::memcpy(to, text, n);
    return;
  }
#endif
  fwrite_unlocked(text, 1, n, out);
}

}  // namespace

// One unit is written by one thread: the stream's lock is not needed.
void OutputUnit::emit(const std::string& text) {
  if (muted_) return;
  std::FILE* out = f_ ? f_ : stderr;
  put_chars(out, text.data(), text.size());
  putc_unlocked('\n', out);
  written(text.data(), text.size());
}

void OutputUnit::emit_line(const char* text, std::size_t size) {
  if (muted_) return;
  written(text, size);
  put_chars(f_ != nullptr ? f_ : stderr, text, size + 1);  // the line and its newline
}

void OutputUnit::noted(const char* text, std::size_t size) {
  fields_seen_ = fmt::non_finite_fields();
  if (non_finite_line_ == 0) {
    non_finite_line_ = lines_;
    non_finite_text_.assign(text, size);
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
