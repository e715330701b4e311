// kavro group FILE --out DIR: the files it writes and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "group/json.h"
#include "tests/support/pile_deck.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class GroupCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "kavro_group_cli_XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir_ = t;
    kavro::test::PileDeck d;
    d.soil = "1\n13 0.0 70.0\n 60.0 800.0\n 60.0 800.0\n";
    fs::create_directories(fs::path(dir_) / "in" / "decks");
    std::ofstream(fs::path(dir_) / "in" / "decks" / "pipe.inp") << d.text();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Runs the command on `json` written as in/NAME.json; returns the exit status.
  int run(const std::string& name, const std::string& json) {
    const fs::path file = fs::path(dir_) / "in" / (name + ".json");
    std::ofstream(file) << json;
    const std::string cmd = std::string(KAVRO_CLI_PATH) + " group " + file.string() + " --out " + dir_ + "/out 2>" +
                            dir_ + "/stderr.txt";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string dir_;
};

TEST_F(GroupCommand, WritesTheResultsOfEveryLoadCaseInPileOrder) {
  // Decks are found relative to the description's folder, not the working one.
  const int rc = run("bent", R"({"units": "US",
    "piles": [{"deck": "decks/pipe.inp", "x": -4, "head": "fixed", "axial": {"stiffness": 4e5}},
              {"deck": "decks/pipe.inp", "x": 4, "head": "pinned", "axial": {"stiffness": 4e5}}],
    "loads": [{"name": "push", "horizontal": 10000, "vertical": 50000, "moment": -2e5},
              {"name": "pull", "horizontal": -10000}]})");
  EXPECT_EQ(rc, 0) << slurp(fs::path(dir_) / "stderr.txt");
  kavro::json::Value v;
  std::string error;
  ASSERT_TRUE(kavro::json::parse(slurp(fs::path(dir_) / "out" / "bent.group.json"), v, error)) << error;
  const kavro::json::Value* loads = v.find("loads");
  ASSERT_TRUE(loads && loads->is_array());
  ASSERT_EQ(loads->items.size(), 2u);
  for (const kavro::json::Value& L : loads->items) {
    EXPECT_EQ(L.find("status")->text, "converged");
    const kavro::json::Value* cap = L.find("cap");
    ASSERT_TRUE(cap && cap->find("horizontal") && cap->find("vertical") && cap->find("rotation"));
    const kavro::json::Value* piles = L.find("piles");
    ASSERT_TRUE(piles && piles->items.size() == 2u);
    for (const char* key : {"axial_force", "head_shear", "head_moment", "head_deflection", "head_rotation", "max_moment"})
      EXPECT_TRUE(piles->items[1].find(key) && piles->items[1].find(key)->is_number()) << key;
    // The pinned pile carries no head moment.
    EXPECT_EQ(piles->items[1].find("head_moment")->number, 0.0);
  }
  // Opposite horizontal loads alone on a linear group: opposite displacements.
  const double u1 = loads->items[1].find("cap")->find("horizontal")->number;
  EXPECT_LT(u1, 0.0);
  const std::string report = slurp(fs::path(dir_) / "out" / "bent.group.report");
  EXPECT_NE(report.find("Load case 2: pull"), std::string::npos);
  EXPECT_NE(report.find("Equilibrium of the cap"), std::string::npos);
  // No scratch folder is left behind.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(fs::path(dir_) / "out")) entries += e.is_directory() ? 100 : 1;
  EXPECT_EQ(entries, 2);
}

TEST_F(GroupCommand, InputErrorsEndWithStatusTwoAndNameTheField) {
  const struct {
    const char* name;
    const char* json;
    const char* expected;
  } cases[] = {
      {"typo", R"({"units": "US", "piles": [{"deck": "decks/pipe.inp", "x": 0, "head": "fixd",
                  "axial": {"stiffness": 1}}], "loads": [{"name": "a"}]})",
       "piles[0].head"},
      {"nodeck", R"({"units": "US", "piles": [{"deck": "pipe.inp", "x": 0, "head": "fixed",
                    "axial": {"stiffness": 1}}], "loads": [{"name": "a"}]})",
       "piles[0].deck: unknown deck"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.name, c.json), 2);
    const std::string err = slurp(fs::path(dir_) / "stderr.txt");
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    const std::string out = slurp(fs::path(dir_) / "out" / (std::string(c.name) + ".group.json"));
    EXPECT_NE(out.find("\"exit_status\": 2"), std::string::npos) << out;
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
  }
}

}  // namespace

// The results are published whole: a link standing at an output path is
// replaced (its target keeps its bytes), and a folder that cannot take the
// files ends the command with status 3, leaving no partial file behind.
TEST_F(GroupCommand, OutputsAreReplacedNotWrittenThroughAndNeverLeftHalfWritten) {
  const std::string json = R"({"units": "US",
    "piles": [{"deck": "decks/pipe.inp", "x": 0, "head": "fixed", "axial": {"stiffness": 4e5}}],
    "loads": [{"name": "push", "horizontal": 10000}]})";
  const fs::path out = fs::path(dir_) / "out";
  fs::create_directories(out);
  const fs::path target = fs::path(dir_) / "target.txt";
  std::ofstream(target) << "keep me\n";
  fs::create_symlink(target, out / "one.group.json");
  fs::create_symlink(fs::path(dir_) / "dangling.txt", out / "one.group.report");
  ASSERT_EQ(run("one", json), 0) << slurp(fs::path(dir_) / "stderr.txt");
  EXPECT_EQ(slurp(target), "keep me\n");
  EXPECT_FALSE(fs::exists(fs::path(dir_) / "dangling.txt"));
  EXPECT_FALSE(fs::is_symlink(out / "one.group.json"));
  EXPECT_NE(slurp(out / "one.group.json").find("\"loads\""), std::string::npos);

  // A file standing where the output folder should be: nothing can be written.
  fs::remove_all(out);
  std::ofstream(out) << "a plain file\n";
  EXPECT_EQ(run("one", json), 3);
  EXPECT_NE(slurp(fs::path(dir_) / "stderr.txt").find("kavro group"), std::string::npos);
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();
}
