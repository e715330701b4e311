// The node table: geometry, sections and pile properties at a depth,
// tapered elastic sections, distributed load, soil movement, starting
// modulus and the layer-too-thin message.
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "tests/soil/soil_fixture.h"

namespace kavro::test {
namespace {

class Nodes : public SoilTest {
 protected:
  // Two sections of 240 in: widths 12 and 24 (moduli 1e6, 4e6, I = 1).
  void two_sections() {
    // The four property points lie at x = 0, 240, 240 and 480. Two points at 240 make a step:
    // width 12 and EI 1e6 end section 1, and width 24 and EI 4e6 start section 2 at the same
    // depth.
    PileSections& p = pm.pile;
    p.NumSections = 2;
    p.NumSectionBoundaries = 4;
    p.PileLength = 480;
    const double x[] = {0, 240, 240, 480}, w[] = {12, 12, 24, 24}, e[] = {1e6, 1e6, 4e6, 4e6};
    for (int k = 1; k <= 4; ++k) {
      p.SectionBoundaryX[k] = x[k - 1];
      p.PropertyPoint[k].Width = w[k - 1];
      p.PropertyPoint[k].SecondWidth = 0;
      p.PropertyPoint[k].MomentOfInertia = 1.0;
      p.PropertyPoint[k].Area = 2.0;
      p.PropertyPoint[k].Modulus = e[k - 1];
    }
    for (int s = 1; s <= 2; ++s) {
      p.Section[s].SectionType = 1;
      p.Section[s].SectionTopX = 240.0 * (s - 1);
      p.Section[s].SectionBottomX = 240.0 * s;
      p.Section[s].SectionLength = 240;
    }
  }
  // The count is reset to 0 first, so each call replaces the earlier points rather than adding to
  // them. Points are stored from index 1 up.
  void distributed(std::initializer_list<std::pair<double, double>> pts) {
    Loading& l = pm.loads;
    l.NumDistLoadPoints = 0;
    for (auto [x, w] : pts) {
      ++l.NumDistLoadPoints;
      l.DistLoadX[l.NumDistLoadPoints] = x;
      l.DistLoadIntensity[l.NumDistLoadPoints] = w;
    }
  }
};

// With 49 increments the table has 50 nodes, and h = L / 49. The last node must land exactly on
// the length, 100/3, not on a sum of rounded steps. xv is measured along the vertical: node 11
// lies ten increments down the pile, times cos 0.1.
TEST_F(Nodes, GeometryEndsExactlyAtThePileTipAndFollowsTheBatter) {
  pile(100.0 / 3.0, 12);
  pm.data.BatterAngle = 0.1;
  pm.options.NumIncrements = 49;
  Build_Node_Table(pm.pile.PileLength);
  EXPECT_EQ(nodes.NumNodes, 50);
  EXPECT_EQ(nodes.x[50], 100.0 / 3.0);
  EXPECT_DOUBLE_EQ(nodes.h, 100.0 / 3.0 / 49);
  EXPECT_DOUBLE_EQ(nodes.xv[11], 10 * nodes.h * std::cos(0.1));
}

// With 40 increments of 12 in, node_at(240) is the node on the boundary. It takes the upper
// section's EI of 1e6, and the node below it takes 4e6.
TEST_F(Nodes, ANodeOnASectionBoundaryBelongsToTheUpperSection) {
  two_sections();
  pm.options.NumIncrements = 40;
  Build_Node_Table(480);
  const int m = node_at(240);
  EXPECT_EQ(nodes.Section[1], 1);
  EXPECT_EQ(nodes.Section[m], 1);
  EXPECT_EQ(nodes.Section[m + 1], 2);
  EXPECT_DOUBLE_EQ(nodes.EI[m], 1e6);
  EXPECT_DOUBLE_EQ(nodes.EI[m + 1], 4e6);
  EXPECT_DOUBLE_EQ(PileWidthAtX(240), 12);
  EXPECT_DOUBLE_EQ(PileWidthAtX(480), 24);
  EXPECT_DOUBLE_EQ(PileWidthAtX(600), 24);  // below the tip: the last point
}

TEST_F(Nodes, PropertiesInterpolateBetweenPointsWithTheStiffnessAsAProduct) {
  two_sections();
  PileSections& p = pm.pile;
  p.PropertyPoint[3].Width = 20;
  p.PropertyPoint[3].MomentOfInertia = 2.0;  // EI 8e6 at the top of section 2
  const PileProperties r = Pile_Properties_At_X(360);
  EXPECT_DOUBLE_EQ(r.Width, 22);
  EXPECT_DOUBLE_EQ(r.Inertia, 1.5);
  EXPECT_DOUBLE_EQ(r.Area, 2.0);
  EXPECT_DOUBLE_EQ(r.EI, 6e6);  // between E*I = 8e6 and 4e6, not E(360) * I(360)
}

// Each case holds one section's widths and depths at its top and bottom, and the values expected
// at x = 240, the middle of a 480 pile.
struct TaperCase {
  int shape;
  double top_width, bottom_width, top_depth, bottom_depth;
  double width, area, inertia;  // at mid-length
};
// A failing parameter is reported by its shape code, not by its raw bytes.
void PrintTo(const TaperCase& k, std::ostream* os) { *os << "shape " << k.shape; }

constexpr double kPi = std::numbers::pi;
// Shape 1: width (10 + 20) / 2 = 15 and depth (30 + 10) / 2 = 20, so I = 15 * 20^3 / 12. Shape 2:
// a solid circle of diameter (24 + 12) / 2 = 18. Shape 3: a tube 24 across whose wall is (1 + 0.5)
// / 2 = 0.75 thick, so the inner diameter is 22.5.
const TaperCase kTaperCases[] = {
    {1, 10, 20, 30, 10, 15, 15 * 20, 15 * 20 * 20 * 20 / 12.0},
    {2, 24, 12, 0, 0, 18, kPi / 4 * 18 * 18, kPi / 64 * std::pow(18.0, 4)},
    {3, 24, 24, 1, 0.5, 24, kPi / 4 * (24 * 24 - 22.5 * 22.5), kPi / 64 * (std::pow(24.0, 4) - std::pow(22.5, 4))},
};
class NodesTaper : public Nodes, public ::testing::WithParamInterface<TaperCase> {};

// The pile is built with width 99, yet the expected width is the one from the section's shape. So
// for type 11 the width is computed from the shape, and EI is the section's own modulus times the
// computed I.
TEST_P(NodesTaper, TaperedElasticSectionsAreRecomputedFromTheirShape) {
  const TaperCase& k = GetParam();
  pile(480, 99);
  PileSection& s = pm.pile.Section[1];
  s.SectionType = 11;
  s.SectionShape = k.shape;
  s.ElasticModulus = 29e6;
  s.TopWidth = k.top_width;
  s.BottomWidth = k.bottom_width;
  s.TopDepth = k.top_depth;
  s.BottomDepth = k.bottom_depth;
  const PileProperties r = Pile_Properties_At_X(240);
  EXPECT_DOUBLE_EQ(r.Width, k.width) << k.shape;
  EXPECT_NEAR(r.Area, k.area, 1e-9 * k.area) << k.shape;
  EXPECT_NEAR(r.Inertia, k.inertia, 1e-9 * k.inertia) << k.shape;
  EXPECT_NEAR(r.EI, 29e6 * k.inertia, 1e-9 * 29e6 * k.inertia) << k.shape;
}

INSTANTIATE_TEST_SUITE_P(Shapes, NodesTaper, ::testing::ValuesIn(kTaperCases));

// The width stays at the 36 given to pile(). SecondWidth is the pole's diameter at mid-length, (16
// + 12) / 2 = 15, and the inertia is that of a 15 in circle.
TEST_F(Nodes, EmbeddedPoleKeepsTheHoleAsWidthAndCarriesTheSectionOnThePole) {
  // An embedded pole keeps the drilled hole as width and carries the section on the pole.
  pile(480, 36);
  PileSection& s = pm.pile.Section[1];
  s.SectionType = 12;
  s.SectionShape = 6;
  s.ElasticModulus = 1.6e6;
  s.TopWidth = 16;
  s.BottomWidth = 12;
  const PileProperties r = Pile_Properties_At_X(120);
  EXPECT_DOUBLE_EQ(r.Width, 36);
  EXPECT_DOUBLE_EQ(r.SecondWidth, 15);
  EXPECT_NEAR(r.Inertia, kPi / 64 * std::pow(15.0, 4), 1e-9);
}

// The properties the node table keeps for each node are those of a call at
// the node's position, in every bit, with the same second width left behind
// (a node on a property point returns the one of the call before it).
struct KeptCase {
  const char* what;
  int type, shape;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.what; }
const KeptCase kKeptCases[] = {
    {"two sections on property points", 1, 0}, {"tapered elastic pipe", 11, 3}, {"embedded pole", 12, 6}};
class NodesKeptProperties : public Nodes, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(NodesKeptProperties, KeptNodePropertiesEqualACallAtTheNode) {
  const KeptCase& c = GetParam();
  // The vectors are compared with ==, so every value must match exactly; no tolerance applies.
  auto bits = [](const PileProperties& r) {
    return std::vector<double>{r.Width, r.SecondWidth, r.Inertia, r.Area, r.EI};
  };
  two_sections();
  // Each point gets its own second width (3, 6, 9, 12), so a value taken from the wrong point
  // shows up.
  for (int k = 1; k <= 4; ++k) pm.pile.PropertyPoint[k].SecondWidth = 3.0 * k;
  for (int sec = 1; sec <= 2; ++sec) {
    PileSection& s = pm.pile.Section[sec];
    s.SectionType = c.type;
    s.SectionShape = c.shape;
    s.ElasticModulus = 29e6;
    // The two sections get different top widths (25 and 26), so the section a node is assigned to
    // affects the result.
    s.TopWidth = 24 + sec;
    s.BottomWidth = 18;
    s.TopDepth = 1.0;
    s.BottomDepth = 0.5;
  }
  pm.options.NumIncrements = 40;
  Build_Node_Table(480);
  // Visit the nodes out of order, as the stress column after a sweep does.
  for (int m : {21, 22, 1, 41, 20, 21, 5, 22}) {
    // LastSecondWidth is set to the same marked value before each of the two calls. That way,
    // whether a call keeps it or overwrites it can be compared directly between the two.
    nodes.LastSecondWidth = 100.0 + m;
    bool kept_direct = false;
    const PileProperties direct = Pile_Properties_At_X(nodes.x[m], kept_direct);
    const double left_direct = nodes.LastSecondWidth;
    nodes.LastSecondWidth = 100.0 + m;
    bool kept = false;
    const PileProperties r = Node_Pile_Properties(m, kept);
    EXPECT_EQ(bits(r), bits(direct)) << c.what << ", node " << m;
    EXPECT_EQ(kept, kept_direct) << c.what << ", node " << m;
    EXPECT_EQ(nodes.LastSecondWidth, left_direct) << c.what << ", node " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, NodesKeptProperties, ::testing::ValuesIn(kKeptCases));

// A node table built again keeps the properties it found only for the same
// pile and node spacing: after any one change, every node's properties and
// section are those of a direct call, and EI is the stored stiffness again
// after the iteration changed it.
struct Change {
  const char* what;
  // The lambdas capture nothing, so each one converts to this plain function pointer.
  void (*apply)();
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }
const Change kChanges[] = {
    {"nothing", [] {}},
    {"width at a property point", [] { pm.pile.PropertyPoint[3].Width = 30; }},
    {"modulus at a property point", [] { pm.pile.PropertyPoint[2].Modulus = 2e6; }},
    {"section boundary", [] { pm.pile.SectionBoundaryX[2] = pm.pile.SectionBoundaryX[3] = 200; }},
    {"section made elastic", [] { pm.pile.Section[2].SectionType = 11; }},
    {"elastic section's taper", [] { pm.pile.Section[2].SectionType = 11, pm.pile.Section[2].BottomWidth = 20; }},
    {"increments", [] { pm.options.NumIncrements = 48; }},
};
class NodesRebuilt : public Nodes, public ::testing::WithParamInterface<Change> {};

TEST_P(NodesRebuilt, ANodeTableBuiltAgainFollowsEveryChangeOfThePile) {
  const Change& c = GetParam();
  two_sections();
  for (int s = 1; s <= 2; ++s) {
    PileSection& sec = pm.pile.Section[s];
    sec.SectionShape = 3;
    sec.ElasticModulus = 29e6;
    sec.TopWidth = sec.BottomWidth = 24;
    sec.TopDepth = sec.BottomDepth = 0.5;
  }
  pm.options.NumIncrements = 40;
  Build_Node_Table(480);
  // Halving EI after the first build means the rebuild must restore the stored stiffness and not
  // keep the changed value.
  for (int m = 1; m <= nodes.NumNodes; ++m) nodes.EI[m] *= 0.5;  // as a cracked section would
  c.apply();
  Build_Node_Table(480);
  for (int m = 1; m <= nodes.NumNodes; ++m) {
    bool kept = false;
    const PileProperties direct = Pile_Properties_At_X(nodes.x[m], kept);
    EXPECT_EQ(nodes.Properties[m].Width, direct.Width) << c.what << ", node " << m;
    EXPECT_EQ(nodes.Properties[m].EI, direct.EI) << c.what << ", node " << m;
    EXPECT_EQ(nodes.EI[m], direct.EI) << c.what << ", node " << m;
    EXPECT_EQ(nodes.PropertiesKeptSecond[m], kept) << c.what << ", node " << m;
    // The head node is always expected in section 1. Every other node is expected in the section
    // Section_At_X gives for its depth.
    EXPECT_EQ(nodes.Section[m], m == 1 ? 1 : Section_At_X(nodes.x[m])) << c.what << ", node " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, NodesRebuilt, ::testing::ValuesIn(kChanges));

// With h = 12, each node's window is 12 wide and centred on the node, and only half that at the
// head and the tip. A uniform 10 therefore averages to 10 at every node.
TEST_F(Nodes, DistributedLoadIsAveragedOverEachNodesTributaryWindow) {
  pile(480, 12);
  pm.options.NumIncrements = 40;
  distributed({{0, 10}, {480, 10}});
  Build_Node_Table(480);
  for (int m = 1; m <= nodes.NumNodes; ++m) EXPECT_DOUBLE_EQ(nodes.DistributedLoad[m], 10.0) << m;

  distributed({{120, 5}, {240, 5}});
  Build_Node_Table(480);
  EXPECT_DOUBLE_EQ(nodes.DistributedLoad[node_at(108)], 0.0);
  // The node at 120 has the window [114, 126], and only [120, 126] of it is loaded: 5 * 6 / 12 =
  // 2.5. The windows at 108 and 252 miss the load entirely.
  EXPECT_DOUBLE_EQ(nodes.DistributedLoad[node_at(120)], 2.5);  // half the window is loaded
  EXPECT_DOUBLE_EQ(nodes.DistributedLoad[node_at(180)], 5.0);
  EXPECT_DOUBLE_EQ(nodes.DistributedLoad[node_at(252)], 0.0);

  distributed({{0, 0}, {480, 48}});  // linear: the average over a window is the value at its middle
  Build_Node_Table(480);
  EXPECT_DOUBLE_EQ(nodes.DistributedLoad[node_at(240)], 24.0);
  // The load rises 0.1 per inch. The head window [0, 6] has its middle at 3, giving 0.3, and the
  // tip window's middle at 477 gives 47.7.
  EXPECT_NEAR(nodes.DistributedLoad[1], 0.3, 1e-12);    // head window [0, 6]
  EXPECT_NEAR(nodes.DistributedLoad[41], 47.7, 1e-12);  // tip window [474, 480]

  pm.loads.NumDistLoadPoints = 0;
  Build_Node_Table(480);
  EXPECT_DOUBLE_EQ(nodes.DistributedLoad[node_at(240)], 0.0);
}

// The points are 24:1.0, 120:0.2, 120:0.4 and 240:0.0. Above 24 and below 240 the movement is 0,
// not extended from the end points. At 72 it is midway between 1.0 and 0.2, so 0.6. At 180 it is
// midway between 0.4 and 0.0, so 0.2.
TEST_F(Nodes, SoilMovementInterpolatesBetweenItsPointsOnly) {
  pile(480, 12);
  pm.options.NumIncrements = 40;
  AnalysisData& d = pm.data;
  pm.options.UseSoilMovement = true;
  d.NumSoilMovementPoints = 4;
  const double x[] = {24, 120, 120, 240}, v[] = {1.0, 0.2, 0.4, 0.0};
  for (int k = 1; k <= 4; ++k) {
    d.SoilMovementX[k] = x[k - 1];
    d.SoilMovementValue[k] = v[k - 1];
  }
  Build_Node_Table(480);
  EXPECT_DOUBLE_EQ(nodes.SoilMovementAtNode[node_at(12)], 0.0);
  EXPECT_DOUBLE_EQ(nodes.SoilMovementAtNode[node_at(72)], 0.6);
  EXPECT_NEAR(nodes.SoilMovementAtNode[node_at(120)], 0.2, 1e-15);  // the upper bracket at a step
  EXPECT_DOUBLE_EQ(nodes.SoilMovementAtNode[node_at(180)], 0.2);
  EXPECT_DOUBLE_EQ(nodes.SoilMovementAtNode[node_at(252)], 0.0);

  // A single point spans no interval, so every node gets 0. With UseSoilMovement off, the nodes
  // also get 0 even though four points are present.
  d.NumSoilMovementPoints = 1;
  Build_Node_Table(480);
  EXPECT_DOUBLE_EQ(nodes.SoilMovementAtNode[node_at(72)], 0.0);
  d.NumSoilMovementPoints = 4;
  pm.options.UseSoilMovement = false;
  Build_Node_Table(480);
  EXPECT_DOUBLE_EQ(nodes.SoilMovementAtNode[node_at(72)], 0.0);
}

// The layer starts at 24, so the node at 12 lies above the ground and gets no modulus. The entries
// y[-1] and y[42], one beyond each end of the 41 nodes, must read 0.
TEST_F(Nodes, StartingModulusIsZeroAboveTheGroundSurface) {
  pile(480, 12);
  clay(24, 480, 10);
  discretise(40);
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[node_at(12)], 0.0);
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[node_at(24)], 50000.0);
  EXPECT_DOUBLE_EQ(nodes.SoilModulusEs[41], 50000.0);
  EXPECT_DOUBLE_EQ(nodes.y[-1], 0.0);
  EXPECT_DOUBLE_EQ(nodes.y[42], 0.0);
}

// Layer 2 runs from 121 to 125 and is 4 in thick. The nodes lie 12 in apart, at 120 and 132, so
// none falls inside the layer. The estimate in the message is 480 / 4 = 120 increments.
TEST_F(Nodes, LayerTooThinMessageWordForWord) {
  pile(480, 12);
  clay(0, 121, 10);
  clay(121, 125, 10);
  clay(125, 480, 10);
  pm.options.NumIncrements = 40;
  Build_Node_Table(480);
  Report_Layer_Too_Thin(2);
  // The stored value is 229, while the text reads No. 29.
  EXPECT_EQ(pm.FatalErrorValue, 229);
  const std::string head =
      "\n\n**** Runtime Error No. 29 ****\n\n"
      "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n";
  const std::string tail =
      "          The thickness of layer 2 is     4.000 in  and the pile increment length is    12.000 in \n"
      "          The current number of pile increments is 40.\n"
      "          The estimated minimum number of increments needed to get at least one nodal point in the layer is "
      "120.\n"
      "\n"
      "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Kavro.\n"
      "          If this error occurs with the maximum number of pile increments, you will need to combine the "
      "thinnest\n"
      "          soil layer with an adjacent layer.\n\n\n";
  EXPECT_EQ(report(), head +
                          "          This layer lacks a nodal point and this prevents the correct computation of p-y "
                          "curves for the layer . \n" +
                          tail);
  // The messages stream and the report differ only in how one sentence about p-y curves is worded;
  // the opening and the rest are the same.
  EXPECT_EQ(messages(), head +
                            "          This layer lacks a nodal point and this prevents the correct computation of "
                            "the layer's p-y curves. \n" +
                            tail);
}

}  // namespace
}  // namespace kavro::test
