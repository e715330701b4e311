// Buckling analysis: the pile under a fixed pile-head lateral condition is
// solved for axial thrusts rising from zero to the maximum compression
// loading; a hyperbola fitted to the growth of the head deflection with
// thrust, P = x / (b + a x) with x = y - y(1), has the asymptote 1/a, the
// estimated buckling capacity.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/analysis_modes.h"
#include "analysis/buckling.h"
#include "analysis/bending_stiffness.h"
#include "analysis/load_cases.h"
#include "analysis/lrfd.h"
#include "analysis/mode_support.h"
#include "pile/nodes.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "model/analysis_data.h"
#include "model/problem_model.h"
#include "base/plot_records.h"
#include "base/warnings.h"
#include "section/moment_curvature.h"

namespace kavro {

namespace {

BucklingTrial trials[kMaxBucklingLoads + 1];

// How the series of trials ended: the trial that stopped it (0 when every
// trial ran), why, and the number of converged trials left out because
// their head deflection reached the deflection limit.
struct SeriesEnd {
  int trial = 0, of = 0;
  double P = 0;
  IterationEnd why = IterationEnd::Converged;
  int left_out = 0;
};
SeriesEnd series;

// Trials (computed) whose nonlinear sections took their stiffness from
// tables computed at the trial's own thrust, and the trials' thrusts.
bool own_tables[kMaxBucklingLoads + 1];
double trial_thrust[kMaxBucklingLoads + 1];
int num_computed = 0;

// "Trials 2 to 5, 7, 9 to 20" ("Trial 1" for one) for the trials k of
// 1..num_computed with flag[k] == marked; empty when there are none.
std::string trial_ranges(const bool* flag, bool marked) {
  std::string t;
  int count = 0;
  for (int k = 1; k <= num_computed; ++k) {
    if (flag[k] != marked || (k > 1 && flag[k - 1] == marked)) continue;
    int last = k;
    while (last < num_computed && flag[last + 1] == marked) ++last;
    if (!t.empty()) t += ", ";
    t += std::to_string(k);
    if (last > k) t += " to " + std::to_string(last);
    count += last - k + 1;
  }
  if (count == 0) return t;
  return (count == 1 ? "Trial " : "Trials ") + t;
}

// Which moment-curvature tables served the trials; nothing when the tables
// of the load cases served every trial.
void tables_lines() {
  const std::string own = trial_ranges(own_tables, true);
  // Sections whose axial capacity a trial thrust exceeds, or whose section
  // analysis failed at it: no table there.
  std::string beyond[kMaxSections + 1], failed[kMaxSections + 1];
  bool any_beyond = false;
  const int ns = std::clamp(pm.pile.NumSections, 0, kMaxSections);
  for (int sec = 1; sec <= ns; ++sec) {
    bool flag[kMaxBucklingLoads + 1] = {}, fail[kMaxBucklingLoads + 1] = {};
    for (int k = 1; k <= num_computed; ++k) {
      flag[k] = Mode_Table_Beyond_Capacity(sec, trial_thrust[k]);
      fail[k] = Mode_Table_Failed(sec, trial_thrust[k]);
    }
    beyond[sec] = trial_ranges(flag, true);
    failed[sec] = trial_ranges(fail, true);
    any_beyond = any_beyond || !beyond[sec].empty() || !failed[sec].empty();
  }
  if (own.empty() && !any_beyond) return;
  OutputUnit& r = report_unit();
  r.blank();
  r.put("Bending stiffness of the nonlinear sections:");
  if (!own.empty()) {
    r.line().text(own).text(": moment-curvature tables computed at the trial thrust.").end();
    const std::string other = trial_ranges(own_tables, false);
    if (!other.empty()) r.line().text(other).text(": the moment-curvature tables of the load cases.").end();
  }
  for (int sec = 1; sec <= ns; ++sec) {
    if (!beyond[sec].empty())
      r.line().text("Section ").i0(sec).text(", ").text(beyond[sec])
          .text(": thrust beyond its axial capacity, the tables of the load cases.").end();
    if (!failed[sec].empty())
      r.line().text("Section ").i0(sec).text(", ").text(failed[sec])
          .text(": no neutral axis balances the thrust (section analysis failed), the tables of the load cases.")
          .end();
  }
  r.blank();
}

// The lines that say why the series ended before its last trial and which
// trials it left out; nothing for a series that ran all its trials.
void series_end_lines() {
  if (series.trial == 0 && series.left_out == 0) return;
  OutputUnit& r = report_unit();
  r.blank();
  if (series.trial > 0) {
    r.line().text("The trials ended at trial ").i0(series.trial).text(" of ").i0(series.of).text(" (axial thrust ")
        .num(series.P, 12).text(" ").text(Unit_Text(pm.labels.Force)).text("): ").text(Series_End_Reason(series.why))
        .text(".").end();
    if (series.why == IterationEnd::IterationLimit)
      r.line().text("The trials at larger thrusts were not computed; a larger iteration limit (now ")
          .i0(pm.options.MaxIterations).text(") may carry them further.").end();
  }
  if (series.left_out > 0)
    r.line().text("Converged trials left out because their pile-head deflection reached the deflection limit = ")
        .i0(series.left_out).end();
}

bool us_units() { return pm.options.IUNITS == kUnitsUS; }

int section1_type() { return pm.pile.Section[1].SectionType; }
bool section1_nonlinear() { return section1_type() != 11 && section1_type() != 12; }

void capacity_warning() {
  OutputUnit& r = report_unit();
  r.blank();
  r.lines({"WARNING:  The maximum compression loading specified for the pile buckling ",
           "          analysis exceeds the structural capacity of the pile. The maximum ",
           "          compression loading has been reduced to the axial compression ",
           "          capacity of the pile."});
  r.blank();
  Register_Warning(-356);
}

void head_block(const HeadCondition& hc, double Pmax) {
  OutputUnit& r = report_unit();
  const std::string_view force = Unit_Text(pm.labels.Force), moment = Unit_Text(pm.labels.Moment);
  r.blank(2);
  r.put(std::string(80, '-'));
  r.line().x(25).text("Results of Pile Buckling Analysis").end();
  r.put(std::string(80, '-'));
  r.blank();
  r.line().text("Maximum Compression Loading for Pile Buckling Analysis = ").num(Pmax, 12).text(" ").text(force).end();
  r.blank();
  const int fixity = pm.data.BucklingHeadFixity;
  r.put(fixity == 0   ? "Pile-head Condition 0, Shear Force and Moment"
        : fixity == 1 ? "Pile-head Condition 1, Shear Force and Pile-head Slope"
                      : "Pile-head Condition 2, Shear Force and Rotational Restraint");
  r.line().text("Shear      = ").f(15, 0, hc.Value1).text(" ").text(force).end();
  if (fixity == 0)
    r.line().text("Moment     = ").f(15, 0, hc.Value2).text(" ").text(moment).end();
  else if (fixity == 1)
    r.line().text("Slope      = ").f(15, 5, hc.Value2).end();
  else
    r.line().text("Rot. Rest. = ").e(15, 7, hc.Value2).text(" ").text(moment).text("/Radian").end();
}

void fit_line(std::string_view label, double v, std::string_view unit) {
  fmt::Line& l = report_unit().line().text(label).tab(56).text("= ").num(v, 12);
  if (!unit.empty()) l.text(" ").text(unit);
  l.end();
}

void results_block(int c, double Pmax, bool reduced, double capacity, const BucklingFit& fit) {
  OutputUnit& r = report_unit();
  const std::string_view force = Unit_Text(pm.labels.Force), length = Unit_Text(pm.labels.ComputationLength);
  r.put("   Trial          Axial        Pile Head        Maximum        Maximum  ");
  r.put("   Thrust         Thrust       Deflection       Moment          Shear   ");
  r.put(us_units() ? "   Number           lbs          inches         in-lbs           lbs    "
                   : "   Number           kN           meters          kN-m            kN     ");
  r.put("------------   ------------   ------------   ------------   ------------");
  double Mlargest = 0;
  for (int k = 1; k <= c; ++k) {
    const BucklingTrial& t = trials[k];
    r.line().i(12, k).x(3).num(t.P, 12).x(3).num(t.Y, 12).x(3).num(t.MaxMoment, 12).x(3).num(t.MaxShear, 12).end();
    Mlargest = std::fmax(Mlargest, std::fabs(t.MaxMoment));
  }
  if (section1_nonlinear()) {
    // Plastic (nominal) moment capacity of section 1 at the largest thrust of
    // the trials.
    const double Mp = fn_Section_Mn(1, trials[c].P);
    if (Mp > 0.0)
      r.line().text("Maximum moment is ").f(5, 2, 100.0 * Mlargest / Mp)
          .text("% of the plastic moment capacity of pile section 1").end();
  }
  series_end_lines();
  r.blank(2);
  r.put("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y - y(1)]/(b + a[y - y(1)]");
  r.blank();
  r.line().text("Pile buckling capacity estimated from hyperbolic curve = ").num(fit.Estimate, 12).text(" ").text(force).end();
  fit_line("Maximum axial thrust from analysis", trials[c].P, force);
  // The structural capacity limits the result only when it replaced the
  // input maximum; an input maximum that the trials reached is the peak
  // thrust of the analysis.
  if (capacity == Pmax && reduced) {
    r.blank();
    r.put("Axial Buckling capacity is limited by the axial structural capacity of the pile.");
    r.blank();
  } else if (capacity == trials[c].P) {
    r.blank();
    r.put("Axial Buckling capacity is limited by the peak axial thrust reached in the buckling analysis.");
    r.blank();
  }
  fit_line("Fitting parameter a (slope)", fit.a, "");
  fit_line("Fitting parameter b (intercept)", fit.b, "");
  fit_line("Lateral pile deflection at zero axial thrust, y(1)", trials[1].Y, length);
  fit_line("R Squared", fit.R2, "");
  r.blank(2);
  r.lines({"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
           "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil ",
           "conditions. It is recommended that all analyses of pile buckling be performed ",
           "using the maximum pile-head loads expected for the structure in order to compute",
           "the most conservative estimate of pile buckling capacity.", "",
           "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
           "usually over-estimates the pile buckling capacity for nonlinear piles because ",
           "buckling capacity may be controlled by the development of a plastic hinge in ",
           "the pile. Please check the magnitude of maximum moment developed in the pile ",
           "and compare the value to the plastic moment capacity for the pile. If the values ",
           "are close, report the buckling capacity as the last computed value of axial ",
           "thrust for which a solution was reported. ", ""});
}

}  // namespace

BucklingFit Fit_Buckling_Hyperbola(const BucklingTrial* t, int count) {
  BucklingFit f;
  const int n = count - 1;  // points of trials 2 .. count
  if (n < 1) {
    f.b = 1.0;
    return f;
  }
  double xs = 0, zs = 0;
  for (int k = 2; k <= count; ++k) {
    const double x = t[k].Y - t[1].Y;
    xs += x;
    zs += x / t[k].P;
  }
  const double xm = xs / n, zm = zs / n;
  double sxz = 0, sxx = 0, szz = 0;
  for (int k = 2; k <= count; ++k) {
    const double x = t[k].Y - t[1].Y, z = x / t[k].P;
    sxz += (x - xm) * (z - zm);
    sxx += (x - xm) * (x - xm);
    szz += (z - zm) * (z - zm);
  }
  f.a = sxz / sxx;
  if (std::isnan(f.a)) f.a = 0.0;
  f.b = zm - f.a * xm;
  if (std::isnan(f.b)) f.b = 1.0;
  f.R2 = sxz * sxz / (sxx * szz);
  if (std::isnan(f.R2)) f.R2 = 0.0;
  // A slope of zero or below has no asymptote: no estimate.
  if (f.a > 0.0 && std::isfinite(f.a)) f.Estimate = 1.0 / f.a;
  return f;
}

void Run_Buckling() {
  const AnalysisData& d = pm.data;
  int Nt = d.NumBucklingLoads;
  if (Nt > kMaxBucklingLoads) Nt = kMaxBucklingLoads;
  // A nonlinear first section cannot carry more than its axial compression
  // capacity.
  bool reduced = false;
  const double Pmax = fn_Buckling_Max_Compression(reduced);
  if (reduced) capacity_warning();
  // Nonlinear sections take the tables computed at each trial's thrust.
  const ModeTablesScope own_thrust_tables;

  HeadCondition hc;
  hc.Value1 = d.BucklingHeadShear;
  switch (d.BucklingHeadFixity) {
    case 0: hc.LoadType = 1, hc.Value2 = d.BucklingHeadMoment; break;
    case 1: hc.LoadType = 2, hc.Value2 = d.BucklingHeadSlope; break;
    default: hc.LoadType = 3, hc.Value2 = d.BucklingHeadRotStiffness; break;
  }

  const double tol = fn_Convergence_Tolerance();
  const double Ymax = pm.options.MaxDeflection;
  int c = 0;
  double last_y = 0, last_d = 0;
  series = SeriesEnd{};
  series.of = Nt;
  num_computed = 0;
  for (int k = 1; k <= Nt; ++k) {
    runtime_unit().line().text("Computing lateral response of pile buckling trial ").i0(k).end();
    Prepare_Solution(pm.pile.PileLength, 1);  // LRFD: combination 1's distributed load
    if (stopped()) return;
    // A single trial is the one at zero thrust.
    hc.Q = fn_Buckling_Trial_Thrust(k, Nt, Pmax);
    own_tables[++num_computed] = Mode_Tables_Serve(hc.Q);
    trial_thrust[num_computed] = hc.Q;
    const IterationResult res = Iterate_Solution(hc, {0, false});
    if (stopped()) return;
    last_y = nodes.y[1], last_d = fd.dYmax;
    // A trial that does not converge ends the series; at a thrust beyond
    // the buckling load the deflections may also cease to be numbers.
    if (res.end != IterationEnd::Converged) {
      series.trial = k, series.P = hc.Q, series.why = res.end;
      break;
    }
    // A converged trial whose head deflection is beyond the deflection
    // limit is left out (one at the limit is accepted).
    if (!(std::fabs(nodes.y[1]) <= Ymax && std::fabs(fd.dYmax) < tol)) {
      ++series.left_out;
      continue;
    }
    Compute_Node_Results(hc);
    const PileExtremes e = Pile_Extremes();
    trials[++c] = {hc.Q, nodes.y[1], e.MaxMoment, e.MaxShear, Head_Moment(hc), Head_Shear(hc), nodes.S[1]};
  }

  head_block(hc, Pmax);
  if (pm.options.UseLRFD && LRFD_Has_Distributed_Loads()) {
    report_unit().blank();
    Write_Mode_LRFD_Load_Line();
  }
  tables_lines();
  if (c == 0) {
    OutputUnit& r = report_unit();
    r.put("No computations for pile buckling were successful.");
    r.put("Results of last two iterations:");
    r.line().text("Pile-head deflection         = ").num(last_y, 14).text(" ")
        .text(Unit_Text(pm.labels.ComputationLength)).end();
    r.line().text("Maximum change in deflection = ").num(last_d, 14).text(" ")
        .text(Unit_Text(pm.labels.ComputationLength)).end();
    series_end_lines();
    Plot_Line_18_No_Trials();
    return;
  }

  // The fit set: trials 2 .. i+1 whose deflection keeps the sign of the
  // deflection at zero thrust.
  BucklingFit fit;
  if (c > 2) {
    int i = 0;
    for (int k = 2; k <= c && trials[k].Y * trials[1].Y > 0.0; ++k) ++i;
    c = i + 1;
    fit = Fit_Buckling_Hyperbola(trials, c);
  }
  const double Plast = trials[c].P;
  double capacity = Plast;
  if (!(Pmax > Plast)) capacity = fit.Estimate > 0.0 ? std::fmin(Pmax, fit.Estimate) : Pmax;

  results_block(c, Pmax, reduced, capacity, fit);
  Plot_Line_17_Buckling(c, capacity, fit.a, fit.b);
  for (int k = 1; k <= c; ++k) Plot_Line_18(trials[k].P, trials[k].Y, trials[k].MaxMoment, trials[k].MaxShear);
}

}  // namespace kavro
