// Bar positions on a circle (bundles of 1 to 3 bars) and strand positions on
// a square perimeter, with the geometry errors 39 to 44 of the circle
// generator: their report blocks, the fatal-error values and which of them
// still place the bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/output_unit.h"
#include "input/bar_generator.h"
#include "model/problem_model.h"

namespace kavro {
namespace {

// Pi from the standard library, used to build the expected bundle angles of 2πk/nb; for 6 bundles
// the step is π/3.
constexpr double kPi = std::numbers::pi;

// Collects what the report receives while `f` runs.
template <class F>
std::string report_of(F&& f) {
  // The file name carries the process id, so test processes running side by side write separate
  // report files; the file is removed once its text is read.
  const auto path = std::filesystem::temp_directory_path() / ("kavro-bars-" + std::to_string(::getpid()) + ".txt");
  // The report unit is opened before `f` runs and closed before the file is read back, so the
  // string holds exactly what `f` wrote.
  report_unit().open(path.string());
  f();
  report_unit().close();
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  std::filesystem::remove(path);
  return s.str();
}

// Each test starts with no fatal error in the shared `pm` and both tables filled with 99, so any
// entry a generator writes, including a cleared zero, differs from what was there before.
class BarGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.FatalErrorValue = 0;
    x.fill(99.0);
    y.fill(99.0);
  }
  BarCoordinates x, y;
};

TEST_F(BarGeneratorTest, SingleBarsAreEvenlySpacedCounterClockwiseFromAngleZero) {
  double db = 1.0;
  EXPECT_TRUE(Generate_Circular_Bar_Positions(36.0, 3.0, db, 6, 1, x, y));
  EXPECT_EQ(pm.FatalErrorValue, 0);
  // The bar circle radius is (D - db)/2 - cover: (36 - 1)/2 - 3 = 14.5, so bar 1, at angle 0, sits
  // at (14.5, 0).
  const double R = (36.0 - 1.0) / 2 - 3.0;
  // The tables are 1-based: bar k + 1 takes the angle k·2π/6.
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(x[k + 1], R * std::cos(k * kPi / 3), 1e-12) << k;
    EXPECT_NEAR(y[k + 1], R * std::sin(k * kPi / 3), 1e-12) << k;
  }
  EXPECT_GT(y[2], 0.0);  // counter-clockwise
  // The tables are cleared beyond the bars.
  EXPECT_EQ(x[7], 0.0);
  // Clearing reaches index 300, which is far past the 6 bars placed.
  EXPECT_EQ(y[300], 0.0);
}

TEST_F(BarGeneratorTest, BundlesOfTwoAndThreeBars) {
  double db = 1.41;
  // R = (48 - 1.41)/2 - 3 = 20.295, and alpha = db/R ≈ 0.0695 rad is the angle of an arc of length
  // db on that circle.
  const double R = (48.0 - db) / 2 - 3.0;
  const double alpha = db / R;
  EXPECT_TRUE(Generate_Circular_Bar_Positions(48.0, 3.0, db, 4, 2, x, y));
  // The two bars of bundle k straddle its angle kπ/2 at minus and plus alpha/2, so they are one
  // bar diameter apart along the arc.
  for (int k = 0; k < 4; ++k) {
    const double th = k * kPi / 2;
    EXPECT_NEAR(x[2 * k + 1], R * std::cos(th - alpha / 2), 1e-12);
    EXPECT_NEAR(y[2 * k + 1], R * std::sin(th - alpha / 2), 1e-12);
    EXPECT_NEAR(x[2 * k + 2], R * std::cos(th + alpha / 2), 1e-12);
    EXPECT_NEAR(y[2 * k + 2], R * std::sin(th + alpha / 2), 1e-12);
  }
  // Four bundles of two fill entries 1 to 8; entry 9 is cleared.
  EXPECT_EQ(x[9], 0.0);

  // With three bars per bundle, only the distance of the first two from the centre is checked;
  // they stay on the circle.
  EXPECT_TRUE(Generate_Circular_Bar_Positions(48.0, 3.0, db, 4, 3, x, y));
  for (int k = 0; k < 4; ++k) {
    const double th = k * kPi / 2;
    EXPECT_NEAR(std::hypot(x[3 * k + 1], y[3 * k + 1]), R, 1e-12);
    EXPECT_NEAR(std::hypot(x[3 * k + 2], y[3 * k + 2]), R, 1e-12);
    // The third bar lies 0.866 db inside the bar circle, on the bundle's radius.
    EXPECT_NEAR(x[3 * k + 3], (R - 0.8660254037844386 * db) * std::cos(th), 1e-12);
    EXPECT_NEAR(y[3 * k + 3], (R - 0.8660254037844386 * db) * std::sin(th), 1e-12);
  }
  EXPECT_EQ(pm.FatalErrorValue, 0);
}

// With one bundle, a single bar sits at the origin, and a pair sits on the x axis at ±db/2, here
// ±0.5.
TEST_F(BarGeneratorTest, ASingleBundleSitsAtTheCentre) {
  double db = 1.0;
  EXPECT_TRUE(Generate_Circular_Bar_Positions(36.0, 3.0, db, 1, 1, x, y));
  EXPECT_EQ(x[1], 0.0);
  EXPECT_EQ(y[1], 0.0);
  EXPECT_TRUE(Generate_Circular_Bar_Positions(36.0, 3.0, db, 1, 2, x, y));
  EXPECT_EQ(x[1], -0.5);
  EXPECT_EQ(x[2], 0.5);
  EXPECT_EQ(y[2], 0.0);
}

// `db` is passed by reference and is 0 after the call. Bar 1 at x = 450 = 1000/2 - 50 matches a
// radius computed with db = 0, not (1000 - 150)/2 - 50 = 375.
TEST_F(BarGeneratorTest, HugeBarDiameterIsZeroedInTheCallersFieldToo) {
  double db = 150.0;
  EXPECT_TRUE(Generate_Circular_Bar_Positions(1000.0, 50.0, db, 4, 1, x, y));
  EXPECT_EQ(db, 0.0);
  EXPECT_DOUBLE_EQ(x[1], 450.0);
}

// One error case: the generator inputs, the expected `pm.FatalErrorValue`, the expected return
// value and the exact report text.
struct GeneratorError {
  const char* name;
  double D, cover, db;
  int nb, m;
  int state;
  bool result;
  std::string report;
};

// Errors 39 to 43 share this PROBLEM line; error 44 prints its own calculation line instead.
const std::string kInput = "PROBLEM:  Input error for calculation of rebar positions.\n";
const std::string kSolution = "SOLUTION: Correct pile geometry data.\n";

class GeneratorErrorTest : public BarGeneratorTest, public ::testing::WithParamInterface<GeneratorError> {};

TEST_P(GeneratorErrorTest, WritesItsBlockAndSetsTheState) {
  const GeneratorError& e = GetParam();
  double db = e.db;
  bool ok = false;
  // The return value is captured inside the lambda, because `report_of` returns only the report
  // text.
  const std::string rep = report_of([&] { ok = Generate_Circular_Bar_Positions(e.D, e.cover, db, e.nb, e.m, x, y); });
  EXPECT_EQ(rep, e.report);
  EXPECT_EQ(pm.FatalErrorValue, e.state);
  EXPECT_EQ(ok, e.result);
}

// In each case the state is 200 plus the error number, for example 239 for error 39. Only 39 and
// 40 return false. A bundle count of 0 and one of 301 both give error 42.
INSTANTIATE_TEST_SUITE_P(
    Errors39To44, GeneratorErrorTest,
    ::testing::Values(
        GeneratorError{"39", 1.0, 0.1, 2.0, 4, 1, 239, false,
                       "**** RUNTIME ERROR NO. 39 ****\n\n" + kInput +
                           "          Rebar diameter is greater than pile diameter.\n" + kSolution},
        GeneratorError{"40", -1.0, 0.1, -2.0, 4, 1, 240, false,
                       "**** RUNTIME ERROR NO. 40 ****\n\n" + kInput + "          Pile diameter is less than zero.\n" +
                           kSolution},
        GeneratorError{"41", 36.0, 0.0, 1.0, 4, 1, 241, true,
                       "**** RUNTIME ERROR NO. 41 ****\n\n" + kInput +
                           "          Clear cover over rebar is less than zero.\n" + kSolution},
        GeneratorError{"42 none", 36.0, 3.0, 1.0, 0, 1, 242, true,
                       "**** RUNTIME ERROR NO. 42 ****\n\n" + kInput +
                           "          Number of bar bundles is less than zero or greater than 300.\n" + kSolution},
        GeneratorError{"42 too many", 36.0, 3.0, 1.0, 301, 1, 242, true,
                       "**** RUNTIME ERROR NO. 42 ****\n\n" + kInput +
                           "          Number of bar bundles is less than zero or greater than 300.\n" + kSolution},
        GeneratorError{"43", 36.0, 3.0, 1.0, 4, 4, 243, true,
                       "**** RUNTIME ERROR NO. 43 ****\n\n" + kInput +
                           "          Number of bars per bundle is less than zero or greater than 3.\n" + kSolution},
        GeneratorError{"44", 10.0, 5.0, 1.0, 4, 1, 244, true,
                       "**** RUNTIME ERROR NO. 44 ****\n\nPROBLEM:  Calculation error for rebar positions.\n"
                       "          Computed diameter of rebar circle is less than or equal to zero.\n" +
                           kSolution},
        // Errors after the first two go on: every block is written, the last one decides the state.
        GeneratorError{"41 and 43", 36.0, 0.0, 1.0, 4, 0, 243, true,
                       "**** RUNTIME ERROR NO. 41 ****\n\n" + kInput +
                           "          Clear cover over rebar is less than zero.\n" + kSolution +
                           "**** RUNTIME ERROR NO. 43 ****\n\n" + kInput +
                           "          Number of bars per bundle is less than zero or greater than 3.\n" + kSolution}),
    [](const auto& info) {
      // Spaces become underscores and an "e" is put in front, so "41 and 43" is named
      // "e41_and_43".
      std::string n = info.param.name;
      for (char& c : n)
        if (c == ' ') c = '_';
      return "e" + n;
    });

TEST_F(BarGeneratorTest, ErrorsThatGoOnStillPlaceTheBars) {
  double db = 1.0;
  // Zero cover gives error 41 and still places the bars: R = (36 - 1)/2 - 0 = 17.5, so bar 1 is at
  // x = 17.5.
  report_of([&] { Generate_Circular_Bar_Positions(36.0, 0.0, db, 4, 1, x, y); });
  EXPECT_EQ(pm.FatalErrorValue, 241);
  EXPECT_DOUBLE_EQ(x[1], 17.5);
  // A circle of negative radius: bars placed on it with no bundle spread.
  pm.FatalErrorValue = 0;
  // R = (10 - 1)/2 - 5 = -0.5, which gives error 44; both bars of the first pair land at x = -0.5.
  report_of([&] { Generate_Circular_Bar_Positions(10.0, 5.0, db, 2, 2, x, y); });
  EXPECT_EQ(pm.FatalErrorValue, 244);
  EXPECT_DOUBLE_EQ(x[1], -0.5);
  EXPECT_DOUBLE_EQ(x[2], -0.5);
  // Bundles of 4 bars place none.
  pm.FatalErrorValue = 0;
  report_of([&] { Generate_Circular_Bar_Positions(36.0, 3.0, db, 4, 4, x, y); });
  // Zero, not the 99 the fixture set, so the table is still cleared when no bar is placed.
  EXPECT_EQ(x[1], 0.0);
}

// ---------------------------------------------------------------------------
// Square strand arrangements.

using Points = std::vector<std::pair<double, double>>;

// Runs the square generator on 99-filled tables and returns strands 1 to n. Unlike the circle
// generator, it leaves the entries past n as they were.
Points square(int arrangement, double B, double cover, double db, int n) {
  BarCoordinates x, y;
  x.fill(99.0);
  y.fill(99.0);
  EXPECT_TRUE(Generate_Square_Strand_Positions(arrangement, B, cover, db, n, x, y));
  Points p;
  for (int i = 1; i <= n; ++i) p.emplace_back(x[i], y[i]);
  EXPECT_EQ(x[n + 1], 99.0);  // untouched beyond the count
  return p;
}

// ASSERT_EQ ends the helper on a size mismatch, so the loop never reads past the shorter list.
void expect_points(const Points& got, const Points& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, 1e-12) << "strand " << i + 1;
    EXPECT_NEAR(got[i].second, want[i].second, 1e-12) << "strand " << i + 1;
  }
}

// a = (B - db)/2 - cover = (10 - 0.5)/2 - 1 = 3.75 in these tests.
constexpr double kA = 3.75;

// Strands run counter-clockwise from the bottom-left corner. Arrangement 1 puts 5 strands on the
// bottom and top faces, spaced s = 7.5/4 = 1.875, and 2 on each side: 5 + 2 + 5 + 2 = 14.
TEST(SquareStrands, FourteenStrandsArrangementOneFavoursTopAndBottom) {
  const double a = kA;
  const double s = 2 * a / 4;  // spacing of 5 strands on a face
  expect_points(square(1, 10.0, 1.0, 0.5, 14),
                {{-a, -a}, {-a + s, -a}, {0, -a}, {a - s, -a}, {a, -a},  // bottom, left to right
                 {a, 0}, {a, 2.5},                                       // right face from mid-height
                 {a, a}, {a - s, a}, {0, a}, {-a + s, a}, {-a, a},       // top, right to left
                 {-a, 0}, {-a, -2.5}});                                  // left face
}

// Arrangement 2 puts 4 strands on the bottom and top faces, spaced s = 7.5/3 = 2.5, and 3 on each
// side, at -a/2, 0 and a/2: 4 + 3 + 4 + 3 = 14.
TEST(SquareStrands, FourteenStrandsArrangementTwoFavoursTheSides) {
  const double a = kA;
  const double s = 2 * a / 3;
  expect_points(square(2, 10.0, 1.0, 0.5, 14),
                {{-a, -a}, {-a + s, -a}, {a - s, -a}, {a, -a},
                 {a, -a / 2}, {a, 0}, {a, a / 2},
                 {a, a}, {a - s, a}, {-a + s, a}, {-a, a},
                 {-a, a / 2}, {-a, 0}, {-a, -a / 2}});
}

// For multiples of 4 both arrangements give the same layout, and 4 strands sit at the corners. An
// odd count lays out the even count below it and adds a last strand at (0, 0).
TEST(SquareStrands, MultiplesOfFourAgreeAndOddCountsEndAtTheCentre) {
  expect_points(square(1, 10.0, 1.0, 0.5, 16), square(2, 10.0, 1.0, 0.5, 16));
  expect_points(square(1, 10.0, 1.0, 0.5, 4), {{-kA, -kA}, {kA, -kA}, {kA, kA}, {-kA, kA}});
  Points odd = square(1, 10.0, 1.0, 0.5, 15);
  Points even = square(1, 10.0, 1.0, 0.5, 14);
  even.emplace_back(0.0, 0.0);
  expect_points(odd, even);
}

TEST(SquareStrands, SmallCounts) {
  expect_points(square(1, 10.0, 1.0, 0.5, 1), {{0, 0}});
  expect_points(square(2, 10.0, 1.0, 0.5, 1), {{0, 0}});
  expect_points(square(1, 10.0, 1.0, 0.5, 2), {{-kA, -kA}, {kA, kA}});
  expect_points(square(1, 10.0, 1.0, 0.5, 3), {{-kA, -kA}, {kA, kA}, {0, 0}});
  // Arrangement 2 puts two strands at the middle of the side faces.
  expect_points(square(2, 10.0, 1.0, 0.5, 2), {{kA, 0}, {-kA, 0}});
  expect_points(square(2, 10.0, 1.0, 0.5, 3), {{kA, 0}, {-kA, 0}, {0, 0}});
  // Six strands: arrangement 1 three per face, arrangement 2 two per face and one per side.
  expect_points(square(1, 10.0, 1.0, 0.5, 6), {{-kA, -kA}, {0, -kA}, {kA, -kA}, {kA, kA}, {0, kA}, {-kA, kA}});
  expect_points(square(2, 10.0, 1.0, 0.5, 6), {{-kA, -kA}, {kA, -kA}, {kA, 0}, {kA, kA}, {-kA, kA}, {-kA, 0}});
}

TEST(SquareStrands, FullTableStaysInside) {
  BarCoordinates x, y;
  // 300 strands fill the table; with a = (100 - 0.5)/2 - 2 = 47.75, strand 300 lies on the left
  // face at x = -47.75.
  EXPECT_TRUE(Generate_Square_Strand_Positions(1, 100.0, 2.0, 0.5, 300, x, y));
  EXPECT_NEAR(x[300], -(100.0 - 0.5) / 2 + 2.0, 1e-12);
  // An odd count of 299 puts its last strand at the centre, so x is 0.
  EXPECT_TRUE(Generate_Square_Strand_Positions(2, 100.0, 2.0, 0.5, 299, x, y));
  EXPECT_EQ(x[299], 0.0);
}

// The record-level entries read their inputs from the section.
TEST_F(BarGeneratorTest, SectionEntriesUseTheSectionFields) {
  // The entry points read diameter, cover, bar size, count and bundle size from the section and
  // write into its BarX/BarY tables. With R = (36 - 1)/2 - 3 = 14.5, entry 12 lies on that circle
  // and entry 13 is cleared.
  PileSection& s = pm.pile.Section[2];
  s.SectionDiameter = 36.0;
  s.ConcreteCover = 3.0;
  s.CageBarDiameter = 1.0;
  s.NumBars = 12;
  s.BarsPerBundle = 2;
  EXPECT_TRUE(Place_Circular_Rebar(s));
  EXPECT_EQ(pm.FatalErrorValue, 0);
  EXPECT_NEAR(std::hypot(s.BarX[12], s.BarY[12]), 14.5, 1e-12);
  EXPECT_EQ(s.BarX[13], 0.0);

  // Strands use their own cover and diameter, so a = (36 - 0.5)/2 - 3 = 14.75.
  s.StrandCover = 3.0;
  s.StrandDiameter = 0.5;
  s.NumStrands = 4;
  s.StrandArrangement = 1;
  EXPECT_TRUE(Place_Strands(s));
  EXPECT_NEAR(s.BarX[1], -14.75, 1e-12);
  // Arrangement 0 places 4 strands in another order from arrangement 1: strand 1 has x = +a, and
  // strand 2 has y = +a.
  s.StrandArrangement = 0;
  EXPECT_TRUE(Place_Strands(s));
  EXPECT_NEAR(s.BarX[1], 14.75, 1e-12);
  EXPECT_NEAR(s.BarY[2], 14.75, 1e-12);
}

}  // namespace
}  // namespace kavro
