// Axial capacities of reinforced-concrete and steel-pipe sections, the
// strand step and the prestress state of prestressed piles. Expected values
// are hand calculations of the capacity formulas with their single-precision
// coefficients (0.85 acts as 0.8500000238418579; US customary: kips, inches,
// ksi).
#include "section/axial_capacity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/output_unit.h"
#include "model/problem_model.h"
#include "section/materials.h"
#include "section/section_driver.h"
#include "section/working_section.h"

namespace kavro {
namespace {

// Used by bars() to turn a bar area into a diameter; 1.0 sq. in. gives sqrt(4/pi), about 1.128 in.
constexpr double kPi = std::numbers::pi;

// Collects what the section code writes to the report.
class ReportCapture {
 public:
  // The process id in the file name keeps test processes that run at once from sharing a report
  // file. The report unit is opened here, so only output written after the capture is built is
  // collected, and each test builds it before the calls it checks.
  ReportCapture() : path_(testing::TempDir() + std::to_string(getpid()) + "_axial_capacity_report.txt") { report_unit().open(path_); }
  // Closing before std::remove releases the file; a failed remove is ignored.
  ~ReportCapture() {
    report_unit().close();
    std::remove(path_.c_str());
  }
  std::vector<std::string> lines() {
    // Closing flushes what the section code has written before the file is read back; blank report
    // lines come back as empty strings.
    report_unit().close();
    std::ifstream in(path_);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

 private:
  std::string path_;
};

class AxialCapacity : public testing::Test {
 protected:
  // ws, prestress and pm are shared by the section routines, so each test starts from a reset
  // model in US units with an empty working section and prestress state. The unit labels are set
  // after the units are chosen; the SI tests repeat both calls after switching units.
  void SetUp() override {
    reset_problem_model();
    pm.options.IUNITS = kUnitsUS;
    set_unit_labels();
    Set_Section_Unit_Labels();
    ws = WorkingSection{};
    prestress = PrestressState{};
  }
  // n bars of area a on a circle of radius r (positions do not matter here).
  static void bars(int n, double a) {
    // Bar arrays are indexed from 1 to n; index 0 is not used.
    ws.NumBars = n;
    for (int i = 1; i <= n; ++i) {
      ws.BarArea[i] = a;
      // For the rectangle's 0.79 sq. in. bars this gives sqrt(4 x 0.79 / pi), about 1.003 in.
      ws.BarDiameter[i] = std::sqrt(4 * a / kPi);
    }
  }
  static void concrete(double fc, double fy, double Es) {
    ws.fc = fc;
    ws.fy = fy;
    ws.Es = Es;
  }
};

// ---------------------------------------------------------------- types 0 to 4

// Shared geometry: rectangle 18 x 24 with 8 bars of 0.79; shaft D = 36 with
// 12 bars of 1.0; cased shafts D = 48, wall 0.5 (fy 36), 16 bars of 1.27,
// core 20 x 0.75 (fy 50); pipe 24 x 0.5 (fy 50). f'c 4 ksi (5 for the
// rectangle), fy 60, Es 29000.
struct CapacityCase {
  const char* name;
  // 0 rectangle, 1 drilled shaft, 2 cased shaft, 3 cased shaft with a core, 4 steel pipe, as used
  // in the rows below.
  int type;
  // Only read for type 3: a void core removes the whole core circle from the concrete, a filled
  // one only the core wall.
  bool filled_core;
  double D, W, fc;     // outer size, width (rectangle), f'c
  int nbars;
  double abar;         // bars of fy 60
  // t = 0 means no casing; fy_cas is then unused.
  double t, fy_cas;    // casing or pipe wall
  double dc, tc;       // core (fy 50)
};
// "filled core" and "void core" differ only in filled_core, so their Pn and Tcr differ by the
// concrete of the core interior alone.
const CapacityCase kCapacityCases[] = {
    {"rectangle", 0, false, 24, 18, 5, 8, 0.79, 0, 0, 0, 0},
    {"drilled shaft", 1, false, 36, 36, 4, 12, 1.0, 0, 0, 0, 0},
    {"cased shaft", 2, false, 48, 48, 4, 16, 1.27, 0.5, 36, 0, 0},
    {"filled core", 3, true, 48, 48, 4, 16, 1.27, 0.5, 36, 20, 0.75},
    {"void core", 3, false, 48, 48, 4, 16, 1.27, 0.5, 36, 20, 0.75},
    {"steel pipe", 4, false, 24, 24, 0, 0, 0, 0.5, 50, 0, 0},
};
constexpr double kFy = 60, kFyCore = 50, kEs = 29000;

struct Capacities {
  // Compression is positive; Nt and Tcr are negative because tension is negative throughout.
  double Pn, Nt, Tcr;
};

// The capacities from their formulas (ACI, with the modulus of rupture
// 7.5 sqrt(f'c psi) and Ec = 57 sqrt(f'c psi) ksi):
//   Pn  = 0.85 f'c Ac + fy As (+ fy,cas A_cas + fy,core A_ring); the pipe fy,cas A_cas
//   Nt  = -(fy As + fy,cas A_cas + fy,core A_ring)
//   Tcr = et (Es (As + A_cas + A_ring) + Ec Ac), e0 = 1.7 f'c / Ec,
//         et = -e0 (1 - sqrt(1 + fr / f'c)), fr = -0.0075 sqrt(1000 f'c).
Capacities formula_capacities(const CapacityCase& c) {
  const double pi = std::numbers::pi;
  // Drilled shaft: 12 x 1.0 = 12 sq. in.
  const double As = c.nbars * c.abar;
  // Casing annulus: for D 48 and wall 0.5, pi/4 (2304 - 2209) = pi/4 x 95, about 74.61 sq. in.
  const double A_cas = c.t > 0 ? pi / 4 * (c.D * c.D - (c.D - 2 * c.t) * (c.D - 2 * c.t)) : 0.0;
  // Core wall annulus: for 20 x 0.75, pi/4 (400 - 342.25), about 45.36 sq. in.
  const double A_ring = c.type == 3 ? pi / 4 * (c.dc * c.dc - (c.dc - 2 * c.tc) * (c.dc - 2 * c.tc)) : 0.0;
  // Computed before the pipe's early return so one sum serves Pn and Nt.
  const double steel_force = kFy * As + c.fy_cas * A_cas + kFyCore * A_ring;
  // The pipe has no concrete, so its cracking load is zero. For 24 x 0.5 at fy 50: 50 x pi/4 x
  // (576 - 529) = 50 x 36.914, about 1845.686 kips, the value printed in the pipe report test.
  if (c.type == 4) return {c.fy_cas * A_cas, -c.fy_cas * A_cas, 0.0};
  // Rectangle 24 x 18 gives 432 sq. in.; the circles use pi/4 D^2.
  const double gross = c.type == 0 ? c.D * c.W : pi / 4 * c.D * c.D;
  const double hole = c.type == 3 && !c.filled_core ? pi / 4 * c.dc * c.dc : 0.0;
  // Every steel area is taken out of the gross area. For the void core, hole already contains the
  // core wall, so the ring is subtracted only when the core is filled.
  const double Ac = gross - As - A_cas - (hole > 0 ? hole : A_ring);
  // For f'c 4 ksi, sqrt(4000) = 63.246, so Ec is about 3605.0 ksi and fr about -0.4743 ksi.
  const double Ec = 57 * std::sqrt(1000 * c.fc), fr = -0.0075 * std::sqrt(1000 * c.fc);
  // Continuing f'c 4: e0 = 6.8 / 3605.0 = 0.0018863; fr / f'c = -0.11859, sqrt(0.88141) = 0.93884,
  // so et = -0.0018863 x 0.06116, about -1.154E-4.
  const double e0 = 1.7 * c.fc / Ec, et = -e0 * (1 - std::sqrt(1 + fr / c.fc));
  // Drilled shaft: Ac = 1017.876 - 12 = 1005.876, so Pn = 3.4 x 1005.876 + 720, about 4139.98; Nt
  // = -720; Tcr = -1.154E-4 x (29000 x 12 + 3605.0 x 1005.876), about -458.50, matching the report
  // test.
  return {0.85 * c.fc * Ac + steel_force, -steel_force, et * (kEs * (As + A_cas + A_ring) + Ec * Ac)};
}

class AxialCapacityByType : public AxialCapacity, public testing::WithParamInterface<CapacityCase> {};

TEST_P(AxialCapacityByType, CompressionTensionAndCrackingLoads) {
  const CapacityCase& c = GetParam();
  ReportCapture rep;
  ws.SectionType = c.type;
  ws.D = c.D, ws.W = c.W;
  // The pipe row has f'c 0 and no bars, so neither concrete nor bars are set for it.
  if (c.type != 4) {
    concrete(c.fc, kFy, kEs);
    bars(c.nbars, c.abar);
  }
  // The casing modulus is set to the bar modulus; the formulas use one Es for all steel.
  if (c.t > 0) ws.CasingWall = c.t, ws.CasingYield = c.fy_cas, ws.CasingModulus = kEs;
  if (c.type == 3) {
    // Type 3 uses a single core stored at index 1.
    ws.NumCores = 1;
    ws.CoreDiameter[1] = c.dc, ws.CoreWall[1] = c.tc, ws.CoreYield = kFyCore, ws.CoreModulus = kEs;
    ws.b_FillCoreWithConcrete = c.filled_core;
  }
  // Both calls fill ws.Pn, ws.Nt, ws.Tcr and the concrete parameters Ec, fr, eps0, epst that later
  // tests read, and both write to the report.
  Compute_Axial_Structural_Capacity();
  Compute_Axial_Tension_Capacity();
  // The engine holds 0.85, 0.0075 and the other coefficients in single
  // precision: relative differences of a few parts in 1E8.
  const Capacities want = formula_capacities(c);
  EXPECT_NEAR(ws.Pn, want.Pn, 1e-7 * std::fabs(want.Pn));
  EXPECT_NEAR(ws.Nt, want.Nt, 1e-7 * std::fabs(want.Nt));
  // The absolute 1e-12 is needed for the pipe, whose expected Tcr is 0 and would otherwise allow
  // no difference at all.
  EXPECT_NEAR(ws.Tcr, want.Tcr, 1e-7 * std::fabs(want.Tcr) + 1e-12);
}

// Test names may not contain spaces, so "drilled shaft" becomes "drilled_shaft".
INSTANTIATE_TEST_SUITE_P(Types, AxialCapacityByType, testing::ValuesIn(kCapacityCases),
                         [](const testing::TestParamInfo<CapacityCase>& i) {
                           std::string n = i.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// With no bars set, NumBars stays 0 from the reset, so there is no steel and the tensile capacity
// is exactly zero.
TEST_F(AxialCapacity, ShaftWithoutBarsCarriesNoTension) {
  ReportCapture rep;
  ws.SectionType = 1;
  ws.D = ws.W = 30;
  concrete(4, 60, 29000);
  Compute_Axial_Structural_Capacity();
  Compute_Axial_Tension_Capacity();
  // Pn = 0.85 f'c pi/4 D^2, Tcr = et Ec pi/4 D^2 with Ec = 57 sqrt(4000) ksi.
  const Capacities want = formula_capacities({"no bars", 1, false, 30, 30, 4, 0, 0, 0, 0, 0, 0});
  EXPECT_NEAR(ws.Pn, want.Pn, 1e-7 * want.Pn);
  EXPECT_EQ(ws.Nt, 0.0);
  EXPECT_NEAR(ws.Tcr, want.Tcr, 1e-7 * std::fabs(want.Tcr));
  EXPECT_NEAR(ws.Ec, 57 * std::sqrt(4000.0), 1e-9);
  // epst is rebuilt from the Ec the engine stored, so only the strain formula itself is checked
  // here.
  const double e0 = 1.7 * 4 / ws.Ec, fr = -0.0075 * std::sqrt(4000.0);
  EXPECT_NEAR(ws.epst, -e0 * (1 - std::sqrt(1 + fr / 4)), 1e-7 * std::fabs(ws.epst));
}

// The cracking load uses the concrete parameters that the material set-up
// later derives for reinforcing bars, to the last bit.
TEST_F(AxialCapacity, CrackingLoadConcreteParametersAreThoseOfTheMaterialLaw) {
  ReportCapture rep;
  ws.SectionType = 1;
  ws.D = ws.W = 36;
  concrete(4.5, 60, 29000);
  bars(12, 1.0);
  Compute_Axial_Structural_Capacity();
  Compute_Axial_Tension_Capacity();
  // The values are saved before Set_Material_Parameters overwrites them; EXPECT_EQ demands
  // bit-equal results, so both derivations must round identically.
  const double Ec = ws.Ec, fr = ws.fr, eps0 = ws.eps0, epst = ws.epst;
  Set_Material_Parameters();
  EXPECT_EQ(Ec, ws.Ec);
  EXPECT_EQ(fr, ws.fr);
  EXPECT_EQ(eps0, ws.eps0);
  EXPECT_EQ(epst, ws.epst);
}

TEST_F(AxialCapacity, SiShaftUsesKilopascalConcreteParameters) {
  // Units are switched before the labels are rebuilt; the SI inputs are in kPa, m and m^2 and the
  // results in kN.
  pm.options.IUNITS = kUnitsSI;
  set_unit_labels();
  Set_Section_Unit_Labels();
  ReportCapture rep;
  ws.SectionType = 1;
  ws.D = ws.W = 0.9;
  concrete(27600, 414000, 200e6);
  bars(12, 0.00051);
  Compute_Axial_Structural_Capacity();
  Compute_Axial_Tension_Capacity();
  EXPECT_NEAR(ws.Pn, 17314.712354373132, 1e-8);
  // 12 x 0.00051 = 0.00612 m^2 of bars at 414000 kPa gives -2533.68 kN.
  EXPECT_NEAR(ws.Nt, -2533.68, 1e-9);
  EXPECT_NEAR(ws.Tcr, -1948.6117946416307, 1e-8);
  EXPECT_NEAR(ws.Ec, 24865024.46331928, 1e-4);
  const auto out = rep.lines();
  ASSERT_GE(out.size(), 5u);
  // out[4] is the first value line, after a blank, the heading, its underline and another blank.
  EXPECT_EQ(out[4], "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =    17314.712 kN     ");
}

TEST_F(AxialCapacity, ReportLinesOfADrilledShaft) {
  ReportCapture rep;
  ws.SectionType = 1;
  ws.D = ws.W = 36;
  concrete(4, 60, 29000);
  bars(12, 1.0);
  Compute_Axial_Structural_Capacity();
  Compute_Axial_Tension_Capacity();
  const std::vector<std::string> expected = {
      "",
      "Axial Structural Capacities:",
      "----------------------------",
      "",
      "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.979 kips   ",  // 0.85 as single precision shows here
      "Tensile Load for Cracking of Concrete                  =     -458.502 kips   ",
      "Nominal Axial Tensile Capacity                         =     -720.000 kips   ",
      "",
      "",
  };
  // Whole lines are compared, including the trailing blanks of the unit field.
  EXPECT_EQ(rep.lines(), expected);
}

TEST_F(AxialCapacity, SteelPipePrintsOnlyTheTensileCapacityAfterItsCapacity) {
  ReportCapture rep;
  ws.SectionType = 4;
  ws.D = ws.W = 24;
  ws.CasingWall = 0.5, ws.CasingYield = 50, ws.CasingModulus = 29000;
  Compute_Axial_Structural_Capacity();
  Compute_Axial_Tension_Capacity();
  const std::vector<std::string> expected = {
      "",
      "Axial Structural Capacities:",
      "----------------------------",
      "",
      "Nom. Axial Structural Capacity = Fy As                 =     1845.686 kips   ",
      "Nominal Axial Tensile Capacity                         =    -1845.686 kips   ",
      "",
      "",
  };
  // The cracking-load line is absent for the pipe, which has no concrete.
  EXPECT_EQ(rep.lines(), expected);
}

// ---------------------------------------------------------------- strand step

class StrandStep : public AxialCapacity {
 protected:
  // Section 1: type 5, four PCI 270 strands of 0.5 in (0.153 sq. in.) at
  // radius 6, cover 3.
  void section(int strand_type) {
    // The strands are read from pile section 1, which Load_Prestressing_Strands(1) copies into the
    // working section.
    pm.pile.NumSections = 1;
    PileSection& s = pm.pile.Section[1];
    s.SectionType = 5;
    // Diameter 18 with cover 3 puts the strands at 9 - 3 = 6, the radius of the positions below.
    s.SectionDiameter = 18;
    s.StrandType = strand_type;
    s.NumStrands = 4;
    // Given in psi; the loader stores 270 ksi in ws.fpu.
    s.StrandUltimateStrength = 270000;
    s.RebarModulus = 28000;
    // Copied unscaled into prestress.Pi.
    s.InitialPrestressForce = 100000;
    s.PrestressLossFraction = 0.15;
    s.StrandCover = 3;
    s.StrandArea = 0.153;
    s.StrandDiameter = 0.5;
    // Four strands 90 degrees apart on the radius 6 circle, stored from index 1.
    const double xy[4][2] = {{6, 0}, {0, 6}, {-6, 0}, {0, -6}};
    for (int i = 1; i <= 4; ++i) {
      s.BarDiameter[i] = 0.5;
      s.BarArea[i] = 0.153;
      s.BarX[i] = xy[i - 1][0];
      s.BarY[i] = xy[i - 1][1];
      // The loader keeps the first strand's code as ws.FirstStrandSizeCode.
      s.StrandSizeCodes[i] = 3;
    }
    // The working section is tagged with the same number and type as the pile section.
    ws.SectionNumber = 1;
    ws.SectionType = 5;
  }
};

TEST_F(StrandStep, ClassFollowsTheStrandType) {
  const int expected[6] = {kClassPCI250, kClassPCI270, kClassPCI300, kClassSmooth145, kClassSmooth160,
                           kClassDeformedBars};
  // Strand types 0 to 5 map in order onto the six classes; any other type, here 6 and -1, gives 0.
  for (int t = 0; t <= 5; ++t) EXPECT_EQ(fn_Strand_Reinforcement_Class(t), expected[t]) << t;
  EXPECT_EQ(fn_Strand_Reinforcement_Class(6), 0);
  EXPECT_EQ(fn_Strand_Reinforcement_Class(-1), 0);
}

TEST_F(StrandStep, LoadsStrandsAsBarsAndPrintsTheirDetails) {
  section(1);
  ReportCapture rep;
  // The argument is the pile section number set up by section().
  Load_Prestressing_Strands(1);
  EXPECT_EQ(pm.FatalErrorValue, 0);
  EXPECT_EQ(ws.ReinforcementClass, kClassPCI270);
  EXPECT_DOUBLE_EQ(ws.fpu, 270.0);
  EXPECT_DOUBLE_EQ(ws.Es, 28000.0);
  // The force keeps the section's unit; the 0.15 loss fraction is carried over as is.
  EXPECT_DOUBLE_EQ(prestress.Pi, 100000.0);
  EXPECT_DOUBLE_EQ(prestress.Loss, 0.15);
  ASSERT_EQ(ws.NumBars, 4);
  EXPECT_DOUBLE_EQ(ws.BarY[2], 6.0);
  EXPECT_DOUBLE_EQ(ws.BarArea[3], 0.153);
  EXPECT_EQ(ws.FirstStrandSizeCode, 3);
  const std::vector<std::string> expected = {
      "",
      "Prestressing Strand Details:",
      "----------------------------",
      "",
      "Strand Type                                            =    PCI 270",
      "Yield Stress, fpu                                      =       270.  ksi",
      "Stress-strain curve for reinforcement defined ssing PCI 270 Lo-lax equation",
      "If eps > 0.008 fpu = 268 - 0.075/(eps-0.0065) < 0.98 fpu (ksi)",
      "Number of Reinforcing Strands                          =          4",
      "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
      "Concrete Cover Thickness Over Strands                  =      3.000 in",
      "",
      "Prestressing Strand Geometry:",
      "-----------------------------",
      "",
      "Strand     Diameter       Area            X             Y",
      "  No.      in               Sq. in        in            in",
      "------    ---------    ----------    ----------    ----------",
      "   1         0.500         0.153         6.000         0.000",
      "   2         0.500         0.153         0.000         6.000",
      "   3         0.500         0.153        -6.000         0.000",
      "   4         0.500         0.153         0.000        -6.000",
  };
  // The strand table lists each strand's own diameter, area and X, Y as copied into ws.
  EXPECT_EQ(rep.lines(), expected);
}

// The strand grades 0 to 5: the name printed, and the line of the
// stress-strain equation that only the PCI grades have.
struct GradeCase {
  int grade;
  const char* name;
  // For the three non-PCI grades the equation lines are absent, so out[6] is already the strand
  // count line.
  const char* first_grade_line;  // nullptr: none
};
const GradeCase kGradeCases[] = {
    {0, "=    PCI 250", "Stress-strain curve for reinforcement defined using PCI 250 Lo-lax equation"},
    {1, "=    PCI 270", "Stress-strain curve for reinforcement defined ssing PCI 270 Lo-lax equation"},
    {2, "=    PCI 300", "Stress-strain curve for reinforcement defined using grade 300 equation"},
    {3, "= Smooth 145 ksi bars", nullptr},
    {4, "= Smooth 160 ksi bars", nullptr},
    {5, "= Deformed bars (150-160 ksi)", nullptr},
};
// gtest prints a parameter with this in failure messages and test listings.
void PrintTo(const GradeCase& k, std::ostream* os) { *os << "grade " << k.grade; }

class StrandGrade : public StrandStep, public testing::WithParamInterface<GradeCase> {};

TEST_P(StrandGrade, GradeLinesOnlyForThePciGrades) {
  const GradeCase& k = GetParam();
  section(k.grade);
  ReportCapture rep;
  Load_Prestressing_Strands(1);
  const auto out = rep.lines();
  ASSERT_GE(out.size(), 8u);
  // The value field starts at column 55 with its equals sign, so the compared text includes "=".
  EXPECT_EQ(out[4].substr(55), k.name);
  if (k.first_grade_line)
    EXPECT_EQ(out[6], k.first_grade_line);
  else
    EXPECT_EQ(out[6].substr(0, 29), "Number of Reinforcing Strands");
}

// No name generator is given, so the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(Grades, StrandGrade, testing::ValuesIn(kGradeCases));

TEST_F(StrandStep, ManuallyPlacedStrandsKeepTheirOwnAreas) {
  section(1);
  // Strand 2 is given its own area and diameter, which must survive the copy rather than be
  // replaced by StrandArea 0.153.
  pm.pile.Section[1].BarArea[2] = 0.217;
  pm.pile.Section[1].BarDiameter[2] = 0.6;
  ReportCapture rep;
  Load_Prestressing_Strands(1);
  EXPECT_DOUBLE_EQ(ws.BarArea[1], 0.153);
  EXPECT_DOUBLE_EQ(ws.BarArea[2], 0.217);
  EXPECT_DOUBLE_EQ(ws.BarDiameter[2], 0.6);
}

TEST_F(StrandStep, SiStrengthIsConvertedToKilopascals) {
  pm.options.IUNITS = kUnitsSI;
  Set_Section_Unit_Labels();
  section(1);
  pm.pile.Section[1].RebarModulus = 193053200;
  ReportCapture rep;
  Load_Prestressing_Strands(1);
  // The psi strength is multiplied by the single-precision pascals per psi and divided by 1000:
  // 270000 x 6.894757..., about 1861584 kPa.
  EXPECT_DOUBLE_EQ(ws.fpu, 270000 * 6894.75732421875 / 1000);
  // The modulus is taken as given, without conversion.
  EXPECT_DOUBLE_EQ(ws.Es, 193053200.0);
}

TEST_F(StrandStep, UnknownStrandTypeStopsWithoutASteelLaw) {
  // Type 7 has no reinforcement class, which stops the loader with status 999.
  section(7);
  ReportCapture rep;
  Load_Prestressing_Strands(1);
  EXPECT_EQ(pm.FatalErrorValue, 999);
  const auto out = rep.lines();
  // Neither the type nor the yield-stress line is printed.
  for (const std::string& l : out) {
    // rfind(prefix, 0) == 0 tests whether the line starts with the prefix.
    EXPECT_NE(l.rfind("Strand Type", 0), 0u) << l;
    EXPECT_NE(l.rfind("Yield Stress, fpu", 0), 0u) << l;
  }
  bool block = false;
  for (const std::string& l : out) block |= l == "**** Internal Error No. 999 ****";
  EXPECT_TRUE(block);
  // The stop message is the last line written.
  EXPECT_EQ(out.back(), "Kavro ended prematurely due to runtime error number RUN00999");
}

// ---------------------------------------------------------------- prestress

class Prestress : public AxialCapacity {
 protected:
  // A hollow circular pile of 24 in: net concrete 300 sq. in. and strands of
  // 1.836 sq. in. spread evenly over the slices; f'c 6 ksi with the
  // parameters of prestressed concrete (fr = -0.004·sqrt(1000 f'c)).
  void section(int type, double Pi, double loss) {
    // Calculate_Strains_Due_To_Prestressing reads the areas from the slices, so the geometry
    // fields only set D for the PCI equations.
    ws.SectionType = type;
    ws.SectionNumber = 1;
    ws.D = ws.W = 24;
    ws.ReinforcementClass = kClassPCI270;
    ws.fc = 6;
    ws.Es = 28000;
    ws.fpu = 270;
    // f'c 6 gives sqrt(6000) = 77.46, Ec about 4415.2 ksi and eps0 = 10.2 / 4415.2, about
    // 0.0023102.
    ws.Ec = 57 * std::sqrt(6000.0);
    const double fr = -0.004 * std::sqrt(6000.0);
    ws.eps0 = 1.7 * 6 / ws.Ec;
    // fr about -0.3098 ksi, fr / f'c = -0.05164, so epst = -0.0023102 x (1 - 0.97384), about
    // -6.044E-5.
    ws.epst = -ws.eps0 * (1 - std::sqrt(1 + fr / 6));
    for (int i = 1; i <= kNumSlices; ++i) {
      // Summed over the slices these give Ac = 300 and As = 1.836, as the prestress tests expect.
      ws.ConcreteArea[i] = 3.0;
      ws.BarSliceArea[i] = 0.01836;
    }
    // Pi is in pounds in US units; the results below show it scaled by 1/1000 into kips.
    prestress.Pi = Pi;
    prestress.Loss = loss;
  }
};

TEST_F(Prestress, StrainsAndPciCapacities) {
  section(6, 350000, 0.2);
  ReportCapture rep;
  Calculate_Strains_Due_To_Prestressing();
  EXPECT_EQ(pm.FatalErrorValue, 0);
  // Pe = Pi (1 - loss) = 350000 x 0.8 = 280000.
  EXPECT_NEAR(prestress.Pe, 280000, 1e-9);
  EXPECT_NEAR(prestress.Ac, 300, 1e-9);
  EXPECT_NEAR(prestress.As, 1.836, 1e-12);
  // eps_ps = -280 / (28000 x 1.836) = -280 / 51408; eps_pc = 280 / (4415.2 x 300) = 280 / 1324560.
  EXPECT_NEAR(ws.eps_ps, -0.0054466230936819175, 1e-15);
  EXPECT_NEAR(ws.eps_pc, 0.00021139090388656466, 1e-16);
  // fpc = 280 kips / 300 sq. in.
  EXPECT_NEAR(prestress.fpc, 0.9333333333333332, 1e-12);
  // Ag = 300 + 1.836 = 301.836: Pn = (0.85 x 6 - 0.60 x 0.9333) x 301.836, about 1370.34; N =
  // (0.33 x 6 - 0.27 x 0.9333) x 301.836, about 521.57.
  EXPECT_NEAR(ws.Pn, 1370.3354764614107, 1e-8);
  EXPECT_NEAR(ws.Nt, -495.72, 1e-9);
  EXPECT_NEAR(prestress.N, 521.5726287254333, 1e-8);
  // 0.34 x 24 x 1.836 x 270, about 4045.08 in-kips.
  EXPECT_NEAR(prestress.Mn, 4045.075242547989, 1e-8);
  EXPECT_EQ(prestress.MnText, "Mn = 0.34 D As fpu");
}

TEST_F(Prestress, NoPrestressGivesGrossCapacities) {
  section(6, 0, 0.2);
  ReportCapture rep;
  Calculate_Strains_Due_To_Prestressing();
  // With Pi 0 both strains are exactly zero, so the PCI terms with f_pc drop out.
  EXPECT_EQ(ws.eps_ps, 0.0);
  EXPECT_EQ(ws.eps_pc, 0.0);
  // The 0.85 is the single-precision value times f'c times the gross area 300 + 1.836.
  EXPECT_NEAR(ws.Pn, double(0.85f) * 6 * 301.836, 1e-9);
  EXPECT_NEAR(ws.Nt, -1.836 * 270, 1e-9);
  // Without precompression the cracking load is that of a reinforced
  // section: eps_t·(Es·As + Ec·Ac).
  EXPECT_NEAR(ws.Tcr, ws.epst * (28000 * 1.836 + ws.Ec * 300), 1e-9);
}

// Axial tension on a prestressed pile first removes the precompression of
// the concrete; the concrete cracks when the strain the thrust adds uniformly
// to the uncracked section brings it to its tensile strain at fracture.
TEST_F(Prestress, CrackingLoadUnderAxialTensionAccountsForThePrecompression) {
  section(6, 350000, 0.2);
  ReportCapture rep;
  Calculate_Strains_Due_To_Prestressing();
  // (epst - eps_pc) x stiffness = (-6.044E-5 - 2.1139E-4) x 1375968, about -374.03 kips.
  EXPECT_NEAR(ws.Tcr, -374.0303481827498, 1e-9);
  // Ec x 300 + 28000 x 1.836 = 1324560 + 51408 = 1375968.
  const double stiffness = ws.Ec * 300 + ws.Es * 1.836;
  EXPECT_NEAR(ws.eps_pc + ws.Tcr / stiffness, ws.epst, 1e-15);
  // A prestressed section takes more tension than the plain one before it
  // cracks, and less than its strands' capacity.
  const double plain = ws.epst * stiffness;
  EXPECT_LT(ws.Tcr, plain);
  EXPECT_LT(ws.Nt, ws.Tcr);
  EXPECT_LT(ws.Tcr, 0.0);
}

struct EquationRow {
  int type;
  // The engine stores Q in single precision, so the expected Mn below multiplies float(Q).
  double Q;
  const char* text;
};
void PrintTo(const EquationRow& k, std::ostream* os) { *os << "section type " << k.type; }
// Type 5 keeps a trailing blank in MnText; MnText is compared as stored, while the printed line is
// checked without it.
const EquationRow kEquationRows[] = {{5, 0.32, "Mn = 0.32 D As fpu "}, {6, 0.34, "Mn = 0.34 D As fpu"},
                                     {7, 0.37, "Mn = 0.37 D As fpu"},  {8, 0.38, "Mn = 0.38 D As fpu"},
                                     {9, 0.32, "Mn = 0.32 D As fpu"},  {10, 0.34, "Mn = 0.34 D As fpu"}};
class PrestressEquation : public Prestress, public ::testing::WithParamInterface<EquationRow> {};

TEST_P(PrestressEquation, MomentEquationByPileShape) {
  const EquationRow& r = GetParam();
  section(r.type, 350000, 0.2);
  ReportCapture rep;
  Calculate_Strains_Due_To_Prestressing();
  EXPECT_EQ(prestress.MnText, r.text);
  EXPECT_NEAR(prestress.Mn, double(float(r.Q)) * 24 * 1.836 * 270, 1e-9);
  const auto out = rep.lines();
  // The equation is printed without trailing blanks.
  std::string eq = r.text;
  while (eq.back() == ' ') eq.pop_back();
  bool found = false;
  // The trimmed equation must be followed by a blank and start a report line.
  for (const std::string& l : out) found |= l.rfind("Nom. Moment Capacity, " + eq + " ", 0) == 0;
  EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrestressEquation, testing::ValuesIn(kEquationRows));

TEST_F(Prestress, BlockIsPrintedOncePerSection) {
  section(6, 350000, 0.2);
  ReportCapture rep;
  Calculate_Strains_Due_To_Prestressing();
  // The second call writes nothing, so the file holds exactly this one block.
  const std::vector<std::string> expected = {
      "",
      "Computation of Loss of Prestress:",
      "---------------------------------",
      "",
      "Initial Prestressing Force                             =      350.000 kips",
      "Fraction of Loss of Prestress                          =        0.200",
      "Effective Prestressing Force                           =      280.000 kips",
      "Area of Concrete, Ac                                   =      300.000 Sq. in  ",
      "Area of Steel, As                                      =        1.836 Sq. in  ",
      "Stress in Concrete After Losses, f_pc                  =        0.933 ksi",
      "Stress in Steel After Losses                           =     -152.505 ksi",
      "Compressive Strain in Concrete                         =    0.0002114",
      "Tensile Strain in Steel                                =   -0.0054466",
      "",
      "Estimated Structural Capacities Computed Using PCI Equations:",
      "-------------------------------------------------------------",
      "",
      "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag        =     1370.335 kips",
      "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag  =      521.573 kips",
      "Axial Capacity in Tension, Nt = As fpu                 =     -495.720 kips  ",
      "Nom. Moment Capacity, Mn = 0.34 D As fpu               =     4045.075 in-kip",
      "",
      "Note:  The estimate of nominal moment capacity is based on equations that    ",
      "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
      "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
      "zero. When input values for these factors are different, the estimated value ",
      "of nominal moment capacity will differ from the capacity computed by Kavro   ",
      "and should be considered only as an approximate check.",
      "",
  };
  // A rebuild of the working section (new thrust) recomputes the state but
  // prints nothing more.
  ws.eps_ps = ws.eps_pc = 0;
  Calculate_Strains_Due_To_Prestressing();
  EXPECT_NEAR(ws.eps_pc, 0.00021139090388656466, 1e-16);
  EXPECT_EQ(rep.lines(), expected);
}

// A section without concrete or without strand area stops before the
// prestress block is printed; concrete is tested before steel.
struct PrestressStopCase {
  const char* what;
  bool no_concrete, no_steel;
  int status;
  // Empty for the case that only checks the status.
  std::vector<std::string> block;  // the report lines (not checked when empty)
};

class PrestressStop : public Prestress, public testing::WithParamInterface<PrestressStopCase> {};

TEST_P(PrestressStop, StopsWithItsRuntimeErrorBeforeTheBlock) {
  const PrestressStopCase& c = GetParam();
  section(6, 350000, 0.2);
  for (int i = 1; i <= kNumSlices; ++i) {
    if (c.no_concrete) ws.ConcreteArea[i] = 0;
    if (c.no_steel) ws.BarSliceArea[i] = 0;
  }
  // One negative slice makes the sum -1.25, so the message shows a negative area; with the steel
  // also removed the concrete sum stays 0.
  if (c.no_concrete && !c.no_steel) ws.ConcreteArea[7] = -1.25;  // a negative net area is named with its value
  ReportCapture rep;
  Calculate_Strains_Due_To_Prestressing();
  EXPECT_EQ(pm.FatalErrorValue, c.status);
  // Stopping leaves the printed flag unset.
  EXPECT_FALSE(prestress.b_PrestressPrinted);
  if (!c.block.empty()) {
    // A zero steel sum also stops, and the message prints 0.00000.
    EXPECT_EQ(rep.lines(), c.block);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, PrestressStop,
    testing::Values(PrestressStopCase{"NoConcrete", true, false, 214,
                                      {
                                          "**** Runtime Error No. 14 ****",
                                          "",
                                          "An error occurred in prestressing computations",
                                          "The computed area of concrete in the section is less than 0.0 =        -1.25000",
                                          "",
                                          "",
                                          "Kavro ended prematurely due to runtime error number RUN00014",
                                      }},
                    PrestressStopCase{"NoStrands", false, true, 215,
                                      {
                                          "**** Runtime Error No. 15 ****",
                                          "",
                                          "An error occurred in prestressing computations",
                                          "The computed area of steel in the section is less than 0.0 =         0.00000",
                                          "",
                                          "",
                                          "Kavro ended prematurely due to runtime error number RUN00015",
                                      }},
                    PrestressStopCase{"ConcreteIsTestedBeforeSteel", true, true, 214, {}}),
    [](const testing::TestParamInfo<PrestressStopCase>& i) { return std::string(i.param.what); });

TEST_F(Prestress, SiForcesAreNotScaled) {
  pm.options.IUNITS = kUnitsSI;
  set_unit_labels();
  Set_Section_Unit_Labels();
  // In SI the force is in kN; Pe = 1000 x 0.9 = 900.
  section(6, 1000, 0.1);
  ws.Es = 193053200;
  ws.Ec = 30e6;
  for (int i = 1; i <= kNumSlices; ++i) {
    // Summed: Ac = 0.2 m^2 and As = 0.001 m^2.
    ws.ConcreteArea[i] = 0.002;
    ws.BarSliceArea[i] = 0.00001;
  }
  ReportCapture rep;
  Calculate_Strains_Due_To_Prestressing();
  // The force enters without the 1/1000 of the US path: -900 / 193053.2, about -0.004662, and 900
  // / 6E6 = 0.00015.
  EXPECT_NEAR(ws.eps_ps, -900 / (193053200 * 0.001), 1e-15);
  EXPECT_NEAR(ws.eps_pc, 900 / (30e6 * 0.2), 1e-15);
  const auto out = rep.lines();
  ASSERT_GE(out.size(), 8u);
  EXPECT_EQ(out[4], "Initial Prestressing Force                             =     1000.000 kN  ");
  // The SI area is printed with six decimals.
  EXPECT_EQ(out[7], "Area of Concrete, Ac                                   =     0.200000 Sq. m   ");
}

}  // namespace
}  // namespace kavro
