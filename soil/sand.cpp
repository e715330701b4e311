// Sand p-y curves: Reese, Cox and Koop ("Sand    "), API ("API Sand") and
// liquefied sand after Rollins et al. ("Liq Sand").
#include "soil/sand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/warnings.h"
#include "input/input_errors.h"
#include "soil/py_models.h"
#include "soil/py_sweep.h"
#include "soil/soil_coefficients.h"

namespace kavro {

namespace {
// Constants for degree and radian conversion and for length conversion; 0.0254 is kept in single
// precision.
constexpr double kQuarterPi = std::numbers::pi / 4.0;
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kInchToMetre = 0.02539999969303608;  // single-precision 0.0254
// Force-per-length factor applied to the liquefied-sand ultimate resistance in US units.
constexpr double kNPerMToLbPerIn = 5.710147380828857;
}  // namespace

// ---- default subgrade modulus ----

// The sand above the water table (effective unit weight above 12.225 kN/m3,
// 77.8 pcf) takes the stiffer curve in both unit systems; the US-customary
// values are the SI ones divided by kN/m3 per pci, the ratio of the two
// submerged coefficients.
double fn_Default_k(double phi, double gamma, int units) {
  // Ratio of the SI submerged coefficient to the US one; dividing an SI value by it gives the US
  // value.
  constexpr double kKNPerM3PerPci = 3.284046397311613e-5 / 1.2098290369522147e-7;
  constexpr double kDryGammaSI = 12.225000381469727;  // kN/m3
  // phi arrives in radians.
  const double deg = phi * kDeg;
  if (units == kUnitsUS) {
    // In US units the dry threshold of 12.225 is converted to pci the same way before it is
    // compared with gamma.
    if (gamma > kDryGammaSI / kKNPerM3PerPci)  // above the water table (gamma in pci)
      return deg <= 40.0 ? 4.14174883189844e-6 / kKNPerM3PerPci * std::pow(deg, 6.416118144989014)
                         : 78739.0078125 / kKNPerM3PerPci;
    // Below 40 degrees k follows a power law in degrees; from 40 degrees it is a constant.
    // Example, SI submerged at 30 degrees: 3.284e-5 * 30^5.694 ≈ 8.4e3.
    return deg <= 40.0 ? 1.2098290369522147e-7 * std::pow(deg, 5.694468021392822) : 160.54745483398438;
  }
  if (units == kUnitsSI) {
    if (gamma > kDryGammaSI)  // above the water table
      return deg <= 40.0 ? 4.14174883189844e-6 * std::pow(deg, 6.416118144989014) : 78739.0078125;
    return deg <= 40.0 ? 3.284046397311613e-5 * std::pow(deg, 5.694468021392822) : 43580.1484375;
  }
  // Generic units have no default: the explanation block is written, runtime error 13 is raised,
  // and 0 is returned.
  input::write_generic_units_default_k_block();
  stop_runtime_error(13);
  return 0.0;
}

// ---- Reese sand curve ----

ReeseSandCurve ReeseSandCurve::make(double ps, double A, double B, double b, double kz, double zc) {
  // Builds the Reese curve. The points (ym = b/60, pm = B ps) and (yu = 3b/80, pu = A ps) are
  // joined by a line of slope m. The parabola p = C y^(1/n) passes through (ym, pm) with that same
  // slope there. The initial line kz y meets the parabola at yk. Example: b = 24, ps = 1000, A =
  // 0.88, B = 0.5, kz = 6000 give m = 760, n ≈ 1.64, C ≈ 873, yk ≈ 0.0073, pk ≈ 44.
  ReeseSandCurve c;
  // A depth at or above the ground surface (zero, or negative with layers
  // above the pile head) has no resistance.
  if (!(zc > 0.0)) ps = 0.0;
  c.kz = kz;
  c.pu = A * ps;
  c.pm = B * ps;
  c.yu = 3.0 * b / 80.0;
  c.ym = b / 60.0;
  c.m = (c.pu - c.pm) / (c.yu - c.ym);
  // When zc ≤ 0, ps has been zeroed and n would be zero over zero, so n, C, yk and pk keep their
  // defaults.
  if (zc > 0.0) {
    c.n = c.pm / (c.m * c.ym);
    c.C = c.pm / std::pow(c.ym, 1.0 / c.n);
    c.yk = std::pow(c.C / kz, c.n / (c.n - 1.0));
    c.pk = c.C * std::pow(c.yk, 1.0 / c.n);
  }
  return c;
}

// Chooses the table layout for print: 1 when yk < ym, 2 when ym < yk < yu, 3 when yk > yu. It
// returns 0 when yk equals ym or yu exactly, or is NaN, and print then writes no rows.
int ReeseSandCurve::shape() const {
  if (yk < ym) return 1;
  if (ym < yk && yk < yu) return 2;
  if (yk > yu) return 3;
  return 0;
}

// ---- liquefied sand curve ----

LiquefiedSandCurve LiquefiedSandCurve::make(double zl, double bm, int units) {
  // In generic units the curve is returned with its defaults. Inside the formulas, deflections are
  // in millimetres; to_mm converts the run's length unit to millimetres, and to_force scales the
  // resistance.
  LiquefiedSandCurve c;
  if (units != kUnitsUS && units != kUnitsSI) return c;  // no factors in generic units
  const bool us = units == kUnitsUS;
  c.to_mm = us ? 25.4 : 1000.0;
  c.to_force = us ? kNPerMToLbPerIn : 1.0;
  // Diameter factor Pd: linear up to 0.3, logarithmic above. The two branches nearly meet at 0.3
  // (3.81 ln 0.3 + 5.6 ≈ 1.01). Example: bm = 0.6 gives Pd ≈ 3.65.
  c.Pd = bm <= double(0.3f) ? bm / double(0.3f) : double(3.81f) * std::log(bm) + double(5.6f);
  // A, B and C depend on depth through w = zl + 1.
  const double w = zl + 1.0;
  c.A = double(3e-7f) * std::pow(w, double(6.05f));
  c.B = double(2.8f) * std::pow(w, double(0.11f));
  c.C = double(2.85f) * std::pow(w, -double(0.41f));
  // Resistance at 150 mm. The ultimate resistance caps it at 15 before the Pd and unit scaling.
  c.p150 = c.A * std::pow(150.0 * c.B, c.C);
  c.pu = c.Pd * std::min(15.0, c.p150) * c.to_force;
  // The deflection where A (B y)^C reaches 15, or 150 mm when p150 stays below 15. Example: zl = 2
  // gives A ≈ 2.3e-4, B ≈ 3.16, C ≈ 1.82, p150 ≈ 16.6 and y15 ≈ 142 mm.
  const double y15mm = c.p150 >= 15.0 ? std::pow(15.0 / c.A, 1.0 / c.C) / c.B : 150.0;
  c.y15 = y15mm / c.to_mm;
  return c;
}

namespace {

using py::Point;

// k of a Reese or API layer at depth x: linear between the layer's top and
// bottom values, or the default (the layer's values are then cleared).
double layer_k(int L, double x, double phi, double gamma, bool& defaulted) {
  // Interpolates k linearly between the layer's top and bottom values. Example: k of 100 at depth
  // 10 and 200 at depth 20 gives 150 at depth 15. Without a positive top value, the default from
  // fn_Default_k is used and both stored values are set to zero, so later nodes of the layer take
  // the default too.
  SoilLayers& s = pm.soil;
  defaulted = false;
  if (s.kTopOfLayer[L] > 0.0) {
    const double t = s.XLayerTop[L], h = s.XLayerBottom[L] - t;
    // A layer of zero thickness takes its top value, which avoids a division by zero.
    if (!(std::fabs(h) > 0.0)) return s.kTopOfLayer[L];
    return s.kTopOfLayer[L] + (s.kBottomOfLayer[L] - s.kTopOfLayer[L]) * (x - t) / h;
  }
  defaulted = true;
  s.kTopOfLayer[L] = 0.0;
  s.kBottomOfLayer[L] = 0.0;
  return fn_Default_k(phi, gamma, pm.options.IUNITS);
}

// Active coefficient of a Rankine wedge behind ground sloping at i.
double sloping_Ka(double i, double phi) {
  // Needs cos^2 i > cos^2 phi (see slope_steeper_than_phi). At i = 0 it gives (1 - sin phi)/(1 +
  // sin phi), the level-ground tan^2(45° - phi/2).
  const double ci = std::cos(i), cp = std::cos(phi);
  const double r = std::sqrt(ci * ci - cp * cp);
  return ci * (ci - r) / (ci + r);
}

// True when the slope reaches the friction angle within 1e-10, where sloping_Ka would take the
// root of a non-positive number.
bool slope_steeper_than_phi(double i, double phi) {
  const double ci = std::cos(i), cp = std::cos(phi);
  return ci * ci - cp * cp < 1e-10;
}

// Shallow wedge resistance on sloping ground (D = 1 on flat ground).
double sloping_pst(double g, double zc, double b, double phi, double alpha, double beta, double K0, double Ka,
                   double t, double D) {
  // Here t = tan i tan beta, D1 = t/D and E = 4D1^3 - 3D1^2 + 1. At t = 0 and D = 1, E = 1 and the
  // expression reduces to the level-ground wedge of the Reese build.
  const double D1 = t / D;
  const double E = 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
  const double tb = std::tan(beta), tbp = std::tan(beta - phi), ta = std::tan(alpha), tp = std::tan(phi);
  const double sb = std::sin(beta);
  return g * zc *
         (tb / tbp * (zc * tb * ta / D + b) / D - Ka * b + K0 * zc * tp * sb * E / (std::cos(alpha) * tbp) +
          E * K0 * zc * tb * (tp * sb - ta));
}

// Layer integral shared by the Reese and API models: trapezoids, the tail
// to the layer bottom at the last node, and layer 1 above the pile head.
void sand_layer_integral(const Point& pt, double pu, double& pu_prev) {
  // Adds the node's trapezoid through py::add_layer_pu. At the layer's bottom node it then adds
  // the strip from pt.s to the layer bottom at the node's pu. When layer 1 starts above the pile
  // head (ground surface depth below -1e-5), its integral is replaced by half pu times the layer's
  // thickness, whatever the trapezoids gave.
  py::add_layer_pu(pt, pu, pu_prev);
  const SoilLayers& s = pm.soil;
  if (pt.i == pyset.CurrentBottomNode) pyset.LayerPuIntegral[pt.L] += (s.XLayerBottom[pt.L] - pt.s) * pu;
  if (pt.L == 1 && s.GroundSurfaceDepth < -9.999999747378752e-6)
    pyset.LayerPuIntegral[1] = pu * 0.5 * (s.XLayerBottom[1] - s.XLayerTop[1]);
}

// Writes to the runtime unit in every case, and to the report unit only when report_too is set;
// empty strings become blank lines.
void write_block(std::initializer_list<const char*> lines, bool report_too) {
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    if (u == &report_unit() && !report_too) break;
    for (const char* l : lines) {
      if (*l)
        u->put(l);
      else
        u->blank();
    }
  }
}

// ================= Reese sand =================

struct ReeseSite {
  // Per-node values of the Reese build, kept for modulus, the kept-curve tables and print.
  ReeseSandCurve curve;
  double phi = 0, gamma = 0, k = 0, zc = 0;
  double Ka = 0, Kp = 0;
  double pst = 0, psd = 0, ps = 0, A = 0, B = 0;
  bool k_default = false;
  bool phi_warns = false;  // friction angle outside 20..48 degrees: warned at every evaluation
};


// The Reese sand modulus at relative deflection y.
inline double reese_modulus(const ReeseSandCurve& c, double y, double pmult, double ymult) {
  // Any y below 1e-14, negative values included, returns kz with no multiplier; larger y returns
  // the multiplied secant.
  if (y < 1e-14) return c.kz;
  return pmult * c.p(y) / (std::fabs(y) * ymult);
}

// The API sand modulus at relative deflection y.
inline double api_modulus(const APISandCurve& c, double y, double pmult, double ymult) {
  // Same rule as the Reese form: any y below 1e-14, negative values included, gives kz.
  if (y >= 1e-14) return pmult * c.p(y) / (y * ymult);
  return c.kz;
}

// The friction-angle warning of a Reese sand node: the block is written
// every time such a value is met (every node and sweep), like the warning
// it goes with.
void reese_phi_warning() {
  // The warning block goes only to the runtime unit, because report_too is false.
  Register_Warning(-302);
  write_block({"", "**** Warning ****", "",
               "An unreasonable value for friction angle was input for a Reese sand layer. ",
               "The input value is either smaller than 20 degrees or higher than 48 degrees.",
               "The input data should be checked for correctness.", "",
               "The input value for friction angle was used in computations."},
              false);
}

// Reese sand model for py::sweep_layer, with a cache of built curves. build stores each new site
// in the static tables, kept_curve finds a site from an earlier sweep, and sweep_kept_range hands
// a run of nodes to py::run_kept_range. fast_modulus and replay work on the stored Fast records.
class ReeseModel {
 public:
  using Curve = ReeseSite;
  static constexpr bool kChecksNaN = true;
  static constexpr bool kWritesMovementForce = true;

  // The effective slope is read once per model, so once per layer call.
  ReeseModel() : theta_(pm.data.EffectiveSlopeAngle) {}

  void build(const Point& pt, ReeseSite& S) {
    build_new(pt, S);
    if (stopped()) return;
    // Stored under the node's key, which includes its side on sloping ground. The Fast record
    // holds the curve, both multipliers, pu for the integral, and the warning flag.
    tables().remember(pt, 0, key_of(pt), false, S,
                      Fast{S.curve, pt.pmult, pt.ymult, S.curve.pu, S.phi_warns});
  }

  // The curve an earlier sweep of the solution built for the node, when its
  // key still holds, with the node's warning registered again as the build
  // registers it at every sweep; null when it must be built.
  const ReeseSite* kept_curve(const Point& pt) {
    const auto* e = tables().find(pt, 0, key_of(pt));
    if (e == nullptr) return nullptr;
    if (e->site.phi_warns) reese_phi_warning();
    return &e->site;
  }

  // Nodes from..last of layer L in one pass on level ground (see
  // py::run_kept_range); hands back the first node not taken.
  int sweep_kept_range(int L, int from, int last) {
    // No run is taken on sloping ground, where the wedge depends on each node's deflection side.
    // None is taken either for layer 1 above the pile head, whose integral needs the special rule
    // in sand_layer_integral. Returning from means no node was taken.
    if (sided() || (L == 1 && pm.soil.GroundSurfaceDepth < -9.999999747378752e-6)) return from;
    const auto* P = tables().plan(L, from, last, 0, py::layer_curve_key(L));
    if (P == nullptr) return from;
    return py::run_kept_range(*this, tables(), *P, L, from, last, true, pu_prev_);
  }
  using Fast = py::KeptRecord<ReeseSandCurve>;
  double fast_modulus(const Fast& f, double yrel) const { return reese_modulus(f.curve, yrel, f.pmult, f.ymult); }
  // A kept node repeats the friction-angle warning.
  void replay(const Fast&) const { reese_phi_warning(); }

  void build_new(const Point& pt, ReeseSite& S) {
    // Each lookup can stop the run and is checked before its value is used. The order matters: the
    // slope check needs phi, the equivalent depth needs gamma, phi and Ka, and the corrected depth
    // zc needs the equivalent depth.
    const double deg = Phi_At_Depth(pt.x);
    if (stopped()) return;
    // A zero angle writes input error 8 to both units and stops the run.
    if (deg < 1e-10) {
      write_block({"**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
                   "Problem:  Zero was input for the friction angle for a sand when computing ",
                   "          a p-y curve using the Reese et al. criteria.", "",
                   "Solution: Check values of soil strength values and revise the input data."},
                  true);
      stop_input_error(8);
      return;
    }
    // The flag is stored so that cached nodes can repeat the warning.
    S.phi_warns = deg < 20.0 || deg > 48.0;
    if (S.phi_warns) reese_phi_warning();
    S.gamma = AverageGammaEff(pt.x);
    if (stopped()) return;
    const double phi = deg / kDeg;
    S.phi = phi;
    // Example, phi = 30°: alpha = 15°, beta = 60°, tan^2 beta = 3 (the Kp printed later), and Ka =
    // tan^2 30° ≈ 0.333.
    const double alpha = phi / 2.0, beta = kQuarterPi + alpha, K0 = 0.4;
    const double tb = std::tan(beta), tb2 = tb * tb;
    double Ka = std::pow(std::tan(kQuarterPi - alpha), 2);
    const double i = std::fabs(theta_);
    // A slope at or past phi is an error only in layer 1; deeper layers keep the level-ground Ka.
    if (slope_steeper_than_phi(i, phi)) {
      if (pt.L == 1) {
        slope_error(pt.L);
        return;
      }
    } else if (i > 1e-10) {
      Ka = sloping_Ka(i, phi);
    }

    const double b = pt.b, g = S.gamma;
    // The layer's equivalent depth is computed once, at the node where it is due, and only while
    // it is still unset.
    if (py::equivalent_depth_due(pt) && EquivalentTopDepth()[pt.L] == kEquivalentDepthUnset) {
      EquivalentDepthInput in;
      in.model = SoilModel::SandReese;
      in.b = b;
      in.gamma = g;
      in.phi = phi;
      in.K0 = K0;
      in.Ka = Ka;
      in.zn = pt.z;
      Equivalent_Depth_Of_Layer(pt.L, in);
    }
    const double zc = py::corrected_depth(pt);
    S.zc = zc;

    // Shallow wedge.
    double D = 1.0;
    const double tbp = std::tan(beta - phi), ta = std::tan(alpha), tp = std::tan(phi), sb = std::sin(beta);
    // Level-ground shallow wedge at the corrected depth zc.
    S.pst = g * zc *
            (K0 * zc * tp * sb / (std::cos(alpha) * tbp) + tb / tbp * (b + zc * tb * ta) +
             K0 * zc * tb * (tp * sb - ta) - Ka * b);
    // On sloping ground t = tan i tan beta. D = 1 + t when the deflection and the slope are both
    // above 1e-14, or neither is; otherwise D = 1 - t. Example: i = 10° and beta = 60° give t ≈
    // 0.305, so D ≈ 1.305 or 0.695.
    if (i > 1e-15) {
      const double t = std::tan(i) * tb;
      const bool plus = (pt.y > 1e-14 && theta_ > 1e-14) || (pt.y < 1e-14 && theta_ <= 1e-14);
      D = plus ? 1.0 + t : 1.0 - t;
      // The sloping wedge replaces the level one only for positive D.
      if (D > 1e-20) S.pst = sloping_pst(g, zc, b, phi, alpha, beta, K0, Ka, t, D);
    }
    // Flow around the pile at the true depth.
    Ka = std::pow(std::tan(kQuarterPi - alpha), 2);
    const double tb4 = tb2 * tb2;
    S.psd = (K0 * tp * tb4 + Ka * (tb4 * tb4 - 1.0)) * b * g * pt.z;
    // When D vanishes on sloping ground, the deep value serves as the shallow one.
    if (D <= 1e-10 && i > 1e-10) S.pst = S.psd;
    // The smaller of the two values controls, and print reports which one it was.
    S.ps = std::min(S.pst, S.psd);
    S.Ka = Ka;
    S.Kp = tb2;

    const bool cyclic = pm.options.LoadingIsCyclic;
    const double r = zc / b;
    // A and B come from zc/b and the loading type.
    S.A = Sand_A(r, cyclic);
    S.B = Sand_B(r, cyclic);
    S.k = layer_k(pt.L, pt.x, phi, g, S.k_default);
    if (stopped()) return;
    // The initial slope is k times zc, floored at zero for nodes above the ground.
    S.curve = ReeseSandCurve::make(S.ps, S.A, S.B, b, S.k * std::max(0.0, zc), zc);
  }

  double modulus(const Point& pt, const ReeseSite& S) const {
    return reese_modulus(S.curve, pt.yrel, pt.pmult, pt.ymult);
  }

  void not_a_number(const Point& pt, const ReeseSite&) {
    // Error 32 when the modulus came from the initial branch (yrel below 1e-14), error 31
    // otherwise. The message goes only to the report, and the fatal value 232 or 231 is set
    // without a stop call.
    const bool limit = pt.yrel < 1e-14;
    OutputUnit& r = report_unit();
    r.put(limit ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****");
    r.blank();
    r.line()
        .text(limit ? "The default value of soil modulus computed in Reese Sand is not-a-number for node number "
                    : "The computed value of soil modulus computed in Reese Sand is not-a-number for node number ")
        .i0(pt.i)
        .end();
    r.put("This problem is usually due to a required soil property being left equal to zero.");
    pm.FatalErrorValue = limit ? 232 : 231;
  }

  // The curve's pu enters the layer integral.
  void integrate(const Point& pt, const ReeseSite& S) { sand_layer_integral(pt, S.curve.pu, pu_prev_); }

  void print(const Point& pt, const ReeseSite& S);

 private:
  // The shallow wedge depends on the side the pile moves to on sloping
  // ground: above 1e-14, below it, or exactly on it (neither).
  bool sided() const { return std::fabs(theta_) > 1e-15; }
  // Layer key plus, on sloping ground, a side: 1 above 1e-14, -1 below, and 0 only at exactly
  // 1e-14.
  py::CurveKey key_of(const Point& pt) const {
    py::CurveKey k = py::layer_curve_key(pt.L);
    if (sided()) k.side = pt.y > 1e-14 ? 1 : (pt.y < 1e-14 ? -1 : 0);
    return k;
  }
  // A function-local static, so the kept curves outlive each model and each call; later sweeps
  // find them here.
  static py::KeptCurves<ReeseSite, Fast>& tables() {
    static py::KeptCurves<ReeseSite, Fast> t;
    return t;
  }

  // Written to both units, runtime first, followed by input error 9.
  void slope_error(int L) {
    for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
      u->put("**** Input Data Error No. 9 ****");
      u->blank();
      u->put("An error was found in the input data when computing a p-y curve using ");
      u->line().text("the Reese sand criteria for layer ").i0(L).text(".").end();
      u->blank();
      u->put("Problem:  The angle of the ground slope can not be greater than the ");
      u->put("internal friction angle of the sand.");
      u->blank();
      u->put("Solution:  Set the value for slope angle to be less than the angle of friction.");
    }
    stop_input_error(9);
  }

  // Effective slope angle in radians, with its sign; the sign picks the D branch.
  double theta_;
  // The previous node's pu, passed to add_layer_pu.
  double pu_prev_ = 0.0;
};

// Note on the depth used, printed by the Reese and API blocks.
void depth_note(int L) {
  // Nothing is printed for layer 1 when there is no rock above.
  OutputUnit& r = report_unit();
  if (pyset.RockAboveCount > 0) {
    r.put("This layer is below one or more layers of rock.  In this case, the ");
    r.put("layering correction is not used and the true depth below the ground ");
    r.put("surface is used when computing the p-y curve.  ");
  } else if (L > 1) {
    r.put("This p-y curve is computed using the equivalent depth.");
  }
}

void ReeseModel::print(const Point& pt, const ReeseSite& S) {
  using namespace py::out;
  const AnalysisData& d = pm.data;
  const UnitLabels& u = pm.labels;
  const bool cyclic = pm.options.LoadingIsCyclic;
  const ReeseSandCurve& cv = S.curve;
  title(cyclic ? "p-y Curve in Sand Computed Using Reese Criteria for Cyclic Loading Conditions"
               : "p-y Curve in Sand Computed Using Reese Criteria for Static Loading Conditions");
  int_line("Soil Layer Number          ", pt.L);
  depth_line("Depth below pile head      ", pt.x);
  depth_line("Depth below ground surface ", pt.z);
  depth_line("Equivalent Depth (see note)", S.zc);
  angle_line("Ground Slope Angle         ", d.GroundSlopeAngle);
  angle_line("Pile Batter                ", d.BatterAngle);
  angle_line("Effective Slope            ", d.EffectiveSlopeAngle);
  real_line("Pile Diameter, b           ", pt.b, 3, u.ComputationLength);
  angle_line("Angle of Friction          ", S.phi);
  real_line("Avg. Eff. Unit Weight      ", S.gamma, 5, u.SubgradeModulus);
  if (us_units()) real_line("Avg. Eff. Unit Weight      ", S.gamma * 1728.0, 5, "pcf");
  real_line("kpy                        ", S.k, 3, u.SubgradeModulus);
  real_line("K active                   ", S.Ka);
  real_line("K passive                  ", S.Kp);
  real_line("K0                         ", 0.4);
  real_line("Pst                        ", S.pst, 3, u.ForcePerLength);
  real_line("Psd                        ", S.psd, 3, u.ForcePerLength);
  // The label follows the comparison, so the line says which wedge controlled.
  real_line(S.pst <= S.psd ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)   ", S.ps, 3, u.ForcePerLength);
  real_line(cyclic ? "A (cyclic)       " : "A (static)       ", S.A, 4);
  real_line(cyclic ? "B (cyclic)       " : "B (static)       ", S.B, 4);
  real_line("C = Pm/(Ym^(1/n))      ", cv.C);
  real_line("n = Pm/(m Ym)          ", cv.n);
  real_line("m = (Pu-Pm)/(Yu-Ym)    ", cv.m, 3, u.Stress);
  real_line("Yk = [c/(kx)]^(n/(n-1))", cv.yk, 3, u.ComputationLength);
  real_line("Pk                     ", cv.pk, 3, u.ForcePerLength);
  real_line("Ym = b/60              ", cv.ym, 3, u.ComputationLength);
  real_line("Pm = B ps              ", cv.pm, 3, u.ForcePerLength);
  real_line("Yu = 3b/80             ", cv.yu, 3, u.ComputationLength);
  real_line("Pu = A Ps              ", cv.pu, 3, u.ForcePerLength);
  real_line("Es,lim                 ", cv.kz, 3, u.Stress);
  real_line("p-multiplier           ", pt.pmult);
  real_line("y-multiplier           ", pt.ymult);
  depth_note(pt.L);

  OutputUnit& r = report_unit();
  const int shape = cv.shape();
  // Shape 0 prints no rows. The table header is written inside the loop, so it is skipped too.
  const int n = shape == 0 ? 0 : 17;
  plot_line7(pt.x, n, "Sand    ", pt.i);
  if (shape == 1) r.put("This curve has the normal shape for a Reese sand p-y curve where Yk < Ym < Yu.");
  if (shape == 2) r.put("This curve has a tri-linear shape for a Reese sand p-y curve because Ym < Yk < Yu.");
  if (shape == 3) r.put("This curve has a bi-linear shape for a Reese sand p-y curve because Ym < Yu < Yk.");

  // 1.025 in single precision, used for the points just past yu or yl.
  const double k1025 = 1.0 + double(0.025f);
  // s is the slope from (yk, pk) to (yu, pu). yi is where the initial line kz y meets the line of
  // slope s through (yu, pu); it is the first point of the tri-linear table.
  const double s = (cv.pu - cv.pk) / (cv.yu - cv.yk);
  const double yi = (cv.pu - cv.yu * s) / (cv.kz - s);
  const double yl = cv.pu / cv.kz;  // end of the initial line in the bi-linear shape
  bool any_initial = false;
  for (int k = 1; k <= n; ++k) {
    double yr = 0.0;
    if (k == 1) {
      yr = 0.0;
    } else if (shape == 1) {
      // Shape 1: 0, yk, ten points from yk toward ym in elevenths, ym, 13b/480 (between ym =
      // 8b/480 and yu = 18b/480), yu, then 1.025 yu and 1.05 yu.
      if (k == 2) yr = cv.yk;
      else if (k <= 12) yr = cv.yk + (k - 2) * (cv.ym - cv.yk) / 11.0;
      else if (k == 13) yr = cv.ym;
      else if (k == 14) yr = 13.0 * pt.b / 480.0;
      else if (k == 15) yr = cv.yu;
      else yr = (k == 16 ? k1025 : 1.05) * cv.yu;
    } else if (shape == 2) {
      // Shape 2: 0, yi, twelve points in thirteenths toward yu, yu, then 1.025 yu and 1.05 yu.
      if (k == 2) yr = yi;
      else if (k <= 14) yr = yi + (k - 2) * (cv.yu - yi) / 13.0;
      else if (k == 15) yr = cv.yu;
      else yr = (k == 16 ? k1025 : 1.05) * cv.yu;
    } else {
      // Shape 3: fourteenths of yl up to yl itself at k = 15, then 1.025 yl and 1.05 yl.
      if (k <= 15) yr = (k - 1) * yl / 14.0;
      else yr = (k == 16 ? k1025 : 1.05) * yl;
    }
    bool initial = false;
    // cv.p sets initial when the initial line gave p; such rows get an asterisk and the footnote.
    const double y = pt.ymult * yr, p = pt.pmult * cv.p(yr, &initial);
    if (k == 1) {
      r.blank();
      r.line().tab(10).text("y, ").text(u.ComputationLength).tab(26).text("p, ").text(u.ForcePerLength).end();
      r.put("----------------    -----------------");
    }
    fmt::Line& l = r.line().x(3).num(y, 12).x(5).num(p, 12);
    if (initial) l.text("   *");
    l.end();
    any_initial = any_initial || initial;
    plot_line8(k, y, p, "Sand    ");
  }
  if (any_initial) {
    r.blank();
    r.put("* p value(s) computed using p = k * Eff x * y ");
  }
  if (S.k_default) r.put("The above p-y curve was computed using internal default values of k.");
}

// ================= API sand =================

struct APISite {
  // Per-node values of the API build, including the wedge coefficients printed later.
  APISandCurve curve;
  double phi = 0, gamma = 0, k = 0, A = 0;
  double C1 = 0, C2 = 0, C3 = 0, pst = 0, psd = 0, ps = 0;
  bool k_default = false;
  bool phi_warns = false;  // friction angle outside 20..48 degrees: warned at every evaluation
};

// API sand model, cached the same way as the Reese model. Its Fast record stores the curve's
// resistance at 3b/80, instead of pu, for the integral.
class APIModel {
 public:
  using Curve = APISite;
  static constexpr bool kChecksNaN = false;
  static constexpr bool kWritesMovementForce = true;

  APIModel() : theta_(pm.data.EffectiveSlopeAngle) {}

  void build(const Point& pt, APISite& S) {
    build_new(pt, S);
    if (stopped()) return;
    tables().remember(pt, 0, key_of(pt), false, S,
                      Fast{S.curve, pt.pmult, pt.ymult, integral_term(pt, S), S.phi_warns});
  }

  // The curve an earlier sweep of the solution built for the node, when its
  // key still holds, with the node's warning registered again as the build
  // registers it at every sweep; null when it must be built.
  const APISite* kept_curve(const Point& pt) {
    const auto* e = tables().find(pt, 0, key_of(pt));
    if (e == nullptr) return nullptr;
    // Only the warning number is registered again; the API model writes no warning block.
    if (e->site.phi_warns) Register_Warning(-303);
    return &e->site;
  }

  // Nodes from..last of layer L in one pass on level ground (see
  // py::run_kept_range); hands back the first node not taken.
  int sweep_kept_range(int L, int from, int last) {
    // Same limits as the Reese model, except that sided() here uses a 1e-10 threshold.
    if (sided() || (L == 1 && pm.soil.GroundSurfaceDepth < -9.999999747378752e-6)) return from;
    const auto* P = tables().plan(L, from, last, 0, layer_key(L));
    if (P == nullptr) return from;
    return py::run_kept_range(*this, tables(), *P, L, from, last, true, pu_prev_);
  }
  using Fast = py::KeptRecord<APISandCurve>;
  double fast_modulus(const Fast& f, double yrel) const { return api_modulus(f.curve, yrel, f.pmult, f.ymult); }
  void replay(const Fast&) const { Register_Warning(-303); }

  void build_new(const Point& pt, APISite& S) {
    const double deg = Phi_At_Depth(pt.x);
    if (stopped()) return;
    // The zero-angle error is skipped at the sweep's first node, where the build goes on with that
    // angle.
    if (!pt.first && deg < 1e-10) {
      for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
        u->put("**** Input Data Error No. 1 ****");
        u->blank();
        u->put("An error was detected in the input data when computing a p-y.");
        u->line().text("curve using the API sand criteria for layer ").i0(pt.L).text(".").end();
        u->blank();
        u->put("Problem:  A zero was input for the friction angle for sand.");
        u->blank();
        u->put("Solution:  Check the friction angle values and revise the ");
        u->put("data to correct this problem.");
      }
      stop_input_error(1);
      return;
    }
    S.phi_warns = deg < 20.0 || deg > 48.0;
    if (S.phi_warns) Register_Warning(-303);
    S.gamma = AverageGammaEff(pt.x);
    if (stopped()) return;
    const double phi = deg / kDeg;
    S.phi = phi;
    // K0 is the single-precision 0.4, unlike the exact 0.4 of the Reese model.
    const double alpha = phi / 2.0, beta = kQuarterPi + alpha, K0 = double(0.4f);
    const double tb = std::tan(beta), tb2 = tb * tb, ta = std::tan(alpha), tp = std::tan(phi);
    const double Ka = std::pow(std::tan(kQuarterPi - alpha), 2);
    const double i = std::fabs(theta_);
    const double b = pt.b, g = S.gamma;

    // The equivalent depth is computed at every node where it is due; the Reese model also
    // requires the value to be unset.
    if (py::equivalent_depth_due(pt)) {
      EquivalentDepthInput in;
      in.model = SoilModel::APISand;
      in.b = b;
      in.gamma = g;
      in.phi = phi;
      in.K0 = K0;
      in.Ka = Ka;
      in.zn = pt.z;
      Equivalent_Depth_Of_Layer(pt.L, in);
    }
    const double zc = py::corrected_depth(pt);

    // Wedge coefficients: pst = (C1 zc + C2 b) gamma zc and, on level ground, psd = C3 b gamma z.
    // Example, phi = 30°: C1 ≈ 1.91, C2 ≈ 2.67, C3 ≈ 28.75.
    S.C1 = tb * (K0 * (std::sin(beta) * tp * (1.0 + 1.0 / std::cos(alpha)) - ta) + ta * tb2);
    S.C2 = tb2 - Ka;
    S.C3 = tb2 * tb2 * (K0 * tp + tb2) - Ka;
    S.pst = (zc * S.C1 + b * S.C2) * zc * g;
    if (i <= 1e-10) {
      // On level ground the deep value uses the true depth pt.z.
      S.psd = pt.z * S.C3 * b * g;
    } else {
      double Kas = Ka;
      // A slope at or past phi stops layer 1 with input error 2; deeper layers use the
      // level-ground Ka in the sloping wedge.
      if (slope_steeper_than_phi(i, phi)) {
        if (pt.L == 1) {
          slope_error(pt.L);
          return;
        }
        // Deeper layers keep the level-ground value, as the Reese routine does.
      } else {
        Kas = sloping_Ka(i, phi);
      }
      const double t = std::tan(i) * tb;
      double D = 1.0;
      // D = 1 + t when the deflection sign agrees with an upslope theta, with a zero deflection
      // counting as agreeing. D = 1 - t when the two disagree. Any other deflection inside the
      // dead band leaves the level-ground wedge in place.
      const int ys = py::sign_of(pt.y, 1e-14);
      const bool up = theta_ > 1e-14;
      bool sided = true;
      if ((ys > 0 && up) || (ys < 0 && !up) || (pt.y == 0.0 && up))
        D = 1.0 + t;
      else if ((ys > 0 && !up) || (ys < 0 && up))
        D = 1.0 - t;
      else
        sided = false;
      if (sided && D > 1e-20) S.pst = sloping_pst(g, zc, b, phi, alpha, beta, K0, Kas, t, D);
      // On sloping ground the deep value uses the level-ground Ka and zc, not pt.z.
      S.psd = (K0 * tb2 * tb2 * tp + (tb2 * tb2 * tb2 * tb2 - 1.0) * Ka) * g * b * zc;
      if (sided && D <= 1e-10) S.pst = S.psd;
    }
    S.ps = std::min(S.pst, S.psd);

    S.k = layer_k(pt.L, pt.x, phi, g, S.k_default);
    if (stopped()) return;
    // A is 0.9 for cyclic loading. For static loading it is max(0.9, 3 - 0.8 zc/b), e.g. 2.2 at zc
    // = b and 0.9 from zc/b = 2.625 on.
    S.A = pm.options.LoadingIsCyclic ? double(0.9f) : std::max(double(0.9f), 3.0 - double(0.8f) * zc / b);
    S.curve.pu = S.A * S.ps;
    // Below rock layers the initial slope uses the true depth, otherwise zc; either way it is
    // floored at zero.
    S.curve.kz = S.k * std::max(0.0, pyset.RockAboveCount > 0 ? pt.z : zc);
    S.curve.zc = zc;
  }

  double modulus(const Point& pt, const APISite& S) const {
    return api_modulus(S.curve, pt.yrel, pt.pmult, pt.ymult);
  }

  void not_a_number(const Point&, const APISite&) {}

  void integrate(const Point& pt, const APISite& S) { sand_layer_integral(pt, integral_term(pt, S), pu_prev_); }

  void print(const Point& pt, const APISite& S);

 private:
  // The resistance at 3b/80 stands for the node in the layer integral.
  static double integral_term(const Point& pt, const APISite& S) { return S.curve.p(3.0 * pt.b / 80.0); }
  // The shallow wedge depends on the side the pile moves to on sloping
  // ground: its sign with a dead band of 1e-14, a deflection of exactly
  // zero taking the upslope side.
  bool sided() const { return std::fabs(theta_) > 1e-10; }
  // The initial modulus takes the true depth below rock: part of the key.
  static py::CurveKey layer_key(int L) {
    py::CurveKey k = py::layer_curve_key(L);
    // extra keeps curves built with rock above apart from those built without it.
    k.extra = pyset.RockAboveCount > 0 ? 1.0 : 0.0;
    return k;
  }
  py::CurveKey key_of(const Point& pt) const {
    py::CurveKey k = layer_key(pt.L);
    if (sided()) {
      k.side = py::sign_of(pt.y, 1e-14);
      // An exact zero gets its own side, 2, because it takes the 1 + t wedge while other dead-band
      // values stay unsided.
      if (k.side == 0 && pt.y == 0.0) k.side = 2;
    }
    return k;
  }
  static py::KeptCurves<APISite, Fast>& tables() {
    // A function-local static, so cached curves persist across models and sweeps.
    static py::KeptCurves<APISite, Fast> t;
    return t;
  }

  void slope_error(int L) {
    for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
      u->put("**** Input Data Error No. 2 ****");
      u->blank();
      u->put("An error was detected in the input data when computing a p-y.");
      u->line().text("curve using the API criteria for sand for layer ").i0(L).text(".").end();
      u->blank();
      u->put("Problem:  The angle of the ground slope can not be greater ");
      u->put("than the internal friction angle of the sand.");
      u->blank();
      u->put("Solution:  Set the value for slope angle to be less than ");
      u->put("the angle of friction.");
    }
    stop_input_error(2);
  }

  // Effective slope angle in radians, with its sign.
  double theta_;
  double pu_prev_ = 0.0;
};

void APIModel::print(const Point& pt, const APISite& S) {
  using namespace py::out;
  const AnalysisData& d = pm.data;
  const UnitLabels& u = pm.labels;
  const bool cyclic = pm.options.LoadingIsCyclic;
  title(cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
               : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  int_line("Soil Layer Number        ", pt.L);
  depth_line("Depth below pile head      ", pt.x);
  depth_line("Depth below ground surface ", pt.z);
  depth_line("Equivalent Depth (see note)", S.curve.zc);
  angle_line("Ground Slope Angle         ", d.GroundSlopeAngle);
  angle_line("Pile Batter                ", d.BatterAngle);
  angle_line("Effective Slope            ", d.EffectiveSlopeAngle);
  real_line("Diameter                   ", pt.b, 3, u.ComputationLength);
  report_unit().line().text("Friction Angle phi         ").tab(56).text("= ").f(12, 3, S.phi * kDeg).text(" deg.").end();
  real_line("Avg. Eff. Unit Weight      ", S.gamma, 5, u.SubgradeModulus);
  real_line("A                          ", S.A);
  real_line("k                          ", S.k, 3, u.SubgradeModulus);
  real_line("C1", S.C1, 5);
  real_line("C2", S.C2, 5);
  real_line("C3", S.C3, 5);
  real_line("Pus", S.pst, 3, u.ForcePerLength);
  real_line("Pud", S.psd, 3, u.ForcePerLength);
  real_line("Pu", S.ps, 3, u.ForcePerLength);
  real_line("p-multiplier", pt.pmult);
  real_line("y-multiplier", pt.ymult);
  depth_note(pt.L);

  plot_line7(pt.x, 17, "API Sand", pt.i);
  const double zk = S.curve.zc * S.k;
  // The deflection step scales with ps A / (zc k), so the table stretches with the curve. When zc
  // k is zero a fixed step is used: 0.00127 in SI and 0.05 in other units.
  const double step = zk != 0.0 ? 0.19634954084936207 * S.ps * S.A / zk
                                : (pm.options.IUNITS == kUnitsSI ? 0.00127 : 0.05);
  OutputUnit& r = report_unit();
  for (int k = 1; k <= 17; ++k) {
    const double yr = (k - 1) * step;
    const double y = pt.ymult * yr, p = pt.pmult * S.curve.p(yr);
    if (k == 1) {
      r.blank();
      // The column heads are fixed text for US or SI, not the unit labels.
      r.put(us_units() ? "    y, inches           p, lb/inch   " : "    y, meter           p, kN/meter   ");
      r.put("----------------    -----------------");
    }
    table_row(y, p);
    plot_line8(k, y, p, "API Sand");
  }
  if (S.k_default) r.put("The above p-y curve was computed using the internal default value of k.");
}

// ================= liquefied sand =================

struct LiqSite {
  // The curve plus the diameter and depth, in metres, that produced it.
  LiquefiedSandCurve curve;
  double gamma = 0, bm = 0, zl = 0;
};

// Liquefied sand model. Its cached curves need no key beyond the node, and it keeps
// LayerPuIntegralLiq equal to the layer integral.
class LiquefiedModel {
 public:
  using Curve = LiqSite;
  static constexpr bool kChecksNaN = false;
  static constexpr bool kWritesMovementForce = true;

  LiquefiedModel() {
    // A non-positive cycle count is set to 1 in the shared options.
    if (pm.options.NumberOfCycles <= 0.0) pm.options.NumberOfCycles = 1.0;
  }

  void build(const Point& pt, LiqSite& S) {
    build_new(pt, S);
    if (stopped()) return;
    // An empty CurveKey: the curve depends only on the node's depth, diameter and gamma.
    tables().remember(pt, 0, py::CurveKey{}, false, S, Fast{S.curve, pt.pmult, pt.ymult, S.curve.pu, false});
  }

  // The curve an earlier sweep of the solution built for the node (it
  // depends on the node's depth-only values alone); null when there is none.
  const LiqSite* kept_curve(const Point& pt) {
    const auto* e = tables().find(pt, 0, py::CurveKey{});
    return e != nullptr ? &e->site : nullptr;
  }

  // Nodes from..last of layer L in one pass (see py::run_kept_range), with
  // the substitute integral the layer leaves; hands back the first node not
  // taken.
  int sweep_kept_range(int L, int from, int last) {
    const auto* P = tables().plan(L, from, last, 0, py::CurveKey{});
    if (P == nullptr) return from;
    const int i = py::run_kept_range(*this, tables(), *P, L, from, last, true, pu_prev_);
    // After a cached run the liquefied copy of the integral is refreshed, as integrate does for
    // each node.
    if (i > from) pyset.LayerPuIntegralLiq[L] = pyset.LayerPuIntegral[L];
    return i;
  }
  using Fast = py::KeptRecord<LiquefiedSandCurve>;
  double fast_modulus(const Fast& f, double yrel) const { return liquefied_modulus(f.curve, yrel, f.pmult, f.ymult); }
  void replay(const Fast&) const {}

  void build_new(const Point& pt, LiqSite& S) {
    S.gamma = AverageGammaEff(pt.x);
    if (stopped()) return;
    const int units = pm.options.IUNITS;
    const bool us = units == kUnitsUS, si = units == kUnitsSI;
    // Diameter in metres; 0 in generic units, where make leaves the curve at its defaults.
    S.bm = us ? pt.b * kInchToMetre : (si ? pt.b : 0.0);
    // Layer 1 uses the depth itself. Deeper layers use the stress-based depth, z gamma / 10 in SI;
    // the US branch has the same form, with inches converted to metres. Example, SI: z = 3 and
    // gamma = 8 give zl = 2.4.
    if (pt.L == 1)
      S.zl = us ? pt.z * kInchToMetre : (si ? pt.z : 0.0);
    else
      S.zl = us ? pt.z * S.gamma / 0.036839600652456284 * kInchToMetre : (si ? pt.z * S.gamma / 10.0 : 0.0);
    S.curve = LiquefiedSandCurve::make(S.zl, S.bm, units);
  }

  double modulus(const Point& pt, const LiqSite& S) const {
    return liquefied_modulus(S.curve, pt.yrel, pt.pmult, pt.ymult);
  }

  void not_a_number(const Point&, const LiqSite&) {}

  void integrate(const Point& pt, const LiqSite& S) {
    // Adds the trapezoid, then the bottom strip at the last node, then copies the result into the
    // liquefied integral.
    py::add_layer_pu(pt, S.curve.pu, pu_prev_);
    if (pt.i == pyset.CurrentBottomNode)
      pyset.LayerPuIntegral[pt.L] += (pm.soil.XLayerBottom[pt.L] - pt.s) * S.curve.pu;
    pyset.LayerPuIntegralLiq[pt.L] = pyset.LayerPuIntegral[pt.L];
  }

  void print(const Point& pt, const LiqSite& S);

 private:
  static double liquefied_modulus(const LiquefiedSandCurve& c, double y, double pmult, double ymult) {
    // A zero deflection gives a zero modulus; the curve has no separate initial slope here.
    if (y == 0.0) return 0.0;
    return (pmult / ymult) * c.p(y) / y;
  }
  static py::KeptCurves<LiqSite, Fast>& tables() {
    static py::KeptCurves<LiqSite, Fast> t;
    return t;
  }

  double pu_prev_ = 0.0;
};

void LiquefiedModel::print(const Point& pt, const LiqSite& S) {
  using namespace py::out;
  const UnitLabels& u = pm.labels;
  const LiquefiedSandCurve& cv = S.curve;
  title("p-y Curve Computed Using Liquefied Sand Criteria");
  depth_line("Depth below pile head      ", pt.x);
  depth_line("Depth below ground surface ", pt.z);
  if (pt.L > 1) real_line("Normalized depth below ground surface in meters*", S.zl);
  real_line("Pile Diameter", pt.b, 3, u.ComputationLength);
  real_line("Pile Diameter in meters ", S.bm);
  real_line("Avg. Eff. Unit Weight          ", S.gamma, 5, u.SubgradeModulus);
  if (us_units()) real_line("Avg. Eff. Unit Weight          ", S.gamma * 1728.0, 5, "pcf");
  real_line("A", cv.A, 5);
  real_line("B", cv.B, 5);
  real_line("C", cv.C, 5);
  real_line("Pd", cv.Pd, 5);
  real_line("Upper limit Pu", cv.pu, 3, u.ForcePerLength);
  real_line("p-multiplier", pt.pmult);
  real_line("y-multiplier", pt.ymult);
  OutputUnit& r = report_unit();
  if (pt.L > 1) {
    r.put("The depth of the p-y curve was equated to the initial vertical stress divided ");
    r.put("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  // Adds a note for normalized depths beyond 6 m.
  if (S.zl > 6.0) {
    r.put("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    r.put("6.0 meters recommended by Rollins, et al. (2005)");
  }

  // Fixed deflections for curves whose p150 stays below 15: metres in SI, inches otherwise.
  static constexpr double kSI[17] = {0,    0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                     0.075, 0.09, 0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
  static constexpr double kUS[17] = {0,   0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                     3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 5.905511856079102, 6.200787544250488};
  plot_line7(pt.x, 17, "Liq Sand", pt.i);
  for (int k = 1; k <= 17; ++k) {
    double yr;
    // When p150 reaches 15: fifteenths of y15 up to 14/15 y15, then y15 and 1.05 y15.
    if (cv.p150 >= 15.0)
      yr = k <= 15 ? (k - 1) * cv.y15 / 15.0 : (k == 16 ? cv.y15 : 1.05 * cv.y15);
    else
      yr = us_units() ? kUS[k - 1] : kSI[k - 1];
    const double y = pt.ymult * yr, p = pt.pmult * cv.p(yr);
    if (k == 1) {
      r.blank();
      r.line().text("        y, ").text(u.ComputationLength).text("            p, ").text(u.ForcePerLength).end();
      r.put("----------------    -----------------");
    }
    table_row(y, p);
    plot_line8(k, y, p, "Liq Sand");
  }
}

}  // namespace

// Public entry points: each runs one sweep of layer L with a fresh model of its kind.
void PY_Sand_Reese(int L) {
  ReeseModel model;
  py::sweep_layer(model, L);
}

void PY_API_Sand(int L) {
  APIModel model;
  py::sweep_layer(model, L);
}

void PY_Liquefied_Sand(int L) {
  LiquefiedModel model;
  py::sweep_layer(model, L);
}

}  // namespace kavro
