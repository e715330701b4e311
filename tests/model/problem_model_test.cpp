// Unit labels and the conversion to computation units.
#include <gtest/gtest.h>

#include "model/problem_model.h"

namespace kavro {
namespace {

// Each row pairs an IUNITS code with the labels set_unit_labels must give for it. The trailing
// blanks are part of each label, so a label keeps the same width in every unit system: "in-lb   "
// and "kN-m    " are both eight characters. Stress is checked only for its length.
TEST(UnitLabels, EveryUnitSystemPadsToItsLength) {
  struct Row { int units; const char* force; const char* moment; const char* weight; const char* small; };
  const Row rows[] = {{1, "lbs", "in-lb   ", "pcf  ", "in"}, {2, "kN ", "kN-m    ", "kN/m3", "mm"},
                      {3, "F  ", "F-L     ", "F/L3 ", "L "}};
  for (const Row& r : rows) {
    // pm is the shared model, so IUNITS must be set before set_unit_labels reads it on each pass.
    pm.options.IUNITS = r.units;
    set_unit_labels();
    EXPECT_EQ(pm.labels.Force, r.force);
    EXPECT_EQ(pm.labels.Moment, r.moment);
    EXPECT_EQ(pm.labels.UnitWeight, r.weight);
    EXPECT_EQ(pm.labels.SmallLength, r.small);
    EXPECT_EQ(pm.labels.Stress.size(), 4u);
  }
}

TEST(Conversion, UsCustomaryKeepsRockStrengthInPsi) {
  // Starting from a reset model and run state keeps a flag left by an earlier test from making the
  // conversion skip.
  reset_problem_model();
  initialise_run_state();
  pm.soil.i_Number_of_Layers = 2;
  pm.soil.i_SoilLayer_py_Type[1] = 1;  // soft clay: psf
  pm.soil.i_SoilLayer_py_Type[2] = 8;  // weak rock: psi
  for (int i = 1; i <= 4; ++i) pm.soil.StrengthC[i] = 1440.0;
  pm.soil.GammaEff[1] = 1728.0;
  pm.soil.XLayerBottom[1] = 10.0;
  pm.pile.PileLength = 50.0;
  pm.pile.Section[1].SectionLength = 50.0;
  convert_us_customary();
  // Strengths 1 and 2 go with the soft clay layer and change from psf to psi: 1440 / 144 = 10.
  // Strengths 3 and 4 go with the weak rock layer and stay at 1440.
  EXPECT_DOUBLE_EQ(pm.soil.StrengthC[1], 10.0);
  EXPECT_DOUBLE_EQ(pm.soil.StrengthC[2], 10.0);
  EXPECT_DOUBLE_EQ(pm.soil.StrengthC[3], 1440.0);
  EXPECT_DOUBLE_EQ(pm.soil.StrengthC[4], 1440.0);
  // 1728 pcf is 1 pci, since a cubic foot holds 12^3 = 1728 cubic inches. The lengths go from feet
  // to inches: 10 ft becomes 120 in and 50 ft becomes 600 in.
  EXPECT_DOUBLE_EQ(pm.soil.GammaEff[1], 1.0);
  EXPECT_DOUBLE_EQ(pm.soil.XLayerBottom[1], 120.0);
  EXPECT_DOUBLE_EQ(pm.pile.PileLength, 600.0);
  EXPECT_DOUBLE_EQ(pm.pile.Section[1].SectionLength, 600.0);
  EXPECT_TRUE(pm.run.b_UnitsConverted);
  // A second conversion does nothing.
  convert_us_customary();
  // Once the flag is set, a repeated call leaves every value alone: 600 is not scaled again to
  // 7200, and 10 is not divided again.
  EXPECT_DOUBLE_EQ(pm.pile.PileLength, 600.0);
  EXPECT_DOUBLE_EQ(pm.soil.StrengthC[1], 10.0);
}

// SI input is taken as given, so only the flag changes and the 15 stays 15.
TEST(Conversion, SiStepOnlySetsTheFlag) {
  reset_problem_model();
  pm.pile.PileLength = 15.0;
  convert_si();
  EXPECT_TRUE(pm.run.b_UnitsConverted);
  EXPECT_DOUBLE_EQ(pm.pile.PileLength, 15.0);
}

// The reset clears the user bending tables of every section a run can have
// filled (within the section count, or holding curves beyond it) and every
// other member, as a fresh process has them.
TEST(Reset, ClearsTheSectionsARunUsedAndEveryOtherMember) {
  reset_problem_model();
  pm.pile.NumSections = 2;
  // Sections 1 and 2 lie within the count of two, and section 7 lies beyond it.
  for (int n : {1, 2, 7}) {
    PileSection& s = pm.pile.Section[n];
    s.SectionType = 13;
    s.NumUserEIThrusts = 1;
    s.NumUserEIPoints[1] = 3;
    s.UserEI_M[1][3] = 5.0e6;
    // The highest indices show that the clear covers the whole table, not just its first rows.
    s.UserEI_EI[100][150] = 1.0;  // the far corner
    s.UserEI_Curvature[1][1] = 2.0e-4;
    s.BarX[300] = 3.0;
  }
  pm.pile.Section[7].NumUserEIThrusts = 0;  // beyond the count, still flagged by its curves
  pm.pile.Section[7].b_UserMEI = true;
  pm.soil.StrengthC[80] = 9.0;
  pm.loads.NumLoadCases = 4;
  pm.SoftClayStartCoefficient = 0.7;
  pm.ProblemTitle[5] = "kept?";

  reset_problem_model();
  // Every section up to kMaxSections is checked, not only those within NumSections, which the
  // reset sets back to 0.
  for (int n = 1; n <= kMaxSections; ++n) {
    const PileSection& s = pm.pile.Section[n];
    EXPECT_EQ(s.SectionType, 0) << n;
    EXPECT_EQ(s.NumUserEIThrusts, 0) << n;
    EXPECT_EQ(s.NumUserEIPoints[1], 0) << n;
    EXPECT_EQ(s.UserEI_M[1][3], 0.0) << n;
    EXPECT_EQ(s.UserEI_EI[100][150], 0.0) << n;
    EXPECT_EQ(s.UserEI_Curvature[1][1], 0.0) << n;
    EXPECT_EQ(s.BarX[300], 0.0) << n;
    EXPECT_FALSE(s.b_UserMEI) << n;
  }
  EXPECT_EQ(pm.pile.NumSections, 0);
  EXPECT_EQ(pm.soil.StrengthC[80], 0.0);
  EXPECT_EQ(pm.loads.NumLoadCases, 0);
  // This member goes back to a default of 0.5, not to zero.
  EXPECT_EQ(pm.SoftClayStartCoefficient, 0.5);
  EXPECT_EQ(pm.ProblemTitle[5], "");
}

// Each name is padded to ten characters. Code 18 and the codes outside the table, 0 and 21, all
// give "Undefined ".
TEST(SoilModelNames, TableOfTwentyCodes) {
  initialise_run_state();
  EXPECT_EQ(soil_model_name(1), "SoftClay  ");
  EXPECT_EQ(soil_model_name(5), "Sand      ");
  EXPECT_EQ(soil_model_name(17), "Frz Soil  ");
  EXPECT_EQ(soil_model_name(18), "Undefined ");
  EXPECT_EQ(soil_model_name(0), "Undefined ");
  EXPECT_EQ(soil_model_name(21), "Undefined ");
}

}  // namespace
}  // namespace kavro
