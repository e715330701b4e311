// docs/messages.md keeps up with the engine: every input error, runtime
// error, internal error and warning number that the engine's sources can
// raise has a row in the page's table for its kind, and the status printed in
// each error row is the one the engine returns (100 + n, 200 + n).
//
// The numbers are collected from the sources by the forms the engine raises
// them with: message codes ("INP00061", "RUN00016"), message headings
// ("Input Data Error No. 61", "Runtime Error No. 16"), the stop calls with
// literal numbers (stop_input_error(53), a ternary of two numbers), numbered
// error constants (kErrEndOfFile = 80, kRunErrNotAvailable = 98), block
// writers called with a literal number, error values set directly
// (FatalErrorValue = 228), and the warning registrations and the warning text
// table.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Kind { kInput, kRuntime, kInternal, kWarning };
const char* const kKindName[] = {"input error", "runtime error", "internal error", "warning"};

struct Found {
  std::set<int> numbers[4];
  // Warning codes the engine registers (the others are texts of the summary
  // table only, or notes printed without registration).
  std::set<int> registered;
  std::map<int, std::string> where[4];  // first source file naming the number
  void add(Kind k, int n, const std::string& file) {
    numbers[k].insert(n);
    where[k].emplace(n, file);
  }
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<int> integers_in(const std::string& text) {
  std::vector<int> v;
  static const std::regex num(R"((?:^|[^\w.])(\d+)(?![\w.]))");
  for (std::sregex_iterator it(text.begin(), text.end(), num), end; it != end; ++it) v.push_back(std::stoi((*it)[1]));
  return v;
}

// An error value (100 + n, 200 + n, 999) set or passed as a number.
void add_value(Found& f, int v, const std::string& file) {
  if (v == 999)
    f.add(kInternal, 999, file);
  else if (v > 100 && v < 200)
    f.add(kInput, v - 100, file);
  else if (v > 200 && v < 300)
    f.add(kRuntime, v - 200, file);
}

// Scans one source line; `text` is the whole file (for the ternary rule).
void scan_line(Found& f, const std::string& line, const std::string& text, const std::string& file, bool input_dir) {
  static const std::regex kCode(R"re("(INP|RUN)(\d{5})")re");
  static const std::regex kInputHeading(R"(Input Data Error No\.? ?(\d+))", std::regex::icase);
  static const std::regex kInputHeadingCaps(R"(INPUT ERROR NO\.? ?(\d+))");
  static const std::regex kRuntimeHeading(R"(Runtime Error No\.? ?(\d+))", std::regex::icase);
  static const std::regex kInternalHeading(R"(Internal Error No\.? ?(\d+))", std::regex::icase);
  static const std::regex kStopCall(R"(stop_(input|runtime)_error\(([^;]*)\);)");
  static const std::regex kSetValue(R"(FatalErrorValue\s*=\s*([^;]*);)");
  static const std::regex kInputConstant(R"(\bkErr\w*\s*=\s*(\d+))");
  static const std::regex kRuntimeConstant(R"(\bkRunErr\w*\s*=\s*(\d+))");
  static const std::regex kNumberChoice(R"(\bnumber\s*=\s*\w+\s*\?\s*(\d+)\s*:\s*(\d+))");
  static const std::regex kBlockCall(R"(\b(\w*)(?:error_block|_error|_block)\((\d+),)");
  static const std::regex kRegistration(R"(Register_Warning\(\s*-\s*(\d+)\s*\))");
  static const std::regex kWarningRow(R"(\{\s*(\d{3,4}),\s*\{\s*")");
  auto each = [&](const std::regex& re, auto&& fn) {
    for (std::sregex_iterator it(line.begin(), line.end(), re), end; it != end; ++it) fn(*it);
  };
  // Message codes: INP00061 is input error 61; INP00170 carries the value 170.
  each(kCode, [&](const std::smatch& m) {
    const int n = std::stoi(m[2]);
    if (m[1] == "RUN")
      f.add(n == 999 ? kInternal : kRuntime, n, file);
    else if (n >= 100)
      add_value(f, n, file);
    else
      f.add(kInput, n, file);
  });
  each(kInputHeading,
       [&](const std::smatch& m) { f.add(kInput, std::stoi(m[1]), file); });
  each(kInputHeadingCaps, [&](const std::smatch& m) { f.add(kInput, std::stoi(m[1]), file); });
  each(kRuntimeHeading,
       [&](const std::smatch& m) { f.add(kRuntime, std::stoi(m[1]), file); });
  each(kInternalHeading,
       [&](const std::smatch& m) { f.add(kInternal, std::stoi(m[1]), file); });
  // stop_input_error(53), stop_runtime_error(wet ? 14 : 13), stop_runtime_error(k + 3).
  each(kStopCall, [&](const std::smatch& m) {
    for (int n : integers_in(m[2]))  // error numbers are 1..99 (skips the definitions' 100 + n)
      if (n < 100) f.add(m[1] == "input" ? kInput : kRuntime, n, file);
  });
  // Error values set directly: FatalErrorValue = limit ? 232 : 231;
  each(kSetValue,
       [&](const std::smatch& m) {
         for (int n : integers_in(m[1])) add_value(f, n, file);
       });
  // Numbered error constants.
  each(kInputConstant, [&](const std::smatch& m) { f.add(kInput, std::stoi(m[1]), file); });
  each(kRuntimeConstant,
       [&](const std::smatch& m) { f.add(kRuntime, std::stoi(m[1]), file); });
  // A number chosen between two error numbers: number = with_j ? 71 : 12,
  // of the kind of the stop call that takes it in the same file.
  each(kNumberChoice, [&](const std::smatch& m) {
    const bool in = text.find("stop_input_error(number)") != std::string::npos;
    const bool run = text.find("stop_runtime_error(number)") != std::string::npos;
    for (int k : {1, 2}) {
      if (in) f.add(kInput, std::stoi(m[k]), file);
      if (run) f.add(kRuntime, std::stoi(m[k]), file);
    }
  });
  // Block writers called with a literal number: lrfd_error_block(98, ...),
  // bar_position_error(39, ...). In the input readers and the input echo
  // (echo_error) these are input errors, elsewhere runtime errors.
  each(kBlockCall, [&](const std::smatch& m) {
    f.add(input_dir || m[1] == "echo" ? kInput : kRuntime, std::stoi(m[2]), file);
  });
  // Warnings: registrations with a literal code and the warning text table.
  each(kRegistration, [&](const std::smatch& m) {
    f.add(kWarning, std::stoi(m[1]), file);
    f.registered.insert(std::stoi(m[1]));
  });
  // Registrations through a named code (kWarnOptionSwitch = 360) and the
  // four codes from a base (const int base = ... ? 3061 : ... 3051; then
  // -base, -(base + 1), -(base + 2), -(base + 3)).
  static const std::regex kWarnConstant(R"(\bkWarn(?!ing)\w*\s*=\s*-?(\d+))");
  each(kWarnConstant, [&](const std::smatch& m) {
    f.add(kWarning, std::stoi(m[1]), file);
    f.registered.insert(std::stoi(m[1]));
  });
  static const std::regex kWarnBase(R"(const int base = ([^;]*);)");
  if (text.find("Register_Warning(codes[k])") != std::string::npos)
    each(kWarnBase, [&](const std::smatch& m) {
      for (int b : integers_in(m[1]))
        for (int k = 0; k < 4; ++k) f.registered.insert(b + k);
    });
  each(kWarningRow, [&](const std::smatch& m) {
    if (text.find("WarningText") != std::string::npos) f.add(kWarning, std::stoi(m[1]), file);
  });
}

// Lines that can name an error or warning number (the regular expressions
// run only on these, which keeps the scan fast in sanitizer builds).
bool may_name_a_number(const std::string& line) {
  for (const char* key :
       {"INP", "RUN", "rror", "ERROR", "kErr", "kRunErr", "number =", "_block(", "Register_Warning", "kWarn", "base ="})
    if (line.find(key) != std::string::npos) return true;
  // A row of the warning text table: "{302, {".
  for (std::size_t at = line.find('{'); at != std::string::npos; at = line.find('{', at + 1)) {
    std::size_t k = at + 1;
    while (k < line.size() && line[k] == ' ') ++k;
    if (k < line.size() && std::isdigit(static_cast<unsigned char>(line[k]))) return true;
  }
  return false;
}

void scan_source(Found& f, const std::string& text, const std::string& file, bool input_dir) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (may_name_a_number(line)) scan_line(f, line, text, file, input_dir);
}

Found scan_engine() {
  Found f;
  const fs::path root(KAVRO_SOURCE_DIR);
  for (const char* dir : {"model", "base", "input", "pile", "soil", "section", "analysis", "report", "engine"}) {
    for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      // The bar-position generator sits with the input readers but writes runtime errors.
      const bool input_reader = std::string(dir) == "input" && e.path().filename() != "bar_generator.cpp";
      scan_source(f, read_file(e.path()), fs::relative(e.path(), root).string(), input_reader);
    }
  }
  return f;
}

// The rows of the page: under "## Input errors", "## Runtime errors",
// "## Internal error" and "## Warnings", a table row "| n | status | ...".
struct Row {
  int number;
  std::string status;
};

std::vector<Row> doc_rows[4];

void parse_doc() {
  const std::string text = read_file(fs::path(KAVRO_SOURCE_DIR) / "docs" / "messages.md");
  std::istringstream in(text);
  int kind = -1;
  static const std::regex row(R"(^\|\s*(\d+)\s*\|\s*([^|]*?)\s*\|)");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) {
      kind = line == "## Input errors"     ? kInput
             : line == "## Runtime errors" ? kRuntime
             : line == "## Internal error" ? kInternal
             : line == "## Warnings"       ? kWarning
                                           : -1;
      continue;
    }
    std::smatch m;
    if (kind >= 0 && std::regex_search(line, m, row)) doc_rows[kind].push_back({std::stoi(m[1]), m[2]});
  }
}

class MessagesDoc : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    found_ = new Found(scan_engine());
    parse_doc();
  }
  static void TearDownTestSuite() { delete found_; }
  static Found* found_;
};
Found* MessagesDoc::found_ = nullptr;

TEST_F(MessagesDoc, ScanFindsTheKnownFormsOfEveryKind) {
  // Guards the scan itself: one number of each form it must recognise.
  const struct {
    Kind kind;
    int number;
  } known[] = {
      {kInput, 61},  {kInput, 99},   {kInput, 80},   {kInput, 53},    {kInput, 71},  {kInput, 98},
      {kInput, 70},  {kRuntime, 2},  {kRuntime, 16}, {kRuntime, 28},  {kRuntime, 39}, {kRuntime, 26},
      {kRuntime, 18}, {kRuntime, 21}, {kRuntime, 36}, {kInternal, 999}, {kWarning, 302}, {kWarning, 3261},
  };
  for (const auto& k : known)
    EXPECT_TRUE(found_->numbers[k.kind].count(k.number)) << kKindName[k.kind] << " " << k.number << " not found";
}

TEST_F(MessagesDoc, EveryNumberTheEngineRaisesHasARow) {
  for (int kind = kInput; kind <= kWarning; ++kind) {
    std::set<int> documented;
    for (const Row& r : doc_rows[kind]) documented.insert(r.number);
    for (int n : found_->numbers[kind])
      EXPECT_TRUE(documented.count(n)) << kKindName[kind] << " " << n << " (raised in " << found_->where[kind][n]
                                       << ") has no row in docs/messages.md";
  }
}

TEST_F(MessagesDoc, RowsAreUniqueAndCarryTheStatusTheEngineReturns) {
  for (int kind = kInput; kind <= kWarning; ++kind) {
    std::set<int> seen;
    for (const Row& r : doc_rows[kind]) {
      EXPECT_TRUE(seen.insert(r.number).second) << kKindName[kind] << " " << r.number << " has two rows";
      std::string want;
      // Input error 23 is non-fatal: the run goes on and its status is not changed.
      if (kind == kInput) want = r.number == 23 ? "none" : std::to_string(100 + r.number);
      if (kind == kRuntime && r.number != 30) want = std::to_string(200 + r.number);  // 30 stops with RUN00024
      if (kind == kInternal) want = "999";
      // A registered warning gives the run its number; the others never do.
      if (kind == kWarning) want = found_->registered.count(r.number) ? "−" + std::to_string(r.number) : "none";
      if (!want.empty()) {
        EXPECT_EQ(r.status, want) << kKindName[kind] << " " << r.number;
      }
    }
  }
  EXPECT_GT(doc_rows[kInput].size(), 0u);
  EXPECT_GT(doc_rows[kRuntime].size(), 0u);
  EXPECT_GT(doc_rows[kWarning].size(), 0u);
  // The scan of registrations itself: a literal, a named code and a base.
  for (int n : {302, 360, 3051, 3264}) EXPECT_TRUE(found_->registered.count(n)) << "warning " << n;
  for (int n : {351, 3091}) EXPECT_FALSE(found_->registered.count(n)) << "warning " << n;
}

}  // namespace
