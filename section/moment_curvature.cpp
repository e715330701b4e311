// Moment-curvature analysis of sliced pile sections: curvature schedule,
// thrust selection, one curve per thrust, nominal moment capacity, report
// blocks, tables, plot records and curve files.
#include "section/moment_curvature.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "base/warnings.h"
#include "input/input_errors.h"
#include "model/problem_model.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
#include "section/working_section.h"

namespace kavro {

// Per-section tables of every thrust: moments, bending stiffnesses and curvatures in table units.
// Mn is kept x1000 in US customary runs, and so are SectionPn and SectionNt. store_and_write fills
// the rows of sliced sections from mc, and compute_mode_curves compares against its thrusts when
// it picks mode thrusts.
MomentCurvatureTables mct;
// Curves at the push-over and buckling thrusts that mct lacks. Besides a point count, NumPoints
// may hold kModeTableBeyondCapacity or kModeTableFailed for a thrust that got no curve.
// fn_Mode_Table_Index finds a thrust's column.
ModeCurveTables mode_mct;
// Factored thrusts that Copy_Thrust_List takes when LRFD is on and the run is not
// bending-properties only.
LRFDThrustList lrfd_thrusts;
// Results of the section being analysed, one row per thrust and one column per curvature point.
// The rows are reused for each section, so store_and_write must copy them into mct before the next
// section starts.
CurveResults mc;
// Thrust row and point of the calculation in progress. Compute_Moment_Curvature and
// compute_mode_curves set the row, and Compute_Curve sets the point before each neutral-axis
// search.
int mc_thrust = 0;
int mc_point = 0;

namespace {

constexpr double kPi = std::numbers::pi;
// These are float values widened to double, so comparisons use the float rounding (double(0.003f)
// is not exactly 0.003). In order: the compressive strain at which Mn is taken and 'T' may be
// flagged, the concrete strain that ends a curve, the bar tension strain for 'T', and the fraction
// of D below which a prestressed section's neutral axis ends the curve with 'Z'.
constexpr double kStrainMn = double(0.003f);
constexpr double kStrainCrush = double(0.0038f);
constexpr double kStrainTension = double(0.005f);
constexpr double kZoneFraction = double(0.1f);

bool us_units() { return pm.options.IUNITS == kUnitsUS; }
bool pipe() { return ws.Layout == kLayoutPipe; }

// Annulus of outer diameter D and wall t: D = 10 and t = 0.5 give π/4·(100 − 81) ≈ 14.92.
double pipe_area() {
  const double D = ws.D, t = ws.CasingWall;
  return kPi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
}

// Axial strain of the pipe under thrust P: P / (A E), 0 without a wall.
double pipe_axial_strain(double P) {
  const double ae = pipe_area() * ws.CasingModulus;
  return ae != 0 ? P / ae : 0.0;
}

// A multiple k of the pipe's yield strain, k·Fy/E in that order.
double pipe_yield_strain(double k) { return ws.CasingModulus != 0 ? k * ws.CasingYield / ws.CasingModulus : 0.0; }

// The block of a thrust beyond an axial capacity, in the report and the
// runtime message file, then the locating lines of the input line the
// thrust comes from (the load case, the axial thrust load or the LRFD
// combination).
void error_block(int number, const std::string& problem, const char* first, double thrust, const char* second,
                 double capacity) {
  // The block goes to both the report and the runtime message file, with thrust and capacity
  // printed in the force label's unit.
  const SectionUnitLabels& L = section_labels;
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank();
    u->line().text("**** Runtime Error No. ").i0(number).text(" ****").end();
    u->blank();
    u->put(problem);
    u->line().text(first).f(15, 3, thrust).text(L.Force).end();
    u->line().text(second).f(15, 3, capacity).text(L.Force).end();
    u->blank();
    u->put("SOLUTION: Change the properties of the section to increase the axial structural capacity.");
    u->blank();
  }
  // Errors 26 and 27 are the LRFD cases, while 24 and 26 are the compression ones. Together these
  // pick the value key the thrust was recorded under and the wording of the accepted value.
  const bool lrfd = number == 26 || number == 27;
  const bool compression = number == 24 || number == 26;
  const input::InputRecord where = input::kept_record(input::value_key(lrfd ? "LRFD thrust" : "thrust", thrust));
  // A thrust that matches no kept input record with a positive line gets no locating lines, only
  // the block above.
  if (where.line > 0) {
    input::LocatingErrors locating(false);
    // snprintf truncates to these buffer sizes rather than writing past them.
    char found[64], accepted[96];
    std::snprintf(found, sizeof found, "%.3f%s", thrust, input::trim_right(L.Force).c_str());
    std::snprintf(accepted, sizeof accepted, "%s %.3f%s (the section's nominal axial %s capacity)",
                  compression ? "at most" : "at least", capacity, input::trim_right(L.Force).c_str(),
                  compression ? "compression" : "tension");
    input::expect_at(where, std::string(lrfd ? "factored axial thrust of this LRFD combination" : "axial thrust"), found,
                     accepted);
    input::write_locating_lines();
  }
  // The run stops only after the locating lines are out, and callers return at once after this
  // call.
  stop_runtime_error(number);
}

void write_concrete_block() {
  OutputUnit& r = report_unit();
  const SectionUnitLabels& L = section_labels;
  // Stresses in the input stress unit: psi in US customary runs (the ksi
  // values x1000), the stress label otherwise.
  const double k = us_units() ? 1000.0 : 1.0;
  const std::string& stress = us_units() ? L.InputStress : L.Stress;
  r.blank();
  r.put("Concrete Properties:");
  r.put("--------------------");
  r.blank();
  r.line().text("Compressive Strength of Concrete").at(56, "= ").num(ws.fc * k, 12).text(stress).end();
  r.line().text("Modulus of Elasticity of Concrete").at(56, "= ").num(ws.Ec * k, 12).text(stress).end();
  r.line()
      .text(ws.ReinforcementClass == kClassMildBars ? "Modulus of Rupture of Concrete"
                                                     : "Modulus of Rupture of Prestressed Concrete")
      .at(56, "= ")
      .num(ws.fr * k, 12)
      .text(stress)
      .end();
  r.line().text("Compression Strain at Peak Stress").at(56, "= ").num(ws.eps0, 12).end();
  r.line().text("Tensile Strain at Fracture of Concrete").at(56, "= ").num(ws.epst, 12).end();
  r.line().text("Maximum Coarse Aggregate Size").at(56, "= ").num(ws.AggregateSize, 12).text(L.Length).end();
}

void write_definitions() {
  OutputUnit& r = report_unit();
  r.blank();
  // Pipes have no concrete or bars, so only the yield message applies.
  if (pipe()) {
    r.put("Definition of Run Messages:");
    r.blank();
    r.put("   Y = part of pipe section has yielded.");
    return;
  }
  r.lines({"Definitions of Run Messages and Notes:",
           "--------------------------------------",
           "",
           "   C = concrete in section has cracked in tension.",
           "   Y = stress in reinforcing steel has reached yield stress.",
           "   T = ACI 318-08 criteria for tension-controlled section met, tensile strain in ",
           "       reinforcement exceeds 0.005 while simultaneously compressive strain in ",
           "       concrete more than than 0.003. See ACI 318-08, Section 10.3.4.",
           "   Z = depth of tensile zone in concrete section is less than 10 percent of section depth.",
           "",
           "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
           "Position of neutral axis is measured from edge of compression side of pile.",
           "Compressive stresses and strains are positive in sign.",
           "Tensile stresses and strains are negative in sign."});
}

void write_table_header() {
  const int u = pm.options.IUNITS;
  // Only the two unit systems have headers. Any other setting prints none, while write_rows still
  // prints the rows.
  if (u != kUnitsUS && u != kUnitsSI) return;
  const bool us = u == kUnitsUS;
  OutputUnit& r = report_unit();
  // Column sets follow the layout and must match what write_rows prints for it. Pipes show the
  // casing stress alone, and the casing layouts add casing and core stress columns.
  switch (ws.Layout) {
    case kLayoutPipe:
      r.put("    Bending       Bending       Bending       Depth to     Max Total    Run");
      r.put("   Curvature      Moment       Stiffness       N Axis        Stress     Msg");
      r.put(us ? "    rad/in.       in-kip        kip-in2          in           ksi          "
               : "     rad/m         kN-m          kN-m2           m            kPa          ");
      r.put(" ------------- ------------- ------------- ------------- -------------  ---");
      break;
    case kLayoutCircleCasing:
      r.put("    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   "
            "Max Steel     Max Casing   Run");
      r.put("   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        "
            "Stress        Stress     Msg");
      r.put(us ? "    rad/in.       in-kip        kip-in2          in          in/in         in/in          ksi      "
                 "     ksi           ksi           "
               : "     rad/m         kN-m          kN-m2           m            m/m           m/m           kPa      "
                 "     kPa           kPa          ");
      r.put(" ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
            "------------- -------------  ---");
      break;
    case kLayoutCircleCasingCore:
      r.put("    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   "
            "Max Steel     Max Casing    Max Core     Run");
      r.put("   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        "
            "Stress        Stress        Stress     Msg");
      r.put(us ? "    rad/in.       in-kip        kip-in2          in          in/in         in/in          ksi      "
                 "     ksi           ksi           ksi           "
               : "     rad/m         kN-m          kN-m2           m            m/m           m/m           kPa      "
                 "     kPa           kPa           kPa          ");
      r.put(" ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
            "------------- ------------- -------------  ---");
      break;
    default:
      r.put("    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   "
            "Max Steel    Run");
      r.put("   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        "
            "Stress     Msg");
      r.put(us ? "    rad/in.       in-kip        kip-in2          in          in/in         in/in          ksi      "
                 "     ksi           "
               : "     rad/m         kN-m          kN-m2           m            m/m           m/m           kPa      "
                 "     kPa          ");
      r.put(" ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
            "-------------  ---");
      break;
  }
}

void write_rows(int j) {
  fmt::Line& l = report_unit().line();
  // One row per point of thrust j, up to its point count.
  for (int k = 1; k <= mc.NumPoints[j]; ++k) {
    l.num(mc.Curvature[j][k], 14).num(mc.M[j][k], 14).num(mc.EI[j][k], 14).num(mc.NeutralAxis[j][k], 14);
    if (pipe()) {
      l.num(mc.MaxCasingStress[j][k], 14);
    } else {
      l.num(mc.MaxCompStrain[j][k], 14)
          .num(mc.MaxTensStrain[j][k], 14)
          .num(mc.MaxConcreteStress[j][k], 14)
          .num(mc.MaxSteelStress[j][k], 14);
      if (ws.Layout == kLayoutCircleCasing || ws.Layout == kLayoutCircleCasingCore)
        l.num(mc.MaxCasingStress[j][k], 14);
      if (ws.Layout == kLayoutCircleCasingCore) l.num(mc.MaxCoreStress[j][k], 14);
    }
    // The run-message column reads cracking first, then yield or tension zone ('Y' and 'Z' share
    // Msg3), then the tension-controlled 'T'.
    const char msg[3] = {mc.Msg1[j][k], mc.Msg3[j][k], mc.Msg2[j][k]};
    l.x(2).text(std::string_view(msg, 3)).end();
  }
}

// Largest value, or the value of largest magnitude with its sign.
double largest(const SliceArray<double>& a) {
  // Scans slices 1 to ws.N, with slice 1 seeding the result.
  double v = a[1];
  for (int i = 2; i <= ws.N; ++i)
    if (a[i] > v) v = a[i];
  return v;
}
// The winner keeps its sign: {30, −45} gives −45. On equal magnitudes the earlier slice stays.
double largest_magnitude(const SliceArray<double>& a) {
  double v = a[1];
  for (int i = 2; i <= ws.N; ++i)
    if (std::fabs(a[i]) > std::fabs(v)) v = a[i];
  return v;
}

// Reads the stresses in sf and the curvature and neutral-axis depth already in mc for point k. A
// layout without a given material gets 0 in that column.
void point_maxima(int j, int k) {
  const int L = ws.Layout;
  // Concrete takes the largest signed value, compression being positive. Steel, casing and core
  // take the largest magnitude, so a governing tensile stress shows as negative.
  mc.MaxConcreteStress[j][k] = L != kLayoutPipe ? largest(sf.sigConcrete) : 0.0;
  mc.MaxSteelStress[j][k] = L != kLayoutPipe ? largest_magnitude(sf.sigBar) : 0.0;
  mc.MaxCasingStress[j][k] =
      (L == kLayoutCircleCasing || L == kLayoutCircleCasingCore || L == kLayoutPipe) ? largest_magnitude(sf.sigCasing)
                                                                                     : 0.0;
  mc.MaxCoreStress[j][k] = L == kLayoutCircleCasingCore ? largest_magnitude(sf.sigCore) : 0.0;
  double t = 0;
  // The bar strain for 'T' is found only for circular sections with mild bars. Every other section
  // keeps 0, which never passes the −kStrainTension test in Compute_Curve.
  if (L == kLayoutCircle && ws.ReinforcementClass == kClassMildBars) {
    const double phi = mc.Curvature[j][k], c = mc.NeutralAxis[j][k];
    for (int b = 1; b <= ws.NumBars; ++b) {
      // Strain is curvature times the bar's distance from the neutral axis, with ymax − BarY as
      // the bar's depth from the compression edge. phi = 0.0001, c = 10 and a bar at depth 20 give
      // −0.001. The most negative strain is kept, with the first bar seeding it.
      const double e = phi * (c - (ws.ymax - ws.BarY[b]));
      if (b == 1 || e < t) t = e;
    }
  }
  mc.BarStrainT[j][k] = t;
}

// Empties every point of row j except the curvature, which Set_Curvature_Schedule rewrites in
// full. Messages become blanks, so an unfilled point prints spaces.
void clear_thrust(int j) {
  for (int k = 1; k <= kMaxCurvePoints; ++k) {
    mc.M[j][k] = mc.EI[j][k] = mc.NeutralAxis[j][k] = 0;
    mc.MaxCompStrain[j][k] = mc.MaxTensStrain[j][k] = 0;
    mc.MaxConcreteStress[j][k] = mc.MaxSteelStress[j][k] = mc.MaxCasingStress[j][k] = mc.MaxCoreStress[j][k] = 0;
    mc.BarStrainT[j][k] = 0;
    mc.Msg1[j][k] = mc.Msg2[j][k] = mc.Msg3[j][k] = ' ';
  }
  mc.NumPoints[j] = 0;
  mc.Mn[j] = 0;
  mc.StrainAtMn[j] = 0;
}

void write_summary(int n) {
  OutputUnit& r = report_unit();
  const SectionUnitLabels& L = section_labels;
  const std::string dashes(80, '-');
  r.blank(2);
  r.put(dashes);
  r.line().text("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section ").i0(n).end();
  r.put(dashes);
  r.blank();
  // Pipes get only thrust and Mn, as their Mn is the last point and no strain column applies.
  if (pipe()) {
    r.put(" Load           Axial Thrust        Nominal Mom. Cap.");
    r.line().text("  No.              ").text(L.Force).text("              ").text(L.Moment).end();
    r.put(" ----         ----------------     ------------------");
    for (int j = 1; j <= mc.NumThrusts; ++j) r.line().i(4, j).f(22, 3, mc.Thrust[j]).f(22, 1, mc.Mn[j]).end();
    r.lines({"Note that the values in the above table are not factored by a strength",
             "reduction factor for LRFD.",
             "",
             "The value of the strength reduction factor depends on the provisions of the ",
             "LRFD code being followed.",
             "",
             "The above values should be multiplied by the appropriate strength reduction ",
             "factor to compute ultimate moment capacity according to the LRFD structural ",
             "design standard being followed.",
             ""});
    return;
  }
  r.put("Moment values interpolated at maximum compressive strain = 0.003");
  r.put("or maximum developed moment if pile fails at smaller strains.");
  r.blank();
  r.put(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
  r.line().text("  No.").at(20, L.Force).at(41, L.Moment).at(62, "Strain").end();
  r.put(" ----         ----------------     ------------------     ------------");
  for (int j = 1; j <= mc.NumThrusts; ++j)
    r.line().i(4, j).f(22, 3, mc.Thrust[j]).f(22, 3, mc.Mn[j]).f(21, 8, mc.StrainAtMn[j]).end();
  r.lines({"Note note that the values of moment capacity in the table above are not ",
           "factored by a strength reduction factor (phi-factor).",
           "",
           "In ACI 318-08, the value of the strength reduction factor depends on whether ",
           "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",
           "",
           "The above values should be multiplied by the appropriate strength reduction ",
           "factor to compute ultimate moment capacity according to ACI 318-08, Section ",
           "9.3.2.2 or the value required by the design standard being followed.",
           "",
           "The following table presents factored moment capacities and corresponding ",
           "bending stiffnesses computed for common resistance factor values used for ",
           "reinforced concrete sections."});
  r.put(" Axial     Resistance           Nominal           Ultimate (Factored)     Ultimate (Factored)     Bending "
        "Stiffness");
  r.put(" Load        Factor         Moment Capacity          Axial Thrust           Moment Capacity       at Ult. "
        "Mom. Cap.");
  r.line()
      .text("  No.      for Moment")
      .at(32, L.Moment)
      .at(57, L.Force)
      .at(80, L.Moment)
      .at(104, L.BendingStiffness)
      .end();
  r.put(" ----     ----------    ------------------     -------------------     -------------------     "
        "-----------------");
  // The three resistance factors are float values widened to double; they print as 0.65, 0.70 and
  // 0.75 to two places.
  const double factors[3] = {double(0.65f), double(0.70f), double(0.75f)};
  for (int g = 0; g < 3; ++g) {
    if (g > 0) r.blank();
    const double f = factors[g];
    for (int j = 1; j <= mc.NumThrusts; ++j) {
      // Factored capacity. Its stiffness is read off thrust j's curve by fn_EI_At_Moment, which
      // extrapolates if the moment lies outside the computed ones.
      const double mu = f * mc.Mn[j];
      r.line()
          .i(4, j)
          .tab(14)
          .f(5, 2, f)
          .f(24, 3, mc.Mn[j])
          .f(24, 3, f * mc.Thrust[j])
          .f(24, 3, mu)
          .f(24, 3, fn_EI_At_Moment(j, mu))
          .end();
    }
  }
}

// Plot records, tables and the curve file of every thrust of section n.
void store_and_write(int n) {
  // M, EI and curvature are copied as computed, in table units. Only mct.Mn is scaled x1000 in US
  // customary runs, while the plot record gets the unscaled Mn.
  const bool us = us_units();
  const int NT = mc.NumThrusts;
  mct.NumThrusts = NT;
  for (int j = 1; j <= NT; ++j) {
    const int np = mc.NumPoints[j];
    mct.NumPoints[n][j] = np;
    mct.Mn[n][j] = us ? mc.Mn[j] * 1000.0 : mc.Mn[j];
    mct.Thrust[j] = mc.Thrust[j];
    Plot_Line_4(CurveRecordKind::Nonlinear, np, mc.Thrust[j], mc.Mn[j], n);
    for (int k = 1; k <= np; ++k) {
      mct.M[n][j][k] = mc.M[j][k];
      mct.EI[n][j][k] = mc.EI[j][k];
      mct.Curvature[n][j][k] = mc.Curvature[j][k];
      Plot_Line_5(CurveRecordKind::Nonlinear, mc.M[j][k], mc.EI[j][k], mc.Curvature[j][k], n, j, k);
    }
    // Curve file: written only when the name list supplies a name.
    const int idx = (n - 1) * NT + j;
    if (idx < 1 || idx > pm.run.NumMvsEIReportNames || idx > kMaxMvsEIReportNames) continue;
    std::string name = pm.run.MvsEIReportName[idx];
    // Trailing blanks, tabs and line ends are trimmed, and a name that is empty after that writes
    // no file.
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r' || name.back() == '\n' ||
                             name.back() == '\t'))
      name.pop_back();
    if (name.empty()) continue;
    // Written whole or not at all; a file that cannot be written ends the
    // run with runtime error 72 when its files are closed.
    std::string text;
    for (int k = 1; k <= np; ++k) {
      // Each line holds the moment (x1000 in US customary runs, back to pound units) and the
      // curvature, each in a 15-wide E field with 8 decimals.
      text += fmt::E(15, 8, us ? mc.M[j][k] * 1000.0 : mc.M[j][k]) + fmt::E(15, 8, mc.Curvature[j][k]);
      text += '\n';
    }
    write_whole_file(name, text, "the moment-curvature curve file");
  }
}

}  // namespace

// ---------------------------------------------------------------- schedule

double fn_First_Curvature_Increment(int n) {
  // Sections outside the valid range get a zero increment.
  if (n < 1 || n > kMaxSections) return 0;
  const PileSection& s = pm.pile.Section[n];
  // Section type 0 counts as diameter 0, which gives r = 1 below and so the largest increment.
  const double Dd = s.SectionType == 0 ? 0.0 : s.SectionDiameter;
  // The divisor is the diameter in inches over 24. SI diameters are first converted to inches, so
  // both unit systems pick the same r for the same pile.
  double q = us_units() ? Dd / 24.0 : Dd / double(0.0254f) / 24.0;
  if (!(q < 1e9)) q = 1e9;  // also catches a diameter that is not a number
  // Rounds to nearest, with halves away from zero, and is at least 1. A 36 in. diameter gives 1.5,
  // so r = 2 and the US increment is 6.25e-7 rad/in.
  long r = std::lround(q);
  if (r < 1) r = 1;
  return us_units() ? 1.25e-6 / double(r) : 4.921259901994065e-5 / double(r);
}

double fn_Pipe_Curvature_Increment(double P) {
  // A pipe without a diameter gets a zero increment.
  if (ws.D <= 0) return 0;
  // This is the curvature that takes the extreme fibre from the axial strain up to 1.7 yield
  // strains over half the diameter, split into 80 steps. Fy = 36, E = 29000, D = 12 and P = 0 give
  // 0.00211 / 6 / 80 ≈ 4.4e-6.
  return (pipe_yield_strain(double(1.7f)) - pipe_axial_strain(P)) / (ws.D / 2) / 80.0;
}

// The step grows as the curve goes on: dphi up to point 39, 2·dphi from point 40, 8·dphi from 80
// and 48·dphi from 120, the factors compounding. With dphi = 1e-6, point 39 is at 39e-6 and point
// 40 at 41e-6.
void Set_Curvature_Schedule(int j, double dphi) {
  double inc = dphi;
  mc.Curvature[j][1] = dphi;
  for (int k = 2; k <= kMaxCurvePoints; ++k) {
    if (k == 40) inc *= 2;
    if (k == 80) inc *= 4;
    if (k == 120) inc *= 6;
    mc.Curvature[j][k] = mc.Curvature[j][k - 1] + inc;
  }
}

// ---------------------------------------------------------------- thrusts

void Copy_Thrust_List() {
  // Every branch caps the count at kMaxCurveThrusts, and entries beyond it are ignored.
  int n;
  // LRFD pile analyses use the factored thrusts of the combinations.
  if (pm.options.UseLRFD && pm.options.i_Analysis_Type != kAnalysisEIOnly) {
    n = lrfd_thrusts.NumThrusts;
    if (n > kMaxCurveThrusts) n = kMaxCurveThrusts;
    for (int i = 1; i <= n; ++i) mc.Thrust[i] = lrfd_thrusts.Thrust[i];
  } else if (pm.options.UseLRFD && pm.options.i_Analysis_Type == kAnalysisEIOnly && !pm.options.ComputeInteraction) {
    // Bending properties only: the loads are not factored (that belongs to
    // the analysis of the pile); the thrusts are those of AXIAL THRUST
    // LOADS as read (ascending), each distinct value once, in kips for US
    // customary input.
    const bool kips = us_units();
    const int count = std::clamp(pm.loads.NumInputThrusts, 0, std::min(kMaxLoadCases, kMaxCurveThrusts));
    n = 0;
    for (int i = 1; i <= count; ++i) {
      const double p = kips ? pm.loads.InputThrust[i] / 1000.0 : pm.loads.InputThrust[i];
      // Only a value equal to the one just kept is dropped, so ascending input with repeats, such
      // as 0, 0, 50, becomes 0, 50.
      if (n == 0 || p != mc.Thrust[n]) mc.Thrust[++n] = p;
    }
  } else {
    // Otherwise the thrusts come from the loads' thrust list, which holds table units.
    n = pm.loads.NumEIThrusts;
    if (n > kMaxCurveThrusts) n = kMaxCurveThrusts;
    for (int i = 1; i <= n; ++i) mc.Thrust[i] = pm.loads.EIThrustList[i];
  }
  // A negative count from the input becomes 0.
  mc.NumThrusts = n < 0 ? 0 : n;
}

void Select_And_Check_Thrusts(int n) {
  OutputUnit& r = report_unit();
  const SectionUnitLabels& L = section_labels;
  const int NT = mc.NumThrusts;
  const double Pn = ws.Pn, Nt = ws.Nt;
  // Bending-properties-only runs drop, in place, each thrust that is not strictly between the
  // tension capacity Nt and the compression capacity Pn, so a thrust equal to either is dropped
  // too. With Nt = −80 and Pn = 400, thrusts −100, 0 and 500 leave only 0.
  if (pm.options.i_Analysis_Type == kAnalysisEIOnly) {
    int kept = 0;
    for (int i = 1; i <= NT; ++i)
      if (mc.Thrust[i] > Nt && mc.Thrust[i] < Pn) mc.Thrust[++kept] = mc.Thrust[i];
    if (kept != NT) {
      r.blank();
      r.put("The following computations were performed only for the axial thrust values in the valid range.");
    }
    mc.NumThrusts = kept;
    r.blank();
    r.put("Input Axial Thrust Forces:");
    r.put("--------------------------");
    r.blank();
    r.line().text("Number of Axial Thrust Force Values Determined from Input Data = ").i0(kept).end();
    r.blank();
  } else {
    // Pile analyses cannot drop a load. The first thrust beyond either capacity stops the run
    // through error_block, and the return skips the listing.
    const bool lrfd = pm.options.UseLRFD;
    for (int j = 1; j <= NT; ++j) {
      const double P = mc.Thrust[j];
      if (P > Pn) {
        if (lrfd)
          error_block(26,
                      "PROBLEM:  The axial thrust loading for LRFD load case no. " + std::to_string(j) +
                          " exceeds the nominal axial compression capacity.",
                      "          Factored axial thrust loading      = ", P,
                      "          Nominal axial compression capacity = ", Pn);
        else
          error_block(24,
                      "PROBLEM:  The axial thrust load for load case no. " + std::to_string(j) +
                          " exceeds the axial structural capacity in compression.",
                      "          Axial thrust load                  = ", P,
                      "          Nominal axial compressive capacity = ", Pn);
        return;
      }
      if (P < Nt) {
        if (lrfd)
          error_block(27,
                      "PROBLEM:  The axial thrust load for LRFD load case no. " + std::to_string(j) +
                          " exceeds the nominal axial tension capacity.",
                      "          Factored axial thrust load     = ", P, "          Nominal axial tensile capacity = ",
                      Nt);
        else
          error_block(25,
                      "PROBLEM:  The axial thrust load for load case no. " + std::to_string(j) +
                          " exceeds the axial structural capacity in tension.",
                      "          Axial thrust load              = ", P, "          Nominal axial tensile capacity = ",
                      Nt);
        return;
      }
    }
    r.blank();
    r.line()
        .text(lrfd ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                   : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ")
        .i0(NT)
        .end();
    r.blank();
  }

  // Only the first section writes the count record of the plot file, using the thrust count after
  // filtering.
  if (n == 1) Plot_Line_3(CurveRecordKind::Nonlinear, mc.NumThrusts);

  r.put("   Number     Axial Thrust Force");
  r.line().at(20, L.Force).end();
  r.put("   ------     ------------------");
  for (int j = 1; j <= mc.NumThrusts; ++j) r.line().i(7, j).x(9).f(12, 3, mc.Thrust[j]).end();
}

// ---------------------------------------------------------------- curves

void Compute_Curve(int j) {
  const double P = mc.Thrust[j];
  const double D = ws.D;
  const bool is_pipe = pipe();
  const bool prestressed = ws.ReinforcementClass >= 3;
  // Pipes stop once the larger of the extreme compressive and tensile strains reaches 5 yield
  // strains less the axial strain.
  const double pipe_limit = is_pipe ? pipe_yield_strain(5.0) - pipe_axial_strain(P) : 0.0;
  // The count starts at 0 and is raised only after a point has its neutral axis, maxima and
  // moment, so a failed search leaves only the earlier points.
  mc.NumPoints[j] = 0;
  for (int k = 1; k <= kMaxCurvePoints; ++k) {
    mc_point = k;
    Find_Neutral_Axis(j);
    // A stopped run or a failed neutral-axis search ends the curve before point k is counted.
    if (stopped() || sf.Failed) return;
    point_maxima(j, k);
    Compute_Moment(j);
    mc.NumPoints[j] = k;

    const double c = mc.NeutralAxis[j][k];
    const double ec = mc.MaxCompStrain[j][k];
    bool stop = false;
    mc.Msg1[j][k] = ws.b_Cracked ? 'C' : ' ';
    // For prestressed sections (class 3 and above), a neutral axis shallower than kZoneFraction·D
    // marks 'Z' in place of 'Y' and ends the curve after this point.
    if (!is_pipe && prestressed && c < kZoneFraction * D) {
      mc.Msg3[j][k] = 'Z';
      stop = true;
    } else {
      mc.Msg3[j][k] = ws.b_Yielded ? 'Y' : ' ';
    }
    // 'T' needs both the bar tension strain past kStrainTension and concrete compression at
    // kStrainMn or more. Since BarStrainT is 0 elsewhere, only circular mild-bar sections can show
    // it.
    mc.Msg2[j][k] = (!is_pipe && mc.BarStrainT[j][k] < -kStrainTension && ec >= kStrainMn) ? 'T' : ' ';
    if (!is_pipe) {
      // Non-pipe sections end at the crushing strain. The point that reaches it is kept, so Mn can
      // be interpolated at kStrainMn below it.
      if (ec >= kStrainCrush) stop = true;
    } else {
      const double a = std::fabs(ec), b = std::fabs(mc.MaxTensStrain[j][k]);
      if (pipe_limit <= (a > b ? a : b)) stop = true;
    }
    // A zero or negative moment ends the curve and raises b_NegativeMoment, and that point stays
    // in the count.
    if (mc.M[j][k] <= 0) {
      ws.b_NegativeMoment = true;
      stop = true;
    }
    if (stop) return;
  }
}

void Compute_Nominal_Moment(int j, bool warn) {
  const int np = mc.NumPoints[j];
  // With no points, Mn and its strain are zero.
  if (np < 1) {
    mc.Mn[j] = 0;
    mc.StrainAtMn[j] = 0;
    return;
  }
  // Pipes take the last point, where the strain limit or another stop ended the curve.
  if (pipe()) {
    mc.Mn[j] = mc.M[j][np];
    mc.StrainAtMn[j] = mc.MaxCompStrain[j][np];
    return;
  }
  // k ends at the last point whose successor's strain is still below kStrainMn, or at np − 1,
  // whichever comes first.
  int k = 1;
  while (k + 1 <= kMaxCurvePoints && mc.MaxCompStrain[j][k + 1] < kStrainMn && k + 1 < np) ++k;
  if (k > kMaxCurvePoints - 1) k = kMaxCurvePoints - 1;
  const double e1 = mc.MaxCompStrain[j][k], e2 = mc.MaxCompStrain[j][k + 1];
  const double m1 = mc.M[j][k], m2 = mc.M[j][k + 1];
  // Interpolates linearly in strain between points k and k + 1. e1 = 0.0028, m1 = 900, e2 = 0.0032
  // and m2 = 940 give Mn = 900 + 40·0.5 = 920 at strain kStrainMn.
  if (e2 > kStrainMn && m2 > 0) {
    mc.Mn[j] = m1 + (m2 - m1) * (kStrainMn - e1) / (e2 - e1);
    mc.StrainAtMn[j] = kStrainMn;
  } else {
    // Otherwise the moment at point k stands, with its strain. Warning 355 is raised for
    // compressive thrusts when warn is set.
    mc.Mn[j] = m1;
    mc.StrainAtMn[j] = e1;
    if (warn && mc.Thrust[j] > 0) Register_Warning(-355);
  }
}

// Interpolates EI linearly in moment between the first pair of points whose upper moment reaches
// m. Below the first moment or above the last, it extrapolates from the end pair. Moments 100 and
// 200 with EI 5000 and 4000 give 4500 at m = 150.
double fn_EI_At_Moment(int j, double m) {
  const int np = mc.NumPoints[j];
  if (np < 1) return 0;
  if (np == 1) return mc.EI[j][1];
  int k2 = 2;
  while (k2 < np && mc.M[j][k2] < m) ++k2;
  const int k1 = k2 - 1;
  const double dm = mc.M[j][k2] - mc.M[j][k1];
  // Equal moments at both points would divide by zero, so the lower point's EI is returned.
  if (dm == 0) return mc.EI[j][k1];
  return mc.EI[j][k1] + (mc.EI[j][k2] - mc.EI[j][k1]) * (m - mc.M[j][k1]) / dm;
}

namespace {

// The curve of thrust j of the working section from a fresh state: the run
// flags, the cracking of a section under a tensile thrust beyond its
// cracking load, the curvature schedule, the points and the nominal moment
// (`warn`: warning 355 when Mn is reached below the crushing strain).
void compute_thrust_curve(int j, double dphi, bool warn) {
  const double P = mc.Thrust[j];
  // Flags from the previous thrust must not carry into this curve's messages.
  ws.b_Cracked = ws.b_Yielded = ws.b_NegativeMoment = ws.b_TensionCracked = false;
  // A tensile thrust below Tcr starts the section cracked, and the bars alone carry it: eps_ps = P
  // / (TotalBarArea·Es), or 0 without bars.
  if (!pipe() && P < 0 && P < ws.Tcr) {
    ws.b_TensionCracked = true;
    ws.b_Cracked = true;
    const double k = ws.TotalBarArea * ws.Es;
    ws.eps_ps = k != 0 ? P / k : 0.0;
  }
  sf.CarriedC = ws.D / 2;
  // Clearing before the schedule keeps the new curvatures, since clear_thrust leaves curvature
  // alone.
  clear_thrust(j);
  // Pipes ignore dphi and take a step from their yield strain and this thrust.
  Set_Curvature_Schedule(j, pipe() ? fn_Pipe_Curvature_Increment(P) : dphi);
  Compute_Curve(j);
  if (stopped()) return;
  Compute_Nominal_Moment(j, warn);
}

bool table_thrust_of_load_cases(double q) {
  // Exact comparison against the load-case thrusts last stored in mct, with both sides in table
  // units.
  const int NT = std::clamp(mct.NumThrusts, 0, kMaxCurveThrusts);
  for (int j = 1; j <= NT; ++j)
    if (mct.Thrust[j] == q) return true;
  return false;
}

// Adds table thrust q to the mode thrusts unless a load-case table or an
// earlier mode thrust has it.
void add_mode_thrust(double q) {
  // Duplicates are skipped, and thrusts past kMaxModeThrusts are dropped without notice.
  if (table_thrust_of_load_cases(q) || fn_Mode_Table_Index(q) > 0) return;
  if (mode_mct.NumThrusts >= kMaxModeThrusts) return;
  mode_mct.Thrust[++mode_mct.NumThrusts] = q;
}

// The thrusts of the push-over and buckling solutions that the load-case
// tables do not have (table units), in the order the modes use them.
void collect_mode_thrusts() {
  mode_mct.NumThrusts = 0;
  if (pm.options.i_Analysis_Type == kAnalysisEIOnly) return;
  // Push-over and buckling thrusts are in the input force unit, so US customary runs divide by
  // 1000 to match the tables.
  const double to_table = us_units() ? 1.0 / 1000.0 : 1.0;
  if (pm.options.ComputePushover) add_mode_thrust(pm.data.PushoverAxialThrust * to_table);
  if (pm.options.ComputePileBuckling) {
    const int Nt = std::min(pm.data.NumBucklingLoads, kMaxBucklingLoads);
    bool reduced = false;
    // Buckling trial thrusts run evenly from 0 to the maximum compression, which section 1's
    // capacity may lower.
    const double Pmax = fn_Buckling_Max_Compression(reduced);
    for (int k = 1; k <= Nt; ++k) add_mode_thrust(fn_Buckling_Trial_Thrust(k, Nt, Pmax) * to_table);
  }
}

// Curves of sliced section n at the mode thrusts, computed silently in a
// spare row of the current-section results and kept in mode_mct; a thrust
// outside the section's axial capacities gets none.
void compute_mode_curves(int n, double dphi) {
  collect_mode_thrusts();
  // Every mode column of section n is reset first, so a section with no mode thrusts keeps no
  // stale counts.
  for (int jm = 1; jm <= kMaxModeThrusts; ++jm) mode_mct.NumPoints[n][jm] = 0;
  if (mode_mct.NumThrusts == 0) return;
  const bool us = us_units();
  // The spare row is the one after the load-case thrusts. When every row is in use, the last
  // load-case row is borrowed; its results are already in mct, and only its thrust is put back at
  // the end.
  const int row = std::min(std::max(mc.NumThrusts, 0) + 1, kMaxCurveThrusts);
  const double saved_thrust = mc.Thrust[row];
  for (int jm = 1; jm <= mode_mct.NumThrusts; ++jm) {
    const double q = mode_mct.Thrust[jm];
    // No curve is attempted beyond either capacity; the column is marked instead.
    if (q > ws.Pn || q < ws.Nt) {
      mode_mct.NumPoints[n][jm] = kModeTableBeyondCapacity;
      continue;
    }
    mc_thrust = row;
    mc.Thrust[row] = q;
    // The working state is set up afresh for each mode thrust, as the load-case loop does when its
    // thrust changes.
    Initialize_EI_Vars();
    if (stopped()) return;
    // A curve whose neutral axis cannot be found (a thrust at the very
    // capacity) gives no table: the section keeps the load-case tables at
    // this thrust, and the mode's report says so.
    sf.QuietFailure = true;
    sf.Failed = false;
    compute_thrust_curve(row, dphi, false);
    sf.QuietFailure = false;
    if (stopped()) return;
    if (sf.Failed) {
      sf.Failed = false;
      mode_mct.NumPoints[n][jm] = kModeTableFailed;
      continue;
    }
    // Clamped so a count outside the table cannot overrun it.
    const int np = std::clamp(mc.NumPoints[row], 0, kMaxCurvePoints);
    mode_mct.NumPoints[n][jm] = np;
    // Mn is stored x1000 in US customary runs, as in mct.
    mode_mct.Mn[n][jm] = us ? mc.Mn[row] * 1000.0 : mc.Mn[row];
    for (int k = 1; k <= np; ++k) {
      mode_mct.M[n][jm][k] = mc.M[row][k];
      mode_mct.EI[n][jm][k] = mc.EI[row][k];
      mode_mct.Curvature[n][jm][k] = mc.Curvature[row][k];
    }
  }
  // A spare row beyond the load-case thrusts is emptied, so afterwards mc holds only the load-case
  // curves.
  if (row > mc.NumThrusts) clear_thrust(row);
  mc.Thrust[row] = saved_thrust;
}

}  // namespace

// Returns the requested maximum compression, lowered to section 1's computed capacity when that is
// smaller and positive. Pmax = 1000000 and Pn = 800000 give 800000 with reduced set. Section types
// 11 and 12 are never lowered. Both values are in the input force unit, since SectionPn is stored
// x1000 in US customary runs.
double fn_Buckling_Max_Compression(bool& reduced) {
  const double Pmax = pm.data.BucklingMaxCompression;
  const int type = pm.pile.Section[1].SectionType;
  const double Pn = mct.SectionPn[1];
  // A section without a computed capacity sets no limit.
  reduced = type != 11 && type != 12 && Pn > 0.0 && Pn < Pmax;
  return reduced ? Pn : Pmax;
}

// Evenly spaced from 0: Nt = 5 and Pmax = 400 give 0, 100, 200, 300 and 400, and a single load
// gives 0.
double fn_Buckling_Trial_Thrust(int k, int Nt, double Pmax) { return Nt > 1 ? (k - 1) * Pmax / (Nt - 1) : 0.0; }

// Column of thrust q among the mode thrusts by exact comparison, or 0 when absent.
int fn_Mode_Table_Index(double q) {
  const int n = std::clamp(mode_mct.NumThrusts, 0, kMaxModeThrusts);
  for (int j = 1; j <= n; ++j)
    if (mode_mct.Thrust[j] == q) return j;
  return 0;
}

// For sliced section n: clears its point counts, sets up the working section, and writes the
// concrete and thrust blocks. With curves set, it then computes, reports and stores a curve per
// thrust, followed by the mode curves. With curves false it stops after the thrust checks, leaving
// the counts at 0.
void Compute_Moment_Curvature(int n, bool curves) {
  if (n < 1 || n > kMaxSections) return;
  for (int j = 1; j <= kMaxCurveThrusts; ++j) mct.NumPoints[n][j] = 0;
  // A section without a layout keeps zero counts and writes nothing.
  if (ws.Layout == kLayoutNone) return;
  OutputUnit& r = report_unit();
  const SectionUnitLabels& L = section_labels;
  const bool us = us_units();

  const double dphi = fn_First_Curvature_Increment(n);
  Initialize_EI_Vars();
  if (stopped()) return;
  // Axial capacities are kept only for reinforcement class 3 and above, in the input force unit.
  // fn_Buckling_Max_Compression reads section 1's Pn from here.
  if (ws.ReinforcementClass >= 3) {
    mct.SectionPn[n] = us ? ws.Pn * 1000.0 : ws.Pn;
    mct.SectionNt[n] = us ? ws.Nt * 1000.0 : ws.Nt;
  }
  if (!pipe() && ws.ConcreteLaw == kConcreteStandard) write_concrete_block();

  Copy_Thrust_List();
  Select_And_Check_Thrusts(n);
  if (stopped() || !curves) return;
  write_definitions();

  for (int j = 1; j <= mc.NumThrusts; ++j) {
    mc_thrust = j;
    const double P = mc.Thrust[j];
    // The working state set up above serves thrust 1. Later thrusts redo it only when the value
    // changes, so repeated thrusts share it.
    if (j > 1 && P != mc.Thrust[j - 1]) {
      Initialize_EI_Vars();
      if (stopped()) return;
    }
    r.blank(2);
    r.line().text("Axial Thrust Force = ").f(10, 3, P).text(L.Force).end();
    r.blank();
    write_table_header();

    compute_thrust_curve(j, dphi, true);
    if (stopped()) return;
    write_rows(j);
    // A non-pipe curve that used every point reached neither crushing nor another stop, so warning
    // 305 is raised.
    if (!pipe() && mc.NumPoints[j] >= kMaxCurvePoints) {
      r.blank();
      r.line().text("Warning: ").i0(kMaxCurvePoints).text(" values were calculated for moment-curvature.").end();
      r.put("This usually indicates that the pile is too weak or is under-reinforced, where all reinforcing steel "
            "has yielded.");
      r.blank();
      r.put("The input data should be examined and the amount of steel reinforcement should be increased if "
            "necessary.");
      r.blank();
      Register_Warning(-305);
    }
  }

  // The order matters. store_and_write sets mct.NumThrusts and its thrusts, which
  // compute_mode_curves checks, and write_summary reads mc before compute_mode_curves reuses a
  // row.
  store_and_write(n);
  write_summary(n);
  compute_mode_curves(n, dphi);
}

namespace {

// Sets each entry of row j to its value-initialized zero, which is '\0' for characters.
template <class T>
void clear_row(ThrustPointTable<T>& t, int j) {
  for (T& v : t[j]) v = T{};
}

}  // namespace

void Reset_Moment_Curvature_State() {
  for (int n = 1; n <= kMaxSections; ++n) {
    for (int j = 1; j <= kMaxCurveThrusts; ++j) {
      // A row counts as used when its count, Mn or first entries are nonzero, and only those rows
      // are zeroed point by point.
      const bool used = mct.NumPoints[n][j] != 0 || mct.Mn[n][j] != 0.0 || mct.M[n][j][1] != 0.0 ||
                        mct.EI[n][j][1] != 0.0 || mct.Curvature[n][j][1] != 0.0;
      if (!used) continue;
      clear_row(mct.M[n], j);
      clear_row(mct.EI[n], j);
      clear_row(mct.Curvature[n], j);
    }
  }
  for (int n = 1; n <= kMaxSections; ++n) {
    for (int j = 1; j <= kMaxModeThrusts; ++j) {
      if (mode_mct.NumPoints[n][j] == 0 && mode_mct.M[n][j][1] == 0.0) continue;
      for (double& v : mode_mct.M[n][j]) v = 0.0;
      for (double& v : mode_mct.EI[n][j]) v = 0.0;
      for (double& v : mode_mct.Curvature[n][j]) v = 0.0;
    }
  }
  // Counts, thrusts and capacities are zeroed after the row checks, because those checks read
  // them.
  mode_mct.NumThrusts = 0;
  mode_mct.Thrust = {};
  mode_mct.NumPoints = {};
  mode_mct.Mn = {};
  mct.NumPoints = {};
  mct.Mn = {};
  mct.NumThrusts = 0;
  mct.Thrust = {};
  mct.SectionPn = {};
  mct.SectionNt = {};

  const int counted = std::clamp(mc.NumThrusts, 0, kMaxCurveThrusts);
  for (int j = 1; j <= kMaxCurveThrusts; ++j) {
    // Rows up to the thrust count are always cleared. Beyond it, a row is cleared when it has
    // data, and the blank messages left by clear_thrust count as data.
    const bool used = j <= counted || mc.NumPoints[j] != 0 || mc.Curvature[j][1] != 0.0 || mc.M[j][1] != 0.0 ||
                      mc.Msg1[j][1] != '\0';
    if (!used) continue;
    for (ThrustPointTable<double>* t : {&mc.Curvature, &mc.M, &mc.EI, &mc.NeutralAxis, &mc.MaxCompStrain,
                                        &mc.MaxTensStrain, &mc.MaxConcreteStress, &mc.MaxSteelStress,
                                        &mc.MaxCasingStress, &mc.MaxCoreStress, &mc.BarStrainT})
      clear_row(*t, j);
    for (ThrustPointTable<char>* t : {&mc.Msg1, &mc.Msg2, &mc.Msg3}) clear_row(*t, j);
  }
  mc.NumThrusts = 0;
  mc.Thrust = {};
  mc.NumPoints = {};
  mc.Mn = {};
  mc.StrainAtMn = {};
  // The current thrust and point go back to 0.
  mc_thrust = 0;
  mc_point = 0;
}

}  // namespace kavro
