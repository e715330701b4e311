"""The gate of scripts/update_golden.sh, on a copy of the golden files of one
small deck (the real tests/golden is never touched): a number planted 5 %
away from what the engine computes is refused and leaves every file as it
was; the same change passes only with a reason; a layout-only change passes
with its diff; a golden file no deck writes is reported and kept; the checks
cannot be skipped for tests/golden itself."""
from __future__ import annotations

import os
import shutil
import subprocess
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "update_golden.sh"
DECK = "decks/exit0_elastic_subgrade"
KINDS = ("report", "plot", "messages")
# The head deflection of load case 1 as printed in the plot file (record 13)
# and in the report.
PLOT_HEAD = "0.1500000E+05  0.3954482E-01  0.2457495E+06"
PLOT_HEAD_5PCT = "0.1500000E+05  0.4152206E-01  0.2457495E+06"


@pytest.fixture
def golden_copy(tmp_path):
    g = tmp_path / "golden"
    (g / "decks").mkdir(parents=True)
    for kind in KINDS:
        shutil.copy(ROOT / "tests" / "golden" / f"{DECK}.{kind}", g / "decks")
    return g


def files(folder: Path) -> dict[str, bytes]:
    return {str(p.relative_to(folder)): p.read_bytes() for p in sorted(folder.rglob("*")) if p.is_file()}


def plant(path: Path, old: str, new: str):
    text = path.read_text()
    assert old in text, f"{old!r} not in {path}: the golden file has changed, update this test"
    path.write_text(text.replace(old, new, 1))


def update(kavro_bin, golden: Path, *extra):
    build = Path(kavro_bin).resolve().parent
    if not ((build / "build.ninja").exists() or (build / "Makefile").exists()):
        pytest.skip(f"{kavro_bin} is not the command of a CMake build tree")
    return subprocess.run(["bash", str(SCRIPT), "--build", str(build), "--golden", str(golden), "--deck", DECK,
                           "--skip-checks", *extra],
                          capture_output=True, text=True, timeout=300, cwd=ROOT,
                          env={**os.environ, "TMPDIR": str(golden.parent)})


def deck_line(out: str) -> list[str]:
    lines = [l.split() for l in out.splitlines() if l.startswith(DECK + " ")]
    assert len(lines) == 1, out
    return lines[0]


def test_a_planted_numeric_change_is_refused_and_changes_no_file(kavro_bin, golden_copy):
    plant(golden_copy / f"{DECK}.plot", PLOT_HEAD, PLOT_HEAD_5PCT)
    plant(golden_copy / f"{DECK}.report", "=      0.0395448 inches", "=      0.0415221 inches")
    before = files(golden_copy)
    cp = update(kavro_bin, golden_copy)
    assert cp.returncode == 1, cp.stdout + cp.stderr
    assert "REFUSED" in cp.stderr and "no golden file was changed" in cp.stderr
    # Per deck: head deflection, maximum moment, maximum shear.
    row = deck_line(cp.stdout)
    assert abs(float(row[1]) - 0.0476) < 0.001, row  # (0.03954482 - 0.04152206) / 0.04152206
    assert row[2:5] == ["0.0E+00", "0.0E+00", "ABOVE"], row
    assert f"{DECK}.plot: NUMBERS CHANGED ABOVE THRESHOLD" in cp.stdout
    assert f"{DECK}.report: NUMBERS CHANGED ABOVE THRESHOLD" in cp.stdout
    assert f"{DECK}.messages" not in cp.stdout  # unchanged
    assert files(golden_copy) == before


def test_a_numeric_change_passes_only_with_a_reason(kavro_bin, golden_copy):
    plant(golden_copy / f"{DECK}.plot", PLOT_HEAD, PLOT_HEAD_5PCT)
    empty = update(kavro_bin, golden_copy, "--accept-numeric-change", " ")
    assert empty.returncode == 2 and "needs a reason" in empty.stderr
    cp = update(kavro_bin, golden_copy, "--accept-numeric-change", "planted by the gate's test")
    assert cp.returncode == 0, cp.stdout + cp.stderr
    assert "numeric change above 1E-4 accepted: planted by the gate's test" in cp.stdout
    assert (golden_copy / f"{DECK}.plot").read_bytes() == (ROOT / "tests" / "golden" / f"{DECK}.plot").read_bytes()


def test_a_layout_change_passes_with_its_diff_and_an_orphan_is_kept(kavro_bin, golden_copy):
    plant(golden_copy / f"{DECK}.report", "Pile-head deflection             =",
          "Pile head deflection             =")
    # The last digit of a number: within the threshold, written without a reason.
    plant(golden_copy / f"{DECK}.plot", PLOT_HEAD, "0.1500000E+05  0.3954483E-01  0.2457495E+06")
    orphan = golden_copy / "decks" / "removed_deck.report"
    orphan.write_text("a deck that is gone\n")
    cp = update(kavro_bin, golden_copy)
    assert cp.returncode == 0, cp.stdout + cp.stderr
    assert "-Pile head deflection" in cp.stdout and "+Pile-head deflection" in cp.stdout
    assert f"{DECK}.report: layout changed" in cp.stdout
    assert f"{DECK}.plot: numbers within threshold" in cp.stdout
    assert "orphan golden file (no deck writes it; not removed): decks/removed_deck.report" in cp.stdout
    assert orphan.exists()
    for kind in KINDS:
        assert (golden_copy / f"{DECK}.{kind}").read_bytes() == \
            (ROOT / "tests" / "golden" / f"{DECK}.{kind}").read_bytes(), kind
    again = update(kavro_bin, golden_copy)
    assert again.returncode == 0 and "no golden file changes" in again.stdout, again.stdout


def test_the_checks_cannot_be_skipped_for_the_real_goldens(kavro_bin):
    before = files(ROOT / "tests" / "golden")
    cp = update(kavro_bin, ROOT / "tests" / "golden")
    assert cp.returncode == 2 and "--skip-checks is refused for tests/golden" in cp.stderr, cp.stderr
    assert files(ROOT / "tests" / "golden") == before
