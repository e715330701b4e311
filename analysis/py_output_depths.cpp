// p-y curves at the output depths: after the first load case has converged,
// the p-y curve of the soil at every listed depth is printed to the report
// and written to the plot file by the layer's own model, at the deflections
// of that load case.
#include <string>

#include "analysis/analysis_modes.h"
#include "analysis/mode_support.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "soil/py_curve_set.h"
#include "soil/soil_profile.h"

namespace kavro {
namespace {

// Input Data Error No. 23 for output depth i, which lies above the ground
// surface. Depths are in computation length units.
void depth_above_ground(int i, double depth) {
  const double ground = pm.soil.GroundSurfaceDepth;
  const std::string_view unit = Unit_Text(pm.labels.ComputationLength);
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->put("**** Input Data Error No. 23 (This error is non-fatal) ****");
    u->blank();
    u->line().text("p-y curves cannot be generated at depth number ").i0(i).end();
    u->line().text("The specified depth is ").f(9, 3, depth).text(" ").text(unit).end();
    u->put("This depth is below the pile head and is above the ground surface for this problem.");
    u->blank();
    u->line().text("The ground surface elevation is ").f(9, 3, ground).text(" ").text(unit).text(" below the top of the pile.").end();
    u->blank();
  }
  Plot_Line_7_Output_Depth(depth, 0);
}

// True when output depth i lies in a layer whose model prints curves (the
// layer ranges of layer_nodes are ranges of output depths here). Frozen
// soil, an undefined model and a depth below the last layer give none.
bool depth_has_curve(int i) {
  const int nl = pm.soil.i_Number_of_Layers < kMaxLayers ? pm.soil.i_Number_of_Layers : kMaxLayers;
  for (int L = 1; L <= nl; ++L) {
    const int top = layer_nodes.i_TopNodeInLayer[L];
    if (top == 0 || i < top || i > layer_nodes.i_BottomNodeInLayer[L]) continue;
    const SoilModel m = layer_model(L);
    return m != SoilModel::None && m != SoilModel::MassiveRock;
  }
  return false;
}

}  // namespace

void PY_Curves_At_Output_Depths() {
  const int nd = pm.data.NumPYOutputDepths < kMaxPYOutputDepths ? pm.data.NumPYOutputDepths : kMaxPYOutputDepths;
  if (nd <= 0) {
    Plot_Line_6_None();
    return;
  }
  Plot_Line_6(nd);
  runtime_unit().put("Computing p-y curves for output at user-specified depths.");
  OutputUnit& r = report_unit();
  r.put(std::string(80, '-'));
  r.line().x(20).text("p-y Curves Reported for Specified Depths").end();
  r.put(std::string(80, '-'));

  // A depth above the ground surface has no soil to give a curve. The
  // message says so and the remaining depths are still printed: the error
  // does not stop the run (the depths are ascending, so these are the first
  // ones; each keeps its place in the plot file as a curve of no points).
  const double ground = pm.soil.GroundSurfaceDepth;
  for (int i = 1; i <= nd; ++i) {
    const double d = pm.data.PYOutput[i].PYOutputDepth;
    if (d < ground) depth_above_ground(i, d);
  }

  // Each depth at or below the ground surface lies in a layer; every layer
  // that holds depths prints their curves through its model.
  Assign_PY_Output_Depths_To_Layers(nd);
  if (!stopped()) Print_PY_Curves();
  // Record 6 promised a curve for every depth: a depth whose soil prints
  // none keeps its place as a curve of no points, so that the plot file
  // still holds the number of curves it announced.
  if (!stopped()) {
    for (int i = 1; i <= nd; ++i) {
      const double d = pm.data.PYOutput[i].PYOutputDepth;
      if (d >= ground && !depth_has_curve(i)) Plot_Line_7_Output_Depth(d, 0);
    }
  }
  // The node table of the load case again: its layer assignment.
  Assign_Nodes_To_Layers(nodes.NumNodes);
}

}  // namespace kavro
