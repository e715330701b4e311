// The group description: the cap's piles and its load cases, read from a
// JSON file (docs/groups.md describes it field by field).
//
// Units as written in the file: US customary: positions in ft, forces in
// lb, moments in in-lb, axial stiffness in lb/in; SI: positions in m,
// forces in kN, moments in kN-m, axial stiffness in kN/m. Angles in degrees.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "group/axial_curves.h"

namespace kavro::group {

enum class HeadFixity { Fixed, Pinned };

struct PileInput {
  std::string deck;           // path as written
  std::string deck_path;      // resolved against the description's folder
  double x = 0;               // position along the cap (ft or m)
  double batter = 0;          // degrees; positive: the tip lies toward -x of the head
  HeadFixity head = HeadFixity::Fixed;
  double axial_stiffness = 0; // lb/in or kN/m (when no curve is given)
  // Load-settlement curve along the axis: (settlement in in or m, axial
  // force in lb or kN, compression positive), settlements increasing,
  // forces not decreasing, through (0, 0) (added when not given); extended
  // beyond its ends along its end segments.
  std::vector<std::pair<double, double>> axial_curve;
  // "axial": {"method": "API", ...}: t-z and Q-z curves, tabulated as the
  // pile's load-settlement curve once its deck is read.
  TZAxial tz;
  double p_multiplier = 1;
  // "p_multiplier": "AASHTO": from the pile's row in the direction of each
  // load case's horizontal load and the spacing of the rows (see
  // AASHTO_P_Multiplier); p_multiplier is then unused.
  bool aashto_p_multiplier = false;
  int count = 1;              // identical piles the entry stands for (a row across the plane)
};

struct CapLoad {
  std::string name;
  double horizontal = 0;  // lb or kN, positive toward +x
  double vertical = 0;    // lb or kN, compression (downward) positive
  double moment = 0;      // in-lb or kN-m about x = 0 at the pile heads' level, clockwise positive
};

struct Description {
  bool si = false;
  std::vector<PileInput> piles;
  std::vector<CapLoad> loads;
};

// Reads the description in `text`; relative deck paths are resolved against
// `folder`. False with `error` naming the field ("piles[2].axial.stiffness: ...")
// or the place of a syntax error. Checks the fields and that every deck file
// exists; the decks themselves are checked when they are loaded.
bool Parse_Description(const std::string& text, const std::string& folder, Description& d, std::string& error);

// Reads the file at `path` (decks relative to its folder).
bool Read_Description(const std::string& path, Description& d, std::string& error);

}  // namespace kavro::group
