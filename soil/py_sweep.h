// What every p-y model shares: the point a curve is built for (a pile node
// in analysis mode, an output depth in print mode), the depth used for the
// curve, storing the modulus, the layer integral, and the report and plot
// pieces of print mode. A model supplies a small curve type answering p(y)
// and a model type that builds it for one point; sweep_layer() runs the
// per-point procedure over the current range of a layer.
//
// A model type M provides
//   using Curve = ...;                                 // built per point
//   void build(const Point&, Curve&);                  // may stop the run
//   double modulus(const Point&, const Curve&) const;  // secant Es at pt.yrel
//   void not_a_number(const Point&, const Curve&);     // stops with the model's error
//   void integrate(const Point&, const Curve&);        // layer integral, per node
//   void print(const Point&, const Curve&);            // print mode block
//   static constexpr bool kChecksNaN, kWritesMovementForce;
// and may provide, to take later sweeps of a solution from what the first
// kept (see KeptCurves below),
//   const Curve* kept_curve(const Point&);             // the kept curve, or null
//   int sweep_kept_range(int L, int from, int last);   // nodes from..last in one pass
//   Step step_kept(int L, int i);                      // the whole step of node i
#pragma once

#include <cmath>
#include <string_view>

#include "base/errors.h"
#include "base/output_unit.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "soil/py_curve_set.h"
#include "soil/soil_profile.h"

namespace kavro::py {

struct Point {
  int L = 0;           // soil layer
  int i = 0;           // node number, or output-depth number (the curve number) in print mode
  bool first = false;  // first point of the layer's range
  double s = 0;        // position along the pile axis
  double x = 0;        // vertical depth below the pile head
  double z = 0;        // depth below the ground surface
  double b = 0;        // pile width
  double pmult = 1.0;  // p-multiplier
  double ymult = 1.0;  // y-multiplier
  double y = 0;        // pile deflection (its sign picks the sloping-ground side)
  double ys = 0;       // soil movement
  double yrel = 0;     // |y - ys| / ymult, where the curve is evaluated
};

inline bool print_mode() { return pyset.PrintPyMode; }

// Fills a point of layer L: node i in analysis mode, output depth i in print mode.
void load_point(int L, int i, bool first, Point& pt);

// Depth-only values of node i's point, kept for the sweeps of one solution
// (valid for the node-property memo's generation).
struct NodePoint {
  unsigned generation = 0;
  double s = 0, x = 0, z = 0, b = 0, pmult = 1.0, ymult = 1.0;
  double second_width = 0;    // SecondWidth of the pile-property call
  bool kept_second = false;   // that call kept nodes.LastSecondWidth
};
extern Indexed<NodePoint, kNodeArraySize> node_points;

// load_point for a node of analysis mode whose values an earlier sweep of
// the solution kept; false (nothing done) when there are none.
inline bool load_kept_point(int L, int i, bool first, Point& pt) {
  const unsigned generation = Node_Property_Memo_Generation();
  if (generation == 0 || print_mode() || i < 1 || i > kNodeArraySize) return false;
  const NodePoint& e = node_points[i];
  if (e.generation != generation || e.s != nodes.x[i] || e.x != nodes.xv[i]) return false;
  Set_Property_Memo_Node(i);
  pt.L = L;
  pt.i = i;
  pt.first = first;
  pt.s = e.s;
  pt.x = e.x;
  pt.z = e.z;
  pt.b = e.b;
  pt.pmult = e.pmult;
  pt.ymult = e.ymult;
  pt.y = nodes.y[i];
  pt.ys = nodes.SoilMovementAtNode[i];
  if (!e.kept_second) nodes.LastSecondWidth = e.second_width;
  pt.yrel = std::fabs(pt.y - pt.ys) / pt.ymult;
  return true;
}

// The layering correction applies to layers below the first while no rock
// (or similar) layer lies above in this sweep.
inline bool layering_applies(int L) { return L > 1 && pyset.RockAboveCount == 0; }
// The equivalent depth is recomputed at the first node of such a layer in
// analysis mode; print mode uses the stored value.
inline bool equivalent_depth_due(const Point& pt) {
  return !print_mode() && pt.first && layering_applies(pt.L);
}
// Depth used for the curve by a model with the layering correction, from
// the stored equivalent depth of the layer top (true depth when it does
// not apply).
double corrected_depth(const Point& pt);

// Sign of v with a dead band: +1, -1 or 0.
inline int sign_of(double v, double tol) { return v > tol ? 1 : (v < -tol ? -1 : 0); }

// Writes Es of the node and, with soil movements, its load term.
void store_modulus_and_force(const Point& pt, double Es, bool movement_force);
inline void store_modulus(const Point& pt, double Es, bool movement_force) {
  if (!pm.options.UseSoilMovement) {  // no soil movements: the modulus alone
    nodes.SoilModulusEs[pt.i] = Es;
    return;
  }
  store_modulus_and_force(pt, Es, movement_force);
}

// Standard layer integral of the static ultimate resistance: reset at the
// first node, trapezoids of width h after it. pu_prev carries the previous
// node's value.
inline void add_layer_pu(const Point& pt, double pu, double& pu_prev) {
  if (pt.first)
    pyset.LayerPuIntegral[pt.L] = 0.0;
  else
    pyset.LayerPuIntegral[pt.L] += (pu_prev + pu) * nodes.h / 2.0;
  pu_prev = pu;
}

// Outcome of a model's whole step at a node from kept values.
enum class Step { NotKept, Done, Stopped };

template <class Model>
void sweep_layer(Model& model, int L) {
  const int top = pyset.CurrentTopNode, bottom = pyset.CurrentBottomNode;
  const int cap = print_mode() ? kMaxPYOutputDepths : kNodeArraySize;
  if (top < 1) return;
  // The modulus at the node's deflection, its storing and the layer integral;
  // false when the run stops.
  auto apply = [&model](const Point& pt, const typename Model::Curve& curve) {
    const double Es = model.modulus(pt, curve);
    if constexpr (Model::kChecksNaN) {
      if (std::isnan(Es) && !pyset.FirstPass) {
        model.not_a_number(pt, curve);
        return false;
      }
    }
    store_modulus(pt, Es, Model::kWritesMovementForce);
    model.integrate(pt, curve);
    return true;
  };
  Point pt;  // every field is written for each node
  const int last = bottom < cap ? bottom : cap;
  for (int i = top; i <= last; ++i) {
    // A model may take the rest of the layer after its first node in one
    // pass from what an earlier sweep of the solution kept; it hands back
    // the first node it did not take.
    if constexpr (requires { model.sweep_kept_range(L, i, last); }) {
      if (i == top + 1) {
        i = model.sweep_kept_range(L, i, last);
        if (i > last) break;
      }
    }
    // A model may take the whole step of a node (not the layer's first) from
    // what an earlier sweep of the solution kept.
    if constexpr (requires { model.step_kept(L, i); }) {
      if (i != top) {
        const Step st = model.step_kept(L, i);
        if (st == Step::Done) continue;
        if (st == Step::Stopped) return;
      }
    }
    if (!load_kept_point(L, i, i == top, pt)) load_point(L, i, i == top, pt);
    // A model may hand back the curve it built for the node in an earlier
    // sweep of the solution, when nothing it depends on has changed.
    if constexpr (requires { model.kept_curve(pt); }) {
      if (const typename Model::Curve* kept = model.kept_curve(pt)) {
        if (!apply(pt, *kept)) return;
        continue;
      }
    }
    typename Model::Curve curve;
    model.build(pt, curve);
    if (stopped()) return;
    if (print_mode()) {
      model.print(pt, curve);
      if (stopped()) return;
      continue;
    }
    if (!apply(pt, curve)) return;
  }
}

// ---- print mode: report block and plot records ----
namespace out {

bool us_units();
// Two blank lines, the title, one blank line.
void title(std::string_view text);
// "label" ... "= " at column 56, then the value field and the unit.
void int_line(std::string_view label, long long v, int width = 12);
void real_line(std::string_view label, double v, int decimals = 3, std::string_view unit = {});
// A depth: feet in US customary units, the computation length otherwise.
void depth_line(std::string_view label, double depth);
// An angle given in radians, printed in degrees.
void angle_line(std::string_view label, double radians);
// Plot record 7 of a curve (depth, number of points, curve number) and
// record 8 of its point k, labelled for the 8-character model name.
void plot_line7(double depth, int points, std::string_view model, int curve);
void plot_line8(int k, double y, double p, std::string_view model);
// The point-table header of the clay models and its dashed line.
void table_header();
// A row: 3 blanks, y, 5 blanks, p (adaptive fields of width 12).
void table_row(double y, double p);

}  // namespace out

// ---- curves kept for the sweeps of a solution ----
//
// Within one generation of the node-property memo a node's depth-only values
// do not change, so the curve a model builds for it depends on them and on a
// few values of the sweep alone: the layering correction in force, the
// layer's subgrade moduli (read from the soil table, where the models write
// their defaults) and, on sloping ground, the side the pile moves to (each
// model states its own rule for the side). A model keeps the curve its first
// sweep built for each node after its layer's first (that node computes the
// layer's equivalent depth and is always built) and hands it back while the
// key still holds.
//
// The nodes after a layer's first that a sweep builds in order under one
// key make the layer's plan: the later sweeps take them in one pass
// (run_kept_range) from a compact record per node when the key of the layer
// is unchanged and nothing of the sweep depends on the node's deflection
// (no sloping-ground side, no soil movement). A plan also serves the
// solutions that follow (the next load case, push-over step, ...) from their
// first sweep on, while every input of its curves is the same (see plan()).
struct CurveKey {
  bool layering = false;        // the layering correction applies
  double equivalent_depth = 0;  // the layer's equivalent depth, when it applies
  double k_top = 0, k_bottom = 0;  // the layer's subgrade moduli in the soil table
  int side = 0;                 // sloping-ground side in the model's own terms (0 on level ground)
  double extra = 0;             // any other value of the sweep the model's curve reads
  bool operator==(const CurveKey&) const = default;
};

// The part of the key shared by every node of layer L in a sweep.
inline CurveKey layer_curve_key(int L) {
  CurveKey k;
  k.layering = layering_applies(L);
  if (k.layering) k.equivalent_depth = EquivalentTopDepth()[L];
  k.k_top = pm.soil.kTopOfLayer[L];
  k.k_bottom = pm.soil.kBottomOfLayer[L];
  return k;
}

// The compact record of a node for the one-pass sweeps of a model whose
// curve alone gives the modulus: the curve, the node's multipliers, its term
// of the layer integral and whether it registers a warning at every
// evaluation (with `c`, a value the warning depends on).
template <class Curve>
struct KeptRecord {
  Curve curve;
  double pmult = 1.0, ymult = 1.0;
  double pu = 0;
  bool warns = false;
  double c = 0;
};

// Site: what the model's build leaves for a node (its Curve type).
// Fast: the compact record of the one-pass sweeps, with at least
//   double pmult, ymult;  // multipliers of the node
//   double pu;            // the node's term of the layer integral
//   bool warns;           // the node registers a warning at every evaluation
template <class Site, class Fast>
class KeptCurves {
 public:
  struct Entry {
    unsigned generation = 0;
    int L = 0;
    int variant = 0;  // which model of a class built it
    double s = 0;     // position along the pile it was built for
    double x = 0, z = 0, b = 0;
    CurveKey key;
    bool at_node = false;  // b_AtNode as the build left it (models that call fn_c)
    Site site;
  };
  struct Plan {
    unsigned generation = 0;
    unsigned epoch = 0;   // Curve_Inputs_Epoch of the solution that built it
    int top = 0, bottom = 0;
    int next = 0;         // node expected next
    int variant = 0;
    bool ok = false;
    bool any_warns = false;  // a node of the plan registers a warning at every evaluation
    CurveKey key;
  };

  // The site kept for the point under `key`, or null.
  const Entry* find(const Point& pt, int variant, const CurveKey& key) {
    Entry* e = slot(pt);
    if (e == nullptr || e->L != pt.L || e->variant != variant || e->x != pt.x || e->z != pt.z || e->b != pt.b ||
        !(e->key == key))
      return nullptr;
    return e;
  }

  // Keeps what the build of the point produced (nothing for a layer's first
  // point, in print mode or with the memo disarmed) and notes it in the
  // layer's plan.
  void remember(const Point& pt, int variant, const CurveKey& key, bool at_node, const Site& site, const Fast& fast) {
    Entry* e = slot(pt);
    if (e == nullptr) return;
    e->L = pt.L;
    e->variant = variant;
    e->s = pt.s;
    e->x = pt.x;
    e->z = pt.z;
    e->b = pt.b;
    e->key = key;
    e->at_node = at_node;
    e->site = site;
    note_in_plan(pt, *e, fast);
  }

  // The plan of nodes from..last of layer L (the nodes after its first), or
  // null when the one-pass sweep does not apply to them. The plan of an
  // earlier solution (the last load case, push-over step, ...) serves this
  // one when every input of its curves is the same: the soil, lengths,
  // analysis data and options (one epoch), and each node's position, depth
  // and pile width.
  const Plan* plan(int L, int from, int last, int variant, const CurveKey& key) {
    const unsigned g = Node_Property_Memo_Generation();
    if (g == 0 || print_mode() || pm.options.UseSoilMovement || L < 1 || L > kMaxLayers) return nullptr;
    Plan& P = plans_[L];
    if (!P.ok || P.variant != variant || P.top != from - 1 || P.bottom != last || P.next != last + 1 ||
        !(P.key == key))
      return nullptr;
    if (P.generation != g) {
      if (P.epoch == 0 || P.epoch != Curve_Inputs_Epoch()) return nullptr;
      for (int i = from; i <= last; ++i) {
        const Entry& e = entries_[i];
        if (e.s != nodes.x[i] || e.x != nodes.xv[i] || e.b != nodes.Properties[i].Width) return nullptr;
      }
      P.generation = g;
    }
    return &P;
  }

  const Fast& fast(int i) const { return fast_[i]; }
  const Entry& entry(int i) const { return entries_[i]; }

 private:
  Entry* slot(const Point& pt) {
    const unsigned g = Node_Property_Memo_Generation();
    if (g == 0 || print_mode() || pt.first || pt.i < 1 || pt.i > kNodeArraySize) return nullptr;
    Entry& e = entries_[pt.i];
    if (e.generation != g) {
      e = Entry{};
      e.generation = g;
    }
    return &e;
  }

  void note_in_plan(const Point& pt, const Entry& e, const Fast& fast) {
    if (pt.L < 1 || pt.L > kMaxLayers) return;
    Plan& P = plans_[pt.L];
    const unsigned g = e.generation;
    if (P.generation != g || P.top != pyset.CurrentTopNode || P.bottom != pyset.CurrentBottomNode ||
        P.variant != e.variant) {
      P = Plan{};
      P.generation = g;
      P.epoch = Curve_Inputs_Epoch();
      P.top = pyset.CurrentTopNode;
      P.bottom = pyset.CurrentBottomNode;
      P.next = P.top + 1;
      P.variant = e.variant;
      P.ok = true;
      P.key = e.key;
    }
    const NodePoint& np = node_points[pt.i];
    if (!P.ok || pt.i != P.next || !(e.key == P.key) || np.generation != g || np.s != pt.s || np.x != pt.x ||
        np.pmult != pt.pmult || np.ymult != pt.ymult || fast.pmult != pt.pmult || fast.ymult != pt.ymult) {
      P.ok = false;
      return;
    }
    fast_[pt.i] = fast;
    P.any_warns |= fast.warns;
    ++P.next;
  }

  Indexed<Entry, kNodeArraySize> entries_;
  Indexed<Fast, kNodeArraySize> fast_;
  Indexed<Plan, kMaxLayers> plans_;
};

// The loop of run_kept_range: moduli and the layer integral of nodes
// from..last, up to the first modulus that is not a number. Without Warns
// (no node of the plan registers a warning) the loop holds no call.
template <bool Warns, class Model, class Tables>
int kept_moduli(Model& model, const Tables& t, int from, int last, double& integral, double& pu_prev) {
  const double h = nodes.h;
  double sum = integral, prev = pu_prev;
  const auto* fi = &t.fast(from);
  int i = from;
  for (; i <= last; ++i, ++fi) {
    const auto& f = *fi;
    const double yrel = std::fabs(nodes.y[i] - nodes.SoilMovementAtNode[i]) / f.ymult;
    const double Es = model.fast_modulus(f, yrel);
    if (std::isnan(Es)) break;
    if constexpr (Warns) {
      if (f.warns) model.replay(f);  // as the node-by-node path registers them, node by node
    }
    nodes.SoilModulusEs[i] = Es;
    sum += (prev + f.pu) * h / 2.0;
    prev = f.pu;
  }
  integral = sum;
  pu_prev = prev;
  return i;
}

// Nodes from..last of layer L in one pass from their plan P: the moduli
// (model.fast_modulus(f, yrel), a pure function of the kept record) and the
// layer integral as the node-by-node path computes them, with the warnings a
// node registers at every evaluation (model.replay(f)), and, with `tail`, the
// part of the integral below the layer's bottom node. Leaves the state that
// path leaves behind after the last node taken (memo node, second width,
// pu_prev) and hands back the first node not taken: the node whose modulus
// is not a number, for the node-by-node path to take (and report), or
// last + 1.
template <class Model, class Tables>
int run_kept_range(Model& model, const Tables& t, const typename Tables::Plan& P, int L, int from, int last,
                   bool tail, double& pu_prev_io) {
  double integral = pyset.LayerPuIntegral[L];
  double pu_prev = pu_prev_io;
  const int i = P.any_warns ? kept_moduli<true>(model, t, from, last, integral, pu_prev)
                            : kept_moduli<false>(model, t, from, last, integral, pu_prev);
  if (i == from) return from;
  if (tail && i > last && last == pyset.CurrentBottomNode)
    integral += (pm.soil.XLayerBottom[L] - nodes.x[last]) * pu_prev;
  pyset.LayerPuIntegral[L] = integral;
  pu_prev_io = pu_prev;
  Set_Property_Memo_Node(i - 1);
  // The second width of the last node whose pile-property call sets it.
  for (int j = i - 1; j >= from; --j) {
    if (!nodes.PropertiesKeptSecond[j]) {
      nodes.LastSecondWidth = nodes.Properties[j].SecondWidth;
      break;
    }
  }
  return i;
}

}  // namespace kavro::py
