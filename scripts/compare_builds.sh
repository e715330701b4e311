#!/bin/sh
# Runs every deck through two builds of the `kavro` command and compares
# every output file byte for byte (the run date fixed): the check that a
# change meant to leave results alone (speed, refactoring) does.
#
#   scripts/compare_builds.sh OLD_KAVRO NEW_KAVRO [DECK_DIR...]
#
# Without deck folders: every deck of the repository (examples, test decks,
# golden decks, regression decks, bench and docs decks) and, when
# /usr/bin/python3 is there, four variants of each (scripts/deck_variants.py).
# Prints the differing files and exits 1 when any differs.
set -eu

[ $# -ge 2 ] || { sed -n '2,11p' "$0" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
old=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
new=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/kavro-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

mkdir -p "$work/decks"
if [ $# -eq 0 ]; then
  for d in examples tests/decks tests/golden/decks tests/data/regressions bench/decks docs/examples python/tests/decks; do
    [ -d "$here/$d" ] || continue
    for f in "$here/$d"/*.inp; do
      [ -f "$f" ] && cp "$f" "$work/decks/$(echo "$d" | tr / _)_$(basename "$f")"
    done
  done
  if [ -x /usr/bin/python3 ]; then
    /usr/bin/python3 "$here/scripts/deck_variants.py" "$work/decks" "$work"/decks/*.inp > /dev/null
  fi
  set -- "$work/decks"
fi

for d in "$@"; do
  for f in "$d"/*.inp; do [ -f "$f" ] && echo "$f"; done
done > "$work/list"
echo "$(wc -l < "$work/list") decks"

export SOURCE_DATE_EPOCH=0
for side in old new; do
  bin=$old
  [ "$side" = new ] && bin=$new
  mkdir -p "$work/$side"
  # Each run is separate; a deck's status does not stop the comparison.
  xargs -a "$work/list" -n 100 sh -c '"$0" run "$@" --out '"$work/$side"' --jobs 2 > /dev/null 2>&1; true' "$bin"
done

if diff -rq "$work/old" "$work/new" > "$work/diff"; then
  echo "identical: $(ls "$work/old" | wc -l) output files"
else
  cat "$work/diff"
  exit 1
fi
