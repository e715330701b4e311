// Results of the load cases: the report block of each case (pile-head
// conditions, node table, output summary, equilibrium verification), the
// plot records of its nodes, the summary of all cases with the LRFD
// performance table, and the summary of warning messages at the end of a
// run.
#pragma once

#include "analysis/case_results.h"

namespace kavro {

// Keeps the results of the current solution (node table and load-case
// state) as case k; `write` adds the report block and plot records 9 and 10.
void Record_Load_Case_Results(int k, bool write);

// Keeps the results of a solution of head condition hc (node results
// computed) as case k without writing anything: the stiffness-matrix and
// push-over analyses.
struct HeadCondition;
void Record_Solution_Results(int k, const HeadCondition& hc, int iterations);

// Report block and plot records of converged load case k.
void Write_Load_Case_Results(int k);

// Summary of the pile responses of all cases (and the LRFD performance
// table in an LRFD analysis), with plot record 13 of every case.
void Write_Results_Summaries();

// Summary of the warnings registered in the run.
void Write_Warning_Summary();

// Equilibrium verdict of case k: true when the largest moment imbalance is
// within 1 in-lb (1.1298E-4 kN-m in SI units, 1 in generic units).
bool fn_Equilibrium_Verified(int k);

}  // namespace kavro
