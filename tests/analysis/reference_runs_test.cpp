// Whole nonlinear analyses against an independent reference: for each p-y
// model with a closed-form curve (soft clay with and without J, the three
// stiff clays, Reese and API sand, weak rock and vuggy limestone, Piedmont
// soil, loess and the elastic subgrade), a 24-in (609.6-mm) elastic steel
// pipe 60 ft (18.288 m) long in that soil, pushed by head shears from the
// initial branch of the curves to their ultimate branch near the head, static
// and cyclic, in US customary and SI units. The head
// deflection, the largest moment and its depth must equal those of the
// reference beam-column (tests/support/reference_pile.h) with p-y curves
// written from the published formulas (tests/support/reference_py.h). Both
// discretise the pile alike, so the only differences left are the iteration
// tolerance and the printed digits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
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

std::string soil_text(const std::vector<Layer>& layers, Units u) {
  std::ostringstream s;
  s.precision(12);
  s << layers.size() << "\n";
  for (const Layer& L : layers) {
    const double f = u == Units::SI ? kFt : 1.0;
    s << L.code << " " << L.top_ft * f << " " << L.bottom_ft * f << "\n";
    const auto kinds = kinds_of(L.code);
    for (const auto* vals : {&L.top, &L.bottom}) {
      for (std::size_t i = 0; i < vals->size(); ++i) s << " " << (u == Units::SI ? to_si(kinds[i], (*vals)[i]) : (*vals)[i]);
      s << "\n";
    }
  }
  return s.str();
}

// Values of the (single) layer at depth x below the head, in computation units.
std::vector<double> values_at(const Layer& L, Units u, double x) {
  const double f = u == Units::SI ? kFt : 12.0;
  const double top = L.top_ft * f, bottom = L.bottom_ft * f;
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
  Layer layer;
  std::string loading;              // "STATIC     1" or "CYCLIC   100"
  std::vector<double> shears_kips;  // head shears, free head
  // Convergence tolerance (in): soft clay's finite modulus at rest makes a
  // node near zero deflection alternate by about 1e-6 in, so its runs stop at
  // a looser tolerance.
  double tolerance_in = 1e-7;
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

// The reference curve of the layer at depth x (head at the ground surface).
std::unique_ptr<ref::Curve> curve_at(const Family& f, Units u, double b, double x) {
  const auto v = values_at(f.layer, u, x);
  const bool cyclic = f.loading.rfind("CYCLIC", 0) == 0;
  const double cycles = cyclic ? std::stod(f.loading.substr(6)) : 1.0;
  const double z = x;
  switch (f.layer.code) {
    case 1: return std::make_unique<ref::SoftClay>(v[1], v[0], v[2], b, z, cyclic);
    case 15: return std::make_unique<ref::SoftClay>(v[1], v[0], v[2], b, z, cyclic, v[3]);
    case 3: return std::make_unique<ref::StiffClayDry>(v[1], v[0], v[2], b, z, cyclic, cycles);
    case 4: return std::make_unique<ref::StiffClayDry>(v[1], v[0], v[2], b, z, cyclic, cycles, v[3]);
    case 13: return std::make_unique<ref::Linear>(v[1] * b);
    case 9: return std::make_unique<ref::VuggyLimestone>(v[1], b);
    case 10: {  // standard penetration test: q = 22 N60 pci
      const double q = 22.0 * v[2] * (u == Units::SI ? kLb / std::pow(kIn, 3) : 1.0);
      return std::make_unique<ref::Piedmont>(q, b);
    }
    case 12: return std::make_unique<ref::Loess>(v[1], b, x, 1.0, u == Units::SI ? 0.117 * kIn : 0.117);
    case 7: {  // layer 1: the normalised depth is the depth in metres
      const double m = u == Units::SI ? 1.0 : kIn;
      return std::make_unique<ref::LiquefiedSand>(b * m, z * m, 1000.0 * m, u == Units::SI ? 1.0 : kLb / kIn);
    }
    case 2: {
      const double ca = 0.5 * (values_at(f.layer, u, 0.0)[1] + v[1]);  // average strength above x
      return std::make_unique<ref::StiffClayWet>(v[1], ca, v[0], v[2], v[3], b, z, cyclic);
    }
    case 5: return std::make_unique<ref::ReeseSand>(v[1], v[0], b, z, v[2], cyclic);
    case 6: return std::make_unique<ref::ApiSand>(v[1], v[0], b, z, v[2], cyclic);
    case 8: return std::make_unique<ref::WeakRock>(v[1], v[3], v[2], v[4], b, z + 1e-8);
    default: return nullptr;
  }
}

const std::vector<Family>& families() {
  static const std::vector<Family> f = {
      // Matlock soft clay: c from 400 to 1200 psf; Xr about 16 ft at the top,
      // the 9cb flow limit below it.
      {"SoftClayStatic", {1, 0.0, 60.0, {50.0, 400.0, 0.01}, {50.0, 1200.0, 0.01}}, "STATIC     1", {10, 40, 90}, 4e-5},
      // Very soft clay under cyclic load: Xr falls under its 2.5b floor near the
      // head, where the curve degrades below 0.72 pu beyond 3 y50.
      {"SoftClayCyclic", {1, 0.0, 60.0, {40.0, 40.0, 0.005}, {40.0, 900.0, 0.005}}, "CYCLIC   100", {5, 20, 40}, 4e-5},
      // Soft clay with a J of 0.25 instead of Matlock's 0.5.
      {"SoftClayJStatic", {15, 0.0, 60.0, {50.0, 400.0, 0.01, 0.25}, {50.0, 1200.0, 0.01, 0.25}}, "STATIC     1", {10, 40, 80}, 4e-5},
      {"StiffClayDryStatic", {3, 0.0, 60.0, {60.0, 1000.0, 0.007}, {60.0, 3000.0, 0.005}}, "STATIC     1", {20, 80, 160}},
      {"StiffClayDryCyclic", {3, 0.0, 60.0, {60.0, 1000.0, 0.007}, {60.0, 3000.0, 0.005}}, "CYCLIC   100", {20, 80, 220}},
      // Stiff clay without free water whose initial modulus k z caps the curve near the head.
      {"StiffClayWithKStatic", {4, 0.0, 60.0, {60.0, 1000.0, 0.007, 300.0}, {60.0, 3000.0, 0.005, 300.0}}, "STATIC     1", {20, 80, 160}},
      {"StiffClayWetStatic", {2, 0.0, 60.0, {55.0, 800.0, 0.007, 500.0}, {55.0, 2400.0, 0.005, 1000.0}}, "STATIC     1", {10, 30, 70}},
      {"StiffClayWetCyclic", {2, 0.0, 60.0, {55.0, 800.0, 0.002, 500.0}, {55.0, 2400.0, 0.002, 1000.0}}, "CYCLIC   100", {10, 20, 25}},
      {"ReeseSandStatic", {5, 0.0, 60.0, {62.0, 36.0, 90.0}, {62.0, 36.0, 90.0}}, "STATIC     1", {10, 50, 120}},
      {"ReeseSandCyclic", {5, 0.0, 60.0, {62.0, 32.0, 60.0}, {62.0, 32.0, 60.0}}, "CYCLIC   100", {10, 40, 90}},
      {"ApiSandStatic", {6, 0.0, 60.0, {58.0, 34.0, 80.0}, {58.0, 34.0, 80.0}}, "STATIC     1", {10, 50, 120}},
      {"ApiSandCyclic", {6, 0.0, 60.0, {58.0, 30.0, 50.0}, {58.0, 30.0, 50.0}}, "CYCLIC   100", {10, 40, 90}},
      // Vuggy limestone, qu 3000 psi: loads that keep the rock below its breaking deflection.
      {"VuggyLimestone", {9, 0.0, 60.0, {80.0, 3000.0}, {80.0, 3000.0}}, "STATIC     1", {50, 200, 400}},
      // Piedmont residual soil from the standard penetration test, N60 from 10 to 40.
      {"PiedmontSPT", {10, 0.0, 60.0, {65.0, 1.0, 10.0, 0.0, 0.0, 0.0}, {65.0, 1.0, 40.0, 0.0, 0.0, 0.0}}, "STATIC     1", {10, 40, 130}},
      {"Loess", {12, 0.0, 60.0, {70.0, 60.0}, {70.0, 180.0}}, "STATIC     1", {10, 40, 80}},
      {"ElasticSubgrade", {13, 0.0, 60.0, {60.0, 50.0}, {60.0, 400.0}}, "STATIC     1", {20, 100}},
      // Weak rock: the resistance grows to three widths into the rock, then holds.
      {"WeakRock", {8, 0.0, 60.0, {70.0, 400.0, 60000.0, 40.0, 0.0005}, {70.0, 400.0, 60000.0, 40.0, 0.0005}}, "STATIC     1", {100, 300, 500}},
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
  d.soil = soil_text({f.layer}, u);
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
  p.soil = [&f, u, b](double x, double y) { return curve_at(f, u, b, x)->secant(y); };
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
  const bool rock = f.layer.code == 8 || f.layer.code == 9;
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
      EXPECT_GE(std::fabs(r.y[1]), curve_at(f, u, b, r.x[1])->ultimate()) << "the load no longer reaches the ultimate branch";
    }
  }
}

std::string case_name(const testing::TestParamInfo<std::tuple<Family, Units>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Units::SI ? "_SI" : "_US");
}

INSTANTIATE_TEST_SUITE_P(Families, ReferenceRun,
                         testing::Combine(testing::ValuesIn(families()), testing::Values(Units::US, Units::SI)),
                         case_name);

}  // namespace
}  // namespace kavro::test
