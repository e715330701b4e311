/*
 * Implements the p-y curves declared in reference_py.h. Each constructor turns soil and pile
 * parameters into the curve's fixed quantities, such as the ultimate resistance, the reference
 * deflections and the initial slope. Each p(y) then picks a branch by comparing y with those
 * deflections. The sand, Reese sand and cemented silt curves share the wedge and flow resistances
 * of sand_resistance, and cemented silt also reuses ReeseSand's chart interpolation. The members
 * hold all state, so a curve must be constructed before p, at_rest or the base class's secant are
 * called.
 */
#include "tests/support/reference_py.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kavro::reference {
namespace {

// Converts the friction angle, given in degrees, to the radians the trigonometric calls in
// sand_resistance need.
constexpr double kDeg = std::numbers::pi / 180.0;

}  // namespace

// ------------------------------------------------------------- soft clay

SoftClay::SoftClay(double c, double gamma, double eps50, double b, double z_, bool cyclic_, double J)
    : z(z_), cyclic(cyclic_) {
  // Example: b = 1, c = 10, gamma = 5, J = 0.5 gives 60 / 10 = 6, above 2.5, so Xr = 6.
  Xr = std::max(2.5 * b, 6.0 * b * c / (gamma * b + J * c));
  // Np is capped at 9 and divides by c, so c must be nonzero.
  const double Np = std::min(9.0, 3.0 + gamma * z / c + J * z / b);
  pu = Np * c * b;
  y50 = 2.5 * eps50 * b;
}

double SoftClay::p(double y) const {
  const double r = y / y50;
  // The static branches meet at r = 8, since 0.5 * cbrt(8) = 1; at r = 1 the curve gives 0.5 pu.
  if (!cyclic) return r <= 8.0 ? 0.5 * pu * std::cbrt(r) : pu;
  // Up to 3 y50 the cyclic curve is the static one.
  if (r <= 3.0) return 0.5 * pu * std::cbrt(r);
  const double pcr = 0.5 * std::cbrt(3.0) * pu;  // the static curve at 3 y50: 0.72 pu
  // At or below Xr, the cyclic resistance stays at pcr for every deflection beyond 3 y50.
  if (z >= Xr) return pcr;
  const double pcx = pcr * z / Xr;
  // Above Xr, a straight line runs from pcr at r = 3 to pcx at r = 15; with z = Xr / 2, pcx = pcr
  // / 2 and r = 9 gives 0.75 pcr.
  return r <= 15.0 ? pcr + (r - 3.0) * (pcx - pcr) / 12.0 : pcx;
}

// The static value at 1e-5 y50 divided by three times that deflection, which is one third of the
// secant there.
double SoftClay::at_rest() const { return 0.5 * pu * std::cbrt(1e-5) / (3e-5 * y50); }

// ------------------------------------------------ stiff clay, no free water

StiffClayDry::StiffClayDry(double c, double gamma, double eps50, double b_, double z, bool cyclic, double cycles,
                           double k)
    : b(b_), kz(k * z), with_k(k > 0.0) {
  pu = std::min(3.0 * c * b + gamma * b * z + 0.5 * c * z, 9.0 * c * b);
  y50 = 2.5 * eps50 * b;
  // Static loading keeps the member's default stretch of 1; cycles below 1 are clamped so the log
  // is never negative, and N = 10 gives 1.6.
  if (cyclic) stretch = 1.0 + 0.6 * std::log10(std::max(1.0, cycles));
}

double StiffClayDry::p(double y) const {
  // Dividing y by stretch * y50 stretches the deflections; the fourth root reaches pu at y = 16
  // stretch y50, since 0.5 * 2 = 1, and min holds it there.
  const double r = std::min(pu, 0.5 * pu * std::pow(y / (stretch * y50), 0.25));
  return with_k ? std::min(r, kz * y) : r;
}

// ------------------------------------------------------------------ sand

namespace {

// The two ultimate resistances per unit length from sand_resistance: the near-surface wedge and
// the flow around the pile.
struct Wedge {
  double shallow, deep;
};

// Reese, Cox and Koop: the passive wedge near the surface and the flow
// around the pile at depth (K0 = 0.4, Ka of Rankine).
Wedge sand_resistance(double phi_deg, double gamma, double b, double z) {
  const double phi = phi_deg * kDeg, alpha = phi / 2.0, beta = std::numbers::pi / 4.0 + phi / 2.0, K0 = 0.4;
  const double Ka = std::pow(std::tan(std::numbers::pi / 4.0 - phi / 2.0), 2);
  const double tb = std::tan(beta), tbf = std::tan(beta - phi), ta = std::tan(alpha), tf = std::tan(phi);
  // At large depth the shallow term grows with z squared and the deep term only with z, so taking
  // the smaller switches to the deep value below some depth.
  const double shallow =
      gamma * z *
      (K0 * z * tf * std::sin(beta) / (tbf * std::cos(alpha)) + tb / tbf * (b + z * tb * ta) +
       K0 * z * tb * (tf * std::sin(beta) - ta) - Ka * b);
  const double deep = Ka * b * gamma * z * (std::pow(tb, 8) - 1.0) + K0 * b * gamma * z * tf * std::pow(tb, 4);
  return {shallow, deep};
}

// Linear interpolation in a ten-point chart over z/b, with the abscissae unevenly spaced past 3;
// from 6 on, the last value. Example: r = 3.5 stops the loop at i = 7 and lands halfway between
// v[6] and v[7].
double chart(const double (&v)[10], double r) {
  static const double at[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  if (r >= 6.0) return v[9];
  int i = 1;
  while (i < 9 && r >= at[i]) ++i;
  return v[i - 1] + (v[i] - v[i - 1]) * (r - at[i - 1]) / (at[i] - at[i - 1]);
}

}  // namespace

ApiSand::ApiSand(double phi_deg, double gamma, double b, double z, double k, bool cyclic) {
  const Wedge w = sand_resistance(phi_deg, gamma, b, z);
  ps = std::min(w.shallow, w.deep);
  // Static example: z/b = 1 gives A = 2.2; from z/b = 2.625 down, A stays 0.9.
  A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / b);
  pu = A * ps;
  kz = k * z;
}

// tanh gives slope kz at the origin and approaches pu; the guard avoids dividing by zero where pu
// is 0, for example at the surface, where ps is zero.
double ApiSand::p(double y) const { return pu > 0.0 ? pu * std::tanh(kz * y / pu) : 0.0; }

// The tables give values at the chart abscissae 0 to 6 used by chart.
double ReeseSand::A_factor(double r, bool cyclic) {
  static const double s[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
  static const double c[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};
  return chart(cyclic ? c : s, r);
}

double ReeseSand::B_factor(double r, bool cyclic) {
  static const double s[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5};
  static const double c[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55};
  return chart(cyclic ? c : s, r);
}

ReeseSand::ReeseSand(double phi_deg, double gamma, double b, double z, double k, bool cyclic) {
  const Wedge w = sand_resistance(phi_deg, gamma, b, z);
  const double ps = std::min(w.shallow, w.deep);
  pu = A_factor(z / b, cyclic) * ps;
  pm = B_factor(z / b, cyclic) * ps;
  kz = k * z;
  yu = 3.0 * b / 80.0;
  ym = b / 60.0;
  // n makes the parabola's slope at ym equal to m, because the derivative of C y^(1/n) there is pm
  // / (n ym). yk is where kz y meets C y^(1/n), solved for y.
  m = (pu - pm) / (yu - ym);
  // At the surface n, C and yk keep their zero defaults, which avoids dividing by zero; ps and kz
  // are zero there too.
  if (z > 0.0) {
    n = pm / (m * ym);
    C = pm / std::pow(ym, 1.0 / n);
    yk = std::pow(C / kz, n / (n - 1.0));
  }
}

double ReeseSand::p(double y) const {
  double r;
  if (y <= yk && y < ym)
    r = kz * y;
  else if (y <= ym)
    r = n > 0.0 ? C * std::pow(y, 1.0 / n) : 0.0;
  else if (y <= yu)
    r = pm + m * (y - ym);
  else
    r = pu;
  // The initial line k z y caps every branch.
  return std::min(r, kz * y);
}

// ------------------------------------------------------------- weak rock

WeakRock::WeakRock(double qu, double rqd, double Eir, double krm, double b, double xr) {
  // Example: RQD 0 gives alpha = 1 and RQD 100 gives 1/3.
  const double alpha = 1.0 - rqd / 150.0;
  // Both branches agree at xr = 3b: 1 + 1.4 * 3 = 5.2 and 100 + 400 = 500.
  if (xr <= 3.0 * b) {
    pu = alpha * qu * b * (1.0 + 1.4 * xr / b);
    Kir = Eir * (100.0 + 400.0 * xr / (3.0 * b));
  } else {
    pu = 5.2 * alpha * qu * b;
    Kir = 500.0 * Eir;
  }
  yrm = krm * b;
  // ya is where Kir y equals 0.5 pu (y / yrm)^(1/4); solving gives y^(3/4) = pu / (2 yrm^(1/4)
  // Kir).
  ya = std::pow(pu / (2.0 * std::pow(yrm, 0.25) * Kir), 4.0 / 3.0);
}

double WeakRock::p(double y) const {
  // The power branch reaches pu at y = 16 yrm, and min holds it there.
  return y < ya ? Kir * y : std::min(pu, 0.5 * pu * std::pow(y / yrm, 0.25));
}

// ---------------------------------------------- stiff clay with free water

StiffClayWet::StiffClayWet(double c, double ca, double gamma, double eps50, double k, double b, double z,
                           bool cyclic_)
    : cyclic(cyclic_) {
  const double r = z / b;
  // As is constant at 0.6 beyond z/b = 3.3, and Ac at 0.3 beyond 1.5.
  As = r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
  Ac = r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
  pc = std::min((gamma * b + 2.83 * ca) * z + 2.0 * ca * b, 11.0 * c * b);
  y50 = eps50 * b;
  kz = k * z;
  // pu is each curve's last branch; cyclic: 0.102 * 4.1 = 0.4182 with yp = 4.1 As y50.
  pu = pc * (cyclic ? 0.936 * Ac - 0.4182 * As : 0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
}

double StiffClayWet::p(double y) const {
  double r;
  if (!cyclic) {
    const double ya = As * y50;
    // Breakpoints at ya, 6 ya and 18 ya; at 18 ya the sloping branch loses 0.0625 * 12 As pc =
    // 0.75 As pc, which meets the constant branch.
    if (y <= ya)
      r = 0.5 * pc * std::sqrt(y / y50);
    else if (y <= 6.0 * ya)
      r = pc * (0.5 * std::sqrt(y / y50) - 0.055 * std::pow(y / ya - 1.0, 1.25));
    else if (y <= 18.0 * ya)
      r = 0.5 * std::sqrt(6.0 * As) * pc - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50;
    else
      r = 0.5 * std::sqrt(6.0 * As) * pc - 0.75 * As * pc - 0.411 * pc;
  } else {
    const double yp = 4.1 * As * y50;
    // The cyclic parabola peaks at Ac pc at 0.45 yp and falls on both sides.
    if (y <= 0.6 * yp)
      r = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    else if (y <= 1.8 * yp)
      r = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    else
      r = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
  }
  return std::min(r, kz * y);
}

// ------------------------------------------------------------------ loess

Loess::Loess(double qc, double b, double s, double cycles, double yref_) : yref(yref_) {
  const double q = s < 2.0 * b ? qc * (s / (2.0 * b) + 0.5) : qc;
  // One cycle leaves pu unreduced, since ln 1 = 0.
  pu = b * 0.409 * q / (1.0 + 0.24 * std::log(std::fabs(cycles)));
  Ki = pu / yref;
}

// ---------------------------------------------------------- liquefied sand

LiquefiedSand::LiquefiedSand(double b_m, double zl_m, double to_mm_, double to_force_) : to_mm(to_mm_), to_force(to_force_) {
  const double w = zl_m + 1.0;
  A = 3e-7 * std::pow(w, 6.05);
  B = 2.8 * std::pow(w, 0.11);
  C = 2.85 * std::pow(w, -0.41);
  Pd = b_m <= 0.3 ? b_m / 0.3 : 3.81 * std::log(b_m) + 5.6;
  // p150 is the resistance at 150 mm; the cap is 15 or that value, whichever is lower.
  const double p150 = A * std::pow(150.0 * B, C);
  pu = Pd * std::min(15.0, p150) / to_force;
  // y_cap is the deflection, in computation units, where p reaches pu: where A (B y)^C = 15 if
  // p150 reaches 15, otherwise 150 mm.
  y_cap = (p150 >= 15.0 ? std::pow(15.0 / A, 1.0 / C) / B : 150.0) / to_mm;
}

// ---------------------------------------------------------- cemented silt

CementedSilt::CementedSilt(double c, double phi_deg, double gamma, double b, double zc, double z, double k,
                           bool cyclic) {
  // Mixes depths: the shallow wedge at zc with the deep flow at the true depth z.
  ps = std::min(sand_resistance(phi_deg, gamma, b, zc).shallow, sand_resistance(phi_deg, gamma, b, z).deep);
  pc = c * b * std::min(9.0, 3.0 + gamma * zc / c + 0.5 * zc / b);
  pu = ReeseSand::A_factor(zc / b, cyclic) * ps + pc;
  pm = 1.5 * (ps + pc);
  ym = b / 60.0;
  yu = 3.0 * b / 80.0;
  kz = k * zc;
  m = (pu - pm) / (yu - ym);
  n = pm / (m * ym);
  C = pm / std::pow(ym, 1.0 / n);
  // yk stays 0 when kz is 0, which avoids a division by zero in C / kz.
  yk = kz > 0.0 ? std::pow(C / kz, n / (n - 1.0)) : 0.0;
}

double CementedSilt::p(double y) const {
  double r;
  if (y <= yk)
    r = kz * y;
  else if (y <= ym)
    r = C * std::pow(y, 1.0 / n);
  else if (y <= yu)
    r = pm + m * (y - ym);
  else
    r = pu;
  return std::min(r, kz * y);
}

// Example (US): c = 10 passes only the first bound, so i = 1 and the static cohesive part is 500;
// phi 32 gives j = 1; gamma 0.05 counts as dry, so 90 is added, for 590.
double CementedSilt::default_k(double c, double gamma, double phi_deg, bool cyclic, bool si) {
  // Cohesive part: c below each bound, static and cyclic.
  static const double c_us[3] = {6.94, 13.88, 27.78}, c_si[3] = {47.8927, 95.7854, 191.5708};
  static const double kc_us[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
  static const double kc_si[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4}, {27144.7, 54289.4, 108578.9, 217157.7}};
  // Frictional part: phi to 30, to 36, above; above and below the water table.
  static const double kf_us[2][3] = {{25, 90, 225}, {20, 60, 125}};
  static const double kf_si[2][3] = {{6786.18, 24430.24, 61075.6}, {5428.94, 16286.83, 33930.9}};
  const double* bounds = si ? c_si : c_us;
  int i = 0;
  while (i < 3 && c >= bounds[i]) ++i;
  const int j = phi_deg <= 30.0 ? 0 : phi_deg <= 36.0 ? 1 : 2;
  const bool dry = gamma > (si ? 12.225 : 0.045);
  return (si ? kc_si : kc_us)[cyclic ? 1 : 0][i] + (si ? kf_si : kf_us)[dry ? 0 : 1][j];
}

// ------------------------------------------------------------ user curves

UserCurves::UserCurves(std::vector<std::pair<double, double>> t, std::vector<std::pair<double, double>> bt, double w_)
    : top(std::move(t)), bottom(std::move(bt)), w(w_) {
  // pu blends the last resistances of the two curves.
  pu = (1.0 - w) * top.back().second + w * bottom.back().second;
}

// Each curve needs at least two ascending points. Example: {(0,0),(1,10),(3,20)} at y = 2 stops at
// k = 2 and gives 15.
double UserCurves::on(const std::vector<std::pair<double, double>>& curve, double y) {
  if (y >= curve.back().first) return curve.back().second;
  std::size_t k = 1;
  while (curve[k].first < y) ++k;
  const auto& [y0, p0] = curve[k - 1];
  const auto& [y1, p1] = curve[k];
  return p0 + (p1 - p0) * (y - y0) / (y1 - y0);
}

double UserCurves::at_rest() const {
  // Uses the first segment's slope, so the first point is taken to be at the origin.
  const auto slope = [](const std::vector<std::pair<double, double>>& c) { return c[1].second / c[1].first; };
  return (1.0 - w) * slope(top) + w * slope(bottom);
}

}  // namespace kavro::reference
