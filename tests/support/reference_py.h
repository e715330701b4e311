// p-y curves written from their published formulas, for the reference
// analyses of the tests: Matlock soft clay, Welch and Reese stiff clay
// without free water, Reese, Cox and Koop stiff clay with free water and
// sand, the API sand curve, Reese weak rock, Reese and Nyman vuggy limestone,
// Piedmont residual soil, loess, Rollins liquefied sand, cemented silt, curves
// given point by point and a linear subgrade. Each works in any
// consistent units: b the pile width, z the depth below the ground surface,
// c the undrained strength, gamma the average effective unit weight above
// the depth, k the subgrade modulus (force/length^3). Where the program
// fixes a detail the literature leaves open (the transition depth floor of
// soft clay, the finite modulus at zero deflection), the curve follows it
// and says so.
#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// Piedmont residual soil (Simpson and Brown, 2003, "Development of p-y
// curves for Piedmont residual soils", Georgia DOT research project 9510):
// initial modulus q from a field test, p = q b y to 0.001 b, then q b y (1 -
// 0.2162 ln(1000 y/b)) to 0.0375 b, then constant.
struct Piedmont : Curve {
  double q = 0, b = 0;
  Piedmont(double q, double b) : q(q), b(b) { pu = 0.008112028136109242 * b * b * q; }
  // q from the field test (1 standard penetration, N60 blows per foot; 2 cone,
  // tip resistance qc; 3 dilatometer, modulus Ed; 4 pressuremeter, modulus
  // Ep): 22 psi, 0.8136 qc, 0.076 Ed or 0.235 Ep per inch of deflection
  // (psi and inch: one psi and one inch in computation units).
  static double modulus(int test, double value, double psi, double inch) {
    const double per_inch[] = {0.0, 22.0 * psi, 0.8135813628874473, 0.076, 0.235};
    return test >= 1 && test <= 4 ? per_inch[test] * value / inch : 0.0;
  }
  double p(double y) const override {
    if (y < 0.001 * b) return q * b * y;
    if (y < 0.0375 * b) return q * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
    return pu;
  }
  double at_rest() const override { return q * b; }
  double small() const override { return 1e-14; }
  double ultimate() const override { return 0.0375 * b; }
};

// Loess (Johnson, Parsons, Dapp and Brown, 2006, "Soil characterization and
// p-y curve development for loess", Kansas DOT): pu = b 0.409 qc / (1 + 0.24
// ln N) after N cycles, qc reduced to qc (s/2b + 0.5) within two widths of the
// head; p = Ki y / (1 + (1 + 0.1 e^(-y/yref)) y/yref) with Ki = pu / yref.
struct Loess : Curve {
  double Ki = 0, yref = 0;
  Loess(double qc, double b, double s, double cycles, double yref_);
  double p(double y) const override {
    const double r = y / yref;
    return Ki * y / (1.0 + (1.0 + 0.1 * std::exp(-r)) * r);
  }
  double at_rest() const override { return Ki; }
  double small() const override { return 1e-300; }
  double ultimate() const override { return 8.0 * yref; }  // p above 0.88 pu
};

// Liquefied sand (Rollins, Gerber, Lane and Ashford, 2005, "Lateral
// resistance of a full-scale pile group in liquefied sand", J. Geotech.
// Geoenviron. Eng. 131(1)), in kN/m and mm: with w = zl + 1, A = 3e-7
// w^6.05, B = 2.8 w^0.11, C = 2.85 w^-0.41, p = Pd A (B y)^C up to Pd min(15,
// A (150 B)^C); Pd = b/0.3 m to 0.3 m, 3.81 ln b + 5.6 beyond. zl is the depth
// in metres; below other layers, the depth at which a uniform 10 kN/m3 soil
// has the same vertical effective stress. `to_mm` and `to_force` turn
// computation units into millimetres and kN/m. No resistance at rest.
struct LiquefiedSand : Curve {
  double A = 0, B = 0, C = 0, Pd = 0, to_mm = 1, to_force = 1, y_cap = 0;
  LiquefiedSand(double b_m, double zl_m, double to_mm_, double to_force_);
  double p(double y) const override { return std::min(pu, Pd * A * std::pow(B * y * to_mm, C) / to_force); }
  double at_rest() const override { return 0.0; }
  double small() const override { return 1e-300; }
  double ultimate() const override { return y_cap; }  // where the curve reaches its cap
};

// Cemented silt, a soil with cohesion and friction (Reese and Van Impe,
// 2001, "Single Piles and Pile Groups Under Lateral Loading", the c-phi
// criterion; Ismael, 1990, "Behavior of laterally loaded bored piles in
// cemented sands", J. Geotech. Eng. 116(11)): the frictional resistance ps of
// the Reese, Cox and Koop sand (the shallow wedge at the curve depth zc, the
// flow around the pile at the true depth z) and the cohesive resistance pc =
// c b min(3 + gamma zc/c + 0.5 zc/b, 9) of Matlock's soft clay; pu = A ps + pc
// with A from the Reese sand chart at zc/b; the resistance at ym = b/60 is
// 1.5 (ps + pc) (the program's choice; the chart's B factor is not used), a
// straight line from there to pu at yu = 3b/80, constant beyond; below ym the
// parabola C y^(1/n) through that point with the straight line's slope there
// (n = pm/(m ym)), and the initial line k zc y wherever it is lower (below
// its intersection yk with the parabola it is the curve).
struct CementedSilt : Curve {
  double kz = 0, ym = 0, yu = 0, pm = 0, m = 0, n = 0, C = 0, yk = 0, ps = 0, pc = 0;
  CementedSilt(double c, double phi_deg, double gamma, double b, double zc, double z, double k, bool cyclic);
  double p(double y) const override;
  double at_rest() const override { return kz; }
  double small() const override { return 1e-14; }
  double ultimate() const override { return yu; }
  // The subgrade modulus taken when none is given: a cohesive part by c and the
  // loading, plus a frictional part by phi, above or below the water table
  // (told by the average effective unit weight). US customary (psi, pci) or
  // SI (kPa, kN/m3), as the program tabulates them.
  static double default_k(double c, double gamma, double phi_deg, bool cyclic, bool si);
};

// Curves given point by point, (y, p) ascending from (0, 0), at the top and the
// bottom of a layer: p on each by straight lines between the points, constant
// beyond the last; between the two depths a straight-line blend of the two
// resistances by depth (weight w of the bottom curve). The modulus at rest is
// the blend of the slopes of the first segments.
struct UserCurves : Curve {
  std::vector<std::pair<double, double>> top, bottom;
  double w = 0;
  UserCurves(std::vector<std::pair<double, double>> top, std::vector<std::pair<double, double>> bottom, double w);
  static double on(const std::vector<std::pair<double, double>>& curve, double y);
  double p(double y) const override { return (1.0 - w) * on(top, y) + w * on(bottom, y); }
  double at_rest() const override;
  double small() const override { return 1e-14; }
  double ultimate() const override { return std::max(top.back().first, bottom.back().first); }
};

// Strong vuggy limestone (Reese and Nyman, 1978), su = qu/2: p = 2000 su y to
// 0.0004 b, then 0.8 b su + 100 su (y - 0.0004 b) up to b su at y2 = 0.0024 b,
// where the rock breaks; the analyses stay below y2.
struct VuggyLimestone : Curve {
  double su = 0, b = 0;
  VuggyLimestone(double qu, double b) : su(0.5 * qu), b(b) { pu = b * su; }
  double p(double y) const override {
    const double y1 = 0.0004 * b;
    return y < y1 ? 2000.0 * su * y : 0.8 * b * su + 100.0 * su * (y - y1);
  }
  double at_rest() const override { return 2000.0 * su; }
  double small() const override { return 1e-14; }
  double ultimate() const override { return 0.0004 * b; }  // the second branch
};

}  // namespace kavro::reference
