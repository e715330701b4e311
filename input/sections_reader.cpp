// SECTIONS: the pile sections, from the pile head downward. Each section
// gives its type, length and cross-section, then the material blocks its
// type needs (concrete, bars, strands, elastic properties or bending curves).
// SI input in millimetres is converted to metres here; US customary values
// stay as input until the pile-wide conversion after the echo.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/fortran_format.h"
#include "base/output_unit.h"
#include "input/bar_generator.h"
#include "input/geometry_checks.h"
#include "input/input_errors.h"
#include "input/readers.h"
#include "input/section_strand_catalogue.h"
#include "input/value_checks.h"
#include "model/problem_model.h"

namespace kavro::input {
namespace {

// Divisors that turn SI input in millimetres into metres: 610 mm / kMM = 0.61 m, and 250000 mm² /
// kMM2 = 0.25 m².
constexpr double kMM = 1000.0;     // mm per m
constexpr double kMM2 = 1.0e6;     // mm2 per m2
constexpr double kMM4 = 1.0e12;    // mm4 per m4

bool si() { return pm.options.IUNITS == kUnitsSI; }

// The records of the items of the section being read, for the checks made
// after its lines (cleared at every section).
std::vector<std::pair<std::string, InputRecord>> item_records;

// Searches from the newest entry backward, so a name read twice resolves to its latest line. A
// name not read in this section falls back to the last line read.
InputRecord record_of(std::string_view what) {
  for (auto it = item_records.rbegin(); it != item_records.rend(); ++it)
    if (it->first == what) return it->second;
  return last_record();
}

// Only successful reads are kept, so a failed read leaves no entry that later checks could point
// at.
bool kept(bool ok, std::string_view what) {
  if (ok) item_records.emplace_back(std::string(what), last_record());
  return ok;
}

// One free-format read of a single value.
bool get(LineSource& src, double& v, std::string_view what) {
  return kept(read_ok(ListRead(src).real(v).run(), what), what);
}
bool get(LineSource& src, int& v, std::string_view what) {
  return kept(read_ok(ListRead(src).integer(v).run(), what), what);
}

// A section dimension as the input gives it: millimetres in SI (the reader
// has converted it to metres), inches in US customary units.
std::string dimension_text(double v) {
  // Undoes the millimetre-to-metre conversion for the message: 0.61 m prints as "610 mm", and
  // generic units get no suffix.
  char b[40];
  const int u = pm.options.IUNITS;
  std::snprintf(b, sizeof b, "%.12g%s", u == kUnitsSI ? v * 1000.0 : v,
                u == kUnitsSI ? " mm" : u == kUnitsUS ? " in" : "");
  return b;
}

// Impossible cross-sections: a pipe or casing wall thicker than its radius
// (no hole is left, and the section capacities turn negative), a negative
// wall, or a void at least as wide as the section. A wall of exactly half
// the diameter (a solid bar) is accepted.
bool wall_ok(int s, double D, double t, std::string_view d_item, std::string_view t_item, std::string_view what,
             bool positive) {
  // A diameter of zero or less is refused with the pile widths (input errors
  // 27 and 92); the wall is measured against a real diameter only.
  if (!(D > 0.0) || (t <= 0.5 * D && (positive ? t > 0.0 : t >= 0.0))) return true;
  // Reached only for a real diameter with a wall out of range. For example, with D 0.6 m a wall of
  // 0.31 m is refused while 0.3 m passes, and when positive is set a wall of 0 is refused too.
  const InputRecord dr = record_of(d_item);
  const std::string found = dimension_text(t) + " with " + std::string(d_item) + " " + dimension_text(D) + " (line " +
                            fmt::I0(dr.line) + ")";
  const std::string accepted = std::string(positive ? "more than 0" : "0") + " up to half the " +
                               std::string(d_item) + ", " + dimension_text(0.5 * D);
  expect_at(record_of(t_item), std::string(t_item) + " of section " + fmt::I0(s), found, accepted,
            pm.options.IUNITS == kUnitsSI ? "SI section dimensions are input in millimetres." : std::string_view{});
  // A wall above half the diameter is worded against the radius; a zero or negative wall is simply
  // shown with its diameter.
  input_error_block(kErrSectionGeometry,
                    {"Problem:  The " + std::string(t_item) + " of the " + std::string(what) + " of section " +
                         fmt::I0(s) + " is " + dimension_text(t) + (t > 0.5 * D ? ", more than the radius of its " : ", with ") +
                         std::string(d_item) + " " + dimension_text(D) + ".",
                     "Solution: Give a wall thickness of " + accepted + "."});
  return false;
}

// The void must lie in [0, D): with D 0.6 m, a void of 0.59 m passes but 0.6 m is refused.
bool void_ok(int s, const PileSection& sec) {
  const double D = sec.SectionDiameter, v = sec.VoidDiameter;
  if (v >= 0.0 && v < D) return true;
  const std::string d_item = sec.SectionType == 6 ? "section diameter" : "section width";
  const std::string accepted = "0 or more, less than the " + d_item + " " + dimension_text(D);
  expect_at(record_of("void diameter"), "void diameter of section " + fmt::I0(s), dimension_text(v), accepted,
            pm.options.IUNITS == kUnitsSI ? "SI section dimensions are input in millimetres." : std::string_view{});
  input_error_block(kErrSectionGeometry, {"Problem:  The void diameter of section " + fmt::I0(s) + " is " +
                                              dimension_text(v) + ", with a " + d_item + " of " + dimension_text(D) + ".",
                                          "Solution: Give a void diameter of " + accepted + "."});
  return false;
}

// For type 3 the casing is checked before the core, and && stops at the first failure, so only one
// error block is written.
bool cross_section_ok(int s, const PileSection& sec) {
  switch (sec.SectionType) {
    case 2:
      return wall_ok(s, sec.SectionDiameter, sec.CasingWallThickness, "section diameter", "wall thickness",
                     "permanent casing", false);
    case 3:
      return wall_ok(s, sec.SectionDiameter, sec.CasingWallThickness, "section diameter", "casing wall thickness",
                     "casing", false) &&
             wall_ok(s, sec.CoreOuterDiameter, sec.CoreWallThickness, "core outside diameter", "core wall thickness",
                     "core", false);
    case 4:
      return wall_ok(s, sec.SectionDiameter, sec.CasingWallThickness, "section diameter", "wall thickness",
                     "steel pipe", true);
    case 6:
    case 8:
    case 10:
      return void_ok(s, sec);
    default:
      return true;
  }
}

// A value of section s read as `what` that must be more than zero (or lie in
// `a`): an input error at its line otherwise. Section dimensions are checked
// as written (before the SI conversion to metres).
bool section_value_ok(int number, int s, std::string_view what, double v, InputUnit u, const Accepted& a,
                      std::string_view solution) {
  // The label becomes, for example, "maximum aggregate size of section 2", and the error points at
  // the line where that item was read.
  return value_ok(number, record_of(what), std::string(what) + " of section " + fmt::I0(s), v, u, a, solution);
}

bool modulus_ok(int s, std::string_view what, double v) {
  return section_value_ok(kErrModulus, s, what, v, InputUnit::Stress, more_than(0.0),
                          "Give the modulus of elasticity (steel about 29,000,000 psi or 200,000,000 kPa).");
}

bool yield_ok(int s, std::string_view what, double v) {
  return section_value_ok(kErrSteelStrength, s, what, v, InputUnit::Stress, more_than(0.0),
                          "Give the yield stress of the steel (about 36,000 to 80,000 psi or 250,000 to 550,000 kPa).");
}

// Yield stresses and moduli of the steel of types 2 to 4.
bool steel_ok(int s, const PileSection& sec) {
  // Yield comes before modulus and casing before core; the first failing value ends the check with
  // its own error.
  switch (sec.SectionType) {
    case 2:
    case 4:
      return yield_ok(s, "steel yield stress", sec.CasingYieldStress) &&
             modulus_ok(s, "steel modulus of elasticity", sec.CasingModulus);
    case 3:
      return yield_ok(s, "casing yield stress", sec.CasingYieldStress) &&
             modulus_ok(s, "casing modulus of elasticity", sec.CasingModulus) &&
             yield_ok(s, "core yield stress", sec.CoreYieldStress) &&
             modulus_ok(s, "core modulus of elasticity", sec.CoreModulus);
    default:
      return true;
  }
}

// A bar's diameter and area as written (in, in2 | mm, mm2).
bool bar_ok(int s, std::string_view diameter_item, double d, std::string_view area_item, double a) {
  // The area is checked only when the diameter passes.
  return section_value_ok(kErrBarSize, s, diameter_item, d, InputUnit::SectionLength, more_than(0.0),
                          "Give the bar diameter (in or mm).") &&
         section_value_ok(kErrBarSize, s, area_item, a, InputUnit::Area, more_than(0.0),
                          "Give the area of one bar (in2 or mm2).");
}

// After an error of the bar generator (runtime errors 39 to 44, raised while
// the positions of bars in a circle or of strands in a circle are computed):
// the locating lines of the value at fault. `bars` is false for strands.
void locate_bar_position_error(int s, const PileSection& sec, bool bars) {
  // The generator's failure code minus 200 selects the case: 242, for example, is runtime error
  // 42, which concerns the bundle or strand count.
  const double D = sec.SectionDiameter;
  const double db = bars ? sec.CageBarDiameter : sec.StrandDiameter;
  const double cover = bars ? sec.ConcreteCover : sec.StrandCover;
  const std::string of = " of section " + fmt::I0(s);
  const std::string cover_item = bars ? "concrete cover over the bars" : "concrete cover over the strands";
  const std::string bar = bars ? "bar" : "strand";
  switch (pm.FatalErrorValue - 200) {
    case 39:
      // A NaN diameter also takes this branch, since the comparison is false.
      if (!(D > 0.0)) {  // a diameter of zero or less is smaller than any bar
        expect_at(record_of("section diameter"), "section diameter" + of, dimension_text(D), "more than 0");
        break;
      }
      expect_at(record_of(bars ? "bar diameter" : "strand size code"), bar + " diameter" + of,
                dimension_text(db) + " with the section diameter " + dimension_text(D),
                "a " + bar + " diameter no larger than the section diameter");
      break;
    case 40:
      expect_at(record_of("section diameter"), "section diameter" + of, dimension_text(D), "more than 0");
      break;
    case 41:
      expect_at(record_of(cover_item), cover_item + of, dimension_text(cover), "more than 0");
      break;
    case 42:
      expect_at(record_of(bars ? "number of bar bundles" : "number of prestressing strands"),
                (bars ? "number of bar bundles" : "number of prestressing strands") + of,
                fmt::I0(bars ? sec.NumBundles : sec.NumStrands), "a whole number from 1 to 300");
      break;
    case 43:
      expect_at(record_of("number of bars per bundle"), "number of bars per bundle" + of,
                fmt::I0(sec.BarsPerBundle), "1, 2 or 3");
      break;
    case 44:
      // For example, with D 0.6 m and bar 0.025 m the cover must stay below (0.6 − 0.025) / 2 =
      // 0.2875 m, printed in SI as 287.5 mm.
      expect_at(record_of(cover_item), cover_item + of,
                dimension_text(cover) + " with the " + bar + " diameter " + dimension_text(db) +
                    " and the section diameter " + dimension_text(D),
                "less than " + dimension_text((D - db) / 2.0) + " (half the section diameter less the " + bar +
                    " diameter, so that the " + bar + "s lie on a circle)");
      break;
    default:
      return;
  }
  // Written only after a case above has named the value at fault; unknown codes return before
  // reaching this line.
  write_locating_lines();
}

// The corner chamfer of a square pile, as written: 0 (square corners) or more.
bool chamfer_ok(int s, const PileSection& sec) {
  // Read_Geometry calls this before the SI conversion, so the value is judged in the units the
  // input gives.
  return section_value_ok(kErrConcreteValue, s, "corner chamfer", sec.ChamferSize, InputUnit::SectionLength,
                          at_least(0.0), "Give the size of the corner chamfer, or 0 for square corners.");
}

// Several single-value lines in a row.
bool get_all(LineSource& src, std::initializer_list<std::pair<double*, std::string_view>> items) {
  // Values are read in list order and reading stops at the first failed read; values read before
  // the failure stay stored.
  for (const auto& [v, what] : items)
    if (!get(src, *v, what)) return false;
  return true;
}

// The text is followed by the section number, for example "... for Section 3".
void progress(std::string_view text, int s) { runtime_unit().line().text(text).i0(s).end(); }

void stop_95() { Error_Stop("INP00095", 195); }


// ---- Concrete ----------------------------------------------------------

void Read_Concrete(LineSource& src, PileSection& sec, int s) {
  // Reading order: strength, aggregate size, tensile option (with a value when overridden), then
  // the curve option (with numbered points when input). Any failure returns and leaves later
  // fields unread.
  progress("Reading concrete property data for Section ", s);
  if (!get(src, sec.ConcreteStrength, "concrete compressive strength")) return;
  // The concrete law takes square roots of f'c: a negative strength has no
  // concrete modulus (zero is a section without concrete strength).
  if (sec.ConcreteStrength < 0.0) {
    // "%.8g" keeps the message short; the unit comes from the unit system, with none for generic
    // units.
    char b[32];
    std::snprintf(b, sizeof b, "%.8g", sec.ConcreteStrength);
    const std::string found =
        b + std::string(pm.options.IUNITS == kUnitsSI ? " kPa" : pm.options.IUNITS == kUnitsUS ? " psi" : "");
    const std::string a = "The compressive strength of concrete of section " + fmt::I0(s) + " is " + found +
                          ". It cannot be negative.";
    expect("compressive strength of concrete of section " + fmt::I0(s), found, "0 or more (a positive strength)");
    input_error_block(kErrNegativeSectionValue, {a, "Correct the compressive strength of concrete in the input."});
    return;
  }
  // Zero is accepted. The value is checked as written and only then divided by 1000 in SI, so 19
  // mm is stored as 0.019 m.
  if (!get(src, sec.MaxAggregateSize, "maximum aggregate size")) return;
  if (!section_value_ok(kErrConcreteValue, s, "maximum aggregate size", sec.MaxAggregateSize, InputUnit::SectionLength,
                        at_least(0.0), "Give the maximum size of the coarse aggregate (typically 0.75 in or 19 mm)."))
    return;
  if (si()) sec.MaxAggregateSize /= kMM;

  std::string line;
  if (!text_line_ok(src, line, "concrete tensile strength option")) return;
  // Only trailing blanks are dropped, so the option must match exactly in case, leading blanks and
  // inner spacing.
  const std::string tensile = trim_right(line);
  if (tensile == "Use default concrete tensile strength") {
    sec.b_DefaultTensileStrength = true;
  } else if (tensile == "Override concrete tensile strength") {
    sec.b_DefaultTensileStrength = false;
    // A tensile strength is a stress, so it is not converted from millimetres.
    if (!get(src, sec.ConcreteTensileStrength, "concrete tensile strength")) return;
    if (!section_value_ok(kErrConcreteValue, s, "concrete tensile strength", sec.ConcreteTensileStrength,
                          InputUnit::Stress, at_least(0.0),
                          "Give the tensile strength of the concrete (0 for concrete that takes no tension)."))
      return;
  } else {
    // The message goes to the report, is mirrored to the message file under number 95, and the run
    // is then stopped.
    report_unit().blank();
    report_unit().put("INPUT ERROR - Unrecognized command for concrete tensile strength option");
    mirror_to_messages(95, {"INPUT ERROR - Unrecognized command for concrete tensile strength option"});
    expect("concrete tensile strength option of section " + fmt::I0(s), quoted(tensile),
           "\"Use default concrete tensile strength\" or \"Override concrete tensile strength\"");
    stop_95();
    return;
  }

  if (!text_line_ok(src, line, "concrete stress-strain curve option")) return;
  const std::string curve = trim_right(line);
  if (curve == "Input stress-strain curve for concrete") {
    sec.b_InputConcreteCurve = true;
    if (!get(src, sec.NumConcreteCurvePoints, "number of points of the concrete stress-strain curve")) return;
    // The count is bounded before the loop, so indices 1..N of the curve arrays stay within
    // kMaxConcreteCurvePoints.
    if (!count_ok(sec.NumConcreteCurvePoints, kMaxConcreteCurvePoints,
                  "number of points of the concrete stress-strain curve"))
      return;
    for (int i = 1; i <= sec.NumConcreteCurvePoints; ++i) {
      int m = 0;
      // Each point line starts with its own number m; strain and stress are stored before the
      // sequence check below.
      if (!read_ok(ListRead(src).integer(m).real(sec.ConcreteCurveStrain[i]).real(sec.ConcreteCurveStress[i]).run(),
                   "concrete stress-strain curve point"))
        return;
      // For example, if point 3 is missing, the line read as point 3 carries 4 and the run stops
      // here.
      if (m != i) {
        OutputUnit& rep = report_unit();
        rep.blank();
        rep.put("INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
        rep.blank();
        rep.line().text("Expecting line no. ").i0(i).text(" but line no. ").i0(m).text(" was read").end();
        rep.blank(2);
        mirror_to_messages(95, {"INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
                                "Expecting line no. " + fmt::I0(i) + " but line no. " + fmt::I0(m) + " was read"});
        expect("number of concrete stress-strain point " + fmt::I0(i) + " of section " + fmt::I0(s), fmt::I0(m),
               fmt::I0(i) + " (the points are numbered 1, 2, 3, ... in order)");
        stop_95();
        return;
      }
    }
  } else if (curve == "Use internal stress-strain curve for concrete") {
    sec.b_InputConcreteCurve = false;
  } else {
    report_unit().blank();
    report_unit().put("INPUT ERROR - Unrecognized input for concrete stress-strain option");
    mirror_to_messages(95, {"INPUT ERROR - Unrecognized input for concrete stress-strain option"});
    expect("concrete stress-strain option of section " + fmt::I0(s), quoted(curve),
           "\"Input stress-strain curve for concrete\" or \"Use internal stress-strain curve for concrete\"");
    stop_95();
  }
}

// ---- Reinforcing bars ----------------------------------------------------

void Read_Rebar(LineSource& src, PileSection& sec, int s) {
  // "No rebar" ends the block after one line. Otherwise a continuation line and an arrangement
  // line follow, then the bar data.
  progress("Reading rebar property data for Section ", s);
  std::string line;
  if (!text_line_ok(src, line, "rebar continuation option")) return;
  const std::string cont = trim_right(line);
  // The bar count is set to zero and no further lines are read for bars in this section.
  if (cont == "No rebar") {
    sec.NumBars = 0;
    return;
  }
  if (cont == "Rebar Arrangement Same As Section Above") {
    // Only the flag is set; the full arrangement below is still read.
    sec.b_RebarSameAsAbove = true;
  } else if (cont == "Rebar Arrangement Not Same As Section Above") {
    sec.b_RebarSameAsAbove = false;
  } else {
    report_unit().blank();
    report_unit().put("INPUT ERROR - Unrecognized command for rebar continuation from section above option");
    mirror_to_messages(95, {"INPUT ERROR - Unrecognized command for rebar continuation from section above option"});
    expect("reinforcement option of section " + fmt::I0(s), quoted(cont),
           "\"No rebar\", \"Rebar Arrangement Same As Section Above\" or \"Rebar Arrangement Not Same As Section "
           "Above\"");
    stop_95();
    return;
  }

  if (!text_line_ok(src, line, "rebar arrangement")) return;
  const std::string kind = trim_right(line);
  if (kind == "Rebar in circle") {
    sec.b_CircularRebar = true;
    // Both values are read before either is checked, so the error points at the right line
    // whichever one fails.
    if (!get(src, sec.RebarYieldStress, "rebar yield stress")) return;
    if (!get(src, sec.RebarModulus, "rebar modulus of elasticity")) return;
    if (!yield_ok(s, "rebar yield stress", sec.RebarYieldStress)) return;
    if (!modulus_ok(s, "rebar modulus of elasticity", sec.RebarModulus)) return;
    if (!get(src, sec.NumBundles, "number of bar bundles")) return;
    if (!get(src, sec.BarsPerBundle, "number of bars per bundle")) return;
    if (!get_all(src, {{&sec.CageBarDiameter, "bar diameter"},
                       {&sec.CageBarArea, "bar area"},
                       {&sec.ConcreteCover, "concrete cover over the bars"},
                       {&sec.CageOffset, "offset of the rebar cage"}}))
      return;
    // Zero is stopped here so that no section has bundles without any bars.
    if (sec.BarsPerBundle == 0) {
      const std::string a = "Section " + fmt::I0(s) + " has bars in a circle with 0 bars per bundle.";
      expect_at(record_of("number of bars per bundle"), "number of bars per bundle of section " + fmt::I0(s), "0",
                "1, 2 or 3");
      input_error_block(kErrBarsPerBundle, {a, "The number of bars per bundle must be 1, 2 or 3."});
      return;
    }
    // Bundle counts outside 1..300 and bundle sizes outside 1..3 are left
    // to the bar generator's own errors; only a bar count beyond the table
    // is stopped here.
    const long long bars = static_cast<long long>(sec.NumBundles) * sec.BarsPerBundle;
    if (bars > kMaxBars) {
      count_ok(bars > INT_MAX ? INT_MAX : static_cast<int>(bars), kMaxBars, "number of reinforcing bars");
      return;
    }
    sec.NumBars = static_cast<int>(bars);
    // The bars are converted to metres before the generator runs, so bar positions come out in
    // metres.
    if (si()) {
      sec.CageBarDiameter /= kMM;
      sec.ConcreteCover /= kMM;
      sec.CageOffset /= kMM;
      sec.CageBarArea /= kMM2;
    }
    // Every bar of the circle gets the same size, at indices 1..NumBars.
    for (int i = 1; i <= sec.NumBars; ++i) {
      sec.BarDiameter[i] = sec.CageBarDiameter;
      sec.BarArea[i] = sec.CageBarArea;
    }
    Place_Circular_Rebar(sec);
    // A generator error has already stopped the run; this only adds the lines that locate the
    // value at fault.
    if (stopped()) {
      locate_bar_position_error(s, sec, true);
      return;
    }
    // After the bar generator, whose errors come first.
    if (!bar_ok(s, "bar diameter", sec.CageBarDiameter * (si() ? kMM : 1.0), "bar area",
                sec.CageBarArea * (si() ? kMM2 : 1.0)))
      return;
  } else if (kind == "Rebar in noncircular pattern") {
    sec.b_CircularRebar = false;
    if (!get(src, sec.RebarYieldStress, "rebar yield stress")) return;
    if (!get(src, sec.RebarModulus, "rebar modulus of elasticity")) return;
    if (!yield_ok(s, "rebar yield stress", sec.RebarYieldStress)) return;
    if (!modulus_ok(s, "rebar modulus of elasticity", sec.RebarModulus)) return;
    if (!get(src, sec.NumBars, "number of reinforcing bars")) return;
    if (!count_ok(sec.NumBars, kMaxBars, "number of reinforcing bars")) return;
    for (int i = 1; i <= sec.NumBars; ++i) {
      int number = 0;
      if (!read_ok(ListRead(src)
                       .integer(number)
                       .integer(sec.BarSizeIndex[i])
                       .real(sec.BarDiameter[i])
                       .real(sec.BarArea[i])
                       .real(sec.BarX[i])
                       .real(sec.BarY[i])
                       .run(),
                   "reinforcing bar line"))
        return;
      // Each bar's size is checked as written before its values are converted.
      if (!bar_ok(s, "diameter of bar " + fmt::I0(i), sec.BarDiameter[i], "area of bar " + fmt::I0(i),
                  sec.BarArea[i])) {
        return;
      }
      // The coordinates are converted along with the size, so bar positions are in metres in SI.
      if (si()) {
        sec.BarDiameter[i] /= kMM;
        sec.BarArea[i] /= kMM2;
        sec.BarX[i] /= kMM;
        sec.BarY[i] /= kMM;
      }
    }
  } else {
    // Another wording would leave the section with the bars of an earlier
    // input and take the bar lines as the next section's lines.
    report_unit().blank();
    report_unit().put("INPUT ERROR - Unrecognized command for rebar arrangement option");
    mirror_to_messages(95, {"INPUT ERROR - Unrecognized command for rebar arrangement option"});
    expect("rebar arrangement option of section " + fmt::I0(s), quoted(trim_right(last_record().text)),
           "\"Rebar in circle\" or \"Rebar in noncircular pattern\" (as written: case and blanks count)");
    stop_95();
  }
}

// ---- Prestressing strands -------------------------------------------------

bool strand_type_read(LineSource& src, PileSection& sec, int s) {
  // The read result is passed along so that a refused type points at the line that was read.
  const ReadResult r = ListRead(src).integer(sec.StrandType).run();
  return read_ok(r, "strand type") && strand_type_ok(s, sec.StrandType, r);
}

// A strand size code must be one the catalogue lists for the strand type:
// another would leave the strand without a diameter and area (or with those
// of an earlier input).
bool strand_size_ok(int s, const PileSection& sec, int code, const InputRecord& where) {
  // A type with codes 0..4 refuses code 5, and the message names the accepted range, for example
  // "0 to 4 for strand type 2 (PCI 300)".
  const int last = last_strand_size_code(sec.StrandType);
  if (code >= 0 && code <= last) return true;
  const std::string type = fmt::I0(sec.StrandType) + " (" + std::string(strand_type_name(sec.StrandType)) + ")";
  const std::string accepted = "0 to " + fmt::I0(last) + " for strand type " + type;
  expect_at(where, "strand size code of section " + fmt::I0(s), fmt::I0(code), accepted);
  input_error_block(kErrStrandSize,
                    {"Problem:  The strand size code of section " + fmt::I0(s) + " is " + fmt::I0(code) +
                         ", which the catalogue of strand type " + type + " does not list.",
                     "Solution: Give a size code from " + accepted + " (docs/input.md lists the sizes)."});
  return false;
}

// The prestress of section s: a force of zero or more, a loss from 0 up to
// (not including) the whole force.
bool prestress_ok(int s, const PileSection& sec) {
  // With these bounds a loss of 0.15 passes and 1.0 is refused; a force of zero passes.
  return section_value_ok(kErrSteelStrength, s, "initial prestressing force", sec.InitialPrestressForce,
                          InputUnit::Force, at_least(0.0), "Give the initial prestressing force (lbs or kN).") &&
         section_value_ok(kErrSteelStrength, s, "fraction of prestress loss", sec.PrestressLossFraction,
                          InputUnit::None, {0.0, true, 1.0, false},
                          "Give the loss as a fraction of the initial force (about 0.1 to 0.25).");
}

void Read_Strands(LineSource& src, PileSection& sec, int s) {
  progress("Reading prestressing strand data for Section ", s);
  std::string line;
  if (!text_line_ok(src, line, "strand positioning option")) return;
  const std::string kind = trim_right(line);
  // A single size code serves every strand, and the generator places the strands on a circle.
  if (kind == "Autoposition strands") {
    if (!strand_type_read(src, sec, s)) return;
    if (!get(src, sec.StrandSizeCode, "strand size code")) return;
    if (!strand_size_ok(s, sec, sec.StrandSizeCode, record_of("strand size code"))) return;
    if (!get(src, sec.NumStrands, "number of prestressing strands")) return;
    if (!count_ok(sec.NumStrands, kMaxBars, "number of prestressing strands")) return;
    // Registers the count's line under the section's name so that checks outside this file can
    // point at it.
    keep_record("strands of section " + fmt::I0(s), record_of("number of prestressing strands"));
    if (!get_all(src, {{&sec.InitialPrestressForce, "initial prestressing force"},
                       {&sec.PrestressLossFraction, "fraction of prestress loss"},
                       {&sec.StrandCover, "concrete cover over the strands"}}))
      return;
    if (!prestress_ok(s, sec)) return;
    if (!get(src, sec.StrandArrangement, "strand arrangement code")) return;
    // Only the cover is a length here; the force is converted elsewhere or not at all.
    if (si()) sec.StrandCover /= kMM;
    for (int i = 1; i <= sec.NumStrands; ++i) {
      sec.StrandSizeCodes[i] = sec.StrandSizeCode;
      Fill_Strand_From_Catalogue(sec, i);
    }
    // Strand 1's catalogue size (in metres under SI) stands for all strands in the generator and
    // its error messages.
    sec.StrandDiameter = sec.BarDiameter[1];
    sec.StrandArea = sec.BarArea[1];
    Place_Strands(sec);
    // As with bars, this adds the lines that locate a placement error after the run has already
    // stopped.
    if (stopped()) locate_bar_position_error(s, sec, false);
  } else if (kind == "Manually-positioned strands") {
    if (!strand_type_read(src, sec, s)) return;
    if (!get(src, sec.NumStrands, "number of prestressing strands")) return;
    if (!count_ok(sec.NumStrands, kMaxBars, "number of prestressing strands")) return;
    keep_record("strands of section " + fmt::I0(s), record_of("number of prestressing strands"));
    if (!get_all(src, {{&sec.InitialPrestressForce, "initial prestressing force"},
                       {&sec.PrestressLossFraction, "fraction of prestress loss"}}))
      return;
    if (!prestress_ok(s, sec)) return;
    for (int i = 1; i <= sec.NumStrands; ++i) {
      int m = 0;
      // Each line gives a strand number, a size code and x and y, so strands may differ in size.
      if (!read_ok(ListRead(src).integer(m).integer(sec.StrandSizeCodes[i]).real(sec.BarX[i]).real(sec.BarY[i]).run(),
                   "prestressing strand line"))
        return;
      if (si()) {
        sec.BarX[i] /= kMM;
        sec.BarY[i] /= kMM;
      }
      // The strand is filled before the checks below; the order and code tests then decide whether
      // the run continues.
      Fill_Strand_From_Catalogue(sec, i);
      if (m != i) {
        // The strand number expected on this line.
        report_unit().line().text("INPUT ERROR - Input lines out-of-order for strand no. ").i0(i).end();
        mirror_to_messages(95, {"INPUT ERROR - Input lines out-of-order for strand no. " + fmt::I0(i)});
        expect("number of strand " + fmt::I0(i) + " of section " + fmt::I0(s), fmt::I0(m),
               fmt::I0(i) + " (the strands are numbered 1, 2, 3, ... in order)");
        stop_95();
        return;
      }
      // The error points at this strand's own line, which last_record gives.
      if (!strand_size_ok(s, sec, sec.StrandSizeCodes[i], last_record())) return;
    }
  } else {
    // No strand line has been read yet; the number is that of the first
    // strand the block would describe.
    report_unit().line().text("INPUT ERROR - Unrecognized input for strand no. ").i0(1).end();
    report_unit().blank();
    mirror_to_messages(95, {"INPUT ERROR - Unrecognized input for strand no. 1"});
    expect("strand positioning option of section " + fmt::I0(s), quoted(kind),
           "\"Autoposition strands\" or \"Manually-positioned strands\"");
    stop_95();
  }
}

// ---- Elastic and elastic-plastic sections --------------------------------

// The area and moment of inertia given for an elastic section whose nodes
// take both from the shape and its dimensions (rectangle, circle, pipe,
// embedded pole: the stiffness follows the dimensions along a tapered
// section): a given value more than 2 % away from the one its dimensions
// give is registered as warning 372 at its line, saying which one the
// analysis uses. H shapes are given by their area and moment of inertia (the
// plate formula would miss the fillets of a rolled shape) and are not
// compared. Values after the SI conversion (metres).
void given_section_properties_check(int s, const PileSection& sec) {
  // Compares with the formula values computed by the area_inertia lambda below and reports any
  // difference as a warning, without stopping.
  constexpr double pi = std::numbers::pi;
  const int shape = sec.SectionShape;
  // Shapes 4 and 5 are H shapes, which are not compared.
  if (shape == 4 || shape == 5) return;
  auto area_inertia = [&](double w, double d, double& A, double& I) {
    switch (shape) {
      case 1:
        A = w * d;
        I = w * d * d * d / 12.0;
        break;
      case 3: {
        // Here d is the wall thickness: w 0.6 m with a 0.02 m wall gives an inner diameter of 0.56
        // m and an area of about 0.0364 m².
        const double di = w - 2.0 * d;
        A = pi / 4.0 * (w * w - di * di);
        I = pi / 64.0 * (w * w * w * w - di * di * di * di);
        break;
      }
      default:  // 2 and 6: solid circle of diameter w
        A = pi / 4.0 * w * w;
        I = pi / 64.0 * w * w * w * w;
        break;
    }
  };
  const char* dims = shape == 1 ? "width and depth" : shape == 3 ? "diameter and wall thickness" : "diameter";
  // The scales turn metres back into mm² and mm⁴ so that the warning shows the values as written.
  const double area_scale = si() ? kMM2 : 1.0, inertia_scale = si() ? kMM4 : 1.0;
  for (bool top : {true, false}) {
    double A = 0.0, I = 0.0;
    area_inertia(top ? sec.TopWidth : sec.BottomWidth, top ? sec.TopDepth : sec.BottomDepth, A, I);
    const std::string end = top ? "top" : "bottom";
    const struct {
      std::string item;
      double given, computed, scale;
      InputUnit unit;
    } values[] = {{"area at the " + end, top ? sec.TopArea : sec.BottomArea, A, area_scale, InputUnit::Area},
                  {"moment of inertia at the " + end, top ? sec.TopInertia : sec.BottomInertia, I, inertia_scale,
                   InputUnit::Inertia}};
    for (const auto& v : values) {
      // Written negated so that a NaN value skips the warning. With a computed 0.03644 m² the
      // limit is 0.00073 m², so a given value of 0.0370 passes.
      if (!(std::fabs(v.given - v.computed) > 0.02 * std::fabs(v.computed))) continue;
      // How far apart: a percentage, or a factor when one is twice the other.
      const double ratio = v.given / v.computed;
      char how[48], computed[40];
      // A given value of 2.5 times the computed one prints "2.5 times"; a ratio of 1.1 prints "10
      // % more than".
      if (ratio >= 2.0 || (ratio > 0.0 && ratio <= 0.5))
        std::snprintf(how, sizeof how, "%.3g times", ratio);
      else
        std::snprintf(how, sizeof how, "%.3g %% %s than", 100.0 * std::fabs(ratio - 1.0), ratio > 1.0 ? "more" : "less");
      std::snprintf(computed, sizeof computed, "%.6g %s", v.computed * v.scale, unit_text(v.unit).c_str());
      // The warning is attached to the line where the given value was read.
      warn_at(kWarnGivenSectionProperty, record_of(v.item),
              "the " + v.item + " of section " + fmt::I0(s) + " is given as " +
                  value_with_unit(v.given * v.scale, v.unit) + ", " + how + " the " + computed + " its " + dims +
                  " give; the analysis of the pile uses " + computed + " (from the " + dims + ").");
    }
  }
}

// The modulus, moment capacities, dimensions, areas and moments of inertia
// of an elastic (or elastic-plastic) section, as written: all more than 0.
// The wall of a pipe (shape 3) is checked against its radius after reading.
bool elastic_values_ok(int s, const PileSection& sec, bool plastic) {
  // All values are still as written; Read_Elastic converts them afterwards.
  const int shape = sec.SectionShape;
  if (!section_value_ok(kErrModulus, s, "modulus of elasticity", sec.ElasticModulus, InputUnit::Stress,
                        more_than(0.0), "Give the modulus of elasticity of the section's material (psi or kPa)."))
    return false;
  if (plastic) {
    // H shapes have one capacity, which is copied to the bottom, so only the top capacity is
    // checked.
    const bool one = shape == 4 || shape == 5;
    if (!section_value_ok(kErrSteelStrength, s, "moment capacity at the top", sec.TopMomentCapacity,
                          InputUnit::Moment, more_than(0.0), "Give the plastic moment capacity (in-lbs or kN-m)."))
      return false;
    if (!one && !section_value_ok(kErrSteelStrength, s, "moment capacity at the bottom", sec.BottomMomentCapacity,
                                  InputUnit::Moment, more_than(0.0),
                                  "Give the plastic moment capacity (in-lbs or kN-m)."))
      return false;
  }
  struct Item {
    const char* name;
    double v;
    InputUnit u;
  };
  std::vector<Item> items;
  const InputUnit L = InputUnit::SectionLength, A = InputUnit::Area, I = InputUnit::Inertia;
  // The width that bears on the soil (the pile width: a rectangle's width,
  // a diameter, an H shape's flange width or, across the weak axis, its
  // depth, an embedded pole's drilled hole) is checked with the pile widths
  // of every section type (input errors 27 and 92).
  switch (shape) {
    case 1:
      items = {{"depth at the top", sec.TopDepth, L},    {"depth at the bottom", sec.BottomDepth, L},
               {"area at the top", sec.TopArea, A},      {"area at the bottom", sec.BottomArea, A},
               {"moment of inertia at the top", sec.TopInertia, I},
               {"moment of inertia at the bottom", sec.BottomInertia, I}};
      break;
    case 2:
    // For shapes 2 and 3 only areas and inertias are checked here; the diameters go through the
    // pile-width checks.
    case 3:  // a pipe's walls are checked against its diameters after reading
      items = {{"area at the top", sec.TopArea, A}, {"area at the bottom", sec.BottomArea, A},
               {"moment of inertia at the top", sec.TopInertia, I},
               {"moment of inertia at the bottom", sec.BottomInertia, I}};
      break;
    case 6:  // the pole inside the drilled hole
      items = {{"diameter at the top", sec.TopWidth, L}, {"diameter at the bottom", sec.BottomWidth, L},
               {"area at the top", sec.TopArea, A},      {"area at the bottom", sec.BottomArea, A},
               {"moment of inertia at the top", sec.TopInertia, I},
               {"moment of inertia at the bottom", sec.BottomInertia, I}};
      break;
    case 4:
    case 5:
      // The flange and web thicknesses are read as written in both unit
      // systems (in | mm).
      items = {{shape == 4 ? "section depth" : "flange width", shape == 4 ? sec.TopDepth : sec.TopWidth, L},
               {"flange thickness", sec.FlangeThickness, L},
               {"web thickness", sec.WebThickness, L},
               {"section area", sec.TopArea, A},
               {"moment of inertia", sec.TopInertia, I}};
      break;
    default:
      break;
  }
  // The first value that fails stops the check with its own error.
  for (const Item& it : items)
    if (!section_value_ok(kErrElasticShape, s, it.name, it.v, it.u, more_than(0.0),
                          "Give every dimension, area and moment of inertia of the section (more than zero)."))
      return false;
  return true;
}

void Read_Elastic(LineSource& src, PileSection& sec, int s, bool plastic) {
  progress(plastic ? "Reading elastic-plastic section properties for Section "
                   : "Reading elastic section properties for Section ",
           s);
  if (!get(src, sec.SectionShape, "elastic section shape code")) return;
  const int shape = sec.SectionShape;
  // A shape code outside 1 to 6 reads no further lines here.
  if (shape >= 1 && shape <= 6) {
    if (!get(src, sec.ElasticModulus, "modulus of elasticity")) return;
    if (plastic) {
      if (!get(src, sec.TopMomentCapacity, "moment capacity at the top")) return;
      // A single capacity line serves both ends for H shapes.
      if (shape == 4 || shape == 5)
        sec.BottomMomentCapacity = sec.TopMomentCapacity;
      else if (!get(src, sec.BottomMomentCapacity, "moment capacity at the bottom"))
        return;
    }
    bool ok = true;
    switch (shape) {
      case 1:
      case 3:
        // Shapes 1 and 3 share this line layout: width and depth for a rectangle, diameter and
        // wall thickness for a pipe.
        ok = get_all(src, {{&sec.TopWidth, shape == 1 ? "width at the top" : "diameter at the top"},
                           {&sec.BottomWidth, shape == 1 ? "width at the bottom" : "diameter at the bottom"},
                           {&sec.TopDepth, shape == 1 ? "depth at the top" : "wall thickness at the top"},
                           {&sec.BottomDepth, shape == 1 ? "depth at the bottom" : "wall thickness at the bottom"},
                           {&sec.TopArea, "area at the top"},
                           {&sec.BottomArea, "area at the bottom"},
                           {&sec.TopInertia, "moment of inertia at the top"},
                           {&sec.BottomInertia, "moment of inertia at the bottom"}});
        break;
      case 2:
      case 6:
        ok = get_all(src, {{&sec.TopWidth, "diameter at the top"},
                           {&sec.BottomWidth, "diameter at the bottom"},
                           {&sec.TopArea, "area at the top"},
                           {&sec.BottomArea, "area at the bottom"},
                           {&sec.TopInertia, "moment of inertia at the top"},
                           {&sec.BottomInertia, "moment of inertia at the bottom"}});
        // The pole of shape 6 adds the diameter of its drilled hole.
        if (ok && shape == 6) ok = get(src, sec.DrilledHoleDiameter, "drilled hole diameter");
        break;
      case 4:
      case 5:
        ok = get_all(src, {{&sec.TopWidth, "flange width"},
                           {&sec.TopDepth, "section depth"},
                           {&sec.FlangeThickness, "flange thickness"},
                           {&sec.WebThickness, "web thickness"},
                           {&sec.TopArea, "section area"},
                           {&sec.TopInertia, "moment of inertia"}});
        // An H shape is prismatic, so the top values serve the bottom as well.
        sec.BottomDepth = sec.TopDepth;
        sec.BottomArea = sec.TopArea;
        sec.BottomInertia = sec.TopInertia;
        break;
    }
    if (!ok) return;
    if (!elastic_values_ok(s, sec, plastic)) return;
  }
  // Conversion comes after the value checks, which judge the values as written.
  if (si()) {
    sec.DrilledHoleDiameter /= kMM;
    sec.TopDepth /= kMM;
    sec.BottomDepth /= kMM;
    sec.TopWidth /= kMM;
    sec.BottomWidth /= kMM;
    sec.TopArea /= kMM2;
    sec.BottomArea /= kMM2;
    sec.TopInertia /= kMM4;
    sec.BottomInertia /= kMM4;
  }
  // The drilled hole is stored as the section diameter.
  if (shape == 6) sec.SectionDiameter = sec.DrilledHoleDiameter;
  // The pipe walls are checked after conversion, since wall_ok prints metres back as millimetres;
  // each end is checked on its own.
  if (shape == 3 && !(wall_ok(s, sec.TopWidth, sec.TopDepth, "diameter at the top", "wall thickness at the top",
                              "elastic pipe", true) &&
                      wall_ok(s, sec.BottomWidth, sec.BottomDepth, "diameter at the bottom",
                              "wall thickness at the bottom", "elastic pipe", true)))
    return;
  if (shape >= 1 && shape <= 6) given_section_properties_check(s, sec);
}

// ---- User-defined bending curves ------------------------------------------

void Read_User_Curves(LineSource& src, PileSection& sec, int s) {
  // A curve count, then for each curve a thrust and a point count, followed by the points. The
  // counts are bounded before each loop to keep the arrays in range.
  if (!get(src, sec.NumUserEIThrusts, "number of user-defined bending curves")) return;
  if (!count_ok(sec.NumUserEIThrusts, kMaxUserEICurves, "number of user-defined bending curves")) return;
  for (int j = 1; j <= sec.NumUserEIThrusts; ++j) {
    if (!get(src, sec.UserEIThrust[j], "axial thrust of a user-defined bending curve")) return;
    if (!get(src, sec.NumUserEIPoints[j], "number of points of a user-defined bending curve")) return;
    if (!count_ok(sec.NumUserEIPoints[j], kMaxUserEIPoints, "number of points of a user-defined bending curve"))
      return;
    for (int k = 1; k <= sec.NumUserEIPoints[j]; ++k) {
      // References write each point straight into the section's curve arrays.
      double& M = sec.UserEI_M[j][k];
      double& EI = sec.UserEI_EI[j][k];
      double& phi = sec.UserEI_Curvature[j][k];
      if (!get(src, M, "moment of a user-defined bending curve")) return;
      const std::string where = "Point " + fmt::I0(k) + " of user-defined bending curve " + fmt::I0(j) +
                                " of section " + fmt::I0(s);
      // With M and EI given, the curvature is derived: M 1000 and EI 2e6 give φ = 5e-4.
      if (sec.b_UserMEI) {
        if (!get(src, EI, "bending stiffness of a user-defined bending curve")) return;
        // A stiffness of zero would make M / EI a division by zero.
        if (EI == 0.0) {
          expect(where, "a bending stiffness of 0", "a nonzero bending stiffness");
          input_error_block(kErrUserBendingCurve,
                            {where + " has a bending stiffness of zero, so its curvature is undefined.",
                             "Every point of a bending curve needs a nonzero bending stiffness."});
          return;
        }
        phi = M / EI;
      } else {
        if (!get(src, phi, "curvature of a user-defined bending curve")) return;
        if (phi == 0.0) {
          expect(where, "a curvature of 0", "a nonzero curvature");
          input_error_block(kErrUserBendingCurve,
                            {where + " has a curvature of zero, so its bending stiffness is undefined.",
                             "Give points with nonzero curvature; the curve starts from zero moment by itself."});
          return;
        }
        // With M and φ given, EI is derived: M 1000 and φ 5e-4 give EI 2e6.
        EI = M / phi;
        // A zero moment at a nonzero curvature leaves a zero stiffness, which this branch refuses.
        if (EI == 0.0) {
          expect_at(record_of("moment of a user-defined bending curve"), where, "a moment of 0",
                    "a nonzero moment");
          input_error_block(kErrUserBendingCurve,
                            {where + " has a moment of zero at a nonzero curvature, so its bending stiffness is zero.",
                             "Give points with nonzero moment; the curve starts from zero moment by itself."});
          return;
        }
      }
    }
  }
}

// ---- Geometry by type -----------------------------------------------------

bool Read_Geometry(LineSource& src, PileSection& sec, int s) {
  // Reads the cross-section lines of the section type and converts its lengths to metres in SI.
  // Stresses and moduli are not converted.
  const bool mm = si();
  switch (sec.SectionType) {
    // Type 0 gives depth and width; the depth also serves as the section diameter.
    case 0:
      if (!get_all(src, {{&sec.SectionDepth, "section depth"}, {&sec.SectionWidth, "section width"}})) return false;
      if (mm) {
        sec.SectionDepth /= kMM;
        sec.SectionWidth /= kMM;
      }
      sec.SectionDiameter = sec.SectionDepth;
      return true;
    case 1:
    case 5:
    case 9:
      if (!get(src, sec.SectionDiameter, "section diameter")) return false;
      if (mm) sec.SectionDiameter /= kMM;
      return true;
    // A yield stress and modulus follow the wall on the same block of lines; they are checked
    // later by steel_ok.
    case 2:
    case 4:
      if (!get_all(src, {{&sec.SectionDiameter, "section diameter"},
                         {&sec.CasingWallThickness, "wall thickness"},
                         {&sec.CasingYieldStress, "steel yield stress"},
                         {&sec.CasingModulus, "steel modulus of elasticity"}}))
        return false;
      if (mm) {
        sec.SectionDiameter /= kMM;
        sec.CasingWallThickness /= kMM;
      }
      return true;
    case 3:
      if (!get_all(src, {{&sec.SectionDiameter, "section diameter"},
                         {&sec.CasingWallThickness, "casing wall thickness"},
                         {&sec.CasingYieldStress, "casing yield stress"},
                         {&sec.CasingModulus, "casing modulus of elasticity"},
                         {&sec.CoreOuterDiameter, "core outside diameter"},
                         {&sec.CoreWallThickness, "core wall thickness"},
                         {&sec.CoreYieldStress, "core yield stress"},
                         {&sec.CoreModulus, "core modulus of elasticity"}}))
        return false;
      if (mm) {
        sec.SectionDiameter /= kMM;
        sec.CasingWallThickness /= kMM;
        sec.CoreOuterDiameter /= kMM;
        sec.CoreWallThickness /= kMM;
      }
      return true;
    case 6:
    case 10:
      if (!get_all(src, {{&sec.SectionDiameter, "section diameter"}, {&sec.VoidDiameter, "void diameter"}}))
        return false;
      if (mm) {
        sec.SectionDiameter /= kMM;
        sec.VoidDiameter /= kMM;
      }
      return true;
    // The chamfer is checked as written, before the conversion, since chamfer_ok judges input
    // values.
    case 7:
      if (!get_all(src, {{&sec.SectionDiameter, "section width"}, {&sec.ChamferSize, "corner chamfer"}}))
        return false;
      if (!chamfer_ok(s, sec)) return false;
      if (mm) {
        sec.SectionDiameter /= kMM;
        sec.ChamferSize /= kMM;
      }
      return true;
    case 8:
      if (!get_all(src, {{&sec.SectionDiameter, "section width"},
                         {&sec.VoidDiameter, "void diameter"},
                         {&sec.ChamferSize, "corner chamfer"}}))
        return false;
      if (!chamfer_ok(s, sec)) return false;
      if (mm) {
        sec.SectionDiameter /= kMM;
        sec.VoidDiameter /= kMM;
        sec.ChamferSize /= kMM;
      }
      return true;
    case 11:
    case 12:
      // Type 12 reads the elastic-plastic layout with moment capacities, and type 11 the elastic
      // one.
      Read_Elastic(src, sec, s, sec.SectionType == 12);
      // An error block inside the reader stops the run, which this return passes on to the caller.
      return !stopped();
    case 13:
      if (!get(src, sec.SectionDiameter, "section diameter")) return false;
      if (mm) sec.SectionDiameter /= kMM;
      Read_User_Curves(src, sec, s);
      return !stopped();
    // Type codes have passed section_type_ok before this call.
    default:
      return true;
  }
}

// Position along the pile, boundary entries and pile property points of
// section s (types 0 to 13).
void Add_Section_To_Pile(PileSections& pile, int s) {
  // Sections stack from the pile head: lengths 10 and 15 put section 2 from 10 to 25.
  PileSection& sec = pile.Section[s];
  sec.SectionTopX = pile.PileLength;
  pile.PileLength += sec.SectionLength;
  sec.SectionBottomX = pile.PileLength;
  // Each section owns two entries, 2s−1 for its top and 2s for its bottom, so section 2 uses
  // entries 3 and 4.
  pile.SectionBoundaryX[2 * s - 1] = sec.SectionTopX;
  pile.SectionBoundaryX[2 * s] = sec.SectionBottomX;

  PilePropertyPoint& top = pile.PropertyPoint[2 * s - 1];
  PilePropertyPoint& bottom = pile.PropertyPoint[2 * s];
  switch (sec.SectionType) {
    case 0:
      top.Width = bottom.Width = sec.SectionWidth;
      break;
    // The pipe's stiffness comes from its dimensions: D 0.6 m with a 0.02 m wall gives I ≈ 0.00153
    // m⁴ and A ≈ 0.0364 m².
    case 4: {
      const double D = sec.SectionDiameter;
      const double d = D - 2.0 * sec.CasingWallThickness;
      const double I = std::numbers::pi / 64.0 * (D * D * D * D - d * d * d * d);
      const double A = std::numbers::pi / 4.0 * (D * D - d * d);
      for (PilePropertyPoint* p : {&top, &bottom}) {
        p->Width = D;
        p->MomentOfInertia = I;
        p->Area = A;
        p->Modulus = sec.CasingModulus;
      }
      break;
    }
    case 11:
    case 12:
      switch (sec.SectionShape) {
        case 1:
        case 2:
        case 3:
          top.Width = sec.TopWidth;
          bottom.Width = sec.BottomWidth;
          break;
        case 4:
          top.Width = bottom.Width = sec.TopWidth;
          break;
        // Shape 5 bears on the soil across its weak axis, so its width is the section depth.
        case 5:
          top.Width = bottom.Width = sec.TopDepth;
          break;
        // The soil sees the drilled hole, while SecondWidth keeps the pole's own diameters.
        case 6:
          top.Width = bottom.Width = sec.DrilledHoleDiameter;
          top.SecondWidth = sec.TopWidth;
          bottom.SecondWidth = sec.BottomWidth;
          break;
      }
      top.MomentOfInertia = sec.TopInertia;
      bottom.MomentOfInertia = sec.BottomInertia;
      top.Area = sec.TopArea;
      bottom.Area = sec.BottomArea;
      top.Modulus = bottom.Modulus = sec.ElasticModulus;
      break;
    // Types 7 and 8 keep their width in SectionDiameter, so one rule serves all these types.
    default:  // 1 to 3, 5 to 10, 13
      top.Width = bottom.Width = sec.SectionDiameter;
      break;
  }
  // The p-y curves scale with the pile width: a negative one turns the soil
  // springs negative (and infinite at zero deflection).
  for (const PilePropertyPoint* p : {&top, &bottom}) {
    const bool at_top = p == &top;
    // The record of the width: the first of the section's width items read.
    InputRecord where;
    // The names are tried in this priority order, and within one name the earliest record wins,
    // because later matches are ignored once a line is set.
    for (std::string_view name : {at_top ? "width at the top" : "width at the bottom",
                                  at_top ? "diameter at the top" : "diameter at the bottom", "flange width",
                                  "section width", "section diameter"})
      for (const auto& [what, record] : item_records)
        if (what == name && where.line == 0) where = record;
    // The record is stored under the property point's index, for example "pile width 3" for the
    // top of section 2.
    keep_record("pile width " + fmt::I0(at_top ? 2 * s - 1 : 2 * s), where);
    // For widths beyond 30.48 m in SI or 1200 in in US units, the expected range is noted at the
    // width's line; generic units have no limit.
    if (std::fabs(p->Width) > (pm.options.IUNITS == kUnitsSI ? 30.48 : 1200.0) && pm.options.IUNITS != kUnitsGeneric)
      expect_at(where, std::string("width or diameter of section ") + fmt::I0(s), dimension_text(p->Width),
                pm.options.IUNITS == kUnitsSI ? "up to 30480 mm" : "up to 1200 in");
    if (!magnitude_ok(p->Width, Quantity::Width,
                      std::string("pile width at the ") + (at_top ? "top" : "bottom") + " of section " + fmt::I0(s), 0,
                      ""))
      return;
    // The error shows the width in its written units, with a note that SI widths are input in mm.
    if (p->Width < 0.0) {
      const std::string a = "The pile width at the " + std::string(at_top ? "top" : "bottom") + " of section " +
                            fmt::I0(s) + " is " + dimension_text(p->Width) +
                            (si() ? " (as written; SI widths are input in mm)" : "") + ". It cannot be negative.";
      expect_at(where, std::string("width or diameter of section ") + fmt::I0(s), dimension_text(p->Width),
                "a width or diameter greater than 0");
      input_error_block(kErrNegativeSectionValue, {a, "Correct the width or diameter of the section in the input."});
      return;
    }
  }
}

}  // namespace

// Each section follows the same order: number, type, length, geometry, cross-section and steel
// checks, then concrete with bars or strands, and finally placement along the pile.
void Read_Sections(LineSource& src) {
  PileSections& pile = pm.pile;
  int count = 0;
  if (!get(src, count, "number of pile sections")) return;
  if (!count_ok(count, kMaxSections, "number of pile sections")) return;
  pile.NumSections = count;
  // The pile length restarts at zero because Add_Section_To_Pile accumulates it section by
  // section.
  pile.PileLength = 0.0;
  pile.SectionBoundaryX[1] = 0.0;
  pile.NumSectionBoundaries = 2 * count;
  // With no sections, no section lines are read.
  if (count <= 0) return;

  for (int s = 1; s <= count; ++s) {
    progress("Reading section properties for Section ", s);
    // The label tags the messages of this section's lines.
    set_read_block("section " + fmt::I0(s));
    pile.CurrentSection = s;
    PileSection& sec = pile.Section[s];

    // Cleared at each section so that record_of never finds an item of an earlier section.
    item_records.clear();
    int n = 0;
    if (!get(src, n, "section number")) return;
    // A missing or extra line in the section above shifts this number, which the hint below points
    // out.
    if (n != s) {
      OutputUnit& rep = report_unit();
      rep.put("SECTION DATA OUT-OF-ORDER");
      rep.blank();
      rep.line().text("Expecting section number ").i0(s).text(", but section number ").i0(n).text(" was found").end();
      mirror_to_messages(95, {"SECTION DATA OUT-OF-ORDER", "",
                              "Expecting section number " + fmt::I0(s) + ", but section number " + fmt::I0(n) +
                                  " was found"});
      expect("number of pile section " + fmt::I0(s), fmt::I0(n),
             fmt::I0(s) + " (sections are numbered 1, 2, 3, ... in order)",
             s > 1 ? "a line missing or added in section " + fmt::I0(s - 1) + " above moves this line too."
                   : std::string_view{});
      stop_95();
      return;
    }

    int code = 0;
    const ReadResult type_line = ListRead(src).integer(code).run();
    if (!read_ok(type_line, "section type")) return;
    if (!section_type_ok(s, code, type_line)) return;
    keep_record("section " + fmt::I0(s), {type_line.first_line_number, type_line.first_line});
    // The sign of the type code selects a variant: −3 is a casing with an unfilled core and −13 a
    // moment-curvature curve; both are then stored as 3 and 13.
    if (code == 3) {
      sec.b_FillCoreWithConcrete = true;
    } else if (code == -3) {
      sec.b_FillCoreWithConcrete = false;
      code = 3;
    } else if (code == 13) {
      sec.b_UserMEI = true;
      sec.b_UserMCurvature = false;
    } else if (code == -13) {
      sec.b_UserMEI = false;
      sec.b_UserMCurvature = true;
      code = 13;
    }
    sec.SectionType = code;

    // The length line is read before type 14 is refused, so the locating line is the type line
    // itself.
    const ReadResult length_line = ListRead(src).real(sec.SectionLength).run();
    if (!read_ok(length_line, "section length")) return;
    if (code == 14) {
      expect_at({type_line.first_line_number, type_line.first_line}, "section type of section " + fmt::I0(s), "14",
                "a section type from 0 to 13 (micropiles, type 14, cannot be analysed)");
      input_error_block(kErrMicropile,
                        {"Micropile sections (section type 14) cannot be analysed: the input gives no cross-section",
                         "or materials for them. Section " + fmt::I0(s) +
                             " is a micropile; describe it with another section type."});
      return;
    }
    if (!section_length_ok(s, sec.SectionLength, length_line)) return;

    if (!Read_Geometry(src, sec, s)) return;
    if (!cross_section_ok(s, sec)) return;
    if (!steel_ok(s, sec)) return;
    // Types 0 to 3 take concrete and bars, and types 5 to 10 concrete and strands. Types 4 and 11
    // to 13 read no concrete block.
    if ((code >= 0 && code <= 3) || (code >= 5 && code <= 10)) {
      Read_Concrete(src, sec, s);
      if (stopped()) return;
      if (code <= 3)
        Read_Rebar(src, sec, s);
      else
        Read_Strands(src, sec, s);
      if (stopped()) return;
    }
    // Runs only after every block of the section has been read without error.
    Add_Section_To_Pile(pile, s);
    if (stopped()) return;
  }
  // The label is cleared so that later sections of the input are not tagged with a pile section.
  set_read_block("");
}

}  // namespace kavro::input
