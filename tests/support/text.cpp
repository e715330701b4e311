/*
 * Implements the shared test helpers for text and files: whole-file reads and writes in binary
 * mode so bytes pass through unchanged, string edits and line splitting, number extraction from
 * plot records, and removal or reading of the lines that locate an input error. The functions
 * share no state.
 */
#include "tests/support/text.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace kavro::test {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

std::string edit(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) return "";
  return text.replace(at, from.size(), to);
}

std::string lines(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> v;
  // A trailing newline adds no empty last line, so "a\nb\n" gives {"a","b"}, while an empty line
  // in the middle is kept.
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t e = text.find('\n', p);
    v.push_back(text.substr(p, e - p));
    if (e == std::string::npos) break;
    p = e + 1;
  }
  return v;
}

std::vector<std::vector<double>> plot_record_numbers(const std::string& plot, const std::string& label) {
  std::vector<std::vector<double>> out;
  std::istringstream in(plot);
  for (std::string line; std::getline(in, line);) {
    const auto p = line.find(label);
    if (p == std::string::npos) continue;
    // Only the text before the label is parsed, and parsing stops at the first token that is not a
    // number: "1.5 2.0 Head" gives {1.5, 2.0}.
    std::istringstream nums(line.substr(0, p));
    std::vector<double> v;
    for (double x; nums >> x;) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

// The 1e-300 floor keeps b == 0 from dividing by zero: a == b == 0 gives 0, and a nonzero a gives
// a huge value.
double relative_difference(double a, double b) { return std::fabs(a - b) / std::fmax(std::fabs(b), 1e-300); }

std::string without_location(const std::string& text) {
  std::vector<std::string> v;
  std::size_t start = 0;
  // The `<=` keeps a final empty piece, so "x\n" splits to {"x",""} and rejoins with its newline.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      v.push_back(text.substr(start));
      break;
    }
    v.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i + 1 < v.size() && v[i].empty() && v[i + 1].rfind("Where:    line ", 0) == 0) {
      ++i;  // the empty line; skip the block
      ++i;  // "Where:"
      if (i < v.size() && v[i].rfind("            ", 0) == 0) ++i;
      while (i < v.size() && (v[i].rfind("Found:    ", 0) == 0 || v[i].rfind("Accepted: ", 0) == 0 ||
                              v[i].rfind("Note:     ", 0) == 0))
        ++i;
      // This steps back one line because the loop's ++i would otherwise skip the first line after
      // the block.
      --i;
      continue;
    }
    out += v[i];
    if (i + 1 < v.size()) out += '\n';
  }
  return out;
}

int located_line(const std::string& text) {
  const std::string key = "Where:    line ";
  const std::size_t p = text.find(key);
  if (p == std::string::npos) return 0;
  return std::atoi(text.c_str() + p + key.size());
}

}  // namespace kavro::test
