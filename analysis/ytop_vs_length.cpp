// Pile-head deflection versus pile length: a load case solved again for
// piles shortened in steps of 5 % of the input length, down to 5 % of the
// length below the ground surface, while the solutions converge. The table
// and plot records 11 and 12 show how the head deflection and the largest
// moment and shear grow as the pile is shortened.
#include <cmath>
#include <string>

#include "analysis/analysis_modes.h"
#include "analysis/load_cases.h"
#include "analysis/mode_support.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "model/problem_model.h"
#include "pile/nodes.h"

namespace kavro {
namespace {

inline constexpr int kLengthTrials = 20;

// Accepted trials of the current series (computation units).
struct LengthTrial {
  double Length = 0, Ytop = 0, MaxMoment = 0, MaxShear = 0;
};
LengthTrial trials[kLengthTrials + 1];

bool us_units() { return pm.options.IUNITS == kUnitsUS; }

void head_block(int k, const HeadCondition& hc) {
  OutputUnit& r = report_unit();
  const std::string_view force = Unit_Text(pm.labels.Force), moment = Unit_Text(pm.labels.Moment);
  const std::string_view length = Unit_Text(pm.labels.ComputationLength);
  r.blank(2);
  r.put(std::string(80, '-'));
  r.line().x(12).text("Pile-head Deflection vs. Pile Length for Load Case ").i0(k).end();
  r.put(std::string(80, '-'));
  r.blank();
  auto value = [&](std::string_view label, const std::string& field, std::string_view unit) {
    r.line().text(label).text(field).text(" ").text(unit).end();
  };
  const std::string shear = fmt::F(15, 0, hc.Value1);
  switch (hc.LoadType) {
    case 1:
      r.put("Boundary Condition Type 1, Shear and Moment");
      r.blank();
      value("Shear      = ", shear, force);
      value("Moment     = ", fmt::F(15, 0, hc.Value2), moment);
      break;
    case 2:
      r.put("Boundary Condition Type 2, Shear and Slope");
      r.blank();
      value("Shear      = ", shear, force);
      r.line().text("Slope      = ").f(15, 5, hc.Value2).end();
      break;
    case 3:
      r.put("Boundary Condition Type 3, Shear and Rotational Restraint");
      r.blank();
      value("Shear      = ", shear, force);
      r.line().text("Rot. Rest. = ").e(15, 7, hc.Value2).text(" ").text(moment).text("/Radian").end();
      break;
    case 4:
      r.put("Boundary Condition Type 4, Deflection and Moment");
      r.blank();
      value("Deflection = ", fmt::F(15, 5, hc.Value1), length);
      value("Moment     = ", fmt::F(15, 0, hc.Value2), moment);
      break;
    default:
      r.put("Boundary Condition Type 5, Deflection and Slope");
      r.blank();
      value("Deflection = ", fmt::F(15, 5, hc.Value1), length);
      r.line().text("Slope      = ").f(15, 5, hc.Value2).end();
      break;
  }
  value("Axial Load = ", fmt::F(15, 0, hc.Q), force);
}

void results_table(int count) {
  OutputUnit& r = report_unit();
  r.blank();
  if (count == 0) {
    r.put("No computations for top deflection vs. pile length were successful for this load case.");
    r.blank();
    r.put("Results of last two iterations:");
    r.blank();
    return;
  }
  r.put("    Pile       Pile Head       Maximum       Maximum");
  r.put("   Length      Deflection      Moment         Shear ");
  if (us_units())
    r.put("    feet         inches        ln-lbs          lbs ");
  else
    r.put("   meters        meters         kN-m           kN  ");
  r.put("------------  ------------  ------------  ------------");
  for (int t = 1; t <= count; ++t) {
    const LengthTrial& tr = trials[t];
    r.line()
        .num(us_units() ? tr.Length / 12.0 : tr.Length, 12)
        .x(2)
        .num(tr.Ytop, 12)
        .x(2)
        .num(tr.MaxMoment, 12)
        .x(2)
        .num(tr.MaxShear, 12)
        .end();
  }
}

}  // namespace

void Ytop_Vs_Length(int k) {
  if (k < 1 || k > kMaxLoadCases) return;
  const HeadCondition hc = Load_Case_Head_Condition(k);
  const double L0 = pm.pile.PileLength;
  const double shortest = pm.soil.GroundSurfaceDepth + double(0.05f) * L0;
  const double tol = fn_Convergence_Tolerance();
  const double Ymax = pm.options.MaxDeflection;
  int count = 0;
  for (int t = 1; t <= kLengthTrials; ++t) {
    // The step factor is formed in single precision, as the lengths have
    // always been.
    const double Lt = double(1.0f - 0.05f * static_cast<float>(t - 1)) * L0;
    // The full length always repeats the load case; a shorter pile must
    // reach 5 % of the length below the ground surface (this and every
    // shorter trial is skipped otherwise).
    if (t > 1 && Lt < shortest) break;
    runtime_unit().line().text("Computing lateral response of pile for load case number ").i0(k)
        .text(", trial length ").i0(t).end();
    Prepare_Solution(Lt);
    if (stopped()) return;
    const IterationResult res = Iterate_Solution(hc, {0, false});
    if (stopped()) return;
    // A trial that does not converge (a pile too short to carry the load)
    // ends the series; so does one whose deflections are not numbers.
    if (res.end != IterationEnd::Converged) break;
    if (!(std::fabs(nodes.y[1]) < Ymax && std::fabs(fd.dYmax) < tol)) continue;
    Compute_Node_Results(hc);
    const PileExtremes e = Pile_Extremes();
    trials[++count] = {Lt, nodes.y[1], std::fabs(e.MaxMoment), std::fabs(e.MaxShear)};
  }

  head_block(k, hc);
  results_table(count);
  Plot_Line_11(count, k);
  for (int t = 1; t <= count; ++t) Plot_Line_12(trials[t].Length, trials[t].Ytop, trials[t].MaxMoment, trials[t].MaxShear);
}

}  // namespace kavro
