// Plausibility of the values the readers take: a value no real pile, section
// or soil can have (a modulus of zero, a negative strain, a friction angle of
// 95 degrees) is an input error at the line that holds it, before anything is
// analysed. Each message names the item, the value as written with its unit,
// and the range accepted; the locating lines show the line.
//
// The decisions, item by item, are listed in docs/input.md ("Values the
// reader refuses").
#pragma once
#include <string>
#include <string_view>

#include "input/input_errors.h"

namespace kavro::input {

// Input error numbers of the plausibility checks (the classic numbers are
// reused where their message already says what is wrong: 12, 13, 14, 48 and
// 71 for a cohesion of zero or less, 1, 8 and 10 for a friction angle of
// zero, 49 for RQD, 57 for a pipe wall, 62 and 63 for rock).
enum PlausibilityErrorNumber : int {
  kErrModulus = 32,          // a modulus of elasticity of a section material <= 0
  kErrSteelStrength = 33,    // a yield stress, moment capacity or prestress outside its range
  kErrElasticShape = 34,     // a dimension, area or moment of inertia of an elastic section <= 0
  kErrBarSize = 35,          // a bar diameter or bar area <= 0
  kErrFrictionAngle = 36,    // a friction angle of 90 degrees or more, or below 0
  kErrSoilNegative = 37,     // eps50, J, k or a rock modulus below 0 (0 selects the default)
  kErrSoilTest = 38,         // a field-test value or subgrade modulus below 0, a test type outside 1..4
  kErrDeflectionLimit = 40,  // a deflection limit of zero or less
  kErrMultiplier = 41,       // a p-multiplier below 0 or a y-multiplier of zero or less
  kErrStrandSize = 42,       // a strand size code the catalogue does not list for the strand type
  kErrConcreteValue = 43,    // a concrete aggregate size, tensile strength or corner chamfer below 0
};

// Where a value must lie. A missing bound is written as NaN.
struct Accepted {
  double lo;
  bool lo_included;
  double hi;
  bool hi_included;
};
Accepted more_than(double lo);   // (lo, inf)
Accepted at_least(double lo);    // [lo, inf)
Accepted between_open(double lo, double hi);  // (lo, hi)

// The unit of a value as the input gives it, by the unit system of the deck.
enum class InputUnit {
  None,          // a ratio, a strain, a count
  Degrees,       // angles
  Percent,       // RQD
  SectionLength, // in | mm
  Area,          // in2 | mm2
  Inertia,       // in4 | mm4
  Stress,        // psi | kPa (moduli and strengths of section materials, rock)
  SoilStress,    // psf | kPa (undrained shear strength)
  Subgrade,      // pci | kN/m3
  Moment,        // in-lbs | kN-m
  Force,         // lbs | kN
  Deflection,    // in | m
};
std::string unit_text(InputUnit u);

// `v` followed by its unit (" psi"), as the messages print a value.
std::string value_with_unit(double v, InputUnit u);

// True when `v` lies in `a`. Otherwise writes the input error `number`:
//   "**** Input Data Error No. n ****"
//   [the classic key line, when `key_line` is given]
//   "Problem:  The ITEM is V UNIT; it must be ACCEPTED."
//   "Solution: SOLUTION"
// with the locating lines at `where` (found: the value with its unit;
// accepted: the range), stops the run and returns false.
bool value_ok(int number, const InputRecord& where, const std::string& item, double v, InputUnit u,
              const Accepted& a, std::string_view solution, std::string_view key_line = {});

// The range as the messages word it ("more than 0 psi", "0 psi or more",
// "more than 0 degrees and less than 90 degrees").
std::string accepted_text(const Accepted& a, InputUnit u);

}  // namespace kavro::input
