// The analysis modes on the conventional benchmark pile: an elastic 24-in
// steel pipe, 60 ft long at 500 increments, in three soft clay layers, with
// 10 load cases that each ask for deflection versus pile length (20 trials
// at most), a 10-step pile-head stiffness matrix, a 20-step push-over with
// both heads and 20 buckling trials:
//   - the whole KGO call with its report, plot and message files;
//   - one solution series of each mode (preparation and iteration), with
//     the heap allocations counted inside the iteration loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/load_cases.h"
#include "base/output_unit.h"
#include "bench/bench_support.h"
#include "engine/kgo.h"
#include "model/problem_model.h"
#include "pile/nodes.h"

namespace {

using namespace kavro;

const std::string kDeck = R"(KAVROP7
TITLE
Benchmark: elastic steel pipe, 24 in x 0.5 in, 60 ft, three soft clay layers, 10 load cases, every mode




OPTIONS
Units USCS
UseLRFD NO
ComputeKmatrix YES
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     1
MaxIter 200
MaxDefl 100.0
Tolerance 1.0E-5
Increments 500
PrintSummaryOnly NO
PrintIncr 10
PrintPYCurves NO
ComputeInteraction NO
ComputePushover YES
ComputePileBuckling YES
)" + std::string(bench::kPileAndSoil) + R"(LOADING
10
1 1 5000.0 0.0 0.0 0
2 1 10000.0 0.0 0.0 0
3 1 15000.0 100000.0 0.0 0
4 1 20000.0 0.0 50000.0 0
5 2 10000.0 0.0 0.0 0
6 2 20000.0 0.0 0.0 0
7 3 15000.0 5.0E8 0.0 0
8 4 0.5 0.0 0.0 0
9 5 0.5 0.0 0.0 0
10 1 30000.0 0.0 0.0 0
0
FOUNDATION STIFFNESS
0
10
0
PILE PUSHOVER ANALYSIS DATA
2
0
20
1.0
0.01
50000.0
PILE BUCKLING ANALYSIS DATA
0
20
10000.0
0.0
0.0
0.0
2000000.0
END
)";

bench::RunDirectory& run_directory() {
  static bench::RunDirectory d(kDeck);
  return d;
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

void BM_KGO_AllModes(benchmark::State& state) {
  run_directory();
  int status = 0;
  for (auto _ : state) status = KGO(7003);
  std::ifstream in(run_directory().dir / "messages.txt");
  const std::string messages((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  state.counters["status"] = status;
  state.counters["length_trials"] = count_of(messages, ", trial length ");
  state.counters["stiffness_cases"] = count_of(messages, "pile-head stiffness case ");
  state.counters["pushover_steps"] = count_of(messages, "for pushover case ");
  state.counters["buckling_trials"] = count_of(messages, "pile buckling trial ");
  state.counters["report_bytes"] = double(std::filesystem::file_size(run_directory().dir / "report.txt"));
}
BENCHMARK(BM_KGO_AllModes)->Unit(benchmark::kMillisecond);

// One solution series of a mode's head condition after a run of the deck:
// node table and first p-y sweep, then the iteration with its allocations
// counted.
void series(benchmark::State& state, const HeadCondition& hc, double length) {
  run_directory();
  KGO(7003);
  bench::quiet_output_units();
  long allocations = 0, iterations = 0;
  for (auto _ : state) {
    Prepare_Solution(length);
    const long before = g_allocations.load();
    const IterationResult r = Iterate_Solution(hc, {0, false});
    allocations += g_allocations.load() - before;
    iterations += r.iterations;
  }
  state.counters["iterations"] = double(iterations) / double(state.iterations());
  state.counters["allocs_in_loop"] = double(allocations);
}

void BM_PushoverStep(benchmark::State& state) { series(state, {5, 0.5, 0.0, 50000.0}, 720.0); }
BENCHMARK(BM_PushoverStep)->Unit(benchmark::kMicrosecond);

void BM_BucklingTrial(benchmark::State& state) { series(state, {1, 10000.0, 0.0, 1000000.0}, 720.0); }
BENCHMARK(BM_BucklingTrial)->Unit(benchmark::kMicrosecond);

void BM_LengthTrial(benchmark::State& state) { series(state, {1, 20000.0, 0.0, 50000.0}, 0.6 * 720.0); }
BENCHMARK(BM_LengthTrial)->Unit(benchmark::kMicrosecond);

}  // namespace
