// TITLE and OPTIONS sections.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/fortran_format.h"
#include "base/output_unit.h"
#include "input/input_errors.h"
#include "input/readers.h"
#include "input/value_checks.h"

namespace kavro::input {

// Defined elsewhere in the namespace; Read_Options passes it the raw, untrimmed unit-system line
// and then returns without reading further OPTIONS lines.
void write_unrecognized_line(const std::string& line256);

namespace {

// Eight significant digits, so a tolerance of 1e-11 prints as "1e-11" and 0.00254 as "0.00254" in
// the expected-value message.
std::string fmt_value(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.8g", v);
  return b;
}

// The eleven YES/NO switches in the order Read_Options reads them. Index k also selects the slot
// in switch_records, so the two arrays must stay parallel.
constexpr std::string_view kSwitchNames[] = {"UseLRFD",          "ComputeKmatrix", "UseTipShear",
                                              "UseSoilMovement",  "UsePYModifiers", "ComputeEIOnly",
                                              "PrintSummaryOnly", "PrintPYCurves",  "ComputeInteraction",
                                              "ComputePushover",  "ComputePileBuckling"};

// The cast to unsigned char keeps characters with the high bit set from reaching toupper as
// negative values.
std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Why a switch line `t` is not "<name> YES" or "<name> NO", when it can be
// told: other case or blanks, or the line of another switch (a line missing
// or added above it).
std::string switch_hint(const std::string& t, const std::string& name) {
  // Blanks are dropped before comparing, so "UseLRFD   yes" and "uselrfd YES" both squeeze to
  // "USELRFDYES" and get the hint about exact spelling.
  std::string squeezed;
  for (char c : t)
    if (c != ' ') squeezed += c;
  const std::string u = upper(squeezed);
  if (u == upper(name + "YES") || u == upper(name + "NO"))
    return "the switch is written exactly " + quoted(name + " YES") + " or " + quoted(name + " NO") +
           ": the name as shown, one blank, YES or NO in upper case.";
  // Matches a line that is a valid YES/NO line of a different switch. For example, while reading
  // ComputeKmatrix, the text "UseLRFD NO" squeezes to "USELRFDNO" and gets the hint that lines are
  // shifted.
  for (std::string_view other : kSwitchNames)
    if (other != name && u.rfind(upper(other), 0) == 0 && (u == upper(other) + "YES" || u == upper(other) + "NO"))
      return "this is the line of the " + std::string(other) + " switch; the OPTIONS lines come in a fixed order, "
             "so a line is missing or added above it.";
  return {};
}

// The records of the switch lines, for messages about what they ask for.
struct SwitchRecord {
  std::string_view name;
  InputRecord record;
};
// One record per switch name, filled as each line is read. A switch not yet reached keeps a
// default InputRecord.
SwitchRecord switch_records[std::size(kSwitchNames)];

// Stores the record of the line just read under its switch name. A name not in kSwitchNames stores
// nothing, and a repeated read overwrites the slot.
void keep_record(std::string_view name) {
  for (std::size_t k = 0; k < std::size(kSwitchNames); ++k)
    if (kSwitchNames[k] == name) switch_records[k] = {name, last_record()};
}

// A YES/NO option line: "<Name> YES" or "<Name> NO". On any other text the
// message goes to the report and the run stops with input error 95.
bool read_yes_no(LineSource& src, std::string_view name, bool& flag, std::string_view message) {
  // Only trailing blanks are trimmed; the comparison is case-sensitive and needs exactly one blank
  // before YES or NO.
  std::string line;
  if (!text_line_ok(src, line, "analysis options")) return false;
  const std::string t = trim_right(line);
  const std::string n(name);
  keep_record(name);
  if (t == n + " YES") {
    flag = true;
  } else if (t == n + " NO") {
    flag = false;
  } else {
    std::string_view item = message;
    // Shortens the message for expect by cutting everything up to " for ". For example,
    // "...Unrecognized command for LRFD analysis option" becomes "LRFD analysis option".
    if (const std::size_t p = item.find(" for "); p != std::string_view::npos) item.remove_prefix(p + 5);
    expect(item, quoted(t), quoted(n + " YES") + " or " + quoted(n + " NO"), switch_hint(t, n));
    report_unit().put(message);
    mirror_to_messages(95, {std::string(message)});
    // The false return after Error_Stop lets each caller in Read_Options return at once.
    Error_Stop("INP00095", 195);
    return false;
  }
  return true;
}

// A switch line (17, 18) that is not exactly "<Name> YES" or "<Name> NO" is
// read as NO, with a warning naming the line.
bool read_switch(LineSource& src, std::string_view name, bool& flag) {
  std::string line;
  if (!text_line_ok(src, line, "analysis options")) return false;
  const std::string t = trim_right(line);
  const std::string n(name);
  keep_record(name);
  // Only the exact YES line turns the switch on. The warning is issued only when the text is not
  // the exact NO line either.
  flag = t == n + " YES";
  if (!flag && t != n + " NO") {
    std::string note = quoted(t) + " is not " + quoted(n + " YES") + " or " + quoted(n + " NO") + "; it was read as NO.";
    if (const std::string h = switch_hint(t, n); !h.empty()) note += " Note: " + h;
    warn_at(kWarnOptionSwitch, last_record(), note);
  }
  return true;
}

// Line 8: columns 9-14 the loading type, columns 15-20 the number of cycles.
// Blanks inside the numeric field are ignored; digits without a decimal
// point are the whole value.
bool read_loading_type(LineSource& src) {
  std::string line;
  if (!text_line_ok(src, line, "analysis options")) return false;
  keep_record("loading type", last_record());
  // Index 8 is column 9, so kind holds columns 9 to 14. The match is case-sensitive: "cyclic"
  // stops the run with error 95.
  const std::string kind = line.substr(8, 6);
  if (kind == "CYCLIC") {
    pm.options.LoadingIsCyclic = true;
  } else if (kind == "STATIC") {
    pm.options.LoadingIsCyclic = false;
  } else {
    expect("loading type option, OPTIONS line 8", quoted(kind) + " in columns 9 to 14",
           "\"CYCLIC\" or \"STATIC\" in columns 9 to 14, the number of cycles in columns 15 to 20");
    report_unit().put("INPUT ERROR - Unrecognized command for loading type option");
    mirror_to_messages(95, {"INPUT ERROR - Unrecognized command for loading type option"});
    Error_Stop("INP00095", 195);
    return false;
  }
  std::string field;
  // Columns 15 to 20 with every blank removed, so "  1 00" becomes "100". An all-blank field sets
  // zero cycles.
  for (char c : line.substr(14, 6))
    if (c != ' ') field += c;
  if (field.empty()) {
    pm.options.NumberOfCycles = 0.0;
    return true;
  }
  // A real field: digits, sign, decimal point and an exponent written with
  // E or D or with its sign alone (1.5+3). Anything else, such as the
  // hexadecimal or "inf" forms that strtod would take, is unreadable.
  std::string number;
  // Rewrites Fortran real forms for strtod. D becomes E, and a sign that follows a digit or point
  // gets an E before it, so "1.5+3" becomes "1.5E+3" (1500) and "2D2" becomes "2E2". A leading
  // sign is left alone.
  for (std::size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c == 'd' || c == 'D') c = 'E';
    if ((c == '+' || c == '-') && i > 0 && (std::isdigit(static_cast<unsigned char>(field[i - 1])) || field[i - 1] == '.'))
      number += 'E';
    number += c;
  }
  char* endp = nullptr;
  const double v = std::strtod(number.c_str(), &endp);
  // Three tests reject the field: a character outside digits, signs, points and E; strtod reading
  // nothing, as with "E5"; or text left over, as with "1.2.3", which stops at the second point.
  if (number.find_first_not_of("0123456789+-.Ee") != std::string::npos || endp == number.c_str() || *endp != '\0') {
    // Builds a BadValue result by hand so read_ok reports this field the same way as a failed list
    // read. The function returns whatever read_ok returns.
    ReadResult r;
    r.status = ReadStatus::BadValue;
    r.line_number = src.line_number();
    r.line = line;
    r.token = field;
    return read_ok(r, "number of cycles of loading (columns 15 to 20)");
  }
  pm.options.NumberOfCycles = v;
  return true;
}

// Writes only to the report unit, mirrors the two lines to the messages, records the expected
// range, then stops the run with error 95.
void iterations_block(int value, std::string_view tail) {
  OutputUnit& rep = report_unit();
  rep.put("***** Input Data Error No. 95 *****");
  rep.blank();
  const std::string problem = "Problem: Input value for iterations limit = " + fmt::I0(value) + std::string(tail);
  const std::string solution = "Solution:  Correct input value to be between 30 and 1000 iterations.";
  rep.put(problem);
  rep.put(solution);
  rep.blank(2);
  mirror_to_messages(95, {problem, solution});
  expect("iteration limit, OPTIONS line 9", fmt::I0(value), "a whole number from 30 to 1000");
  Error_Stop("INP00095", 195);
}

// Unlike the iteration block, this one writes the same lines to both the runtime unit and the
// report unit before stopping.
void tolerance_block(int number, std::string_view a, std::string_view b) {
  const bool us = pm.options.IUNITS == kUnitsUS;
  expect("convergence tolerance, OPTIONS line 11", fmt_value(pm.options.ConvergenceTolerance) + (us ? " in" : " m"),
         us ? "1E-10 to 0.1 in (about 0.00001 in)" : "2.5E-12 to 0.00254 m (about 2.54E-7 m)");
  const std::string h = "**** Input Data Error No. " + fmt::I0(number) + " ****";
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    u->blank();
    u->put(h);
    u->blank();
    u->put(a);
    u->put(b);
    u->blank();
  }
  stop_input_error(number);
}

void increments_block(int number, std::string_view problem, std::string_view solution) {
  expect("number of pile increments, OPTIONS line 12", fmt::I0(pm.options.NumIncrements),
         "a whole number from 40 to 500 (100 or more is better)");
  const std::string h = "**** Input Data Error No. " + fmt::I0(number) + " ****";
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    u->put(h);
    u->blank();
    u->put(problem);
    u->blank();
    u->put(solution);
  }
  stop_input_error(number);
}

// Lower bounds of the tolerance follow the stated limits of the messages
// (1E-10 inches, 2.5E-12 meters), so that the check and its message agree.
constexpr double kTolMinUS = 1.0e-10;
constexpr double kTolMinSI = 2.5e-12;
const double kTolMaxUS = double(0.1f);
constexpr double kTolMaxSI = 0.00254;

bool check_tolerance() {
  const double tol = pm.options.ConvergenceTolerance;
  const char* rec_us = "The recommended value for convergence tolerance is 0.00001 inches.";
  const char* rec_si = "The recommended value for convergence tolerance is 2.54E-7 meters.";
  // Only the US and SI unit systems are checked. With generic units, any tolerance is accepted.
  if (pm.options.IUNITS == kUnitsUS) {
    if (tol < kTolMinUS) {
      tolerance_block(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).", rec_us);
      return false;
    }
    if (tol > kTolMaxUS) {
      tolerance_block(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", rec_us);
      return false;
    }
  } else if (pm.options.IUNITS == kUnitsSI) {
    if (tol < kTolMinSI) {
      tolerance_block(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ", rec_si);
      return false;
    }
    if (tol > kTolMaxSI) {
      tolerance_block(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", rec_si);
      return false;
    }
  }
  return true;
}

}  // namespace

// Gives the line record a switch was read from. It returns an empty InputRecord for an unknown
// name or a switch whose line has not been read yet.
InputRecord option_record(std::string_view name) {
  for (std::size_t k = 0; k < std::size(kSwitchNames); ++k)
    if (kSwitchNames[k] == name) return switch_records[k].record;
  return {};
}

// Titles are stored from index 1. Reading stops at the first line that fails, leaving later titles
// as they were.
void Read_Title(LineSource& src) {
  runtime_unit().put("Reading title data");
  for (int k = 1; k <= kTitleLines; ++k)
    if (!text_line_ok(src, pm.ProblemTitle[k], "title lines")) return;
}

// The OPTIONS lines must come in a fixed order. Each failure returns at once, so options after the
// failing line keep their earlier values.
void Read_Options(LineSource& src) {
  runtime_unit().put("Reading analysis options");
  RunOptions& o = pm.options;
  std::string line, label;

  // 1: unit system
  if (!text_line_ok(src, line, "analysis options")) return;
  const std::string units = trim_right(line);
  // The comparison is exact and case-sensitive after trimming trailing blanks.
  if (units == "Units USCS") {
    o.IUNITS = kUnitsUS;
  } else if (units == "Units SI") {
    o.IUNITS = kUnitsSI;
  } else if (units == "Units GENERAL") {
    o.IUNITS = kUnitsGeneric;
  } else {
    std::string hint;
    const std::string u = upper(units);
    // Hints cover two cases: a correct unit line in the wrong case, or a first line that looks
    // like the section header or the UseLRFD line (the unit line left out).
    if (u == "UNITS USCS" || u == "UNITS SI" || u == "UNITS GENERAL")
      hint = "the unit system is written exactly as shown, in upper case after \"Units \".";
    else if (u == "OPTIONS" || u.rfind("USELRFD", 0) == 0)
      hint = "the first line of OPTIONS is the unit system.";
    expect("unit system, the first line of OPTIONS", quoted(units),
           "\"Units USCS\" (US customary), \"Units SI\" or \"Units GENERAL\" (generic units)", hint);
    write_unrecognized_line(line);
    return;
  }

  // 2 to 7
  if (!read_yes_no(src, "UseLRFD", o.UseLRFD, "INPUT ERROR - Unrecognized command for LRFD analysis option")) return;
  if (!read_yes_no(src, "ComputeKmatrix", o.ComputeKmatrix,
                   "INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option"))
    return;
  if (!read_yes_no(src, "UseTipShear", o.UseTipShear, "INPUT ERROR - Unrecognized command for tip shear option")) return;
  if (!read_yes_no(src, "UseSoilMovement", o.UseSoilMovement,
                   "INPUT ERROR - Unrecognized command for soil movement option"))
    return;
  if (!read_yes_no(src, "UsePYModifiers", o.UsePYModifiers,
                   "INPUT ERROR - Unrecognized command for use of p-y modifiers option"))
    return;
  // The row count follows the switch: one row when p-y modifiers are used, none otherwise.
  pm.data.NumPYModifierRows = o.UsePYModifiers ? 1 : 0;
  bool ei_only = false;
  if (!read_yes_no(src, "ComputeEIOnly", ei_only,
                   "INPUT ERROR - Unrecognized command for compute nonlinear EI only option"))
    return;
  // The ComputeEIOnly switch is not stored as a flag. It only selects the analysis type.
  o.i_Analysis_Type = ei_only ? kAnalysisEIOnly : kAnalysisConventional;

  // 8: loading type and number of cycles
  if (!read_loading_type(src)) return;

  // 9: iteration limit
  if (!read_ok(ListRead(src).text(label, 16).integer(o.MaxIterations).run(), "iteration limit")) return;
  // Limits are inclusive: 30 and 1000 pass, while 29 and 1001 stop the run with error 95.
  if (o.MaxIterations < 30) {
    iterations_block(o.MaxIterations, " and is less than 30 iteractions");
    return;
  }
  if (o.MaxIterations > 1000) {
    iterations_block(o.MaxIterations, " and is more than 1,000 iteractions");
    return;
  }

  // 10: excess-deflection limit
  if (!read_ok(ListRead(src).text(label, 16).real(o.MaxDeflection).run(), "deflection limit")) return;
  // Every head deflection is compared with the limit: one of zero or less
  // would stop every load case at its first iteration.
  if (!value_ok(kErrDeflectionLimit, last_record(), "deflection limit (MaxDefl, OPTIONS line 10)", o.MaxDeflection,
                InputUnit::Deflection, more_than(0.0),
                "Give the pile-head deflection at which the analysis stops (typically a few inches or 0.1 m)."))
    return;

  // 11: convergence tolerance
  if (!read_ok(ListRead(src).text(label, 16).real(o.ConvergenceTolerance).run(), "convergence tolerance")) return;
  if (!check_tolerance()) return;

  // 12: number of pile increments
  if (!read_ok(ListRead(src).text(label, 16).integer(o.NumIncrements).run(), "number of pile increments")) return;
  // The messages state the bounds as 40 and 500. Error 55 is for too few increments and 56 for too
  // many.
  if (o.NumIncrements < kMinIncrements) {
    increments_block(55, "Problem:  The number of pile increments is less than 40.",
                     "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.");
    return;
  }
  if (o.NumIncrements > kMaxIncrements) {
    increments_block(56, "Problem:  The number of pile increments is more than 500.",
                     "Solution: Limit the number of pile increments to 500 or less.");
    return;
  }

  // 13, 14
  if (!read_yes_no(src, "PrintSummaryOnly", o.PrintSummaryOnly,
                   "INPUT ERROR - Unrecognized command for print summary only option"))
    return;
  // The print increment is read with no range check.
  if (!read_ok(ListRead(src).text(label, 16).integer(o.PrintIncrement).run(), "print increment")) return;

  // 15
  if (!read_yes_no(src, "PrintPYCurves", o.PrintPYCurves,
                   "INPUT ERROR - Unrecognized command for p-y curve output depths option"))
    return;
  // An integer copy of the flag, 1 or 0.
  o.PrintPYCurvesInt = o.PrintPYCurves ? 1 : 0;

  // 16 and 16a
  if (!read_yes_no(src, "ComputeInteraction", o.ComputeInteraction,
                   "INPUT ERROR - Unrecognized command for compute interaction option"))
    return;
  // The code line is present only after "ComputeInteraction YES". It has an 11-character label,
  // then an 11-character code matched case-sensitively to 1, 2 or 3.
  if (o.ComputeInteraction) {
    std::string code;
    if (!read_ok(ListRead(src).text(label, 11).text(code, 11).run(), "interaction code")) return;
    const std::string c = trim_right(code);
    if (c == "AASHTO") {
      o.InteractionCode = 1;
    } else if (c == "ACI318") {
      o.InteractionCode = 2;
    } else if (c == "Eurocode2") {
      o.InteractionCode = 3;
    } else {
      expect("interaction code, the line after \"ComputeInteraction YES\"", quoted(c),
             "a label and one of \"AASHTO\", \"ACI318\", \"Eurocode2\"");
      report_unit().put("INPUT ERROR - Unrecognized command for interaction code option");
      mirror_to_messages(95, {"INPUT ERROR - Unrecognized command for interaction code option"});
      Error_Stop("INP00095", 195);
      return;
    }
  }

  // 17, 18: any text but the exact YES line leaves the analysis off.
  if (!read_switch(src, "ComputePushover", o.ComputePushover)) return;
  // These last two switches only warn on bad text and fall back to NO, so a malformed line here
  // never stops the run.
  if (!read_switch(src, "ComputePileBuckling", o.ComputePileBuckling)) return;
}

}  // namespace kavro::input
