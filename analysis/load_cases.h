// The load-case iteration: for each pile-head load case, repeated linear
// solutions of the beam-column with the soil moduli of the p-y curves and
// the bending stiffness of the moment-curvature tables updated from the
// deflections between solutions, until the deflections stop changing.
//
// The analysis modes that solve the pile again (stiffness matrix, push-over,
// buckling, pile length) use the same steps:
//
//   HeadCondition hc{type, value1, value2, Q};
//   Prepare_Solution(L);                         // node table, layers, starting moduli,
//   if (stopped()) return;                       //   first p-y sweep
//   IterationResult r = Iterate_Solution(hc, k);  // solve, p-y and EI updates
//   if (stopped()) return;                       // Runtime Errors 11, 28 (when asked), model errors
//   if (r.end == IterationEnd::Converged) ...    // results: Compute_Node_Results()
#pragma once

#include <cmath>

#include "analysis/fd_solver.h"

namespace kavro {

// Pile-head condition and axial thrust of one solution series.
struct HeadCondition {
  int LoadType = 1;
  double Value1 = 0;  // V or Yt
  double Value2 = 0;  // M, S or k_theta
  double Q = 0;       // axial thrust, compression positive
};

enum class IterationEnd {
  Converged,         // |dYmax| <= tolerance after at least six solutions
  IterationLimit,    // the limit was reached first
  ExcessDeflection,  // |y(1)| reached the limit after iteration 10 without convergence
  NotANumber,        // y(1) or dYmax is not a number
  Stopped,           // a called routine stopped the run
};

struct IterationResult {
  IterationEnd end = IterationEnd::Stopped;
  int iterations = 0;  // solutions made
  // The plain iteration reached the iteration limit and the accelerated
  // continuation took over (see Iterate_Solution).
  bool accelerated = false;
};

// Warning registered when the plain iteration stalled at the iteration limit
// and the accelerated continuation converged.
inline constexpr int kWarnAcceleratedConvergence = -371;

// Fineness of the pile increments for the soil near the ground surface:
// beta = (Es/4EI)^(1/4) of the beam on an elastic foundation, with the
// largest soil modulus Es (and the bending stiffness EI of its node) among
// the nodes within one characteristic length 1/beta of the ground surface,
// in the node table as it stands: for a converged load case the secant
// moduli and bending stiffnesses of its solution, the springs the
// difference equations solved with (for a linear soil its modulus; the
// modulus of a nonlinear curve at zero deflection is no measure: Matlock's
// soft clay has an infinite one, capped). Against the closed-form beam on an
// elastic foundation the central differences are off by about
// 0.25 (beta h)^2 in head deflection and 0.37 (beta h)^2 in moment:
// 0.8 % and 1.2 % at beta h = 0.15, 2.0 % and 3.1 % at 0.285, 3.2 % and
// 4.8 % at 0.36, 22 % and 32 % at 1.0.
struct MeshFineness {
  double beta_h = 0;         // 0 when no node near the ground has soil
  double beta = 0, modulus = 0;
  int node = 0;               // node of that modulus
  int increments_needed = 0;  // increments that bring beta h to kMeshBetaH
};
MeshFineness Mesh_Fineness();

// Largest beta h accepted without warning 380 (errors up to about 2 % in
// deflection and 3.5 % in moment).
inline constexpr double kMeshBetaH = 0.3;
inline constexpr int kWarnCoarseMesh = -380;

// How Iterate_Solution reports.
struct IterationReporting {
  int case_number = 0;     // > 0: progress lines "Analysis Case k, Iteration ..." as in a load case
  bool nan_is_error = true;  // write Runtime Error 28 and stop on a not-a-number result
};

// The solver problem over the node table for a head condition: EI, soil
// moduli, the load term (soil-movement force when soil movements act),
// deflections, head soil movement, tip shear curve and head EI rule.
BeamColumnProblem Node_Table_Problem(const HeadCondition& hc);

// Node table for pile length L, node-to-layer assignment, cleared
// deflections and solver state, starting soil moduli and the first p-y
// sweep. In an LRFD run a combination number j > 0 puts the factored
// distributed load of combination j on the nodes (nothing is reported).
// May stop the run.
void Prepare_Solution(double pile_length, int lrfd_combination = 0);

// Convergence tolerance in use: the input value, or for a value that is not
// positive 0.000001 (US customary and generic units) or 2.54E-8 m (SI).
double fn_Convergence_Tolerance();

// Iterates one solution series from the prepared node table: selects the
// thrust index and initialises the bending stiffness, then solves, checks,
// updates the p-y moduli and the bending stiffness until convergence or a
// limit. Writes no failure message besides Runtime Error 28 (when asked).
//
// When the plain iteration reaches the iteration limit Nmax without meeting
// the tolerance, the series continues from where it stands for up to Nmax
// more solutions, extrapolating along the dominant mode of the changes:
// after every two plain solves whose changes are nearly parallel, the next
// point is the last solution plus c times its change, c = rho / (1 - rho)
// for a contracting mode (rho the ratio of the last two changes) or a
// growing number of changes for a drift (rho >= 1: a pile just beyond the
// peak of a softening p-y curve travelling toward a far solution). A jump
// whose next change exceeds the jump, or that lands beyond the deflection
// limit, is undone. The convergence test is the plain one (largest change
// of deflection of a solve), aimed at a change small enough to leave an
// error of about one tolerance, and the converged state is a solve's own
// output with the moduli it was solved with, as in the plain iteration. A series
// that converges this way writes a line to the runtime message file and
// registers warning 371; one that does not ends on the iteration limit as
// before. Runs whose plain iteration converges are not touched.
IterationResult Iterate_Solution(const HeadCondition& hc, const IterationReporting& rep);

// Slope, moment, shear and soil reaction at every node of the node table
// from the converged deflections.
void Compute_Node_Results(const HeadCondition& hc);

// The load case being analysed, for the results writer.
struct LoadCaseState {
  int k = 0;
  HeadCondition hc;
  int iterations = 0;
  bool converged = false;
  bool results_due = false;  // stopped on the iteration limit with its results still to write
};
extern LoadCaseState load_case;

// Head condition of load case k of the load-case table.
HeadCondition Load_Case_Head_Condition(int k);

// Equilibrium of the whole pile in a converged solution, from the node
// results: the head shear against the soil reactions, the distributed load
// and the tip shear (Force), and the moments of all of them about the pile
// tip (Moment), each with the imbalance allowed (see Check_Pile_Equilibrium).
struct PileEquilibrium {
  double Force = 0, ForceTolerance = 0;    // force units
  double Moment = 0, MomentTolerance = 0;  // moment units
  bool balanced() const {
    return std::fabs(Force) <= ForceTolerance && std::fabs(Moment) <= MomentTolerance;
  }
};

// Whole-pile equilibrium of the solution in the node table for head
// condition hc (node results computed). Summed with the weights the
// difference equations carry (trapezoidal: h, and h/2 at the head and the
// tip node), the equations of nodes 1 .. n+1 give exactly
//   V* = sum w (Es y - W) + Vt + M(n)/h (R(n+1) - R(n))/(2 R(n)),
//   M1 + L V* - sum w (L - x)(Es y - W) - Q (y(n+1) - y(1)) = 0,
// with V* the head shear the equations carry (the applied shear of a shear
// head, the computed head shear of a deflection head: fn_Head_Shear) and
// M1 the head moment. These are identities of the
// difference equations for the moduli the last solve used, which the
// converged state keeps, so a sound solution leaves only rounding: at most
// 3e-9 of the sum of the magnitudes of the terms over every example, test,
// regression and benchmark deck (500 increments give the most). The
// imbalance allowed is kEquilibriumTolerance of that sum, a margin of more
// than a thousand over rounding and far below any error that matters in
// an answer; a solution that lost the soil terms to rounding is out of
// balance by a fraction of the applied load. A pile very stiff in bending
// compared with its soil (EI/(Es h^4) of 1e10 and more) leaves rounding
// above that margin in double precision; Run_Load_Case then checks the
// same solution solved in quadruple precision before it refuses it.
inline constexpr double kEquilibriumTolerance = 1e-5;
PileEquilibrium Check_Pile_Equilibrium(const HeadCondition& hc);

// Runtime Error 71 for load case k (both files) and the stop.
void Write_Equilibrium_Failure(int k, const PileEquilibrium& e);

// Runtime Error 10 report: the limit, the last change measures and the
// tolerance, then the analysis of convergence performance (estimated
// iterations needed and advice on the iteration limit and tolerance).
// `made`: the iterations actually made (the plain ones and those of the
// accelerated continuation), from which the estimate counts on.
void Write_Convergence_Failure(int Nmax, int made, double dYmax, double delta, double tol);

// Load case k of the conventional analysis (or LRFD combination k): the
// iteration with its progress lines and Runtime Errors 9 and 10, the
// convergence line, the node results, and for a converged case the
// fineness of the increments (warning 380, once in a run, when beta h of
// its solution exceeds kMeshBetaH). A case of load type 4 that ends
// on the iteration limit stops the run with load_case.results_due set: its
// results are still to be written before the run ends.
void Run_Load_Case(int k);

}  // namespace kavro
