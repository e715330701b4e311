// Matlock soft clay: the worked example, the curve branches, default strain,
// sloping ground, multipliers, soil movement, the error blocks and the
// printed curve.
#include <cmath>
#include <numbers>
#include <ostream>

#include "soil/soft_clay.h"
#include "tests/soil/soil_fixture.h"

namespace kavro::test {
namespace {

// One third taken in single precision and widened, so the expected cube-root values below can be
// compared with EXPECT_DOUBLE_EQ rather than with a tolerance.
constexpr double kThird = double(1.0f / 3.0f);

// Worked example: c = 10 psi, unit weight 0.02 pci, b = 12 in, J = 0.5,
// node at 24 in below a flat ground surface at the pile head.
class SoftClay : public SoilTest {
 protected:
  // Builds the worked example: a 480 in pile of 12 in diameter, one clay layer over its whole
  // length with c = 10, unit weight 0.02 and strain 0.01, cut into 40 elements, then the first
  // pass of curve computation; the J model gets J = 0.5 at both layer points.
  void example(int code = kSoftClay) {
    pile(480, 12);
    clay(0, 480, 10, 0.02, 0.01, code);
    if (code == kSoftClyJ) pm.soil.JFactor[1] = pm.soil.JFactor[2] = 0.5;
    discretise(40);
    Compute_PY_Curves(true);
    ASSERT_EQ(pm.FatalErrorValue, 0);
  }
  // The shallow-equation ultimate resistance at x = 24: (gamma x / c + 3 + J x / b) c b =
  // (0.02*24/10 + 3 + 0.5*24/12) * 10 * 12.
  static constexpr double kPu = 485.76;  // (0.048 + 3 + 1.0) * 10 * 12
  // y50 = 2.5 eps50 b = 2.5 * 0.01 * 12.
  static constexpr double kY50 = 0.3;
};

class SoftClayWorkedExample : public SoftClay, public ::testing::WithParamInterface<int> {};

TEST_P(SoftClayWorkedExample, WorkedExampleGivesTheUltimateResistanceAndHalfOfItAtY50) {
  const int code = GetParam();
  example(code);
  const int m = node_at(24);
  // The modulus times the deflection gives p back, so the secant modulus is checked through the
  // resistance it implies.
  EXPECT_NEAR(modulus_at(m, kY50) * kY50, 0.5 * kPu, 1e-9) << code;
  EXPECT_NEAR(modulus_at(m, 3.0) * 3.0, kPu, 1e-9) << code;   // beyond 8 y50
  EXPECT_NEAR(modulus_at(m, -3.0) * 3.0, kPu, 1e-9) << code;  // the curve is symmetric
}

// With J set to 0.5, both model codes must produce the same pu and the same curve at this node.
INSTANTIATE_TEST_SUITE_P(Models, SoftClayWorkedExample, ::testing::Values(int(kSoftClay), int(kSoftClyJ)));

TEST_F(SoftClay, WorkedExampleCurveReachesPuAtEightY50) {
  // Xr = 6 c b / (gamma b + J c) = 720 / (0.24 + 5) = 137.40 in, which the first check confirms.
  const SoftClayCurve cv = SoftClayCurve::make(kPu, kY50, 720.0 / 5.24, 24, false);
  EXPECT_NEAR(cv.Xr, 137.4, 0.01);
  EXPECT_DOUBLE_EQ(cv.p(kY50), 0.5 * kPu);
  // 2.41 in is just past 8 y50 = 2.4 in, where the curve is flat at pu.
  EXPECT_DOUBLE_EQ(cv.p(2.41), kPu);
  EXPECT_NEAR(cv.p(2.4), kPu, 2e-5);  // 0.5 * 8^(1/3) in single precision
}

TEST_F(SoftClay, ZeroDeflectionAndZeroRelativeDisplacementGiveTheLimitingModulus) {
  example();
  const int m = node_at(24);
  // The limiting modulus: the curve p = 0.5 pu (y / y50)^(1/3) at 1E-5 y50,
  // divided by the threshold 3E-5 y50. The engine holds 3E-5 in single
  // precision (a relative error of 2.5E-8), hence the tolerance of 1E-7.
  const auto limiting_modulus = [](double pu) { return pu * 0.5 * std::cbrt(1e-5) / (3e-5 * kY50); };
  // Expected modulus on the first pass, when every deflection is still zero.
  const double ekmax = limiting_modulus(kPu);
  EXPECT_NEAR(nodes.SoilModulusEs[m], ekmax, 1e-7 * ekmax);  // first pass, y = 0
  // At the ground surface pu = 3 c b: a finite limiting modulus, no 0/0.
  const double ekmax0 = limiting_modulus(3 * 10 * 12);
  EXPECT_NEAR(nodes.SoilModulusEs[1], ekmax0, 1e-7 * ekmax0);

  // A uniform soil movement of 0.1 over the whole pile, with the node deflection also 0.1, leaves
  // zero relative displacement, so the limiting modulus must come back again.
  pm.options.UseSoilMovement = true;
  pm.data.NumSoilMovementPoints = 2;
  pm.data.SoilMovementX[1] = 0;
  pm.data.SoilMovementX[2] = 480;
  pm.data.SoilMovementValue[1] = pm.data.SoilMovementValue[2] = 0.1;
  Compute_Soil_Movements();
  EXPECT_NEAR(modulus_at(m, 0.1), ekmax, 1e-7 * ekmax);
  // The movement force is that limiting modulus times the 0.1 movement.
  EXPECT_NEAR(nodes.SoilMovementForce[m], 0.1 * ekmax, 1e-7 * 0.1 * ekmax);
}

// A p-multiplier of 0.5 and a y-multiplier of 2 over the whole pile should give p(y) = 0.5 *
// p_curve(y / 2).
TEST_F(SoftClay, MultipliersScaleResistanceAndStretchDeflection) {
  AnalysisData& d = pm.data;
  d.NumPYModifierRows = 2;
  d.PMultiplierX[1] = 0;
  d.PMultiplierX[2] = 480;
  d.PMultiplier[1] = d.PMultiplier[2] = 0.5;
  d.YMultiplier[1] = d.YMultiplier[2] = 2.0;
  example();
  const SoftClayCurve cv = SoftClayCurve::make(kPu, kY50, 137.4, 24, false);
  // y / 2 = 0.6 = 2 y50, which lies on the cube-root branch, so p = 0.5 * 0.5 * 485.76 * 2^(1/3).
  const double y = 1.2;
  EXPECT_NEAR(modulus_at(node_at(24), y), 0.5 * cv.p(y / 2) / y, 1e-12);
}

TEST_F(SoftClay, StaticCurveRisesWithTheCubeRootUpTo8Y50) {
  const SoftClayCurve cv = SoftClayCurve::make(1000, 0.5, 100, 50, false);
  // Ratios on both sides of 3 y50 and just under 8 y50: the static curve has no cyclic break at 3
  // y50, and the secant equals p / y exactly.
  for (double r : {0.01, 0.2, 1.0, 2.9, 3.0, 3.1, 5.0, 7.99}) {
    EXPECT_DOUBLE_EQ(cv.p(r * 0.5), 0.5 * 1000 * std::pow(r, kThird)) << r;
    EXPECT_DOUBLE_EQ(cv.secant(r * 0.5, 1, 1), cv.p(r * 0.5) / (r * 0.5)) << r;
  }
  EXPECT_DOUBLE_EQ(cv.p(8.01 * 0.5), 1000);
  EXPECT_DOUBLE_EQ(cv.p(0.0), 0.0);
  // At zero deflection p / y is 0/0, so the secant falls back to the curve's Ekmax.
  EXPECT_DOUBLE_EQ(cv.secant(0.0, 1, 1), cv.Ekmax);
}

TEST_F(SoftClay, CyclicCurveHoldsAtDepthAndDegradesAboveTheTransitionDepth) {
  const double pu = 1000, y50 = 0.3;
  // Depth 150 is below Xr = 100, so the cyclic curve holds a plateau past 3 y50 instead of
  // degrading.
  const SoftClayCurve deep = SoftClayCurve::make(pu, y50, 100, 150, true);
  // pcr equals the static value at 3 y50, 0.5 pu 3^(1/3) with the single-precision third, which is
  // why the next check finds the two branches continuous.
  EXPECT_DOUBLE_EQ(deep.pcr, 0.7211247682571411 * pu);
  EXPECT_NEAR(deep.p(3 * y50), deep.pcr, 1e-4);  // continuous with the static branch
  for (double r : {3.01, 9.0, 15.0, 100.0}) EXPECT_DOUBLE_EQ(deep.p(r * y50), deep.pcr) << r;

  // Depth 50 is half of Xr = 100, so the residual resistance pcx is pcr * 50 / 100.
  const SoftClayCurve shallow = SoftClayCurve::make(pu, y50, 100, 50, true);
  EXPECT_DOUBLE_EQ(shallow.pcx, 0.5 * shallow.pcr);
  // 15 y50 is where the descent ends: pcx = 0.5 * 0.72112 pu, about 0.3606 pu.
  EXPECT_NEAR(shallow.p(15 * y50), 0.3606 * pu, 5e-5 * pu);
  // 9 y50 lies halfway between 3 y50 (pcr) and 15 y50 (pcx), so linear interpolation gives (pcr +
  // 0.5 pcr) / 2 = 0.75 pcr.
  EXPECT_NEAR(shallow.p(9 * y50), 0.75 * shallow.pcr, 1e-9);
  EXPECT_DOUBLE_EQ(shallow.p(20 * y50), shallow.pcx);
  EXPECT_DOUBLE_EQ(shallow.p(y50), 0.5 * pu);  // identical to static up to 3 y50
}

TEST_F(SoftClay, CyclicLoadingOfTheWorkedExampleDegradesByDepthOverXr) {
  pm.options.LoadingIsCyclic = true;
  example();
  const double Xr = 720.0 / 5.24, pcr = 0.7211247682571411 * kPu;
  const int m = node_at(24);
  EXPECT_NEAR(modulus_at(m, 3 * kY50) * 3 * kY50, pcr, 1e-4);
  // Past 15 y50 the worked example node at 24 in holds pcx = (24 / Xr) pcr; the negative case
  // checks that the cyclic curve is symmetric.
  EXPECT_NEAR(modulus_at(m, 15 * kY50) * 15 * kY50, 24 / Xr * pcr, 1e-9);
  EXPECT_NEAR(modulus_at(m, -30 * kY50) * 30 * kY50, 24 / Xr * pcr, 1e-9);
}

// The sloping-ground factors on the soft clay resistance for a slope of 10
// degrees: downslope A = 1/(1 + tan i), upslope B = cos i cos 45 / cos(45 + i).
// The engine holds cos 45 in single precision (1E-8 relative).
const double kTen = 10.0 * std::numbers::pi / 180.0;
// For a 10 degree slope, tan 10 is about 0.1763, so A is about 0.8501, as the next test pins down.
const double kDownslope = 1.0 / (1.0 + std::tan(kTen));
const double kUpslope = std::cos(kTen) * std::cos(std::numbers::pi / 4) / std::cos(std::numbers::pi / 4 + kTen);

TEST(SoftClaySlopeFactor, DownslopeFactorOfTheWorkedExample) { EXPECT_NEAR(kDownslope, 0.8501, 1e-4); }

struct SlopeCase {
  double theta, y, factor;
};

class SoftClaySlope : public SoftClay, public ::testing::WithParamInterface<SlopeCase> {};

// The deflection of ±3.0 in is 10 y50, so the curve sits at pu; 4.048 is the bracket (0.048 + 3 +
// 1) from kPu, scaled by the slope factor.
TEST_P(SoftClaySlope, ReducesDownslopeAndRaisesUpslopeResistance) {
  const SlopeCase& k = GetParam();
  pm.data.EffectiveSlopeAngle = k.theta;
  example();
  const double pu = 4.048 * k.factor * 10 * 12;
  EXPECT_NEAR(modulus_at(node_at(24), k.y) * 3.0, pu, 1e-7 * pu);
}

// A positive angle with positive y takes the downslope factor; flipping either sign takes the
// upslope one, and a flat slope takes factor 1.
INSTANTIATE_TEST_SUITE_P(Sides, SoftClaySlope,
                         ::testing::Values(SlopeCase{kTen, 3.0, kDownslope}, SlopeCase{kTen, -3.0, kUpslope},
                                           SlopeCase{-kTen, 3.0, kUpslope}, SlopeCase{-kTen, -3.0, kDownslope},
                                           SlopeCase{0.0, 3.0, 1.0}));

// The deflection used for a printed curve's slope side comes from that curve's own depth, not from
// a single node.
TEST_F(SoftClay, PrintedCurveTakesTheSlopeSideFromTheDeflectionAtItsDepth) {
  // A and B are the factors expected at the two printed depths, in the order they are printed.
  const double A = kDownslope, B = kUpslope;
  pm.data.EffectiveSlopeAngle = kTen;
  example();
  // Deflection changes sign between the nodes at 24 and 36; at 26 it is still positive.
  for (int m = 1; m <= nodes.NumNodes; ++m) nodes.y[m] = 30.0 - nodes.x[m];
  pm.data.NumPYOutputDepths = 2;
  pm.data.PYOutput[1].PYOutputDepth = 26;
  pm.data.PYOutput[2].PYOutputDepth = 34;
  Assign_PY_Output_Depths_To_Layers(2);
  Print_PY_Curves();
  ASSERT_EQ(pm.FatalErrorValue, 0);
  // The label is padded to 55 columns before "= ", as in the report's other property lines.
  const std::string lead = "Sloping Ground Factor" + std::string(34, ' ') + "= ";
  const std::string r = report();
  // The second search starts just past the first hit, so the two factors are read in print order.
  const auto first = r.find(lead), second = r.find(lead, first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(r.substr(first + lead.size(), 12), fmt::F(12, 3, A));
  EXPECT_EQ(r.substr(second + lead.size(), 12), fmt::F(12, 3, B));
}

// The default strain at 50 % strength by the shear strength, in psi and kPa.
struct Eps50Case {
  // Unit system the case runs in.
  int units;
  // Shear strength, in psi for US units or kPa for SI.
  double c;
  const char* field;  // F12.4 of the chosen strain
};

class SoftClayDefaultStrain : public SoftClay, public ::testing::WithParamInterface<Eps50Case> {};

TEST_P(SoftClayDefaultStrain, FollowsTheShearStrength) {
  const Eps50Case& k = GetParam();
  units(k.units);
  pile(480, 12);
  // A strain of 0 asks the engine to choose its default from c: in US units 2, 5, 10 and 30 psi
  // give 0.02, 0.01, 0.005 and 0.004, and in SI 20, 30, 100 and 200 kPa give the same steps.
  clay(0, 480, k.c, 0.02, 0.0);
  discretise(40);
  Compute_PY_Curves(true);
  pm.data.NumPYOutputDepths = 1;
  pm.data.PYOutput[1].PYOutputDepth = 24;
  Assign_PY_Output_Depths_To_Layers(1);
  Print_PY_Curves();
  const std::string line = std::string("Epsilon50 parameter            ") + std::string(24, ' ') + "= " + k.field;
  EXPECT_TRUE(contains(report(), line + "\n")) << report();
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SoftClayDefaultStrain,
    ::testing::Values(Eps50Case{kUnitsUS, 2, "      0.0200"}, Eps50Case{kUnitsUS, 5, "      0.0100"},
                      Eps50Case{kUnitsUS, 10, "      0.0050"}, Eps50Case{kUnitsUS, 30, "      0.0040"},
                      Eps50Case{kUnitsSI, 20, "      0.0200"}, Eps50Case{kUnitsSI, 30, "      0.0100"},
                      Eps50Case{kUnitsSI, 100, "      0.0050"}, Eps50Case{kUnitsSI, 200, "      0.0040"}));

class SoftClayGenericUnits : public SoftClay, public ::testing::WithParamInterface<int> {};

// Generic units have no strength classes, so a zero strain is fatal: 237 for soft clay and 238 for
// the J model, with nothing written to the report.
TEST_P(SoftClayGenericUnits, GenericUnitsHaveNoDefaultStrain) {
  const int code = GetParam();
  units(kUnitsGeneric);
  pile(480, 12);
  clay(0, 480, 10, 0.02, 0.0, code);
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_EQ(pm.FatalErrorValue, code == kSoftClay ? 237 : 238);
  EXPECT_EQ(report(), "");
}

INSTANTIATE_TEST_SUITE_P(Models, SoftClayGenericUnits, ::testing::Values(int(kSoftClay), int(kSoftClyJ)));

// A layer with zero cohesion throughout: the surface node (node 1) passes, and node 2 at 12 in
// raises input error 12, whose fatal value is 112.
TEST_F(SoftClay, ZeroCohesionPassesAtTheFirstNodeOfALayerOnly) {
  pile(480, 12);
  add_layer({kSoftClay, 0, 480, 0.02, 0.02, 0.0, 0.0, 0.01, 0.01});
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_EQ(pm.FatalErrorValue, 112);
  const std::string block =
      "**** Input Data Error No. 12 ****\n"
      "\n"
      "An error was detected that is related to an incompatibility between the input \n"
      "data defining soil layering and soil shear strength values when computing a \n"
      "p-y curve using the Matlock soft clay criteria.\n"
      "\n"
      "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n"
      "\n"
      "Solution:  Please compare the depth values for soil layering and soil shear \n"
      "strength values and revise the input data.\n"
      "Layer no. = 1, Node no. = 2, Top node in layer = 1, Elevation =     12.000, c(x) =      0.000";
  // The report copy of the block goes on with the pile length and the layer's node range 1 to 41;
  // the message copy ends right after c(x).
  EXPECT_TRUE(contains(report(), block + ", Pile length =    480.000\n, ITOP = 1, IBOT = 41\n")) << report();
  EXPECT_TRUE(contains(messages(), block + "\n")) << messages();
  EXPECT_TRUE(contains(report(), "Kavro ended prematurely due to input error number INP00012"));
}

// The J model reports the same fault under its own number: error 71, fatal value 171.
TEST_F(SoftClay, ZeroCohesionInSoftClayWithJStopsWithItsOwnError) {
  pile(480, 12);
  add_layer({kSoftClyJ, 0, 480, 0.02, 0.02, 0.0, 0.0, 0.01, 0.01});
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_EQ(pm.FatalErrorValue, 171);
  EXPECT_TRUE(contains(report(), "**** Input Data Error No. 71 ****\n"));
  EXPECT_TRUE(contains(report(), "Problem:  A negative or zero value of cohesion was input for a soft clay soil with J.\n"));
}

class SoftClayZeroSurfaceCohesion : public SoftClay, public ::testing::WithParamInterface<int> {};

// Cohesion grows linearly from 0 at the top to 10 at the bottom.
TEST_P(SoftClayZeroSurfaceCohesion, ZeroCohesionAtTheGroundSurfaceGivesNoResistanceThere) {
  // c rising from 0 at the surface: the surface node has pu = 0, not 0/0.
  const int code = GetParam();
  pile(480, 12);
  add_layer({code, 0, 480, 0.02, 0.02, 0.0, 10.0, 0.01, 0.01});
  if (code == kSoftClyJ) pm.soil.JFactor[1] = pm.soil.JFactor[2] = 0.5;
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0) << code;
  // pu = 0 at the surface gives a zero modulus there on the first pass and also on the later pass
  // with y = 0.5, while node 2 already has some strength.
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[1], 0.0) << code;
  for (int m = 1; m <= nodes.NumNodes; ++m) nodes.y[m] = 0.5;
  Compute_PY_Curves(false);
  EXPECT_EQ(pm.FatalErrorValue, 0) << code;
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[1], 0.0) << code;
  EXPECT_GT(nodes.SoilModulusEs[2], 0.0) << code;
}

INSTANTIATE_TEST_SUITE_P(Models, SoftClayZeroSurfaceCohesion, ::testing::Values(int(kSoftClay), int(kSoftClyJ)));

// A y-multiplier of 0 leaves the curve evaluated at y / 0; the first pass still ends without
// error, and only the iterative pass stops, with runtime error 34 and fatal value 234, at node 1.
TEST_F(SoftClay, AModulusThatIsNotANumberStopsTheIterationButNotTheFirstPass) {
  AnalysisData& d = pm.data;
  d.NumPYModifierRows = 2;
  d.PMultiplierX[1] = 0;
  d.PMultiplierX[2] = 480;
  d.PMultiplier[1] = d.PMultiplier[2] = 1.0;
  d.YMultiplier[1] = d.YMultiplier[2] = 0.0;
  example();
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[1], 0.0);  // replaced after the first pass
  Compute_PY_Curves(false);
  EXPECT_EQ(pm.FatalErrorValue, 234);
  EXPECT_TRUE(contains(report(),
                       "**** Runtime Error No. 34 ****\n"
                       "The computed value of soil modulus computed in soft clay is not-a-number for node number 1\n"
                       "This problem is usually due to a required soil property or a y-multiplier equal to zero.\n"));
}

// Two layers meeting at 120 in, both at c = 10 psi: 41 nodes give 40 high-strength warnings,
// because the node on the interface gives none.
TEST_F(SoftClay, HighStrengthWarningOnlyAwayFromDepthPoints) {
  pile(480, 12);
  clay(0, 120, 10);
  clay(120, 480, 10);
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_EQ(warning_counter(-3041), 40);  // every node but the one on the interface
}

// At c = 8 psi no node reaches the high-strength warning.
TEST_F(SoftClay, NoHighStrengthWarningBelowTheLimit) {
  pile(480, 12);
  clay(0, 480, 8);
  discretise(40);
  Compute_PY_Curves(true);
  EXPECT_EQ(warning_counter(-3041), 0);
}

TEST_F(SoftClay, PrintedCurveFollowsTheCubeRootLawUpTo8Y50ThenStaysAtPu) {
  example();
  pm.data.NumPYOutputDepths = 1;
  pm.data.PYOutput[1].PYOutputDepth = 24;
  Assign_PY_Output_Depths_To_Layers(1);
  Print_PY_Curves();
  ASSERT_EQ(pm.FatalErrorValue, 0);

  const auto plot_lines = lines_of(plot());
  // One header line followed by 17 points.
  ASSERT_EQ(plot_lines.size(), 18u);
  const std::string label = "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1";
  // The header gives the depth in E format and the point count, and the label starts at column
  // 105.
  EXPECT_EQ(plot_lines[0], "  0.2400000E+02   17" + std::string(84, ' ') + label);
  for (int k = 1; k <= 17; ++k) {
    const std::string& l = plot_lines[k];
    // Each point line has two 15-character fields: y first, then p.
    const double y = std::stod(l.substr(0, 15)), p = std::stod(l.substr(15, 15));
    EXPECT_EQ(l.substr(104), "Line 8(" + std::to_string(k) + "): y(in), p(lb/in), for soft clay");
    const double r = y / kY50;
    if (k == 1) {
      EXPECT_EQ(y, 0.0);
      EXPECT_EQ(p, 0.0);
    } else if (r <= 8.0 + 1e-6) {
      EXPECT_NEAR(p, 0.5 * kPu * std::pow(r, 1.0 / 3.0), 2e-4) << k;
    } else {
      EXPECT_NEAR(p, kPu, 2e-4) << k;
    }
  }
  // Point 16 sits at 8 y50 = 2.4 in, and the last point goes half a y50 beyond it, onto the flat
  // part.
  EXPECT_NEAR(std::stod(plot_lines[16].substr(0, 15)), 8 * kY50, 1e-6);
  EXPECT_NEAR(std::stod(plot_lines[17].substr(0, 15)), 8.5 * kY50, 1e-6);

  const std::string r = report();
  auto prop = [](const std::string& label_text, const std::string& value) {
    return label_text + std::string(55 - label_text.size(), ' ') + "= " + value + "\n";
  };
  EXPECT_TRUE(contains(r, "\n\np-y Curve Computed Using the Soft Clay Criteria for Static Loading Conditions\n\n"));
  EXPECT_TRUE(contains(r, prop("Soil Layer Number        ", "           1")));
  // The US report adds feet and pounds-per-foot units: 24 in = 2 ft, Xr = 137.4 in = 11.45 ft,
  // 0.02 pci * 1728 = 34.56 pcf, and 10 psi * 144 = 1440 psf.
  EXPECT_TRUE(contains(r, prop("Depth below pile head        ", "       2.000 ft")));
  EXPECT_TRUE(contains(r, prop("Transition Depth Xr          ", "      11.450 ft")));
  EXPECT_TRUE(contains(r, prop("Avg. Eff. Unit Weight          ", "     0.02000 pci  ")));
  EXPECT_TRUE(contains(r, prop("Avg. Eff. Unit Weight          ", "    34.56000 pcf")));
  EXPECT_TRUE(contains(r, prop("Cohesion, c                  ", "    1440.000 psf")));
  EXPECT_TRUE(contains(r, prop("Static pu_s for flat ground    ", "     485.760 lb/in")));
  EXPECT_TRUE(contains(r, prop("Positive-y, static pu           ", "     485.760 lb/in")));
  EXPECT_TRUE(contains(r, "\n     y, in " + std::string(13, ' ') + "p, lb/in\n----------------    -----------------\n"));
}

// Given y values replace the default 17 points, so the plot holds a header and three points.
TEST_F(SoftClay, PrintedCurveUsesTheOutputDepthsOwnDeflections) {
  example();
  PYOutputDepthRecord& rec = pm.data.PYOutput[1];
  pm.data.NumPYOutputDepths = 1;
  rec.PYOutputDepth = 24;
  rec.NumYValues = 3;
  rec.HasYValues = true;
  // 1e-7 is below 1e-5 y50 = 3e-6; the warning prints the limiting modulus 485.76 * 0.5 *
  // cbrt(1e-5) / (3e-5 * 0.3), about 0.5814E+06.
  rec.YValue[1] = 1e-7;  // below 1e-5 y50: the limiting line, with a warning
  rec.YValue[2] = 0.3;
  rec.YValue[3] = 3.0;
  Assign_PY_Output_Depths_To_Layers(1);
  Print_PY_Curves();
  const auto plot_lines = lines_of(plot());
  ASSERT_EQ(plot_lines.size(), 4u);
  // Rows 2 and 3 are at y50 (0.5 pu) and 10 y50 (pu).
  EXPECT_NEAR(std::stod(plot_lines[2].substr(15, 15)), 0.5 * kPu, 1e-4);
  EXPECT_NEAR(std::stod(plot_lines[3].substr(15, 15)), kPu, 1e-4);
  EXPECT_TRUE(contains(report(), "\n**** Warning ****\n\nThe pile deflection is less than 0.00001*Y50.\n"
                                 "Kavro used the limiting value of soil modulus (=   0.5814E+06 psi ) when "
                                 "computing the p-y curve for soft clay.\n"))
      << report();
}

// c = 70 kPa (above the SI high-strength limit), unit weight 9 kN/m3,
// b = 0.3 m, curve at 1.5 m; p-multiplier 0.5 and y-multiplier 2 over the pile.
struct UnitsCase {
  // Unit system under test.
  int units;
  const char* length;     // computation-length label as printed
  const char* stress;     // stress label
  const char* weight;     // unit-weight label
  const char* force_len;  // force-per-length label
  // SI, at 70 kPa, raises -3042 at every node; generic units raise no high-strength warning.
  int warning;            // high-strength warning code, 0 = none
};
// Gives each parameter a short printed name in test output, in place of a raw byte dump.
void PrintTo(const UnitsCase& k, std::ostream* os) { *os << "units " << k.units; }

const UnitsCase kUnitsCases[] = {
    {kUnitsSI, "m  ", "kPa ", "kN/m3", "kN/m ", -3042},
    {kUnitsGeneric, "L  ", "F/L2", "F/L3 ", "F/L  ", 0},
};
class SoftClayPrintedUnits : public SoftClay, public ::testing::WithParamInterface<UnitsCase> {};

TEST_P(SoftClayPrintedUnits, PrintedBlockInSIAndGenericUnits) {
  const UnitsCase& k = GetParam();
  units(k.units);
  AnalysisData& d = pm.data;
  d.NumPYModifierRows = 2;
  d.PMultiplierX[1] = 0;
  d.PMultiplierX[2] = 12;
  d.PMultiplier[1] = d.PMultiplier[2] = 0.5;
  d.YMultiplier[1] = d.YMultiplier[2] = 2.0;
  pile(12, 0.3);
  // Here y50 = 2.5 * 0.01 * 0.3 = 0.0075 m.
  clay(0, 12, 70, 9, 0.01);
  discretise(40);
  Compute_PY_Curves(true);
  ASSERT_EQ(pm.FatalErrorValue, 0) << k.units;
  // A single layer over the whole pile has no interior depth point, so all 41 nodes warn.
  EXPECT_EQ(warning_counter(-3042), k.warning ? 41 : 0) << k.units;  // every node: no interior depth point
  EXPECT_EQ(warning_counter(-3041), 0) << k.units;

  PYOutputDepthRecord& rec = d.PYOutput[1];
  d.NumPYOutputDepths = 1;
  rec.PYOutputDepth = 1.5;
  rec.NumYValues = 2;
  rec.YValue[1] = 1e-9;    // below 1e-5 y50: the limiting line, with a warning
  rec.YValue[2] = 0.0075;  // y50
  Assign_PY_Output_Depths_To_Layers(1);
  Print_PY_Curves();
  ASSERT_EQ(pm.FatalErrorValue, 0) << k.units;

  // The shallow-equation pu at 1.5 m: (0.193 + 3 + 2.5) * 21, about 119.55; the report's pu_d line
  // prints the deep value 9 c b = 189.
  const double pu = (9 * 1.5 / 70 + 3 + 0.5 * 1.5 / 0.3) * 70 * 0.3;
  // Limiting modulus written from the curve at 1e-5 y50, divided by the threshold 3e-5 y50.
  double ekmax = pu * 0.5 * std::cbrt(1e-5) / (3e-5 * 0.0075);  // 0.5 pu (1E-5)^(1/3) / (3E-5 y50)
  const auto plot_lines = lines_of(plot());
  ASSERT_EQ(plot_lines.size(), 3u) << k.units;
  EXPECT_EQ(plot_lines[2].substr(104), "Line 8(2): y(m), p(kN/m), for soft clay") << k.units;
  // The printed point is (2 y', 0.5 p(y')).
  EXPECT_NEAR(std::stod(plot_lines[2].substr(0, 15)), 0.015, 1e-9) << k.units;
  EXPECT_NEAR(std::stod(plot_lines[2].substr(15, 15)), 0.5 * 0.5 * pu, 1e-5) << k.units;

  const std::string r = report();
  auto prop = [](const std::string& label, const std::string& value) {
    return label + std::string(55 - label.size(), ' ') + "= " + value + "\n";
  };
  const std::string len = k.length, fl = k.force_len;
  EXPECT_TRUE(contains(r, prop("Depth below pile head        ", "       1.500 " + len))) << r;
  EXPECT_TRUE(contains(r, prop("Pile Diameter                  ", "       0.300 " + len)));
  EXPECT_TRUE(contains(r, prop("Avg. Eff. Unit Weight          ", "     9.00000 " + std::string(k.weight))));
  EXPECT_TRUE(contains(r, prop("Cohesion, c                    ", "      70.000 " + std::string(k.stress))));
  // None of the US foot or pound labels may appear in SI or generic output.
  EXPECT_FALSE(contains(r, "pcf") || contains(r, "psf") || contains(r, " ft")) << k.units;
  EXPECT_TRUE(contains(r, prop("Static pu_d for flat ground    ", "     189.000 " + fl)));
  EXPECT_TRUE(contains(r, prop("y_50                           ", "     0.00750 " + len)));
  EXPECT_TRUE(contains(r, prop("p-multiplier                   ", "       0.500")));
  EXPECT_TRUE(contains(r, prop("y-multiplier                   ", "       2.000")));
  EXPECT_TRUE(contains(
      r, "\n     y, " + len + std::string(13, ' ') + "p, " + fl + "\n----------------    -----------------\n"));
  // The limiting modulus appears in the report's E12.4 format, followed by the case's own stress
  // label.
  EXPECT_TRUE(contains(r, "Kavro used the limiting value of soil modulus (= " + fmt::E(12, 4, ekmax) + " " + k.stress +
                              ") when computing the p-y curve for soft clay.\n"))
      << r;
}

INSTANTIATE_TEST_SUITE_P(Units, SoftClayPrintedUnits, ::testing::ValuesIn(kUnitsCases));

// For the J model the two given y values are ignored: the plot always has 17 points, and for
// cyclic loading the last one lies at 16 y50 = 4.8 in.
TEST_F(SoftClay, SoftClayWithJPrintsItsOwnBlockAndAlwaysSeventeenPoints) {
  pm.options.LoadingIsCyclic = true;
  pm.options.NumberOfCycles = 100;
  example(kSoftClyJ);
  PYOutputDepthRecord& rec = pm.data.PYOutput[1];
  pm.data.NumPYOutputDepths = 1;
  rec.PYOutputDepth = 24;
  rec.NumYValues = 2;
  rec.YValue[1] = 0.1;
  rec.YValue[2] = 0.2;
  Assign_PY_Output_Depths_To_Layers(1);
  Print_PY_Curves();
  const auto plot_lines = lines_of(plot());
  ASSERT_EQ(plot_lines.size(), 18u);
  EXPECT_EQ(plot_lines[0].substr(104),
            "Line 7:  p-y curve depth in API soft clay with J, no. points on p-y curve no. 1");
  EXPECT_EQ(plot_lines[17].substr(104), "Line 8(17): y(in), p(lb/in), for API soft clay");
  EXPECT_NEAR(std::stod(plot_lines[17].substr(0, 15)), 16 * kY50, 1e-6);  // cyclic points end at 16 y50
  const std::string r = report();
  EXPECT_TRUE(contains(r, "\n\np-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading Conditions\n\n"));
  // The J value and the cycle count appear as 55-column property lines in the J model's own block.
  EXPECT_TRUE(contains(r, "J parameter                " + std::string(28, ' ') + "=        0.500\n"));
  EXPECT_TRUE(contains(r, "Number of cycles of loading" + std::string(28, ' ') + "=         100.\n"));
  EXPECT_TRUE(contains(r, "pu_cyclic          " + std::string(36, ' ') + "=      350.294 lb/in\n")) << r;
}

}  // namespace
}  // namespace kavro::test
