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
#pragma once

#include <cmath>
#include <string_view>

#include "analysis/nodes.h"
#include "engine/errors.h"
#include "engine/output_unit.h"
#include "model/problem_model.h"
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
}  // namespace kavro::py
