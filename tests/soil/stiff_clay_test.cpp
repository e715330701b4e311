// Stiff clay without free water (with and without k) and with free water:
// the worked examples, the curve branches, defaults, sloping ground, the
// layer integral, the error blocks and the printed curves.
#include <cmath>
#include <numbers>
#include <ostream>

#include "soil/soil_coefficients.h"
#include "soil/stiff_clay.h"
#include "tests/soil/soil_fixture.h"
#include "tests/support/run_kgo.h"

namespace kavro::test {
namespace {

// Codes of the two models without free water, which the fixture's enum does not name.
constexpr int kStfClyAW = 3, kStfClyAK = 4;

// c = 20 psi, unit weight 0.03 pci, b = 24 in; nodes every 12 in, the one at
// 48 in lies 48 in below a flat ground surface at the pile head.
class StiffClay : public SoilTest {
 protected:
  // Builds a uniform stiff clay over the whole 480 in pile: b = 24 in, c = 20 psi, unit weight
  // 0.03. The same k is used at the layer's top and bottom. Forty increments give nodes every 12
  // in, and one starting pass of the p-y curves is run at zero deflection.
  void example(int code, double k = 0.0, double eps = 0.005) {
    pile(480, 24);
    clay(0, 480, 20, 0.03, eps, code);
    pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = k;
    discretise(40);
    Compute_PY_Curves(true);
    ASSERT_EQ(pm.FatalErrorValue, 0);
  }
  // p at deflection y of the node at 48 in, from its secant modulus.
  double p48(double y) { return modulus_at(node_at(48), y) * y; }

  // Sets one output depth, assigns it to its layer and prints its curve. The curve's text goes to
  // the report and its points to the plot unit.
  void print_at(double depth) {
    pm.data.NumPYOutputDepths = 1;
    pm.data.PYOutput[1].PYOutputDepth = depth;
    Assign_PY_Output_Depths_To_Layers(1);
    Print_PY_Curves();
    ASSERT_EQ(pm.FatalErrorValue, 0);
  }
  // Pads the label to 55 characters before "= value". For example, the 26-character label
  // "Diameter" gets 29 spaces.
  static std::string prop(const std::string& label, const std::string& value) {
    return label + std::string(55 - label.size(), ' ') + "= " + value + "\n";
  }

  // pu = min((γ b + 0.5 c) z + 3 b c, 9 b c). At z = 48 this is (0.72 + 10) · 48 + 1440 = 1954.56,
  // below 9 b c = 4320.
  static constexpr double kPu = 1954.56;  // (0.72 + 10) * 48 + 1440
  static constexpr double kY50 = 0.3;     // 2.5 * 0.005 * 24
};

// Static curve: p = 0.5 pu (y / y50)^0.25 up to 16 y50 = 4.8 in, and pu beyond.
TEST_F(StiffClay, WorkedExampleWithoutFreeWater) {
  example(kStfClyAW);
  // Below 2e-5 b the modulus is the static secant at 2e-5 b (first pass: y = 0).
  const double y0 = 2e-5 * 24;
  // Secant at y0 = 2e-5 b = 4.8e-4 in: 0.5 pu (y0 / y50)^0.25 / y0, rewritten as 0.5 pu (y50 /
  // y0)^0.75 / y50. The starting pass at y = 0 and the smaller deflection y0 / 2 both get this
  // value.
  const double limit = 0.5 * kPu * std::pow(kY50 / y0, 0.75) / kY50;
  EXPECT_NEAR(nodes.SoilModulusEs[node_at(48)], limit, 1e-9 * limit);
  EXPECT_NEAR(modulus_at(node_at(48), y0 / 2), limit, 1e-9 * limit);
  EXPECT_NEAR(modulus_at(node_at(48), y0), limit, 1e-9 * limit);
  EXPECT_NEAR(p48(kY50), 0.5 * kPu, 1e-9);
  EXPECT_NEAR(p48(4.8), kPu, 1e-9);  // 16 y50
  // 1.2 in is 4 y50, so p = 0.5 pu · 4^0.25. At 4.79 in, just under 16 y50, the curve has not yet
  // reached pu.
  EXPECT_NEAR(p48(1.2), 0.5 * kPu * std::pow(4.0, 0.25), 1e-9);
  EXPECT_NEAR(p48(4.79), 0.5 * kPu * std::pow(4.79 / kY50, 0.25), 1e-9);
  EXPECT_NEAR(-p48(-10.0), kPu, 1e-9);  // the curve is symmetric
  // Deep nodes reach the cap 9 b c.
  EXPECT_NEAR(modulus_at(node_at(360), 10.0) * 10.0, 9 * 24 * 20, 1e-9);
}

// With 100 cycles, every deflection of the static curve is stretched by 1 + 0.6 · 2 = 2.2. Half of
// pu is reached at 2.2 y50 and pu at 16 · 2.2 · y50 = 10.56 in. The single-precision 0.6 explains
// the 1e-8 pu tolerance.
TEST_F(StiffClay, CyclicLoadingStretchesTheDeflectionAxisByTheNumberOfCycles) {
  pm.options.LoadingIsCyclic = true;
  pm.options.NumberOfCycles = 100;
  example(kStfClyAW);
  // y_c = y_s (1 + 0.6 log10 N): 2.2 at N = 100. The engine holds 0.6 in
  // single precision (4E-8 relative), which moves p by less than 1E-8 pu.
  const double scale = 1.0 + 0.6 * std::log10(100.0);
  EXPECT_NEAR(p48(scale * kY50), 0.5 * kPu, 1e-8 * kPu);
  EXPECT_LT(p48(16 * scale * kY50 * 0.99), kPu);
  EXPECT_NEAR(p48(16 * scale * kY50), kPu, 1e-8 * kPu);
  EXPECT_NEAR(p48(30.0), kPu, 1e-9);

  // The curve object is built from kPu, kY50, the 24 in width and the 2.2 stretch. Without the
  // node update, 4.8 in is now only 16 / 2.2 of y50.
  const StiffClayCurve cv{kPu, kY50, 24, 0, scale, true, false};
  EXPECT_NEAR(cv.p(4.8 * scale), kPu, 1e-9);
  EXPECT_NEAR(cv.p(4.8), 0.5 * kPu * std::pow(16.0 / scale, 0.25), 1e-9);
}

// The models without free water raise a number of cycles below one to one
// ("StfClyAK" only from zero); the free-water model keeps it.
struct CyclesCase {
  int code;
  double before, after;
};

class StiffClayCycles : public StiffClay, public ::testing::WithParamInterface<CyclesCase> {};

// k = 1000 is given so that the model with k has a value and does not stop. Only the number of
// cycles is compared.
TEST_P(StiffClayCycles, NumberOfCyclesIsRaisedToOneByTheModelsWithoutFreeWater) {
  const CyclesCase& k = GetParam();
  pm.options.NumberOfCycles = k.before;
  example(k.code, 1000);
  EXPECT_DOUBLE_EQ(pm.options.NumberOfCycles, k.after);
}

// StfClyAW raises 0 and 0.5 to 1 and keeps 10. StfClyAK raises 0 but keeps 0.5. StfClyBW keeps 0.
INSTANTIATE_TEST_SUITE_P(Models, StiffClayCycles,
                         ::testing::Values(CyclesCase{kStfClyAW, 0.0, 1.0}, CyclesCase{kStfClyAW, 0.5, 1.0},
                                           CyclesCase{kStfClyAW, 10.0, 10.0}, CyclesCase{kStfClyAK, 0.0, 1.0},
                                           CyclesCase{kStfClyAK, 0.5, 0.5}, CyclesCase{kStfClyBW, 0.0, 0.0}));

// With k = 1000 pci, the straight line has modulus k z = 1000 · 48 = 48000 at the node at 48 in.
// It governs until it meets the clay curve, after which the clay curve governs (0.5 pu at y50, pu
// at 5 in).
TEST_F(StiffClay, InitialModulusLimitsTheCurveWithK) {
  example(kStfClyAK, 1000);
  const int m = node_at(48);
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[m], 48000.0);  // k zc at zero deflection
  EXPECT_NEAR(modulus_at(m, 1e-4), 48000.0, 1e-6);     // the straight line k zc y
  EXPECT_NEAR(p48(kY50), 0.5 * kPu, 1e-9);             // the clay curve beyond it
  EXPECT_NEAR(p48(5.0), kPu, 1e-9);
  // The intersection: 48000 y = 0.5 pu (y / y50)^0.25.
  const double yi = std::pow(0.5 * kPu / (48000.0 * std::pow(kY50, 0.25)), 1.0 / 0.75);
  EXPECT_NEAR(p48(0.9 * yi), 48000.0 * 0.9 * yi, 1e-9);
  EXPECT_NEAR(p48(1.1 * yi), 0.5 * kPu * std::pow(1.1 * yi / kY50, 0.25), 1e-9);
}

struct SubgradeModulusCase {
  int code;
  double k_top, k_bottom;
  bool cyclic;
  double expected;  // k at 48 in
};
void PrintTo(const SubgradeModulusCase& k, std::ostream* os) {
  *os << "model " << k.code << ", k " << k.k_top << " to " << k.k_bottom << (k.cyclic ? ", cyclic" : ", static");
}
// Over 0 to 480 in, k from 1000 to 2000 gives 1000 + 1000 · 48 / 480 = 1100 at 48 in. A bottom
// value of 0 or below takes the top value. A top of 0 (or -1 for StfClyBW) takes a default by
// strength: 1000 static and 400 cyclic for c = 20 psi in these cases.
const SubgradeModulusCase kSubgradeModulusCases[] = {
    {kStfClyAK, 1000, 2000, false, 1100}, {kStfClyAK, 1000, 0, false, 1000},  // bottom <= 0 takes the top
    {kStfClyBW, 1000, -5, false, 1000},   {kStfClyAK, 0, 0, false, 1000},     // c = 20 psi: class 3
    {kStfClyAK, 0, 0, true, 400},         {kStfClyBW, 0, 0, false, 1000},    {kStfClyBW, -1, 0, true, 400},
};
class StiffClaySubgradeModulus : public StiffClay, public ::testing::WithParamInterface<SubgradeModulusCase> {};

TEST_P(StiffClaySubgradeModulus, SubgradeModulusIsInterpolatedOverTheLayerOrTakenFromTheStrength) {
  const SubgradeModulusCase& k = GetParam();
  pm.options.LoadingIsCyclic = k.cyclic;
  pile(480, 24);
  clay(0, 480, 20, 0.03, 0.005, k.code);
  pm.soil.kTopOfLayer[1] = k.k_top;
  pm.soil.kBottomOfLayer[1] = k.k_bottom;
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  // The modulus at zero deflection is k z, so the expected k is multiplied by the node depth of 48
  // in.
  EXPECT_NEAR(nodes.SoilModulusEs[node_at(48)], k.expected * 48, 1e-6) << k.code << " " << k.k_top;
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClaySubgradeModulus, ::testing::ValuesIn(kSubgradeModulusCases));

// The worked example: a static free-water layer of c = 10 psi without k.
TEST_F(StiffClay, FreeWaterWorkedExampleWithoutKTakesItsModulusFromTheStrength) {
  // No k is given, so the static free-water model takes its k from the 10 psi strength. The
  // modulus then equals 500 · 48.
  pile(480, 24);
  clay(0, 480, 10, 0.03, 0.005, kStfClyBW);
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[node_at(48)], 500.0 * 48);
}

// 47.885 kPa lies between the free-water (47.880) and the no-water
// (47.893) class limits: each model takes its own default k and strain.
struct SIDefaultCase {
  int code;
  bool cyclic;
  double k;
  const char* eps;  // the printed strain
};

class StiffClaySIDefaults : public StiffClay, public ::testing::WithParamInterface<SIDefaultCase> {};

// SI units: a 12 m pile of width 0.6 m, c = 47.885 kPa and strain 0, so a default strain is used.
// Forty increments put a node at 1.5 m. The expected k values are held in single precision, which
// is why they are not round numbers.
TEST_P(StiffClaySIDefaults, FollowTheModelsOwnClasses) {
  const SIDefaultCase& k = GetParam();
  units(kUnitsSI);
  pm.options.LoadingIsCyclic = k.cyclic;
  pile(12, 0.6);
  clay(0, 12, 47.885, 9, 0.0, k.code);
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  const int m = node_at(1.5);
  EXPECT_NEAR(nodes.SoilModulusEs[m], k.k * 1.5, 1e-6 * k.k);
  print_at(1.5);
  // The model with k labels the strain "Epsilon-50", while the free-water model labels it
  // "Epsilon50", with its own padding.
  const std::string label = k.code == kStfClyAK ? "Epsilon-50                " : "Epsilon50               ";
  EXPECT_TRUE(contains(report(), prop(label, k.eps))) << report();
}

INSTANTIATE_TEST_SUITE_P(Models, StiffClaySIDefaults,
                         ::testing::Values(SIDefaultCase{kStfClyAK, false, 67861.796875, "     0.01100"},
                                           SIDefaultCase{kStfClyAK, true, 27144.7109375, "     0.01100"},
                                           SIDefaultCase{kStfClyBW, false, 135723.5625, "      0.0070"},
                                           SIDefaultCase{kStfClyBW, true, 54289.421875, "      0.0070"}));

// The default strain at 50 % strength by the shear strength: the published
// classes 0.011, 0.007, 0.005 and 0.004 (the engine holds them in single
// precision, a relative difference below 3E-8 that moves p by less than 1E-8).
struct Eps50Case {
  int code;
  double c;     // psi
  double eps;   // expected strain
};

class StiffClayDefaultStrain : public StiffClay, public ::testing::WithParamInterface<Eps50Case> {};

TEST_P(StiffClayDefaultStrain, FollowsTheShearStrength) {
  const Eps50Case& k = GetParam();
  pile(480, 24);
  clay(0, 480, k.c, 0.03, 0.0, k.code);
  // k = 1e9 puts the straight initial line far above the curve near y50 / 100, so the default
  // strain alone sets p there.
  pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = 1e9;  // no k limit in the range checked
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  // At y50 / 100: 0.5 pu 0.01^0.25 without free water, 0.5 pc 0.1 with it.
  const double y50 = (k.code == kStfClyBW ? 1.0 : 2.5) * k.eps * 24;
  const double g = 0.03, b = 24, c = k.c, z = 48;
  double ref;
  // Worked case for StfClyAW at c = 5: (0.72 + 2.5) · 48 + 360 = 514.56, below 9 b c = 1080, so
  // the shallow value governs.
  if (k.code == kStfClyBW)
    ref = std::min((g * b + 2.83 * c) * z + 2 * c * b, 11 * c * b);  // ca = c in a uniform layer
  else
    ref = std::min((g * b + 0.5 * c) * z + 3 * b * c, 9 * b * c);
  // Without free water, p = 0.5 pu (y / y50)^0.25, which gives 0.01^0.25 at y50 / 100. With free
  // water, the rising branch 0.5 pc (y / y50)^0.5 gives 0.1.
  const double factor = k.code == kStfClyBW ? 0.1 : std::pow(0.01, 0.25);
  // 2.83 of the published formula is held in single precision (1E-8 relative).
  EXPECT_NEAR(p48(y50 / 100), 0.5 * ref * factor, 1e-7 * ref);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, StiffClayDefaultStrain,
    ::testing::Values(Eps50Case{kStfClyAW, 5, 0.011}, Eps50Case{kStfClyAW, 6.942, 0.007},
                      Eps50Case{kStfClyBW, 6.942, 0.011}, Eps50Case{kStfClyAW, 13.885, 0.005},
                      Eps50Case{kStfClyBW, 13.885, 0.007}, Eps50Case{kStfClyAW, 27.779, 0.005},
                      Eps50Case{kStfClyBW, 27.779, 0.004}, Eps50Case{kStfClyAK, 40, 0.004},
                      Eps50Case{kStfClyBW, 40, 0.004}),
    [](const ::testing::TestParamInfo<Eps50Case>& i) {
      // Names such as StfClyAW_c6942 come from c · 1000, truncated to an integer.
      const char* model = i.param.code == kStfClyAW ? "StfClyAW" : i.param.code == kStfClyAK ? "StfClyAK" : "StfClyBW";
      return std::string(model) + "_c" + std::to_string(static_cast<int>(i.param.c * 1000));
    });

struct GenericUnitsCase {
  int code;
  double eps, k;
  const char* what;
};
void PrintTo(const GenericUnitsCase& k, std::ostream* os) { *os << "model " << k.code << ", without " << k.what; }
// Each case leaves out one input for which generic units have no default: a strain of 0 or below,
// or a k of 0 or below.
const GenericUnitsCase kGenericUnitsCases[] = {{kStfClyAW, 0.0, 0, "Epsilon-50"},
                                               {kStfClyAK, 0.01, 0, "k"},
                                               {kStfClyBW, 0.01, -1, "k"},
                                               {kStfClyBW, -0.01, 100, "Epsilon-50"}};
class StiffClayGenericUnits : public StiffClay, public ::testing::WithParamInterface<GenericUnitsCase> {};

TEST_P(StiffClayGenericUnits, GenericUnitsHaveNoDefaultStrainOrModulus) {
  const GenericUnitsCase& k = GetParam();
  units(kUnitsGeneric);
  pile(480, 24);
  clay(0, 480, 20, 0.03, k.eps, k.code);
  pm.soil.kTopOfLayer[1] = k.k;
  discretise(40);
  Compute_PY_Curves(true);
  // Value 193 goes with input error No. 93 in the report. The message names the missing input.
  EXPECT_EQ(pm.FatalErrorValue, 193) << k.code;
  EXPECT_TRUE(contains(report(), "**** Input Data Error No. 93 ****")) << report();
  EXPECT_TRUE(contains(messages(), std::string("no default value of ") + k.what + " exists in generic units."))
      << messages();
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayGenericUnits, ::testing::ValuesIn(kGenericUnitsCases));

// With the values given, generic units run.
TEST_F(StiffClay, GenericUnitsRunWithTheValuesGiven) {
  units(kUnitsGeneric);
  // The same profile as the US example, with k and strain given, gives the same modulus of 48000.
  example(kStfClyAK, 1000);
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[node_at(48)], 48000.0);
}

struct StrengthWarningCase {
  int units, code;
  double c;
  int warning;
};
void PrintTo(const StrengthWarningCase& k, std::ostream* os) {
  *os << "units " << k.units << ", model " << k.code << ", c " << k.c;
}
// The warning limits differ by model. At 23.94005 kPa, StfClyBW warns and StfClyAW does not; at
// 383.0410 kPa it is the other way round. Generic units never warn.
const StrengthWarningCase kStrengthWarningCases[] = {
    {kUnitsUS, kStfClyAW, 3.0, -3061},   {kUnitsUS, kStfClyAW, 56.0, -3062},     {kUnitsSI, kStfClyAW, 20.0, -3063},
    {kUnitsSI, kStfClyAW, 384.0, -3064}, {kUnitsUS, kStfClyAK, 3.0, -3261},      {kUnitsSI, kStfClyAK, 384.0, -3264},
    {kUnitsUS, kStfClyBW, 56.0, -3052},  {kUnitsSI, kStfClyBW, 23.94005, -3053}, {kUnitsSI, kStfClyBW, 383.0410, 0},
    {kUnitsSI, kStfClyAW, 23.94005, 0},  {kUnitsSI, kStfClyAW, 383.0410, -3064}, {kUnitsGeneric, kStfClyAW, 1.0, 0},
};
class StiffClayStrengthWarning : public StiffClay, public ::testing::WithParamInterface<StrengthWarningCase> {};

TEST_P(StiffClayStrengthWarning, StrengthWarningsAwayFromDepthPoints) {
  const StrengthWarningCase& k = GetParam();
  units(k.units);
  pile(480, 24);
  clay(0, 120, k.c, 0.03, 0.005, k.code);
  clay(120, 480, k.c, 0.03, 0.005, k.code);
  // k is set on both layers so that the models with k do not stop; only the strength decides the
  // warnings.
  for (int L = 1; L <= 2; ++L) pm.soil.kTopOfLayer[L] = pm.soil.kBottomOfLayer[L] = 1000;
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0) << k.code;
  int total = 0;
  // warning_counter is indexed by the negative code. Summing all twelve shows that no second kind
  // of warning was raised.
  for (int w : {3051, 3052, 3053, 3054, 3061, 3062, 3063, 3064, 3261, 3262, 3263, 3264}) total += warning_counter(-w);
  if (k.warning) {
    // There are 41 nodes from 0 to 480 in, but the count is 40: the node on the 120 in interface
    // gives no warning.
    EXPECT_EQ(warning_counter(k.warning), 40) << k.code << " " << k.c;  // not the node on the interface
    EXPECT_EQ(total, 40) << k.code << " " << k.c;
  } else {
    EXPECT_EQ(total, 0) << k.code << " " << k.c;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayStrengthWarning, ::testing::ValuesIn(kStrengthWarningCases));

struct ZeroCohesionCase {
  int code, value;
  const char* block;
};
void PrintTo(const ZeroCohesionCase& k, std::ostream* os) { *os << "model " << k.code; }
// The model with k prints the same text as StfClyAW, but with a line break before "the input
// data".
const ZeroCohesionCase kZeroCohesionCases[] = {
    {kStfClyAW, 113,
     "**** Input Data Error No. 13 ****\n\nAn error was detected in the input data.\n"
     "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
     "Solution:  Please check the values of soil shear strength and revise the input data.\n"},
    {kStfClyAK, 113,
     "**** Input Data Error No. 13 ****\n\nAn error was detected in the input data.\n"
     "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
     "Solution:  Please check the values of soil shear strength and revise \nthe input data.\n"},
    {kStfClyBW, 114,
     "**** Input Data Error No. 14 ****\n\n"
     "An error was detected in the input data used to compute p-y curves in \n"
     "stiff clay with free water.\n\n"
     "Problem:  Zero was input for the cohesion of a stiff clay. \n\n"
     "Solution:  Check and compare the values of shear strength and revise the \n"
     "input so that the strength values are correct for the soil types specified.\n"},
};
class StiffClayZeroCohesion : public StiffClay, public ::testing::WithParamInterface<ZeroCohesionCase> {};

TEST_P(StiffClayZeroCohesion, ZeroCohesionStopsAfterTheFirstNodeOfALayer) {
  const ZeroCohesionCase& k = GetParam();
  pile(480, 24);
  clay(0, 480, 0.0, 0.03, 0.005, k.code);
  // Only k of the layer's top is set. c = 0 over the whole layer is the input under test.
  pm.soil.kTopOfLayer[1] = 1000;
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_EQ(pm.FatalErrorValue, k.value) << k.code;
  EXPECT_TRUE(contains(report(), k.block)) << report();
  EXPECT_TRUE(contains(messages(), k.block)) << messages();
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayZeroCohesion, ::testing::ValuesIn(kZeroCohesionCases));

// c rising from zero at the ground surface passes.
TEST_F(StiffClay, CohesionRisingFromZeroAtTheSurfacePasses) {
  pile(480, 24);
  // c is 0 only at the ground surface and rises to 20 psi, so the run finishes without an error.
  add_layer({kStfClyAW, 0, 480, 0.03, 0.03, 0.0, 20.0, 0.005, 0.005});
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_EQ(pm.FatalErrorValue, 0);
}

TEST_F(StiffClay, FreeWaterCoefficientsAtTheirLimits) {
  // Comparing with float-converted constants shows that the coefficients are held in single
  // precision. As ranges from 0.2345 at 0 to 0.6 (at 3.31 and at 10); Ac from 0.2 to 0.3 (at 1.51
  // and at 5).
  EXPECT_DOUBLE_EQ(Stiff_Clay_As(0.0), double(0.2345f));
  EXPECT_DOUBLE_EQ(Stiff_Clay_Ac(0.0), double(0.2f));
  EXPECT_DOUBLE_EQ(Stiff_Clay_As(3.31), double(0.6f));
  EXPECT_DOUBLE_EQ(Stiff_Clay_As(10.0), double(0.6f));
  EXPECT_DOUBLE_EQ(Stiff_Clay_Ac(1.51), double(0.3f));
  EXPECT_DOUBLE_EQ(Stiff_Clay_Ac(5.0), double(0.3f));
}

TEST_F(StiffClay, FreeWaterStaticCurveRisesToItsPeakAndFallsToTheResidual) {
  const double pc = 1000, y50 = 0.1, As = 0.4;
  // The arguments are pc, y50, As, Ac, the initial modulus and the cyclic flag. A modulus of 1e12
  // keeps the straight line out of the way. The static curve ignores Ac.
  const StiffClayWaterCurve cv{pc, y50, As, 0.25, 1e12, false};
  const double ya = As * y50;
  const double peak6 = 0.5 * std::sqrt(6 * As) * pc - double(0.411f) * pc;
  // Here ya = As y50 = 0.04. Up to ya, p = 0.5 pc (y / y50)^0.5. Between ya and 6 ya, the term
  // 0.055 pc ((y − ya) / ya)^1.25 is taken off; at 3 ya its ratio is 2, at 6 ya it is 5.
  EXPECT_DOUBLE_EQ(cv.p(0.0), 0.0);
  EXPECT_DOUBLE_EQ(cv.p(ya), 0.5 * pc * std::sqrt(As));
  EXPECT_DOUBLE_EQ(cv.p(ya / 4), 0.5 * pc * std::sqrt(As / 4));
  EXPECT_NEAR(cv.p(3 * ya), pc * (0.5 * std::sqrt(3 * As) - double(0.055f) * std::pow(2.0, 1.25)), 1e-9);
  EXPECT_NEAR(cv.p(6 * ya), pc * (0.5 * std::sqrt(6 * As) - double(0.055f) * std::pow(5.0, 1.25)), 1e-9);
  // Just past 6 ya, p drops to 0.5 √(6 As) pc − 0.411 pc. It then falls by 0.0625 pc per y50 of
  // deflection: at 12 ya that is 0.0625 · 6 As pc, and at 18 ya the drop reaches 0.75 As pc, the
  // residual.
  EXPECT_NEAR(cv.p(6 * ya * (1 + 1e-12)), peak6, 1e-6);
  EXPECT_NEAR(cv.p(12 * ya), peak6 - 0.0625 * pc * 6 * As, 1e-9);
  EXPECT_NEAR(cv.p(18 * ya), cv.pr(), 1e-9);  // continuous into the residual
  EXPECT_DOUBLE_EQ(cv.p(100 * ya), 0.5 * std::sqrt(6 * As) * pc - 0.75 * As * pc - double(0.411f) * pc);
  EXPECT_DOUBLE_EQ(cv.residual_factor(), 0.5 * std::sqrt(6 * As) - double(0.411f) - 0.75 * As);
  // The initial modulus caps the rising branch; below 1e-14 the modulus is kz.
  const StiffClayWaterCurve stiff{pc, y50, As, 0.25, 2000, false};
  EXPECT_DOUBLE_EQ(stiff.p(0.01), 20.0);
  EXPECT_DOUBLE_EQ(stiff.secant(0.0, 0.5, 2.0), 2000.0);
  // At 0.01 the two extra arguments give 0.5 · 20 / (0.01 · 2.0) = 500. At zero deflection, 2000
  // is returned.
  EXPECT_DOUBLE_EQ(stiff.secant(0.01, 0.5, 2.0), 0.5 * 20.0 / (0.01 * 2.0));
}

TEST_F(StiffClay, FreeWaterCyclicCurvePeaksAtAcPcAndDegrades) {
  const double pc = 1000, y50 = 0.1, As = 0.4, Ac = 0.25;
  const StiffClayWaterCurve cv{pc, y50, As, Ac, 1e12, true};
  // yp = 4.1 As y50 = 4.1 · 0.04 = 0.164.
  const double yp = double(4.1f) * As * y50;
  EXPECT_DOUBLE_EQ(cv.yp(), yp);
  EXPECT_NEAR(cv.p(0.0), 0.0, 1e-12);
  // The peak Ac pc = 250 is at 0.45 yp. Around it, p = Ac pc (1 − |(y − 0.45 yp) / 0.45 yp|^2.5);
  // at 0.6 yp the ratio is 1/3.
  EXPECT_DOUBLE_EQ(cv.p(double(0.45f) * yp), Ac * pc);
  EXPECT_NEAR(cv.p(0.6 * yp), Ac * pc * (1 - std::pow(1.0 / 3.0, 2.5)), 1e-4);
  // Past 0.6 yp, p = 0.936 Ac pc − 0.085 pc (y − 0.6 yp) / y50. At 1.8 yp the drop is 0.085 · 1.2
  // = 0.102 pc yp / y50, the residual. As a factor of pc this is 0.102 · 4.1 As = 0.4182 As.
  EXPECT_NEAR(cv.p(1.2 * yp), double(0.936f) * Ac * pc - double(0.085f) * pc * 0.6 * yp / y50, 1e-4);
  EXPECT_NEAR(cv.p(1.8 * yp), cv.p(5 * yp), 1e-3);  // continuous into the residual
  EXPECT_DOUBLE_EQ(cv.p(5 * yp), double(0.936f) * Ac * pc - double(0.102f) * pc * yp / y50);
  EXPECT_DOUBLE_EQ(cv.residual_factor(), double(0.936f) * Ac - double(0.4182f) * As);
}

TEST_F(StiffClay, FreeWaterNodeUsesTheCoefficientsAtItsDepthRatio) {
  example(kStfClyBW, 1e9);
  // Node at 48 in: r = 2, As from the cubic, Ac = 0.3; pc = pct (shallow).
  const double r = 2.0, As = Stiff_Clay_As(r);
  // pc = (0.72 + 2.83 · 20) · 48 + 960 = 3711.36, below 11 c b = 5280, so the shallow value
  // governs. y50 = ε b = 0.12, and the initial modulus is k z = 1e9 · 48.
  const double pc = (0.03 * 24 + double(2.83f) * 20) * 48 + 2 * 20 * 24;
  const StiffClayWaterCurve cv{pc, 0.005 * 24, As, 0.3, 1e9 * 48, false};
  for (double y : {0.01, 0.1, 0.5, 1.0, 3.0}) EXPECT_NEAR(p48(y), cv.p(y), 1e-9 * pc) << y;
  // Deep nodes are capped at 11 c b.
  const StiffClayWaterCurve deep{11 * 20 * 24, 0.12, 0.6f, 0.3f, 1e9 * 360, false};
  EXPECT_NEAR(modulus_at(node_at(360), 0.5) * 0.5, deep.p(0.5), 1e-9 * deep.pc);
}

TEST_F(StiffClay, FreeWaterAverageStrengthRunsOverTheLayerBelowTheFirst) {
  // Layer 2 from 120 in with c rising from 10 to 40 psi: ca at 144 in is the
  // mean over 120..144, printed as the average cohesion.
  pile(480, 24);
  clay(0, 120, 10, 0.03, 0.005, kStfClyBW);
  add_layer({kStfClyBW, 120, 480, 0.03, 0.03, 10, 40, 0.005, 0.005});
  for (int L = 1; L <= 2; ++L) pm.soil.kTopOfLayer[L] = 1e9;
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  pm.data.NumPYOutputDepths = 3;
  pm.data.PYOutput[1].PYOutputDepth = 120;
  pm.data.PYOutput[2].PYOutputDepth = 132;
  pm.data.PYOutput[3].PYOutputDepth = 144;
  Assign_PY_Output_Depths_To_Layers(3);
  Print_PY_Curves();
  ASSERT_EQ(pm.FatalErrorValue, 0);
  const std::string r = report();
  // c rises by 30 psi over the 360 in of layer 2. At 144 in, c = 10 + 24 · 30 / 360 = 12, and the
  // mean from the layer top is (10 + 12) / 2 = 11.
  const double c144 = 10 + 24 * 30.0 / 360;
  EXPECT_TRUE(contains(r, prop("c (at curve depth)      ", fmt::F(12, 3, c144) + " psi ")));
  EXPECT_TRUE(contains(r, prop("Average cohesion, c     ", fmt::F(12, 3, (10 + c144) / 2) + " psi "))) << r;
}

// Ground sloping at ten degrees; A is the downslope factor.
const double kTenDegrees = 10.0 * std::numbers::pi / 180.0;
// A = 1 / (1 + tan 10°). B below is cos θ · s / cos(45° + θ), where s is about 0.7071. The
// free-water model uses s in double precision, the other models a single-precision value.
const double kDownslopeA = 1.0 / (1.0 + std::tan(kTenDegrees));
struct SlopingGroundCase {
  int code;
  double theta, y;
  bool upslope;  // B rather than A
};
void PrintTo(const SlopingGroundCase& k, std::ostream* os) {
  *os << "model " << k.code << ", slope " << k.theta << " rad, y " << k.y;
}
// A positive slope with a positive deflection takes A, and a negative deflection takes B. A
// negative slope swaps them.
const SlopingGroundCase kSlopingGroundCases[] = {
    {kStfClyAW, kTenDegrees, 10.0, false}, {kStfClyAW, kTenDegrees, -10.0, true},
    {kStfClyAW, -kTenDegrees, 10.0, true}, {kStfClyAW, -kTenDegrees, -10.0, false},
    {kStfClyAK, kTenDegrees, 10.0, false}, {kStfClyBW, kTenDegrees, -10.0, true},
    {kStfClyBW, -kTenDegrees, 10.0, true}};
class StiffClaySlopingGround : public StiffClay, public ::testing::WithParamInterface<SlopingGroundCase> {};

TEST_P(StiffClaySlopingGround, SlopingGroundFactorBySideOfTheDeflection) {
  const SlopingGroundCase& k = GetParam();
  pm.data.EffectiveSlopeAngle = k.theta;
  example(k.code, 1e9);
  const double s = k.code == kStfClyBW ? 0.7071067811865476 : 0.7071067690849304;
  const double B = std::cos(kTenDegrees) * s / std::cos(std::numbers::pi / 4 + kTenDegrees);
  const double f = k.upslope ? B : kDownslopeA;
  const int m = node_at(48);
  // The magnitude of p is used because the secant times a negative deflection is negative.
  const double p = modulus_at(m, k.y) * std::fabs(k.y);
  if (k.code == kStfClyBW) {
    // For the free-water model the factor scales pc, and p at 10 in is read from that scaled
    // curve. For the other models, 10 in is past 16 y50, so p is f · pu.
    const double pc = f * ((0.03 * 24 + double(2.83f) * 20) * 48 + 2 * 20 * 24);
    const StiffClayWaterCurve cv{pc, 0.12, Stiff_Clay_As(2.0), 0.3, 1e9 * 48, false};
    EXPECT_NEAR(p, cv.p(10.0), 1e-9 * pc) << k.theta << " " << k.y;
  } else {
    EXPECT_NEAR(p, f * kPu, 1e-9) << k.code << " " << k.theta << " " << k.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClaySlopingGround, ::testing::ValuesIn(kSlopingGroundCases));

// At zero deflection a positive slope takes the upslope factor.
TEST_F(StiffClay, PositiveSlopeTakesTheUpslopeFactorAtZeroDeflection) {
  pm.data.EffectiveSlopeAngle = kTenDegrees;
  example(kStfClyAW);
  // At zero deflection a positive slope takes B, so the limit modulus from the worked example is
  // scaled by B.
  const double B = std::cos(kTenDegrees) * 0.7071067690849304 / std::cos(std::numbers::pi / 4 + kTenDegrees);
  const double limit = 0.5 * B * kPu * std::pow(kY50 / (2e-5 * 24), 0.75) / kY50;
  EXPECT_NEAR(nodes.SoilModulusEs[node_at(48)], limit, 1e-9 * limit);
}

TEST_F(StiffClay, LayerIntegralAddsTheRestOfTheLayerBelowItsLastNode) {
  pile(480, 24);
  clay(0, 126, 20, 0.03, 0.005, kStfClyAW);
  clay(126, 480, 20, 0.03, 0.005, kStfClyAW);
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  // pu(z) = min(10.72 z + 1440, 4320) for c = 20, b = 24 and unit weight 0.03.
  auto pu = [](double z) { return std::min((0.03 * 24 + 10) * z + 1440, 4320.0); };
  double expected = 0;
  // There are ten trapezoids of 12 in over the nodes of layer 1, from 0 to 120 in.
  for (int j = 1; j <= 10; ++j) expected += 6.0 * (pu(12.0 * (j - 1)) + pu(12.0 * j));
  // The remaining 6 in, from the last node at 120 in to the layer bottom at 126 in, is added at
  // pu(120).
  expected += 6.0 * pu(120);
  EXPECT_NEAR(pyset.LayerPuIntegral[1], expected, 1e-9 * expected);
}

// Ground surface above the pile head: layer 1 takes the trapezoid of 3 cavg b and pu.
TEST_F(StiffClay, LayerIntegralFromAGroundSurfaceAboveThePileHead) {
  pile(480, 24);
  clay(-24, 480, 20, 0.03, 0.005, kStfClyAW);
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  // The layer is 504 in deep from a ground at −24 in. pu there is 10.72 · 504 + 1440 = 6842.88,
  // capped at 4320. The trapezoid from 3 c b = 1440 gives 504 · 0.5 · (1440 + 4320).
  const double pu_tip = std::min((0.03 * 24 + 10) * 504 + 1440, 4320.0);
  EXPECT_NEAR(pyset.LayerPuIntegral[1], 504 * 0.5 * (3 * 20 * 24 + pu_tip), 1e-6);
}

TEST_F(StiffClay, FreeWaterModulusThatIsNotANumberIsReportedAndTheRunGoesOn) {
  AnalysisData& d = pm.data;
  d.NumPYModifierRows = 2;
  d.PMultiplierX[1] = 0;
  d.PMultiplierX[2] = 480;
  d.PMultiplier[1] = d.PMultiplier[2] = 1.0;
  // A y-multiplier of 0 from the head to the tip, with p-multipliers of 1.
  d.YMultiplier[1] = d.YMultiplier[2] = 0.0;
  example(kStfClyBW, 1000);
  // Sets a deflection of 1 in at every node and runs one update pass without the starting flag.
  for (int m = 1; m <= nodes.NumNodes; ++m) nodes.y[m] = 1.0;
  Compute_PY_Curves(false);
  // The update leaves a NaN modulus and writes a message, but FatalErrorValue stays 0.
  EXPECT_EQ(pm.FatalErrorValue, 0);
  EXPECT_TRUE(std::isnan(nodes.SoilModulusEs[node_at(48)]));
  EXPECT_TRUE(contains(messages(), "Error in stiff clay with water at line 502\n"));
}

TEST_F(StiffClay, PrintedCurveWithoutFreeWater) {
  example(kStfClyAW);
  print_at(48);
  const auto plot_lines = lines_of(plot());
  // One header line carrying the depth (48) and the count 17, followed by 17 points of fixed
  // width. y fills columns 0 to 14, p columns 15 to 29, and the label starts at column 104.
  ASSERT_EQ(plot_lines.size(), 18u);
  EXPECT_EQ(plot_lines[0], "  0.4800000E+02   17" + std::string(84, ' ') +
                               "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 1");
  // 16 y50 = 4.8 in. The last point is 16.8 y50, held in single precision, and the point before it
  // is the midpoint.
  const double ys16 = 16 * kY50, ye = double(16.8f) * kY50;
  const double expected_y[17] = {0,           1e-5 * ys16,  5e-5 * ys16,  1e-4 * ys16, 5e-4 * ys16, 0.001 * ys16,
                                 0.005 * ys16, 0.01 * ys16, 0.025 * ys16, 0.05 * ys16, 0.075 * ys16, 0.1 * ys16,
                                 0.25 * ys16, 0.5 * ys16,   ys16,         (ys16 + ye) / 2, ye};
  for (int k = 1; k <= 17; ++k) {
    const std::string& l = plot_lines[k];
    EXPECT_EQ(l.substr(104), "Line 8(" + std::to_string(k) + "): y(in), p(lb/in), for stiff clay w/o water");
    const double y = std::stod(l.substr(0, 15)), p = std::stod(l.substr(15, 15));
    EXPECT_NEAR(y, expected_y[k - 1], 1e-6 * ys16) << k;
    // Up to 16 y50, p follows 0.5 pu (y / y50)^0.25; beyond that it is pu. The small margin keeps
    // the point at exactly 16 y50 on the curve side.
    const double ref = y <= ys16 * (1 + 1e-6) ? 0.5 * kPu * std::pow(y / kY50, 0.25) : kPu;
    EXPECT_NEAR(p, ref, 1e-6 * kPu) << k;
  }
  const std::string r = report();
  EXPECT_TRUE(contains(r, "\n\np-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n\n"));
  EXPECT_TRUE(contains(r, prop("Soil Layer Number         ", "           1")));
  // Feet and pounds per square and cubic foot come from the inch values: 48 in = 4 ft, 20 psi ·
  // 144 = 2880 psf, 0.03 · 1728 = 51.84 pcf. Pcd is 9 b c = 4320.
  EXPECT_TRUE(contains(r, prop("Depth below pile head      ", "       4.000 ft")));
  EXPECT_TRUE(contains(r, prop("Equivalent Depth           ", "       4.000 ft")));
  EXPECT_TRUE(contains(r, prop("Pile Batter Angle         ", "       0.000 degrees")));
  EXPECT_TRUE(contains(r, prop("Diameter                  ", "      24.000 in ")));
  EXPECT_TRUE(contains(r, prop("Undrained cohesion, c     ", "    20.00000 psi ")));
  EXPECT_TRUE(contains(r, prop("Undrained cohesion, c     ", "  2880.00000 psf")));
  EXPECT_TRUE(contains(r, prop("Average Eff. Unit Weight  ", "    51.84000 pcf")));
  EXPECT_TRUE(contains(r, prop("Epsilon-50                ", "     0.00500")));
  EXPECT_TRUE(contains(r, prop("Pct                       ", "    1954.560 lb/in")));
  EXPECT_TRUE(contains(r, prop("Pcd                       ", "    4320.000 lb/in")));
  EXPECT_TRUE(contains(r, prop("Pu                        ", "    1954.560 lb/in")));
  EXPECT_TRUE(contains(r, prop("y50                       ", "     0.30000 in ")));
  EXPECT_TRUE(contains(r, prop("p-multiplier              ", "     1.00000")));
  // A static run prints no cycle count.
  EXPECT_FALSE(contains(r, "Number of cycles"));
  EXPECT_TRUE(contains(r, "\n        y, in " + std::string(12, ' ') + "p, lb/in\n----------------    -----------------\n")) << r;
}

struct PrintedCurveCase {
  int code;
  bool cyclic;
  const char* title;
  const char* line7;
  const char* line8;
  const char* cycles;
};
void PrintTo(const PrintedCurveCase& k, std::ostream* os) {
  *os << "model " << k.code << (k.cyclic ? ", cyclic" : ", static");
}
const PrintedCurveCase kPrintedCurveCases[] = {
    {kStfClyAK, true,
     "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water\nwith Option of Defining Initial k\n",
     "Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. 1",
     "): y(m), p(kN/m), for stiff clay w/o water with k", "Number of Cycles of Loading"},
    {kStfClyAW, true, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water\n",
     "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 1",
     "): y(m), p(kN/m), for stiff clay w/o water", "Number of cycles of loading "},
    {kStfClyBW, false, "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water\n",
     "Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. 1",
     "): y(m), p(kN/m), for stiff clay with free water", nullptr},
    {kStfClyBW, true, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water\n",
     "Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. 1",
     "): y(m), p(kN/m), for stiff clay with free water", "Number of Cycles of Loading"},
};
class StiffClayPrintedCurve : public StiffClay, public ::testing::WithParamInterface<PrintedCurveCase> {};

TEST_P(StiffClayPrintedCurve, PrintedCurvesOfTheOtherModelsAndCyclicLoading) {
  const PrintedCurveCase& k = GetParam();
  // SI units: a 12 m pile of width 0.6 m, c = 100 kPa, and the output node at 1.5 m. The US labels
  // psf, pcf and ft must not appear.
  units(kUnitsSI);
  pm.options.LoadingIsCyclic = k.cyclic;
  pm.options.NumberOfCycles = 10;
  pile(12, 0.6);
  clay(0, 12, 100, 9, 0.005, k.code);
  pm.soil.kTopOfLayer[1] = pm.soil.kBottomOfLayer[1] = 1e9;
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0);
  print_at(1.5);
  const auto plot_lines = lines_of(plot());
  ASSERT_EQ(plot_lines.size(), 18u) << k.code;
  EXPECT_EQ(plot_lines[0].substr(104), k.line7);
  EXPECT_EQ(plot_lines[17].substr(104), std::string("Line 8(17") + k.line8);
  const std::string r = report();
  EXPECT_TRUE(contains(r, std::string("\n\n") + k.title + "\n")) << r;
  if (k.cycles)
    EXPECT_TRUE(contains(r, prop(k.cycles, "      10.000"))) << r;
  else
    EXPECT_FALSE(contains(r, "Cycles"));
  EXPECT_FALSE(contains(r, "psf") || contains(r, "pcf") || contains(r, " ft"));
  // The models without free water have their own column header; the
  // free-water model the common one (y at column 6, p at column 25).
  const std::string own = "\n        y, m  " + std::string(12, ' ') + "p, kN/m \n";
  const std::string common =
      "\n     y, m  " + std::string(13, ' ') + "p, kN/m \n----------------    -----------------\n";
  EXPECT_EQ(contains(r, own), k.code != kStfClyBW) << r;
  EXPECT_EQ(contains(r, common), k.code == kStfClyBW) << r;
  if (k.code == kStfClyBW) {
    // The last point lies at 19 As y50 (static) or 1.9 yp (cyclic).
    const double As = Stiff_Clay_As(1.5 / 0.6), y50 = 0.005 * 0.6;
    const double last = k.cyclic ? double(1.9f) * double(4.1f) * As * y50 : 19 * As * y50;
    EXPECT_NEAR(std::stod(plot_lines[17].substr(0, 15)), last, 1e-6 * last);
    EXPECT_TRUE(contains(r, k.cyclic ? "Ac                       " : "Ac (not used)           "));
  } else {
    // Cyclic: the last point at 18.75 (16 + 9.6 log10 N) y50 / 15.
    const double y50 = 2.5 * 0.005 * 0.6, last = 18.75 * (16 + double(9.6f)) * y50 / 15;
    EXPECT_NEAR(std::stod(plot_lines[17].substr(0, 15)), last, 1e-6 * last);
    // Only StfClyAW prints the ground slope line, and only StfClyAK prints k.
    EXPECT_EQ(contains(r, "Ground Slope Angle"), k.code == kStfClyAW);
    EXPECT_EQ(contains(r, prop("k                         ", " 1000000000. kN/m3")), k.code == kStfClyAK) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayPrintedCurve, ::testing::ValuesIn(kPrintedCurveCases));

// The example shaft in stiff clay crust (without water, then with k), soft
// clay with J and stiff clay with free water, as a conventional analysis of
// two load cases, static and cyclic.
TEST(StiffClayRun, ExampleProfileRunsToANormalEnd) {
  // Starts from the example input and switches off LRFD and the curve printing. The LRFD load
  // section is replaced by two conventional load cases, so that "Analysis Case 2" appears in the
  // messages.
  std::string deck = read_source_file("examples/drilled_shaft_stiff_clay_lrfd.inp");
  auto replace = [&deck](const std::string& from, const std::string& to) {
    const auto at = deck.find(from);
    // ASSERT inside the lambda stops it if a text to replace is missing from the input.
    ASSERT_NE(at, std::string::npos) << from;
    deck.replace(at, from.size(), to);
  };
  replace("UseLRFD YES", "UseLRFD NO");
  replace("PrintPYCurves YES", "PrintPYCurves NO");
  const auto lrfd = deck.find("LRFD LOADS");
  ASSERT_NE(lrfd, std::string::npos);
  deck = deck.substr(0, lrfd) + "LOADING\n2\n1 1 30000.0 0.0 450000.0 1\n2 1 80000.0 0.0 450000.0 1\n0\nEND\n";
  // Both loading strings are 20 characters long, so replacing 20 characters swaps the whole line's
  // value in place.
  for (const char* loading : {"Loading STATIC     1", "Loading CYCLIC   100"}) {
    std::string d = deck;
    d.replace(d.find("Loading STATIC     1"), 20, loading);
    const KgoRun run = run_kgo(d);
    EXPECT_FALSE(run.crashed) << loading;
    // A status of 0 or below, together with the normal-end text, counts as a run that finished.
    EXPECT_LE(run.status, 0) << loading << "\n" << run.messages;
    EXPECT_NE(run.messages.find("Analysis Case 2"), std::string::npos) << loading;
    EXPECT_NE(run.messages.find("The analysis ended normally."), std::string::npos) << loading << "\n" << run.messages;
  }
}

}  // namespace
}  // namespace kavro::test
