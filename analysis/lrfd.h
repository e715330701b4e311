// LRFD analysis: the unfactored loading groups summed by load type, the
// factored load combinations, their transformation for the pile batter, the
// distinct axial thrusts of the moment-curvature tables, and the factored
// distributed lateral load of each node.
//
// Units: pile-head forces and moments are input in computation units
// (pounds and inch-pounds, kN and kN-m, or generic) and never converted.
// Depths of the distributed-load points are input in the large length unit
// (feet in US customary runs, metres in SI), as the echo labels them, and
// are taken to computation units (x 12 for feet) where the loads are
// integrated over the nodes; their intensities are force per computation
// length (lb/in, kN/m).
//
//   Write_LRFD_Loading_Echo();   // during the input echo: factors and prints
//   Prepare_LRFD_Analysis();     // after the unit conversion: load-case table,
//                                // thrust list (kips or kN)
//   LRFD_Distributed_Loads(j);   // per combination, after Build_Node_Table
#pragma once

#include "model/capacities.h"
#include "model/indexed.h"

namespace kavro {

struct LRFDFactoredLoads {
  // Totals of the unfactored groups by load type 1..13 and their counts.
  Indexed<double, kLRFDLoadTypes> TypeH, TypeM, TypeP;
  Indexed<int, kLRFDLoadTypes> TypeCount;
  // Per combination: factored horizontal force, moment and vertical force,
  // then shear and axial force after the batter transformation.
  int NumCombinations = 0;
  Indexed<double, kMaxLRFDCombinations> H, M, P, V, Q;
  // Distinct ascending axial forces Q (force unit as input) and the
  // position of each combination's Q in that list.
  int NumThrusts = 0;
  Indexed<double, kMaxLRFDCombinations> Thrust;
  Indexed<int, kMaxLRFDCombinations> ThrustIndex;
};
extern LRFDFactoredLoads lrfd_loads;

// Computes lrfd_loads from the LRFD input without writing anything.
void Factor_LRFD_Loads();

// The LRFD loading block of the input echo: loading groups, their
// distributed loads, totals by load type, load and resistance factors,
// factored loads, the batter transformation and the sorted thrusts.
// Computes lrfd_loads as it prints.
void Write_LRFD_Loading_Echo();

// Enters combination j as load case j of load type 1 (shear V, moment M,
// thrust Q) and fills the thrust list of the moment-curvature tables.
// Call after the conversion to computation units.
void Prepare_LRFD_Analysis();

// Distributed load of each load type at the current nodes, the report
// blocks of the load types that have any (when `report`), and the factored
// distributed load of combination j in nodes.DistributedLoad.
void LRFD_Distributed_Loads(int j, bool report = true);

// True when a loading group of the LRFD input has a distributed-load
// profile (two points or more).
bool LRFD_Has_Distributed_Loads();

// The line a mode's report block carries in an LRFD run with distributed
// loads: its solutions take the factored distributed load of combination 1.
void Write_Mode_LRFD_Load_Line();

}  // namespace kavro
