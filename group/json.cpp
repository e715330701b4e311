/*
 * Reads JSON text into a Value tree through a recursive-descent Parser, and writes strings and
 * numbers back as JSON text. The Parser holds the text by reference and a single cursor i_. Each
 * of its readers starts at the cursor, consumes one construct and leaves the cursor just past it.
 * On failure a reader returns false after fail() has recorded the message with the cursor's line
 * and column. Nesting depth is capped and repeated object keys are rejected.
 */
#include "group/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kavro::json {

// Linear search in input order. For a parsed object at most one member can match, since the parser
// rejects repeated keys.
const Value* Value::find(const std::string& key) const {
  for (const auto& m : members)
    if (m.first == key) return &m.second;
  return nullptr;
}

const char* kind_name(Value::Kind k) {
  switch (k) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "a boolean";
    case Value::Kind::Number: return "a number";
    case Value::Kind::String: return "a text";
    case Value::Kind::Array: return "a list";
    case Value::Kind::Object: return "an object";
  }
  // Reached only for a Kind value outside the enumerators, so every path returns a name.
  return "a value";
}

namespace {

// Bounds the recursion through value, array and object, so deep input fails with a message instead
// of growing the call stack without limit.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  // t_ is a reference, so the text must outlive the Parser.
  explicit Parser(const std::string& t) : t_(t) {}

  bool document(Value& v) {
    space();
    if (!value(v, 0)) return false;
    space();
    // Only whitespace may follow the top value, so "1 2" fails at the 2.
    if (i_ < t_.size()) return fail("unexpected text after the end of the document");
    return true;
  }
  std::string error;

 private:
  bool fail(const std::string& what) {
    // Line and column are both 1-based and counted up to the cursor, and a tab counts as one
    // column.
    int line = 1, col = 1;
    for (std::size_t k = 0; k < i_ && k < t_.size(); ++k) {
      if (t_[k] == '\n') ++line, col = 1;
      else ++col;
    }
    error = "line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + what;
    return false;
  }
  void space() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  // Called only with the cursor inside the text. compare stops at the text's end, so a short tail
  // simply mismatches.
  bool literal(const char* word) {
    std::size_t n = 0;
    while (word[n]) ++n;
    if (t_.compare(i_, n, word) != 0) return false;
    i_ += n;
    return true;
  }
  bool value(Value& v, int depth) {
    if (depth > kMaxDepth) return fail("the document nests deeper than " + std::to_string(kMaxDepth) + " levels");
    if (i_ >= t_.size()) return fail("the document ends where a value is expected");
    const char c = t_[i_];
    if (c == '{') return object(v, depth);
    if (c == '[') return array(v, depth);
    if (c == '"') {
      v.kind = Value::Kind::String;
      return string(v.text);
    }
    // A leading '+' or '.' does not start a number and falls through to the unexpected-character
    // error.
    if (c == '-' || (c >= '0' && c <= '9')) return num(v);
    if (literal("true")) { v.kind = Value::Kind::Bool; v.boolean = true; return true; }
    if (literal("false")) { v.kind = Value::Kind::Bool; v.boolean = false; return true; }
    if (literal("null")) { v.kind = Value::Kind::Null; return true; }
    return fail(std::string("unexpected character '") + c + "' where a value is expected");
  }
  bool num(Value& v) {
    const std::size_t start = i_;
    if (t_[i_] == '-') ++i_;
    auto digits = [&] {
      const std::size_t s = i_;
      while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
      return i_ > s;
    };
    if (!digits()) return fail("a number needs digits");
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (!digits()) return fail("a number needs digits after its decimal point");
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (!digits()) return fail("a number needs digits in its exponent");
    }
    // Only the span already checked is given to strtod, so it sees no trailing text.
    const std::string s = t_.substr(start, i_ - start);
    v.kind = Value::Kind::Number;
    v.number = std::strtod(s.c_str(), nullptr);
    // strtod gives infinity for an overflowing value such as 1e999. The cursor moves back so the
    // error column points at the number's first character.
    if (!std::isfinite(v.number)) {
      i_ = start;
      return fail("the number " + s + " is too large");
    }
    return true;
  }
  // Reads exactly four hex digits, most significant first, moving the cursor past each. For
  // example, 00ff gives 255.
  bool hex4(unsigned& u) {
    u = 0;
    for (int k = 0; k < 4; ++k, ++i_) {
      if (i_ >= t_.size()) return fail("the text ends inside a \\u escape");
      const char c = t_[i_];
      u <<= 4;
      if (c >= '0' && c <= '9') u |= unsigned(c - '0');
      else if (c >= 'a' && c <= 'f') u |= unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') u |= unsigned(c - 'A' + 10);
      else return fail("a \\u escape needs four hexadecimal digits");
    }
    return true;
  }
  // Chooses one to four bytes by the code point's range. For example, 0xFF becomes the two bytes
  // 0xC3 0xBF.
  static void utf8(std::string& out, unsigned u) {
    if (u < 0x80) {
      out += char(u);
    } else if (u < 0x800) {
      out += char(0xC0 | (u >> 6));
      out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      out += char(0xE0 | (u >> 12));
      out += char(0x80 | ((u >> 6) & 0x3F));
      out += char(0x80 | (u & 0x3F));
    } else {
      out += char(0xF0 | (u >> 18));
      out += char(0x80 | ((u >> 12) & 0x3F));
      out += char(0x80 | ((u >> 6) & 0x3F));
      out += char(0x80 | (u & 0x3F));
    }
  }
  bool string(std::string& out) {
    // Entered with the cursor on the opening quote, and leaves it just past the closing one.
    ++i_;  // opening quote
    out.clear();
    while (true) {
      if (i_ >= t_.size()) return fail("the text ends inside a quoted text");
      const char c = t_[i_];
      if (c == '"') {
        ++i_;
        return true;
      }
      // Raw bytes below 0x20 are rejected, while bytes from 0x80 up are copied as they stand.
      if (static_cast<unsigned char>(c) < 0x20) return fail("a control character inside a quoted text");
      if (c != '\\') {
        out += c;
        ++i_;
        continue;
      }
      ++i_;
      if (i_ >= t_.size()) return fail("the text ends inside a quoted text");
      const char e = t_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned u = 0;
          if (!hex4(u)) return false;
          if (u >= 0xD800 && u < 0xDC00 && t_.compare(i_, 2, "\\u") == 0) {
            i_ += 2;
            unsigned lo = 0;
            if (!hex4(lo)) return false;
            if (lo >= 0xDC00 && lo < 0xE000) u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          }
          utf8(out, u);
          break;
        }
        default:
          // Steps back to the escape letter so the error column points at it.
          --i_;
          return fail(std::string("unknown escape \\") + e);
      }
    }
  }
  bool array(Value& v, int depth) {
    v.kind = Value::Kind::Array;
    ++i_;
    space();
    if (i_ < t_.size() && t_[i_] == ']') {
      ++i_;
      return true;
    }
    while (true) {
      // The item is appended first and then filled in place by value().
      v.items.emplace_back();
      if (!value(v.items.back(), depth + 1)) return false;
      space();
      if (i_ >= t_.size()) return fail("the document ends inside a list");
      // After a comma the loop demands another value, so a trailing comma as in [1,] fails at the
      // bracket.
      if (t_[i_] == ',') { ++i_; space(); continue; }
      if (t_[i_] == ']') { ++i_; return true; }
      return fail("a list needs ',' or ']' here");
    }
  }
  bool object(Value& v, int depth) {
    v.kind = Value::Kind::Object;
    ++i_;
    space();
    if (i_ < t_.size() && t_[i_] == '}') {
      ++i_;
      return true;
    }
    while (true) {
      if (i_ >= t_.size() || t_[i_] != '"') return fail("an object needs a quoted field name here");
      std::string key;
      if (!string(key)) return false;
      // Checked before the value is read, so the error column falls just after the repeated key's
      // closing quote.
      if (v.find(key)) return fail("the field \"" + key + "\" is given twice");
      space();
      if (i_ >= t_.size() || t_[i_] != ':') return fail("a field name needs ':' after it");
      ++i_;
      space();
      v.members.emplace_back(key, Value{});
      if (!value(v.members.back().second, depth + 1)) return false;
      space();
      if (i_ >= t_.size()) return fail("the document ends inside an object");
      if (t_[i_] == ',') { ++i_; space(); continue; }
      if (t_[i_] == '}') { ++i_; return true; }
      return fail("an object needs ',' or '}' here");
    }
  }

  const std::string& t_;
  std::size_t i_ = 0;
};

}  // namespace

// out is reset first so a reused Value keeps no earlier content. On failure it may hold a partly
// built tree.
bool parse(const std::string& text, Value& out, std::string& error) {
  Parser p(text);
  out = Value{};
  if (p.document(out)) return true;
  error = p.error;
  return false;
}

std::string quote(const std::string& s) {
  std::string o = "\"";
  for (const char c : s) {
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
          o += buf;
        } else {
          o += c;
        }
    }
  }
  return o + "\"";
}

// Zero, including -0.0, is written as 0 because -0.0 == 0.0. to_chars without a format picks the
// shortest form that round-trips, so 1e21 is written as 1e+21.
std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  if (v == 0.0) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace kavro::json
