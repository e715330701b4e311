// The writer and reviewer of the golden outputs, used by
// scripts/update_golden.sh (not a test, and not run by ctest).
//
//   golden_tool write OUT_DIR [GROUP/STEM ...]
//       runs the kavro command on every example and kept test deck (or on
//       those named) and writes their masked outputs to
//       OUT_DIR/<group>/<stem>.<kind>, the layout of tests/golden/.
//   golden_tool review GOLDEN_DIR NEW_DIR THRESHOLD
//       compares every file of NEW_DIR with its golden by value and prints,
//       per deck, the largest relative change of the head deflection, the
//       maximum moment and the maximum shear, and for each file whether it is
//       unchanged, new, changed in layout only or changed in its numbers; then
//       the golden files that belong to no deck. Exit status 0 when no number
//       moved by more than THRESHOLD (scaled as in the golden test), 1 when
//       one did, 2 on a usage or file error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/text.h"

namespace fs = std::filesystem;
using namespace kavro::test;

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: golden_tool write OUT_DIR [GROUP/STEM ...]\n"
               "       golden_tool review GOLDEN_DIR NEW_DIR THRESHOLD\n");
  return 2;
}

int write(const fs::path& out, const std::set<std::string>& only) {
  int failed = 0;
  for (const GoldenDeck& d : golden_decks()) {
    if (!only.empty() && !only.count(d.group + "/" + d.stem)) continue;
    const CommandRun run = run_command(d.path);
    if (run.exit_code < 0 || run.exit_code > 3) {
      std::fprintf(stderr, "%s/%s: the kavro command did not end normally (exit %d)\n", d.group.c_str(),
                   d.stem.c_str(), run.exit_code);
      ++failed;
      continue;
    }
    std::error_code ec;
    fs::create_directories(out / d.group, ec);
    for (const std::string& kind : golden_kinds())
      spit(out / d.group / (d.stem + "." + kind), mask_run_specific_lines(run.output(kind)));
  }
  return failed ? 2 : 0;
}

// The largest relative change between two series of head results; infinite
// when their lengths differ (a load case more or fewer).
double largest(const std::vector<double>& want, const std::vector<double>& got) {
  if (want.size() != got.size()) return HUGE_VAL;
  double m = 0;
  for (std::size_t i = 0; i < want.size(); ++i) m = std::fmax(m, scaled_change(want[i], got[i], 0.0));
  return m;
}

std::string shown(double x) {
  if (std::isinf(x)) return "cases differ";
  char b[32];
  std::snprintf(b, sizeof b, "%.1E", x);
  return b;
}

int review(const fs::path& golden, const fs::path& fresh, double threshold) {
  bool refused = false;
  std::vector<std::string> decks;
  std::error_code ec;
  for (const char* group : {"examples", "decks"})
    for (const auto& e : fs::directory_iterator(fresh / group, ec))
      if (e.path().extension() == ".plot") decks.push_back(std::string(group) + "/" + e.path().stem().string());
  std::sort(decks.begin(), decks.end());

  std::printf("%-48s %14s %14s %14s\n", "deck", "head defl.", "max moment", "max shear");
  for (const std::string& deck : decks) {
    const fs::path gp = golden / (deck + ".plot");
    if (!fs::exists(gp)) {
      std::printf("%-48s %14s %14s %14s\n", deck.c_str(), "new", "new", "new");
    } else {
      const HeadResults w = head_results(slurp(gp)), g = head_results(slurp(fresh / (deck + ".plot")));
      const double dy = largest(w.deflection, g.deflection), dm = largest(w.moment, g.moment),
                   dv = largest(w.shear, g.shear);
      const bool over = dy > threshold || dm > threshold || dv > threshold;
      refused |= over;
      if (w.deflection.empty() && g.deflection.empty())
        std::printf("%-48s %14s %14s %14s\n", deck.c_str(), "-", "-", "-");
      else
        std::printf("%-48s %14s %14s %14s%s\n", deck.c_str(), shown(dy).c_str(), shown(dm).c_str(),
                    shown(dv).c_str(), over ? "   ABOVE THRESHOLD" : "");
    }
    for (const std::string& kind : golden_kinds()) {
      const fs::path gf = golden / (deck + "." + kind), nf = fresh / (deck + "." + kind);
      if (!fs::exists(gf)) {
        std::printf("    %s.%s: new file\n", deck.c_str(), kind.c_str());
        continue;
      }
      const ValueComparison c = compare_by_value(slurp(gf), slurp(nf));
      if (c.same_layout && c.largest_change == 0.0) continue;
      const bool over = c.largest_change > threshold;
      refused |= over;
      std::printf("    %s.%s: %s, %d lines changed, largest change of a number %s\n", deck.c_str(), kind.c_str(),
                  over ? "NUMBERS CHANGED ABOVE THRESHOLD" : c.same_layout ? "numbers within threshold" : "layout changed",
                  c.changed_lines, shown(c.largest_change).c_str());
      if (over) std::printf("      %s\n", c.largest_note.c_str());
      if (!c.same_layout) std::printf("      first layout change: %s\n", c.layout_note.c_str());
    }
  }

  // Golden files that belong to no example or test deck.
  std::set<std::string> expected;
  for (const GoldenDeck& d : golden_decks())
    for (const std::string& kind : golden_kinds()) expected.insert(d.group + "/" + d.stem + "." + kind);
  for (const auto& e : fs::recursive_directory_iterator(golden, ec)) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), golden).string();
    if (!expected.count(rel))
      std::printf("orphan golden file (no deck writes it; not removed): %s\n", rel.c_str());
  }
  return refused ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string cmd = argv[1];
  if (cmd == "write") {
    std::set<std::string> only(argv + 3, argv + argc);
    return write(argv[2], only);
  }
  if (cmd == "review" && argc == 5) {
    char* end = nullptr;
    const double threshold = std::strtod(argv[4], &end);
    if (end == argv[4] || *end != '\0' || !(threshold >= 0)) return usage();
    return review(argv[2], argv[3], threshold);
  }
  return usage();
}
