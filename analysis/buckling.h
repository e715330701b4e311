// The hyperbolic fit of the buckling analysis.
#pragma once

namespace kavro {

// Accepted buckling trial (computation units): thrust, head deflection,
// moment and shear of largest magnitude along the pile (signed), head values.
struct BucklingTrial {
  double P = 0, Y = 0, MaxMoment = 0, MaxShear = 0;
  double HeadMoment = 0, HeadShear = 0, HeadRotation = 0;
};

struct BucklingFit {
  double a = 0, b = 0, R2 = 0;
  double Estimate = 0;  // 1/a when a is positive, else 0 (no estimate)
};

// Fits P = x / (b + a x) by the least-squares line z = b + a x through the
// points x = Y(k) - Y(1), z = x / P(k) of trials k = 2 .. count of t[1..];
// trial 1 (zero thrust) gives y(1). Values that are not numbers are
// replaced: a by 0, b by 1, R^2 by 0.
BucklingFit Fit_Buckling_Hyperbola(const BucklingTrial* t, int count);

}  // namespace kavro
