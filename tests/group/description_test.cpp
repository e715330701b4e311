// The group description reader: a well-formed file read field by field, and
// malformed files refused with the field (or the place of a syntax error)
// named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "group/description.h"
#include "group/json.h"

namespace kavro::group {
namespace {

namespace fs = std::filesystem;

// Fixture giving each test a fresh temporary directory holding a deck file named pile.inp, so that
// a pile's "deck" field names a file that exists there; the directory is passed to
// Parse_Description as dir_.
class DescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the trailing XXXXXX in place, so the template must sit in a writable
    // buffer; std::string::data() gives a non-const pointer from C++17 on.
    std::string t = (fs::temp_directory_path() / "kavro_group_desc_XXXXXX").string();
    // An ASSERT in SetUp ends the test before the body runs if no directory could be made.
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir_ = t;
    // Only this deck is created, so a pile naming "nowhere.inp" is refused as an unknown deck.
    std::ofstream(fs::path(dir_) / "pile.inp") << "KAVROP7\n";
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string dir_;
};

// One valid file gives some fields and leaves others out, so the test checks both the values read
// and the defaults for absent fields.
TEST_F(DescriptionTest, ReadsEveryFieldWithDefaults) {
  Description d;
  std::string error;
  ASSERT_TRUE(Parse_Description(R"({"units": "SI", "title": "bent 4",
      "piles": [{"deck": "pile.inp", "x": -1.5, "batter": 7.5, "head": "pinned",
                 "axial": {"stiffness": 2.5e5}, "p_multiplier": 0.7},
                {"deck": "pile.inp", "x": 1.5, "head": "fixed", "axial": {"stiffness": 3e5}}],
      "loads": [{"name": "a\u00e9\"b", "horizontal": 10, "vertical": -20.5e1, "moment": 3},
                {"name": "empty"}]})",
                                dir_, d, error))
      << error;
  EXPECT_TRUE(d.si);
  ASSERT_EQ(d.piles.size(), 2u);
  // The deck path comes back joined to the directory and lexically normalised, not as the bare
  // name written in the file.
  EXPECT_EQ(d.piles[0].deck_path, (fs::path(dir_) / "pile.inp").lexically_normal().string());
  EXPECT_EQ(d.piles[0].x, -1.5);
  EXPECT_EQ(d.piles[0].batter, 7.5);
  EXPECT_EQ(d.piles[0].head, HeadFixity::Pinned);
  EXPECT_EQ(d.piles[0].axial_stiffness, 2.5e5);
  EXPECT_EQ(d.piles[0].p_multiplier, 0.7);
  // The second pile gives no batter or p_multiplier, so these defaults (0 and 1) are checked.
  EXPECT_EQ(d.piles[1].batter, 0.0);
  EXPECT_EQ(d.piles[1].p_multiplier, 1.0);
  EXPECT_EQ(d.piles[1].head, HeadFixity::Fixed);
  ASSERT_EQ(d.loads.size(), 2u);
  EXPECT_EQ(d.loads[0].name, "a\xc3\xa9\"b");
  // Exponent form is read: -20.5e1 is -20.5 × 10 = -205.
  EXPECT_EQ(d.loads[0].vertical, -205.0);
  // The load "empty" gives only a name; its missing components read as zero.
  EXPECT_EQ(d.loads[1].horizontal, 0.0);
  EXPECT_EQ(d.loads[1].moment, 0.0);
}

TEST_F(DescriptionTest, MalformedFilesNameTheField) {
  const std::string pile = R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1}})";
  // Wraps a piles list in an otherwise valid document (US units, one named load), so only the pile
  // part can cause the refusal.
  auto with_piles = [](const std::string& piles) {
    return R"({"units": "US", "piles": [)" + piles + R"(], "loads": [{"name": "a"}]})";
  };
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"{\"units\": \"US\",\n \"piles\": [}", "not a JSON document: line 2, column 12:"},
      {"[1, 2]", "the description: must be an object, not a list"},
      {R"({"units": "US", "units": "SI"})", "the field \"units\" is given twice"},
      {R"({"piles": [], "loads": []})", "units: missing"},
      {R"({"units": "metric", "piles": [], "loads": []})", "units: must be \"US\" or \"SI\""},
      {R"({"units": "US", "pile": []})", "pile: unknown field"},
      {R"({"units": "US", "loads": []})", "piles: missing"},
      {R"({"units": "US", "piles": {}, "loads": []})", "piles: must be a list, not an object"},
      {R"({"units": "US", "piles": [], "loads": [{"name": "a"}]})", "piles: a cap with no pile"},
      {with_piles("3"), "piles[0]: must be an object, not a number"},
      {with_piles(R"({"x": 0, "head": "fixed", "axial": {"stiffness": 1}})"), "piles[0].deck: missing"},
      {with_piles(pile + R"(, {"deck": "nowhere.inp", "x": 9, "head": "fixed", "axial": {"stiffness": 1}})"),
       "piles[1].deck: unknown deck \"nowhere.inp\""},
      {with_piles(R"({"deck": "pile.inp", "x": "left", "head": "fixed", "axial": {"stiffness": 1}})"),
       "piles[0].x: must be a number, not a text"},
      {with_piles(R"({"deck": "pile.inp", "head": "fixed", "axial": {"stiffness": 1}})"), "piles[0].x: missing"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "hinged", "axial": {"stiffness": 1}})"),
       "piles[0].head: must be \"fixed\" or \"pinned\", not \"hinged\""},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "hed": "fixed", "axial": {"stiffness": 1}})"),
       "piles[0].hed: unknown field"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed"})"), "piles[0].axial: missing"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": 5})"),
       "piles[0].axial: must be an object, not a number"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": -1}})"),
       "piles[0].axial.stiffness: must be positive"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"k": 1}})"),
       "piles[0].axial.k: unknown field"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1}, "batter": 75})"),
       "piles[0].batter: must lie between -60 and 60 degrees"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1}, "p_multiplier": 0})"),
       "piles[0].p_multiplier: must be positive"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1}, "p_multiplier": "API"})"),
       "piles[0].p_multiplier: must be a number or \"AASHTO\", not \"API\""},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1}, "count": 2.5})"),
       "piles[0].count: must be a whole number from 1 to 1000"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1, "curve": [[1, 1]]}})"),
       "piles[0].axial: give either \"stiffness\" or \"curve\", not both"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"curve": 3}})"),
       "piles[0].axial.curve: must be a list of [settlement, force] points"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"curve": [[1, 2], [2]]}})"),
       "piles[0].axial.curve[1]: must be a point [settlement, force] of two numbers"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"curve": [[1, 2], [1, 3]]}})"),
       "piles[0].axial.curve[1]: settlements must increase along the curve"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"curve": [[1, 2], [2, 1]]}})"),
       "piles[0].axial.curve[1]: forces must not decrease along the curve"},
      {with_piles(R"({"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"curve": [[0, 5], [1, 6]]}})"),
       "piles[0].axial.curve[0]: the curve passes through (0, 0)"},
      {R"({"units": "US", "piles": [)" + pile + R"(]})", "loads: missing"},
      {R"({"units": "US", "piles": [)" + pile + R"(], "loads": []})", "loads: the list is empty"},
      {R"({"units": "US", "piles": [)" + pile + R"(], "loads": [{"horizontal": 1}]})", "loads[0].name: missing"},
      {R"({"units": "US", "piles": [)" + pile + R"(], "loads": [{"name": "a"}, {"name": "b", "vertical": true}]})",
       "loads[1].vertical: must be a number, not a boolean"},
      {R"({"units": "US", "piles": [)" + pile + R"(], "loads": [{"name": "a", "moment": 1e999}]})",
       "the number 1e999 is too large"},
      {R"({"units": "US", "piles": [)" + pile + R"(], "loads": [{"name": "a"}]} x)", "unexpected text after the end"},
  };
  // SCOPED_TRACE prints the offending input with any failure, since the table itself carries no
  // case names.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Description d;
    std::string error;
    // Every case must be refused; the output Description is discarded.
    EXPECT_FALSE(Parse_Description(c.text, dir_, d, error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// Every prefix of a valid file, and the file with each character replaced
// by a quote or a brace, is read or refused with a message: never a crash.
TEST_F(DescriptionTest, TruncatedAndGarbledFilesAreRefusedWithAMessage) {
  const std::string text = R"({"units": "US", "piles": [{"deck": "pile.inp", "x": -2.5e0, "batter": 5,
    "head": "fixed", "axial": {"curve": [[0.1, 100], [1, 150]]}, "p_multiplier": "AASHTO", "count": 2}],
    "loads": [{"name": "a\u0041", "horizontal": -1, "vertical": 2, "moment": 3}]})";
  Description d;
  std::string error;
  // The whole text must be accepted, so any refusal below comes from cutting or garbling it.
  ASSERT_TRUE(Parse_Description(text, dir_, d, error)) << error;
  int refused = 0;
  // Runs n from 0 (the empty string) to one short of the full length. Each such prefix lacks at
  // least the closing brace, so every one must be refused.
  for (std::size_t n = 0; n < text.size(); ++n) {
    // d and error are reused across calls.
    if (!Parse_Description(text.substr(0, n), dir_, d, error)) {
      ++refused;
      EXPECT_FALSE(error.empty());
    }
    // Overwrites character n with each of four structural characters. A replacement can leave the
    // text valid, for example a quote put in place of a quote, so a message is demanded only when
    // the parse fails; otherwise the test requires only that the parser returns.
    for (const char c : {'"', '{', ']', '\\'}) {
      std::string garbled = text;
      garbled[n] = c;
      if (!Parse_Description(garbled, dir_, d, error)) {
        EXPECT_FALSE(error.empty());
      }
    }
  }
  // Refusals count one per prefix, so the total must equal the text length.
  EXPECT_EQ(refused, int(text.size()));
}

// json::number must write enough digits that json::parse gives back exactly the same double. 1/3
// and the value near 1e-300 need full precision to survive.
TEST(Json, NumbersWrittenReadBackToTheSameValue) {
  for (const double v : {0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 6.02214076e23, -1.2345678901234567e-300}) {
    json::Value parsed;
    std::string error;
    ASSERT_TRUE(json::parse(json::number(v), parsed, error)) << error;
    EXPECT_EQ(parsed.number, v);
  }
  // Infinity has no JSON number form, so it is written as null.
  EXPECT_EQ(json::number(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(json::quote("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
}

}  // namespace
}  // namespace kavro::group
