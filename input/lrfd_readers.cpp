// LRFD LOADS and LRFD FACTORS AND CASES: the unfactored loading groups with
// their distributed loads, and the factored load combinations.
#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/fortran_format.h"
#include "base/output_unit.h"
#include "input/geometry_checks.h"
#include "input/input_errors.h"
#include "input/loading_lines.h"
#include "input/readers.h"
#include "model/problem_model.h"

namespace kavro::input {

// Writes a numbered error block to the report: two blank lines, the heading, a blank line, then
// each given line, with an empty string giving a blank line. It then mirrors the same lines to the
// messages and stops the input with that number.
void lrfd_error_block(int number, std::initializer_list<std::string> lines) {
  OutputUnit& rep = report_unit();
  rep.blank(2);
  rep.put("***** Input Data Error No. " + fmt::I0(number) + " *****");
  rep.blank();
  for (const std::string& l : lines) {
    if (l.empty())
      rep.blank();
    else
      rep.put(l);
  }
  rep.blank(2);
  // The lines are copied into a vector as given, empty strings included.
  mirror_to_messages(number, std::vector<std::string>(lines));
  stop_input_error(number);
}

namespace {

// Whole numbers as message text, so the error lines below can join them with `+`.
std::string num(long long v) { return fmt::I0(v); }

// The largest value the F7.2 factor table can print: 9999.99 takes all seven characters.
constexpr double kMaxLRFDFactor = 9999.99;
// The name of load type t sits at index t - 1.
const char* const kLoadTypeNames[] = {"dead load", "live load", "earthquake", "impact load", "wind load",
                                      "water load", "ice load", "horizontal soil", "live roof", "rain load",
                                      "snow load", "temperature", "special"};

}  // namespace

void Read_LRFD_Loads(LineSource& src) {
  runtime_unit().put("Reading LRFD unfactored load data");
  LRFDData& d = pm.lrfd;

  int count = 0;
  if (!read_int_line(src, count, "number of LRFD loads")) return;
  // A count outside 1 to kMaxLRFDLoads stops with error 98 before anything is stored.
  if (count < 1 || count > kMaxLRFDLoads) {
    expect("number of LRFD loads", num(count), "a whole number from 1 to 100");
    lrfd_error_block(98, {"Number of LRFD loads specified is " + num(count),
                          "This is outside of the valid range to 1 to 100"});
    return;
  }
  d.NumLRFDLoads = count;

  for (int j = 1; j <= count; ++j) {
    // The load number, type and point count go into locals and are stored only after their checks.
    // Shear, moment and axial force go straight into load j.
    int n = 0, type = 0, points = 0;
    if (!read_ok(ListRead(src)
                     .integer(n)
                     .integer(type)
                     .real(d.LRFDShear[j])
                     .real(d.LRFDMoment[j])
                     .real(d.LRFDAxial[j])
                     .integer(points)
                     .run(),
                 "LRFD load line"))
      return;
    // The numbering is checked first because a wrong count of distributed-load lines shifts every
    // later line. For example, load 1 declares 2 points but has 3 point lines; the third, numbered
    // 3, is then read as load 2, so n = 3 fails here with error 97.
    if (n != j) {
      expect("number of LRFD load " + num(j), num(n), num(j) + " (the loads are numbered 1, 2, 3, ... in order)",
             j > 1 ? "a distributed-load line missing or added under load " + num(j - 1) +
                         " above moves this line too."
                   : std::string{});
      lrfd_error_block(97, {"Input appears to be out-of-order for LRFD loading",
                            "Input load number is " + num(n) + " and the expected load number is " + num(j)});
      return;
    }
    // 0 means no distributed load, and a distribution needs at least two points. For example,
    // points = 1 stops with error 95.
    if (points != 0 && (points < 2 || points > kMaxLRFDDistPoints)) {
      expect("number of distributed-load points of LRFD load " + num(j) + " (its last value)", num(points),
             "0, or a whole number from 2 to " + num(kMaxLRFDDistPoints));
      lrfd_error_block(95, {"Number of distributed load points for LRFD load number " + num(j) +
                                " is outside of the valid range of 0 or 2 to 100.",
                            "", "The input number of distributed load points is " + num(points)});
      return;
    }
    // The type is checked after the numbering and the point count, so a line that is wrong in
    // several ways reports the first of these.
    if (type < 1 || type > kLRFDLoadTypes) {
      expect("load type of LRFD load " + num(j) + " (its second value)", num(type),
             "a whole number from 1 (dead load) to 13 (special)");
      input_error_block(kErrLRFDLoadType,
                        {"The load type of LRFD load number " + num(j) + " is " + num(type) + ".",
                         "LRFD load types are numbered 1 to 13."});
      return;
    }
    d.LRFDLoadType[j] = type;
    d.NumLRFDDistPoints[j] = points;

    // The point lines of load j follow its load line directly; a read or check failure returns at
    // once.
    for (int k = 1; k <= points; ++k) {
      int m = 0;
      const ReadResult line = ListRead(src).integer(m).real(d.LRFDDistX[j][k]).real(d.LRFDDistLoad[j][k]).run();
      if (!read_ok(line, "LRFD distributed load point")) return;
      // The depth is checked before the point number, so a misnumbered line with an out-of-range
      // depth reports the depth.
      if (!magnitude_ok(d.LRFDDistX[j][k], Quantity::Length,
                        "depth of distributed-load point " + num(k) + " of LRFD load " + num(j), line.first_line_number,
                        line.first_line))
        return;
      if (m != k) {
        expect("number of distributed-load point " + num(k) + " of LRFD load " + num(j), num(m),
               num(k) + " (the points are numbered 1, 2, 3, ... in order)");
        lrfd_error_block(96, {"Input appears to be out-of-order for LRFD distributed load " + num(j), "",
                              "Input distributed load point is " + num(m),
                              " and the expected point number is " + num(k)});
        return;
      }
    }
  }
}

void Read_LRFD_Factors_And_Cases(LineSource& src) {
  runtime_unit().put("Reading LRFD load and resistance factor data ");
  LRFDData& d = pm.lrfd;

  int count = 0;
  if (!read_int_line(src, count, "number of LRFD load combinations")) return;
  if (count < 1 || count > kMaxLRFDCombinations) {
    expect("number of LRFD load combinations", num(count), "a whole number from 1 to 100");
    lrfd_error_block(94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                          "Number of LRFD load combinations input is " + num(count)});
    return;
  }
  d.NumLRFDCombinations = count;

  // Each combination is a list read of the combination number, kLRFDLoadTypes load factors, then
  // the moment and shear resistance factors. It may span several records, and a name line follows
  // it.
  for (int i = 1; i <= count; ++i) {
    int n = 0;
    ListRead line(src);
    line.integer(n);
    for (int t = 1; t <= kLRFDLoadTypes; ++t) line.real(d.LRFDFactor[i][t]);
    line.real(d.LRFDResistanceFactorM[i]).real(d.LRFDResistanceFactorV[i]);
    if (!read_ok(line.run(), "LRFD load and resistance factors")) return;
    // Taken before the name line is read, so every check below points at the factors' record, not
    // at the name.
    const InputRecord factors = last_record();
    keep_record("LRFD combination " + num(i), factors);
    // The factor table prints each factor as F7.2: a larger one would print
    // as asterisks (and no real load or resistance factor comes near it).
    for (int t = 1; t <= kLRFDLoadTypes + 2; ++t) {
      // t runs over the load factors, then kLRFDLoadTypes + 1 for the moment resistance factor and
      // kLRFDLoadTypes + 2 for the shear one.
      const double g = t <= kLRFDLoadTypes ? d.LRFDFactor[i][t]
                       : t == kLRFDLoadTypes + 1 ? d.LRFDResistanceFactorM[i]
                                                 : d.LRFDResistanceFactorV[i];
      if (g <= kMaxLRFDFactor) continue;
      const std::string which = t <= kLRFDLoadTypes ? "load factor " + num(t) + " (" + kLoadTypeNames[t - 1] + ")"
                                : t == kLRFDLoadTypes + 1 ? std::string("moment resistance factor")
                                                          : std::string("shear resistance factor");
      // %.8g keeps the message short; for example, 12345.678 prints as "12345.678".
      char b[40];
      std::snprintf(b, sizeof b, "%.8g", g);
      expect(which + " of LRFD combination " + num(i), b, "a factor of at most 9999.99 (load factors are about 0 to 2)");
      input_error_block(kErrLRFDFactorField,
                        {"Problem:  The " + which + " of LRFD load combination " + num(i) + " is " + b +
                             ", more than the factor table can print (9999.99).",
                         "Solution: Check the factor; the line holds the combination number, 13 load factors and the",
                         "          moment and shear resistance factors."});
      return;
    }
    // A load enters a combination with a factor of zero or more, and a
    // resistance factor reduces a capacity: at most 1 (one not above zero
    // takes the default 0.75, below).
    for (int t = 1; t <= kLRFDLoadTypes + 2; ++t) {
      const bool load = t <= kLRFDLoadTypes;
      const double g = load ? d.LRFDFactor[i][t]
                       : t == kLRFDLoadTypes + 1 ? d.LRFDResistanceFactorM[i]
                                                 : d.LRFDResistanceFactorV[i];
      // Load factors pass when zero or more. Resistance factors pass when not above 1; for
      // example, -0.5 passes here and becomes 0.75 below, while 1.2 fails.
      if (load ? g >= 0.0 : !(g > 1.0)) continue;
      const std::string which = load ? "load factor " + num(t) + " (" + kLoadTypeNames[t - 1] + ")"
                                : t == kLRFDLoadTypes + 1 ? std::string("moment resistance factor")
                                                          : std::string("shear resistance factor");
      char b[40];
      std::snprintf(b, sizeof b, "%.8g", g);
      expect_at(factors, which + " of LRFD combination " + num(i), b,
                load ? "a factor of 0 or more" : "a factor of at most 1 (0 or less takes the default 0.75)");
      input_error_block(kErrLRFDFactorRange,
                        {"Problem:  The " + which + " of LRFD load combination " + num(i) + " is " + b +
                             (g < 0.0 ? ", below zero." : ", above 1."),
                         load ? "Solution: Give the load factor as 0 or more; a load acting the other way is input "
                                "with its own sign."
                              : "Solution: Give a resistance factor of at most 1 (0 or less takes the default 0.75)."});
      return;
    }
    // The name line is read only after every factor check has passed.
    if (!text_line_ok(src, d.LRFDCombinationName[i], "LRFD load combination name")) return;

    // A resistance factor that is not positive takes the default 0.75.
    if (!(d.LRFDResistanceFactorM[i] > 0.0)) d.LRFDResistanceFactorM[i] = 0.75;
    // The negated test also sends a NaN to the default.
    if (!(d.LRFDResistanceFactorV[i] > 0.0)) d.LRFDResistanceFactorV[i] = 0.75;

    // Every load factor is at least zero by this point, so the sum is positive only when at least
    // one factor is positive. For example, all 13 zero gives sum = 0 and error 72.
    double sum = 0.0;
    for (int t = 1; t <= kLRFDLoadTypes; ++t) sum += d.LRFDFactor[i][t];
    if (!(sum > 0.0)) {
      expect_at(factors, "13 load factors of LRFD combination " + num(i), "no load factor greater than zero",
                "at least one positive load factor among the 13 (the line holds the combination number, 13 load "
                "factors and 2 resistance factors)");
      lrfd_error_block(72, {"All input load factors for LRFD analysis are zero.", "",
                            "The number of the LRFD load combination in error is " + num(i)});
      return;
    }
  }
}

}  // namespace kavro::input
