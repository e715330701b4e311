// The opening of the report: banner, file names, date and time of the run,
// and the first part of the input echo (title, options, pile structure,
// control data of the analysis modes, slope and batter), with the echo's
// closing checks.
//
// The echo runs before the conversion to computation units: lengths along
// the pile print in feet or metres, section dimensions and loads in the
// computation units they were input in.
//
// Date and time: the local time of the run. When the environment variable
// SOURCE_DATE_EPOCH holds a count of seconds since 1970-01-01 00:00 UTC,
// that moment is printed instead, in UTC, so that reports can be compared
// byte for byte (tests set it).
#include "report/header_echo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "base/errors.h"
#include "model/problem_model.h"
#include "report/echo_lines.h"

namespace kavro {
namespace echo {

// Only trailing blanks are removed; leading blanks stay. An empty or all-blank input gives an
// empty string, so "ft  " becomes "ft" and "  in" is returned unchanged.
std::string trim(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// The title starts n columns in, because Line::x pads with spaces up to that position. It sits
// between two 80-dash rules, with one blank line after. `empty` is passed to blank() before the
// first rule.
void heading(int n, std::string_view title, int empty) {
  OutputUnit& r = rep();
  r.blank(empty);
  r.put(std::string(80, '-'));
  r.line().x(n).text(title).end();
  r.put(std::string(80, '-'));
  r.blank();
}

// Returns the line still open, so the caller appends the value and must call end() to emit it. The
// label is indented three columns.
fmt::Line& prop(std::string_view label) { return rep().line().x(3).text(label).at(56, "= "); }

// The value goes in a 12-column num field. The unit is trimmed and follows after one space, but
// only when non-empty, so unitless properties end right after the number.
void prop_num(std::string_view label, double v, std::string_view unit) {
  fmt::Line& l = prop(label).num(v, 12);
  if (!unit.empty()) l.text(" ").text(trim(unit));
  l.end();
}

// Each line goes to both output units. The runtime unit gets it first unless report_first is set.
// The error number is passed to stop_input_error only after both units hold the whole message.
void echo_error(int n, std::initializer_list<std::string> lines, bool report_first) {
  OutputUnit* order[2] = {&runtime_unit(), &report_unit()};
  // Swapping the two pointers reverses the order without copying the messages.
  if (report_first) std::swap(order[0], order[1]);
  for (OutputUnit* u : order)
    for (const std::string& l : lines) {
      // An empty string in the list stands for a blank line and is written through blank() rather
      // than put("").
      if (l.empty())
        u->blank();
      else
        u->put(l);
    }
  stop_input_error(n);
}

}  // namespace echo

namespace {

using echo::heading;
using echo::prop;
using echo::prop_num;
using echo::rep;
using echo::trim;

// These rules frame the banner and the file and date headings.
const std::string kEquals80(80, '=');
const std::string kDashes80(80, '-');

// ---------------------------------------------------------------- file names

struct PathParts {
  // Each part keeps its own delimiter (the drive's colon, the directory's trailing separator, the
  // extension's dot). Concatenating the four parts gives back the trimmed path.
  std::string drive, directory, name, extension;
};

// The usual split of a path: a drive letter with its colon, the directory
// with its trailing separator, the name, and the extension with its dot.
PathParts split_path(const std::string& path) {
  // Example: "C:\runs\pile.v1.inp" splits into "C:", "\runs\", "pile.v1" and ".inp". The directory
  // is cut off before the dot is searched, so a dot in a directory name never starts the
  // extension.
  PathParts p;
  std::string rest = trim(path);
  // A drive is recognised only as a letter followed by a colon at the very start of the path.
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    p.drive = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  // Both '/' and '\' count as separators, and the last one found ends the directory.
  const std::size_t slash = rest.find_last_of("/\\");
  if (slash != std::string::npos) {
    p.directory = rest.substr(0, slash + 1);
    rest.erase(0, slash + 1);
  }
  const std::size_t dot = rest.find_last_of('.');
  // Requiring dot > 0 keeps a name that begins with its only dot, such as ".profile", whole, with
  // no extension.
  if (dot != std::string::npos && dot > 0) {
    p.extension = rest.substr(dot);
    rest.erase(dot);
  }
  p.name = rest;
  return p;
}

// The same line goes to the report first and then to the runtime unit.
void both(const std::string& line) {
  report_unit().put(line);
  runtime_unit().put(line);
}

// ---------------------------------------------------------------- date

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// SOURCE_DATE_EPOCH is honoured only when the whole string is a base-10 number of zero or more.
// Trailing characters, an empty value, a negative count or a gmtime_r failure all fall through to
// the local clock.
std::tm run_time() {
  std::tm t{};
  if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long v = std::strtoll(fixed, &end, 10);
    // end != fixed rejects a string with no digits, and *end == '\0' rejects one with anything
    // after the digits.
    if (end != fixed && *end == '\0' && v >= 0) {
      const std::time_t tt = static_cast<std::time_t>(v);
      if (gmtime_r(&tt, &t)) return t;
    }
  }
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &t);
  return t;
}

// ---------------------------------------------------------------- E2

void yes_no(bool cond, std::string_view yes, std::string_view no) { rep().put(cond ? yes : no); }

// This writes the option section. It can also change pm.options.ConvergenceTolerance, so later
// readers of the tolerance see the replaced value and not the input.
void echo_options() {
  const RunOptions& o = pm.options;
  OutputUnit& r = rep();
  heading(27, "Program Options and Settings");
  r.put("Engineering Units of Input Data and Computations:");
  // Any unit code other than the US or SI constant is reported as generic units.
  if (o.IUNITS == kUnitsUS)
    r.put(" - Engineering units are US Customary Units (pounds, feet, inches)");
  else if (o.IUNITS == kUnitsSI)
    r.put(" - Engineering units are SI Units (kilonewtons, meters, millimeters)");
  else
    r.put(" - Engineering units are Generic Units (force, length)");
  r.blank();

  // ComputationLength labels both the tolerance and the maximum deflection, since they are lengths
  // in computation units.
  const std::string len = trim(pm.labels.ComputationLength);
  r.put("Analysis Control Options:");
  prop("- Maximum number of iterations allowed").iv(o.MaxIterations, 12).end();
  prop("- Deflection tolerance for convergence").e(12, 4, o.ConvergenceTolerance).text(" ").text(len).end();
  prop("- Maximum allowable deflection").f(12, 4, o.MaxDeflection).text(" ").text(len).end();
  prop("- Number of pile increments").iv(o.NumIncrements, 12).end();
  r.blank();

  r.put("Loading Type and Number of Cycles of Loading:");
  // The cycle count is printed only for cyclic loading.
  if (o.LoadingIsCyclic) {
    r.put(" - Cyclic loading specified");
    r.line().text(" - Number of cycles of loading = ").i0(static_cast<long long>(o.NumberOfCycles)).end();
  } else {
    r.put(" - Static loading specified");
  }
  r.blank();

  const AnalysisData& d = pm.data;
  r.put("Computational Options:");
  yes_no(o.UseLRFD, " - Use Load and Resistance Factors (LRFD) in computations",
         " - Use unfactored loads in computations (conventional analysis)");
  if (o.i_Analysis_Type == kAnalysisEIOnly) {
    r.put(" - Compute nonlinear bending properties of pile only");
  } else {
    r.put(" - Compute pile response under loading and nonlinear bending properties of pile");
    r.put("   (only if nonlinear pile properties are input)");
  }
  // This line and the tip-shear line depend on whether data rows were input (counts above zero),
  // not on an option flag.
  yes_no(d.NumPYModifierRows > 0, " - Analysis uses p-y modification factors for p-y curves",
         " - Use of p-y modification factors for p-y curves not selected");
  yes_no(o.UseSoilMovement, " - Analysis includes loading by lateral soil movements acting on pile",
         " - Loading by lateral soil movements acting on pile not selected");
  yes_no(d.NumTipShearPoints > 0, " - Analysis includes tip shear resistance for short pile or shaft",
         " - Input of shear resistance at the pile tip not selected");
  yes_no(o.ComputeKmatrix, " - Compute pile-head foundation stiffness matrix  ",
         " - Computation of pile-head foundation stiffness matrix not selected");
  yes_no(o.ComputePushover, " - Compute push-over analysis of pile for specified deflections",
         " - Push-over analysis of pile not selected");
  yes_no(o.ComputePileBuckling, " - Compute buckling analysis of pile for specified loading",
         " - Buckling analysis of pile not selected");
  r.blank();

  r.put("Output Options:");
  yes_no(o.PrintPYCurves, " - p-y curves computed and reported at user-specified depths",
         " - No p-y curves to be computed and reported for user-specified depths");
  // A full printout adds the printing increment, with its "= " placed in the same column that prop
  // uses.
  if (o.PrintSummaryOnly) {
    r.put(" - Report only summary tables of pile-head deflection, maximum bending moment,");
    r.put("   and maximum shear force in output report file.");
  } else {
    r.put(" - Values of pile-head deflection, bending moment, shear force, and ");
    r.put("   soil reaction are printed for full length of pile.");
    r.line().text(" - Printing Increment (nodal spacing of output points)").at(56, "= ").i0(o.PrintIncrement).end();
  }

  // A tolerance that is not positive is replaced by the value the load
  // cases use for it (the readers reject such values in US customary and SI
  // units, so this concerns generic units): the stored value and the note
  // agree.
  if (!(o.ConvergenceTolerance > 0.0)) {
    // The negated test above is also true for NaN and negative values. The SI default is the US
    // one converted: 0.000001 in × 0.0254 m/in = 2.54E-8 m.
    if (o.IUNITS == kUnitsSI) {
      pm.options.ConvergenceTolerance = 2.54E-8;
      r.put("(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)");
    } else {
      pm.options.ConvergenceTolerance = 0.000001;
      r.put(o.IUNITS == kUnitsUS ? "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"
                                 : "(Specified convergence tolerance of 0 reset by program to 0.000001)");
    }
  }
}

// ---------------------------------------------------------------- E3, E4

int property_points() { return pm.pile.NumSectionBoundaries; }

// The table has one row per property point, with its depth and width. The loop never goes past
// kMaxSectionBoundaries, even if the stored count is larger. The arrays are indexed from 1.
void echo_pile_structure() {
  const PileSections& p = pm.pile;
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  heading(20, "Pile Structural Properties and Geometry");
  prop("Total number of pile sections").iv(p.NumSections, 10).end();
  prop("Total length of pile ").f(10, 2, p.PileLength).text(" ").text(trim(u.LargeLength)).end();
  prop("Depth of ground surface below top of pile").f(10, 2, pm.soil.GroundSurfaceDepth).text(" ")
      .text(trim(u.LargeLength)).end();
  const int n = property_points();
  r.line().text("Pile diameter values used for p-y curve computations are defined using ").i0(n).text(" points.").end();
  r.put("p-y curves are computed using pile diameter values interpolated with depth over ");
  r.put("the length of the pile.");
  r.put("Point         Depth              Pile   ");
  r.put("                X              Diameter ");
  // The depth column is labelled in large-length units and the diameter column in computation
  // length units, matching the mixed units of the echo.
  r.line().at(17, trim(u.LargeLength)).at(35, trim(u.ComputationLength)).end();
  r.put("-----       ---------        -----------");
  // Each row holds a 3-column index, 5 spaces, the depth in 13 columns, 5 spaces, then the width
  // in 14 columns.
  for (int k = 1; k <= n && k <= kMaxSectionBoundaries; ++k)
    r.line().iv(k, 3).x(5).num(p.SectionBoundaryX[k], 13).x(5).num(p.PropertyPoint[k].Width, 14).end();
  r.blank();
  r.put("Input Structural Properties:");
  r.put(std::string(28, '-'));
}

// The type code indexes the name table directly. Code 3 is named from the core-fill flag before
// the table is reached, so the table's empty entry at index 3 is never returned. Codes outside 0
// to 14 give "Unknown Section Type".
const char* section_type_name(const PileSection& s) {
  static const char* const kNames[] = {"Rectangular Concrete Pile",
                                       "Drilled Shaft (Bored Pile)",
                                       "Drilled Shaft with Permanent Casing",
                                       "",
                                       "Steel Pipe Pile",
                                       "Circular Solid Prestressed Pile",
                                       "Circular Hollow Prestressed Pile",
                                       "Square Solid Prestressed Pile",
                                       "Square Hollow Prestressed Pile",
                                       "Octagonal Solid Prestressed Pile",
                                       "Octagonal Hollow Prestressed Pile",
                                       "Elastic Pile",
                                       "Elastic with Specified Moment Capacity",
                                       "Pile with User-defined Nonlinear EI",
                                       "Micropile"};
  if (s.SectionType == 3)
    return s.b_FillCoreWithConcrete ? "Drilled Shaft with Casing and Concrete-filled Core"
                                    : "Drilled Shaft with Casing and Void Core";
  if (s.SectionType < 0 || s.SectionType > 14) return "Unknown Section Type";
  return kNames[s.SectionType];
}

// Shape codes 1 to 6 select the printed shape name, and codes 4 and 5 are the H-piles. Area and
// inertia labels are built from the length label, so "m" gives "Sq. m" and "m^4".
void echo_elastic_section(const PileSection& s) {
  const UnitLabels& u = pm.labels;
  const std::string len = trim(u.ComputationLength);
  const std::string area = "Sq. " + len, inertia = len + "^4", stress = trim(u.Stress);
  static const char* const kShapes[] = {"    Rectangular", "       Circular", "  Circular Pipe",
                                        "  Strong H-Pile", "    Weak H-Pile", "Embedded Circular Pole"};
  const int shape = s.SectionShape;
  prop("Cross-sectional Shape").text(shape >= 1 && shape <= 6 ? kShapes[shape - 1] : "Unknown Shape").end();
  prop_num("Section Length", s.SectionLength, u.LargeLength);
  const bool h_pile = shape == 4 || shape == 5;
  // H-piles print flange and web dimensions and a single area and inertia. Other shapes print top
  // and bottom values, because their properties may vary along the section.
  if (h_pile) {
    prop_num("Flange Width", s.TopWidth, len);
    prop_num("Section Depth", s.TopDepth, len);
    // The thicknesses stay as input (mm in SI: nothing computed uses them);
    // the echo prints them in metres like the other dimensions.
    const double mm = pm.options.IUNITS == kUnitsSI ? 1000.0 : 1.0;
    prop_num("Flange Thickness", s.FlangeThickness / mm, len);
    prop_num("Web Thickness", s.WebThickness / mm, len);
    prop_num("Section Area", s.TopArea, area);
    prop_num("Moment of Inertia", s.TopInertia, inertia);
  } else {
    prop_num("Top Width", s.TopWidth, len);
    prop_num("Bottom Width", s.BottomWidth, len);
    if (shape == 1) {
      prop_num("Top Section Depth", s.TopDepth, len);
      prop_num("Bottom Section Depth", s.BottomDepth, len);
    } else if (shape == 3) {
      prop_num("Wall Thickness at Top", s.TopDepth, len);
      prop_num("Wall Thickness at Bottom", s.BottomDepth, len);
    }
    prop_num("Top Area", s.TopArea, area);
    prop_num("Bottom Area", s.BottomArea, area);
    prop_num("Moment of Inertia at Top", s.TopInertia, inertia);
    prop_num("Moment of Inertia at Bottom", s.BottomInertia, inertia);
    if (shape == 6) prop_num("Drilled Hole Diameter", s.DrilledHoleDiameter, len);
  }
  prop_num("Elastic Modulus", s.ElasticModulus, stress);
  // Only type 12 carries moment capacities, so the other elastic types stop after the modulus.
  if (s.SectionType != 12) return;
  const std::string moment = trim(u.Moment);
  if (h_pile) {
    prop_num("Plastic Moment Capacity", s.TopMomentCapacity, moment);
  } else {
    prop_num("Top Plastic Moment Capacity", s.TopMomentCapacity, moment);
    prop_num("Bot Plastic Moment Capacity", s.BottomMomentCapacity, moment);
  }
  // The stiffness label is force-length², for example "kN-m^2".
  const std::string stiffness = trim(u.Force) + "-" + len + "^2";
  // An H-pile has a single inertia, so both the top and bottom stiffness use TopInertia.
  const double itop = s.TopInertia, ibot = h_pile ? s.TopInertia : s.BottomInertia;
  prop_num("Top Elastic Bending Stiffness", s.ElasticModulus * itop, stiffness);
  prop_num("Bot Elastic Bending Stiffness", s.ElasticModulus * ibot, stiffness);
}

// This function changes the section, not just prints it. It fills in whichever of curvature or EI
// was not input, and the computation later uses these stored values. The curve and point counts
// are clamped to the array limits, but the printed point count is the raw input.
void echo_user_curves(PileSection& s) {
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  const std::string len = trim(u.ComputationLength), moment = trim(u.Moment);
  const std::string stiffness = trim(u.Force) + "-" + len + "^2";
  prop_num("Section Length", s.SectionLength, u.LargeLength);
  prop_num("Section Diameter", s.SectionDiameter, len);
  prop("Number of Axial Thrusts").iv(s.NumUserEIThrusts, 15).end();
  // A negative thrust count gives no curves, and a count above kMaxUserEICurves is cut to that
  // limit.
  const int nt = std::min(std::max(s.NumUserEIThrusts, 0), kMaxUserEICurves);
  for (int j = 1; j <= nt; ++j) {
    r.blank();
    r.line().text("   Axial Thrust (").i0(j).text(")").at(56, "= ").num(s.UserEIThrust[j], 12).text(" ")
        .text(trim(u.Force)).end();
    const int np = std::min(std::max(s.NumUserEIPoints[j], 0), kMaxUserEIPoints);
    // Complete the column that was not input.
    for (int k = 1; k <= np; ++k) {
      if (s.b_UserMEI) {
        // With moment and EI input, the curvature is M/EI.
        s.UserEI_Curvature[j][k] = s.UserEI_M[j][k] / s.UserEI_EI[j][k];
      } else {
        const double phi = s.UserEI_Curvature[j][k];
        // With curvature input, EI = M/φ; for example, M = 100 and φ = 0.002 give EI = 50000. A
        // zero curvature gives EI 0 rather than a division by zero.
        s.UserEI_EI[j][k] = phi != 0.0 ? s.UserEI_M[j][k] / phi : 0.0;
      }
    }
    // A first point at zero curvature would leave EI at 0. It takes the second point's EI instead,
    // so the curve starts with a usable stiffness.
    if (!s.b_UserMEI && np >= 2 && s.UserEI_EI[j][1] == 0.0) s.UserEI_EI[j][1] = s.UserEI_EI[j][2];
    r.line()
        .text(s.b_UserMEI ? "   Number of Moment-vs.-EI Points on Curve " : "   Number of Moment-vs.-Curvature Points on Curve ")
        .i0(j)
        .at(56, "= ")
        .iv(s.NumUserEIPoints[j], 15)
        .end();
    r.put("   Point         Bending Moment         Bending Stiffness         Bending Curvature");
    // The header places the stiffness label at column 46 and the curvature label at column 71,
    // over the 20-column value fields below.
    r.line().text("    No.            ").text(moment).at(46, stiffness).at(71, "Radians/" + len).end();
    r.put("   -----      --------------------     --------------------     --------------------");
    for (int k = 1; k <= np; ++k)
      r.line().x(3).iv(k, 4).x(7).num(s.UserEI_M[j][k], 20).x(5).num(s.UserEI_EI[j][k], 20).x(5)
          .num(s.UserEI_Curvature[j][k], 20).end();
  }
  r.blank();
}

// Sections 1 to NumSections are echoed, clamped to kMaxSections. Types 11 and 12 go to the elastic
// echo and type 13 to the user-curve echo. For the other types, SectionDiameter is printed under
// the label that fits the type, either diameter or width.
void echo_sections() {
  PileSections& p = pm.pile;
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  const std::string len = trim(u.ComputationLength);
  const int ns = std::min(std::max(p.NumSections, 0), kMaxSections);
  for (int n = 1; n <= ns; ++n) {
    PileSection& s = p.Section[n];
    r.blank();
    r.line().text("Pile Section No. ").i0(n).text(":").end();
    r.blank();
    prop("Section Type").text(section_type_name(s)).end();
    const int t = s.SectionType;
    if (t == 11 || t == 12) {
      echo_elastic_section(s);
      continue;
    }
    if (t == 13) {
      echo_user_curves(s);
      continue;
    }
    prop_num("Section Length", s.SectionLength, u.LargeLength);
    // Type 0 and any unmatched code fall to default, so only the section length is printed for
    // them.
    switch (t) {
      case 1: case 2: case 3: prop_num("Section Diameter", s.SectionDiameter, len); break;
      case 4: case 5: prop_num("Pile Diameter", s.SectionDiameter, len); break;
      case 6:
        prop_num("Pile Diameter", s.SectionDiameter, len);
        prop_num("Void Diameter", s.VoidDiameter, len);
        break;
      case 7:
        prop_num("Pile Width", s.SectionDiameter, len);
        prop_num("Corner Chamfer", s.ChamferSize, len);
        break;
      case 8:
        prop_num("Pile Width", s.SectionDiameter, len);
        prop_num("Void Diameter", s.VoidDiameter, len);
        prop_num("Corner Chamfer", s.ChamferSize, len);
        break;
      case 9: prop_num("Pile Width", s.SectionDiameter, len); break;
      case 10:
        prop_num("Pile Width", s.SectionDiameter, len);
        prop_num("Void Diameter", s.VoidDiameter, len);
        break;
      case 14: prop_num("Section Width", s.SectionDiameter, len); break;
      default: break;
    }
  }
}

// E5
void check_diameters() {
  // There are two property points per section, the top (odd k) and the bottom (even k), so the
  // section is (k + 1) / 2. For example, k = 4 is the bottom of section 2.
  const int n = property_points();
  for (int k = 1; k <= n && k <= kMaxSectionBoundaries; ++k) {
    // Only widths above zero pass. Zero, negative and NaN widths are all reported.
    if (pm.pile.PropertyPoint[k].Width > 0.0) continue;
    {
      const int s = (k + 1) / 2;
      const double w = pm.pile.PropertyPoint[k].Width;
      char b[40];
      // SI widths are stored in metres but shown in millimetres, for example 0.6 as "600 mm". US
      // values get " in", and generic units get no suffix.
      std::snprintf(b, sizeof b, "%.12g%s", pm.options.IUNITS == kUnitsSI ? w * 1000.0 : w,
                    pm.options.IUNITS == kUnitsSI ? " mm" : pm.options.IUNITS == kUnitsUS ? " in" : "");
      input::expect_at(input::kept_record("pile width " + fmt::I0(k)),
                       "width or diameter at the " + std::string(k % 2 ? "top" : "bottom") + " of section " + fmt::I0(s), b,
                       "a width or diameter greater than 0");
    }
    // Error 27 goes to the report before the runtime unit.
    echo::echo_error(27,
                     {"", "**** Input Data Error No. 27 ****", "",
                      "Problem:  Zero values for one of the following values were ",
                      "entered for one or more values of pile diameter.", "",
                      "Solution:  NONE of these values may be zero.  Correct the ",
                      "pile property data in your input data.", ""},
                     true);
    // Only the first offending point is reported, because the run stops on this error.
    return;
  }
}

// ---------------------------------------------------------------- E6 to E9

void echo_kmatrix() {
  const AnalysisData& d = pm.data;
  OutputUnit& r = rep();
  r.blank();
  heading(17, "Control Data for Pile-head Stiffness Computations");
  if (d.KmatrixMethod == 0) {
    r.put("  Computation Method 0 - Use loads from Load Case 1");
  } else if (d.KmatrixMethod == 1) {
    r.put("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
  } else if (d.KmatrixMethod == 2) {
    r.put("  Computation Method 2 - Use user-specified maximum pile-head displacements");
    r.line().text("  - Maximum pile-head displacement = ").num(d.KmatrixMaxDeflection, 12).text(" ")
        .text(trim(pm.labels.ComputationLength)).end();
    r.line().text("  - Maximum pile-head rotation     = ").num(d.KmatrixMaxRotation, 12).text(" radians").end();
  }
  r.line().text("  Number of K-matrix points to generate = ").iv(d.NumKmatrixPoints, 12).end();
  // Spacing code 0 means logarithmic, and any other value is reported as arithmetic.
  r.put(d.KmatrixPointSpacing == 0 ? "  Point distribution method = logarithmic distribution"
                                   : "  Point distribution method = arithmetic distribution");
}

void echo_pushover() {
  const AnalysisData& d = pm.data;
  OutputUnit& r = rep();
  const std::string len = trim(pm.labels.ComputationLength);
  r.blank();
  heading(24, "Control Data for Pushover Analysis");
  // prop already writes "= ", so the entry is printed from its third character ("+ 2"). For
  // example, fixity 1 shows "fixed head" once after the equals sign.
  static const char* const kFixity[] = {"= free head", "= fixed head", "= free and fixed head"};
  const int f = d.PushoverHeadFixity;
  prop("Pile-head fixity condition").text(f >= 0 && f <= 2 ? kFixity[f] + 2 : "").end();
  // Spacing code 2 lists user displacements. Any other code describes generated points between the
  // minimum and maximum, with 0 meaning logarithmic.
  if (d.PushoverPointSpacing == 2) {
    r.blank();
    r.line().text("  Number of user-defined pushover displacement values = ").i0(d.NumPushoverPoints).end();
    r.blank();
    r.put("     Point          Displacement");
    r.line().text("      No.").at(26, len).end();
    r.put("  ------------      ------------");
    // Rows stop at kMaxPushoverPoints even if the input count is larger.
    for (int k = 1; k <= d.NumPushoverPoints && k <= kMaxPushoverPoints; ++k)
      r.line().iv(k, 9).x(11).num(d.PushoverDeflection[k], 12).end();
  } else {
    prop("Number of pushover points to generate").iv(d.NumPushoverPoints, 12).end();
    prop("Pushover point distribution method").text(d.PushoverPointSpacing == 0 ? "logarithmic" : "arithmetic ").end();
    r.blank();
    prop_num("Minimum pushover pile-head deflection", d.PushoverMinDeflection, len);
    prop_num("Maximum pushover pile-head deflection", d.PushoverMaxDeflection, len);
  }
}

void echo_buckling() {
  const AnalysisData& d = pm.data;
  OutputUnit& r = rep();
  const std::string force = trim(pm.labels.Force), moment = trim(pm.labels.Moment);
  r.blank();
  heading(22, "Control Data for Pile Buckling Analysis");
  auto count_and_shear = [&] {
    r.line().text("Number of axial loads for buckling analysis            = ").iv(d.NumBucklingLoads, 12).end();
    r.line().text("Pile-head shear force for buckling analysis            = ").num(d.BucklingHeadShear, 12).text(" ")
        .text(force).end();
  };
  // Fixity 0, 1 and 2 each print the count and the shear, then their own third head condition. Any
  // other code prints none of these, only the maximum compression.
  switch (d.BucklingHeadFixity) {
    case 0:
      r.put("Pile-head fixity condition for pile buckling analysis  = shear and moment");
      count_and_shear();
      r.line().text("Pile-head moment for buckling analysis                 = ").num(d.BucklingHeadMoment, 12).text(" ")
          .text(moment).end();
      break;
    case 1:
      r.put("Pile-head fixity condition for pile buckling analysis  = shear and slope");
      count_and_shear();
      r.line().text("Pile-head slope for buckling analysis                  = ").num(d.BucklingHeadSlope, 12)
          .text(" radians").end();
      break;
    case 2:
      r.put("Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness");
      count_and_shear();
      r.line().text("Pile-head rotational stiffness for buckling analysis   = ").num(d.BucklingHeadRotStiffness, 12)
          .text(" ").text(moment).text("/radian").end();
      break;
    default:
      break;
  }
  r.line().text("Maximum compression load for buckling analysis         = ").num(d.BucklingMaxCompression, 12).text(" ")
      .text(force).end();
}

void echo_slope_and_batter() {
  // The angles are stored in radians. Each is printed in degrees and again in radians, so 0.1 rad
  // shows as 5.730 degrees.
  constexpr double kPi = 3.141592653589793;
  OutputUnit& r = rep();
  r.blank();
  heading(22, "Ground Slope and Pile Batter Angles");
  for (auto [label, angle] : {std::pair<const char*, double>{"Ground Slope Angle", pm.data.GroundSlopeAngle},
                              {"Pile Batter Angle", pm.data.BatterAngle}}) {
    prop(label).f(12, 3, angle * 180.0 / kPi).text(" degrees").end();
    // The radians line has no label, and its "= " sits at column 56 under the degrees line's.
    r.line().at(56, "= ").f(12, 3, angle).text(" radians").end();
    r.blank();
  }
}

// ---------------------------------------------------------------- E20, E21

void closing_checks() {
  // The checks run in a fixed order and each returns after its message. Only the first failing
  // check is reported per run.
  const int n = property_points();
  if (n < 2 || n > 40) {
    echo::echo_error(17, {"", "**** Input Data Error No. 17 ****", "",
                          "The number of points to define the pile properties is 2 to 40, not the input value of " +
                              fmt::I(10, n),
                          ""});
    return;
  }
  // An EI-only analysis has no soil to check, so only the point count applies.
  if (pm.options.i_Analysis_Type == kAnalysisEIOnly) return;

  const SoilLayers& s = pm.soil;
  const int nl = s.i_Number_of_Layers;
  // Without layers the soil profile ends at the pile head.
  const double bottom = nl >= 1 && nl <= kMaxLayerBoundaries ? s.XLayerBottom[nl] : 0.0;
  // With no layers, first equals the ground depth, so checks 19 and 20 cannot fail.
  const double first = nl >= 1 ? s.SoilDepthPointCopy[1] : s.GroundSurfaceDepth;
  // Example: a 30 ft pile over soil that ends at 25 ft fails here with error 18.
  if (pm.pile.PileLength > bottom) {
    input::expect_at(input::kept_record("layer " + fmt::I0(nl)), "bottom depth of soil layer " + fmt::I0(nl) + ", the lowest",
                     (echo::as_written(bottom) + " " + trim(pm.labels.LargeLength)), "a depth at or below the pile tip, " + (echo::as_written(pm.pile.PileLength) + " " + trim(pm.labels.LargeLength)));
    echo::echo_error(18, {"**** Input Data Error No. 18 ****", "",
                          "Problem: The depth at the bottom of the lowermost soil layer is " + fmt::E(12, 4, bottom),
                          "         This depth is higher than the tip of the pile at " +
                              fmt::E(12, 4, pm.pile.PileLength) + ".",
                          "Solution: Increase the depth of the soil profile or shorten the pile length."});
    return;
  }
  // This is error 19, for a profile that starts below the ground surface. With the ground at 2.0
  // and the first point at 2.5, this check fires. With the first point at 1.5, check 20 fires
  // instead.
  if (s.GroundSurfaceDepth < first) {
    input::expect_at(input::kept_record("layer 1"), "top depth of soil layer 1", (echo::as_written(first) + " " + trim(pm.labels.LargeLength)),
                     "the depth of the ground surface, " + (echo::as_written(s.GroundSurfaceDepth) + " " + trim(pm.labels.LargeLength)));
    echo::echo_error(19, {"**** Input Data Error No. 19 ****", "",
                          "The depth of the first point of the data for effective unit",
                          "is located at " + fmt::F(12, 4, first) + " below the top of the pile.",
                          "The ground surface is located at " + fmt::F(12, 4, s.GroundSurfaceDepth) + ".",
                          "The first point for the effective unit weight should be located",
                          "at the same elevation as the ground surface."});
    return;
  }
  // Every remaining mismatch here has the profile starting above the ground. The comparison is
  // exact, so any difference at all stops the run.
  if (first != s.GroundSurfaceDepth) {
    input::expect_at(input::kept_record("layer 1"), "top depth of soil layer 1", (echo::as_written(first) + " " + trim(pm.labels.LargeLength)),
                     "the depth of the ground surface, " + (echo::as_written(s.GroundSurfaceDepth) + " " + trim(pm.labels.LargeLength)));
    echo::echo_error(20, {"**** Input Data Error No. 20 ****", "",
                          "Problem:  The first depth of the soil profile is located at " + fmt::F(12, 4, first),
                          "          below the top of the pile.",
                          "          The ground surface is elevation is " + fmt::F(12, 4, s.GroundSurfaceDepth) + ".",
                          "Solution: Correct the input data so that the first depth of ",
                          "          the soil profile data is be located at the same elevation as the ground surface."});
    return;
  }
  const AnalysisData& d = pm.data;
  // PMultiplierX[1] is read only when at least one modifier row exists.
  if (d.NumPYModifierRows > 0 && d.PMultiplierX[1] < s.GroundSurfaceDepth) {
    input::expect_at(input::kept_record("p-y modifier row 1"), "depth of the first p-y modifier row",
                     (echo::as_written(d.PMultiplierX[1]) + " " + trim(pm.labels.LargeLength)), "the ground surface or below, " + (echo::as_written(s.GroundSurfaceDepth) + " " + trim(pm.labels.LargeLength)) + " or more");
    echo::echo_error(21, {"**** Input Data Error No. 21 ****", "",
                          "Problem:  The depth for the first data for p-multipliers is ",
                          "          located at " + fmt::E(12, 4, d.PMultiplierX[1]) +
                              " below the top of the pile.'          The ground surface is located at " +
                              fmt::E(12, 4, s.GroundSurfaceDepth) + ".",
                          "Solution:  Correct the input data so that the first depth for ",
                          "          the p-multiplier data is the same as the elevation as the ",
                          "          ground surface."});
    return;
  }
}

}  // namespace

// The banner and headings go only to the report. The file list goes to both units. Only the input
// file's drive and directory are printed; the other three files show just their names and
// extensions.
void Write_Report_Banner() {
  OutputUnit& r = report_unit();
  r.put(kEquals80);
  r.blank();
  r.line().x(15).text("   Kavro, Version ").text(pm.run.ProgramVersion).end();
  r.blank();
  r.line().x(15).text(" Analysis of Individual Piles and Drilled Shafts ").end();
  r.line().x(15).text("Subjected to Lateral Loading Using the p-y Method").end();
  r.blank();
  r.put(kEquals80);

  r.put(kDashes80);
  r.line().x(28).text("Files Used for Analysis").end();
  r.put(kDashes80);
  runtime_unit().put("File Path and Names Used for Analysis:");

  const RunItems& f = pm.run;
  // All four paths are split the same way, including trailing-blank trimming before the split.
  const PathParts in = split_path(f.InputFileName), out = split_path(f.ReportFileName),
                  plot = split_path(f.PlotFileName), msg = split_path(f.RuntimeFileName);
  r.blank();
  runtime_unit().blank();
  both("Path to file locations:        " + trim(in.drive) + trim(in.directory));
  both("Name of input data file:       " + trim(in.name) + trim(in.extension));
  both("Name of output report file:    " + trim(out.name) + trim(out.extension));
  both("Name of plot output file:      " + trim(plot.name) + trim(plot.extension));
  both("Name of runtime messeage file: " + trim(msg.name) + trim(msg.extension));
  r.blank();
  runtime_unit().blank();
}

// The month index is forced to January when tm_mon is out of range, so kMonths is never indexed
// outside its 12 entries. tm_year counts from 1900, hence the addition.
void Write_Date_Time() {
  OutputUnit& r = report_unit();
  r.put(kDashes80);
  r.line().x(27).text("Date and Time of Analysis").end();
  r.put(kDashes80);
  r.blank();
  const std::tm t = run_time();
  const int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
  // Minutes and seconds get a "0" written before values below 10, so 9:05:03 shows as "9:05:03"
  // within the hour's 2-column field rather than "9:5:3".
  r.line()
      .x(15)
      .text("Date:  ")
      .text(kMonths[month])
      .text(" ")
      .i0(t.tm_mday)
      .text(", ")
      .i(4, t.tm_year + 1900)
      .x(5)
      .text("Time:  ")
      .i(2, t.tm_hour)
      .text(":")
      .text(t.tm_min < 10 ? "0" : "")
      .i0(t.tm_min)
      .text(":")
      .text(t.tm_sec < 10 ? "0" : "")
      .i0(t.tm_sec)
      .end();
}

// Layer tops are derived before anything is echoed. Options come before the checks, since
// echo_options may replace the tolerance. The soil echo runs only when the analysis is not
// EI-only. Each stopped() check ends the echo as soon as a check has raised an error, so
// "completed" is logged only for a clean pass.
void Write_Input_Echo() {
  SoilLayers& s = pm.soil;
  // E0: layer boundaries from the top of layer 1 down.
  for (int c = 1; c <= s.i_Number_of_Layers && c < kMaxLayerBoundaries; ++c) s.XLayerTop[c + 1] = s.XLayerBottom[c];
  // Each layer's top is the previous layer's bottom, and layer 1 starts at the ground surface. The
  // loop bound keeps c + 1 within the array.
  s.XLayerTop[1] = s.GroundSurfaceDepth;
  runtime_unit().put("Output of input data begun");

  OutputUnit& r = rep();
  r.blank();
  heading(32, "Problem Title");
  r.blank();
  for (int k = 1; k <= kTitleLines; ++k) {
    std::string t = pm.ProblemTitle[k];
    // Title lines are padded or cut to kFileNameLength columns, so every title line has the same
    // width.
    t.resize(kFileNameLength, ' ');
    r.put(t);
  }
  echo_options();
  echo_pile_structure();
  echo_sections();
  check_diameters();
  // A zero diameter stops here, before any of the analysis-mode sections are written.
  if (stopped()) return;

  if (pm.options.i_Analysis_Type != kAnalysisEIOnly) {
    if (pm.options.ComputeKmatrix) echo_kmatrix();
    if (pm.options.ComputePushover) echo_pushover();
    if (pm.options.ComputePileBuckling) echo_buckling();
    echo_slope_and_batter();
    echo::Echo_Soil_And_Loading();
    if (stopped()) return;
  }
  // The closing checks run for every analysis type, including EI-only, because the point-count
  // test comes before the EI-only return.
  closing_checks();
  if (stopped()) return;
  runtime_unit().put("Output of input data completed");
}

}  // namespace kavro
