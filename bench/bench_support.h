// Pieces shared by the benchmark programs: a count of the heap allocations
// of the process, a private working directory holding a deck, and the
// output units opened on the null device.
//
// Include this header in exactly one source file of a benchmark program: it
// replaces the global allocation functions.
#pragma once
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "base/output_unit.h"

// Heap allocations of the process so far.
inline std::atomic<long> g_allocations{0};

// Counting replacements of the global allocation functions (kept out of
// line so that the compiler pairs them only with each other).
[[gnu::noinline]] void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kavro::bench {

// SECTIONS and SOIL LAYERS of the conventional benchmark pile: an elastic
// 24-in steel pipe with a 0.5-in wall, 60 ft long, in three soft clay layers.
inline constexpr char kPileAndSoil[] = R"(SECTIONS
1
1
11
60.0
3
29000000.0
24.0
24.0
0.5
0.5
36.914
36.914
2549.35
2549.35
SOIL LAYERS
3
1 0.0 15.0
 50.0 300.0 0.020
 52.0 500.0 0.020
1 15.0 35.0
 54.0 600.0 0.010
 56.0 900.0 0.010
1 35.0 70.0
 58.0 1000.0 0.005
 60.0 1200.0 0.005
)";

// A private working directory with the deck as input.dat and NAMES.DAT,
// made the current directory; removed with everything in it at the end.
struct RunDirectory {
  std::filesystem::path dir;
  explicit RunDirectory(const std::string& deck) {
    char tmpl[] = "/tmp/kavro-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    std::ofstream(dir / "input.dat") << deck;
    std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.txt\nplot.txt\nmessages.txt\n";
    std::filesystem::current_path(dir);
  }
  ~RunDirectory() { std::filesystem::remove_all(dir); }
};

// The report, plot and runtime message units opened on the null device.
inline void quiet_output_units() {
  report_unit().open("/dev/null");
  plot_unit().open("/dev/null");
  runtime_unit().open("/dev/null");
}

}  // namespace kavro::bench
