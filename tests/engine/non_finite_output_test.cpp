// A number that is not finite in any output file is noticed: the output unit
// records the first line that holds one (the run then cannot end normally),
// and the input rejects the magnitudes that would overflow the analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "base/output_unit.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

using kavro::test::edit;
using kavro::test::read_source_file;
using kavro::test::run_kgo;

namespace {

// NaN, +infinity and -infinity each get a fresh open of the same file; the record counts lines
// from 1 and holds 0 while no line had a non-finite field.
TEST(NonFiniteOutput, TheUnitRecordsTheFirstLineWithANonFiniteField) {
  const auto path = std::filesystem::temp_directory_path() / "kavro-non-finite-test.txt";
  kavro::OutputUnit u(7);
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    ASSERT_TRUE(u.open(path.string()));
    // The word Infinity in plain text is not a non-finite number, so after these two lines the
    // record is still 0.
    u.put("heading with the word Infinity in it");
    u.line().e(12, 4, 1.5).end();
    EXPECT_EQ(u.first_non_finite_line(), 0);
    u.line().text("y =").num(bad, 14).end();  // the adaptive field
    u.line().e(12, 4, bad).end();
    EXPECT_EQ(u.first_non_finite_line(), 3);
    // The unit also keeps that line's text, which here starts with its text field.
    EXPECT_EQ(u.first_non_finite_text().substr(0, 3), "y =");
    u.close();
    // A new file starts clean.
    ASSERT_TRUE(u.open(path.string()));
    u.line().f(10, 3, 2.0).end();
    EXPECT_EQ(u.first_non_finite_line(), 0);
    u.close();
  }
  std::filesystem::remove(path);
}

// Status 169 is 100 plus input error 69. The first three cases meet the general check on any value
// beyond 1E+20, which names the value's text and line; the rest meet a quantity's own limit, which
// names the case, line, value and that limit.
TEST(InputMagnitudes, ValuesBeyondAnyPileAreInputError69) {
  const std::string pipe = read_source_file("examples/elastic_pipe_soft_clay.inp");
  const std::string si = read_source_file("examples/elastic_plastic_pile_soft_clay_si.inp");
  struct Case {
    const char* name;
    std::string deck;
    const char* expected;
  };
  // The SI thrust limit of 44480000 kN equals 1e10 lbs at 4.448 N per lb.
  const Case cases[] = {
      {"astronomical modulus", edit(pipe, "\n29000000.0\n", "\n1.0E160\n"),
       "The value \"1.0E160\" on line 33 of the input data file is larger in magnitude than any quantity of a pile "
       "problem (1E+20)."},
      {"head slope 1e300", edit(pipe, "3 2 25000.0 0.0", "3 2 25000.0 1e300"), "The value \"1e300\" on line 69"},
      {"head moment 1e308", edit(pipe, "1 1 10000.0 0.0", "1 1 10000.0 1e308"), "The value \"1e308\" on line 67"},
      {"pile width of 2147483647 in", edit(pipe, "\n24.0\n24.0\n", "\n2147483647\n2147483647\n"),
       "Problem:  The pile width at the top of section 1 is 2.1474836e+09 in, beyond 1200 in, the largest magnitude of "
       "a width or diameter of a pile section this engine accepts."},
      {"head shear", edit(pipe, "1 1 10000.0 0.0", "1 1 2.0E10 0.0"),
       "Problem:  The pile-head shear of pile-head load case 1 (line 67) is 2e+10 lbs, beyond 1e+10 lbs"},
      {"head slope", edit(pipe, "3 2 25000.0 0.0", "3 2 25000.0 1.5"),
       "Problem:  The pile-head slope of pile-head load case 3 (line 69) is 1.5 radians, beyond 1 radians"},
      {"layer depth", edit(pipe, "14 40.0 70.0", "14 40.0 70000.0"),
       "Problem:  The bottom depth of soil layer 3 (line 50) is 70000 ft, beyond 10000 ft"},
      {"SI axial thrust", edit(si, "1 1 100.0 0.0 500.0 1", "1 1 100.0 0.0 5.0E7 1"),
       "Problem:  The axial thrust of pile-head load case 1 (line 54) is 50000000 kN, beyond 44480000 kN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty deck would end as input error 25 (status 125), so this check stops that case here.
    ASSERT_FALSE(c.deck.empty());
    const auto r = run_kgo(c.deck);
    ASSERT_FALSE(r.crashed);
    EXPECT_EQ(r.status, 169);
    // Both the error's header and the case's own sentence must appear in the runtime message file.
    EXPECT_NE(r.messages.find("**** Input Data Error No. 69 ****"), std::string::npos);
    EXPECT_NE(r.messages.find(c.expected), std::string::npos) << r.messages;
  }
}

}  // namespace
