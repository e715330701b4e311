// Sand p-y curves: Reese, Cox and Koop ("Sand    "), the API hyperbolic
// tangent curve ("API Sand") and the Rollins power-law curve for liquefied
// sand ("Liq Sand"), with the default subgrade modulus shared by the first two.
#pragma once

#include <algorithm>
#include <cmath>

namespace kavro {

// Default subgrade modulus k for friction angle phi (radians) and average
// effective unit weight gamma, in the computation units of `units`. In
// generic units no default exists: writes Runtime Error No. 13, stops the
// run and returns 0.
double fn_Default_k(double phi, double gamma, int units);

// Reese sand curve of one point: wedge/flow resistances turned into the
// parabolic, straight and constant pieces, capped by the initial line kz*y.
struct ReeseSandCurve {
  double kz = 0;            // initial slope k * zc
  double pu = 0, pm = 0;    // resistance at yu and at ym
  double yu = 0, ym = 0;    // 3b/80 and b/60
  double m = 0, n = 0, C = 0;
  double yk = 0, pk = 0;    // where the parabola meets the initial line

  static ReeseSandCurve make(double ps, double A, double B, double b, double kz, double zc);
  // Resistance at deflection y >= 0; `initial` tells whether kz*y governed.
  double p(double y, bool* initial = nullptr) const;
  // Shape class of the printed curve: 1 yk < ym, 2 ym < yk < yu, 3 yk > yu, 0 otherwise.
  int shape() const;
};

// API sand curve: p = pu tanh(kz y / pu).
struct APISandCurve {
  double pu = 0, kz = 0, zc = 0;
  double p(double y) const;
};

// Liquefied sand curve in the computation units (US customary or SI).
struct LiquefiedSandCurve {
  double A = 0, B = 0, C = 0, Pd = 0;
  double p150 = 0;  // resistance at 150 mm, kN/m, before the diameter factor
  double pu = 0;    // upper limit, computation units
  double y15 = 0;   // deflection at the upper limit, computation units
  double to_mm = 0;       // computation length to millimetres
  double to_force = 1.0;  // kN/m to the computation force per length

  // zl: normalised depth in metres; bm: pile width in metres.
  static LiquefiedSandCurve make(double zl, double bm, int units);
  double p(double y) const;
};

// Every iteration evaluates the curves at each node: defined here so that
// the sweep inlines them.
inline double ReeseSandCurve::p(double y, bool* initial) const {
  const double line = kz * y;
  double r;
  bool lin = false;
  if (y <= yk && y < ym) {
    r = line;
    lin = true;
  } else if (y <= ym) {
    r = n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
  } else if (y <= yu) {
    r = pm + m * (y - ym);
  } else {
    r = pu;
  }
  if (line <= r) {
    r = line;
    lin = true;
  }
  if (initial) *initial = lin;
  return r;
}

inline double APISandCurve::p(double y) const {
  if (zc < 1e-10 || !(pu > 0.0)) return 0.0;
  return pu * std::tanh(kz * y / pu);
}

inline double LiquefiedSandCurve::p(double y) const {
  if (to_mm == 0.0) return 0.0;
  return std::min(pu, Pd * A * std::pow(B * y * to_mm, C) * to_force);
}

}  // namespace kavro
