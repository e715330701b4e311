// Second part of the input echo: the soil layers and their summary table,
// p-y modification factors, soil movements, loading type, distributed
// loads, pile-head loading (or the LRFD loading groups and combinations),
// the tip shear curve and the depths of printed p-y curves, with the input
// checks of these items.
//
// Depths along the pile print in the large length unit (feet or metres) as
// input; strengths, moduli and loads in the units they were input in.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/lrfd.h"
#include "base/errors.h"
#include "base/warnings.h"
#include "model/problem_model.h"
#include "report/echo_lines.h"

namespace kavro::echo {
namespace {

// Tells which unit system the input uses. When neither us() nor si() holds, the generic unit is in
// use, and the unit-dependent checks below print a notice (unit weights) or nothing (liquefied
// sand).
bool us() { return pm.options.IUNITS == kUnitsUS; }
bool si() { return pm.options.IUNITS == kUnitsSI; }
// Large length label (feet or metres) with its trailing blanks removed, printed after depths
// measured along the pile.
std::string large() { return trim(pm.labels.LargeLength); }

// ---------------------------------------------------------------- layers

enum Model : int {
  // Codes of the p-y models as stored per layer in i_SoilLayer_py_Type, numbered 1 to 17 in this
  // order. soil_type_name looks up its names by code - 1, so the two orders must stay the same.
  SoftClay = 1, StfClyBW, StfClyAW, StfClyAK, Sand, APISand, LiqSand, WeakRock, VuggyLS, Piedmont,
  CemSilt, KSLoess, ElastSG, UserPY, SoftClyJ, MassRock, FrzSoil
};

// p-y model code of layer c, with c 1-based.
int model(int c) { return pm.soil.i_SoilLayer_py_Type[c]; }

// A pair of property lines: the label with " at top of layer" and with
// " at bottom of layer". `unit` is printed after one blank; a unit that
// starts with a blank (" deg.", " %") is printed as it stands.
void pair(const std::string& label, double top, double bottom, const std::string& unit) {
  // k = 0 writes the top line and k = 1 the bottom line. Each value goes in the adaptive field of
  // width 12 after the "= " that prop places at column 56.
  for (int k = 0; k < 2; ++k) {
    fmt::Line& l = prop(label + (k == 0 ? " at top of layer" : " at bottom of layer")).num(k == 0 ? top : bottom, 12);
    if (!unit.empty()) l.text(unit[0] == ' ' ? unit : " " + unit);
    l.end();
  }
}

// Per-layer depth-point arrays hold two entries per layer: the top at 2c - 1 and the bottom at 2c.
// For example, layer 3 reads entries 5 and 6.
void point_pair(const std::string& label, const Indexed<double, kMaxSoilDepthPoints>& v, int c, const std::string& unit) {
  pair(label, v[2 * c - 1], v[2 * c], unit);
}

// Only the layer's top Epsilon-50 entry decides the note. A value within 1e-10 of zero counts as
// not given.
void note_e(int c) {
  if (std::fabs(pm.soil.Eps50[2 * c - 1]) <= 1e-10)
    rep().put("   NOTE: Internal default values for Epsilon-50 will be computed for this soil layer.");
}

// Unlike note_e, the note needs both the top and the bottom k to be within 1e-10 of zero.
void note_k(int c) {
  if (std::fabs(pm.soil.kTopOfLayer[c]) <= 1e-10 && std::fabs(pm.soil.kBottomOfLayer[c]) <= 1e-10)
    rep().put("   NOTE: Internal default values for subgrade k will be computed for this soil layer.");
}

// Returns null for the frozen-soil code and for any code outside the enum. layer_block then prints
// nothing at all for that layer.
const char* description(int code) {
  switch (code) {
    case SoftClay: return "soft clay, p-y criteria by Matlock, 1970";
    case SoftClyJ: return "soft clay with user-defined J, p-y criteria by Matlock, 1970";
    case StfClyBW: return "stiff clay with water-induced erosion";
    case StfClyAW: return "stiff clay without free water";
    case StfClyAK: return "stiff clay without free water, using k";
    case Sand: return "sand, p-y criteria by Reese et al., 1974";
    case APISand: return "sand, p-y criteria by API RP-2A, 1987";
    case LiqSand: return "liquefiable sand, by Rollins et al., 2004";
    case WeakRock: return "weak rock, p-y criteria by Reese, 1997";
    case VuggyLS: return "strong rock (vuggy limestone)";
    case CemSilt: return "cemented silt with cohesion and friction";
    case KSLoess: return "loess silt";
    case Piedmont: return "Piedmont residual soil";
    case ElastSG: return "modelled using an elastic subgrade modulus";
    case UserPY: return "modelled using user-specified p-y curves";
    case MassRock: return "massive rock, p-y criteria by Liang et al., 2009";
    default: return nullptr;
  }
}

// A rock class, the rock's name and its Hoek-Brown material constant mi.
struct NamedRock {
  const char* cls;
  const char* name;
  int mi;
};
// Looked up by rock-type code - 1 for codes 1 to 42. rock_type_line depends on exactly these 42
// entries in this order.
const NamedRock kNamedRocks[42] = {
    {"sedimentary", "anhydrite", 12},      {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},           {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},  {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},     {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},           {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},      {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12}, {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},         {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},          {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},      {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},     {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},          {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},           {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},            {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},            {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},           {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},            {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},             {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},        {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},           {"igneous", "tuff", 13}};

void rock_type_line(int c) {
  // The rock type is read from the layer's top entry only.
  const int code = pm.soil.HBRockType[2 * c - 1];
  fmt::Line& l = rep().line();
  if (code >= 1 && code <= 42) {
    const NamedRock& r = kNamedRocks[code - 1];
    l.text(" The rock type is (").text(r.cls).text(") ").text(r.name).text(", Hoek-Brown Material Constant mi = ").i0(r.mi);
  } else if (code >= 43 && code <= 71) {
    l.text(" The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = ").i0(code - 39);
  } else {
    // Any other code, including 0 and negatives, is printed as it stands with a note instead of a
    // rock name.
    l.text(" The rock type code ").i0(code).text(" names no rock type");
  }
  l.end();
}

void user_curve(int c, bool top) {
  const SoilLayers& s = pm.soil;
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  // Picks the layer's top (2c - 1) or bottom (2c) curve; layer 2's bottom curve is entry 4.
  const int i = top ? 2 * c - 1 : 2 * c;
  r.blank();
  r.line()
      .text(top ? "User-input p-y curve at top of layer " : "User-input p-y curve at bottom of layer ")
      .i0(c)
      .text(top ? ",    Depth = " : ", Depth = ")
      .f(10, 3, top ? s.XLayerTop[c] : s.XLayerBottom[c])
      .text(" ")
      .text(large())
      .end();
  r.put("Point                y                     p     ");
  // The trimmed unit labels start at fixed columns 22 and 42, under the y and p headings of the
  // line above.
  r.line().text(" No.").at(22, trim(u.ComputationLength)).at(42, trim(u.ForcePerLength)).end();
  r.put("-----          ------------          ------------");
  // The point count is clamped to 0..kMaxUserPYPoints. A corrupt count then neither reads past the
  // point arrays nor runs the loop with a negative bound.
  const int np = std::clamp(s.NumUserPYPoints[i], 0, kMaxUserPYPoints);
  for (int k = 1; k <= np; ++k)
    r.line().iv(k, 3).x(12).num(s.UserPY_y[i][k], 12).x(10).num(s.UserPY_p[i][k], 12).end();
}

void liquefied_sand_warning(int c) {
  const SoilLayers& s = pm.soil;
  OutputUnit& r = rep();
  // Depth of the layer bottom below the ground surface, not below the pile head.
  const double depth = s.XLayerBottom[c] - s.GroundSurfaceDepth;
  // The US limit is a float constant widened to double before the comparison. The SI limit is 6.0.
  // In generic units neither branch runs and no warning is printed.
  if (us() && depth > double(19.685039520263672f)) {
    r.lines({"   Warning : The depth of this layer is deeper than the recommended depth limit ",
             "             for using the p-y criteria for liquefied sand.", "",
             "   Please consult the Kavro Technical Manual for additional background ",
             "   information regarding limitations on the use of the liquefied sand criteria.", ""});
    // Both branches register the same warning code after their text block.
    Register_Warning(-354);
  } else if (si() && depth > 6.0) {
    r.lines({"   Warning : The depth of this layer is deeper than the recommended depth ",
             "             limit for using the p-y criteria for liquefied sand.", "",
             "   Please consult the Kavro Technical Manual for additional background ",
             "   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""});
    Register_Warning(-354);
  }
}

// Prints the description line, then the depths and unit weights common to all models, then the
// properties of the layer's own model.
void layer_block(int c) {
  const SoilLayers& s = pm.soil;
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  const int code = model(c);
  const char* what = description(code);
  // No description means the layer gets no block: no lines and no blank line.
  if (!what) return;
  r.line().text("Layer ").i0(c).text(" is ").text(what).end();
  r.blank();
  prop_num("Distance from top of pile to top of layer", s.XLayerTop[c], u.LargeLength);
  prop_num("Distance from top of pile to bottom of layer", s.XLayerBottom[c], u.LargeLength);
  prop_num("Effective unit weight at top of layer", s.GammaEff[2 * c - 1], u.UnitWeight);
  prop_num("Effective unit weight at bottom of layer", s.GammaEff[2 * c], u.UnitWeight);
  // Unit labels are trimmed once here and passed to pair, which adds the separating blank itself.
  const std::string soil_stress = trim(u.SoilStress), stress = trim(u.Stress), k = trim(u.SubgradeModulus);
  switch (code) {
    // These three models share cohesion and Epsilon-50. Only the model with user-defined J adds
    // the J line.
    case SoftClay:
    case StfClyAW:
    case SoftClyJ:
      point_pair("Undrained cohesion", s.StrengthC, c, soil_stress);
      point_pair("Epsilon-50", s.Eps50, c, "");
      if (code == SoftClyJ) point_pair("p-y J factor", s.JFactor, c, "");
      note_e(c);
      break;
    // The two k-based stiff clay models add subgrade k to the clay properties. Each default note
    // is printed on its own condition.
    case StfClyBW:
    case StfClyAK:
      point_pair("Undrained cohesion", s.StrengthC, c, soil_stress);
      point_pair("Epsilon-50", s.Eps50, c, "");
      pair("Subgrade k", s.kTopOfLayer[c], s.kBottomOfLayer[c], k);
      note_e(c);
      note_k(c);
      break;
    case Sand:
    case APISand:
      point_pair("Friction angle", s.PhiDeg, c, " deg.");
      pair("Subgrade k", s.kTopOfLayer[c], s.kBottomOfLayer[c], k);
      note_k(c);
      break;
    // Weak rock stores its initial modulus in the k arrays and its krm in the Epsilon-50 entries.
    // cell() reads columns 7 and 8 of the summary from the same places.
    case WeakRock:
      point_pair("Uniaxial compressive strength", s.StrengthC, c, stress);
      pair("Initial modulus of rock", s.kTopOfLayer[c], s.kBottomOfLayer[c], stress);
      point_pair("RQD of rock", s.RQD, c, " %");
      point_pair("k rm of rock", s.Eps50, c, "");
      break;
    case VuggyLS:
      point_pair("Uniaxial compressive strength", s.StrengthC, c, stress);
      break;
    case CemSilt:
      point_pair("Undrained cohesion", s.StrengthC, c, soil_stress);
      point_pair("Friction angle", s.PhiDeg, c, " deg.");
      point_pair("Epsilon-50", s.Eps50, c, "");
      pair("Subgrade k", s.kTopOfLayer[c], s.kBottomOfLayer[c], k);
      note_e(c);
      note_k(c);
      break;
    case KSLoess:
      point_pair("Cone tip resistance", s.ConeTipResistance, c, stress);
      break;
    case Piedmont:
      // The test type comes from the layer's top entry. An unknown type prints neither the test
      // line nor a property.
      switch (s.PiedmontTestType[2 * c - 1]) {
        case 1:
          r.put("   The type of field test is the Standard Penetration Test (SPT)");
          // The SPT unit is chosen from the unit system. In generic units it falls back to the
          // metric text.
          point_pair("SPT N60", s.SPTN60, c, us() ? " blows/ft" : " blows/0.3 m");
          break;
        case 2:
          r.put("   The type of field test is the Cone Penetration Test (CPT)");
          point_pair("Cone tip resistance", s.ConeTipResistance, c, stress);
          break;
        case 3:
          r.put("   The type of field test is the Dilatometer Test (DMT)");
          point_pair("Dilatometer modulus", s.DilatometerModulus, c, stress);
          break;
        case 4:
          r.put("   The type of field test is the Pressuremeter Test (PMT)");
          point_pair("Pressuremeter modulus", s.PressuremeterModulus, c, stress);
          break;
        default:
          break;
      }
      break;
    case ElastSG:
      point_pair("Elastic subgrade", s.ElasticSubgradeModulus, c, k);
      break;
    // A user-curve layer lists its top curve and then its bottom curve, each as its own small
    // table.
    case UserPY:
      user_curve(c, true);
      user_curve(c, false);
      break;
    case MassRock:
      rock_type_line(c);
      break;
    default:
      break;
  }
  r.blank();
  // Liquefied sand prints no property lines. Its depth warning, if any, follows the layer's
  // closing blank line.
  if (code == LiqSand) liquefied_sand_warning(c);
}

// E11: effective unit weights outside the usual range.
void unit_weight_check() {
  const SoilLayers& s = pm.soil;
  // There are two unit weights per layer. The clamp keeps the scan inside GammaEff even if the
  // layer count is out of range.
  const int np = std::clamp(2 * s.i_Number_of_Layers, 0, kMaxSoilDepthPoints);
  // Without layers there is nothing to check, and not even the generic-unit notice is printed.
  if (np == 0) return;
  // Only the smallest and largest weight over every layer top and bottom are compared with the
  // limits.
  double lo = s.GammaEff[1], hi = s.GammaEff[1];
  for (int i = 2; i <= np; ++i) lo = std::min(lo, s.GammaEff[i]), hi = std::max(hi, s.GammaEff[i]);
  // Each warning block goes to the runtime message file first, then to the report.
  auto emit = [](std::initializer_list<std::string_view> block) {
    runtime_unit().lines(block);
    rep().lines(block);
  };
  if (us()) {
    // The US block is written when the smallest weight is at or below 20 or the largest is at or
    // above 140, with the values as stored. For example, weights 60 and 150 warn because 150 >=
    // 140, while 60 and 120 return silently.
    if (!(lo <= 20.0 || hi >= 140.0)) return;
    emit({"", "**** Warning - Possible Input Data Error ****", "",
          "Values entered for effective unit weights of soil were outside",
          "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
          "This data may be erroneous.  Please check your data.", ""});
  } else if (si()) {
    // The lower SI limit is the float 3.15 widened to double, so it compares with a value slightly
    // off 3.15.
    if (!(lo <= double(3.15f) || hi >= 22.0)) return;
    emit({"", "**** Warning - Possible Input Data Error ****", "",
          "Values entered for effective unit weights of soil were outside", "the limits of 3.15 kN/m3 or 22 kN/m3.",
          "The input data for effective unit weight may be erroneous. Please check your data.", ""});
  } else {
    // In generic units the notice is printed whenever at least one layer exists, whatever the
    // weights.
    emit({"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
          "general units have been selected.", ""});
  }
}

// ---------------------------------------------------------------- E12

struct Column {
  // Each header text is 13 characters long, the same width as a cell: a 10-wide value plus a
  // 3-blank gap.
  const char* h[4][2];  // header lines 1 to 4, US and SI text
  // Lists the models that use the column. Unused slots are zero-initialized, and column_uses skips
  // them.
  int models[6];
};

// clang-format off
const Column kColumns[12] = {
    {{{" Undrained   ", " Undrained   "}, {" Cohesion    ", " Cohesion    "}, {"    psf      ", "    kPa      "}, {"----------   ", "----------   "}},
     {SoftClay, SoftClyJ, StfClyBW, StfClyAW, StfClyAK, CemSilt}},
    {{{" Angle of    ", " Angle of    "}, {" Friction    ", " Friction    "}, {"    deg.     ", "    deg.     "}, {"----------   ", "----------   "}},
     {Sand, APISand, CemSilt}},
    {{{"  Uniaxial   ", "  Uniaxial   "}, {"    qu       ", "    qu       "}, {"    psi      ", "    kPa      "}, {"----------   ", "----------   "}},
     {WeakRock, VuggyLS, MassRock}},
    {{{"   RQD %     ", "   RQD %     "}, {"     or      ", "     or      "}, {"    GSI      ", "    GSI      "}, {"----------   ", "----------   "}},
     {WeakRock, MassRock}},
    {{{"  Strain     ", "  Strain     "}, {"  Factor     ", "  Factor     "}, {"Epsilon 50   ", "Epsilon 50   "}, {"----------   ", "----------   "}},
     {SoftClay, StfClyBW, StfClyAW, StfClyAK, CemSilt}},
    {{{"             ", "             "}, {"     J       ", "     J       "}, {"  Factor     ", "             "}, {"----------   ", "----------   "}},
     {SoftClyJ}},
    {{{"             ", "             "}, {"   kpy       ", "   kpy       "}, {"   pci       ", "   kN/m3     "}, {"----------   ", "----------   "}},
     {Sand, APISand, StfClyBW, StfClyAK, CemSilt}},
    {{{" Rock Mass   ", " Rock Mass   "}, {"Rock Emass   ", "Rock Emass   "}, {"   psi       ", "    kPa      "}, {"----------   ", "----------   "}},
     {WeakRock}},
    {{{"             ", "             "}, {"   krm       ", "   krm       "}, {"             ", "             "}, {"----------   ", "----------   "}},
     {WeakRock}},
    {{{"  In-situ    ", "  In-situ    "}, {"   Test      ", "   Test      "}, {"   Type      ", "   Type      "}, {"----------   ", "----------   "}},
     {Piedmont, KSLoess}},
    {{{"  In-situ    ", "  In-situ    "}, {"   Test      ", "   Test      "}, {" Property    ", " Property    "}, {"----------   ", "----------   "}},
     {Piedmont, KSLoess}},
    {{{"  Elastic    ", "  Elastic    "}, {" Subgrade    ", " Subgrade    "}, {" Mod. pci    ", " Mod. kPa    "}, {"----------   ", "----------   "}},
     {ElastSG}},
};
// clang-format on

bool column_uses(int col, int code) {
  // The zero guard keeps an unused slot from matching a code of 0.
  for (int m : kColumns[col].models)
    if (m != 0 && m == code) return true;
  return false;
}

// The names follow the order of the Model enum. Codes outside 1 to 17 print as "Undefined".
const char* soil_type_name(int code) {
  static const char* const kNames[17] = {"Soft Clay",
                                         "Stiff Clay with Free Water",
                                         "Stiff Clay w/o Free Water",
                                         "Stiff Clay w/o Free Water, using k",
                                         "Sand (Reese, et al.)",
                                         "API Sand",
                                         "Liquefied Sand",
                                         "Weak Rock",
                                         "Vuggy Limestone",
                                         "Piedmont Residual",
                                         "Cemented Silt",
                                         "Loess",
                                         "Elastic Subgrade",
                                         "User Input p-y Curves",
                                         "Soft Clay with User-defined J",
                                         "Massive Rock",
                                         "Frozen Soil"};
  return code >= 1 && code <= 17 ? kNames[code - 1] : "Undefined";
}

// Cell of column `col` for layer c at its top or bottom.
void cell(fmt::Line& l, int col, int c, bool top) {
  const SoilLayers& s = pm.soil;
  const int code = model(c);
  // Top or bottom entry of the layer's depth-point arrays, as in point_pair.
  const int i = top ? 2 * c - 1 : 2 * c;
  // A model that does not use the column gets dashes across the 10-wide field, then the 3-blank
  // gap. The columns of the other layers stay aligned.
  if (!column_uses(col, code)) {
    l.text("    --    ").x(3);
    return;
  }
  const double k = top ? s.kTopOfLayer[c] : s.kBottomOfLayer[c];
  // Only an exact zero prints "default". This matches the defaults that note_e and note_k announce
  // in the layer blocks, although those notes use a 1e-10 tolerance.
  auto value_or_default = [&](double v) {
    if (v == 0.0)
      l.text("  default ");
    else
      l.num(v, 10);
  };
  switch (col) {
    case 0: l.num(s.StrengthC[i], 10); break;
    case 1: l.num(s.PhiDeg[i], 10); break;
    // Massive rock reads its uniaxial strength from the Hoek-Brown arrays. The other rock models
    // read it from the strength arrays.
    case 2: l.num(code == MassRock ? s.HBqu[i] : s.StrengthC[i], 10); break;
    // The RQD/GSI column shows GSI, from HBValue3, for massive rock and RQD for weak rock.
    case 3: l.num(code == MassRock ? s.HBValue3[i] : s.RQD[i], 10); break;
    case 4: value_or_default(s.Eps50[i]); break;
    case 5: l.num(s.JFactor[i], 10); break;
    // Columns 6 (kpy) and 7 (rock mass modulus) both show the k of the layer end. The sand and
    // clay models and weak rock store different quantities there.
    case 6: value_or_default(k); break;
    case 7: value_or_default(k); break;
    case 8: l.num(s.Eps50[i], 10); break;
    case 9: {
      static const char* const kTests[4] = {"    SPT      ", "    CPT      ", "    DMT      ", "    PMT      "};
      // Loess always shows the CPT entry (type 2). Piedmont layers use the test type of the top or
      // bottom entry.
      const int t = code == KSLoess ? 2 : s.PiedmontTestType[i];
      l.text(t >= 1 && t <= 4 ? kTests[t - 1] : "    --       ");
      return;  // the test name fills the cell and its gap
    }
    case 10: {
      const int t = code == KSLoess ? 2 : s.PiedmontTestType[i];
      // Chooses the property that belongs to the test type. An unknown type prints 0.
      const double v = t == 1 ? s.SPTN60[i] : t == 2 ? s.ConeTipResistance[i] : t == 3 ? s.DilatometerModulus[i]
                     : t == 4 ? s.PressuremeterModulus[i] : 0.0;
      l.num(v, 10);
      break;
    }
    case 11: l.num(s.ElasticSubgradeModulus[i], 10); break;
    default: break;
  }
  // The gap after the value keeps every cell 13 characters wide.
  l.x(3);
}

void soil_summary() {
  const SoilLayers& s = pm.soil;
  OutputUnit& r = rep();
  // The layer count is clamped to the layer arrays for the table. The raw count is what appears in
  // the opening line of the echo.
  const int nl = std::clamp(s.i_Number_of_Layers, 0, kMaxLayers);
  // A column appears when any layer's model uses it, so the width of the table depends on the mix
  // of models present.
  bool present[12] = {};
  for (int col = 0; col < 12; ++col)
    for (int c = 1; c <= nl; ++c) present[col] = present[col] || column_uses(col, model(c));

  r.blank(2);
  r.put(std::string(80, '-'));
  r.line().x(27).text("Summary of Soil Properties").end();
  r.put(std::string(80, '-'));
  r.blank();
  // Headings are written only in US or SI units. In generic units the rows follow without column
  // headings.
  if (us() || si()) {
    // Selects the US (0) or SI (1) text of each column header.
    const int u = us() ? 0 : 1;
    // Each lead string is 71 characters wide: 5 + 3 + 34 + 3 + 10 + 3 + 10 + 3. This matches the
    // layout of a layer's top row.
    const char* lead[4] = {"                      Layer                     Layer      Effective   ",
                           "Layer               Soil Type                   Depth       Unit Wt.   ",
                           us() ? " Num.         (p-y Curve Criteria)               ft           pcf      "
                                : " Num.         (p-y Curve Criteria)                m          kN/m3     ",
                           "-----   ----------------------------------   ----------   ----------   "};
    for (int h = 0; h < 4; ++h) {
      fmt::Line& l = r.line().text(lead[h]);
      for (int col = 0; col < 12; ++col)
        if (present[col]) l.text(kColumns[col].h[h][u]);
      l.text(" ").end();
    }
  }
  for (int c = 1; c <= nl; ++c) {
    std::string name = soil_type_name(model(c));
    // resize pads a short name with blanks and cuts a longer one to 34 characters, so the depth
    // column never shifts.
    name.resize(34, ' ');
    fmt::Line& top = r.line().iv(c, 3).x(5).text(name).x(3).num(s.XLayerTop[c], 10).x(3).num(s.GammaEff[2 * c - 1], 10).x(3);
    for (int col = 0; col < 12; ++col)
      if (present[col]) cell(top, col, c, true);
    top.end();
    // The bottom row skips 45 columns (3 + 5 + 34 + 3), which puts the bottom depth right under
    // the top depth.
    fmt::Line& bottom = r.line().x(45).num(s.XLayerBottom[c], 10).x(3).num(s.GammaEff[2 * c], 10).x(3);
    for (int col = 0; col < 12; ++col)
      if (present[col]) cell(bottom, col, c, false);
    bottom.end();
  }
}

// ---------------------------------------------------------------- E13 to E16

void py_modifiers() {
  const AnalysisData& d = pm.data;
  OutputUnit& r = rep();
  // No heading is printed without modifier rows. The count in the heading line is the input count,
  // while the listed rows stop at the array size.
  if (d.NumPYModifierRows <= 0) return;
  const int n = std::min(d.NumPYModifierRows, kMaxPYModifierRows);
  r.blank(2);
  heading(19, "p-y Modification Factors for Group Action");
  r.line().text("Distribution of p-y modifiers with depth defined using ").i0(d.NumPYModifierRows).text(" points").end();
  r.blank();
  r.put("Point      Depth X         p-mult         y-mult");
  r.line().text(" No.          ").text(large()).end();
  r.put("-----     ----------     ----------     ----------");
  for (int k = 1; k <= n; ++k)
    r.line().i(3, k).f(17, 3, d.PMultiplierX[k]).f(15, 4, d.PMultiplier[k]).f(15, 4, d.YMultiplier[k]).end();
}

void soil_movements() {
  const AnalysisData& d = pm.data;
  OutputUnit& r = rep();
  // A single movement point is not echoed. This agrees with the two-point minimum under which soil
  // movements act on the pile.
  if (d.NumSoilMovementPoints <= 1) return;
  const int n = std::min(d.NumSoilMovementPoints, kMaxSoilMovementPoints);
  r.blank(2);
  heading(29, "Lateral Soil Movements");
  r.blank();
  r.line().text("Profile of soil movement with depth defined using ").i0(d.NumSoilMovementPoints).text(" points").end();
  r.blank();
  r.put("Point       Depth X     Soil Movement");
  // Only the first two characters of each length label are printed as the column units.
  r.line().text(" No.").at(16, pm.labels.LargeLength.substr(0, 2)).at(31, pm.labels.ComputationLength.substr(0, 2)).end();
  r.put("-----     ----------    -------------");
  for (int k = 1; k <= n; ++k) r.line().i(3, k).x(2).f(15, 5, d.SoilMovementX[k]).f(15, 5, d.SoilMovementValue[k]).end();
  r.blank();
}

void loading_type() {
  const RunOptions& o = pm.options;
  OutputUnit& r = rep();
  r.blank(2);
  heading(34, "Loading Type");
  r.blank();
  if (!o.LoadingIsCyclic) {
    // Static loading repeats the heading, one column to the left.
    heading(33, "Loading Type");
    r.blank();
    r.put("Static loading criteria were used when computing p-y curves for all analyses.");
    return;
  }
  // The cast truncates toward zero, so 2.7 cycles prints as 2. The range test uses the unconverted
  // value, so 1.5 fails although 1 would be printed.
  const long long cycles = static_cast<long long>(o.NumberOfCycles);
  r.put("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  r.blank();
  r.line().text("Number of cycles of loading = ").i0(cycles).end();
  // Records where the bad value was read and what was expected, before the error block below stops
  // the run.
  if (o.NumberOfCycles < 2.0 || o.NumberOfCycles > 5000.0) {
    char b[32];
    std::snprintf(b, sizeof b, "%.8g", o.NumberOfCycles);
    input::expect_at(input::kept_record("loading type"), "number of cycles of loading, OPTIONS line 8 columns 15 to 20",
                     b, "2 to 5000 cycles with CYCLIC (or STATIC in columns 9 to 14)");
  }
  // Same condition as above. Input error 28 stops the run, and Echo_Soil_And_Loading checks
  // stopped() right after this call.
  if (o.NumberOfCycles < 2.0 || o.NumberOfCycles > 5000.0)
    echo_error(28, {"", "", "**** Input Data Error No. 28 ****", "",
                    "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                    "are outside the valid range of 2 to 5,000.", "",
                    "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000",
                    "or specify static loading.", "Number of cycles of loading = " + fmt::I0(cycles)});
}

void distributed_loads() {
  const Loading& L = pm.loads;
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  // No block at all without distributed load points. The heading line shows the input count, while
  // the rows stop at the array size.
  if (L.NumDistLoadPoints <= 0) return;
  const int n = std::min(L.NumDistLoadPoints, kMaxDistLoadPoints);
  r.blank(2);
  heading(27, "Distributed Lateral Loading");
  r.line().text("Distributed lateral load intensity defined using ").i0(L.NumDistLoadPoints).text(" points").end();
  r.blank();
  r.put("Point           Depth X            Dist. Load");
  r.line().text(" No.").at(20, trim(u.ComputationLength)).at(38, trim(u.Force) + "/" + trim(u.ComputationLength)).end();
  r.put("-----          ----------          ----------");
  r.blank();
  for (int k = 1; k <= n; ++k) r.line().i(3, k).f(20, 3, L.DistLoadX[k]).f(20, 3, L.DistLoadIntensity[k]).end();
  r.blank();
}

// ---------------------------------------------------------------- E17

std::string padded(std::string s, std::size_t n) {
  // Pads short text to n characters but never shortens longer text. A long unit label pushes the
  // later fields of the line to the right.
  if (s.size() < n) s.resize(n, ' ');
  return s;
}

void pile_head_loading() {
  const Loading& L = pm.loads;
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  r.blank(2);
  heading(15, "Pile-head Loading and Pile-head Fixity Conditions");
  r.line().text("Number of loads specified = ").i0(L.NumLoadCases).end();
  r.blank();
  r.put("Load    Load         Condition               Condition            Axial Thrust            Compute");
  r.line()
      .text(" No.    Type             1                       2                 Force, ")
      .text(trim(u.Force))
      .at(84, "Top y vs. Pile Length")
      .end();
  r.put("-----   ----   --------------------   -----------------------   ----------------   ---------------------");
  // Looked up by load type - 1. Types 1 to 3 give a shear with moment, slope or rotational
  // stiffness; types 4 and 5 give a deflection with moment or slope.
  static const char* const kFirst[5] = {"     1     V = ", "     2     V = ", "     3     V = ", "     4     y = ",
                                        "     5     y = "};
  static const char* const kSecond[5] = {"M = ", "S = ", "R = ", "M = ", "S = "};
  const std::string force = trim(u.Force), len = trim(u.ComputationLength), moment = trim(u.Moment);
  const std::string first_unit[5] = {force, force, force, len, len};
  const std::string second_unit[5] = {moment, "radians", moment + "/rad", moment, "radians"};
  // Clamped to the load arrays, so a negative count prints no rows.
  const int n = std::clamp(L.NumLoadCases, 0, kMaxLoadCases);
  for (int k = 1; k <= n; ++k) {
    const int t = L.LoadType[k];
    // A load type outside 1 to 5 is skipped without any line or message.
    if (t < 1 || t > 5) continue;
    r.line()
        .i(4, k)
        .text(kFirst[t - 1])
        .num(L.LoadValue1[k], 12)
        .text(padded(" " + first_unit[t - 1], 7))
        .text(kSecond[t - 1])
        .num(L.LoadValue2[k], 12)
        .text(padded(" " + second_unit[t - 1], 11))
        .num(L.AxialThrust[k], 15)
        .x(12)
        .text(L.ComputeYtopVsLength[k] ? " Yes " : " No  ")
        .end();
  }
  r.blank();
  r.lines({"V = perpendicular shear force applied to pile head", "M = bending moment applied to pile head",
           "y = lateral deflection relative to pile axis", "S = pile slope relative to original pile batter angle",
           "R = rotational stiffness applie to pile head",
           "Axial thrust is assumed to be acting axially for all pile batter angles."});
}

// ---------------------------------------------------------------- E18

void tip_shear() {
  const AnalysisData& d = pm.data;
  const UnitLabels& u = pm.labels;
  OutputUnit& r = rep();
  // The point count is clamped to the tip shear arrays before the table and the check.
  const int n = std::clamp(d.NumTipShearPoints, 0, kMaxTipShearPoints);
  if (n > 0) {
    r.blank(2);
    heading(22, "Shear Resistance Curve at Pile Tip ");
    r.blank();
    r.put("Point     Displacement     Tip Shear Force");
    r.line().text(" No.").at(16, u.ComputationLength.substr(0, 2)).at(36, trim(u.Force)).end();
    r.put("-----     ------------     ---------------");
    for (int k = 1; k <= n; ++k)
      r.line().i(4, k).x(5).f(10, 3, d.TipShearDisplacement[k]).x(10).f(10, 3, d.TipShearForce[k]).end();
  }
  // bad is the first point that breaks the curve: point 1 if its displacement is not zero,
  // otherwise the first point not greater than the one before. For example, displacements 0, 0.1,
  // 0.1 give bad = 3, and 0.05, 0.2 give bad = 1.
  int bad = 0;
  if (d.TipShearDisplacement[1] != 0.0) bad = 1;
  for (int k = 2; bad == 0 && k <= n; ++k)
    if (d.TipShearDisplacement[k - 1] >= d.TipShearDisplacement[k]) bad = k;
  // The locating details of the bad point are recorded before error 50 stops the run.
  if (bad > 0)
    input::expect_at(input::kept_record("tip shear point " + fmt::I0(bad)), "tip shear point " + fmt::I0(bad),
                     "a displacement of " + as_written(d.TipShearDisplacement[bad]),
                     bad == 1 ? std::string("the first point at a displacement of 0")
                              : "a displacement greater than that of point " + fmt::I0(bad - 1));
  if (bad > 0)
    echo_error(50, {"**** Input Data Error No. 50 ****", "",
                    "Problem:   The input data for shear resistance at the pile tip appears to be in error at point " +
                        fmt::I0(bad) + ".",
                    "",
                    "Solution:  Check that the first point is (0,0) and that the x-values sucessively increase in "
                    "deflection and magnitude."});
}

// ---------------------------------------------------------------- E19

void py_output_depths() {
  AnalysisData& d = pm.data;
  RunOptions& o = pm.options;
  OutputUnit& r = rep();
  // Nothing is echoed or checked unless printing p-y curves was requested with the value 1.
  if (o.PrintPYCurvesInt != 1) return;
  r.blank(2);
  heading(19, "Specified Depths for Output of p-y Curves");

  const double ground = pm.soil.GroundSurfaceDepth, L = pm.pile.PileLength;
  const int input = std::clamp(d.NumPYOutputDepths, 0, kMaxPYOutputDepths);
  // Flags and count are cleared and then rebuilt only from accepted depths. If no depth is
  // accepted, printing stays off.
  o.PrintPYCurvesInt = 0;
  o.PrintPYCurves = false;
  d.NumPYOutputDepths = 0;
  for (int k = 1; k <= input; ++k) {
    const double x = d.PYOutput[k].PYOutputDepth;
    // A depth is accepted when it lies at or below the ground surface, is not negative and is not
    // below the pile tip. For example, with ground at 2 and L = 40, depth 10 is kept, 45 raises
    // error 30 and 1 raises error 29.
    if (ground <= x && x >= 0.0 && x <= L) {
      // Any rejected depth ends the function, so the write index always equals k here and entries
      // not yet read are never overwritten.
      d.PYOutput[++d.NumPYOutputDepths] = d.PYOutput[k];
      o.PrintPYCurvesInt = 1;
      o.PrintPYCurves = true;
    } else if (x > L) {
      input::expect_at(input::kept_record(input::value_key("p-y output depth", x)), "p-y output depth", as_written(x) + " " + large(),
                       "a depth from the ground surface to the pile tip, " + as_written(L) + " " + large());
      echo_error(30, {"**** Input Data Error No. 30 ****", "",
                      "Problem:  Printing of a p-y curve was specified below the pile tip.", "",
                      "Solution:  Specify printing depths only for depths above the pile tip.", "",
                      "Input Point " + fmt::I0(k) + " at " + fmt::F(7, 2, x) + " " + large() +
                          " was not printed because it is below the pile tip."});
      // The depths accepted before the bad one stay in the list with printing on, and the table
      // below is not printed.
      return;
    } else {
      input::expect_at(input::kept_record(input::value_key("p-y output depth", x)), "p-y output depth", as_written(x) + " " + large(),
                       "a depth from the ground surface, " + as_written(ground) + " " + large() + ", to the pile tip");
      echo_error(29, {"**** Input Data Error No. 29 ****", "",
                      "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
                      "Solution:  Specify a depth between the ground surface and pile tip.", ""});
      return;
    }
  }
  const int n = d.NumPYOutputDepths;
  r.line().text("Lateral load-transfer (p-y) curves are computed and output at ").i0(n).text(" depths.").end();
  r.put("(Note that these curves are independent from the curves used at nodal point depths)");
  r.blank();
  r.put("Depth      Depth Below Pile Head      Depth Below Ground Surface");
  r.line().text(" No.").at(22, large()).at(49, large()).end();
  r.put("-----      ---------------------      --------------------------");
  for (int k = 1; k <= n; ++k) {
    const double x = d.PYOutput[k].PYOutputDepth;
    // The second column is the depth measured from the ground surface, the pile-head depth minus
    // the ground depth.
    r.line().i(3, k).f(22, 3, x).f(27, 3, x - ground).end();
  }
  r.blank();
  r.line().text("Depth of ground surface below top of pile = ").f(10, 2, ground).text(" ").text(large()).end();
  for (int k = 1; k <= n; ++k) {
    const PYOutputDepthRecord& p = d.PYOutput[k];
    // Only depths that came with user y-values get a table of those values.
    if (!p.HasYValues) continue;
    r.line().text("User-specified y-values for p-y curve ").i0(k).text(" at ").f(8, 3, p.PYOutputDepth).text(" ")
        .text(large()).end();
    r.blank();
    r.put("Point          y-value    ");
    r.line().text(" No.              ").text(trim(pm.labels.ComputationLength)).end();
    r.put("-----     ----------------");
    // The y-value count is clamped to the record's array.
    for (int i = 1; i <= std::clamp(p.NumYValues, 0, kMaxPYOutputYValues); ++i)
      r.line().i(3, i).x(7).num(p.YValue[i], 12).end();
    r.blank();
  }
}

}  // namespace

void Echo_Soil_And_Loading() {
  const SoilLayers& s = pm.soil;
  OutputUnit& r = rep();
  // Clamped for the loop over the layers. The count line below prints the unclamped input value.
  const int nl = std::clamp(s.i_Number_of_Layers, 0, kMaxLayers);
  heading(23, "Soil and Rock Layering Information");
  r.line().text("The soil profile is modelled using ").i0(s.i_Number_of_Layers).text(" layers").end();
  r.blank();
  for (int c = 1; c <= nl; ++c) layer_block(c);
  // Negative when the lowest layer ends above the pile tip: a bottom at 38 with L = 40 prints
  // -2.00. Without layers the value is -L.
  const double below = nl >= 1 ? s.XLayerBottom[nl] - pm.pile.PileLength : -pm.pile.PileLength;
  r.line().text("   (Depth of lowest soil layer extends ").f(7, 2, below).text(" ").text(large())
      .text(" below pile tip)").end();
  r.blank();
  // The remaining blocks follow in the report in this fixed order: unit weight check, summary
  // table, modifiers, soil movements, loading type.
  unit_weight_check();
  soil_summary();
  py_modifiers();
  soil_movements();
  loading_type();
  // loading_type may raise input error 28, which stops the run. The later blocks are then not
  // written.
  if (stopped()) return;
  distributed_loads();
  // With LRFD the loading groups and combinations replace the pile-head loading table.
  if (pm.options.UseLRFD)
    Write_LRFD_Loading_Echo();
  else
    pile_head_loading();
  tip_shear();
  // tip_shear may raise input error 50. The p-y output depths are then neither checked nor
  // printed.
  if (stopped()) return;
  // Last block of the echo. Errors 29 and 30 raised in it return straight to the caller.
  py_output_depths();
}

}  // namespace kavro::echo
