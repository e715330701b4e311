// What the run keeps of each load case's converged solution: filled by the
// results writer as it writes the case, read by the summaries and by the
// stiffness-matrix mode (the pile-head values of case 1).
#pragma once

#include "model/capacities.h"
#include "model/indexed.h"

namespace kavro {

// What the summaries keep of a converged solution.
struct CaseResults {
  int LoadType = 0;
  double Value1 = 0, Value2 = 0, Axial = 0;  // the load case as analysed
  double HeadShear = 0;       // computed for load types 4 and 5, else the input shear
  double HeadMoment = 0;      // computed for load types 2, 3 and 5, else the input moment
  double HeadDeflection = 0;  // y(1)
  double HeadRotation = 0;    // S(1)
  double MaxMoment = 0, MaxMomentDepth = 0;  // signed value of largest magnitude, its depth
  double MaxShear = 0, MaxShearDepth = 0;
  double MaxStress = 0;       // combined axial and bending stress of largest magnitude
  int Iterations = 0;
  int ZeroDeflectionPoints = 0;
  // Largest-magnitude moment and shear developed in each pile section.
  Indexed<double, kMaxSections> SectionMaxMoment, SectionMaxShear;
  // Equilibrium check over every segment: largest moment and force
  // imbalance and the node numbers (j + 2 of the segment j, j+1).
  double MomentImbalance = 0, ForceImbalance = 0;
  int MomentImbalanceNode = 0, ForceImbalanceNode = 0;
};

// Results of load case k (1 .. 100), filled by the results writer.
inline Indexed<CaseResults, kMaxLoadCases> case_results;

}  // namespace kavro
