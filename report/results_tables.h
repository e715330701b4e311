// Results of the load cases: the report block of each case (pile-head
// conditions, node table, output summary, equilibrium verification), the
// plot records of its nodes, the summary of all cases with the LRFD
// performance table, and the summary of warning messages at the end of a
// run.
#pragma once

#include "analysis/case_results.h"

namespace kavro {

// Report block and plot records 9 and 10 of converged load case k, from
// its recorded results (Record_Case_Results) and the node table.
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
