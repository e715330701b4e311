// LRFD loads and load combinations: factoring, batter transformation,
// thrusts, distributed loads by load type and the report blocks.
#include "analysis/lrfd.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/output_unit.h"
#include "input/input_errors.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "section/moment_curvature.h"

namespace kavro {

// Shared result of Factor_LRFD_Loads. Prepare_LRFD_Analysis and every echo block read it, so it
// must be refilled before they run.
LRFDFactoredLoads lrfd_loads;

namespace {

// The two sides of this test match: batter_block prints the transformation only when battered() is
// true, and Factor_LRFD_Loads rotates the loads only then. A batter of 5e-7 rad therefore gives V
// = H and Q = P exactly, with no cos/sin rounding.
constexpr double kBatterLimit = 1e-6;  // radians: below it the batter is taken as zero
constexpr double kPi = 3.141592653589793;

bool us() { return pm.options.IUNITS == kUnitsUS; }
// Clamping keeps every loop inside the array capacities. A negative count becomes zero and a count
// above the maximum is cut to it.
int num_groups() { return std::clamp(pm.lrfd.NumLRFDLoads, 0, kMaxLRFDLoads); }
int num_combinations() { return std::clamp(pm.lrfd.NumLRFDCombinations, 0, kMaxLRFDCombinations); }

// Trailing blanks of the fixed-width name are dropped. A name of only blanks gives an empty
// string.
std::string name_of(int j) {
  const std::string& s = pm.lrfd.LRFDCombinationName[j];
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool battered() { return std::fabs(pm.data.BatterAngle) > kBatterLimit; }

// Distributed load of each load type at every node (computation units),
// kept for the load case being prepared.
Indexed<Indexed<double, kNodeArraySize>, kLRFDLoadTypes> type_load;

// Integral over [a, b] of the piecewise-linear profile of loading group g
// (positions in computation units), clipped to the profile's extent.
double profile_integral(int g, double a, double b, double to_computation) {
  // Returns zero when the group has fewer than two points, or when [a, b] lies wholly outside the
  // profile. Depths X are in the large unit and are scaled by to_computation before the clipping.
  // Example: US, X = {0, 10, 20} ft spans 0..240 in, so a node interval of [234, 246] in is cut to
  // [234, 240].
  const LRFDData& d = pm.lrfd;
  const int np = std::clamp(d.NumLRFDDistPoints[g], 0, kMaxLRFDDistPoints);
  if (np < 2) return 0.0;
  const auto& X = d.LRFDDistX[g];
  const auto& w = d.LRFDDistLoad[g];
  a = std::max(a, X[1] * to_computation);
  b = std::min(b, X[np] * to_computation);
  if (!(b > a)) return 0.0;
  return Piecewise_Linear_Integral(X, w, np, a, b, to_computation);
}

}  // namespace

void Factor_LRFD_Loads() {
  const LRFDData& d = pm.lrfd;
  LRFDFactoredLoads& f = lrfd_loads;
  // Totals are reset because both the echo and Prepare_LRFD_Analysis call this routine. Without
  // the reset the second call would double every type total and count.
  f.TypeH.fill(0.0), f.TypeM.fill(0.0), f.TypeP.fill(0.0), f.TypeCount.fill(0);
  for (int g = 1; g <= num_groups(); ++g) {
    const int t = d.LRFDLoadType[g];
    // A group whose load type is outside 1..13 goes into no total or count, so no combination
    // carries its loads.
    if (t < 1 || t > kLRFDLoadTypes) continue;
    f.TypeH[t] += d.LRFDShear[g];
    f.TypeM[t] += d.LRFDMoment[g];
    f.TypeP[t] += d.LRFDAxial[g];
    f.TypeCount[t] += 1;
  }
  const int nc = num_combinations();
  f.NumCombinations = nc;
  // BatterAngle is in radians here; batter_block converts it to degrees only for printing.
  const double beta = pm.data.BatterAngle, cb = std::cos(beta), sb = std::sin(beta);
  for (int j = 1; j <= nc; ++j) {
    double H = 0.0, M = 0.0, P = 0.0;
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
      const double g = d.LRFDFactor[j][t];
      H += g * f.TypeH[t];
      M += g * f.TypeM[t];
      P += g * f.TypeP[t];
    }
    f.H[j] = H, f.M[j] = M, f.P[j] = P;
    if (battered()) {
      // Rotates horizontal and vertical loads into transverse shear and axial thrust. Example:
      // beta = 0.1 rad, H = 100, P = 1000 gives V = 0.995*100 + 0.0998*1000 = 199.3 and Q =
      // -0.0998*100 + 0.995*1000 = 985.0.
      f.V[j] = cb * H + sb * P;
      f.Q[j] = -sb * H + cb * P;
    } else {
      f.V[j] = H;
      f.Q[j] = P;
    }
  }
  // Distinct thrusts: sorted copy, near-equal values (within 1e-15) once.
  Indexed<double, kMaxLRFDCombinations> T;
  // Copy of the axial forces, put in ascending order by exchange sort. The sort is quadratic,
  // which is fine at the small size of kMaxLRFDCombinations.
  for (int j = 1; j <= nc; ++j) T[j] = f.Q[j];
  for (int i = 1; i < nc; ++i)
    for (int k = i + 1; k <= nc; ++k)
      if (T[k] < T[i]) std::swap(T[i], T[k]);
  // A sorted value joins the list only when no kept value lies within 1e-15 of it. Example: Q =
  // {500, 200, 500} sorts to {200, 500, 500}, gives Thrust = {200, 500} and NumThrusts = 2.
  int kept = 0;
  for (int i = 1; i <= nc; ++i) {
    bool near = false;
    for (int k = 1; k <= kept && !near; ++k) near = std::fabs(T[i] - f.Thrust[k]) < 1e-15;
    if (!near) f.Thrust[++kept] = T[i];
  }
  f.NumThrusts = kept;
  // Each combination points at the kept thrust it was merged into (a force
  // within 1e-15 of a kept value has no list entry of its own).
  for (int j = 1; j <= nc; ++j) {
    // Each Q[j] is one of the sorted values, and each sorted value was kept or is within 1e-15 of
    // a kept one, so a position is found. In the example above, combinations 1 and 3 get index 2
    // and combination 2 gets index 1.
    f.ThrustIndex[j] = 0;
    for (int i = 1; i <= kept && f.ThrustIndex[j] == 0; ++i)
      if (f.Thrust[i] == f.Q[j] || std::fabs(f.Thrust[i] - f.Q[j]) < 1e-15) f.ThrustIndex[j] = i;
  }
}

void Prepare_LRFD_Analysis() {
  // Refactored here because the unit conversion runs after the echo; the loads factored during the
  // echo are not reused.
  Factor_LRFD_Loads();
  const LRFDFactoredLoads& f = lrfd_loads;
  Loading& L = pm.loads;
  // Combinations beyond kMaxLoadCases get no load case. Each entered case is a shear-and-moment
  // head, load type 1, and does not compute head deflection versus length.
  for (int j = 1; j <= f.NumCombinations && j <= kMaxLoadCases; ++j) {
    L.LoadType[j] = 1;
    L.LoadValue1[j] = f.V[j];
    L.LoadValue2[j] = f.M[j];
    L.AxialThrust[j] = f.Q[j];
    L.ComputeYtopVsLength[j] = false;
  }
  // The thrust list is cut to kMaxCurveThrusts. Combinations whose thrust index falls beyond the
  // cut are skipped in the loop below. The division by 1000 turns pounds into the kips of the
  // moment-curvature tables.
  lrfd_thrusts.NumThrusts = std::min(f.NumThrusts, kMaxCurveThrusts);
  for (int i = 1; i <= lrfd_thrusts.NumThrusts; ++i) lrfd_thrusts.Thrust[i] = us() ? f.Thrust[i] / 1000.0 : f.Thrust[i];
  // The line of the first combination of each factored thrust, for the
  // section analysis's checks against the axial capacities.
  for (int j = 1; j <= f.NumCombinations && j <= kMaxLoadCases; ++j) {
    // Only the first combination of each thrust registers its input record: once a record with a
    // nonzero line is kept under the thrust key, later combinations leave it alone.
    const int i = f.ThrustIndex[j];
    if (i < 1 || i > lrfd_thrusts.NumThrusts) continue;
    const std::string key = input::value_key("LRFD thrust", lrfd_thrusts.Thrust[i]);
    if (input::kept_record(key).line == 0) input::keep_record(key, input::kept_record("LRFD combination " + std::to_string(j)));
  }
}

// ---------------------------------------------------------------- echo

namespace {

// The label tables are indexed by type minus one, because load types run from 1 to 13.
const char* const kTypeNames[kLRFDLoadTypes] = {
    "Dead Loads",  "Live Loads", "Earthquake Loads", "Impact Loads", "Wind Loads", "Water Loads", "Ice Loads",
    "Horizontal Soil Pressures", "Live Roof Loads", "Rain Loads", "Snow Loads", "Temperature Loads", "Special Loads"};

const char* const kGroupLabels[kLRFDLoadTypes] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (Rn)",
    "Snow Load   (Sn)", "Temperature (Tm)", "Special     (Sp)"};

const char* const kTotalLabels[kLRFDLoadTypes] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};

const char* const kTerms[kLRFDLoadTypes] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                            "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

void groups_block() {
  const LRFDData& d = pm.lrfd;
  OutputUnit& r = report_unit();
  const bool u = us();
  r.blank();
  r.put(std::string(79, '-'));
  r.put("                  Unfactored Loading Groups for LRFD Analysis");
  r.put(std::string(79, '-'));
  r.blank();
  r.line().text("Number of Loading Groups = ").i0(d.NumLRFDLoads).end();
  r.blank();
  r.put("Load          Load           Horiz. Force          Moment           Axial Force       Number of ");
  r.put(u ? "Group         Type                lbs             inch-lbs              lbs         Distrib. Lds. "
          : "Group         Type                kN                kN-m                kN          Distrib. Lds. ");
  r.put("-----   ----------------   ----------------   ----------------   ----------------   -------------");
  for (int g = 1; g <= num_groups(); ++g) {
    const int t = d.LRFDLoadType[g];
    r.line()
        .i(4, g)
        .x(4)
        .text(t >= 1 && t <= kLRFDLoadTypes ? kGroupLabels[t - 1] : "                ")
        .f(19, 2, d.LRFDShear[g])
        .f(19, 2, d.LRFDMoment[g])
        .f(19, 2, d.LRFDAxial[g])
        .i(11, d.NumLRFDDistPoints[g])
        .end();
  }
  // A group with no points gets no table. A one-point profile is printed here, but
  // profile_integral gives it no load.
  for (int g = 1; g <= num_groups(); ++g) {
    const int np = std::clamp(d.NumLRFDDistPoints[g], 0, kMaxLRFDDistPoints);
    if (np <= 0) continue;
    r.blank();
    r.line().text("Number of Distributed Loading Points Input for Load Group ").i0(g).text(" = ").i0(np).end();
    r.blank();
    r.put("Point           Depth          Distributed Load");
    r.put(u ? "                  ft               lb/inch   " : "                  m                kN/m      ");
    r.put("-----     ----------------     ----------------");
    for (int k = 1; k <= np; ++k) r.line().i(4, k).f(21, 2, d.LRFDDistX[g][k]).f(21, 2, d.LRFDDistLoad[g][k]).end();
  }
}

void totals_block() {
  const LRFDFactoredLoads& f = lrfd_loads;
  OutputUnit& r = report_unit();
  r.blank();
  r.put("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  r.put("----------------------------------------------------------");
  r.blank();
  r.line().text("Number of Defined Unfactored Load Cases = ").i0(pm.lrfd.NumLRFDLoads).end();
  r.blank();
  r.put("The following table presents the sum of unfactored pile-head loads for each load type.");
  r.blank();
  r.put("      Load                Horiz. Force               Moment                Axial Force           Number of ");
  r.put(us() ? "      Type                     lbs                  inch-lbs                   lbs                 Loads   "
             : "      Type                     Kn                     Kn-M                     kN                  Loads   ");
  r.put("-----------------   ---------------------   ---------------------   ---------------------   ---------");
  for (int t = 1; t <= kLRFDLoadTypes; ++t)
    r.line().text(kTotalLabels[t - 1]).f(24, 2, f.TypeH[t]).f(24, 2, f.TypeM[t]).f(24, 2, f.TypeP[t])
        .i(12, f.TypeCount[t]).end();
  r.blank();
}

void factors_block() {
  const LRFDData& d = pm.lrfd;
  OutputUnit& r = report_unit();
  r.put(std::string(77, '-'));
  r.put("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  r.put(std::string(77, '-'));
  r.blank();
  r.line().text("Number of Factored Load Combinations = ").i0(d.NumLRFDCombinations).end();
  r.blank();
  r.put("Summary of Load and Resistance Factors:");
  r.put("---------------------------------------");
  r.blank();
  r.put(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spcl   M RF   V RF   Name");
  r.put("---- ------ ------ ------ ------ ------ ------ ------ ------ ------ ------ ------ ------ ------ ------ ------   ----");
  for (int j = 1; j <= num_combinations(); ++j) {
    fmt::Line& l = r.line().i(3, j).x(1);
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
      const double g = d.LRFDFactor[j][t];
      // Zero and negative factors both print as "--". The load sums still use them in full.
      if (g > 0.0)
        l.f(7, 2, g);
      else
        l.text("    -- ");
    }
    l.f(7, 2, d.LRFDResistanceFactorM[j]).f(7, 2, d.LRFDResistanceFactorV[j]).x(3).text(name_of(j)).end();
  }
}

void factored_loads_block() {
  const LRFDData& d = pm.lrfd;
  const LRFDFactoredLoads& f = lrfd_loads;
  OutputUnit& r = report_unit();
  const char* force = us() ? " lbs" : " kN";
  const char* moment = us() ? " in-lbs" : " kN-m";
  for (int j = 1; j <= num_combinations(); ++j) {
    if (j == 1) {
      r.blank();
      r.put(std::string(78, '-'));
      r.line().x(18).text("Computed Factored Loads for LRFD Analyses").end();
      r.put(std::string(78, '-'));
      r.blank();
    }
    r.line().text("Factored Load Combination No. ").i0(j).end();
    r.put("---------------------------------");
    r.blank();
    r.line().text("Load Combination Name = ").text(name_of(j)).end();
    r.blank();
    // A resistance factor that is not positive is reported as 0.75.
    const double phiM = d.LRFDResistanceFactorM[j] > 0.0 ? d.LRFDResistanceFactorM[j] : 0.75;
    const double phiV = d.LRFDResistanceFactorV[j] > 0.0 ? d.LRFDResistanceFactorV[j] : 0.75;
    r.line().text("Structural Resistance Factor for Flexure =").f(6, 3, phiM).end();
    r.line().text("Structural Resistance Factor for Shear   =").f(6, 3, phiV).end();
    r.blank();
    fmt::Line& l = r.line().text("Factored Load = ");
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
      const double g = d.LRFDFactor[j][t];
      // The factored-load expression lists only the load types with a positive factor.
      if (!(g > 0.0)) continue;
      if (t > 1) l.text(" +");
      l.f(5, 2, g).text(kTerms[t - 1]);
    }
    l.text(" ").end();
    r.blank();
    r.line().text("Factored Horizontal Force = ").f(24, 2, f.H[j]).text(force).end();
    r.line().text("Factored Vertical Force   = ").f(24, 2, f.P[j]).text(force).end();
    r.line().text("Factored Moment           = ").f(24, 2, f.M[j]).text(moment).end();
    r.blank();
  }
}

void factored_totals_block() {
  const LRFDFactoredLoads& f = lrfd_loads;
  OutputUnit& r = report_unit();
  r.blank();
  r.put("Totals of Factored Loads by Load Combination:");
  r.put("---------------------------------------------");
  r.blank();
  r.put("      Load             Factored           Factored           Factored      ");
  r.put("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
  r.put(us() ? "     Number               lbs              in-lbs               lbs        "
             : "     Number               kN                kN-m                kN         ");
  r.put("---------------   ----------------   ----------------   ----------------   ---------------------");
  for (int j = 1; j <= num_combinations(); ++j)
    r.line().i(9, j).x(7).f(19, 2, f.H[j]).f(19, 2, f.M[j]).f(19, 2, f.P[j]).x(3).text(name_of(j)).end();
}

void batter_block() {
  // Skipped for an unbattered pile, the same case in which Factor_LRFD_Loads copies H and P
  // unchanged.
  if (!battered()) return;
  const LRFDFactoredLoads& f = lrfd_loads;
  OutputUnit& r = report_unit();
  const double beta = pm.data.BatterAngle, cb = std::cos(beta), sb = std::sin(beta);
  r.blank();
  r.put("Factored Loads Transformed for Pile Batter by Load Combination:");
  r.put("---------------------------------------------------------------");
  r.blank();
  r.put("Horizontal and vertical loads are transformed into transverse shear and axial loads");
  r.put("using the following:");
  r.blank();
  r.line().text("Pile PileBatter = ").f(7, 3, beta * 180.0 / kPi).text(" degrees").end();
  r.blank();
  r.put("Transformation Matrix and Equations:");
  r.blank();
  r.line().text("   T(1,1) =  Cos(PileBatter) = ").f(8, 4, cb).text("   T(1,2) = Sin(PileBatter) = ").f(8, 4, sb).end();
  r.line().text("   T(2,1) = -Sin(PileBatter) = ").f(8, 4, -sb).text("   T(2,2) = Cos(PileBatter) = ").f(8, 4, cb).end();
  r.blank();
  r.put("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  r.put("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  r.blank();
  r.put("      Load             Factored           Factored          Factored");
  r.put("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
  r.put("---------------   ----------------   ----------------   ----------------   ---------------------");
  for (int j = 1; j <= num_combinations(); ++j)
    r.line().i(9, j).x(7).f(19, 2, f.V[j]).f(19, 2, f.M[j]).f(19, 2, f.Q[j]).x(3).text(name_of(j)).end();
}

void thrusts_block() {
  const LRFDFactoredLoads& f = lrfd_loads;
  OutputUnit& r = report_unit();
  r.blank();
  r.put("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  r.blank();
  r.put(std::string(66, '-'));
  r.blank();
  r.line().text("Number of Unique Axial Thrust Values = ").i0(f.NumThrusts).end();
  r.blank();
  r.put("Number   Factored Axial Thrust");
  r.put("------   ---------------------");
  // Thrusts are printed in the input force unit, before Prepare_LRFD_Analysis divides US values by
  // 1000.
  for (int i = 1; i <= f.NumThrusts; ++i) r.line().i(4, i).f(16, 3, f.Thrust[i]).end();
}

}  // namespace

void Write_LRFD_Loading_Echo() {
  // Factoring first lets every block below read totals that match the input being echoed. The
  // blocks run in the order of the report.
  Factor_LRFD_Loads();
  groups_block();
  totals_block();
  factors_block();
  factored_loads_block();
  factored_totals_block();
  batter_block();
  thrusts_block();
}

namespace {

void write_type_loads(int nn) {
  OutputUnit& r = report_unit();
  // Unit labels are fixed-width fields, so trailing blanks are trimmed before they go into the
  // headings.
  const std::string len = std::string(pm.labels.ComputationLength).substr(0, pm.labels.ComputationLength.find_last_not_of(' ') + 1);
  const std::string force = pm.labels.Force.substr(0, pm.labels.Force.find_last_not_of(' ') + 1);
  for (int t = 1; t <= kLRFDLoadTypes; ++t) {
    bool any = false;
    // A load type gets a block only when some node has a nonzero load. Within the block, only the
    // nonzero nodes are listed.
    for (int m = 1; m <= nn && !any; ++m) any = type_load[t][m] != 0.0;
    if (!any) continue;
    r.blank();
    r.put("Distributed Lateral Loads for LRFD:");
    r.put("-----------------------------------");
    r.blank();
    r.blank();
    std::string name = kTypeNames[t - 1];
    // The type name is padded to 30 characters to keep the heading a fixed width.
    name.resize(30, ' ');
    r.line().text("Sums of Distributed Lateral Load Per Unit Length due to ").text(name).end();
    r.put("   Depth     Distributed Load");
    r.line().at(5, len).at(19, force + "/" + len).end();
    r.put("----------   ----------------");
    for (int m = 1; m <= nn; ++m)
      if (type_load[t][m] != 0.0) r.line().f(10, 2, nodes.x[m]).x(3).f(10, 2, type_load[t][m]).end();
    r.blank();
  }
}

}  // namespace

bool LRFD_Has_Distributed_Loads() {
  // Matches profile_integral, which ignores profiles of fewer than two points.
  for (int g = 1; g <= num_groups(); ++g)
    if (pm.lrfd.NumLRFDDistPoints[g] >= 2) return true;
  return false;
}

void Write_Mode_LRFD_Load_Line() {
  if (!pm.options.UseLRFD || !LRFD_Has_Distributed_Loads()) return;
  OutputUnit& r = report_unit();
  r.put("Distributed lateral load: the factored distributed load of LRFD load combination 1.");
  r.blank();
}

void LRFD_Distributed_Loads(int j, bool report) {
  const LRFDData& d = pm.lrfd;
  const int nn = nodes.NumNodes;
  const double h = nodes.h, L = nodes.PileLength;
  // Profile depths are in feet for US runs and become inches here. SI metres already match the
  // computation length.
  const double to_computation = us() ? 12.0 : 1.0;
  // Cleared for every call, since the node table, and with it h and the node depths, may differ
  // between calls.
  for (int t = 1; t <= kLRFDLoadTypes; ++t)
    for (int m = 1; m <= nn; ++m) type_load[t][m] = 0.0;
  for (int g = 1; g <= num_groups(); ++g) {
    const int t = d.LRFDLoadType[g];
    if (t < 1 || t > kLRFDLoadTypes || d.NumLRFDDistPoints[g] < 2) continue;
    for (int m = 1; m <= nn; ++m) {
      const double x = nodes.x[m];
      // Each node takes the load over its tributary length [x - h/2, x + h/2], clipped to the pile
      // [0, L]. A node at the head or tip therefore covers only half an increment.
      type_load[t][m] += profile_integral(g, std::max(0.0, x - h / 2.0), std::min(L, x + h / 2.0), to_computation);
    }
  }
  for (int t = 1; t <= kLRFDLoadTypes; ++t)
    for (int m = 1; m <= nn; ++m) type_load[t][m] /= (m == 1 || m == nn) ? h / 2.0 : h;

  // The report shows the unfactored loads by type, before any combination factors are applied.
  if (report) write_type_loads(nn);

  // Factored distributed load of combination j.
  if (j < 1 || j > kMaxLRFDCombinations) return;
  for (int m = 1; m <= nn; ++m) {
    double W = 0.0;
    // The factored node load is the sum over types of factor times type load, using the same
    // factors as the pile-head loads of combination j.
    for (int t = 1; t <= kLRFDLoadTypes; ++t) W += d.LRFDFactor[j][t] * type_load[t][m];
    nodes.DistributedLoad[m] = W;
    // The same value goes into the soil-movement force, which Node_Table_Problem takes as the load
    // term when soil movements act. The factored load is therefore in place either way.
    nodes.SoilMovementForce[m] = W;
  }
}

}  // namespace kavro
