// Damaged versions of the bundled example decks: every prefix by lines, and
// variants with one token replaced by text or one line deleted. Each must end
// with a clear error or a clean run, never with a crash, an abort or a
// sanitizer report.
//
// Every prefix is run (they end early, at the end of the file). The token and
// line positions are a fixed sample drawn with a seeded generator, the seed
// made from the deck's name: the same variants on every machine and under
// any load, so that what the test covers never depends on how fast it runs.
// A damage that still leaves a complete input runs the whole analysis, so
// the sample is kept to kTokenSamples and kLineSamples positions per deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_kgo.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;

constexpr int kTokenSamples = 16;  // token positions replaced by "abc", per deck
constexpr int kLineSamples = 16;   // lines deleted, per deck
constexpr std::uint32_t kSeed = 20261213;

std::vector<std::string> example_names() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fs::path(KAVRO_SOURCE_DIR) / "examples", ec))
    if (e.path().extension() == ".inp" && e.path().filename().string().rfind("rejected_", 0) != 0)
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string join(const std::vector<std::string>& lines, std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) s += lines[i] + "\n";
  return s;
}

void expect_clean_end(const std::string& deck, const std::string& what) {
  EXPECT_TRUE(test::ends_clearly(test::run_kgo(deck))) << what;
}

// A seed of its own for every deck (FNV-1a of the name), so that the decks
// are not all damaged at the same positions.
std::uint32_t seed_of(const std::string& name) {
  std::uint32_t h = 2166136261u ^ kSeed;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// `samples` distinct positions of 0..n-1 (all of them when n is smaller),
// drawn by a partial Fisher-Yates shuffle with the raw output of mt19937,
// whose sequence the C++ standard fixes (unlike its distributions), and
// sorted.
std::vector<std::size_t> sample(std::size_t n, int samples, std::mt19937& gen) {
  std::vector<std::size_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = i;
  const std::size_t count = std::min<std::size_t>(n, static_cast<std::size_t>(samples));
  for (std::size_t i = 0; i < count; ++i) std::swap(v[i], v[i + gen() % (n - i)]);
  v.resize(count);
  std::sort(v.begin(), v.end());
  return v;
}

struct Token {
  std::size_t line, begin, length;
};

// Tokens of every line but the five title lines (free text, which any
// replacement leaves valid).
std::vector<Token> tokens_of(const std::vector<std::string>& lines) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i >= 2 && i <= 6) continue;
    const std::string& l = lines[i];
    std::size_t p = 0;
    while (p < l.size()) {
      while (p < l.size() && (l[p] == ' ' || l[p] == ',' || l[p] == '\r')) ++p;
      const std::size_t b = p;
      while (p < l.size() && l[p] != ' ' && l[p] != ',' && l[p] != '\r') ++p;
      if (p > b) tokens.push_back({i, b, p - b});
    }
  }
  return tokens;
}

class DamagedExample : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedExample, EndsWithAClearErrorOrACleanRun) {
  const auto lines = lines_of(test::read_source_file("examples/" + GetParam()));
  ASSERT_GT(lines.size(), 7u);

  // Every prefix by whole lines, the empty file included.
  for (std::size_t n = 0; n < lines.size(); ++n) {
    expect_clean_end(join(lines, n), "first " + std::to_string(n) + " lines");
  }

  std::mt19937 gen(seed_of(GetParam()));
  const auto tokens = tokens_of(lines);
  for (std::size_t k : sample(tokens.size(), kTokenSamples, gen)) {
    const Token& t = tokens[k];
    auto damaged = lines;
    damaged[t.line].replace(t.begin, t.length, "abc");
    expect_clean_end(join(damaged, damaged.size()),
                     "line " + std::to_string(t.line + 1) + " \"" + lines[t.line] + "\" with token " +
                         lines[t.line].substr(t.begin, t.length) + " replaced by abc");
  }

  for (std::size_t k : sample(lines.size(), kLineSamples, gen)) {
    auto damaged = lines;
    damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(k));
    expect_clean_end(join(damaged, damaged.size()),
                     "line " + std::to_string(k + 1) + " \"" + lines[k] + "\" deleted");
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, DamagedExample, ::testing::ValuesIn(example_names()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           std::string n = i.param.substr(0, i.param.size() - 4);
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace kavro
