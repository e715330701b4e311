/*
 * Writes the input deck of a single elastic hollow circular pile from the fields of `PileDeck`,
 * and reads results back from a finished report. `text` derives the section area and moment of
 * inertia from the diameter and wall. The option flags follow whether the optional blocks are
 * empty. `case_summary` takes each value by its label within one load case's summary. `pipe_EI`
 * gives the bending stiffness a test can compare against.
 */
#include "tests/support/pile_deck.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace kavro::test {

std::string PileDeck::text() const {
  // `d` is the inside diameter. For D = 24 and wall 0.5, d = 23, area = π/4 × 47 ≈ 36.91 and
  // inertia = π/64 × 51935 ≈ 2549.4.
  const double D = diameter, d = diameter - 2.0 * wall;
  const double area = std::numbers::pi / 4.0 * (D * D - d * d);
  const double inertia = std::numbers::pi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
  std::ostringstream s;
  // Up to 12 significant digits are written, so the derived area and inertia reach the deck with
  // little rounding.
  s.precision(12);
  // The TipShear, SoilMovement and PYModifiers flags and the PrintPYCurves flag are YES exactly
  // when the matching body is non-empty, which keeps each flag consistent with its block.
  s << "KAVROP7\nTITLE\nElastic pipe pile for a whole-run check\n\n\n\n\nOPTIONS\nUnits "
    << (units == Units::US ? "USCS" : units == Units::SI ? "SI" : "GENERAL") << "\nUseLRFD NO\nComputeKmatrix "
    << "NO\nUseTipShear " << (tip_shear.empty() ? "NO" : "YES") << "\nUseSoilMovement "
    << (soil_movements.empty() ? "NO" : "YES") << "\nUsePYModifiers " << (modifiers.empty() ? "NO" : "YES")
    << "\nComputeEIOnly NO\nLoading " << loading << "\nMaxIter " << max_iterations << "\nMaxDefl "
    << max_deflection << "\nTolerance " << tolerance << "\nIncrements " << increments << "\nPrintSummaryOnly "
    << (summary_only ? "YES" : "NO") << "\nPrintIncr 1\nPrintPYCurves " << (py_depths.empty() ? "NO" : "YES")
    << "\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n";
  s << "SECTIONS\n1\n1\n11\n" << length << "\n3\n" << modulus << "\n" << D << "\n" << D << "\n" << wall << "\n"
    << wall << "\n" << area << "\n" << area << "\n" << inertia << "\n" << inertia << "\n";
  s << "SOIL LAYERS\n" << soil;
  if (!tip_shear.empty()) s << "TIP SHEAR\n" << tip_shear;
  if (!batter_and_slope.empty()) s << "PILE BATTER AND SLOPE\n" << batter_and_slope;
  if (!modifiers.empty()) s << "GROUPEFF\n" << modifiers;
  // The load count comes first, then one line per load numbered from 1.
  s << "LOADING\n" << loads.size() << "\n";
  for (std::size_t k = 0; k < loads.size(); ++k)
    s << k + 1 << " " << loads[k].type << " " << loads[k].v1 << " " << loads[k].v2 << " " << loads[k].axial << " 1\n";
  // `distributed` carries its own count line, "0\n" by default.
  s << distributed;
  if (!soil_movements.empty()) s << "SOIL MOVEMENTS\n" << soil_movements;
  if (!py_depths.empty()) s << "DEPTHS OF PRINTED P-Y CURVES\n" << py_depths;
  s << "END\n";
  return s.str();
}

namespace {

double value_after(const std::string& text, const std::string& label, std::size_t from, std::size_t to) {
  const auto p = text.find(label, from);
  // A label found beyond `to` belongs to a later case and gives NaN. With `to` equal to npos the
  // search runs to the end of the report. If no number follows the label, `strtod` gives 0.
  if (p == std::string::npos || p > to) return std::nan("");
  return std::strtod(text.c_str() + p + label.size(), nullptr);
}

}  // namespace

CaseSummary case_summary(const std::string& report, int k) {
  // The colon in the heading keeps case 1 from matching "No. 10:".
  const std::string head = "Output Summary for Load Case No. " + std::to_string(k) + ":";
  const auto from = report.find(head);
  // The summary of case `k` runs up to the next summary heading, or to the end for the last case.
  const auto to = from == std::string::npos ? from : report.find("Output Summary for Load Case No.", from + 1);
  CaseSummary c{};
  auto v = [&](const char* label) {
    return from == std::string::npos ? std::nan("") : value_after(report, label, from, to);
  };
  c.head_deflection = v("Pile-head deflection             = ");
  c.head_slope = v("Computed slope at pile head      = ");
  c.max_moment = v("Maximum bending moment           = ");
  c.max_shear = v("Maximum shear force              = ");
  c.max_moment_depth = v("Depth of maximum bending moment  = ");
  c.max_shear_depth = v("Depth of maximum shear force     = ");
  const double it = v("Number of iterations             = ");
  // A missing iteration count becomes -1.
  c.iterations = std::isnan(it) ? -1 : static_cast<int>(it);
  return c;
}

double pipe_EI(const PileDeck& d) {
  // SI dimensions are in millimetres and are scaled to metres: D = 610 becomes 0.61. US and
  // Generic values are left as given.
  const double scale = d.units == Units::SI ? 1e-3 : 1.0;  // mm to m
  const double D = d.diameter * scale, in = (d.diameter - 2.0 * d.wall) * scale;
  return d.modulus * std::numbers::pi / 64.0 * (std::pow(D, 4) - std::pow(in, 4));
}

}  // namespace kavro::test
