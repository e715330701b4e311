// Results of the load cases, the summaries and the warning summary.
#include "report/results_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/load_cases.h"
#include "base/output_unit.h"
#include "base/warnings.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "section/moment_curvature.h"
#include "tests/support/run_kgo.h"

namespace kavro {
namespace {

// A scratch file of this test process (test cases run as parallel processes).
std::string scratch(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + "_" + name; }

using test::KgoRun;
using test::run_kgo;

// Counts overlapping matches, because each search resumes one character after the previous hit
// rather than after the whole match.
int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Reads the whole file and deletes it, so each scratch file can be read only once; a file that
// cannot be opened yields an empty string.
std::string slurp(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  std::remove(path.c_str());  // read once
  return ss.str();
}

// An elastic 24-in pipe, 60 ft, in a uniform elastic subgrade.
std::string deck(const std::string& units, const std::string& loads, int print_increment = 5,
                 bool summary_only = false) {
  // Builds a complete input deck as text: a fixed title and options block, then section and soil
  // data chosen by unit system, then the caller's load cases. Only the unit system, the print
  // increment and the summary-only flag vary between tests.
  std::ostringstream d;
  d << "KAVROP7\nTITLE\nResults test\n\n\n\n\nOPTIONS\nUnits " << units
    << "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
       "ComputeEIOnly NO\nLoading STATIC     1\nMaxIter 100\nMaxDefl 100.0\nTolerance "
    << (units == "SI" ? "2.54E-7" : "1.0E-5") << "\nIncrements 100\nPrintSummaryOnly " << (summary_only ? "YES" : "NO")
    << "\nPrintIncr " << print_increment
    << "\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n";
  // Any unit string other than "SI" gets the US section and soil data, so a test that wants other
  // units builds a "USCS" deck and edits the Units line afterwards.
  if (units == "SI")
    d << "SECTIONS\n1\n1\n11\n18.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23800.0\n23800.0\n1.06e9\n1.06e9\n"
         "SOIL LAYERS\n1\n13 0.0 18.0\n 9.0 13000.0\n 9.0 13000.0\n";
  else
    d << "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n"
         "SOIL LAYERS\n1\n13 0.0 60.0\n 55.0 50.0\n 55.0 50.0\n";
  // The load text goes in verbatim between LOADING and END, so the caller supplies the case count
  // and every following line.
  d << "LOADING\n" << loads << "END\n";
  return d.str();
}

const std::string kFiveCases =
    "5\n1 1 10000.0 50000.0 1000.0 1\n2 2 10000.0 0.0 1000.0 1\n3 3 10000.0 1.0E9 1000.0 1\n"
    "4 4 0.25 0.0 1000.0 1\n5 5 0.25 0.0 1000.0 1\n0\n";

// Runs one deck with all five head conditions and checks the fixed text of each block, the table
// layout, the verification line and the plot records.
TEST(ResultsTables, BlocksOfEveryLoadType) {
  const KgoRun r = run_kgo(deck("USCS", kFiveCases));
  ASSERT_EQ(r.status, 0) << r.report;
  const std::string heading =
      "\n\n--------------------------------------------------------------------------------\n"
      "                 Computed Values of Pile Loading and Deflection\n"
      "                   for Lateral Loading for Load Case Number 3\n"
      "--------------------------------------------------------------------------------\n\n";
  EXPECT_NE(r.report.find(heading), std::string::npos);
  const char* lines[] = {
      "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n"
      "Shear force at pile head                               =      10000.0 lbs\n"
      "Applied moment at pile head                            =      50000.0 in-lbs\n"
      "Axial thrust load on pile head                         =       1000.0 lbs\n\n",
      "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)\n\n"
      "Shear force at pile head                               =      10000.0 lbs\n"
      "Rotation of pile head                                  =    0.000E+00 radians\n"
      "Axial load at pile head                                =       1000.0 lbs\n\n"
      "(Zero slope for this load indicates fixed-head conditions)\n\n",
      "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)\n",
      "Rotational stiffness                                   = 1000000000.0 in-lb/rad\n",
      "Pile-head conditions are Displacement and Moment (Loading Type 4)\n",
      "Displacement of pile head                              =     0.250000 inches\n",
      "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)\n",
      "Axial load on pile head                                =       1000.0 lbs\n",
      "   feet      inches     in-lbs      lbs       radians     psi*      lb-in^2    lb/in      lb/inch    lb/inch \n"
      "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"
      "      0.00",
      "* The above values of total stress are combined axial and bending stresses. \n",
      "Output Verification: Computed forces and moments are within specified convergence limits.\n",
      "Output Summary for Load Case No. 5:\n\nPile-head deflection             =      0.2500000 inches\n",
      "Number of iterations             =              6\n",
  };
  // Each fragment only needs to appear somewhere in the report; the streamed fragment names the
  // one that is missing.
  for (const char* l : lines) EXPECT_NE(r.report.find(l), std::string::npos) << l;
  // The converged solution of every head condition satisfies the segment
  // equilibrium, the head segment included.
  EXPECT_EQ(count_of(r.report, "Output Verification: Computed forces and moments are within specified convergence limits.\n"), 5);
  // npos means the solution-error warning never appeared for any of the five cases.
  EXPECT_EQ(r.report.find("POSSIBLE SOLUTION ERROR"), std::string::npos);
  // Every fifth node of 101: 21 rows per case.
  EXPECT_EQ(count_of(r.report, "\n      0.00 "), 5);
  // With nodes 1, 6, ..., 101 printed, the tip at 60 ft is the last row of each table.
  EXPECT_EQ(count_of(r.report, "\n    60.000 "), 5);
  // Plot records: 9 once, 10 for every node of every case, 13 per case.
  EXPECT_EQ(count_of(r.plot, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"), 1);
  EXPECT_NE(r.plot.find("    5  101    1"), std::string::npos);
  // 101 nodes times 5 cases gives 505 nodal records.
  EXPECT_EQ(count_of(r.plot, ") : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"), 505);
  EXPECT_EQ(count_of(r.plot, "Line 13: TopV(lbs), TopY(in)"), 5);
  // The record of node 101 comes before record 11, so all nodal records precede the case records.
  EXPECT_LT(r.plot.find("Line 10(101)"), r.plot.find("Line 11:"));
}

// A tapered elastic pile (36 in at the head to 12 in at the tip): the
// stiffness of node 2 differs from the head's, and the head segment still
// balances. Every head condition, in US and SI units.
TEST(ResultsTables, TaperedPileSatisfiesSegmentEquilibrium) {
  // Both unit systems run the same five head types; SI uses its own smaller load values in kN
  // units.
  for (const char* units : {"USCS", "SI"}) {
    SCOPED_TRACE(units);
    std::string d = deck(units, units == std::string("SI") ? "5\n1 1 100.0 50.0 5.0 1\n2 2 100.0 0.0 5.0 1\n"
                                                             "3 3 100.0 1.0E5 5.0 1\n4 4 0.01 0.0 5.0 1\n"
                                                             "5 5 0.01 0.001 5.0 1\n0\n"
                                                           : kFiveCases);
    const std::string top = units == std::string("SI") ? "\n610.0\n610.0\n" : "\n24.0\n24.0\n";
    // Only the first match of the diameter pair is replaced, which is the section's top and bottom
    // diameter; if the pair were absent, find would return npos and replace would throw
    // std::out_of_range.
    d.replace(d.find(top), top.size(), units == std::string("SI") ? "\n900.0\n300.0\n" : "\n36.0\n12.0\n");
    const KgoRun r = run_kgo(d);
    // The area and inertia given are still the 24 in pipe's: warning 372
    // says that the nodes take them from the tapered diameters.
    ASSERT_EQ(r.status, -372) << r.report;
    EXPECT_EQ(count_of(r.report, "Output Verification: Computed forces and moments are within specified convergence "
                                 "limits.\n"),
              5);
    // The streamed substring is only evaluated when the expectation fails, that is, when
    // "POSSIBLE" is present, so substr never gets npos.
    EXPECT_EQ(r.report.find("POSSIBLE SOLUTION ERROR"), std::string::npos) << r.report.substr(r.report.find("POSSIBLE"), 400);
  }
}

// Total stress of a rectangular elastic pile, 12 in wide and 36 in deep in
// the bending direction, under a head moment: Q/A + M (d/2)/I at the head.
TEST(ResultsTables, RectangularSectionStressAtHalfTheDepth) {
  // A single type 1 case: no shear, a 1.0E6 in-lb head moment and a 10000 lb axial load.
  std::string d = deck("USCS", "1\n1 1 0.0 1.0E6 10000.0 1\n0\n");
  const std::string pipe = "\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n";
  // Swaps the pipe's section data for a 12 by 36 in rectangle: area 12 x 36 = 432 in^2 and inertia
  // 12 x 36^3 / 12 = 46656 in^4.
  d.replace(d.find(pipe), pipe.size(), "\n1\n29000000.0\n12.0\n12.0\n36.0\n36.0\n432.0\n432.0\n46656.0\n46656.0\n");
  const KgoRun r = run_kgo(d);
  ASSERT_EQ(r.status, 0) << r.report;
  // The first dash rule of the report ends the heading of the first results table, so the next
  // line is the head row.
  const auto t = r.report.find("---------- ---------- ");
  ASSERT_NE(t, std::string::npos);
  std::istringstream row(r.report.substr(r.report.find('\n', t) + 1));
  double depth, y, M, V, S, stress;
  // Reads the first six whitespace-separated columns of the head row, so stress is the sixth
  // column.
  row >> depth >> y >> M >> V >> S >> stress;
  EXPECT_NEAR(M, 1.0e6, 1.0);
  // Expected head stress: 10000 / 432 = 23.148 plus 1.0E6 x 18 / 46656 = 385.803, about 408.951
  // psi.
  EXPECT_NEAR(stress, 10000.0 / 432.0 + 1.0e6 * 18.0 / 46656.0, 1e-3);
}

// Checks the summary heading, the load-type definitions and one summary row per case, with V or y
// in the first condition column by load type.
TEST(ResultsTables, SummaryOfPileResponses) {
  const KgoRun r = run_kgo(deck("USCS", kFiveCases));
  ASSERT_EQ(r.status, 0);
  const std::string head =
      "\n\n\n--------------------------------------------------------------------------------\n"
      "                           Summary of Pile Response(s)\n"
      "--------------------------------------------------------------------------------\n\n"
      "Definitions of Pile-head Loading Conditions:\n\n"
      "Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs\n";
  EXPECT_NE(r.report.find(head), std::string::npos);
  // The dash rule must be followed directly by the row of case 1, type 1, so no other line sits
  // between them.
  EXPECT_NE(r.report.find("----  ----  --------------  --------------  -------------  -------------  -------------  "
                          "-------------  -------------\n  1     1   V = 10000.0000  M =     50000."),
            std::string::npos);
  for (const char* t : {"\n  2     2   V = ", "\n  3     3   V = ", "\n  4     4   y =     0.2500  M =      0.000",
                        "\n  5     5   y =     0.2500  S =      0.000"})
    EXPECT_NE(r.report.find(t), std::string::npos) << t;
  // For imposed deflections the computed head shear goes to record 13.
  const auto p13 = r.plot.rfind("Line 13:");
  const std::string last = r.plot.substr(r.plot.rfind('\n', p13) + 1, 15);
  // Case 5 imposes a displacement, so the recorded head shear is the computed one and must be
  // nonzero.
  EXPECT_NE(std::stod(last), 0.0);
}

TEST(ResultsTables, PrintIncrementBeyondThePileShowsTheHeadOnly) {
  // A print increment of 500 exceeds the 100 increments of the pile, so no node past the head
  // falls on the increment.
  const KgoRun r = run_kgo(deck("USCS", "1\n1 1 10000.0 0.0 0.0 1\n0\n", 500));
  ASSERT_EQ(r.status, 0);
  const auto t = r.report.find("---------- ---------- ");
  ASSERT_NE(t, std::string::npos);
  const std::string after = r.report.substr(r.report.find('\n', t) + 1);
  EXPECT_EQ(after.substr(0, 10), "      0.00");
  // The character after the head row's line is a newline, so the table has exactly one row.
  EXPECT_EQ(after.substr(after.find('\n') + 1, 1), "\n");  // one row, then the blank line of the note
}

TEST(ResultsTables, SummaryOnlyKeepsSummariesAndPlotRecords) {
  // Summary-only mode suppresses the per-case tables and verification lines but not the summary or
  // the plot file.
  const KgoRun r = run_kgo(deck("USCS", kFiveCases, 5, true));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
  EXPECT_EQ(r.report.find("Output Verification"), std::string::npos);
  EXPECT_NE(r.report.find("Summary of Pile Response(s)"), std::string::npos);
  // The plot still gets every nodal record of every case: 101 x 5 = 505.
  EXPECT_EQ(count_of(r.plot, ") : nodal depth"), 505);
  EXPECT_EQ(count_of(r.plot, "Line 13:"), 5);
}

TEST(ResultsTables, SIUnits) {
  // A single SI case: 40 kN head shear, no moment and no axial load.
  const KgoRun r = run_kgo(deck("SI", "1\n1 1 40.0 0.0 0.0 1\n0\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  for (const char* t :
       {"Shear force at pile head                               =       40.000 kN\n",
        "   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     kN/m        kN/m      kN/m    \n",
        " meters\n", " kN-m\n", " meters below pile head\n", "Load Type 1: Load 1 = Shear, kN, and Load 2 = Moment, kN-m \n",
        "Case  Type    V(kN) or       kN-m, rad.,       Loading"})
    EXPECT_NE(r.report.find(t), std::string::npos) << t;
  // The SI plot record labels use m, kN-m, kN, kN/m and kN-m2.
  EXPECT_NE(r.plot.find(") : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"), std::string::npos);
}

TEST(ResultsTables, GenericUnitsOmitTheUnitBlocks) {
  std::string d = deck("USCS", "1\n1 1 10000.0 0.0 0.0 1\n0\n");
  // "Units USCS" is exactly 10 characters, so only the unit keyword changes and the US section
  // data stay.
  d.replace(d.find("Units USCS"), 10, "Units GENERAL");
  const KgoRun r = run_kgo(d);
  // The unit-labelled blocks disappear, but the per-case summary and the summary table rows still
  // print.
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(r.report.find("Pile-head conditions are"), std::string::npos);
  EXPECT_EQ(r.report.find("Definitions of Pile-head Loading Conditions"), std::string::npos);
  EXPECT_EQ(r.report.find("Condition 1    Condition 2"), std::string::npos);
  EXPECT_NE(r.report.find("Output Summary for Load Case No. 1:"), std::string::npos);
  EXPECT_NE(r.report.find("----  ----  ------"), std::string::npos);
  EXPECT_NE(r.report.find("\n  1     1   V = "), std::string::npos);
}

// ---------------------------------------------------------------- pieces

class ResultsPieces : public testing::Test {
 protected:
  // Sets the shared global model directly: 5 nodes 10 apart, nodes 1 to 2 in section 1 and 3 to 5
  // in section 2, all values zero and EI 1e9. Arrays are indexed from 1, and the model is reset
  // first because earlier tests leave their state behind.
  void SetUp() override {
    reset_problem_model();
    pm.options.IUNITS = kUnitsUS;
    set_unit_labels();
    pm.pile.NumSections = 2;
    pm.pile.Section[1].SectionType = 11;
    pm.pile.Section[2].SectionType = 1;
    pm.loads.NumLoadCases = 1;
    nodes.NumIncrements = 4;
    nodes.NumNodes = 5;
    nodes.h = 10.0;
    nodes.y.fill(0.0);
    for (int m = 1; m <= 5; ++m) {
      nodes.x[m] = 10.0 * (m - 1);
      nodes.Section[m] = m <= 2 ? 1 : 2;
      nodes.M[m] = nodes.V[m] = nodes.S[m] = nodes.p[m] = 0.0;
      nodes.SoilModulusEs[m] = nodes.DistributedLoad[m] = 0.0;
      nodes.EI[m] = 1e9;
    }
    // One force-controlled case: load type 1 with a head shear of 100 and no moment or axial load.
    load_case = LoadCaseState{};
    load_case.k = 1;
    load_case.hc = {1, 100.0, 0.0, 0.0};
    // Report and plot go to per-process scratch files; a failed open stops the test in SetUp.
    ASSERT_TRUE(report_unit().open(scratch("results_pieces.txt")));
    ASSERT_TRUE(plot_unit().open(scratch("results_pieces_plot.txt")));
  }
  // Closes both units, discards the plot file and returns the report text, deleting it as it
  // reads.
  std::string report() {
    report_unit().close();
    plot_unit().close();
    std::remove(scratch("results_pieces_plot.txt").c_str());
    return slurp(scratch("results_pieces.txt"));
  }
  // Closes and deletes the files when a test did not read its report, so the next test can open
  // them again.
  void TearDown() override {
    if (report_unit().is_open()) report();
  }
};

TEST_F(ResultsPieces, ZeroDeflectionPointsAndMaxima) {
  // The sign sequence changes only between 0.2 and -0.1; 1e-22 and the final 0.0 do not start a
  // new crossing.
  const double y[] = {0.5, 1e-22, 0.2, -0.1, 0.0};  // +, (0), +, -, 0
  for (int m = 1; m <= 5; ++m) nodes.y[m] = y[m - 1];
  const double M[] = {0.0, 30.0, -30.0, 10.0, 0.0};
  const double V[] = {100.0, -100.0, 50.0, 0.0, 0.0};
  for (int m = 1; m <= 5; ++m) nodes.M[m] = M[m - 1], nodes.V[m] = V[m - 1];
  Record_Case_Results(1, load_case.hc, 0);
  const CaseResults& c = case_results[1];
  EXPECT_EQ(c.ZeroDeflectionPoints, 1);  // touching zero is no sign change
  // |M| is 30 at node 2 (depth 10) and at node 3; the first of the equal values is kept.
  EXPECT_EQ(c.MaxMoment, 30.0);          // ties keep the shallowest node
  EXPECT_EQ(c.MaxMomentDepth, 10.0);
  EXPECT_EQ(c.MaxShear, 100.0);
  // |V| ties at 100 for nodes 1 and 2; node 1 at depth 0 is kept.
  EXPECT_EQ(c.MaxShearDepth, 0.0);
  EXPECT_EQ(c.SectionMaxMoment[1], 30.0);
  // Section 2 covers nodes 3 to 5, with M -30, 10 and 0; the signed value of the largest
  // magnitude, -30, is kept.
  EXPECT_EQ(c.SectionMaxMoment[2], -30.0);
  EXPECT_EQ(c.SectionMaxShear[2], 50.0);
  EXPECT_EQ(c.HeadShear, 100.0);  // the applied shear for a force-controlled head
}

TEST_F(ResultsPieces, EquilibriumFailureIsReported) {
  // A moment at node 3 that no shear or load carries.
  nodes.M[3] = 500.0;
  // All shears and loads are zero, so the 500 at node 3 is left as the segment's moment imbalance.
  Record_Case_Results(1, load_case.hc, 0);
  // The report is written before the check, so the warning block and the missing verification line
  // come from this call.
  Write_Load_Case_Results(1);
  EXPECT_FALSE(fn_Equilibrium_Verified(1));
  EXPECT_EQ(case_results[1].MomentImbalance, 500.0);
  EXPECT_EQ(case_results[1].MomentImbalanceNode, 4);  // segment (2, 3) reported as node j + 2
  const std::string r = report();
  EXPECT_NE(r.find("\n**** Warning - POSSIBLE SOLUTION ERROR 5501 ****\n"), std::string::npos) << r;
  EXPECT_NE(r.find("Maximum moment imbalance of a pile segment = "), std::string::npos);
  EXPECT_EQ(r.find("Output Verification"), std::string::npos);
  EXPECT_NE(r.find("* This analysis computed pile response using nonlinear moment-curvature relationships.  "),
            std::string::npos);
}

TEST_F(ResultsPieces, WarningSummary) {
  // A first summary written with an empty registry must produce only the no-warnings sentence, at
  // offset 0 of the report.
  Reset_Warning_Registry();
  Write_Warning_Summary();
  Register_Warning(-3041);
  Register_Warning(-3041);
  Register_Warning(-305);
  // Warning 1234 has no message text, so the summary prints just its number.
  Register_Warning(-1234);
  Register_Warning(-353);
  Register_Warning(-356);
  // The expected text does not follow registration order: -3041, registered first and twice, comes
  // last with a count of 2.
  Write_Warning_Summary();
  // The registry is global, so it is cleared before later tests run.
  Reset_Warning_Registry();
  const std::string r = report();
  EXPECT_EQ(r.find("\n\nNo error or warning messages were generated by this analysis.\n\n"), 0u) << r;
  const std::string summary =
      "\n\n--------------------------------------------------------------------------------\n"
      "                          Summary of Warning Messages\n"
      "--------------------------------------------------------------------------------\n\n"
      "The following warning was reported 1 times\n\n"
      "***** Warning *****\nToo many values were calculated for moment-curvature.\n"
      "This usually indicates that the pile is too weak or is under-reinforced, where all reinforcing steel has "
      "yielded.\n"
      "The input data should be examined and the amount of steel reinforcement should be increased if necessary.\n\n"
      "The following warning was reported 1 times\n\n"
      "Values of effective unit weight cannot be checked because \ngeneral units have been selected.\n\n"
      "The following warning was reported 1 times\n\n"
      "WARNING:  The maximum compression loading specified for the pile buckling \n"
      "          analysis exceeds the structural capacity of the pile. The maximum \n"
      "          compression loading has been reduced to the axial compression \n"
      "          capacity of the pile.\n\n"
      "The following warning was reported 1 times\n\nWarning No. 1234\n\n"
      "The following warning was reported 2 times\n\n"
      "The undrained shear strength of soft clay is greater than 8.68 psi (1,250 psf).\n\n";
  EXPECT_NE(r.find(summary), std::string::npos) << r;
}

TEST_F(ResultsPieces, LRFDPerformanceTable) {
  pm.options.UseLRFD = true;
  pm.lrfd.NumLRFDCombinations = 2;
  pm.loads.NumLoadCases = 2;
  pm.lrfd.LRFDResistanceFactorM[1] = pm.lrfd.LRFDResistanceFactorM[2] = 0.9;
  pm.lrfd.LRFDCombinationName[1] = "Strength I";
  pm.lrfd.LRFDCombinationName[2] = "Extreme";
  mct.NumThrusts = 1;
  mct.Thrust[1] = 0.0;
  mct.Mn[2][1] = 1.0e6;  // in-lb
  for (int k = 1; k <= 2; ++k) {
    CaseResults& c = case_results[k];
    c = CaseResults{};
    c.LoadType = 1;
    c.SectionMaxMoment[1] = 2.0e6;                 // elastic section: no capacity
    c.SectionMaxMoment[2] = k == 1 ? -5.0e5 : 9.5e5;  // 0.9e6 capacity: pass, then fail
  }
  // Only the summaries are written, directly from the prepared case results, without running an
  // analysis.
  Write_Results_Summaries();
  const std::string r = report();
  EXPECT_NE(r.find("LRFD Performance by Load Case Combination"), std::string::npos);
  EXPECT_EQ(count_of(r, " Infinite "), 2);
  EXPECT_EQ(count_of(r, "   Pass      "), 1);
  EXPECT_EQ(count_of(r, " > FAIL <    "), 1);
  EXPECT_NE(r.find("1 LRFD load combinations have failed."), std::string::npos);
  // Case 2, section 2 has the largest demand-to-capacity ratio, 9.5E5 / 9.0E5 = 1.056.
  EXPECT_NE(r.find("The load case and pile section with the greatest level of developed moment capacity is:\n"
                   "LRFD Load Case No. 2\nPile Section No.   2\n"),
            std::string::npos)
      << r;
  EXPECT_NE(r.find("Strength I"), std::string::npos);
  // The failed combination registers warning 400 once.
  EXPECT_EQ(warning_counter(400), 1);
  // The LRFD summary prints without the definitions of head loading conditions.
  EXPECT_EQ(r.find("Definitions of Pile-head Loading Conditions"), std::string::npos);
  Reset_Warning_Registry();
}

}  // namespace
}  // namespace kavro
