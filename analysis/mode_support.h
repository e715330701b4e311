// Pieces shared by the analysis modes that solve the pile again (stiffness
// matrix, push-over, buckling, pile-head deflection versus pile length).
#pragma once

#include <cmath>
#include <string_view>

#include "analysis/load_cases.h"
#include "model/problem_model.h"
#include "pile/nodes.h"

namespace kavro {

// Moment and shear of largest magnitude along the pile (signed values) and
// the positions of their nodes along the pile (computation length units),
// from the node results of the last converged solution. `last_of_ties`: a
// node whose magnitude equals the running largest one takes over (the
// push-over rule); otherwise the shallowest node keeps it.
struct PileExtremes {
  double MaxMoment = 0, MaxMomentDepth = 0;
  double MaxShear = 0, MaxShearDepth = 0;
};

inline PileExtremes Pile_Extremes(bool last_of_ties = false) {
  PileExtremes e;
  int km = 1, kv = 1;
  for (int m = 2; m <= nodes.NumNodes; ++m) {
    const double am = std::fabs(nodes.M[m]), bm = std::fabs(nodes.M[km]);
    const double av = std::fabs(nodes.V[m]), bv = std::fabs(nodes.V[kv]);
    if (am > bm || (last_of_ties && am == bm)) km = m;
    if (av > bv || (last_of_ties && av == bv)) kv = m;
  }
  if (nodes.NumNodes >= 1) {
    e.MaxMoment = nodes.M[km], e.MaxMomentDepth = nodes.x[km];
    e.MaxShear = nodes.V[kv], e.MaxShearDepth = nodes.x[kv];
  }
  return e;
}

// Head shear and head moment of a converged solution as the results writer
// keeps them: the applied value where the head condition gives it, the
// computed one otherwise.
inline double Head_Shear(const HeadCondition& hc) {
  return (hc.LoadType == 4 || hc.LoadType == 5) ? nodes.V[1] : hc.Value1;
}
inline double Head_Moment(const HeadCondition& hc) {
  return (hc.LoadType == 2 || hc.LoadType == 3 || hc.LoadType == 5) ? nodes.M[1] : hc.Value2;
}

// True when the head deflection of the last solution is not below the
// deflection limit (OPTIONS MaxDefl): such a solution is no result, in a
// mode as in a load case, even when its iterations converged.
inline bool Beyond_Deflection_Limit() { return !(std::fabs(nodes.y[1]) < pm.options.MaxDeflection); }

// Why a series of mode solutions stopped before its last step: the reason
// of the step that ended it, as a report phrase.
inline std::string_view Series_End_Reason(IterationEnd end) {
  switch (end) {
    case IterationEnd::IterationLimit: return "the iterations reached the iteration limit";
    case IterationEnd::NotANumber: return "the deflections ceased to be numbers";
    default: return "the pile-head deflection reached the deflection limit";
  }
}

// A unit label without the blanks that pad it to its fixed length.
inline std::string_view Unit_Text(const std::string& label) {
  const auto end = label.find_last_not_of(' ');
  return end == std::string::npos ? std::string_view() : std::string_view(label).substr(0, end + 1);
}

}  // namespace kavro
