/*
 * Turns API t-z and Q-z descriptions into piecewise linear spring laws, hangs them on an elastic
 * column of equal segments and solves the node settlements by Newton iteration for each prescribed
 * head settlement. API_Head_Curve builds the column with API_Column, sizes the settlement range
 * from the pile's capacities and hands it to Axial_Head_Curve. That function runs Axial_Head_Force
 * over increasing settlements on each side of zero. Each side reuses one node vector, so every
 * solve starts from the previous answer.
 */
#include "group/axial_curves.h"

#include <algorithm>
#include <cmath>

namespace kavro::group {
namespace {

constexpr double kPi = 3.141592653589793;

// Points (x, y) mirrored through the origin for a law that acts alike both ways.
std::vector<std::pair<double, double>> odd(const std::vector<std::pair<double, double>>& pos) {
  // Example: pos {(1, 2)} gives {(-1, -2), (0, 0), (1, 2)}, so the law passes through the origin
  // with the same slope both ways.
  std::vector<std::pair<double, double>> pts;
  for (auto it = pos.rbegin(); it != pos.rend(); ++it) pts.emplace_back(-it->first, -it->second);
  pts.emplace_back(0.0, 0.0);
  for (const auto& p : pos) pts.push_back(p);
  return pts;
}

}  // namespace

double SpringLaw::force(double z, double& tangent) const {
  tangent = 0;
  if (points.empty()) return 0;
  // Beyond either end the force is held and the tangent stays 0.
  if (z <= points.front().first) return points.front().second;
  if (z >= points.back().first) return points.back().second;
  std::size_t k = 0;
  while (k + 2 < points.size() && z >= points[k + 1].first) ++k;
  // The scan stops at the last segment, so k + 1 is always valid. Example: z values 0, 1, 2 and z
  // = 1.5 give k = 1, the segment from 1 to 2.
  const auto &p0 = points[k], &p1 = points[k + 1];
  tangent = (p1.second - p0.second) / (p1.first - p0.first);
  return p0.second + (z - p0.first) * tangent;
}

SpringLaw API_Clay_TZ(double D, double tmax, double residual, double scale) {
  // Settlements scale with D and forces with tmax times scale. The sixth point carries the
  // residual ratio, so clay softens beyond 0.02 D.
  static const double zr[6] = {0.0016, 0.0031, 0.0057, 0.0080, 0.0100, 0.0200};
  const double tr[6] = {0.30, 0.50, 0.75, 0.90, 1.00, residual};
  std::vector<std::pair<double, double>> pos;
  for (int k = 0; k < 6; ++k) pos.emplace_back(zr[k] * D, tr[k] * tmax * scale);
  return SpringLaw{odd(pos)};
}

SpringLaw API_Sand_TZ(double z_peak, double tmax, double scale) {
  // A single point: linear up to z_peak, then constant, mirrored for uplift.
  return SpringLaw{odd({{z_peak, tmax * scale}})};
}

SpringLaw API_QZ(double D, double Qp) {
  static const double zr[5] = {0.002, 0.013, 0.042, 0.073, 0.100};
  static const double qr[5] = {0.25, 0.50, 0.75, 0.90, 1.00};
  SpringLaw law;
  // The curve starts at (0, 0) and is not mirrored, so force() returns 0 for any uplift.
  law.points.emplace_back(0.0, 0.0);
  for (int k = 0; k < 5; ++k) law.points.emplace_back(zr[k] * D, qr[k] * Qp);
  return law;
}

bool Axial_Head_Force(const AxialColumn& c, double a, std::vector<double>& u, double& force, std::string& error) {
  // n is at least 1, so the column always has a head node and a tip node.
  const int n = std::max(1, c.segments);
  const double h = c.length / n, kh = c.EA / h;
  // Tributary lengths of the nodes within each band.
  struct Part {
    std::size_t band;
    double length;
  };
  std::vector<std::vector<Part>> parts(n + 1);
  for (int i = 0; i <= n; ++i) {
    // Each node collects half a segment on each side, clipped to the pile. Example: length 2 and n
    // = 2 give node 0 [0, 0.5], node 1 [0.5, 1.5] and node 2 [1.5, 2].
    const double lo = std::max(0.0, (i - 0.5) * h), hi = std::min(c.length, (i + 0.5) * h);
    for (std::size_t b = 0; b < c.shaft.size(); ++b) {
      const double l = std::min(hi, c.shaft[b].bottom) - std::max(lo, c.shaft[b].top);
      if (l > 0) parts[i].push_back({b, l});
    }
  }
  auto spring = [&](int i, double z, double& dF) {
    double F = 0;
    dF = 0;
    for (const Part& p : parts[i]) {
      double t = 0;
      F += p.length * c.shaft[p.band].law.force(z, t);
      dF += p.length * t;
    }
    // The tip spring acts only on the last node.
    if (i == n && !c.tip.points.empty()) {
      double t = 0;
      F += c.tip.force(z, t);
      dF += t;
    }
    return F;
  };
  // A guess of the wrong size is replaced by a uniform settlement a. The head node is always
  // pinned to a and never solved.
  if (int(u.size()) != n + 1) u.assign(n + 1, a);
  u[0] = a;
  // Residuals of the nodes below the head: the column's forces and the springs'.
  std::vector<double> r(n + 1), d(n + 1), du(n + 1), cp(n + 1);
  auto residual = [&](const std::vector<double>& v, bool with_tangent) {
    double norm = 0;
    for (int i = 1; i <= n; ++i) {
      double dF = 0;
      const double F = spring(i, v[i], dF);
      // The forces of the segments above and below plus the springs, zero at equilibrium. The tip
      // node has no segment below, so its diagonal holds kh instead of 2 kh.
      const double up = kh * (v[i] - v[i - 1]), down = i < n ? kh * (v[i] - v[i + 1]) : 0.0;
      r[i] = up + down + F;
      if (with_tangent) d[i] = kh * (i < n ? 2.0 : 1.0) + dF;
      norm = std::max(norm, std::fabs(r[i]));
    }
    return norm;
  };
  // The floor keeps the tolerances above zero at a = 0.
  const double scale = std::max(std::fabs(a), 1e-9 * c.length);
  double rn = residual(u, true);
  bool done = false;
  for (int it = 0; it < 200 && !done; ++it) {
    // Tridiagonal solve (off-diagonals -kh) of d du = -r.
    double denom = d[1];
    // A zero or NaN first pivot ends the iteration unconverged, so the call reports an error.
    if (!(std::fabs(denom) > 0)) break;
    cp[1] = -kh / denom;
    du[1] = -r[1] / denom;
    for (int i = 2; i <= n; ++i) {
      denom = d[i] + kh * cp[i - 1];
      if (!(std::fabs(denom) > 0)) break;
      cp[i] = -kh / denom;
      du[i] = (-r[i] + kh * du[i - 1]) / denom;
    }
    for (int i = n - 1; i >= 1; --i) du[i] -= cp[i] * du[i + 1];
    double step = 0;
    for (int i = 1; i <= n; ++i) step = std::max(step, std::fabs(du[i]));
    if (!std::isfinite(step)) break;
    // Halve the correction while it raises the residual.
    std::vector<double> trial(u);
    double alpha = 1.0, tn = 0;
    // Up to 31 halvings. If none lowers the residual, the last trial, with alpha 2^-30, is kept
    // anyway.
    for (int cut = 0; cut <= 30; ++cut, alpha *= 0.5) {
      for (int i = 1; i <= n; ++i) trial[i] = u[i] + alpha * du[i];
      tn = residual(trial, false);
      if (tn <= rn) break;
    }
    u = trial;
    rn = residual(u, true);
    // Converged: a correction within 1e-10 of the settlement, or residuals
    // within 1e-12 of the column's force at that settlement.
    done = step <= 1e-10 * scale || rn <= 1e-12 * kh * scale;
  }
  if (!done) {
    error = "the axial column did not converge at a head settlement of " + std::to_string(a);
    return false;
  }
  // The head force balances all the springs (the column carries no other
  // load): their sum, which a stiff column leaves well conditioned where
  // the force in its top segment is not.
  force = 0;
  // The sum includes node 0's springs as well as the tip.
  for (int i = 0; i <= n; ++i) {
    double dF = 0;
    force += spring(i, u[i], dF);
  }
  return true;
}

bool Axial_Head_Curve(const AxialColumn& c, double down, double up, std::vector<std::pair<double, double>>& curve,
                      std::string& error) {
  constexpr int kSteps = 60;
  std::vector<double> pos, neg;
  for (int k = 1; k <= kSteps; ++k) {
    const double f = double(k) / kSteps;
    // Quadratic spacing crowds points near zero, where the laws are steepest. Example: with 60
    // steps the first settlement is down / 3600.
    pos.push_back(down * f * f);
    neg.push_back(-up * f * f);
  }
  // The break points of the laws: exact points of a short, stiff pile.
  auto add_breaks = [&](const SpringLaw& l) {
    for (const auto& p : l.points) {
      if (p.first > 0 && p.first < down) pos.push_back(p.first);
      if (p.first < 0 && p.first > -up) neg.push_back(p.first);
    }
  };
  for (const ShaftBand& b : c.shaft) add_breaks(b.law);
  add_breaks(c.tip);
  std::sort(pos.begin(), pos.end());
  // Uplift points are sorted toward more negative values, so each side walks outward from zero and
  // every solve starts near its neighbour.
  std::sort(neg.begin(), neg.end(), [](double x, double y) { return x > y; });
  auto thin = [](std::vector<double>& v, double span) {
    std::vector<double> out;
    for (double x : v)
      if (out.empty() || std::fabs(x - out.back()) > 1e-9 * span) out.push_back(x);
    v = out;
  };
  thin(pos, down);
  thin(neg, up);
  curve.assign(1, {0.0, 0.0});
  for (const std::vector<double>* side : {&pos, &neg}) {
    std::vector<double> u;
    for (double a : *side) {
      double P = 0;
      if (!Axial_Head_Force(c, a, u, P, error)) return false;
      curve.emplace_back(a, P);
    }
  }
  std::sort(curve.begin(), curve.end());
  return true;
}

AxialColumn API_Column(const TZAxial& s, double length, double D, bool si) {
  AxialColumn c;
  c.EA = s.EA;
  c.length = length;
  c.segments = s.segments;
  // Scales the description's depths to computation units, for example 12 from ft to in.
  const double lf = si ? 1.0 : 12.0;  // depths in ft (US) or m
  const double perimeter = s.perimeter > 0 ? s.perimeter : kPi * D;
  const double z_peak = si ? 0.00254 : 0.1;
  for (const TZLayer& l : s.layers) {
    ShaftBand b;
    // Bands are clipped to the pile length; a band wholly below the tip ends up empty and is
    // skipped.
    b.top = std::min(l.top * lf, length);
    b.bottom = std::min(l.bottom * lf, length);
    if (!(b.bottom > b.top)) continue;
    b.law = l.soil == TZSoil::Clay ? API_Clay_TZ(D, l.unit_friction, l.residual, perimeter)
                                   : API_Sand_TZ(z_peak, l.unit_friction, perimeter);
    c.shaft.push_back(b);
  }
  if (s.unit_end_bearing > 0) {
    const double area = s.tip_area > 0 ? s.tip_area : 0.25 * kPi * D * D;
    c.tip = API_QZ(D, s.unit_end_bearing * area);
  }
  return c;
}

bool API_Head_Curve(const TZAxial& s, double length, double D, bool si, std::vector<std::pair<double, double>>& curve,
                    std::string& error) {
  const AxialColumn c = API_Column(s, length, D, si);
  // Shaft capacity: the peak friction of each band over its length.
  double Qs = 0;
  for (const ShaftBand& b : c.shaft) {
    double peak = 0;
    // The peak is the largest force magnitude of the law, per unit length of pile.
    for (const auto& p : b.law.points) peak = std::max(peak, std::fabs(p.second));
    Qs += (b.bottom - b.top) * peak;
  }
  const double Qp = c.tip.points.empty() ? 0.0 : c.tip.points.back().second;
  const double z_peak = si ? 0.00254 : 0.1;
  // The range covers 1.5 times full mobilisation (0.1 D or z_peak) plus the elastic shortening
  // under full capacity. Uplift uses 0.02 D and the shaft alone.
  const double down = 1.5 * (std::max(0.1 * D, z_peak) + (Qs + Qp) * length / s.EA);
  const double up = 1.5 * (std::max(0.02 * D, z_peak) + Qs * length / s.EA);
  // The check comes after both ranges are computed, so a pile without capacity returns the error
  // before any solve.
  if (!(Qs + Qp > 0)) {
    error = "the pile has neither shaft friction nor end bearing along its length";
    return false;
  }
  return Axial_Head_Curve(c, down, up, curve, error);
}

}  // namespace kavro::group
