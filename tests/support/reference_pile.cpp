/*
 * Reference finite-difference solution of a beam with bending stiffness EI and axial load Q on
 * nonlinear soil springs, for checking whole runs. Each iteration of `solve_pile` takes secant
 * soil moduli at the current deflections and builds one dense system. It has two head rows, one
 * fourth-order row per node and two tip rows. `solve_banded` solves it, and the loop repeats until
 * the deflections settle. `tip_shear_force` gives the tip boundary force, and `node_loads` turns a
 * load profile into per-node intensities for `PileProblem::node_load`.
 */
#include "tests/support/reference_pile.h"

#include <algorithm>
#include <cmath>

namespace kavro::reference {
namespace {

// Dense storage, banded work: Gaussian elimination with partial pivoting over
// the few rows below the diagonal that can hold entries.
bool solve_banded(std::vector<double>& A, std::vector<double>& b, int N, int lower, int upper) {
  // The matrix is N×N, stored row by row.
  auto at = [&](int r, int c) -> double& { return A[static_cast<std::size_t>(r) * N + c]; };
  for (int k = 0; k < N; ++k) {
    // Only rows within `lower` below the diagonal can hold entries in column `k`, so the pivot
    // search and the elimination stop there.
    const int last_row = std::min(N - 1, k + lower);
    int piv = k;
    for (int r = k + 1; r <= last_row; ++r)
      if (std::fabs(at(r, k)) > std::fabs(at(piv, k))) piv = r;
    // A zero pivot in the band means the system is singular, and the caller is told by false.
    if (at(piv, k) == 0.0) return false;
    // Row swaps can push entries up to `lower` + `upper` columns right of the diagonal, so every
    // row operation spans that far.
    const int last_col = std::min(N - 1, k + lower + upper);
    if (piv != k) {
      for (int c = k; c <= last_col; ++c) std::swap(at(k, c), at(piv, c));
      std::swap(b[k], b[piv]);
    }
    for (int r = k + 1; r <= last_row; ++r) {
      const double f = at(r, k) / at(k, k);
      if (f == 0.0) continue;
      for (int c = k; c <= last_col; ++c) at(r, c) -= f * at(k, c);
      b[r] -= f * b[k];
    }
  }
  // Back substitution leaves the solution in `b`.
  for (int k = N - 1; k >= 0; --k) {
    double s = b[k];
    const int last_col = std::min(N - 1, k + lower + upper);
    for (int c = k + 1; c <= last_col; ++c) s -= at(k, c) * b[c];
    b[k] = s / at(k, k);
  }
  return true;
}

double tip_shear_force(const std::vector<std::pair<double, double>>& curve, double ytip) {
  // The curve holds (deflection, force) points. With fewer than two there is no tip force.
  if (curve.size() < 2) return 0.0;
  const double u = std::fabs(ytip);
  std::size_t k = 1;
  while (k + 1 < curve.size() && u > curve[k].first) ++k;
  double f;
  if (u > curve.back().first) {
    f = curve.back().second;
  } else {
    const auto& [x0, f0] = curve[k - 1];
    const auto& [x1, f1] = curve[k];
    f = f0 + (f1 - f0) * (u - x0) / (x1 - x0);
  }
  // The force is interpolated on |ytip|, held flat beyond the last point and given the sign of
  // `ytip`. For the curve (0,0),(1,10) and ytip = -0.5 the result is -5.
  return ytip < 0.0 ? -f : f;
}

}  // namespace

PileResponse solve_pile(const PileProblem& p) {
  const int n = p.increments;
  // Two fictitious nodes lie above the head and two below the tip. `col` maps node m to unknown
  // m+1, so nodes -1 to n+3 fill indices 0 to n+4.
  const int N = n + 5;  // y(-1) .. y(n+3)
  const double L = p.length, h = L / n, R = p.EI, Q = p.axial;
  const double h2 = h * h, h3 = h2 * h, h4 = h3 * h, Qh2 = Q * h2;
  auto col = [](int m) { return m + 1; };

  std::vector<double> x(n + 2), sm(n + 2, 0.0), W(n + 2, 0.0), Es(n + 2, 0.0);
  for (int m = 1; m <= n + 1; ++m) {
    // Node m lies at depth (m-1)h. The last node is set to L exactly, avoiding n×h round-off.
    x[m] = (m == n + 1) ? L : (m - 1) * h;
    if (p.movement) sm[m] = p.movement(x[m]);
    // `node_load[0]` belongs to node 1. A shorter vector leaves the deeper nodes unloaded.
    if (static_cast<int>(p.node_load.size()) >= m) W[m] = p.node_load[m - 1];
  }
  std::vector<double> y(N, 0.0), prev(N, 0.0), A(static_cast<std::size_t>(N) * N), rhs(N);
  auto Y = [&](int m) { return y[col(m)]; };

  PileResponse out;
  const int max_iterations = 3000;
  for (int it = 1; it <= max_iterations; ++it) {
    // Secant moduli at the current deflections; later iterations blend the
    // old and the new modulus, which keeps softening curves from oscillating.
    const double blend = it <= 60 ? 1.0 : it <= 600 ? 0.5 : 0.2;
    for (int m = 1; m <= n + 1; ++m) {
      // The spring acts on the deflection relative to the soil movement.
      const double e = p.soil ? p.soil(x[m], std::fabs(Y(m) - sm[m])) : 0.0;
      Es[m] = it == 1 ? e : blend * e + (1.0 - blend) * Es[m];
    }
    // The tip force uses the previous iteration's tip deflection, which is 0 on the first pass.
    const double Vt = tip_shear_force(p.tip_shear, Y(n + 1));

    std::fill(A.begin(), A.end(), 0.0);
    std::fill(rhs.begin(), rhs.end(), 0.0);
    auto a = [&](int row, int m) -> double& { return A[static_cast<std::size_t>(row) * N + col(m)]; };
    // Head: rows 0 and 1.
    auto shear_row = [&](int row, double V) {
      // The row is the central third difference of the head shear with the axial term, scaled by
      // h³/EI.
      a(row, 3) += 1.0, a(row, 2) += -2.0 + Qh2 / R, a(row, 0) += 2.0 - Qh2 / R, a(row, -1) += -1.0;
      rhs[row] = 2.0 * V * h3 / R;
    };
    auto moment_row = [&](int row, double M) {
      a(row, 0) += 1.0, a(row, 1) += -2.0, a(row, 2) += 1.0;
      rhs[row] = M * h2 / R;
    };
    auto slope_row = [&](int row, double S) {
      a(row, 2) += 1.0, a(row, 0) += -1.0;
      rhs[row] = 2.0 * h * S;
    };
    switch (p.head) {
      case 1: shear_row(0, p.v1), moment_row(1, p.v2); break;
      case 2: shear_row(0, p.v1), slope_row(1, p.v2); break;
      case 3: {
        shear_row(0, p.v1);
        // A rotational spring sets the moment to `v2` times the slope. Both are written as
        // differences, and the equation is divided through.
        const double r = p.v2 * h / (2.0 * R);  // M = k S
        a(1, 0) += 1.0 + r, a(1, 1) += -2.0, a(1, 2) += 1.0 - r;
        rhs[1] = 0.0;
        break;
      }
      // Case 4 fixes the head deflection to `v1`. The default case fixes it to `v1` plus the soil
      // movement at the head, together with a slope.
      case 4: a(0, 1) = 1.0, rhs[0] = p.v1, moment_row(1, p.v2); break;
      default: a(0, 1) = 1.0, rhs[0] = p.v1 + sm[1], slope_row(1, p.v2); break;
    }
    // Nodes 1 .. n+1: rows 2 .. n+2 (equation divided by EI).
    for (int m = 1; m <= n + 1; ++m) {
      const int row = m + 1;
      a(row, m - 2) = 1.0;
      a(row, m - 1) = -4.0 + Qh2 / R;
      // This is the five-point stencil of EI y'''' plus Q y'' plus Es y, divided by EI. The right
      // side adds `Es` × movement, so the springs push toward the moved soil.
      a(row, m) = 6.0 - 2.0 * Qh2 / R + Es[m] * h4 / R;
      a(row, m + 1) = -4.0 + Qh2 / R;
      a(row, m + 2) = 1.0;
      rhs[row] = (W[m] + Es[m] * sm[m]) * h4 / R;
    }
    // Tip: zero moment, shear equal to the tip shear force.
    a(n + 3, n) = 1.0, a(n + 3, n + 1) = -2.0, a(n + 3, n + 2) = 1.0;
    a(n + 4, n + 3) = 1.0, a(n + 4, n + 2) = -2.0 + Qh2 / R, a(n + 4, n) = 2.0 - Qh2 / R, a(n + 4, n - 1) = -1.0;
    rhs[n + 4] = 2.0 * Vt * h3 / R;

    prev = y;
    // On a singular system the result returns with `converged` false and no profiles.
    if (!solve_banded(A, rhs, N, 4, 8)) return out;
    y = rhs;
    double change = 0.0, size = 0.0;
    for (int m = 1; m <= n + 1; ++m) {
      change = std::max(change, std::fabs(Y(m) - prev[col(m)]));
      size = std::max(size, std::fabs(Y(m)));
    }
    out.iterations = it;
    if (!std::isfinite(change)) return out;
    // At least three iterations are required. A positive `tolerance` is an absolute limit on the
    // largest nodal change; otherwise the limit is 1e-11 of the largest deflection.
    if (it >= 3 && change <= (p.tolerance > 0.0 ? p.tolerance : 1e-11 * size + 1e-300)) {
      out.converged = true;
      break;
    }
  }

  out.x.assign(x.begin() + 1, x.end());
  out.y.resize(n + 1);
  out.M.resize(n + 1);
  for (int m = 1; m <= n + 1; ++m) {
    out.y[m - 1] = Y(m);
    // The moment is EI times the central second difference. It is 0 at the tip, as its boundary
    // row demands.
    out.M[m - 1] = m == n + 1 ? 0.0 : R * (Y(m - 1) - 2.0 * Y(m) + Y(m + 1)) / h2;
  }
  out.head_deflection = Y(1);
  // For head type 5 the slope is prescribed, so `v2` is returned directly.
  out.head_slope = p.head == 5 ? p.v2 : (Y(2) - Y(0)) / (2.0 * h);
  out.head_moment = out.M[0];
  for (int m = 0; m <= n; ++m)
    if (std::fabs(out.M[m]) > std::fabs(out.max_moment)) out.max_moment = out.M[m], out.max_moment_depth = out.x[m];
  return out;
}

std::vector<double> node_loads(const std::vector<std::pair<double, double>>& profile, double length, int increments) {
  const double h = length / increments;
  // Integral of the profile from its first point to depth s.
  auto integral_to = [&](double s) {
    double sum = 0.0;
    for (std::size_t k = 1; k < profile.size(); ++k) {
      const auto& [x0, w0] = profile[k - 1];
      const auto& [x1, w1] = profile[k];
      // Segments of zero or negative length add nothing, so a step in the profile (two points at
      // one depth) only changes the value at that depth.
      if (s <= x0 || x1 <= x0) continue;
      const double e = std::min(s, x1);
      const double we = w0 + (w1 - w0) * (e - x0) / (x1 - x0);
      sum += 0.5 * (w0 + we) * (e - x0);
    }
    return sum;
  };
  std::vector<double> W(increments + 1, 0.0);
  for (int m = 0; m <= increments; ++m) {
    const double xm = m == increments ? length : m * h;
    const double a = std::max(0.0, xm - h / 2), b = std::min(length, xm + h / 2);
    // Each node gets the average intensity over its span of ±h/2, clipped to the pile, so the head
    // and tip nodes use half spans. A uniform 2 on a 10 m pile with 10 increments gives node 0 the
    // integral 1 over 0.5, which is 2.
    W[m] = (integral_to(b) - integral_to(a)) / (b - a);
  }
  return W;
}

}  // namespace kavro::reference
