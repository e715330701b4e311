// Soil properties at a depth: interface and tip rules, averages from the
// ground surface, multipliers, node-to-layer assignment and the error blocks.
#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/soil/soil_fixture.h"

namespace kavro::test {
namespace {

// Adds nothing to SoilTest; it only gathers the tests below under their own suite name.
class SoilProfile : public SoilTest {};

// One interface case: the codes and uniform strengths of a layer from 0 to 120 in and of one from
// 120 to 480 in, with the strength expected exactly on 120 in. From the table: clay over clay, and
// rock over rock, take the mean ((20 + 40) / 2 = 30, (1000 + 2000) / 2 = 1500). Sand beside clay
// takes the clay value (40 below, 20 above). Code 11 with c = 30 over clay 50 gives the mean 40,
// but with c = 0 it takes the clay 50.
struct InterfaceCase {
  const char* what;
  int above;
  double ca;
  int below;
  double cb;
  double expected;
};
// Lets gtest print a failing case by its description rather than as raw bytes.
void PrintTo(const InterfaceCase& k, std::ostream* os) { *os << k.what; }

const InterfaceCase kInterfaceCases[] = {
    {"clay over clay", kSoftClay, 20, kSoftClay, 40, 30},
    {"clay over weak rock", kSoftClay, 20, kWeakRock, 1000, 520},
    {"weak rock over clay", kWeakRock, 1000, kSoftClay, 40, 540},
    {"rock over rock", kWeakRock, 1000, kWeakRock, 2000, 1500},
    {"sand over clay", kSand, 5, kSoftClay, 40, 40},
    {"clay over sand", kSoftClay, 20, kSand, 0, 20},
    {"rock over user curves", kWeakRock, 1000, kUserPY, 3, 1000},
    {"elastic subgrade over rock", kElastSG, 0, kWeakRock, 800, 800},
    {"cohesive cemented silt over clay", 11, 30, kSoftClay, 50, 40},
    {"cemented silt without c over clay", 11, 0, kSoftClay, 50, 50},
};
class SoilProfileInterface : public SoilProfile, public ::testing::WithParamInterface<InterfaceCase> {};

// The pile is 480 in long, so 120 in is an interface and not the tip. The test reads b_AtNode as
// the flag that fn_c raises on an interface (set at 120 in) and clears inside a layer (60 in).
// SetUp resets it before each case.
TEST_P(SoilProfileInterface, StrengthOnAnInterfaceFollowsTheSoilClassesOfBothLayers) {
  const InterfaceCase& k = GetParam();
  pile(480, 12);
  add_layer({k.above, 0, 120, 0.02, 0.02, k.ca, k.ca, 0, 0});
  add_layer({k.below, 120, 480, 0.02, 0.02, k.cb, k.cb, 0, 0});
  EXPECT_DOUBLE_EQ(fn_c(120.0), k.expected) << k.what;
  EXPECT_TRUE(b_AtNode) << k.what;
  EXPECT_EQ(pm.FatalErrorValue, 0) << k.what;
  EXPECT_DOUBLE_EQ(fn_c(60.0), k.ca) << k.what;
  EXPECT_FALSE(b_AtNode) << k.what;
}

INSTANTIATE_TEST_SUITE_P(Layers, SoilProfileInterface, ::testing::ValuesIn(kInterfaceCases));

// Layer 1 rises from 10 to 20 over 0 to 120 in, so at 30 in it is 10 + 10 · 30 / 120 = 12.5. With
// the pile only 120 in long, 120 in is the tip, and the upper layer's bottom value 20 is returned
// instead of a mean.
TEST_F(SoilProfile, StrengthInterpolatesInsideALayerAndTakesTheUpperValueAtTheTip) {
  pile(120, 12);
  add_layer({kSoftClay, 0, 120, 0.02, 0.02, 10, 20, 0, 0});
  add_layer({kSoftClay, 120, 480, 0.02, 0.02, 40, 40, 0, 0});
  EXPECT_DOUBLE_EQ(fn_c(30.0), 12.5);
  EXPECT_DOUBLE_EQ(fn_c(120.0), 20.0);  // interface at the pile tip
  // Lengthens the pile in the node table only, so the same profile is read again with 120 in as an
  // interface: (20 + 40) / 2 = 30.
  nodes.PileLength = 480;
  EXPECT_DOUBLE_EQ(fn_c(120.0), 30.0);
}

// 1e-7 in past the bottom of the data still returns the bottom value 10 with no error. 1e-5 in
// past it returns 0 and sets 105, which is 100 plus the input error number 5 of the block. The
// depth prints as 120.000 because only three decimals are shown.
TEST_F(SoilProfile, StrengthAcceptsADepthJustBelowTheDataAndStopsFurtherDown) {
  pile(480, 12);
  clay(0, 120, 10);
  EXPECT_DOUBLE_EQ(fn_c(120.0 + 1e-7), 10.0);
  EXPECT_EQ(pm.FatalErrorValue, 0);
  EXPECT_DOUBLE_EQ(fn_c(120.0 + 1e-5), 0.0);
  EXPECT_EQ(pm.FatalErrorValue, 105);
  const std::string expected =
      "**** Input Data Error No. 5 ****\n"
      "An error was detected that is related to an incompatibility between \n"
      "the input data defining pile embedment depth and values of shear \n"
      "strength of soil versus depth.\n"
      "Problem:  The value for a pile station depth is 120.000 in \n"
      "This depth is below the deepest extent of the input curve for \n"
      "shear strength of soil versus depth at 120.000 in \n"
      "Solution:  Please revise the input data by either extending the \n"
      "maximum depth for shear strength of soil or shorten the \n"
      "pile to be entirely within the defined soil layers.\n";
  // The same block is written both to the report and to the runtime messages. The closing "ended
  // prematurely" line is checked in the report only.
  EXPECT_TRUE(contains(report(), expected)) << report();
  EXPECT_TRUE(contains(messages(), expected));
  EXPECT_TRUE(contains(report(), "Kavro ended prematurely due to input error number INP00005"));
}

// Depth 100 is the bottom depth point of layer 1, but layer 2 begins at 110. No pair of depth
// points forms an interface there, and the result is code 999.
TEST_F(SoilProfile, StrengthBetweenLayersThatDoNotTouchIsAnInternalError) {
  // Two layers that do not touch: the depth is on a depth point but no interface pair matches.
  pile(480, 12);
  clay(0, 100, 10);
  clay(110, 480, 10);
  fn_c(100.0);
  EXPECT_EQ(pm.FatalErrorValue, 999);
  EXPECT_TRUE(contains(report(), "Internal error in function C (undrained shear strength)\n"
                                 "The layer interface cannot be located\n"
                                 "Please contact Orvinet for support\n"));
}

// No rule joins two cohesionless layers.
TEST_F(SoilProfile, StrengthBetweenTwoCohesionlessLayersStopsWithRuntimeError24) {
  // Both layers are sand (code 5). The report names the class 2 twice, and the run ends with value
  // 224.
  pile(480, 12);
  add_layer({kSand, 0, 120, 0.02, 0.02, 0, 0, 0, 0});
  add_layer({kSand, 120, 480, 0.02, 0.02, 0, 0, 0, 0});
  fn_c(120.0);
  EXPECT_EQ(pm.FatalErrorValue, 224);
  const std::string r = report();
  EXPECT_TRUE(contains(r, "Error in fn_c, please report by email to support@kavro.example\n"
                          " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)\n"
                          " ***** Runtime Error No. 30 *****\n"
                          " X value for f(c) = 120.000\n"
                          " Soil type above        = 2\n"
                          " Soil type below        = 2\n"));
  // JBOT = 2 is the depth point at the bottom of layer 1. JBOT/2 = 1 picks layer 1, whose type 5
  // is the sand code.
  EXPECT_TRUE(contains(r, " JBOT index             = 2 = index number of strength value below depth in question\n"
                          " At tip condition       = F, T = true, F = false\n"
                          " i_SoilLayer_py_Type(JBOT/2)          = 5\n"));
  EXPECT_TRUE(contains(r, "Kavro ended prematurely due to runtime error number RUN00024"));
  // This runtime block goes to the report alone, not to the messages unit.
  EXPECT_FALSE(contains(messages(), "Runtime Error No. 30"));
}

// A frozen-soil neighbour has no class at all.
TEST_F(SoilProfile, StrengthBesideFrozenSoilStopsWithRuntimeError24) {
  pile(480, 12);
  clay(0, 120, 10);
  // Code 17 below a clay layer: the fixture's enum names it frozen soil.
  add_layer({kFrzSoil, 120, 480, 0.02, 0.02, 0, 0, 0, 0});
  fn_c(120.0);
  EXPECT_EQ(pm.FatalErrorValue, 224);
}

// A layer of zero thickness cannot be interpolated.
TEST_F(SoilProfile, StrengthInALayerOfZeroThicknessStopsWithInputError60) {
  pile(480, 12);
  // Top and bottom are both 10 in, so the interpolation inside the layer would divide by a zero
  // thickness. The run stops with 160, input error 60.
  clay(10, 10, 10);
  fn_c(5.0);
  EXPECT_EQ(pm.FatalErrorValue, 160);
  EXPECT_TRUE(contains(report(), "layer is zero.  The depth of computation is 5.000 in \n"));
}

// Code 16 layers: qu runs from 900 to 1000 over 0 to 120 in, which gives 950 at 60 in. At the tip
// (pile 120 in long) the value is read from HBqu of depth point 2, set here to 1234, not from the
// interpolated data. With the pile lengthened, 120 in becomes an interface, and the mean of 1000
// and 2000 is 1500.
TEST_F(SoilProfile, MassiveRockStrengthUsesTheRockWordingAndItsOwnValueAtTheTip) {
  pile(120, 12);
  add_layer({16, 0, 120, 0.02, 0.02, 900, 1000, 0, 0});  // "MassRock"
  add_layer({16, 120, 480, 0.02, 0.02, 2000, 2000, 0, 0});
  pm.soil.HBqu[2] = 1234;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_DepthX(60), 950);
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_DepthX(120), 1234);
  nodes.PileLength = 480;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_DepthX(120), 1500);
  // 500 in lies 20 in below the deepest data (480 in). This gives error 105 with the rock wording
  // of the block.
  fn_HB_qu_at_DepthX(500);
  EXPECT_EQ(pm.FatalErrorValue, 105);
  EXPECT_TRUE(contains(report(), "the input data defining pile embedment depth and values of uniaxial \n"
                                 "compressive strength of rock versus depth.\n"));
  EXPECT_TRUE(contains(report(), "uniaxial compressive strength versus depth at 480.000 in \n"
                                 "Solution:  Please revise the input data by either extending the \n"
                                 "maximum depth for uniaxial compressive strength or shorten the \n"));
}

TEST_F(SoilProfile, PointPropertiesOnInterfacesAtTheTipAndBelowTheData) {
  pile(480, 12);
  add_layer({kSand, 0, 120, 0.02, 0.02, 0, 0, 0, 0});
  add_layer({kSand, 120, 240, 0.02, 0.02, 0, 0, 0.01, 0.01});
  // Values are indexed by depth point: points 1 and 2 belong to layer 1, points 3 and 4 to layer
  // 2.
  SoilLayers& s = pm.soil;
  s.PhiDeg[1] = s.PhiDeg[2] = 30;
  s.PhiDeg[3] = s.PhiDeg[4] = 36;
  s.RQD[1] = s.RQD[2] = 50;
  s.RQD[3] = 60;
  s.RQD[4] = 150;

  // Phi is 30 inside layer 1. On the 120 in interface it is the mean (30 + 36) / 2 = 33.
  EXPECT_DOUBLE_EQ(Phi_At_Depth(60), 30);
  EXPECT_DOUBLE_EQ(Phi_At_Depth(120), 33);
  EXPECT_DOUBLE_EQ(Eps50_At_Depth(120), 0.01);  // the upper side has none: the lower value
  // Below the data, the strain returns 0 without raising an error; FatalErrorValue is still 0
  // further on.
  EXPECT_DOUBLE_EQ(Eps50_At_Depth(300), 0.0);   // below the data
  nodes.PileLength = 120;
  // With the tip at 120 in, Phi takes the upper value. RQD keeps the mean (50 + 60) / 2 = 55 even
  // at the tip.
  EXPECT_DOUBLE_EQ(Phi_At_Depth(120), 30);  // the tip takes the upper layer
  EXPECT_DOUBLE_EQ(RQD_At_Depth(120), 55);  // RQD has no tip rule
  EXPECT_EQ(pm.FatalErrorValue, 0);

  // 300 in lies below the deepest Phi data (240 in), so the run stops with 104.
  Phi_At_Depth(300);
  EXPECT_EQ(pm.FatalErrorValue, 104);
  EXPECT_TRUE(contains(report(), "**** Input Data Error No. 4 ****\n"));
  EXPECT_TRUE(contains(report(), "soil friction angle versus depth.\n"
                                 "Solution:  Please revise the input data by either extending \n"));

  // Cleared so that the next check sees only the RQD error.
  pm.FatalErrorValue = 0;
  // RQD runs from 60 to 150 over 120 to 240 in. At 230 in it is 60 + 90 · 110 / 120 = 142.5, above
  // 100 percent, so the run stops with 149.
  RQD_At_Depth(230);
  EXPECT_EQ(pm.FatalErrorValue, 149);
  EXPECT_TRUE(contains(report(), "100 percent.\nSolution:  Check your input data and revise in the data for RQD.\n"
                                 "The interpolated value of RQD = 142.500\n"));
}

TEST_F(SoilProfile, AverageUnitWeightIsTheDepthWeightedMeanFromTheGroundSurface) {
  pile(480, 12);
  // The node table is built before the layers because the tolerance below the data is measured
  // against the increment length, here 480 / 40 = 12 in.
  pm.options.NumIncrements = 40;
  Build_Node_Table(480);
  add_layer({kSoftClay, 0, 120, 0.0, 0.0, 10, 10, 0, 0});
  add_layer({kSoftClay, 120, 240, 0.02, 0.02, 10, 10, 0, 0});
  // Layer 1 weighs nothing and layer 2 weighs 0.02. At the surface, the first positive value is
  // returned. At 240 in the mean is 0.02 · 120 / 240 = 0.01; at 180 in it is 0.02 · 60 / 180.
  EXPECT_DOUBLE_EQ(AverageGammaEff(0.0), 0.02);  // first positive value at the surface
  EXPECT_DOUBLE_EQ(AverageGammaEff(240.0), 0.01);
  EXPECT_NEAR(AverageGammaEff(180.0), 0.02 * 60 / 180, 1e-15);
  EXPECT_NEAR(AverageGammaEff(240.0 + 1e-6), 0.01, 1e-9);  // within a millionth of an increment
  EXPECT_EQ(pm.FatalErrorValue, 0);
  // 241 in is 1 in past the data, far beyond the tolerance, so the run stops with 115. This block
  // is checked in the messages.
  AverageGammaEff(241.0);
  EXPECT_EQ(pm.FatalErrorValue, 115);
  EXPECT_TRUE(contains(messages(), "**** Input Data Error No. 15 ****\n"
                                   "An error was detected related to an incompatibility between \n"));
}

TEST_F(SoilProfile, AveragesAboveTheGroundAndBelowTheDataOfALayerStartingBelowTheHead) {
  pile(480, 12);
  // The ground surface is at 24 in, the top of the only layer. c rises from 10 to 20 over 216 in,
  // so c(132) = 15, and the mean over 24 to 132 in is (10 + 15) / 2 = 12.5.
  add_layer({kSoftClay, 24, 240, 0.02, 0.02, 10, 20, 0, 0});
  EXPECT_DOUBLE_EQ(AverageGammaEff(12.0), 0.0);  // above the ground surface
  EXPECT_DOUBLE_EQ(AverageStrengthC(24.0), 10.0);
  EXPECT_DOUBLE_EQ(AverageStrengthC(132.0), 12.5);
  // 300 in is 60 in below the data, which ends at 240 in. The block prints that distance and sets
  // 103.
  AverageStrengthC(300.0);
  EXPECT_EQ(pm.FatalErrorValue, 103);
  EXPECT_TRUE(contains(report(), "This depth is 60.000 in  below the deepest extent of the input data for\n"));
}

struct MultiplierCase {
  std::vector<std::vector<double>> rows;  // position, p-multiplier, y-multiplier
  double s;
  double p, y;
};

// Cases, in order. Halfway between two rows the multipliers are interpolated (0.75, 1.5). Past the
// last row, 1 and 1 are returned. At a repeated depth (60), the later row wins. Inside the first
// segment of the step table, the first row's values apply. Before the first row (6 in < 12 in), a
// single-row table, and an empty table all return 1 and 1.
TEST_F(SoilProfile, MultipliersInterpolateInTheTableAndStepAtRepeatedDepths) {
  const MultiplierCase cases[] = {
      {{{0, 0.5, 2.0}, {120, 1.0, 1.0}}, 60, 0.75, 1.5},
      {{{0, 0.5, 2.0}, {120, 1.0, 1.0}}, 150, 1.0, 1.0},
      {{{0, 0.5, 2.0}, {60, 0.5, 2.0}, {60, 1.0, 1.0}}, 60, 1.0, 1.0},
      {{{0, 0.5, 2.0}, {60, 0.5, 2.0}, {60, 1.0, 1.0}, {120, 1.0, 1.0}}, 60, 1.0, 1.0},
      {{{0, 0.5, 2.0}, {60, 0.5, 2.0}, {60, 1.0, 1.0}, {120, 1.0, 1.0}}, 30, 0.5, 2.0},
      {{{12, 0.5, 2.0}, {120, 1.0, 1.0}}, 6, 1.0, 1.0},
      {{{0, 0.5, 2.0}}, 0, 1.0, 1.0},
      {{}, 50, 1.0, 1.0},
  };
  for (const MultiplierCase& k : cases) {
    AnalysisData& d = pm.data;
    // The model arrays are one-based. The row count decides how many rows are read, so rows left
    // over from an earlier case are ignored.
    d.NumPYModifierRows = static_cast<int>(k.rows.size());
    for (int r = 0; r < d.NumPYModifierRows; ++r) {
      d.PMultiplierX[r + 1] = k.rows[r][0];
      d.PMultiplier[r + 1] = k.rows[r][1];
      d.YMultiplier[r + 1] = k.rows[r][2];
    }
    EXPECT_DOUBLE_EQ(PMultiplier_At_X(k.s), k.p) << k.rows.size() << " rows at " << k.s;
    EXPECT_DOUBLE_EQ(YMultiplier_At_X(k.s), k.y) << k.rows.size() << " rows at " << k.s;
  }
}

// Nodes every 12 in from the pile head (0 to 240) in layers of clay: which
// nodes each layer holds. A node on an interface belongs to the lower layer;
// a layer that reaches no node (or only one on its bottom) holds none, with
// 0 for its top and bottom nodes; the last layer keeps the tip node on its
// bottom.
struct NodeAssignmentCase {
  const char* what;
  std::vector<std::array<double, 3>> layers;     // top, bottom, c
  std::vector<std::array<int, 2>> top_bottom;     // expected top and bottom node of every layer (-1: not checked)
};

class NodeAssignment : public SoilTest, public ::testing::WithParamInterface<NodeAssignmentCase> {};

TEST_P(NodeAssignment, NodesBelongToTheLayerThatHoldsThem) {
  const NodeAssignmentCase& k = GetParam();
  // No pile and no node table are built. Twenty-one node positions, 0 to 240 in, are written
  // straight into xv before the assignment.
  for (const auto& l : k.layers) clay(l[0], l[1], l[2]);
  nodes.NumNodes = 21;
  for (int m = 1; m <= 21; ++m) nodes.xv[m] = (m - 1) * 12.0;
  Assign_Nodes_To_Layers(21);
  for (std::size_t i = 0; i < k.top_bottom.size(); ++i) {
    // A negative entry in the case skips that check.
    if (k.top_bottom[i][0] >= 0) {
      EXPECT_EQ(layer_nodes.i_TopNodeInLayer[i + 1], k.top_bottom[i][0]) << "layer " << i + 1;
    }
    if (k.top_bottom[i][1] >= 0) {
      EXPECT_EQ(layer_nodes.i_BottomNodeInLayer[i + 1], k.top_bottom[i][1]) << "layer " << i + 1;
    }
  }
}

// In the last case, node 1 (0 in) lies above the ground at 3 in and node 2 (12 in) lies below
// layer 1's bottom at 8 in. Layer 1 therefore has top node 0, and its bottom node is not checked.
INSTANTIATE_TEST_SUITE_P(
    Layers, NodeAssignment,
    ::testing::Values(
        NodeAssignmentCase{"interface on a node", {{0, 120, 10}, {120, 240, 20}}, {{1, 10}, {11, 21}}},
        // Layer 2 (115..120) reaches no node but the one on its interface
        // with layer 3, and that node belongs to layer 3.
        NodeAssignmentCase{"only node on its bottom", {{0, 115, 10}, {115, 120, 20}, {120, 240, 20}},
                           {{1, 10}, {0, 0}, {11, 21}}},
        NodeAssignmentCase{"last layer keeps the tip", {{0, 115, 10}, {115, 240, 20}}, {{1, 10}, {11, 21}}},
        // Ground surface 3 below the head; layer 1 ends before the second
        // node (node 1 is above the ground).
        NodeAssignmentCase{"thinner than the spacing", {{3, 8, 10}, {8, 120, 20}, {120, 400, 20}},
                           {{0, -1}, {2, 10}, {11, 21}}}),
    [](const ::testing::TestParamInfo<NodeAssignmentCase>& i) {
      // gtest parameter names allow only letters, digits and underscores, so "interface on a node"
      // becomes "interface_on_a_node".
      std::string n = i.param.what;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// Output depths 0 and 60 fall in layer 1 (entries 1 and 2). Depth 120 sits on the interface and
// goes to the lower layer with 200, giving entries 3 and 4. The results are stored in the same
// layer_nodes table that the nodes use.
TEST_F(SoilProfile, OutputDepthsAreAssignedLikeNodes) {
  clay(0, 120, 10);
  clay(120, 240, 20);
  const double depths[] = {0, 60, 120, 200};
  pm.data.NumPYOutputDepths = 4;
  for (int i = 1; i <= 4; ++i) pm.data.PYOutput[i].PYOutputDepth = depths[i - 1];
  Assign_PY_Output_Depths_To_Layers(4);
  EXPECT_EQ(layer_nodes.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(layer_nodes.i_BottomNodeInLayer[1], 2);
  EXPECT_EQ(layer_nodes.i_TopNodeInLayer[2], 3);
  EXPECT_EQ(layer_nodes.i_BottomNodeInLayer[2], 4);
}

}  // namespace
}  // namespace kavro::test
