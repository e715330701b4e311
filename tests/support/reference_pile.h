// An independent reference for whole-pile analyses: a laterally loaded
// beam-column on nonlinear Winkler springs, solved by central finite
// differences as one banded system (all nodes, the two fictitious nodes above
// the head and the two below the tip) with partial pivoting, and iterated on
// the secant soil moduli until the deflections settle far below the engine's
// tolerance. It shares no code with the engine: the p-y curves of
// reference_py.h are written from the published formulas.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace kavro::reference {

struct PileProblem {
  double length = 0;   // computation length unit
  int increments = 100;
  double EI = 0;       // uniform bending stiffness
  double axial = 0;    // axial thrust, compression positive
  // Head condition: 1 shear V & moment M, 2 shear V & slope S, 3 shear V &
  // rotational stiffness k (M = k S), 4 deflection & moment, 5 deflection & slope.
  int head = 1;
  double v1 = 0, v2 = 0;
  // Secant soil modulus (force/length^2) at depth x below the pile head for a
  // deflection of the pile relative to the soil of y >= 0. Empty: no soil.
  std::function<double(double x, double y)> soil;
  // Lateral soil movement at depth x (empty: none).
  std::function<double(double x)> movement;
  // Distributed lateral load on the nodes (force/length), node 1 first; empty: none.
  std::vector<double> node_load;
  // Tip shear resistance: (tip displacement, shear force) points, ascending.
  std::vector<std::pair<double, double>> tip_shear;
  // Largest change of a deflection between two solutions at which the
  // iteration stops; 0: 1e-11 of the largest deflection.
  double tolerance = 0;
};

struct PileResponse {
  std::vector<double> x, y, M;  // node depths, deflections, moments (node 1 = head)
  double head_deflection = 0, head_slope = 0, head_moment = 0;
  double max_moment = 0;        // signed value of largest magnitude (shallowest on ties)
  double max_moment_depth = 0;
  int iterations = 0;
  bool converged = false;
};

PileResponse solve_pile(const PileProblem& p);

// The node-averaged distributed load of a piecewise-linear profile (depth,
// intensity) zero outside its points: the profile integrated over each node's
// tributary length, divided by that length.
std::vector<double> node_loads(const std::vector<std::pair<double, double>>& profile, double length, int increments);

}  // namespace kavro::reference
