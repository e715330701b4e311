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

#include "engine/output_unit.h"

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

// A private working directory with the deck as input.dat and NAMES.DAT,
// made the current directory; removed with everything in it at the end.
struct RunDirectory {
  std::filesystem::path dir;
  explicit RunDirectory(const char* deck) {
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
