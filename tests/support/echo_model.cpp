/*
 * Builds a small pile model directly in the global model `pm` and writes its input echo through
 * the report and message units to temporary files, returning the report text. `echo_of_model`
 * writes whatever model is in memory, so a test sets the model first, for instance with
 * `small_pile_model`. The two output units are opened before `Write_Input_Echo` and closed before
 * the report is read back.
 */
#include "tests/support/echo_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/output_unit.h"
#include "model/problem_model.h"
#include "report/header_echo.h"
#include "tests/support/text.h"

namespace kavro::test {

void small_pile_model() {
  // The reset comes before every assignment, so fields not set below hold what the reset gives
  // rather than values from an earlier test.
  reset_problem_model();
  initialise_run_state();
  pm.options.IUNITS = kUnitsUS;
  pm.options.i_Analysis_Type = kAnalysisConventional;
  pm.options.MaxIterations = 100;
  pm.options.ConvergenceTolerance = 1e-5;
  // Called after `IUNITS` is set, so the labels are made with the US setting.
  set_unit_labels();
  pm.pile.NumSections = 1;
  pm.pile.NumSectionBoundaries = 2;
  pm.pile.Section[1].SectionType = 1;
  pm.pile.PileLength = 10.0;
  // Arrays are used from index 1 here: with two boundaries, boundary 2 is set to the pile length
  // of 10, so the one section ends at the tip.
  pm.pile.SectionBoundaryX[2] = 10.0;
  pm.pile.PropertyPoint[1].Width = pm.pile.PropertyPoint[2].Width = 24.0;
  pm.soil.i_Number_of_Layers = 1;
  pm.soil.i_SoilLayer_py_Type[1] = 13;
  // A layer bottom at 20 lies below the tip at 10, so the single layer covers the whole pile.
  pm.soil.XLayerBottom[1] = 20.0;
  pm.soil.GammaEff[1] = pm.soil.GammaEff[2] = 60.0;
}

std::string echo_of_model(const std::string& stem) {
  const std::string path = ::testing::TempDir() + stem + "_report.txt";
  const std::string messages = ::testing::TempDir() + stem + "_messages.txt";
  report_unit().open(path);
  runtime_unit().open(messages);
  Write_Input_Echo();
  report_unit().close();
  runtime_unit().close();
  // `EXPECT_TRUE` records a failure but lets the function go on to read and return the text.
  EXPECT_TRUE(std::filesystem::exists(path)) << "no report " << path;
  const std::string text = slurp(path);
  std::remove(path.c_str());
  std::remove(messages.c_str());
  return text;
}

}  // namespace kavro::test
