// Whole nonlinear analyses against an independent reference: for each p-y
// model (soft clay with and without J, the three stiff clays, Reese and API
// sand, weak rock and vuggy limestone, Piedmont soil by each field test,
// loess, liquefied sand, cemented silt, curves given point by point and the
// elastic subgrade), a 24-in (609.6-mm) elastic steel pipe 60 ft (18.288 m)
// long in that soil, alone or layered, pushed by head shears from the
// initial branch of the curves to their ultimate branch near the head, static
// and cyclic, in US customary and SI units. The head
// deflection, the largest moment and its depth must equal those of the
// reference beam-column (tests/support/reference_pile.h) with p-y curves
// written from the published formulas (tests/support/reference_py.h). Both
// discretise the pile alike, so the only differences left are the iteration
// tolerance and the printed digits.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/pile_deck.h"
#include "tests/support/reference_pile.h"
#include "tests/support/reference_py.h"
#include "tests/support/run_kgo.h"

namespace kavro::test {
namespace {

namespace ref = kavro::reference;

// ------------------------------------------------------------ soil profiles

// Kinds of the values of a layer line, for the unit conversions.
enum Kind { G, C, Q, K, E, N };  // unit weight, soil strength, rock strength, subgrade, modulus, plain

struct Layer {
  int code;
  double top_ft, bottom_ft;
  std::vector<double> top, bottom;  // US customary deck values (pcf, psf, psi, pci)
  // Curves given point by point (code 14) at the top and the bottom of the
  // layer: (y in, p lb/in), from (0, 0).
  std::vector<std::pair<double, double>> top_curve = {}, bottom_curve = {};
};

std::vector<Kind> kinds_of(int code) {
  switch (code) {
    case 1: case 3: return {G, C, N};
    case 2: case 4: return {G, C, N, K};
    case 15: return {G, C, N, N};
    case 7: return {G};
    case 9: return {G, Q};
    case 10: return {G, N, N, Q, Q, Q};
    case 12: return {G, Q};
    case 5: case 6: return {G, N, K};
    case 8: return {G, Q, E, N, N};
    case 13: return {G, K};
    case 11: return {G, C, N, N, K};
    case 14: return {G};
    default: return {};
  }
}

constexpr double kFt = 0.3048, kIn = 0.0254, kLb = 0.0044482216152605;

// US deck value to SI deck value.
double to_si(Kind k, double v) {
  switch (k) {
    case G: return v * kLb / std::pow(kFt, 3);
    case C: return v * kLb / (kFt * kFt);
    case Q: case E: return v * kLb / (kIn * kIn);
    case K: return v * kLb / std::pow(kIn, 3);
    default: return v;
  }
}

// Deck value to computation units.
double to_computation(Units u, Kind k, double v) {
  if (u != Units::US) return v;
  return k == G ? v / 1728.0 : k == C ? v / 144.0 : v;
}

// A curve given point by point, in computation units (US customary: in and
// lb/in; SI: m and kN/m).
std::vector<std::pair<double, double>> curve_in(const std::vector<std::pair<double, double>>& us, Units u) {
  auto c = us;
  if (u == Units::SI)
    for (auto& [y, p] : c) y *= kIn, p *= kLb / kIn;
  return c;
}

std::string soil_text(const std::vector<Layer>& layers, Units u) {
  std::ostringstream s;
  s.precision(12);
  s << layers.size() << "\n";
  for (const Layer& L : layers) {
    const double f = u == Units::SI ? kFt : 1.0;
    s << L.code << " " << L.top_ft * f << " " << L.bottom_ft * f << "\n";
    const auto kinds = kinds_of(L.code);
    const std::vector<std::pair<double, double>>* curves[] = {&L.top_curve, &L.bottom_curve};
    int side = 0;
    for (const auto* vals : {&L.top, &L.bottom}) {
      for (std::size_t i = 0; i < vals->size(); ++i) s << " " << (u == Units::SI ? to_si(kinds[i], (*vals)[i]) : (*vals)[i]);
      if (L.code == 14) {
        const auto c = curve_in(*curves[side], u);
        s << " " << c.size() << "\n";
        for (const auto& [y, p] : c) s << y << " " << p << "\n";
      } else {
        s << "\n";
      }
      ++side;
    }
  }
  return s.str();
}

// Depths of a layer's top and bottom below the head, in computation units.
std::pair<double, double> extent(const Layer& L, Units u) {
  const double f = u == Units::SI ? kFt : 12.0;
  return {L.top_ft * f, L.bottom_ft * f};
}

// Values of a layer at depth x below the head, in computation units.
std::vector<double> values_at(const Layer& L, Units u, double x) {
  const auto [top, bottom] = extent(L, u);
  const double t = (x - top) / (bottom - top);
  const auto kinds = kinds_of(L.code);
  std::vector<double> v(kinds.size());
  for (std::size_t i = 0; i < v.size(); ++i)
  {
    const double us = L.top[i] + t * (L.bottom[i] - L.top[i]);
    v[i] = to_computation(u, kinds[i], u == Units::SI ? to_si(kinds[i], us) : us);
  }
  return v;
}

struct Family {
  const char* name;
  std::vector<Layer> layers;  // from the ground surface at the pile head down, touching
  std::string loading;              // "STATIC     1", "CYCLIC   100": the type and the number of cycles
  std::vector<double> shears_kips;  // head shears, free head
  // Convergence tolerance (in): soft clay's finite modulus at rest makes a
  // node near zero deflection alternate by about 1e-6 in, so its runs stop at
  // a looser tolerance.
  double tolerance_in = 1e-7;
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

// The layer holding depth x: the lower one at an interface.
const Layer& layer_at(const Family& f, Units u, double x) {
  for (std::size_t i = 0; i + 1 < f.layers.size(); ++i)
    if (x < extent(f.layers[i], u).second) return f.layers[i];
  return f.layers.back();
}

// The vertical effective stress at depth x below the ground surface (at the
// head): the unit weight integrated through the layers above.
double effective_stress(const Family& f, Units u, double x) {
  double s = 0.0;
  for (const Layer& L : f.layers) {
    const auto [top, bottom] = extent(L, u);
    if (x <= top) break;
    const double e = std::min(x, bottom);
    s += 0.5 * (values_at(L, u, top)[0] + values_at(L, u, e)[0]) * (e - top);
  }
  return s;
}

// The equivalent depth of the top of each layer below the first whose model
// takes the layering correction (Georgiadis, 1983, "Development of p-y curves
// for layered soils", Geotechnical Practice in Offshore Engineering, ASCE):
// the depth at which the layer's own soil, from the ground surface down, has
// the ultimate resistance of all the layers above it. The resistance above
// is summed as the program does, by the trapezoid rule over the nodes of each
// layer (h apart, from the head); a cemented silt layer then integrates its
// own ultimate resistance, with the properties of its first node and without
// the caps of the flow limits, in 500 steps to the depth where the wedge of
// the sand would meet the flow, and beyond that with the deep resistance.
// Below rock, Piedmont soil or an elastic subgrade the program takes no
// correction: the equivalent top is the true one. NaN where no correction applies.
std::vector<double> equivalent_tops(const Family& f, Units u, double b, double h);

// The reference curve at depth x (head at the ground surface), with the
// equivalent depths of the layer tops.
std::unique_ptr<ref::Curve> curve_at(const Family& f, Units u, double b, double x, const std::vector<double>& zeq) {
  const Layer& layer = layer_at(f, u, x);
  const std::size_t index = static_cast<std::size_t>(&layer - f.layers.data());
  const bool first = &layer == &f.layers.front();
  const auto v = values_at(layer, u, x);
  const bool cyclic = f.loading.rfind("CYCLIC", 0) == 0;
  const double cycles = std::stod(f.loading.substr(6));
  const double z = x;
  const double gamma_avg = x > 0.0 ? effective_stress(f, u, x) / x : v[0];
  switch (layer.code) {
    case 1: return std::make_unique<ref::SoftClay>(v[1], v[0], v[2], b, z, cyclic);
    case 15: return std::make_unique<ref::SoftClay>(v[1], v[0], v[2], b, z, cyclic, v[3]);
    case 3: return std::make_unique<ref::StiffClayDry>(v[1], v[0], v[2], b, z, cyclic, cycles);
    case 4: return std::make_unique<ref::StiffClayDry>(v[1], v[0], v[2], b, z, cyclic, cycles, v[3]);
    case 13: return std::make_unique<ref::Linear>(v[1] * b);
    case 9: return std::make_unique<ref::VuggyLimestone>(v[1], b);
    case 10: {  // the test named by the layer's top line: its value of the four
      const int test = static_cast<int>(layer.top[1]);
      const double psi = u == Units::SI ? kLb / (kIn * kIn) : 1.0, inch = u == Units::SI ? kIn : 1.0;
      return std::make_unique<ref::Piedmont>(ref::Piedmont::modulus(test, v[1 + test], psi, inch), b);
    }
    case 12: return std::make_unique<ref::Loess>(v[1], b, x, cycles, u == Units::SI ? 0.117 * kIn : 0.117);
    case 7: {
      // The depth in metres; below another layer, the depth of the same
      // vertical effective stress in a soil of 10 kN/m3.
      const double m = u == Units::SI ? 1.0 : kIn;
      const double ten = u == Units::SI ? 10.0 : 10.0 / (kLb / std::pow(kIn, 3));  // 10 kN/m3 in pci
      const double zl = first ? z * m : effective_stress(f, u, x) / ten * m;
      return std::make_unique<ref::LiquefiedSand>(b * m, zl, 1000.0 * m, u == Units::SI ? 1.0 : kLb / kIn);
    }
    case 11: {
      const double k = v[4] > 0.0 ? v[4] : ref::CementedSilt::default_k(v[1], gamma_avg, v[2], cyclic, u == Units::SI);
      const double zc = first ? z : x - extent(layer, u).first + zeq[index];
      return std::make_unique<ref::CementedSilt>(v[1], v[2], gamma_avg, b, zc, z, k, cyclic);
    }
    case 14: {
      const auto [top, bottom] = extent(layer, u);
      return std::make_unique<ref::UserCurves>(curve_in(layer.top_curve, u), curve_in(layer.bottom_curve, u),
                                               (x - top) / (bottom - top));
    }
    case 2: {
      const double ca = 0.5 * (values_at(layer, u, 0.0)[1] + v[1]);  // average strength above x
      return std::make_unique<ref::StiffClayWet>(v[1], ca, v[0], v[2], v[3], b, z, cyclic);
    }
    case 5: return std::make_unique<ref::ReeseSand>(v[1], v[0], b, z, v[2], cyclic);
    case 6: return std::make_unique<ref::ApiSand>(v[1], v[0], b, z, v[2], cyclic);
    case 8: return std::make_unique<ref::WeakRock>(v[1], v[3], v[2], v[4], b, z + 1e-8);
    default: return nullptr;
  }
}

std::vector<double> equivalent_tops(const Family& f, Units u, double b, double h) {
  std::vector<double> zeq(f.layers.size(), std::nan(""));
  const bool cyclic = f.loading.rfind("CYCLIC", 0) == 0;
  double F = 0.0;  // ultimate resistance (force) of the layers above
  bool rock_above = false;
  for (std::size_t L = 0; L < f.layers.size(); ++L) {
    const Layer& layer = f.layers[L];
    const auto [top, bottom] = extent(layer, u);
    // The nodes of the layer: from the first at or below its top to the last above its bottom.
    const int first = static_cast<int>(std::ceil(top / h - 1e-9));
    const int last = L + 1 == f.layers.size() ? static_cast<int>(std::lround(bottom / h))
                                              : static_cast<int>(std::ceil(bottom / h - 1e-9)) - 1;
    const double x1 = first * h;
    if (L > 0 && layer.code == 11 && rock_above) {
      zeq[L] = top;
    } else if (L > 0 && layer.code == 11) {
      const auto v = values_at(layer, u, x1);
      const double c = v[1], gamma = effective_stress(f, u, x1) / x1, phi = v[2] * std::numbers::pi / 180.0;
      const double alpha = phi / 2.0, beta = std::numbers::pi / 4.0 + alpha, K0 = 0.4;
      const double tb = std::tan(beta), ta = std::tan(alpha), Ka = std::pow(std::tan(std::numbers::pi / 4.0 - alpha), 2);
      // The wedge resistance of the sand as gamma b^2 (C1 (z/b)^2 + C2 z/b), the flow as C3 gamma b z.
      const double C1 = tb * (ta * tb * tb + K0 * (std::tan(phi) * std::sin(beta) * (1.0 + 1.0 / std::cos(alpha)) - ta));
      const double C2 = tb * tb - Ka, C3 = std::pow(tb, 6) + K0 * std::tan(phi) * std::pow(tb, 4) - Ka;
      const double xt = (C3 - C2) * b / C1, step = xt / 500.0;
      double sum = 0.0, previous = 0.0, z = 0.0, found = std::nan("");
      for (int k = 1; k <= 500 && std::isnan(found); ++k) {
        z = k * step;
        const double r = z / b;
        const double pk = (gamma * b + 0.5 * c) * z + ref::ReeseSand::A_factor(r, cyclic) * gamma * b * b * (C1 * r * r + C2 * r) + 3.0 * b * c;
        previous = sum;
        sum += pk * step;
        if (sum > F) found = z - step * (sum - F) / (sum - previous);
      }
      zeq[L] = !std::isnan(found) ? found : xt + (F - sum) / (0.88 * C3 * gamma * b * x1 + 9.0 * b * c);
    }
    // This layer's share of the resistance for the layers below: soft clay's
    // static pu at its nodes. Other models above a corrected layer are not
    // modelled here: the depth becomes NaN and the reference fails.
    const int code = layer.code;
    rock_above = rock_above || code == 8 || code == 9 || code == 10 || code == 13 || code == 16;
    if (code != 1) {
      F = std::nan("");
      continue;
    }
    for (int m = first + 1; m <= last; ++m) {
      auto pu = [&](double x) {
        const auto v = values_at(layer, u, x);
        return ref::SoftClay(v[1], x > 0.0 ? effective_stress(f, u, x) / x : v[0], v[2], b, x, false).pu;
      };
      F += 0.5 * (pu((m - 1) * h) + pu(m * h)) * h;
    }
  }
  return zeq;
}

const std::vector<Family>& families() {
  static const std::vector<Family> f = {
      // Matlock soft clay: c from 400 to 1200 psf; Xr about 16 ft at the top,
      // the 9cb flow limit below it.
      {"SoftClayStatic", {{1, 0.0, 60.0, {50.0, 400.0, 0.01}, {50.0, 1200.0, 0.01}}}, "STATIC     1", {10, 40, 90}, 4e-5},
      // Very soft clay under cyclic load: Xr falls under its 2.5b floor near the
      // head, where the curve degrades below 0.72 pu beyond 3 y50.
      {"SoftClayCyclic", {{1, 0.0, 60.0, {40.0, 40.0, 0.005}, {40.0, 900.0, 0.005}}}, "CYCLIC   100", {5, 20, 40}, 4e-5},
      // Soft clay with a J of 0.25 instead of Matlock's 0.5.
      {"SoftClayJStatic", {{15, 0.0, 60.0, {50.0, 400.0, 0.01, 0.25}, {50.0, 1200.0, 0.01, 0.25}}}, "STATIC     1", {10, 40, 80}, 4e-5},
      {"StiffClayDryStatic", {{3, 0.0, 60.0, {60.0, 1000.0, 0.007}, {60.0, 3000.0, 0.005}}}, "STATIC     1", {20, 80, 160}},
      {"StiffClayDryCyclic", {{3, 0.0, 60.0, {60.0, 1000.0, 0.007}, {60.0, 3000.0, 0.005}}}, "CYCLIC   100", {20, 80, 220}},
      // Stiff clay without free water whose initial modulus k z caps the curve near the head.
      {"StiffClayWithKStatic", {{4, 0.0, 60.0, {60.0, 1000.0, 0.007, 300.0}, {60.0, 3000.0, 0.005, 300.0}}}, "STATIC     1", {20, 80, 160}},
      {"StiffClayWetStatic", {{2, 0.0, 60.0, {55.0, 800.0, 0.007, 500.0}, {55.0, 2400.0, 0.005, 1000.0}}}, "STATIC     1", {10, 30, 70}},
      {"StiffClayWetCyclic", {{2, 0.0, 60.0, {55.0, 800.0, 0.002, 500.0}, {55.0, 2400.0, 0.002, 1000.0}}}, "CYCLIC   100", {10, 20, 25}},
      {"ReeseSandStatic", {{5, 0.0, 60.0, {62.0, 36.0, 90.0}, {62.0, 36.0, 90.0}}}, "STATIC     1", {10, 50, 120}},
      {"ReeseSandCyclic", {{5, 0.0, 60.0, {62.0, 32.0, 60.0}, {62.0, 32.0, 60.0}}}, "CYCLIC   100", {10, 40, 90}},
      {"ApiSandStatic", {{6, 0.0, 60.0, {58.0, 34.0, 80.0}, {58.0, 34.0, 80.0}}}, "STATIC     1", {10, 50, 120}},
      {"ApiSandCyclic", {{6, 0.0, 60.0, {58.0, 30.0, 50.0}, {58.0, 30.0, 50.0}}}, "CYCLIC   100", {10, 40, 90}},
      // Vuggy limestone, qu 3000 psi: loads that keep the rock below its breaking deflection.
      {"VuggyLimestone", {{9, 0.0, 60.0, {80.0, 3000.0}, {80.0, 3000.0}}}, "STATIC     1", {50, 200, 400}},
      // Piedmont residual soil from the standard penetration test, N60 from 10 to 40.
      {"PiedmontSPT", {{10, 0.0, 60.0, {65.0, 1.0, 10.0, 0.0, 0.0, 0.0}, {65.0, 1.0, 40.0, 0.0, 0.0, 0.0}}}, "STATIC     1", {10, 40, 130}},
      // The same soil from the cone, the dilatometer and the pressuremeter.
      {"PiedmontCPT", {{10, 0.0, 60.0, {65.0, 2.0, 0.0, 300.0, 0.0, 0.0}, {65.0, 2.0, 0.0, 1100.0, 0.0, 0.0}}}, "STATIC     1", {10, 40, 130}},
      {"PiedmontDMT", {{10, 0.0, 60.0, {65.0, 3.0, 0.0, 0.0, 3000.0, 0.0}, {65.0, 3.0, 0.0, 0.0, 11000.0, 0.0}}}, "STATIC     1", {10, 40, 130}},
      {"PiedmontPMT", {{10, 0.0, 60.0, {65.0, 4.0, 0.0, 0.0, 0.0, 1000.0}, {65.0, 4.0, 0.0, 0.0, 0.0, 3800.0}}}, "STATIC     1", {10, 40, 130}},
      {"Loess", {{12, 0.0, 60.0, {70.0, 60.0}, {70.0, 180.0}}}, "STATIC     1", {10, 40, 80}},
      // Loess below soft clay: the cone resistance interpolated in its own layer, no layering correction.
      {"LoessUnderClay", {{1, 0.0, 10.5, {55.0, 400.0, 0.005}, {55.0, 600.0, 0.005}}, {12, 10.5, 60.0, {70.0, 100.0}, {70.0, 180.0}}}, "STATIC     1", {10, 40, 100}},
      // Ten cycles: the resistance falls by 1 + 0.24 ln 10 at every depth.
      {"LoessCyclic", {{12, 0.0, 60.0, {70.0, 60.0}, {70.0, 180.0}}}, "CYCLIC    10", {10, 30, 55}},
      // Liquefied sand from the surface, its curves stiffening with depth, on
      // an elastic subgrade (the sand alone offers no resistance at rest).
      {"LiquefiedSand", {{7, 0.0, 14.7, {55.0}, {55.0}}, {13, 14.7, 60.0, {60.0, 100.0}, {60.0, 300.0}}}, "STATIC     1", {5, 30, 90}},
      // A crust of API sand over liquefied sand, whose curves take the depth of
      // the same vertical effective stress in a 10 kN/m3 soil.
      {"LiquefiedSandUnderCrust",
       {{6, 0.0, 5.1, {115.0, 36.0, 90.0}, {115.0, 36.0, 90.0}}, {7, 5.1, 18.9, {50.0}, {55.0}}, {13, 18.9, 60.0, {60.0, 100.0}, {60.0, 300.0}}},
       "STATIC     1", {10, 40, 80}},
      // Cemented silt with its subgrade modulus given, and with the default of
      // the program (cyclic: 100 pci for its c and 60 pci for its phi below the water table).
      {"CementedSiltStatic", {{11, 0.0, 60.0, {60.0, 300.0, 32.0, 0.005, 150.0}, {60.0, 900.0, 34.0, 0.005, 150.0}}}, "STATIC     1", {10, 40, 100}},
      // Cemented silt below soft clay: its curves start from the equivalent
      // depth of the resistance of the clay above.
      {"CementedSiltUnderClay",
       {{1, 0.0, 10.5, {55.0, 400.0, 0.005}, {55.0, 600.0, 0.005}}, {11, 10.5, 60.0, {60.0, 500.0, 32.0, 0.005, 150.0}, {60.0, 900.0, 34.0, 0.005, 150.0}}},
       "STATIC     1", {10, 40, 100}},
      {"CementedSiltUnderClayCyclic",
       {{1, 0.0, 10.5, {55.0, 400.0, 0.005}, {55.0, 600.0, 0.005}}, {11, 10.5, 60.0, {60.0, 500.0, 32.0, 0.005, 0.0}, {60.0, 900.0, 34.0, 0.005, 0.0}}},
       "CYCLIC   100", {10, 50, 130}},
      // Below Piedmont soil the program takes the true depth.
      {"CementedSiltUnderPiedmont",
       {{10, 0.0, 10.5, {65.0, 2.0, 0.0, 300.0, 0.0, 0.0}, {65.0, 2.0, 0.0, 400.0, 0.0, 0.0}}, {11, 10.5, 60.0, {60.0, 500.0, 32.0, 0.005, 150.0}, {60.0, 900.0, 34.0, 0.005, 150.0}}},
       "STATIC     1", {10, 40, 130}},
      {"CementedSiltCyclic", {{11, 0.0, 60.0, {60.0, 300.0, 32.0, 0.005, 0.0}, {60.0, 900.0, 34.0, 0.005, 0.0}}}, "CYCLIC   100", {10, 40, 100}},
      // Curves given point by point at 0, 20 and 60 ft, blended by depth in two layers.
      {"UserCurves",
       {{14, 0.0, 20.0, {60.0}, {60.0}, {{0, 0}, {0.1, 200}, {0.4, 500}, {1, 700}, {1.5, 750}}, {{0, 0}, {0.1, 800}, {0.4, 1600}, {1, 2200}, {1.5, 2400}}},
        {14, 20.0, 60.0, {60.0}, {60.0}, {{0, 0}, {0.05, 800}, {0.3, 2400}, {1, 3500}}, {{0, 0}, {0.05, 1500}, {0.3, 4000}, {1, 5000}}}},
       "STATIC     1", {10, 50, 130}},
      {"ElasticSubgrade", {{13, 0.0, 60.0, {60.0, 50.0}, {60.0, 400.0}}}, "STATIC     1", {20, 100}},
      // Weak rock: the resistance grows to three widths into the rock, then holds.
      {"WeakRock", {{8, 0.0, 60.0, {70.0, 400.0, 60000.0, 40.0, 0.0005}, {70.0, 400.0, 60000.0, 40.0, 0.0005}}}, "STATIC     1", {100, 300, 500}},
  };
  return f;
}

// ------------------------------------------------------------------ checks

PileDeck deck_for(const Family& f, Units u) {
  PileDeck d;
  d.units = u;
  d.loading = f.loading;
  {
    std::ostringstream t;
    t << (u == Units::SI ? f.tolerance_in * kIn : f.tolerance_in);
    d.tolerance = t.str();
  }
  if (u == Units::SI) {
    d.length = 60.0 * kFt;
    d.diameter = 609.6;
    d.wall = 12.7;
    d.modulus = 29.0e6 * kLb / (kIn * kIn);
    d.max_deflection = 2.54;
  }
  d.soil = soil_text(f.layers, u);
  for (double v : f.shears_kips) d.loads.push_back({1, u == Units::SI ? v * 1000.0 * kLb : v * 1000.0, 0.0, 0.0});
  return d;
}

ref::PileResponse reference_for(const Family& f, const PileDeck& d, const HeadLoad& load) {
  ref::PileProblem p;
  const bool si = d.units == Units::SI;
  p.length = si ? d.length : d.length * 12.0;
  p.increments = d.increments;
  p.EI = pipe_EI(d);
  p.head = load.type;
  p.v1 = load.v1;
  p.v2 = load.v2;
  const double b = si ? d.diameter / 1000.0 : d.diameter;
  const Units u = d.units;
  const std::vector<double> zeq = equivalent_tops(f, u, b, p.length / p.increments);
  p.soil = [&f, u, b, zeq](double x, double y) { return curve_at(f, u, b, x, zeq)->secant(y); };
  // A hundredth of the engine's tolerance, which also ends the alternation of
  // a soft-clay node about its modulus at rest.
  p.tolerance = f.tolerance_in * (si ? kIn : 1.0) / 100.0;
  return ref::solve_pile(p);
}

class ReferenceRun : public testing::TestWithParam<std::tuple<Family, Units>> {};

TEST_P(ReferenceRun, HeadDeflectionAndLargestMomentMatchTheReference) {
  const auto& [f, u] = GetParam();
  const PileDeck d = deck_for(f, u);
  const auto run = run_kgo(d.text());
  ASSERT_FALSE(run.crashed);
  // Rock taken from the ground surface has an initial modulus so high that
  // 100 increments are coarse for it (beta h above 0.3): warning 380.
  const bool rock = f.layers.front().code == 8 || f.layers.front().code == 9;
  if (rock && run.status == -380) {
    EXPECT_NE(run.report.find("**** Warning - Pile Increments Too Long for the Soil Stiffness ****"), std::string::npos);
  } else {
    ASSERT_EQ(run.status, 0) << run.messages.substr(run.messages.size() > 3000 ? run.messages.size() - 3000 : 0);
  }
  const double h = d.length / d.increments;  // feet or metres, as the report prints depths
  const double depth_unit = u == Units::SI ? 1.0 : 12.0;
  for (std::size_t k = 0; k < d.loads.size(); ++k) {
    const ref::PileResponse r = reference_for(f, d, d.loads[k]);
    ASSERT_TRUE(r.converged) << "reference did not converge for load " << k + 1;
    const CaseSummary s = case_summary(run.report, static_cast<int>(k) + 1);
    SCOPED_TRACE(testing::Message() << f.name << (u == Units::SI ? " SI" : " US") << ", head shear "
                                    << d.loads[k].v1 << ": reference y0 = " << r.head_deflection
                                    << ", Mmax = " << r.max_moment << " at " << r.max_moment_depth / depth_unit);
    // The engine stops within its tolerance of the solution: its deflections
    // may differ by that much, and its moments by as much relatively.
    const double tol = f.tolerance_in * (u == Units::SI ? kIn : 1.0);
    // ... and prints deflections to about 1e-7 of their unit.
    EXPECT_NEAR(s.head_deflection, r.head_deflection, 2e-4 * std::fabs(r.head_deflection) + 2.0 * tol + 1.5e-7);
    EXPECT_NEAR(s.max_moment, r.max_moment, (2e-4 + 2.0 * tol / std::fabs(r.head_deflection)) * std::fabs(r.max_moment));
    EXPECT_NEAR(s.max_moment_depth, r.max_moment_depth / depth_unit, 1.01 * h);
    if (k + 1 == d.loads.size()) {
      // The largest load takes the soil below the head onto the last branch
      // of its curve.
      const double b = u == Units::SI ? d.diameter / 1000.0 : d.diameter;
      const double length = u == Units::SI ? d.length : 12.0 * d.length;
      EXPECT_GE(std::fabs(r.y[1]), curve_at(f, u, b, r.x[1], equivalent_tops(f, u, b, length / d.increments))->ultimate())
          << "the load no longer reaches the ultimate branch";
    }
  }
}

std::string case_name(const testing::TestParamInfo<std::tuple<Family, Units>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Units::SI ? "_SI" : "_US");
}

INSTANTIATE_TEST_SUITE_P(Families, ReferenceRun,
                         testing::Combine(testing::ValuesIn(families()), testing::Values(Units::US, Units::SI)),
                         case_name);

// ---------------------------------------------------- the reference itself

// The reference curves added for the layered and field-test families against
// values worked by hand from their sources, so that a slip in the reference
// shared by the engine cannot pass unseen (US customary: in, lb, psi, pci;
// liquefied sand: m, kN).
struct HandValue {
  const char* what;
  std::function<double()> value;
  double expected, relative;
};

void PrintTo(const HandValue& h, std::ostream* os) { *os << h.what; }

class ReferenceCurve : public testing::TestWithParam<HandValue> {};

TEST_P(ReferenceCurve, EqualsTheHandValue) {
  const HandValue& h = GetParam();
  EXPECT_NEAR(h.value(), h.expected, h.relative * std::fabs(h.expected)) << h.what;
}

// Cemented silt, c 10 psi, phi 32 deg, 0.06 pci, 24 in at 48 in, k 590 pci.
ref::CementedSilt silt(bool cyclic) { return ref::CementedSilt(10.0, 32.0, 0.06, 24.0, 48.0, 48.0, 590.0, cyclic); }

const std::vector<HandValue>& hand_values() {
  constexpr double pci_si = kLb / (kIn * kIn * kIn), psi_si = kLb / (kIn * kIn);
  static const std::vector<HandValue> v = {
      // Piedmont, q = 22 x 10 = 220 pci, b = 24 in: q b y; q b y (1 - 0.2162 ln(1000 y/b)); 0.00811 b^2 q.
      {"Piedmont first branch", [] { return ref::Piedmont(220.0, 24.0).p(0.024); }, 126.72, 1e-9},
      {"Piedmont logarithmic branch", [] { return ref::Piedmont(220.0, 24.0).p(0.45); }, 869.944, 1e-5},
      {"Piedmont beyond 0.0375 b", [] { return ref::Piedmont(220.0, 24.0).p(0.95); }, 1027.956, 1e-5},
      {"Piedmont q from N60 = 10", [] { return ref::Piedmont::modulus(1, 10.0, 1.0, 1.0); }, 220.0, 1e-12},
      {"Piedmont q from qc = 1000 psi", [] { return ref::Piedmont::modulus(2, 1000.0, 1.0, 1.0); }, 813.5814, 1e-6},
      {"Piedmont q from Ed = 1000 psi", [] { return ref::Piedmont::modulus(3, 1000.0, 1.0, 1.0); }, 76.0, 1e-6},
      {"Piedmont q from Ep = 1000 psi", [] { return ref::Piedmont::modulus(4, 1000.0, 1.0, 1.0); }, 235.0, 1e-6},
      {"Piedmont q from qc in SI", [] { return ref::Piedmont::modulus(2, 1000.0 * psi_si, psi_si, kIn); }, 813.5814 * pci_si, 1e-6},
      // Loess, qc = 500 psi, b = 24 in: pu = 0.409 qc b / (1 + 0.24 ln N); Ki = pu / 0.117 in.
      {"loess pu, one cycle", [] { return ref::Loess(500.0, 24.0, 48.0, 1.0, 0.117).pu; }, 4908.0, 1e-9},
      {"loess p at yref", [] { return ref::Loess(500.0, 24.0, 48.0, 1.0, 0.117).p(0.117); }, 2409.676, 1e-6},
      {"loess p at 50 yref", [] { return ref::Loess(500.0, 24.0, 48.0, 1.0, 0.117).p(50 * 0.117); }, 4811.765, 1e-6},
      {"loess pu, ten cycles", [] { return ref::Loess(500.0, 24.0, 48.0, 10.0, 0.117).pu; }, 3161.107, 1e-6},
      {"loess pu 12 in below the head", [] { return ref::Loess(500.0, 24.0, 12.0, 1.0, 0.117).pu; }, 0.409 * 375.0 * 24.0, 1e-9},
      // Curves (0, 0), (1, 100), (2, 150) and (0, 0), (1, 200), (2, 300) blended half and half.
      {"user curves within", [] { return ref::UserCurves({{0, 0}, {1, 100}, {2, 150}}, {{0, 0}, {1, 200}, {2, 300}}, 0.5).p(0.5); }, 75.0, 1e-12},
      {"user curves beyond", [] { return ref::UserCurves({{0, 0}, {1, 100}, {2, 150}}, {{0, 0}, {1, 200}, {2, 300}}, 0.5).p(3.0); }, 225.0, 1e-12},
      {"user curves at rest", [] { return ref::UserCurves({{0, 0}, {1, 100}, {2, 150}}, {{0, 0}, {1, 200}, {2, 300}}, 0.5).secant(0.0); }, 150.0, 1e-12},
      // Liquefied sand, b = 0.6 m at the surface: Pd = 3.81 ln 0.6 + 5.6; A (150 B)^C = 8.982 kN/m < 15, capped at 150 mm.
      {"liquefied sand diameter factor", [] { return ref::LiquefiedSand(0.6, 0.0, 1000.0, 1.0).Pd; }, 3.653754, 1e-6},
      {"liquefied sand cap", [] { return ref::LiquefiedSand(0.6, 0.0, 1000.0, 1.0).pu; }, 3.653754 * 8.982180, 1e-6},
      {"liquefied sand cap deflection", [] { return ref::LiquefiedSand(0.6, 0.0, 1000.0, 1.0).ultimate(); }, 0.15, 1e-12},
      // Cemented silt: k of the cohesion (500 static, 200 cyclic for c 10 psi) and of the friction (90 above,
      // 60 below the water table for 32 deg).
      {"cemented silt k, static", [] { return ref::CementedSilt::default_k(10.0, 0.06, 32.0, false, false); }, 590.0, 1e-12},
      {"cemented silt k, cyclic", [] { return ref::CementedSilt::default_k(10.0, 0.06, 32.0, true, false); }, 290.0, 1e-12},
      {"cemented silt k, submerged", [] { return ref::CementedSilt::default_k(10.0, 0.04, 32.0, false, false); }, 560.0, 1e-12},
      {"cemented silt k, SI", [] { return ref::CementedSilt::default_k(10.0 * psi_si, 0.06 * pci_si, 32.0, false, true); }, 590.0 * pci_si, 1e-4},
      // pc = c b (3 + gamma z/c + 0.5 z/b) = 240 (3 + 0.288 + 1); ps that of the Reese sand (its pu over its A).
      {"cemented silt pc", [] { return silt(false).pc; }, 1029.12, 1e-12},
      {"cemented silt ps", [] { return silt(false).ps; },
       ref::ReeseSand(32.0, 0.06, 24.0, 48.0, 590.0, false).pu / ref::ReeseSand::A_factor(2.0, false), 1e-12},
      {"cemented silt at b/60", [] { const auto s = silt(false); return s.p(s.ym); }, 1.5 * 1029.12 + 1.5 * silt(false).ps, 1e-12},
      {"cemented silt at 3b/80, static", [] { const auto s = silt(false); return s.p(s.yu); }, 1.48 * silt(false).ps + 1029.12, 1e-12},
      {"cemented silt at 3b/80, cyclic", [] { const auto s = silt(true); return s.p(s.yu); }, 1.03 * silt(true).ps + 1029.12, 1e-12},
      // The parabola meets the straight line at b/60 with its slope.
      {"cemented silt slope at b/60", [] { const auto s = silt(false); return (s.p(s.ym) - s.p(s.ym * (1 - 1e-7))) / (s.ym * 1e-7); },
       silt(false).m, 1e-5},
  };
  return v;
}

std::string hand_name(const testing::TestParamInfo<HandValue>& info) {
  std::string s;
  for (const char* c = info.param.what; *c; ++c) s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Sources, ReferenceCurve, testing::ValuesIn(hand_values()), hand_name);

}  // namespace
}  // namespace kavro::test
