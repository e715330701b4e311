// The decks of the documentation run through the engine as the documents
// say: each annotated copy in docs/examples/ gives exactly the outputs of its
// plain deck in examples/ (so its comments change nothing and every line is
// where the reference puts it), and every deck shown inline in docs/input.md
// and README.md (a fenced block marked "deck") completes its analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/run_kgo.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> annotated_decks() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(KAVRO_SOURCE_DIR) / "docs" / "examples"))
    if (e.path().extension() == ".inp") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int comment_lines(const std::string& deck) {
  std::istringstream in(deck);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(" / ") != std::string::npos;
  return n;
}

TEST(DocumentedDecks, EveryExampleNamedInTheReferenceHasItsAnnotatedCopy) {
  const std::string doc = test::read_source_file("docs/input.md");
  const auto names = annotated_decks();
  ASSERT_FALSE(names.empty());
  for (const std::string& n : names) {
    EXPECT_NE(doc.find("(examples/" + n + ")"), std::string::npos) << n << " is not listed in docs/input.md";
    EXPECT_TRUE(fs::exists(fs::path(KAVRO_SOURCE_DIR) / "examples" / n)) << n << " has no plain deck in examples/";
  }
}

class AnnotatedDeck : public ::testing::TestWithParam<std::string> {};

TEST_P(AnnotatedDeck, GivesTheOutputsOfThePlainDeck) {
  const std::string annotated = test::read_source_file("docs/examples/" + GetParam());
  const std::string plain = test::read_source_file("examples/" + GetParam());
  EXPECT_GT(comment_lines(annotated), 10) << "the copy carries no comments";
  const test::KgoRun a = test::run_kgo(annotated);
  const test::KgoRun p = test::run_kgo(plain);
  ASSERT_FALSE(a.crashed || p.crashed) << a.stderr_text << p.stderr_text;
  EXPECT_FALSE(a.status > 100 && a.status < 200) << "input error " << a.status - 100 << "\n" << a.messages;
  EXPECT_EQ(a.status, p.status);
  EXPECT_EQ(test::mask_run_specific_lines(a.plot), test::mask_run_specific_lines(p.plot));
  EXPECT_EQ(test::mask_run_specific_lines(a.messages), test::mask_run_specific_lines(p.messages));
  EXPECT_EQ(test::mask_run_specific_lines(a.report), test::mask_run_specific_lines(p.report));
}

INSTANTIATE_TEST_SUITE_P(Docs, AnnotatedDeck, ::testing::ValuesIn(annotated_decks()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param.substr(0, info.param.size() - 4);
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// Fenced blocks opened by ```deck in a document.
std::vector<std::string> inline_decks(const std::string& doc) {
  std::vector<std::string> decks;
  std::istringstream in(doc);
  std::string line, deck;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!inside && line == "```deck") {
      inside = true;
      deck.clear();
    } else if (inside && line == "```") {
      inside = false;
      decks.push_back(deck);
    } else if (inside) {
      deck += line + "\n";
    }
  }
  return decks;
}

TEST(DocumentedDecks, InlineDecksCompleteTheirAnalysis) {
  int total = 0;
  for (const char* doc : {"docs/input.md", "README.md"}) {
    const auto decks = inline_decks(test::read_source_file(doc));
    total += static_cast<int>(decks.size());
    for (std::size_t k = 0; k < decks.size(); ++k) {
      const test::KgoRun r = test::run_kgo(decks[k]);
      ASSERT_FALSE(r.crashed) << doc << " deck " << k + 1 << "\n" << r.stderr_text;
      // Normal end, with or without warnings.
      EXPECT_LE(r.status, 0) << doc << " deck " << k + 1 << " ended with status " << r.status << "\n" << r.messages;
      EXPECT_NE(r.report.find("The analysis ended normally."), std::string::npos) << doc << " deck " << k + 1;
    }
  }
  EXPECT_GE(total, 2);  // the first deck of the reference and the README's
}

}  // namespace
}  // namespace kavro
