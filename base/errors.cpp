/*
 * Builds message codes from error values and ends the run on a fatal error. Error_Stop lets an
 * optional registered hook add lines for input errors, writes the termination lines to the report
 * unit, then records the value in pm.FatalErrorValue, which stopped() tests. stop_not_available
 * writes its block to both units before stopping.
 */
#include "base/errors.h"

#include <cstdio>

#include "base/output_unit.h"

namespace kavro {

// For example, 125 gives "INP00025" and 203 gives "RUN00003"; any value outside 100..299 keeps its
// whole number, so 999 gives "RUN00999".
std::string message_code(int value) {
  char buf[16];
  if (value >= 100 && value < 200)
    std::snprintf(buf, sizeof buf, "INP%05d", value - 100);
  else if (value >= 200 && value < 300)
    std::snprintf(buf, sizeof buf, "RUN%05d", value - 200);
  else
    std::snprintf(buf, sizeof buf, "RUN%05d", value);
  return buf;
}

namespace {
InputStopHook g_input_stop_hook = nullptr;
}  // namespace

void set_input_stop_hook(InputStopHook hook) { g_input_stop_hook = hook; }

void Error_Stop(std::string_view code, int value) {
  // The hook runs first, so the lines that locate the input error come before the termination
  // lines.
  if (value >= 100 && value <= 199 && g_input_stop_hook) g_input_stop_hook(value);
  OutputUnit& rep = report_unit();
  // A value of zero or below writes no termination line.
  if (value >= 1 && value <= 199) {
    rep.blank(2);
    rep.line().text("Kavro ended prematurely due to input error number ").text(code).end();
  } else if (value >= 200) {
    rep.blank(2);
    rep.line().text("Kavro ended prematurely due to runtime error number ").text(code).end();
  }
  if (value == 125) {
    rep.blank();
    rep.put("**** Input Data Error No. 25 ****");
    rep.blank();
    rep.put("Length of input file is 0 bytes.  No analysis can be performed.");
  }
  pm.FatalErrorValue = value;
}

void stop_not_available(std::string_view what) {
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank();
    u->line().text("**** Runtime Error No. ").i0(kRunErrNotAvailable).text(" ****").end();
    u->blank();
    u->line().text("The ").text(what).text(" is not available in this version of Kavro.").end();
    u->put("The results written before this message are complete; no further analysis was made.");
  }
  // Value 298, code "RUN00098".
  stop_runtime_error(kRunErrNotAvailable);
}

}  // namespace kavro
