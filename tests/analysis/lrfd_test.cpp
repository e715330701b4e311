// LRFD analysis: a factored combination is analysed as a load case of type 1
// carrying its factored shear, moment and thrust (batter transformation
// included), its distributed loads are the factored sums of the loading
// groups' profiles, and the report blocks of the factoring and the
// performance table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/lrfd.h"
#include "model/problem_model.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace kavro {
namespace {

using test::contains;
using test::lines;
using test::minimal_deck;
using test::run_kgo;

std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The rest of the line after `label`, at its k-th occurrence (from 1).
std::string after(const std::string& text, const std::string& label, int k = 1) {
  std::size_t at = 0;
  for (int i = 0; i < k; ++i) {
    at = text.find(label, i == 0 ? 0 : at + 1);
    if (at == std::string::npos) return "(missing)";
  }
  at += label.size();
  return text.substr(at, text.find('\n', at) - at);
}

const char* const kElastic = "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n";
const char* const kShaft =
    "SECTIONS\n1\n1\n1\n40.0\n42.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
    "60000.0\n29000000.0\n18\n1\n1.41\n1.56\n3.0\n0.0\n";
const char* const kClay = "SOIL LAYERS\n1\n1 0.0 60.0\n 60 500 0.02\n 60 1500 0.01\n";

std::string deck(const std::string& body, bool lrfd) {
  std::string d = minimal_deck("Units USCS", body);
  if (lrfd) d.replace(d.find("UseLRFD NO"), 10, "UseLRFD YES");
  return d;
}

// Two loading groups (dead, live) and one combination 1.25 DL + 1.75 LL.
const double H1 = 10000, M1 = 200000, P1 = 30000, H2 = 8000, M2 = 100000, P2 = 10000;
const char* const kGroups = "LRFD LOADS\n2\n1 1 10000 200000 30000 0\n2 2 8000 100000 10000 0\n";
std::string factors(double phi) {
  return "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 " + num(phi) + " 0.75\nStrength I\n";
}

const char* const kResponse[] = {"Pile-head deflection             = ", "Computed slope at pile head      = ",
                                 "Maximum bending moment           = ", "Maximum shear force              = ",
                                 "Depth of maximum bending moment  = ", "Depth of maximum shear force     = ",
                                 "Number of iterations             = "};

TEST(LRFD, CombinationRespondsAsTheEquivalentLoadCase) {
  constexpr double kPi = 3.141592653589793;
  for (const char* section : {kElastic, kShaft}) {
    for (double batter_deg : {0.0, 10.0}) {
      const double H = 1.25 * H1 + 1.75 * H2, M = 1.25 * M1 + 1.75 * M2, P = 1.25 * P1 + 1.75 * P2;
      const double b = batter_deg * kPi / 180.0;
      const double V = batter_deg != 0.0 ? std::cos(b) * H + std::sin(b) * P : H;
      const double Q = batter_deg != 0.0 ? -std::sin(b) * H + std::cos(b) * P : P;
      const std::string common = std::string(section) + kClay + "PILE BATTER AND SLOPE\n0\n" + num(batter_deg) + "\n";
      const auto lrfd = run_kgo(deck(common + kGroups + factors(0.9), true));
      const auto conv = run_kgo(deck(common + "LOADING\n1\n1 1 " + num(V) + " " + num(M) + " " + num(Q) + " 1\n0\n", false));
      const std::string what = std::string(section == kElastic ? "elastic" : "shaft") + " batter " + num(batter_deg);
      ASSERT_EQ(lrfd.status, conv.status) << what << lrfd.report;
      ASSERT_LT(lrfd.status, 100) << what << lrfd.report;
      for (const char* label : kResponse) {
        EXPECT_NE(after(lrfd.report, label), "(missing)") << what << label;
        EXPECT_EQ(after(lrfd.report, label), after(conv.report, label)) << what << label;
      }
      // The summary row carries the factored shear, moment and thrust.
      EXPECT_TRUE(contains(lrfd.report, "\n  1     1   V =")) << what;
      EXPECT_EQ(contains(lrfd.report, "Factored Loads Transformed for Pile Batter by Load Combination:"), batter_deg != 0.0)
          << what;
    }
  }
}

TEST(LRFD, FactoringBlocksThrustsAndZeroFactors) {
  // Two combinations with the same vertical force share one thrust; a zero
  // factor is printed "--" and left out of the factored-load line.
  const std::string body = std::string(kElastic) + kClay + kGroups +
                           "LRFD FACTORS AND CASES\n2\n1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0\nDead only\n"
                           "2 1.0 0 0 0 0.5 0 0 0 0 0 0 0 0 0 0.8\nDead and wind\n";
  const auto r = run_kgo(deck(body, true));
  ASSERT_LT(r.status, 100) << r.report;
  EXPECT_TRUE(contains(r.report, lines({"   1    Dead Load   (DL)           10000.00          200000.00           30000.00          0",
                                        "   2    Live Load   (LL)            8000.00          100000.00           10000.00          0"})))
      << r.report;
  EXPECT_TRUE(contains(r.report, "Dead Loads   (DL)                10000.00               200000.00                30000.00           1\n"));
  EXPECT_TRUE(contains(r.report, "\n  1    1.00    --     --     --     --     --     --     --     --     --     --     --     --    0.90   0.75   Dead only\n"))
      << r.report;
  // A resistance factor input as 0 takes 0.75, in the factors table and the combination block alike.
  EXPECT_TRUE(contains(r.report, lines({"Structural Resistance Factor for Flexure = 0.750", "Structural Resistance Factor for Shear   = 0.800",
                                        "", "Factored Load =  1.00*DL + 0.50*W  ", ""})));
  EXPECT_TRUE(contains(r.report, lines({"Factored Horizontal Force =                 10000.00 lbs",
                                        "Factored Vertical Force   =                 30000.00 lbs",
                                        "Factored Moment           =                200000.00 in-lbs"})));
  EXPECT_TRUE(contains(r.report, lines({"Number of Unique Axial Thrust Values = 1", "", "Number   Factored Axial Thrust",
                                        "------   ---------------------", "   1       30000.000"})));
  EXPECT_FALSE(contains(r.report, "Transformed for Pile Batter"));
  // Each combination is one LRFD load case; the plot file says so.
  EXPECT_TRUE(contains(r.report, "for Lateral Loading for LRFD Load Case Number 2\n"));
  EXPECT_TRUE(contains(r.plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2"));
}

TEST(LRFD, DistributedLoadsAreFactoredProfilesInFeet) {
  // A horizontal-soil group with 10 lb/in over the whole pile (0 to 40 ft),
  // factored 1.5, acts as a conventional distributed load of 15 lb/in
  // (positions in inches there).
  const std::string groups = "LRFD LOADS\n2\n1 1 5000 0 100000 0\n2 8 0 0 0 2\n1 0.0 10.0\n2 40.0 10.0\n";
  const std::string combo = "LRFD FACTORS AND CASES\n1\n1 1.0 0 0 0 0 0 0 1.5 0 0 0 0 0 0.9 0.75\nWith soil\n";
  const auto lrfd = run_kgo(deck(std::string(kElastic) + kClay + groups + combo, true));
  const auto conv = run_kgo(deck(std::string(kElastic) + kClay + "LOADING\n1\n1 1 5000 0 100000 1\n2\n1 0 15\n2 480 15\n", false));
  ASSERT_LT(lrfd.status, 100) << lrfd.report;
  ASSERT_LT(conv.status, 100) << conv.report;
  EXPECT_TRUE(contains(lrfd.report, lines({"Point           Depth          Distributed Load", "                  ft               lb/inch   ",
                                           "-----     ----------------     ----------------",
                                           "   1                 0.00                10.00", "   2                40.00                10.00"})));
  EXPECT_TRUE(contains(lrfd.report, lines({"Distributed Lateral Loads for LRFD:", "-----------------------------------", "", "",
                                           "Sums of Distributed Lateral Load Per Unit Length due to Horizontal Soil Pressures     ",
                                           "   Depth     Distributed Load", "    in            lbs/in",
                                           "----------   ----------------", "      0.00        10.00", "      4.80        10.00"})))
      << lrfd.report;
  for (const char* label : {kResponse[0], kResponse[2], kResponse[4]}) {
    const double a = std::atof(after(lrfd.report, label).c_str()), b = std::atof(after(conv.report, label).c_str());
    EXPECT_NEAR(a, b, 1e-9 * std::fabs(b) + 1e-12) << label;
  }
  EXPECT_NE(after(lrfd.report, kResponse[0]), after(run_kgo(deck(std::string(kElastic) + kClay +
                                                                   "LOADING\n1\n1 1 5000 0 100000 1\n0\n", false))
                                                         .report,
                                                     kResponse[0]));
}

TEST(LRFD, PerformanceTableFailsAndWarnsBelowTheDevelopedMoment) {
  // A flexural resistance factor of 0.001 leaves a capacity below the moment.
  const std::string body = std::string(kShaft) + kClay + kGroups + factors(0.001);
  const auto r = run_kgo(deck(body, true));
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, -400) << r.report;
  EXPECT_TRUE(contains(r.report, " > FAIL <    ")) << r.report;
  EXPECT_TRUE(contains(r.report, "\n1 LRFD load combinations have failed.\n"));
  EXPECT_TRUE(contains(r.report, "**** Warning - Failure for One or More LRFD Load Cases ****"));
  const auto ok = run_kgo(deck(std::string(kShaft) + kClay + kGroups + factors(0.9), true));
  EXPECT_EQ(ok.status, 0) << ok.report;
  EXPECT_TRUE(contains(ok.report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
  // The verdict line is followed at once by the most loaded case and section.
  for (const auto* run : {&r, &ok})
    EXPECT_TRUE(contains(run->report, " have failed.\nThe load case and pile section with the greatest level of developed "
                                      "moment capacity is:\nLRFD Load Case No. 1\nPile Section No.   1\n") ||
                contains(run->report, " pile sections.\nThe load case and pile section with the greatest level of "
                                      "developed moment capacity is:\nLRFD Load Case No. 1\nPile Section No.   1\n"))
        << run->report;
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// Rows of the performance table follow its header: fields of 10 characters
// and 3 blanks, the combination name at column 122, for elastic and
// nonlinear sections alike.
TEST(LRFD, PerformanceRowsLineUpWithTheirHeader) {
  struct Case {
    const char* section;
    std::string fraction, verdict;  // columns 57-69 and 70-82
  };
  const Case cases[] = {{kShaft, "", "   Pass      "}, {kElastic, "    N/A      ", "    N/A      "}};
  for (const Case& c : cases) {
    const auto r = run_kgo(deck(std::string(c.section) + kClay + kGroups + factors(0.9), true));
    ASSERT_LT(r.status, 100) << r.report;
    const std::size_t head = r.report.find(" No.     No.     for Moment");
    ASSERT_NE(head, std::string::npos);
    const std::string header = r.report.substr(head, r.report.find('\n', head) - head);
    EXPECT_EQ(header.find("Name of Load Case Combination"), 121u);
    const std::size_t at = r.report.find("\n  1       1   ", head);
    ASSERT_NE(at, std::string::npos) << r.report;
    const std::string row = r.report.substr(at + 1, r.report.find('\n', at + 1) - at - 1);
    ASSERT_GE(row.size(), 122u) << row;
    EXPECT_EQ(row.substr(121, 11), "Strength I ") << row;
    EXPECT_EQ(row.substr(69, 13), c.verdict) << row;
    if (c.fraction.empty()) {
      EXPECT_EQ(row.substr(66, 3), "   ") << row;  // gap after the fraction (F10.4)
      EXPECT_EQ(row[61], '.') << row;
    } else {
      EXPECT_EQ(row.substr(56, 13), c.fraction) << row;
    }
    EXPECT_EQ(row.substr(53, 3), "   ") << row;  // gap after the developed moment
  }
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// SI, a nonlinear steel pipe, a negative batter and two combinations: each
// combination responds as the conventional case with its own factored loads,
// although the moment-curvature tables hold the thrusts of both.
TEST(LRFD, EachCombinationOfSeveralRespondsAsItsLoadCase) {
  constexpr double kPi = 3.141592653589793;
  const std::string pile =
      "SECTIONS\n1\n1\n4\n26.0\n914.0\n19.0\n345000.0\n200000000.0\n"
      "SOIL LAYERS\n2\n5 0.0 8.0\n 10.0 32.0 16300.0\n 10.0 33.0 16300.0\n6 8.0 30.0\n 10.5 36.0 33900.0\n"
      " 10.5 38.0 33900.0\nPILE BATTER AND SLOPE\n0.0\n-12.0\n";
  const std::string lrfd_body = pile + "LRFD LOADS\n3\n1 1 150.0 40.0 1800.0 0\n2 2 100.0 10.0 600.0 0\n"
                                       "3 5 220.0 60.0 -300.0 0\nLRFD FACTORS AND CASES\n2\n"
                                       "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
                                       "2 0.9 0 0 0 1.4 0 0 0 0 0 0 0 0 0.9 0.75\nStrength III\n";
  std::string lrfd_deck = minimal_deck("Units SI", lrfd_body);
  lrfd_deck.replace(lrfd_deck.find("UseLRFD NO"), 10, "UseLRFD YES");
  const auto lrfd = run_kgo(lrfd_deck);
  ASSERT_LT(lrfd.status, 100) << lrfd.report;
  struct Combination {
    double H, M, P;
  };
  const Combination combos[] = {{1.25 * 150 + 1.75 * 100, 1.25 * 40 + 1.75 * 10, 1.25 * 1800 + 1.75 * 600},
                                {0.9 * 150 + 1.4 * 220, 0.9 * 40 + 1.4 * 60, 0.9 * 1800 - 1.4 * 300}};
  const double b = -12.0 * kPi / 180.0;
  for (int j = 1; j <= 2; ++j) {
    const Combination& c = combos[j - 1];
    const double V = std::cos(b) * c.H + std::sin(b) * c.P, Q = -std::sin(b) * c.H + std::cos(b) * c.P;
    const auto conv = run_kgo(minimal_deck(
        "Units SI", pile + "LOADING\n1\n1 1 " + num(V) + " " + num(c.M) + " " + num(Q) + " 0\n0\n"));
    ASSERT_LT(conv.status, 100) << conv.report;
    for (const char* label : kResponse) {
      EXPECT_NE(after(lrfd.report, label, j), "(missing)") << j << label;
      EXPECT_EQ(after(lrfd.report, label, j), after(conv.report, label)) << j << label;
    }
  }
}

}  // namespace
}  // namespace kavro


namespace kavro {
namespace {

// Thrusts: sorted, near-equal forces kept once, and every combination
// pointing at the thrust it uses, also when its force was merged into a
// neighbour that differs by less than 1e-15.
TEST(LRFDThrusts, EveryCombinationFindsItsThrust) {
  reset_problem_model();
  pm.lrfd.NumLRFDLoads = 1;
  pm.lrfd.LRFDLoadType[1] = 1;
  pm.lrfd.LRFDAxial[1] = 1.0;
  const double factors[] = {2.0, 1.0, 1.0 + 2.220446049250313e-16, 0.5, 2.0};
  pm.lrfd.NumLRFDCombinations = 5;
  for (int j = 1; j <= 5; ++j) pm.lrfd.LRFDFactor[j][1] = factors[j - 1];
  Factor_LRFD_Loads();
  const LRFDFactoredLoads& f = lrfd_loads;
  ASSERT_EQ(f.NumThrusts, 3);
  EXPECT_EQ(f.Thrust[1], 0.5);
  EXPECT_EQ(f.Thrust[2], 1.0);
  EXPECT_EQ(f.Thrust[3], 2.0);
  const int expected[] = {3, 2, 2, 1, 3};
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(f.ThrustIndex[j], expected[j - 1]) << j;
  reset_problem_model();
}

}  // namespace
}  // namespace kavro
