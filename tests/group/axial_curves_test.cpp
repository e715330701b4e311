// The axial response of piles from t-z and Q-z curves: the column solve
// against the closed form of an elastic column on linear springs, a rigid
// pile against the hand sum of its layers' curves (alone and as the
// settlement of a cap), a nonlinear group that uses the curves, and the
// description's checks of the "axial" fields.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "group/axial_curves.h"
#include "group/cap_solver.h"
#include "group/description.h"
#include "tests/support/pile_deck.h"

namespace kavro::group {
namespace {

namespace fs = std::filesystem;
using test::PileDeck;

constexpr double kPi = 3.141592653589793;

class Folder {
 public:
  Folder() {
    std::string t = (fs::temp_directory_path() / "kavro_tz_XXXXXX").string();
    path_ = mkdtemp(t.data()) ? t : std::string();
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::string& text) const { std::ofstream(fs::path(path_) / name) << text; }

 private:
  std::string path_;
};

// Soft clay around a 24-in pipe, 60 ft long: the lateral side of the piles.
PileDeck clay_pile() {
  PileDeck d;
  d.increments = 200;
  d.tolerance = "1.0E-5";
  d.soil = "1\n1 0.0 70.0\n 50.0 400.0 0.01\n 50.0 1200.0 0.01\n";
  return d;
}

// An elastic column of length L on shaft springs of modulus k (force per
// unit length per unit settlement) with a tip spring kt, pushed down a at
// its head: P = EA l a (kt + EA l tanh lL) / (EA l + kt tanh lL), l = sqrt(k/EA)
// (with kt = 0: a = P coth(lL) / (EA l)).
TEST(AxialColumn, ElasticColumnOnLinearSpringsMatchesTheClosedForm) {
  struct Case {
    double EA, L, k, kt;
  };
  const Case cases[] = {
      {1.0e9, 720.0, 2000.0, 0.0},      // l L = 1.02: a long part of the load reaches the tip
      {1.0e9, 720.0, 50000.0, 0.0},     // l L = 5.1: the shaft takes it near the head
      {1.0e9, 720.0, 2000.0, 3.0e6},    // a stiff tip under a soft shaft
      {2.0e6, 20.0, 3000.0, 1.0e5},     // SI-like numbers: kN and m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("k = " + std::to_string(c.k) + ", kt = " + std::to_string(c.kt));
    AxialColumn col;
    col.EA = c.EA;
    col.length = c.L;
    col.segments = 400;
    const double big = 10 * c.L;
    col.shaft.push_back({0.0, c.L, SpringLaw{{{-big, -c.k * big}, {big, c.k * big}}}});
    if (c.kt > 0) col.tip = SpringLaw{{{-big, -c.kt * big}, {big, c.kt * big}}};
    const double l = std::sqrt(c.k / c.EA), t = std::tanh(l * c.L), EAl = c.EA * l;
    for (double a : {0.01 * c.L / 720.0, -0.3 * c.L / 720.0}) {
      std::vector<double> u;
      double P = 0;
      std::string error;
      ASSERT_TRUE(Axial_Head_Force(col, a, u, P, error)) << error;
      const double exact = EAl * a * (c.kt + EAl * t) / (EAl + c.kt * t);
      EXPECT_NEAR(P, exact, 1e-4 * std::fabs(exact));
      // The tip settles by the closed form's a / (cosh lL + kt/(EA l) sinh lL).
      const double tip = a / (std::cosh(l * c.L) + c.kt / EAl * std::sinh(l * c.L));
      EXPECT_NEAR(u.back(), tip, 1e-4 * std::fabs(a));
    }
  }
}

// The API curves by hand: fraction of the peak at z / D (clay, with its
// residual 0.9) and Q-z.
double clay_fraction(double zD) {
  const double z[] = {0, 0.0016, 0.0031, 0.0057, 0.0080, 0.0100, 0.0200}, t[] = {0, 0.30, 0.50, 0.75, 0.90, 1.00, 0.90};
  const double s = zD < 0 ? -1 : 1;
  zD = std::fabs(zD);
  if (zD >= 0.02) return s * 0.9;
  int k = 0;
  while (zD > z[k + 1]) ++k;
  return s * (t[k] + (t[k + 1] - t[k]) * (zD - z[k]) / (z[k + 1] - z[k]));
}
double tip_fraction(double zD) {
  const double z[] = {0, 0.002, 0.013, 0.042, 0.073, 0.100}, q[] = {0, 0.25, 0.50, 0.75, 0.90, 1.00};
  if (zD <= 0) return 0;
  if (zD >= 0.1) return 1;
  int k = 0;
  while (zD > z[k + 1]) ++k;
  return q[k] + (q[k + 1] - q[k]) * (zD - z[k]) / (z[k + 1] - z[k]);
}

// A rigid pile (EA huge) settles as one body: its head force is the sum of
// each layer's unit friction at that settlement times perimeter and
// thickness, plus the tip's Q-z. Clay 0-30 ft of 8 psi, sand 30-55 ft of
// 12 psi (full at 0.1 in), none below, a tip of 500 psi on a 24-in pile
// 60 ft long (US: the layers in ft, the pile in inches).
TEST(AxialColumn, RigidPileEqualsTheHandSumOfItsLayers) {
  TZAxial s;
  s.given = true;
  s.EA = 1e15;
  s.layers = {{0, 30, TZSoil::Clay, 8.0, 0.9}, {30, 55, TZSoil::Sand, 12.0, 0.9}};
  s.unit_end_bearing = 500;
  const double D = 24, L = 720, perim = kPi * D, area = kPi * D * D / 4;
  const AxialColumn col = API_Column(s, L, D, false);
  auto hand = [&](double a) {
    const double sand = a >= 0.1 ? 1.0 : a <= -0.1 ? -1.0 : a / 0.1;
    return perim * 360 * 8 * clay_fraction(a / D) + perim * 300 * 12 * sand + 500 * area * tip_fraction(a / D);
  };
  std::vector<std::pair<double, double>> curve;
  std::string error;
  ASSERT_TRUE(API_Head_Curve(s, L, D, false, curve, error)) << error;
  // Settlements on each segment of the laws, beyond their peaks and in uplift.
  for (double a : {0.02, 0.05, 0.1, 0.2, 0.3, 0.6, 1.5, 3.0, -0.03, -0.1, -0.5}) {
    SCOPED_TRACE("a = " + std::to_string(a));
    std::vector<double> u;
    double P = 0;
    ASSERT_TRUE(Axial_Head_Force(col, a, u, P, error)) << error;
    EXPECT_NEAR(P, hand(a), 1e-6 * hand(3.0));
  }
  // The tabulated curve holds the laws' break points, so it is exact there.
  for (double zD : {0.0016, 0.0031, 0.0057, 0.01, 0.02, 0.042}) {
    const double a = zD * D;
    bool found = false;
    for (const auto& p : curve)
      if (std::fabs(p.first - a) < 1e-9) {
        found = true;
        EXPECT_NEAR(p.second, hand(a), 1e-6 * hand(3.0));
      }
    EXPECT_TRUE(found) << "no point at z/D = " << zD;
  }
  EXPECT_NEAR(curve.back().second, hand(3.0), 1e-6 * hand(3.0));  // full capacity within the range
  EXPECT_NEAR(curve.front().second, -perim * (360 * 8 * 0.9 + 300 * 12), 1e-6 * hand(3.0));  // uplift: shaft only
}

// The same pile described in SI (m, kPa, kN) and in US customary units
// (ft and in, psi, lb) has the same head curve: the layers' depths, the
// friction, the sand's 0.1 in (2.54 mm) and the tip converted alike.
TEST(AxialColumn, SiAndUsDescriptionsOfOnePileAgree) {
  constexpr double kN_per_lb = 0.00444822162, kPa_per_psi = 6.89475729, m_per_in = 0.0254;
  TZAxial us, si;
  us.given = si.given = true;
  us.EA = 1.0e9;
  si.EA = us.EA * kN_per_lb;
  us.layers = {{0, 20, TZSoil::Clay, 6.0, 0.8}, {20, 55, TZSoil::Sand, 9.0, 0.9}};
  si.layers = {{0, 20 * 0.3048, TZSoil::Clay, 6.0 * kPa_per_psi, 0.8},
               {20 * 0.3048, 55 * 0.3048, TZSoil::Sand, 9.0 * kPa_per_psi, 0.9}};
  us.unit_end_bearing = 300;
  si.unit_end_bearing = 300 * kPa_per_psi;
  const AxialColumn cu = API_Column(us, 720, 24, false), cs = API_Column(si, 720 * m_per_in, 24 * m_per_in, true);
  for (double a : {0.01, 0.06, 0.1, 0.4, 2.0, -0.05, -0.5}) {
    SCOPED_TRACE("a = " + std::to_string(a) + " in");
    std::vector<double> uu, vs;
    double Pu = 0, Ps = 0;
    std::string error;
    ASSERT_TRUE(Axial_Head_Force(cu, a, uu, Pu, error)) << error;
    ASSERT_TRUE(Axial_Head_Force(cs, a * m_per_in, vs, Ps, error)) << error;
    EXPECT_NEAR(Ps / kN_per_lb, Pu, 1e-6 * std::fabs(Pu));
  }
}

Description parse_ok(const Folder& f, const std::string& text) {
  Description d;
  std::string error;
  EXPECT_TRUE(Parse_Description(text, f.path(), d, error)) << error;
  return d;
}

// A cap on two mirrored pinned rigid piles in uniform clay (10 psi over the
// 60 ft): each carries half the vertical load, and the cap settles by the
// z / D at which the API clay curve reaches that share of the shaft
// capacity Qs = pi 24 in x 720 in x 10 psi.
TEST(AxialGroup, RigidPilesInClaySettleAsTheHandSumOfTheirCurves) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  const std::string axial =
      R"({"method": "API", "EA": 1e15, "layers": [{"top": 0, "bottom": 60, "soil": "clay", "unit_friction": 10}]})";
  const double Qs = kPi * 24 * 720 * 10;
  struct Case {
    double share, zD;
  };
  const Case cases[] = {{0.30, 0.0016}, {0.50, 0.0031}, {0.60, 0.0031 + 0.4 * 0.0026}, {0.75, 0.0057}, {0.95, 0.009}};
  std::string loads;
  for (const Case& c : cases)
    loads += std::string(loads.empty() ? "" : ", ") + "{\"name\": \"" + std::to_string(c.share) +
             "\", \"vertical\": " + std::to_string(2 * c.share * Qs) + "}";
  const Description d = parse_ok(f, R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -5, "head": "pinned", "axial": )" + axial + R"(},
      {"deck": "clay.inp", "x": 5, "head": "pinned", "axial": )" + axial + R"(}],
      "loads": [)" + loads + "]}");
  const GroupResult r = Solve_Group(d, f.path());
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_EQ(r.loads.size(), std::size(cases));
  for (std::size_t k = 0; k < r.loads.size(); ++k) {
    SCOPED_TRACE(r.loads[k].name);
    EXPECT_EQ(r.loads[k].status, "converged") << r.loads[k].message;
    EXPECT_NEAR(r.loads[k].w, cases[k].zD * 24, 1e-6 * 24 * cases[k].zD + 1e-7);
    EXPECT_NEAR(r.loads[k].piles[0].axial_force, cases[k].share * Qs, 1e-4 * Qs);
  }
}

// Two mirrored pinned rigid piles of one deck but different friction
// (10 and 20 psi) under a vertical load: moment equilibrium gives each half
// the load, and each settles by its own curve (no curve shared between
// different axial descriptions): 0.5 and 0.25 of their shaft capacities.
TEST(AxialGroup, PilesOfOneDeckKeepTheirOwnCurves) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  auto axial = [](int friction) {
    return R"({"method": "API", "EA": 1e15, "layers": [{"top": 0, "bottom": 60, "soil": "clay", "unit_friction": )" +
           std::to_string(friction) + "}]}";
  };
  const double Qs = kPi * 24 * 720 * 10;
  const Description d = parse_ok(f, R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -5, "head": "pinned", "axial": )" + axial(10) + R"(},
      {"deck": "clay.inp", "x": 5, "head": "pinned", "axial": )" + axial(20) + R"(}],
      "loads": [{"name": "dead", "vertical": )" + std::to_string(Qs) + "}]}");
  const GroupResult r = Solve_Group(d, f.path());
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_EQ(r.loads.size(), 1u);
  const LoadResult& L = r.loads[0];
  EXPECT_EQ(L.status, "converged") << L.message;
  ASSERT_EQ(L.piles.size(), 2u);
  EXPECT_NEAR(L.piles[0].axial_force, 0.5 * Qs, 1e-4 * Qs);
  EXPECT_NEAR(L.piles[1].axial_force, 0.5 * Qs, 1e-4 * Qs);
  EXPECT_NEAR(L.piles[0].axial_displacement, 0.0031 * 24, 1e-6);
  EXPECT_NEAR(L.piles[1].axial_displacement, 0.25 / 0.30 * 0.0016 * 24, 1e-6);
}

// Friction given only below the pile's tip, with no end bearing: an input
// error naming the layers, found once the deck gives the pile's length.
TEST(AxialDescription, LayersBelowTheTipAloneAreRefused) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  const Description d = parse_ok(f, R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -5, "head": "pinned", "axial": {"stiffness": 1e6}},
      {"deck": "clay.inp", "x": 5, "head": "pinned", "axial": {"method": "API", "EA": 1e9,
        "layers": [{"top": 60, "bottom": 80, "soil": "sand", "unit_friction": 10}]}}],
      "loads": [{"name": "dead", "vertical": 1000}]})");
  const GroupResult r = Solve_Group(d, f.path());
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.error.rfind("piles[1].axial.layers: no layer with friction reaches the pile, 60 ft long", 0), 0u) << r.error;
}

// A nonlinear group of elastic pipes (EA of the steel pipe) in layered
// soil, fixed and pinned, vertical and battered, under a horizontal load, a
// vertical load and a moment: it converges and every pile's axial force is
// its own head curve at its axial settlement.
TEST(AxialGroup, NonlinearGroupOnApiCurvesConverges) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  const double EA = 29.0e6 * kPi / 4 * (24.0 * 24.0 - 23.0 * 23.0);
  const std::string axial = R"({"method": "API", "EA": )" + std::to_string(EA) +
                            R"(, "layers": [{"top": 0, "bottom": 25, "soil": "clay", "unit_friction": 6, "residual": 0.8},
                  {"top": 25, "bottom": 60, "soil": "sand", "unit_friction": 9}], "tip": {"unit_end_bearing": 400}})";
  const Description d = parse_ok(f, R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -6, "head": "fixed", "axial": )" + axial + R"(},
      {"deck": "clay.inp", "x": 0, "head": "pinned", "axial": )" + axial + R"(},
      {"deck": "clay.inp", "x": 6, "batter": 12, "head": "fixed", "axial": )" + axial + R"(}],
      "loads": [{"name": "service", "horizontal": 30000, "vertical": 600000, "moment": 3.0e6},
                {"name": "uplift", "horizontal": -20000, "vertical": -150000, "moment": -6.0e6}]})");
  const GroupResult r = Solve_Group(d, f.path());
  ASSERT_TRUE(r.error.empty()) << r.error;
  std::vector<std::pair<double, double>> curve;
  std::string error;
  ASSERT_TRUE(API_Head_Curve(d.piles[0].tz, 720, 24, false, curve, error)) << error;
  auto on_curve = [&](double a) {
    std::size_t k = 0;
    while (k + 2 < curve.size() && a >= curve[k + 1].first) ++k;
    return curve[k].second + (a - curve[k].first) * (curve[k + 1].second - curve[k].second) /
                                 (curve[k + 1].first - curve[k].first);
  };
  for (const LoadResult& L : r.loads) {
    SCOPED_TRACE(L.name);
    EXPECT_EQ(L.status, "converged") << L.message;
    double scale = 1;
    for (const PileResult& p : L.piles) scale = std::max(scale, std::fabs(p.axial_force));
    EXPECT_LE(std::fabs(L.residual_vertical), 1e-3 * scale);
    for (const PileResult& p : L.piles) EXPECT_NEAR(p.axial_force, on_curve(p.axial_displacement), 1e-9 * scale);
  }
}

// Malformed "axial" fields of the API form are refused with the field named.
TEST(AxialDescription, MalformedFieldsAreNamed) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  const std::string good_layer = R"({"top": 0, "bottom": 60, "soil": "clay", "unit_friction": 10})";
  struct Case {
    std::string axial, field;
  };
  const Case cases[] = {
      {R"({"method": "Api", "EA": 1e9, "layers": [)" + good_layer + "]}", "piles[0].axial.method: "},
      {R"({"method": "API", "layers": [)" + good_layer + "]}", "piles[0].axial.EA: missing"},
      {R"({"method": "API", "EA": -1, "layers": [)" + good_layer + "]}", "piles[0].axial.EA: must be positive"},
      {R"({"method": "API", "EA": 1e9})", "piles[0].axial.layers: missing"},
      {R"({"method": "API", "EA": 1e9, "layers": [{"top": 10, "bottom": 5, "soil": "clay", "unit_friction": 1}]})",
       "piles[0].axial.layers[0].bottom: "},
      {R"({"method": "API", "EA": 1e9, "layers": [)" + good_layer +
           R"(, {"top": 50, "bottom": 70, "soil": "sand", "unit_friction": 1}]})",
       "piles[0].axial.layers[1].top: "},
      {R"({"method": "API", "EA": 1e9, "layers": [{"top": 0, "bottom": 5, "soil": "silt", "unit_friction": 1}]})",
       "piles[0].axial.layers[0].soil: "},
      {R"({"method": "API", "EA": 1e9, "layers": [{"top": 0, "bottom": 5, "soil": "sand", "unit_friction": 1, "residual": 0.8}]})",
       "piles[0].axial.layers[0].residual: "},
      {R"({"method": "API", "EA": 1e9, "layers": [{"top": 0, "bottom": 5, "soil": "clay", "unit_friction": 1, "residual": 1.5}]})",
       "piles[0].axial.layers[0].residual: "},
      {R"({"method": "API", "EA": 1e9, "layers": [{"top": 0, "bottom": 5, "soil": "clay", "friction": 1}]})",
       "piles[0].axial.layers[0].friction: unknown field"},
      {R"({"method": "API", "EA": 1e9, "layers": [], "tip": {"bearing": 5}})", "piles[0].axial.tip.bearing: unknown"},
      {R"({"method": "API", "EA": 1e9, "layers": [], "tip": {"unit_end_bearing": 0}})", "piles[0].axial: carries no force"},
      {R"({"method": "API", "EA": 1e9, "segments": 5, "layers": [)" + good_layer + "]}", "piles[0].axial.segments: "},
      {R"({"method": "API", "EA": 1e9, "stiffness": 5, "layers": [)" + good_layer + "]}",
       "piles[0].axial.stiffness: unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axial);
    const std::string text = R"({"units": "US", "piles": [{"deck": "clay.inp", "x": 0, "head": "fixed", "axial": )" +
                             c.axial + R"(}], "loads": [{"name": "a", "vertical": 1}]})";
    Description d;
    std::string error;
    EXPECT_FALSE(Parse_Description(text, f.path(), d, error));
    EXPECT_EQ(error.rfind(c.field, 0), 0u) << error;
  }
}

}  // namespace
}  // namespace kavro::group
