// Pile-head stiffness matrix: secant stiffnesses K22 and K32 from K
// solutions with a fixed head (zero rotation) at increasing head shear or
// deflection, and K23 and K33 from K solutions with zero head deflection at
// increasing head moment or rotation, the steps built from load case 1.
#include <cmath>
#include <string>

#include "analysis/analysis_modes.h"
#include "analysis/case_results.h"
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

inline constexpr int kMaxStiffnessCases = 2 * kMaxKmatrixPoints;

// Head values of stiffness case j (computation units).
struct StiffnessCase {
  HeadCondition hc;
  double V = 0, M = 0, y = 0, theta = 0;
};
StiffnessCase cases[kMaxStiffnessCases + 1];

bool us_units() { return pm.options.IUNITS == kUnitsUS; }
bool si_units() { return pm.options.IUNITS == kUnitsSI; }

// Step i of K towards magnitude X: arithmetic i X / K; logarithmic
// X/K + (X - X/K) ln(i) / ln(K).
double step_value(int i, int K, double X, bool arithmetic) {
  if (arithmetic) return i * X / K;
  const double X1 = X / K;
  if (i == 1) return X1;
  return X1 + (X - X1) * std::log(static_cast<double>(i)) / std::log(static_cast<double>(K));
}

// |a / b|, 0 when b is 0 (a zero step has no secant stiffness).
double ratio(double a, double b) { return b != 0.0 ? std::fabs(a / b) : 0.0; }

void build_cases(int K) {
  const AnalysisData& d = pm.data;
  const HeadCondition lc1 = Load_Case_Head_Condition(1);
  const bool arithmetic = d.KmatrixPointSpacing == 1;
  double X1 = 0, X2 = 0;
  int type1 = 5, type2 = 5;
  switch (d.KmatrixMethod) {
    case 0:
      // The head shear and moment of load case 1 as analysed: its input
      // values for a shear-and-moment head, the computed reactions where the
      // head condition gives a deflection, slope or rotational stiffness
      // instead (none of which is a load).
      X1 = case_results[1].HeadShear;
      if (std::fabs(X1) < 1e-7) X1 = si_units() ? 0.04448220 : 10.0;
      X2 = case_results[1].HeadMoment;
      if (std::fabs(X2) < 1e-7) X2 = si_units() ? 1.1298480E-4 : 1.0;
      type1 = 2, type2 = 4;
      break;
    case 1:
      X1 = case_results[1].HeadDeflection;
      X2 = case_results[1].HeadRotation;
      break;
    default:
      X1 = d.KmatrixMaxDeflection;
      X2 = d.KmatrixMaxRotation;
      break;
  }
  for (int i = 1; i <= K; ++i) {
    const double a = step_value(i, K, X1, arithmetic), b = step_value(i, K, X2, arithmetic);
    // Zero head rotation: shear (type 2) or deflection (type 5) steps.
    cases[i].hc = {type1, a, 0.0, lc1.Q};
    // Zero head deflection: moment (type 4) or rotation (type 5) steps.
    cases[K + i].hc = type2 == 4 ? HeadCondition{4, 0.0, b, lc1.Q} : HeadCondition{5, 0.0, b, lc1.Q};
  }
}

void step_failure(int j, int iterations) {
  OutputUnit& r = report_unit();
  r.blank();
  r.put("A computational error occurred when computing the pile-head stiffness matrix");
  r.blank();
  r.line().text("Loading step = ").i0(j).end();
  r.line().text("Iteration Count = ").i0(iterations).end();
  r.blank();
  r.line().text("Shear Force = ").f(14, 3, cases[j].hc.Value1).end();
  r.line().text("Moment      = ").f(14, 3, cases[j].hc.Value2).end();
  r.blank();
}

// A step whose pile-head deflection reached the deflection limit: no
// secant stiffness of a pile beyond the limit is computed, and the run
// completes with warning 381.
void deflection_limit_end(int j, int K) {
  OutputUnit& r = report_unit();
  const std::string_view length = Unit_Text(pm.labels.ComputationLength);
  r.blank();
  r.put("**** Warning - Pile-head Stiffness Matrix Not Computed ****");
  r.line().text("Stiffness step ").i0(j).text(" of ").i0(2 * K).text(" reached the deflection limit: pile-head deflection ")
      .e(12, 4, nodes.y[1]).text(" ").text(length).text(", limit ").e(12, 4, pm.options.MaxDeflection).text(" ")
      .text(length).text(".").end();
  r.put("No pile-head stiffness matrix is reported; smaller stiffness steps or a larger deflection limit give one.");
  r.blank();
  Register_Warning(kWarnStiffnessMatrixDeflectionLimit);
}

void table_header(bool second) {
  OutputUnit& r = report_unit();
  const bool us = us_units();
  if (!second) {
    r.put("    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K22          K32    ");
    r.put("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    r.put(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
             : "     meters       radians       kN          kN-m         kN/m         kN-m/m  ");
  } else {
    r.put("    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K23          K33    ");
    if (us) {
      r.put("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
      r.put("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    } else {
      r.put("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
      r.put("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
  }
  r.put("  -----------  -----------  -----------  -----------  -----------  -----------");
}

void write_tables(int K) {
  OutputUnit& r = report_unit();
  r.blank(2);
  r.put(std::string(80, '-'));
  r.line().x(19).text("    Computed Pile-head Stiffness Matrix Values   ").end();
  r.line().x(19).text("         K22, K23, K32, K33 for Pile Head        ").end();
  r.put(std::string(80, '-'));
  r.blank();
  r.put("Computation Method Used for Pile-head Stiffnesses");
  r.put("-------------------------------------------------");
  r.blank();
  switch (pm.data.KmatrixMethod) {
    case 0: r.put("  Computations Based on Loads Defined in Load Case 1"); break;
    case 1: r.put("  Computations Based Maximum Displacements Computed in Load Case 1"); break;
    default: r.put("  Computations Based on Input Maximum Displacements"); break;
  }
  r.blank();
  Write_Mode_LRFD_Load_Line();
  r.blank();
  r.put("  The K22 and K32 stiffnesses are computed using the zero rotation and shear ");
  r.put("  pile-head condition. ");
  r.blank();
  r.put("  K22 = abs(Shear Reaction/Top y)");
  r.put("  K32 = abs(Moment Reaction/Top y)");
  r.blank();
  table_header(false);
  for (int j = 1; j <= K; ++j) {
    const StiffnessCase& c = cases[j];
    r.line().num(c.y, 13).num(c.theta, 13).num(c.V, 13).num(c.M, 13).num(ratio(c.V, c.y), 13)
        .num(ratio(c.M, c.y), 13).end();
  }
  r.blank();
  r.put("  The K23 and K33 stiffnesses are computed using the zero displacment and moment ");
  r.put("  pile-head condition. ");
  r.blank();
  r.put("  K23 = abs(Shear Reaction/Top Rotation) ");
  r.put("  K33 = abs(Moment Reaction/Top Rotation)");
  r.blank();
  table_header(true);
  for (int j = K + 1; j <= 2 * K; ++j) {
    const StiffnessCase& c = cases[j];
    r.line().num(c.y, 13).num(c.theta, 13).num(std::fabs(c.V), 13).num(std::fabs(c.M), 13)
        .num(ratio(c.V, c.theta), 13).num(ratio(c.M, c.theta), 13).end();
  }
  r.blank();

  Plot_Line_14(K);
  for (int k = 1; k <= K; ++k) {
    const StiffnessCase &a = cases[k], &b = cases[K + k];
    Plot_Line_15(std::fabs(a.V), std::fabs(b.M), ratio(a.V, a.y), ratio(b.V, b.theta), ratio(a.M, a.y),
                 ratio(b.M, b.theta), std::fabs(a.y), std::fabs(b.theta));
  }
}

}  // namespace

void Compute_Stiffness_Matrix() {
  int K = pm.data.NumKmatrixPoints;
  if (K > kMaxKmatrixPoints) K = kMaxKmatrixPoints;
  if (K < 1) {
    Plot_Line_14(0);
    return;
  }
  build_cases(K);
  for (int j = 1; j <= 2 * K; ++j) {
    StiffnessCase& c = cases[j];
    runtime_unit().line().text("Computing pile response for pile-head stiffness case ").i0(j).end();
    Prepare_Solution(pm.pile.PileLength, 1);  // LRFD: combination 1's distributed load
    if (stopped()) return;
    const IterationResult res = Iterate_Solution(c.hc, {0, false});
    if (stopped()) return;
    // A converged step whose head deflection is not below the deflection
    // limit is no result: it ends the computation as an excess deflection.
    const IterationEnd end =
        res.end == IterationEnd::Converged && Beyond_Deflection_Limit() ? IterationEnd::ExcessDeflection : res.end;
    switch (end) {
      case IterationEnd::Converged:
        break;
      case IterationEnd::Stopped:
        return;
      case IterationEnd::NotANumber: {
        OutputUnit& r = report_unit();
        r.put("**** Runtime Error No. 28 ****");
        r.blank();
        r.put("Either top deflection or maximum change in deflection is not a number ");
        r.blank();
        r.line().text("after iteration ").i0(res.iterations).text(" in the pile-head stiffness computation.").end();
        pm.FatalErrorValue = 228;
        return;
      }
      case IterationEnd::IterationLimit:
        step_failure(j, res.iterations);
        report_unit().put(
            "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
            "the analysis.");
        stop_runtime_error(45);
        return;
      default:
        // Excess deflection: the stiffness computation ends without its
        // tables, says why and registers warning 381; the plot file says
        // that no stiffness was computed.
        deflection_limit_end(j, K);
        Plot_Line_14(0);
        return;
    }
    Compute_Node_Results(c.hc);
    c.V = Head_Shear(c.hc);
    c.M = Head_Moment(c.hc);
    c.y = nodes.y[1];
    c.theta = nodes.S[1];
  }
  write_tables(K);
}

}  // namespace kavro
