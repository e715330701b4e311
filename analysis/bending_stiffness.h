// Nonlinear bending stiffness of the pile nodes: the secant stiffness M/phi
// of the moment-curvature tables at the node's current moment and
// curvature, interpolated between the two tables that bracket the axial
// thrust; elastic-plastic nodes turn plastic at their moment capacity.
#pragma once

#include "analysis/fd_solver.h"

namespace kavro {

// Index j of the moment-curvature tables for thrust q (kips in US customary
// units, kN otherwise): 1 at or below the first table thrust, the last at or
// above the last one, else T(j) <= q < T(j+1). 0 when there are no tables.
int fn_Thrust_Index(double q);

// Thrust q of the tables for an axial load Q in computation units.
double fn_Table_Thrust(double Q);

// Keeps the elastic EI the node table was built with (the stiffness the
// elastic and elastic-plastic nodes return to), then updates every node from
// the current deflections. Call once per solution series, after the node
// table is built and before the first solve.
void Initialize_Bending_Stiffness(const BeamColumnProblem& p);

// Recomputes EI of every node 1 .. n+1 in order from the deflections of
// p.y (p.Q selects the tables). Elastic sections keep their EI.
void Update_Bending_Stiffness(const BeamColumnProblem& p);

// Secant stiffness of section s on the table of thrust j at moment |M| and
// curvature phi (table units: kip-in and kip-in2 in US customary runs).
double fn_Table_EI(int s, int j, double M_table, double phi);

// Secant stiffness of section s on the mode table jm (mode_mct).
double fn_Mode_Table_EI(int s, int jm, double M_table, double phi);

// While an object of this type lives, the bending-stiffness update takes a
// nonlinear section's stiffness from the table computed at the solution's
// own thrust when the section has one (push-over, buckling); otherwise from
// the load-case tables as a load case does.
struct ModeTablesScope {
  ModeTablesScope();
  ~ModeTablesScope();
  ModeTablesScope(const ModeTablesScope&) = delete;
  ModeTablesScope& operator=(const ModeTablesScope&) = delete;
};

// True when some section has a mode table at axial load Q (computation
// units): a solution at Q is served by tables computed at its own thrust.
bool Mode_Tables_Serve(double Q);

// True when sliced section s has no mode table at axial load Q because Q
// lies beyond its axial capacity (it keeps the load-case tables there).
bool Mode_Table_Beyond_Capacity(int s, double Q);

// True when the section analysis of sliced section s at axial load Q
// failed (no neutral axis balances Q): it keeps the load-case tables there.
bool Mode_Table_Failed(int s, double Q);

// Nominal moment capacity of section s at axial load Q (computation units;
// in-lb in US customary runs): from the mode table at Q when the section has
// one, else from the load-case table the thrust index selects.
double fn_Section_Mn(int s, double Q);

}  // namespace kavro
