#!/bin/sh
# Cost of a whole `kavro run` (the command's parent process and the child
# that runs the engine), for each deck given (default: bench/decks/*.inp).
#
#   bench/whole_run.sh [DECK...]          KAVRO=path/to/kavro (default build/kavro)
#                                         RUNS=n wall-time repetitions (default 20)
#
# Instructions come from callgrind (valgrind --tool=callgrind), which counts
# instructions and is not disturbed by a busy machine: "both processes" is
# the sum of what callgrind reports for the two processes, as the issue
# measured it (callgrind's count of the child starts from the parent's count
# at the fork, so the parent's start-up appears in both). The child's count
# is split by the inclusive costs of the run's phases:
#   input     reading the input file          Read_Input_File
#   echo      report banner and input echo    Write_Report_Banner, Write_Input_Echo
#   sections  bending stiffness of sections   compute_sections
#   analysis  load cases (iteration)          Run_Load_Case (with its progress lines)
#   output    results tables and plot records Write_Load_Case_Results, Write_Results_Summaries
# Wall time is the median of RUNS runs of the whole command; its split
# between analysis and output is estimated from the instruction shares.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
KAVRO=${KAVRO:-$here/build/kavro}
RUNS=${RUNS:-20}
[ $# -gt 0 ] || set -- "$here"/bench/decks/*.inp
[ -x "$KAVRO" ] || { echo "whole_run.sh: no kavro command at $KAVRO (set KAVRO)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kavro-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# Median wall time of RUNS runs, in milliseconds.
wall_ms() {
  i=0
  : > "$work/times"
  while [ "$i" -lt "$RUNS" ]; do
    t0=$(date +%s%N)
    "$KAVRO" run "$1" --out "$work/out" > /dev/null || true  # a deck may end with warnings
    t1=$(date +%s%N)
    echo $(( (t1 - t0) / 1000 )) >> "$work/times"
    i=$((i + 1))
  done
  sort -n "$work/times" | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m / 1000 }'
}

# Inclusive instructions of the functions whose names match the pattern in
# a callgrind file (summed over the matching names).
inclusive() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2> /dev/null |
    awk -v pat="$2" '$0 ~ pat && $0 ~ /^ *[0-9,]+ / { gsub(",", "", $1); s += $1 } END { printf "%d", s }'
}

mill() { awk -v v="$1" 'BEGIN { printf "%7.2f M", v / 1e6 }'; }
share() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%5.1f %%", 100 * a / b; else printf "    - " }'; }

have_callgrind=0
command -v valgrind > /dev/null 2>&1 && command -v callgrind_annotate > /dev/null 2>&1 && have_callgrind=1

for deck in "$@"; do
  echo "== $(basename "$deck")"
  if [ "$have_callgrind" -eq 1 ]; then
    rm -f "$work"/cg.*
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$work/cg.%p" \
      "$KAVRO" run "$deck" --out "$work/out" > /dev/null 2> "$work/vg.log" || true
    both=0
    child=""
    parent_file=""
    for f in "$work"/cg.*; do
      n=$(awk '/^summary:/ { print $2 }' "$f")
      both=$((both + n))
      if grep -q "KGO" "$f"; then child=$f; else parent_file=$f; fi
    done
    parent=$(awk '/^summary:/ { print $2 }' "$parent_file")
    kgo=$(inclusive "$child" ':KGO ')
    input=$(inclusive "$child" 'Read_Input_File\(')
    echo_=$(inclusive "$child" 'Write_Report_Banner\(|Write_Input_Echo\(')
    sections=$(inclusive "$child" 'compute_sections\(')
    analysis=$(inclusive "$child" 'Run_Load_Case\(')
    output=$(inclusive "$child" 'Write_Load_Case_Results\(|Write_Results_Summaries\(')
    echo "  instructions, both processes  $(mill "$both")"
    echo "  parent process (start-up)     $(mill "$parent")"
    echo "  engine call (KGO)             $(mill "$kgo")"
    echo "    input                       $(mill "$input")  $(share "$input" "$kgo")"
    echo "    banner and echo             $(mill "$echo_")  $(share "$echo_" "$kgo")"
    echo "    sections                    $(mill "$sections")  $(share "$sections" "$kgo")"
    echo "    analysis                    $(mill "$analysis")  $(share "$analysis" "$kgo")"
    echo "    output                      $(mill "$output")  $(share "$output" "$kgo")"
  else
    echo "  (valgrind not found: no instruction counts)"
    analysis=0
    output=0
    kgo=0
  fi
  ms=$(wall_ms "$deck")
  echo "  wall time, whole command      $ms ms (median of $RUNS)"
  if [ "$kgo" -gt 0 ]; then
    awk -v t="$ms" -v a="$analysis" -v o="$output" -v k="$kgo" \
      'BEGIN { printf "    estimated analysis / output %.2f / %.2f ms\n", t * a / k, t * o / k }'
  fi
done
