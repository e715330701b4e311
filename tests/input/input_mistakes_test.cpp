// Everyday one-line mistakes in the README's deck, and the range checks of
// the input at their bounds: every input error names the line of the file
// it found (the locating lines "Where: line n ...", "Found: ...",
// "Accepted: ..."), in the report and in the runtime message file that
// `kavro check` prints; a value just inside a bound is accepted and one just
// outside is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace kavro {
namespace {

using test::contains;
using test::located_line;
using test::run_kgo;

// The deck of the README, as lines (line k of the file is lines[k - 1]).
std::vector<std::string> readme_deck() {
  const std::string readme = test::read_source_file("README.md");
  const std::size_t a = readme.find("```deck\n");
  const std::size_t b = readme.find("```", a + 8);
  EXPECT_NE(a, std::string::npos);
  std::vector<std::string> v;
  std::string text = readme.substr(a + 8, b - a - 8);
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t e = text.find('\n', p);
    v.push_back(text.substr(p, e - p));
    p = e + 1;
  }
  return v;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& l : v) s += l + "\n";
  return s;
}

// The deck with line `line` (1-based) replaced by `text`; a null text
// deletes the line.
std::string with_line(std::vector<std::string> v, int line, const char* text) {
  EXPECT_GE(line, 1);
  EXPECT_LE(line, int(v.size()));
  if (text)
    v[line - 1] = text;
  else
    v.erase(v.begin() + (line - 1));
  return joined(v);
}

// The number of the first line of `deck` that equals `text` (1-based).
int line_of(const std::string& deck, const std::string& text) {
  int n = 1;
  for (std::size_t p = 0; p < deck.size(); ++n) {
    const std::size_t e = deck.find('\n', p);
    if (deck.compare(p, e - p, text) == 0) return n;
    p = e + 1;
  }
  ADD_FAILURE() << "no line " << text;
  return 0;
}

std::string replace_line(std::string deck, const std::string& from, const std::string& to) {
  const int n = line_of(deck, from);
  std::size_t p = 0;
  for (int k = 1; k < n; ++k) p = deck.find('\n', p) + 1;
  deck.replace(p, from.size(), to);
  return deck;
}

// The message names line n: in the locating lines ("Where:    line n"), or,
// for the blocks that show their line themselves (read errors, layout
// errors, magnitudes), as "line n:" or "on line n " or "(line n)".
bool names_line(const std::string& text, int n) {
  const std::string k = std::to_string(n);
  if (located_line(text) > 0) return located_line(text) == n;
  return contains(text, "line " + k + ":") || contains(text, "on line " + k + " ") || contains(text, "(line " + k + ")");
}

test::KgoRun check(const std::string& deck) {
  test::KgoOptions o;
  o.check_only = true;
  return run_kgo(deck, o);
}

TEST(ReadmeDeck, IsValidAsWritten) {
  const auto r = check(joined(readme_deck()));
  EXPECT_EQ(r.status, 0) << r.report;
}

// ---------------------------------------------------------------------------
// One-line mistakes: the status, the line the message must name, and words
// of the message (what was found, what is accepted, the likely cause).
struct Mistake {
  const char* name;
  int line;          // line of the README deck changed
  const char* text;  // its new text; null: the line is deleted
  int status;
  int named_line;    // the line the message names
  std::vector<const char*> words;
};

TEST(EverydayMistakes, EachNamesItsLineAndWhatIsAccepted) {
  const std::vector<std::string> deck = readme_deck();
  ASSERT_EQ(deck[9], "UseLRFD NO");  // line 10: the table's line numbers rest on the README deck
  ASSERT_EQ(deck[30].substr(0, 4), "40.0");
  const Mistake cases[] = {
      {"UseLRFD no", 10, "UseLRFD no", 195, 10,
       {"Found:    \"UseLRFD no\"", "Accepted: \"UseLRFD YES\" or \"UseLRFD NO\"", "upper case"}},
      {"Units si", 9, "Units si", 199, 9,
       {"Accepted: \"Units USCS\" (US customary), \"Units SI\" or \"Units GENERAL\"", "upper case"}},
      {"SOIL LAYER", 42, "SOIL LAYER", 199, 42, {"Found:    \"SOIL LAYER\"", "did you mean \"SOIL LAYERS\"?"}},
      {"four title lines", 4, nullptr, 199, 8, {"title line 5 reads \"OPTIONS\"", "exactly five lines"}},
      {"keyword in lower case", 27, "Sections", 199, 27, {"the keyword is written \"SECTIONS\""}},
      {"load line shifted one column", 49, "1 10000.0 0.0 0.0 1", 181, 49, {"\"10000.0\"", "line 49"}},
      {"section number -1", 29, "-1", 195, 29,
       {"SECTION DATA OUT-OF-ORDER", "Found:    -1", "Accepted: 1 (sections are numbered"}},
      {"section type -1", 30, "-1", 177, 30, {"is -1, which is no section type"}},
      {"iteration limit 10", 17, "MaxIter 10", 195, 17, {"Found:    10", "Accepted: a whole number from 30 to 1000"}},
      {"20 increments", 20, "Increments 20", 155, 20, {"Accepted: a whole number from 40 to 500"}},
      {"loading type a column late", 16, "Loading  STATIC    1", 195, 16,
       {"\"CYCLIC\" or \"STATIC\" in columns 9 to 14"}},
      {"switch in lower case", 15, "ComputeEIOnly no", 195, 15, {"\"ComputeEIOnly YES\" or \"ComputeEIOnly NO\""}},
      {"option line missing", 12, nullptr, 195, 12,
       {"Found:    \"UseSoilMovement NO\"", "this is the line of the UseSoilMovement switch"}},
      {"tolerance 1", 19, "Tolerance 1.0", 166, 19, {"Accepted: 1E-10 to 0.1 in"}},
      {"layer count 41", 43, "41", 183, 43, {"Accepted: a whole number from 0 to 40"}},
      {"soil model code 0", 44, "0 0.0 45.0", 185, 44, {"Found:    0"}},
      {"top layer above the head", 44, "1 -5.0 -1.0", 161, 44, {"a bottom depth below the pile head"}},
      {"negative unit weight", 45, " -50.0 400.0 0.02", 158, 45, {"Found:    -50 pcf", "It cannot be negative"}},
      {"a value on a line of its own too many", 41, "2549.35\n2549.35", 199, 42, {"Found:    \"2549.35\""}},
  };
  for (const Mistake& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = check(with_line(deck, c.line, c.text));
    ASSERT_FALSE(r.crashed);
    EXPECT_EQ(r.status, c.status) << r.report;
    // The same locating lines in the report and in the runtime message file.
    EXPECT_TRUE(names_line(r.report, c.named_line)) << r.report;
    EXPECT_TRUE(names_line(r.messages, c.named_line)) << r.messages;
    for (const char* w : c.words) {
      EXPECT_TRUE(contains(r.report, w)) << w << "\n" << r.report;
      EXPECT_TRUE(contains(r.messages, w)) << w << "\n" << r.messages;
    }
  }
}

// The locating lines come after the classic block and before the
// "ended prematurely" line; the line is shown as written.
TEST(EverydayMistakes, LocatingLinesFollowTheClassicBlock) {
  const auto r = check(with_line(readme_deck(), 10, "UseLRFD no"));
  EXPECT_TRUE(contains(r.report, test::lines({"INPUT ERROR - Unrecognized command for LRFD analysis option", "",
                                              "Where:    line 10 of the input data file (the LRFD analysis option):",
                                              "            UseLRFD no", "Found:    \"UseLRFD no\"",
                                              "Accepted: \"UseLRFD YES\" or \"UseLRFD NO\""})))
      << r.report;
  EXPECT_LT(r.report.find("Where:"), r.report.find("Kavro ended prematurely due to input error number INP00095"));
  // The runtime message file carries the report-only text under the usual heading.
  EXPECT_TRUE(contains(r.messages, "**** Input Data Error No. 95 ****\n\nINPUT ERROR - Unrecognized command for LRFD"))
      << r.messages;
}

// Mistakes in the sub-blocks of the examples.
TEST(EverydayMistakes, SubBlockLinesOfTheExamples) {
  struct Case {
    const char* example;
    const char* from;
    const char* to;
    int status;
    const char* word;
  } const cases[] = {
      {"examples/drilled_shaft_soft_clay.inp", "Rebar in circle", "Rebar in Circle", 195,
       "Accepted: \"Rebar in circle\" or \"Rebar in noncircular pattern\""},
      {"examples/drilled_shaft_soft_clay.inp", "Use default concrete tensile strength", "Use default tensile strength",
       195, "Accepted: \"Use default concrete tensile strength\" or \"Override concrete tensile strength\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string deck = replace_line(test::read_source_file(c.example), c.from, c.to);
    const auto r = check(deck);
    EXPECT_EQ(r.status, c.status) << r.report;
    EXPECT_EQ(located_line(r.report), line_of(deck, c.to)) << r.report;
    EXPECT_TRUE(contains(r.messages, c.word)) << r.messages;
  }
}

// ---------------------------------------------------------------------------
// Warnings of the reader: the line is named, the reading is unchanged.
TEST(ReaderWarnings, InexactSwitchAndUnreadValuesNameTheirLine) {
  const std::vector<std::string> deck = readme_deck();
  {
    const auto r = run_kgo(with_line(deck, 25, "ComputePushOver YES"));
    EXPECT_EQ(r.status, -360) << r.report;
    EXPECT_TRUE(contains(r.report, "Line 25 of the input data file: \"ComputePushOver YES\" is not \"ComputePushover "
                                   "YES\" or \"ComputePushover NO\"; it was read as NO."))
        << r.report;
    EXPECT_FALSE(contains(r.report, "Pushover Analysis"));  // read as NO: no push-over
  }
  {
    // "40,5" is read as 40 (and 5): the same pile as 40.0, with the warning.
    const auto r = run_kgo(with_line(deck, 31, "40,5"));
    const auto ok = run_kgo(with_line(deck, 31, "40.0"));
    EXPECT_EQ(r.status, -361) << r.report;
    EXPECT_EQ(ok.status, 0);
    EXPECT_TRUE(contains(r.report, "Line 31 of the input data file: the section length (in the input of section 1) "
                                   "takes fewer values than the line holds; \"5\" was left unread.\n            40,5\n"))
        << r.report;
    EXPECT_EQ(r.plot, ok.plot);
  }
  // A comment after a slash and a trailing comma are not values.
  EXPECT_EQ(run_kgo(with_line(deck, 31, "40.0,   / length")).status, 0);
  EXPECT_EQ(run_kgo(with_line(deck, 31, "40.0 /5")).status, 0);
}

// ---------------------------------------------------------------------------
// Range checks at their bounds: a deck with the value just inside the bound
// passes the input checks, one with the value just outside is refused.
struct Bound {
  const char* name;
  std::string inside, outside;
  int status;  // of the refused deck
};

// `deck` with its first "@" replaced by `value`.
std::string at(std::string deck, const std::string& value) {
  const std::size_t p = deck.find('@');
  EXPECT_NE(p, std::string::npos);
  if (p != std::string::npos) deck.replace(p, 1, value);
  return deck;
}

TEST(RangeChecks, JustInsideAcceptedJustOutsideRefused) {
  const std::string readme = joined(readme_deck());
  const std::string pipe_si = test::read_source_file("examples/steel_pipe_sand_pushover_si.inp");
  const std::string lrfd = test::read_source_file("examples/drilled_shaft_stiff_clay_lrfd.inp");
  const std::string kmatrix = test::read_source_file("examples/rock_socket_shaft_stiffness.inp");
  const std::string buckling = test::read_source_file("examples/steel_hpile_bent_buckling.inp");
  const std::string pushover_tail = "PILE PUSHOVER ANALYSIS DATA\n2\n0\n15\n0.5\n0.002\n2500.0\nEND\n";
  ASSERT_NE(pipe_si.find(pushover_tail), std::string::npos);
  auto pushover = [&](const std::string& fixity, const std::string& spacing) {
    std::string d = pipe_si;
    const std::string data = spacing == "2" ? "3\n0.1\n0.2\n0.3\n" : "15\n0.5\n0.002\n";
    d.replace(d.find(pushover_tail), pushover_tail.size(),
              "PILE PUSHOVER ANALYSIS DATA\n" + fixity + "\n" + spacing + "\n" + data + "2500.0\nEND\n");
    return d;
  };
  const std::string wall = replace_line(replace_line(pipe_si, "914.0", "38.0"), "19.0", "@");
  const std::string thin = replace_line(pipe_si, "19.0", "@");
  const std::string diameter = replace_line(pipe_si, "914.0", "@");
  const std::string gamma =
      replace_line(readme, " 50.0 400.0 0.02       / top: buoyant unit weight pcf, c psf, eps50", " @ 400.0 0.02");
  const std::string factor = replace_line(lrfd, "1 1.25 1.75 0.0 0.0 0.0 0.0 0.0 1.50 0.0 0.0 0.0 0.0 0.0 0.90 0.75",
                                          "1 1.25 1.75 @ 0.0 0.0 0.0 0.0 1.50 0.0 0.0 0.0 0.0 0.0 0.90 0.75");
  const std::string modifier = replace_line(readme, "LOADING", "GROUPEFF\n2\n1 0.0 1.0 1.0\n2 @ 1.0 1.0\nLOADING");
  const Bound cases[] = {
      // A pipe wall of half the diameter (a solid bar) is the largest; SI in mm.
      {"pipe wall", at(wall, "19.0"), at(wall, "19.001"), 157},
      {"pipe wall of zero", at(thin, "0.001"), at(thin, "0.0"), 157},
      {"pipe diameter written in metres", at(diameter, "38.0"), at(diameter, "0.6"), 157},
      {"effective unit weight", at(gamma, "0.0"), at(gamma, "-0.001"), 158},
      {"push-over fixity", pushover("2", "0"), pushover("3", "0"), 159},
      {"push-over fixity below", pushover("0", "0"), pushover("-1", "0"), 159},
      {"push-over fixity far out", pushover("1", "0"), pushover("123456", "0"), 159},
      {"push-over spacing", pushover("2", "2"), pushover("2", "3"), 159},
      // The factor of a load type the deck has no load of (a resistance
      // factor above 1 is refused on its own, input error 39).
      {"LRFD factor field", at(factor, "9999.99"), at(factor, "10000.0"), 154},
      {"p-y modifier depth", at(modifier, "10000.0"), at(modifier, "10000.01"), 169},
  };
  for (const Bound& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = check(c.inside);
    EXPECT_FALSE(a.status >= 100 && a.status <= 199) << a.report;
    const auto b = check(c.outside);
    EXPECT_EQ(b.status, c.status) << b.report;
    EXPECT_TRUE(located_line(b.report) > 0 || contains(b.report, "(line ")) << b.report;
  }
  // The stiffness method: 2 is the last code, 3 and 5 are refused on their line.
  const int method_line = line_of(kmatrix, "FOUNDATION STIFFNESS") + 1;
  for (const char* code : {"3", "5", "-1"}) {
    std::string d = kmatrix;
    std::size_t p = 0;
    for (int k = 1; k < method_line; ++k) p = d.find('\n', p) + 1;
    d.replace(p, d.find('\n', p) - p, code);
    const auto r = check(d);
    EXPECT_EQ(r.status, 159) << code << r.report;
    EXPECT_EQ(located_line(r.report), method_line) << r.report;
    EXPECT_TRUE(contains(r.report, "Accepted: 0 to 2: 0 loads of load case 1")) << r.report;
  }
  // The buckling head condition.
  const std::string head = "PILE BUCKLING ANALYSIS DATA\n";
  ASSERT_NE(buckling.find(head), std::string::npos);
  for (const auto& [code, status] : std::vector<std::pair<std::string, int>>{{"2", 0}, {"3", 159}}) {
    std::string d = buckling;
    const std::size_t p = buckling.find(head) + head.size();
    d.replace(p, d.find('\n', p) - p, code);
    const auto r = check(d);
    if (status == 0)
      EXPECT_FALSE(r.status >= 100 && r.status <= 199) << r.report;
    else
      EXPECT_EQ(r.status, status) << r.report;
  }
}

// An analysis asked for without its data section is an input error naming
// the switch line; so is LRFD without loading groups or combinations.
TEST(ModesWithoutData, NameTheSwitchLine) {
  const std::string pipe_si = test::read_source_file("examples/steel_pipe_sand_pushover_si.inp");
  const std::string no_pushover = pipe_si.substr(0, pipe_si.find("PILE PUSHOVER ANALYSIS DATA")) + "END\n";
  auto r = check(no_pushover);
  EXPECT_EQ(r.status, 164) << r.report;
  EXPECT_EQ(located_line(r.report), line_of(pipe_si, "ComputePushover YES"));
  EXPECT_TRUE(contains(r.report, "Accepted: the section PILE PUSHOVER ANALYSIS DATA after OPTIONS, or "
                                 "\"ComputePushover NO\""))
      << r.report;

  const std::string lrfd = test::read_source_file("examples/drilled_shaft_stiff_clay_lrfd.inp");
  for (const char* section : {"LRFD LOADS", "LRFD FACTORS AND CASES"}) {
    SCOPED_TRACE(section);
    // The section keyword and its data, up to the next keyword.
    const std::size_t a = lrfd.find(std::string(section) + "\n");
    const std::size_t b = lrfd.find(section == std::string("LRFD LOADS") ? "LRFD FACTORS AND CASES" : "DEPTHS OF", a);
    ASSERT_NE(a, std::string::npos);
    std::string d = lrfd;
    d.erase(a, b - a);
    r = check(d);
    EXPECT_EQ(r.status, 164) << r.report;
    EXPECT_EQ(located_line(r.report), line_of(lrfd, "UseLRFD YES"));
    EXPECT_TRUE(contains(r.report, std::string("no ") + section + " section")) << r.report;
  }
}

}  // namespace
}  // namespace kavro
