// The push-over and buckling solutions answer for the pile as it is at their
// own thrust (bending-stiffness tables computed at that thrust), every mode
// respects the deflection limit, a push-over of both heads keeps its
// fixed-head curve after a free-head series that ended early, each series
// says why it ended, and LRFD runs give the modes the distributed load of
// combination 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_kgo.h"
#include "tests/support/text.h"

namespace kavro {
namespace {

using test::contains;
using test::KgoRun;
using test::run_kgo;

std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// A nonlinear steel pipe 24 in x 0.5 in, fy 50 ksi (section type 4), 60 ft
// long in soft clay (50 pcf, 600 psf, eps50 0.02), US customary units; or the
// elastic pipe of the same size in an elastic subgrade Es = 1000 lb/in2.
struct PipeDeck {
  bool elastic = false;
  int max_iter = 200;
  double max_defl = 100.0;
  std::string loading;   // LOADING body (LRFD: the LRFD LOADS and LRFD FACTORS AND CASES sections)
  std::string kmatrix;   // FOUNDATION STIFFNESS body
  std::string pushover;  // PILE PUSHOVER ANALYSIS DATA body
  std::string buckling;  // PILE BUCKLING ANALYSIS DATA body
  bool lrfd = false;
  std::string section;   // SECTIONS body replacing the pipe's (soft clay stays)

  std::string text() const {
    std::ostringstream d;
    d << "KAVROP7\nTITLE\nSpecial modes of a pipe pile\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD " << (lrfd ? "YES" : "NO")
      << "\nComputeKmatrix " << (kmatrix.empty() ? "NO" : "YES")
      << "\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     1\nMaxIter "
      << max_iter << "\nMaxDefl " << num(max_defl)
      << "\nTolerance 1.0E-5\nIncrements 100\nPrintSummaryOnly YES\nPrintIncr 1000\nPrintPYCurves NO\n"
         "ComputeInteraction NO\nComputePushover "
      << (pushover.empty() ? "NO" : "YES") << "\nComputePileBuckling " << (buckling.empty() ? "NO" : "YES") << "\n";
    if (elastic)
      d << "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.35\n2549.35\n"
           "SOIL LAYERS\n1\n13 0.0 70.0\n 55.0 41.666666666666667\n 55.0 41.666666666666667\n";
    else
      d << "SECTIONS\n" << (section.empty() ? "1\n1\n4\n60.0\n24.0\n0.5\n50000.0\n29000000.0\n" : section)
        << "SOIL LAYERS\n1\n1 0.0 70.0\n 50.0 600.0 0.020\n 50.0 600.0 0.020\n";
    d << (lrfd ? "" : "LOADING\n") << loading;
    if (!kmatrix.empty()) d << "FOUNDATION STIFFNESS\n" << kmatrix;
    if (!pushover.empty()) d << "PILE PUSHOVER ANALYSIS DATA\n" << pushover;
    if (!buckling.empty()) d << "PILE BUCKLING ANALYSIS DATA\n" << buckling;
    d << "END\n";
    return d.str();
  }
};

// LOADING body: load cases (type, value 1, value 2, thrust), no
// deflection-versus-length series, no distributed load.
struct Case {
  int type;
  double v1, v2, Q;
};
std::string loads(const std::vector<Case>& cases, const std::string& distributed = "0\n") {
  std::string s = std::to_string(cases.size()) + "\n";
  int k = 0;
  for (const Case& c : cases)
    s += std::to_string(++k) + " " + std::to_string(c.type) + " " + num(c.v1) + " " + num(c.v2) + " " + num(c.Q) +
         " 1\n";
  return s + distributed;
}

// PILE BUCKLING ANALYSIS DATA body: shear and moment head, Nt trials to Pmax.
std::string buckling(double V, int Nt, double Pmax) {
  return "0\n" + std::to_string(Nt) + "\n" + num(V) + "\n0.0\n0.0\n0.0\n" + num(Pmax) + "\n";
}

KgoRun run_to_end(const std::string& deck, int status = 0) {
  KgoRun r = run_kgo(deck);
  EXPECT_FALSE(r.crashed);
  EXPECT_EQ(r.status, status) << r.report.substr(r.report.size() > 4000 ? r.report.size() - 4000 : 0);
  return r;
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// ---------------------------------------------------------------- tables at the modes' thrusts

// The only load case has no thrust, so the load-case tables hold one curve
// (0 kips). Buckling trials at 200, 400 and 600 kips equal conventional
// analyses at those thrusts (whose tables are at the thrusts): the trials
// no longer take the zero-thrust table, which made the pile 17 % too stiff
// at 600 kips. The load cases keep their one table.
TEST(ModeTables, BucklingTrialsAboveTheLoadCaseTablesEqualConventionalRuns) {
  const double V = 70000.0, Pmax = 600000.0;
  const int Nt = 4;
  PipeDeck mode;
  mode.loading = loads({{1, V, 0.0, 0.0}});
  mode.buckling = buckling(V, Nt, Pmax);
  const KgoRun r = run_to_end(mode.text());

  PipeDeck conventional;
  std::vector<Case> cases;
  for (int k = 1; k <= Nt; ++k) cases.push_back({1, V, 0.0, (k - 1) * Pmax / (Nt - 1)});
  conventional.loading = loads(cases);
  const KgoRun c = run_to_end(conventional.text());

  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");  // P, Y, Mmax, Vmax
  const auto conv = test::plot_record_numbers(c.plot, "Line 13:");    // V, Y, Mmax, Vmax, S
  ASSERT_EQ(trials.size(), std::size_t(Nt));
  ASSERT_EQ(conv.size(), std::size_t(Nt));
  for (int k = 0; k < Nt; ++k) {
    SCOPED_TRACE("trial " + std::to_string(k + 1));
    EXPECT_LT(test::relative_difference(trials[k][1], conv[k][1]), 1e-6);
    EXPECT_LT(test::relative_difference(trials[k][2], conv[k][2]), 1e-6);
  }
  EXPECT_GT(trials[3][1], 1.15 * 7.768930);  // the deflection the zero-thrust table gave
  EXPECT_TRUE(contains(r.report, test::lines({"Bending stiffness of the nonlinear sections:",
                                              "Trials 2 to 4: moment-curvature tables computed at the trial thrust.",
                                              "Trial 1: the moment-curvature tables of the load cases.", ""})))
      << r.report;
  // The load cases' tables and their report are those of the one thrust.
  EXPECT_EQ(count_of(r.report, "Axial Thrust Force = "), 1);
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 4b :").size(), 1u);
}

// A 36 in drilled shaft (twelve #8 bars, 4 ksi, 60 ksi) whose load case
// has a table at 50 kips only: its buckling trials up to 3,000 kips equal
// conventional analyses at their thrusts, and the series reaches 3,000
// kips (with the 50-kip table it stopped at 1,500 kips).
TEST(ModeTables, DrilledShaftTrialsEqualConventionalRunsUpToTheMaximum) {
  const std::string shaft =
      "1\n1\n1\n60.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
      "60000.0\n29000000.0\n12\n1\n1.0\n0.79\n3.0\n0.0\n";
  const double V = 50000.0, Pmax = 3000000.0;
  const int Nt = 5;
  PipeDeck mode;
  mode.section = shaft;
  mode.loading = loads({{1, V, 0.0, 50000.0}});
  mode.buckling = buckling(V, Nt, Pmax);
  const KgoRun r = run_to_end(mode.text());
  PipeDeck conventional;
  conventional.section = shaft;
  std::vector<Case> cases;
  for (int k = 1; k <= Nt; ++k) cases.push_back({1, V, 0.0, (k - 1) * Pmax / (Nt - 1)});
  conventional.loading = loads(cases);
  const KgoRun c = run_to_end(conventional.text());
  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");
  const auto conv = test::plot_record_numbers(c.plot, "Line 13:");
  ASSERT_EQ(trials.size(), std::size_t(Nt));
  ASSERT_EQ(conv.size(), std::size_t(Nt));
  for (int k = 0; k < Nt; ++k) {
    SCOPED_TRACE("trial " + std::to_string(k + 1));
    EXPECT_LT(test::relative_difference(trials[k][1], conv[k][1]), 1e-6);
    EXPECT_LT(test::relative_difference(trials[k][2], conv[k][2]), 1e-6);
  }
  EXPECT_TRUE(contains(r.report, "Trials 1 to 5: moment-curvature tables computed at the trial thrust.\n"));
}

// A push-over at a thrust of 600 kips with load-case tables at 0 kips only:
// each step equals the displacement-controlled load case at that thrust
// (the zero-thrust table overstated the head shear at 12 in by 14 %).
TEST(ModeTables, PushoverAboveTheLoadCaseTablesEqualsDeflectionControlledCases) {
  const double Q = 600000.0;
  const double y[3] = {4.0, 8.0, 12.0};
  PipeDeck mode;
  mode.loading = loads({{1, 30000.0, 0.0, 0.0}});
  mode.pushover = "0\n1\n3\n12.0\n4.0\n" + num(Q) + "\n";
  const KgoRun r = run_to_end(mode.text());

  PipeDeck conventional;
  conventional.loading = loads({{4, y[0], 0.0, Q}, {4, y[1], 0.0, Q}, {4, y[2], 0.0, Q}});
  const KgoRun c = run_to_end(conventional.text());

  const auto steps = test::plot_record_numbers(r.plot, "Line 17: point#");  // point, BC, y, V, Mmax, Vmax, XM, XV
  const auto conv = test::plot_record_numbers(c.plot, "Line 13:");
  ASSERT_EQ(steps.size(), 3u);
  ASSERT_EQ(conv.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_LT(test::relative_difference(steps[i][2], y[i]), 1e-9);
    EXPECT_LT(test::relative_difference(steps[i][3], conv[i][0]), 1e-6);
    EXPECT_LT(test::relative_difference(steps[i][4], std::fabs(conv[i][2])), 1e-6);
  }
  EXPECT_LT(steps[2][3], 0.9 * 80191.95);
  EXPECT_TRUE(contains(r.report, "Bending stiffness of the nonlinear sections: moment-curvature tables computed at the\n"
                                 "push-over axial thrust.\n"));
}

// A push-over whose thrust is a thrust of the load-case tables uses those
// tables and reports nothing about them; so do buckling trials at such
// thrusts.
TEST(ModeTables, ThrustsOfTheLoadCaseTablesKeepThoseTables) {
  PipeDeck d;
  d.loading = loads({{1, 30000.0, 0.0, 0.0}, {1, 30000.0, 0.0, 300000.0}});
  d.pushover = "0\n1\n2\n2.0\n1.0\n300000.0\n";
  d.buckling = buckling(30000.0, 2, 300000.0);
  const KgoRun r = run_to_end(d.text());
  EXPECT_FALSE(contains(r.report, "Bending stiffness of the nonlinear sections"));
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 18:").size(), 2u);

  // A thrust beyond the pipe's axial capacity (1,845 kips) has no table of
  // its own: the load-case tables serve it, and the report says so.
  PipeDeck beyond;
  beyond.loading = loads({{1, 30000.0, 0.0, 0.0}});
  beyond.pushover = "0\n1\n2\n2.0\n1.0\n2000000.0\n";
  const KgoRun b = run_to_end(beyond.text());
  EXPECT_TRUE(contains(b.report, "\nSection 1: push-over thrust beyond its axial capacity, the tables of the load "
                                 "cases.\n"));
  EXPECT_FALSE(contains(b.report, "moment-curvature tables computed at the"));
}

// ---------------------------------------------------------------- how a series ends

// With its bending stiffness at the trial thrust the pipe under 60 kips of
// shear cannot carry 800 kips: the series ends at trial 3, the report says
// so and why, and the capacity is the peak thrust reached. With an
// iteration limit of 30 the series ends earlier, and the report names the
// limit.
TEST(BucklingSeries, TheReportSaysWhyTheTrialsEnded) {
  PipeDeck d;
  d.loading = loads({{1, 60000.0, 0.0, 0.0}});
  d.buckling = buckling(60000.0, 4, 1200000.0);
  const KgoRun r = run_to_end(d.text());
  EXPECT_EQ(test::plot_record_numbers(r.plot, "Line 18:").size(), 2u);
  EXPECT_TRUE(contains(r.report, "\nThe trials ended at trial 3 of 4 (axial thrust      800000. lbs): "));
  EXPECT_TRUE(contains(r.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the buckling "
                                 "analysis."));

  d.max_iter = 30;
  const KgoRun limited = run_kgo(d.text());
  EXPECT_FALSE(limited.crashed);
  EXPECT_TRUE(limited.status == 0 || limited.status == -371) << limited.status;
  const std::size_t trials = test::plot_record_numbers(limited.plot, "Line 18:").size();
  if (trials < 2) {  // this pile needs more than 30 iterations at 400 kips
    EXPECT_TRUE(contains(limited.report, ": the iterations reached the iteration limit.\n"
                                         "The trials at larger thrusts were not computed; a larger iteration limit "
                                         "(now 30) may carry them further.\n"));
  }

  // A series that runs all its trials says nothing of its end.
  PipeDeck full;
  full.loading = loads({{1, 30000.0, 0.0, 0.0}});
  full.buckling = buckling(30000.0, 3, 600000.0);
  const KgoRun f = run_to_end(full.text());
  EXPECT_EQ(test::plot_record_numbers(f.plot, "Line 18:").size(), 3u);
  EXPECT_FALSE(contains(f.report, "The trials ended at trial"));
}

// Push-over of both heads whose free-head series ends early: the fixed-head
// series still runs. An elastic pile in an elastic subgrade converges at
// every step, so it is the deflection limit of 1 in that ends each series at
// its 4 in step (never reported as a step); the report says where each series
// ended, and warning 357 is registered.
TEST(PushoverSeries, BothHeadsKeepTheFixedHeadCurveAfterAnEarlyEnd) {
  PipeDeck d;
  d.elastic = true;
  d.max_defl = 1.0;
  d.loading = loads({{1, 1000.0, 0.0, 0.0}});
  d.pushover = "2\n2\n3\n0.2\n0.5\n4.0\n0.0\n";
  const KgoRun r = run_to_end(d.text(), -357);
  const auto head = test::plot_record_numbers(r.plot, "Line 16:");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0], (std::vector<double>{2, 2, 2}));
  const auto steps = test::plot_record_numbers(r.plot, "Line 17: point#");
  ASSERT_EQ(steps.size(), 4u);
  const double bc[4] = {4, 4, 5, 5}, y[4] = {0.2, 0.5, 0.2, 0.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(steps[i][0], i + 1);
    EXPECT_EQ(steps[i][1], bc[i]);
    EXPECT_LT(test::relative_difference(steps[i][2], y[i]), 1e-9);
  }
  EXPECT_EQ(count_of(r.report, "\nError in computing pile pushover analysis\n"), 2);
  EXPECT_TRUE(contains(r.report, test::lines({"", "The free-head series ended early at step 3 of 3: the pile-head "
                                                  "deflection reached the deflection limit.",
                                              "The fixed-head series ended early at step 3 of 3: the pile-head "
                                              "deflection reached the deflection limit."})))
      << r.report;
  EXPECT_TRUE(contains(r.report, "**** Warning - Push-over Series Ended Early ****"));
  EXPECT_TRUE(contains(r.report, "The following warning was reported 2 times"));
}

// The nonlinear pipe pushed to 20 in with a free head fails to converge
// within 30 plain and 30 accelerated iterations; the fixed-head series that
// follows is complete (its steps need the accelerated continuation: warnings
// 357 and 371, status -300).
TEST(PushoverSeries, AFreeHeadStepThatDoesNotConvergeLeavesTheFixedHeadSeries) {
  PipeDeck d;
  d.max_iter = 30;
  d.loading = loads({{1, 30000.0, 0.0, 0.0}});
  d.pushover = "2\n1\n5\n20.0\n0.5\n0.0\n";
  const KgoRun r = run_to_end(d.text(), -300);
  const auto head = test::plot_record_numbers(r.plot, "Line 16:");
  ASSERT_EQ(head.size(), 1u);
  ASSERT_LT(head[0][0], 5);  // free-head steps
  EXPECT_EQ(head[0][1], 5);  // fixed-head steps
  const auto steps = test::plot_record_numbers(r.plot, "Line 17: point#");
  ASSERT_EQ(steps.size(), std::size_t(head[0][0] + 5));
  EXPECT_EQ(steps.back()[1], 5);
  EXPECT_LT(test::relative_difference(steps.back()[2], 20.0), 1e-9);
  EXPECT_TRUE(contains(r.report, "The free-head series ended early at step " + std::to_string(int(head[0][0]) + 1) +
                                     " of 5: the iterations reached the iteration limit."));
  EXPECT_FALSE(contains(r.report, "The fixed-head series ended early"));
}

// Buckling of the drilled shaft example with a maximum compression far
// above its capacity: the maximum is cut to the capacity (warning 356). At
// the capacity itself no neutral axis balances the thrust, so that trial's
// section analysis fails: the trial takes the tables of the load cases, the
// report says so, and the run completes (it stopped with runtime error 16).
TEST(BucklingSeries, MaximumAboveTheCapacityRunsWithWarning356) {
  const std::string deck = test::edit(
      test::edit(test::read_source_file("examples/drilled_shaft_soft_clay.inp"), "ComputePileBuckling NO",
                 "ComputePileBuckling YES"),
      "0\nEND\n", "0\nPILE BUCKLING ANALYSIS DATA\n1\n10\n20000.0\n0.0\n0.0\n0.0\n1.0E8\nEND\n");
  ASSERT_FALSE(deck.empty());
  const KgoRun r = run_to_end(deck, -356);
  EXPECT_TRUE(contains(r.report, "WARNING:  The maximum compression loading specified for the pile buckling "));
  EXPECT_TRUE(contains(r.report, "Section 1, Trial 10: no neutral axis balances the thrust (section analysis "
                                 "failed), the tables of the load cases.\n"))
      << r.report;
  EXPECT_FALSE(contains(r.report, "Runtime Error"));
  const auto trials = test::plot_record_numbers(r.plot, "Line 18: axial thrust");
  EXPECT_GE(trials.size(), 9u);
  EXPECT_TRUE(contains(r.report, "Hyperbolic Fit of Pile Buckling Behavior"));
}

// The accelerated continuation must land on the answer, not merely end with
// a small change. The push-over of the sand example (MaxIter 300, tolerance
// 2.54E-7 m) has fixed-head steps whose plain iteration stalls at its limit
// and whose accelerated continuation converges (warning 371); the same
// push-over at a tolerance a thousand times finer (1000 iterations, also
// accelerated) is the reference. Each accelerated step's head shear is
// within 2.5E-6 of it (measured: 1.6E-6 at most; the steps that converged
// plainly at the example's tolerance are 1.7E-5 off, and a jump factor
// 1.5 or 2 times the sum of the geometric series of the changes leaves
// 3.0E-6 and 3.3E-6).
TEST(PushoverSeries, AcceleratedStepsReachTheAnswerOfAFinerTolerance) {
  const std::string example = test::read_source_file("examples/steel_pipe_sand_pushover_si.inp");
  const KgoRun r = run_to_end(example, -300);
  const std::string fine_deck =
      test::edit(test::edit(example, "MaxIter 300\n", "MaxIter 1000\n"), "Tolerance 2.54E-7\n", "Tolerance 2.54E-10\n");
  ASSERT_FALSE(fine_deck.empty());
  const KgoRun fine = run_kgo(fine_deck);
  ASSERT_LE(fine.status, 0);
  const auto steps = test::plot_record_numbers(r.plot, "Line 17: point#");
  const auto ref = test::plot_record_numbers(fine.plot, "Line 17: point#");
  ASSERT_EQ(steps.size(), ref.size());
  // The steps announced with "Slow Convergence" in the runtime message file.
  std::vector<int> accelerated;
  const std::vector<std::string> lines = test::split_lines(r.messages);
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const std::string head = "Computing pile response for pushover case ";
    if (lines[i].rfind(head, 0) == 0 && lines[i + 2] == "**** Warning - Slow Convergence ****")
      accelerated.push_back(std::stoi(lines[i].substr(head.size())));
  }
  ASSERT_GE(accelerated.size(), 3u) << r.messages;
  for (int k : accelerated) {
    SCOPED_TRACE("push-over step " + std::to_string(k));
    ASSERT_LE(static_cast<std::size_t>(k), steps.size());
    const double shear = steps[k - 1][3], reference = ref[k - 1][3];
    EXPECT_EQ(steps[k - 1][2], ref[k - 1][2]);  // the same head deflection
    EXPECT_LT(std::fabs(shear - reference), 2.5e-6 * std::fabs(reference)) << shear << " against " << reference;
  }
}

// ---------------------------------------------------------------- deflection limit

// A linear pile converges in six iterations, before the excess-deflection
// test of iteration 10 could act: the converged head deflection is compared
// with the limit in every mode. Stiffness steps of 1.5 and 3 in against a
// 1 in limit end the stiffness computation without its tables; buckling
// trials whose head deflection reaches the limit are left out and counted.
TEST(ModeDeflectionLimit, NoModeReportsASolutionBeyondTheLimit) {
  PipeDeck d;
  d.elastic = true;
  d.max_defl = 1.0;
  d.loading = loads({{1, 1000.0, 0.0, 0.0}});
  d.kmatrix = "2\n2\n1\n3.0\n0.001\n";
  const KgoRun k = run_to_end(d.text(), -381);
  EXPECT_TRUE(contains(k.report, "Stiffness step 1 of 4 reached the deflection limit")) << k.report;
  EXPECT_FALSE(contains(k.report, "Computed Pile-head Stiffness Matrix Values"));
  ASSERT_EQ(test::plot_record_numbers(k.plot, "Line 14:").size(), 1u);
  EXPECT_EQ(test::plot_record_numbers(k.plot, "Line 14:")[0][0], 0.0);

  // The elastic pile deflects 0.15 in under 10 kips at the head with no
  // thrust; the deflection grows with the thrust and passes 0.22 in between
  // 3,000 and 4,000 kips: trials 5 to 7 are left out.
  PipeDeck b;
  b.elastic = true;
  b.max_defl = 0.22;
  b.loading = loads({{1, 10000.0, 0.0, 0.0}});
  b.buckling = buckling(10000.0, 7, 6000000.0);
  const KgoRun r = run_to_end(b.text());
  const auto trials = test::plot_record_numbers(r.plot, "Line 18:");
  ASSERT_EQ(trials.size(), 4u);
  for (const auto& t : trials) EXPECT_LT(std::fabs(t[1]), 0.22);
  EXPECT_TRUE(contains(r.report, "Converged trials left out because their pile-head deflection reached the deflection "
                                 "limit = 3\n"))
      << r.report;
}

// ---------------------------------------------------------------- LRFD

// In an LRFD run the push-over solutions carry the factored distributed
// load of combination 1 (here 1.5 x 10 lb/in over the pile): each step
// equals the conventional displacement-controlled case with a distributed
// load of 15 lb/in, and the report says which load the modes carry.
TEST(LRFDModes, PushoverCarriesTheDistributedLoadOfCombination1) {
  PipeDeck lrfd;
  lrfd.elastic = true;
  lrfd.lrfd = true;
  lrfd.loading = "LRFD LOADS\n2\n1 1 5000 0 0 0\n2 8 0 0 0 2\n1 0.0 10.0\n2 60.0 10.0\n"
                 "LRFD FACTORS AND CASES\n1\n1 1.0 0 0 0 0 0 0 1.5 0 0 0 0 0 0.9 0.75\nWith soil\n";
  lrfd.pushover = "0\n1\n2\n1.0\n0.5\n0.0\n";
  const KgoRun r = run_to_end(lrfd.text());

  PipeDeck conventional;
  conventional.elastic = true;
  conventional.loading = loads({{4, 0.5, 0.0, 0.0}, {4, 1.0, 0.0, 0.0}}, "2\n1 0 15\n2 720 15\n");
  const KgoRun c = run_to_end(conventional.text());

  const auto steps = test::plot_record_numbers(r.plot, "Line 17: point#");
  const auto conv = test::plot_record_numbers(c.plot, "Line 13:");
  ASSERT_EQ(steps.size(), 2u);
  ASSERT_EQ(conv.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_LT(test::relative_difference(steps[i][3], conv[i][0]), 1e-6) << i;
    EXPECT_LT(test::relative_difference(steps[i][4], std::fabs(conv[i][2])), 1e-6) << i;
  }
  EXPECT_TRUE(contains(r.report, "\nDistributed lateral load: the factored distributed load of LRFD load combination 1.\n"));
  // The distributed-load blocks of the report belong to the load cases only.
  EXPECT_EQ(count_of(r.report, "Distributed Lateral Loads for LRFD:"), 1);
}

// An LRFD run of the bending properties only takes its thrusts from AXIAL
// THRUST LOADS, as for any such run, not from factored combinations.
TEST(LRFDModes, BendingPropertiesOnlyTakeTheAxialThrustLoads) {
  const std::string deck =
      "KAVROP7\nTITLE\nBending properties of an LRFD deck\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD YES\nComputeKmatrix NO\n"
      "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly YES\nLoading STATIC     1\nMaxIter 100\n"
      "MaxDefl 100.0\nTolerance 1.0E-5\nIncrements 100\nPrintSummaryOnly YES\nPrintIncr 1000\nPrintPYCurves NO\n"
      "ComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
      "SECTIONS\n1\n1\n4\n60.0\n24.0\n0.5\n50000.0\n29000000.0\n"
      "LRFD LOADS\n1\n1 1 10000 0 300000 0\nLRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\n"
      "Strength\nAXIAL THRUST LOADS\n2\n1 100000.0\n2 500000.0\nEND\n";
  const KgoRun r = run_to_end(deck);
  EXPECT_TRUE(contains(r.report, "Number of Axial Thrust Force Values Determined from Input Data = 2\n"));
  EXPECT_TRUE(contains(r.report, "Axial Thrust Force =    100.000 kips"));
  EXPECT_TRUE(contains(r.report, "Axial Thrust Force =    500.000 kips"));
  EXPECT_FALSE(contains(r.report, "Axial Thrust Force =    375.000 kips"));  // 1.25 x 300 kips
  EXPECT_FALSE(contains(r.report, "determined from LRFD load combinations"));
}

}  // namespace
}  // namespace kavro
