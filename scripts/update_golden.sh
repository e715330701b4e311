#!/usr/bin/env bash
# Regenerates the golden outputs under tests/golden/ (report, plot file and
# runtime message file of every example and every deck in tests/decks/), on
# purpose and behind a gate:
#
#   1. the independent checks must pass first: the reference runs (a pile
#      solver and p-y formulas that share no code with the engine), the closed
#      form of the finite-difference solver, the p-y branch points and
#      scripts/verification.py --check; if any fails nothing is written;
#   2. the outputs are regenerated into a temporary folder and compared with
#      the golden files by value: per deck the largest relative change of the
#      head deflection, the maximum moment and the maximum shear is printed,
#      and every changed file is named with its largest change;
#   3. a number that moved by more than the threshold (1E-4 relative, scaled
#      as in the golden test) refuses the update and changes no golden file,
#      unless --accept-numeric-change names why. Layout-only changes (text,
#      new decks, numbers within the threshold) pass, with their diff shown.
#
# Golden files that no deck writes any more are listed, never deleted.
#
#   scripts/update_golden.sh [--build DIR] [--accept-numeric-change "REASON"]
#                            [--golden DIR] [--deck GROUP/STEM]... [BUILD_DIR]
#
#   --build DIR        the build folder (default: build); a lone BUILD_DIR too
#   --accept-numeric-change REASON
#                      write numeric changes above the threshold; REASON is
#                      printed with the summary (quote it in the commit)
#   --golden DIR       the golden folder to compare and update
#                      (default: tests/golden)
#   --deck GROUP/STEM  regenerate only this deck (examples/NAME or decks/NAME);
#                      repeatable
#   --skip-checks      leave out step 1; refused for tests/golden itself (for
#                      the gate's own test, which works on a copy)
#
# Exit status: 0 updated (or nothing changed), 1 refused (a check failed or a
# number moved), 2 usage or build error. Commit the changed files together
# with the change of code that explains them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

threshold=1E-4
build=build
golden=tests/golden
reason=""
skip_checks=no
decks=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=${2:?--build needs a folder}; shift 2 ;;
    --golden) golden=${2:?--golden needs a folder}; shift 2 ;;
    --skip-checks) skip_checks=yes; shift ;;
    --deck) decks+=("${2:?--deck needs GROUP/STEM}"); shift 2 ;;
    --accept-numeric-change)
      reason=${2:-}
      if [ -z "${reason// /}" ]; then
        echo "update_golden: --accept-numeric-change needs a reason, e.g. --accept-numeric-change \"tip shear now includes the axial load\"" >&2
        exit 2
      fi
      shift 2 ;;
    -h|--help) sed -n '2,38p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "update_golden: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) build=$1; shift ;;
  esac
done
case "$golden" in /*) ;; *) golden=$root/$golden ;; esac
if [ ! -d "$golden" ]; then
  echo "update_golden: the golden folder $golden does not exist" >&2
  exit 2
fi

if [ "$skip_checks" = yes ] && [ "$(cd "$golden" && pwd -P)" = "$(cd "$root/tests/golden" && pwd -P)" ]; then
  echo "update_golden: --skip-checks is refused for tests/golden: its goldens are written only after the independent checks pass" >&2
  exit 2
fi

if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVRO_TESTS=ON >/dev/null
fi
checks=(analysis_reference_runs_test analysis_fd_solver_test soil_branch_points_test)
build_log=$(mktemp "${TMPDIR:-/tmp}/update_golden_build.XXXXXX")
if ! cmake --build "$build" -j2 --target kavro_cli golden_tool "${checks[@]}" >"$build_log" 2>&1; then
  tail -n 40 "$build_log" >&2
  rm -f "$build_log"
  echo "update_golden: the build failed; no golden file was changed" >&2
  exit 2
fi
rm -f "$build_log"

# 1. The independent checks.
run_checks() {
python=/usr/bin/python3
[ -x "$python" ] || python=python3
failed=()
for t in "${checks[@]}"; do
  echo "update_golden: check $t"
  if ! "$build/$t" --gtest_brief=1 >"${TMPDIR:-/tmp}/update_golden_check.$$" 2>&1; then
    cat "${TMPDIR:-/tmp}/update_golden_check.$$"
    failed+=("$t")
  fi
done
rm -f "${TMPDIR:-/tmp}/update_golden_check.$$"
echo "update_golden: check scripts/verification.py --check"
if ! MPLBACKEND=Agg "$python" scripts/verification.py --check --kavro "$build/kavro" | tail -n 20; then
  failed+=("scripts/verification.py --check")
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "update_golden: REFUSED: the independent checks failed (${failed[*]}); no golden file was changed" >&2
  exit 1
fi
}
if [ "$skip_checks" = yes ]; then
  echo "update_golden: independent checks skipped (--skip-checks, on $golden)"
else
  run_checks
fi

# 2. Regenerate into a temporary folder and review.
fresh=$(mktemp -d "${TMPDIR:-/tmp}/kavro-golden-update-XXXXXX")
trap 'rm -rf "$fresh"' EXIT
if ! "$build/golden_tool" write "$fresh" "${decks[@]}"; then
  echo "update_golden: the outputs could not be regenerated; no golden file was changed" >&2
  exit 2
fi
echo
echo "Largest relative change per deck (load cases of plot record 13) and the files that changed:"
set +e
"$build/golden_tool" review "$golden" "$fresh" "$threshold"
verdict=$?
set -e
[ $verdict -le 1 ] || { echo "update_golden: the review failed; no golden file was changed" >&2; exit 2; }

# The diff of every changed file (its first 200 lines).
changed=()
while IFS= read -r -d '' f; do
  rel=${f#"$fresh"/}
  if ! cmp -s "$f" "$golden/$rel"; then
    changed+=("$rel")
    echo
    if [ -f "$golden/$rel" ]; then
      diff -u --label "golden/$rel" --label "now/$rel" "$golden/$rel" "$f" | head -n 200 || true
    else
      echo "new file $rel ($(wc -l <"$f") lines)"
    fi
  fi
done < <(find "$fresh" -type f -print0 | sort -z)

echo
if [ ${#changed[@]} -eq 0 ]; then
  echo "update_golden: no golden file changes"
  exit 0
fi
if [ $verdict -eq 1 ] && [ -z "$reason" ]; then
  echo "update_golden: REFUSED: numbers moved by more than $threshold (above); no golden file was changed." >&2
  echo "If the change is intended and explained, run again with --accept-numeric-change \"REASON\"." >&2
  exit 1
fi

# 3. Write.
for rel in "${changed[@]}"; do
  mkdir -p "$(dirname "$golden/$rel")"
  cp "$fresh/$rel" "$golden/$rel"
done
echo "update_golden: ${#changed[@]} golden file(s) written:"
printf '  %s\n' "${changed[@]}"
if [ $verdict -eq 1 ]; then
  echo "update_golden: numeric change above $threshold accepted: $reason"
  echo "Name this reason in the commit message."
fi
