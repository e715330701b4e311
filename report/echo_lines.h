// Line forms shared by the writers of the report header and the input echo:
// block headings, property lines with "= " at column 56, unit labels and
// the message blocks of the echo's input checks.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include <cstdio>

#include "base/output_unit.h"
#include "input/input_errors.h"

namespace kavro::echo {

// A value as the input writes it (up to 8 significant digits), for the
// locating lines of the echo's input errors.
inline std::string as_written(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.8g", v);
  return b;
}

inline OutputUnit& rep() { return report_unit(); }

// A unit label without its trailing blanks.
std::string trim(std::string_view s);

// `empty` empty lines, 80 hyphens, n blanks and the title, 80 hyphens, an
// empty line.
void heading(int n, std::string_view title, int empty = 0);

// Three blanks, the label and "= " at column 56; the caller adds the value.
fmt::Line& prop(std::string_view label);
// Property line with the value in the adaptive field (width 12) and the
// trimmed unit label after one blank (no unit when `unit` is empty).
void prop_num(std::string_view label, double v, std::string_view unit);

// Message block of an input error raised by the echo: the lines to the
// runtime message file first, then to the report ("" is an empty line), and
// the run stops with input error n (status 100 + n). `report_first` writes
// the report first (error 27).
void echo_error(int n, std::initializer_list<std::string> lines, bool report_first = false);

// Second part of the echo: soil layers, p-y modifiers, soil movements,
// loading type, distributed loads, pile-head loading, tip shear and p-y
// output depths (steps E10 to E19). May stop the run.
void Echo_Soil_And_Loading();

}  // namespace kavro::echo
