// Matlock soft clay p-y curve of one node ("SoftClay" with J = 0.5 and
// "SoftClyJ" with J from the input): the parameters and the curve itself.
#pragma once

#include <cmath>

namespace kavro {

struct SoftClayCurve {
  double pu = 0;     // static ultimate resistance (after the sloping-ground factor and the cap)
  double y50 = 0;    // deflection at half the ultimate resistance
  double Xr = 0;     // transition depth
  double zc = 0;     // depth used for the curve
  double pcr = 0;    // cyclic resistance beyond 3 y50 at and below Xr
  double pcx = 0;    // cyclic residual resistance above Xr
  double Ekmax = 0;  // limiting modulus at very small deflection
  bool cyclic = false;

  // pcr, pcx and Ekmax from pu, y50, Xr and zc (any consistent units: Ekmax
  // is pu / y50 times a number, the same in every unit system).
  static SoftClayCurve make(double pu, double y50, double Xr, double zc, bool cyclic);

  // Below 1e-5 y50 the curve is the straight line of slope Ekmax.
  bool limiting(double y) const { return std::fabs(y) < double(1e-5f) * y50; }
  // Resistance at relative deflection y (odd in y).
  double p(double y) const;
  // Secant modulus p-multiplier * p(y) / (y-multiplier * y); Ekmax near zero.
  double secant(double y, double pmult, double ymult) const {
    if (limiting(y)) return Ekmax;
    return p(y) * pmult / (ymult * y);
  }
};

// Every iteration evaluates the curve at each node: defined here so that
// the sweep inlines it.
inline double SoftClayCurve::p(double y) const {
  if (limiting(y)) return y * Ekmax;
  const double a = std::fabs(y);
  double r;
  if (a <= 3.0 * y50) {
    r = 0.5 * pu * std::pow(a / y50, double(1.0f / 3.0f));
  } else if (!cyclic) {
    r = a > 8.0 * y50 ? pu : 0.5 * pu * std::pow(a / y50, double(1.0f / 3.0f));
  } else if (zc >= Xr) {
    r = pcr;
  } else if (a <= 15.0 * y50) {
    r = pcr + (a - 3.0 * y50) * (pcx - pcr) / (12.0 * y50);
  } else {
    r = pcx;
  }
  return y < 0.0 ? -r : r;
}

}  // namespace kavro
