#include "tests/support/golden.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "tests/support/text.h"

namespace fs = std::filesystem;

namespace kavro::test {
namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A clock reading h:mm:ss or hh:mm:ss anywhere in the line.
bool has_clock(const std::string& line) {
  for (std::size_t p = line.find(':'); p != std::string::npos; p = line.find(':', p + 1)) {
    if (p >= 1 && digit(line[p - 1]) && p + 5 < line.size() && digit(line[p + 1]) && digit(line[p + 2]) &&
        line[p + 3] == ':' && digit(line[p + 4]) && digit(line[p + 5]))
      return true;
  }
  return false;
}

// A month name, in full or in three letters, followed by a day number
// ("December 12, 2026", "Dec 12").
bool has_month_date(const std::string& line) {
  static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  for (const char* month : months) {
    const std::string full(month), brief = full.substr(0, 3);
    for (std::size_t p = line.find(brief); p != std::string::npos; p = line.find(brief, p + 1)) {
      if (p > 0 && std::isalpha(static_cast<unsigned char>(line[p - 1]))) continue;
      std::size_t q = p + 3;
      if (line.compare(p, full.size(), full) == 0) q = p + full.size();
      if (q < line.size() && std::isalpha(static_cast<unsigned char>(line[q]))) continue;
      while (q < line.size() && (line[q] == ' ' || line[q] == '.')) ++q;
      if (q < line.size() && digit(line[q])) return true;
    }
  }
  return false;
}

// An ISO date 2026-12-12 or 2026/12/12.
bool has_iso_date(const std::string& line) {
  for (std::size_t p = 0; p + 10 <= line.size(); ++p) {
    const char* s = line.c_str() + p;
    if (digit(s[0]) && digit(s[1]) && digit(s[2]) && digit(s[3]) && (s[4] == '-' || s[4] == '/') && digit(s[5]) &&
        digit(s[6]) && s[7] == s[4] && digit(s[8]) && digit(s[9]))
      return true;
  }
  return false;
}

}  // namespace

std::string mask_run_specific_lines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    const std::string line = text.substr(start, end - start);
    const bool varies = line.find("Date") != std::string::npos || line.find("Time:") != std::string::npos ||
                        line.find("Path to file locations") != std::string::npos || has_clock(line) ||
                        has_month_date(line) || has_iso_date(line);
    out += varies ? std::string("<masked: date, time or folder of this run>") : line;
    if (!last) out += '\n';
    start = end + 1;
  }
  return out;
}

std::string golden_dir() { return (fs::path(KAVRO_SOURCE_DIR) / "tests" / "golden").string(); }

std::vector<GoldenDeck> golden_decks() {
  std::vector<GoldenDeck> decks;
  const fs::path root(KAVRO_SOURCE_DIR);
  const std::pair<const char*, fs::path> groups[] = {{"examples", root / "examples"},
                                                     {"decks", root / "tests" / "decks"}};
  for (const auto& [group, dir] : groups) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      if (e.path().extension() != ".inp") continue;
      decks.push_back({group, e.path().stem().string(), e.path().string()});
    }
  }
  std::sort(decks.begin(), decks.end(), [](const GoldenDeck& a, const GoldenDeck& b) {
    return a.group != b.group ? a.group < b.group : a.stem < b.stem;
  });
  return decks;
}

CommandRun run_command(const std::string& deck_path) {
  CommandRun r;
  std::string tmpl = (fs::temp_directory_path() / "kavro-golden-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return r;
  const fs::path out = tmpl;
  const pid_t pid = fork();
  if (pid == 0) {
    // Quiet child: the command's own line on stdout and stderr is not kept.
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execl(KAVRO_CLI_PATH, KAVRO_CLI_PATH, "run", deck_path.c_str(), "--out", out.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int ws = 0;
  if (pid > 0 && waitpid(pid, &ws, 0) == pid && WIFEXITED(ws)) r.exit_code = WEXITSTATUS(ws);
  const std::string stem = fs::path(deck_path).stem().string();
  r.report = slurp(out / (stem + ".report"));
  r.plot = slurp(out / (stem + ".plot"));
  r.messages = slurp(out / (stem + ".messages"));
  std::error_code ec;
  fs::remove_all(out, ec);
  return r;
}

}  // namespace kavro::test
