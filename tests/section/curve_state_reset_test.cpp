// The reset of the moment-curvature state between runs: every row a run
// filled is cleared, as in a fresh process.
#include <gtest/gtest.h>

#include "section/moment_curvature.h"

namespace kavro {
namespace {

template <class T>
bool all_zero(const ThrustPointTable<T>& t) {
  for (const auto& row : t)
    for (const T& v : row)
      if (v != T{}) return false;
  return true;
}

TEST(CurveStateReset, ClearsEveryRowARunFilled) {
  // Rows marked by a count, by a capacity, or only by their first point,
  // at the first and last section, thrust and point.
  struct Row { int n, j; bool count, capacity; };
  for (const Row& r : {Row{1, 1, true, true}, Row{20, 100, true, false}, Row{7, 50, false, true},
                       Row{3, 2, false, false}}) {
    mct.M[r.n][r.j][1] = 1.0;
    mct.M[r.n][r.j][150] = 2.0;
    mct.EI[r.n][r.j][150] = 3.0;
    mct.Curvature[r.n][r.j][75] = 4.0;
    if (r.count) mct.NumPoints[r.n][r.j] = 150;
    if (r.capacity) mct.Mn[r.n][r.j] = 5.0;
  }
  mct.NumThrusts = 100;
  mct.Thrust[100] = 6.0;
  mct.SectionPn[20] = 7.0;
  mct.SectionNt[1] = -7.0;
  mc.NumThrusts = 2;
  for (int j : {1, 2, 100}) {
    mc.Curvature[j][150] = 1e-3;
    mc.M[j][1] = 1.0;
    mc.BarStrainT[j][150] = 0.002;
    mc.Msg2[j][150] = 'Y';
    mc.MaxCoreStress[j][2] = 9.0;
  }
  mc.Msg1[100][1] = ' ';
  mc.NumPoints[100] = 150;
  mc.Mn[2] = 8.0;
  mc_thrust = 3;
  mc_point = 4;

  Reset_Moment_Curvature_State();

  for (int n = 1; n <= kMaxSections; ++n) {
    EXPECT_TRUE(all_zero(mct.M[n])) << n;
    EXPECT_TRUE(all_zero(mct.EI[n])) << n;
    EXPECT_TRUE(all_zero(mct.Curvature[n])) << n;
    for (int j = 1; j <= kMaxCurveThrusts; ++j) {
      EXPECT_EQ(mct.NumPoints[n][j], 0);
      EXPECT_EQ(mct.Mn[n][j], 0.0);
    }
  }
  EXPECT_EQ(mct.NumThrusts, 0);
  EXPECT_EQ(mct.Thrust[100], 0.0);
  EXPECT_EQ(mct.SectionPn[20], 0.0);
  EXPECT_EQ(mct.SectionNt[1], 0.0);
  for (const ThrustPointTable<double>* t : {&mc.Curvature, &mc.M, &mc.BarStrainT, &mc.MaxCoreStress})
    EXPECT_TRUE(all_zero(*t));
  EXPECT_TRUE(all_zero(mc.Msg1));
  EXPECT_TRUE(all_zero(mc.Msg2));
  EXPECT_EQ(mc.NumThrusts, 0);
  EXPECT_EQ(mc.NumPoints[100], 0);
  EXPECT_EQ(mc.Mn[2], 0.0);
  EXPECT_EQ(mc_thrust, 0);
  EXPECT_EQ(mc_point, 0);
}

}  // namespace
}  // namespace kavro
