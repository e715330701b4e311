// The files of a group analysis: NAME.group.json (the numbers) and
// NAME.group.report (the same numbers for people), in computation units.
#pragma once
#include <string>

#include "group/cap_solver.h"
#include "group/description.h"

namespace kavro::group {

std::string Group_Json(const Description& d, const GroupResult& r);
std::string Group_Report(const std::string& source, const Description& d, const GroupResult& r);

}  // namespace kavro::group
