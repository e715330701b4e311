/*
 * Supports the golden-output tests: it lists the decks, runs the kavro command on one in a child
 * process, masks lines that change from run to run, and compares two outputs number by number.
 * `compare_by_value` splits each line into a shape (its text with '#' for every number) and its
 * numbers. `pair_lines` matches lines of equal shape as a diff would. The largest golden magnitude
 * at each shape and position sets the floor that `scaled_change` divides by. `head_results` reads
 * the head values of each load case from the plot file.
 */
#include "tests/support/golden.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/support/text.h"

namespace fs = std::filesystem;

namespace kavro::test {
namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A clock reading h:mm:ss or hh:mm:ss anywhere in the line.
bool has_clock(const std::string& line) {
  // Every colon is tried. Take "12:05:33": at the colon in column 2 there is a digit before it,
  // "05" after it, a colon at p+3 and "33" at p+4 and p+5. The check p + 5 < size keeps every
  // index inside the line.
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
      // A letter just before the match means the abbreviation sits inside a longer word.
      if (p > 0 && std::isalpha(static_cast<unsigned char>(line[p - 1]))) continue;
      std::size_t q = p + 3;
      if (line.compare(p, full.size(), full) == 0) q = p + full.size();
      // A letter after the match rejects it. "Marker" fails because the full "March" does not
      // match and 'k' follows "Mar", while "March 3" passes with q moved past the full name.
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
    // The second separator must equal the first, so "2026-12/12" does not count as a date.
    if (digit(s[0]) && digit(s[1]) && digit(s[2]) && digit(s[3]) && (s[4] == '-' || s[4] == '/') && digit(s[5]) &&
        digit(s[6]) && s[7] == s[4] && digit(s[8]) && digit(s[9]))
      return true;
  }
  return false;
}

}  // namespace

// Each line is either kept or replaced whole. A '\n' is written back only where one was found, so
// whether the text ends with a newline is preserved, and a final newline adds no empty line.
std::string mask_run_specific_lines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    const std::string line = text.substr(start, end - start);
    // Any keyword or pattern masks the entire line, including the parts of it that are stable.
    const bool varies = line.find("Date") != std::string::npos || line.find("Time:") != std::string::npos ||
                        line.find("Path to file locations") != std::string::npos || has_clock(line) ||
                        has_month_date(line) || has_iso_date(line);
    out += varies ? std::string("<masked: date, time or folder of this run>") : line;
    if (!last) out += '\n';
    start = end + 1;
  }
  return out;
}

// The source folder comes from the `KAVRO_SOURCE_DIR` macro, so the golden files are located in
// the source tree.
std::string golden_dir() { return (fs::path(KAVRO_SOURCE_DIR) / "tests" / "golden").string(); }

std::vector<GoldenDeck> golden_decks() {
  std::vector<GoldenDeck> decks;
  const fs::path root(KAVRO_SOURCE_DIR);
  const std::pair<const char*, fs::path> groups[] = {{"examples", root / "examples"},
                                                     {"decks", root / "tests" / "decks"}};
  for (const auto& [group, dir] : groups) {
    std::error_code ec;
    // The `error_code` form of the iterator makes a missing group folder contribute no decks
    // instead of throwing.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      if (e.path().extension() != ".inp") continue;
      decks.push_back({group, e.path().stem().string(), e.path().string()});
    }
  }
  // Directory order is unspecified, so the decks are sorted. "decks" sorts before "examples", and
  // stems sort within each group.
  std::sort(decks.begin(), decks.end(), [](const GoldenDeck& a, const GoldenDeck& b) {
    return a.group != b.group ? a.group < b.group : a.stem < b.stem;
  });
  return decks;
}

CommandRun run_command(const std::string& deck_path) {
  CommandRun r;
  std::string tmpl = (fs::temp_directory_path() / "kavro-golden-XXXXXX").string();
  // `mkdtemp` rewrites the XXXXXX in place, which is why the template is passed as writable data.
  // On failure the run keeps `exit_code` -1 and empty outputs.
  if (!mkdtemp(tmpl.data())) return r;
  const fs::path out = tmpl;
  std::fflush(nullptr);  // a buffered line would otherwise be written again by the child
  const pid_t pid = fork();
  if (pid == 0) {
    // Quiet child: the command's own line on stdout and stderr is not kept.
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execl(KAVRO_CLI_PATH, KAVRO_CLI_PATH, "run", deck_path.c_str(), "--out", out.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int ws = 0;
  // `exit_code` stays -1 when fork or wait fails or when the child ends by a signal.
  if (pid > 0 && waitpid(pid, &ws, 0) == pid && WIFEXITED(ws)) r.exit_code = WEXITSTATUS(ws);
  const std::string stem = fs::path(deck_path).stem().string();
  // The outputs are read whatever the exit code was, so a test can compare what a failing run
  // wrote.
  r.report = slurp(out / (stem + ".report"));
  r.plot = slurp(out / (stem + ".plot"));
  r.messages = slurp(out / (stem + ".messages"));
  std::error_code ec;
  // Cleanup errors go into `ec` and are ignored.
  fs::remove_all(out, ec);
  return r;
}

// ---- Comparison by value ---------------------------------------------------

namespace {

bool alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

struct Number {
  double value;
  std::size_t begin, end;  // columns of the field's first and one past its last character
};

// A line split into its numbers and its text: `shape` is the text with every
// number replaced by '#' and the blanks next to a number left out (a field
// printed one character wider or narrower, "-0.000" for "0.000", keeps its
// shape), `numbers` the values with their columns.
struct Line {
  std::string shape;
  std::vector<Number> numbers;
};

// The length of a number starting at p (an optional sign, digits with an
// optional point, an optional exponent E, e or D), 0 when none starts there.
// A number glued to a word ("m2", "RUN00999", "k1") is part of the text.
std::size_t number_at(const std::string& s, std::size_t p) {
  // A number glued to a word is rejected at its first character. In "m2" the '2' follows 'm' and
  // gives 0, so "m2" stays text.
  if (p > 0 && (alnum(s[p - 1]) || s[p - 1] == '.' || s[p - 1] == '_')) return 0;
  std::size_t q = p;
  if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
  std::size_t digits = 0;
  while (q < s.size() && digit(s[q])) ++q, ++digits;
  if (q < s.size() && s[q] == '.') {
    ++q;
    while (q < s.size() && digit(s[q])) ++q, ++digits;
  }
  // A sign or point without any digit ("-", ".") is not a number.
  if (digits == 0) return 0;
  if (q < s.size() && (s[q] == 'E' || s[q] == 'e' || s[q] == 'D' || s[q] == 'd')) {
    std::size_t r = q + 1;
    if (r < s.size() && (s[r] == '+' || s[r] == '-')) ++r;
    // The exponent is taken only when a digit follows. In "3E" it is not taken, and then the
    // trailing 'E' below makes the whole field text.
    if (r < s.size() && digit(s[r])) {
      while (r < s.size() && digit(s[r])) ++r;
      q = r;
    }
  }
  // A letter right after the field rejects it, so "10ft" or "3E" stays text.
  if (q < s.size() && (std::isalpha(static_cast<unsigned char>(s[q])) || s[q] == '_')) return 0;
  return q - p;
}

Line parse_line(const std::string& s) {
  Line l;
  std::string text;
  bool after_number = false;
  // Blanks beside a number are dropped from the shape: trailing blanks before a number and leading
  // blanks after one. "  Depth =   12.50 ft" gives the shape "  Depth =#ft", so a width change of
  // the field leaves the shape alone.
  auto flush_text = [&](bool before_number) {
    std::size_t b = 0, e = text.size();
    if (after_number)
      while (b < e && text[b] == ' ') ++b;
    if (before_number)
      while (e > b && text[e - 1] == ' ') --e;
    l.shape += text.substr(b, e - b);
    text.clear();
  };
  for (std::size_t p = 0; p < s.size();) {
    const std::size_t n = number_at(s, p);
    if (n == 0) {
      text += s[p++];
      continue;
    }
    flush_text(true);
    std::string field = s.substr(p, n);
    for (char& c : field)
      if (c == 'D' || c == 'd') c = 'E';
    // The begin and end columns are kept in the original line so that `compare_by_value` can tell
    // whether a field moved.
    l.numbers.push_back({std::strtod(field.c_str(), nullptr), p, p + n});
    l.shape += '#';
    after_number = true;
    p += n;
  }
  flush_text(false);
  return l;
}

// A final '\n' makes no empty last element, while "a\n\nb" gives "a", "", "b". `compare_by_value`
// checks the final newline separately.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    v.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return v;
}

// Pairs of line indices (want, got) of equal shape, as a line diff pairs
// them: the common head and tail, and a longest common subsequence of the
// middle when it is small enough to compute (otherwise the middle stays
// unpaired and counts as changed layout).
std::vector<std::pair<std::size_t, std::size_t>> pair_lines(const std::vector<Line>& a, const std::vector<Line>& b) {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head].shape == b[head].shape) {
    pairs.push_back({head, head});
    ++head;
  }
  std::size_t tail = 0;
  // Tail matching is limited to the lines left after the head, so no line is paired twice. The
  // unsigned subtractions cannot wrap because head is at most each size.
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail].shape == b[b.size() - 1 - tail].shape)
    ++tail;
  const std::size_t n = a.size() - head - tail, m = b.size() - head - tail;
  // The cap bounds the table at about 4 million 32-bit cells, roughly 16 MB. A larger middle is
  // left unpaired.
  if (n > 0 && m > 0 && n * m <= 4000000) {
    std::vector<std::vector<std::uint32_t>> L(n + 1, std::vector<std::uint32_t>(m + 1, 0));
    // `L[i][j]` is the length of a longest common subsequence of shapes in the middles from `i`
    // and `j` onward, filled from the end.
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        L[i][j] = a[head + i].shape == b[head + j].shape ? L[i + 1][j + 1] + 1 : std::max(L[i + 1][j], L[i][j + 1]);
    // Walking forward, equal shapes are paired. On a mismatch the side whose skip keeps the longer
    // subsequence is advanced, and a tie skips the golden line.
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
      if (a[head + i].shape == b[head + j].shape) {
        pairs.push_back({head + i, head + j});
        ++i, ++j;
      } else if (L[i + 1][j] >= L[i][j + 1]) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  // The tail pairs are appended last, so the pairs stay in increasing order on both sides.
  for (std::size_t t = tail; t > 0; --t) pairs.push_back({a.size() - t, b.size() - t});
  return pairs;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

double scaled_change(double want, double got, double floor) {
  // Equal values give 0, even two equal infinities. If either value is not finite, including NaN,
  // the result is `HUGE_VAL`. The 1e-300 keeps the divisor above zero when both `want` and `floor`
  // are 0.
  if (want == got) return 0.0;
  if (!std::isfinite(want) || !std::isfinite(got)) return HUGE_VAL;
  return std::fabs(got - want) / std::max({std::fabs(want), floor, 1e-300});
}

ValueComparison compare_by_value(const std::string& want, const std::string& got) {
  ValueComparison c;
  // Identical texts return the default result (same layout, no change) without parsing.
  if (want == got) return c;
  const std::vector<std::string> wa = lines_of(want), ga = lines_of(got);
  std::vector<Line> a, b;
  for (const auto& s : wa) a.push_back(parse_line(s));
  for (const auto& s : ga) b.push_back(parse_line(s));

  // The largest magnitude of every column of the golden file.
  std::map<std::string, std::vector<double>> columns;
  for (const Line& l : a) {
    // The columns are keyed by shape. `col[k]` grows to the widest line of that shape and holds
    // the largest finite magnitude at position `k`. For a 300 there, the floor used below is 1e-4
    // × 300 = 0.03, so a want of 5E-11 against a got of 7E-11 scales to about 6.7E-10.
    auto& col = columns[l.shape];
    col.resize(std::max(col.size(), l.numbers.size()), 0.0);
    for (std::size_t k = 0; k < l.numbers.size(); ++k)
      if (std::isfinite(l.numbers[k].value)) col[k] = std::max(col[k], std::fabs(l.numbers[k].value));
  }

  auto note_layout = [&](const std::string& what) {
    // Only the first layout difference is kept as the note, but every later one still clears
    // `same_layout`.
    if (c.same_layout) c.layout_note = what;
    c.same_layout = false;
  };
  const auto pairs = pair_lines(a, b);
  std::vector<bool> paired_a(a.size(), false), paired_b(b.size(), false);
  for (const auto& [i, j] : pairs) {
    paired_a[i] = paired_b[j] = true;
    // Byte-equal pairs are neither counted nor checked.
    if (wa[i] == ga[j]) continue;
    ++c.changed_lines;
    const auto& col = columns[a[i].shape];
    for (std::size_t k = 0; k < a[i].numbers.size(); ++k) {
      const Number &x = a[i].numbers[k], &y = b[j].numbers[k];
      // A field counts as moved only when both its start and end columns differ. A right-aligned
      // value that gains a leading digit keeps its end and stays in place.
      if (x.begin != y.begin && x.end != y.end)
        note_layout("line " + std::to_string(j + 1) + ": number " + std::to_string(k + 1) +
                    " has moved\n  golden: " + quoted(wa[i]) + "\n  now:    " + quoted(ga[j]));
      const double d = scaled_change(x.value, y.value, kGoldenFloorFraction * col[k]);
      if (d > c.largest_change) {
        c.largest_change = d;
        std::ostringstream s;
        // Nine digits show more than the seven the outputs print, so the two values differ visibly
        // in the note.
        s.precision(9);
        s << "line " << j + 1 << ", number " << k + 1 << ": golden " << x.value << ", now " << y.value
          << " (scaled change " << d << ")\n  golden: " << quoted(wa[i]) << "\n  now:    " << quoted(ga[j]);
        c.largest_note = s.str();
      }
    }
  }
  // Every unpaired line on either side counts as changed and breaks the layout.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!paired_a[i]) {
      ++c.changed_lines;
      note_layout("golden line " + std::to_string(i + 1) + " " + quoted(wa[i]) + " has no counterpart now");
    }
  for (std::size_t j = 0; j < b.size(); ++j)
    if (!paired_b[j]) {
      ++c.changed_lines;
      note_layout("line " + std::to_string(j + 1) + " " + quoted(ga[j]) + " is new");
    }
  // `lines_of` drops a final newline, so its presence is compared here.
  const bool nl_a = !want.empty() && want.back() == '\n', nl_b = !got.empty() && got.back() == '\n';
  if (nl_a != nl_b) note_layout("the final line ending differs");
  return c;
}

HeadResults head_results(const std::string& plot) {
  HeadResults h;
  for (const auto& v : plot_record_numbers(plot, "Line 13:")) {
    if (v.size() < 4) continue;
    h.deflection.push_back(v[1]);
    h.moment.push_back(v[2]);
    h.shear.push_back(v[3]);
  }
  return h;
}

}  // namespace kavro::test
