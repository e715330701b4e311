// kavro group FILE [--out DIR]: the analysis of a pile group under a rigid
// cap, described by the JSON file FILE. Writes DIR/NAME.group.json and
// DIR/NAME.group.report (NAME: FILE's stem; DIR: the current directory by
// default). Exit status: 0 normal, 1 warnings, 2 input error, 3 otherwise.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/job.h"
#include "group/cap_solver.h"
#include "group/description.h"
#include "group/group_output.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kGroupUsage = "Usage: kavro group FILE [--out DIR]\n";

// Writes TEXT to PATH whole or not at all: under a hidden name in the same
// folder, flushed to the disk, then renamed into place (a link standing at
// PATH is replaced, never written through). On failure WHY holds the reason
// and no file of that name is left.
bool write_file(const fs::path& path, const std::string& text, std::string& why) {
  std::string name(1, '.');
  name.append(path.filename().string()).append(".kavro-").append(std::to_string(::getpid())).append(".part");
  const fs::path part = path.parent_path() / name;
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = kavro::cli::write_full(fd, text.data(), text.size());
  if (!ok) why = std::strerror(errno ? errno : EIO);
  if (ok && ::fdatasync(fd) != 0) ok = false, why = std::strerror(errno);
  if (::close(fd) != 0 && ok) ok = false, why = std::strerror(errno);
  if (ok && ::rename(part.c_str(), path.c_str()) != 0) ok = false, why = std::strerror(errno);
  if (!ok) ::unlink(part.c_str());
  return ok;
}

// Removes the scratch folder of the piles' files (one level of plain files).
void remove_scratch(const std::string& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace

int cmd_group(int argc, char** argv) {
  std::string file, out = ".";
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::fputs(kGroupUsage, stdout);
      return 0;
    } else if (file.empty() && !a.empty() && a[0] != '-') {
      file = a;
    } else {
      std::fprintf(stderr, "kavro group: unexpected argument \"%s\"\n%s", a.c_str(), kGroupUsage);
      return 3;
    }
  }
  if (file.empty()) {
    std::fputs(kGroupUsage, stderr);
    return 3;
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out, ec)) {
    std::fprintf(stderr, "kavro group: cannot create the output folder \"%s\"\n", out.c_str());
    return 3;
  }
  const std::string name = fs::path(file).stem().string();
  const fs::path json_path = fs::path(out) / (name + ".group.json");
  const fs::path report_path = fs::path(out) / (name + ".group.report");

  kavro::group::Description d;
  kavro::group::GroupResult r;
  std::string error;
  if (!kavro::group::Read_Description(file, d, error)) {
    r.exit_status = 2;
    r.error = error;
  } else {
    std::string scratch = (fs::path(out) / (name + ".group.XXXXXX")).string();
    if (!mkdtemp(scratch.data())) {
      std::fprintf(stderr, "kavro group: cannot create a scratch folder in \"%s\"\n", out.c_str());
      return 3;
    }
    r = kavro::group::Solve_Group(d, scratch);
    remove_scratch(scratch);
  }
  if (!r.error.empty()) std::fprintf(stderr, "kavro group: %s: %s\n", file.c_str(), r.error.c_str());
  for (const auto& L : r.loads)
    if (L.status != "converged")
      std::fprintf(stderr, "kavro group: %s: load case \"%s\": %s: %s\n", file.c_str(), L.name.c_str(),
                   L.status.c_str(), L.message.c_str());
  std::string why;
  const fs::path* failed = nullptr;
  if (!write_file(json_path, kavro::group::Group_Json(d, r), why)) failed = &json_path;
  else if (!write_file(report_path, kavro::group::Group_Report(file, d, r), why)) failed = &report_path;
  if (failed) {
    std::error_code ec;
    fs::remove(json_path, ec);  // the results are kept together or not at all
    std::fprintf(stderr, "kavro group: cannot write \"%s\": %s; none of its output files was kept\n",
                 failed->string().c_str(), why.c_str());
    return 3;
  }
  return r.exit_status;
}
