// Reuse of the depth-only values of each node across the sweeps of one
// solution: the moduli, the layer integrals, the equivalent depths and the
// warning counts are those of sweeps that compute everything afresh, and a
// rebuilt node table never sees values of the one before.
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/errors.h"
#include "tests/soil/soil_fixture.h"

namespace kavro::test {
namespace {

struct SweepRecord {
  std::vector<std::uint64_t> es;        // bit patterns of every node's modulus after each sweep
  std::vector<std::uint64_t> integral;  // layer integrals and equivalent depths after each sweep
  std::vector<std::uint64_t> left;      // second width and strength flag each sweep leaves behind
  int warnings_3041 = 0;
  int fatal = 0;
  int sweeps = 0;                       // sweeps completed
};

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

class SweepReuse : public SoilTest {
 protected:
  // Soft clay over soft clay with J (an interface node, the layering
  // correction), strengths above the high-strength warning limit in the
  // upper layer, a p-multiplier table and optionally sloping ground.
  // p-multipliers from 0.8 at the head to 1.0 at 600 in.
  static AnalysisData& p_multipliers() {
    AnalysisData& d = pm.data;
    d.NumPYModifierRows = 2;
    d.PMultiplierX[1] = 0;
    d.PMultiplierX[2] = 600;
    d.PMultiplier[1] = 0.8;
    d.PMultiplier[2] = 1.0;
    d.YMultiplier[1] = d.YMultiplier[2] = 1.0;
    return d;
  }
  // zero_ymult_below: a y-multiplier of zero from that position down (the
  // soft-clay modulus is then not a number there: runtime error 34).
  void profile(double slope_degrees, double zero_ymult_below = -1.0) {
    pile(600, 24);
    add_layer({kSoftClay, 0, 240, 0.02, 0.025, 9.0, 9.5, 0.01, 0.01});
    add_layer({kSoftClyJ, 240, 600, 0.03, 0.035, 4.0, 6.0, 0.01, 0.005});
    pm.soil.JFactor[3] = pm.soil.JFactor[4] = 0.4;
    AnalysisData& d = p_multipliers();
    if (zero_ymult_below > 0.0) {
      d.NumPYModifierRows = 4;
      d.PMultiplierX[2] = d.PMultiplierX[3] = zero_ymult_below;
      d.PMultiplierX[4] = 600;
      d.PMultiplier[2] = d.PMultiplier[3] = d.PMultiplier[4] = 1.0;
      d.YMultiplier[3] = d.YMultiplier[4] = 0.0;
    }
    d.EffectiveSlopeAngle = slope_degrees * std::numbers::pi / 180.0;
    discretise(50);
  }

  // First pass, then sweeps at deflections that change sign along the pile
  // and from sweep to sweep. `afresh` forgets the kept values before every
  // sweep, as a node table built anew would.
  SweepRecord run(bool afresh) {
    SweepRecord r;
    Compute_PY_Curves(true);
    for (int sweep = 1; sweep <= 4; ++sweep) {
      for (int m = 1; m <= nodes.NumNodes; ++m)
        nodes.y[m] = (sweep % 2 == 0 ? 1.0 : -0.7) * std::cos(0.13 * m + sweep) / sweep;
      if (afresh) Assign_Nodes_To_Layers(nodes.NumNodes);  // forgets the kept values
      Compute_PY_Curves(false);
      for (int m = 1; m <= nodes.NumNodes; ++m) r.es.push_back(bits(nodes.SoilModulusEs[m]));
      r.left.push_back(bits(nodes.LastSecondWidth));
      r.left.push_back(b_AtNode ? 1 : 0);
      if (stopped()) break;
      ++r.sweeps;
      for (int L = 1; L <= 2; ++L) {
        r.integral.push_back(bits(pyset.LayerPuIntegral[L]));
        r.integral.push_back(bits(EquivalentTopDepth()[L]));
      }
    }
    r.warnings_3041 = warning_counter(-3041);
    r.fatal = pm.FatalErrorValue;
    return r;
  }
};

class SweepReuseSlope : public SweepReuse, public ::testing::WithParamInterface<double> {};

TEST_P(SweepReuseSlope, LaterSweepsMatchSweepsComputedAfresh) {
  const double slope = GetParam();
  profile(slope);
  const SweepRecord afresh = run(true);

  fresh_model();
  profile(slope);
  const SweepRecord kept = run(false);

  ASSERT_EQ(afresh.fatal, 0) << slope;
  EXPECT_EQ(kept.fatal, 0) << slope;
  EXPECT_EQ(kept.es, afresh.es) << "slope " << slope;
  EXPECT_EQ(kept.integral, afresh.integral) << "slope " << slope;
  EXPECT_EQ(kept.left, afresh.left) << "slope " << slope;
  // The high-strength warning is registered at every sweep either way.
  EXPECT_GT(afresh.warnings_3041, 0) << slope;
  EXPECT_EQ(kept.warnings_3041, afresh.warnings_3041) << slope;
}

INSTANTIATE_TEST_SUITE_P(Slopes, SweepReuseSlope, ::testing::Values(0.0, 12.0, -8.0));

// The upper layer's lower part, then the lower layer from its second node
// on: the first later sweep stops at the first node below 200 in.
struct NotANumberCase {
  double below;
  int fatal;  // runtime error 34 in soft clay, 36 in soft clay with J
};
void PrintTo(const NotANumberCase& k, std::ostream* os) { *os << "lower layer from " << k.below << " in"; }

class SweepReuseNotANumber : public SweepReuse, public ::testing::WithParamInterface<NotANumberCase> {};

TEST_P(SweepReuseNotANumber, AModulusThatIsNotANumberStopsAtTheSameNodeWithTheSameMoments) {
  const auto [below, fatal] = GetParam();
  profile(0.0, below);
  const SweepRecord afresh = run(true);
  const std::string afresh_report = report();

  fresh_model();
  profile(0.0, below);
  const SweepRecord kept = run(false);
  const std::string kept_report = report();

  EXPECT_EQ(afresh.fatal, fatal) << below;
  EXPECT_EQ(afresh.sweeps, 0) << below;
  EXPECT_EQ(kept.fatal, afresh.fatal) << below;
  EXPECT_EQ(kept.es, afresh.es) << below;
  EXPECT_EQ(kept.left, afresh.left) << below;
  EXPECT_EQ(kept.warnings_3041, afresh.warnings_3041) << below;
  EXPECT_EQ(kept_report, afresh_report) << below;
}

INSTANTIATE_TEST_SUITE_P(Layers, SweepReuseNotANumber,
                         ::testing::Values(NotANumberCase{200.0, 234}, NotANumberCase{300.0, 236}));

TEST_F(SweepReuse, ARebuiltNodeTableTakesTheNewSoilAndPile) {
  profile(0.0);
  Compute_PY_Curves(true);
  for (int m = 1; m <= nodes.NumNodes; ++m) nodes.y[m] = 0.5;
  Compute_PY_Curves(false);
  const int m = 11;  // 120 in down, in the upper layer
  const double before = nodes.SoilModulusEs[m];

  // Twice the strength and a wider pile: a new solution must not see the
  // values kept for the old one, at the same node depths.
  pm.soil.StrengthC[1] *= 2.0;
  pm.soil.StrengthC[2] *= 2.0;
  for (int k = 1; k <= 2; ++k) pm.pile.PropertyPoint[k].Width = 36;
  discretise(50);
  Compute_PY_Curves(true);
  for (int n = 1; n <= nodes.NumNodes; ++n) nodes.y[n] = 0.5;
  Compute_PY_Curves(false);
  const double after = nodes.SoilModulusEs[m];

  // The same numbers from a sweep that computes everything afresh.
  Assign_Nodes_To_Layers(nodes.NumNodes);
  Compute_PY_Curves(false);
  EXPECT_EQ(bits(after), bits(nodes.SoilModulusEs[m]));
  EXPECT_GT(after, before);
  EXPECT_EQ(fn_c(nodes.xv[m]), 2.0 * (9.0 + (9.5 - 9.0) * 120.0 / 240.0));
}

// Values kept by one solution serve the next (the next load case) only
// while every input of the curves is the same: after any one change between
// two solutions, both sweeps of the second equal sweeps computed afresh.
struct Change {
  const char* what;
  void (*apply)();
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

const Change kChanges[] = {
    {"nothing", [] {}},
    {"strength of the upper layer", [] { pm.soil.StrengthC[2] *= 1.5; }},
    {"unit weight of the lower layer", [] { pm.soil.GammaEff[4] *= 1.2; }},
    {"pile width alone",
     [] {
       for (int k = 1; k <= 2; ++k) pm.pile.PropertyPoint[k].Width = 30;
     }},
    {"p-multiplier", [] { pm.data.PMultiplier[2] = 0.6; }},
    {"y-multiplier", [] { pm.data.YMultiplier[1] = 1.3; }},
    {"cyclic loading", [] { pm.options.LoadingIsCyclic = true; }},
    {"batter (vertical depths)", [] { pm.data.BatterAngle = 0.2; }},
    {"increments", [] { pm.options.NumIncrements = 60; }},
};

class SweepReuseChange : public SweepReuse, public ::testing::WithParamInterface<std::tuple<bool, Change>> {};

TEST_P(SweepReuseChange, TheNextSolutionKeepsNothingAnyChangedInputWouldChange) {
  const auto& [sands, c] = GetParam();  // sands: the second profile below
  // A solution's first sweep and one later sweep. Afresh, neither arms the
  // memo (the node table was just built, so nothing kept is used).
  auto solve = [](bool afresh) {
    std::vector<std::uint64_t> es;
    Build_Node_Table(pm.pile.PileLength);
    Assign_Nodes_To_Layers(nodes.NumNodes);
    Set_Starting_Soil_Moduli();
    Compute_PY_Curves(!afresh);
    for (int m = 1; m <= nodes.NumNodes; ++m) es.push_back(bits(nodes.SoilModulusEs[m]));
    for (int m = 1; m <= nodes.NumNodes; ++m) nodes.y[m] = 0.4 * std::cos(0.1 * m);
    Compute_PY_Curves(false);
    for (int m = 1; m <= nodes.NumNodes; ++m) es.push_back(bits(nodes.SoilModulusEs[m]));
    for (int L = 1; L <= 3; ++L) es.push_back(bits(pyset.LayerPuIntegral[L]));
    es.push_back(std::uint64_t(pm.FatalErrorValue));
    return es;
  };
  // Soft clay over soft clay with J, and Reese sand over stiff clay with
  // free water over API sand (default and given k, the layering correction).
  auto sands_and_clay = [this] {
    pile(600, 24);
    add_layer({kSand, 0, 200, 0.04, 0.04, 0.0, 0.0, 0.0, 0.0});
    add_layer({kStfClyBW, 200, 400, 0.035, 0.036, 8.0, 12.0, 0.005, 0.004});
    add_layer({6, 400, 700, 0.021, 0.022, 0.0, 0.0, 0.0, 0.0});  // API sand
    SoilLayers& soil = pm.soil;
    const double phi[6] = {32, 34, 0, 0, 35, 37};
    for (int k = 1; k <= 6; ++k) soil.PhiDeg[k] = phi[k - 1];
    soil.kTopOfLayer[2] = 400.0;
    soil.kBottomOfLayer[2] = 500.0;
    soil.kTopOfLayer[3] = soil.kBottomOfLayer[3] = 90.0;
    p_multipliers();
    discretise(50);
  };
  sands ? sands_and_clay() : profile(0.0);
  solve(false);  // the first solution keeps its values
  c.apply();
  const std::vector<std::uint64_t> kept = solve(false);

  fresh_model();
  sands ? sands_and_clay() : profile(0.0);
  c.apply();
  const std::vector<std::uint64_t> afresh = solve(true);
  EXPECT_EQ(kept, afresh) << (sands ? "sands and clay: " : "soft clays: ") << c.what;
  EXPECT_EQ(afresh.back(), 0u) << c.what;  // the solutions ran
}

INSTANTIATE_TEST_SUITE_P(ProfilesAndChanges, SweepReuseChange,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kChanges)));

// The sand, stiff clay and cemented silt models keep their curves the same
// way: layers of each of them, with friction angles and strengths that register warnings at
// every evaluation, default and given k, the layering correction below the
// first layer, on level and sloping ground, static and cyclic, with and
// without soil movements, a node that stops moving, and a deflection that is
// not a number in a later sweep (the Reese sand modulus then stops the run).
struct MixedCase {
  const char* name;
  int codes[3];
  double slope_degrees;
  bool cyclic;
  bool movement;
  bool nan_node;  // node 25 (Reese sand in the middle layer) gets a deflection that is not a number
  double split = 180;   // depth of the first layer's bottom
  double cycles = 50;   // number of cycles of cyclic loading
};

class MixedSweepReuse : public SoilTest {
 protected:
  void profile(const MixedCase& c) {
    pile(600, 24);
    // Strengths in psi: 3.0 and 0.5 are below and 60 above the range of the
    // stiff clay criteria, the steep rise in the middle layer lets its
    // running average matter; friction angles of 18 and 50 degrees are outside 20..48.
    add_layer({c.codes[0], 0, c.split, 0.04, 0.04, 3.0, 20.0, 0.005, 0.006});
    add_layer({c.codes[1], c.split, 400, 0.035, 0.02, 0.5, 60.0, 0.0, 0.004});
    add_layer({c.codes[2], 400, 700, 0.021, 0.022, 30.0, 40.0, 0.005, 0.005});
    SoilLayers& s = pm.soil;
    const double phi[6] = {18, 34, 36, 50, 33, 35};
    for (int k = 1; k <= 6; ++k) s.PhiDeg[k] = phi[k - 1];
    s.kTopOfLayer[1] = s.kBottomOfLayer[1] = 0.0;  // defaults
    s.kTopOfLayer[2] = 150.0;
    s.kBottomOfLayer[2] = 250.0;
    s.kTopOfLayer[3] = s.kBottomOfLayer[3] = 90.0;
    s.ElasticSubgradeModulus[1] = s.ElasticSubgradeModulus[2] = 200.0;
    pm.options.LoadingIsCyclic = c.cyclic;
    pm.options.NumberOfCycles = c.cyclic ? c.cycles : 0.0;
    pm.data.EffectiveSlopeAngle = c.slope_degrees * std::numbers::pi / 180.0;
    discretise(47);  // node depths that are not round numbers
    if (c.movement) {
      pm.options.UseSoilMovement = true;
      for (int m = 1; m <= nodes.NumNodes; ++m) nodes.SoilMovementAtNode[m] = 0.05 * std::sin(0.2 * m);
    }
  }

  struct Record {
    std::vector<std::uint64_t> es, integral;
    std::vector<int> warnings;
    int fatal = 0;
    std::string messages, report;
  };

  Record run(const MixedCase& c, bool afresh) {
    Record r;
    Compute_PY_Curves(true);
    for (int sweep = 1; sweep <= 5 && !stopped(); ++sweep) {
      for (int m = 1; m <= nodes.NumNodes; ++m)
        nodes.y[m] = (0.9 - 0.1 * sweep) * std::cos(0.17 * m + 0.4 * sweep);  // most nodes keep their side
      // Node 5 (top layer) moves by less than the dead band of the
      // sloping-ground side, then not at all.
      if (sweep == 2) nodes.y[5] = 1e-16;
      if (sweep == 3) nodes.y[5] = 0.0;
      if (c.nan_node && sweep == 3) nodes.y[25] = std::nan("");
      if (afresh) Assign_Nodes_To_Layers(nodes.NumNodes);
      Compute_PY_Curves(false);
      for (int m = 1; m <= nodes.NumNodes; ++m) r.es.push_back(bits(nodes.SoilModulusEs[m]));
      for (int L = 1; L <= 3; ++L) {
        r.integral.push_back(bits(pyset.LayerPuIntegral[L]));
        r.integral.push_back(bits(pyset.LayerPuIntegralLiq[L]));
        r.integral.push_back(bits(EquivalentTopDepth()[L]));
      }
    }
    for (int code : {302, 303, 3051, 3052, 3061, 3062, 3261, 3262}) r.warnings.push_back(warning_counter(-code));
    r.fatal = pm.FatalErrorValue;
    r.messages = messages();
    r.report = report();
    return r;
  }
};

void PrintTo(const MixedCase& c, std::ostream* os) { *os << c.name; }

enum { BW = kStfClyBW, AW = 3, AK = 4, Sand = kSand, API = 6, Liq = 7, Silt = 11 };
const MixedCase kMixedCases[] = {
    {"sands over free-water clay", {Sand, API, BW}, 0, false, false, false},
    {"sands over free-water clay, cyclic", {Sand, API, BW}, 0, true, false, false},
    {"clays over sand", {AW, AK, API}, 0, false, false, false},
    {"clays over sand, cyclic", {AW, AK, API}, 0, true, false, false},
    {"sloping ground", {API, Sand, AW}, 10, false, false, false},
    {"sloping ground below a thin layer of elastic subgrade", {kElastSG, BW, API}, 8, false, false, false, 20},
    {"sloping ground the other way", {AK, BW, Sand}, -6, true, false, false},
    {"soil movement", {API, BW, Sand}, 0, false, true, false},
    {"not a number in the middle layer", {API, Sand, AW}, 0, false, false, true},
    {"cemented silt and liquefied sand", {Sand, Silt, Liq}, 0, false, false, false},
    // The layer below raises a number of cycles out of range after the
    // first layer's curves are built.
    {"number of cycles raised by a layer below", {AK, AW, API}, 0, true, false, false, 180, -5},
    {"cemented silt and liquefied sand, sloping ground", {Silt, Sand, Liq}, -7, true, false, false},
};

class MixedSweepReuseCase : public MixedSweepReuse, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(MixedSweepReuseCase, LaterSweepsMatchSweepsComputedAfresh) {
  const MixedCase& c = GetParam();
  profile(c);
  const Record afresh = run(c, true);

  fresh_model();
  profile(c);
  const Record kept = run(c, false);

  EXPECT_EQ(kept.es, afresh.es) << c.name;
  EXPECT_EQ(kept.integral, afresh.integral) << c.name;
  EXPECT_EQ(kept.warnings, afresh.warnings) << c.name;
  EXPECT_EQ(kept.fatal, afresh.fatal) << c.name;
  EXPECT_EQ(kept.messages, afresh.messages) << c.name;
  EXPECT_EQ(kept.report, afresh.report) << c.name;
  // The cases reach what they are about.
  EXPECT_EQ(afresh.fatal != 0, c.nan_node) << c.name << "\n" << afresh.messages << afresh.report;
  int warned = 0;
  for (int n : afresh.warnings) warned += n;
  EXPECT_GT(warned, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Profiles, MixedSweepReuseCase, ::testing::ValuesIn(kMixedCases));

}  // namespace
}  // namespace kavro::test
