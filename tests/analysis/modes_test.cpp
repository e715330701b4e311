// The analysis modes that solve the pile again after the load cases: each
// checked against the conventional analysis it repeats and against
// closed-form beam-on-elastic-foundation and column results.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/buckling.h"
#include "base/fortran_format.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace kavro {
namespace {

using test::contains;
using test::KgoRun;
using test::run_kgo;

// One elastic steel pipe 24 in x 0.5 in (EI = 29e6 x 2549.35 lb-in2) in US
// customary units, with the optional mode sections.
struct Deck {
  int max_iter = 100;
  double max_defl = 100.0;
  std::string tolerance = "1.0E-5";
  int increments = 200;
  double length_ft = 60.0;
  bool summary_only = true;
  std::string soil;           // SOIL LAYERS body
  std::string loads;          // LOADING body
  std::string py_depths;      // DEPTHS OF PRINTED P-Y CURVES body
  std::string kmatrix;        // FOUNDATION STIFFNESS body
  std::string pushover;       // PILE PUSHOVER ANALYSIS DATA body
  std::string buckling;       // PILE BUCKLING ANALYSIS DATA body

  std::string text() const {
    std::ostringstream d;
    d.precision(17);
    d << "KAVROP7\nTITLE\nAnalysis modes\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix "
      << (kmatrix.empty() ? "NO" : "YES")
      << "\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     1\nMaxIter "
      << max_iter << "\nMaxDefl " << max_defl << "\nTolerance " << tolerance << "\nIncrements " << increments
      << "\nPrintSummaryOnly " << (summary_only ? "YES" : "NO") << "\nPrintIncr 1000\nPrintPYCurves "
      << (py_depths.empty() ? "NO" : "YES") << "\nComputeInteraction NO\nComputePushover "
      << (pushover.empty() ? "NO" : "YES") << "\nComputePileBuckling " << (buckling.empty() ? "NO" : "YES") << "\n"
      << "SECTIONS\n1\n1\n11\n"
      << length_ft << "\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n"
      << "SOIL LAYERS\n"
      << soil << "LOADING\n"
      << loads;
    if (!py_depths.empty()) d << "DEPTHS OF PRINTED P-Y CURVES\n" << py_depths;
    if (!kmatrix.empty()) d << "FOUNDATION STIFFNESS\n" << kmatrix;
    if (!pushover.empty()) d << "PILE PUSHOVER ANALYSIS DATA\n" << pushover;
    if (!buckling.empty()) d << "PILE BUCKLING ANALYSIS DATA\n" << buckling;
    d << "END\n";
    return d.str();
  }
};

constexpr double kEI = 29000000.0 * 2549.35;  // lb-in2
constexpr double kWidth = 24.0;                // in

// Elastic subgrade from `top_ft` to `bottom_ft` with Es = k (lb/in2).
std::string subgrade(double top_ft, double bottom_ft, double k) {
  std::ostringstream s;
  s.precision(17);
  s << "13 " << top_ft << " " << bottom_ft << "\n 55.0 " << k / kWidth << "\n 55.0 " << k / kWidth << "\n";
  return s.str();
}

// Uniform soft clay: 50 pcf, 600 psf, eps50 = 0.02.
std::string soft_clay(double top_ft, double bottom_ft) {
  std::ostringstream s;
  s << "1 " << top_ft << " " << bottom_ft << "\n 50.0 600.0 0.020\n 50.0 600.0 0.020\n";
  return s.str();
}

// Load cases (type, value 1, value 2, thrust) with or without the
// deflection-versus-length series.
struct Case {
  int type;
  double v1, v2, Q;
  bool ytop_vs_length = false;
};
std::string loads(const std::vector<Case>& cases) {
  std::ostringstream s;
  s.precision(17);
  s << cases.size() << "\n";
  int k = 0;
  for (const Case& c : cases)
    s << ++k << " " << c.type << " " << c.v1 << " " << c.v2 << " " << c.Q << " " << (c.ytop_vs_length ? 0 : 1) << "\n";
  s << "0\n";
  return s.str();
}

KgoRun run_ok(const Deck& d) {
  KgoRun r = run_kgo(d.text());
  EXPECT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
  EXPECT_TRUE(contains(r.report, "The analysis ended normally."));
  return r;
}

// ---------------------------------------------------------------- stiffness matrix

// A long linear pile in a uniform subgrade Es = k: the semi-infinite beam on
// an elastic foundation has K22 = 4 EI b^3, K23 = K32 = 2 EI b^2, K33 =
// 2 EI b with b = (k / 4 EI)^(1/4), at every load level. Each method and
// step distribution builds its steps as documented.
TEST(StiffnessMatrix, LinearPileMatchesBeamOnElasticFoundation) {
  const double k = 1200.0, beta = std::pow(k / (4.0 * kEI), 0.25);
  const double K22 = 4 * kEI * beta * beta * beta, K23 = 2 * kEI * beta * beta, K33 = 2 * kEI * beta;
  const double V1 = 20000.0, M1 = 3.0e6, Ymax = 0.4, Rmax = 0.002;
  const int K = 4;
  auto log_step = [](int i, int n, double X) {
    return i == 1 ? X / n : X / n + (X - X / n) * std::log(double(i)) / std::log(double(n));
  };
  // Load case 1 has a free head (type 1) or a fixed head (type 2, whose
  // moment steps come from the computed head moment, not from its slope).
  struct Variant {
    int method, spacing, case1_type;
  };
  for (const Variant v : {Variant{0, 0, 1}, Variant{0, 1, 1}, Variant{0, 1, 2}, Variant{1, 1, 1}, Variant{2, 0, 1},
                          Variant{2, 1, 1}}) {
    SCOPED_TRACE("method " + std::to_string(v.method) + " spacing " + std::to_string(v.spacing) + " load type " +
                 std::to_string(v.case1_type));
    Deck d;
    d.length_ft = 130.0;
    d.increments = 400;
    d.soil = "1\n" + subgrade(0.0, 130.0, k);
    d.loads = loads({{v.case1_type, V1, v.case1_type == 1 ? M1 : 0.0, 0.0}});
    std::ostringstream km;
    km.precision(17);
    km << v.method << "\n" << K << "\n" << v.spacing << "\n";
    if (v.method == 2) km << Ymax << "\n" << Rmax << "\n";
    d.kmatrix = km.str();
    const KgoRun r = run_ok(d);
    ASSERT_EQ(test::plot_record_numbers(r.plot, "Line 14:").size(), 1u);
    EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 14:")[0][0], K);
    const auto rows = test::plot_record_numbers(r.plot, "Line 15:");
    ASSERT_EQ(rows.size(), std::size_t(K));
    const auto lc1 = test::plot_record_numbers(r.plot, "Line 13:");  // head shear, y, Mmax, Vmax, rotation of case 1
    ASSERT_EQ(lc1.size(), 1u);
    for (int i = 1; i <= K; ++i) {
      const auto& q = rows[i - 1];  // V, M, K22, K23, K32, K33, ytop, theta
      EXPECT_LT(test::relative_difference(q[2], K22), 0.01) << "K22 step " << i;
      EXPECT_LT(test::relative_difference(q[3], K23), 0.01) << "K23 step " << i;
      EXPECT_LT(test::relative_difference(q[4], K23), 0.01) << "K32 step " << i;
      EXPECT_LT(test::relative_difference(q[5], K33), 0.01) << "K33 step " << i;
      auto step = [&](double X) { return v.spacing == 1 ? i * X / K : log_step(i, K, X); };
      if (v.method == 0) {
        EXPECT_LT(test::relative_difference(q[0], step(V1)), 1e-6) << "shear step " << i;
        // The fixed head's moment is the largest of its pile.
        const double M = v.case1_type == 1 ? M1 : std::fabs(lc1[0][2]);
        EXPECT_LT(test::relative_difference(q[1], step(M)), 1e-6) << "moment step " << i;
      } else {
        const double X1 = v.method == 1 ? std::fabs(lc1[0][1]) : Ymax;
        const double X2 = v.method == 1 ? std::fabs(lc1[0][4]) : Rmax;
        EXPECT_LT(test::relative_difference(q[6], step(X1)), 1e-5) << "deflection step " << i;
        EXPECT_LT(test::relative_difference(q[7], step(X2)), 1e-5) << "rotation step " << i;
      }
    }
    // Tables in the report, and load case 1 as input in the summary.
    EXPECT_TRUE(contains(r.report, "    Computed Pile-head Stiffness Matrix Values   "));
    EXPECT_TRUE(contains(r.report, "  K23 = abs(Shear Reaction/Top Rotation) "));
  }
}

// A 610 mm x 12.7 mm steel pipe (E = 200 GPa), 40 m long in 400
// increments, in an elastic subgrade Es = 30 MPa, in SI units, with the
// given LOADING and FOUNDATION STIFFNESS bodies.
struct SiPipe {
  static constexpr double D = 610.0, t = 12.7, E = 2.0e8, Es = 30000.0;  // mm, mm, kPa, kN/m2
  static double I() { return std::numbers::pi / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)); }  // mm4
  static double EI() { return E * I() * 1e-12; }                                                      // kN-m2
  static std::string deck(const std::string& loading, const std::string& kmatrix) {
    const double A = std::numbers::pi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
    std::ostringstream d;
    d.precision(17);
    d << "KAVROP7\nTITLE\nSI stiffness\n\n\n\n\nOPTIONS\nUnits SI\nUseLRFD NO\nComputeKmatrix YES\nUseTipShear NO\n"
         "UseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     1\nMaxIter 100\nMaxDefl 2.5\n"
         "Tolerance 2.54E-8\nIncrements 400\nPrintSummaryOnly YES\nPrintIncr 1000\nPrintPYCurves NO\n"
         "ComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
      << "SECTIONS\n1\n1\n11\n40.0\n3\n" << E << "\n" << D << "\n" << D << "\n" << t << "\n" << t << "\n" << A
      << "\n" << A << "\n" << I() << "\n" << I() << "\n"
      << "SOIL LAYERS\n1\n13 0.0 40.0\n 9.0 " << Es / (D / 1000.0) << "\n 9.0 " << Es / (D / 1000.0) << "\n"
      << "LOADING\n" << loading << "FOUNDATION STIFFNESS\n" << kmatrix << "END\n";
    return d.str();
  }
};

// The closed forms of the US test in SI units for a stiffer subgrade and a
// smaller pipe, input maximum displacements at logarithmic steps, with the
// SI headings of both tables.
TEST(StiffnessMatrix, SiLinearPileMatchesBeamOnElasticFoundation) {
  const double EI = SiPipe::EI(), beta = std::pow(SiPipe::Es / (4.0 * EI), 0.25);
  const double K22 = 4 * EI * beta * beta * beta, K23 = 2 * EI * beta * beta, K33 = 2 * EI * beta;
  const KgoRun r = run_kgo(SiPipe::deck("1\n1 1 100.0 0.0 0.0 1\n0\n", "2\n3\n0\n0.01\n0.002\n"));
  ASSERT_FALSE(r.crashed);
  ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
  const auto rows = test::plot_record_numbers(r.plot, "Line 15:");
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& q : rows) {  // V, M, K22, K23, K32, K33, ytop, theta
    EXPECT_LT(test::relative_difference(q[2], K22), 0.01);
    EXPECT_LT(test::relative_difference(q[3], K23), 0.01);
    EXPECT_LT(test::relative_difference(q[4], K23), 0.01);
    EXPECT_LT(test::relative_difference(q[5], K33), 0.01);
  }
  EXPECT_LT(test::relative_difference(rows[2][6], 0.01), 1e-6);  // E15.7 fields
  EXPECT_LT(test::relative_difference(rows[2][7], 0.002), 1e-6);
  EXPECT_LT(test::relative_difference(rows[0][6], 0.01 / 3), 1e-6);
  EXPECT_TRUE(contains(r.report, "\n     meters       radians       kN          kN-m         kN/m         kN-m/m  \n"));
  EXPECT_TRUE(contains(r.report, "\n   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  \n"
                                 "     meters       radians       kN           kN-m        kN/rad      kN-m/rad \n"));
  EXPECT_TRUE(contains(r.report, "\n  Computations Based on Input Maximum Displacements\n\n\n"));
}

// Loads of load case 1 without shear or moment: the steps are built from
// 10 lb and 1 in-lb, or 0.04448220 kN and 1.1298480E-4 kN-m, and the
// stiffnesses are those of the real loads (the pile is linear).
TEST(StiffnessMatrix, ZeroLoadsOfLoadCase1TakeTheSmallestLoads) {
  struct Variant {
    bool si;
    double V, M;
  };
  for (const Variant v : {Variant{false, 10.0, 1.0}, Variant{true, 0.04448220, 1.1298480E-4}}) {
    SCOPED_TRACE(v.si ? "SI" : "US");
    KgoRun r;
    if (v.si) {
      r = run_kgo(SiPipe::deck("1\n1 1 0.0 0.0 0.0 1\n0\n", "0\n2\n1\n"));
    } else {
      Deck d;
      d.soil = "1\n" + subgrade(0.0, 60.0, 1200.0);
      d.loads = loads({{1, 0.0, 0.0, 0.0}});
      d.kmatrix = "0\n2\n1\n";
      r = run_kgo(d.text());
    }
    ASSERT_FALSE(r.crashed);
    ASSERT_EQ(r.status, 0);
    const auto rows = test::plot_record_numbers(r.plot, "Line 15:");
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_LT(test::relative_difference(rows[i][0], (i + 1) * v.V / 2), 1e-6) << i;
      EXPECT_LT(test::relative_difference(rows[i][1], (i + 1) * v.M / 2), 1e-6) << i;
      EXPECT_GT(rows[i][2], 0.0);
      EXPECT_LT(test::relative_difference(rows[i][2], rows[1][2]), 1e-4);
    }
  }
}

// A step the pile cannot reach within the deflection limit ends the
// stiffness computation without its tables; the run goes on and completes
// with warning 381, which names the step, and the plot file says no
// stiffness was computed.
TEST(StiffnessMatrix, StepBeyondDeflectionLimitEndsWithoutTablesAndWarns) {
  Deck d;
  d.max_defl = 1.0;
  d.soil = "1\n" + soft_clay(0.0, 60.0);
  d.loads = loads({{1, 2000.0, 0.0, 0.0}});
  d.kmatrix = "2\n1\n1\n3.0\n0.001\n";
  d.pushover = "0\n2\n2\n0.1\n0.2\n0.0\n";  // runs after it
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, -381) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
  EXPECT_TRUE(contains(r.report, "\n**** Warning - Pile-head Stiffness Matrix Not Computed ****\n"
                                 "Stiffness step 1 of 2 reached the deflection limit: pile-head deflection   0.3000E+01 in, "
                                 "limit   0.1000E+01 in.\n"))
      << r.report;
  EXPECT_TRUE(contains(r.report, "The following warning was reported 1 times\n\n"
                                 "**** Warning - Pile-head Stiffness Matrix Not Computed ****\n"));
  EXPECT_FALSE(contains(r.report, "A computational error occurred"));
  EXPECT_FALSE(contains(r.report, "Computed Pile-head Stiffness Matrix Values"));
  ASSERT_EQ(test::plot_record_numbers(r.plot, "Line 14:").size(), 1u);
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 14:")[0][0], 0.0);
  EXPECT_TRUE(test::plot_record_numbers(r.plot, "Line 15:").empty());
  EXPECT_TRUE(contains(r.report, "Results of Push-over Analysis"));
  EXPECT_TRUE(contains(r.report, "The analysis ended normally."));
}

// The stiffness matrix is built from load case 1: asked for with no load
// case, the input is refused (input error 46) at the switch's line.
TEST(StiffnessMatrix, NoLoadCaseIsInputError46AtTheSwitch) {
  Deck d;
  d.soil = "1\n" + soft_clay(0.0, 60.0);
  d.loads = "0\n0\n";
  d.kmatrix = "2\n1\n1\n3.0\n0.001\n";
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, 146) << r.report;
  EXPECT_TRUE(contains(r.report, "\"ComputeKmatrix YES\" asks for the pile-head stiffness matrix")) << r.report;
  const int line = test::located_line(r.report);
  const std::vector<std::string> lines = test::split_lines(d.text());
  ASSERT_GT(line, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], "ComputeKmatrix YES");
  test::KgoOptions check;
  check.check_only = true;
  const KgoRun c = run_kgo(d.text(), check);
  EXPECT_EQ(c.status, 146);
}

// A step that reaches the iteration limit, and the limit again in the
// accelerated continuation, ends the run with runtime error 45, after the
// results of the load cases. The step has no solution to settle on: the tip
// shear jumps from 0 to 50 kips at a tip deflection of 0.001 in, so the tip
// swings about that deflection for ever.
TEST(StiffnessMatrix, IterationLimitEndsRunWithRuntimeError45) {
  Deck d;
  d.max_iter = 30;
  d.soil = "1\n" + soft_clay(0.0, 60.0);
  d.loads = loads({{1, 0.0, 0.0, 0.0}});
  d.kmatrix = "2\n1\n1\n16.0\n0.001\n";
  std::string deck = d.text();
  deck.replace(deck.find("UseTipShear NO"), 14, "UseTipShear YES");
  deck.insert(deck.find("FOUNDATION STIFFNESS"), "TIP SHEAR\n3\n1 0.0 0.0\n2 0.001 0.0\n3 0.0011 50000.0\n");
  const KgoRun r = run_kgo(deck);
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 245);
  EXPECT_TRUE(contains(r.report, "Summary of Pile Response(s)"));
  EXPECT_TRUE(contains(r.report, "Loading step = 1\nIteration Count = 60\n\nShear Force =         16.000\n"
                                 "Moment      =          0.000\n\nThe analysis has reached the iterations limit. "
                                 "Please increase the maximum iterations allowed and repeat the analysis.\n"));
  EXPECT_TRUE(contains(r.report, "Kavro ended prematurely due to runtime error number RUN00045"));
  EXPECT_TRUE(contains(r.report, "The analysis ended due to runtime error No. 45."));
  EXPECT_FALSE(contains(r.report, "The analysis ended normally."));
}

// ---------------------------------------------------------------- push-over

// Every push-over step, free and fixed head, equals the conventional load
// case of type 4 or 5 with the same head deflection and the push-over
// thrust, in soft clay (nonlinear) with a thrust that matters.
TEST(Pushover, StepsEqualDeflectionControlledLoadCases) {
  const double Q = 300000.0;
  const double y[3] = {0.1, 0.55, 1.0};
  Deck d;
  d.soil = "1\n" + soft_clay(0.0, 60.0);
  std::vector<Case> cases;
  for (double yi : y) cases.push_back({4, yi, 0.0, Q});
  for (double yi : y) cases.push_back({5, yi, 0.0, Q});
  d.loads = loads(cases);
  d.pushover = "2\n1\n3\n1.0\n0.1\n300000.0\n";
  const KgoRun r = run_ok(d);
  const auto conv = test::plot_record_numbers(r.plot, "Line 13:");  // head shear, y, Mmax, Vmax, rotation
  const auto head = test::plot_record_numbers(r.plot, "Line 16:");
  const auto steps = test::plot_record_numbers(r.plot, "Line 17:");  // point, BC, y, Vtop, Mmax, Vmax, XM, XV
  ASSERT_EQ(conv.size(), 6u);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0], (std::vector<double>{3, 3, 2}));
  ASSERT_EQ(steps.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(steps[i][0], i + 1);
    EXPECT_EQ(steps[i][1], i < 3 ? 4 : 5);
    EXPECT_LT(test::relative_difference(steps[i][2], conv[i][1]), 1e-6);
    // The head shear: with the deflection, the point of the load-deflection
    // curve (never the zero moment of a free head).
    EXPECT_LT(test::relative_difference(steps[i][3], conv[i][0]), 1e-6);
    EXPECT_LT(test::relative_difference(steps[i][4], std::fabs(conv[i][2])), 1e-6);
    EXPECT_LT(test::relative_difference(steps[i][5], std::fabs(conv[i][3])), 1e-6);
  }
  // The conventional head shears appear as the table's head shears.
  EXPECT_TRUE(contains(r.report, "Axial thrust force for pushover analysis               = " + fmt::adaptive(300000.0, 12) + " lbs"));
  EXPECT_TRUE(contains(r.report, "      4         Fixed-head "));
}

// Step deflections of the three distributions (N = 1 gives ymin), and a
// step that exceeds the deflection limit ends its series with the
// converged steps reported: the run goes on and ends with warning 357.
TEST(Pushover, DistributionsAndQuietStopAtFailingStep) {
  struct Variant {
    std::string data;
    std::vector<double> y;
  };
  const double l3 = std::log(2.0) / std::log(3.0);
  const Variant variants[] = {
      {"0\n0\n3\n0.9\n0.1\n0.0\n", {0.1, 0.1 + 0.8 * l3, 0.9}},
      {"0\n1\n3\n0.9\n0.1\n0.0\n", {0.1, 0.5, 0.9}},
      {"1\n2\n2\n0.3\n0.2\n0.0\n", {0.3, 0.2}},
      {"0\n0\n1\n0.9\n0.1\n0.0\n", {0.1}},
      {"0\n1\n1\n0.9\n0.1\n0.0\n", {0.1}},
  };
  for (const Variant& v : variants) {
    Deck d;
    d.increments = 100;
    d.soil = "1\n" + subgrade(0.0, 60.0, 1000.0);
    d.loads = loads({{1, 1000.0, 0.0, 0.0}});
    d.pushover = v.data;
    const KgoRun r = run_ok(d);
    const auto steps = test::plot_record_numbers(r.plot, "Line 17:");
    ASSERT_EQ(steps.size(), v.y.size()) << v.data;
    for (std::size_t i = 0; i < v.y.size(); ++i) EXPECT_LT(test::relative_difference(steps[i][2], v.y[i]), 1e-6) << v.data << i;
  }

  Deck d;
  d.max_defl = 1.0;
  d.soil = "1\n" + soft_clay(0.0, 60.0);
  d.loads = loads({{1, 1000.0, 0.0, 0.0}});
  d.pushover = "2\n2\n3\n0.2\n0.5\n4.0\n0.0\n";
  d.buckling = "0\n2\n1000.0\n0.0\n0.0\n0.0\n10000.0\n";  // runs after it
  const KgoRun r = run_kgo(d.text());
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, -357);
  EXPECT_TRUE(contains(r.report, "\nError in computing pile pushover analysis\ni_Pushover_Analysis = 3\n"
                                 "Iteration Count = "));
  EXPECT_TRUE(contains(r.report, "Deflection  =       4.000000\nMoment      =          0.000\n"));
  // The fixed-head series runs after the free-head one ended, and ends at
  // the same deflection.
  EXPECT_TRUE(contains(r.report, "\nError in computing pile pushover analysis\ni_Pushover_Analysis = 6\n"));
  const auto head = test::plot_record_numbers(r.plot, "Line 16:");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0], (std::vector<double>{2, 2, 2}));
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 17: point#").size(), 4u);
  EXPECT_TRUE(contains(r.report, "Results of Pile Buckling Analysis"));
}

// ---------------------------------------------------------------- buckling

// Each accepted buckling trial equals the conventional load case at its
// thrust; the trial thrusts rise evenly from zero.
TEST(Buckling, TrialsEqualConventionalAnalysisAtTheirThrust) {
  const double Pmax = 900000.0;
  const int Nt = 4;
  Deck d;
  d.soil = "1\n" + soft_clay(0.0, 60.0);
  std::vector<Case> cases;
  for (int k = 1; k <= Nt; ++k) cases.push_back({2, 15000.0, 0.0, (k - 1) * Pmax / (Nt - 1)});
  d.loads = loads(cases);
  d.buckling = "1\n4\n15000.0\n0.0\n0.0\n0.0\n900000.0\n";
  const KgoRun r = run_ok(d);
  const auto conv = test::plot_record_numbers(r.plot, "Line 13:");
  const auto head = test::plot_record_numbers(r.plot, "Line 17: Num. Buckling");
  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");
  ASSERT_EQ(conv.size(), std::size_t(Nt));
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0][0], Nt);
  ASSERT_EQ(trials.size(), std::size_t(Nt));
  for (int k = 0; k < Nt; ++k) {
    SCOPED_TRACE("trial " + std::to_string(k + 1));
    EXPECT_LT(std::fabs(trials[k][0] - k * Pmax / (Nt - 1)), 1e-6 * Pmax);
    EXPECT_LT(test::relative_difference(trials[k][1], conv[k][1]), 1e-6);
    EXPECT_LT(test::relative_difference(trials[k][2], conv[k][2]), 1e-6);
    EXPECT_LT(test::relative_difference(trials[k][3], conv[k][3]), 1e-6);
  }
  EXPECT_TRUE(contains(r.report, "Pile-head Condition 1, Shear Force and Pile-head Slope"));
}

// A nonlinear (prestressed) pile: each trial takes the bending stiffness
// of its own thrust from the moment-curvature tables, as the conventional
// load case at that thrust does (the load cases give the tables' thrusts).
TEST(Buckling, NonlinearPileTrialsEqualConventionalAnalysisAtTheirThrust) {
  std::string deck = test::read_source_file("examples/prestressed_square_pile_piedmont.inp");
  const auto from = deck.find("LOADING\n");
  ASSERT_NE(from, std::string::npos);
  deck.replace(from, deck.size() - from,
               "LOADING\n4\n1 1 8000.0 0.0 200000.0 1\n2 1 8000.0 0.0 400000.0 1\n3 1 8000.0 0.0 600000.0 1\n"
               "4 1 8000.0 0.0 800000.0 1\n0\nPILE BUCKLING ANALYSIS DATA\n0\n5\n8000.0\n0.0\n0.0\n0.0\n800000.0\nEND\n");
  const KgoRun r = run_kgo(deck);
  ASSERT_FALSE(r.crashed);
  ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
  const auto conv = test::plot_record_numbers(r.plot, "Line 13:");
  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");
  ASSERT_EQ(conv.size(), 4u);
  ASSERT_EQ(trials.size(), 5u);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("trial " + std::to_string(k + 1));
    EXPECT_EQ(trials[k][0], 200000.0 * k);
    EXPECT_EQ(trials[k][1], conv[k - 1][1]);
    EXPECT_EQ(trials[k][2], conv[k - 1][2]);
    EXPECT_EQ(trials[k][3], conv[k - 1][3]);
  }
}

// A pile standing 30 ft free above a nearly rigid subgrade buckles as a
// column of effective length K Lf: a cantilever (free head, K = 2) at
// Pcr = pi^2 EI / (4 Lf^2); held against rotation at its head (shear and
// zero slope), fixed at its base and guided at its top (K = 1) at
// pi^2 EI / Lf^2, four times the cantilever's load. With trials up to 80 %
// of it the hyperbolic estimate comes within a few per cent.
struct FreeStandingCase {
  const char* name;
  int head_type;         // of the load case: 1 shear and moment, 2 shear and slope
  const char* head;      // the buckling analysis's head condition line
  int trials;
  double K;              // effective-length factor
};

class FreeStandingBuckling : public testing::TestWithParam<FreeStandingCase> {};

TEST_P(FreeStandingBuckling, HyperbolicEstimateOfTheColumnLoad) {
  const FreeStandingCase& c = GetParam();
  const double Lf = 360.0, Pcr = std::numbers::pi * std::numbers::pi * kEI / (c.K * c.K * Lf * Lf);
  Deck d;
  d.length_ft = 36.0;
  d.increments = 432;
  d.soil = "1\n" + subgrade(30.0, 36.0, 1.0e9);
  d.loads = loads({{c.head_type, 1000.0, 0.0, 0.0}});
  std::ostringstream b;
  b.precision(17);
  b << c.head << "\n" << c.trials << "\n1000.0\n0.0\n0.0\n0.0\n" << 0.8 * Pcr << "\n";
  d.buckling = b.str();
  const KgoRun r = run_ok(d);
  const auto head = test::plot_record_numbers(r.plot, "Line 17: Num. Buckling");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0][0], c.trials);
  const double a = head[0][2];
  ASSERT_GT(a, 0.0);
  std::printf("%s: buckling estimate 1/a = %.6g lb, Pcr = %.6g lb (%.2f %%)\n", c.name, 1.0 / a, Pcr,
              100.0 * (1.0 / a - Pcr) / Pcr);
  EXPECT_LT(test::relative_difference(1.0 / a, Pcr), 0.03);
  // The trials stopped at 80 %: the capacity reported is the largest
  // thrust, the input maximum (not a structural capacity of the pile).
  EXPECT_LT(test::relative_difference(head[0][1], 0.8 * Pcr), 1e-6);
  EXPECT_TRUE(contains(r.report, "\nAxial Buckling capacity is limited by the peak axial thrust reached in the "
                                 "buckling analysis.\n"));
  EXPECT_FALSE(contains(r.report, "structural capacity"));
}

INSTANTIATE_TEST_SUITE_P(Heads, FreeStandingBuckling,
                         testing::Values(FreeStandingCase{"Cantilever", 1, "0", 11, 2.0},
                                         FreeStandingCase{"GuidedHead", 2, "1", 9, 1.0}),
                         [](const testing::TestParamInfo<FreeStandingCase>& i) { return std::string(i.param.name); });

// Beyond the elastic buckling load of the free-standing pile the linear
// solutions converge to deflections of the other sign: those trials are
// accepted but end the fit set, whose last thrust (below the input
// maximum) is then the reported capacity.
TEST(Buckling, DeflectionOfTheOtherSignEndsTheFitSet) {
  const double Lf = 360.0, Pcr = std::numbers::pi * std::numbers::pi * kEI / (4.0 * Lf * Lf);
  Deck d;
  d.length_ft = 36.0;
  d.increments = 432;
  d.soil = "1\n" + subgrade(30.0, 36.0, 1.0e9);
  d.loads = loads({{1, 1000.0, 0.0, 0.0}});
  std::ostringstream b;
  b.precision(17);
  b << "0\n6\n1000.0\n0.0\n0.0\n0.0\n" << 1.5 * Pcr << "\n";  // 0, 0.3 ... 1.5 Pcr
  d.buckling = b.str();
  const KgoRun r = run_ok(d);
  const auto head = test::plot_record_numbers(r.plot, "Line 17: Num. Buckling");
  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0][0], 4);
  ASSERT_EQ(trials.size(), 4u);
  for (const auto& t : trials) EXPECT_GT(t[1], 0.0);
  EXPECT_LT(test::relative_difference(trials[3][0], 0.9 * Pcr), 1e-6);
  EXPECT_EQ(head[0][1], trials[3][0]);
  EXPECT_TRUE(contains(r.report, "Maximum axial thrust from analysis                     = " +
                                     fmt::adaptive(trials[3][0], 12) + " lbs\n\nAxial Buckling capacity is limited "
                                     "by the peak axial thrust reached in the buckling analysis.\n\n"));
}

// A deflection limit below the head deflection of every buckling trial (the
// buckling shear is a hundred times the load case's): the linear solutions
// converge but none is accepted. The series prints its no-computation block
// and writes its empty records. (A load case beyond the limit stops the run
// with runtime error 9 before any mode runs.)
TEST(AnalysisModes, NoAcceptedTrialPrintsTheNoComputationBlocks) {
  Deck d;
  d.max_defl = 0.01;
  d.soil = "1\n" + subgrade(0.0, 60.0, 1000.0);
  d.loads = loads({{1, 100.0, 0.0, 0.0}});
  d.buckling = "0\n3\n10000.0\n0.0\n0.0\n0.0\n100000.0\n";
  const KgoRun r = run_ok(d);
  EXPECT_TRUE(contains(r.report, "Moment     =              0. in-lb\n"
                                 "No computations for pile buckling were successful.\n"
                                 "Results of last two iterations:\n"));
  EXPECT_FALSE(contains(r.report, "Hyperbolic Fit"));
  EXPECT_TRUE(test::plot_record_numbers(r.plot, "Line 17:").empty());
  EXPECT_TRUE(test::plot_record_numbers(r.plot, "Line 18:").empty());
  // The buckling analysis's empty record closes the file.
  const auto tail = r.plot.substr(r.plot.rfind('\n', r.plot.size() - 2) + 1);
  EXPECT_EQ(tail, "    0" + std::string(99, ' ') + "Line 11: Num. points on Ytop vs. pile length curve for load case 0\n");
}

// A maximum compression above the axial capacity of a nonlinear first
// section (a prestressed pile) is reduced to that capacity, with warning
// 356; the trials then end at the capacity, which limits the result.
TEST(Buckling, MaximumReducedToStructuralCapacity) {
  std::string deck = test::read_source_file("examples/prestressed_square_pile_piedmont.inp");
  const std::string from = "PILE BUCKLING ANALYSIS DATA\n0\n10\n2000.0\n0.0\n0.0\n0.0\n800000.0\n";
  ASSERT_NE(deck.find(from), std::string::npos);
  deck.replace(deck.find(from), from.size(), "PILE BUCKLING ANALYSIS DATA\n0\n3\n2000.0\n0.0\n0.0\n0.0\n5.0E7\n");
  const KgoRun r = run_kgo(deck);
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, -356);
  const auto head = test::plot_record_numbers(r.plot, "Line 17: Num. Buckling");
  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");
  ASSERT_EQ(head.size(), 1u);
  ASSERT_EQ(trials.size(), 3u);
  const double Pn = trials[2][0];
  EXPECT_LT(Pn, 5.0e7);
  EXPECT_EQ(head[0][1], Pn);
  EXPECT_LT(test::relative_difference(trials[1][0], Pn / 2), 1e-6);
  const auto warn = r.report.find("\nWARNING:  The maximum compression loading specified for the pile buckling \n");
  const auto block = r.report.find("Results of Pile Buckling Analysis");
  EXPECT_LT(warn, block);
  EXPECT_TRUE(contains(r.report, "Maximum Compression Loading for Pile Buckling Analysis = " + fmt::adaptive(Pn, 12)));
  EXPECT_TRUE(contains(r.report, "\nAxial Buckling capacity is limited by the axial structural capacity of the pile.\n"));
  EXPECT_TRUE(contains(r.report, "% of the plastic moment capacity of pile section 1"));
  EXPECT_TRUE(contains(r.report, "The following warning was reported 1 times"));
}

// The fit on made-up trials: the amplification law y = y0 / (1 - P/Pcr) is
// a hyperbola with a = 1/Pcr and b = y0/Pcr exactly; one trial, or trials
// without spread, give the replacement values and no estimate.
TEST(Buckling, HyperbolicFitAndItsGuards) {
  const double y0 = 0.5, Pcr = 2.0e6;
  BucklingTrial t[8];
  for (int k = 1; k <= 6; ++k) t[k].P = (k - 1) * 0.15 * Pcr, t[k].Y = y0 / (1.0 - t[k].P / Pcr);
  BucklingFit f = Fit_Buckling_Hyperbola(t, 6);
  EXPECT_LT(test::relative_difference(f.a, 1.0 / Pcr), 1e-9);
  EXPECT_LT(test::relative_difference(f.b, y0 / Pcr), 1e-9);
  EXPECT_LT(test::relative_difference(f.Estimate, Pcr), 1e-9);
  EXPECT_NEAR(f.R2, 1.0, 1e-9);

  for (int count : {1, 2}) {
    f = Fit_Buckling_Hyperbola(t, count);
    EXPECT_EQ(f.a, 0.0) << count;
    // One point fixes the intercept at its own z = x / P; none leaves 1.
    EXPECT_EQ(f.b, count == 1 ? 1.0 : (t[2].Y - t[1].Y) / t[2].P) << count;
    EXPECT_EQ(f.R2, 0.0) << count;
    EXPECT_EQ(f.Estimate, 0.0) << count;
  }
}

// A single trial is the one at zero thrust (no division of zero by zero),
// and fewer than three accepted trials print the table without a fit.
TEST(Buckling, SingleTrialAtZeroThrust) {
  Deck d;
  d.soil = "1\n" + soft_clay(0.0, 60.0);
  d.loads = loads({{1, 10000.0, 0.0, 0.0}});
  d.buckling = "0\n1\n10000.0\n0.0\n0.0\n0.0\n500000.0\n";
  const KgoRun r = run_ok(d);
  const auto conv = test::plot_record_numbers(r.plot, "Line 13:");
  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");
  ASSERT_EQ(trials.size(), 1u);
  EXPECT_EQ(trials[0][0], 0.0);
  EXPECT_LT(test::relative_difference(trials[0][1], conv[0][1]), 1e-6);
  EXPECT_TRUE(contains(r.report, "Fitting parameter a (slope)                            = " + fmt::adaptive(0.0, 12)));
  EXPECT_FALSE(contains(r.report, "NaN"));
}

// ---------------------------------------------------------------- deflection vs length

// Each trial of the series equals the conventional analysis of the shorter
// pile; trials stop 5 % of the length below the ground surface.
TEST(YtopVsLength, TrialsEqualConventionalAnalysisOfShorterPile) {
  Deck d;
  d.length_ft = 40.0;
  d.soil = "1\n" + soft_clay(0.0, 40.0);
  d.loads = loads({{1, 20000.0, 100000.0, 50000.0, true}, {2, 10000.0, 0.0, 0.0}});
  const KgoRun r = run_ok(d);
  const auto head = test::plot_record_numbers(r.plot, "Line 11: Num. points on Ytop vs. pile length");
  const auto trials = test::plot_record_numbers(r.plot, "Line 12:");  // length, ytop, Mmax, Vmax
  ASSERT_EQ(head.size(), 1u);
  ASSERT_GE(trials.size(), 4u);
  EXPECT_EQ(head[0][0], double(trials.size()));
  const auto conv0 = test::plot_record_numbers(r.plot, "Line 13:");
  EXPECT_LT(test::relative_difference(trials[0][1], conv0[0][1]), 1e-6);  // the full length repeats the case
  for (std::size_t t : {std::size_t(1), trials.size() - 1}) {
    SCOPED_TRACE("trial " + std::to_string(t + 1));
    EXPECT_LT(test::relative_difference(trials[t][0], 480.0 * (1.0 - 0.05 * t)), 1e-6);
    Deck s = d;
    s.length_ft = trials[t][0] / 12.0;
    s.loads = loads({{1, 20000.0, 100000.0, 50000.0}});
    const KgoRun c = run_ok(s);
    const auto conv = test::plot_record_numbers(c.plot, "Line 13:");
    ASSERT_EQ(conv.size(), 1u);
    // Within the convergence tolerance (1E-5 in on a head deflection of
    // about 1 in).
    EXPECT_LT(test::relative_difference(trials[t][1], conv[0][1]), 1e-4);
    EXPECT_LT(test::relative_difference(trials[t][2], std::fabs(conv[0][2])), 1e-4);
    EXPECT_LT(test::relative_difference(trials[t][3], std::fabs(conv[0][3])), 1e-4);
  }
  EXPECT_TRUE(contains(r.report, "Pile-head Deflection vs. Pile Length for Load Case 1"));
  EXPECT_TRUE(contains(r.report, "Boundary Condition Type 1, Shear and Moment"));
  // The series leaves "print summary only" as the input set it: the next
  // case prints no block of its own.
  EXPECT_FALSE(contains(r.report, "for Lateral Loading for Load Case Number"));
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2").size(), 1u);
}

// The same in layered soil (soft clay over API sand, whose curves take the
// equivalent depth of the layer above) under a rotational-stiffness head:
// trials down to the shortest length repeat the conventional analysis.
TEST(YtopVsLength, LayeredSoilUnderRotationalRestraint) {
  Deck d;
  d.length_ft = 50.0;
  // 100 increments: on the shortest piles finer increments leave the soil
  // springs within 1e-10 of the bending terms, and the solutions scatter by
  // a few parts in 1e4 with the last digits of the length.
  d.increments = 100;
  d.soil = "2\n1 0.0 15.0\n 50.0 600.0 0.020\n 50.0 800.0 0.020\n6 15.0 80.0\n 60.0 35.0 100.0\n 60.0 36.0 100.0\n";
  d.loads = loads({{3, 15000.0, 5.0e9, 20000.0, true}});
  const KgoRun r = run_ok(d);
  const auto trials = test::plot_record_numbers(r.plot, "Line 12:");
  ASSERT_GE(trials.size(), 10u);
  for (std::size_t t : {std::size_t(5), trials.size() - 1}) {
    SCOPED_TRACE("trial " + std::to_string(t + 1));
    Deck s = d;
    s.length_ft = trials[t][0] / 12.0;
    s.loads = loads({{3, 15000.0, 5.0e9, 20000.0}});
    const KgoRun c = run_ok(s);
    const auto conv = test::plot_record_numbers(c.plot, "Line 13:");
    ASSERT_EQ(conv.size(), 1u);
    EXPECT_LT(test::relative_difference(trials[t][1], conv[0][1]), 1e-4);
    EXPECT_LT(test::relative_difference(trials[t][2], std::fabs(conv[0][2])), 1e-4);
    EXPECT_LT(test::relative_difference(trials[t][3], std::fabs(conv[0][3])), 1e-4);
  }
  EXPECT_TRUE(contains(r.report, "Boundary Condition Type 3, Shear and Rotational Restraint\n\n"
                                 "Shear      =          15000. lbs\n"
                                 "Rot. Rest. =   0.5000000E+10 in-lb/Radian\n"
                                 "Axial Load =          20000. lbs\n"));
}

// With the ground surface deeper than 95 % of the pile only the full
// length is computed.
TEST(YtopVsLength, DeepGroundSurfaceLeavesOnlyFullLength) {
  Deck d;
  d.length_ft = 40.0;
  d.soil = "1\n" + subgrade(38.5, 40.0, 1.0e6);
  d.loads = loads({{2, 100.0, 0.0, 0.0, true}});
  const KgoRun r = run_ok(d);
  const auto head = test::plot_record_numbers(r.plot, "Line 11:");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0][0], 1.0);
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 12:").size(), 1u);
}

// ---------------------------------------------------------------- p-y curves at output depths

// Printed curves agree with the closed forms of their models: Matlock soft
// clay p = pu/2 (y/y50)^(1/3) up to 8 y50 and pu beyond, and the elastic
// subgrade p = Es y. (A depth above the ground surface never reaches this
// mode: the input echo stops the run with input error 29 first.)
TEST(PYOutputDepths, CurvesAgreeWithClosedForms) {
  Deck d;
  d.soil = "2\n" + soft_clay(5.0, 30.0) + subgrade(30.0, 60.0, 2000.0);
  d.loads = loads({{1, 10000.0, 0.0, 0.0}, {1, 20000.0, 0.0, 0.0}});
  d.py_depths = "2\n1 15.0\n2 40.0\n";
  const KgoRun r = run_kgo(d.text());
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
  EXPECT_TRUE(contains(r.report, "                    p-y Curves Reported for Specified Depths\n"));
  ASSERT_EQ(test::plot_record_numbers(r.plot, "Line 6 :").size(), 1u);
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 6 :")[0][0], 2.0);

  // Soft clay at 15 ft, 10 ft below the ground surface.
  const double c = 600.0 / 144.0, gamma = 50.0 / 1728.0, z = 120.0, b = kWidth;
  const double pu = std::fmin(3.0 + gamma * z / c + 0.5 * z / b, 9.0) * c * b, y50 = 2.5 * 0.02 * b;
  const auto clay = test::plot_record_numbers(r.plot, "): y(in), p(lb/in), for soft clay");
  ASSERT_GE(clay.size(), 5u);
  for (const auto& pt : clay) {
    const double expected = pt[0] <= 8.0 * y50 ? 0.5 * pu * std::cbrt(pt[0] / y50) : pu;
    EXPECT_NEAR(pt[1], expected, 1e-5 * pu) << "y = " << pt[0];
  }
  const auto sg = test::plot_record_numbers(r.plot, "): y(in), p(lb/in), for elastic subgrade");
  ASSERT_GE(sg.size(), 2u);
  for (const auto& pt : sg) EXPECT_NEAR(pt[1], 2000.0 * pt[0], 1e-6 * std::fmax(1.0, 2000.0 * pt[0]));

  // The second load case is analysed on the load case's own node table.
  Deck s = d;
  s.py_depths.clear();
  const KgoRun plain = run_ok(s);
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 13:"), test::plot_record_numbers(plain.plot, "Line 13:"));
}

// Stiff clay without free water (static) at an output depth 4 ft below the
// ground surface: pu = min((gamma' b + c/2) z + 3 b c, 9 b c), y50 =
// 2.5 eps50 b, p = pu/2 (y/y50)^(1/4) up to 16 y50 and pu beyond.
TEST(PYOutputDepths, StiffClayCurveMatchesClosedForm) {
  Deck d;
  d.soil = "1\n3 2.0 60.0\n 60.0 2880.0 0.005\n 60.0 2880.0 0.005\n";
  d.loads = loads({{1, 10000.0, 0.0, 0.0}});
  d.py_depths = "1\n1 6.0\n";
  const KgoRun r = run_ok(d);
  const double c = 20.0, gamma = 60.0 / 1728.0, z = 48.0, b = kWidth, y50 = 2.5 * 0.005 * b;
  const double pu = std::fmin((gamma * b + 0.5 * c) * z + 3.0 * b * c, 9.0 * b * c);
  const auto head = test::plot_record_numbers(r.plot, "Line 7:  p-y curve depth in stiff clay w/o free water");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0][0], 72.0);
  const auto pts = test::plot_record_numbers(r.plot, "): y(in), p(lb/in), for stiff clay w/o water");
  ASSERT_EQ(pts.size(), std::size_t(head[0][1]));
  ASSERT_GE(pts.size(), 10u);
  for (const auto& pt : pts) {
    const double expected = pt[0] <= 16.0 * y50 ? 0.5 * pu * std::pow(pt[0] / y50, 0.25) : pu;
    EXPECT_NEAR(pt[1], expected, 1e-5 * pu) << "y = " << pt[0];
  }
}

// API sand (phi = 35 deg, 60 pcf, k = 100 pci) at 5 ft (A = 1) and 20 ft
// (A = 0.9): p = A ps tanh(k z y / (A ps)), ps the smaller of the wedge and
// flow resistances.
TEST(PYOutputDepths, ApiSandCurvesMatchClosedForm) {
  Deck d;
  d.soil = "1\n6 0.0 60.0\n 60.0 35.0 100.0\n 60.0 35.0 100.0\n";
  d.loads = loads({{1, 10000.0, 0.0, 0.0}});
  d.py_depths = "2\n1 5.0\n2 20.0\n";
  const KgoRun r = run_ok(d);
  const double phi = 35.0 * std::numbers::pi / 180.0, alpha = phi / 2, beta = std::numbers::pi / 4 + phi / 2;
  const double K0 = double(0.4f), Ka = std::pow(std::tan(std::numbers::pi / 4 - phi / 2), 2);
  const double t2 = std::pow(std::tan(beta), 2);
  const double C1 = std::tan(beta) * (K0 * (std::sin(beta) * std::tan(phi) * (1 + 1 / std::cos(alpha)) -
                                            std::tan(alpha)) + std::tan(alpha) * t2);
  const double C2 = t2 - Ka, C3 = t2 * t2 * (K0 * std::tan(phi) + t2) - Ka;
  const double gamma = 60.0 / 1728.0, b = kWidth;
  const auto heads = test::plot_record_numbers(r.plot, "Line 7:  p-y curve depth in API sand");
  const auto pts = test::plot_record_numbers(r.plot, "): y(in), p(lb/in), for API sand");
  ASSERT_EQ(heads.size(), 2u);
  std::size_t next = 0;
  for (const auto& head : heads) {
    const double z = head[0];
    const double ps = std::fmin((z * C1 + b * C2) * z * gamma, z * C3 * b * gamma);
    const double pu = std::fmax(0.9, 3.0 - 0.8 * z / b) * ps, kz = 100.0 * z;
    ASSERT_LE(next + std::size_t(head[1]), pts.size());
    for (int k = 0; k < int(head[1]); ++k, ++next)
      EXPECT_NEAR(pts[next][1], pu * std::tanh(kz * pts[next][0] / pu), 1e-6 * pu) << "z = " << z << " y = "
                                                                                       << pts[next][0];
  }
  EXPECT_EQ(next, pts.size());
}

// Every depth announced by record 6 has its record 7: depths in a frozen
// soil layer (no p-y model) keep their places as curves of no points.
TEST(PYOutputDepths, DepthsWithoutCurvesKeepTheAnnouncedCount) {
  Deck d;
  d.soil = "2\n" + soft_clay(0.0, 30.0) + "17 30.0 60.0\n";
  d.loads = loads({{1, 10000.0, 0.0, 0.0}});
  d.py_depths = "3\n1 10.0\n2 40.0\n3 50.0\n";
  const KgoRun r = run_ok(d);
  const auto announced = test::plot_record_numbers(r.plot, "Line 6 :");
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0][0], 3.0);
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 7:").size(), 3u);
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 7:  p-y curve depth, no. p-y points"),
            (std::vector<std::vector<double>>{{480.0, 0.0}, {600.0, 0.0}}));
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 7:  p-y curve depth in soft clay").size(), 1u);
}

}  // namespace
}  // namespace kavro
