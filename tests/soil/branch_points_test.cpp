// Each p-y family at depths on both sides of the branch points of its
// ultimate resistance (wedge and flow, transition depths, chart breakpoints,
// caps) and at deflections on both sides of the branch points of its curve
// (initial line, power law, plateaus, cyclic degradation), against the
// curves written from the published formulas in tests/support/reference_py.h.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/soil/soil_fixture.h"
#include "tests/support/reference_py.h"

namespace kavro::test {
namespace {

namespace ref = kavro::reference;

// A pile of width 12 in with a node every inch to 240 in, one layer of the
// given model from the head down, flat ground, US customary computation units.
class BranchPoints : public SoilTest {
 protected:
  void layer(int code, double gamma, double c, double eps, double cycles = 0.0) {
    pile(240.0, 12.0);
    add_layer({code, 0.0, 240.0, gamma, gamma, c, c, eps, eps});
    pm.options.LoadingIsCyclic = cycles > 0.0;
    pm.options.NumberOfCycles = cycles;
  }
  void prepare() {
    discretise(240);
    Compute_PY_Curves(true);
    ASSERT_EQ(pm.FatalErrorValue, 0);
  }
  // Resistance of the engine's curve at depth z (in) and deflection y.
  double p_at(double z, double y) { return modulus_at(node_at(z), y) * y; }

  // Every (depth, deflection) pair against the reference curve at that depth.
  void check(const std::vector<double>& depths, const std::function<std::unique_ptr<ref::Curve>(double z)>& curve,
             const std::function<std::vector<double>(const ref::Curve&)>& deflections, double rel = 1e-6) {
    for (double z : depths) {
      const auto c = curve(z);
      for (double y : deflections(*c)) {
        const double want = y < c->small() ? c->at_rest() * y : c->p(y);
        EXPECT_NEAR(p_at(z, y), want, rel * std::fabs(want) + 1e-12) << "depth " << z << " in, deflection " << y << " in";
      }
    }
  }
};

constexpr double kB = 12.0;

// Soft clay, c = 5 psi, 0.02 pci: Np reaches 9 (and z reaches Xr) at 131.4 in.
TEST_F(BranchPoints, SoftClayStaticAcrossTheFlowDepthAnd8Y50) {
  layer(kSoftClay, 0.02, 5.0, 0.01);
  prepare();
  check({12, 120, 131, 132, 144, 200}, [](double z) { return std::make_unique<ref::SoftClay>(5.0, 0.02, 0.01, kB, z, false); },
        [](const ref::Curve& c) {
          const double y50 = static_cast<const ref::SoftClay&>(c).y50;
          return std::vector<double>{0.5e-5 * y50, 2e-5 * y50, 0.5 * y50, y50, 7.9 * y50, 8.1 * y50, 20 * y50};
        });
}

// Cyclic: the plateau 0.72 pu from 3 y50 below Xr, degradation to 15 y50 above it.
TEST_F(BranchPoints, SoftClayCyclicAcrossTheTransitionDepthAnd3And15Y50) {
  layer(kSoftClay, 0.02, 5.0, 0.01, 100.0);
  prepare();
  check({24, 120, 131, 132, 144}, [](double z) { return std::make_unique<ref::SoftClay>(5.0, 0.02, 0.01, kB, z, true); },
        [](const ref::Curve& c) {
          const double y50 = static_cast<const ref::SoftClay&>(c).y50;
          return std::vector<double>{y50, 2.9 * y50, 3.1 * y50, 9 * y50, 14.9 * y50, 15.1 * y50, 30 * y50};
        });
}

// Very soft clay (c = 0.1 psi): 6bc/(gamma b + Jc) = 24.8 in lies under the
// floor of 2.5 b = 30 in, which decides whether a node at 27 in degrades.
TEST_F(BranchPoints, SoftClayTransitionDepthFloorOf2Point5Widths) {
  layer(kSoftClay, 0.02, 0.1, 0.01, 100.0);
  prepare();
  const ref::SoftClay at27(0.1, 0.02, 0.01, kB, 27.0, true);
  ASSERT_DOUBLE_EQ(at27.Xr, 30.0);
  check({24, 27, 29, 31, 36}, [](double z) { return std::make_unique<ref::SoftClay>(0.1, 0.02, 0.01, kB, z, true); },
        [](const ref::Curve& c) {
          const double y50 = static_cast<const ref::SoftClay&>(c).y50;
          return std::vector<double>{2 * y50, 6 * y50, 12 * y50, 20 * y50};
        });
}

// Stiff clay without free water, c = 10 psi: the 9cb cap from 134.3 in;
// the quarter-power curve to 16 y50 (stretched by 2.2 at 100 cycles).
class BranchPointsLoading : public BranchPoints, public ::testing::WithParamInterface<double> {};

TEST_P(BranchPointsLoading, StiffClayWithoutFreeWaterAcrossTheCapAnd16Y50) {
  const double cycles = GetParam();  // 0: static loading
  layer(3, 0.03, 10.0, 0.005, cycles);
  prepare();
  const bool cyclic = cycles > 0.0;
  check(
      {12, 120, 134, 135, 180},
      [cyclic](double z) { return std::make_unique<ref::StiffClayDry>(10.0, 0.03, 0.005, kB, z, cyclic, 100.0); },
      [](const ref::Curve& c) {
        const auto& s = static_cast<const ref::StiffClayDry&>(c);
        return std::vector<double>{1e-4, 3e-4, s.y50, 15.9 * s.stretch * s.y50, 16.1 * s.stretch * s.y50, 40 * s.y50};
      });
}

// The same clay with an initial modulus k = 300 pci: the line k z y caps the
// curve near the head and not below, where the quarter-power curve is softer.
TEST_F(BranchPoints, StiffClayWithInitialModulusAcrossItsCap) {
  layer(4, 0.03, 10.0, 0.005);
  pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = 300.0;
  prepare();
  check({0, 6, 12, 60, 134, 135, 180},
        [](double z) { return std::make_unique<ref::StiffClayDry>(10.0, 0.03, 0.005, kB, z, false, 1.0, 300.0); },
        [](const ref::Curve& c) {
          const auto& s = static_cast<const ref::StiffClayDry&>(c);
          return std::vector<double>{1e-15, 1e-4, 1e-3, 0.01, s.y50, 15.9 * s.y50, 16.1 * s.y50};
        });
}

// Stiff clay with free water, c = 10 psi, k = 500 pci: As and Ac reach their
// limits at z/b = 3.3 and 1.5, pct meets 11cb at 37.7 in; the static
// branches change at As y50, 6 and 18 times it, the cyclic ones at 0.6 and 1.8 yp.
TEST_P(BranchPointsLoading, StiffClayWithFreeWaterAcrossItsDepthAndDeflectionBreaks) {
  const double cycles = GetParam();  // 0: static loading
  layer(kStfClyBW, 0.03, 10.0, 0.005, cycles);
  pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = 500.0;
  prepare();
  const bool cyclic = cycles > 0.0;
  check(
      {6, 17, 19, 36, 38, 39, 41, 80},
      [cyclic](double z) { return std::make_unique<ref::StiffClayWet>(10.0, 10.0, 0.03, 0.005, 500.0, kB, z, cyclic); },
      [cyclic](const ref::Curve& c) {
        const auto& s = static_cast<const ref::StiffClayWet&>(c);
        const double ya = s.As * s.y50, yp = 4.1 * s.As * s.y50;
        if (!cyclic)
          return std::vector<double>{1e-4, 0.9 * ya, 1.1 * ya, 5.9 * ya, 6.1 * ya, 17.9 * ya, 18.1 * ya, 40 * ya};
        return std::vector<double>{1e-4, 0.3 * yp, 0.59 * yp, 0.61 * yp, 1.79 * yp, 1.81 * yp, 5 * yp};
      },
      1e-5);
}

// Reese sand, phi 35, 0.036 pci, k 100 pci: depths across the chart
// breakpoints z/b = 0.5 .. 6 and the change from wedge to flow; deflections
// across yk, b/60 and 3b/80.
TEST_P(BranchPointsLoading, ReeseSandAcrossChartBreakpointsAndItsFourBranches) {
  const double cycles = GetParam();  // 0: static loading
  layer(kSand, 0.036, 0.0, 0.0, cycles);
  for (int i : {1, 2}) pm.soil.PhiDeg[i] = 35.0;
  pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = 100.0;
  prepare();
  const bool cyclic = cycles > 0.0;
  check(
      {5, 7, 17, 19, 35, 37, 47, 49, 59, 61, 71, 73, 120, 200},
      [cyclic](double z) { return std::make_unique<ref::ReeseSand>(35.0, 0.036, kB, z, 100.0, cyclic); },
      [](const ref::Curve& c) {
        const auto& s = static_cast<const ref::ReeseSand&>(c);
        return std::vector<double>{0.5 * s.yk,  0.9 * s.yk,  1.1 * s.yk,  0.99 * s.ym,
                                   1.01 * s.ym, 0.99 * s.yu, 1.01 * s.yu, 3 * s.yu};
      },
      1e-5);
}

// Liquefied sand: the curve is capped at 15 kN/m (times the diameter
// factor) from about 1.8 m down, and at its value at 150 mm above.
TEST_F(BranchPoints, LiquefiedSandAcrossTheDepthOfThe15KnCapAnd150Mm) {
  layer(7, 0.03, 0.0, 0.0);
  prepare();
  static constexpr double kIn = 0.0254, kLbPerIn = 0.0044482216152605 / 0.0254;  // kN/m in one lb/in
  check({12, 60, 66, 72, 78, 100},
        [](double z) { return std::make_unique<ref::LiquefiedSand>(kB * kIn, z * kIn, 1000.0 * kIn, kLbPerIn); },
        [](const ref::Curve&) { return std::vector<double>{0.2, 2.0, 4.0, 5.8, 6.0, 8.0}; }, 1e-5);
}

// API sand, phi 34, 0.035 pci, k 80 pci: A = 3 - 0.8 z/b down to 0.9 at
// z = 2.625 b; shallow wedge and deep flow.
TEST_P(BranchPointsLoading, ApiSandAcrossTheDepthWhereAReaches0Point9) {
  const double cycles = GetParam();  // 0: static loading
  layer(6, 0.035, 0.0, 0.0, cycles);
  for (int i : {1, 2}) pm.soil.PhiDeg[i] = 34.0;
  pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = 80.0;
  prepare();
  const bool cyclic = cycles > 0.0;
  check(
      {3, 30, 31, 32, 33, 90, 200},
      [cyclic](double z) { return std::make_unique<ref::ApiSand>(34.0, 0.035, kB, z, 80.0, cyclic); },
      [](const ref::Curve& c) {
        const auto& s = static_cast<const ref::ApiSand&>(c);
        const double yr = s.pu / s.kz;  // where the initial line meets pu
        return std::vector<double>{1e-15, 0.1 * yr, yr, 3 * yr};
      },
      1e-5);
}

INSTANTIATE_TEST_SUITE_P(Loadings, BranchPointsLoading, ::testing::Values(0.0, 100.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return i.param == 0.0 ? "static" : "cyclic";
                         });

// The default subgrade modulus of sand in SI units follows the curve above
// the water table for an average unit weight above 12.225 kN/m3 and the
// submerged curve at or below it (the program's fits of the API chart).
class BranchPointsSandWeight : public BranchPoints, public ::testing::WithParamInterface<double> {};

TEST_P(BranchPointsSandWeight, DefaultSubgradeModulusOfSandOnBothSidesOfTheWaterTableWeight) {
  const double gamma = GetParam();
  units(kUnitsSI);
  pile(12.0, 0.6);
  add_layer({6, 0.0, 12.0, gamma, gamma, 0, 0, 0, 0});
  for (int i : {1, 2}) pm.soil.PhiDeg[i] = 33.0;
  discretise(120);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  const double k = gamma > 12.225 ? 4.14174883189844e-6 * std::pow(33.0, 6.416118144989014)
                                  : 3.284046397311613e-5 * std::pow(33.0, 5.694468021392822);
  const double z = 3.0;  // the initial slope k z at zero deflection
  EXPECT_NEAR(modulus_at(node_at(z), 0.0), k * z, 1e-6 * k * z);
}

INSTANTIATE_TEST_SUITE_P(UnitWeights, BranchPointsSandWeight, ::testing::Values(11.8, 12.2, 12.25, 12.7));

// Weak rock, qu = 1000 psi, RQD 50 %, Eir 1e5 psi, krm 5e-4: the resistance
// and initial modulus grow to 3b into the rock and hold below; the curve
// turns from the initial line at ya and reaches pur at 16 yrm.
TEST_F(BranchPoints, WeakRockAcrossThreeWidthsAndItsCurveBreaks) {
  layer(kWeakRock, 0.04, 1000.0, 0.0005);
  for (int i : {1, 2}) pm.soil.RQD[i] = 50.0;
  pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = 1.0e5;
  prepare();
  check({1, 18, 35, 37, 60}, [](double z) { return std::make_unique<ref::WeakRock>(1000.0, 50.0, 1.0e5, 0.0005, kB, z); },
        [](const ref::Curve& c) {
          const auto& s = static_cast<const ref::WeakRock&>(c);
          return std::vector<double>{0.5 * s.ya, 0.99 * s.ya, 1.01 * s.ya, 15.9 * s.yrm, 16.1 * s.yrm, 40 * s.yrm};
        },
        1e-5);
}

}  // namespace
}  // namespace kavro::test
