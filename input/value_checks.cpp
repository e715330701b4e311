/*
 * Checks that one input value lies in its accepted range and, when it does not, raises a numbered
 * input error that shows the value and the range with the units of the deck. A range is an
 * Accepted record built by more_than, at_least or between_open, with NaN standing for a bound that
 * is absent. unit_text reads pm.options.IUNITS, so the unit system must be set before any message
 * is composed. value_ok compares first, then hands the value and range to expect_at for the
 * locating lines and to input_error_block for the Problem and Solution lines.
 */
#include "input/value_checks.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "base/errors.h"
#include "base/fortran_format.h"
#include "base/output_unit.h"
#include "model/problem_model.h"

namespace kavro::input {
namespace {

// NaN marks an absent bound; it compares unequal to everything, so the code tests it with
// std::isnan.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

std::string number_text(double v) {
  char b[40];
  // %.10g keeps up to ten significant digits and drops trailing zeros, so 0.5 prints as "0.5".
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

}  // namespace

Accepted more_than(double lo) { return {lo, false, kNone, false}; }
Accepted at_least(double lo) { return {lo, true, kNone, false}; }
Accepted between_open(double lo, double hi) { return {lo, false, hi, false}; }

std::string unit_text(InputUnit u) {
  const int sys = pm.options.IUNITS;
  const bool us = sys == kUnitsUS, si = sys == kUnitsSI;
  switch (u) {
    case InputUnit::None: return "";
    case InputUnit::Degrees: return "degrees";
    case InputUnit::Percent: return "percent";
    // Generic units, neither US nor SI, have no unit text, so value_with_unit prints the bare
    // number.
    case InputUnit::SectionLength: return us ? "in" : si ? "mm" : "";
    case InputUnit::Area: return us ? "in2" : si ? "mm2" : "";
    case InputUnit::Inertia: return us ? "in4" : si ? "mm4" : "";
    case InputUnit::Stress: return us ? "psi" : si ? "kPa" : "";
    case InputUnit::SoilStress: return us ? "psf" : si ? "kPa" : "";
    case InputUnit::Subgrade: return us ? "pci" : si ? "kN/m3" : "";
    case InputUnit::Moment: return us ? "in-lbs" : si ? "kN-m" : "";
    case InputUnit::Force: return us ? "lbs" : si ? "kN" : "";
    case InputUnit::Deflection: return us ? "in" : si ? "m" : "";
  }
  return "";
}

std::string value_with_unit(double v, InputUnit u) {
  const std::string unit = unit_text(u);
  return number_text(v) + (unit.empty() ? "" : " " + unit);
}

std::string accepted_text(const Accepted& a, InputUnit u) {
  const bool has_lo = !std::isnan(a.lo), has_hi = !std::isnan(a.hi);
  std::string lo, hi;
  // Example: between_open(0, 90) with Degrees gives "more than 0 degrees and less than 90
  // degrees"; with both bounds included it would read "from 0 degrees to 90 degrees".
  if (has_lo) lo = a.lo_included ? value_with_unit(a.lo, u) + " or more" : "more than " + value_with_unit(a.lo, u);
  if (has_hi) hi = a.hi_included ? value_with_unit(a.hi, u) + " or less" : "less than " + value_with_unit(a.hi, u);
  if (has_lo && has_hi) {
    if (a.lo_included && a.hi_included)
      return "from " + value_with_unit(a.lo, u) + " to " + value_with_unit(a.hi, u);
    return lo + " and " + hi;
  }
  return has_lo ? lo : hi;
}

bool value_ok(int number, const InputRecord& where, const std::string& item, double v, InputUnit u,
              const Accepted& a, std::string_view solution, std::string_view key_line) {
  // An absent bound always passes. A NaN value fails any present bound, because every comparison
  // with NaN is false. at_least(0) accepts 0; more_than(0) rejects it.
  const bool lo_ok = std::isnan(a.lo) || (a.lo_included ? v >= a.lo : v > a.lo);
  const bool hi_ok = std::isnan(a.hi) || (a.hi_included ? v <= a.hi : v < a.hi);
  if (lo_ok && hi_ok) return true;
  const std::string found = value_with_unit(v, u);
  const std::string accepted = accepted_text(a, u);
  // The millimetre note is added only for SI section lengths, areas and inertias, which the reader
  // converts to metres.
  expect_at(where, item, found, accepted,
            pm.options.IUNITS == kUnitsSI && (u == InputUnit::SectionLength || u == InputUnit::Area ||
                                              u == InputUnit::Inertia)
                ? "SI section dimensions are input in millimetres."
                : std::string_view{});
  const std::string problem = "The " + item + " is " + found + "; it must be " + accepted + ".";
  const std::string fix = "Solution: " + std::string(solution);
  // Without a key line the problem sentence carries the "Problem:" prefix; with one, the key line
  // leads and the sentence is indented ten spaces to line up beneath it.
  if (key_line.empty())
    input_error_block(number, {"Problem:  " + problem, fix});
  else
    input_error_block(number, {key_line, "          " + problem, fix});
  return false;
}

}  // namespace kavro::input
