// The input echo written in the test's own process for a model set in
// memory, for the checks a deck cannot reach through the reader.
#pragma once
#include <string>

namespace kavro::test {

// A fresh model of the smallest pile the echo accepts, in US customary
// units and a conventional analysis: one section (length 10, width 24) in
// one elastic-subgrade layer with its bottom at 20.
void small_pile_model();

// Writes the input echo of the model in memory to the report and message
// files <stem>_report.txt and <stem>_messages.txt in the test's temporary
// folder, and returns the report; both files are removed.
std::string echo_of_model(const std::string& stem);

}  // namespace kavro::test
