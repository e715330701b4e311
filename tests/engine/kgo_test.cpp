// End-to-end behaviour of the entry point: version handshake, run files,
// ending lines and status.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/kgo.h"
#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

using kavro::test::KgoOptions;
using kavro::test::minimal_deck;
using kavro::test::run_kgo;
namespace test = kavro::test;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Kgo, WrongVersionReturns99AndTouchesNoFile) {
  KgoOptions opt;
  opt.version = 7002;
  opt.keep_dir = true;
  auto r = run_kgo(minimal_deck(), opt);
  EXPECT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 99);
  EXPECT_FALSE(std::filesystem::exists(r.dir + "/report.txt"));
  EXPECT_FALSE(std::filesystem::exists(r.dir + "/plot.txt"));
  EXPECT_FALSE(std::filesystem::exists(r.dir + "/messages.txt"));
  std::filesystem::remove_all(r.dir);
}

TEST(Kgo, MinimalDeckEndsNormally) {
  auto r = run_kgo(minimal_deck("Units USCS", test::pile_and_soil()));
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.messages, "Input of data begun\nReading title data\nReading analysis options\n"));
  EXPECT_TRUE(contains(r.messages, "Input of data completed\n"));
  EXPECT_TRUE(contains(r.messages, "Completed Analysis of All Pile Loading Cases\n"));
  EXPECT_TRUE(contains(r.messages, "\nThe analysis ended normally. \n"));
  EXPECT_TRUE(contains(r.report, "\nThe analysis ended normally. \n"));
}

struct BlankName {
  int line;  // 0-based line of NAMES.DAT left blank
  const char* text;
};

class BlankNameTest : public ::testing::TestWithParam<BlankName> {};

TEST_P(BlankNameTest, BlankNameIsRuntimeError17) {
  KgoOptions opt;
  opt.names_lines[GetParam().line] = "   ";
  opt.keep_dir = true;
  auto r = run_kgo(minimal_deck(), opt);
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 217);
  EXPECT_TRUE(contains(r.stderr_text, std::string("**** Runtime Error No. 17 ****\n\n") + GetParam().text + "\n"));
  for (const char* f : {"/report.txt", "/plot.txt", "/messages.txt"})
    EXPECT_FALSE(std::filesystem::exists(r.dir + f)) << f;
  std::filesystem::remove_all(r.dir);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BlankNameTest,
    ::testing::Values(BlankName{0, "Input data filename information corrupted. No analysis was performed."},
                      BlankName{1, "Output filename information is corrupted. No analysis was performed."},
                      BlankName{2, "Plot output filename information is corrupted. No analysis was performed."},
                      BlankName{3, "Run message filename information is corrupted. No analysis performed."}));

TEST(Kgo, NamesAreCutAt256CharactersAndLinesAfterFourIgnored) {
  KgoOptions opt;
  // A report name of 260 characters is cut to its first 256.
  std::string prefix;
  for (int k = 0; k < 120; ++k) prefix += "./";
  opt.names_lines = {"input.dat", prefix + "report.txtabcdefghij", "plot.txt", "messages.txt", "ignored line", "x"};
  opt.keep_dir = true;
  auto r = run_kgo(minimal_deck("Units USCS", test::pile_and_soil()), opt);
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(std::filesystem::exists(r.dir + "/report.txtabcdef"));
  std::filesystem::remove_all(r.dir);
}

// How a run ends on a damaged run folder or input file: the status, the
// texts of the message blocks in the stream they go to, and the files that
// must not be left behind.
enum class Stream { report, messages, stderr_text };

struct RunEndCase {
  const char* name;
  std::string deck;
  KgoOptions opt;
  int status;
  std::vector<std::pair<Stream, std::string>> texts;
  std::vector<std::string> absent_files;
};

std::vector<RunEndCase> run_end_cases() {
  KgoOptions no_names, three_names, no_input, bad_report, curve_list;
  no_names.write_names = false;
  three_names.names_lines = {"input.dat", "report.txt", "plot.txt"};
  no_input.write_input = false;
  bad_report.names_lines[1] = "no-such-folder/report.txt";
  curve_list.files = {{"M_vs_EI_report_names.txt", "a.txt\nb.txt\n"}};
  std::string no_end = minimal_deck();
  no_end.resize(no_end.size() - 4);  // drop "END\n"
  std::string zero_length = test::pile_and_soil();
  zero_length.replace(zero_length.find("\n10.0\n"), 6, "\n0.0\n");
  const std::string unknown_block = "\n\n***** INPUT ERROR *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
                                    (" OPTIONS" + std::string(248, ' ')) + "\n\n\n";
  const std::string load = "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n0\n";
  return {
      {"missing NAMES.DAT", minimal_deck(), no_names, 202,
       {{Stream::stderr_text, "**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"},
        {Stream::stderr_text, "Kavro ended prematurely due to runtime error number RUN00002\n"},
        {Stream::stderr_text, "The analysis ended due to runtime error No. 2."}},
       {"report.txt"}},
      // A missing line of NAMES.DAT is a blank name.
      {"three lines of NAMES.DAT", minimal_deck(), three_names, 217,
       {{Stream::stderr_text, "Run message filename information is corrupted. No analysis performed."}}, {}},
      {"empty input file", "", {}, 125,
       {{Stream::messages,
         "\n\n**** Input Data Error No. 25 ****\n\nSize of input data file is 0 bytes.  No analysis performed.\n\n"},
        {Stream::report,
         "\n\nKavro ended prematurely due to input error number INP00025\n\n**** Input Data Error No. 25 "
         "****\n\nLength of input file is 0 bytes.  No analysis can be performed.\n"},
        {Stream::report, "\nThe analysis ended due to input error No. 25.\n\n"},
        {Stream::messages, "\nThe analysis ended due to input error No. 25.\n\n"}},
       {}},
      {"missing input file", "", no_input, 218,
       {{Stream::stderr_text, "**** Runtime Error No. 18 ****"},
        {Stream::stderr_text, "Cannot open the input data file \"input.dat\"."}},
       {}},
      {"uncreatable report", minimal_deck(), bad_report, 219,
       {{Stream::stderr_text, "Cannot create the output report file \"no-such-folder/report.txt\"."}}, {}},
      // The list of curve file names is read and deleted even on an input error.
      {"curve name list on an input error", "KAVROP7\nNOT A KEYWORD\nEND\n", curve_list, 199, {},
       {"M_vs_EI_report_names.txt"}},
      {"unknown keyword echoed", "KAVROP7\n OPTIONS\nEND\n", {}, 199,
       {{Stream::report, unknown_block},
        {Stream::messages, unknown_block},
        {Stream::report, "Kavro ended prematurely due to input error number INP00099\n"},
        {Stream::report, "The analysis ended due to input error No. 99."}},
       {}},
      {"wrong header", "KAVROP6\nEND\n", {}, 182,
       {{Stream::messages, "The input data file does not begin with the header KAVROP7."}}, {}},
      {"end of file before END", no_end, {}, 180,
       {{Stream::messages, "The input data file ended after line 26 while reading the section keywords"}}, {}},
      // Load cases without a pile: the echo's check of the pile-property points.
      {"load cases without sections", minimal_deck("Units USCS", load), {}, 117,
       {{Stream::report, "The number of points to define the pile properties is 2 to 40, not the input value of "
                         "         0\n"}},
       {}},
      // A section of zero length: rejected when the section is read.
      {"section of zero length", minimal_deck("Units USCS", zero_length + load), {}, 176,
       {{Stream::report, "**** Input Data Error No. 76 ****"}}, {}},
  };
}

TEST(Kgo, DamagedRunFolderOrInputEndsWithItsStatusAndMessage) {
  for (RunEndCase& c : run_end_cases()) {
    SCOPED_TRACE(c.name);
    c.opt.keep_dir = true;
    const auto r = run_kgo(c.deck, c.opt);
    ASSERT_FALSE(r.crashed);
    EXPECT_EQ(r.status, c.status);
    for (const auto& [stream, text] : c.texts) {
      const std::string& out =
          stream == Stream::report ? r.report : stream == Stream::messages ? r.messages : r.stderr_text;
      EXPECT_TRUE(contains(out, text)) << "missing: " << text << "\n--- in:\n" << out;
    }
    for (const std::string& f : c.absent_files) EXPECT_FALSE(std::filesystem::exists(r.dir + "/" + f)) << f;
    std::filesystem::remove_all(r.dir);
  }
}

TEST(Kgo, CliReportsStatusInWords) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("kavro-cli-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    FILE* f = std::fopen((dir / "deck.inp").c_str(), "w");
    std::fputs(minimal_deck("Units USCS", test::pile_and_soil()).c_str(), f);
    std::fclose(f);
  }
  std::string cmd = std::string(KAVRO_CLI_PATH) + " run " + (dir / "deck.inp").string() + " --out " +
                    (dir / "out").string() + " > " + (dir / "said.txt").string();
  int rc = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(rc), 0);
  FILE* f = std::fopen((dir / "said.txt").c_str(), "r");
  ASSERT_NE(f, nullptr);
  char buf[1024] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
  std::fclose(f);
  EXPECT_TRUE(contains(buf, "completed normally")) << buf;
  EXPECT_TRUE(fs::exists(dir / "out" / "deck.report"));
  EXPECT_TRUE(fs::exists(dir / "out" / "deck.plot"));
  EXPECT_TRUE(fs::exists(dir / "out" / "deck.messages"));
  fs::remove_all(dir);
}

}  // namespace

namespace {

// The rows of the push-over table of a report: head deflection, head shear,
// largest |M| and largest |V| of every step.
std::vector<std::vector<double>> pushover_rows(const std::string& report) {
  std::vector<std::vector<double>> rows;
  const auto at = report.find("Results of Push-over Analysis");
  if (at == std::string::npos) return rows;
  std::istringstream in(report.substr(at));
  bool table = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("------------   ------------", 0) == 0) {
      table = true;
      continue;
    }
    if (!table) continue;
    if (line.empty()) break;
    std::istringstream f(line);
    std::string step, fixity;
    std::vector<double> v(4);
    f >> step >> fixity >> v[0] >> v[1] >> v[2] >> v[3];
    if (!f) break;
    rows.push_back(v);
  }
  return rows;
}

// An analysis mode the input asks for is made after the load cases: the
// run ends normally with its results, never with runtime error 98. The
// push-over of a fixed-head pile is checked against ordinary load cases:
// the pile held at zero slope under the shear of a step deflects as the
// step says, with the same largest moment.
TEST(Kgo, RequestedPushoverIsMadeAfterTheLoadCases) {
  const std::string example = kavro::test::read_source_file("examples/elastic_pipe_soft_clay.inp");
  std::string deck = example;
  const std::string from = "ComputePushover NO";
  deck.replace(deck.find(from), from.size(), "ComputePushover YES");
  // Fixed head, logarithmic spacing, 10 steps from 0.1 to 5 in, no thrust.
  deck.replace(deck.find("\nEND"), 4, "\nPILE PUSHOVER ANALYSIS DATA\n1\n0\n10\n5.0\n0.1\n0.0\nEND");
  auto r = run_kgo(deck);
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 0) << r.report.substr(r.report.size() > 2000 ? r.report.size() - 2000 : 0);
  EXPECT_FALSE(contains(r.report, "Runtime Error No. 98"));
  EXPECT_TRUE(contains(r.messages, "Completed Analysis of All Pile Loading Cases"));
  EXPECT_TRUE(contains(r.report, "The analysis ended normally."));

  const auto rows = pushover_rows(r.report);
  ASSERT_EQ(rows.size(), 10u) << r.report;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE("step " + std::to_string(k + 1));
    // Logarithmic spacing: y_k = ymin + (ymax - ymin) log10(k).
    EXPECT_NEAR(rows[k][0], 0.1 + 4.9 * std::log10(double(k + 1)), 1e-5);
    EXPECT_EQ(rows[k][1], rows[k][3]);  // the fixed head carries the largest shear
    if (k > 0) {
      EXPECT_GT(rows[k][1], rows[k - 1][1]);                                  // more shear for more deflection
      EXPECT_LT(rows[k][1] / rows[k][0], rows[k - 1][1] / rows[k - 1][0]);    // the soft clay softens
    }
  }

  // Steps 1, 5 and 10 as load cases of shear and zero slope, without thrust.
  std::string cases = "LOADING\n3\n";
  for (int i : {0, 4, 9}) cases += std::to_string(i == 0 ? 1 : i == 4 ? 2 : 3) + " 2 " + std::to_string(rows[i][1]) + " 0.0 0.0 1\n";
  std::string check = example;
  const auto a = check.find("LOADING\n"), b = check.find("\n0\nEND", a);
  ASSERT_NE(b, std::string::npos);
  check.replace(a, b + 1 - a, cases);
  const auto c = run_kgo(check);
  ASSERT_FALSE(c.crashed);
  ASSERT_EQ(c.status, 0) << c.messages;
  const auto head = test::plot_record_numbers(c.plot, "Line 13:");
  ASSERT_EQ(head.size(), 3u);
  for (int j = 0; j < 3; ++j) {
    const auto& step = rows[j == 0 ? 0 : j == 1 ? 4 : 9];
    SCOPED_TRACE("load case " + std::to_string(j + 1));
    // The table prints the shear to about 5 digits: 5E-4 relative.
    EXPECT_NEAR(head[j][1], step[0], 5e-4 * step[0]);
    EXPECT_NEAR(std::fabs(head[j][2]), step[2], 5e-4 * step[2]);
  }
}

}  // namespace
