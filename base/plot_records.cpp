/*
 * Writes each record of the plot output file as one line on unit 7. The record's numbers go in
 * fixed-width fields, then its label follows, all built on the unit's pending fmt::Line and closed
 * by end(). Labels pick US customary or SI wording from pm.options.IUNITS at each call. The p-y
 * records take their texts from a table keyed by the first eight characters of the soil-model
 * name. Record 10 is written once per node and load case: its label comes from a prebuilt buffer,
 * and each node's depth and EI field texts are kept in static per-node slots that persist across
 * calls.
 */
#include "base/plot_records.h"

#include <array>
#include <cstring>
#include <string_view>


#include "base/output_unit.h"
#include "model/problem_model.h"

namespace kavro {
namespace {

// Column where most labels start; record 15, whose fields run past it, appends its label instead.
constexpr int kLabelColumn = 105;
// A count of 5 columns plus 75 blanks from x(75) ends at column 80, so labels written after x(75)
// also begin at column 81.
constexpr int kShortLabelColumn = 81;  // records 3 and 6 after 75 blanks; M-EI records 4 and 5

// Any other value of IUNITS gets the SI wording.
bool us() { return pm.options.IUNITS == kUnitsUS; }
// Each writer below starts one record on this pending line and ends it with end().
fmt::Line& plot() { return plot_unit().line(); }

// `model` is the 8-character name, blank-padded as in "Sand    ". line8_us and line8_si are record
// 8's tail in each unit wording.
struct PYTexts {
  std::string_view model, line7, line8_us, line8_si;
};

// Record 7 and 8 texts of the p-y models that write curve records.
constexpr PYTexts kPYTexts[] = {
    {"SoftClay", "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for soft clay", "): y(m), p(kN/m), for soft clay"},
    {"SoftClyJ", "Line 7:  p-y curve depth in API soft clay with J, no. points on p-y curve no. ",
     "): y(in), p(lb/in), for API soft clay", "): y(m), p(kN/m), for API soft clay"},
    {"StfClyBW", "Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay with free water", "): y(m), p(kN/m), for stiff clay with free water"},
    {"StfClyAW", "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water", "): y(m), p(kN/m), for stiff clay w/o water"},
    {"StfClyAK", "Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water with k", "): y(m), p(kN/m), for stiff clay w/o water with k"},
    {"Sand    ", "Line 7:  p-y curve depth in sand, no. p-y points on curve no. ", "): y(in), p(lb/in), for sand",
     "): y(m), p(kN/m), for sand"},
    {"API Sand", "Line 7:  p-y curve depth in API sand, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for API sand", "): y(m), p(kN/m), for API sand"},
    {"Liq Sand", "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "): y, p, for liquefied sand", "): y, p, for liquefied sand"},
    {"WeakRock", "Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for weak rock", "): y(m), p(kN/m), for weak rock"},
    {"Vuggy LS", "Line 7:  p-y curve depth in vuggy limestone, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for vuggy limestone rock", "): y(m), p(kN/m), for vuggy limestone rock"},
    {"Cem Silt", "", "): y(in), p(lb/in), for cemented c-phi", "): y(m), p(kN/m), for cemented c-phi"},
    {"Piedmont", "Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for Piedmont residual soil", "): y(m), p(kN/m), for Piedmont residual soil"},
    {"KS Loess", "Line 7:  p-y curve depth in Loess, no. p-y points on curve no. ", "): y(in), p(lb/in), for Loess",
     "): y(m), p(kN/m), for Loess"},
    {"Elast SG", "Line 7:  p-y curve depth in elastic subgrade soil, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for elastic subgrade", "): y(m), p(kN/m), for elastic subgrade"},
    {"User p-y", "Line 7:  p-y curve depth in user-input p-y curve, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for user-input p-y curve", "): y(m), p(kN/m), for user-input p-y curve"},
};

// Only the first eight characters are compared, so a longer padded name still matches. A shorter
// name such as "Sand" matches nothing, because the key "Sand    " keeps its blanks. Null means the
// model writes no curve records.
const PYTexts* py_texts(std::string_view model_name) {
  const std::string_view key = model_name.substr(0, 8);
  for (const PYTexts& t : kPYTexts)
    if (t.model == key) return &t;
  return nullptr;
}

}  // namespace

// Returns an empty view for a model not in the table; the views refer to string literals, so they
// stay valid after the call.
std::string_view plot_line7_text(std::string_view model_name) {
  const PYTexts* t = py_texts(model_name);
  if (t == nullptr) return {};
  // Cemented silt's table entry for record 7 is empty because its text names the depth unit, (in)
  // or (m), and is therefore chosen here.
  if (t->model == "Cem Silt")
    return us() ? "Line 7:  p-y curve depth in cemented silt (in), no. p-y points on curve no. "
                : "Line 7:  p-y curve depth in cemented silt (m), no. p-y points on curve no. ";
  return t->line7;
}

std::string_view plot_line8_text(std::string_view model_name) {
  const PYTexts* t = py_texts(model_name);
  if (t == nullptr) return {};
  return us() ? t->line8_us : t->line8_si;
}

// Four I5 fields fill columns 1–20: the third is always 0 (the label's KYL), and the
// stiffness-matrix flag is written as 1 or 0.
void Plot_Line_1() {
  plot()
      .i(5, pm.options.i_Analysis_Type)
      .i(5, pm.options.IUNITS)
      .i(5, 0)
      .i(5, pm.options.ComputeKmatrix ? 1 : 0)
      .at(kLabelColumn, "Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F")
      .end();
}

void Plot_Line_2() { plot().i(5, pm.pile.NumSections).at(kLabelColumn, "Line 2 : Total number of sections").end(); }

void Plot_Line_3(CurveRecordKind kind, int num_thrusts) {
  fmt::Line& l = plot().i(5, num_thrusts);
  switch (kind) {
    case CurveRecordKind::Nonlinear:
      // The EI-only test comes first, so an EI-only run that also sets UseLRFD gets the EI-only
      // wording. The plain form's 75 blanks put its label at column 81.
      if (pm.options.i_Analysis_Type == kAnalysisEIOnly)
        l.at(kLabelColumn, "Line 3 : Total number of axial thrusts for EI-only computations");
      else if (pm.options.UseLRFD)
        l.at(kLabelColumn, "Line 3 : Total number of axial thrusts for LRFD");
      else
        l.x(75).text("Line 3 : Total number of axial thrusts");
      break;
    // Like the plain nonlinear form, 75 blanks after the I5 count put this label at column 81
    // rather than 105.
    case CurveRecordKind::UserMEI:
      l.x(75).text("Line 3 : Total number of axial thrusts for input M-EI section");
      break;
    case CurveRecordKind::ElasticPlastic:
      l.at(kLabelColumn, "Line 3a : Total number of axial thrusts for elastic-plastic section");
      break;
    case CurveRecordKind::Elastic:
      l.at(kLabelColumn, "Line 3d : Total number of axial thrusts for elastic section");
      break;
  }
  l.end();
}

void Plot_Line_4(CurveRecordKind kind, int num_points, double thrust, double moment_capacity, int section) {
  // The count, 10 blanks and two E15.7 reals fill columns 1–45 before the label.
  fmt::Line& l = plot().i(5, num_points).x(10).e(15, 7, thrust).e(15, 7, moment_capacity);
  const bool u = us();
  switch (kind) {
    case CurveRecordKind::Nonlinear:
      l.at(kLabelColumn, u ? "Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                           : "Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
          .i0(section);
      break;
    case CurveRecordKind::UserMEI:
      l.at(kShortLabelColumn,
           u ? "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for input M-EI pile, Section "
             : "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) for input M-EI pile, Section ")
          .i0(section);
      break;
    // The elastic-plastic and elastic labels end without a section number; `section` is written
    // only for the Nonlinear and UserMEI forms.
    case CurveRecordKind::ElasticPlastic:
      l.at(kLabelColumn,
           u ? "Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section"
             : "Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) for elastic-plastic EI at top of section");
      break;
    case CurveRecordKind::Elastic:
      l.at(kLabelColumn,
           u ? "Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section"
             : "Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section");
      break;
  }
  l.end();
}

void Plot_Line_5(CurveRecordKind kind, double moment, double stiffness, double curvature, int section, int thrust,
                 int point) {
  // Three E15.7 fields fill columns 1–45.
  fmt::Line& l = plot().e(15, 7, moment).e(15, 7, stiffness).e(15, 7, curvature);
  const bool u = us();
  // Default text before the point number; only the elastic-plastic form replaces it with ",
  // Pnt#=".
  std::string_view point_text = ", CurvPnt#=";
  switch (kind) {
    case CurveRecordKind::Nonlinear:
      l.at(kLabelColumn, u ? "Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                           : "Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=");
      break;
    case CurveRecordKind::UserMEI:
      l.at(kShortLabelColumn, "Line 5 : Moment, EI, Curvature for Sect#=");
      break;
    case CurveRecordKind::ElasticPlastic:
      l.at(kLabelColumn, u ? "Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
                           : "Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=");
      point_text = ", Pnt#=";
      break;
    case CurveRecordKind::Elastic:
      l.at(kLabelColumn, u ? "Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                           : "Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=");
      break;
  }
  // All three numbers are written at minimal width: section 2, thrust 1, point 7 gives "Sect#=2,
  // AxLd#=1, CurvPnt#=7".
  l.i0(section).text(", AxLd#=").i0(thrust).text(point_text).i0(point).end();
}

// The count and 75 blanks put this label at column 81.
void Plot_Line_6(int num_curves) { plot().i(5, num_curves).x(75).text("Line 6 : number of output p-y curves").end(); }

// The literal equals an I5 zero; unlike Plot_Line_6, this label goes at column 105.
void Plot_Line_6_None() { plot().text("    0").at(kLabelColumn, "Line 6 : number of output p-y curves").end(); }

void Plot_Line_7(double depth, int num_points, std::string_view model_name, int curve) {
  // Depth and point count fill 20 columns. A model not in the table contributes no label text
  // before the curve number.
  plot().e(15, 7, depth).i(5, num_points).at(kLabelColumn, plot_line7_text(model_name)).i0(curve).end();
}

// Fixed label, with no model text and no curve number.
void Plot_Line_7_Output_Depth(double depth, int num_points) {
  plot().e(15, 7, depth).i(5, num_points).at(kLabelColumn, "Line 7:  p-y curve depth, no. p-y points").end();
}

void Plot_Line_8(int k, double y, double p, std::string_view model_name) {
  fmt::Line& l = plot().e(15, 7, y).e(15, 7, p).at(kLabelColumn, "Line 8(");
  if (model_name.substr(0, 8) == "Liq Sand")
    l.i(2, k);
  else
    l.i0(k);
  l.text(plot_line8_text(model_name)).end();
}

// Three I5 fields, columns 1–15, then the label.
void Plot_Line_9(int num_load_cases, int num_nodes) {
  plot()
      .i(5, num_load_cases)
      .i(5, num_nodes)
      .i(5, pm.options.IUNITS)
      .at(kLabelColumn, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI")
      .end();
}

namespace {

// Plot record 10's label for each unit wording, after kLabelBlanks blanks:
// "Line 10(", three columns for the node number, the rest; held in a buffer
// of fixed size so that it is copied as a whole. A line of six fields ends
// at column 90: the label follows 14 of the blanks.
constexpr std::size_t kLabelBlanks = 16;
// `size` counts the characters in use; the rest of the buffer stays zero. Because the tables below
// are constexpr, a tail too long for 96 characters stops compilation rather than overrunning the
// buffer.
struct NodeLabel {
  char text[96] = {};
  std::size_t size = 0;
};

// The last three blanks of the head form the node-number slot at offset 24 (16 + 8). The US
// wording totals 90 characters.
constexpr NodeLabel node_label(std::string_view tail) {
  NodeLabel l;
  while (l.size < kLabelBlanks) l.text[l.size++] = ' ';
  constexpr std::string_view head = "Line 10(   ";
  for (char c : head) l.text[l.size++] = c;
  for (char c : tail) l.text[l.size++] = c;
  return l;
}

// Index 0 holds the US wording and 1 the SI wording, as Plot_Line_10 selects with us().
constexpr NodeLabel kNodeLabels[] = {
    node_label(") : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"),
    node_label(") : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)")};

}  // namespace

void Plot_Line_10(int m, double x, double y, double moment, double shear, double p, double EI) {
  // A node's depth and (elastic) stiffness are the same in every load case:
  // their texts are kept by node.
  struct KeptNodeFields {
    fmt::KeptField x, EI;
  };
  // Static, so kept texts outlive each call. Slot 0 is shared by every node number outside
  // 1..kNodeArraySize, m = 0 included.
  static std::array<KeptNodeFields, kNodeArraySize + 1> kept_fields;
  KeptNodeFields& kept = kept_fields[m >= 1 && m <= kNodeArraySize ? m : 0];
  // Depth and EI go through their node's kept fields; the four per-load-case values are plain
  // E15.7 fields, six fields in all ending at column 90.
  fmt::Line& l = plot()
                     .e(15, 7, x, kept.x)
                     .e_fields(15, 7, {y, moment, shear, p})
                     .e(15, 7, EI, kept.EI);
  const NodeLabel& label = kNodeLabels[us() ? 0 : 1];
  const char* head = label.text + kLabelBlanks;  // "Line 10("
  // A negative number, or one wider than three digits, takes this path. It tabs to column 105,
  // then writes the head, m as I3, and the tail from offset 11, past the slot's blanks.
  if (m < 0 || m > 999) {
    l.tab(kLabelColumn).text({head, 8}).i(3, m).text({head + 11, label.size - kLabelBlanks - 11}).end();
    return;
  }
  // Works on a copy so the shared constexpr label is never altered. The slot is then filled with m
  // right-aligned, as I3 would be.
  char text[sizeof label.text];
  std::memcpy(text, label.text, sizeof text);
  char* n = text + kLabelBlanks + 8;
  // Leading digits become blanks: m = 7 gives "  7", m = 42 gives " 42", m = 0 gives "  0".
  n[0] = m >= 100 ? static_cast<char>('0' + m / 100) : ' ';
  n[1] = m >= 10 ? static_cast<char>('0' + m / 10 % 10) : ' ';
  n[2] = static_cast<char>('0' + m % 10);
  // The blanks up to the label's column come with it when the line ends
  // short of that column; else the label is set at its column.
  const auto col = static_cast<std::size_t>(l.column());
  // Taken only when the line's column sits right after its text and at most 16 blanks short of
  // column 105. With six fields col is 91, so 14 blanks come from the buffer and "Line" lands at
  // column 105 in one text call.
  if (col == l.size() + 1 && col <= kLabelColumn && kLabelColumn - col <= kLabelBlanks) {
    const std::size_t blanks = kLabelColumn - col;
    l.text({text + kLabelBlanks - blanks, label.size - kLabelBlanks + blanks}).end();
  } else {
    // Otherwise the line tabs to column 105 and the label is written without its leading blanks.
    l.tab(kLabelColumn).text({text + kLabelBlanks, label.size - kLabelBlanks}).end();
  }
}

// Number of records 12 for load case k, with k appended at minimal width.
void Plot_Line_11(int num_points, int k) {
  plot()
      .i(5, num_points)
      .at(kLabelColumn, "Line 11: Num. points on Ytop vs. pile length curve for load case ")
      .i0(k)
      .end();
}

// The count is the literal I5 zero; the LRFD flag changes only the label wording.
void Plot_Line_11_None(int k) {
  plot()
      .text("    0")
      .at(kLabelColumn, pm.options.UseLRFD ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                                           : "Line 11: Num. points on Ytop vs. Length curve for load case ")
      .i0(k)
      .end();
}

// Four E15.7 fields, columns 1–60.
void Plot_Line_12(double length, double ytop, double max_moment, double max_shear) {
  plot()
      .e(15, 7, length)
      .e(15, 7, ytop)
      .e(15, 7, max_moment)
      .e(15, 7, max_shear)
      .at(kLabelColumn, us() ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                             : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)")
      .end();
}

void Plot_Line_13(double head_shear, double ytop, double max_moment, double max_shear, double rotation) {
  plot()
      .e(15, 7, head_shear)
      .e(15, 7, ytop)
      .e(15, 7, max_moment)
      .e(15, 7, max_shear)
      .e(15, 7, rotation)
      .at(kLabelColumn, us() ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                             : "Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)")
      .end();
}

void Plot_Line_14(int num_steps) {
  plot().i(5, num_steps).at(kLabelColumn, "Line 14: Number of stiffness matrix K-values computed").end();
}

// Eight E15.7 fields fill 120 columns, past column 105, so the label follows directly after two
// blanks instead of at its column.
void Plot_Line_15(double V, double M, double K22, double K23, double K32, double K33, double ytop, double theta) {
  plot()
      .e(15, 7, V)
      .e(15, 7, M)
      .e(15, 7, K22)
      .e(15, 7, K23)
      .e(15, 7, K32)
      .e(15, 7, K33)
      .e(15, 7, ytop)
      .e(15, 7, theta)
      .text("  Line 15: V, M, K22, K23, K32, K33, ytop, theta")
      .end();
}

void Plot_Line_16(int free_steps, int fixed_steps, int bc_type) {
  plot()
      .i(5, free_steps)
      .i(5, fixed_steps)
      .i(5, bc_type)
      .at(kLabelColumn,
          "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type")
      .end();
}

// Three zero counts, with a shorter label than Plot_Line_16's.
void Plot_Line_16_None() {
  plot()
      .i(5, 0)
      .i(5, 0)
      .i(5, 0)
      .at(kLabelColumn, "Line 16: Number pushover steps computed, pushover BC type")
      .end();
}

void Plot_Line_17_Pushover(int point, int bc, double ytop, double mtop, double max_moment, double max_shear,
                           double depth_max_moment, double depth_max_shear) {
  // Two I5 and six E15.7 fields fill 100 columns, leaving four blanks before the label at 105.
  plot()
      .i(5, point)
      .i(5, bc)
      .e(15, 7, ytop)
      .e(15, 7, mtop)
      .e(15, 7, max_moment)
      .e(15, 7, max_shear)
      .e(15, 7, depth_max_moment)
      .e(15, 7, depth_max_shear)
      .at(kLabelColumn, "Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax")
      .end();
}

void Plot_Line_17_Buckling(int num_points, double capacity, double a, double b) {
  plot()
      .i(5, num_points)
      .e(15, 7, capacity)
      .e(15, 7, a)
      .e(15, 7, b)
      .at(kLabelColumn, us() ? "Line 17: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                             : "Line 17: Num. Buckling points, Buckling capacity (kN), a slope, b intercept")
      .end();
}

void Plot_Line_18(double thrust, double ytop, double max_moment, double max_shear) {
  plot()
      .e(15, 7, thrust)
      .e(15, 7, ytop)
      .e(15, 7, max_moment)
      .e(15, 7, max_shear)
      .at(kLabelColumn, us() ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                             : "Line 18: axial thrust (kN), Ytop (m), Max Moment(kN-m), Max Shear(kN)")
      .end();
}

// A zero count and two zero reals, labelled as record 18.
void Plot_Line_18_None() {
  plot()
      .i(5, 0)
      .e(15, 7, 0.0)
      .e(15, 7, 0.0)
      .at(kLabelColumn, "Line 18: Number of buckling points computed, Vtop, Mtop")
      .end();
}

// Stands in for the buckling records: a zero count labelled with record 11's non-LRFD wording and
// load case 0.
void Plot_Line_18_No_Trials() {
  plot()
      .i(5, 0)
      .at(kLabelColumn, "Line 11: Num. points on Ytop vs. pile length curve for load case ")
      .i0(0)
      .end();
}

}  // namespace kavro
