// Finite-difference beam-column solver: elastic piles on linear springs set
// directly, against closed-form beam-on-elastic-foundation solutions.
#include "analysis/fd_solver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/output_unit.h"
#include "model/problem_model.h"

namespace kavro {
namespace {

// A scratch file of this test process (test cases run as parallel processes).
std::string scratch(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + "_" + name; }

constexpr double kPi = 3.14159265358979323846;

// An elastic pile of uniform EI with its own node arrays.
struct Pile {
  Indexed<double, kNodeArraySize> EI{}, Es{}, W{}, S{}, M{}, V{};
  DeflectionArray y{};
  BeamColumnProblem p;
  BeamColumnState s;

  Pile(int n, double L, double ei) {
    p.n = n;
    p.h = L / n;
    p.EI = node_ref(EI);
    p.Es = node_ref(Es);
    p.W = node_ref(W);
    p.y = &y;
    for (int m = 1; m <= n + 1; ++m) EI[m] = ei;
  }
  int nodes() const { return p.n + 1; }
  double x(int m) const { return (m - 1) * p.h; }
  void solve(int type, double v1, double v2, double Q = 0.0) {
    y.fill(0.0);
    Reset_Beam_Column(s);
    p.LoadType = type, p.LoadValue1 = v1, p.LoadValue2 = v2, p.Q = Q;
    Solve_Beam_Column(p, 1, s);
    Recover_Node_Results(p, s, node_ref(S), node_ref(M), node_ref(V));
  }
  // Node of the largest |M| (first one on ties).
  int max_moment_node() const {
    int k = 1;
    for (int m = 2; m <= nodes(); ++m)
      if (std::fabs(M[m]) > std::fabs(M[k])) k = m;
    return k;
  }
};

std::unique_ptr<Pile> uniform_pile(int n, double L, double ei, double k) {
  auto pile = std::make_unique<Pile>(n, L, ei);
  for (int m = 1; m <= n + 1; ++m) pile->Es[m] = k;
  return pile;
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// ---------------------------------------------------------------------------
// Uniform subgrade: closed-form solutions of the semi-infinite beam on an
// elastic foundation, beta = (k / 4EI)^(1/4). The pile is 16/beta long, so
// its finite length changes the head values by less than 1e-6.

struct Hetenyi {
  double EI = 5.8e10, k = 1200.0, V = 30000.0;
  double beta = std::pow(k / (4.0 * EI), 0.25);
  double L = 16.0 / beta;
};

struct Errors {
  double y0, S0, Mmax, depth;  // relative errors; depth error in units of 1/beta
};

Errors free_head_errors(int n) {
  Hetenyi c;
  auto pile = uniform_pile(n, c.L, c.EI, c.k);
  pile->solve(1, c.V, 0.0);
  const double y0 = 2.0 * c.V * c.beta / c.k;
  const double S0 = -2.0 * c.V * c.beta * c.beta / c.k;
  const double Mmax = c.V / c.beta * std::exp(-kPi / 4) * std::sin(kPi / 4);
  const int km = pile->max_moment_node();
  return {rel(pile->y[1], y0), rel(pile->S[1], S0), rel(pile->M[km], Mmax),
          std::fabs(pile->x(km) - kPi / (4 * c.beta)) * c.beta};
}

Errors fixed_head_errors(int n) {
  Hetenyi c;
  auto pile = uniform_pile(n, c.L, c.EI, c.k);
  pile->solve(2, c.V, 0.0);
  const double y0 = c.V * c.beta / c.k;
  const double M0 = -c.V / (2.0 * c.beta);
  const int km = pile->max_moment_node();
  return {rel(pile->y[1], y0), std::fabs(pile->S[1]), rel(pile->M[km], M0), pile->x(km) * c.beta};
}

// Against the closed forms at 100 and 500 increments (beta h = 0.16 and
// 0.032): the errors of the head deflection and slope and of the largest
// moment fall at second order (five times finer, about 25 times smaller),
// and the largest moment sits where the closed form puts it.
struct HeadCase {
  const char* name;
  Errors (*errors)(int n);
  bool slope_imposed;        // fixed head: the head slope is 0 by the boundary condition
  bool moment_second_order;  // the largest-moment error falls by about 25, else by more than 5
  bool moment_at_head;       // fixed head: the head carries the largest moment
};

class FdSolverHead : public testing::TestWithParam<HeadCase> {};

TEST_P(FdSolverHead, ConvergesAtSecondOrder) {
  const HeadCase& c = GetParam();
  const Errors e100 = c.errors(100), e500 = c.errors(500);
  for (const auto& [n, e] : {std::pair{100, e100}, std::pair{500, e500}})
    std::printf("%-11s n=%d: y0 %.3e  S0 %.3e  M %.3e  depth %.3e/beta\n", c.name, n, e.y0, e.S0, e.Mmax, e.depth);
  EXPECT_LT(e100.y0, 2e-2);
  EXPECT_LT(e100.Mmax, 2e-2);
  EXPECT_NEAR(e100.y0 / e500.y0, 25.0, 5.0);
  if (c.slope_imposed) {
    EXPECT_LT(e100.S0, 1e-12);
  } else {
    EXPECT_LT(e100.S0, 2e-2);
    EXPECT_NEAR(e100.S0 / e500.S0, 25.0, 5.0);
  }
  if (c.moment_second_order) {
    EXPECT_NEAR(e100.Mmax / e500.Mmax, 25.0, 5.0);
  } else {
    EXPECT_LT(e500.Mmax, e100.Mmax / 5.0);
  }
  if (c.moment_at_head) {
    EXPECT_EQ(e100.depth, 0.0);
    EXPECT_EQ(e500.depth, 0.0);
  } else {  // the node nearest pi/(4 beta): within half an increment (16/n in units of 1/beta)
    EXPECT_LE(e100.depth, 0.5 * 16.0 / 100 + 1e-9);
    EXPECT_LE(e500.depth, 0.5 * 16.0 / 500 + 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Hetenyi, FdSolverHead,
                         testing::Values(HeadCase{"FreeHead", free_head_errors, false, false, false},
                                         HeadCase{"FixedHead", fixed_head_errors, true, true, true}),
                         [](const testing::TestParamInfo<HeadCase>& i) { return std::string(i.param.name); });

TEST(FdSolverHetenyi, HeadMomentAlone) {
  Hetenyi c;
  const double Mt = 2.0e6;
  auto pile = uniform_pile(500, c.L, c.EI, c.k);
  pile->solve(1, 0.0, Mt);
  EXPECT_LT(rel(pile->y[1], 2.0 * Mt * c.beta * c.beta / c.k), 1e-3);
  EXPECT_LT(rel(pile->S[1], -4.0 * Mt * std::pow(c.beta, 3) / c.k), 1e-3);
  EXPECT_NEAR(pile->M[1], Mt, 1e-6 * Mt);
  EXPECT_NEAR(pile->V[1], 0.0, 1e-6 * Mt * c.beta);
}

// Semi-infinite beam-column on an elastic foundation under axial compression
// Q, free head with shear V: the solution decays as exp(-a x)(C1 cos bx +
// C2 sin bx). The free end buckles at sqrt(k EI), half the value of the
// infinite beam; the case takes half of that.
TEST(FdSolverHetenyi, AxialCompressionAmplifiesDeflection) {
  Hetenyi c;
  const double Q = 0.5 * std::sqrt(c.k * c.EI);
  const double r = std::sqrt(c.k / c.EI), q = Q / (2.0 * c.EI);
  const double a = std::sqrt((r - q) / 2.0), b = std::sqrt((r + q) / 2.0);
  // y''(0) = 0 and EI y'''(0) + Q y'(0) = V, with the derivatives at 0 of
  // f = e^-ax cos bx and g = e^-ax sin bx.
  const double f1 = -a, f2 = a * a - b * b, f3 = -a * a * a + 3 * a * b * b;
  const double g1 = b, g2 = -2 * a * b, g3 = 3 * a * a * b - b * b * b;
  // C1 f2 + C2 g2 = 0; C1 (EI f3 + Q f1) + C2 (EI g3 + Q g1) = V
  const double C2_over_C1 = -f2 / g2;
  const double C1 = c.V / (c.EI * f3 + Q * f1 + C2_over_C1 * (c.EI * g3 + Q * g1));
  auto pile = uniform_pile(500, c.L, c.EI, c.k);
  pile->solve(1, c.V, 0.0, Q);
  EXPECT_LT(rel(pile->y[1], C1), 1e-3);
  EXPECT_GT(pile->y[1], 2.0 * c.V * c.beta / c.k);  // more than without thrust
  EXPECT_NEAR(pile->V[1], c.V, 1e-6 * c.V);          // the head shear includes Q dy/dx
}

// ---------------------------------------------------------------------------
// Subgrade modulus linear in depth, Es = k x: the nondimensional solution
// d4y/dZ4 = -Z y with Z = x/T, T = (EI/k)^(1/5), evaluated by its power
// series for a pile of length Zmax T with a free tip (no moment, no shear).

struct LinearSubgradeReference {
  static constexpr int kTerms = 400;
  // Series coefficients of basis solution i (y^(j)(0) = delta_ij).
  static const long double* coefficients(int i) {
    static long double a[4][kTerms] = {};
    static bool done = false;
    if (!done) {
      const long double fact[4] = {1, 1, 2, 6};
      for (int b = 0; b < 4; ++b) {
        a[b][b] = 1.0L / fact[b];
        for (int n = 1; n + 4 < kTerms; ++n)
          a[b][n + 4] = -a[b][n - 1] / ((n + 1.0L) * (n + 2) * (n + 3) * (n + 4));
      }
      done = true;
    }
    return a[i];
  }
  // Value and first three derivatives at Z of the series with coefficients a.
  static void evaluate(const long double* a, long double Z, long double out[4]) {
    for (int j = 0; j < 4; ++j) out[j] = 0;
    long double zp = 1;  // Z^n
    for (int n = 0; n < kTerms; ++n, zp *= Z) {
      out[0] += a[n] * zp;
      if (n >= 1) out[1] += n * a[n] * zp / Z;
      if (n >= 2) out[2] += n * (n - 1.0L) * a[n] * zp / (Z * Z);
      if (n >= 3) out[3] += n * (n - 1.0L) * (n - 2) * a[n] * zp / (Z * Z * Z);
    }
  }
  // Head values c[0..3] (y and its first three derivatives at Z = 0), two of
  // them given (indices g1, g2 with their values), the tip at Zmax free.
  static void head(double Zmax, int u1, int u2, int g1, long double v1, int g2, long double v2, long double c[4]) {
    long double B[4][4];
    for (int i = 0; i < 4; ++i) evaluate(coefficients(i), Zmax, B[i]);
    // Unknowns c[u1], c[u2]: zero second and third derivatives at the tip.
    const long double r2 = -(v1 * B[g1][2] + v2 * B[g2][2]);
    const long double r3 = -(v1 * B[g1][3] + v2 * B[g2][3]);
    const long double det = B[u1][2] * B[u2][3] - B[u2][2] * B[u1][3];
    c[g1] = v1, c[g2] = v2;
    c[u1] = (r2 * B[u2][3] - B[u2][2] * r3) / det;
    c[u2] = (B[u1][2] * r3 - r2 * B[u1][3]) / det;
  }
  // Largest second derivative in magnitude on (0, Zto] (the moment in units
  // of V T) and where it occurs.
  static void max_curvature(const long double c[4], double Zto, long double& value, long double& at) {
    long double a[kTerms];
    for (int n = 0; n < kTerms; ++n) {
      a[n] = 0;
      for (int i = 0; i < 4; ++i) a[n] += c[i] * coefficients(i)[n];
    }
    value = at = 0;
    for (int k = 1; k <= 6000; ++k) {
      const long double Z = Zto * k / 6000;
      long double d[4];
      evaluate(a, Z, d);
      if (std::fabs(double(d[2])) > std::fabs(double(value))) value = d[2], at = Z;
    }
  }
};

struct LinearSubgradeCase {
  double EI = 5.8e10, k = 40.0, V = 30000.0;
  double T = std::pow(EI / k, 0.2);
  double Zmax = 10.0;
};

std::unique_ptr<Pile> linear_pile(const LinearSubgradeCase& c, int n) {
  auto pile = std::make_unique<Pile>(n, c.Zmax * c.T, c.EI);
  for (int m = 1; m <= n + 1; ++m) pile->Es[m] = c.k * pile->x(m);
  return pile;
}

TEST(FdSolverMatlockReese, FreeHeadCoefficients) {
  LinearSubgradeCase c;
  long double h[4];
  LinearSubgradeReference::head(c.Zmax, 0, 1, 2, 0.0L, 3, 1.0L, h);  // V T^3/EI = 1, M = 0
  // The classic long-pile coefficients (Ay 2.435, As -1.623, By 1.623,
  // Bs -1.750) were themselves computed by finite differences with h = 0.1T;
  // the series lies 0.2 to 0.4 percent below them, as the solver does at
  // that spacing.
  EXPECT_NEAR(double(h[0]), 2.435, 0.01);   // Ay
  EXPECT_NEAR(double(h[1]), -1.623, 0.01);  // As
  long double hm[4];
  LinearSubgradeReference::head(c.Zmax, 0, 1, 2, 1.0L, 3, 0.0L, hm);  // M T^2/EI = 1, V = 0
  EXPECT_NEAR(double(hm[0]), 1.623, 0.01);   // By
  EXPECT_NEAR(double(hm[1]), -1.750, 0.01);  // Bs

  // Largest moment of the reference (fine scan) and its depth.
  long double Mref = 0, Zref = 0;
  LinearSubgradeReference::max_curvature(h, 3.0, Mref, Zref);
  EXPECT_NEAR(double(Mref), 0.772, 0.005);  // Am max

  const double y0 = double(h[0]) * c.V * std::pow(c.T, 3) / c.EI;
  const double S0 = double(h[1]) * c.V * c.T * c.T / c.EI;
  const double M0 = double(Mref) * c.V * c.T;
  double ey[2], es[2], em[2];
  const int ns[2] = {100, 500};
  for (int i = 0; i < 2; ++i) {
    auto pile = linear_pile(c, ns[i]);
    pile->solve(1, c.V, 0.0);
    const int km = pile->max_moment_node();
    ey[i] = rel(pile->y[1], y0);
    es[i] = rel(pile->S[1], S0);
    em[i] = rel(pile->M[km], M0);
    std::printf("Es = kx free head n=%d: y0 %.3e  S0 %.3e  Mmax %.3e  depth %.3e T\n", ns[i], ey[i], es[i], em[i],
                std::fabs(pile->x(km) / c.T - double(Zref)));
    EXPECT_LE(std::fabs(pile->x(km) / c.T - double(Zref)), 0.5 * c.Zmax / ns[i] + 1e-3);
  }
  EXPECT_LT(ey[0], 5e-3);
  EXPECT_NEAR(ey[0] / ey[1], 25.0, 5.0);
  EXPECT_NEAR(es[0] / es[1], 25.0, 5.0);
  EXPECT_LT(em[1], em[0] / 5.0);
}

TEST(FdSolverMatlockReese, FixedHeadCoefficients) {
  LinearSubgradeCase c;
  long double h[4];
  LinearSubgradeReference::head(c.Zmax, 0, 2, 1, 0.0L, 3, 1.0L, h);  // slope 0, V T^3/EI = 1
  EXPECT_NEAR(double(h[0]), 0.93, 0.005);   // Fy
  EXPECT_NEAR(double(h[2]), -0.93, 0.005);  // Fm (moment at the head in units of V T)
  const double y0 = double(h[0]) * c.V * std::pow(c.T, 3) / c.EI;
  const double M0 = double(h[2]) * c.V * c.T;
  double ey[2], em[2];
  const int ns[2] = {100, 500};
  for (int i = 0; i < 2; ++i) {
    auto pile = linear_pile(c, ns[i]);
    pile->solve(2, c.V, 0.0);
    ey[i] = rel(pile->y[1], y0);
    em[i] = rel(pile->M[pile->max_moment_node()], M0);
    EXPECT_EQ(pile->max_moment_node(), 1);
    std::printf("Es = kx fixed head n=%d: y0 %.3e  M0 %.3e\n", ns[i], ey[i], em[i]);
  }
  EXPECT_LT(ey[0], 5e-3);
  EXPECT_NEAR(ey[0] / ey[1], 25.0, 5.0);
  EXPECT_NEAR(em[0] / em[1], 25.0, 5.0);
}

// ---------------------------------------------------------------------------
// Head conditions against each other.

TEST(FdSolverHeadConditions, EquivalentConditionsGiveTheSameDeflections) {
  Hetenyi c;
  auto ref = uniform_pile(200, c.L, c.EI, c.k);
  const double Mt = 1.5e6;
  ref->solve(1, c.V, Mt);
  const double y1 = ref->y[1], S1 = ref->S[1];

  struct Case {
    const char* what;
    int type;
    double v1, v2;
  };
  const Case cases[] = {
      {"type 2 with the slope of the type 1 solution", 2, c.V, S1},
      {"type 3 with k = M / S", 3, c.V, Mt / S1},
      {"type 4 with the deflection of the type 1 solution", 4, y1, Mt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto pile = uniform_pile(200, c.L, c.EI, c.k);
    pile->solve(k.type, k.v1, k.v2);
    for (int m : {1, 2, 50, 201}) EXPECT_NEAR(pile->y[m], ref->y[m], 1e-9 * std::fabs(y1));
    EXPECT_NEAR(pile->M[1], Mt, 1e-7 * Mt);
    EXPECT_NEAR(pile->V[1], c.V, 1e-6 * c.V);
  }
  // Type 5: deflection and slope, solved in closed form at the head; its
  // head shear is the shear the equations carry, the applied shear of the
  // type 1 solution (a one-sided estimate was 0.2 % off).
  auto p5 = uniform_pile(200, c.L, c.EI, c.k);
  p5->solve(5, y1, S1);
  EXPECT_NEAR(p5->y[50], ref->y[50], 1e-6 * std::fabs(y1));
  EXPECT_EQ(p5->S[1], S1);
  EXPECT_NEAR(p5->M[1], Mt, 1e-6 * Mt);
  EXPECT_NEAR(p5->V[1], c.V, 1e-6 * c.V);
}

// A pile whose bending stiffness falls steeply from the head (a 240-to-24
// in taper: EI(2) is 3.5 % below EI(1) at 100 increments), no tip shear and
// no distributed load: summed with the weights of the equations (h, h/2 at
// the head and tip) the soil springs carry the head shear exactly, for
// every head condition, and the recovered head shear of a shear head is
// the applied one. The head equation formed with the head stiffness alone
// left 1.8 % of the shear unbalanced here.
TEST(FdSolverHeadConditions, SoilSpringsCarryTheHeadShearOfATaperedPile) {
  const int n = 100;
  const double L = 720.0, E = 29.0e6;
  auto pile = std::make_unique<Pile>(n, L, 0.0);
  for (int m = 1; m <= n + 1; ++m) {
    const double D = 240.0 - 216.0 * (m - 1) / n;
    pile->EI[m] = E * kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 1.0, 4));
    pile->Es[m] = 100.0 * D;
  }
  pile->p.AdjustHeadEI = false;  // an elastic section keeps the stiffness of node 2
  struct Case {
    int type;
    double v1, v2, Q;
  };
  const Case cases[] = {{1, 10000.0, 0.0, 0.0},  {1, 10000.0, 5.0e6, 0.0}, {2, 10000.0, 0.0, 0.0},
                        {3, 10000.0, 1.0e10, 0.0}, {4, 0.01, 0.0, 0.0},    {5, 0.01, 0.0, 0.0},
                        {5, 0.01, -1.0e-4, 2.0e5}, {1, 10000.0, 0.0, 2.0e5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", Q = " + std::to_string(c.Q));
    pile->solve(c.type, c.v1, c.v2, c.Q);
    double soil = 0.0, scale = 0.0;
    for (int m = 1; m <= n + 1; ++m) {
      const double w = (m == 1 || m == n + 1) ? 0.5 * pile->p.h : pile->p.h;
      soil += w * pile->Es[m] * pile->y[m];
      scale += w * std::fabs(pile->Es[m] * pile->y[m]);
    }
    // The tip carries no moment: its stiffness step adds M(n) (R(n+1) - R(n))/(2 R(n) h).
    const double tip = pile->M[n] * (pile->EI[n + 1] - pile->EI[n]) / (2.0 * pile->EI[n] * pile->p.h);
    EXPECT_NEAR(pile->V[1], soil + tip, 1e-9 * scale);
    if (c.type <= 3) {
      EXPECT_NEAR(pile->V[1], c.v1, 1e-9 * c.v1);
    }
  }
}

TEST(FdSolverHeadConditions, LimitingCases) {
  Hetenyi c;
  auto free1 = uniform_pile(100, c.L, c.EI, c.k);
  free1->solve(1, c.V, 0.0);
  auto k0 = uniform_pile(100, c.L, c.EI, c.k);
  k0->solve(3, c.V, 0.0);  // no rotational restraint: free head
  EXPECT_NEAR(k0->y[1], free1->y[1], 1e-12 * free1->y[1]);
  auto fixed = uniform_pile(100, c.L, c.EI, c.k);
  fixed->solve(2, c.V, 0.0);
  auto stiff = uniform_pile(100, c.L, c.EI, c.k);
  stiff->solve(3, c.V, 1e20);  // rigid restraint: fixed head
  EXPECT_NEAR(stiff->y[1], fixed->y[1], 1e-6 * fixed->y[1]);
  // Without tip shear the tip carries no moment and no shear.
  EXPECT_EQ(free1->M[101], 0.0);
  EXPECT_EQ(free1->V[101], 0.0);
  EXPECT_DOUBLE_EQ(free1->y[102], 2 * free1->y[101] - free1->y[100]);
}

TEST(FdSolverHeadConditions, DistributedLoadUnderFixedHeadDeflects) {
  Hetenyi c;
  auto pile = uniform_pile(100, c.L, c.EI, c.k);
  for (int m = 1; m <= 101; ++m) pile->W[m] = 10.0;
  pile->solve(5, 0.0, 0.0);
  EXPECT_EQ(pile->y[1], 0.0);
  EXPECT_NEAR(pile->y[0], pile->y[2], 1e-15);
  // Far from the head the pile moves with the load: y = W / k.
  EXPECT_NEAR(pile->y[60], 10.0 / c.k, 1e-3 * 10.0 / c.k);
  EXPECT_GT(pile->y[3], 0.0);
}

TEST(FdSolverHeadConditions, SoilMovementAtTheHeadShiftsTheImposedDeflection) {
  Hetenyi c;
  auto pile = uniform_pile(100, c.L, c.EI, c.k);
  pile->p.HeadSoilMovement = 0.25;
  pile->solve(5, 0.5, 0.0);
  EXPECT_DOUBLE_EQ(pile->y[1], 0.75);
}

TEST(FdSolverHeadConditions, HeadStiffnessAdjustment) {
  Hetenyi c;
  auto pile = uniform_pile(100, c.L, c.EI, c.k);
  pile->EI[2] = 3.0 * c.EI;
  pile->solve(1, c.V, 0.0);
  EXPECT_EQ(pile->EI[2], c.EI);  // set to the head value, and it stays
  auto keep = uniform_pile(100, c.L, c.EI, c.k);
  keep->EI[2] = 3.0 * c.EI;
  keep->p.AdjustHeadEI = false;  // node 2 in an elastic section
  keep->solve(1, c.V, 0.0);
  EXPECT_EQ(keep->EI[2], 3.0 * c.EI);
}

// ---------------------------------------------------------------------------
// Tip shear curve and change measure.

TEST(FdSolverTipShear, InterpolationOnTheCurve) {
  Pile pile(40, 400.0, 1e9);
  const double X[] = {0.1, 0.3, 0.7};
  const double F[] = {100.0, 200.0, 300.0};
  pile.p.NumTipShearPoints = 3;
  pile.p.TipShearDisplacement = X;
  pile.p.TipShearForce = F;
  struct Row {
    double ytip, Vt;
  };
  const Row rows[] = {
      {0.0, 50.0},    // below the first point: extrapolated along points 1-2
      {0.2, 150.0},   // on the first segment
      {-0.3, -200.0}, // on the second point, sign of the deflection
      {0.5, 250.0},   // second segment
      {0.7, 300.0},
      {2.0, 300.0},   // beyond the last point
  };
  for (const Row& r : rows) {
    pile.y[41] = r.ytip;
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(pile.p, pile.s), r.Vt) << "ytip " << r.ytip;
  }
  // A single point: not mobilised below it, the previous value is kept.
  pile.p.NumTipShearPoints = 1;
  pile.s.VtMagnitude = 0.0;
  pile.y[41] = 0.05;
  EXPECT_EQ(fn_Tip_Shear(pile.p, pile.s), 0.0);
  pile.y[41] = 0.2;
  EXPECT_EQ(fn_Tip_Shear(pile.p, pile.s), 100.0);
  pile.y[41] = -0.05;
  EXPECT_EQ(fn_Tip_Shear(pile.p, pile.s), -100.0);
}

TEST(FdSolverTipShear, TipShearResistsTipMovement) {
  // A short stiff pile moves at the tip; a tip shear curve reduces that.
  const double EI = 1e11, k = 200.0, L = 300.0;
  auto free_tip = uniform_pile(60, L, EI, k);
  free_tip->solve(1, 20000.0, 0.0);
  auto pile = uniform_pile(60, L, EI, k);
  const double X[] = {0.0, 1.0};
  const double F[] = {0.0, 2000.0};
  pile->p.NumTipShearPoints = 2;
  pile->p.TipShearDisplacement = X;
  pile->p.TipShearForce = F;
  pile->y.fill(0.0);
  Reset_Beam_Column(pile->s);
  pile->p.LoadType = 1, pile->p.LoadValue1 = 20000.0, pile->p.LoadValue2 = 0.0;
  // The tip shear is taken from the previous deflections: iterate.
  for (int it = 1; it <= 20; ++it) Solve_Beam_Column(pile->p, it, pile->s);
  Recover_Node_Results(pile->p, pile->s, node_ref(pile->S), node_ref(pile->M), node_ref(pile->V));
  const double ytip = pile->y[61];
  EXPECT_LT(std::fabs(ytip), std::fabs(free_tip->y[61]));
  EXPECT_NEAR(pile->V[61], 2000.0 * ytip, 1e-6 * 2000.0);  // on the curve, with the sign of y
  EXPECT_LT(pile->s.dYmax, 1e-9);
}

TEST(FdSolverChangeMeasure, FirstAndRepeatedSolves) {
  Hetenyi c;
  auto pile = uniform_pile(100, c.L, c.EI, c.k);
  pile->y.fill(0.0);
  Reset_Beam_Column(pile->s);
  pile->p.LoadType = 1, pile->p.LoadValue1 = c.V, pile->p.LoadValue2 = 0.0;
  Solve_Beam_Column(pile->p, 1, pile->s);
  // From zero deflections the largest change is the head deflection, at
  // node 2 by the rule that starts the measure there.
  EXPECT_EQ(pile->s.dYmax, std::fabs(pile->y[1]));
  EXPECT_EQ(pile->s.dYmaxNode, 2);
  EXPECT_EQ(pile->s.DeltadYmax, pile->s.dYmax);
  const double first = pile->s.dYmax;
  Solve_Beam_Column(pile->p, 2, pile->s);
  EXPECT_LT(pile->s.dYmax, 1e-12 * first);
  EXPECT_NEAR(pile->s.DeltadYmax, first, 1e-12 * first);
  // A new series (iteration 1) forgets the previous measure.
  Solve_Beam_Column(pile->p, 1, pile->s);
  EXPECT_EQ(pile->s.DeltadYmax, pile->s.dYmax);
}

// A state that solved before gives the deflections of a fresh state after
// any change of the bending stiffness or of the thrust: the stiffness-only parts of the coefficients it keeps
// are never stale.
TEST(FdSolverChangeMeasure, KeptStiffnessPartsFollowEveryChange) {
  Hetenyi c;
  auto used = uniform_pile(100, c.L, c.EI, c.k);
  auto fresh = uniform_pile(100, c.L, c.EI, c.k);
  struct Change {
    const char* what;
    void (*apply)(Pile&);
  };
  const Change changes[] = {
      {"nothing", [](Pile&) {}},
      {"EI of node 37 raised by half", [](Pile& q) { q.EI[37] *= 1.5; }},
      {"EI of the tip node halved", [](Pile& q) { q.EI[q.nodes()] *= 0.5; }},
      {"EI of node 1 doubled", [](Pile& q) { q.EI[1] *= 2.0; }},
      {"thrust", [](Pile& q) { q.p.Q = 2.0e5; }},
      {"thrust back to zero", [](Pile& q) { q.p.Q = 0.0; }},
  };
  used->p.LoadType = fresh->p.LoadType = 1;
  used->p.LoadValue1 = fresh->p.LoadValue1 = c.V;
  Reset_Beam_Column(used->s);
  Solve_Beam_Column(used->p, 1, used->s);
  for (const Change& ch : changes) {
    ch.apply(*used);
    ch.apply(*fresh);
    Solve_Beam_Column(used->p, 2, used->s);
    BeamColumnState clean;
    fresh->y.fill(0.0);
    Solve_Beam_Column(fresh->p, 1, clean);
    for (int m = 1; m <= used->nodes(); ++m)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(used->y[m]), std::bit_cast<std::uint64_t>(fresh->y[m]))
          << ch.what << ", node " << m;
  }
}

// ---------------------------------------------------------------------------
// Runtime Error 11: a pile without soil support and without thrust has a
// singular head system (rigid-body motion), found at elimination step 2.

std::string read_file(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  std::remove(path.c_str());  // read once
  return ss.str();
}

TEST(FdSolverErrors, SmallPivotStopsWithRuntimeError11) {
  const std::string rep = scratch("fd_rep.txt"), msg = scratch("fd_msg.txt");
  ASSERT_TRUE(report_unit().open(rep));
  ASSERT_TRUE(runtime_unit().open(msg));
  pm.FatalErrorValue = 0;
  Pile pile(40, 400.0, 1.0);
  pile.solve(1, 1000.0, 0.0);
  report_unit().close();
  runtime_unit().close();
  EXPECT_EQ(pm.FatalErrorValue, 211);
  const std::string r = read_file(rep), m = read_file(msg);
  const std::string block =
      "\n\n**** Runtime Error No. 11 ****\n\n\n"
      "Problem:  Solution failed due to small pivot value.\n"
      "          Node number = 2\n"
      "          Pivot value =  0.00000E+00\n\n"
      "Solution: This error usually occurs when a lateral bearing capacity failure occurs.  \n"
      "          Reduce the load on the pile and repeat the analysis.\n"
      "          You may also consider increasing pile diameter or pile length.\n";
  EXPECT_EQ(r.find(block), 0u) << r;
  EXPECT_EQ(m, block);
  EXPECT_NE(r.find("\n\nA matrix \n  0.1000E+01 -0.2000E+01  0.0000E+00  0.2000E+01 -0.1000E+01\n"), std::string::npos)
      << r;
  EXPECT_NE(r.find("b vector \n"), std::string::npos);
  EXPECT_NE(r.find("x vector \n  0.0000E+00\n"), std::string::npos);
  EXPECT_NE(r.find("Kavro ended prematurely due to runtime error number RUN00011"), std::string::npos);
  pm.FatalErrorValue = 0;
}

// A very stiff short pile on soft springs: the recurrence drives a(3) to
// exactly 2, so the head-shear row cancels the y(3) relation and the first
// elimination step meets a zero pivot although the system has a solution.
// Solved with row exchanges, the pile moves as the rigid body of the closed
// form: V = k (y0 L + theta L^2/2), -M = k (y0 L^2/2 + theta L^3/3), with
// M = k_theta theta for a rotational-stiffness head.
TEST(FdSolverErrors, ZeroPivotOfSolvableHeadSystemIsSolvedByRowExchange) {
  struct Case {
    int type;
    double L, ei, k, v2;
  };
  for (const Case c : {Case{1, 60.0, 1e15, 50.0, 5000.0}, Case{3, 12.0, 1e14, 1000.0, 1e6},
                       Case{3, 12.0, 1e13, 50.0, 1e6}}) {
    SCOPED_TRACE(c.type);
    pm.FatalErrorValue = 0;
    auto pile = uniform_pile(40, c.L, c.ei, c.k);
    pile->solve(c.type, 1000.0, c.v2);
    ASSERT_EQ(pm.FatalErrorValue, 0);
    const double L = c.L, k = c.k;
    double a22 = k * L * L * L / 3, b2 = 0;
    if (c.type == 1)
      b2 = -c.v2;
    else
      a22 += c.v2;
    const double a11 = k * L, a12 = k * L * L / 2, det = a11 * a22 - a12 * a12;
    const double y0 = (1000.0 * a22 - a12 * b2) / det, theta = (a11 * b2 - a12 * 1000.0) / det;
    EXPECT_LT(rel(pile->y[1], y0), 0.005);
    EXPECT_LT(rel(pile->y[41], y0 + theta * L), 0.01);
  }
}

TEST(FdSolverErrors, NotANumberPassesThroughWithoutPivotError) {
  // Zero stiffness everywhere gives NaN coefficients; the pivot test does
  // not catch NaN, the load-case iteration reports it (Runtime Error 28).
  pm.FatalErrorValue = 0;
  Pile pile(40, 400.0, 0.0);
  pile.solve(1, 1000.0, 0.0);
  EXPECT_EQ(pm.FatalErrorValue, 0);
  EXPECT_TRUE(std::isnan(pile.y[1]));
  EXPECT_TRUE(std::isnan(pile.s.dYmax));
}

}  // namespace
}  // namespace kavro
