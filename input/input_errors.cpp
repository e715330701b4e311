#include "input/input_errors.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/errors.h"
#include "engine/output_unit.h"
#include "report/fortran_format.h"

namespace kavro::input {
namespace {

std::string heading(int number) { return "**** Input Data Error No. " + fmt::I0(number) + " ****"; }

}  // namespace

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
std::array<ReadTrace, kTrailLength> trail;
std::size_t trail_count = 0;  // reads remembered since the reset (all of them counted)
std::string block;            // the part of the input being read ("section 2"), or empty

// `what`, with the part of the input it belongs to when that is set.
std::string item(std::string_view what) {
  std::string s(what);
  if (!block.empty()) s += " (in the input of " + block + ")";
  return s;
}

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
  const std::size_t n = std::min(trail_count, kTrailLength);
  if (n > 0) {
    v.push_back("The values read just before it (a value missing there moves the later values onto the wrong items):");
    for (std::size_t k = trail_count - n; k < trail_count; ++k) {
      const ReadTrace& t = trail[k % kTrailLength];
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

void context_block(int number, const std::string& first, const std::vector<std::string>& rest) {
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

}  // namespace

void reset_read_trail() {
  trail_count = 0;
  block.clear();
}

void set_read_block(std::string_view part) { block.assign(part); }

bool read_ok(const ReadResult& r, std::string_view what) {
  if (r.ok() && r.non_finite.empty()) {
    remember(r, what);
    return true;
  }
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
    if (r.first_line_number > 0 && r.first_line_number <= r.line_number && !r.first_line.empty()) {
      rest.push_back("The record of the " + std::string(what) + " began on line " + fmt::I0(r.first_line_number) + ":");
      rest.push_back(line_text(r.first_line_number, trim_right(r.first_line)));
    }
    rest.push_back("Check that every section of the input file is complete and that the file ends with END.");
    context_block(kErrEndOfFile, a, rest);
    return false;
  }
  std::string a = "The value \"" + r.token + "\" on line " + fmt::I0(r.line_number) +
                  " of the input data file cannot be read as a number.";
  context_block(kErrBadValue, a, context(r, what, r.line_number, trim_right(r.line)));
  return false;
}

bool text_line_ok(LineSource& src, std::string& line256, std::string_view what) {
  if (read_text_line(src, line256)) return true;
  ReadResult r;
  r.status = ReadStatus::EndOfFile;
  r.line_number = src.line_number();
  return read_ok(r, what);
}

bool count_ok(int count, int limit, std::string_view item) {
  if (count >= 0 && count <= limit) return true;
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

}  // namespace kavro::input
