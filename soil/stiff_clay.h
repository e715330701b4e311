// Stiff clay p-y curves of one node: without free water after Welch and
// Reese ("StfClyAW", and "StfClyAK" limited by the initial modulus k z) and
// with free water after Reese, Cox and Koop ("StfClyBW").
#pragma once

#include <algorithm>
#include <cmath>

namespace kavro {

namespace stiff_clay {
inline constexpr double kSmallAW = 2e-5;  // small-deflection limit of "StfClyAW", in pile widths
inline constexpr double kSmallY = 1e-14;  // below this deflection the modulus is k zc
}  // namespace stiff_clay

// Stiff clay without free water: a quarter-power curve reaching pu at
// 16 y50 (static); cyclic loading stretches the deflection axis by
// 1 + 0.6 log10 N.
struct StiffClayCurve {
  double pu = 0;           // ultimate resistance (after the sloping-ground factor and the cap)
  double y50 = 0;          // 2.5 eps50 b
  double b = 0;            // pile width (small-deflection limit 2e-5 b)
  double kz = 0;           // initial modulus k zc ("StfClyAK")
  double cycle_scale = 1;  // 1 + 0.6 log10 N under cyclic loading
  bool cyclic = false;
  bool with_k = false;     // "StfClyAK": the curve is limited by kz y

  // Resistance at relative deflection y >= 0.
  double p(double y) const;
  // Secant modulus p-multiplier * p(y) / (y-multiplier * y), with the
  // model's own rule at very small deflection.
  double secant(double y, double pmult, double ymult) const;
};

// Stiff clay with free water: the static curve rises with the square root of
// y up to As y50 and falls to the residual resistance beyond 18 As y50; the
// cyclic curve peaks at Ac pc and falls beyond 0.6 yp (yp = 4.1 As y50).
// Both are limited by kz y.
struct StiffClayWaterCurve {
  double pc = 0;   // min(pct, pcd)
  double y50 = 0;  // eps50 b
  double As = 0;   // static coefficient at zc / b
  double Ac = 0;   // cyclic coefficient at zc / b
  double kz = 0;   // initial modulus k zc
  bool cyclic = false;

  // Residual resistance factor: pr = R pc.
  double residual_factor() const;
  double pr() const { return residual_factor() * pc; }
  double ya() const { return As * y50; }  // end of the square-root branch (static)
  double yp() const;                      // 4.1 As y50 (cyclic)
  // Resistance at relative deflection y >= 0.
  double p(double y) const;
  // Secant modulus; kz below a deflection of 1e-14.
  double secant(double y, double pmult, double ymult) const;
};

// Every iteration evaluates these at each node: defined here so that the
// sweep inlines them.
inline double StiffClayCurve::p(double y) const {
  double r;
  if (!cyclic)
    r = y <= 16.0 * y50 ? 0.5 * pu * std::pow(y / y50, 0.25) : pu;
  else
    r = std::min(pu, 0.5 * pu * std::pow(y / (cycle_scale * y50), 0.25));
  if (with_k) r = std::min(r, kz * y);
  return r;
}

inline double StiffClayCurve::secant(double y, double pmult, double ymult) const {
  if (with_k) return y >= stiff_clay::kSmallY ? pmult * p(y) / (std::fabs(y) * ymult) : kz;
  if (y >= stiff_clay::kSmallAW * b) return pmult * p(y) / (std::fabs(y) * ymult);
  // The static curve's secant at 2e-5 b: finite at zero deflection.
  return (pmult / ymult) * 0.5 * pu * std::pow(y50 / (stiff_clay::kSmallAW * b), 0.75) / y50;
}

inline double StiffClayWaterCurve::secant(double y, double pmult, double ymult) const {
  if (y >= stiff_clay::kSmallY) return pmult * p(y) / (std::fabs(y) * ymult);
  return kz;
}

}  // namespace kavro
