// Control data of the special analysis modes: FOUNDATION STIFFNESS (the
// pile-head stiffness matrix), PILE PUSHOVER ANALYSIS DATA and PILE BUCKLING
// ANALYSIS DATA. The driver calls each only when its option is on.
#include <string>
#include <string_view>

#include "base/fortran_format.h"
#include "input/geometry_checks.h"
#include "input/input_errors.h"
#include "input/loading_lines.h"
#include "input/readers.h"
#include "model/problem_model.h"

namespace kavro::input {
namespace {

// A code of the control data must be one of its values: any other would
// select no branch of the mode (a fixity of 7 would silently act as a free
// head, 123456 would print as asterisks).
bool code_ok(int value, int last, std::string_view item, std::string_view meanings) {
  if (value >= 0 && value <= last) return true;
  const std::string accepted = "0 to " + fmt::I0(last) + ": " + std::string(meanings);
  expect(item, fmt::I0(value), accepted);
  input_error_block(kErrModeData, {"Problem:  The " + std::string(item) + " is " + fmt::I0(value) + ".",
                                   "Solution: Give " + accepted + "."});
  return false;
}

// A value line of the mode data, bounded as the values of a load case are
// (a push-over deflection as a pile-head deflection, a buckling slope as a
// pile-head slope, ...).
bool bounded_line(LineSource& src, double& v, std::string_view what, Quantity q) {
  if (!read_real_line(src, v, what)) return false;
  const InputRecord r = last_record();
  return magnitude_ok(v, q, std::string(what), r.line, r.text);
}

}  // namespace

void Read_Foundation_Stiffness(LineSource& src) {
  AnalysisData& d = pm.data;
  if (!read_int_line(src, d.KmatrixMethod, "pile-head stiffness computation method")) return;
  if (!code_ok(d.KmatrixMethod, 2, "pile-head stiffness computation method",
               "0 loads of load case 1, 1 displacements of load case 1, 2 user-specified displacements"))
    return;
  int steps = 0;
  if (!read_int_line(src, steps, "number of pile-head stiffness steps")) return;
  // Each step solves one zero-rotation and one zero-deflection load case.
  if (!count_ok(steps, kMaxKmatrixPoints, "number of pile-head stiffness steps")) return;
  d.NumKmatrixPoints = steps;
  if (!read_int_line(src, d.KmatrixPointSpacing, "pile-head stiffness step distribution")) return;
  if (!code_ok(d.KmatrixPointSpacing, 1, "pile-head stiffness step distribution", "0 logarithmic, 1 arithmetic"))
    return;
  if (d.KmatrixMethod == 2) {
    if (!bounded_line(src, d.KmatrixMaxDeflection, "maximum pile-head deflection for the stiffness matrix", Quantity::Deflection)) return;
    if (!bounded_line(src, d.KmatrixMaxRotation, "maximum pile-head rotation for the stiffness matrix", Quantity::Slope)) return;
  }
}

void Read_Pushover_Data(LineSource& src) {
  AnalysisData& d = pm.data;
  if (!read_int_line(src, d.PushoverHeadFixity, "push-over pile-head fixity")) return;
  if (!code_ok(d.PushoverHeadFixity, 2, "push-over pile-head fixity", "0 free head, 1 fixed head, 2 free and fixed head"))
    return;
  if (!read_int_line(src, d.PushoverPointSpacing, "push-over deflection distribution")) return;
  if (!code_ok(d.PushoverPointSpacing, 2, "push-over deflection distribution",
               "0 logarithmic, 1 arithmetic, 2 a list of deflections"))
    return;
  int points = 0;
  if (!read_int_line(src, points, "number of push-over points")) return;
  if (!count_ok(points, kMaxPushoverPoints, "number of push-over points")) return;
  // Free and fixed head run every deflection twice as a load case.
  if (d.PushoverHeadFixity == 2 &&
      !count_ok(2 * points, kMaxLoadCases, "number of push-over steps for free and fixed head (twice the points)"))
    return;
  d.NumPushoverPoints = points;
  if (d.PushoverPointSpacing == 0 || d.PushoverPointSpacing == 1) {
    if (!bounded_line(src, d.PushoverMaxDeflection, "maximum push-over deflection", Quantity::Deflection)) return;
    if (!bounded_line(src, d.PushoverMinDeflection, "minimum push-over deflection", Quantity::Deflection)) return;
  } else if (d.PushoverPointSpacing == 2) {
    for (int k = 1; k <= points; ++k)
      if (!bounded_line(src, d.PushoverDeflection[k], "push-over deflection " + fmt::I0(k), Quantity::Deflection)) return;
  }
  if (!bounded_line(src, d.PushoverAxialThrust, "push-over axial thrust", Quantity::Force)) return;
}

void Read_Buckling_Data(LineSource& src) {
  AnalysisData& d = pm.data;
  if (!read_int_line(src, d.BucklingHeadFixity, "buckling pile-head condition")) return;
  if (!code_ok(d.BucklingHeadFixity, 2, "buckling pile-head condition",
               "0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness"))
    return;
  int trials = 0;
  if (!read_int_line(src, trials, "number of buckling trials")) return;
  if (!count_ok(trials, kMaxBucklingLoads, "number of buckling trials")) return;
  d.NumBucklingLoads = trials;
  if (!bounded_line(src, d.BucklingHeadShear, "buckling pile-head shear", Quantity::Force)) return;
  if (!bounded_line(src, d.BucklingHeadMoment, "buckling pile-head moment", Quantity::Moment)) return;
  if (!bounded_line(src, d.BucklingHeadSlope, "buckling pile-head slope", Quantity::Slope)) return;
  if (!read_real_line(src, d.BucklingHeadRotStiffness, "buckling pile-head rotational stiffness")) return;
  if (!bounded_line(src, d.BucklingMaxCompression, "maximum compression loading for buckling", Quantity::Force)) return;
}

}  // namespace kavro::input
