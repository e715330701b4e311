/*
 * Turns a parsed group description and its analysis result into two texts: a JSON document and a
 * fixed-width report. Both list the description's piles and then walk the result's load cases.
 * Result case k is paired with description case k, so r.loads must be no longer than d.loads.
 * Forces, moments and displacements are written as the result holds them. Only depths are divided
 * by the position factor. Numbers in the JSON go through json::number, so a value that is not
 * finite is written as null.
 */
#include "group/group_output.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "group/json.h"

namespace kavro::group {
namespace {

using json::number;
using json::quote;

// Labels of the two unit systems, used for the report's column heads and the JSON's unit_labels.
struct Units {
  const char *length, *force, *moment, *position;
  double position_factor;  // computation length per position unit
};
// In US units a depth of 240 computation units prints as 240 / 12 = 20 ft. SI uses m for both
// lengths and positions, so its factor is 1.
Units units_of(const Description& d) {
  return d.si ? Units{"m", "kN", "kN-m", "m", 1.0} : Units{"in", "lb", "in-lb", "ft", 12.0};
}

// Writes a vector as a JSON list with each element divided by scale. An empty vector gives [], and
// {24, 36} with scale 12 gives [2, 3].
std::string list(const std::vector<double>& v, double scale = 1.0) {
  std::string s = "[";
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + number(v[i] / scale);
  return s + "]";
}

// The printf format attribute lets GCC and Clang check each call's arguments against its format
// string.
std::string line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string line(const char* fmt, ...) {
  // vsnprintf cuts output longer than 511 characters at the buffer's end, and the newline is
  // appended after the cut.
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return std::string(buf) + "\n";
}

}  // namespace

// Builds the JSON by concatenation in a fixed order: unit labels, exit status and warnings, the
// piles as described, then one object per result load case with its applied loads, cap motion,
// residuals, counters and per-pile results.
std::string Group_Json(const Description& d, const GroupResult& r) {
  const Units u = units_of(d);
  std::string o = "{\n";
  o += "  \"units\": " + quote(d.si ? "SI" : "US") + ",\n";
  o += "  \"unit_labels\": {\"displacement\": " + quote(u.length) + ", \"rotation\": \"rad\", \"force\": " +
       quote(u.force) + ", \"moment\": " + quote(u.moment) + ", \"depth\": " + quote(u.position) + "},\n";
  o += "  \"exit_status\": " + std::to_string(r.exit_status) + ",\n";
  o += "  \"warnings\": " + std::string(r.warnings ? "true" : "false") + ",\n";
  // The key is written only when the analysis stopped with an error text; otherwise it is omitted
  // rather than written empty.
  if (!r.error.empty()) o += "  \"error\": " + quote(r.error) + ",\n";
  o += "  \"piles\": [";
  for (std::size_t i = 0; i < d.piles.size(); ++i) {
    const PileInput& p = d.piles[i];
    // A comma comes before every entry but the first, and the bracket closes after the loop, so
    // zero piles still give a valid empty list. With the AASHTO rule on, the text AASHTO replaces
    // the unused multiplier.
    o += std::string(i ? "," : "") + "\n    {\"deck\": " + quote(p.deck) + ", \"x\": " + number(p.x) +
         ", \"batter\": " + number(p.batter) + ", \"head\": " + quote(p.head == HeadFixity::Fixed ? "fixed" : "pinned") +
         ", \"axial_stiffness\": " + number(p.axial_stiffness) + ", \"p_multiplier\": " +
         (p.aashto_p_multiplier ? std::string("\"AASHTO\"") : number(p.p_multiplier)) + ", \"count\": " +
         std::to_string(p.count);
    // The axial method key is written only for API t-z input, and the curve only when one was
    // given, as its (settlement, force) pairs.
    if (p.tz.given) o += ", \"axial_method\": \"API\"";
    if (!p.axial_curve.empty()) {
      o += ", \"axial_curve\": [";
      for (std::size_t k = 0; k < p.axial_curve.size(); ++k)
        o += std::string(k ? ", " : "") + "[" + number(p.axial_curve[k].first) + ", " + number(p.axial_curve[k].second) + "]";
      o += "]";
    }
    o += "}";
  }
  o += "\n  ],\n  \"loads\": [";
  for (std::size_t k = 0; k < r.loads.size(); ++k) {
    const LoadResult& L = r.loads[k];
    // The applied loads come from the description by the same index, so the result's cases are
    // taken to be in the description's order.
    const CapLoad& applied = d.loads[k];
    o += std::string(k ? "," : "") + "\n    {\n";
    o += "      \"name\": " + quote(L.name) + ",\n";
    o += "      \"status\": " + quote(L.status) + ",\n";
    if (!L.message.empty()) o += "      \"message\": " + quote(L.message) + ",\n";
    if (!L.notes.empty()) {
      o += "      \"notes\": [";
      for (std::size_t n = 0; n < L.notes.size(); ++n) o += (n ? ", " : "") + quote(L.notes[n]);
      o += "],\n";
    }
    o += "      \"applied\": {\"horizontal\": " + number(applied.horizontal) + ", \"vertical\": " + number(applied.vertical) +
         ", \"moment\": " + number(applied.moment) + "},\n";
    // The cap's motion as horizontal u, vertical w and rotation theta, followed by the residuals
    // of the applied load minus the piles' head forces.
    o += "      \"cap\": {\"horizontal\": " + number(L.u) + ", \"vertical\": " + number(L.w) +
         ", \"rotation\": " + number(L.theta) + "},\n";
    o += "      \"equilibrium\": {\"horizontal\": " + number(L.residual_horizontal) + ", \"vertical\": " +
         number(L.residual_vertical) + ", \"moment\": " + number(L.residual_moment) + "},\n";
    o += "      \"iterations\": " + std::to_string(L.iterations) + ",\n";
    o += "      \"pile_analyses\": " + std::to_string(L.pile_analyses) + ",\n";
    o += "      \"piles\": [";
    for (std::size_t i = 0; i < L.piles.size(); ++i) {
      const PileResult& p = L.piles[i];
      // max_moment_depth is converted to the position unit like the profile depths. The other head
      // values stay in computation units.
      o += std::string(i ? "," : "") + "\n        {\"axial_force\": " + number(p.axial_force) +
           ", \"axial_displacement\": " + number(p.axial_displacement) + ", \"head_shear\": " + number(p.head_shear) +
           ", \"head_moment\": " + number(p.head_moment) + ", \"head_deflection\": " + number(p.head_deflection) +
           ", \"head_rotation\": " + number(p.head_rotation) + ", \"max_moment\": " + number(p.max_moment) +
           ", \"max_moment_depth\": " + number(p.max_moment_depth / u.position_factor) + ",\n";
      const PileProfiles& f = p.profiles;
      // Only depth is scaled. Deflection, moment, shear and soil reaction use the default scale of
      // 1.
      o += "         \"profiles\": {\"depth\": " + list(f.depth, u.position_factor) + ", \"deflection\": " +
           list(f.deflection) + ", \"moment\": " + list(f.moment) + ", \"shear\": " + list(f.shear) +
           ", \"soil_reaction\": " + list(f.soil_reaction) + "}}";
    }
    o += "\n      ]\n    }";
  }
  o += "\n  ]\n}\n";
  return o;
}

// Writes the readable report. It has a banner, the unit system and a pile table, then one section
// per load case. Each section gives the applied load, status and warnings. The cap displacements,
// residuals and pile table follow when the case has pile results. A closing sentence is chosen by
// the exit status.
std::string Group_Report(const std::string& source, const Description& d, const GroupResult& r) {
  const Units u = units_of(d);
  std::string o;
  o += std::string(80, '-') + "\n";
  o += "    Kavro pile group under a rigid cap\n";
  o += std::string(80, '-') + "\n\n";
  o += "Group description: " + source + "\n";
  o += std::string("Units: ") + (d.si ? "SI (m, kN, kN-m, rad)" : "US customary (in, lb, in-lb, rad; positions in ft)") + "\n\n";
  o += "Piles (positions along the cap, batter in degrees)\n\n";
  o += line("  Pile  %12s  %8s  %-6s  %5s  %14s  %9s  %s", (std::string("x (") + u.position + ")").c_str(), "Batter",
            "Head", "Count", (std::string("k axial (") + u.force + "/" + u.length + ")").c_str(), "p-mult", "Deck");
  for (std::size_t i = 0; i < d.piles.size(); ++i) {
    const PileInput& p = d.piles[i];
    // k and pm are filled at fixed widths of 14 and 9 so the columns line up whichever text or
    // number each holds.
    char k[32], pm[32];
    // API t-z takes precedence over a curve. The stiffness number is shown only when neither is
    // given.
    if (p.tz.given)
      std::snprintf(k, sizeof k, "%14s", "API t-z");
    else if (p.axial_curve.empty())
      std::snprintf(k, sizeof k, "%14.6g", p.axial_stiffness);
    else
      std::snprintf(k, sizeof k, "%14s", "curve");
    if (p.aashto_p_multiplier)
      std::snprintf(pm, sizeof pm, "%9s", "AASHTO");
    else
      std::snprintf(pm, sizeof pm, "%9.4f", p.p_multiplier);
    o += line("  %4zu  %12.4f  %8.3f  %-6s  %5d  %s  %s  %s", i + 1, p.x, p.batter,
              p.head == HeadFixity::Fixed ? "fixed" : "pinned", p.count, k, pm, p.deck.c_str());
  }
  // Printed before the load cases, and whatever cases the result still holds are listed after it.
  if (!r.error.empty()) o += "\nThe group analysis stopped: " + r.error + "\n";
  for (std::size_t k = 0; k < r.loads.size(); ++k) {
    const LoadResult& L = r.loads[k];
    const CapLoad& s = d.loads[k];
    o += "\n" + std::string(80, '-') + "\n";
    o += line("Load case %zu: %s", k + 1, L.name.c_str());
    o += std::string(80, '-') + "\n\n";
    o += line("Applied horizontal load     = %14.6g %s", s.horizontal, u.force);
    o += line("Applied vertical load       = %14.6g %s", s.vertical, u.force);
    o += line("Applied moment about x = 0  = %14.6g %s", s.moment, u.moment);
    o += "\n";
    o += "Status: " + L.status + (L.message.empty() ? "" : " - " + L.message) + "\n";
    o += line("Newton iterations = %d, single-pile analyses = %d", L.iterations, L.pile_analyses);
    for (const std::string& n : L.notes) o += "Warning: " + n + "\n";
    // A case without pile results prints only its loads, status, counters and warnings.
    if (L.piles.empty()) continue;
    o += "\n";
    o += line("Cap horizontal displacement = %14.6g %s", L.u, u.length);
    o += line("Cap vertical displacement   = %14.6g %s", L.w, u.length);
    o += line("Cap rotation                = %14.6g rad", L.theta);
    o += "\nEquilibrium of the cap (applied load minus the piles' head forces):\n";
    o += line("  horizontal %14.6g %s, vertical %14.6g %s, moment %14.6g %s", L.residual_horizontal, u.force,
              L.residual_vertical, u.force, L.residual_moment, u.moment);
    o += "\n";
    o += line("  Pile  %13s  %13s  %13s  %13s  %13s  %13s  %10s", "Axial force", "Head shear", "Head moment",
              "Head defl.", "Head rot.", "Max moment", "at depth");
    o += line("        %13s  %13s  %13s  %13s  %13s  %13s  %10s", u.force, u.force, u.moment, u.length, "rad", u.moment,
              u.position);
    for (std::size_t i = 0; i < L.piles.size(); ++i) {
      const PileResult& p = L.piles[i];
      // The depth is converted to ft or m, and every other value is printed in computation units
      // in exponent form.
      o += line("  %4zu  %13.5e  %13.5e  %13.5e  %13.5e  %13.5e  %13.5e  %10.3f", i + 1, p.axial_force, p.head_shear,
                p.head_moment, p.head_deflection, p.head_rotation, p.max_moment, p.max_moment_depth / u.position_factor);
    }
  }
  o += "\n";
  // Exit status 0, 1 and 2 each get their own sentence, and any other value falls to the last one.
  o += r.exit_status == 0   ? "The group analysis ended normally.\n"
       : r.exit_status == 1 ? "The group analysis ended with warnings of the piles' analyses (see their files).\n"
       : r.exit_status == 2 ? "The group analysis ended on an input error.\n"
                            : "The group analysis ended without an answer for every load case.\n";
  return o;
}

}  // namespace kavro::group
