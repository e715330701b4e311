// The run sequence of one analysis.
#include "engine/kgo.h"

#include <algorithm>

#include "analysis/analysis_modes.h"
#include "analysis/load_cases.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "base/warnings.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "input/input_errors.h"
#include "input/list_reader.h"
#include "input/readers.h"
#include "model/problem_model.h"
#include "report/header_echo.h"
#include "report/results_tables.h"
#include "section/section_driver.h"

namespace kavro {
namespace {

void write_section_heading() {
  OutputUnit& rep = report_unit();
  rep.blank();
  rep.put(std::string(80, '-'));
  rep.put("    Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  rep.put(std::string(80, '-'));
  rep.blank();
  if (pm.options.ComputeInteraction)
    rep.put("Axial thrust force values were determined from input values");
  else if (pm.options.UseLRFD && pm.options.i_Analysis_Type != kAnalysisEIOnly)
    rep.put("Axial thrust force values were determined from LRFD load combinations");
  else
    rep.put("Axial thrust force values were determined from pile-head loading conditions");
}

// Bending stiffness of every section, with its progress lines and headings.
// `what` is "EI only section " or "section ".
// With `curves` false (the check of the input) each section stops after its
// capacities and thrust checks.
void compute_sections(const char* what, bool curves = true) {
  for (int n = 1; n <= pm.pile.NumSections; ++n) {
    runtime_unit().line().text("Start computing nonlinear bending stiffness of ").text(what).i0(n).end();
    if (n == 1) {
      write_section_heading();
      report_unit().line().text("Number of Pile Sections Analyzed = ").i0(pm.pile.NumSections).end();
    }
    report_unit().line().text("Pile Section No. ").i0(n).text(":").end();
    report_unit().put(std::string(19, '-'));
    Section_Driver(n, curves);
    if (stopped()) return;
    runtime_unit().line().text("Completed computing nonlinear bending stiffness of ").text(what).i0(n).end();
  }
}

// The first token of the input file, read as a 7-character text.
void read_header(input::LineSource& src) {
  std::string token;
  input::ReadResult r = input::ListRead(src).text(token, 7).run();
  pm.run.InputHeader = r.ok() ? token : std::string("3      ");
}

// A displacement-controlled head that stopped on the iteration limit still
// gets its results written before the run ends. The run has stopped already,
// so nothing that can stop it again (and replace its error) is started: no
// p-y curves at the output depths (record 6 says none, keeping the plot file
// in order) and no deflection-versus-length series.
void write_stopped_load_case(int k) {
  if (k == 1) Plot_Line_6_None();
  Write_Load_Case_Results(k);
  Plot_Line_11_None(k);
  runtime_unit().line().text("Completed Analysis for Load Case ").i0(k).end();
  runtime_unit().blank();
}

// A pile response needs a pile: without sections the pile length is zero
// and the difference equations have no spacing. Checked by the run before
// its analysis and by the check of the input alike.
bool pile_present() {
  if (pm.options.i_Analysis_Type == kAnalysisEIOnly) return true;
  const int cases = pm.options.UseLRFD ? pm.lrfd.NumLRFDCombinations : pm.loads.NumLoadCases;
  if (cases > 0 && !(pm.pile.PileLength > 0.0)) {
    input::input_error_block(input::kErrNoPile,
                             {"Problem:  Load cases are given but the pile has no sections (its length is zero).",
                              "Solution: Describe the pile in a SECTIONS section of the input file."});
    return false;
  }
  return true;
}

// The steps of a conventional analysis before its load cases: layer
// boundaries, discretisation and the sections' bending stiffness (with
// `curves` false, their capacities and thrust checks only).
void prepare_pile(bool curves) {
  SoilLayers& s = pm.soil;
  // Layer boundaries from the top of layer 1 down.
  for (int k = 1; k <= s.i_Number_of_Layers && k < kMaxLayerBoundaries; ++k) s.XLayerTop[k + 1] = s.XLayerBottom[k];
  s.XLayerTop[1] = s.GroundSurfaceDepth;

  Plot_Line_2();
  if (pm.run.InputHeader == "KAVROP6") convert_us_customary();

  if (!pile_present()) return;

  // Pile stations.
  const int n = pm.options.NumIncrements;
  pm.NumNodes = n + 1;
  pm.IncrementLength = n > 0 ? pm.pile.PileLength / n : 0.0;
  for (int i = 0; i <= n && i <= kMaxIncrements; ++i) pm.PileStation[i] = i * pm.IncrementLength;
  if (n >= 0 && n <= kMaxIncrements) pm.PileStation[n] = pm.pile.PileLength;

  if (pm.options.i_Analysis_Type == kAnalysisConventional && pm.pile.NumSections > 0) compute_sections("section ", curves);
}

// The number of load cases the analysis runs.
int load_case_count() { return pm.options.UseLRFD ? pm.lrfd.NumLRFDCombinations : pm.loads.NumLoadCases; }

// The check of the input past the echo: the run's own steps up to its first
// iteration (unit conversion, LRFD factoring, discretisation, the sections'
// capacities and thrust checks, and for every load case the node table, the
// layers' nodes, the starting soil moduli and the first p-y sweep), so that
// every stop these make on the data is met here with the run's number and
// message. No curve is computed and no load case is iterated.
void check_to_first_iteration() {
  if (pm.options.i_Analysis_Type == kAnalysisEIOnly) {
    Plot_Line_2();
    compute_sections("EI only section ", false);
    return;
  }
  prepare_pile(false);
  if (stopped()) return;
  // As the load cases of the run: no p-y curves printed while they are
  // prepared, and the LRFD combinations counted as load cases.
  const int count = load_case_count();
  if (pm.options.UseLRFD) pm.loads.NumLoadCases = count;
  pm.options.PrintPYCurvesInt = 0;
  for (int k = 1; k <= std::min(count, kMaxLoadCases); ++k) {
    Prepare_Solution(pm.pile.PileLength, pm.options.UseLRFD ? k : 0);
    if (stopped()) return;
  }
}

void conventional_analysis() {
  prepare_pile(true);
  if (stopped()) return;

  const int saved_py = pm.options.PrintPYCurvesInt;
  pm.options.PrintPYCurvesInt = 0;
  int count = pm.loads.NumLoadCases;
  if (pm.options.UseLRFD) {
    count = pm.lrfd.NumLRFDCombinations;
    pm.loads.NumLoadCases = count;
  }
  for (int k = 1; k <= count; ++k) {
    Run_Load_Case(k);
    if (load_case.results_due) write_stopped_load_case(k);
    if (stopped()) return;
    if (k == 1) {
      if (saved_py != 0)
        PY_Curves_At_Output_Depths();
      else
        Plot_Line_6_None();
      if (stopped()) return;
    }
    Write_Load_Case_Results(k);
    if (stopped()) return;
    if (!pm.options.UseLRFD && k <= kMaxLoadCases && pm.loads.ComputeYtopVsLength[k]) {
      runtime_unit().blank();
      runtime_unit().line().text("Computing top deflection vs. pile embedment length for load case ").i0(k).text(".").end();
      Ytop_Vs_Length(k);
    } else {
      Plot_Line_11_None(k);
    }
    if (stopped()) return;
    runtime_unit().line().text("Completed Analysis for Load Case ").i0(k).end();
    runtime_unit().blank();
  }
  pm.options.PrintPYCurvesInt = saved_py;

  Write_Results_Summaries();
  if (stopped()) return;
  runtime_unit().put("Completed Analysis of All Pile Loading Cases");
  runtime_unit().blank();

  if (pm.options.ComputeKmatrix) {
    const int type = pm.loads.LoadType[1];
    const double v1 = pm.loads.LoadValue1[1], v2 = pm.loads.LoadValue2[1], p = pm.loads.AxialThrust[1];
    runtime_unit().put("Computing pile-head stiffness matrix components.");
    runtime_unit().blank();
    Compute_Stiffness_Matrix();
    pm.loads.LoadType[1] = type;
    pm.loads.LoadValue1[1] = v1;
    pm.loads.LoadValue2[1] = v2;
    pm.loads.AxialThrust[1] = p;
    if (stopped()) return;
  }
  if (pm.options.ComputePushover)
    Run_Pushover();
  else
    Plot_Line_16_None();
  if (stopped()) return;
  if (pm.options.ComputePileBuckling)
    Run_Buckling();
  else
    Plot_Line_18_None();
}

}  // namespace

// The header, the input, the report's banner and the input echo with its
// checks, then the conversion of the model to computation units: the common
// start of the run, of the check of the input and of a pile analysed many
// times (engine/pile_model).
void read_echo_and_convert(input::LineSource& src) {
  read_header(src);
  if (pm.run.InputHeader != "KAVROP7") {
    // Only files written for this engine are read: any other first token
    // would leave the problem model as initialised and analyse nothing sound.
    input::input_error_block(input::kErrHeader,
                             {"The input data file does not begin with the header KAVROP7.",
                              "The first item of the file is \"" + input::trim_right(pm.run.InputHeader) + "\"."});
    return;
  }
  input::Read_Input_File(src);
  if (stopped()) return;
  runtime_unit().put("Input of data completed");

  if (pm.options.IUNITS == kUnitsUS) pm.run.b_UnitsConverted = false;
  if (pm.options.IUNITS == kUnitsSI) pm.run.b_UnitsConverted = true;
  set_unit_labels();

  Write_Report_Banner();
  if (stopped()) return;
  Write_Date_Time();
  Plot_Line_1();
  {
    // The echo's input errors name the line of the item they refuse.
    input::LocatingErrors locating(false);
    Write_Input_Echo();
  }
  if (stopped()) return;
  if (pm.options.IUNITS == kUnitsUS)
    convert_us_customary();
  else
    convert_si();
}

namespace {

// The run up to and including the input echo, or the whole run when
// `analyse` is set.
void run(input::LineSource& src, bool analyse) {
  Open_Run_Files(src);
  if (stopped()) return;

  read_echo_and_convert(src);
  if (stopped()) return;

  // The loads are factored for the analysis of the pile only: a run of the
  // bending properties alone takes its thrusts from the input, as its echo
  // shows them (the LRFD loading echo is not printed for it).
  if (pm.options.UseLRFD && pm.options.i_Analysis_Type != kAnalysisEIOnly) {
    Prepare_LRFD_Analysis();
    if (stopped()) return;
  }

  if (!analyse) {
    // The check keeps no report: the steps past the echo write theirs to
    // no file, and their messages reach the runtime message file.
    report_unit().mute(true);
    check_to_first_iteration();
    report_unit().mute(false);
    return;
  }
  if (pm.options.i_Analysis_Type == kAnalysisEIOnly) {
    Plot_Line_2();
    compute_sections("EI only section ");
    return;
  }
  conventional_analysis();
}

// `analyse` is false for the check of the input, which keeps no report: its
// warning line does not send the reader to one.
void write_ending(bool analyse) {
  const int v = pm.FatalErrorValue;
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    if (v >= 100 && v <= 199) {
      u->blank();
      u->line().text("The analysis ended due to input error No. ").i0(v - 100).text(".").end();
      u->blank();
    } else if (v >= 200 && v <= 299) {
      u->blank();
      u->line().text("The analysis ended due to runtime error No. ").i0(v - 200).text(".").end();
      u->blank();
    }
  }
  if (any_warning_registered()) {
    OutputUnit& m = runtime_unit();
    m.blank(2);
    m.put(analyse ? "The analysis ended with one or more warning messages. See the output report file for more details."
                  : "The check of the input ended with one or more warning messages.");
    m.blank(2);
    Write_Warning_Summary();
  }
  if (v == 0) {
    for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
      u->blank();
      u->put("The analysis ended normally. ");
    }
  }
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

int32_t run_entry(int32_t version, bool analyse) {
  pm.run.ProgramVersion = kProgramVersion;
  if (version != kInterfaceVersion) return kWrongVersionStatus;

  reset_engine_state();
  Reset_Warning_Registry();
  clear_write_failure();

  input::LineSource src;
  run(src, analyse);
  check_finite_output();
  write_ending(analyse);
  Close_Run_Files(src);

  if (pm.FatalErrorValue > 0) return pm.FatalErrorValue;
  return warning_run_status();
}

}  // namespace
}  // namespace kavro

extern "C" int32_t KGO(int32_t version) { return kavro::run_entry(version, true); }

extern "C" int32_t KCHECK(int32_t version) { return kavro::run_entry(version, false); }
