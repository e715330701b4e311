/*
 * Evaluates every soil layer's p-y model from the top down, writing each node's soil modulus, or
 * printing curves at the output depths in print mode. sweep() keeps the per-solution state in
 * pyset and walks the layers. For each layer with a range it sets pyset's current node range and
 * dispatches the layer's model, and it counts rock-like layers so that the layers below them drop
 * the layering correction. On the first pass it can stop with the thin-layer error. load_point
 * fills a model's Point from a node or an output depth, keeping depth-only node values per memo
 * generation. Equivalent_Depth_Of_Layer turns the resistance integrals the upper layers wrote
 * earlier in the sweep into an equivalent top depth for the current layer, memoized per layer.
 */
#include "soil/py_curve_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <numbers>

#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "input/input_errors.h"
#include "model/same_bits.h"
#include "pile/nodes.h"
#include "soil/py_models.h"
#include "soil/py_sweep.h"
#include "soil/soil_coefficients.h"

namespace kavro {

PYCurveSetState pyset;
namespace py {
// Per-node depth-only values that load_point keeps; an entry counts only while its generation
// equals the node-property memo's generation.
Indexed<NodePoint, kNodeArraySize> node_points;
}

// Reset once per analysis: the -10000 sentinel is what sweep's thin-layer check reads as
// "equivalent depth never computed".
void Reset_Layering_State() {
  EquivalentTopDepth().fill(kEquivalentDepthUnset);
  LayerBelowExempt().fill(0);
}

namespace {

// The locating lines of runtime error 29: the line of the layer that holds
// no node, its thickness and the increment length.
void locate_thin_layer(int L) {
  const input::InputRecord where = input::kept_record("layer " + std::to_string(L));
  // No recorded input line for the layer: there is nothing to point at, so no locating lines are
  // written.
  if (where.line <= 0) return;
  const double thickness = pm.soil.XLayerBottom[L] - pm.soil.XLayerTop[L];
  const int increments = nodes.NumNodes - 1;
  // Example: PileLength 1200 with 101 nodes gives 100 increments of 12; a single node gives 0
  // increments, and the guard avoids dividing by zero.
  const double increment = increments > 0 ? nodes.PileLength / increments : 0.0;
  const std::string unit = input::trim_right(pm.labels.ComputationLength);
  char found[128], accepted[160];
  std::snprintf(found, sizeof found, "a layer %.6g %s thick, with pile increments of %.6g %s (%d increments)",
                thickness, unit.c_str(), increment, unit.c_str(), increments);
  std::snprintf(accepted, sizeof accepted,
                "a layer that holds a node (one at least an increment thick always does): more increments or a "
                "thicker layer");
  input::LocatingErrors locating(false);
  input::expect_at(where, "soil layer " + std::to_string(L) + ", its top and bottom depths", found, accepted);
  input::write_locating_lines();
}

// Each model reads its range from pyset.CurrentTopNode and pyset.CurrentBottomNode, which sweep
// sets just before this call.
void call_model(SoilModel m, int L) {
  switch (m) {
    case SoilModel::SoftClay: PY_Soft_Clay(L); break;
    case SoilModel::SoftClayJ: PY_Soft_Clay_J(L); break;
    case SoilModel::StiffClayFreeWater: PY_Stiff_Clay_Free_Water(L); break;
    case SoilModel::StiffClayNoWater: PY_Stiff_Clay_No_Water(L); break;
    case SoilModel::StiffClayNoWaterK: PY_Stiff_Clay_No_Water_K(L); break;
    case SoilModel::SandReese: PY_Sand_Reese(L); break;
    case SoilModel::APISand: PY_API_Sand(L); break;
    case SoilModel::LiquefiedSand: PY_Liquefied_Sand(L); break;
    case SoilModel::CementedSilt: PY_Cemented_Silt(L); break;
    case SoilModel::UserInput: PY_User_Input(L); break;
    case SoilModel::WeakRock: PY_Weak_Rock(L); break;
    case SoilModel::VuggyLimestone: PY_Vuggy_Limestone(L); break;
    case SoilModel::MassiveRock: PY_Massive_Rock(L); break;
    case SoilModel::Loess: PY_Loess(L); break;
    case SoilModel::Piedmont: PY_Piedmont(L); break;
    case SoilModel::ElasticSubgrade: PY_Elastic_Subgrade(L); break;
    case SoilModel::None: break;  // "Frz Soil" and the like: the nodes keep their modulus
  }
}

// Layers of rock (and of Piedmont soil and elastic subgrade) end the
// layering correction for every layer below them.
void update_exemption(SoilModel m, int L) {
  auto& exempt = LayerBelowExempt();
  switch (m) {
    case SoilModel::SoftClay:
    case SoilModel::SoftClayJ:
    case SoilModel::StiffClayFreeWater:
    case SoilModel::StiffClayNoWater:
    case SoilModel::StiffClayNoWaterK:
    case SoilModel::SandReese:
    case SoilModel::APISand:
    case SoilModel::LiquefiedSand:
    case SoilModel::CementedSilt:
    case SoilModel::Loess:
      // A soil layer is flagged only when a rock-like layer lies above it in this sweep, which
      // exempts it from the thin-layer check.
      if (pyset.RockAboveCount > 0) exempt[L] = -1;
      break;
    case SoilModel::WeakRock:
      // Weak rock flags itself as well as counting, unlike the group below.
      pyset.RockAboveCount += 1;
      exempt[L] = -1;
      break;
    case SoilModel::VuggyLimestone:
    case SoilModel::MassiveRock:
    case SoilModel::Piedmont:
    case SoilModel::ElasticSubgrade:
      // The check comes before the increment, so the first such layer is not flagged but every
      // layer below it is. Example: sand, vuggy limestone, clay gives flags 0, 0, -1.
      if (pyset.RockAboveCount > 0) exempt[L] = -1;
      pyset.RockAboveCount += 1;
      break;
    case SoilModel::UserInput:
    case SoilModel::None:
      break;
  }
}

void sweep(bool first_pass) {
  pyset.FirstPass = first_pass;
  // Reset so that layering_applies holds again from layer 1, since layers are counted afresh in
  // each sweep.
  pyset.RockAboveCount = 0;
  // The first sweep of a solution starts the memo of the depth-only values
  // that every later sweep of the solution reuses.
  if (first_pass && !pyset.PrintPyMode) Arm_Node_Property_Memo();
  // The destructor clears the memo node on every return path, including the early returns after a
  // stop.
  struct EndOfSweep {
    ~EndOfSweep() { Set_Property_Memo_Node(0); }
  } end_of_sweep;
  if (first_pass && !pyset.PrintPyMode) {
    // Each solution starts from the same state: a layer whose model writes
    // no integral (frozen soil, loess, ...) adds nothing to the layers below,
    // whatever an earlier run in the process left there.
    pyset.LayerPuIntegral.fill(0.0);
    pyset.LayerPuIntegralLiq.fill(0.0);
  }
  // The clamp keeps a negative or oversized layer count from indexing outside the layer tables.
  const int nl = std::clamp(pm.soil.i_Number_of_Layers, 0, kMaxLayers);
  for (int L = 1; L <= nl; ++L) {
    const SoilModel m = layer_model(L);
    const int top = layer_nodes.i_TopNodeInLayer[L];
    // top == 0 means the layer holds no node (or no output depth in print mode). The model is
    // skipped, but update_exemption still runs so the rock count stays right for the layers below.
    if (top != 0) {
      pyset.CurrentTopNode = top;
      pyset.CurrentBottomNode = layer_nodes.i_BottomNodeInLayer[L];
      call_model(m, L);
      if (stopped()) return;
    }
    update_exemption(m, L);
    // A layer below the first that holds no node although it starts above
    // the tip cannot take part in the layering correction.
    if (first_pass && !pyset.PrintPyMode && L > 1 && top == 0 && nodes.NumNodes >= 1 &&
        pm.soil.XLayerTop[L] < nodes.xv[nodes.NumNodes] && EquivalentTopDepth()[L] == kEquivalentDepthUnset &&
        LayerBelowExempt()[L] == 0) {
      Report_Layer_Too_Thin(L);
      locate_thin_layer(L);
      // The sweep ends at the first thin layer, so the layers below it are not evaluated.
      return;
    }
  }
  if (first_pass && !pyset.PrintPyMode) {
    // Only the first pass turns a NaN modulus into 0. In later passes, sweep_layer lets a model
    // with kChecksNaN stop the run instead.
    for (int m = 1; m <= nodes.NumNodes; ++m)
      if (std::isnan(nodes.SoilModulusEs[m])) nodes.SoilModulusEs[m] = 0.0;
  }
}

// Pile deflection at axial position d, linear between the bracketing nodes.
double deflection_at(double d) {
  const int nn = nodes.NumNodes;
  const double h = nodes.h;
  // With fewer than two nodes, or a spacing that is not positive (NaN included), the head
  // deflection stands for every depth.
  if (nn < 2 || !(h > 0.0)) return nn >= 1 ? nodes.y[1] : 0.0;
  int m = 1;
  // m = floor(d/h) + 1, clamped to 1..nn-1 so that node m+1 exists; the 1e6 cap keeps the int
  // conversion in range. Example: h = 12, d = 30 gives m = 3 and x0 = 24, so the result is y[3]
  // plus half the step to y[4]. Depths past the tip extrapolate the last interval.
  if (d > h) m = std::clamp(static_cast<int>(std::min(d / h, 1e6)) + 1, 1, nn - 1);
  const double x0 = (m - 1) * h;
  return nodes.y[m] + (d - x0) * (nodes.y[m + 1] - nodes.y[m]) / h;
}

}  // namespace

void Compute_PY_Curves(bool first_pass) { sweep(first_pass); }

void Print_PY_Curves() {
  // Print mode runs as a non-first pass, so the memo arming, the integral reset, the thin-layer
  // check and the NaN cleanup are all skipped.
  pyset.PrintPyMode = true;
  sweep(false);
  pyset.PrintPyMode = false;
}

namespace py {

void load_point(int L, int i, bool first, Point& pt) {
  pt.L = L;
  pt.i = i;
  pt.first = first;
  // An output depth is used as both the axial and the vertical position, with no soil movement;
  // yrel stays 0 because models print whole curves rather than evaluating one deflection.
  if (print_mode()) {
    Set_Property_Memo_Node(0);
    const double d = pm.data.PYOutput[i].PYOutputDepth;
    pt.s = d;
    pt.x = d;
    pt.y = deflection_at(d);
    pt.ys = 0.0;
    pt.z = pt.x - pm.soil.GroundSurfaceDepth;
    pt.b = PileWidthAtX(pt.s);
    pt.pmult = PMultiplier_At_X(pt.s);
    pt.ymult = YMultiplier_At_X(pt.s);
    pt.yrel = 0.0;
    return;
  }
  // The memo node must be set before the pile-property and multiplier calls below read it.
  Set_Property_Memo_Node(i);
  pt.s = nodes.x[i];
  pt.x = nodes.xv[i];
  pt.y = nodes.y[i];
  pt.ys = nodes.SoilMovementAtNode[i];
  const unsigned generation = Node_Property_Memo_Generation();
  // Caching needs an armed memo (nonzero generation) and a node inside the table.
  NodePoint* e = generation != 0 && i >= 1 && i <= kNodeArraySize ? &py::node_points[i] : nullptr;
  // The entry holds only if it came from this generation and the node has not moved.
  if (e != nullptr && e->generation == generation && e->s == pt.s && e->x == pt.x) {
    pt.z = e->z;
    pt.b = e->b;
    // Restores the last second width that the skipped property call would have left, unless that
    // call kept the old one.
    if (!e->kept_second) nodes.LastSecondWidth = e->second_width;
    pt.pmult = e->pmult;
    pt.ymult = e->ymult;
  } else {
    pt.z = pt.x - pm.soil.GroundSurfaceDepth;
    bool kept_second = false;
    const PileProperties pp = Node_Pile_Properties(i, kept_second);
    pt.b = pp.Width;
    pt.pmult = PMultiplier_At_X(pt.s);
    pt.ymult = YMultiplier_At_X(pt.s);
    if (e != nullptr) {
      *e = NodePoint{generation, pt.s, pt.x, pt.z, pt.b, pt.pmult, pt.ymult, pp.SecondWidth, kept_second};
    }
  }
  // Example: y = 0.5, ys = 0.1 and ymult = 2 give yrel = 0.2.
  pt.yrel = std::fabs(pt.y - pt.ys) / pt.ymult;
}

double corrected_depth(const Point& pt) {
  if (!layering_applies(pt.L)) return pt.z;
  const SoilLayers& s = pm.soil;
  // A small negative tolerance whose size depends on the unit system; a first or second layer
  // bottom below it switches to depths measured from the top of layer 1.
  const double tol = pm.options.IUNITS == kUnitsSI ? -2.54e-10 : -1e-8;
  if (s.XLayerBottom[1] < tol || s.XLayerBottom[2] < tol) return pt.x - s.XLayerTop[1];
  // Depth below the layer top plus the layer's equivalent top depth. Example: x = 240, top = 200
  // and equivalent depth 35 give 75.
  return pt.x - s.XLayerTop[pt.L] + EquivalentTopDepth()[pt.L];
}

void store_modulus_and_force(const Point& pt, double Es, bool movement_force) {
  nodes.SoilModulusEs[pt.i] = Es;
  // Without soil movements, the load term set at the start stays as it is.
  if (!soil_movements_given()) return;
  // A model whose curve ignores the soil movement (vuggy limestone) loads its
  // nodes with the distributed load alone; leaving the load term of the
  // starting modulus (50000 x movement) in place would push the pile with a
  // force no curve of the layer stands for.
  nodes.SoilMovementForce[pt.i] = (movement_force ? pt.ys * Es : 0.0) + nodes.DistributedLoad[pt.i];
}

namespace out {

bool us_units() { return pm.options.IUNITS == kUnitsUS; }

void title(std::string_view text) {
  OutputUnit& r = report_unit();
  r.blank(2);
  r.put(text);
  r.blank();
}

void int_line(std::string_view label, long long v, int width) {
  report_unit().line().text(label).tab(56).text("= ").i(width, v).end();
}

void real_line(std::string_view label, double v, int decimals, std::string_view unit) {
  fmt::Line& l = report_unit().line().text(label).tab(56).text("= ").f(12, decimals, v);
  if (!unit.empty()) l.text(" ").text(unit);
  l.end();
}

void depth_line(std::string_view label, double depth) {
  // US depths are divided by 12, from inches to the feet the header promises.
  if (us_units())
    real_line(label, depth / 12.0, 3, pm.labels.LargeLength);
  else
    real_line(label, depth, 3, pm.labels.ComputationLength);
}

void angle_line(std::string_view label, double radians) {
  report_unit().line().text(label).tab(56).text("= ").f(12, 3, radians * 180.0 / std::numbers::pi).text(" degrees").end();
}

void plot_line7(double depth, int points, std::string_view model, int curve) {
  Plot_Line_7(depth, points, model, curve);
}

void plot_line8(int k, double y, double p, std::string_view model) { Plot_Line_8(k, y, p, model); }

void table_header() {
  OutputUnit& r = report_unit();
  r.blank();
  r.line().tab(6).text("y, ").text(pm.labels.ComputationLength).tab(25).text("p, ").text(pm.labels.ForcePerLength).end();
  r.put("----------------    -----------------");
}

void table_row(double y, double p) { report_unit().line().x(3).num(y, 12).x(5).num(p, 12).end(); }

}  // namespace out
}  // namespace py

// ---- equivalent depth ----

namespace {

// Root of a*z + q*z^2 = F: the depth at which a resistance growing linearly
// from 2a (a = 3bc) accumulates F.
double quadratic_depth(double a, double q, double F) { return (std::sqrt(a * a + 4.0 * q * F) - a) / (2.0 * q); }

// Sand wedge coefficients shared by the sand and cemented-silt integrals.
struct SandWedge {
  double C1, C2, C3, xt;
};

// alpha = phi/2 and beta = 45 degrees + phi/2. xt, (C3 - C2)·b/C1, is where the integration below
// switches from the wedge expression to the constant deep term.
SandWedge sand_wedge(const EquivalentDepthInput& in) {
  const double phi = in.phi;
  const double alpha = phi / 2.0;
  const double beta = std::numbers::pi / 4.0 + phi / 2.0;
  const double tb = std::tan(beta), tb2 = tb * tb;
  SandWedge w;
  w.C1 = tb * (std::tan(alpha) * tb2 +
               in.K0 * (std::tan(phi) * std::sin(beta) * (1.0 + 1.0 / std::cos(alpha)) - std::tan(alpha)));
  w.C2 = tb2 - in.Ka;
  const double tb4 = tb2 * tb2;
  w.C3 = tb4 * tb2 + in.K0 * std::tan(phi) * tb4 - in.Ka;
  w.xt = (w.C3 - w.C2) * in.b / w.C1;
  return w;
}

double sand_equivalent_depth(const EquivalentDepthInput& in, double F, bool silt) {
  const bool cyclic = pm.options.LoadingIsCyclic;
  const SandWedge w = sand_wedge(in);
  const double b = in.b, g = in.gamma, c = in.c;
  // The wedge region is integrated in 500 equal steps. Silt takes rectangles with an added
  // cohesion term; sand takes trapezoids through pprev.
  const double dz = w.xt / 500.0;
  double Fk = 0.0, Fprev = 0.0, pprev = 0.0;
  for (int k = 1; k <= 500; ++k) {
    const double z = k * dz;
    const double r = z / b;
    const double A = Sand_A(r, cyclic);
    const double wedge = A * g * b * b * (w.C1 * r * r + w.C2 * r);
    Fprev = Fk;
    if (silt) {
      const double pk = (g * b + 0.5 * c) * z + wedge + 3.0 * b * c;
      Fk = Fprev + pk * dz;
    } else {
      Fk = Fprev + (pprev + wedge) * dz / 2.0;
      pprev = wedge;
    }
    // Once the running integral passes F, the crossing is interpolated within the step. Example:
    // Fprev = 8, Fk = 12 and F = 10 return z - dz/2.
    if (Fk > F) return z - dz * (Fk - F) / (Fk - Fprev);
  }
  const double deep = double(0.88f) * w.C3 * g * b * in.zn;
  // Past xt the remaining resistance is spread at the constant deep rate per unit depth.
  return w.xt + (F - Fk) / (silt ? deep + 9.0 * b * c : deep);
}

double stiff_clay_free_water_depth(const EquivalentDepthInput& in, double F) {
  const bool cyclic = pm.options.LoadingIsCyclic;
  const double b = in.b, c = in.c, ca = in.ca, g = in.gamma;
  const double k283 = double(2.83f);
  const double Xr = (11.0 * c - 2.0 * ca) * b / (g * b + k283 * ca);
  // Fifty steps up to Xr. Beyond Xr, the last step's factor f is reused for the remainder.
  const double dz = Xr / 50.0;
  double Fk = 0.0, Fprev = 0.0, f = 0.0;
  for (int k = 1; k <= 50; ++k) {
    const double z = k * dz;
    const double As = Stiff_Clay_As(z / b), Ac = Stiff_Clay_Ac(z / b);
    f = cyclic ? double(0.936f) * Ac - double(0.4182f) * As
               : 0.5 * std::sqrt(6.0 * As) - double(0.411f) - 0.75 * As;
    Fprev = Fk;
    Fk = Fprev + dz * f * ((g * z + 2.0 * ca) * b + k283 * z * ca);
    if (Fk > F) return z - dz * (Fk - F) / (Fk - Fprev);
  }
  return Xr + (F - Fk) / (11.0 * c * f * b);
}

}  // namespace

namespace {

// The same input, bit for bit (a zero's sign and a NaN's payload included).
bool same_input(const EquivalentDepthInput& a, const EquivalentDepthInput& b) {
  return a.model == b.model && same_bits(a.b, b.b) && same_bits(a.c, b.c) && same_bits(a.gamma, b.gamma) &&
         same_bits(a.ca, b.ca) && same_bits(a.J, b.J) && same_bits(a.phi, b.phi) && same_bits(a.K0, b.K0) &&
         same_bits(a.Ka, b.Ka) && same_bits(a.zn, b.zn);
}

}  // namespace

double Equivalent_Depth_Of_Layer(int L, const EquivalentDepthInput& in) {
  if (L < 1 || L > kMaxLayers) return 0.0;
  // Resistance of all the layers above.
  double F = 0.0;
  for (int k = 1; k < L; ++k) {
    // A layer whose static integral is under the small threshold takes the liquefied-sand
    // substitute, which is written back into the table.
    if (pyset.LayerPuIntegral[k] < double(0.01f)) pyset.LayerPuIntegral[k] = pyset.LayerPuIntegralLiq[k];
    F += pyset.LayerPuIntegral[k];
    if (F > 1e20) F = 100.0;
  }

  // The depth is a function of the first node's values, F, the loading
  // type and the depths of the layer top and the ground surface: the sweeps
  // of one solution (a generation of the node-property memo) that find the
  // same ones take the depth the first computed.
  struct Kept {
    unsigned generation = 0;
    EquivalentDepthInput in;
    double F = 0, top = 0, surface = 0, zeq = 0;
    bool cyclic = false;
  };
  // One entry per layer, kept across calls and solutions; the generation check decides whether an
  // entry is current.
  static Indexed<Kept, kMaxLayers> kept;
  // Generation 0 in print mode disables both reading and writing the memo.
  const unsigned generation = pyset.PrintPyMode ? 0u : Node_Property_Memo_Generation();
  Kept& memo = kept[L];
  const double top = pm.soil.XLayerTop[L], surface = pm.soil.GroundSurfaceDepth;
  if (generation != 0 && memo.generation == generation && same_input(memo.in, in) && same_bits(memo.F, F) &&
      same_bits(memo.top, top) && same_bits(memo.surface, surface) && memo.cyclic == pm.options.LoadingIsCyclic) {
    // A memo hit still stores the depth, so EquivalentTopDepth matches what a full computation
    // would leave.
    EquivalentTopDepth()[L] = memo.zeq;
    return memo.zeq;
  }

  const bool cyclic = pm.options.LoadingIsCyclic;
  const double b = in.b, c = in.c, g = in.gamma, ca = in.ca;
  double zeq = 0.0;
  switch (in.model) {
    case SoilModel::SoftClay: {
      // Xr is the transition depth, and Fr the resistance accumulated down to it, scaled for
      // cyclic loading. Smaller F is solved in the quadratic range unless the layer top already
      // lies deeper than Xr below the surface, in which case the true depth is used.
      const double Xr = 6.0 * b * c / (g * b + 0.5 * c);
      double Fr = ((3.0 * c + 0.5 * Xr * g) * b + 0.25 * Xr * c) * Xr;
      if (cyclic) Fr *= double(0.72f);
      if (F <= Fr) {
        const double d = pm.soil.XLayerTop[L] - pm.soil.GroundSurfaceDepth;
        zeq = d <= Xr ? quadratic_depth(3.0 * b * c, (0.5 * c + b * g) / 2.0, F) : d;
      } else {
        zeq = Xr + (F - Fr) / (cyclic ? 6.4901227951049805 * b * c : 9.0 * b * c);
      }
      break;
    }
    case SoilModel::SoftClayJ: {
      const double J = in.J;
      const double Xr = 6.0 * b * c / (J * c + g * b);
      double Fr = ((3.0 * c + J * Xr * g) * b + 0.25 * Xr * c) * Xr;
      if (cyclic) Fr *= double(0.72f);
      if (F <= Fr)
        zeq = quadratic_depth(3.0 * b * c, 0.25 * c + 0.5 * b * g, F);
      else
        zeq = Xr + (F - Fr) / (cyclic ? 9.0 * b * c * double(0.72f) : 9.0 * b * c);
      break;
    }
    case SoilModel::StiffClayNoWater:
    case SoilModel::StiffClayNoWaterK: {
      const double Xr = (9.0 * c - 3.0 * ca) * b / (0.5 * ca + g * b);
      const double Fr = ((0.25 * Xr + 3.0 * b) * ca + 0.5 * g * Xr * b) * Xr;
      if (F <= Fr)
        zeq = quadratic_depth(3.0 * b * ca, 0.25 * ca + 0.5 * g * b, F);
      else
        zeq = Xr + (F - Fr) / (9.0 * b * c);
      break;
    }
    case SoilModel::StiffClayFreeWater:
      zeq = stiff_clay_free_water_depth(in, F);
      break;
    case SoilModel::SandReese:
    case SoilModel::APISand:
      zeq = sand_equivalent_depth(in, F, false);
      break;
    case SoilModel::CementedSilt:
      zeq = sand_equivalent_depth(in, F, true);
      break;
    default:
      // Other models leave the stored value unchanged and write no memo entry.
      return EquivalentTopDepth()[L];  // the other models take no layering correction
  }
  EquivalentTopDepth()[L] = zeq;
  // Memo entries are written only while the node-property memo is armed.
  if (generation != 0) memo = Kept{generation, in, F, top, surface, zeq, pm.options.LoadingIsCyclic};
  return zeq;
}

void Set_Starting_Soil_Moduli() {
  const double ground = pm.soil.GroundSurfaceDepth;
  nodes.y.fill(0.0);
  for (int m = 1; m <= nodes.NumNodes; ++m) {
    // Nodes above the ground surface get 0 and all others 50000. Each node's load term is the
    // modulus times its soil movement plus its distributed load.
    nodes.SoilModulusEs[m] = ground > nodes.xv[m] ? 0.0 : 50000.0;
    nodes.SoilMovementForce[m] = nodes.SoilModulusEs[m] * nodes.SoilMovementAtNode[m] + nodes.DistributedLoad[m];
  }
  const int nl = std::clamp(pm.soil.i_Number_of_Layers, 0, kMaxLayers);
  for (int L = 1; L <= nl; ++L) {
    // Only vuggy-limestone layers that hold nodes are evaluated here, because that model replaces
    // the starting load term of its nodes.
    if (layer_model(L) != SoilModel::VuggyLimestone || layer_nodes.i_TopNodeInLayer[L] == 0) continue;
    pyset.CurrentTopNode = layer_nodes.i_TopNodeInLayer[L];
    pyset.CurrentBottomNode = layer_nodes.i_BottomNodeInLayer[L];
    PY_Vuggy_Limestone(L);
    if (stopped()) return;
  }
}

}  // namespace kavro
