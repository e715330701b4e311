// An output unit writes every line it is handed, in order, whatever its
// length: lines shorter and longer than the stream's buffer, empty lines,
// and lines built field by field.
#include "base/output_unit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/text.h"

namespace {

TEST(OutputUnit, WritesEveryLineInOrderWhateverItsLength) {
  const auto path = std::filesystem::temp_directory_path() / "kavro-output-unit-test.txt";
  kavro::OutputUnit u(6);
  ASSERT_TRUE(u.open(path.string()));
  std::string want;
  for (int k = 0; k < 3000; ++k) {
    // Lengths from empty to several times a stream buffer, in an order that
    // leaves the buffer at every fill level.
    const std::size_t n = (static_cast<std::size_t>(k) * 7919u) % (k % 100 == 0 ? 40000u : 300u);
    const std::string text(n, static_cast<char>('a' + k % 26));
    if (k % 3 == 0) {
      u.put(text);
    } else {
      u.line().text(text).e(15, 7, k * 1.5).num(-k * 0.25, 11).end();
      want += text + kavro::fmt::E(15, 7, k * 1.5) + kavro::fmt::adaptive(-k * 0.25, 11) + "\n";
      continue;
    }
    want += text + "\n";
    if (k % 11 == 0) {
      u.blank(2);
      want += "\n\n";
    }
  }
  u.line().text("pending");  // a line not yet ended is written at close
  u.close();
  want += "pending\n";
  EXPECT_EQ(kavro::test::slurp(path), want);
  std::filesystem::remove(path);
}

}  // namespace
