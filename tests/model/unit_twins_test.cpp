// Unit conversion: one layered problem written three times, in US customary
// units (feet, inches, pounds, psf, pcf), in SI units (metres, millimetres,
// kilonewtons, kPa, kN/m3) and in generic units (inches and pounds, never
// converted), must give the same response. Every item the engine converts
// takes part: the section length, diameter, wall and modulus, the layer
// depths (the head stands above the ground), unit weights, strengths and
// subgrade moduli, the p-multiplier depths, the soil movement depths and
// values, the distributed load, the tip shear curve and all five head loads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/pile_deck.h"
#include "tests/support/run_kgo.h"

namespace kavro::test {
namespace {

constexpr double kFt = 0.3048, kIn = 0.0254, kLb = 0.0044482216152605;

// Factors from the US customary input of a quantity to its SI and generic input.
struct Quantity {
  double si, generic;
};
const Quantity kPileLength{kFt, 12.0};          // ft -> m, in
const Quantity kSectionDim{25.4, 1.0};          // in -> mm, in
const Quantity kModulus{kLb / (kIn * kIn), 1.0};  // psi -> kPa
const Quantity kUnitWeight{kLb / std::pow(kFt, 3), 1.0 / 1728.0};  // pcf -> kN/m3, pci
const Quantity kStrength{kLb / (kFt * kFt), 1.0 / 144.0};         // psf -> kPa, psi
const Quantity kSubgrade{kLb / std::pow(kIn, 3), 1.0};            // pci -> kN/m3
const Quantity kForce{kLb, 1.0};                                   // lb -> kN
const Quantity kMoment{kLb * kIn, 1.0};                            // in-lb -> kN-m
const Quantity kLength{kIn, 1.0};                                  // in (computation) -> m, in
const Quantity kMovement{25.4, 1.0};                               // in -> mm (soil movements), in
const Quantity kLoadIntensity{kLb / kIn, 1.0};                     // lb/in -> kN/m
const Quantity kPlain{1.0, 1.0};

struct Writer {
  Units u;
  std::ostringstream s;
  explicit Writer(Units units) : u(units) { s.precision(13); }
  Writer& v(double us, const Quantity& q) {
    s << " " << (u == Units::US ? us : u == Units::SI ? us * q.si : us * q.generic);
    return *this;
  }
  Writer& n(int i) {
    s << " " << i;
    return *this;
  }
  Writer& end() {
    s << "\n";
    return *this;
  }
};

// The problem in the given units. The head stands 2 ft above the ground;
// API sand over soft clay over stiff clay without free water.
PileDeck twin(Units u) {
  PileDeck d;
  d.units = u;
  d.tolerance = u == Units::SI ? "2.54E-8" : "1.0E-6";
  d.max_deflection = u == Units::SI ? 2.54 : 100.0;
  d.increments = 120;
  d.length = 60.0 * (u == Units::US ? 1.0 : u == Units::SI ? kPileLength.si : kPileLength.generic);
  const double sd = u == Units::SI ? kSectionDim.si : 1.0;
  d.diameter = 24.0 * sd;
  d.wall = 0.5 * sd;
  d.modulus = 29.0e6 * (u == Units::SI ? kModulus.si : 1.0);

  Writer soil(u);
  soil.n(3).end();
  soil.n(6).v(2.0, kPileLength).v(15.0, kPileLength).end();
  soil.v(58.0, kUnitWeight).v(34.0, kPlain).v(80.0, kSubgrade).end();
  soil.v(60.0, kUnitWeight).v(35.0, kPlain).v(90.0, kSubgrade).end();
  soil.n(1).v(15.0, kPileLength).v(30.0, kPileLength).end();
  soil.v(45.0, kUnitWeight).v(700.0, kStrength).v(0.01, kPlain).end();
  soil.v(48.0, kUnitWeight).v(1100.0, kStrength).v(0.008, kPlain).end();
  soil.n(3).v(30.0, kPileLength).v(70.0, kPileLength).end();
  soil.v(62.0, kUnitWeight).v(2000.0, kStrength).v(0.006, kPlain).end();
  soil.v(64.0, kUnitWeight).v(3600.0, kStrength).v(0.005, kPlain).end();
  d.soil = soil.s.str();

  Writer pm(u);
  pm.n(3).end();
  pm.n(1).v(2.0, kPileLength).v(0.6, kPlain).v(1.0, kPlain).end();  // from the ground surface
  pm.n(2).v(20.0, kPileLength).v(0.8, kPlain).v(1.3, kPlain).end();
  pm.n(3).v(45.0, kPileLength).v(1.0, kPlain).v(1.0, kPlain).end();
  d.modifiers = pm.s.str();

  Writer mv(u);
  mv.n(3).end();
  mv.n(1).v(0.0, kPileLength).v(1.2, kMovement).end();
  mv.n(2).v(12.0, kPileLength).v(0.6, kMovement).end();
  mv.n(3).v(28.0, kPileLength).v(0.0, kMovement).end();
  d.soil_movements = mv.s.str();

  Writer w(u);
  w.n(2).end();
  w.n(1).v(0.0, kLength).v(30.0, kLoadIntensity).end();
  w.n(2).v(150.0, kLength).v(0.0, kLoadIntensity).end();
  d.distributed = w.s.str();

  Writer tip(u);
  tip.n(3).end();
  tip.n(1).v(0.0, kLength).v(0.0, kForce).end();
  tip.n(2).v(0.2, kLength).v(2000.0, kForce).end();
  tip.n(3).v(1.0, kLength).v(4000.0, kForce).end();
  d.tip_shear = tip.s.str();

  auto f = [u](double us, const Quantity& q) { return u == Units::US ? us : u == Units::SI ? us * q.si : us * q.generic; };
  d.loads = {
      {1, f(30000.0, kForce), f(600000.0, kMoment), f(80000.0, kForce)},
      {2, f(40000.0, kForce), -0.001, f(80000.0, kForce)},
      {3, f(40000.0, kForce), f(8.0e8, kMoment), 0.0},
      {4, f(0.9, kLength), f(-500000.0, kMoment), 0.0},
      {5, f(0.7, kLength), 0.0, f(80000.0, kForce)},
  };
  return d;
}

struct Response {
  std::vector<CaseSummary> cases;
};

Response run(Units u) {
  const PileDeck d = twin(u);
  const KgoRun r = run_kgo(d.text());
  EXPECT_FALSE(r.crashed);
  EXPECT_GE(r.status, -400) << r.messages;
  EXPECT_LE(r.status, 0) << r.messages;
  Response out;
  for (std::size_t k = 1; k <= d.loads.size(); ++k) out.cases.push_back(case_summary(r.report, static_cast<int>(k)));
  return out;
}

// Compares a twin with the US run: deflections (in), moments (in-lb), shears
// (lb) and depths (ft) of the US run scaled by the twin's factors.
void expect_twins(const Response& us, const Response& other, double length, double moment, double force,
                  double depth, double rel, const char* name) {
  ASSERT_EQ(us.cases.size(), other.cases.size());
  for (std::size_t k = 0; k < us.cases.size(); ++k) {
    SCOPED_TRACE(testing::Message() << name << " twin, load case " << k + 1);
    const CaseSummary& a = us.cases[k];
    const CaseSummary& b = other.cases[k];
    ASSERT_FALSE(std::isnan(b.head_deflection));
    EXPECT_NEAR(b.head_deflection, a.head_deflection * length, rel * std::fabs(a.head_deflection * length) + 1e-6 * length);
    EXPECT_NEAR(b.head_slope, a.head_slope, rel * std::fabs(a.head_slope) + 1e-7);
    EXPECT_NEAR(b.max_moment, a.max_moment * moment, rel * std::fabs(a.max_moment * moment));
    EXPECT_NEAR(b.max_shear, a.max_shear * force, rel * std::fabs(a.max_shear * force));
    EXPECT_NEAR(b.max_moment_depth, a.max_moment_depth * depth, 1e-6 * depth);
  }
}

TEST(UnitTwins, SameProblemInThreeUnitSystemsGivesTheSameResponse) {
  const Response us = run(Units::US), si = run(Units::SI), generic = run(Units::Generic);
  ASSERT_EQ(us.cases.size(), 5u);
  // Generic units hold the US numbers in inches and pounds: the same
  // arithmetic, so the same digits.
  expect_twins(us, generic, 1.0, 1.0, 1.0, 12.0, 1e-6, "generic");
  // SI: the same problem up to the digits of the unit factors.
  expect_twins(us, si, kIn, kLb * kIn, kLb, kFt, 1e-4, "SI");
}

// The conversion is not a no-op that both twins share: a problem whose
// p-multipliers, movements or unit weights are misplaced answers differently.
TEST(UnitTwins, TheConvertedItemsMatter) {
  const CaseSummary base = run(Units::US).cases[0];
  auto changed = [&](const std::function<void(PileDeck&)>& edit) {
    PileDeck d = twin(Units::US);
    edit(d);
    const KgoRun r = run_kgo(d.text());
    return case_summary(r.report, 1).head_deflection;
  };
  // p-multipliers as if their depths were inches: the group reduction acts on the top few inches of soil only.
  EXPECT_GT(std::fabs(changed([](PileDeck& d) {
                        d.modifiers = "3\n1 2.0 0.6 1.0\n2 2.1667 0.8 1.3\n3 3.75 1.0 1.0\n";
                      }) - base.head_deflection),
            1e-3 * std::fabs(base.head_deflection));
  // Soil movements as if their depths were inches.
  EXPECT_GT(std::fabs(changed([](PileDeck& d) { d.soil_movements = "3\n1 0.0 1.2\n2 1.0 0.6\n3 2.3333 0.0\n"; }) -
                      base.head_deflection),
            1e-3 * std::fabs(base.head_deflection));
}

}  // namespace
}  // namespace kavro::test
