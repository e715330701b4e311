// The reader driver: recognises the section keywords of the input file and
// hands each section to its reader.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/output_unit.h"
#include "input/geometry_checks.h"
#include "input/input_errors.h"
#include "input/readers.h"

namespace kavro::input {

void write_unrecognized_line(const std::string& line256);

namespace {

using Reader = void (*)(LineSource&);

// A section whose keyword depends on an option is accepted when the option
// is off, but none of its data lines are read. Sections that read with the
// run options (the unit system or an option switch) are out of order before
// OPTIONS: they would read with the options of an earlier run, SI
// millimetres then staying unconverted, for instance.
struct Keyword {
  std::string_view text;
  Reader reader;
  bool (*enabled)();
  bool after_options = false;
};

bool always() { return true; }
bool soil_movement_on() { return pm.options.UseSoilMovement; }
bool py_curves_on() { return pm.options.PrintPYCurves; }
bool kmatrix_on() { return pm.options.ComputeKmatrix; }
bool pushover_on() { return pm.options.ComputePushover; }
bool buckling_on() { return pm.options.ComputePileBuckling; }

const Keyword kKeywords[] = {
    {"TITLE", Read_Title, always},
    {"OPTIONS", Read_Options, always},
    {"SECTIONS", Read_Sections, always, true},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads, always},
    {"SOIL LAYERS", Read_Soil_Layers, always},
    {"TIP SHEAR", Read_Tip_Shear, always},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope, always},
    {"GROUPEFF", Read_PY_Modifiers, always},
    {"GROUP EFFECT FACTORS", Read_PY_Modifiers, always},
    {"LRFD LOADS", Read_LRFD_Loads, always},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases, always},
    {"LOADING", Read_Loading, always},
    {"SOIL MOVEMENTS", Read_Soil_Movements, soil_movement_on, true},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths, py_curves_on, true},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness, kmatrix_on, true},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data, pushover_on, true},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data, buckling_on, true},
};

// The keywords for the message of a line that is none of them.
std::string keyword_list() {
  std::string s;
  for (const Keyword& k : kKeywords) s += quoted(k.text) + ", ";
  return "a section keyword in upper case from column 1: " + s + "or \"END\"";
}

std::string upper_trimmed(const std::string& s) {
  std::string t = trim_right(s);
  const std::size_t b = t.find_first_not_of(' ');
  t = b == std::string::npos ? std::string() : t.substr(b);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

// A hint for a line that is no keyword: a keyword in other case or with
// blanks before it, a keyword with a letter or word missing or added, or a
// title of fewer than five lines (whose keyword after it was read as a
// title line, so that this line is the first data line of that section).
std::string keyword_hint(const std::string& key, const std::string& previous_section) {
  const std::string u = upper_trimmed(key);
  for (const Keyword& k : kKeywords)
    if (u == k.text) return "the keyword is written " + quoted(k.text) + ", upper case, beginning in column 1.";
  if (u == "END") return "the last line is written \"END\", upper case, beginning in column 1.";
  if (previous_section == "TITLE")
    for (int t = 1; t <= kTitleLines; ++t)
      for (const Keyword& k : kKeywords)
        if (trim_right(pm.ProblemTitle[t]) == k.text)
          return "title line " + std::to_string(t) + " reads " + quoted(k.text) +
                 ": the TITLE section has exactly five lines (blank lines count), so that keyword was taken as "
                 "part of the title.";
  if (u.size() >= 4)
    for (const Keyword& k : kKeywords) {
      const std::string_view t = k.text;
      if ((t.size() > u.size() && t.substr(0, u.size()) == u) || (u.size() > t.size() && u.substr(0, t.size()) == t))
        return "did you mean " + quoted(t) + "?";
    }
  if (previous_section == "TITLE")
    return "if this line belongs to the title, the title has more than five lines; the TITLE section has exactly "
           "five.";
  if (!previous_section.empty())
    return "if this is a data line, the section " + previous_section +
           " above has a line too many (or a count in it is too small).";
  return {};
}

}  // namespace

void write_unrecognized_line(const std::string& line256) {
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank(2);
    u->put("***** INPUT ERROR *****");
    u->blank();
    u->put("The following line is unrecognized or is out-of-order");
    u->blank();
    u->put(line256);
    u->blank(2);
  }
  Error_Stop("INP00099", 199);
}

namespace {

// An analysis the options ask for needs its data section: without it the
// run would silently compute nothing of it (or, for LRFD, analyse nothing
// and report every combination passed).
bool modes_have_data(const std::vector<std::string_view>& read) {
  auto has = [&](std::string_view k) {
    for (std::string_view r : read)
      if (r == k) return true;
    return false;
  };
  struct Need {
    bool asked;
    std::string_view option, keyword;
  };
  const RunOptions& o = pm.options;
  const bool analysis = o.i_Analysis_Type == kAnalysisConventional;
  const Need needs[] = {
      {o.UseLRFD, "UseLRFD", "LRFD LOADS"},
      {o.UseLRFD && analysis, "UseLRFD", "LRFD FACTORS AND CASES"},
      {o.ComputeKmatrix && analysis, "ComputeKmatrix", "FOUNDATION STIFFNESS"},
      {o.ComputePushover && analysis, "ComputePushover", "PILE PUSHOVER ANALYSIS DATA"},
      {o.ComputePileBuckling && analysis, "ComputePileBuckling", "PILE BUCKLING ANALYSIS DATA"},
  };
  for (const Need& n : needs) {
    if (!n.asked || has(n.keyword)) continue;
    const std::string option(n.option), keyword(n.keyword);
    expect_at(option_record(n.option), "switch " + option, quoted(option + " YES") + " with no " + keyword + " section",
              "the section " + keyword + " after OPTIONS, or " + quoted(option + " NO"));
    input_error_block(kErrModeWithoutData,
                      {"Problem:  " + quoted(option + " YES") + " asks for an analysis whose data section " +
                           quoted(keyword) + " is not in the input file.",
                       "Solution: Add the section " + quoted(keyword) + " with its data, or write " +
                           quoted(option + " NO") + "."});
    return false;
  }
  return true;
}

// The pile-head stiffness matrix is built from load case 1 (its loads, or
// the displacements computed in it): without a load case (or an LRFD
// combination) there is nothing to build it from.
bool kmatrix_has_load_case() {
  const RunOptions& o = pm.options;
  if (!o.ComputeKmatrix || o.i_Analysis_Type != kAnalysisConventional) return true;
  const int cases = o.UseLRFD ? pm.lrfd.NumLRFDCombinations : pm.loads.NumLoadCases;
  if (cases > 0) return true;
  const std::string where = o.UseLRFD ? "LRFD FACTORS AND CASES" : "LOADING";
  expect_at(option_record("ComputeKmatrix"), "switch ComputeKmatrix",
            quoted("ComputeKmatrix YES") + " with no load case in " + where,
            "at least one load case, or " + quoted("ComputeKmatrix NO"));
  input_error_block(kErrKmatrixWithoutLoadCase,
                    {"Problem:  " + quoted("ComputeKmatrix YES") +
                         " asks for the pile-head stiffness matrix, which is computed from load case 1,",
                     "          but the input file gives no load case.",
                     "Solution: Add a load case to " + where + ", or write " + quoted("ComputeKmatrix NO") + "."});
  return false;
}

}  // namespace

void Read_Input_File(LineSource& src) {
  runtime_unit().put("Input of data begun");
  LocatingErrors locating;
  std::string previous;
  std::vector<std::string_view> read_sections;
  reset_read_trail();
  clear_kept_records();
  reset_geometry_checks();
  std::string line;
  bool options_read = false;
  for (;;) {
    if (!text_line_ok(src, line, "section keywords (the last line must be END)")) return;
    const std::string key = trim_right(line);
    if (key == "END") {
      if (!pile_and_soil_ok() || !slopes_ok() || !loess_cycles_ok() || !generic_defaults_ok() || !modes_have_data(read_sections) ||
          !kmatrix_has_load_case()) return;
      Prepare_Thrust_List();
      return;
    }
    const Keyword* found = nullptr;
    for (const Keyword& k : kKeywords)
      if (key == k.text) found = &k;
    if (!found) {
      expect("section keyword", quoted(key), keyword_list(), keyword_hint(line, previous));
      write_unrecognized_line(line);
      return;
    }
    if (found->after_options && !options_read) {
      expect("section keyword", quoted(key), "this section after the OPTIONS section",
             "the section reads with the unit system and the switches of OPTIONS, so OPTIONS comes first.");
      write_unrecognized_line(line);
      return;
    }
    previous.assign(found->text);
    if (found->enabled()) {
      found->reader(src);
      read_sections.push_back(found->text);
    }
    if (stopped()) return;
    if (found->reader == Read_Options) options_read = true;
  }
}

}  // namespace kavro::input
