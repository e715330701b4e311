// A 4 x 4 group of 36-in drilled shafts (nonlinear sections) in layered
// soil under a rigid cap, fixed heads, AASHTO p-multipliers, three load
// cases (bench/decks/group_4x4.json), in process:
//   - the group analysis of the three load cases;
//   - the 48 single-pile runs of its converged answer (16 shafts x 3 load
//     cases): each reads and checks the deck, analyses its section and
//     analyses the shaft at the head deflection, rotation and axial force
//     the group found;
//   - the same 48 head analyses with the decks already read.
// The group should cost a small multiple of the single-pile runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/pile_model.h"
#include "group/cap_solver.h"
#include "group/description.h"

namespace {

namespace fs = std::filesystem;
using namespace kavro;

const std::string kDecks = std::string(KAVRO_SOURCE_DIR) + "/bench/decks";

struct Setup {
  group::Description d;
  group::GroupResult answer;
  std::string work;
  Setup() {
    std::string error;
    if (!group::Read_Description(kDecks + "/group_4x4.json", d, error)) std::fprintf(stderr, "%s\n", error.c_str());
    std::string t = (fs::temp_directory_path() / "kavro_group_bench_XXXXXX").string();
    work = mkdtemp(t.data()) ? t : ".";
    answer = group::Solve_Group(d, work);
    if (answer.exit_status != 0) std::fprintf(stderr, "group status %d: %s\n", answer.exit_status, answer.error.c_str());
  }
  ~Setup() {
    std::error_code ec;
    fs::remove_all(work, ec);
  }
  // p-multiplier of row i (0: smallest x) for a load toward +x or -x.
  double row_multiplier(int i, bool forward) const {
    const int rows = int(d.piles.size());
    const double gap = 12.0 * (d.piles[1].x - d.piles[0].x) / 36.0;
    return group::AASHTO_P_Multiplier(forward ? rows - i : i + 1, gap);
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void BM_GroupThreeLoadCases(benchmark::State& state) {
  Setup& s = setup();
  int analyses = 0;
  for (auto _ : state) {
    const group::GroupResult r = group::Solve_Group(s.d, s.work);
    analyses = 0;
    for (const auto& L : r.loads) analyses += L.pile_analyses;
    benchmark::DoNotOptimize(r.loads.data());
  }
  state.counters["pile_analyses"] = analyses;
}
BENCHMARK(BM_GroupThreeLoadCases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One single-pile run per shaft and load case: deck, sections, one analysis.
void BM_48SinglePileRuns(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) {
    for (std::size_t k = 0; k < s.answer.loads.size(); ++k) {
      const auto& L = s.answer.loads[k];
      const bool forward = s.d.loads[k].horizontal >= 0.0;
      for (std::size_t i = 0; i < L.piles.size(); ++i) {
        const auto& p = L.piles[i];
        for (int n = 0; n < s.d.piles[i].count; ++n) {
          std::string message;
          Load_Pile_Model(s.d.piles[i].deck_path, s.work + "/single", message);
          benchmark::DoNotOptimize(Analyse_Pile_Head(p.head_deflection, -p.head_rotation, true, p.axial_force,
                                                     {s.row_multiplier(int(i), forward), 0.0}));
        }
      }
    }
    Close_Pile_Model();
  }
}
BENCHMARK(BM_48SinglePileRuns)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The 48 head analyses alone, the deck read once.
void BM_48HeadAnalyses(benchmark::State& state) {
  Setup& s = setup();
  std::string message;
  Load_Pile_Model(s.d.piles[0].deck_path, s.work + "/single", message);
  for (auto _ : state) {
    for (std::size_t k = 0; k < s.answer.loads.size(); ++k) {
      const auto& L = s.answer.loads[k];
      const bool forward = s.d.loads[k].horizontal >= 0.0;
      for (std::size_t i = 0; i < L.piles.size(); ++i) {
        const auto& p = L.piles[i];
        for (int n = 0; n < s.d.piles[i].count; ++n)
          benchmark::DoNotOptimize(Analyse_Pile_Head(p.head_deflection, -p.head_rotation, true, p.axial_force,
                                                     {s.row_multiplier(int(i), forward), 0.0}));
      }
    }
  }
  Close_Pile_Model();
}
BENCHMARK(BM_48HeadAnalyses)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
