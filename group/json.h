// A small JSON reader and writer for the group description and results:
// values of the six JSON kinds, objects keeping their members in input
// order, and parse errors naming the line and column.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kavro::json {

class Value {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Value> items;                              // Array
  std::vector<std::pair<std::string, Value>> members;    // Object, in input order

  bool is_number() const { return kind == Kind::Number; }
  bool is_string() const { return kind == Kind::String; }
  bool is_array() const { return kind == Kind::Array; }
  bool is_object() const { return kind == Kind::Object; }
  // The member named `key` of an object, or nullptr.
  const Value* find(const std::string& key) const;
};

// Parses `text`. On failure returns false with `error` as "line L, column C: what".
bool parse(const std::string& text, Value& out, std::string& error);

// The name of a value's kind, for messages ("a number", "an object", ...).
const char* kind_name(Value::Kind k);

// Writes JSON text.
std::string quote(const std::string& s);
// A number as JSON: the shortest text that reads back to the same double;
// null for a value that is not finite.
std::string number(double v);

}  // namespace kavro::json
