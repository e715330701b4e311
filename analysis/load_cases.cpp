#include "analysis/load_cases.h"

#include <cmath>
#include <string>
#include <utility>

#include "analysis/bending_stiffness.h"
#include "analysis/case_results.h"
#include "analysis/lrfd.h"
#include "analysis/mode_support.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "base/warnings.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "soil/py_curve_set.h"
#include "soil/soil_profile.h"

namespace kavro {

LoadCaseState load_case;

namespace {

bool us_units() { return pm.options.IUNITS == kUnitsUS; }
bool si_units() { return pm.options.IUNITS == kUnitsSI; }
const std::string& length_unit() { return pm.labels.ComputationLength; }

// ---------------------------------------------------------------- messages

// The values of an iteration's progress line, after its "Y(top) =" label.
void progress_values(fmt::Line& line, double y1) {
  line.e(12, 4, y1)
      .text(", dYmax =")
      .e(12, 4, fd.dYmax)
      .text(", Node ")
      .i0(fd.dYmaxNode)
      .text(", Delta dYmax =")
      .e(12, 4, fd.DeltadYmax)
      .end();
}

// `last` is the last iteration the series may make: the iterations after
// last - 5 are also written to the report.
void progress_lines(int k, int it, int last) {
  const double y1 = nodes.y[1];
  progress_values(runtime_unit().line().text("Analysis Case ").i0(k).text(",").tab(20).text("Iteration ").i0(it)
                      .text(",").tab(36).text("Y(top) ="),
                  y1);
  // The last iterations before the limit are also written to the report.
  if (it > last - 5)
    progress_values(report_unit().line().text("For Analysis Case ").i0(k).text(", Iteration ").i0(it).text(",")
                        .tab(37).text(" Y(top) ="),
                    y1);
}

void not_a_number_error(int it) {
  OutputUnit& r = report_unit();
  r.put("**** Runtime Error No. 28 ****");
  r.blank();
  if (std::isnan(nodes.y[1]))
    r.line().text("Top deflection is Not-A-Number after iteration ").i0(it).end();
  else
    r.line().text("Maximum change in deflection is Not-A-Number after iteration ").i0(it).end();
  // Set directly: the ending lines of the run report the error number.
  pm.FatalErrorValue = 228;
}

// The results of a converged case are all finite numbers; otherwise (input
// values that overflow the computations) runtime error 61 names the first
// quantity that is not, its node and its load case, before anything of the
// case is written.
bool node_results_finite(int k) {
  struct Quantity {
    const char* name;
    const Indexed<double, kNodeArraySize>* values;
  };
  const Quantity quantities[] = {{"bending moment", &nodes.M}, {"shear force", &nodes.V}, {"slope", &nodes.S},
                                 {"soil reaction", &nodes.p},   {"soil modulus", &nodes.SoilModulusEs},
                                 {"bending stiffness", &nodes.EI}};
  for (int m = 1; m <= nodes.NumNodes; ++m) {
    const char* bad = std::isfinite(nodes.y[m]) ? nullptr : "deflection";
    for (const Quantity& q : quantities)
      if (!bad && !std::isfinite((*q.values)[m])) bad = q.name;
    if (!bad) continue;
    for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
      u->blank(2);
      u->put("**** Runtime Error No. 61 ****");
      u->blank();
      u->line().text("Problem:  The computed ").text(bad).text(" of load case ").i0(k).text(" at node ").i0(m)
          .text(" (").e(12, 4, nodes.x[m]).text(" ").text(length_unit()).text(" below the pile head)").end();
      u->put("          is not a finite number (NaN or an infinity).");
      u->blank();
      u->put("Solution:  Values of the input far beyond those of a real pile overflow the computations.");
      u->put("           Check the magnitudes and units of the input values.");
      u->blank();
    }
    stop_runtime_error(61);
    return false;
  }
  return true;
}

void excess_deflection_error() {
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank(2);
    u->put("**** Runtime Error No. 9 ****");
    u->blank();
    u->put("An error in the analysis was detected by the program.  ");
    u->blank();
    u->put("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    u->blank();
    u->line().text("The computed deflection of the pile head is ").e(12, 4, nodes.y[1]).text(" ").text(length_unit()).end();
    u->blank();
    u->line()
        .text("The specified excess deflection limit is    ")
        .e(12, 4, pm.options.MaxDeflection)
        .text(" ")
        .text(length_unit())
        .end();
    u->blank();
    u->put("This error may be due to overloading the pile or bad input data.");
    u->blank();
    u->put("Solution:  Please check input values for pile loading and soil properties for accuracy ");
    u->blank();
    u->put("and/or increase the diameter and/or length of the pile if necessary.");
    u->blank();
  }
  stop_runtime_error(9);
}

void advice_A(double dYmax, bool si, bool nan_branch) {
  OutputUnit& r = report_unit();
  const char* limit = si ? "0.00000254 meters" : "0.0001 inches";
  r.put("The current value for convergence tolerance is less than the recommended upper limit of ");
  r.line().text(limit).text(", so a solution is possible if the convergence tolerance is raised to a value ").end();
  r.line().text("greater than ").e(12, 4, dYmax).text(" ").text(length_unit()).text(".").end();
  if (si && nan_branch)
    r.put("It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
  else
    r.line().text("It is recommended that the convergence tolerance not be raised above ").text(limit).text(".").end();
}

void advice_B() {
  report_unit().lines({"The analysis of convergence performance found that it is not likely that a ",
                       "solution can be obtained by changing the solution criteria for this problem. ",
                       "However, the maximum number of iterations is less than 1000, so a solution ",
                       "may be obtained by raising the maximum number of iterations to 1000.", ""});
}

void advice_C() {
  report_unit().lines({"The analysis of convergence performance found that it is not possible to obtain a ",
                       "solution by changing the solution criteria for this problem. This indicates that  ",
                       "the pile is loaded above its structural and/or geotechnical capacity."});
}

}  // namespace

void Write_Convergence_Failure(int Nmax, int made, double dYmax, double delta, double tol) {
  OutputUnit& r = report_unit();
  const std::string& unit = length_unit();
  r.blank(2);
  r.put("------------------------------------");
  r.put("  ****  Runtime Error No. 10  ****  ");
  r.put("------------------------------------");
  r.blank();
  r.line().text("The analysis failed to converge within the limit of ").i0(Nmax).text(" iterations.").end();
  r.blank();
  r.line().text("Maximum change in nodal deflections                      = ").e(12, 4, dYmax).text(" ").text(unit).end();
  r.blank();
  r.line().text("Maximum change in nodal deflections from prior iteration = ").e(12, 4, delta).text(" ").text(unit).end();
  r.blank();
  r.line().text("Specified convergence tolerance on nodal deflections     = ").e(12, 4, tol).text(" ").text(unit).end();
  r.blank();
  r.lines({"-----------------------------------------------------------------------------",
           "         Analysis of Convergence Performance and Recommendations for         ",
           "         Modification of Iterations Limit and Convergence Tolerance          ",
           "-----------------------------------------------------------------------------", "",
           "The following recommendations are made on the basis of an analysis of ",
           "convergence performancefor the last analysis. ", ""});

  // The change falls by about delta per iteration: it reaches the tolerance
  // (dYmax - tol)/delta iterations after the last one made.
  const double estimate = std::fabs(made + (dYmax - tol) / delta);
  const bool us = us_units(), si = si_units();
  if (!std::isfinite(estimate)) {
    r.put("The estimated number of iterations needed to obtain a solution cannot be computed.");
    r.put("for the current convergence limit values.");
    r.blank();
    if (us && tol < 0.0001 && Nmax <= 1000 && dYmax < 0.0001) advice_A(dYmax, false, true);
    if (si && tol < 2.54E-6 && dYmax < 2.54E-6) advice_A(dYmax, true, true);
    return;
  }
  // Truncated to an integer; beyond the integer range the estimate only
  // needs to read as "more than 1000".
  const long long N = estimate < 1e15 ? static_cast<long long>(estimate) : 999999999999999LL;
  r.put("The estimated number of iterations needed to obtain a solution for the current convergence ");
  r.line().text("tolerance value is ").i0(N).text(" iterations.").end();
  r.blank();
  if (!us && !si) return;
  const double limit = us ? 0.0001 : 2.54E-6;
  if (tol < limit && (si || Nmax <= 1000)) {
    if (N < 1000) {
      r.put("A solution may be possible by increasing the maximum number of iterations to above this value.");
    } else if (N > 1000) {
      r.put(us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
               : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
      r.put("solution can only be obtained if the convergence tolerance is increased in value.");
      r.blank();
    }
    if (dYmax < limit) advice_A(dYmax, si, false);
  }
  if (dYmax >= limit) {
    if (N < 1000 && Nmax < 1000)
      advice_B();
    else if (Nmax >= 1000 || N > 1000)
      advice_C();
  }
}

double fn_Convergence_Tolerance() {
  const double tol = pm.options.ConvergenceTolerance;
  if (tol > 0.0) return tol;
  return si_units() ? 2.54E-8 : 0.000001;
}

HeadCondition Load_Case_Head_Condition(int k) {
  // An LRFD combination is analysed from the same table: the LRFD analysis
  // enters each combination's factored shear, moment and thrust as a load
  // case of type 1.
  if (k < 1 || k > kMaxLoadCases) return {};
  const Loading& L = pm.loads;
  return {L.LoadType[k], L.LoadValue1[k], L.LoadValue2[k], L.AxialThrust[k]};
}

BeamColumnProblem Node_Table_Problem(const HeadCondition& hc) {
  BeamColumnProblem p;
  p.n = nodes.NumIncrements;
  p.h = nodes.h;
  p.Q = hc.Q;
  p.LoadType = hc.LoadType;
  p.LoadValue1 = hc.Value1;
  p.LoadValue2 = hc.Value2;
  p.HeadSoilMovement = nodes.SoilMovementAtNode[1];
  const int s2 = nodes.NumNodes >= 2 ? nodes.Section[2] : 1;
  const int type2 = s2 >= 1 && s2 <= kMaxSections ? pm.pile.Section[s2].SectionType : 0;
  p.AdjustHeadEI = !(type2 == 11 || type2 == 12);
  p.y = &nodes.y;
  p.EI = node_ref(nodes.EI);
  p.Es = node_ref(nodes.SoilModulusEs);
  p.W = soil_movements_given() ? node_ref(nodes.SoilMovementForce) : node_ref(nodes.DistributedLoad);
  if (pm.options.UseTipShear && pm.data.NumTipShearPoints > 0) {
    p.NumTipShearPoints = pm.data.NumTipShearPoints < kMaxTipShearPoints ? pm.data.NumTipShearPoints
                                                                          : kMaxTipShearPoints;
    p.TipShearDisplacement = &pm.data.TipShearDisplacement[1];
    p.TipShearForce = &pm.data.TipShearForce[1];
  }
  return p;
}

namespace {

void prepare_nodes(double pile_length) {
  Build_Node_Table(pile_length);
  Assign_Nodes_To_Layers(nodes.NumNodes);
}

void prepare_soil() {
  Reset_Beam_Column(fd);
  Set_Starting_Soil_Moduli();
  if (stopped()) return;
  Compute_PY_Curves(true);
}

}  // namespace

void Prepare_Solution(double pile_length, int lrfd_combination) {
  prepare_nodes(pile_length);
  if (stopped()) return;
  if (lrfd_combination > 0 && pm.options.UseLRFD) LRFD_Distributed_Loads(lrfd_combination, false);
  prepare_soil();
}

namespace {

// ------------------------------------- continuation by dominant-mode jumps
//
// When the secant iteration stalls, its changes are dominated by one slow
// mode: the deflection of the upper pile settling as the secant stiffness of
// a cracking section or of a softening clay settles (the change falls by a
// per cent or so per iteration), or, for a pile loaded just beyond the peak
// of a softening p-y curve, a drift through a bottleneck (the change stays
// the same or grows for hundreds of iterations while the pile travels from
// the deflection of the peak to a far solution on the residual branch). In
// both the changes of successive solves point the same way, and the
// remaining path is extrapolated along the last change f:
//   x = g + c f,
// g the output of the last solve. With rho the ratio of the last two
// changes (projected one on the other), c = rho / (1 - rho) when rho < 1
// (the sum of the geometric series of the changes still to come, Aitken's
// delta-squared applied to the dominant mode) and, when rho >= 1 (a
// drift), a step of kDriftStart changes that doubles after every accepted
// drift jump. A jump is taken only after two plain solves have let the
// faster modes, which the jump excites, die out, and when the last two
// changes are nearly parallel; it is never longer than half the largest
// deflection. A jump whose following change exceeds the jump itself, or
// that lands beyond the deflection limit or at a solve without a number, is
// undone: the iteration goes on plainly from the point before it, and the
// jump factors are cut to a quarter.
//
// Anderson mixing of the last few changes (a multi-secant method) was the
// first choice: it serves the slow settling of cracking sections well, but
// near the peak of a softening curve it seeks the least change rather than
// a zero change and wanders about the bottleneck of the drift, where the
// change is least and no solution lies; there the plain iteration needed
// 400 iterations and Anderson mixing did not get through in 100 more.
//
// All work space is fixed in size.

constexpr int kVec = kNodeArraySize + 2;  // nodes -1 .. kNodeArraySize
constexpr double kDriftStart = 8.0;       // first drift jump, in changes
constexpr double kMaxFactor = 256.0;      // longest jump, in changes
constexpr double kParallel = 0.95;        // cosine of the last two changes for a jump
constexpr int kSettle = 3;                // solves since the last jump before the next

struct ContinuationState {
  int len = 0;                  // entries in use: nodes -1 .. n+2
  double x[kVec]{};             // input deflections of the current solve
  double g[kVec]{};             // output of the last accepted solve
  double f[kVec]{}, f0[kVec]{}; // changes of the last two accepted solves
  double best_x[kVec]{};        // input of the accepted solve with the least change
};
ContinuationState cs;

void restore_deflections(const double* from) {
  for (int i = 0; i < cs.len; ++i) nodes.y[i - 1] = from[i];
}

void accelerated_convergence_message(int Nmax, int total, bool to_report) {
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    if (u == &report_unit() && !to_report) continue;
    u->blank();
    u->put("**** Warning - Slow Convergence ****");
    u->line().text("The plain iteration stalled at the limit of ").i0(Nmax)
        .text(" iterations; an accelerated iteration converged after ").i0(total).text(" iterations in all.").end();
    u->blank();
  }
  Register_Warning(kWarnAcceleratedConvergence);
}

// The continuation after the plain iteration reached the limit with the
// changes d_prev, d_last of its last two solves. Its target is stricter
// than the tolerance: a change d left by an iteration that contracts by rho
// per step means an error of about d / (1 - rho), so a creeping iteration
// (rho = 0.987) whose change just meets the tolerance is still some 75
// tolerances from its answer; the continuation aims at the change
// tol (1 - rho) that leaves an error of about one tolerance (1 - rho taken
// between 0.01 and 1 from the plain iteration's last two changes). When
// the target is out of reach (the secant stiffness of a cracking section or
// of soft clay at very small deflections is not smooth, so changes stop
// falling at some level), the best point found is solved once more and
// accepted when its change is within the tolerance itself, as a plain
// iteration would have accepted it.
IterationResult accelerated_continuation(const BeamColumnProblem& p, const IterationReporting& rep,
                                         IterationResult r, double d_prev, double d_last_plain) {
  const double tol = fn_Convergence_Tolerance();
  const int Nmax = pm.options.MaxIterations;
  const double Ymax = pm.options.MaxDeflection;
  double one_minus_rho = d_prev > 0.0 ? 1.0 - d_last_plain / d_prev : 0.0;
  if (!(one_minus_rho >= 0.01)) one_minus_rho = 0.01;
  if (one_minus_rho > 1.0) one_minus_rho = 1.0;
  const double target = tol * one_minus_rho;
  r.accelerated = true;
  const int len = p.n + 4;
  cs.len = len;
  double best_d = 0.0;
  bool have_best = false;
  int settled = 0;          // accepted solves since the last jump
  bool jumped = false;      // the point of this solve came from a jump
  double jump_len = 0.0;    // largest entry of the last jump
  double max_factor = kMaxFactor;
  double drift = kDriftStart;
  for (int i = 0; i < len; ++i) cs.g[i] = nodes.y[i - 1];
  auto converged = [&](int it) {
    r.end = IterationEnd::Converged;
    r.iterations = it;
    accelerated_convergence_message(Nmax, it, rep.case_number > 0);
    return r;
  };
  for (int it = Nmax + 1; it <= 2 * Nmax; ++it) {
    r.iterations = it;
    for (int i = 0; i < len; ++i) cs.x[i] = nodes.y[i - 1];
    Solve_Beam_Column(p, it, fd);
    if (stopped()) return r;
    const double y1 = nodes.y[1];
    const double d = std::fabs(fd.dYmax);
    const bool nan = std::isnan(y1) || std::isnan(d);
    if (nan && !jumped) {
      r.end = IterationEnd::NotANumber;
      if (rep.nan_is_error) not_a_number_error(it);
      return r;
    }
    if (rep.case_number > 0) progress_lines(rep.case_number, it, 2 * Nmax);
    if (!nan && d <= target) return converged(it);
    const bool beyond = !(std::fabs(y1) < Ymax);
    if (beyond && !jumped) {  // a plain step beyond the limit: as in the plain iteration
      r.end = IterationEnd::ExcessDeflection;
      return r;
    }
    const bool undo = jumped && (nan || beyond || d > jump_len);
    jumped = false;
    if (!undo && (!have_best || d < best_d)) {
      have_best = true, best_d = d;
      for (int i = 0; i < len; ++i) cs.best_x[i] = cs.x[i];
    }
    if (it == 2 * Nmax) break;
    if (undo) {
      restore_deflections(cs.g);
      max_factor *= 0.25;
      drift *= 0.25;
      if (drift < 1.0) drift = 1.0;
      settled = 0;
    } else {
      for (int i = 0; i < len; ++i) {
        const double g = nodes.y[i - 1];
        cs.f0[i] = cs.f[i];
        cs.f[i] = g - cs.x[i];
        cs.g[i] = g;
      }
      ++settled;
      if (settled >= kSettle) {
        double ff = 0.0, f0f0 = 0.0, ff0 = 0.0, fmax = 0.0, ymax = 0.0;
        for (int i = 0; i < len; ++i) {
          ff += cs.f[i] * cs.f[i];
          f0f0 += cs.f0[i] * cs.f0[i];
          ff0 += cs.f[i] * cs.f0[i];
          fmax = std::fmax(fmax, std::fabs(cs.f[i]));
          ymax = std::fmax(ymax, std::fabs(cs.g[i]));
        }
        const double cosine = ff > 0.0 && f0f0 > 0.0 ? ff0 / std::sqrt(ff * f0f0) : 0.0;
        const double rho = f0f0 > 0.0 ? ff0 / f0f0 : 0.0;
        double c = 0.0;
        bool is_drift = false;
        if (rho < 1.0) drift = kDriftStart;  // contracting: a later drift starts afresh
        if (cosine >= kParallel && rho > 0.0) {
          if (rho < 1.0) {
            c = rho / (1.0 - rho);
          } else {
            c = drift;
            is_drift = true;
          }
          if (c > max_factor) c = max_factor;
          if (fmax > 0.0 && c * fmax > 0.5 * ymax) c = 0.5 * ymax / fmax;
        }
        if (c >= 1.0 && std::isfinite(c)) {
          for (int i = 0; i < len; ++i) nodes.y[i - 1] = cs.g[i] + c * cs.f[i];
          jumped = true;
          jump_len = c * fmax;
          settled = 0;
          if (is_drift) drift = std::fmin(2.0 * drift, max_factor);
        }
      }
    }
    Compute_PY_Curves(false);
    if (stopped()) return r;
    Update_Bending_Stiffness(p);
  }
  if (have_best && best_d <= tol) {
    // The best point, solved again with its own moduli and stiffness.
    restore_deflections(cs.best_x);
    Compute_PY_Curves(false);
    if (stopped()) return r;
    Update_Bending_Stiffness(p);
    const int it = 2 * Nmax + 1;
    Solve_Beam_Column(p, it, fd);
    if (stopped()) return r;
    const double d = std::fabs(fd.dYmax);
    if (rep.case_number > 0) progress_lines(rep.case_number, it, it);
    if (!std::isnan(nodes.y[1]) && d <= tol) return converged(it);
  }
  r.end = IterationEnd::IterationLimit;
  return r;
}

}  // namespace

MeshFineness Mesh_Fineness() {
  MeshFineness f;
  const int nn = nodes.NumNodes, n = nodes.NumIncrements;
  if (n < 1 || nn < 2) return f;
  const double h = nodes.h, ground = pm.soil.GroundSurfaceDepth;
  double kmax = 0.0, beta = 0.0;
  for (int m = 1; m <= nn; ++m) {
    const double below = nodes.xv[m] - ground;
    if (below < 0.0) continue;
    // The soil within one characteristic length 1/beta of the ground
    // surface decides the response of the pile head; deeper soil (a stiff
    // layer far down) hardly moves.
    if (beta > 0.0 && below > 1.0 / beta) break;
    const double Es = nodes.SoilModulusEs[m], EI = nodes.EI[m];
    if (!(Es > 0.0) || !(EI > 0.0) || !std::isfinite(Es) || !std::isfinite(EI)) continue;
    const double b = std::pow(Es / (4.0 * EI), 0.25);
    if (b > beta) beta = b, kmax = Es, f.node = m;
  }
  if (!(beta > 0.0)) return f;
  f.beta = beta;
  f.modulus = kmax;
  f.beta_h = beta * h;
  // beta h is proportional to h = L/n.
  const double needed = std::ceil(n * f.beta_h / kMeshBetaH);
  f.increments_needed = needed > 1e9 ? 1000000000 : static_cast<int>(needed);
  return f;
}

namespace {

// Warning 380, once in a run: the report (before the results of the load
// case that found it) and the runtime message file.
void check_mesh(int k) {
  if (warning_counter(kWarnCoarseMesh) != 0) return;
  const MeshFineness f = Mesh_Fineness();
  if (!(f.beta_h > kMeshBetaH)) return;
  const std::string_view length = Unit_Text(pm.labels.ComputationLength);
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank();
    u->put("**** Warning - Pile Increments Too Long for the Soil Stiffness ****");
    u->line().text("Load case ").i0(k).text(": beta*h = ").f(6, 3, f.beta_h).text(" with beta = (Es/4EI)^0.25 = ")
        .e(11, 4, f.beta).text(" /").text(length).text(" (Es = ").e(11, 4, f.modulus).text(" at node ").i0(f.node)
        .text(") and h = ").e(11, 4, nodes.h).text(" ").text(length).text(".").end();
    u->line().text("Above beta*h = 0.3 the finite-difference results lose accuracy (beyond 2 % in deflection and 3 % in")
        .end();
    if (f.increments_needed <= kMaxIncrements)
      u->line().text("moment). ").i0(f.increments_needed).text(" pile increments (now ").i0(nodes.NumIncrements)
          .text(") bring beta*h to 0.3 or below.").end();
    else
      u->line().text("moment). ").i0(f.increments_needed).text(" pile increments (now ").i0(nodes.NumIncrements)
          .text(") would bring beta*h to 0.3, more than the ").i0(kMaxIncrements).text(" allowed.").end();
    u->blank();
  }
  Register_Warning(kWarnCoarseMesh);
}

}  // namespace

IterationResult Iterate_Solution(const HeadCondition& hc, const IterationReporting& rep) {
  IterationResult r;
  const BeamColumnProblem p = Node_Table_Problem(hc);
  if (p.n < 4 || p.n > kMaxIncrements) return r;
  Initialize_Bending_Stiffness(p);
  const double tol = fn_Convergence_Tolerance();
  const int Nmax = pm.options.MaxIterations;
  const double Ymax = pm.options.MaxDeflection;
  double d_prev = 0.0;  // change of the previous solve
  for (int it = 1;; ++it) {
    r.iterations = it;
    Solve_Beam_Column(p, it, fd);
    if (stopped()) return r;
    const double y1 = nodes.y[1];
    const double d = std::fabs(fd.dYmax);
    if (std::isnan(y1) || std::isnan(d)) {
      r.end = IterationEnd::NotANumber;
      if (rep.nan_is_error) not_a_number_error(it);
      return r;
    }
    if (rep.case_number > 0) progress_lines(rep.case_number, it, Nmax);
    if (d <= tol) {
      if (it > 5) {
        r.end = IterationEnd::Converged;
        return r;
      }
    } else if (it > 10 && std::fabs(y1) >= Ymax) {
      r.end = IterationEnd::ExcessDeflection;
      return r;
    }
    Compute_PY_Curves(false);
    if (stopped()) return r;
    Update_Bending_Stiffness(p);
    if (it + 1 > Nmax) return accelerated_continuation(p, rep, r, d_prev, d);
    d_prev = d;
  }
}

PileEquilibrium Check_Pile_Equilibrium(const HeadCondition& hc) {
  PileEquilibrium e;
  const BeamColumnProblem p = Node_Table_Problem(hc);
  const int n = p.n, v = n + 1;
  if (n < 4 || n > kMaxIncrements) return e;
  const double h = p.h, Q = p.Q, L = nodes.x[v];
  const DeflectionArray& y = nodes.y;
  const auto& R = nodes.EI;
  const auto& M = nodes.M;
  // Head shear and moment as the results give them: the applied shear of a
  // shear head (the head condition makes the equations carry it), the
  // computed reaction of a deflection head.
  double Vh = hc.Value1, Mh = hc.Value2;
  if (hc.LoadType == 4 || hc.LoadType == 5) Vh = nodes.V[1];
  if (hc.LoadType == 2 || hc.LoadType == 3 || hc.LoadType == 5) Mh = M[1];
  const double tip_corr = R[v - 1] != 0.0 ? M[v - 1] * (R[v] - R[v - 1]) / (2.0 * R[v - 1] * h) : 0.0;
  const double Vs = Vh;
  const double Vt = nodes.V[v];
  double F = Vs - Vt - tip_corr, Mo = Mh + L * Vs - Q * (y[v] - y[1]);
  double SF = std::fabs(Vs) + std::fabs(Vt) + std::fabs(tip_corr);
  double SM = std::fabs(Mh) + L * std::fabs(Vs) + std::fabs(Q) * (std::fabs(y[v]) + std::fabs(y[1]));
  for (int m = 1; m <= v; ++m) {
    const double w = (m == 1 || m == v) ? 0.5 * h : h;
    const double arm = L - nodes.x[m];
    const double ry = p.Es[m] * y[m], load = p.W[m];
    F -= w * (ry - load);
    Mo -= w * arm * (ry - load);
    SF += w * (std::fabs(ry) + std::fabs(load));
    SM += w * arm * (std::fabs(ry) + std::fabs(load));
  }
  e.Force = F;
  e.Moment = Mo;
  e.ForceTolerance = kEquilibriumTolerance * SF;
  e.MomentTolerance = kEquilibriumTolerance * SM;
  return e;
}

void Write_Equilibrium_Failure(int k, const PileEquilibrium& e) {
  const std::string force(Unit_Text(pm.labels.Force)), moment(Unit_Text(pm.labels.Moment));
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank(2);
    u->put("**** Runtime Error No. 71 ****");
    u->blank();
    u->line().text("Problem:  The results of load case ").i0(k).text(" do not satisfy the equilibrium of the whole pile.").end();
    u->line().text("          Head shear against soil reactions, distributed load and tip shear: imbalance = ")
        .e(12, 4, e.Force).text(" ").text(force).text(" (allowed ").e(12, 4, e.ForceTolerance).text(")").end();
    u->line().text("          Moments about the pile tip:                                         imbalance = ")
        .e(12, 4, e.Moment).text(" ").text(moment).text(" (allowed ").e(12, 4, e.MomentTolerance).text(")").end();
    u->put("          The finite-difference solution lost its accuracy; its results are not printed.");
    u->blank();
    u->put("Solution: Check the bending stiffness, the soil properties and the loads for values far beyond");
    u->put("          those of a real pile, and try another number of pile increments.");
    u->blank();
  }
  stop_runtime_error(71);
}

void Compute_Node_Results(const HeadCondition& hc) {
  const BeamColumnProblem p = Node_Table_Problem(hc);
  if (p.n < 4 || p.n > kMaxIncrements) return;
  Recover_Node_Results(p, fd, node_ref(nodes.S), node_ref(nodes.M), node_ref(nodes.V));
  // Soil reaction: the spring force on the deflection relative to the soil,
  // which moves by sm when soil movements act. The distributed lateral load
  // acts on the pile, not in the soil, and is not part of the reaction.
  const bool movement = soil_movements_given();
  for (int m = 1; m <= nodes.NumNodes; ++m) {
    const double Es = nodes.SoilModulusEs[m], y = nodes.y[m];
    double reaction = movement ? -Es * (y - nodes.SoilMovementAtNode[m]) : -Es * y;
    if (std::isnan(reaction) && y == 0.0) reaction = 0.0;
    nodes.p[m] = reaction;
  }
}

void Run_Load_Case(int k) {
  load_case = LoadCaseState{};
  load_case.k = k;
  if (k < 1 || k > kMaxLoadCases) return;
  prepare_nodes(pm.pile.PileLength);
  if (stopped()) return;
  if (pm.options.UseLRFD) LRFD_Distributed_Loads(k);
  runtime_unit().line().text("Computing lateral response of pile for load number ").i0(k).end();
  prepare_soil();
  if (stopped()) return;

  const HeadCondition hc = Load_Case_Head_Condition(k);
  load_case.hc = hc;
  const IterationResult r = Iterate_Solution(hc, {k, true});
  load_case.iterations = r.iterations;
  switch (r.end) {
    case IterationEnd::Stopped:
    case IterationEnd::NotANumber:
      return;
    case IterationEnd::ExcessDeflection:
      excess_deflection_error();
      return;
    case IterationEnd::IterationLimit:
      if (r.accelerated) {
        report_unit().blank();
        report_unit().line().text("The plain iteration stalled at the limit of ").i0(pm.options.MaxIterations)
            .text(" iterations and an accelerated iteration did not converge either (").i0(r.iterations)
            .text(" iterations in all).").end();
      }
      Write_Convergence_Failure(pm.options.MaxIterations, r.iterations, fd.dYmax, fd.DeltadYmax,
                                fn_Convergence_Tolerance());
      stop_runtime_error(10);
      if (hc.LoadType != 4) return;
      break;
    case IterationEnd::Converged:
      // A converged solution beyond the user's own deflection limit is no
      // result either (a layer without resistance converges too, far away).
      if (!(std::fabs(nodes.y[1]) < pm.options.MaxDeflection)) {
        excess_deflection_error();
        return;
      }
      load_case.converged = true;
      break;
  }
  runtime_unit().line().text("The convergence criteria have been met for load case ").i0(k).end();
  Compute_Node_Results(hc);
  if (r.end == IterationEnd::Converged) {
    if (!node_results_finite(k)) return;
    PileEquilibrium e = Check_Pile_Equilibrium(hc);
    // A pile very stiff in bending compared with its soil carries the soil
    // terms in the last bits of its bending terms; double precision then
    // leaves an imbalance of rounding although the deflections are right.
    // The same solution (same moduli) in quadruple precision decides: its
    // results replace those of double precision, and only a solution out of
    // balance in quadruple precision too is refused.
    if (!e.balanced() && !fd.Extended && Resolve_Extended(Node_Table_Problem(hc))) {
      Compute_Node_Results(hc);
      if (!node_results_finite(k)) return;
      e = Check_Pile_Equilibrium(hc);
    }
    if (!e.balanced()) {
      Write_Equilibrium_Failure(k, e);
      return;
    }
  }
  if (r.end == IterationEnd::Converged) check_mesh(k);
  Record_Case_Results(k, hc, r.iterations);
  // A displacement-controlled head still gets its results written before
  // the run ends: the run sequence writes them.
  if (r.end == IterationEnd::IterationLimit) load_case.results_due = true;
}

}  // namespace kavro
