// Impossible pile and soil geometry stops at read time with an input error
// naming the item, its line, its values and the values allowed, before any
// analysis; the bundled examples pass the same checks unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

using kavro::test::edit;
using kavro::test::read_source_file;
using kavro::test::run_kgo;

namespace {

// One broken deck: the example it starts from, the text replaced and its replacement, the expected
// status, and fragments that must all appear in the messages.
struct Case {
  const char* name;
  const char* example;
  const char* from;
  const char* to;
  int status;
  std::vector<std::string> expected;  // lines of the message
};

TEST(GeometryChecks, ImpossibleLayoutsAreInputErrorsBeforeAnyAnalysis) {
  const char* pipe = "examples/elastic_pipe_soft_clay.inp";
  const char* prestressed = "examples/prestressed_square_pile_piedmont.inp";
  // The `from` strings include their newlines, so each edit matches a whole line or the start of
  // one rather than text inside a longer number.
  const Case cases[] = {
      {"layer upside down", pipe, "\n1 2.0 22.0\n", "\n1 22.0 2.0\n", 173,
       {"Problem:  Soil layer 1 (line 44) has its top at 22 ft and its bottom at 2 ft below the pile head:",
        "  line 44: 1 22.0 2.0", "Solution: Give the layer a bottom depth greater than its top depth."}},
      {"first layer of no thickness", pipe, "\n1 2.0 22.0\n", "\n1 2.0 2.0\n", 173,
       {"Problem:  Soil layer 1 (line 44) has its top at 2 ft and its bottom at 2 ft below the pile head:"}},
      {"layers overlapping", pipe, "\n13 22.0 40.0\n", "\n13 20.0 40.0\n", 174,
       {"Problem:  Soil layer 2 (line 47) begins at 20 ft, but soil layer 1 above it ends at 22 ft: the layers overlap.",
        "  line 47: 13 20.0 40.0"}},
      {"layers leaving a gap", pipe, "\n14 40.0 70.0\n", "\n14 41.5 70.0\n", 174,
       {"Problem:  Soil layer 3 (line 50) begins at 41.5 ft, but soil layer 2 above it ends at 40 ft: the layers leave "
        "a gap between them."}},
      {"first layer below the pile tip", pipe, "\n60.0\n3\n", "\n1.5\n3\n", 175,
       {"Problem:  Soil layer 1 (line 44) begins at 2 ft below the pile head, at or below the tip of the pile, which "
        "is 1.5 ft long:",
        "  line 44: 1 2.0 22.0"}},
      {"negative pile length", pipe, "\n60.0\n3\n", "\n-60.0\n3\n", 176,
       {"Problem:  Pile section 1 (line 31) has the length -60 ft:", "  line 31: -60.0",
        "Solution: Give the section a length greater than zero."}},
      {"section of zero length", prestressed, "\n2\n8\n60.0\n", "\n2\n8\n0\n", 176,
       {"Problem:  Pile section 2 (line "}},
      {"unknown section type in a multi-section pile", prestressed, "\n2\n8\n60.0\n", "\n2\n15\n60.0\n", 177,
       {"Problem:  The type of pile section 2 (line ", ") is 15, which is no section type:",
        "Solution: Give a section type from 0 to 14"}},
      {"strand type beyond the catalogue", prestressed, "Autoposition strands\n1\n", "Autoposition strands\n7\n", 178,
       {"Problem:  The strand type of pile section 1 (line 39) is 7:", "Solution: Give a strand type from 0 to 5."}},
      {"load type 0", pipe, "\n2 1 25000.0", "\n2 0 25000.0", 179,
       {"Problem:  The load type of pile-head load case 2 (line 68) is 0:", "  line 68: 2 0 25000.0 0.0 20000.0 1",
        "Solution: Give a load type from 1 to 5"}},
      {"load type 6", pipe, "\n3 2 25000.0", "\n3 6 25000.0", 179,
       {"Problem:  The load type of pile-head load case 3 (line 69) is 6:"}},
      {"load type -1", pipe, "\n1 1 10000.0", "\n1 -1 10000.0", 179,
       {"Problem:  The load type of pile-head load case 1 (line 67) is -1:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string deck = edit(read_source_file(c.example), c.from, c.to);
    ASSERT_FALSE(deck.empty());
    const auto r = run_kgo(deck);
    ASSERT_FALSE(r.crashed);
    EXPECT_EQ(r.status, c.status);
    // The heading carries status - 100, so status 173 expects "Input Data Error No. 73".
    const std::string heading = "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****";
    EXPECT_NE(r.messages.find(heading), std::string::npos) << r.messages;
    // Fragments are searched as substrings, so a case can give only the start of a line whose line
    // number it leaves open.
    for (const std::string& e : c.expected) EXPECT_NE(r.messages.find(e), std::string::npos) << e << "\n" << r.messages;
    // Stopped while reading: no section was analysed, no load case run.
    EXPECT_EQ(r.messages.find("Input of data completed"), std::string::npos);
    // Neither the end-of-input line nor the start of the lateral analysis may appear.
    EXPECT_EQ(r.messages.find("Computing lateral response"), std::string::npos);
  }
}

TEST(GeometryChecks, ATopThatDiffersFromTheBottomAboveOnlyByRoundingIsAccepted) {
  const std::string example = read_source_file("examples/elastic_pipe_soft_clay.inp");
  const auto exact = run_kgo(example);
  // 22.0000000000001 differs from the bottom of layer 1 at 22.0 only in the last digits, so it is
  // neither an overlap nor a gap.
  const auto rounded = run_kgo(edit(example, "\n13 22.0 40.0\n", "\n13 22.0000000000001 40.0\n"));
  ASSERT_FALSE(exact.crashed || rounded.crashed);
  EXPECT_EQ(exact.status, 0);
  EXPECT_EQ(rounded.status, 0);
  // Beyond being accepted, the rounded deck must give the same plot output as the exact one.
  EXPECT_TRUE(exact.plot == rounded.plot);
}

}  // namespace
