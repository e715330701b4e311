#!/usr/bin/env bash
# First run on a fresh machine: installs what is missing to build the engine
# (g++, CMake, Ninja; GoogleTest is needed only by scripts/test.sh), builds
# the engine and the `kavro` command only, and analyses a bundled example.
#
#   scripts/quickstart.sh [DECK]      (default: examples/elastic_pipe_soft_clay.inp)
#
# The report, plot file and runtime message file go to out/.
set -euo pipefail
cd "$(dirname "$0")/.."
deck="${1:-examples/elastic_pipe_soft_clay.inp}"

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing ${need[*]} ..."
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${need[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target kavro_cli
./build/kavro run "$deck" --out out
