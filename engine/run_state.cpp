#include "engine/run_state.h"

#include <new>
#include <string>
#include <utility>

#include "analysis/fd_solver.h"
#include "analysis/load_cases.h"
#include "base/errors.h"
#include "base/output_unit.h"
#include "engine/kgo.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "report/results_tables.h"
#include "section/axial_capacity.h"
#include "section/elastic_curves.h"
#include "section/moment_curvature.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
#include "section/working_section.h"
#include "soil/py_curve_set.h"
#include "soil/soil_profile.h"

namespace kavro {
namespace {

// Rebuilds a process-wide table in place with its initial values (the tables
// are too large for a temporary on the stack).
template <class T>
void renew(T& t) {
  t.~T();
  new (&t) T();
}

bool g_fresh = false;  // set by assume_fresh_engine_state, spent by the next reset

}  // namespace

void assume_fresh_engine_state() { g_fresh = true; }

void reset_engine_state() {
  if (std::exchange(g_fresh, false)) {
    pm.run.ProgramVersion = kProgramVersion;
    initialise_run_state();
    return;
  }
  reset_problem_model();
  renew(pyset);
  renew(layer_nodes);
  b_AtNode = false;
  renew(case_results);
  renew(sf);
  renew(Mcap);
  renew(axial_areas);
  renew(prestress);
  renew(section_labels);
  Reset_Moment_Curvature_State();  // clears only the curve rows a run filled
  renew(lrfd_thrusts);
  renew(ws);
  renew(fd);
  renew(load_case);
  renew(nodes);
  pm.run.ProgramVersion = kProgramVersion;
  initialise_run_state();
}

// A run that wrote a number that is not finite (NaN or an infinity) has no
// sound result: instead of ending normally or with warnings it stops with
// runtime error 61, naming the file, the line and its text (whose column
// heading or label names the quantity).
void check_finite_output() {
  if (pm.FatalErrorValue != 0) return;
  struct File {
    OutputUnit* unit;
    const char* name;
  };
  for (const File& f : {File{&report_unit(), "output report"}, File{&plot_unit(), "plot output file"},
                        File{&runtime_unit(), "runtime message file"}}) {
    if (f.unit->first_non_finite_line() == 0) continue;
    const std::string where = std::string("It was written to line ") + std::to_string(f.unit->first_non_finite_line()) +
                              " of the " + f.name + ":";
    const std::string text = f.unit->first_non_finite_text();
    for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
      u->blank(2);
      u->put("**** Runtime Error No. 61 ****");
      u->blank();
      u->put("Problem:  A result of this run is not a finite number (NaN or an infinity).");
      u->put(where);
      u->put(text);
      u->blank();
      u->put("Solution:  Values of the input far beyond those of a real pile overflow the computations.");
      u->put("           Check the magnitudes and units of the input values.");
      u->blank();
    }
    stop_runtime_error(kRunErrNotFinite);
    return;
  }
}

}  // namespace kavro
