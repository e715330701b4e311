#!/usr/bin/env bash
# Builds the libFuzzer target of the engine (fuzz/) with clang and runs it for
# a short time (FUZZ_SECONDS, default 60) on a seed corpus of the bundled
# examples, with the keyword dictionary. Skips (status 0) when clang is not
# installed. Findings are written to build-fuzz/findings/; each one fixed
# becomes a regression deck in tests/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
seed=${FUZZ_SEED:-0}  # 0: a new seed every run
jobs=$(nproc 2>/dev/null || echo 2)

cxx=$(command -v clang++ || true)
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not found, fuzzing skipped."
  exit 0
fi

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=None "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$jobs"

# The corpus grows in build-fuzz/corpus; the examples seed it every time.
# (Absolute paths: the target works in a private temporary folder.)
root=$(pwd)
mkdir -p build-fuzz/corpus build-fuzz/findings
cp examples/*.inp build-fuzz/corpus/
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$root/build-fuzz/kgo_fuzz" -max_total_time="$seconds" -seed="$seed" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -dict="$root/fuzz/kavro.dict" -artifact_prefix="$root/build-fuzz/findings/" -print_final_stats=1 \
  "$root/build-fuzz/corpus"
echo "fuzz: no finding in ${seconds} s."
