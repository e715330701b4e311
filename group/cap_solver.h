// The rigid cap of a plane pile group: three displacements (horizontal u,
// vertical w, rotation theta) at which the head forces of the piles balance
// each load case, found by Newton's method with the piles' tangent
// stiffness from finite differences of the single-pile analyses.
//
// Axes and signs: x along the cap (the piles' positions), z downward; u
// positive toward +x, w positive downward (settlement), theta positive
// clockwise with x to the right and z down (a positive theta lowers the
// heads at x > 0). A pile of batter b (radians) has its axis along
// (-sin b, cos b) and its lateral direction (cos b, sin b): the engine's
// head deflection y and shear V are positive along the latter; its head
// slope is -theta; its head moment M (EI y'') is the couple the cap puts on
// the head, clockwise positive.
//
// Computation units: in, lb, in-lb, rad (US customary); m, kN, kN-m, rad (SI).
#pragma once
#include <string>
#include <vector>

#include "engine/pile_model.h"
#include "group/description.h"

namespace kavro::group {

struct PileResult {
  double axial_force = 0;        // compression positive
  double axial_displacement = 0; // along the axis, into the ground positive
  double head_shear = 0;         // perpendicular to the axis, along the lateral direction
  double head_moment = 0;        // clockwise positive
  double head_deflection = 0;    // perpendicular to the axis
  double head_rotation = 0;      // clockwise positive (the cap's rotation for a fixed head)
  double max_moment = 0, max_moment_depth = 0;  // signed moment of largest magnitude, its position along the pile
  PileProfiles profiles;
};

struct LoadResult {
  std::string name;
  std::string status;   // "converged", "not converged", "pile failed"
  std::string message;  // for a load case that did not converge: why, with the pile named
  // Warnings of the answer, each naming its pile: an axial force outside the
  // thrusts of its deck's bending stiffness tables.
  std::vector<std::string> notes;
  double u = 0, w = 0, theta = 0;
  // Applied load minus the sum of the piles' head forces on the cap.
  double residual_horizontal = 0, residual_vertical = 0, residual_moment = 0;
  int iterations = 0;      // Newton iterations
  int pile_analyses = 0;   // single-pile analyses made
  std::vector<PileResult> piles;
};

struct GroupResult {
  int exit_status = 0;   // 0 normal, 1 warnings, 2 input error, 3 otherwise
  std::string error;     // input error or failure of the whole analysis
  bool warnings = false; // a pile's deck or analysis registered a warning
  std::vector<LoadResult> loads;
};

// Newton iteration limits and tolerances (see docs/groups.md).
inline constexpr int kMaxNewtonIterations = 40;
inline constexpr double kForceTolerance = 1e-4;  // residual, as a fraction of the force scale
inline constexpr double kDisplacementTolerance = 1e-4;  // last correction, as a fraction of the displacement

// p-multiplier of a pile in row `row` (1: the leading row, facing the
// direction of the horizontal load; 2: the second; 3 and beyond: the rest)
// of rows `spacing` pile widths apart, center to center in the direction
// of loading: the AASHTO LRFD bridge design code, 7th edition (2014),
// Article 10.7.2.4, Table 10.7.2.4-1 (from Hannigan et al. 2006): at 3B
// 0.8, 0.4, 0.3; at 5B 1.0, 0.85, 0.7; linear in between; wider spacings
// take the 5B values. NaN for a spacing below 3B, which the table does not cover.
double AASHTO_P_Multiplier(int row, double spacing);

// Loads every pile's deck (files of the loading under `work_dir`), checks
// the layout and solves every load case.
GroupResult Solve_Group(const Description& d, const std::string& work_dir);

}  // namespace kavro::group
