// Push-over analysis: the pile head is driven through a series of
// prescribed lateral deflections, free (zero moment) or fixed (zero slope)
// or both, and each converged step records the head shear and the largest
// moment and shear along the pile: the pile-head load-deflection curve.
//
// Every step carries the push-over axial thrust of the input, both in the
// difference equations and in the bending stiffness of nonlinear sections
// (moment-curvature tables computed at that thrust), so that the curve
// belongs to the thrust the report states. A step that does not converge,
// or whose head deflection reaches the deflection limit, ends its series;
// with both heads the fixed-head series still runs after the free-head one.
#include <cmath>
#include <string>

#include "analysis/analysis_modes.h"
#include "analysis/bending_stiffness.h"
#include "analysis/load_cases.h"
#include "analysis/lrfd.h"
#include "analysis/mode_support.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "base/warnings.h"
#include "model/analysis_data.h"
#include "model/problem_model.h"
#include "pile/nodes.h"

namespace kavro {
namespace {

inline constexpr int kMaxSteps = 2 * kMaxPushoverPoints;

// One converged step (computation units).
struct PushoverStep {
  int LoadType = 4;
  double Ytop = 0, Vtop = 0;
  double MaxMoment = 0, MaxMomentDepth = 0;  // largest |M| and its position
  double MaxShear = 0, MaxShearDepth = 0;    // largest |V| and its position
};
PushoverStep steps[kMaxSteps + 1];
double deflections[kMaxPushoverPoints + 1];

// A series (free head or fixed head) that stopped before its last step: the
// step of the series that ended it and why.
struct EarlyEnd {
  bool fixed = false;
  int step = 0;
  IterationEnd why = IterationEnd::IterationLimit;
};
EarlyEnd early_ends[2];
int num_early_ends = 0;

bool us_units() { return pm.options.IUNITS == kUnitsUS; }

// Head deflection of step i of N: logarithmic or arithmetic between ymin
// and ymax (a single step is ymin), or the input list.
double step_deflection(int i, int N) {
  const AnalysisData& d = pm.data;
  const double ymin = d.PushoverMinDeflection, ymax = d.PushoverMaxDeflection;
  if (d.PushoverPointSpacing == 2) return d.PushoverDeflection[i];
  if (N <= 1) return ymin;
  if (d.PushoverPointSpacing == 1) return ymin + (i - 1) * (ymax - ymin) / (N - 1);
  return ymin + (ymax - ymin) * std::log(static_cast<double>(i)) / std::log(static_cast<double>(N));
}

void step_failure(int i, const HeadCondition& hc, int iterations) {
  OutputUnit& r = report_unit();
  r.blank();
  r.put("Error in computing pile pushover analysis");
  r.line().text("i_Pushover_Analysis = ").i0(i).end();
  r.line().text("Iteration Count = ").i0(iterations).end();
  // Value 1 of a push-over step is the head deflection, value 2 the head
  // moment (free head) or slope (fixed head).
  r.line().text("Deflection  = ").f(14, 6, hc.Value1).end();
  r.line().text(hc.LoadType == 4 ? "Moment      = " : "Slope       = ").f(14, 3, hc.Value2).end();
  r.blank();
}

void write_results(int done, int N) {
  const AnalysisData& d = pm.data;
  OutputUnit& r = report_unit();
  const std::string_view length = Unit_Text(pm.labels.ComputationLength), force = Unit_Text(pm.labels.Force);
  const std::string_view moment = Unit_Text(pm.labels.Moment), depth = Unit_Text(pm.labels.LargeLength);
  r.blank(2);
  r.put(std::string(80, '-'));
  r.line().x(26).text("Results of Push-over Analysis").end();
  r.put(std::string(80, '-'));
  r.blank();
  r.put("Computation Methods Used for Push-over Analyses:");
  r.put(d.PushoverHeadFixity == 0   ? " - Computations Use Free-head Condition"
        : d.PushoverHeadFixity == 1 ? " - Computations Use Fixed-head Condition"
                                    : " - Computations Use Free-head and Fixed-head Conditions");
  r.put(d.PushoverPointSpacing == 0   ? " - Computations use a logarithmic distribution of pile-head deflections"
        : d.PushoverPointSpacing == 1 ? " - Computations use an arithmetic distribution of pile-head deflections"
                                      : " - Computations use user-defined pile-head deflections");
  r.blank();
  // The smallest and largest deflections of the steps (for a user list, of
  // the list, since no limits are input then).
  double ymin = d.PushoverMinDeflection, ymax = d.PushoverMaxDeflection;
  if (d.PushoverPointSpacing == 2 && N >= 1) {
    ymin = ymax = deflections[1];
    for (int i = 2; i <= N; ++i) ymin = std::fmin(ymin, deflections[i]), ymax = std::fmax(ymax, deflections[i]);
  }
  r.line().text("Number of push-over steps").tab(56).text("= ").i(12, N).end();
  r.line().text("Minimum pushover deflection").tab(56).text("= ").num(ymin, 12).text(" ").text(length).end();
  r.line().text("Maximum pushover deflection").tab(56).text("= ").num(ymax, 12).text(" ").text(length).end();
  r.line().text("Axial thrust force for pushover analysis").tab(56).text("= ").num(d.PushoverAxialThrust, 12)
      .text(" ").text(force).end();
  r.blank();
  if (Mode_Tables_Serve(d.PushoverAxialThrust)) {
    r.put("Bending stiffness of the nonlinear sections: moment-curvature tables computed at the");
    r.put("push-over axial thrust.");
  }
  bool beyond = false;
  for (int s = 1; s <= pm.pile.NumSections && s <= kMaxSections; ++s) {
    if (Mode_Table_Beyond_Capacity(s, d.PushoverAxialThrust)) {
      r.line().text("Section ").i0(s).text(": push-over thrust beyond its axial capacity, the tables of the load cases.")
          .end();
      beyond = true;
    } else if (Mode_Table_Failed(s, d.PushoverAxialThrust)) {
      r.line().text("Section ").i0(s)
          .text(": no neutral axis balances the push-over thrust (section analysis failed), the tables of the load cases.")
          .end();
      beyond = true;
    }
  }
  if (beyond || Mode_Tables_Serve(d.PushoverAxialThrust)) r.blank();
  Write_Mode_LRFD_Load_Line();
  r.put("  Pushover      Pile-head      Pile-head       Pile-head     Max. Moment    Max. Shear      Depth to       Depth to  ");
  r.put("   Point         Fixity        Deflection     Shear Force      in Pile        in Pile      Max. Moment    Max. Shear ");
  r.line().text("   Number       Condition").tab(36).text(length).tab(51).text(force).tab(60).text(moment)
      .text(" (abs)").tab(78).text(force).text(" (abs)").tab(95).text(depth).tab(110).text(depth).end();
  std::string dashes;
  for (int g = 0; g < 8; ++g) dashes += g == 0 ? "------------" : "   ------------";
  r.put(dashes);
  const double to_depth = us_units() ? 1.0 / 12.0 : 1.0;
  for (int i = 1; i <= done; ++i) {
    const PushoverStep& s = steps[i];
    r.line().i(7, i).x(8).text(s.LoadType == 4 ? " Free-head  " : " Fixed-head ").x(3)
        .num(s.Ytop, 12).x(3).num(s.Vtop, 12).x(3).num(s.MaxMoment, 12).x(3).num(s.MaxShear, 12).x(3)
        .num(s.MaxMomentDepth * to_depth, 12).x(3).num(s.MaxShearDepth * to_depth, 12).end();
  }
  if (num_early_ends > 0) r.blank();
  for (int k = 0; k < num_early_ends; ++k) {
    const EarlyEnd& e = early_ends[k];
    r.line().text(e.fixed ? "The fixed-head series ended early at step " : "The free-head series ended early at step ")
        .i0(e.step).text(" of ").i0(N).text(": ").text(Series_End_Reason(e.why)).text(".").end();
  }
}

// Each step's record carries the head deflection and the head shear, the
// two coordinates of the pile-head load-deflection curve the push-over is
// for (the head moment would be zero at every free-head step).
void write_plot_records(int done, int free_steps, int fixed_steps) {
  Plot_Line_16(free_steps, fixed_steps, pm.data.PushoverHeadFixity);
  for (int i = 1; i <= done; ++i) {
    const PushoverStep& s = steps[i];
    Plot_Line_17_Pushover(i, s.LoadType, s.Ytop, s.Vtop, s.MaxMoment, s.MaxShear, s.MaxMomentDepth, s.MaxShearDepth);
  }
}

}  // namespace

void Run_Pushover() {
  const AnalysisData& d = pm.data;
  int N = d.NumPushoverPoints;
  if (N > kMaxPushoverPoints) N = kMaxPushoverPoints;
  if (N < 0) N = 0;
  for (int i = 1; i <= N; ++i) deflections[i] = step_deflection(i, N);
  const int total = d.PushoverHeadFixity == 2 ? 2 * N : N;
  const double Q = d.PushoverAxialThrust;

  int done = 0, free_steps = 0, fixed_steps = 0;
  num_early_ends = 0;
  // Nonlinear sections take the tables computed at the push-over thrust.
  const ModeTablesScope own_thrust_tables;
  for (int i = 1; i <= total; ++i) {
    const bool fixed = d.PushoverHeadFixity == 1 || (d.PushoverHeadFixity == 2 && i > N);
    const HeadCondition hc{fixed ? 5 : 4, deflections[i > N ? i - N : i], 0.0, Q};
    runtime_unit().line().text("Computing pile response for pushover case ").i0(i).end();
    Prepare_Solution(pm.pile.PileLength, 1);  // LRFD: combination 1's distributed load
    if (stopped()) return;
    const IterationResult res = Iterate_Solution(hc, {0, false});
    if (stopped()) return;
    if (res.end == IterationEnd::NotANumber) {
      // The steps done so far are reported before the run ends.
      OutputUnit& r = report_unit();
      r.put("**** Runtime Error No. 28 ****");
      r.blank();
      r.line().text("Either top deflection or maximum change in deflection is not a number after iteration ")
          .i0(res.iterations).text(" for pushover analysis").end();
      write_results(done, N);
      write_plot_records(done, free_steps, fixed_steps);
      pm.FatalErrorValue = 228;
      return;
    }
    // A step that does not converge, or converges at a head deflection not
    // below the deflection limit, ends its series. The fixed-head series of
    // a push-over of both heads runs after a free-head series that ended.
    const IterationEnd end =
        res.end == IterationEnd::Converged && Beyond_Deflection_Limit() ? IterationEnd::ExcessDeflection : res.end;
    if (end != IterationEnd::Converged) {
      step_failure(i, hc, res.iterations);
      early_ends[num_early_ends++] = {fixed, i > N ? i - N : i, end};
      Register_Warning(-357);
      if (!fixed && d.PushoverHeadFixity == 2) {
        i = N;  // next: the first fixed-head step
        continue;
      }
      break;
    }
    ++(fixed ? fixed_steps : free_steps);
    Compute_Node_Results(hc);
    const PileExtremes e = Pile_Extremes(true);
    steps[++done] = {hc.LoadType, nodes.y[1], Head_Shear(hc), std::fabs(e.MaxMoment),
                     e.MaxMomentDepth, std::fabs(e.MaxShear), e.MaxShearDepth};
  }
  write_results(done, N);
  write_plot_records(done, free_steps, fixed_steps);
}

}  // namespace kavro
