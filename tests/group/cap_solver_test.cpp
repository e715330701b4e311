// The rigid-cap solution of pile groups against exact and hand solutions:
// a linear group against the assembly of the piles' closed-form head
// stiffnesses, symmetric groups, pure vertical load and pure moment, a
// nonlinear group against single-pile runs of its answer, and the input
// checks that need the piles' decks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "group/cap_solver.h"
#include "group/description.h"
#include "tests/support/pile_deck.h"
#include "tests/support/run_kgo.h"

namespace kavro::group {
namespace {

namespace fs = std::filesystem;
using test::PileDeck;

constexpr double kPi = 3.141592653589793;

// A private folder with the decks of a test.
class Folder {
 public:
  Folder() {
    std::string t = (fs::temp_directory_path() / "kavro_group_XXXXXX").string();
    path_ = mkdtemp(t.data()) ? t : std::string();
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(fs::path(path_) / name) << text;
  }

 private:
  std::string path_;
};

// Uniform elastic pipe (24 in x 0.5 in, 60 ft) in an elastic subgrade of
// constant modulus: a beam on an elastic foundation with beta L = 11.5.
constexpr double kSubgrade = 800.0;  // lb/in3
PileDeck elastic_pile() {
  PileDeck d;
  d.increments = 400;
  d.tolerance = "1.0E-9";
  d.soil = "1\n13 0.0 70.0\n 60.0 " + std::to_string(kSubgrade) + "\n 60.0 " + std::to_string(kSubgrade) + "\n";
  return d;
}

// Soft clay with strength growing with depth: a nonlinear pile.
PileDeck clay_pile() {
  PileDeck d;
  d.increments = 200;
  d.tolerance = "1.0E-5";
  d.soil = "1\n1 0.0 70.0\n 50.0 400.0 0.01\n 50.0 1200.0 0.01\n";
  return d;
}

Description parse_ok(const Folder& f, const std::string& text) {
  Description d;
  std::string error;
  EXPECT_TRUE(Parse_Description(text, f.path(), d, error)) << error;
  return d;
}

GroupResult solve_ok(const Folder& f, const Description& d) {
  GroupResult r = Solve_Group(d, f.path());
  EXPECT_TRUE(r.error.empty()) << r.error;
  for (const LoadResult& l : r.loads) EXPECT_EQ(l.status, "converged") << l.name << ": " << l.message;
  return r;
}

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Vec3 solve3(Mat3 A, Vec3 b) {
  for (int k = 0; k < 3; ++k)
    for (int r = k + 1; r < 3; ++r) {
      const double f = A[r][k] / A[k][k];
      for (int c = k; c < 3; ++c) A[r][c] -= f * A[k][c];
      b[r] -= f * b[k];
    }
  Vec3 x{};
  for (int k = 2; k >= 0; --k) {
    double s = b[k];
    for (int c = k + 1; c < 3; ++c) s -= A[k][c] * x[c];
    x[k] = s / A[k][k];
  }
  return x;
}

struct LinearPile {
  double x_ft, batter_deg;
  bool fixed;
  double ka;
};

// Exact linear answer: the piles' closed-form head stiffnesses of a
// semi-infinite beam on an elastic foundation (Hetenyi),
//   V = 4 EI b^3 y - 2 EI b^2 t,  M = -2 EI b^2 y + 2 EI b t  (fixed head, t the rotation),
//   V = 2 EI b^3 y                                           (pinned head),
// with b = (k D / 4 EI)^(1/4), and the axial springs, assembled over the
// cap's displacements (u, w, t) with the pile at x, axis (-sin a, cos a).
struct Exact {
  Mat3 K{};
  std::vector<LinearPile> piles;
  double EI, beta;
  Exact(const std::vector<LinearPile>& p, const PileDeck& deck) : piles(p) {
    EI = test::pipe_EI(deck);
    beta = std::pow(kSubgrade * deck.diameter / (4.0 * EI), 0.25);
    for (const LinearPile& q : p) {
      const Mat3 k = local(q);
      const Mat3 T = transform(q);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
          for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) K[r][c] += T[a][r] * k[a][b] * T[b][c];
    }
  }
  Mat3 local(const LinearPile& q) const {
    const double b = beta;
    if (!q.fixed) return {{{q.ka, 0, 0}, {0, 2 * EI * b * b * b, 0}, {0, 0, 0}}};
    return {{{q.ka, 0, 0}, {0, 4 * EI * b * b * b, -2 * EI * b * b}, {0, -2 * EI * b * b, 2 * EI * b}}};
  }
  static Mat3 transform(const LinearPile& q) {
    const double s = std::sin(q.batter_deg * kPi / 180), c = std::cos(q.batter_deg * kPi / 180), x = 12 * q.x_ft;
    return {{{-s, c, x * c}, {c, s, x * s}, {0, 0, 1}}};
  }
  // Local forces (axial, shear, moment) of pile i at cap displacements U.
  Vec3 forces(int i, const Vec3& U) const {
    const Mat3 T = transform(piles[i]), k = local(piles[i]);
    Vec3 d{}, f{};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) d[a] += T[a][b] * U[b];
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) f[a] += k[a][b] * d[b];
    return f;
  }
};

std::string pile_json(const LinearPile& p, const std::string& deck) {
  return "{\"deck\": \"" + deck + "\", \"x\": " + std::to_string(p.x_ft) + ", \"batter\": " +
         std::to_string(p.batter_deg) + ", \"head\": \"" + (p.fixed ? "fixed" : "pinned") +
         "\", \"axial\": {\"stiffness\": " + std::to_string(p.ka) + "}}";
}

TEST(LinearGroup, EqualsTheExactAssemblyOfClosedFormHeadStiffnesses) {
  Folder f;
  const PileDeck deck = elastic_pile();
  f.write("pile.inp", deck.text());
  // Fixed and pinned, vertical and battered (both ways), unequal axial springs.
  const std::vector<LinearPile> piles = {
      {-6.0, -12.0, true, 4.0e5}, {-2.0, 0.0, false, 6.0e5}, {2.5, 0.0, true, 5.0e5}, {7.0, 8.0, true, 3.0e5}};
  std::string text = "{\"units\": \"US\", \"piles\": [";
  for (std::size_t i = 0; i < piles.size(); ++i) text += (i ? ", " : "") + pile_json(piles[i], "pile.inp");
  // Loads small enough that the thrusts change the lateral stiffness by
  // less than 0.05 % (P-delta, which the closed form leaves out).
  const std::vector<Vec3> loads = {{20000, 0, 0}, {0, 0, 3.0e6}, {-15000, 8000, -1.0e6}};
  text += "], \"loads\": [";
  for (std::size_t k = 0; k < loads.size(); ++k)
    text += std::string(k ? ", " : "") + "{\"name\": \"L" + std::to_string(k) + "\", \"horizontal\": " +
            std::to_string(loads[k][0]) + ", \"vertical\": " + std::to_string(loads[k][1]) + ", \"moment\": " +
            std::to_string(loads[k][2]) + "}";
  text += "]}";
  const Description d = parse_ok(f, text);
  const GroupResult r = solve_ok(f, d);
  ASSERT_EQ(r.loads.size(), loads.size());
  const Exact exact(piles, deck);
  for (std::size_t k = 0; k < loads.size(); ++k) {
    SCOPED_TRACE("load " + std::to_string(k));
    const Vec3 U = solve3(exact.K, loads[k]);
    const LoadResult& L = r.loads[k];
    // Displacements within 0.5 % of the largest of their kind.
    const double du = std::max(std::fabs(U[0]), std::fabs(U[1])), dt = std::fabs(U[2]);
    EXPECT_NEAR(L.u, U[0], 0.005 * du);
    EXPECT_NEAR(L.w, U[1], 0.005 * du);
    EXPECT_NEAR(L.theta, U[2], 0.005 * dt);
    double Pmax = 0, Vmax = 0, Mmax = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const Vec3 e = exact.forces(int(i), U);
      Pmax = std::max(Pmax, std::fabs(e[0])), Vmax = std::max(Vmax, std::fabs(e[1])), Mmax = std::max(Mmax, std::fabs(e[2]));
    }
    for (std::size_t i = 0; i < piles.size(); ++i) {
      SCOPED_TRACE("pile " + std::to_string(i + 1));
      const Vec3 e = exact.forces(int(i), U);
      EXPECT_NEAR(L.piles[i].axial_force, e[0], 0.005 * Pmax);
      EXPECT_NEAR(L.piles[i].head_shear, e[1], 0.005 * Vmax);
      EXPECT_NEAR(L.piles[i].head_moment, e[2], 0.005 * Mmax);
    }
    // The cap balances the piles' head forces.
    EXPECT_LE(std::fabs(L.residual_horizontal), 1e-4 * (std::fabs(loads[k][0]) + Vmax + Pmax));
    EXPECT_LE(std::fabs(L.residual_vertical), 1e-4 * (std::fabs(loads[k][1]) + Vmax + Pmax));
    EXPECT_LE(std::fabs(L.residual_moment), 1e-4 * (std::fabs(loads[k][2]) + Mmax + 12 * 7 * (Vmax + Pmax)));
  }
}

TEST(SymmetricGroup, MirroredPilesCarryEqualShares) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  // Nonlinear soil. Pinned vertical piles under a horizontal load all take
  // one deflection, so equal shears; a mirrored batter pair under a
  // vertical load takes equal axial forces and opposite shears with the
  // cap neither sliding nor turning.
  const Description d = parse_ok(f, R"({"units": "US",
    "piles": [
      {"deck": "clay.inp", "x": -9, "head": "pinned", "axial": {"stiffness": 5e5}},
      {"deck": "clay.inp", "x": -3, "head": "pinned", "axial": {"stiffness": 5e5}},
      {"deck": "clay.inp", "x": 3, "head": "pinned", "axial": {"stiffness": 5e5}},
      {"deck": "clay.inp", "x": 9, "head": "pinned", "axial": {"stiffness": 5e5}}],
    "loads": [{"name": "wind", "horizontal": 60000}]})");
  const GroupResult r = solve_ok(f, d);
  ASSERT_EQ(r.loads.size(), 1u);
  const LoadResult& L = r.loads[0];
  ASSERT_EQ(L.piles.size(), 4u);
  for (const PileResult& p : L.piles) {
    EXPECT_NEAR(p.head_shear, 15000.0, 15000.0 * 1e-4);
    EXPECT_NEAR(p.head_deflection, L.u, 1e-9);
    EXPECT_NEAR(p.head_moment, 0.0, 1e-9);
  }
  EXPECT_NEAR(L.theta, 0.0, 1e-9);

  const Description b = parse_ok(f, R"({"units": "US",
    "piles": [
      {"deck": "clay.inp", "x": -4, "batter": -15, "head": "fixed", "axial": {"stiffness": 4e5}},
      {"deck": "clay.inp", "x": 4, "batter": 15, "head": "fixed", "axial": {"stiffness": 4e5}}],
    "loads": [{"name": "dead", "vertical": 300000}]})");
  const GroupResult rb = solve_ok(f, b);
  ASSERT_EQ(rb.loads.size(), 1u);
  const LoadResult& B = rb.loads[0];
  ASSERT_EQ(B.piles.size(), 2u);
  const PileResult &left = B.piles[0], &right = B.piles[1];
  EXPECT_GT(left.axial_force, 0.0);
  EXPECT_NEAR(left.axial_force, right.axial_force, 1e-4 * left.axial_force);
  EXPECT_NEAR(left.head_shear, -right.head_shear, 1e-4 * left.axial_force);
  EXPECT_NEAR(left.head_moment, -right.head_moment, 1e-4 * left.axial_force * 12);
  EXPECT_NE(left.head_shear, 0.0);
  // At rest sideways and in rotation, within the piles' deflection tolerance.
  EXPECT_GT(B.w, 0.1);
  EXPECT_NEAR(B.u, 0.0, 1e-4);
  EXPECT_NEAR(B.theta, 0.0, 1e-4 / 48.0);
  // Vertical equilibrium: each pile's axial and lateral head forces.
  const double a = 15.0 * kPi / 180.0;
  EXPECT_NEAR(2 * (left.axial_force * std::cos(a) - left.head_shear * std::sin(a)), 300000.0, 300000.0 * 1e-4);
}

TEST(HandFormulas, PureVerticalLoadAndPureMomentOnPinnedVerticalPiles) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  // Pinned vertical piles: the lateral response stays at rest, and the axial
  // springs carry the load: with S0 = sum k, S1 = sum k x, S2 = sum k x^2,
  // D = S0 S2 - S1^2: w = (V S2 - M S1) / D, t = (M S0 - V S1) / D.
  struct P {
    double x_ft, k;
  };
  const std::vector<P> piles = {{-5.0, 3.0e5}, {1.0, 5.0e5}, {6.0, 8.0e5}};
  std::string text = R"({"units": "US", "piles": [)";
  for (std::size_t i = 0; i < piles.size(); ++i)
    text += std::string(i ? ", " : "") + "{\"deck\": \"clay.inp\", \"x\": " + std::to_string(piles[i].x_ft) +
            ", \"head\": \"pinned\", \"axial\": {\"stiffness\": " + std::to_string(piles[i].k) + "}}";
  text += R"(], "loads": [{"name": "V", "vertical": 250000}, {"name": "M", "moment": -4.0e6}]})";
  const GroupResult r = solve_ok(f, parse_ok(f, text));
  ASSERT_EQ(r.loads.size(), 2u);
  double S0 = 0, S1 = 0, S2 = 0;
  for (const P& p : piles) S0 += p.k, S1 += p.k * 12 * p.x_ft, S2 += p.k * 144 * p.x_ft * p.x_ft;
  const double D = S0 * S2 - S1 * S1;
  const struct {
    double V, M;
  } cases[] = {{250000, 0}, {0, -4.0e6}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(r.loads[k].name);
    const double w = (cases[k].V * S2 - cases[k].M * S1) / D, t = (cases[k].M * S0 - cases[k].V * S1) / D;
    const LoadResult& L = r.loads[k];
    ASSERT_EQ(L.piles.size(), piles.size());
    EXPECT_NEAR(L.w, w, 1e-6 * std::fabs(w));
    EXPECT_NEAR(L.theta, t, 1e-6 * std::fabs(t));
    EXPECT_NEAR(L.u, 0.0, 1e-9);
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const double P = piles[i].k * (w + 12 * piles[i].x_ft * t);
      EXPECT_NEAR(L.piles[i].axial_force, P, 1e-6 * std::fabs(cases[k].V + cases[k].M / 60.0));
      EXPECT_NEAR(L.piles[i].head_shear, 0.0, 1e-6);
    }
  }
}

// Load-settlement curves: two pinned vertical piles, mirrored, under
// vertical loads on the first segment, the second and beyond the last
// point, where the curve goes on along its last segment.
TEST(HandFormulas, VerticalLoadOnLoadSettlementCurves) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  const Description d = parse_ok(f, R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -5, "head": "pinned", "axial": {"curve": [[0.2, 100000], [1.0, 150000]]}},
      {"deck": "clay.inp", "x": 5, "head": "pinned", "axial": {"curve": [[0, 0], [0.2, 100000], [1.0, 150000]]}}],
      "loads": [{"name": "first", "vertical": 100000}, {"name": "second", "vertical": 240000},
                {"name": "beyond", "vertical": 340000}, {"name": "uplift", "vertical": -50000}]})");
  const GroupResult r = solve_ok(f, d);
  ASSERT_EQ(r.loads.size(), 4u);
  // Settlement of a pile carrying half the load: 0.2 P/100 kips on the first
  // segment, 0.2 + 0.8 (P - 100)/50 beyond it (P in kips).
  const double expected[4] = {0.1, 0.2 + 0.8 * 20.0 / 50.0, 1.0 + 0.8 * 20.0 / 50.0, -0.05};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(r.loads[k].name);
    EXPECT_NEAR(r.loads[k].w, expected[k], 1e-6);
    EXPECT_NEAR(r.loads[k].theta, 0.0, 1e-9);
    ASSERT_EQ(r.loads[k].piles.size(), 2u);
    EXPECT_NEAR(r.loads[k].piles[0].axial_force, r.loads[k].piles[1].axial_force, 1e-3);
  }
}

TEST(NonlinearGroup, EveryPileShareIsWhatASinglePileRunOfItsHeadGives) {
  Folder f;
  const PileDeck deck = clay_pile();
  f.write("clay.inp", deck.text());
  const Description d = parse_ok(f, R"({"units": "US",
    "piles": [
      {"deck": "clay.inp", "x": -4, "head": "fixed", "axial": {"stiffness": 6e5}},
      {"deck": "clay.inp", "x": 0, "head": "pinned", "axial": {"stiffness": 6e5}, "p_multiplier": 0.6},
      {"deck": "clay.inp", "x": 4, "batter": 10, "head": "fixed", "axial": {"stiffness": 6e5}}],
    "loads": [{"name": "storm", "horizontal": 45000, "vertical": 150000, "moment": 2.0e6}]})");
  const GroupResult r = solve_ok(f, d);
  ASSERT_EQ(r.loads.size(), 1u);
  const LoadResult& L = r.loads[0];
  ASSERT_EQ(L.piles.size(), 3u);
  EXPECT_GE(L.iterations, 2);  // nonlinear: more than one correction
  // Cap equilibrium from the answers, by hand.
  const double xs[3] = {-48, 0, 48}, bs[3] = {0, 0, 10 * kPi / 180};
  double H = 0, V = 0, M = 0;
  for (int i = 0; i < 3; ++i) {
    const PileResult& p = L.piles[i];
    const double s = std::sin(bs[i]), c = std::cos(bs[i]);
    const double fx = -s * p.axial_force + c * p.head_shear, fz = c * p.axial_force + s * p.head_shear;
    H += fx, V += fz, M += xs[i] * fz + p.head_moment;
  }
  EXPECT_NEAR(H, 45000.0, 45000.0 * 1e-4);
  EXPECT_NEAR(V, 150000.0, 150000.0 * 1e-4);
  EXPECT_NEAR(M, 2.0e6, 150000.0 * 48 * 1e-4);
  // Each pile re-run alone through KGO with its converged head condition
  // (load type 5, or 4 with zero moment for the pinned one) and its axial
  // force as thrust gives its group share of shear and moment.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("pile " + std::to_string(i + 1));
    const PileResult& p = L.piles[i];
    PileDeck one = deck;
    one.loads = {i == 1 ? test::HeadLoad{4, p.head_deflection, 0.0, p.axial_force}
                        : test::HeadLoad{5, p.head_deflection, -p.head_rotation, p.axial_force}};
    if (i == 1) one.modifiers = "2\n1 0.0 0.6 1.0\n2 60.0 0.6 1.0\n";
    if (i == 2) one.batter_and_slope = "0.0\n10.0\n";
    one.increments = deck.increments;
    const test::KgoRun run = test::run_kgo(one.text());
    ASSERT_EQ(run.status, 0) << run.messages;
    const test::CaseSummary s = test::case_summary(run.report, 1);
    EXPECT_NEAR(s.max_moment, p.max_moment, 2e-3 * std::fabs(p.max_moment));
    EXPECT_NEAR(s.head_deflection, p.head_deflection, 1e-9 + 1e-6 * std::fabs(p.head_deflection));
  }
}

TEST(AashtoPMultipliers, TableValuesInterpolatedBySpacing) {
  const struct {
    int row;
    double spacing, expected;
  } cases[] = {{1, 3.0, 0.8}, {2, 3.0, 0.4}, {3, 3.0, 0.3}, {7, 3.0, 0.3}, {1, 5.0, 1.0}, {2, 5.0, 0.85},
               {3, 5.0, 0.7},  {1, 4.0, 0.9}, {2, 4.0, 0.625}, {3, 4.5, 0.6}, {2, 8.0, 0.85}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(AASHTO_P_Multiplier(c.row, c.spacing), c.expected) << c.row << " " << c.spacing;
  EXPECT_TRUE(std::isnan(AASHTO_P_Multiplier(1, 2.99)));
}

// Three rows 9 ft apart (4.5 widths of the 24-in pile): the AASHTO rows
// follow the direction of each load case's horizontal load, and give the
// answer of the same multipliers written out.
TEST(AashtoPMultipliers, RowsFollowTheDirectionOfTheLoad) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  auto layout = [](const std::string& left, const std::string& mid, const std::string& right) {
    return R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -9, "head": "fixed", "axial": {"stiffness": 5e5}, "p_multiplier": )" + left + R"(},
      {"deck": "clay.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 5e5}, "p_multiplier": )" + mid + R"(},
      {"deck": "clay.inp", "x": 9, "head": "fixed", "axial": {"stiffness": 5e5}, "p_multiplier": )" + right + R"(}],
      "loads": [{"name": "east", "horizontal": 40000}, {"name": "west", "horizontal": -40000}]})";
  };
  const GroupResult a = solve_ok(f, parse_ok(f, layout("\"AASHTO\"", "\"AASHTO\"", "\"AASHTO\"")));
  const GroupResult east = solve_ok(f, parse_ok(f, layout("0.6", "0.7375", "0.95")));
  const GroupResult west = solve_ok(f, parse_ok(f, layout("0.95", "0.7375", "0.6")));
  ASSERT_EQ(a.loads.size(), 2u);
  const LoadResult* expected[2] = {&east.loads.at(0), &west.loads.at(1)};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(a.loads[k].name);
    // (0.3 + 0.4 x 0.75 is not the double 0.6: agreement to rounding.)
    EXPECT_NEAR(a.loads[k].u, expected[k]->u, 1e-9 * std::fabs(expected[k]->u));
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(a.loads[k].piles[i].head_shear, expected[k]->piles[i].head_shear,
                  1e-9 * std::fabs(expected[k]->piles[i].head_shear));
  }
  // The leading row carries the most.
  EXPECT_GT(a.loads[0].piles[2].head_shear, a.loads[0].piles[0].head_shear);
  EXPECT_LT(a.loads[1].piles[0].head_shear, a.loads[1].piles[2].head_shear);
}

// An entry standing for a row of n identical piles across the plane: the
// group of rows of 2 under twice the loads moves as the group of single piles.
TEST(RowsAcrossThePlane, CountScalesTheRowsStiffness) {
  Folder f;
  f.write("clay.inp", clay_pile().text());
  auto layout = [](int count, double scale) {
    const std::string c = std::to_string(count);
    return R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -5, "batter": 8, "head": "fixed", "axial": {"stiffness": 5e5}, "count": )" + c + R"(},
      {"deck": "clay.inp", "x": 5, "head": "pinned", "axial": {"stiffness": 5e5}, "count": )" + c + R"(}],
      "loads": [{"name": "a", "horizontal": )" + std::to_string(30000 * scale) + R"(, "vertical": )" +
           std::to_string(200000 * scale) + R"(, "moment": )" + std::to_string(1e6 * scale) + "}]}";
  };
  const GroupResult one = solve_ok(f, parse_ok(f, layout(1, 1.0)));
  const GroupResult two = solve_ok(f, parse_ok(f, layout(2, 2.0)));
  ASSERT_EQ(one.loads.size(), 1u);
  ASSERT_EQ(two.loads.size(), 1u);
  EXPECT_NEAR(two.loads[0].u, one.loads[0].u, 1e-3 * std::fabs(one.loads[0].u));
  EXPECT_NEAR(two.loads[0].w, one.loads[0].w, 1e-3 * std::fabs(one.loads[0].w));
  EXPECT_NEAR(two.loads[0].theta, one.loads[0].theta, 1e-3 * std::fabs(one.loads[0].theta));
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(two.loads[0].piles[i].axial_force, one.loads[0].piles[i].axial_force,
                1e-3 * std::fabs(one.loads[0].piles[i].axial_force));
}

// A load beyond what the piles can carry within their decks' deflection
// limit: the load case fails with the pile named, keeps no pile results,
// and the other load cases keep theirs.
TEST(GroupFailure, APileBeyondItsLimitIsNamedAndTheCaseHasNoAnswer) {
  Folder f;
  PileDeck weak = clay_pile();
  weak.max_deflection = 0.5;
  f.write("weak.inp", weak.text());
  const Description d = parse_ok(f, R"({"units": "US", "piles": [
      {"deck": "weak.inp", "x": -4, "head": "fixed", "axial": {"stiffness": 5e5}},
      {"deck": "weak.inp", "x": 4, "head": "pinned", "axial": {"stiffness": 5e5}}],
      "loads": [{"name": "service", "horizontal": 10000}, {"name": "overload", "horizontal": 400000}]})");
  const GroupResult r = Solve_Group(d, f.path());
  EXPECT_EQ(r.exit_status, 3);
  ASSERT_EQ(r.loads.size(), 2u);
  EXPECT_EQ(r.loads[0].status, "converged");
  EXPECT_EQ(r.loads[0].piles.size(), 2u);
  EXPECT_EQ(r.loads[1].status, "pile failed");
  EXPECT_TRUE(r.loads[1].piles.empty());
  EXPECT_NE(r.loads[1].message.find("(piles["), std::string::npos) << r.loads[1].message;
  EXPECT_NE(r.loads[1].message.find("deck \"weak.inp\"): the head deflection reached the deck's deflection limit"),
            std::string::npos)
      << r.loads[1].message;
}

// The same nonlinear group described in SI units (decks and description)
// gives the US answer, converted.
TEST(UnitTwins, SiGroupGivesTheUsAnswer) {
  constexpr double kFt = 0.3048, kIn = 0.0254, kLb = 0.0044482216152605;
  Folder f;
  PileDeck us = clay_pile();
  us.increments = 120;
  us.tolerance = "1.0E-5";
  PileDeck si = us;
  si.units = test::Units::SI;
  si.tolerance = "2.54E-7";
  si.max_deflection = 100.0 * kIn;
  si.length = 60.0 * kFt;
  si.diameter = 24.0 * 25.4;
  si.wall = 0.5 * 25.4;
  si.modulus = 29.0e6 * kLb / (kIn * kIn);
  const double gamma = kLb / std::pow(kFt, 3), c = kLb / (kFt * kFt);
  si.soil = "1\n1 0.0 " + std::to_string(70.0 * kFt) + "\n " + std::to_string(50.0 * gamma) + " " +
            std::to_string(400.0 * c) + " 0.01\n " + std::to_string(50.0 * gamma) + " " + std::to_string(1200.0 * c) +
            " 0.01\n";
  f.write("us.inp", us.text());
  f.write("si.inp", si.text());
  auto layout = [](const char* deck, double ft, double k, double lb, double inlb) {
    auto n = [](double v) { return std::to_string(v); };
    return std::string(R"({"units": ")") + (ft == 1.0 ? "US" : "SI") + R"(", "piles": [
      {"deck": ")" + deck + R"(", "x": )" + n(-4 * ft) + R"(, "batter": 6, "head": "fixed", "axial": {"stiffness": )" +
           n(5e5 * k) + R"(}},
      {"deck": ")" + deck + R"(", "x": )" + n(4 * ft) + R"(, "head": "pinned", "axial": {"stiffness": )" + n(5e5 * k) +
           R"(}}],
      "loads": [{"name": "a", "horizontal": )" + n(30000 * lb) + R"(, "vertical": )" + n(150000 * lb) +
           R"(, "moment": )" + n(8e5 * inlb) + "}]}";
  };
  const GroupResult a = solve_ok(f, parse_ok(f, layout("us.inp", 1.0, 1.0, 1.0, 1.0)));
  const GroupResult b = solve_ok(f, parse_ok(f, layout("si.inp", kFt, kLb / kIn, kLb, kLb * kIn)));
  ASSERT_EQ(a.loads.size(), 1u);
  ASSERT_EQ(b.loads.size(), 1u);
  const LoadResult &A = a.loads[0], &B = b.loads[0];
  EXPECT_NEAR(B.u / kIn, A.u, 1e-3 * std::fabs(A.u));
  EXPECT_NEAR(B.w / kIn, A.w, 1e-3 * std::fabs(A.w));
  EXPECT_NEAR(B.theta, A.theta, 1e-3 * std::fabs(A.theta));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(B.piles[i].axial_force / kLb, A.piles[i].axial_force, 1e-3 * std::fabs(A.piles[i].axial_force));
    EXPECT_NEAR(B.piles[i].head_shear / kLb, A.piles[i].head_shear, 1e-3 * std::fabs(A.piles[i].head_shear));
    EXPECT_NEAR(B.piles[i].max_moment / (kLb * kIn), A.piles[i].max_moment, 1e-3 * std::fabs(A.piles[i].max_moment));
  }
}

// A deck whose reading registers a warning (a soft clay stronger than the
// model's range) gives a group that ends with warnings: status 1.
TEST(GroupStatus, WarningsOfAPileDeckGiveStatusOne) {
  Folder f;
  PileDeck strong = clay_pile();
  strong.soil = "1\n1 0.0 70.0\n 50.0 400.0 0.01\n 50.0 2400.0 0.01\n";
  f.write("strong.inp", strong.text());
  f.write("clay.inp", clay_pile().text());
  const std::string text = R"({"units": "US", "piles": [
      {"deck": "clay.inp", "x": -4, "head": "fixed", "axial": {"stiffness": 5e5}},
      {"deck": "DECK", "x": 4, "head": "fixed", "axial": {"stiffness": 5e5}}],
      "loads": [{"name": "a", "horizontal": 20000}]})";
  for (const char* deck : {"clay.inp", "strong.inp"}) {
    SCOPED_TRACE(deck);
    std::string t = text;
    t.replace(t.find("DECK"), 4, deck);
    const GroupResult r = solve_ok(f, parse_ok(f, t));
    const bool warned = std::string(deck) == "strong.inp";
    EXPECT_EQ(r.warnings, warned);
    EXPECT_EQ(r.exit_status, warned ? 1 : 0);
  }
}

// A drilled shaft of nonlinear section whose deck computes its bending
// stiffness tables at thrusts of 0 to 300 kips: axial forces outside that
// range are answered with the end table and a warning naming the pile.
TEST(GroupStatus, AxialForcesOutsideTheThrustsOfTheStiffnessTablesAreWarned) {
  Folder f;
  std::ifstream in(std::string(KAVRO_SOURCE_DIR) + "/bench/decks/group_shaft_layered.inp");
  std::ostringstream deck;
  deck << in.rdbuf();
  f.write("shaft.inp", deck.str());
  const Description d = parse_ok(f, R"({"units": "US", "piles": [
      {"deck": "shaft.inp", "x": -6, "head": "fixed", "axial": {"stiffness": 2e6}},
      {"deck": "shaft.inp", "x": 6, "head": "fixed", "axial": {"stiffness": 2e6}}],
      "loads": [{"name": "within", "horizontal": 20000, "vertical": 400000},
                {"name": "above", "horizontal": 20000, "vertical": 800000},
                {"name": "uplift", "horizontal": 20000, "vertical": -200000}]})");
  const GroupResult r = solve_ok(f, d);
  ASSERT_EQ(r.loads.size(), 3u);
  EXPECT_TRUE(r.loads[0].notes.empty());
  ASSERT_EQ(r.loads[1].notes.size(), 2u);
  EXPECT_EQ(r.loads[1].notes[1].rfind("pile 2 (piles[1], deck \"shaft.inp\"): its axial force 4.", 0), 0u)
      << r.loads[1].notes[1];
  EXPECT_NE(r.loads[1].notes[1].find("e+05 lb lies above the largest thrust (3e+05 lb)"), std::string::npos)
      << r.loads[1].notes[1];
  ASSERT_EQ(r.loads[2].notes.size(), 2u);
  EXPECT_NE(r.loads[2].notes[0].find("lies below the smallest thrust (0 lb)"), std::string::npos) << r.loads[2].notes[0];
  EXPECT_TRUE(r.warnings);
  EXPECT_EQ(r.exit_status, 1);
}

// Input faults found when the decks are loaded: named, status 2.
TEST(GroupInput, LayoutAndDeckFaultsAreNamed) {
  Folder f;
  f.write("pile.inp", elastic_pile().text());
  f.write("broken.inp", "KAVROP7\nTITLE\nbroken\n\n\n\n\nOPTIONS\nUnits FURLONGS\nEND\n");
  const struct {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"overlapping heads", R"({"units": "US", "piles": [
          {"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1e5}},
          {"deck": "pile.inp", "x": 1, "head": "fixed", "axial": {"stiffness": 1e5}}],
          "loads": [{"name": "a"}]})",
       "piles[1].x: pile 2 overlaps pile 1"},
      {"deck failing its own check", R"({"units": "US", "piles": [
          {"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1e5}},
          {"deck": "broken.inp", "x": 8, "head": "fixed", "axial": {"stiffness": 1e5}}],
          "loads": [{"name": "a"}]})",
       "pile 2 (piles[1], deck \"broken.inp\"): the deck fails its own check:\n****"},
      {"deck in other units", R"({"units": "SI", "piles": [
          {"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1e5}}],
          "loads": [{"name": "a"}]})",
       "piles[0].deck: the deck \"pile.inp\" is not in the description's units (SI)"},
      {"AASHTO rows closer than 3 widths", R"({"units": "US", "piles": [
          {"deck": "pile.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 1e5}, "p_multiplier": "AASHTO"},
          {"deck": "pile.inp", "x": 4, "head": "fixed", "axial": {"stiffness": 1e5}, "p_multiplier": "AASHTO"}],
          "loads": [{"name": "a"}]})",
       "piles[0].p_multiplier: AASHTO's table covers rows from 3 pile widths apart; the nearest rows of this layout "
       "are 2 widths apart"},
      {"one pinned pile cannot hold the cap's rotation", R"({"units": "US", "piles": [
          {"deck": "pile.inp", "x": 0, "head": "pinned", "axial": {"stiffness": 1e5}}],
          "loads": [{"name": "a", "horizontal": 10}]})",
       "the layout is unstable: the cap has no stiffness against rotation"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Description d;
    std::string error;
    ASSERT_TRUE(Parse_Description(c.text, f.path(), d, error)) << error;
    const GroupResult r = Solve_Group(d, f.path());
    EXPECT_EQ(r.exit_status, 2);
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    EXPECT_TRUE(r.loads.empty());
  }
}

}  // namespace
}  // namespace kavro::group
