#!/usr/bin/env bash
# Builds the engine and its tests twice, as a release build and as an
# address/undefined-behaviour sanitizer build, and runs the whole suite in
# both; runs the Python package's tests and a short fuzzing run. Installs
# what a fresh machine lacks (g++, CMake, Ninja, GoogleTest; the Python
# packages through scripts/test_python.sh). Exits non-zero when anything
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
command -v python3 >/dev/null || need+=(python3)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing ${need[*]} ..."
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${need[@]}"
fi

# The folders stand as floors: every include points down.
python3 scripts/check_layers.py

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVRO_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The Python package's tests run the release build's kavro command.
KAVRO_BIN="$PWD/build/kavro" scripts/test_python.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAVRO_SANITIZE=ON -DKAVRO_TESTS=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
# A short fuzzing run of the engine (skipped when clang is not installed),
# from a fixed seed so that a run is repeatable.
FUZZ_SECONDS=${FUZZ_SECONDS:-60} FUZZ_SEED=${FUZZ_SEED:-1} scripts/fuzz.sh
echo "All tests passed (release and sanitizer builds, Python package, fuzzing)."
