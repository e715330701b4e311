/*
 * Writes the text report of a lateral pile analysis and the matching plot records.
 * Write_Load_Case_Results prints one load case: a heading, the pile-head conditions, a node table,
 * a stress note, an equilibrium verdict and an output summary. It reads the per-case totals from
 * case_results[k] and the node values from the shared nodes arrays, so it must run while nodes
 * still holds that case's solution. Write_Results_Summaries prints one row per load case and, for
 * LRFD runs, a capacity check per section, which calls Register_Warning for each failing section.
 * Write_Warning_Summary prints every warning code whose counter is non-zero, using the texts in
 * kWarningTexts.
 */
#include "report/results_tables.h"

#include <array>

#include <cmath>
#include <string>
#include <string_view>

#include "analysis/bending_stiffness.h"
#include "analysis/load_cases.h"
#include "base/output_unit.h"
#include "base/plot_records.h"
#include "base/warnings.h"
#include "model/problem_model.h"
#include "pile/nodes.h"
#include "section/moment_curvature.h"

namespace kavro {

namespace {

// Runs whose IUNITS is neither US nor SI use generic units; several blocks below then print
// generic labels or nothing at all.
bool us_units() { return pm.options.IUNITS == kUnitsUS; }
bool si_units() { return pm.options.IUNITS == kUnitsSI; }
OutputUnit& rep() { return report_unit(); }
const std::string kDashes80(80, '-');

// Magnitudes below 1e-20 print as zero, so a residual such as -3e-25 shows as 0 instead of a noisy
// exponent.
double clean(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }
// Depths in the report: feet in US customary runs.
double report_depth(double x) { return us_units() ? x / 12.0 : x; }

// Out-of-range indices give type 0 instead of reading pm.pile.Section outside 1..kMaxSections.
int section_type(int s) { return s >= 1 && s <= kMaxSections ? pm.pile.Section[s].SectionType : 0; }
// Only section type 11 counts as elastic; both the stress note and the LRFD table depend on this
// test.
bool elastic_section(int s) { return section_type(s) == 11; }

// ---------------------------------------------------------------- report block

void value_line(std::string_view label, std::string_view field, std::string_view unit) {
  // Every value line aligns its "= " at column 56, whatever the label's length.
  rep().line().text(label).tab(56).text("= ").text(field).text(" ").text(unit).end();
}

// A width of 12 is kept in both systems; US forces get one decimal and SI forces three, so
// 1234.5678 prints as 1234.6 in US runs and 1234.568 in SI runs.
std::string force_field(double v) { return us_units() ? fmt::F(12, 1, v) : fmt::F(12, 3, v); }

// Prints the two pile-head values of the load type, plus the axial load Q. Generic-unit runs and
// load types outside 1..5 print nothing.
void head_conditions_block(const HeadCondition& hc) {
  if (!us_units() && !si_units()) return;
  const bool us = us_units();
  OutputUnit& r = rep();
  const char* lbs = us ? "lbs" : "kN";
  const char* moment = us ? "in-lbs" : "kN-m";
  const char* length = us ? "inches" : "meters";
  switch (hc.LoadType) {
    case 1:
      r.put("Pile-head conditions are Shear and Moment (Loading Type 1)");
      r.blank();
      value_line("Shear force at pile head", force_field(hc.Value1), lbs);
      value_line("Applied moment at pile head        ", force_field(hc.Value2), moment);
      value_line("Axial thrust load on pile head     ", force_field(hc.Q), lbs);
      r.blank();
      break;
    case 2:
      r.put("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      r.blank();
      value_line("Shear force at pile head", force_field(hc.Value1), lbs);
      value_line("Rotation of pile head   ", fmt::E(12, 3, hc.Value2), "radians");
      value_line("Axial load at pile head ", force_field(hc.Q), lbs);
      r.blank();
      // A slope smaller than 1e-10 in magnitude counts as zero, which the note reports as a fixed
      // head.
      r.put(std::fabs(hc.Value2) < 1e-10 ? "(Zero slope for this load indicates fixed-head conditions)"
                                         : "(Non-zero slope for this load does indicates rotated pile-head condition)");
      r.blank();
      break;
    case 3:
      r.put("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      r.blank();
      value_line("Shear force at pile head", force_field(hc.Value1), us ? "lb" : "kN");
      value_line("Rotational stiffness    ", force_field(hc.Value2), us ? "in-lb/rad" : "kN-m/rad");
      value_line("Axial load at pile head ", force_field(hc.Q), lbs);
      r.blank();
      break;
    case 4:
      r.put("Pile-head conditions are Displacement and Moment (Loading Type 4)");
      r.blank();
      value_line("Displacement of pile head", fmt::F(12, 6, hc.Value1), length);
      value_line("Moment at pile head      ", force_field(hc.Value2), moment);
      value_line("Axial load at pile head  ", force_field(hc.Q), lbs);
      r.blank();
      break;
    case 5:
      r.put("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      r.blank();
      value_line("Displacement of pile head", fmt::F(12, 6, hc.Value1), length);
      value_line("Rotation of pile head    ", fmt::E(12, 3, hc.Value2), "radians");
      value_line("Axial load on pile head  ", force_field(hc.Q), lbs);
      r.blank();
      break;
    default:
      break;
  }
}

// Fields of a node that every load case writes again with the same value
// (depth, elastic stiffness, distributed load): their texts are kept by node.
struct KeptNodeFields {
  // One kept text per column whose value repeats in every load case, handed to num() with the
  // value.
  fmt::KeptField depth, EI, load;
};
// The array is static, so the kept fields outlive each call and carry from one load case to the
// next. Node numbers outside 1..kNodeArraySize all share slot 0.
KeptNodeFields& kept_node_fields(int m) {
  static std::array<KeptNodeFields, kNodeArraySize + 1> kept;
  return kept[m >= 1 && m <= kNodeArraySize ? m : 0];
}

// The nodes of the load case recorded last.
void node_table() {
  // Prints every step-th node of the case now held in nodes. Unit rows are printed only for US and
  // SI runs.
  OutputUnit& r = rep();
  r.put("   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  Soil Spr.   Distrib. ");
  r.put("     X         y        Moment     Force         S       Stress   Stiffness      p         Es*h    Lat. Load ");
  if (us_units())
    r.put("   feet      inches     in-lbs      lbs       radians     psi*      lb-in^2    lb/in      lb/inch    lb/inch ");
  else if (si_units())
    r.put("   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     kN/m        kN/m      kN/m    ");
  // Ten groups of ten dashes, one group per column, joined by single blanks.
  std::string dashes;
  for (int g = 0; g < 10; ++g) dashes += g == 0 ? "----------" : " ----------";
  r.put(dashes);
  const int nn = nodes.NumNodes;
  // A PrintIncrement of zero or less prints every node. The last node appears only when step
  // divides NumNodes - 1: with 101 nodes and step 10, nodes 1, 11, ..., 101 print, but with 100
  // nodes node 100 is skipped.
  const int step = pm.options.PrintIncrement > 0 ? pm.options.PrintIncrement : 1;
  const double h = nodes.h;
  for (int m = 1; m <= nn; m += step) {
    // The two end nodes carry half an increment of soil. With Es = 100 and h = 12, an inner node
    // shows 1200 and an end node shows 600.
    const double spring = (m == 1 || m == nn) ? nodes.SoilModulusEs[m] * h / 2.0 : nodes.SoilModulusEs[m] * h;
    KeptNodeFields& kept = kept_node_fields(m);
    // Deflection, moment, shear and soil reaction pass through clean(); slope and stress print as
    // stored.
    r.line()
        .num(report_depth(nodes.x[m]), 10, kept.depth)
        .num_fields({clean(nodes.y[m]), clean(nodes.M[m]), clean(nodes.V[m]), nodes.S[m], case_node_stress[m]}, 11)
        .num(nodes.EI[m], 11, kept.EI)
        .num_fields({clean(nodes.p[m]), spring}, 11)
        .num(nodes.DistributedLoad[m], 11, kept.load)
        .end();
    if (step > nn) break;
  }
}

// The elastic wording is used only when every section, up to kMaxSections, is elastic. With no
// sections at all the loop leaves all_elastic true.
void stress_note() {
  OutputUnit& r = rep();
  bool all_elastic = true;
  for (int s = 1; s <= pm.pile.NumSections && s <= kMaxSections; ++s) all_elastic = all_elastic && elastic_section(s);
  r.blank();
  if (all_elastic) {
    r.put("* The above values of total stress are combined axial and bending stresses. ");
  } else {
    r.lines({"* This analysis computed pile response using nonlinear moment-curvature relationships.  ",
             "  Values of total stress due to combined axial and bending stresses are computed only   ",
             "  for elastic sections only and do not equal the actual stresses in concrete and steel. ",
             "  Stresses in concrete and steel may be interpolated from the output for nonlinear ",
             "  bending properties relative to the magnitude of bending moment developed in the pile."});
  }
  r.blank();
}

// Labels behind the summary values: US customary, SI, or the generic labels.
std::string_view unit_text(std::string_view us, std::string_view si, std::string_view generic) {
  return us_units() ? us : (si_units() ? si : generic);
}

// Only the depths are converted, to feet in US runs. All other values print in the analysis units.
void output_summary(int k, const CaseResults& c) {
  OutputUnit& r = rep();
  r.blank();
  r.line().text("Output Summary for Load Case No. ").i0(k).text(":").end();
  r.blank();
  r.line().text("Pile-head deflection             = ").num(c.HeadDeflection, 14).text(unit_text(" inches", " meters", " L")).end();
  r.line().text("Computed slope at pile head      = ").num(c.HeadRotation, 14).text(" radians").end();
  r.line().text("Maximum bending moment           = ").num(c.MaxMoment, 14).text(unit_text(" inch-lbs", " kN-m", " F-L")).end();
  r.line().text("Maximum shear force              = ").num(c.MaxShear, 14).text(unit_text(" lbs", " kN", " F")).end();
  const std::string_view below = unit_text(" feet below pile head", " meters below pile head", " L below pile head");
  r.line().text("Depth of maximum bending moment  = ").num(report_depth(c.MaxMomentDepth), 14).text(below).end();
  r.line().text("Depth of maximum shear force     = ").num(report_depth(c.MaxShearDepth), 14).text(below).end();
  r.line().text("Number of iterations             = ").iv(c.Iterations, 14).end();
  r.line().text("Number of zero deflection points = ").iv(c.ZeroDeflectionPoints, 14).end();
  r.blank();
}

// SI runs pass when the moment imbalance is at most 1.1298E-4. US and generic runs pass when it is
// at most 1.0.
double moment_tolerance() { return si_units() ? 1.1298E-4 : 1.0; }

// A unit label without the blanks that pad it to its field.
std::string_view label_text(const std::string& label) {
  const auto end = label.find_last_not_of(' ');
  return end == std::string::npos ? std::string_view() : std::string_view(label).substr(0, end + 1);
}

// A passing case prints its confirmation only in full output. A failing case always prints the
// imbalance of moment and force with their nodes, and it uses the trimmed unit labels of
// pm.labels.
void equilibrium_verdict(const CaseResults& c) {
  OutputUnit& r = rep();
  if (c.MomentImbalance <= moment_tolerance()) {
    if (!pm.options.PrintSummaryOnly) {
      r.put("Output Verification: Computed forces and moments are within specified convergence limits.");
      r.blank();
    }
    return;
  }
  r.blank();
  r.put("**** Warning - POSSIBLE SOLUTION ERROR 5501 ****");
  r.blank();
  r.put("The computed forces and moments do not satisfy equilibrium within the convergence limits.");
  r.line()
      .text("Maximum moment imbalance of a pile segment = ")
      .num(c.MomentImbalance, 14)
      .text(" ")
      .text(label_text(pm.labels.Moment))
      .text(" at node ")
      .i0(c.MomentImbalanceNode)
      .end();
  r.line()
      .text("Maximum force imbalance of a pile segment  = ")
      .num(c.ForceImbalance, 14)
      .text(" ")
      .text(label_text(pm.labels.Force))
      .text(" at node ")
      .i0(c.ForceImbalanceNode)
      .end();
  r.blank();
}

// LRFD runs add the combination's name, cut to 256 characters. A case number above
// kMaxLRFDCombinations gets an empty name instead of indexing the name array out of range.
void heading(int k) {
  OutputUnit& r = rep();
  r.blank(2);
  r.put(kDashes80);
  r.line().x(17).text("Computed Values of Pile Loading and Deflection").end();
  if (pm.options.UseLRFD) {
    r.line().x(17).text("for Lateral Loading for LRFD Load Case Number ").i0(k).end();
    r.put(kDashes80);
    r.blank();
    const std::string& name = k <= kMaxLRFDCombinations ? pm.lrfd.LRFDCombinationName[k] : std::string();
    r.line().text("Load Case No. ").i0(k).text(":  ").text(std::string_view(name).substr(0, 256)).end();
  } else {
    r.line().x(19).text("for Lateral Loading for Load Case Number ").i0(k).end();
    r.put(kDashes80);
  }
  r.blank();
}

}  // namespace

// Uses the same tolerance as equilibrium_verdict, so the report and any caller agree. A case
// number outside 1..kMaxLoadCases counts as unverified.
bool fn_Equilibrium_Verified(int k) {
  if (k < 1 || k > kMaxLoadCases) return false;
  return case_results[k].MomentImbalance <= moment_tolerance();
}

// An out-of-range case number writes neither report lines nor plot records. In summary-only mode
// the only text is the failure block of a case that misses the tolerance.
void Write_Load_Case_Results(int k) {
  if (k < 1 || k > kMaxLoadCases) return;
  const CaseResults& c = case_results[k];
  // The axial load of the case becomes the head condition's Q, the thrust printed with the two
  // head values.
  const HeadCondition hc{c.LoadType, c.Value1, c.Value2, c.Axial};
  if (!pm.options.PrintSummaryOnly) {
    heading(k);
    head_conditions_block(hc);
    node_table();
    stress_note();
    equilibrium_verdict(c);
    output_summary(k, c);
  } else if (c.MomentImbalance > moment_tolerance()) {
    equilibrium_verdict(c);
  }
  if (k == 1) Plot_Line_9(pm.loads.NumLoadCases, nodes.NumNodes);
  // The plot file gets every node, whatever PrintIncrement is, and raw values without clean().
  for (int m = 1; m <= nodes.NumNodes; ++m)
    Plot_Line_10(m, nodes.x[m], nodes.y[m], nodes.M[m], nodes.V[m], nodes.p[m], nodes.EI[m]);
}

// ---------------------------------------------------------------- summaries

namespace {

// Only called for labelled units, so the non-US branch holds the SI texts.
void load_type_definitions() {
  OutputUnit& r = rep();
  r.put("Definitions of Pile-head Loading Conditions:");
  r.blank();
  if (us_units())
    r.lines({"Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs",
             "Load Type 2: Load 1 = Shear, lbs, and Load 2 = Slope, radians",
             "Load Type 3: Load 1 = Shear, lbs, and Load 2 = Rotational Stiffness, in-lbs/radian",
             "Load Type 4: Load 1 = Top Deflection, inches, and Load 2 = Moment, in-lbs",
             "Load Type 5: Load 1 = Top Deflection, inches, and Load 2 = Slope, radians"});
  else
    r.lines({"Load Type 1: Load 1 = Shear, kN, and Load 2 = Moment, kN-m ",
             "Load Type 2: Load 1 = Shear, kN, and Load 2 = Slope, radians",
             "Load Type 3: Load 1 = Shear, kN, and Load 2 = Rotational Stiffness, kN-m/radian",
             "Load Type 4: Load 1 = Top Deflection, m, and Load 2 = Moment, kN-m",
             "Load Type 5: Load 1 = Top Deflection, m, and Load 2 = Slope, radians"});
  r.blank();
}

// LRFD runs label the first two columns as factored shear and moment and return early. Other runs
// label them as the two head conditions of each load type.
void summary_headers() {
  OutputUnit& r = rep();
  const bool us = us_units();
  if (pm.options.UseLRFD) {
    r.put("Load  Load      Pile-head     Pile-head         Axial        Pile-head       Moment          Shear        Pile-head  ");
    r.put("Case  Type        Shear         Moment         Loading      Deflection       in Pile        in Pile       Rotation   ");
    r.put("                (factored)    (factored)     (factored)                                                           ");
    r.put(us ? " No.   No.         lbs          in-lbs           lbs          inches          in-lbs          lbs          radians   "
             : " No.   No.    kilonewtons        kN-m             kN           meters          kN-m           kN           radians   ");
    return;
  }
  r.put("               Pile-head      Pile-head");
  r.put("Load  Load    Condition 1    Condition 2        Axial        Pile-head       Moment          Shear        Pile-head  ");
  if (us) {
    r.put("Case  Type    V(lbs) or     in-lb, rad.,       Loading      Deflection       in Pile        in Pile       Rotation   ");
    r.put(" No.   No.    y(inches)     or in-lb/rad.        lbs          inches         in-lbs           lbs          radians   ");
  } else {
    r.put("Case  Type    V(kN) or       kN-m, rad.,       Loading      Deflection       in Pile        in Pile       Rotation   ");
    r.put(" No.   No.    y(meters)      or kN-m/rad.        kN           meters          kN-m            kN           radians   ");
  }
}

// Prefixes are chosen by load type: type 3 prints "    3   V =" and "  R =". LRFD rows always use
// type 1's labels with the factored head shear and moment. A type outside 1..5 falls back to type
// 1's labels.
void summary_row(int k, const CaseResults& c) {
  static constexpr std::string_view kType[] = {"    1   V =", "    2   V =", "    3   V =", "    4   y =", "    5   y ="};
  static constexpr std::string_view kSecond[] = {"  M =", "  S =", "  R =", "  M =", "  S ="};
  int t = pm.options.UseLRFD ? 1 : c.LoadType;
  if (t < 1 || t > 5) t = 1;
  double v1 = c.Value1, v2 = c.Value2;
  if (pm.options.UseLRFD) v1 = c.HeadShear, v2 = c.HeadMoment;
  rep()
      .line()
      .iv(k, 3)
      .x(1)
      .text(kType[t - 1])
      .num(v1, 11)
      .text(kSecond[t - 1])
      .num(v2, 11)
      .num(c.Axial, 15)
      .num(c.HeadDeflection, 15)
      .num(c.MaxMoment, 15)
      .x(4)
      .num(c.MaxShear, 11)
      .f(15, 8, c.HeadRotation)
      .end();
}

// Prints one row per combination and section. Each row gives the factored capacity phi*Mn at the
// thrust of that combination, the moment developed, the fraction of capacity used, and pass or
// fail.
void lrfd_performance_table() {
  OutputUnit& r = rep();
  const bool us = us_units();
  // Both counts are capped at their array limits before they are used as loop bounds.
  const int ncomb = pm.lrfd.NumLRFDCombinations < kMaxLRFDCombinations ? pm.lrfd.NumLRFDCombinations
                                                                       : kMaxLRFDCombinations;
  const int ns = pm.pile.NumSections < kMaxSections ? pm.pile.NumSections : kMaxSections;
  r.blank();
  r.put(kDashes80);
  r.line().x(19).text("LRFD Performance by Load Case Combination").end();
  r.put(kDashes80);
  r.blank();
  r.put("                               Factored     Maximum     Fact. Mom.    Pass/Fail     Maximum                           ");
  r.put("Load             Resistance     Moment      Moment       Fraction     for LRFD    Shear For.    Pile-Top     Pile-Top ");
  r.put("Case   Section     Factor      Capacity     Developed    Mobilized     Moment      Developed   Deflection    Rotation ");
  r.put(" No.     No.     for Moment   of Section   in Section   in Section   of Section   in Section    Developed    Developed   Name of Load Case Combination");
  r.put(us ? "                                in-lbs       in-lbs                                   lbs        inches       radians "
           : "                                 kN-m         kN-m                                    kN         meters       radians ");
  r.put("----  -------  -----------  -----------  -----------  -----------  -----------  -----------  -----------  -----------  -----------------------------");
  int failed_combinations = 0;
  int crit_j = 0, crit_s = 0;
  double crit = 0.0;
  for (int j = 1; j <= ncomb && j <= kMaxLoadCases; ++j) {
    const CaseResults& c = case_results[j];
    const double phi = pm.lrfd.LRFDResistanceFactorM[j];
    // The combination's axial load picks a thrust column of mct.Mn. An index of zero or less makes
    // the capacity 0.
    const int jt = fn_Thrust_Index(fn_Table_Thrust(c.Axial));
    bool failed = false;
    for (int s = 1; s <= ns; ++s) {
      const double developed = std::fabs(c.SectionMaxMoment[s]);
      fmt::Line& l = r.line().iv(j, 3).x(1).iv(s, 7).x(3).num(phi, 10).x(6);
      // Elastic sections show an infinite capacity and N/A. They never fail and take no part in
      // the search for the critical section.
      if (elastic_section(s)) {
        l.text(" Infinite ").x(3).num(developed, 10).x(3).text("    N/A      ").text("    N/A   ").x(3);
      } else {
        // With phi = 0.9 and Mn = 1000, the capacity is 900. A developed moment of 450 prints a
        // fraction of 0.5000 and passes.
        const double capacity = jt > 0 ? phi * mct.Mn[s][jt] : 0.0;
        // Passing needs a capacity strictly above the developed moment, so a zero capacity, or a
        // moment equal to the capacity, fails.
        const bool pass = capacity > developed;
        l.num(capacity, 10).x(3).num(developed, 10).x(3).f(10, 4, capacity != 0.0 ? developed / capacity : 0.0).x(3);
        l.text(pass ? "   Pass      " : " > FAIL <    ");
        if (!pass) {
          failed = true;
          // Registered once for each failing section, so one combination can add several counts.
          Register_Warning(-400);
        }
        // The margin is the share of capacity left unused: 900 against 450 gives 0.5. The smallest
        // margin wins and ties keep the earlier case and section; a zero capacity gives a margin
        // of 0.
        const double margin = capacity != 0.0 ? (capacity - developed) / capacity : 0.0;
        if (crit_j == 0 || margin < crit) crit = margin, crit_j = j, crit_s = s;
      }
      l.num(std::fabs(c.SectionMaxShear[s]), 10)
          .x(3)
          .num(c.HeadDeflection, 10)
          .x(3)
          .num(c.HeadRotation, 10)
          .x(3)
          .text(std::string_view(pm.lrfd.LRFDCombinationName[j]).substr(0, 256))
          .end();
    }
    // Counts combinations with at least one failing section, not failing sections.
    if (failed) ++failed_combinations;
  }
  r.blank();
  if (failed_combinations == 0)
    r.put("All LRFD load combinations have passed for all pile sections.");
  else
    r.line().i0(failed_combinations).text(" LRFD load combinations have failed.").end();
  // Only printed when at least one non-elastic section was checked; otherwise crit_j stays 0.
  if (crit_j > 0) {
    r.put("The load case and pile section with the greatest level of developed moment capacity is:");
    r.line().text("LRFD Load Case No. ").i0(crit_j).end();
    r.line().text("Pile Section No.   ").i0(crit_s).end();
  }
}

}  // namespace

void Write_Results_Summaries() {
  OutputUnit& r = rep();
  // Load cases beyond kMaxLoadCases are neither printed nor plotted.
  const int count = pm.loads.NumLoadCases < kMaxLoadCases ? pm.loads.NumLoadCases : kMaxLoadCases;
  r.blank(3);
  r.put(kDashes80);
  r.line().x(27).text("Summary of Pile Response(s)").end();
  r.put(kDashes80);
  r.blank();
  const bool labelled = us_units() || si_units();
  if (labelled) {
    if (!pm.options.UseLRFD) load_type_definitions();
    summary_headers();
  }
  r.put("----  ----  --------------  --------------  -------------  -------------  -------------  -------------  -------------");
  for (int k = 1; k <= count; ++k) summary_row(k, case_results[k]);
  for (int k = 1; k <= count; ++k) {
    const CaseResults& c = case_results[k];
    Plot_Line_13(c.HeadShear, c.HeadDeflection, c.MaxMoment, c.MaxShear, c.HeadRotation);
  }
  if (pm.options.UseLRFD) lrfd_performance_table();
}

// ---------------------------------------------------------------- warnings

namespace {

// One warning code with its report lines, in print order.
struct WarningText {
  int code;
  std::initializer_list<std::string_view> lines;
};

// Warning 354 as an SI run words it (metres, other line breaks).
constexpr std::string_view kLiquefiedSandSI[] = {
    "**** Warning - Possible Modelling Error ****",
    "   Warning : The depth of this layer is deeper than the recommended depth ",
    "             limit for using the p-y criteria for liquefied sand.",
    "   Please consult the Kavro Technical Manual for additional background ",
    "   information regarding limitations on the use of the liquefied sand ",
    "   criteria."};

// Looked up by a linear search on code, so the entries need no order; only the first entry with a
// code is used.
const WarningText kWarningTexts[] = {
    {302, {"**** Warning ****", "An unreasonable value was input for friction angle has been specified",
           "for the sand criteria (outside the range of 20 to 48 degrees)."}},
    {303, {"**** Warning ****", "An unreasonable value was input for friction angle has been specified",
           "for the API sand criteria (outside the range of 20 to 48 degrees)."}},
    {305, {"***** Warning *****", "Too many values were calculated for moment-curvature.",
           "This usually indicates that the pile is too weak or is under-reinforced, where all reinforcing steel has yielded.",
           "The input data should be examined and the amount of steel reinforcement should be increased if necessary."}},
    {306, {"Warning - Negative values of bending moment were computed in nonlinear EI computations."}},
    {307, {"**** Warning - POSSIBLE INPUT ERROR ****", "Check the input nonlinear bending data."}},
    {308, {"The uniaxial compressive strength of vuggy limestone is outside the range of",
           "1,000 to 2,500 psi (6,895 to 17,237 kPa)."}},
    {309, {"The uniaxial compressive strength of vuggy limestone is less than 1,000 psi."}},
    {310, {"The uniaxial compressive strength of vuggy limestone is greater than 2,000 psi."}},
    {311, {"The uniaxial compressive strength of vuggy limestone is less than 3,447 kPa."}},
    {312, {"The uniaxial compressive strength of vuggy limestone is greater than 6,894 kPa."}},
    {315, {"Computed pile deflection has exceeded the failure deflection for the vuggy", "limestone."}},
    {316, {"The value of k_rm for weak rock is smaller than 0.00005."}},
    {317, {"The value of k_rm for weak rock is greater than 0.0005."}},
    {318, {"The pile deflection is less than 1.0E-14.  Kavro used ",
           "the limiting value of soil modulus when computing the p-y curve for soft clay."}},
    {351, {"**** Warning - Possible Input Data Error ****", "Values entered for effective unit weights of soil were outside",
           "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
           "This data may be erroneous.  Please check your data."}},
    {352, {"**** Warning - Possible Input Data Error ****", "Values entered for effective unit weights of soil were outside",
           "the limits of 3.15 kN/m3 or 22 kN/m3.",
           "The input data for effective unit weight may be erroneous. Please check your data."}},
    {353, {"Values of effective unit weight cannot be checked because ", "general units have been selected."}},
    {354, {"**** Warning - Possible Modelling Error ****",
           "   Warning : The depth of this layer is deeper than the recommended depth limit ",
           "             for using the p-y criteria for liquefied sand.",
           "   Please consult the Kavro Technical Manual for additional background ",
           "   information regarding limitations on the use of the liquefied sand criteria."}},
    {355, {"**** Warning - Possible Design Error ****",
           "The moment capacity was reached at a compressive strain below 0.003."}},
    {356, {"WARNING:  The maximum compression loading specified for the pile buckling ",
           "          analysis exceeds the structural capacity of the pile. The maximum ",
           "          compression loading has been reduced to the axial compression ",
           "          capacity of the pile."}},
    {357, {"**** Warning - Push-over Series Ended Early ****",
           "A push-over series ended before its last step: a step did not converge or its ",
           "pile-head deflection reached the deflection limit. The curve of that series ",
           "ends at the last converged step."}},
    {360, {"**** Warning - Possible Input Data Error ****",
           "An option line is not one of its switch texts with YES or NO; it was read as NO.",
           "The switch names and YES/NO are case-sensitive, with one blank between them."}},
    {361, {"**** Warning - Possible Input Data Error ****",
           "A line holds more values than its item reads; the values left over were not read.",
           "A decimal comma (40,5 for 40.5) or a value on the wrong line are the usual causes."}},
    {371, {"**** Warning - Slow Convergence ****",
           "The plain iteration of one or more solutions stalled at the iteration limit and an accelerated",
           "iteration converged. The runtime message file gives the iterations of each."}},
    {372, {"**** Warning - Possible Input Data Error ****",
           "The area or moment of inertia given for an elastic section differs by more than 2 % from the",
           "one its shape and dimensions give."}},
    {380, {"**** Warning - Pile Increments Too Long for the Soil Stiffness ****",
           "beta*h of the pile, beta = (Es/4EI)^0.25 with the soil modulus near the ground surface and h the",
           "increment length, is above 0.3: the results may be off by more than 2 % in deflection and 3 % in",
           "moment. The report gives the number of increments that bring beta*h to 0.3."}},
    {381, {"**** Warning - Pile-head Stiffness Matrix Not Computed ****",
           "A step of the pile-head stiffness computation reached the deflection limit; the report ",
           "gives the step and no stiffness matrix."}},
    {400, {"**** Warning - Failure for One or More LRFD Load Cases ****"}},
    {3041, {"The undrained shear strength of soft clay is greater than 8.68 psi (1,250 psf)."}},
    {3042, {"The undrained shear strength of soft clay is greater than 59.85 kPa."}},
    {3051, {"The shear strength of stiff clay with free water is less than 3.47 psi (500 psf)."}},
    {3052, {"The shear strength of stiff clay with free water is greater than 55.55 psi (8,000 psf)."}},
    {3053, {"The shear strength of stiff clay with free water is less than 23.94 kPa."}},
    {3054, {"The shear strength of stiff clay with free water is greater than 383.04 kPa."}},
    {3061, {"The shear strength of stiff clay without free water is less than 3.47 psi (500 psf)."}},
    {3062, {"The shear strength of stiff clay without free water is greater than 55.55 psi (8,000 psf)."}},
    {3063, {"The shear strength of stiff clay without free water is less than 23.94 kPa."}},
    {3064, {"The shear strength of stiff clay without free water is greater than 383.04 kPa."}},
    {3261, {"The shear strength of stiff clay without free water using k is less than 3.47 psi (500 psf)."}},
    {3262, {"The shear strength of stiff clay without free water using k is greater than 55.55 psi (8,000 psf)."}},
    {3263, {"The shear strength of stiff clay without free water using k is less than 23.94 kPa."}},
    {3264, {"The shear strength of stiff clay without free water using k is greater than 383.04 kPa."}},
    {3071, {"The compressive strength of weak rock is less than 100 psi."}},
    {3072, {"The compressive strength of weak rock is greater than 1000 psi."}},
    {3073, {"The compressive strength of weak rock is less than 689.5 kPa."}},
    {3074, {"The compressive strength of weak rock is greater than 6895 kPa."}},
    {3091, {"The concrete compressive strength is outside the range of 2,000 to 8,000 psi."}},
    {3092, {"The concrete compressive strength is outside the range of 13,790 to 55,160 kPa."}},
    {3101, {"The modulus of the reinforcing steel is outside the range of 27,500,000 to 30,500,000 psi."}},
    {3102, {"The modulus of the reinforcing steel is outside the range of 189,600,000 to 210,300,000 kPa."}},
    {3111, {"The yield strength of the reinforcing steel is outside the range of 38,000 to 80,000 psi."}},
    {3112, {"The yield strength of the reinforcing steel is outside the range of 262,000 to 551,600 kPa."}},
    {3121, {"The concrete cover is outside the range of 0.8 to 6 inches."}},
    {3122, {"The concrete cover is outside the range of 0.02 to 0.16 meters."}},
};

}  // namespace

// Scans codes 1..kWarningCodes. The first loop stops at the first non-zero counter and only
// decides between the empty message and the full summary.
void Write_Warning_Summary() {
  OutputUnit& r = rep();
  bool any = false;
  for (int code = 1; code <= kWarningCodes && !any; ++code) any = warning_counter(code) != 0;
  if (!any) {
    r.blank(2);
    r.put("No error or warning messages were generated by this analysis.");
    r.blank();
    return;
  }
  r.blank(2);
  r.put(kDashes80);
  r.line().x(26).text("Summary of Warning Messages").end();
  r.put(kDashes80);
  r.blank();
  // Each reported code prints its count, its text, or "Warning No." with the code when no text is
  // known, followed by any notes kept for that code.
  for (int code = 1; code <= kWarningCodes; ++code) {
    const int count = warning_counter(code);
    if (count == 0) continue;
    r.line().text("The following warning was reported ").i0(count).text(" times").end();
    r.blank();
    bool known = false;
    if (code == 354 && si_units()) {  // the SI wording of the layer block
      for (std::string_view line : kLiquefiedSandSI) r.put(line);
      known = true;
    }
    // Once the SI text has been printed, the table is skipped so code 354 is not printed twice.
    for (const WarningText& w : kWarningTexts) {
      if (known) break;
      if (w.code != code) continue;
      for (std::string_view line : w.lines) r.put(line);
      known = true;
    }
    if (!known) r.line().text("Warning No. ").i0(code).end();
    for (const std::string& note : warning_notes(code)) r.put(note);
    r.blank();
  }
}

}  // namespace kavro
