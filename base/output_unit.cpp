#include "base/output_unit.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>

namespace kavro {

namespace {

const char* unit_words(int number) {
  switch (number) {
    case 6: return "the output report file";
    case 7: return "the plot output file";
    case 8: return "the runtime message file";
    default: return "an output file";
  }
}

// The first failed write: what, the file's name, the words of the error.
std::string g_failed_what, g_failed_path, g_failed_why, g_write_failure;

// Writes all of `text` to `fd`, retried after interruptions. False (errno
// set) on a failure.
bool write_all(int fd, const char* text, std::size_t n) {
  while (n > 0) {
    const ssize_t put = ::write(fd, text, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    text += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

// Creates the staging file of `path` for writing. -1 (errno set) when it
// cannot be made or `path` is a folder.
int create_staged(const std::string& path, const std::string& staged) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return -1;
  }
  return ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
}

// Units whose file is an unnamed file of its folder (O_TMPFILE): -1 while
// it is written, then a descriptor of it kept open from finish() for
// publish() to give it a name. A unit missing here writes a named staging
// file (a file system without unnamed files) or its file directly.
std::unordered_map<const OutputUnit*, int>& unnamed() {
  static std::unordered_map<const OutputUnit*, int> m;
  return m;
}

std::string fd_link(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed file in the folder of `path`, for writing, when the file system
// and /proc allow one to be given a name later; -1 otherwise.
int create_unnamed(const std::string& path) {
#ifdef O_TMPFILE
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
  const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (::access(fd_link(fd).c_str(), F_OK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
#else
  (void)path;
  return -1;
#endif
}

}  // namespace

std::string staging_path(const std::string& path, long pid) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string tail = ".kavro-" + std::to_string(pid);
  std::string staged = "." + name + tail + ".part";
  if (staged.size() > 255) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(std::hash<std::string>{}(name)));
    staged = ".kavro-" + std::to_string(pid) + "-" + hash + ".part";
  }
  return dir + staged;
}

std::string write_error_words(int err) {
  switch (err) {
    case ENOSPC: return "no space left on the device";
    case EDQUOT: return "the disk quota is exceeded";
    case EFBIG: return "the file would exceed the largest file size allowed";
    case EIO: return "an input/output error of the device";
    case EROFS: return "the file system is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT: return "the folder does not exist";
    case EISDIR: return "a folder has that name";
    default: {
      std::string w = std::strerror(err);
      if (!w.empty()) w[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(w[0])));
      return w;
    }
  }
}

void note_write_failure(const std::string& what, const std::string& path, int err) {
  if (!g_write_failure.empty()) return;
  g_failed_what = what;
  g_failed_path = path;
  g_failed_why = write_error_words(err);
  g_write_failure = "cannot write " + what + " " + path + ": " + g_failed_why;
}

const std::string& write_failure() { return g_write_failure; }
std::string write_failure_sentence() {
  if (g_write_failure.empty()) return {};
  return "Cannot write " + g_failed_what + " \"" + g_failed_path + "\": " + g_failed_why + ".";
}
void clear_write_failure() { g_write_failure.clear(); }

bool write_whole_file(const std::string& path, const std::string& text, const char* what) {
  const std::string staged = staging_path(path, static_cast<long>(::getpid()));
  const int fd = create_staged(path, staged);
  if (fd < 0) {
    note_write_failure(what, path, errno);
    return false;
  }
  bool ok = write_all(fd, text.data(), text.size()) && ::fdatasync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(staged.c_str(), path.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(staged.c_str());
    note_write_failure(what, path, err);
  }
  return ok;
}

bool OutputUnit::open(const std::string& path) { return start(path, false); }
bool OutputUnit::open_staged(const std::string& path) { return start(path, true); }

bool OutputUnit::start(const std::string& path, bool staged_mode) {
  close();
  lines_ = 0;
  muted_ = false;
  fields_seen_ = fmt::non_finite_fields();
  non_finite_line_ = 0;
  non_finite_text_.clear();
  unnamed().erase(this);
  std::string staged = staged_mode ? staging_path(path, static_cast<long>(::getpid())) : std::string();
  // A run's file is best written as an unnamed file, which a process that
  // ends before publishing it leaves nowhere; else under its staging name.
  int fd = -1;
  if (staged_mode) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return false;
    }
    fd = create_unnamed(path);
    if (fd >= 0) unnamed()[this] = -1;
  }
  if (fd < 0)
    fd = staged_mode ? create_staged(path, staged) : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  f_ = ::fdopen(fd, "w");
  if (f_ == nullptr) {
    const int err = errno;
    ::close(fd);
    if (unnamed().erase(this) == 0) ::unlink(staged_mode ? staged.c_str() : path.c_str());
    errno = err;
    return false;
  }
  final_ = path;
  staged_ = std::move(staged);
  return true;
}

bool OutputUnit::finish() {
  if (line_.size() != 0) line_.end();
  if (f_ == nullptr) return true;
  bool ok = std::fflush(f_) == 0 && !std::ferror(f_);
  int err = errno;
  if (ok && ::fdatasync(::fileno(f_)) != 0) ok = false, err = errno;
  const auto at = unnamed().find(this);
  if (at != unnamed().end()) at->second = ::fcntl(::fileno(f_), F_DUPFD_CLOEXEC, 3);  // to name it later
  if (std::fclose(f_) != 0 && ok) ok = false, err = errno;
  f_ = nullptr;
  if (!ok) note_write_failure(unit_words(number_), final_, err == 0 ? EIO : err);
  return ok;
}

bool OutputUnit::publish() {
  if (staged_.empty()) return true;
  const auto at = unnamed().find(this);
  if (at != unnamed().end()) {  // named first under its staging name (the final name may exist: no link over it)
    const int fd = at->second;
    unnamed().erase(at);
    ::unlink(staged_.c_str());
    const bool linked = fd >= 0 && ::linkat(AT_FDCWD, fd_link(fd).c_str(), AT_FDCWD, staged_.c_str(), AT_SYMLINK_FOLLOW) == 0;
    const int err = fd >= 0 ? errno : EBADF;
    if (fd >= 0) ::close(fd);
    if (!linked) {
      note_write_failure(unit_words(number_), final_, err);
      staged_.clear();
      return false;
    }
  }
  const bool ok = ::rename(staged_.c_str(), final_.c_str()) == 0;
  if (!ok) {
    note_write_failure(unit_words(number_), final_, errno);
    ::unlink(staged_.c_str());
  }
  staged_.clear();
  return ok;
}

void OutputUnit::discard(bool final_too) {
  if (f_ != nullptr) std::fclose(f_);
  f_ = nullptr;
  if (const auto at = unnamed().find(this); at != unnamed().end()) {
    if (at->second >= 0) ::close(at->second);
    unnamed().erase(at);
  } else if (!staged_.empty()) {
    ::unlink(staged_.c_str());
  }
  staged_.clear();
  if (final_too && !final_.empty()) ::unlink(final_.c_str());
}

void OutputUnit::close() {
  if (f_ == nullptr) {
    if (line_.size() != 0) line_.end();
    return;
  }
  if (finish())
    publish();
  else
    discard(false);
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
