// A read error points at the real mistake: it names the item being read,
// the line where its record began and the line where the read failed, shows
// both lines, and lists the values read just before it, where a missing
// value has moved the later values onto the wrong items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_kgo.h"

using kavro::test::read_source_file;
using kavro::test::run_kgo;

namespace {

// Replaces the first whole line equal to `from`, together with its line end, by `to`. The match
// needs a newline on both sides, so the first line of the deck, or a last line with no newline
// after it, is never matched. When nothing matches it returns an empty string, which the caller
// rejects with an ASSERT.
std::string replace_line(std::string deck, const std::string& from, const std::string& to) {
  const auto at = deck.find("\n" + from + "\n");
  if (at == std::string::npos) return "";
  // at + 1 steps past the newline in front of the line, and from.size() + 1 also removes the
  // line's own newline. That is why a replacement brings its own line end: "" removes the line,
  // and "1 2.0\n" keeps a shorter one.
  deck.replace(at + 1, from.size() + 1, to);
  return deck;
}

struct Case {
  const char* name;
  const char* line;         // a line of the example ...
  const char* replacement;  // ... and what replaces it (with its line end, or nothing)
  // Fragments of text; each one must appear in the runtime messages and in the report.
  std::vector<std::string> expected;
};

TEST(ReadErrorContext, NamesTheItemAndTheLinesOfTheMistake) {
  const std::string example = read_source_file("examples/elastic_pipe_soft_clay.inp");
  const Case cases[] = {
      {"pile length missing from an elastic section",
       "60.0",
       "",
       {"The value \"29000000.0\" on line 32 of the input data file cannot be read as a number.\n",
        "It was read as the elastic section shape code (in the input of section 1). The line is:\n29000000.0\n",
        "  line 31, read as the section length (in the input of section 1):\n    3\n"}},
      {"bottom depth of a soil layer missing",
       "1 2.0 22.0",
       "1 2.0\n",
       {"The value \"55.0\" on line 48 of the input data file cannot be read as a number.\n",
        "  lines 44 to 45, read as the p-y model code, top and bottom depth of soil layer 1 (line 44 held too few "
        "values: is one missing there?):\n    line 44: 1 2.0\n    line 45:  50.0 400.0 0.020\n"}},
      {"value missing from a load line",
       "3 2 25000.0 0.0 20000.0 1",
       "3 2 25000.0 0.0 20000.0\n",
       {"The value \"END\" on line 71 of the input data file cannot be read as a number.\n",
        "It was read as the number of distributed lateral load points. The line is:\nEND\n",
        "  lines 69 to 70, read as the pile-head load case 3 (case number, load type, two load values, axial thrust, "
        "flag) (line 69 held too few values: is one missing there?):\n    line 69: 3 2 25000.0 0.0 20000.0\n"
        "    line 70: 0\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The line must match the example exactly, with no extra spaces, or the deck comes back empty
    // and the case stops here.
    const std::string deck = replace_line(example, c.line, c.replacement);
    ASSERT_FALSE(deck.empty());
    const auto r = run_kgo(deck);
    ASSERT_FALSE(r.crashed);
    // In every case here the read meets text where a number is expected, and the test expects
    // status 181 for that.
    EXPECT_EQ(r.status, 181);
    for (const std::string& e : c.expected) {
      // Only a failed check in the messages prints the whole message text, which shows where the
      // wording changed.
      EXPECT_NE(r.messages.find(e), std::string::npos) << e << "\n---\n" << r.messages;
      EXPECT_NE(r.report.find(e), std::string::npos) << e;
    }
  }
}

TEST(ReadErrorContext, EndOfFileShowsWhereTheUnfinishedRecordBegan) {
  const auto r = run_kgo("KAVROP7\nTITLE\nt\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
                         "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\n"
                         "Loading STATIC     1\nMaxIter 100\nMaxDefl 100.0\nTolerance 1.0E-5\nIncrements 100\n"
                         "PrintSummaryOnly NO\nPrintIncr 1\nPrintPYCurves NO\nComputeInteraction NO\n"
                         "ComputePushover NO\nComputePileBuckling NO\nLOADING\n1\n1 1 100.0\n");
  ASSERT_FALSE(r.crashed);
  // A file that ends partway through a record is expected to give status 180, not the 181 of a
  // value that cannot be read.
  EXPECT_EQ(r.status, 180);
  EXPECT_NE(r.messages.find("The record of the pile-head load case 1 (case number, load type, two load values, axial "
                            "thrust, flag) began on line 29:\n  line 29: 1 1 100.0\n"),
            std::string::npos)
      << r.messages;
}

}  // namespace
