// The in-memory single-pile model of a group analysis: the run sequence of
// KGO up to the section analysis, then one solution series per head
// condition.
#include "engine/pile_model.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "analysis/analysis_modes.h"
#include "analysis/load_cases.h"
#include "analysis/mode_support.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "base/warnings.h"
#include "engine/kgo.h"
#include "engine/run_state.h"
#include "input/input_errors.h"
#include "input/list_reader.h"
#include "input/readers.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "report/header_echo.h"
#include "section/section_driver.h"

namespace kavro {
namespace {

struct LoadedModel {
  bool loaded = false;
  bool warned = false;
  std::string messages_path;
  input::LineSource src;
  // The deck's own p-y modification table, restored before each setting.
  int rows = 0;
  Indexed<double, kMaxPYModifierRows> X, P, Y;
  double ground_slope = 0;
};
LoadedModel model;

// The lines of the error block the run wrote to its message file: from the
// first line that opens a block ("****" or a dashed heading) to the end,
// without empty lines.
std::string error_block(const std::string& path) {
  std::ifstream in(path);
  std::string line, text;
  bool inside = false;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!inside && line.find("****") != std::string::npos) inside = true;
    if (!inside || line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// Multiplies the p-multipliers of every depth by f: rows above, inside and
// below the deck's own table, with steps at its ends so that the deck's
// values and the value 1 outside its range are each scaled. False when the
// table has no room for the four rows this takes.
bool scale_p_multipliers(double f) {
  AnalysisData& d = pm.data;
  const double big = 1e30;
  const int n = d.NumPYModifierRows < 2 ? 0 : d.NumPYModifierRows;
  if (n == 0) {
    d.NumPYModifierRows = 2;
    d.PMultiplierX[1] = -big, d.PMultiplier[1] = f, d.YMultiplier[1] = 1.0;
    d.PMultiplierX[2] = big, d.PMultiplier[2] = f, d.YMultiplier[2] = 1.0;
    return true;
  }
  if (n + 4 > kMaxPYModifierRows) return false;
  for (int k = n; k >= 1; --k) {  // rows 1..n move to 3..n+2
    d.PMultiplierX[k + 2] = d.PMultiplierX[k];
    d.PMultiplier[k + 2] = f * d.PMultiplier[k];
    d.YMultiplier[k + 2] = d.YMultiplier[k];
  }
  const double top = d.PMultiplierX[3], bottom = d.PMultiplierX[n + 2];
  d.PMultiplierX[1] = -big, d.PMultiplier[1] = f, d.YMultiplier[1] = 1.0;
  d.PMultiplierX[2] = top, d.PMultiplier[2] = f, d.YMultiplier[2] = 1.0;
  d.PMultiplierX[n + 3] = std::nextafter(bottom, big), d.PMultiplier[n + 3] = f, d.YMultiplier[n + 3] = 1.0;
  d.PMultiplierX[n + 4] = big, d.PMultiplier[n + 4] = f, d.YMultiplier[n + 4] = 1.0;
  d.NumPYModifierRows = n + 4;
  return true;
}

bool open_files(const std::string& deck, const std::string& stem) {
  RunItems& run = pm.run;
  run.InputFileName = deck;
  run.ReportFileName = stem + ".report";
  run.PlotFileName = stem + ".plot";
  run.RuntimeFileName = stem + ".messages";
  model.messages_path = run.RuntimeFileName;
  if (!runtime_unit().open(run.RuntimeFileName) || !report_unit().open(run.ReportFileName) ||
      !plot_unit().open(run.PlotFileName))
    return false;
  return model.src.open(deck);
}

// Reading, echo, conversion and section analysis of the deck.
void read_model(std::string& refusal) {
  read_echo_and_convert(model.src);
  if (stopped()) return;
  if (pm.options.i_Analysis_Type != kAnalysisConventional || !(pm.pile.PileLength > 0.0)) {
    refusal = "the deck does not describe a pile response analysis (it needs pile sections and ComputeEIOnly NO)";
    return;
  }
  // The loads of a group come from the cap: the deck's LRFD data are not used.
  pm.options.UseLRFD = false;
  SoilLayers& s = pm.soil;
  for (int k = 1; k <= s.i_Number_of_Layers && k < kMaxLayerBoundaries; ++k) s.XLayerTop[k + 1] = s.XLayerBottom[k];
  s.XLayerTop[1] = s.GroundSurfaceDepth;
  Plot_Line_2();
  const int n = pm.options.NumIncrements;
  pm.NumNodes = n + 1;
  pm.IncrementLength = n > 0 ? pm.pile.PileLength / n : 0.0;
  for (int i = 0; i <= n && i <= kMaxIncrements; ++i) pm.PileStation[i] = i * pm.IncrementLength;
  if (n >= 0 && n <= kMaxIncrements) pm.PileStation[n] = pm.pile.PileLength;
  for (int k = 1; k <= pm.pile.NumSections; ++k) {
    report_unit().line().text("Pile Section No. ").i0(k).text(":").end();
    report_unit().put(std::string(19, '-'));
    Section_Driver(k);
    if (stopped()) return;
  }
  model.rows = pm.data.NumPYModifierRows;
  model.X = pm.data.PMultiplierX;
  model.P = pm.data.PMultiplier;
  model.Y = pm.data.YMultiplier;
  model.ground_slope = pm.data.GroundSlopeAngle;
}

}  // namespace

int Load_Pile_Model(const std::string& deck_path, const std::string& files_stem, std::string& message) {
  Close_Pile_Model();
  message.clear();
  pm.run.ProgramVersion = kProgramVersion;
  reset_engine_state();
  Reset_Warning_Registry();
  if (!open_files(deck_path, files_stem)) {
    Close_Pile_Model();
    message = "cannot read the deck \"" + deck_path + "\" or write the files \"" + files_stem + ".*\"";
    return 218;
  }
  std::string refusal;
  read_model(refusal);
  check_finite_output();
  model.warned = any_warning_registered();
  if (!refusal.empty() && pm.FatalErrorValue == 0) {
    Close_Pile_Model();
    message = refusal;
    return kPileModelRefused;
  }
  if (pm.FatalErrorValue > 0) {
    const int status = pm.FatalErrorValue;
    Close_Pile_Model();
    message = error_block(model.messages_path);
    if (message.empty()) message = "the deck stopped with status " + std::to_string(status);
    return status;
  }
  model.loaded = true;
  return 0;
}

void Close_Pile_Model() {
  if (model.src.is_open()) model.src.close();
  report_unit().close();
  plot_unit().close();
  runtime_unit().close();
  model.loaded = false;
}

bool Pile_Model_Warned() { return model.warned || any_warning_registered(); }

double Pile_Model_Head_Width() { return PileWidthAtX(0.0); }
double Pile_Model_Length() { return pm.pile.PileLength; }
int Pile_Model_Units() { return pm.options.IUNITS; }

std::vector<double> Pile_Model_Table_Thrusts() {
  std::vector<double> t;
  bool tabulated = false;
  for (int k = 1; k <= pm.pile.NumSections && k <= kMaxSections; ++k)
    tabulated = tabulated || pm.pile.Section[k].SectionType != 11;
  if (!tabulated) return t;
  const double unit = pm.options.IUNITS == kUnitsUS ? 1000.0 : 1.0;  // the list holds kips in US customary runs
  for (int j = 1; j <= pm.loads.NumEIThrusts && j <= kMaxEIThrusts; ++j) t.push_back(pm.loads.EIThrustList[j] * unit);
  return t;
}
double Pile_Model_Tolerance() { return fn_Convergence_Tolerance(); }

PileHeadAnswer Analyse_Pile_Head(double y, double slope, bool fixed, double Q, const PileSetting& setting,
                                 PileProfiles* profiles) {
  PileHeadAnswer a;
  if (!model.loaded) {
    a.message = "no pile model is loaded";
    return a;
  }
  AnalysisData& d = pm.data;
  d.NumPYModifierRows = model.rows;
  d.PMultiplierX = model.X;
  d.PMultiplier = model.P;
  d.YMultiplier = model.Y;
  if (setting.p_multiplier != 1.0 && !scale_p_multipliers(setting.p_multiplier)) {
    a.message = "the deck's table of p-y modification factors has " + std::to_string(model.rows) +
                " rows; a pile's own p-multiplier needs four more of the " + std::to_string(kMaxPYModifierRows);
    return a;
  }
  d.BatterAngle = setting.batter;
  d.EffectiveSlopeAngle = model.ground_slope - setting.batter;
  const HeadCondition hc = fixed ? HeadCondition{5, y, slope, Q} : HeadCondition{4, y, 0.0, Q};
  auto fail = [&](const std::string& why) {
    a.ok = false;
    a.message = why;
    // The model stays usable for the next head condition.
    pm.FatalErrorValue = 0;
    return a;
  };
  Prepare_Solution(pm.pile.PileLength);
  if (stopped()) return fail("the pile's node table could not be prepared (status " + std::to_string(pm.FatalErrorValue) + ")");
  const IterationResult r = Iterate_Solution(hc, {0, false});
  a.iterations = r.iterations;
  if (stopped()) return fail("the analysis stopped (status " + std::to_string(pm.FatalErrorValue) + ")");
  switch (r.end) {
    case IterationEnd::Converged:
      if (Beyond_Deflection_Limit()) return fail("the head deflection reached the deck's deflection limit");
      break;
    case IterationEnd::IterationLimit:
      return fail("the pile's analysis did not converge within " + std::to_string(r.iterations) + " iterations");
    case IterationEnd::ExcessDeflection:
      return fail("the head deflection reached the deck's deflection limit");
    case IterationEnd::NotANumber:
      return fail("the pile's deflections ceased to be numbers");
    case IterationEnd::Stopped:
      return fail("the analysis stopped");
  }
  Compute_Node_Results(hc);
  const PileEquilibrium e = Check_Pile_Equilibrium(hc);
  if (!e.balanced()) return fail("the pile's solution does not satisfy the equilibrium of the whole pile");
  // Head shear of the difference equations: the central difference at the
  // head, with the correction for a node 2 of its own stiffness; this is the
  // shear the soil reactions, the distributed load and the tip shear balance.
  const DeflectionArray& Y = nodes.y;
  const double h = nodes.h, R1 = nodes.EI[1], R2 = nodes.EI[2];
  double V = Q * (Y[2] - Y[0]) / (2.0 * h) + R1 * (Y[3] - 2.0 * Y[2] + 2.0 * Y[0] - Y[-1]) / (2.0 * h * h * h);
  if (R2 != 0.0) V += nodes.M[2] * (1.0 - R1 / R2) / (2.0 * h);
  a.shear = V;
  a.moment = fixed ? nodes.M[1] : 0.0;
  a.deflection = Y[1];
  a.slope = fixed ? slope : nodes.S[1];
  int km = 1;
  for (int m = 2; m <= nodes.NumNodes; ++m)
    if (std::fabs(nodes.M[m]) > std::fabs(nodes.M[km])) km = m;
  a.max_moment = nodes.M[km];
  a.max_moment_depth = nodes.x[km];
  if (profiles) {
    *profiles = PileProfiles{};
    for (int m = 1; m <= nodes.NumNodes; ++m) {
      profiles->depth.push_back(nodes.x[m]);
      profiles->deflection.push_back(Y[m]);
      profiles->moment.push_back(nodes.M[m]);
      profiles->shear.push_back(m == 1 ? V : nodes.V[m]);
      profiles->soil_reaction.push_back(nodes.p[m]);
    }
  }
  a.ok = true;
  return a;
}

}  // namespace kavro
