// Load-case iteration: whole runs of KGO on decks, and the pieces of the
// iteration (thrust index, bending-stiffness update, tolerance rule,
// convergence report) on a prepared model.
#include "analysis/load_cases.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/bending_stiffness.h"
#include "analysis/case_results.h"
#include "base/output_unit.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "section/elastic_curves.h"
#include "section/moment_curvature.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace kavro {
namespace {

// A scratch file of this test process (test cases run as parallel processes).
std::string scratch(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + "_" + name; }

using test::KgoRun;
using test::run_kgo;

// ---------------------------------------------------------------- decks

struct Deck {
  std::string units = "USCS";
  int max_iter = 100;
  double max_defl = 100.0;
  std::string tolerance = "1.0E-5";
  int increments = 100;
  bool summary_only = false;
  int print_increment = 5;
  // One elastic steel pipe, 24 in x 0.5 in, of this length (feet).
  double length_ft = 60.0;
  double modulus = 29000000.0;
  std::string soil;   // SOIL LAYERS body (count line and layers)
  std::string loads;  // LOADING body (count line, cases, distributed-load count)
  std::string py_depths;  // DEPTHS OF PRINTED P-Y CURVES body; empty: no printed curves

  std::string text() const {
    std::ostringstream d;
    d << "KAVROP7\nTITLE\nLoad-case test\n\n\n\n\nOPTIONS\nUnits " << units
      << "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
         "ComputeEIOnly NO\nLoading STATIC     1\nMaxIter "
      << max_iter << "\nMaxDefl " << max_defl << "\nTolerance " << tolerance << "\nIncrements " << increments
      << "\nPrintSummaryOnly " << (summary_only ? "YES" : "NO") << "\nPrintIncr " << print_increment
      << "\nPrintPYCurves " << (py_depths.empty() ? "NO" : "YES")
      << "\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
      << "SECTIONS\n1\n1\n11\n"
      << length_ft << "\n3\n"
      << modulus << "\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n"
      << "SOIL LAYERS\n"
      << soil << "LOADING\n"
      << loads;
    if (!py_depths.empty()) d << "DEPTHS OF PRINTED P-Y CURVES\n" << py_depths;
    d << "END\n";
    return d.str();
  }
};

// Uniform elastic subgrade: Es = E b with b = 24 in.
std::string uniform_subgrade(double length_ft, double E_pci) {
  std::ostringstream s;
  s << "1\n13 0.0 " << length_ft << "\n 55.0 " << E_pci << "\n 55.0 " << E_pci << "\n";
  return s.str();
}

std::string soft_clay(double length_ft) {
  std::ostringstream s;
  s << "1\n1 0.0 " << length_ft << "\n 50.0 300.0 0.020\n 52.0 900.0 0.010\n";
  return s.str();
}

std::string one_case(int type, double v1, double v2, double axial = 0.0) {
  std::ostringstream s;
  s << "1\n1 " << type << " " << v1 << " " << v2 << " " << axial << " 1\n0\n";
  return s.str();
}

// The number after `label` on its line of the report (NaN when absent).
double value_after(const std::string& text, const std::string& label, std::size_t from = 0) {
  const auto p = text.find(label, from);
  if (p == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + p + label.size(), nullptr);
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// ---------------------------------------------------------------- accuracy

// A 24-in elastic pipe (EI = 7.393e10 lb-in2) 130 ft long in a uniform
// subgrade Es = 1200 psi: beta L = 12.4, a long pile. Closed-form values of
// the semi-infinite beam on an elastic foundation.
struct UniformCase {
  double EI = 29000000.0 * 2549.35, k = 1200.0, V = 30000.0;
  double beta = std::pow(k / (4.0 * EI), 0.25);
};

struct HeadValues {
  double y0, S0, Mmax, depth_ft;
};

HeadValues run_uniform(int type, int increments) {
  UniformCase c;
  Deck d;
  d.length_ft = 130.0;
  d.increments = increments;
  d.print_increment = 1000;
  d.soil = uniform_subgrade(130.0, c.k / 24.0);
  d.loads = one_case(type, c.V, 0.0);
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, 0) << r.report.substr(0, 2000);
  return {value_after(r.report, "Pile-head deflection             = "),
          value_after(r.report, "Computed slope at pile head      = "),
          value_after(r.report, "Maximum bending moment           = "),
          value_after(r.report, "Depth of maximum bending moment  = ")};
}

TEST(LoadCaseAccuracy, UniformSubgradeFreeAndFixedHead) {
  UniformCase c;
  const double pi = 3.14159265358979323846;
  struct Expected {
    int type;
    const char* name;
    double y0, S0, Mmax, depth_in;
  };
  const Expected cases[] = {
      {1, "free head", 2 * c.V * c.beta / c.k, -2 * c.V * c.beta * c.beta / c.k,
       c.V / c.beta * std::exp(-pi / 4) * std::sin(pi / 4), pi / (4 * c.beta)},
      {2, "fixed head", c.V * c.beta / c.k, 0.0, -c.V / (2 * c.beta), 0.0},
  };
  for (const Expected& e : cases) {
    double err[2][3];
    const int ns[2] = {100, 500};
    for (int i = 0; i < 2; ++i) {
      const HeadValues v = run_uniform(e.type, ns[i]);
      err[i][0] = std::fabs(v.y0 - e.y0) / e.y0;
      err[i][1] = e.S0 != 0.0 ? std::fabs(v.S0 - e.S0) / std::fabs(e.S0) : std::fabs(v.S0);
      err[i][2] = std::fabs(v.Mmax - e.Mmax) / std::fabs(e.Mmax);
      const double h_ft = 130.0 / ns[i];
      std::printf("KGO uniform subgrade %s n=%d: y0 %.3e  S0 %.3e  Mmax %.3e  depth %.3f ft (exact %.3f ft)\n", e.name,
                  ns[i], err[i][0], err[i][1], err[i][2], v.depth_ft, e.depth_in / 12.0);
      EXPECT_LE(std::fabs(v.depth_ft - e.depth_in / 12.0), h_ft / 2 + 1e-6) << e.name;
    }
    EXPECT_LT(err[0][0], 1e-2) << e.name;
    EXPECT_LT(err[0][2], 1e-2) << e.name;
    EXPECT_NEAR(err[0][0] / err[1][0], 25.0, 6.0) << e.name;
  }
}

// Es = k x with k = 40 lb/in3 (E linear from 0 at the head to k L / b at
// the tip): the long-pile nondimensional coefficients Ay = 2.435 and
// As = -1.623 (for h = 0.1 T, which is how they were tabulated, the solver
// reproduces them; the continuous values are 2.4292 and -1.6194).
TEST(LoadCaseAccuracy, SubgradeLinearInDepth) {
  const double EI = 29000000.0 * 2549.35, k = 40.0, V = 30000.0;
  const double T = std::pow(EI / k, 0.2);
  const double L_ft = 10.0 * T / 12.0;
  Deck d;
  d.length_ft = L_ft;
  d.increments = 500;
  d.print_increment = 1000;
  std::ostringstream s;
  s.precision(17);
  // The profile reaches a foot below the tip, with the same gradient.
  const double bottom_ft = L_ft + 1.0;
  s << "1\n13 0.0 " << bottom_ft << "\n 55.0 0.0\n 55.0 " << k * bottom_ft * 12.0 / 24.0 << "\n";
  d.soil = s.str();
  d.loads = one_case(1, V, 0.0);
  const KgoRun r = run_kgo(d.text());
  ASSERT_EQ(r.status, 0);
  const double Ay = value_after(r.report, "Pile-head deflection             = ") * EI / (V * T * T * T);
  const double As = value_after(r.report, "Computed slope at pile head      = ") * EI / (V * T * T);
  EXPECT_NEAR(Ay, 2.4292, 0.001);
  EXPECT_NEAR(As, -1.6194, 0.001);
}

// A short pile, where the tip matters: a 406 x 12.7 mm steel pipe 6 m long
// in SI units in a uniform subgrade of 30 MN/m3 (Es = 12.18 MN/m2,
// beta L = 2.84), against the exact solution of the finite beam on an
// elastic foundation, EI y'''' + Es y = 0 with a free tip (y'' = y''' = 0),
// under a head shear with a free head (y'' = 0) and with a fixed head
// (y' = 0). The solution is a sum of the real and imaginary parts of
// exp(s x) for s = beta (1 + i) and s = beta (-1 + i).
struct FiniteBeam {
  long double EI, Es, L, V;
  long double beta;
  long double c[4] = {};
  // n-th derivative of basis function i at x.
  long double basis(int i, int n, long double x) const {
    const std::complex<long double> s =
        i < 2 ? std::complex<long double>(beta, beta) : std::complex<long double>(-beta, beta);
    const std::complex<long double> v = std::pow(s, n) * std::exp(s * x);
    return i % 2 == 0 ? v.real() : v.imag();
  }
  long double d(int n, long double x) const {
    long double sum = 0;
    for (int i = 0; i < 4; ++i) sum += c[i] * basis(i, n, x);
    return sum;
  }
  // Head condition: derivative `head_order` zero (2 free head, 1 fixed
  // head) and EI y''' = V; tip: y'' = y''' = 0.
  FiniteBeam(long double ei, long double es, long double l, long double v, int head_order)
      : EI(ei), Es(es), L(l), V(v), beta(std::pow(es / (4.0L * ei), 0.25L)) {
    long double A[4][5];
    const int order[4] = {head_order, 3, 2, 3};
    const long double at[4] = {0, 0, L, L};
    const long double rhs[4] = {0, V / EI, 0, 0};
    for (int r = 0; r < 4; ++r) {
      for (int i = 0; i < 4; ++i) A[r][i] = basis(i, order[r], at[r]);
      A[r][4] = rhs[r];
    }
    for (int k = 0; k < 4; ++k) {  // elimination with partial pivoting
      int p = k;
      for (int r = k + 1; r < 4; ++r)
        if (std::fabs(A[r][k]) > std::fabs(A[p][k])) p = r;
      for (int j = 0; j < 5; ++j) std::swap(A[k][j], A[p][j]);
      for (int r = k + 1; r < 4; ++r) {
        const long double f = A[r][k] / A[k][k];
        for (int j = k; j < 5; ++j) A[r][j] -= f * A[k][j];
      }
    }
    for (int k = 3; k >= 0; --k) {
      long double sum = A[k][4];
      for (int j = k + 1; j < 4; ++j) sum -= A[k][j] * c[j];
      c[k] = sum / A[k][k];
    }
  }
};

// Depth, deflection and moment of every node from the plot file's records 10.
struct NodeProfile {
  std::vector<double> x, y, M;
};
NodeProfile node_profile(const std::string& plot) {
  NodeProfile p;
  std::istringstream in(plot);
  for (std::string line; std::getline(in, line);) {
    if (line.find("Line 10(") == std::string::npos) continue;
    std::istringstream f(line.substr(0, 90));
    double x, y, M;
    f >> x >> y >> M;
    p.x.push_back(x), p.y.push_back(y), p.M.push_back(M);
  }
  return p;
}

std::string short_pile_deck(int increments, int load_type) {
  std::ostringstream d;
  d << "KAVROP7\nTITLE\nShort pile\n\n\n\n\nOPTIONS\nUnits SI\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\n"
       "UseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     1\nMaxIter 100\n"
       "MaxDefl 2.0\nTolerance 2.54E-7\nIncrements "
    << increments
    << "\nPrintSummaryOnly YES\nPrintIncr 1\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\n"
       "ComputePileBuckling NO\nSECTIONS\n1\n1\n11\n6.0\n3\n200000000.0\n406.0\n406.0\n12.7\n12.7\n15700.0\n"
       "15700.0\n3.04e8\n3.04e8\nSOIL LAYERS\n1\n13 0.0 6.0\n 9.0 30000.0\n 9.0 30000.0\nLOADING\n1\n1 "
    << load_type << " 100.0 0.0 0.0 1\n0\nEND\n";
  return d.str();
}

TEST(LoadCaseAccuracy, ShortPileAgainstTheFiniteBeamSolution) {
  const double D = 0.406, t = 0.0127, E = 200.0e6, L = 6.0, V = 100.0;
  const double pi = 3.14159265358979323846;
  const double EI = E * pi / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
  const double Es = 30000.0 * D;
  struct Head {
    const char* name;
    int type, order;
  };
  for (const Head hd : {Head{"free head", 1, 2}, Head{"fixed head", 2, 1}}) {
    SCOPED_TRACE(hd.name);
    const FiniteBeam exact(EI, Es, L, V, hd.order);
    ASSERT_NEAR(double(exact.beta * L), 2.84, 0.01);
    // Largest moment of the exact solution (fine scan) and where it lies.
    double Mref = 0, xref = 0;
    for (int k = 0; k <= 60000; ++k) {
      const double x = L * k / 60000;
      const double m = double(EI * exact.d(2, x));
      if (std::fabs(m) > std::fabs(Mref)) Mref = m, xref = x;
    }
    const double y0 = double(exact.d(0, 0)), yL = double(exact.d(0, L));
    EXPECT_LT(yL, 0.0);  // a short pile rotates: its tip moves back
    double err[2][3];
    const int ns[2] = {100, 500};
    for (int i = 0; i < 2; ++i) {
      const KgoRun r = run_kgo(short_pile_deck(ns[i], hd.type));
      ASSERT_EQ(r.status, 0) << r.report.substr(0, 3000);
      const NodeProfile p = node_profile(r.plot);
      ASSERT_EQ(p.y.size(), std::size_t(ns[i] + 1));
      std::size_t km = 0;
      for (std::size_t m = 1; m < p.M.size(); ++m)
        if (std::fabs(p.M[m]) > std::fabs(p.M[km])) km = m;
      err[i][0] = std::fabs(p.y.front() - y0) / std::fabs(y0);
      err[i][1] = std::fabs(p.y.back() - yL) / std::fabs(yL);
      err[i][2] = std::fabs(p.M[km] - Mref) / std::fabs(Mref);
      std::printf("short pile %s n=%d: y0 %.3e  ytip %.3e  Mmax %.3e at %.3f m (exact %.3f m)\n", hd.name, ns[i],
                  err[i][0], err[i][1], err[i][2], p.x[km], xref);
      EXPECT_LE(std::fabs(p.x[km] - xref), L / ns[i] / 2 + 1e-9);
      for (int e = 0; e < 3; ++e) EXPECT_LT(err[i][e], 1e-3) << e;
    }
    // Second order: five times finer, about 25 times smaller.
    EXPECT_NEAR(err[0][0] / err[1][0], 25.0, 6.0);
    EXPECT_NEAR(err[0][1] / err[1][1], 25.0, 6.0);
  }
}

// ---------------------------------------------------------------- iteration

TEST(LoadCaseIteration, LinearSoilStillTakesSixSolutions) {
  Deck d;
  d.soil = uniform_subgrade(60.0, 50.0);
  d.loads = one_case(1, 10000.0, 0.0);
  const KgoRun r = run_kgo(d.text());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.messages, "Analysis Case 1,   Iteration "), 6);
  EXPECT_NE(r.messages.find("Analysis Case 1,   Iteration 6,    Y(top) ="), std::string::npos) << r.messages;
  EXPECT_NE(r.messages.find("Computing lateral response of pile for load number 1\n"), std::string::npos);
  EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 1\n"), std::string::npos);
  EXPECT_EQ(value_after(r.report, "Number of iterations             = "), 6.0);
  // The first solve reports its change as both measures.
  EXPECT_NE(r.messages.find("Iteration 1,    Y(top) =  0.1"), std::string::npos);
  const auto p = r.messages.find("Iteration 1,");
  const std::string line = r.messages.substr(p, r.messages.find('\n', p) - p);
  const auto d1 = line.find("dYmax =") + 7, d2 = line.find("Delta dYmax =") + 13;
  EXPECT_EQ(line.substr(d1, 12), line.substr(d2, 12)) << line;
}

// A soft clay pile at a tolerance of 1E-9 in creeps: the plain iteration
// stalls at its limit of 30, the accelerated iteration that continues it
// converges. The case ends normally with warning 371, its line in the
// runtime message file and the report, the progress lines of the last five
// plain iterations in the report, and the iterations of both in its count.
TEST(LoadCaseIteration, StalledIterationConvergesAcceleratedWithWarning371) {
  Deck d;
  d.max_iter = 30;
  d.tolerance = "1.0E-9";
  d.soil = soft_clay(60.0);
  d.loads = one_case(1, 60000.0, 0.0);
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, -371) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
  EXPECT_NE(r.report.find("For Analysis Case 1, Iteration 26,   Y(top) ="), std::string::npos) << r.report;
  EXPECT_NE(r.report.find("For Analysis Case 1, Iteration 30,"), std::string::npos);
  EXPECT_NE(r.messages.find("Analysis Case 1,   Iteration 31,"), std::string::npos);
  const double n = value_after(r.report, "Number of iterations             = ");
  EXPECT_GT(n, 30.0);
  EXPECT_LE(n, 61.0);
  const std::string line = "The plain iteration stalled at the limit of 30 iterations; an accelerated iteration "
                           "converged after " + std::to_string(static_cast<int>(n)) + " iterations in all.\n";
  EXPECT_NE(r.messages.find("**** Warning - Slow Convergence ****\n" + line), std::string::npos) << r.messages;
  const auto at = r.report.find("**** Warning - Slow Convergence ****\n" + line);
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(at, r.report.find("Output Summary for Load Case No. 1:"));
  EXPECT_NE(r.report.find("The following warning was reported 1 times\n\n**** Warning - Slow Convergence ****\n"
                          "The plain iteration of one or more solutions stalled"),
            std::string::npos);
  EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
  EXPECT_NE(r.report.find("The analysis ended normally."), std::string::npos);
}

// Overloaded beyond the soil's capacity with no deflection limit: neither
// the plain iteration nor its accelerated continuation converges, and the
// run ends with Runtime Error 10 after both, the report showing the last
// five progress lines of each, the line that says so and the convergence
// report of the last iteration.
TEST(LoadCaseIteration, IterationLimitStopsWithRuntimeError10) {
  Deck d;
  d.max_iter = 30;
  d.max_defl = 1.0e20;
  d.tolerance = "1.0E-9";
  d.soil = soft_clay(60.0);
  d.loads = one_case(1, 400000.0, 0.0);
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, 210);
  EXPECT_EQ(count_of(r.report, "For Analysis Case 1, Iteration "), 10);
  EXPECT_NE(r.report.find("For Analysis Case 1, Iteration 26,   Y(top) ="), std::string::npos) << r.report;
  EXPECT_NE(r.report.find("For Analysis Case 1, Iteration 30,"), std::string::npos);
  EXPECT_NE(r.report.find("For Analysis Case 1, Iteration 56,"), std::string::npos);
  EXPECT_NE(r.report.find("For Analysis Case 1, Iteration 60,"), std::string::npos);
  EXPECT_NE(r.report.find("\nThe plain iteration stalled at the limit of 30 iterations and an accelerated iteration "
                          "did not converge either (60 iterations in all).\n\n\n"
                          "------------------------------------\n  ****  Runtime Error No. 10  ****  \n"
                          "------------------------------------\n\n"
                          "The analysis failed to converge within the limit of 30 iterations.\n"),
            std::string::npos);
  EXPECT_NE(r.report.find("Specified convergence tolerance on nodal deflections     =   0.1000E-08 in \n"),
            std::string::npos);
  EXPECT_NE(r.report.find("convergence performancefor the last analysis. \n"), std::string::npos);
  // The estimate counts on from the 60 iterations made, not from the limit.
  EXPECT_GE(value_after(r.report, "tolerance value is "), 60.0) << r.report;
  EXPECT_NE(r.report.find("Kavro ended prematurely due to runtime error number RUN00010"), std::string::npos);
  EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 10."), std::string::npos);
  EXPECT_EQ(r.report.find("Output Summary for Load Case No. 1:"), std::string::npos);
  EXPECT_EQ(r.messages.find("Slow Convergence"), std::string::npos);
}

TEST(LoadCaseIteration, DeflectionControlledCaseWritesResultsAfterError10) {
  Deck d;
  d.max_iter = 30;
  d.tolerance = "1.0E-9";
  d.soil = soft_clay(60.0);
  d.loads = one_case(4, 3.0, 0.0);
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, 210);
  const auto err = r.report.find("Runtime Error No. 10");
  const auto res = r.report.find("Output Summary for Load Case No. 1:");
  ASSERT_NE(err, std::string::npos);
  ASSERT_NE(res, std::string::npos);
  EXPECT_LT(err, res);
  EXPECT_EQ(value_after(r.report, "Pile-head deflection             = "), 3.0);
  EXPECT_NE(r.plot.find("Line 10(101)"), std::string::npos);
  EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 1\n"), std::string::npos);
  EXPECT_NE(r.messages.find("Completed Analysis for Load Case 1\n"), std::string::npos);
}

// The run has stopped on Runtime Error 10 when the displacement-controlled
// case writes its results: nothing may stop it a second time and replace
// its error, so the p-y curves at the output depths are not started (record
// 6 says none).
TEST(LoadCaseIteration, ResultsAfterError10KeepTheError) {
  Deck d;
  d.max_iter = 30;
  d.tolerance = "1.0E-9";
  d.soil = soft_clay(60.0);
  d.loads = one_case(4, 3.0, 0.0);
  d.py_depths = "2\n1 5.0\n2 10.0\n";
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, 210) << r.report.substr(r.report.size() > 2000 ? r.report.size() - 2000 : 0);
  EXPECT_EQ(count_of(r.report, "Kavro ended prematurely"), 1);
  EXPECT_NE(r.report.find("Output Summary for Load Case No. 1:"), std::string::npos);
  EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 10."), std::string::npos);
  EXPECT_NE(r.plot.find("    0                                                                                   "
                        "                Line 6 : number of output p-y curves\n"),
            std::string::npos)
      << r.plot.substr(0, 2000);
  EXPECT_LT(r.plot.find("Line 6 :"), r.plot.find("Line 9:"));
}

TEST(LoadCaseIteration, ExcessDeflectionStopsWithRuntimeError9) {
  Deck d;
  d.max_defl = 0.5;
  d.tolerance = "1.0E-9";
  d.soil = soft_clay(60.0);
  d.loads = one_case(1, 60000.0, 0.0);
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, 209);
  const std::string block =
      "\n\n**** Runtime Error No. 9 ****\n\n"
      "An error in the analysis was detected by the program.  \n\n"
      "Problem:  The computed deflection is larger than the specified excess deflection limit.\n\n"
      "The computed deflection of the pile head is ";
  EXPECT_NE(r.report.find(block), std::string::npos);
  EXPECT_NE(r.messages.find(block), std::string::npos);
  EXPECT_NE(r.report.find("The specified excess deflection limit is      0.5000E+00 in \n"), std::string::npos);
  // Checked only from the eleventh iteration on.
  EXPECT_EQ(count_of(r.messages, "Analysis Case 1,"), 11);
  EXPECT_NE(r.report.find("Kavro ended prematurely due to runtime error number RUN00009"), std::string::npos);
}

// A pattern of the lines of a message block, in order, each line literal
// but for "#" that stands for an E12.4 field and "%" for an integer.
std::string block_pattern(const std::vector<std::string>& lines) {
  std::string re;
  for (const std::string& line : lines) {
    for (char ch : line) {
      if (ch == '#')
        re += " *-?0\\.[0-9]{4}E[-+][0-9]{2}";
      else if (ch == '%')
        re += "[0-9]+";
      else if (std::string("\\^$.|?*+()[]{}").find(ch) != std::string::npos)
        re += std::string("\\") + ch;
      else
        re += ch;
    }
    re += "\n";
  }
  return re;
}

bool has_block(const std::string& text, const std::vector<std::string>& lines) {
  return std::regex_search(text, std::regex(block_pattern(lines)));
}

// A 24-in pipe in soft clay under 400 kips: far beyond what the clay can
// carry. The run must end with its runtime error and the whole message,
// neither hang nor end normally.
TEST(LoadCaseIteration, LoadBeyondTheSoilCapacityEndsWithItsRuntimeError) {
  Deck d;
  d.soil = soft_clay(60.0);
  d.loads = one_case(1, 400000.0, 0.0);
  const std::vector<std::string> error9 = {
      "",
      "",
      "**** Runtime Error No. 9 ****",
      "",
      "An error in the analysis was detected by the program.  ",
      "",
      "Problem:  The computed deflection is larger than the specified excess deflection limit.",
      "",
      "The computed deflection of the pile head is # in ",
      "",
      "The specified excess deflection limit is      0.1000E+03 in ",
      "",
      "This error may be due to overloading the pile or bad input data.",
      "",
      "Solution:  Please check input values for pile loading and soil properties for accuracy ",
      "",
      "and/or increase the diameter and/or length of the pile if necessary.",
      "",
  };
  {
    SCOPED_TRACE("excess deflection limit of 100 in");
    const KgoRun r = run_kgo(d.text());
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.status, 209);
    std::vector<std::string> report_block = error9;
    for (const char* l : {"", "", "Kavro ended prematurely due to runtime error number RUN00009", "",
                          "The analysis ended due to runtime error No. 9.", ""})
      report_block.push_back(l);
    EXPECT_TRUE(has_block(r.report, report_block)) << r.report.substr(r.report.size() > 1500 ? r.report.size() - 1500 : 0);
    std::vector<std::string> message_block = error9;
    for (const char* l : {"", "The analysis ended due to runtime error No. 9.", ""}) message_block.push_back(l);
    EXPECT_TRUE(has_block(r.messages, message_block)) << r.messages;
    EXPECT_EQ(r.report.find("ended normally"), std::string::npos);
    EXPECT_EQ(r.messages.find("ended normally"), std::string::npos);
    EXPECT_EQ(r.report.find("Output Summary"), std::string::npos);
    EXPECT_EQ(r.plot.find("Line 10("), std::string::npos);
  }
  {
    SCOPED_TRACE("no deflection limit: the iteration limit of 30");
    d.max_defl = 1.0e20;  // the largest magnitude the input accepts
    d.max_iter = 30;
    const KgoRun r = run_kgo(d.text());
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.status, 210);
    EXPECT_TRUE(has_block(r.report, {"For Analysis Case 1, Iteration 60,   Y(top) =#, dYmax =#, Node %, Delta dYmax =#",
                                     "",
                                     "The plain iteration stalled at the limit of 30 iterations and an accelerated "
                                     "iteration did not converge either (60 iterations in all).",
                                     "",
                                     "",
                                     "------------------------------------",
                                     "  ****  Runtime Error No. 10  ****  ",
                                     "------------------------------------",
                                     "",
                                     "The analysis failed to converge within the limit of 30 iterations.",
                                     "",
                                     "Maximum change in nodal deflections                      =# in ",
                                     "",
                                     "Maximum change in nodal deflections from prior iteration =# in ",
                                     "",
                                     "Specified convergence tolerance on nodal deflections     =   0.1000E-04 in ",
                                     "",
                                     "-----------------------------------------------------------------------------",
                                     "         Analysis of Convergence Performance and Recommendations for         ",
                                     "         Modification of Iterations Limit and Convergence Tolerance          ",
                                     "-----------------------------------------------------------------------------",
                                     "",
                                     "The following recommendations are made on the basis of an analysis of ",
                                     "convergence performancefor the last analysis. ",
                                     "",
                                     "The estimated number of iterations needed to obtain a solution for the current "
                                     "convergence ",
                                     "tolerance value is % iterations.",
                                     ""}))
        << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    // The deflections still change by far more than 0.0001 in: one of the
    // two verdicts on the iteration limit closes the analysis.
    const auto tail = r.report.substr(r.report.find("tolerance value is "));
    const bool raise_limit = tail.find("However, the maximum number of iterations is less than 1000, so a solution \n"
                                       "may be obtained by raising the maximum number of iterations to 1000.\n") !=
                             std::string::npos;
    const bool over_capacity = tail.find("This indicates that  \nthe pile is loaded above its structural and/or "
                                         "geotechnical capacity.\n") != std::string::npos;
    EXPECT_TRUE(raise_limit != over_capacity) << tail;
    EXPECT_NE(tail.find("\n\nKavro ended prematurely due to runtime error number RUN00010\n\n"
                        "The analysis ended due to runtime error No. 10.\n"),
              std::string::npos)
        << tail;
    EXPECT_EQ(r.report.find("ended normally"), std::string::npos);
    EXPECT_EQ(r.report.find("Output Summary"), std::string::npos);
  }
}

TEST(LoadCaseIteration, NotANumberStopsWithRuntimeError28) {
  // The smallest positive modulus (a modulus of zero is refused when read):
  // the bending stiffness underflows and the first solution is no number.
  std::string deck = test::read_source_file("examples/elastic_pipe_soft_clay.inp");
  const std::string modulus = "\n29000000.0\n";
  ASSERT_NE(deck.find(modulus), std::string::npos);
  deck.replace(deck.find(modulus), modulus.size(), "\n4.9e-324\n");
  const KgoRun r = run_kgo(deck);
  EXPECT_EQ(r.status, 228);
  EXPECT_NE(r.report.find("**** Runtime Error No. 28 ****\n\nTop deflection is Not-A-Number after iteration 1\n"),
            std::string::npos)
      << r.report;
  // The state is set directly: no error-stop line, but the ending line.
  EXPECT_EQ(r.report.find("ended prematurely"), std::string::npos);
  EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 28."), std::string::npos);
}

TEST(LoadCaseIteration, EveryCaseStartsAfresh) {
  // The same case twice gives the same answer and iteration count.
  Deck d;
  d.soil = soft_clay(60.0);
  d.loads = "2\n1 1 20000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n0\n";
  const KgoRun r = run_kgo(d.text());
  ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
  const auto second = r.report.find("Output Summary for Load Case No. 2:");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(value_after(r.report, "Pile-head deflection             = "),
            value_after(r.report, "Pile-head deflection             = ", second));
  EXPECT_EQ(value_after(r.report, "Number of iterations             = "),
            value_after(r.report, "Number of iterations             = ", second));
}

// ---------------------------------------------------------------- pieces

std::string slurp(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  std::remove(path.c_str());  // read once
  return ss.str();
}

TEST(ConvergenceTolerance, NonPositiveValuesAreReplaced) {
  struct Row {
    int units;
    double input, used;
  };
  const Row rows[] = {
      {kUnitsUS, 1e-5, 1e-5},     {kUnitsUS, 0.0, 1e-6},      {kUnitsUS, -1.0, 1e-6},
      {kUnitsSI, 2.54e-7, 2.54e-7}, {kUnitsSI, 0.0, 2.54e-8},   {kUnitsSI, -3.0, 2.54e-8},
      {kUnitsGeneric, 0.0, 1e-6}, {kUnitsGeneric, -1e-3, 1e-6}, {kUnitsGeneric, 0.01, 0.01},
  };
  for (const Row& r : rows) {
    pm.options.IUNITS = r.units;
    pm.options.ConvergenceTolerance = r.input;
    EXPECT_EQ(fn_Convergence_Tolerance(), r.used) << r.units << " " << r.input;
  }
}

TEST(ConvergenceTolerance, GenericRunWithZeroToleranceConverges) {
  // Generic units skip the tolerance checks of the input; a zero tolerance
  // would never be met by a nonlinear case.
  Deck d;
  d.units = "GENERAL";
  d.tolerance = "0.0";
  d.soil = soft_clay(60.0);
  d.loads = one_case(1, 10000.0, 0.0);
  const KgoRun r = run_kgo(d.text());
  EXPECT_EQ(r.status, 0) << r.report.substr(0, 3000);
  EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 1"), std::string::npos);
}

class ConvergenceReport : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = pm.options;
    ASSERT_TRUE(report_unit().open(scratch("convergence_report.txt")));
  }
  std::string text() {
    report_unit().close();
    return slurp(scratch("convergence_report.txt"));
  }
  void TearDown() override {
    if (report_unit().is_open()) report_unit().close();
    pm.options = saved_;
  }
  RunOptions saved_;
};

TEST_F(ConvergenceReport, AdviceByUnitsAndEstimate) {
  struct Case {
    const char* what;
    int units, Nmax, made;  // made: iterations actually made
    double dYmax, delta, tol;
    std::vector<std::string> present, absent;
  };
  const std::string A = "The current value for convergence tolerance is less than the recommended upper limit of ";
  const std::string B = "However, the maximum number of iterations is less than 1000, so a solution ";
  const std::string C = "the pile is loaded above its structural and/or geotechnical capacity.";
  const Case cases[] = {
      {"slow convergence, more iterations help (US)", kUnitsUS, 100, 100, 5e-4, 1e-5, 1e-5,
       {"tolerance value is 149 iterations.",
        "A solution may be possible by increasing the maximum number of iterations to above this value.", B},
       {A, C}},
      {"small changes below the US limit", kUnitsUS, 100, 100, 5e-5, 1e-7, 1e-5,
       {"tolerance value is 500 iterations.",
        "A solution may be possible by increasing the maximum number of iterations to above this value.", A,
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
        "greater than   0.5000E-04 in .",
        "It is recommended that the convergence tolerance not be raised above 0.0001 inches."},
       {B, C}},
      {"estimate beyond 1000 (US)", kUnitsUS, 1000, 1000, 5e-3, 1e-6, 1e-5,
       {"The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
        "solution can only be obtained if the convergence tolerance is increased in value.", C},
       {A, B}},
      {"estimate beyond 1,000 (SI)", kUnitsSI, 100, 100, 1e-4, 1e-8, 2.54e-7,
       {"is greater than 1,000, so a ", C}, {A, B}},
      {"SI advice A", kUnitsSI, 100, 100, 1e-6, 1e-8, 2.54e-7,
       {"0.00000254 meters, so a solution", "not be raised above 0.00000254 meters."}, {B, C}},
      {"no estimate (zero change of the change)", kUnitsUS, 100, 100, 5e-5, 0.0, 1e-5,
       {"The estimated number of iterations needed to obtain a solution cannot be computed.\n"
        "for the current convergence limit values.\n\n",
        A},
       {"tolerance value is", B, C}},
      {"no estimate, SI wording", kUnitsSI, 100, 100, 1e-6, 0.0, 2.54e-7,
       {"not be raised above 2.54E-6 meters."}, {"tolerance value is"}},
      {"the estimate counts on from the iterations made (an accelerated continuation doubles them)", kUnitsUS,
       30, 60, 5e-4, 1e-5, 1e-5, {"tolerance value is 109 iterations."}, {"tolerance value is 79 iterations."}},
      {"generic units: the estimate only", kUnitsGeneric, 100, 100, 5e-4, 1e-5, 1e-5,
       {"tolerance value is 149 iterations.\n\n"}, {A, B, C}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pm.options.IUNITS = c.units;
    set_unit_labels();
    ASSERT_TRUE(report_unit().open(scratch("convergence_report.txt")));
    Write_Convergence_Failure(c.Nmax, c.made, c.dYmax, c.delta, c.tol);
    const std::string t = text();
    for (const std::string& s : c.present) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    for (const std::string& s : c.absent) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
  }
}

// ---------------------------------------------------------------- stiffness

TEST(ThrustIndex, SelectsTheBracketingTable) {
  mct.NumThrusts = 3;
  mct.Thrust[1] = 0.0, mct.Thrust[2] = 100.0, mct.Thrust[3] = 300.0;
  const std::pair<double, int> rows[] = {{-50.0, 1}, {0.0, 1}, {50.0, 1},   {100.0, 2},
                                         {299.9, 2}, {300.0, 3}, {1000.0, 3}};
  for (auto [q, j] : rows) EXPECT_EQ(fn_Thrust_Index(q), j) << q;
  mct.NumThrusts = 0;
  EXPECT_EQ(fn_Thrust_Index(10.0), 0);
}

// A 10-increment pile of one nonlinear section with two synthetic tables
// (thrusts 0 and 100 kips) of four points each.
class StiffnessUpdate : public testing::Test {
 protected:
  void SetUp() override {
    reset_problem_model();
    pm.options.IUNITS = kUnitsUS;
    pm.pile.NumSections = 1;
    PileSection& s = pm.pile.Section[1];
    s.SectionType = 1;
    s.SectionTopX = 0.0;
    s.SectionBottomX = 100.0;
    nodes.NumIncrements = 10;
    nodes.NumNodes = 11;
    nodes.h = 10.0;
    for (int m = 1; m <= 11; ++m) {
      nodes.x[m] = 10.0 * (m - 1);
      nodes.Section[m] = 1;
      nodes.EI[m] = 5.0e9;  // elastic, lb-in2
    }
    nodes.y.fill(0.0);
    mct.NumThrusts = 2;
    mct.Thrust[1] = 0.0, mct.Thrust[2] = 100.0;
    const double C[4] = {1e-5, 2e-5, 4e-5, 8e-5};
    for (int j = 1; j <= 2; ++j) {
      mct.NumPoints[1][j] = 4;
      const double EI0 = j == 1 ? 1.0e6 : 2.0e6;  // kip-in2
      for (int k = 1; k <= 4; ++k) {
        mct.Curvature[1][j][k] = C[k - 1];
        mct.EI[1][j][k] = EI0 / k;
        mct.M[1][j][k] = EI0 / k * C[k - 1];
      }
    }
  }
  // Node 6 (x = 50) bent to curvature phi (magnitude), everything else straight.
  void bend_node6(double phi) {
    nodes.y.fill(0.0);
    nodes.y[6] = -phi * nodes.h * nodes.h / 2.0;  // |y5 - 2 y6 + y7| = phi h^2
  }
  BeamColumnProblem problem(double Q) {
    HeadCondition hc;
    hc.Q = Q;
    return Node_Table_Problem(hc);
  }
};

TEST_F(StiffnessUpdate, TableLookupAndThrustInterpolation) {
  struct Row {
    const char* what;
    double phi, Q;
    double EI;  // expected at node 6, lb-in2
  };
  // Table 1: M = 10, 10, 13.33, 20 kip-in at curvatures 1, 2, 4, 8 (x1e-5).
  const Row rows[] = {
      {"moment at or below the first table moment: first stiffness", 0.5e-5, 0.0, 1.0e9},
      {"between points 3 and 4", 6e-5, 0.0, (13.333333333333334 + (20.0 - 13.333333333333334) * 0.5) / 6e-5 * 1000.0},
      {"beyond the last point: M(last)/phi", 16e-5, 0.0, 20.0 / 16e-5 * 1000.0},
      {"thrust above the last table: last table", 16e-5, 250000.0, 40.0 / 16e-5 * 1000.0},
      {"thrust between the tables", 16e-5, 25000.0, (40.0 - (40.0 - 20.0) * 0.75) / 16e-5 * 1000.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    bend_node6(r.phi);
    const BeamColumnProblem p = problem(r.Q);
    nodes.EI[6] = 1.0e9;  // the table stiffness of the moment at node 6
    Update_Bending_Stiffness(p);
    EXPECT_NEAR(nodes.EI[6], r.EI, 1e-6 * r.EI);
    // Straight nodes carry no moment: first table stiffness.
    EXPECT_EQ(nodes.EI[3], (r.Q > 0 ? (r.Q >= 100000 ? 2.0e9 : 1.0e9 + 0.25e9) : 1.0e9));
  }
}

// With soil movements the reaction is the spring force on the deflection
// relative to the moving soil; a distributed load on the pile is no part of it.
TEST_F(StiffnessUpdate, SoilReactionFollowsTheRelativeDeflection) {
  pm.pile.Section[1].SectionType = 11;
  pm.options.UseSoilMovement = true;
  pm.data.NumSoilMovementPoints = 2;
  for (int m = 1; m <= 11; ++m) {
    nodes.y[m] = 0.1 * m;
    nodes.SoilModulusEs[m] = 1000.0;
    nodes.SoilMovementAtNode[m] = 0.05 * m;
    nodes.DistributedLoad[m] = 7.0;
    nodes.SoilMovementForce[m] = 1000.0 * 0.05 * m + 7.0;
  }
  Compute_Node_Results(HeadCondition{});
  for (int m = 1; m <= 11; ++m) EXPECT_DOUBLE_EQ(nodes.p[m], -1000.0 * (0.1 * m - 0.05 * m)) << m;
  pm.options.UseSoilMovement = false;
  Compute_Node_Results(HeadCondition{});
  EXPECT_DOUBLE_EQ(nodes.p[4], -1000.0 * 0.4);
}

TEST_F(StiffnessUpdate, ElasticSectionsKeepTheirStiffness) {
  pm.pile.Section[1].SectionType = 11;
  bend_node6(16e-5);
  Update_Bending_Stiffness(problem(0.0));
  for (int m = 1; m <= 11; ++m) EXPECT_EQ(nodes.EI[m], 5.0e9);
}

TEST_F(StiffnessUpdate, ElasticPlasticNodesYieldAtTheirCapacity) {
  pm.pile.Section[1].SectionType = 12;
  for (int m = 1; m <= 11; ++m) Mcap[m] = 400000.0;  // in-lb
  const BeamColumnProblem p = problem(0.0);
  Initialize_Bending_Stiffness(p);  // keeps 5e9 as the elastic stiffness
  bend_node6(1e-4);  // M = 5e9 * 1e-4 = 5e5 in-lb > Mcap
  Update_Bending_Stiffness(p);
  EXPECT_DOUBLE_EQ(nodes.EI[6], 400000.0 / 1e-4);
  EXPECT_EQ(nodes.EI[5], 5.0e9);  // half the curvature: below the capacity
  // Back below the capacity the node is elastic again.
  bend_node6(1e-5);
  Update_Bending_Stiffness(p);
  EXPECT_EQ(nodes.EI[6], 5.0e9);
}


// ---------------------------------------------------------------- solution checks

// Short piles very stiff in bending compared with their soil (EI/(Es h^4)
// of 1e10 to 1e12) carry the soil terms in the last bits of their bending
// terms. Their deflections are right, and the run must not refuse them
// with Runtime Error 71 for the rounding of double precision (the check
// decides on the same solution in quadruple precision): each completes,
// and its head deflection is that of the finite beam on elastic foundation.
TEST(LoadCaseAccuracy, ShortStiffPilesAreNotRefused) {
  struct Case {
    double modulus, length_ft;
    int increments, type;  // type 1 free head, 2 fixed head
    double Es_pci;
  };
  const Case cases[] = {
      {1.0e7, 3.0, 500, 2, 100.0},   // EI/(Es h^4) = 4e11: refused before (imbalance 0.27 lb, 0.20 allowed)
      {1.0e7, 3.0, 500, 1, 100.0},
      {1.0e8, 6.0, 450, 2, 100.0},
      {1.0e9, 12.0, 500, 2, 100.0},
      {1.8e6, 3.0, 400, 2, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("E = " + std::to_string(c.modulus) + ", L = " + std::to_string(c.length_ft) + " ft, type " +
                 std::to_string(c.type));
    Deck d;
    d.modulus = c.modulus;
    d.length_ft = c.length_ft;
    d.increments = c.increments;
    d.print_increment = 1000;
    d.soil = uniform_subgrade(c.length_ft + 10.0, c.Es_pci);
    d.loads = one_case(c.type, 10000.0, 0.0);
    const KgoRun r = run_kgo(d.text());
    ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    const FiniteBeam exact(c.modulus * 2549.35, c.Es_pci * 24.0, c.length_ft * 12.0, 10000.0, c.type == 1 ? 2 : 1);
    const double y0 = double(exact.d(0, 0));
    EXPECT_LT(std::fabs(value_after(r.report, "Pile-head deflection             = ") - y0), 5e-5 * std::fabs(y0));
  }
}

// The accelerated continuation of a stalled iteration must land on the
// answer of the plain iteration, not merely end with a small change: the
// same soft clay pile, stalled at 30 iterations and continued (warning
// 371), against its plain solution with 1000 iterations allowed and a
// tolerance ten times finer. Every node's deflection agrees within a few
// tolerances (and the seven digits of the plot file).
TEST(LoadCaseAccuracy, AcceleratedIterationReachesThePlainAnswer) {
  Deck d;
  d.tolerance = "1.0E-9";
  d.soil = soft_clay(60.0);
  d.loads = one_case(1, 60000.0, 0.0);
  d.max_iter = 30;
  const KgoRun accelerated = run_kgo(d.text());
  ASSERT_EQ(accelerated.status, -371);
  d.max_iter = 1000;
  d.tolerance = "1.0E-10";
  const KgoRun plain = run_kgo(d.text());
  ASSERT_EQ(plain.status, 0) << plain.report.substr(0, 2000);
  const NodeProfile a = node_profile(accelerated.plot), b = node_profile(plain.plot);
  ASSERT_EQ(a.y.size(), b.y.size());
  ASSERT_GT(a.y.size(), 100u);
  double worst = 0.0;
  for (std::size_t m = 0; m < a.y.size(); ++m) {
    const double allowed = 5.0e-9 + 1.0e-7 * std::fabs(b.y[m]);
    worst = std::fmax(worst, std::fabs(a.y[m] - b.y[m]) / allowed);
  }
  EXPECT_LE(worst, 1.0) << "head deflections " << a.y[0] << " and " << b.y[0];
  EXPECT_NEAR(a.M[0], b.M[0], 1e-6 * std::fabs(b.M[0]) + 1e-3);
}

// Warning 380 at its threshold: an elastic pipe (EI = 7.393E10 lb-in2) 60 ft
// long in 100 increments (h = 7.2 in) in a uniform subgrade whose modulus
// puts beta h = (Es/4EI)^(1/4) h just below and just above 0.3. Above, the
// run completes with the warning, which names the increments that bring
// beta h under the threshold; with those increments the run is clean.
TEST(MeshFineness, WarningAboveBetaHOfThreeTenths) {
  const double EI = 29000000.0 * 2549.35, h = 7.2;
  struct Case {
    double beta_h;
    int increments;
    int status;
    const char* advice;
  };
  const Case cases[] = {
      {0.294, 100, 0, nullptr},
      {0.306, 100, -380, "102 pile increments (now 100) bring beta*h to 0.3 or below."},
      {0.306, 102, 0, nullptr},  // the advice followed: h = 60 ft / 102
      {2.0, 100, -380, "667 pile increments (now 100) would bring beta*h to 0.3, more than the 500 allowed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("beta h " + std::to_string(c.beta_h) + ", " + std::to_string(c.increments) + " increments");
    const double beta = c.beta_h / h;
    const double Es = 4.0 * EI * std::pow(beta, 4);  // lb/in2
    Deck d;
    d.increments = c.increments;
    d.print_increment = 1000;
    d.soil = uniform_subgrade(70.0, Es / 24.0);
    d.loads = one_case(1, 10000.0, 0.0);
    const KgoRun r = run_kgo(d.text());
    EXPECT_EQ(r.status, c.status) << r.report.substr(0, 3000);
    const std::string head = "**** Warning - Pile Increments Too Long for the Soil Stiffness ****";
    if (c.advice == nullptr) {
      EXPECT_EQ(r.report.find(head), std::string::npos);
      continue;
    }
    EXPECT_NE(r.report.find(head + "\nLoad case 1: beta*h = "), std::string::npos) << r.report;
    EXPECT_NE(r.report.find(c.advice), std::string::npos) << r.report;
    EXPECT_NE(r.messages.find(c.advice), std::string::npos);
    EXPECT_EQ(count_of(r.report, head + "\nLoad case "), 1);
    EXPECT_NE(r.report.find("The following warning was reported 1 times\n\n" + head), std::string::npos);
  }
}

// Soft clay's p-y curve has an infinite modulus at zero deflection (capped
// by the engine): the fineness is judged on the secant moduli of the
// solution, so a pile in soft clay with coarse but adequate increments
// runs without warning 380 (judged on the capped modulus at rest, beta h
// was 0.32 for a 16 in pipe in 60 increments).
TEST(MeshFineness, SoftClayIsJudgedOnTheSecantModuliOfTheSolution) {
  for (int increments : {40, 60}) {
    Deck d;
    d.increments = increments;
    d.print_increment = 1000;
    d.soil = soft_clay(70.0);
    d.loads = one_case(1, 13000.0, 0.0);
    const KgoRun r = run_kgo(d.text());
    EXPECT_EQ(r.status, 0) << increments << " increments\n" << r.report.substr(0, 2000);
  }
}

// The sum of the node values of the soil reaction (trapezoidal, the weights
// of the difference equations) and the distributed load from the plot
// file's node records of case k: the lateral force the soil takes.
double soil_force(const std::string& plot, int k, int nodes_per_case, double h) {
  const auto rec = test::plot_record_numbers(plot, "Line 10(");
  double sum = 0.0;
  for (int m = 0; m < nodes_per_case; ++m) {
    const double p = rec[static_cast<std::size_t>((k - 1) * nodes_per_case + m)][4];
    sum += (m == 0 || m == nodes_per_case - 1 ? 0.5 : 1.0) * h * p;
  }
  return sum;
}

// The head shear printed for a head given a deflection and a slope (load
// type 5) is the shear the difference equations carry: the soil reactions
// balance it (before, a one-sided estimate 0.2 % off). A tapered pile
// (240 in to 24 in) under a head shear: the soil reactions balance the
// applied shear (before, the head equation left out the change of the
// bending stiffness and the reactions summed to 0.987 of the shear).
TEST(HeadShear, SoilReactionsBalanceTheHeadShear) {
  struct Case {
    const char* what;
    double top_diameter, bottom_diameter;
    int type;
    double v1, v2;
  };
  const Case cases[] = {
      {"deflection and slope, uniform pipe", 24.0, 24.0, 5, 0.5, 0.0},
      {"deflection and rotated head, uniform pipe", 24.0, 24.0, 5, 0.3, -0.002},
      {"deflection and moment, uniform pipe", 24.0, 24.0, 4, 0.5, 0.0},
      {"shear and moment, pipe tapered 240 in to 24 in", 240.0, 24.0, 1, 10000.0, 0.0},
      {"shear and slope, pipe tapered 240 in to 24 in", 240.0, 24.0, 2, 10000.0, 0.0},
      {"deflection and slope, pipe tapered 36 in to 24 in", 36.0, 24.0, 5, 0.5, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deck d;
    d.print_increment = 1000;
    d.soil = soft_clay(70.0);
    d.loads = one_case(c.type, c.v1, c.v2);
    std::string text = d.text();
    text = test::edit(text, "24.0\n24.0\n0.5\n", std::to_string(c.top_diameter) + "\n" +
                                                     std::to_string(c.bottom_diameter) + "\n0.5\n");
    ASSERT_FALSE(text.empty());
    const KgoRun r = run_kgo(text);
    // The tapered pipes keep the 24 in pipe's given area and moment of
    // inertia, which their top diameter no longer gives: warning 372.
    const int expected = c.top_diameter != c.bottom_diameter ? -372 : 0;
    ASSERT_EQ(r.status, expected) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    const auto rec = test::plot_record_numbers(r.plot, "Line 10(");
    ASSERT_EQ(rec.size(), 101u);
    const double head_shear = rec[0][3];
    const double soil = soil_force(r.plot, 1, 101, 7.2);
    EXPECT_NEAR(-soil / head_shear, 1.0, 2e-4) << "head shear " << head_shear << ", soil " << soil;
    if (c.type <= 3) {
      EXPECT_NEAR(head_shear, c.v1, 1e-6 * c.v1);
    }
  }
}

// The depth of the largest shear is the same in the report and in the plot
// file's node records: on the free length above the ground the shear is
// the head shear at every node, up to rounding, and the head is its depth
// (before, the report named a node 1.8 ft down picked by rounding, the plot
// file's records the head).
TEST(CaseMaxima, DepthOfTheLargestShearAgreesWithThePlotFile) {
  const KgoRun r = run_kgo(test::read_source_file("examples/elastic_pipe_soft_clay.inp"));
  ASSERT_EQ(r.status, 0);
  const auto rec = test::plot_record_numbers(r.plot, "Line 10(");
  ASSERT_EQ(rec.size(), 303u);
  std::size_t from = 0;
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("load case " + std::to_string(k));
    // The first node of largest printed magnitude (seven digits).
    std::size_t kv = 0;
    for (std::size_t m = 1; m < 101; ++m)
      if (std::fabs(rec[(k - 1) * 101 + m][3]) > std::fabs(rec[(k - 1) * 101 + kv][3])) kv = m;
    const double plot_depth_ft = rec[(k - 1) * 101 + kv][0] / 12.0;
    from = r.report.find("Output Summary for Load Case No. " + std::to_string(k), from);
    ASSERT_NE(from, std::string::npos);
    EXPECT_NEAR(value_after(r.report, "Depth of maximum shear force     = ", from), plot_depth_ft, 1e-9);
    if (k < 3) {
      EXPECT_EQ(plot_depth_ft, 0.0);  // free head: the shear of the free length
    }
  }
}

TEST(CaseMaxima, LargestMagnitudeNodeTakesTheFirstOfNearlyEqualValues) {
  struct Case {
    std::vector<double> v;
    int node;
  };
  const Case cases[] = {
      {{1.0, -3.0, 2.0}, 2},
      {{10000.0, 10000.000000001, -9999.9999999}, 1},   // rounding: the shallowest
      {{10000.0, 10000.1, 5.0}, 2},                     // a real difference
      {{-5.0, 5.0}, 1},
      {{0.0, 0.0, 0.0}, 1},
      {{std::nan(""), 2.0, 1.0}, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Largest_Magnitude_Node(c.v.data(), static_cast<int>(c.v.size())), c.node) << c.v[0] << " " << c.v[1];
}

}  // namespace
}  // namespace kavro
