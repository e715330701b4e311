/*
 * Turns a JSON pile group description into a Description: its units, its piles (deck file,
 * position, batter, head fixity, axial model, p-multiplier, count) and its named cap load cases.
 * Read_Description reads the file and hands its text and folder to Parse_Description, which parses
 * the JSON and walks the tree with a Reader. Each Reader method returns false on the first problem
 * it finds, after fail has recorded "field: what" in Reader::error. Every caller returns at once,
 * so only the first error is reported. Relative deck paths resolve against the description's
 * folder.
 */
#include "group/description.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "group/json.h"

namespace kavro::group {
namespace {

namespace fs = std::filesystem;
using json::Value;

// Holds the first error found; the methods are chained as `if (!...) return false` so that no
// check runs after a failure.
struct Reader {
  std::string error;

  // Always returns false, so a check can fail and return in one statement.
  bool fail(const std::string& field, const std::string& what) {
    error = field + ": " + what;
    return false;
  }
  // The error names the offending member with its path and lists every accepted name, e.g.
  // piles[0].colour: unknown field (expected one of "deck", "x", ...); at the top level `where` is
  // empty, so the bare name is used.
  bool only_fields(const Value& v, const std::string& where, std::initializer_list<const char*> known) {
    for (const auto& m : v.members) {
      bool ok = false;
      for (const char* k : known) ok = ok || m.first == k;
      if (!ok) {
        std::string list;
        for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + "\"" + k + "\"";
        return fail(where.empty() ? m.first : where + "." + m.first, "unknown field (expected one of " + list + ")");
      }
    }
    return true;
  }
  // A number field; `required` or else `fallback`.
  bool number(const Value& obj, const std::string& where, const char* key, bool required, double fallback,
              double& out) {
    const std::string field = where + "." + key;
    // Only a missing field takes the fallback; a field that is present but of the wrong kind fails
    // even when it is optional.
    const Value* v = obj.find(key);
    if (!v) {
      if (required) return fail(field, "missing (a number is required)");
      out = fallback;
      return true;
    }
    if (!v->is_number()) return fail(field, std::string("must be a number, not ") + json::kind_name(v->kind));
    out = v->number;
    return true;
  }
  // Text fields have no fallback: a missing text is always an error.
  bool text(const Value& obj, const std::string& where, const char* key, std::string& out) {
    const std::string field = where + "." + key;
    const Value* v = obj.find(key);
    if (!v) return fail(field, "missing (a text is required)");
    if (!v->is_string()) return fail(field, std::string("must be a text, not ") + json::kind_name(v->kind));
    out = v->text;
    return true;
  }

  // The order of the checks decides which error a faulty pile reports; the deck file is checked
  // before any number is read.
  bool pile(const Value& v, const std::string& where, const std::string& folder, PileInput& p) {
    if (!v.is_object()) return fail(where, std::string("must be an object, not ") + json::kind_name(v.kind));
    if (!only_fields(v, where, {"deck", "x", "batter", "head", "axial", "p_multiplier", "count"})) return false;
    if (!text(v, where, "deck", p.deck)) return false;
    if (p.deck.empty()) return fail(where + ".deck", "is empty");
    fs::path path(p.deck);
    // `deck` keeps the name as written, for messages; `deck_path` is the normalized path, relative
    // to the description's folder.
    if (path.is_relative()) path = fs::path(folder) / path;
    p.deck_path = path.lexically_normal().string();
    std::error_code ec;
    // The error_code overload makes a failed filesystem query read as "no such file" instead of
    // throwing.
    if (!fs::is_regular_file(path, ec))
      return fail(where + ".deck", "unknown deck \"" + p.deck + "\" (no such file: " + p.deck_path + ")");
    if (!number(v, where, "x", true, 0, p.x)) return false;
    if (!number(v, where, "batter", false, 0, p.batter)) return false;
    // Both bounds are exclusive, so a batter of exactly 60 or -60 is rejected.
    if (!(std::fabs(p.batter) < 60.0)) return fail(where + ".batter", "must lie between -60 and 60 degrees");
    std::string head;
    if (!text(v, where, "head", head)) return false;
    if (head == "fixed") p.head = HeadFixity::Fixed;
    else if (head == "pinned") p.head = HeadFixity::Pinned;
    else return fail(where + ".head", "must be \"fixed\" or \"pinned\", not \"" + head + "\"");
    const Value* axial = v.find("axial");
    const std::string aw = where + ".axial";
    if (!axial) return fail(aw, "missing (an object such as {\"stiffness\": k} is required)");
    if (!axial->is_object()) return fail(aw, std::string("must be an object, not ") + json::kind_name(axial->kind));
    // A "method" member selects the t-z model; without one, exactly one of "stiffness" and "curve"
    // must be given.
    if (axial->find("method")) {
      if (!tz(*axial, aw, p.tz)) return false;
    } else {
      if (!only_fields(*axial, aw, {"stiffness", "curve", "method"})) return false;
      const Value* curve = axial->find("curve");
      if (curve && axial->find("stiffness")) return fail(aw, "give either \"stiffness\" or \"curve\", not both");
      if (!curve) {
        if (!number(*axial, aw, "stiffness", true, 0, p.axial_stiffness)) return false;
        if (!(p.axial_stiffness > 0)) return fail(aw + ".stiffness", "must be positive");
      } else if (!axial_curve(*curve, aw + ".curve", p.axial_curve)) {
        return false;
      }
    }
    // The only text accepted is "AASHTO", which sets the flag and leaves p.p_multiplier at its
    // default; any other kind goes through number, so e.g. true fails as "must be a number".
    const Value* pmv = v.find("p_multiplier");
    if (pmv && pmv->is_string()) {
      if (pmv->text != "AASHTO")
        return fail(where + ".p_multiplier", "must be a number or \"AASHTO\", not \"" + pmv->text + "\"");
      p.aashto_p_multiplier = true;
    } else {
      if (!number(v, where, "p_multiplier", false, 1.0, p.p_multiplier)) return false;
      if (!(p.p_multiplier > 0)) return fail(where + ".p_multiplier", "must be positive");
    }
    double count = 1;
    if (!number(v, where, "count", false, 1.0, count)) return false;
    // Must be whole and in range: 2.5 and 0 fail, 1000 passes.
    if (!(count >= 1 && count <= 1000 && count == std::floor(count)))
      return fail(where + ".count", "must be a whole number from 1 to 1000");
    p.count = int(count);
    return true;
  }

  // A number field that must lie in [lo, hi] (`open_lo`: above lo).
  bool bounded(const Value& obj, const std::string& where, const char* key, bool required, double fallback,
               double lo, double hi, bool open_lo, const char* range, double& out) {
    // The range applies only to a field that is present; a fallback is stored unchecked
    // (perimeter's fallback 0 is not positive but is accepted).
    if (!number(obj, where, key, required, fallback, out)) return false;
    if (!obj.find(key)) return true;  // the fallback of an optional field
    if (!((open_lo ? out > lo : out >= lo) && out <= hi)) return fail(where + "." + key, std::string("must be ") + range);
    return true;
  }

  // "axial": {"method": "API", "EA", "layers", "tip", "perimeter", "segments"}.
  bool tz(const Value& v, const std::string& where, TZAxial& s) {
    // Serves as an upper bound that no real input reaches, making `bounded` one-sided.
    constexpr double big = 1e300;
    if (!only_fields(v, where, {"method", "EA", "layers", "tip", "perimeter", "segments"})) return false;
    std::string method;
    if (!text(v, where, "method", method)) return false;
    if (method != "API") return fail(where + ".method", "must be \"API\", not \"" + method + "\"");
    s.given = true;
    if (!bounded(v, where, "EA", true, 0, 0, big, true, "positive", s.EA)) return false;
    if (!bounded(v, where, "perimeter", false, 0, 0, big, true, "positive", s.perimeter)) return false;
    // Defaults to 100 when absent; a given value must be a whole number from 10 to 2000.
    double segments = 100;
    if (!number(v, where, "segments", false, 100, segments)) return false;
    if (!(segments >= 10 && segments <= 2000 && segments == std::floor(segments)))
      return fail(where + ".segments", "must be a whole number from 10 to 2000");
    s.segments = int(segments);
    const Value* layers = v.find("layers");
    const std::string lw = where + ".layers";
    if (!layers) return fail(lw, "missing (a list of soil layers along the pile is required)");
    if (!layers->is_array()) return fail(lw, std::string("must be a list, not ") + json::kind_name(layers->kind));
    // Layers run downward in order: a gap between layers is allowed, an overlap is not. [0,5] then
    // [5,12] passes; [0,5] then [4,9] fails at layers[1].top. An empty list passes here and is
    // caught at the check below unless the tip has end bearing.
    for (std::size_t k = 0; k < layers->items.size(); ++k) {
      const std::string at = lw + "[" + std::to_string(k) + "]";
      const Value& l = layers->items[k];
      if (!l.is_object()) return fail(at, std::string("must be an object, not ") + json::kind_name(l.kind));
      if (!only_fields(l, at, {"top", "bottom", "soil", "unit_friction", "residual"})) return false;
      TZLayer layer;
      if (!bounded(l, at, "top", true, 0, 0, big, false, "zero or more", layer.top)) return false;
      if (!number(l, at, "bottom", true, 0, layer.bottom)) return false;
      if (!(layer.bottom > layer.top)) return fail(at + ".bottom", "must lie below the layer's top");
      if (!s.layers.empty() && layer.top < s.layers.back().bottom)
        return fail(at + ".top", "must not lie above the bottom of the layer before it");
      std::string soil;
      if (!text(l, at, "soil", soil)) return false;
      if (soil == "clay") layer.soil = TZSoil::Clay;
      else if (soil == "sand") layer.soil = TZSoil::Sand;
      else return fail(at + ".soil", "must be \"clay\" or \"sand\", not \"" + soil + "\"");
      if (!bounded(l, at, "unit_friction", true, 0, 0, big, false, "zero or more", layer.unit_friction)) return false;
      // Giving "residual" for sand is an error, though sand layers still store the fallback 0.9.
      if (layer.soil == TZSoil::Sand && l.find("residual"))
        return fail(at + ".residual", "applies to clay only (the t-z curve of sand does not soften)");
      if (!bounded(l, at, "residual", false, 0.9, 0, 1, true, "above 0 and at most 1", layer.residual)) return false;
      s.layers.push_back(layer);
    }
    if (const Value* tip = v.find("tip")) {
      const std::string tw = where + ".tip";
      if (!tip->is_object()) return fail(tw, std::string("must be an object, not ") + json::kind_name(tip->kind));
      if (!only_fields(*tip, tw, {"unit_end_bearing", "area"})) return false;
      if (!bounded(*tip, tw, "unit_end_bearing", true, 0, 0, big, false, "zero or more", s.unit_end_bearing))
        return false;
      if (!bounded(*tip, tw, "area", false, 0, 0, big, true, "positive", s.tip_area)) return false;
    }
    // Without positive end bearing, at least one layer must have positive unit friction, or the
    // pile could carry no axial force at all.
    if (s.unit_end_bearing <= 0) {
      bool any = false;
      for (const TZLayer& l : s.layers) any = any || l.unit_friction > 0;
      if (!any) return fail(where, "carries no force: give layers with unit friction or a tip with end bearing");
    }
    return true;
  }

  // Points must rise strictly in settlement and never fall in force; a listed point at zero
  // settlement must be exactly (0, 0). When the origin is not listed it is inserted and the points
  // are sorted, e.g. [[0.5,10],[1,15]] becomes (0,0),(0.5,10),(1,15).
  bool axial_curve(const Value& v, const std::string& where, std::vector<std::pair<double, double>>& pts) {
    if (!v.is_array() || v.items.empty())
      return fail(where, "must be a list of [settlement, force] points");
    bool origin = false;
    for (std::size_t k = 0; k < v.items.size(); ++k) {
      const std::string at = where + "[" + std::to_string(k) + "]";
      const Value& p = v.items[k];
      if (!p.is_array() || p.items.size() != 2 || !p.items[0].is_number() || !p.items[1].is_number())
        return fail(at, "must be a point [settlement, force] of two numbers");
      const double s = p.items[0].number, f = p.items[1].number;
      if (!pts.empty() && !(s > pts.back().first)) return fail(at, "settlements must increase along the curve");
      if (!pts.empty() && f < pts.back().second) return fail(at, "forces must not decrease along the curve");
      if (s == 0.0 && f != 0.0) return fail(at, "the curve passes through (0, 0)");
      origin = origin || s == 0.0;
      pts.emplace_back(s, f);
    }
    if (!origin) {
      // A curve whose first point has positive settlement and negative force would fall on
      // reaching (0, 0), so it is rejected before the insertion.
      if (pts.front().first > 0.0 && pts.front().second < 0.0) return fail(where, "forces must not decrease along the curve");
      pts.emplace_back(0.0, 0.0);
      std::sort(pts.begin(), pts.end());
      // After sorting, the origin can break monotonicity among negative settlements:
      // [[-1,5],[1,6]] becomes (-1,5),(0,0),(1,6) and fails here.
      for (std::size_t k = 1; k < pts.size(); ++k)
        if (pts[k].second < pts[k - 1].second) return fail(where, "forces must not decrease along the curve (through (0, 0))");
    }
    // Reached when the only given point is (0, 0).
    if (pts.size() < 2) return fail(where, "needs a point besides (0, 0)");
    // A flat curve, with its last force equal to its first, fails here.
    if (!(pts.back().second > pts.front().second)) return fail(where, "carries no force");
    return true;
  }

  // Only the name is required; each missing force component is 0, so a case with no loads is
  // accepted.
  bool load(const Value& v, const std::string& where, CapLoad& l) {
    if (!v.is_object()) return fail(where, std::string("must be an object, not ") + json::kind_name(v.kind));
    if (!only_fields(v, where, {"name", "horizontal", "vertical", "moment"})) return false;
    if (!text(v, where, "name", l.name)) return false;
    return number(v, where, "horizontal", false, 0, l.horizontal) && number(v, where, "vertical", false, 0, l.vertical) &&
           number(v, where, "moment", false, 0, l.moment);
  }

  // "title" is accepted but not read; units are checked first, then every pile, then every load,
  // each list stopping at its first bad entry.
  bool all(const Value& root, const std::string& folder, Description& d) {
    if (!root.is_object()) return fail("the description", std::string("must be an object, not ") + json::kind_name(root.kind));
    if (!only_fields(root, "", {"units", "piles", "loads", "title"})) return false;
    const Value* units = root.find("units");
    if (!units) return fail("units", "missing (\"US\" or \"SI\")");
    if (!units->is_string() || (units->text != "US" && units->text != "SI"))
      return fail("units", "must be \"US\" or \"SI\"");
    d.si = units->text == "SI";
    const Value* piles = root.find("piles");
    if (!piles) return fail("piles", "missing (a list of piles is required)");
    if (!piles->is_array()) return fail("piles", std::string("must be a list, not ") + json::kind_name(piles->kind));
    // An empty pile list is rejected here, so the solver always has at least one pile.
    if (piles->items.empty()) return fail("piles", "a cap with no pile cannot carry a load");
    for (std::size_t i = 0; i < piles->items.size(); ++i) {
      PileInput p;
      if (!pile(piles->items[i], "piles[" + std::to_string(i) + "]", folder, p)) return false;
      d.piles.push_back(p);
    }
    const Value* loads = root.find("loads");
    if (!loads) return fail("loads", "missing (a list of load cases is required)");
    if (!loads->is_array()) return fail("loads", std::string("must be a list, not ") + json::kind_name(loads->kind));
    if (loads->items.empty()) return fail("loads", "the list is empty");
    for (std::size_t i = 0; i < loads->items.size(); ++i) {
      CapLoad l;
      if (!load(loads->items[i], "loads[" + std::to_string(i) + "]", l)) return false;
      d.loads.push_back(l);
    }
    return true;
  }
};

}  // namespace

bool Parse_Description(const std::string& text, const std::string& folder, Description& d, std::string& error) {
  // Clears `d` so nothing from an earlier use carries over; on failure `d` may still hold the
  // piles and loads read before the error.
  d = Description{};
  Value root;
  if (!json::parse(text, root, error)) {
    // The prefix sets a JSON syntax error apart from an error in the content, which carries a
    // field path instead.
    error = "not a JSON document: " + error;
    return false;
  }
  Reader r;
  if (!r.all(root, folder, d)) {
    error = r.error;
    return false;
  }
  return true;
}

bool Read_Description(const std::string& path, Description& d, std::string& error) {
  // Binary mode passes the bytes to the JSON parser unchanged.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the group description \"" + path + "\"";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  // A bare file name has an empty parent path; "." is passed instead, so its decks resolve against
  // the current directory.
  const std::string folder = fs::path(path).parent_path().string();
  return Parse_Description(s.str(), folder.empty() ? "." : folder, d, error);
}

}  // namespace kavro::group
