// Input errors that the reader raises beyond the classic numbered blocks:
// unreadable values, an unexpected end of file, a wrong header, and counts
// beyond the capacity of a table. Each stops the run with 100 + number.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "input/list_reader.h"

namespace kavro::input {

// Input error numbers of these checks (the classic blocks use the others).
enum InputErrorNumber : int {
  kErrEndOfFile = 80,          // the file ended before the line "END" or inside a section
  kErrBadValue = 81,           // a value could not be read as a number
  kErrHeader = 82,             // the first token is not "KAVROP7"
  kErrCapacity = 83,           // a count is larger than its table holds
  kErrBarsPerBundle = 84,      // a bundle count of zero
  kErrSoilModelCode = 85,      // a soil-model code outside 1..20
  kErrUserBendingCurve = 86,   // a user bending curve point with zero curvature or stiffness
  kErrMicropile = 87,          // micropile sections cannot be analysed
  kErrBadCount = 88,           // a negative count
  kErrLRFDLoadType = 89,       // an LRFD load type outside 1..13
  kErrNoPile = 90,             // load cases to analyse but no pile sections (zero pile length)
  kErrUserPYCurve = 91,        // a user p-y curve whose deflections do not increase from zero
  kErrNegativeSectionValue = 92,  // a negative concrete strength or section width
  kErrNoStiffClayDefault = 93, // generic units: stiff clay without eps50 or k, which have no default
  // Impossible pile and soil geometry (input/geometry_checks.h).
  kErrLayerDepths = 73,        // a soil layer whose bottom is not below its top
  kErrLayerSequence = 74,      // soil layers that overlap or leave a gap
  kErrLayerBelowTip = 75,      // the first soil layer begins at or below the pile tip
  kErrSectionLength = 76,      // a pile section of zero or negative length
  kErrSectionType = 77,        // a section type outside 0..14 (-3 and -13 included)
  kErrStrandType = 78,         // a strand type outside 0..5
  kErrLoadType = 79,           // a pile-head load type outside 1..5
  kErrMagnitude = 69,
  // Values that cannot be physical, and data the analysis modes lack.
  kErrSectionGeometry = 57,    // a pipe or casing wall thicker than its radius, a void as wide as the section
  kErrSoilValue = 58,          // a negative effective unit weight
  kErrModeData = 59,           // control data of an analysis mode outside its codes
  kErrModeWithoutData = 64,    // an analysis mode or LRFD asked for without its data section
  kErrKmatrixWithoutLoadCase = 46,  // the pile-head stiffness matrix asked for without a load case
  kErrLRFDFactorRange = 39,    // a negative LRFD load factor or a resistance factor above 1
  kErrLRFDFactorField = 54,    // an LRFD factor too large for its printed field          // a value beyond the physically meaningful magnitude of its quantity
};

// After a free-format read: true when it succeeded. Otherwise writes the
// message block to the runtime message file and the report, stops the run
// and returns false. The block names the item being read, the line where its
// record began and the line where the read failed, shows both lines, and
// lists the last few values read before it with their lines, so that a
// value missing earlier (which shifts every later value onto the wrong item)
// is found at once. `what` names the data being read, e.g. "number of soil
// layers".
bool read_ok(const ReadResult& r, std::string_view what);

// Forgets the reads remembered for the messages of read_ok (at the start of
// every input file).
void reset_read_trail();

// Names the part of the input the next reads belong to ("section 2"; empty
// for none), which read errors add to the name of the item.
void set_read_block(std::string_view part);

// Reads a text line for a section; at the end of the file writes the
// end-of-file block (naming `what`) and stops. True when a line was read.
bool text_line_ok(LineSource& src, std::string& line256, std::string_view what);

// Checks a count read from the input against its table: 0 <= count <= limit.
// Otherwise writes a block naming the item, the count and the limit, stops
// the run (input error 83, or 88 for a negative count) and returns false.
bool count_ok(int count, int limit, std::string_view item);

// Writes a two-line input error block to the runtime message file and the
// report and stops with input error `number`:
//   "**** Input Data Error No. n ****", empty line, the text lines, empty line.
void input_error_block(int number, std::initializer_list<std::string_view> lines);

// ---------------------------------------------------------------------------
// Where an input error lies. Every input error met while the file is read
// ends its message block with the locating lines
//
//   Where:    line 7 of the input data file (the LRFD analysis option):
//               UseLRFD no
//   Found:    "UseLRFD no"
//   Accepted: "UseLRFD YES" or "UseLRFD NO"
//
// written to the report and to the runtime message file just before the
// "ended prematurely" line. The line is the record of the item in error
// (the last record read unless the check names another one). Blocks that
// show their line themselves (read errors, impossible geometry) call
// location_shown() and get no second copy.

// A record of the input file: its number (1-based) and text.
struct InputRecord {
  int line = 0;
  std::string text;
};

// The record most recently read by any read of the input file.
InputRecord last_record();
void note_record(int line, const std::string& text);

// Sets the item, what was found and what is accepted, for the locating lines
// of the next input error; at the last record read, or at `where`.
// A `note`, when given, follows as a fourth line ("Note:     ...").
void expect(std::string_view item, std::string_view found, std::string_view accepted, std::string_view note = {});
void expect_at(const InputRecord& where, std::string_view item, std::string_view found, std::string_view accepted,
               std::string_view note = {});

// The message block of the next stop shows its line itself.
void location_shown();

// Writes the locating lines of the expectation set (for a stop that does
// not pass through the error-stop routine: the bar generator's errors).
void write_locating_lines();

// Records kept by a key ("layer 3", "loading type"), for the errors that the
// input echo finds after reading; cleared at the start of every input file.
void keep_record(const std::string& key, const InputRecord& record);
InputRecord kept_record(const std::string& key);  // line 0 when none was kept
void clear_kept_records();
// The key of a value (a p-y output depth, which the reader sorts).
std::string value_key(std::string_view what, double v);

// While the input file is read, input errors get their locating lines
// (the guard arms the hook of Error_Stop and disarms it when it ends).
// With `last_record_fallback` false (the input echo) only errors that set
// their expectation get them.
class LocatingErrors {
 public:
  explicit LocatingErrors(bool last_record_fallback = true);
  ~LocatingErrors();
  LocatingErrors(const LocatingErrors&) = delete;
  LocatingErrors& operator=(const LocatingErrors&) = delete;
};

// Writes the text lines of a block that the classic layout writes to the
// report only into the runtime message file too, under the usual heading
// "**** Input Data Error No. n ****" (so that `kavro check`, which shows the
// runtime message file, shows them). An empty text is an empty line.
void mirror_to_messages(int number, const std::vector<std::string>& lines);

// Registers warning `code` for the record `where` and remembers the note
// ("Line n of the input data file: ...") that the warning summary prints
// under the warning's text; the note also goes to the runtime message file.
void warn_at(int code, const InputRecord& where, const std::string& note);

// Warning numbers of the reader.
inline constexpr int kWarnOptionSwitch = 360;  // an option line that is not an exact switch with YES or NO
inline constexpr int kWarnUnreadValues = 361;  // a line with more values than its item reads
inline constexpr int kWarnGivenSectionProperty = 372;  // an elastic section's area or inertia unlike its dimensions

// The block of runtime error 13 (generic units and a sand layer whose k
// would take its default, which generic units do not have), in the report
// and the runtime message file: found when the deck is read and, for layers
// the reading does not see, by the sand model.
void write_generic_units_default_k_block();

// Quoted text for the messages: "text".
std::string quoted(std::string_view s);

}  // namespace kavro::input
