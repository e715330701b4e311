// Input decks of one elastic steel pipe pile in a given soil profile, and the
// results of the output summaries of a finished run, for the whole-run tests.
#pragma once
#include <string>
#include <vector>

namespace kavro::test {

enum class Units { US, SI, Generic };

struct HeadLoad {
  int type = 1;
  double v1 = 0, v2 = 0, axial = 0;
};

struct PileDeck {
  Units units = Units::US;
  std::string loading = "STATIC     1";  // text after "Loading "
  int increments = 100;
  std::string tolerance = "1.0E-7";
  int max_iterations = 1000;
  double max_deflection = 100.0;
  // Elastic pipe: length (ft, m or L), outside diameter and wall (in, mm or L), modulus.
  double length = 60.0, diameter = 24.0, wall = 0.5, modulus = 29.0e6;
  std::string soil;                    // SOIL LAYERS body: count line and layers
  std::vector<HeadLoad> loads;
  std::string distributed = "0\n";     // distributed-load lines of LOADING (count first)
  std::string tip_shear;               // TIP SHEAR body; empty: none
  std::string soil_movements;          // SOIL MOVEMENTS body; empty: none
  std::string modifiers;               // GROUPEFF body; empty: none
  std::string batter_and_slope;        // PILE BATTER AND SLOPE body; empty: none
  std::string py_depths;               // DEPTHS OF PRINTED P-Y CURVES body; empty: none
  bool summary_only = false;

  std::string text() const;
};

// The output summary of load case `k` (1-based) of a report. Values are NaN
// when the summary is missing.
struct CaseSummary {
  double head_deflection, head_slope, max_moment, max_shear, max_moment_depth, max_shear_depth;
  int iterations;
};
CaseSummary case_summary(const std::string& report, int k);

// Pipe bending stiffness E pi/64 (D^4 - (D - 2t)^4) in computation units
// (SI: diameter and wall given in millimetres, result in kN-m2).
double pipe_EI(const PileDeck& d);

}  // namespace kavro::test
