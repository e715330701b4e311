/*
 * Writes input-error messages to the runtime and report units, stops the input, and gathers the
 * context that locates an error in the input file. read_ok gates each numeric read: a good read
 * joins a three-entry ring of recent reads and becomes the last record. A failed read becomes a
 * message that quotes the failing line, the line its record began on and the reads before it, and
 * points at a line likely to lack a value. Locating lines (Where, Found, Accepted, Note) come from
 * state set by expect or expect_at and are written by the stop hook that the outermost
 * LocatingErrors guard installs, unless a block has already shown the location.
 */
#include "input/input_errors.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <array>
#include <vector>

#include "base/errors.h"
#include "base/fortran_format.h"
#include "base/output_unit.h"
#include "base/warnings.h"

namespace kavro::input {
namespace {

std::string heading(int number) { return "**** Input Data Error No. " + fmt::I0(number) + " ****"; }

}  // namespace

// Writes the block to the runtime unit, then the report unit, and only then stops with the number.
void input_error_block(int number, std::initializer_list<std::string_view> lines) {
  std::string h = heading(number);
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    u->blank();
    u->put(h);
    u->blank();
    u->lines(lines);
    u->blank();
  }
  stop_input_error(number);
}

namespace {

// The last successful reads, for the context of a read error.
struct ReadTrace {
  int first = 0, last = 0;  // lines where the read began and ended
  std::string first_text, last_text, what;
};
constexpr std::size_t kTrailLength = 3;
// A ring of the last three reads. trail_count keeps growing and read n overwrites slot n % 3, so
// after 5 reads slots 2, 0 and 1 hold reads 3, 4 and 5 (counted from 1).
std::array<ReadTrace, kTrailLength> trail;
std::size_t trail_count = 0;  // reads remembered since the reset (all of them counted)
std::string block;            // the part of the input being read ("section 2"), or empty

// `what`, with the part of the input it belongs to when that is set.
std::string item(std::string_view what) {
  std::string s(what);
  if (!block.empty()) s += " (in the input of " + block + ")";
  return s;
}

// Stores the item with the block already appended, so a later message names the part of the input
// in effect at the time of this read.
void remember(const ReadResult& r, std::string_view what) {
  ReadTrace& t = trail[trail_count % kTrailLength];
  t.first = r.first_line_number;
  t.last = r.line_number;
  t.first_text = trim_right(r.first_line);
  t.last_text = trim_right(r.line);
  t.what = item(what);
  ++trail_count;
}

std::string line_text(int n, const std::string& text) { return "  line " + fmt::I0(n) + ": " + text; }

// The lines of the message after its first one: the item, where its record
// began and where the read failed (both lines shown), and the reads before it.
std::vector<std::string> context(const ReadResult& r, std::string_view what, int failed_line,
                                 const std::string& failed_text) {
  std::vector<std::string> v;
  // A record that began on a line before the failing one spans lines; both lines are shown, with
  // the hint that a short first line pushed the read on.
  const bool spans = r.first_line_number > 0 && r.first_line_number < failed_line;
  if (spans) {
    v.push_back("It was read as the " + item(what) + ", whose record began on line " +
                fmt::I0(r.first_line_number) + " and continued to line " + fmt::I0(failed_line) + ":");
    v.push_back(line_text(r.first_line_number, trim_right(r.first_line)));
    v.push_back(line_text(failed_line, failed_text));
    v.push_back("A value missing from line " + fmt::I0(r.first_line_number) +
                " makes the read continue on the next line.");
  } else {
    v.push_back("It was read as the " + item(what) + ". The line is:");
    v.push_back(failed_text);
  }
  // Walks the ring from oldest to newest: with trail_count 5 and n 3, k runs 2, 3, 4.
  const std::size_t n = std::min(trail_count, kTrailLength);
  if (n > 0) {
    v.push_back("The values read just before it (a value missing there moves the later values onto the wrong items):");
    for (std::size_t k = trail_count - n; k < trail_count; ++k) {
      const ReadTrace& t = trail[k % kTrailLength];
      // A remembered read that spanned lines is flagged as possibly short and shows both of its
      // lines; a one-line read shows only its line.
      if (t.first < t.last) {
        v.push_back("  lines " + fmt::I0(t.first) + " to " + fmt::I0(t.last) + ", read as the " + t.what +
                    " (line " + fmt::I0(t.first) + " held too few values: is one missing there?):");
        v.push_back("  " + line_text(t.first, t.first_text));
        v.push_back("  " + line_text(t.last, t.last_text));
      } else {
        v.push_back("  line " + fmt::I0(t.last) + ", read as the " + t.what + ":");
        v.push_back("    " + t.last_text);
      }
    }
  }
  return v;
}

// The line that most likely lacks a value, when a read fails: the record of
// the failing read itself when that read ran over onto later lines, else the
// latest of the reads just before it that did. Names the line and the item
// read there first; empty when no read ran over.
std::string missing_value_lead(const ReadResult& r, std::string_view what, int failed_line) {
  int line = 0, went_to = 0;
  std::string item_name;
  // The failing read itself is preferred. Only when it stayed on one line are the remembered reads
  // searched, newest first, stopping at the first one that spanned lines.
  if (r.first_line_number > 0 && r.first_line_number < failed_line) {
    line = r.first_line_number;
    went_to = failed_line;
    item_name = item(what);
  } else {
    const std::size_t n = std::min(trail_count, kTrailLength);
    // k counts down from trail_count to trail_count - n + 1 and slot (k - 1) % 3 holds the k-th
    // read, so the unsigned index never goes below zero.
    for (std::size_t k = trail_count; k > trail_count - n; --k) {
      const ReadTrace& t = trail[(k - 1) % kTrailLength];
      if (t.first > 0 && t.first < t.last) {
        line = t.first;
        went_to = t.last;
        item_name = t.what;
        break;
      }
    }
  }
  if (line == 0) return {};
  return "Line " + fmt::I0(line) + " of the input data file holds too few values for the " + item_name +
         ": its read went on to line " + fmt::I0(went_to) + ". A value is missing on line " + fmt::I0(line) +
         " (each value after it moved onto the wrong item).";
}

void context_block_unlocated(int number, const std::string& first, const std::vector<std::string>& rest) {
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    u->blank();
    u->put(heading(number));
    u->blank();
    u->put(first);
    for (const std::string& l : rest) u->put(l);
    u->blank();
  }
  stop_input_error(number);
}

// Marks the location as shown first, so the stop hook adds no second Where block after this
// context.
void context_block(int number, const std::string& first, const std::vector<std::string>& rest) {
  location_shown();
  context_block_unlocated(number, first, rest);
}

// ------------------------------------------------------------ locating lines

struct Expectation {
  // set is true only from expect_at until the next write_location, which takes the expectation and
  // clears it.
  bool set = false;
  InputRecord where;
  std::string item, found, accepted, note;
};
// The last record read; it is shown when no expectation names a record and the fallback is on.
InputRecord g_last;
Expectation g_expect;
// Set when a block has already shown the location; the next write_location clears it and writes
// nothing.
bool g_shown = false;
// Nesting depth of LocatingErrors guards; only the outermost guard installs and removes the hook.
int g_guards = 0;
bool g_fallback = true;
std::vector<std::pair<std::string, InputRecord>> g_kept;

constexpr const char* kIndent = "            ";

// The stop hook. It takes and clears the expectation and the shown flag before deciding, so each
// stop consumes them whether or not anything is written. Nothing is written when the location was
// shown, when no expectation is set and the fallback is off, or when no record with a positive
// line is known. Found shows the expected value, or the quoted record text when only the last
// record is known.
void write_location(int /*value*/) {
  const bool shown = g_shown;
  Expectation e = std::move(g_expect);
  g_expect = {};
  g_shown = false;
  if (shown || (!e.set && !g_fallback)) return;
  const InputRecord w = e.set && e.where.line > 0 ? e.where : g_last;
  if (w.line <= 0) return;
  std::vector<std::string> v;
  std::string where = "Where:    line " + fmt::I0(w.line) + " of the input data file";
  if (!e.item.empty()) where += " (the " + e.item + ")";
  v.push_back(where + ":");
  v.push_back(kIndent + trim_right(w.text));
  v.push_back("Found:    " + (e.set ? e.found : quoted(trim_right(w.text))));
  if (e.set && !e.accepted.empty()) v.push_back("Accepted: " + e.accepted);
  if (e.set && !e.note.empty()) v.push_back("Note:     " + e.note);
  for (OutputUnit* u : {&runtime_unit(), &report_unit()}) {
    u->blank();
    for (const std::string& l : v) u->put(l);
  }
}

}  // namespace

std::string quoted(std::string_view s) {
  std::string q;
  q.reserve(s.size() + 2);
  q.push_back('"');
  q.append(s);
  q.push_back('"');
  return q;
}

InputRecord last_record() { return g_last; }

// A record is kept with its first kShownLength characters (a record may hold
// up to a megabyte; the message shows the beginning of the line).
constexpr std::size_t kShownLength = 256;
constexpr std::size_t kMaxKept = 4096;  // records kept by key (a deck repeating sections)

// Keeps at most the first 256 characters, so the message shows the beginning of a long record.
void note_record(int line, const std::string& text) {
  g_last.line = line;
  g_last.text.assign(text, 0, std::min(text.size(), kShownLength));
}

void expect(std::string_view item, std::string_view found, std::string_view accepted, std::string_view note) {
  expect_at(g_last, item, found, accepted, note);
}

// A later call replaces an earlier one, so only the last expectation before a stop is shown.
void expect_at(const InputRecord& where, std::string_view item, std::string_view found, std::string_view accepted,
               std::string_view note) {
  g_expect.note.assign(note);
  g_expect.set = true;
  g_expect.where = where;
  g_expect.item.assign(item);
  g_expect.found.assign(found);
  g_expect.accepted.assign(accepted);
}

void location_shown() { g_shown = true; }

void write_locating_lines() {
  // Outside any LocatingErrors guard, nothing is written.
  if (g_guards > 0) write_location(0);
}

// A repeated key overwrites its record in place. Once 4096 keys are held, new keys are not kept,
// and looking them up then finds nothing.
void keep_record(const std::string& key, const InputRecord& record) {
  for (auto& [k, r] : g_kept)
    if (k == key) {
      r = InputRecord{record.line, record.text.substr(0, kShownLength)};
      return;
    }
  if (g_kept.size() < kMaxKept) g_kept.emplace_back(key, InputRecord{record.line, record.text.substr(0, kShownLength)});
}

InputRecord kept_record(const std::string& key) {
  for (const auto& [k, r] : g_kept)
    if (k == key) return r;
  return {};
}

void clear_kept_records() { g_kept.clear(); }

// Seventeen significant digits keep nearly equal values apart, so value_key("x", 0.1) gives "x
// 0.10000000000000001".
std::string value_key(std::string_view what, double v) {
  char b[40];
  std::snprintf(b, sizeof b, " %.17g", v);
  return std::string(what) + b;
}

// Only the outermost guard installs the hook and resets the last record, the expectation and the
// shown flag; its fallback choice also holds for nested guards.
LocatingErrors::LocatingErrors(bool last_record_fallback) {
  if (g_guards++ == 0) {
    g_fallback = last_record_fallback;
    g_last = {};
    g_expect = {};
    g_shown = false;
    set_input_stop_hook(write_location);
  }
}

// The last guard to end removes the hook and drops any pending expectation; the last record is
// kept.
LocatingErrors::~LocatingErrors() {
  if (--g_guards == 0) {
    set_input_stop_hook(nullptr);
    g_expect = {};
    g_shown = false;
  }
}

// Writes to the runtime unit only, and an empty entry becomes a blank line.
void mirror_to_messages(int number, const std::vector<std::string>& lines) {
  OutputUnit& m = runtime_unit();
  m.blank();
  m.put(heading(number));
  m.blank();
  for (const std::string& l : lines) {
    if (l.empty())
      m.blank();
    else
      m.put(l);
  }
}

// Registers the warning with the code negated, then adds two notes: the line number with the note
// (at most 512 characters) and the record (at most 256). The runtime unit gets the same two lines.
void warn_at(int code, const InputRecord& where, const std::string& note) {
  Register_Warning(-code);
  const std::string text = "Line " + fmt::I0(where.line) + " of the input data file: " + note.substr(0, 2 * kShownLength);
  Add_Warning_Note(code, text);
  Add_Warning_Note(code, std::string(kIndent) + trim_right(where.text.substr(0, kShownLength)));
  OutputUnit& m = runtime_unit();
  m.line().text("Warning ").i0(code).text(": ").text(text).end();
  m.put(std::string(kIndent) + trim_right(where.text.substr(0, kShownLength)));
}

void reset_read_trail() {
  trail_count = 0;
  block.clear();
}

void set_read_block(std::string_view part) { block.assign(part); }

// A read succeeds only when its status is ok and no infinite or NaN value was met. It is then
// remembered and becomes the last record, and values left unread on the line raise a warning
// without stopping.
bool read_ok(const ReadResult& r, std::string_view what) {
  if (r.ok() && r.non_finite.empty()) {
    remember(r, what);
    note_record(r.line_number, r.line);
    if (!r.unread.empty())
      warn_at(kWarnUnreadValues, {r.line_number, r.line},
              "the " + item(what) + " takes fewer values than the line holds; " + quoted(r.unread) +
                  " was left unread.");
    return true;
  }
  location_shown();
  if (r.ok()) {
    // An infinity or a NaN reads as a number but is no value of a pile
    // problem: it would only come out of the analysis as NaN results.
    if (r.beyond_magnitude) {
      std::string a = "The value \"" + r.non_finite + "\" on line " + fmt::I0(r.non_finite_line) +
                      " of the input data file is larger in magnitude than any quantity of a pile problem (1E+20).";
      context_block(kErrMagnitude, a, context(r, what, r.non_finite_line, trim_right(r.non_finite_record)));
      return false;
    }
    std::string a = "The value \"" + r.non_finite + "\" on line " + fmt::I0(r.non_finite_line) +
                    " of the input data file is not a finite number.";
    context_block(kErrBadValue, a, context(r, what, r.non_finite_line, trim_right(r.non_finite_record)));
    return false;
  }
  if (r.status == ReadStatus::EndOfFile) {
    std::string a = "The input data file ended after line " + fmt::I0(r.line_number) + " while reading the " +
                    item(what) + ".";
    std::vector<std::string> rest;
    // The line where the record began is shown only when it is known, not past the line where the
    // file ended, and not empty.
    if (r.first_line_number > 0 && r.first_line_number <= r.line_number && !r.first_line.empty()) {
      rest.push_back("The record of the " + std::string(what) + " began on line " + fmt::I0(r.first_line_number) + ":");
      rest.push_back(line_text(r.first_line_number, trim_right(r.first_line)));
    }
    rest.push_back("Check that every section of the input file is complete and that the file ends with END.");
    const std::string lead = missing_value_lead(r, what, r.line_number);
    // When a spanning read points at a short line, that lead becomes the first line of the message
    // and the end-of-file sentence moves to the top of the rest.
    if (!lead.empty()) {
      rest.insert(rest.begin(), a);
      context_block(kErrEndOfFile, lead, rest);
      return false;
    }
    context_block(kErrEndOfFile, a, rest);
    return false;
  }
  std::string a = "The value \"" + r.token + "\" on line " + fmt::I0(r.line_number) +
                  " of the input data file cannot be read as a number.";
  std::vector<std::string> rest = context(r, what, r.line_number, trim_right(r.line));
  const std::string lead = missing_value_lead(r, what, r.line_number);
  if (!lead.empty()) {
    rest.insert(rest.begin(), a);
    context_block(kErrBadValue, lead, rest);
    return false;
  }
  context_block(kErrBadValue, a, rest);
  return false;
}

// The end of file on a text line is turned into a failed read, so it stops with the same
// end-of-file message as a numeric read.
bool text_line_ok(LineSource& src, std::string& line256, std::string_view what) {
  if (read_text_line(src, line256)) {
    note_record(src.line_number(), src.last_line());
    return true;
  }
  ReadResult r;
  r.status = ReadStatus::EndOfFile;
  r.line_number = src.line_number();
  return read_ok(r, what);
}

// Sets the locating lines before stopping. A negative count is kErrBadCount and one above the
// limit is kErrCapacity; 0 and the limit itself pass.
bool count_ok(int count, int limit, std::string_view item) {
  if (count >= 0 && count <= limit) return true;
  expect(item, fmt::I0(count), "a whole number from 0 to " + fmt::I0(limit));
  if (count < 0) {
    std::string a = "The " + std::string(item) + " is " + fmt::I0(count) + ". It cannot be negative.";
    input_error_block(kErrBadCount, {a});
    return false;
  }
  std::string a = "The " + std::string(item) + " is " + fmt::I0(count) + ", more than the limit of " +
                  fmt::I0(limit) + ".";
  input_error_block(kErrCapacity, {a, "Reduce the number of entries to the limit or less."});
  return false;
}

// Writes the report unit first; the callers then write the locating lines and stop.
void write_generic_units_default_k_block() {
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    u->blank(2);
    u->put("**** Runtime Error No. 13 ****");
    u->blank();
    u->put("Problem:  General units have been selected for use in computations in      ");
    u->put("combination with default values of k for a layer classified as API sand    ");
    u->put("criteria. This combination of data cannot be used because Kavro cannot     ");
    u->put("compute default values of subgrade modulus in general units.               ");
    u->blank();
    u->put("Solution:  You must select either US customary for SI units for the        ");
    u->put("units of computation to use a default value for subgrade subgrade modulus  ");
    u->put("for the API sand criteria or enter an appropriate proper value by entering ");
    u->put("a non-zero for k.");
  }
}

}  // namespace kavro::input
