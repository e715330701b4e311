// End-to-end runs of the five pile-head conditions, the tip shear
// resistance and a distributed load with lateral soil movement, each against
// the independent reference beam-column (tests/support/reference_pile.h) in a
// nonlinear API sand (a curve checked on its own in reference_runs_test).
#include <gtest/gtest.h>

#include <cmath>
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

// Medium dense sand, phi 34 degrees, 58 pcf, k 80 pci, over the whole pile.
constexpr double kPhi = 34.0, kGamma = 58.0 / 1728.0, kK = 80.0, kB = 24.0;

PileDeck sand_deck(double length_ft) {
  PileDeck d;
  d.length = length_ft;
  d.tolerance = "1.0E-7";
  std::ostringstream s;
  s << "1\n6 0.0 " << length_ft + 10.0 << "\n 58.0 34.0 80.0\n 58.0 34.0 80.0\n";
  d.soil = s.str();
  return d;
}

ref::PileProblem reference_problem(const PileDeck& d, const HeadLoad& load) {
  ref::PileProblem p;
  p.length = d.length * 12.0;
  p.increments = d.increments;
  p.EI = pipe_EI(d);
  p.axial = load.axial;
  p.head = load.type;
  p.v1 = load.v1;
  p.v2 = load.v2;
  p.soil = [](double x, double y) { return ref::ApiSand(kPhi, kGamma, kB, x, kK, false).secant(y); };
  return p;
}

void expect_same(const CaseSummary& s, const ref::PileResponse& r, double h_ft, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(r.converged);
  EXPECT_NEAR(s.head_deflection, r.head_deflection, 2e-4 * std::fabs(r.head_deflection) + 2e-7);
  EXPECT_NEAR(s.head_slope, r.head_slope, 2e-4 * std::fabs(r.head_slope) + 1e-8);
  EXPECT_NEAR(s.max_moment, r.max_moment, 2e-4 * std::fabs(r.max_moment));
  EXPECT_NEAR(s.max_moment_depth, r.max_moment_depth / 12.0, 1.01 * h_ft);
}

// Each head condition at two levels, with and without axial thrust; the
// deflection-controlled cases give the head the deflection and slope of a
// shear-controlled solution, so every condition is exercised away from zero.
TEST(HeadConditions, AllFiveMatchTheReference) {
  PileDeck d = sand_deck(50.0);
  d.loads = {
      {1, 40000.0, 0.0, 0.0},          // free head
      {1, 30000.0, 1.5e6, 100000.0},   // shear and moment, with thrust
      {2, 40000.0, 0.0, 0.0},          // fixed head
      {2, 40000.0, -0.002, 100000.0},  // shear and a given rotation
      {3, 40000.0, 2.0e9, 0.0},        // shear and rotational stiffness
      {3, 60000.0, 5.0e8, 100000.0},
      {4, 0.8, 0.0, 0.0},              // deflection and moment
      {4, 0.5, -2.0e6, 100000.0},
      {5, 0.8, 0.0, 0.0},              // deflection and slope
      {5, 0.5, -0.003, 100000.0},
  };
  const KgoRun run = run_kgo(d.text());
  ASSERT_FALSE(run.crashed);
  ASSERT_EQ(run.status, 0) << run.messages;
  for (std::size_t k = 0; k < d.loads.size(); ++k) {
    const HeadLoad& l = d.loads[k];
    const ref::PileResponse r = ref::solve_pile(reference_problem(d, l));
    std::ostringstream what;
    what << "load case " << k + 1 << ": type " << l.type << ", " << l.v1 << ", " << l.v2 << ", thrust " << l.axial;
    expect_same(case_summary(run.report, static_cast<int>(k) + 1), r, d.length / d.increments, what.str());
  }
}

// A short slender pile under a large axial thrust, coarsely divided: the
// thrust terms of the difference equations, the head and the tip count.
TEST(HeadConditions, LargeThrustOnAShortSlenderPileMatchesTheReference) {
  PileDeck d = sand_deck(16.0);
  d.wall = 0.25;
  d.increments = 40;
  d.soil = "1\n6 0.0 30.0\n 58.0 34.0 15.0\n 58.0 34.0 15.0\n";
  d.loads = {{1, 8000.0, 0.0, 1.5e6}, {2, 8000.0, 0.0, 1.5e6}, {1, 8000.0, 0.0, -1.5e6}};
  const KgoRun run = run_kgo(d.text());
  ASSERT_EQ(run.status, 0) << run.messages;
  for (std::size_t k = 0; k < d.loads.size(); ++k) {
    ref::PileProblem p = reference_problem(d, d.loads[k]);
    p.soil = [](double x, double y) { return ref::ApiSand(kPhi, kGamma, kB, x, 15.0, false).secant(y); };
    const ref::PileResponse r = ref::solve_pile(p);
    ASSERT_GT(std::fabs(r.y.back()), 0.01) << "the tip must move";
    expect_same(case_summary(run.report, static_cast<int>(k) + 1), r, d.length / d.increments,
                "thrust, load case " + std::to_string(k + 1));
  }
}

// The rotational-stiffness head lies between the free and the fixed head and
// tends to them as its stiffness goes to zero and to infinity.
TEST(HeadConditions, RotationalStiffnessHeadSpansFreeToFixed) {
  PileDeck d = sand_deck(50.0);
  d.loads = {{1, 40000.0, 0.0, 0.0}, {3, 40000.0, 0.0, 0.0}, {3, 40000.0, 1.0e9, 0.0},
             {3, 40000.0, 1.0e14, 0.0}, {2, 40000.0, 0.0, 0.0}};
  const KgoRun run = run_kgo(d.text());
  ASSERT_EQ(run.status, 0) << run.messages;
  std::vector<CaseSummary> s;
  for (int k = 1; k <= 5; ++k) s.push_back(case_summary(run.report, k));
  EXPECT_NEAR(s[1].head_deflection, s[0].head_deflection, 1e-6);  // k = 0: free head
  EXPECT_NEAR(s[3].head_deflection, s[4].head_deflection, 1e-4);  // huge k: fixed head
  EXPECT_LT(s[2].head_deflection, s[0].head_deflection);
  EXPECT_GT(s[2].head_deflection, s[4].head_deflection);
  EXPECT_LT(s[2].head_slope, 0.0);  // a restrained head still rotates with the load
  EXPECT_GT(s[2].head_slope, s[0].head_slope);
}

// A short stiff pile whose tip moves: the tip shear curve resists the
// movement and reduces the head deflection, as in the reference.
TEST(TipShear, ResistsTheTipMovementAsTheReference) {
  PileDeck d = sand_deck(12.0);
  d.diameter = 36.0;
  d.wall = 1.0;
  d.increments = 60;
  d.loads = {{1, 10000.0, 0.0, 0.0}, {1, 25000.0, 0.0, 0.0}};
  std::ostringstream s;
  s << "1\n6 0.0 30.0\n 58.0 34.0 80.0\n 58.0 34.0 80.0\n";
  d.soil = s.str();
  const std::vector<std::pair<double, double>> tip = {{0.0, 0.0}, {0.5, 6000.0}, {2.0, 12000.0}, {5.0, 14000.0}};
  std::ostringstream t;
  t << tip.size() << "\n";
  for (std::size_t k = 0; k < tip.size(); ++k) t << k + 1 << " " << tip[k].first << " " << tip[k].second << "\n";
  d.tip_shear = t.str();
  const KgoRun with = run_kgo(d.text());
  ASSERT_EQ(with.status, 0) << with.messages;
  PileDeck free_tip = d;
  free_tip.tip_shear.clear();
  const KgoRun without = run_kgo(free_tip.text());
  ASSERT_EQ(without.status, 0) << without.messages;
  for (std::size_t k = 0; k < d.loads.size(); ++k) {
    ref::PileProblem p = reference_problem(d, d.loads[k]);
    p.soil = [](double x, double y) { return ref::ApiSand(kPhi, kGamma, 36.0, x, kK, false).secant(y); };
    p.tip_shear = tip;
    const ref::PileResponse r = ref::solve_pile(p);
    const CaseSummary s = case_summary(with.report, static_cast<int>(k) + 1);
    expect_same(s, r, d.length / d.increments, "tip shear, load " + std::to_string(k + 1));
    ASSERT_LT(r.y.back(), -0.01) << "the tip must move for the test to mean anything";
    EXPECT_LT(std::fabs(s.head_deflection), std::fabs(case_summary(without.report, static_cast<int>(k) + 1).head_deflection));
  }
}

// A distributed load on the upper pile and a soil movement profile, apart
// and together: the soil moves the pile through its springs and the load
// adds to it; under a deflection-and-slope head the head moves with the soil.
class SoilMovement : public testing::TestWithParam<int> {};  // 1 load, 2 movement, 3 both

TEST_P(SoilMovement, WithDistributedLoadMatchesTheReference) {
  const bool with_load = GetParam() & 1, with_movement = GetParam() & 2;
  PileDeck d = sand_deck(50.0);
  // Distributed-load positions are read in the computation length (inches),
  // soil-movement positions in feet.
  const std::vector<std::pair<double, double>> load_in = {{0.0, 60.0}, {96.0, 60.0}, {240.0, 0.0}};  // lb/in
  const std::vector<std::pair<double, double>> move_ft = {{0.0, 1.5}, {12.0, 0.8}, {30.0, 0.0}};  // in
  std::ostringstream w, m;
  w << load_in.size() << "\n";
  for (std::size_t k = 0; k < load_in.size(); ++k) w << k + 1 << " " << load_in[k].first << " " << load_in[k].second << "\n";
  m << move_ft.size() << "\n";
  for (std::size_t k = 0; k < move_ft.size(); ++k) m << k + 1 << " " << move_ft[k].first << " " << move_ft[k].second << "\n";
  if (with_load) d.distributed = w.str();
  if (with_movement) d.soil_movements = m.str();
  d.loads = {{1, 10000.0, 0.0, 0.0}, {2, 0.0, 0.0, 0.0}, {5, 0.5, 0.0, 0.0}, {4, 0.0, 0.0, 0.0}};
  const KgoRun run = run_kgo(d.text());
  ASSERT_FALSE(run.crashed);
  ASSERT_EQ(run.status, 0) << run.messages;

  auto movement = [&move_ft](double x) {
    const double f = x / 12.0;
    if (f < move_ft.front().first || f > move_ft.back().first) return 0.0;
    for (std::size_t k = 1; k < move_ft.size(); ++k)
      if (f <= move_ft[k].first)
        return move_ft[k - 1].second +
               (move_ft[k].second - move_ft[k - 1].second) * (f - move_ft[k - 1].first) / (move_ft[k].first - move_ft[k - 1].first);
    return 0.0;
  };
  for (std::size_t k = 0; k < d.loads.size(); ++k) {
    ref::PileProblem p = reference_problem(d, d.loads[k]);
    if (with_load) p.node_load = ref::node_loads(load_in, p.length, p.increments);
    if (with_movement) p.movement = movement;
    const ref::PileResponse r = ref::solve_pile(p);
    expect_same(case_summary(run.report, static_cast<int>(k) + 1), r, d.length / d.increments,
                "load case " + std::to_string(k + 1));
  }
  // Displacement and slope at the head: the head takes the given deflection
  // plus the soil movement there.
  EXPECT_NEAR(case_summary(run.report, 3).head_deflection, 0.5 + (with_movement ? 1.5 : 0.0), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(LoadAndMovement, SoilMovement, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 1 ? "LoadOnly" : i.param == 2 ? "MovementOnly" : "Both");
                         });

}  // namespace
}  // namespace kavro::test
