/*
 * Keeps, for one run, a saturating counter per warning code, a history slot per counter value, and
 * the distinct codes in order of first registration. All of these sit in one static Registry that
 * Register_Warning updates and the query functions read; notes live in a separate list keyed by
 * absolute code.
 */
#include "base/warnings.h"

#include <cstdlib>
#include <utility>

#include "model/capacities.h"
#include "model/indexed.h"

namespace kavro {
namespace {

struct Registry {
  Indexed<int, kWarningCodes> counter{};
  Indexed<int, kWarningCodes> history{};     // code by counter value
  int status_count = 0;
  Indexed<bool, kWarningCodes> seen{};        // codes registered in this run
  Indexed<int, kWarningCodes> distinct{};     // in order of first registration
  int num_distinct = 0;
};

Registry reg;

}  // namespace

void Register_Warning(int code) {
  int a = std::abs(code);
  if (a < 1 || a > kWarningCodes) return;
  // Saturates at kWarningCodes, so the counter always remains a valid history index.
  if (reg.counter[a] <= kWarningCodes - 1) reg.counter[a] += 1;
  reg.status_count = reg.counter[a];
  // Indexed by counter value, so the latest code to reach a count overwrites it: -302 and then
  // -17, each seen for the first time, both write history[1].
  reg.history[reg.status_count] = code;
  if (!reg.seen[a]) {
    reg.seen[a] = true;
    // Stored negative whatever sign was passed.
    reg.distinct[++reg.num_distinct] = code < 0 ? code : -code;
  }
}

namespace {
// Notes by warning code, in order of registration; few codes have any.
std::vector<std::pair<int, std::vector<std::string>>> notes;
constexpr std::size_t kMaxNotesPerCode = 200;  // lines kept per code (a deck of many faults)
}  // namespace

void Add_Warning_Note(int code, const std::string& note) {
  const int a = std::abs(code);
  for (auto& [c, v] : notes)
    if (c == a) {
      if (v.size() < kMaxNotesPerCode) v.push_back(note);
      return;
    }
  notes.push_back({a, {note}});
}

const std::vector<std::string>& warning_notes(int code) {
  static const std::vector<std::string> none;
  const int a = std::abs(code);
  for (const auto& [c, v] : notes)
    if (c == a) return v;
  return none;
}

// Clears only the counters; the status count, history, distinct codes and notes survive, so
// warning_run_status is unchanged.
void Clear_Warning_Counters() { reg.counter.fill(0); }

void Reset_Warning_Registry() {
  reg = Registry{};
  notes.clear();
}

int warning_counter(int code) {
  int a = std::abs(code);
  return (a >= 1 && a <= kWarningCodes) ? reg.counter[a] : 0;
}

int warning_status_count() { return reg.status_count; }

bool any_warning_registered() { return reg.num_distinct > 0; }

int warning_run_status() {
  if (reg.num_distinct == 0) return 0;
  if (reg.num_distinct == 1) return reg.distinct[1];
  return -300;
}

int num_distinct_warnings() { return reg.num_distinct; }
int distinct_warning(int k) { return reg.distinct[k]; }

}  // namespace kavro
