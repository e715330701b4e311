#include "analysis/fd_solver.h"

#include <cmath>
#include <utility>

#include "base/errors.h"
#include "base/output_unit.h"
#include "model/same_bits.h"

namespace kavro {

BeamColumnState fd;

namespace {

// Smallest pivot magnitude accepted by the head-system elimination.
constexpr double kMinPivot = 1.0e-50;

double& A_(BeamColumnState& s, int i, int j) { return s.A[j - 1][i - 1]; }  // A(i, j), 1-based

void clear_system(BeamColumnState& s, int size) {
  for (auto& col : s.A)
    for (double& e : col) e = 0.0;
  for (int i = 0; i < 5; ++i) s.rhs[i] = s.x[i] = 0.0;
  s.SystemSize = size;
}

// Runtime Error 11: the message block to the report and the runtime message
// file, the head system to the report, then the stop.
void small_pivot_error(BeamColumnState& s, int k, double pivot) {
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank(2);
    u->put("**** Runtime Error No. 11 ****");
    u->blank(2);
    u->put("Problem:  Solution failed due to small pivot value.");
    u->line().text("          Node number = ").i0(k).end();
    u->line().text("          Pivot value = ").e(12, 5, pivot).end();
    u->blank();
    u->put("Solution: This error usually occurs when a lateral bearing capacity failure occurs.  ");
    u->put("          Reduce the load on the pile and repeat the analysis.");
    u->put("          You may also consider increasing pile diameter or pile length.");
  }
  OutputUnit& rep = report_unit();
  rep.blank(2);
  rep.put("A matrix ");
  for (int i = 1; i <= 5; ++i) {
    fmt::Line& l = rep.line();
    for (int j = 1; j <= 5; ++j) l.e(12, 4, A_(s, i, j));
    l.end();
  }
  rep.put("b vector ");
  for (int i = 0; i < 5; ++i) rep.line().e(12, 4, s.rhs[i]).end();
  rep.put("x vector ");
  for (int i = 0; i < 5; ++i) rep.line().e(12, 4, s.x[i]).end();
  stop_runtime_error(11);
}

// Gaussian elimination with row exchanges of a copy of the head system
// (A(i, j) stored by columns as in the state), for a system whose diagonal
// pivot vanished although another row could take its place (a very stiff
// short pile drives a(3) to exactly 2, the head shear row then cancels the
// y(3) relation). Rows are compared by their entries relative to their own
// largest original entry. A column whose best relative entry is below
// 1e-12 makes the system singular: the soil springs are then lost in the
// rounding of the pile's bending terms, and any solution would carry errors
// of a per cent and more. Writes the solution into x on success.
bool solve_with_row_exchanges(double A[5][5], double rhs[5], int N, double x[5]) {
  double scale[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) scale[i] = std::fmax(scale[i], std::fabs(A[j][i]));
  for (int k = 0; k < N; ++k) {
    int best = -1;
    double best_ratio = 0.0;
    for (int i = k; i < N; ++i) {
      if (!(scale[i] > 0.0)) continue;
      const double r = std::fabs(A[k][i]) / scale[i];
      if (r > best_ratio) best_ratio = r, best = i;
    }
    if (best < 0 || best_ratio < 1.0e-12 || std::fabs(A[k][best]) < kMinPivot) return false;
    if (best != k) {
      for (int j = 0; j < N; ++j) std::swap(A[j][k], A[j][best]);
      std::swap(rhs[k], rhs[best]);
      std::swap(scale[k], scale[best]);
    }
    for (int i = k + 1; i < N; ++i) {
      if (A[k][i] == 0.0) continue;
      const double f = A[k][i] / A[k][k];
      for (int j = k; j < N; ++j) A[j][i] -= f * A[j][k];
      rhs[i] -= f * rhs[k];
    }
  }
  for (int i = N - 1; i >= 0; --i) {
    double sum = rhs[i];
    for (int j = i + 1; j < N; ++j) sum -= A[j][i] * x[j];
    x[i] = sum / A[i][i];
  }
  return true;
}

// Componentwise backward error of x as a solution of A x = b (A(i, j)
// stored by columns): the largest |b - A x|(i) relative to
// (|A| |x| + |b|)(i) (Oettli and Prager). It is the smallest relative
// change of the coefficients and right side for which x is exact; a sound
// elimination of a 5 x 5 system leaves it near the rounding unit, 1.1e-16.
double backward_error(const double A[5][5], const double b[5], int N, const double x[5]) {
  double eta = 0.0;
  for (int i = 0; i < N; ++i) {
    double r = b[i], s = std::fabs(b[i]);
    for (int j = 0; j < N; ++j) {
      r -= A[j][i] * x[j];
      s += std::fabs(A[j][i] * x[j]);
    }
    const double e = s > 0.0 ? std::fabs(r) / s : (r != 0.0 ? HUGE_VAL : 0.0);
    if (!(e <= eta)) eta = e;  // a NaN wins
  }
  return eta;
}

// Largest backward error accepted for a solution of the head system, and
// largest difference between the solutions without and with row exchanges
// (relative to the largest deflection) for which the one without exchanges
// is kept. Elimination without row exchanges is exact to about a hundred
// rounding units (backward error 1e-14) for the piles of everyday decks; a
// short pile that is very stiff compared with its soil makes a pivot nearly
// cancel (a(3) close to 2), and the elimination then loses the soil terms:
// a 5 ft pipe with E = 1e10 psi on 1 pci leaves a backward error of 5e-10
// and head deflections wrong by 75 %. Elimination with row exchanges keeps
// the backward error at a rounding unit, but the soil terms are lost all
// the same; such a pile is solved in extended precision (below).
constexpr double kMaxBackwardError = 1.0e-12;
constexpr double kMaxRelativeDifference = 1.0e-7;

// How the head system was solved.
enum class HeadSolve { Solved, Extended };

// Pivot that vanished in the elimination without row exchanges (for the
// Runtime Error 11 block when no other way succeeds).
int vanished_step = 0;
double vanished_pivot = 0.0;

// Gaussian elimination without pivoting of the assembled head system of
// size N, then back substitution into s.x. The solution is checked against
// the same system solved with row exchanges, which is backward stable: on
// every pile whose head system is well conditioned the two agree to the
// last ten or so bits (relative differences below 1e-9 of the largest
// deflection, backward errors below 1e-13), and the solution without
// exchanges is kept, so such runs are solved exactly as before. Otherwise
// (a pivot that nearly cancels, or one that vanishes while the system with
// exchanges is inaccurate) the whole pile is to be solved again in extended
// precision: Extended.
HeadSolve solve_head_system(BeamColumnState& s) {
  const int N = s.SystemSize;
  double A0[5][5], b0[5];
  for (int j = 0; j < 5; ++j) {
    b0[j] = s.rhs[j];
    for (int i = 0; i < 5; ++i) A0[j][i] = s.A[j][i];
  }
  auto with_exchanges = [&](double& eta) {
    double A1[5][5], b1[5], x[5] = {0, 0, 0, 0, 0};
    for (int j = 0; j < 5; ++j) {
      b1[j] = b0[j];
      for (int i = 0; i < 5; ++i) A1[j][i] = A0[j][i];
    }
    if (!solve_with_row_exchanges(A1, b1, N, x)) return false;
    eta = backward_error(A0, b0, N, x);
    for (int i = 0; i < 5; ++i) s.x[i] = x[i];
    return true;
  };
  for (int k = 1; k <= N - 1; ++k) {
    const double piv = A_(s, k, k);
    if (std::fabs(piv) < kMinPivot) {
      vanished_step = k, vanished_pivot = piv;
      double eta = HUGE_VAL;
      if (with_exchanges(eta) && eta <= kMaxBackwardError) return HeadSolve::Solved;
      return HeadSolve::Extended;
    }
    for (int i = k + 1; i <= N; ++i) {
      if (A_(s, i, k) == 0.0) continue;
      const double f = A_(s, i, k) / piv;
      for (int j = k; j <= N; ++j) A_(s, i, j) -= f * A_(s, k, j);
      s.rhs[i - 1] -= f * s.rhs[k - 1];
    }
  }
  vanished_step = 0;
  for (int i = N; i >= 1; --i) {
    double sum = s.rhs[i - 1];
    for (int j = i + 1; j <= N; ++j) sum -= A_(s, i, j) * s.x[j - 1];
    s.x[i - 1] = sum / A_(s, i, i);
  }
  const double eta0 = backward_error(A0, b0, N, s.x);
  double x0[5];
  for (int i = 0; i < 5; ++i) x0[i] = s.x[i];
  double eta1 = HUGE_VAL;
  const bool exchanged = with_exchanges(eta1);
  double dmax = 0.0, xmax = 0.0;
  for (int i = 0; exchanged && i < N; ++i) {
    dmax = std::fmax(dmax, std::fabs(x0[i] - s.x[i]));
    xmax = std::fmax(xmax, std::fabs(s.x[i]));
  }
  for (int i = 0; i < 5; ++i) s.x[i] = x0[i];
  if (exchanged && eta0 <= kMaxBackwardError && !(dmax > kMaxRelativeDifference * xmax)) return HeadSolve::Solved;
  return HeadSolve::Extended;
}

// ------------------------------------------------ extended-precision solve
//
// A pile that is very stiff in bending compared with its soil springs
// (K h^4 / EI of 1e-14 and less: a short steel pipe with an exaggerated
// modulus, a wide short shaft) carries the soil resistance in the last bits
// of the recurrence coefficients, and double precision loses it. The same
// recurrence, head system (with row exchanges) and back substitution are
// then carried out in quadruple precision (113-bit significand, rounding
// unit 1e-34), which keeps the soil terms exact to many digits for any
// bending stiffness a pile can have; the deflections are then rounded to
// double precision.

__extension__ typedef __float128 Quad;

Quad qabs(Quad v) { return v < 0 ? -v : v; }

struct ExtendedWork {
  Quad a[kMaxNodes + 2], b[kMaxNodes + 2], e[kMaxNodes + 2];
  Quad y[kMaxNodes + 4];  // y[m + 1] is node m, m = -1 .. n+2
};
ExtendedWork xw;
const BeamColumnState* xw_owner = nullptr;  // the state whose last solve xw holds

// Elimination with row exchanges (largest entry relative to its row) of
// the N x N system A x = r (A[i][j] row-major). False when singular.
bool solve_quad_system(Quad A[5][5], Quad r[5], int N, Quad x[5]) {
  Quad scale[5];
  for (int i = 0; i < N; ++i) {
    scale[i] = 0;
    for (int j = 0; j < N; ++j)
      if (qabs(A[i][j]) > scale[i]) scale[i] = qabs(A[i][j]);
    if (!(scale[i] > 0)) return false;
  }
  for (int k = 0; k < N; ++k) {
    int best = k;
    for (int i = k + 1; i < N; ++i)
      if (qabs(A[i][k]) / scale[i] > qabs(A[best][k]) / scale[best]) best = i;
    if (!(qabs(A[best][k]) / scale[best] > Quad(1e-30))) return false;
    if (best != k) {
      for (int j = 0; j < N; ++j) std::swap(A[k][j], A[best][j]);
      std::swap(r[k], r[best]);
      std::swap(scale[k], scale[best]);
    }
    for (int i = k + 1; i < N; ++i) {
      const Quad f = A[i][k] / A[k][k];
      for (int j = k; j < N; ++j) A[i][j] -= f * A[k][j];
      r[i] -= f * r[k];
    }
  }
  for (int i = N - 1; i >= 0; --i) {
    Quad sum = r[i];
    for (int j = i + 1; j < N; ++j) sum -= A[i][j] * x[j];
    x[i] = sum / A[i][i];
  }
  return true;
}

// Solves the pile in quadruple precision for the tip shear Vt and writes
// the deflections of nodes -1 .. n+2 into out[m + 1]. False when the head
// system is singular even so.
bool solve_extended(const BeamColumnProblem& p, double Vt_d, double* out) {
  const int n = p.n, v = n + 1;
  const NodeArrayRef<double> Rd = p.EI;
  const NodeArrayRef<const double> Kd = p.Es;
  const NodeArrayRef<const double> Wd = p.W;
  auto R = [&](int m) { return Quad(Rd[m < 1 ? 1 : m]); };
  const Quad h = p.h, h3 = h * h * h, h4 = h3 * h, Qh2 = Quad(p.Q) * h * h, Vt = Vt_d;
  Quad* a = xw.a;
  Quad* b = xw.b;
  Quad* e = xw.e;
  {
    const Quad D = R(v - 1) + R(v) - 2 * Qh2 + Quad(Kd[v]) * h4;
    a[v] = 2 * (R(v - 1) + R(v) - Qh2) / D;
    b[v] = (R(v - 1) + R(v)) / D;
    e[v] = (Quad(Wd[v]) * h4 - 2 * Vt * h3) / D;
  }
  {
    const int m = v - 1;
    const Quad g = 2 * R(m) - Qh2;
    const Quad D = R(m - 1) + 4 * R(m) - 2 * Qh2 + Quad(Kd[m]) * h4 - a[v] * g;
    a[m] = (2 * R(m - 1) + 2 * R(m) - Qh2 - b[v] * g) / D;
    b[m] = R(m - 1) / D;
    e[m] = (Quad(Wd[m]) * h4 + g * e[v]) / D;
  }
  for (int m = v - 2; m >= 1; --m) {
    const Quad Rm1 = R(m - 1), Rm = R(m), Rp = R(m + 1);
    const Quad alpha = -2 * Rm - 2 * Rp + Qh2 + Rp * a[m + 2];
    const Quad D = Rm1 + 4 * Rm + Rp - 2 * Qh2 + Quad(Kd[m]) * h4 - Rp * b[m + 2] + alpha * a[m + 1];
    a[m] = (2 * Rm1 + 2 * Rm - Qh2 + alpha * b[m + 1]) / D;
    b[m] = Rm1 / D;
    e[m] = (Quad(Wd[m]) * h4 - Rp * e[m + 2] - alpha * e[m + 1]) / D;
  }
  Quad* y = xw.y + 1;  // y[m], m = -1 .. n+2
  const Quad R1 = R(1);
  const int type = p.LoadType;
  if (type == 5) {
    const Quad S = p.LoadValue2;
    y[1] = Quad(p.LoadValue1) + Quad(p.HeadSoilMovement);
    y[2] = (a[2] * y[1] + b[2] * 2 * h * S + e[2]) / (1 + b[2]);
    y[0] = y[2] - 2 * h * S;
    y[-1] = (y[1] - a[1] * y[0] - e[1]) / (-b[1]);
  } else {
    Quad A[5][5] = {}, r[5] = {}, x[5] = {};
    int N = 5;
    if (type == 4) {  // y(2), y(1), y(0), y(-1)
      N = 4;
      A[0][0] = 1, A[0][1] = -2, A[0][2] = 1, r[0] = Quad(p.LoadValue2) * h * h / R1;
      A[1][1] = 1, r[1] = p.LoadValue1;
      A[2][0] = 1, A[2][1] = -a[2], A[2][2] = b[2], r[2] = e[2];
      A[3][1] = 1, A[3][2] = -a[1], A[3][3] = b[1], r[3] = e[1];
    } else {  // y(3), y(2), y(1), y(0), y(-1)
      const Quad g = 2 - Qh2 / R1, rr = R(2) / R1;  // head shear as in the double-precision system
      A[0][0] = rr, A[0][1] = -(2 * rr - Qh2 / R1), A[0][2] = rr - 1, A[0][3] = g, A[0][4] = -1;
      r[0] = 2 * Quad(p.LoadValue1) * h3 / R1;
      A[1][0] = 1, A[1][1] = -a[3], A[1][2] = b[3], r[1] = e[3];
      A[2][1] = 1, A[2][2] = -a[2], A[2][3] = b[2], r[2] = e[2];
      if (type == 2) {
        A[3][1] = 1, A[3][3] = -1, r[3] = 2 * h * Quad(p.LoadValue2);
      } else if (type == 3) {
        const Quad q = h * Quad(p.LoadValue2) / (2 * R1);
        A[3][1] = 1 - q, A[3][2] = -2, A[3][3] = 1 + q, r[3] = 0;
      } else {
        A[3][1] = 1, A[3][2] = -2, A[3][3] = 1, r[3] = Quad(p.LoadValue2) * h * h / R1;
      }
      A[4][2] = 1, A[4][3] = -a[1], A[4][4] = b[1], r[4] = e[1];
    }
    if (!solve_quad_system(A, r, N, x)) return false;
    const int o = N == 5 ? 1 : 0;
    y[2] = x[o], y[1] = x[o + 1], y[0] = x[o + 2], y[-1] = x[o + 3];
  }
  for (int m = 3; m <= v; ++m) y[m] = a[m] * y[m - 1] - b[m] * y[m - 2] + e[m];
  y[v + 1] = 2 * y[v] - y[v - 1];
  for (int m = -1; m <= v + 1; ++m) out[m + 1] = static_cast<double>(y[m]);
  return true;
}

// Deflections of the extended solve, out[m + 1] for node m.
double extended_y[kMaxNodes + 4];

}  // namespace

void Reset_Beam_Column(BeamColumnState& s) {
  s.Extended = false;
  s.dYmax = s.DeltadYmax = s.PrevdYmax = 0.0;
  s.dYmaxNode = 0;
  s.Vt = s.VtMagnitude = 0.0;
}

bool Resolve_Extended(const BeamColumnProblem& p, BeamColumnState& s) {
  const int n = p.n;
  if (n < 4 || n > kMaxIncrements || !p.EI || !p.Es || !p.W || !p.y) return false;
  if (!solve_extended(p, s.Vt, extended_y)) return false;
  DeflectionArray& y = *p.y;
  for (int m = -1; m <= n + 2; ++m) y[m] = extended_y[m + 1];
  s.Extended = true;
  xw_owner = &s;
  return true;
}

double fn_Tip_Shear(const BeamColumnProblem& p, BeamColumnState& s) {
  const int np = p.NumTipShearPoints;
  if (np <= 0 || p.TipShearDisplacement == nullptr || p.TipShearForce == nullptr) {
    s.VtMagnitude = 0.0;
    return 0.0;
  }
  const double* X = p.TipShearDisplacement - 1;  // X[k], k = 1 .. np
  const double* F = p.TipShearForce - 1;
  const double ytip = p.y != nullptr ? (*p.y)[p.n + 1] : 0.0;
  const double u = std::fabs(ytip);
  auto on_segment = [&](int k) {  // segment (k-1, k)
    const double dx = X[k] - X[k - 1];
    if (dx == 0.0) return F[k];
    return F[k - 1] + (F[k] - F[k - 1]) * (u - X[k - 1]) / dx;
  };
  if (np == 1) {
    if (u > X[1]) s.VtMagnitude = F[1];
  } else if (u <= X[2]) {
    s.VtMagnitude = on_segment(2);
  } else {
    int k = 3;
    while (k <= np && u > X[k]) ++k;
    s.VtMagnitude = k <= np ? on_segment(k) : F[np];
  }
  return ytip < 0.0 ? -s.VtMagnitude : s.VtMagnitude;
}

void Solve_Beam_Column(const BeamColumnProblem& p, int iteration, BeamColumnState& s) {
  const int n = p.n;
  if (n < 4 || n > kMaxIncrements || !p.EI || !p.Es || !p.W || !p.y) return;
  if (iteration == 1) s.PrevdYmax = 0.0;

  const NodeArrayRef<double> R = p.EI;
  const NodeArrayRef<const double> K = p.Es;
  const NodeArrayRef<const double> W = p.W;
  if (p.AdjustHeadEI) R[2] = R[1];

  const double Vt = fn_Tip_Shear(p, s);
  s.Vt = Vt;

  const double h = p.h;
  const double h3 = h * h * h;
  const double h4 = h3 * h;
  const double Qh2 = p.Q * h * h;
  auto& a = s.a;
  auto& b = s.b;
  auto& c = s.c;
  auto& d = s.d;
  DeflectionArray& y = *p.y;
  const int v = n + 1;

  // Tip: zero moment and shear equal to the tip shear, with the stiffness
  // beyond the tip equal to that of the tip node.
  {
    const double D = R[v - 1] + R[v] - 2.0 * Qh2 + K[v] * h4;
    a[v] = 2.0 * (R[v - 1] + R[v] - Qh2) / D;
    b[v] = (R[v - 1] + R[v]) / D;
    c[v] = W[v] * h4 / D;
    d[v] = -2.0 * Vt * h3 / D;
  }
  // The node above the tip (zero moment at the tip: y(v+1) = 2y(v) - y(v-1)).
  {
    const int m = v - 1;
    const double g = 2.0 * R[m] - Qh2;
    const double D = R[m - 1] + 4.0 * R[m] - 2.0 * Qh2 + K[m] * h4 - a[v] * g;
    a[m] = (2.0 * R[m - 1] + 2.0 * R[m] - Qh2 - b[v] * g) / D;
    b[m] = R[m - 1] / D;
    c[m] = (W[m] * h4 + g * c[v]) / D;
    d[m] = g * d[v] / D;
  }
  // Every other node up to the head; above node 1 the stiffness is R(1).
  // The stiffness-only parts of the coefficients are formed again when the
  // stiffnesses or the thrust term differ in any bit from those they were
  // formed from; the sums then continue from them in the same order.
  if (s.n0 != n || !same_bits(s.Qh2_0, Qh2) || !same_bytes(s.R0[1], R[1], v)) {
    for (int m = 1; m <= v; ++m) s.R0[m] = R[m];
    s.Qh2_0 = Qh2;
    s.n0 = n;
    for (int m = v - 2; m >= 1; --m) {
      const double Rm1 = m > 1 ? R[m - 1] : R[1];
      const double Rm = R[m], Rp = R[m + 1];
      s.alpha0[m] = -2.0 * Rm - 2.0 * Rp + Qh2;
      s.D0[m] = Rm1 + 4.0 * Rm + Rp - 2.0 * Qh2;
      s.a0[m] = 2.0 * Rm1 + 2.0 * Rm - Qh2;
    }
  }
  for (int m = v - 2; m >= 1; --m) {
    const double Rm1 = m > 1 ? R[m - 1] : R[1];
    const double Rp = R[m + 1];
    const double alpha = s.alpha0[m] + Rp * a[m + 2];
    const double D = s.D0[m] + K[m] * h4 - Rp * b[m + 2] + alpha * a[m + 1];
    a[m] = (s.a0[m] + alpha * b[m + 1]) / D;
    b[m] = Rm1 / D;
    c[m] = (W[m] * h4 - Rp * c[m + 2] - alpha * c[m + 1]) / D;
    d[m] = (-Rp * d[m + 2] - alpha * d[m + 1]) / D;
  }

  const double e1 = c[1] + d[1], e2 = c[2] + d[2], e3 = c[3] + d[3];  // e = c + d
  const double R1 = R[1];
  double y2 = 0, y1 = 0, y0 = 0, ym1 = 0;
  const int type = p.LoadType;
  HeadSolve how = HeadSolve::Solved;
  if (type == 5) {
    const double S = p.LoadValue2;
    y1 = p.LoadValue1 + p.HeadSoilMovement;
    y2 = (a[2] * y1 + b[2] * 2.0 * h * S + e2) / (1.0 + b[2]);
    y0 = y2 - 2.0 * h * S;
    ym1 = (y1 - a[1] * y0 - e1) / (-b[1]);
  } else if (type == 4) {
    // Unknowns y(2), y(1), y(0), y(-1).
    clear_system(s, 4);
    A_(s, 1, 1) = 1.0, A_(s, 1, 2) = -2.0, A_(s, 1, 3) = 1.0;
    s.rhs[0] = p.LoadValue2 * h * h / R1;
    A_(s, 2, 2) = 1.0;
    s.rhs[1] = p.LoadValue1;
    A_(s, 3, 1) = 1.0, A_(s, 3, 2) = -a[2], A_(s, 3, 3) = b[2];
    s.rhs[2] = e2;
    A_(s, 4, 2) = 1.0, A_(s, 4, 3) = -a[1], A_(s, 4, 4) = b[1];
    s.rhs[3] = e1;
    how = solve_head_system(s);
    y2 = s.x[0], y1 = s.x[1], y0 = s.x[2], ym1 = s.x[3];
  } else {
    // Unknowns y(3), y(2), y(1), y(0), y(-1).
    clear_system(s, 5);
    // Head shear (M(2) - M(0))/(2h) + Q S(1) = V with M(2) formed with the
    // stiffness of node 2 and M(0) with that of the head: the shear the
    // difference equations carry, so that the soil reactions balance V.
    const double g = 2.0 - Qh2 / R1;
    if (same_bits(R[2], R1)) {
      A_(s, 1, 1) = 1.0, A_(s, 1, 2) = -g;
    } else {
      const double r = R[2] / R1;
      A_(s, 1, 1) = r, A_(s, 1, 2) = -(2.0 * r - Qh2 / R1), A_(s, 1, 3) = r - 1.0;
    }
    A_(s, 1, 4) = g, A_(s, 1, 5) = -1.0;
    s.rhs[0] = 2.0 * p.LoadValue1 * h3 / R1;
    A_(s, 2, 1) = 1.0, A_(s, 2, 2) = -a[3], A_(s, 2, 3) = b[3];
    s.rhs[1] = e3;
    A_(s, 3, 2) = 1.0, A_(s, 3, 3) = -a[2], A_(s, 3, 4) = b[2];
    s.rhs[2] = e2;
    if (type == 2) {
      A_(s, 4, 2) = 1.0, A_(s, 4, 4) = -1.0;
      s.rhs[3] = 2.0 * h * p.LoadValue2;
    } else if (type == 3) {
      const double r = h * p.LoadValue2 / (2.0 * R1);
      A_(s, 4, 2) = 1.0 - r, A_(s, 4, 3) = -2.0, A_(s, 4, 4) = 1.0 + r;
      s.rhs[3] = 0.0;
    } else {
      A_(s, 4, 2) = 1.0, A_(s, 4, 3) = -2.0, A_(s, 4, 4) = 1.0;
      s.rhs[3] = p.LoadValue2 * h * h / R1;
    }
    A_(s, 5, 3) = 1.0, A_(s, 5, 4) = -a[1], A_(s, 5, 5) = b[1];
    s.rhs[4] = e1;
    how = solve_head_system(s);
    // x[0] is y(3); the back substitution recomputes it from its relation.
    y2 = s.x[1], y1 = s.x[2], y0 = s.x[3], ym1 = s.x[4];
  }

  // A system that is singular in quadruple precision too has no solution
  // at all (a pile without soil resistance is a mechanism): Runtime Error
  // 11 when a pivot vanished, otherwise the solution without row exchanges
  // goes on as ever (its deflections grow beyond the deflection limit).
  bool extended = how == HeadSolve::Extended;
  if (extended && !solve_extended(p, Vt, extended_y)) {
    extended = false;
    if (vanished_step > 0) {
      small_pivot_error(s, vanished_step, vanished_pivot);
      return;
    }
  }
  if (extended) y1 = extended_y[2], y2 = extended_y[3], y0 = extended_y[1], ym1 = extended_y[0];
  s.Extended = extended;
  if (extended) xw_owner = &s;

  // Change measure, formed while the new deflections replace the old ones.
  // A deflection that is not a number makes the measure not a number.
  const double d1 = std::fabs(y1 - y[1]), d2 = std::fabs(y2 - y[2]);
  double dmax = d1 >= d2 ? d1 : d2;
  bool nan = std::isnan(d1) || std::isnan(d2);
  int node = 2;
  y[1] = y1, y[2] = y2, y[0] = y0, y[-1] = ym1;
  for (int m = 3; m <= v; ++m) {
    const double ym = extended ? extended_y[m + 1] : a[m] * y[m - 1] - b[m] * y[m - 2] + c[m] + d[m];
    const double dy = std::fabs(ym - y[m]);
    if (dy > dmax) dmax = dy, node = m;
    nan |= dy != dy;
    y[m] = ym;
  }
  y[v + 1] = extended ? extended_y[v + 2] : 2.0 * y[v] - y[v - 1];
  if (nan) dmax = std::nan("");

  s.dYmax = dmax;
  s.dYmaxNode = node;
  s.DeltadYmax = std::fabs(dmax - s.PrevdYmax);
  s.PrevdYmax = dmax;
}

namespace {

// Results of an extended-precision solve: the differences of the
// deflections are formed in quadruple precision (in double precision the
// curvature of a nearly rigid pile would be rounding noise). Same formulas
// as below.
void recover_extended(const BeamColumnProblem& p, NodeArrayRef<double> S, NodeArrayRef<double> M,
                      NodeArrayRef<double> V, double Vt) {
  const int v = p.n + 1;
  const Quad h = p.h, Q = p.Q;
  const Quad* y = xw.y + 1;
  if (p.AdjustHeadEI) p.EI[2] = p.EI[1];
  for (int m = 1; m <= v; ++m) {
    Quad sl;
    if (m == 1)
      sl = p.LoadType == 5 ? Quad(p.LoadValue2) : (y[2] - y[0]) / (2 * h);
    else if (m == v)
      sl = (y[v] - y[v - 1]) / h;
    else
      sl = (y[m + 1] - y[m - 1]) / (2 * h);
    S[m] = static_cast<double>(sl);
    M[m] = m >= v ? 0.0 : static_cast<double>(Quad(p.EI[m]) * (y[m - 1] - 2 * y[m] + y[m + 1]) / (h * h));
  }
  {
    const Quad R1 = p.EI[1], R2 = p.EI[2];
    const Quad third = R2 * (y[1] - 2 * y[2] + y[3]) - R1 * (y[-1] - 2 * y[0] + y[1]);
    V[1] = static_cast<double>(Q * (y[2] - y[0]) / (2 * h) + third / (2 * h * h * h));
  }
  for (int m = 2; m <= p.n; ++m)
    V[m] = static_cast<double>(Q * Quad(S[m]) + (Quad(M[m + 1]) - Quad(M[m - 1])) / (2 * h));
  V[v] = Vt;
}

}  // namespace

double fn_Node_Moment(const BeamColumnProblem& p, int m) {
  if (m >= p.n + 1) return 0.0;
  if (p.AdjustHeadEI && m <= 2) p.EI[2] = p.EI[1];
  const DeflectionArray& y = *p.y;
  return p.EI[m] * (y[m - 1] - 2.0 * y[m] + y[m + 1]) / (p.h * p.h);
}

double fn_Head_Shear(const BeamColumnProblem& p) {
  const double h = p.h, R1 = p.EI[1], R2 = p.EI[2];
  const DeflectionArray& y = *p.y;
  const double thrust = p.Q * (y[2] - y[0]) / (2.0 * h);
  if (same_bits(R1, R2)) return thrust + R1 * (y[3] - 2.0 * y[2] + 2.0 * y[0] - y[-1]) / (2.0 * h * h * h);
  return thrust + (R2 * (y[1] - 2.0 * y[2] + y[3]) - R1 * (y[-1] - 2.0 * y[0] + y[1])) / (2.0 * h * h * h);
}

double fn_Node_Slope(const BeamColumnProblem& p, int m) {
  const double h = p.h;
  const DeflectionArray& y = *p.y;
  if (m <= 1) return p.LoadType == 5 ? p.LoadValue2 : (y[2] - y[0]) / (2.0 * h);
  if (m >= p.n + 1) return (y[p.n + 1] - y[p.n]) / h;
  return (y[m + 1] - y[m - 1]) / (2.0 * h);
}

void Recover_Node_Results(const BeamColumnProblem& p, const BeamColumnState& s, NodeArrayRef<double> S,
                          NodeArrayRef<double> M, NodeArrayRef<double> V) {
  const int v = p.n + 1;
  if (p.n < 4 || p.n > kMaxIncrements || !p.y || !p.EI) return;
  const double h = p.h;
  if (s.Extended && xw_owner == &s) {
    recover_extended(p, S, M, V, s.Vt);
    return;
  }
  for (int m = 1; m <= v; ++m) {
    S[m] = fn_Node_Slope(p, m);
    M[m] = fn_Node_Moment(p, m);
  }
  V[1] = fn_Head_Shear(p);
  for (int m = 2; m <= p.n; ++m) V[m] = p.Q * S[m] + (M[m + 1] - M[m - 1]) / (2.0 * h);
  V[v] = s.Vt;
}

}  // namespace kavro
