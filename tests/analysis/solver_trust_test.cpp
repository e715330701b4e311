// Answers at the edges of the solver: short piles very stiff compared with
// their soil against an independent solution of the beam on an elastic
// foundation (rigid-body limit included), the whole-pile equilibrium check
// that stands between a solution and its printed results, and a load sweep
// whose plain iteration stalls and must converge with the accelerated one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/fd_solver.h"
#include "analysis/load_cases.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "tests/support/run_kgo.h"

namespace kavro {
namespace {

// ---------------------------------------------------------------- reference
//
// A free-ended beam of length L and bending stiffness EI on a uniform
// Winkler foundation of modulus k (force/length^2), loaded at its head by a
// shear V and a moment M (or held at a slope S with the moment unknown).
// EI y'''' + k y = 0 is solved by the initial-parameter method: y is a
// combination of the four solutions with unit initial value of y, y', y'',
// y''' (power series in a = k/EI, summed in long double), and the two free
// end conditions y''(L) = y'''(L) = 0 give the two unknown head values.
// For a short stiff pile the series converge after a few terms and carry no
// cancellation, so the rigid-body limit (a -> 0) is as exact as any other.
struct BeamReference {
  long double a = 0, L = 0, EI = 0;
  // d-th derivative at x of the solution with unit initial derivative j.
  long double f(int j, int d, long double x) const {
    long double sum = 0, term_a = 1;
    for (int m = 0; m < 60; ++m, term_a *= -a) {
      const int p = 4 * m + j - d;
      if (p < 0) continue;
      long double t = term_a;
      for (int i = 1; i <= p; ++i) t *= x / i;
      sum += t;
      if (m > 3 && std::fabs(static_cast<double>(t)) < 1e-30 * std::fabs(static_cast<double>(sum))) break;
    }
    return sum;
  }
  long double y0 = 0, s0 = 0, m0 = 0, v0 = 0;  // head deflection, slope, y'', y'''
  double moment(long double x) const {
    return static_cast<double>(EI * (y0 * f(0, 2, x) + s0 * f(1, 2, x) + m0 * f(2, 2, x) + v0 * f(3, 2, x)));
  }
  double shear(long double x) const {
    return static_cast<double>(EI * (y0 * f(0, 3, x) + s0 * f(1, 3, x) + m0 * f(2, 3, x) + v0 * f(3, 3, x)));
  }
  // Largest |M| on a fine grid (signed).
  double max_moment() const {
    double best = 0;
    for (int i = 0; i <= 4000; ++i) {
      const double m = moment(L * i / 4000);
      if (std::fabs(m) > std::fabs(best)) best = m;
    }
    return best;
  }
};

// Free head: shear V, moment M.
BeamReference free_head(double L, double EI, double k, double V, double M) {
  BeamReference r;
  r.a = static_cast<long double>(k) / EI, r.L = L, r.EI = EI;
  r.m0 = M / r.EI, r.v0 = V / r.EI;
  const long double a11 = r.f(0, 2, L), a12 = r.f(1, 2, L), a21 = r.f(0, 3, L), a22 = r.f(1, 3, L);
  const long double b1 = -r.m0 * r.f(2, 2, L) - r.v0 * r.f(3, 2, L);
  const long double b2 = -r.m0 * r.f(2, 3, L) - r.v0 * r.f(3, 3, L);
  const long double det = a11 * a22 - a12 * a21;
  r.y0 = (b1 * a22 - a12 * b2) / det;
  r.s0 = (a11 * b2 - a21 * b1) / det;
  return r;
}

// Fixed head: shear V, slope S; the head moment follows.
BeamReference fixed_head(double L, double EI, double k, double V, double S) {
  BeamReference r;
  r.a = static_cast<long double>(k) / EI, r.L = L, r.EI = EI;
  r.s0 = S, r.v0 = V / r.EI;
  const long double a11 = r.f(0, 2, L), a12 = r.f(2, 2, L), a21 = r.f(0, 3, L), a22 = r.f(2, 3, L);
  const long double b1 = -r.s0 * r.f(1, 2, L) - r.v0 * r.f(3, 2, L);
  const long double b2 = -r.s0 * r.f(1, 3, L) - r.v0 * r.f(3, 3, L);
  const long double det = a11 * a22 - a12 * a21;
  r.y0 = (b1 * a22 - a12 * b2) / det;
  r.m0 = (a11 * b2 - a21 * b1) / det;
  return r;
}

// An elastic pile of uniform EI on uniform springs with its own arrays.
struct Pile {
  Indexed<double, kNodeArraySize> EI{}, Es{}, W{}, S{}, M{}, V{};
  DeflectionArray y{};
  BeamColumnProblem p;
  BeamColumnState s;
  Pile(int n, double L, double ei, double k) {
    p.n = n;
    p.h = L / n;
    p.EI = node_ref(EI);
    p.Es = node_ref(Es);
    p.W = node_ref(W);
    p.y = &y;
    for (int m = 1; m <= n + 1; ++m) EI[m] = ei, Es[m] = k;
  }
  void solve(int type, double v1, double v2) {
    y.fill(0.0);
    Reset_Beam_Column(s);
    p.LoadType = type, p.LoadValue1 = v1, p.LoadValue2 = v2;
    Solve_Beam_Column(p, 1, s);
    Recover_Node_Results(p, s, node_ref(S), node_ref(M), node_ref(V));
  }
  double max_moment() const {
    double best = 0;
    for (int m = 1; m <= p.n + 1; ++m)
      if (std::fabs(M[m]) > std::fabs(best)) best = M[m];
    return best;
  }
};

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

constexpr double kPipeI = 2549.35;       // 24 in x 0.5 in pipe, in^4
constexpr double kShaftI = 4169220.0;    // 96 in solid shaft, in^4

struct StiffCase {
  const char* name;
  double L, EI, k;  // in, lb-in^2, lb/in^2 (subgrade modulus x width)
  int n;
  double V;
};

// 5 ft pipes with E = 1e10 psi (and 1e14 psi: a rigid body to any
// precision) on 1 pci, an 8 ft by 8 ft elastic shaft on 5 pci, and a steel
// pipe of ordinary stiffness, at several increments.
const StiffCase kStiffCases[] = {
    {"pipe E=1e10, 40 increments", 60.0, 1e10 * kPipeI, 24.0, 40, 1000.0},
    {"pipe E=1e10, 100 increments", 60.0, 1e10 * kPipeI, 24.0, 100, 1000.0},
    {"pipe E=1e10, 500 increments", 60.0, 1e10 * kPipeI, 24.0, 500, 1000.0},
    {"pipe E=1e14 (rigid), 200 increments", 60.0, 1e14 * kPipeI, 24.0, 200, 1000.0},
    {"steel pipe, 100 increments", 60.0, 2.9e7 * kPipeI, 24.0, 100, 1000.0},
    {"shaft 8 ft x 8 ft, 100 increments", 96.0, 3.6e6 * kShaftI, 480.0, 100, 10000.0},
    {"shaft 8 ft x 8 ft, 200 increments", 96.0, 3.6e6 * kShaftI, 480.0, 200, 10000.0},
};

TEST(ShortStiffPile, FreeHeadAgreesWithTheBeamOnElasticFoundation) {
  for (const StiffCase& c : kStiffCases) {
    SCOPED_TRACE(c.name);
    const BeamReference ref = free_head(c.L, c.EI, c.k, c.V, 0.0);
    auto pile = std::make_unique<Pile>(c.n, c.L, c.EI, c.k);
    pile->solve(1, c.V, 0.0);
    EXPECT_LT(rel(pile->y[1], static_cast<double>(ref.y0)), 0.01) << pile->y[1] << " vs " << static_cast<double>(ref.y0);
    EXPECT_LT(rel(pile->S[1], static_cast<double>(ref.s0)), 0.01);
    EXPECT_LT(rel(pile->max_moment(), ref.max_moment()), 0.01) << pile->max_moment() << " vs " << ref.max_moment();
    // A free head without distributed load: no shear anywhere exceeds the
    // one applied (it falls from the head, turns and returns to zero).
    for (int m = 1; m <= c.n + 1; ++m) ASSERT_LE(std::fabs(pile->V[m]), c.V * (1.0 + 1e-9)) << "node " << m;
  }
}

TEST(ShortStiffPile, RigidLimitIsTheRigidBodyOnSprings) {
  // A rigid pile on uniform springs, free head: y(0) = 4V/(kL), slope
  // -6V/(kL^2), largest moment 4VL/27 at a third of the length.
  const double L = 60.0, k = 24.0, V = 1000.0;
  auto pile = std::make_unique<Pile>(200, L, 1e14 * kPipeI, k);
  pile->solve(1, V, 0.0);
  EXPECT_NEAR(pile->y[1], 4.0 * V / (k * L), 1e-3 * 4.0 * V / (k * L));
  EXPECT_NEAR(pile->S[1], -6.0 * V / (k * L * L), 1e-3 * 6.0 * V / (k * L * L));
  EXPECT_NEAR(pile->max_moment(), 4.0 * V * L / 27.0, 1e-3 * 4.0 * V * L / 27.0);
}

TEST(ShortStiffPile, FixedHeadAgreesWithTheBeamOnElasticFoundation) {
  for (const StiffCase& c : kStiffCases) {
    SCOPED_TRACE(c.name);
    const BeamReference ref = fixed_head(c.L, c.EI, c.k, c.V, 0.0);
    auto pile = std::make_unique<Pile>(c.n, c.L, c.EI, c.k);
    pile->solve(2, c.V, 0.0);
    EXPECT_LT(rel(pile->y[1], static_cast<double>(ref.y0)), 0.01) << pile->y[1] << " vs " << static_cast<double>(ref.y0);
    EXPECT_LT(rel(pile->M[1], static_cast<double>(ref.m0 * ref.EI)), 0.01);
  }
}

// ---------------------------------------------------------------- equilibrium

// A pile of varying stiffness (node 2 unlike the head, the tip unlike the
// node above it) and soil, with a distributed load and a thrust, solved in
// the process-wide node table for each head condition.
void solve_in_node_table(const HeadCondition& hc) {
  reset_problem_model();
  pm.options.ConvergenceTolerance = 1e-5;
  pm.pile.NumSections = 1;
  pm.pile.Section[1].SectionType = 11;  // elastic: node 2 keeps its own stiffness
  const int n = 60;
  nodes.NumIncrements = n, nodes.NumNodes = n + 1;
  nodes.h = 12.0, nodes.PileLength = n * 12.0;
  for (int m = 1; m <= n + 1; ++m) {
    nodes.x[m] = (m - 1) * nodes.h;
    nodes.Section[m] = 1;
    nodes.EI[m] = 4.0e10 * (1.0 + 0.01 * m) + (m == n + 1 ? 3.0e9 : 0.0);
    nodes.SoilModulusEs[m] = m < 4 ? 0.0 : 300.0 + 40.0 * m;
    nodes.DistributedLoad[m] = m < 10 ? 25.0 : 0.0;
    nodes.SoilMovementAtNode[m] = 0.0;
  }
  nodes.y.fill(0.0);
  Reset_Beam_Column(fd);
  Solve_Beam_Column(Node_Table_Problem(hc), 1, fd);
  Compute_Node_Results(hc);
}

TEST(PileEquilibrium, EverySoundSolutionBalancesAndATamperedOneDoesNot) {
  const HeadCondition heads[] = {
      {1, 20000.0, 500000.0, 100000.0}, {2, 20000.0, 0.0, 100000.0}, {3, 20000.0, 1e9, 0.0},
      {4, 0.5, 100000.0, 50000.0},      {5, 0.5, -0.001, 0.0},
  };
  for (const HeadCondition& hc : heads) {
    SCOPED_TRACE("load type " + std::to_string(hc.LoadType));
    solve_in_node_table(hc);
    const PileEquilibrium e = Check_Pile_Equilibrium(hc);
    EXPECT_TRUE(e.balanced()) << e.Force << " / " << e.ForceTolerance << ", " << e.Moment << " / " << e.MomentTolerance;
    // The identities hold to rounding, far inside the tolerance.
    EXPECT_LT(std::fabs(e.Force), 1e-3 * e.ForceTolerance);
    EXPECT_LT(std::fabs(e.Moment), 1e-3 * e.MomentTolerance);
    // Results that do not belong to the solution: one soil modulus off by
    // 5 % (its reaction is printed but was not in the equations), or the
    // deflections of a wrongly solved head system.
    const double keep = nodes.SoilModulusEs[20];
    nodes.SoilModulusEs[20] = 1.05 * keep;
    EXPECT_FALSE(Check_Pile_Equilibrium(hc).balanced());
    nodes.SoilModulusEs[20] = keep;
    for (int m = 1; m <= nodes.NumNodes; ++m) nodes.y[m] *= 1.001;
    EXPECT_FALSE(Check_Pile_Equilibrium(hc).balanced());
  }
}

// ---------------------------------------------------------------- stalled sweep

// Load case 2 of the drilled-shaft example at 0.7 times its loads: the
// secant stiffness of the cracking section settles so slowly that 200 plain
// iterations do not converge (it needs some 300). The run ends normally with
// warning 371, and its answers agree with those of 1000 plain iterations.
std::string scaled_example(double factor, int max_iter) {
  std::string deck = test::read_source_file("examples/drilled_shaft_soft_clay.inp");
  const std::string loads = "LOADING\n3\n";
  const auto at = deck.find(loads);
  std::ostringstream l;
  l << loads << "1 1 " << 20000.0 * factor << " " << 600000.0 * factor << " 50000.0 1\n"
    << "2 1 " << 30000.0 * factor << " " << 900000.0 * factor << " 50000.0 1\n"
    << "3 2 " << 30000.0 * factor << " 0.0 50000.0 1\n0\nEND\n";
  deck = deck.substr(0, at) + l.str();
  const auto it = deck.find("MaxIter 200");
  return deck.replace(it, 11, "MaxIter " + std::to_string(max_iter));
}

// Head deflection and moment in the pile of summary row k.
std::pair<double, double> summary_row(const std::string& report, int k) {
  const auto at = report.find("Summary of Pile Response(s)");
  std::istringstream in(report.substr(at));
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    int case_no = 0, type = 0;
    std::string c1, eq1, c2, eq2;
    double v1, v2, axial, y, mom;
    if (f >> case_no >> type >> c1 >> eq1 >> v1 >> c2 >> eq2 >> v2 >> axial >> y >> mom && case_no == k)
      return {y, mom};
  }
  return {std::nan(""), std::nan("")};
}

TEST(StalledSweep, ConvergesAcceleratedWithWarningAndAgreesWithAThousandPlainIterations) {
  const test::KgoRun fast = test::run_kgo(scaled_example(0.7, 200));
  ASSERT_FALSE(fast.crashed);
  EXPECT_EQ(fast.status, -371) << fast.report.substr(fast.report.size() > 3000 ? fast.report.size() - 3000 : 0);
  EXPECT_NE(fast.messages.find("Analysis Case 2,   Iteration 201,"), std::string::npos);
  EXPECT_NE(fast.report.find("The plain iteration stalled at the limit of 200 iterations; an accelerated iteration "
                             "converged after "),
            std::string::npos);
  const test::KgoRun slow = test::run_kgo(scaled_example(0.7, 1000));
  ASSERT_EQ(slow.status, 0);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("load case " + std::to_string(k));
    const auto [y_fast, m_fast] = summary_row(fast.report, k);
    const auto [y_slow, m_slow] = summary_row(slow.report, k);
    EXPECT_LT(rel(y_fast, y_slow), 0.01) << y_fast << " vs " << y_slow;
    EXPECT_LT(rel(m_fast, m_slow), 0.01) << m_fast << " vs " << m_slow;
  }
}

// An elastic 24 in x 0.5 in pipe, 60 ft, in stiff clay with free water,
// loaded by 100 kips just beyond the peak of the clay's softening p-y
// curves: the plain iteration drifts for some 200 iterations through the
// bottleneck near 2 in, then travels to the solution on the residual branch
// near 30 in (387 plain iterations with 100 increments, 435 with 500). With
// MaxIter 100 the continuation has to get there within 100 more iterations
// and agree with 1,000 plain iterations within 1 %.
std::string drifting_pipe(int increments, int max_iter) {
  std::ostringstream d;
  d << "KAVROP7\nTITLE\nElastic pipe in stiff clay with free water loaded just beyond the peak\n\n\n\n\n"
    << "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
    << "UsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     1\nMaxIter " << max_iter << "\nMaxDefl 100.0\n"
    << "Tolerance 1e-05\nIncrements " << increments << "\nPrintSummaryOnly YES\nPrintIncr 10\nPrintPYCurves NO\n"
    << "ComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
    << "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n"
    << "SOIL LAYERS\n3\n2 0.0 15.0\n110.0 1500.0 0.007 0.0\n112.0 1800.0 0.006 0.0\n"
    << "2 15.0 35.0\n110.0 2000.0 0.007 0.0\n112.0 2300.0 0.006 0.0\n"
    << "2 35.0 70.0\n110.0 2500.0 0.007 0.0\n112.0 2800.0 0.006 0.0\n"
    << "LOADING\n1\n1 1 100000.0 0.0 0.0 1\n0\nEND\n";
  return d.str();
}

// Iteration number of the last progress line of load case 1.
int last_iteration(const std::string& messages) {
  const std::string key = "Analysis Case 1,   Iteration ";
  const auto at = messages.rfind(key);
  return at == std::string::npos ? 0 : std::atoi(messages.c_str() + at + key.size());
}

TEST(StalledSweep, PileDriftingTowardCollapseConvergesWithinTwiceTheLimit) {
  for (const int increments : {100, 500}) {
    SCOPED_TRACE(std::to_string(increments) + " increments");
    const test::KgoRun slow = test::run_kgo(drifting_pipe(increments, 1000));
    ASSERT_EQ(slow.status, 0) << slow.report.substr(slow.report.size() > 3000 ? slow.report.size() - 3000 : 0);
    EXPECT_GT(last_iteration(slow.messages), 300);  // the plain iteration needs more than 2 x 100 + 100
    const test::KgoRun fast = test::run_kgo(drifting_pipe(increments, 100));
    ASSERT_FALSE(fast.crashed);
    ASSERT_EQ(fast.status, -371) << fast.report.substr(fast.report.size() > 3000 ? fast.report.size() - 3000 : 0);
    EXPECT_LE(last_iteration(fast.messages), 201);
    const auto [y_fast, m_fast] = summary_row(fast.report, 1);
    const auto [y_slow, m_slow] = summary_row(slow.report, 1);
    EXPECT_GT(y_slow, 20.0);  // the far solution on the residual branch
    EXPECT_LT(rel(y_fast, y_slow), 0.01) << y_fast << " vs " << y_slow;
    EXPECT_LT(rel(m_fast, m_slow), 0.01) << m_fast << " vs " << m_slow;
  }
}

}  // namespace
}  // namespace kavro
