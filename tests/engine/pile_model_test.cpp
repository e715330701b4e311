// The in-memory single-pile model: its head analyses give what a KGO run of
// the same deck with that head condition gives, whatever ran before them in
// the process, with the p-multiplier and batter settings acting as the
// deck's own GROUPEFF table and batter would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/pile_model.h"
#include "tests/support/pile_deck.h"
#include "tests/support/run_kgo.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;
using test::PileDeck;

class PileModel : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "kavro_pile_model_XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir_ = t;
  }
  void TearDown() override {
    Close_Pile_Model();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string p = dir_ + "/" + name;
    std::ofstream(p) << text;
    return p;
  }
  std::string dir_;
};

PileDeck sand_over_clay() {
  PileDeck d;
  d.increments = 120;
  d.tolerance = "1.0E-6";
  d.soil = "2\n1 0.0 12.0\n 50.0 400.0 0.01\n 55.0 700.0 0.01\n6 12.0 70.0\n 62.0 34.0 0.0\n 64.0 36.0 0.0\n";
  return d;
}

TEST_F(PileModel, HeadAnalysesEqualKgoRunsWhateverRanBefore) {
  const PileDeck deck = sand_over_clay();
  std::string message;
  ASSERT_EQ(Load_Pile_Model(write("pile.inp", deck.text()), dir_ + "/model", message), 0) << message;
  struct Head {
    double y, slope;
    bool fixed;
    double Q;
  };
  const Head heads[] = {{0.4, -0.002, true, 150000}, {0.25, 0.0, false, 0}, {-0.6, 0.004, true, 50000}};
  PileHeadAnswer first[3];
  for (int k = 0; k < 3; ++k) {
    first[k] = Analyse_Pile_Head(heads[k].y, heads[k].slope, heads[k].fixed, heads[k].Q);
    ASSERT_TRUE(first[k].ok) << first[k].message;
  }
  // Again in the other order, with a softer pile in between: the same bits.
  PileHeadAnswer soft = Analyse_Pile_Head(0.3, 0.0, true, 0, {0.5, 0.0});
  ASSERT_TRUE(soft.ok);
  for (int k = 2; k >= 0; --k) {
    const PileHeadAnswer a = Analyse_Pile_Head(heads[k].y, heads[k].slope, heads[k].fixed, heads[k].Q);
    EXPECT_EQ(a.shear, first[k].shear) << k;
    EXPECT_EQ(a.moment, first[k].moment) << k;
    EXPECT_EQ(a.max_moment, first[k].max_moment) << k;
  }
  // Each against a KGO run of the deck with that head condition.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    PileDeck one = deck;
    one.loads = {heads[k].fixed ? test::HeadLoad{5, heads[k].y, heads[k].slope, heads[k].Q}
                                : test::HeadLoad{4, heads[k].y, 0.0, heads[k].Q}};
    const test::KgoRun run = test::run_kgo(one.text());
    ASSERT_EQ(run.status, 0) << run.messages;
    const test::CaseSummary s = test::case_summary(run.report, 1);
    EXPECT_NEAR(s.max_moment, first[k].max_moment, 1e-4 * std::fabs(first[k].max_moment));
    EXPECT_NEAR(s.head_deflection, first[k].deflection, 1e-9);
    if (!heads[k].fixed) {  // the report prints five digits
      EXPECT_NEAR(s.head_slope, first[k].slope, 1e-4 * std::fabs(first[k].slope));
    }
  }
}

TEST_F(PileModel, SettingsActAsTheDecksOwnMultipliersAndBatter) {
  PileDeck deck = sand_over_clay();
  // The deck's own table: 0.5 over the top 10 ft, 1 below.
  deck.modifiers = "3\n1 0.0 0.5 1.0\n2 10.0 0.5 1.0\n3 10.0 1.0 1.0\n";
  std::string message;
  ASSERT_EQ(Load_Pile_Model(write("pile.inp", deck.text()), dir_ + "/model", message), 0) << message;
  const PileHeadAnswer scaled = Analyse_Pile_Head(0.5, 0.0, true, 0, {0.8, 0.0});
  const PileHeadAnswer battered = Analyse_Pile_Head(0.5, 0.0, true, 0, {1.0, 12.0 * 3.141592653589793 / 180.0});
  ASSERT_TRUE(scaled.ok && battered.ok);
  Close_Pile_Model();
  // The same pile with the table multiplied by 0.8 (and 0.8 outside it).
  PileDeck table = deck;
  table.modifiers = "5\n1 0.0 0.4 1.0\n2 10.0 0.4 1.0\n3 10.0 0.8 1.0\n4 60.0 0.8 1.0\n5 70.0 0.8 1.0\n";
  ASSERT_EQ(Load_Pile_Model(write("other.inp", table.text()), dir_ + "/other", message), 0) << message;
  const PileHeadAnswer a = Analyse_Pile_Head(0.5, 0.0, true, 0);
  ASSERT_TRUE(a.ok);
  EXPECT_NEAR(a.shear, scaled.shear, 1e-9 * std::fabs(scaled.shear));
  EXPECT_NEAR(a.moment, scaled.moment, 1e-9 * std::fabs(scaled.moment));
  // The deck battered by 12 degrees, run by KGO (the setting replaces the
  // deck's batter, so the battered deck is compared through a run).
  PileDeck batter = deck;
  batter.batter_and_slope = "0.0\n12.0\n";
  batter.loads = {test::HeadLoad{5, 0.5, 0.0, 0.0}};
  const test::KgoRun run = test::run_kgo(batter.text());
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_NEAR(test::case_summary(run.report, 1).max_moment, battered.max_moment, 1e-4 * std::fabs(battered.max_moment));
  ASSERT_EQ(Load_Pile_Model(write("pile.inp", deck.text()), dir_ + "/model", message), 0) << message;
  EXPECT_LT(std::fabs(scaled.shear), std::fabs(Analyse_Pile_Head(0.5, 0.0, true, 0).shear));
}

TEST_F(PileModel, DecksThatCannotServeAreRefusedWithTheirMessage) {
  std::string message;
  EXPECT_EQ(Load_Pile_Model(write("bad.inp", "KAVROP6\nEND\n"), dir_ + "/bad", message), 182);
  EXPECT_NE(message.find("does not begin with the header KAVROP7"), std::string::npos) << message;
  PileDeck eionly = sand_over_clay();
  std::string text = eionly.text();
  text.replace(text.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
  EXPECT_EQ(Load_Pile_Model(write("ei.inp", text), dir_ + "/ei", message), kPileModelRefused);
  EXPECT_NE(message.find("does not describe a pile response analysis"), std::string::npos) << message;
  EXPECT_FALSE(Analyse_Pile_Head(0.1, 0.0, true, 0).ok);
}

}  // namespace
}  // namespace kavro
