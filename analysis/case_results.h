// What the run keeps of each load case's converged solution: recorded by
// the load-case analysis beside its node results (Record_Case_Results),
// written by the results writers, read by the summaries and by the
// stiffness-matrix mode (the pile-head values of case 1).
#pragma once

#include "model/capacities.h"
#include "model/indexed.h"

namespace kavro {

struct HeadCondition;

// What the summaries keep of a converged solution (computation units).
struct CaseResults {
  int LoadType = 0;
  double Value1 = 0, Value2 = 0, Axial = 0;  // the load case as analysed
  double HeadShear = 0;       // computed for load types 4 and 5, else the input shear
  double HeadMoment = 0;      // computed for load types 2, 3 and 5, else the input moment
  double HeadDeflection = 0;  // y(1)
  double HeadRotation = 0;    // S(1)
  // Signed values of largest magnitude and their depths along the pile (see
  // Largest_Magnitude_Node for the rule among nearly equal magnitudes).
  double MaxMoment = 0, MaxMomentDepth = 0;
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

// Results of load case k (1 .. 100).
inline Indexed<CaseResults, kMaxLoadCases> case_results;

// Combined axial and bending stress of every node of the case recorded
// last (the node table of its report block).
inline Indexed<double, kNodeArraySize> case_node_stress;

// Magnitudes within this fraction of the largest one count as equal: a
// value constant along a stretch of the pile (the shear of a free length
// above the ground, the moment of a pile under a moment alone) differs
// from node to node only by rounding, and the first node of such a stretch
// is the depth of the largest value, in the report as in the plot file's
// node records (whose seven digits are far coarser than the rounding).
inline constexpr double kEqualMagnitude = 1e-6;

// Node 1 .. count of the largest |v[m]|: the shallowest node whose
// magnitude is within kEqualMagnitude of the largest.
int Largest_Magnitude_Node(const double* v_of_node_1, int count);

// Records the results of the solution in the node table (node results
// computed) as case k: head values, maxima and their depths, section
// maxima, zero-deflection points, node stresses and the segment
// equilibrium check.
void Record_Case_Results(int k, const HeadCondition& hc, int iterations);

}  // namespace kavro
