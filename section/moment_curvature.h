// Moment-curvature analysis of sliced pile sections and the process-wide
// moment-curvature tables that give the pile analysis its nonlinear bending
// stiffness.
//
// The section driver, for a sliced section n (types 0 to 10), calls
// Setup_Working_Section(n) (section/working_section.h), prints the dimension
// block, runs the axial-capacity steps (or the strand step of prestressed
// sections, which loads the strands as the working section's bars and sets
// the reinforcement class), and then calls Compute_Moment_Curvature(n).
// The tables of all sections persist for the run.
#pragma once

#include "model/analysis_data.h"
#include "model/capacities.h"
#include "model/indexed.h"

namespace kavro {

inline constexpr int kMaxCurvePoints = 150;
inline constexpr int kMaxCurveThrusts = kMaxEIThrusts;  // 100

template <class T>
using ThrustPointTable = Indexed2<T, kMaxCurveThrusts, kMaxCurvePoints>;  // (thrust, point)

// Tables handed to the pile analysis. Values are in kip and inch units (US
// customary) or kN and m (SI); Mn is stored x1000 in US customary units
// (in-lb), as are the section's Pn and Nt (lb).
struct MomentCurvatureTables {
  Indexed<ThrustPointTable<double>, kMaxSections> M, EI, Curvature;  // [section][thrust][point]
  Indexed2<int, kMaxSections, kMaxCurveThrusts> NumPoints;           // [section][thrust]
  Indexed2<double, kMaxSections, kMaxCurveThrusts> Mn;               // [section][thrust]
  int NumThrusts = 0;                                                // thrusts of the tables
  Indexed<double, kMaxCurveThrusts> Thrust;                          // [thrust], ascending
  Indexed<double, kMaxSections> SectionPn, SectionNt;                // [section]
};
extern MomentCurvatureTables mct;

// Tables at the axial thrusts of the push-over and buckling solutions that
// are not thrusts of the load-case tables, computed by the same section
// analysis right after each sliced section's load-case curves and kept
// apart from them (the load-case tables and their report stay as they are).
// A section gets no table at a thrust outside its axial capacities in
// tension and compression (NumPoints kModeTableBeyondCapacity), nor where
// the section analysis at the thrust fails (kModeTableFailed: no neutral
// axis balances it), nor when it is not sliced (0): it keeps the
// load-case tables there. Table units as mct.
inline constexpr int kMaxModeThrusts = kMaxBucklingLoads + 1;
inline constexpr int kModeTableBeyondCapacity = -1;
inline constexpr int kModeTableFailed = -2;
template <class T>
using ModeThrustPointTable = Indexed2<T, kMaxModeThrusts, kMaxCurvePoints>;  // (thrust, point)
struct ModeCurveTables {
  int NumThrusts = 0;
  Indexed<double, kMaxModeThrusts> Thrust;                      // [thrust], in the order found
  Indexed<ModeThrustPointTable<double>, kMaxSections> M, EI, Curvature;
  Indexed2<int, kMaxSections, kMaxModeThrusts> NumPoints;       // [section][thrust]
  Indexed2<double, kMaxSections, kMaxModeThrusts> Mn;           // x1000 in US customary units, as mct.Mn
};
extern ModeCurveTables mode_mct;

// Maximum compression of the buckling trials (computation units): the
// input value, or the axial compression capacity of a nonlinear first
// section when that is smaller (`reduced` then true).
double fn_Buckling_Max_Compression(bool& reduced);
// Axial thrust of buckling trial k of Nt (computation units): (k - 1)
// Pmax / (Nt - 1); a single trial is the one at zero thrust.
double fn_Buckling_Trial_Thrust(int k, int Nt, double Pmax);
// Index of the mode table at table thrust q (exact), 0 when there is none.
int fn_Mode_Table_Index(double q);

// Distinct ascending factored thrusts of the LRFD combinations (kips in US
// customary runs, kN otherwise), filled when the LRFD loads are factored;
// the thrust list of an LRFD run.
struct LRFDThrustList {
  int NumThrusts = 0;
  Indexed<double, kMaxCurveThrusts> Thrust;
};
extern LRFDThrustList lrfd_thrusts;

// Results of the curves of the current section (per thrust j and point k).
struct CurveResults {
  int NumThrusts = 0;
  Indexed<double, kMaxCurveThrusts> Thrust;
  ThrustPointTable<double> Curvature, M, EI, NeutralAxis;
  ThrustPointTable<double> MaxCompStrain, MaxTensStrain;
  ThrustPointTable<double> MaxConcreteStress, MaxSteelStress, MaxCasingStress, MaxCoreStress;
  ThrustPointTable<double> BarStrainT;
  ThrustPointTable<char> Msg1, Msg2, Msg3;  // "C"; "Y" or "Z"; "T" (blank when absent)
  Indexed<int, kMaxCurveThrusts> NumPoints;
  Indexed<double, kMaxCurveThrusts> Mn, StrainAtMn;
};
extern CurveResults mc;

// Index of the current thrust and point (read by the neutral-axis search and
// the moment routine).
extern int mc_thrust;
extern int mc_point;

// Returns mct, mc, mc_thrust and mc_point to the state of a fresh process
// for a new run, clearing only the curve rows a run filled (a row with a
// count, a capacity or a first point): the megabytes of rows no run used are
// zero still and are not written again.
void Reset_Moment_Curvature_State();

// First curvature increment of section n (rad/in or rad/m; generic units use
// the SI rule).
double fn_First_Curvature_Increment(int n);
// Curvature increment of the steel pipe under thrust P.
double fn_Pipe_Curvature_Increment(double P);
// Fills mc.Curvature(j, 1..150) from the first increment.
void Set_Curvature_Schedule(int j, double dphi);

// The whole moment-curvature analysis of sliced section n: working section,
// concrete property block, thrust selection and checks (Runtime Errors 24 to
// 27), one curve per thrust with its report table, nominal moment capacities,
// summary, tables, plot records and curve files. Sections without a slice
// layout (micropiles) get no curves. Returns at once when the run stops.
// With `curves` false (the check of the input) it stops after the thrust
// checks against the axial capacities: no curve is computed or stored.
void Compute_Moment_Curvature(int n, bool curves = true);

// Steps of Compute_Moment_Curvature, usable on their own.
void Copy_Thrust_List();              // LRFD thrusts (pile analysis) or EIThrustList into mc
void Select_And_Check_Thrusts(int n); // filtering / Runtime Errors 24 to 27, report lines
void Compute_Curve(int j);            // one thrust: points, messages, stop rules
void Compute_Nominal_Moment(int j, bool warn = true);  // Mn(j) and the strain at Mn (warning 355)
// Bending stiffness at moment m on curve j (interpolation of EI against M).
double fn_EI_At_Moment(int j, double m);

}  // namespace kavro
