// p-y curves written from their published formulas, for the reference
// analyses of the tests: Matlock soft clay, Welch and Reese stiff clay
// without free water, Reese, Cox and Koop stiff clay with free water and
// sand, the API sand curve, and Reese weak rock. Each works in any
// consistent units: b the pile width, z the depth below the ground surface,
// c the undrained strength, gamma the average effective unit weight above
// the depth, k the subgrade modulus (force/length^3). Where the program
// fixes a detail the literature leaves open (the transition depth floor of
// soft clay, the finite modulus at zero deflection), the curve follows it
// and says so.
#pragma once
#include <cmath>

namespace kavro::reference {

// Secant modulus p/y of a curve; `p` at y >= 0, `small` the deflection below
// which the curve's modulus at rest `at_rest` is used.
struct Curve {
  double pu = 0;
  virtual ~Curve() = default;
  virtual double p(double y) const = 0;
  virtual double at_rest() const = 0;
  virtual double small() const = 0;
  // The deflection from which the curve is on its last (ultimate or residual) branch.
  virtual double ultimate() const = 0;
  double secant(double y) const { return y < small() ? at_rest() : p(y) / y; }
};

// Matlock (1970). Xr = 6bc/(gamma b + J c), not less than 2.5b; Np = 3 +
// gamma z/c + J z/b, at most 9; y50 = 2.5 eps50 b. Static: p = 0.5 pu (y/y50)^(1/3)
// to 8 y50, pu beyond. Cyclic: 0.72 pu beyond 3 y50 where z >= Xr; above Xr
// falling linearly to 0.72 pu z/Xr at 15 y50. At rest (y < 1e-5 y50) the
// program uses 0.5 pu (1e-5)^(1/3) / (3e-5 y50).
struct SoftClay : Curve {
  double y50 = 0, Xr = 0, z = 0;
  bool cyclic = false;
  SoftClay(double c, double gamma, double eps50, double b, double z, bool cyclic, double J = 0.5);
  double p(double y) const override;
  double at_rest() const override;
  double small() const override { return 1e-5 * y50; }
  double ultimate() const override { return (!cyclic ? 8.0 : z >= Xr ? 3.0 : 15.0) * y50; }
};

// Welch and Reese (1972), stiff clay without free water: pu = min(3cb +
// gamma b z + 0.5 c z, 9cb); y50 = 2.5 eps50 b; p = 0.5 pu (y/y50)^(1/4) to
// 16 y50, pu beyond. Cyclic: the deflections stretched by 1 + 0.6 log10 N. At
// rest (y < 2e-5 b) the program takes the secant of the static curve at 2e-5 b,
// cyclic loading included. With a subgrade modulus k > 0 every branch is
// capped by the initial line k z y, which is also the modulus at rest.
struct StiffClayDry : Curve {
  double y50 = 0, stretch = 1, b = 0, kz = 0;
  bool with_k = false;
  StiffClayDry(double c, double gamma, double eps50, double b, double z, bool cyclic, double cycles = 1, double k = 0);
  double p(double y) const override;
  double at_rest() const override { return with_k ? kz : 0.5 * pu * std::pow(y50 / (2e-5 * b), 0.75) / y50; }
  double small() const override { return with_k ? 1e-14 : 2e-5 * b; }
  double ultimate() const override { return 16.0 * stretch * y50; }
};

// A linear subgrade: p = Es y.
struct Linear : Curve {
  double Es = 0;
  explicit Linear(double es) : Es(es) {}
  double p(double y) const override { return Es * y; }
  double at_rest() const override { return Es; }
  double small() const override { return 1e-300; }
  double ultimate() const override { return 0.0; }  // no ultimate branch
};

// API RP 2A sand (1987): pu = min(C1 z + C2 b, C3 b) gamma z with the wedge
// coefficients of Reese, Cox and Koop; A = max(0.9, 3 - 0.8 z/b) static, 0.9
// cyclic; p = A pu tanh(k z y / (A pu)). At rest the initial slope k z.
struct ApiSand : Curve {
  double A = 0, kz = 0, ps = 0;
  ApiSand(double phi_deg, double gamma, double b, double z, double k, bool cyclic);
  double p(double y) const override;
  double at_rest() const override { return kz; }
  double small() const override { return 1e-14; }
  double ultimate() const override { return std::atanh(0.9) * pu / kz; }  // 90 % of pu
};

// Reese, Cox and Koop (1974) sand: ps = min(shallow wedge, deep flow), pu =
// A ps at 3b/80, pm = B ps at b/60, a parabola C y^(1/n) between the initial
// line k z y and pm, a straight line to pu, then constant; the initial line
// caps every branch.
struct ReeseSand : Curve {
  double kz = 0, ym = 0, yu = 0, pm = 0, m = 0, n = 0, C = 0, yk = 0;
  ReeseSand(double phi_deg, double gamma, double b, double z, double k, bool cyclic);
  double p(double y) const override;
  double at_rest() const override { return kz; }
  double small() const override { return 1e-14; }
  double ultimate() const override { return yu; }
  // The A and B factors of the static or cyclic chart at z/b.
  static double A_factor(double r, bool cyclic);
  static double B_factor(double r, bool cyclic);
};

// Reese (1997) weak rock: alpha = 1 - RQD/150; pur = alpha qu b (1 + 1.4 xr/b)
// to xr = 3b, 5.2 alpha qu b below; Kir = Eir (100 + 400 xr/(3b)) to 3b,
// 500 Eir below; yrm = krm b; p = Kir y to ya, then 0.5 pur (y/yrm)^(1/4) up to pur.
struct WeakRock : Curve {
  double Kir = 0, yrm = 0, ya = 0;
  WeakRock(double qu, double rqd, double Eir, double krm, double b, double xr);
  double p(double y) const override;
  double at_rest() const override { return Kir; }
  double small() const override { return ya; }
  double ultimate() const override { return 16.0 * yrm; }
};

// Reese, Cox and Koop (1975) stiff clay with free water, static and cyclic.
// ca is the average strength above the depth; pc = min((2.83 ca + gamma b) z
// + 2 ca b, 11 c b); y50 = eps50 b; the As and Ac factors of the charts in
// their polynomial form; every branch capped by the initial line k z y.
struct StiffClayWet : Curve {
  double pc = 0, y50 = 0, As = 0, Ac = 0, kz = 0;
  bool cyclic = false;
  StiffClayWet(double c, double ca, double gamma, double eps50, double k, double b, double z, bool cyclic);
  double p(double y) const override;
  double at_rest() const override { return kz; }
  double small() const override { return 1e-14; }
  double ultimate() const override { return cyclic ? 1.8 * 4.1 * As * y50 : 18.0 * As * y50; }
};

}  // namespace kavro::reference
