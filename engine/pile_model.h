// A single-pile model held in memory for analyses of many head conditions:
// the deck is read, echoed, checked and converted once, its sections are
// analysed once, and each head condition is then solved from a freshly
// rebuilt node table, as a load case would be. One model at a time: the
// engine's state is process-wide, and loading a model resets it as KGO does.
//
// Units are the deck's computation units: in, lb, in-lb, rad (US customary)
// or m, kN, kN-m, rad (SI).
#pragma once
#include <string>
#include <vector>

namespace kavro {

// Node results of one analysis, from the pile head (first entry) down.
struct PileProfiles {
  std::vector<double> depth, deflection, moment, shear, soil_reaction;
};

// What one head condition gives.
struct PileHeadAnswer {
  bool ok = false;
  std::string message;  // why the analysis failed (when !ok)
  double shear = 0;     // head shear of the difference equations (balances the soil reactions)
  double moment = 0;    // head moment, EI y'' at the head
  double deflection = 0, slope = 0;
  double max_moment = 0, max_moment_depth = 0;
  int iterations = 0;
};

// Reads the deck at `deck_path` and prepares it for head analyses; the
// report, plot and message files of the reading go to `files_stem` + ".report",
// ".plot" and ".messages". Returns 0, or the
// status KGO would return for the deck's input errors (100 + n, 200 + n, 999)
// with `message` holding the lines of the error block, or kPileModelRefused
// for a deck that cannot serve (bending properties only) with `message`
// saying why. The deck's loads and
// analysis modes are not used. Warnings of the reading leave the status 0;
// see Pile_Model_Warned.
inline constexpr int kPileModelRefused = -1;
int Load_Pile_Model(const std::string& deck_path, const std::string& files_stem, std::string& message);

// Closes the files of the loaded model (nothing when none is loaded).
void Close_Pile_Model();

// True when the loaded model registered a warning while reading or analysing.
bool Pile_Model_Warned();

// Pile width at the head and pile length of the loaded model (computation units).
double Pile_Model_Head_Width();
double Pile_Model_Length();
// Unit system of the loaded model: 1 US customary, 2 SI, 3 generic.
int Pile_Model_Units();
// Thrusts (lb or kN, ascending) at which the bending stiffness tables of the
// loaded model's sections were computed; empty when every section is
// elastic (whose stiffness no thrust changes). An analysis at a thrust
// outside their range uses the table of the nearest end.
std::vector<double> Pile_Model_Table_Thrusts();
// Convergence tolerance on deflection of the loaded model.
double Pile_Model_Tolerance();

// How a pile of the group differs from its deck: `p_multiplier` multiplies
// the soil resistance at every depth (on top of the deck's own
// p-multipliers); `batter` (radians, the deck's sign convention) replaces
// the deck's batter angle. Neither needs the deck read again.
struct PileSetting {
  double p_multiplier = 1.0;
  double batter = 0.0;
};

// Analyses the loaded pile with head deflection y and, when `fixed`, head
// slope `slope` (dy/dx, x down the pile), else zero head moment; axial
// thrust Q (compression positive). Fills `profiles` when given.
PileHeadAnswer Analyse_Pile_Head(double y, double slope, bool fixed, double Q, const PileSetting& setting = {},
                                 PileProfiles* profiles = nullptr);

}  // namespace kavro
