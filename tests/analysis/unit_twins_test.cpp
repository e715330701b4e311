// The same pile, soil and loads written in US customary units and in SI
// units (converted exactly) give the same response: every p-y model is the
// same function of the soil in both systems, and both runs converge at the
// recommended tolerance of their system (1E-5 in, 2.54E-7 m).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_kgo.h"

using kavro::test::run_kgo;

namespace {

// Exact factors from US customary to SI units of the input file.
constexpr double kFtToM = 0.3048;
// The SI deck gives section dimensions in millimetres (areas in mm², inertias in mm⁴) but lengths
// and depths in metres.
constexpr double kInToMm = 25.4;
// Exact factor for pound-force to kilonewtons.
constexpr double kLbToKN = 4.4482216152605e-3;
constexpr double kPsiToKPa = 6.894757293168361;
// One square foot holds 144 square inches, so psf is psi divided by 144.
constexpr double kPsfToKPa = kPsiToKPa / 144.0;
// Unit weights go from lb/ft³ to kN/m³; for example, 50 pcf gives about 7.854 kN/m³.
constexpr double kPcfToKNPerM3 = kLbToKN / (kFtToM * kFtToM * kFtToM);
// Subgrade moduli go from lb/in³ to kN/m³, since one inch is 0.0254 m.
constexpr double kPciToKNPerM3 = kLbToKN / (0.0254 * 0.0254 * 0.0254);
// Moments go from in-lb to kN-m; for example, 1.0e6 in-lb gives about 112.99 kN-m.
constexpr double kInLbToKNm = kLbToKN * 0.0254;

// What a property value is, for its conversion.
enum class Q { Gamma, Strength, Modulus, Plain };

// Converts one soil property by its kind: unit weight (pcf), strength (psf) or modulus (pci).
// Plain values such as strains, friction angles and J stay the same in both systems.
double to_si(Q q, double v) {
  switch (q) {
    case Q::Gamma: return v * kPcfToKNPerM3;
    case Q::Strength: return v * kPsfToKPa;
    case Q::Modulus: return v * kPciToKNPerM3;
    case Q::Plain: return v;
  }
  return v;
}

// code selects the p-y model. kinds[k] gives the conversion for column k of both property lines,
// so kinds must be at least as long as top and bottom.
struct Layer {
  int code;
  double top_ft, bottom_ft;
  std::vector<Q> kinds;
  std::vector<double> top, bottom;  // property lines in US customary units
};

// type 1 converts v2 as a moment; type 2 writes v2 unchanged, because a slope in radians has no
// units.
struct Load {
  int type;
  double v1, v2;  // types 1 and 2: shear (lb) and moment (in-lb) or slope (rad)
};

// Ten significant digits keep the rounding of each converted value near 5e-10 relative, far inside
// the 0.002 tolerance of the comparison.
std::string num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

// Builds one input deck. The US and SI decks differ only in their Units line, MaxDefl (100 in
// against 2.54 m), Tolerance and the converted numbers.
std::string deck(bool si, const std::vector<Layer>& layers, const std::vector<Load>& loads, bool cyclic = false) {
  std::ostringstream d;
  d << "KAVROP7\nTITLE\nUnit twin\n\n\n\n\nOPTIONS\n" << (si ? "Units SI" : "Units USCS")
    << "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
       "ComputeEIOnly NO\n"
    << (cyclic ? "Loading CYCLIC   100" : "Loading STATIC     1") << "\nMaxIter 100\nMaxDefl "
    << (si ? "2.54" : "100.0") << "\nTolerance " << (si ? "2.54E-7" : "1.0E-5")
    << "\nIncrements 100\nPrintSummaryOnly NO\nPrintIncr 1\nPrintPYCurves NO\nComputeInteraction NO\n"
       "ComputePushover NO\nComputePileBuckling NO\n";
  // An elastic steel pipe, 24 in by 0.5 in, 60 ft long.
  const double L = 60.0, E = 29.0e6, D = 24.0, t = 0.5, A = 36.914, I = 2549.35;
  // 645.16 mm² per in². Inertias take this factor twice.
  const double mm2 = kInToMm * kInToMm;
  // E goes from psi to kPa: 29e6 psi is about 1.999e8 kPa.
  d << "SECTIONS\n1\n1\n11\n" << num(si ? L * kFtToM : L) << "\n3\n" << num(si ? E * kPsiToKPa : E) << "\n";
  for (double v : {D, D, t, t}) d << num(si ? v * kInToMm : v) << "\n";
  for (double v : {A, A}) d << num(si ? v * mm2 : v) << "\n";
  for (double v : {I, I}) d << num(si ? v * mm2 * mm2 : v) << "\n";
  // Each layer line holds the model code and its top and bottom depth, then the top and bottom
  // property lines.
  d << "SOIL LAYERS\n" << layers.size() << "\n";
  for (const Layer& l : layers) {
    d << l.code << " " << num(si ? l.top_ft * kFtToM : l.top_ft) << " "
      << num(si ? l.bottom_ft * kFtToM : l.bottom_ft) << "\n";
    // Writes the top line, then the bottom line. Each value is converted by the kind at the same
    // index.
    for (const auto* line : {&l.top, &l.bottom}) {
      for (std::size_t k = 0; k < line->size(); ++k)
        d << " " << num(si ? to_si(l.kinds[k], (*line)[k]) : (*line)[k]);
      d << "\n";
    }
  }
  d << "LOADING\n" << loads.size() << "\n";
  // Load cases are numbered from 1, which matches the case number that summary_value looks for.
  for (std::size_t k = 0; k < loads.size(); ++k) {
    const Load& p = loads[k];
    // v1 is always a shear force, so it always converts from lb to kN.
    const double v1 = si ? p.v1 * kLbToKN : p.v1;
    const double v2 = si && p.type == 1 ? p.v2 * kInLbToKNm : p.v2;
    d << k + 1 << " " << p.type << " " << num(v1) << " " << num(v2) << " 0.0 1\n";
  }
  d << "0\nEND\n";
  return d.str();
}

// The value after "=" on the summary line `label` of load case k.
double summary_value(const std::string& report, int k, const std::string& label) {
  // The trailing colon keeps case 1 from matching the heading of case 10.
  const std::string head = "Output Summary for Load Case No. " + std::to_string(k) + ":";
  const auto at = report.find(head);
  // A missing heading or label gives NaN, so the ratio checks below fail instead of passing.
  if (at == std::string::npos) return NAN;
  const auto line = report.find(label, at);
  if (line == std::string::npos) return NAN;
  // stod skips blanks after '=' and stops at the first character that is not part of the number.
  return std::stod(report.substr(report.find('=', line) + 1));
}

// One soil profile to run in both systems. The name labels failures, and cyclic selects the
// loading line.
struct Twin {
  const char* name;
  std::vector<Layer> layers;
  bool cyclic = false;
};

TEST(UnitTwins, EveryModelGivesTheSameResponseInBothUnitSystems) {
  using enum Q;
  const std::vector<Q> clay3 = {Gamma, Strength, Plain}, clay4k = {Gamma, Strength, Plain, Modulus};
  const std::vector<Q> clayJ = {Gamma, Strength, Plain, Plain}, sand = {Gamma, Plain, Modulus};
  const std::vector<Q> silt = {Gamma, Strength, Plain, Plain, Modulus}, subgrade = {Gamma, Modulus};
  const std::vector<Twin> twins = {
      {"soft clay", {{1, 0, 70, clay3, {50, 300, 0.02}, {55, 900, 0.01}}}},
      {"soft clay, default strain", {{1, 0, 70, clay3, {50, 450, 0}, {55, 1100, 0}}}},
      {"soft clay with J", {{15, 0, 70, clayJ, {50, 300, 0.02, 0.25}, {55, 900, 0.01, 0.5}}}},
      {"stiff clay with free water", {{2, 0, 70, clay4k, {62, 1500, 0.007, 500}, {65, 3000, 0.005, 1000}}}},
      {"stiff clay with free water, defaults", {{2, 0, 70, clay4k, {62, 1500, 0, 0}, {65, 3000, 0, 0}}}},
      {"stiff clay without free water", {{3, 0, 70, clay3, {115, 2000, 0.007}, {120, 3500, 0.005}}}},
      {"stiff clay with k", {{4, 0, 70, clay4k, {115, 2000, 0.007, 600}, {120, 3500, 0.005, 1200}}}},
      {"Reese sand above the water table, default k", {{5, 0, 70, sand, {115, 34, 0}, {120, 36, 0}}}},
      {"Reese sand, submerged", {{5, 0, 70, sand, {60, 32, 60}, {64, 35, 90}}}},
      {"API sand above the water table, default k", {{6, 0, 70, sand, {115, 35, 0}, {120, 37, 0}}}},
      {"API sand, submerged, default k", {{6, 0, 70, sand, {60, 31, 0}, {64, 38, 0}}}},
      {"cemented silt", {{11, 0, 70, silt, {110, 500, 30, 0.005, 0}, {115, 800, 32, 0.005, 0}}}},
      {"cemented silt with k", {{11, 0, 70, silt, {110, 500, 30, 0.005, 400}, {115, 800, 32, 0.005, 800}}}},
      {"elastic subgrade", {{13, 0, 70, subgrade, {110, 150}, {110, 400}}}},
      {"soft clay over sand", {{1, 0, 12, clay3, {50, 300, 0.02}, {52, 400, 0.02}},
                               {5, 12, 70, sand, {62, 33, 0}, {64, 36, 0}}}},
      {"soft clay, cyclic", {{1, 0, 70, clay3, {50, 300, 0.02}, {55, 900, 0.01}}}, true},
      {"soft clay with J, cyclic", {{15, 0, 70, clayJ, {50, 300, 0.02, 0.25}, {55, 900, 0.01, 0.5}}}, true},
      {"stiff clay without free water, cyclic", {{3, 0, 70, clay3, {115, 2000, 0.007}, {120, 3500, 0.005}}}, true},
      {"Reese sand, cyclic", {{5, 0, 70, sand, {115, 34, 0}, {120, 36, 0}}}, true},
  };
  // Four cases: shears of 5000 and 30000 lb alone, 80000 lb with a 1.0e6 in-lb moment, and a type
  // 2 case of 50000 lb with a zero slope.
  const std::vector<Load> loads = {{1, 5000, 0}, {1, 30000, 0}, {1, 80000, 1.0e6}, {2, 50000, 0}};
  for (const Twin& t : twins) {
    SCOPED_TRACE(t.name);
    const auto us = run_kgo(deck(false, t.layers, loads, t.cyclic));
    const auto si = run_kgo(deck(true, t.layers, loads, t.cyclic));
    // An ASSERT returns from the whole test, so one crash skips every twin after it.
    ASSERT_FALSE(us.crashed || si.crashed);
    // Both converge (warnings, which are per unit system, are allowed).
    EXPECT_LE(us.status, 0);
    EXPECT_LE(si.status, 0);
    // A run that did not converge has no summary worth comparing, so the test moves on to the next
    // twin.
    if (us.status > 0 || si.status > 0) continue;
    for (int k = 1; k <= static_cast<int>(loads.size()); ++k) {
      // The US deflection in inches becomes metres, to compare with the SI run's value.
      const double y_us = summary_value(us.report, k, "Pile-head deflection") * 0.0254;
      const double y_si = summary_value(si.report, k, "Pile-head deflection");
      const double m_us = summary_value(us.report, k, "Maximum bending moment") * kInLbToKNm;
      const double m_si = summary_value(si.report, k, "Maximum bending moment");
      // The ratio must lie within 0.2%; for example, a US deflection of 0.0100 m accepts an SI one
      // from 0.00998 to 0.01002 m.
      EXPECT_NEAR(y_si / y_us, 1.0, 0.002) << "load case " << k << ": " << y_us << " m against " << y_si << " m";
      EXPECT_NEAR(m_si / m_us, 1.0, 0.002) << "load case " << k << ": " << m_us << " kN-m against " << m_si;
    }
  }
}

}  // namespace
