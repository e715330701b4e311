// The numbers and labels of a plot output file, read once by the process
// that ran the analysis and handed to a caller that would otherwise read the
// file's text again (the Python package's studies).
#pragma once
#include <string>
#include <string_view>

namespace kavro::cli {

// The blob of a plot file's text: a 16-byte header (line count, number
// count, label bytes, 0; 32-bit), every number of the file in order (64-bit
// reals), then per line three 32-bit arrays: the count of its numbers, its
// record (256 x the number after "Line " + the character that follows it, -1
// without a label) and its sequence number (in parentheses after the record
// number, else after the label's last "#=", else -1); and each line's label
// (the text from "Line " on; empty for a blank line and for a line inside a
// run of three or more lines of one record) followed by a newline.
// Empty when the text holds anything but blank-separated numbers before a
// label, or a character a text reader may take for a line break or a blank
// (the caller then reads the text itself and names the fault). Each number is
// the double std::from_chars gives for its text.
std::string plot_numbers_of_text(std::string_view text);

// The blob of the plot file at `path`; empty when it cannot be read or is
// empty.
std::string plot_numbers(const std::string& path);

// Whether a text holds no control character but '\n' and no byte 0x85 or
// 0xA0 (line breaks and blanks a text reader may take otherwise).
bool plain_lines(std::string_view text);

// A blank-free number token read as std::from_chars reads it (general
// format); false where from_chars fails or does not take the whole token.
bool read_number(const char* first, const char* last, double& value);

}  // namespace kavro::cli
