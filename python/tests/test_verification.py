"""The verification document (docs/verification.md) is regenerated from its
decks and checked: every case within its tolerance and the committed
document equal to the regenerated one.  A wrong reference value must make
the check fail, naming the case."""
from __future__ import annotations

import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "verification.py"


def run_check(kavro_bin, *extra):
    return subprocess.run([sys.executable, str(SCRIPT), "--check", "--kavro", kavro_bin, *extra],
                          capture_output=True, text=True, timeout=600, env={"MPLBACKEND": "Agg", "PATH": "/usr/bin:/bin"})


def test_document_is_current_and_every_case_within_tolerance(kavro_bin):
    cp = run_check(kavro_bin)
    assert cp.returncode == 0, cp.stdout + cp.stderr
    assert "0 problem(s)" in cp.stdout


def test_a_wrong_reference_value_fails_the_check(kavro_bin):
    # The published independent computation gives 0.446 in at 4.3 kips;
    # 0.50 in is wrong by 12 %: the check must fail on that case, and only on it
    # among the cases (the document then also differs from the committed one).
    cp = run_check(kavro_bin, "--override", "6-sabine-0.02-1=0.50", "--override", "1-convergence-order=1.0")
    assert cp.returncode == 1, cp.stdout + cp.stderr
    failed = [l for l in cp.stdout.splitlines() if l.startswith("verification: case ")]
    assert [l.split()[2] for l in failed] == ["1-convergence-order", "6-sabine-0.02-1"], cp.stdout
    assert "docs/verification.md differs" in cp.stdout
