#!/usr/bin/env bash
# Regenerates the golden outputs under tests/golden/ (report, plot file and
# runtime message file of every example and every deck in tests/decks/) from
# the current code, on purpose, and shows what changed for review.
#
#   scripts/update_golden.sh [BUILD_DIR]      (default: build)
#
# Commit the changed files together with the change of code that explains them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVRO_TESTS=ON >/dev/null
fi
cmake --build "$build" -j2 --target kavro_cli report_golden_test
KAVRO_UPDATE_GOLDEN=1 "$build/report_golden_test" --gtest_brief=1 >/dev/null
git add -N tests/golden
echo "Changes of the golden outputs:"
git --no-pager diff --stat -- tests/golden
git --no-pager diff -- tests/golden
