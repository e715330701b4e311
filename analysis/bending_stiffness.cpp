#include "analysis/bending_stiffness.h"

#include <cmath>

#include "model/problem_model.h"
#include "pile/nodes.h"
#include "section/elastic_curves.h"
#include "section/moment_curvature.h"

namespace kavro {
namespace {

// Elastic stiffness of every node as built by the node table.
Indexed<double, kNodeArraySize> ElasticEI;

bool us_units() { return pm.options.IUNITS == kUnitsUS; }

// Section of the moment-curvature tables for position x: the first section
// whose bottom lies at or below x (the last one for positions beyond).
int table_section(double x) {
  const int ns = pm.pile.NumSections < kMaxSections ? pm.pile.NumSections : kMaxSections;
  for (int s = 1; s <= ns; ++s)
    if (pm.pile.Section[s].SectionBottomX >= x) return s;
  return ns > 0 ? ns : 1;
}

// True when every section the tables can pick is elastic: each node then
// keeps the stiffness of the node table.
bool all_sections_elastic() {
  const int ns = pm.pile.NumSections < kMaxSections ? pm.pile.NumSections : kMaxSections;
  for (int s = 1; s <= (ns > 0 ? ns : 1); ++s)
    if (pm.pile.Section[s].SectionType != 11) return false;
  return true;
}

double node_curvature(const DeflectionArray& y, int m, double h) {
  return std::fabs(y[m - 1] - 2.0 * y[m] + y[m + 1]) / (h * h);
}

}  // namespace

double fn_Table_Thrust(double Q) { return us_units() ? Q / 1000.0 : Q; }

int fn_Thrust_Index(double q) {
  const int NT = mct.NumThrusts < kMaxCurveThrusts ? mct.NumThrusts : kMaxCurveThrusts;
  if (NT <= 0) return 0;
  if (q <= mct.Thrust[1]) return 1;
  if (q >= mct.Thrust[NT]) return NT;
  int j = 1;
  while (j < NT && !(mct.Thrust[j] <= q && q < mct.Thrust[j + 1])) ++j;
  return j;
}

namespace {

// Secant stiffness on one table of np points (moment, stiffness, curvature).
double table_ei(int np_in, const Indexed<double, kMaxCurvePoints>& M, const Indexed<double, kMaxCurvePoints>& EI,
                const Indexed<double, kMaxCurvePoints>& C, double M_table, double phi) {
  const int np = np_in < kMaxCurvePoints ? np_in : kMaxCurvePoints;
  if (std::fabs(M_table) <= M[1] || phi <= C[1]) return EI[1];
  if (phi >= C[np]) return M[np] / phi;
  int k = 1;
  while (k < np - 1 && !(C[k] < phi && phi <= C[k + 1])) ++k;
  const double m = M[k] == M[k + 1] ? M[k] : M[k] + (M[k + 1] - M[k]) * (phi - C[k]) / (C[k + 1] - C[k]);
  return m / phi;
}

bool mode_tables_on = false;

}  // namespace

double fn_Table_EI(int s, int j, double M_table, double phi) {
  return table_ei(mct.NumPoints[s][j], mct.M[s][j], mct.EI[s][j], mct.Curvature[s][j], M_table, phi);
}

double fn_Mode_Table_EI(int s, int jm, double M_table, double phi) {
  return table_ei(mode_mct.NumPoints[s][jm], mode_mct.M[s][jm], mode_mct.EI[s][jm], mode_mct.Curvature[s][jm],
                  M_table, phi);
}

ModeTablesScope::ModeTablesScope() { mode_tables_on = true; }
ModeTablesScope::~ModeTablesScope() { mode_tables_on = false; }

bool Mode_Tables_Serve(double Q) {
  const int jm = fn_Mode_Table_Index(fn_Table_Thrust(Q));
  if (jm == 0) return false;
  const int ns = pm.pile.NumSections < kMaxSections ? pm.pile.NumSections : kMaxSections;
  for (int s = 1; s <= ns; ++s)
    if (mode_mct.NumPoints[s][jm] > 0) return true;
  return false;
}

bool Mode_Table_Beyond_Capacity(int s, double Q) {
  const int jm = fn_Mode_Table_Index(fn_Table_Thrust(Q));
  return jm > 0 && s >= 1 && s <= kMaxSections && mode_mct.NumPoints[s][jm] == kModeTableBeyondCapacity;
}

bool Mode_Table_Failed(int s, double Q) {
  const int jm = fn_Mode_Table_Index(fn_Table_Thrust(Q));
  return jm > 0 && s >= 1 && s <= kMaxSections && mode_mct.NumPoints[s][jm] == kModeTableFailed;
}

double fn_Section_Mn(int s, double Q) {
  const double q = fn_Table_Thrust(Q);
  const int jm = fn_Mode_Table_Index(q);
  if (jm > 0 && mode_mct.NumPoints[s][jm] > 0) return mode_mct.Mn[s][jm];
  const int j = fn_Thrust_Index(q);
  return j >= 1 ? mct.Mn[s][j] : 0.0;
}

void Initialize_Bending_Stiffness(const BeamColumnProblem& p) {
  const int nn = p.n + 1;
  for (int m = 1; m <= nn && m <= kNodeArraySize; ++m) ElasticEI[m] = p.EI[m];
  Update_Bending_Stiffness(p);
}

void Update_Bending_Stiffness(const BeamColumnProblem& p) {
  if (p.n < 4 || p.n > kMaxIncrements || !p.y || !p.EI) return;
  if (all_sections_elastic()) return;
  const int nn = p.n + 1;
  const bool us = us_units();
  const double to_table = us ? 1.0 / 1000.0 : 1.0;
  const double from_table = us ? 1000.0 : 1.0;
  const double q = fn_Table_Thrust(p.Q);
  const int j = fn_Thrust_Index(q);
  const int NT = mct.NumThrusts;
  // The table computed at the solution's own thrust, when a mode has one.
  const int jm = mode_tables_on ? fn_Mode_Table_Index(q) : 0;
  const DeflectionArray& y = *p.y;
  for (int m = 1; m <= nn; ++m) {
    const int s = table_section(nodes.x[m]);
    const int type = pm.pile.Section[s].SectionType;
    if (type == 11) continue;  // elastic: EI of the node table
    if (jm > 0 && mode_mct.NumPoints[s][jm] > 0) {
      const double Mt = std::fabs(fn_Node_Moment(p, m)) * to_table;
      const double phi = m == nn ? 0.0 : node_curvature(y, m, p.h);
      p.EI[m] = fn_Mode_Table_EI(s, jm, Mt, phi) * from_table;
      continue;
    }
    if (j == 0 || mct.NumPoints[s][j] <= 0) {
      p.EI[m] = ElasticEI[m];  // no curves (micropile): elastic
      continue;
    }
    const double M = fn_Node_Moment(p, m);  // head adjustment applied at nodes 1, 2
    const double Mt = std::fabs(M) * to_table;
    const double phi = m == nn ? 0.0 : node_curvature(y, m, p.h);
    if (type == 12) {
      // Moment capacity and table moments compared in table units; the
      // plastic stiffness Mp/phi in computation units.
      const double Mp = Mcap[m];
      const double M1 = mct.M[s][j][1];
      if (Mp * to_table > std::fmax(M1, Mt) || phi == 0.0 || m == nn)
        p.EI[m] = ElasticEI[m];
      else
        p.EI[m] = std::fabs(Mp / phi);
      continue;
    }
    double EI = fn_Table_EI(s, j, Mt, phi);
    if (j < NT && q > mct.Thrust[1] && mct.NumPoints[s][j + 1] > 0) {
      const double EI1 = fn_Table_EI(s, j + 1, Mt, phi);
      const double T0 = mct.Thrust[j], T1 = mct.Thrust[j + 1];
      EI = EI1 - (EI1 - EI) * (T1 - q) / (T1 - T0);
    }
    p.EI[m] = EI * from_table;
  }
}

}  // namespace kavro
