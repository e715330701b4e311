// The error-termination routine and the stop of an analysis that is not
// provided: their lines in the report and the runtime message file.
#include "base/errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/output_unit.h"

namespace kavro {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs in parallel processes from sharing the same files.
    base_ = testing::TempDir() + std::to_string(getpid()) + "_errors_";
    ASSERT_TRUE(report_unit().open(base_ + "report.txt"));
    ASSERT_TRUE(runtime_unit().open(base_ + "messages.txt"));
    // The value is reset before and after each test, so a stop recorded by one test cannot show in
    // the next.
    pm.FatalErrorValue = 0;
  }
  void TearDown() override {
    report_unit().close();
    runtime_unit().close();
    std::remove((base_ + "report.txt").c_str());
    std::remove((base_ + "messages.txt").c_str());
    pm.FatalErrorValue = 0;
  }
  std::string report() {
    // Closing flushes the unit before the file is read back, so call this once, after all writing.
    report_unit().close();
    return slurp(base_ + "report.txt");
  }
  std::string messages() {
    runtime_unit().close();
    return slurp(base_ + "messages.txt");
  }
  std::string base_;
};

// The cases shown map 195 to INP00095, 217 to RUN00017 and 999 to RUN00999.
TEST_F(ErrorsTest, MessageCodes) {
  EXPECT_EQ(message_code(195), "INP00095");
  EXPECT_EQ(message_code(217), "RUN00017");
  EXPECT_EQ(message_code(999), "RUN00999");
}

TEST_F(ErrorsTest, ErrorStopLinesByValue) {
  // Error_Stop records its number and ends the report with two blank lines and the message code.
  Error_Stop("RUN00010", 210);
  EXPECT_EQ(pm.FatalErrorValue, 210);
  EXPECT_EQ(report(), "\n\nKavro ended prematurely due to runtime error number RUN00010\n");
}

TEST_F(ErrorsTest, InternalErrorWritesTheRuntimeLine) {
  Error_Stop("RUN00999", 999);
  EXPECT_EQ(pm.FatalErrorValue, 999);
  EXPECT_EQ(report(), "\n\nKavro ended prematurely due to runtime error number RUN00999\n");
}

TEST_F(ErrorsTest, AnalysisNotAvailableStopsWithRuntimeError98) {
  // Stops with value 298 and runtime error 98. The same block goes to the message file and to the
  // report, and the report then gets the RUN00098 ending line.
  stop_not_available("p-y model \"Cem Silt\" (PY_Cemented_Silt) of soil layer 2");
  EXPECT_EQ(pm.FatalErrorValue, 298);
  const std::string block =
      "\n**** Runtime Error No. 98 ****\n\nThe p-y model \"Cem Silt\" (PY_Cemented_Silt) of soil layer 2 is not "
      "available in this version of Kavro.\nThe results written before this message are complete; no further "
      "analysis was made.\n";
  EXPECT_EQ(messages(), block);
  EXPECT_EQ(report(), block + "\n\nKavro ended prematurely due to runtime error number RUN00098\n");
}

}  // namespace
}  // namespace kavro
