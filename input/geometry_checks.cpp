/*
 * Read-time checks of pile and soil geometry, pile-head load values and magnitudes. Each check
 * writes an input or runtime error block to the runtime and report units and stops when a value is
 * impossible. The per-record checks (layer depths, section type and length, strand and load types,
 * load values) run as each record is read and take the ReadResult of that record. layer_depths_ok
 * also remembers the record of layer 1 in file-level state for pile_and_soil_ok at the end of the
 * input, so reset_geometry_checks must run before a new input. The end-of-input checks read the
 * whole model from pm and name their lines through records kept by key.
 */
#include "input/geometry_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/fortran_format.h"
#include "base/output_unit.h"
#include "input/input_errors.h"
#include "model/problem_model.h"
#include "input/list_reader.h"

namespace kavro::input {
namespace {

// The line number and text of a record, kept so a check made at the end of the input can quote it;
// a line of 0 means nothing was remembered.
struct Remembered {
  int line = 0;
  std::string text;
};
// Set by layer_depths_ok when c is 1 and cleared by reset_geometry_checks; pile_and_soil_ok skips
// its check while its line is 0.
Remembered first_layer;  // the record of soil layer 1

// Eight significant digits in %g form, so 12.5 prints as 12.5 and 0.000001 as 1e-06; the 32-byte
// buffer holds any such output.
std::string value_text(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.8g", v);
  return b;
}

// Depths and lengths as input: feet, metres or the generic length.
std::string length_text(double v) {
  // Any IUNITS other than US or SI gives the bare number with no unit.
  const int u = pm.options.IUNITS;
  return value_text(v) + (u == kUnitsUS ? " ft" : u == kUnitsSI ? " m" : "");
}

std::string on_line(const ReadResult& r) { return "line " + fmt::I0(r.first_line_number); }

// Indents the record as the messages show it and drops its trailing blanks.
std::string shown(int line, const std::string& text) { return "  line " + fmt::I0(line) + ": " + trim_right(text); }

// One row per Quantity: the bound in US and in SI units, the unit names printed in the message,
// and the phrase naming the quantity.
struct Bound {
  double us, si;
  const char* us_unit;
  const char* si_unit;
  const char* name;
};

// Indexed by the enum's underlying value, so the rows must stay in the order of Quantity: Length,
// Width, Force, Moment, Deflection, Slope.
const Bound& bound_of(Quantity q) {
  static const Bound kBounds[] = {
      {1e4, 3048.0, "ft", "m", "a depth or length along the pile"},
      {1200.0, 30.48, "in", "m", "a width or diameter of a pile section"},
      {1e10, 4.448e7, "lbs", "kN", "a force"},
      {1e13, 1.13e9, "in-lbs", "kN-m", "a moment"},
      {1000.0, 25.4, "in", "m", "a pile-head deflection"},
      {1.0, 1.0, "radians", "radians", "a pile-head slope"},
  };
  return kBounds[static_cast<int>(q)];
}

}  // namespace

// Only US and SI units have bounds here, so generic units pass every value. The test is on |v|, so
// a negative value fails like a positive one: with US units and Quantity::Length the limit is 1e4,
// and -100000 gives "is -100000 ft, beyond 10000 ft".
bool magnitude_ok(double v, Quantity q, const std::string& item, int line, const std::string& text) {
  const int u = pm.options.IUNITS;
  if (u != kUnitsUS && u != kUnitsSI) return true;
  const Bound& b = bound_of(q);
  const double limit = u == kUnitsUS ? b.us : b.si;
  if (std::fabs(v) <= limit) return true;
  const char* unit = u == kUnitsUS ? b.us_unit : b.si_unit;
  // A line of 0 or less means the record is not known, so it is neither named nor shown, and the
  // location is not marked as shown.
  const std::string where = line > 0 ? " (line " + fmt::I0(line) + ")" : "";
  std::vector<std::string> lines = {"Problem:  The " + item + where + " is " + value_text(v) + " " + unit + ", beyond " +
                                    value_text(limit) + " " + unit + ", the largest magnitude of " + b.name +
                                    " this engine accepts."};
  if (line > 0) lines.push_back(shown(line, text));
  lines.push_back("Solution: Check the value and its unit.");
  // The same block goes to the runtime unit first, then to the report unit.
  for (OutputUnit* o : {&runtime_unit(), &report_unit()}) {
    o->blank();
    o->put("**** Input Data Error No. " + fmt::I0(kErrMagnitude) + " ****");
    o->blank();
    for (const std::string& l : lines) o->put(l);
    o->blank();
  }
  // Marks the location as shown, because this block already quotes the record and the locating
  // lines would repeat it.
  if (line > 0) location_shown();
  stop_input_error(kErrMagnitude);
  return false;
}

// Must run before a new input is read, or pile_and_soil_ok would test the layer-1 record of the
// previous input.
void reset_geometry_checks() { first_layer = {}; }

bool layer_depths_ok(int c, const ReadResult& r) {
  SoilLayers& s = pm.soil;
  const double top = s.XLayerTop[c], bottom = s.XLayerBottom[c];
  const std::string layer = "Soil layer " + fmt::I0(c) + " (" + on_line(r) + ")";
  // Remembered before any test, so a layer 1 that fails here still leaves its record for the
  // end-of-input check.
  if (c == 1) first_layer = {r.first_line_number, r.first_line};
  // Top first, then bottom: the first depth out of bounds stops with its own message, so the order
  // tests below never see such a depth.
  for (const double* v : {&top, &bottom})
    if (!magnitude_ok(*v, Quantity::Length, std::string(v == &top ? "top" : "bottom") + " depth of soil layer " + fmt::I0(c),
                      r.first_line_number, r.first_line))
      return false;
  // Written as a negation so that equal depths, an inverted layer and a NaN depth all fail; a top
  // of 10 and a bottom of 10 is an error.
  if (!(bottom > top)) {
    location_shown();
    input_error_block(kErrLayerDepths,
                      {"Problem:  " + layer + " has its top at " + length_text(top) + " and its bottom at " +
                           length_text(bottom) + " below the pile head:",
                       shown(r.first_line_number, r.first_line),
                       "          The bottom of a layer must lie below its top (a layer has a positive thickness).",
                       "Solution: Give the layer a bottom depth greater than its top depth."});
    return false;
  }
  if (c > 1) {
    const double above = s.XLayerBottom[c - 1];
    // The tolerance is relative above 1 and absolute below it. With the layer above ending at 20,
    // a top of 20 + 1e-8 is within 2e-8 and is snapped to 20, while 20.001 is an error. After
    // snapping, the depths of adjacent layers compare exactly.
    if (std::fabs(top - above) <= 1e-9 * std::max(1.0, std::fabs(above))) {
      s.XLayerTop[c] = above;
      return true;
    }
    location_shown();
    input_error_block(kErrLayerSequence,
                      {"Problem:  " + layer + " begins at " + length_text(top) + ", but soil layer " + fmt::I0(c - 1) +
                           " above it ends at " + length_text(above) + ": the layers " +
                           (top < above ? "overlap." : "leave a gap between them."),
                       shown(r.first_line_number, r.first_line),
                       "          The top of each layer must equal the bottom of the layer above it.",
                       "Solution: Give the layer the bottom depth of the layer above as its top depth."});
    return false;
  }
  return true;
}

bool section_type_ok(int s, int type, const ReadResult& r) {
  // Accepts 0 to 14 and the two negative codes -3 and -13 only, so -1 and 15 are errors.
  if ((type >= 0 && type <= 14) || type == -3 || type == -13) return true;
  location_shown();
  input_error_block(kErrSectionType,
                    {"Problem:  The type of pile section " + fmt::I0(s) + " (" + on_line(r) + ") is " + fmt::I0(type) +
                         ", which is no section type:",
                     shown(r.first_line_number, r.first_line),
                     "Solution: Give a section type from 0 to 14 (or -3 for a casing with a void core, -13 for",
                     "          user-defined moment-curvature pairs)."});
  return false;
}

bool section_length_ok(int s, double length, const ReadResult& r) {
  // A positive length goes on to the magnitude bound; zero, a negative value or NaN falls through
  // to the error.
  if (length > 0.0)
    return magnitude_ok(length, Quantity::Length, "length of pile section " + fmt::I0(s), r.first_line_number,
                        r.first_line);
  location_shown();
  input_error_block(kErrSectionLength,
                    {"Problem:  Pile section " + fmt::I0(s) + " (" + on_line(r) + ") has the length " +
                         length_text(length) + ":",
                     shown(r.first_line_number, r.first_line),
                     "          The sections follow each other from the pile head down, each with a positive length.",
                     "Solution: Give the section a length greater than zero."});
  return false;
}

bool strand_type_ok(int s, int type, const ReadResult& r) {
  if (type >= 0 && type <= 5) return true;
  location_shown();
  input_error_block(kErrStrandType,
                    {"Problem:  The strand type of pile section " + fmt::I0(s) + " (" + on_line(r) + ") is " +
                         fmt::I0(type) + ":",
                     shown(r.first_line_number, r.first_line),
                     "Solution: Give a strand type from 0 to 5."});
  return false;
}

bool load_type_ok(int k, int type, const ReadResult& r) {
  if (type >= 1 && type <= 5) return true;
  location_shown();
  input_error_block(kErrLoadType,
                    {"Problem:  The load type of pile-head load case " + fmt::I0(k) + " (" + on_line(r) + ") is " +
                         fmt::I0(type) + ":",
                     shown(r.first_line_number, r.first_line),
                     "Solution: Give a load type from 1 to 5 (1 shear and moment, 2 shear and slope, 3 shear and",
                     "          rotational stiffness, 4 deflection and moment, 5 deflection and slope)."});
  return false;
}

// Checks value 1, value 2 and the axial thrust in turn, and the first failure ends the checks.
// Load types 4 and 5 give value 1 as a deflection, the others as a shear. Types 1 and 4 give value
// 2 as a moment and types 2 and 5 as a slope; type 3 (rotational stiffness) has no bound for it.
bool load_values_ok(int k, const ReadResult& r) {
  const Loading& L = pm.loads;
  const int type = L.LoadType[k];
  const std::string c = " of pile-head load case " + fmt::I0(k);
  const bool deflection = type == 4 || type == 5;
  if (!magnitude_ok(L.LoadValue1[k], deflection ? Quantity::Deflection : Quantity::Force,
                    (deflection ? "pile-head deflection" : "pile-head shear") + c, r.first_line_number, r.first_line))
    return false;
  if (type != 3 && !magnitude_ok(L.LoadValue2[k], type == 1 || type == 4 ? Quantity::Moment : Quantity::Slope,
                                 (type == 1 || type == 4 ? "pile-head moment" : "pile-head slope") + c,
                                 r.first_line_number, r.first_line))
    return false;
  return magnitude_ok(L.AxialThrust[k], Quantity::Force, "axial thrust" + c, r.first_line_number, r.first_line);
}

// Runs only for a conventional analysis of a pile with sections and a positive length. A zero
// effective slope passes, and the sign of the slope is ignored.
bool slopes_ok() {
  const SoilLayers& s = pm.soil;
  const double length = pm.pile.PileLength;
  if (pm.options.i_Analysis_Type != kAnalysisConventional || pm.pile.NumSections <= 0 || !(length > 0.0)) return true;
  const double i = std::fabs(pm.data.EffectiveSlopeAngle);
  if (!(i > 0.0)) return true;
  constexpr double kDeg = 57.29577951308232;  // degrees per radian
  // Capped at kMaxLayers so that a larger count never indexes past the tables.
  const int layers = std::min(s.i_Number_of_Layers, kMaxLayers);
  for (int c = 1; c <= layers; ++c) {
    // The p-y type is clamped into the name table, and the names are compared on their first 8
    // characters only.
    const std::string& name = pm.SoilModelName[std::clamp(s.i_SoilLayer_py_Type[c], 0, kSoilModelNames)];
    const bool sand = name.compare(0, 8, "Sand    ") == 0, api = name.compare(0, 8, "API Sand") == 0;
    const bool silt = name.compare(0, 8, "Cem Silt") == 0;
    // Sand and API sand are checked only as layer 1, cemented silt as any layer.
    if (!((sand || api) && c == 1) && !silt) continue;
    // The part of the layer the pile reaches, and the friction angle (linear
    // within the layer) at its ends.
    const double top = s.XLayerTop[c], bottom = s.XLayerBottom[c];
    // Only the part of the layer between the pile head and the tip is checked; a layer wholly
    // outside that range is skipped.
    const double a = std::max(top, 0.0), b = std::min(bottom, length);
    if (!(a <= b) || !(bottom > top)) continue;
    for (const double x : {a, b}) {
      // Names the record of the nearer end of the layer: point 2c-1 for the upper half, 2c for the
      // lower half, a tie going to the top. For layer 2 from 10 to 20 with the pile reaching 15,
      // both x = 10 and x = 15 name point 3.
      const int point = x - top <= bottom - x ? 2 * c - 1 : 2 * c;
      // Linear between the layer's top and bottom values: 30 degrees at the top and 40 at the
      // bottom give 35 halfway down.
      const double phi_deg = s.PhiDeg[2 * c - 1] + (s.PhiDeg[2 * c] - s.PhiDeg[2 * c - 1]) * (x - top) / (bottom - top);
      const double phi = phi_deg / kDeg;
      const double ci = std::cos(i), cp = std::cos(phi);
      // Silt compares the angles directly. Sand compares cosines, cos²i - cos²phi < 1e-10; for
      // angles between 0 and 90 degrees this holds when phi is not greater than i, within
      // rounding.
      const bool steeper = silt ? phi < i : ci * ci - cp * cp < 1e-10;
      if (!steeper) continue;
      // The kept records supply the lines of the slope and of the friction angle; expect_at sets
      // what the locating lines show when the stop is written.
      const InputRecord slope = kept_record("ground slope angle");
      const std::string found = value_text(phi_deg) + " degrees at " + length_text(x) + " below the pile head, with " +
                                "an effective ground slope of " + value_text(i * kDeg) + " degrees (line " +
                                fmt::I0(slope.line) + ": slope less batter)";
      expect_at(kept_record("friction angle " + fmt::I0(point)),
                "friction angle of soil layer " + fmt::I0(c) + " (" + trim_right(name) + ")", found,
                "a friction angle greater than the effective ground slope (or a flatter slope)");
      // Cemented silt stops as runtime error 23 with the model's own block; the sands stop as
      // input error 2 (API) or 9 (Reese). Only the first offending end of the first offending
      // layer is reported.
      if (silt) {
        // The block of the cemented-silt model, then the locating lines.
        for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
          u->put("**** Runtime Error No. 23 ****");
          u->blank();
          u->put("A runtime error occurred due to the ground slope angle being");
          u->line().text("greater than the friction angle for silt for layer ").i0(c).text(".").end();
          u->blank();
          u->put("Problem:  The angle of the ground slope can not be greater ");
          u->put("than the internal friction angle of silt.");
          u->blank();
          u->put("Solution:  Set the value for slope angle to be less than ");
          u->put("the angle of friction or convert the layer into an equivalent");
          u->put("strength clay layer.");
        }
        // Written explicitly after the block, so the friction-angle record appears with it before
        // the trailing blank and the stop.
        write_locating_lines();
        for (OutputUnit* u : {&runtime_unit(), &report_unit()}) u->blank();
        stop_runtime_error(23);
        return false;
      }
      input_error_block(api ? 2 : 9,
                        {"Problem:  The angle of the ground slope can not be greater than the internal friction angle "
                         "of the sand.",
                         std::string(api ? "          (API criteria for sand, layer " : "          (Reese criteria for "
                                                                                        "sand, layer ") +
                             fmt::I0(c) + ")",
                         "Solution: Reduce the ground slope or the pile batter, or check the friction angle."});
      return false;
    }
  }
  return true;
}

// Uses the same analysis, section and length guards as slopes_ok. A cycle count whose magnitude is
// at most 10.1 passes, so 10 cycles pass and 11 stop.
bool loess_cycles_ok() {
  const SoilLayers& s = pm.soil;
  const double length = pm.pile.PileLength;
  if (pm.options.i_Analysis_Type != kAnalysisConventional || pm.pile.NumSections <= 0 || !(length > 0.0)) return true;
  const double N = pm.options.NumberOfCycles;
  if (!(std::fabs(N) > double(10.1f))) return true;
  const int layers = std::min(s.i_Number_of_Layers, kMaxLayers);
  for (int c = 1; c <= layers; ++c) {
    const std::string& name = pm.SoilModelName[std::clamp(s.i_SoilLayer_py_Type[c], 0, kSoilModelNames)];
    if (name.compare(0, 8, "KS Loess") != 0) continue;
    // A loess layer wholly outside the pile's depth range is skipped.
    if (!(std::max(s.XLayerTop[c], 0.0) <= std::min(s.XLayerBottom[c], length))) continue;
    char n[32];
    std::snprintf(n, sizeof n, "%.8g", N);
    // The locating lines point to the loading-type record and show the count as found.
    expect_at(kept_record("loading type"), "number of cycles of loading (soil layer " + fmt::I0(c) + " is a loess)", n,
              "1 to 10 cycles with a layer of loess");
    // This block goes to the report unit first, then to the runtime unit.
    for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
      u->blank();
      u->put("**** Input Data Error No. 70 ****");
      u->blank();
      u->line()
          .text("PROBLEM: Soil layer ")
          .i0(c)
          .text(" is a loess and the input value for the number of cycles of loading = ")
          .f(12, 1, N)
          .end();
      u->put("This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
      u->put("SOLUTION: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
      u->blank();
    }
    // The model's own code, which carries the value.
    Error_Stop("INP00170", 170);
    return false;
  }
  return true;
}

// Checks only generic units (neither US nor SI), and only for a conventional analysis of a pile
// with sections. The model names are compared after their trailing blanks are trimmed.
bool generic_defaults_ok() {
  const SoilLayers& s = pm.soil;
  const double length = pm.pile.PileLength;
  if (pm.options.IUNITS == kUnitsUS || pm.options.IUNITS == kUnitsSI) return true;
  if (pm.options.i_Analysis_Type != kAnalysisConventional || pm.pile.NumSections <= 0 || !(length > 0.0)) return true;
  const int layers = std::min(s.i_Number_of_Layers, kMaxLayers);
  for (int c = 1; c <= layers; ++c) {
    const std::string model = trim_right(pm.SoilModelName[std::clamp(s.i_SoilLayer_py_Type[c], 0, kSoilModelNames)]);
    const bool soft = model == "SoftClay" || model == "SoftClyJ";
    const bool stiff = model == "StfClyBW" || model == "StfClyAW" || model == "StfClyAK";
    const bool sand = model == "Sand" || model == "API Sand";
    // Layers of other models are skipped.
    if (!soft && !stiff && !sand) continue;
    const double top = s.XLayerTop[c], bottom = s.XLayerBottom[c];
    const double a = std::max(top, 0.0), b = std::min(bottom, length);
    if (!(a <= b) || !(bottom > top)) continue;
    const InputRecord layer_line = kept_record("layer " + fmt::I0(c));
    const std::string layer = "soil layer " + fmt::I0(c) + " (" + model + ")";
    const char* kNote = "generic units have no default value of it.";
    // eps50 where the pile meets the layer (linear within it).
    if (soft || stiff) {
      // Of the two ends of the layer within the pile's range, the first whose eps50 is zero or
      // less is reported. where moves to its property record when that record was kept.
      double lowest = 0.0;
      bool missing = false;
      InputRecord where = layer_line;
      for (const double x : {a, b}) {
        // Linear within the layer, as in slopes_ok: 0.01 at the top and -0.01 at the bottom give 0
        // halfway down, which counts as missing.
        const double e = s.Eps50[2 * c - 1] + (s.Eps50[2 * c] - s.Eps50[2 * c - 1]) * (x - top) / (bottom - top);
        if (e <= 0.0 && !missing) {
          missing = true;
          lowest = e;
          // The record of the nearer end: soil properties 2c-1 for the upper half, 2c for the
          // lower half.
          const InputRecord line = kept_record("soil properties " + fmt::I0(x - top <= bottom - x ? 2 * c - 1 : 2 * c));
          if (line.line > 0) where = line;
        }
      }
      if (missing) {
        expect_at(where, "eps50 of " + layer, value_text(lowest) + " where the pile meets the layer",
                  "more than 0 at the top and bottom of the layer", kNote);
        // A stiff clay stops as input error kErrNoStiffClayDefault; a soft clay falls through to
        // runtime error 37, or 38 for SoftClyJ.
        if (stiff) {
          const char* soil = model == "StfClyBW" ? "stiff clay with free water" : "stiff clay without free water";
          input_error_block(kErrNoStiffClayDefault,
                            {"Problem:  Soil layer " + fmt::I0(c) + " (" + soil + ") has no positive value of Epsilon-50,",
                             "          and no default value of Epsilon-50 exists in generic units.",
                             "Solution:  Input a positive value of Epsilon-50 at the top and the bottom of the layer."});
          return false;
        }
        const int number = model == "SoftClyJ" ? 38 : 37;
        for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
          u->blank();
          u->put("**** Runtime Error No. " + fmt::I0(number) + " ****");
          u->blank();
          u->put("Problem:  Soil layer " + fmt::I0(c) + " (soft clay) has no positive value of Epsilon-50,");
          u->put("          and no default value of Epsilon-50 exists in generic units.");
          u->put("Solution:  Input a positive value of Epsilon-50 at the top and the bottom of the layer.");
        }
        write_locating_lines();
        // As the soft-clay model sets it: the state directly.
        pm.FatalErrorValue = 200 + number;
        return false;
      }
    }
    // k: a stiff clay with k (with free water, or without it using k) and
    // the sands take their default when k at the top of the layer is 0.
    const bool takes_k = sand || model == "StfClyBW" || model == "StfClyAK";
    if (takes_k && s.kTopOfLayer[c] <= 0.0) {
      const InputRecord line = kept_record("soil properties " + fmt::I0(2 * c - 1));
      // Points to the record of the top properties when it was kept, else to the layer's own
      // record.
      expect_at(line.line > 0 ? line : layer_line, "k at the top of " + layer, value_text(s.kTopOfLayer[c]), "more than 0", kNote);
      if (stiff) {
        const char* soil = model == "StfClyBW" ? "stiff clay with free water" : "stiff clay without free water";
        input_error_block(kErrNoStiffClayDefault,
                          {"Problem:  Soil layer " + fmt::I0(c) + " (" + soil + ") has no positive value of k,",
                           "          and no default value of k exists in generic units.",
                           "Solution:  Input a positive value of k at the top and the bottom of the layer."});
        return false;
      }
      // A sand stops as runtime error 13 with its fixed block, then the locating lines.
      write_generic_units_default_k_block();
      write_locating_lines();
      stop_runtime_error(13);
      return false;
    }
  }
  return true;
}

// Skipped unless a conventional analysis has sections, a positive pile length, at least one layer
// and a remembered layer-1 record.
bool pile_and_soil_ok() {
  const SoilLayers& s = pm.soil;
  const double length = pm.pile.PileLength;
  if (pm.options.i_Analysis_Type != kAnalysisConventional || pm.pile.NumSections <= 0 || !(length > 0.0) ||
      s.i_Number_of_Layers <= 0 || first_layer.line == 0)
    return true;
  // Only the top of layer 1 matters: for a pile 30 long, ground at a depth of 30 or more fails and
  // ground at 29.9 passes.
  if (s.XLayerTop[1] < length) return true;
  location_shown();
  input_error_block(kErrLayerBelowTip,
                    {"Problem:  Soil layer 1 (line " + fmt::I0(first_layer.line) + ") begins at " +
                         length_text(s.XLayerTop[1]) + " below the pile head, at or below the tip of the pile, which is " +
                         length_text(length) + " long:",
                     shown(first_layer.line, first_layer.text),
                     "          No soil would support the pile.",
                     "Solution: Give the depth of the ground surface (the top of layer 1) above the pile tip."});
  return false;
}

}  // namespace kavro::input
