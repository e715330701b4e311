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
    # 0.50 in is wrong by 12 %: the check must fail on the cases made wrong,
    # and only on them (the document then also differs from the committed one).
    # A p-y curve whose formula is 1 % stronger than printed fails too (tolerance 0.1 % of its largest p),
    # and so does a cap displacement of a group 1.6 % off its single-pile cap solution (tolerance 1 %).
    cp = run_check(kavro_bin, "--override", "6-sabine-0.02-1=0.50", "--override", "1-convergence-order=1.0",
                   "--override", "2-py_api_sand_static-6ft=1191.0", "--override", "7-indep-fixed-h=0.1020")
    assert cp.returncode == 1, cp.stdout + cp.stderr
    failed = [l for l in cp.stdout.splitlines() if l.startswith("verification: case ")]
    assert [l.split()[2] for l in failed] == ["1-convergence-order", "2-py_api_sand_static-6ft",
                                              "6-sabine-0.02-1", "7-indep-fixed-h"], cp.stdout
    assert "docs/verification.md differs" in cp.stdout


# -- the document's own reference computations ------------------------------

import importlib  # noqa: E402
import math  # noqa: E402

import pytest  # noqa: E402


@pytest.fixture(scope="module")
def v():
    sys.path.insert(0, str(ROOT / "scripts"))
    try:
        return importlib.import_module("verification.reference")
    finally:
        sys.path.remove(str(ROOT / "scripts"))


def test_beam_on_elastic_foundation_reduces_to_the_long_pile_formulas(v):
    EI, k, H = 7.393e10, 2400.0, 10000.0
    beta = (k / (4 * EI)) ** 0.25
    L = 12.0 / beta                                   # beta L = 12: a long pile
    y, s, m, _, b = v.bef_solution(EI, k, L, 1, H, 0.0, [0.0, math.pi / (4 * beta)])
    assert b == pytest.approx(beta)
    assert y[0] == pytest.approx(2 * H * beta / k, rel=1e-6)
    assert s[0] == pytest.approx(-2 * H * beta ** 2 / k, rel=1e-6)
    assert m[1] == pytest.approx(math.exp(-math.pi / 4) * math.sin(math.pi / 4) * H / beta, rel=1e-6)
    y, _, m, _, _ = v.bef_solution(EI, k, L, 2, H, 0.0, [0.0])
    assert y[0] == pytest.approx(H * beta / k, rel=1e-6)
    assert m[0] == pytest.approx(-H / (2 * beta), rel=1e-6)


def test_independent_pile_solver_converges_to_the_closed_form(v):
    EI, k, L, H = 7.393e10, 2400.0, 300.0, 10000.0
    exact = v.bef_solution(EI, k, L, 1, H, 0.0, [0.0])[0][0]
    errs = [abs(v.solve_pile(L, n, EI, H, 0.0, lambda m, y: k)[0] / exact - 1) for n in (50, 100)]
    assert errs[1] < 3e-4
    assert errs[0] / errs[1] == pytest.approx(4.0, rel=0.05)   # second order


@pytest.mark.parametrize("curve, y, p", [
    # hand values: soft clay c 10 psi, 0.02 pci, b 12 in, z 24 in, eps50 0.01 (pu 485.76 lb/in, y50 0.3 in)
    (lambda v: v.py_soft_clay(10.0, 0.02, 0.01, 12.0, 24.0, False), 0.3, 242.88),
    (lambda v: v.py_soft_clay(10.0, 0.02, 0.01, 12.0, 24.0, False), 2.4, 485.76),
    # loess qc 500 psi, b 24 in, one cycle: pu 4908 lb/in
    (lambda v: v.py_loess(500.0, 24.0, 100.0, 1.0), 0.117, 2409.68),
    # Piedmont, N60 = 10 (q = 220 pci), b 24 in
    (lambda v: v.py_piedmont(220.0, 24.0), 0.024, 126.72),
    (lambda v: v.py_piedmont(220.0, 24.0), 0.45, 869.94),
    (lambda v: v.py_piedmont(220.0, 24.0), 1.2, 1027.96),
])
def test_p_y_formulas_give_hand_computed_points(v, curve, y, p):
    assert curve(v)[0](y) == pytest.approx(p, rel=2e-5)


def test_fiber_section_of_a_pipe_is_elastic_then_plastic(v):
    import numpy as np
    D, t, Fy, E = 24.0, 0.5, 50.0, 29000.0
    n = 2000
    ys = D / 2 - (np.arange(n) + 0.5) * D / n
    wall = np.array([v.circle_width(D)(y) - v.circle_width(D - 2 * t)(y) for y in ys]) * D / n
    fs = v.FiberSection(D, lambda y: 0.0, steel_wall=wall, fy=Fy, Es=E)
    I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    Z = (D ** 3 - (D - 2 * t) ** 3) / 6
    phi = 0.5 * Fy / E / (D / 2)
    assert fs.moment(phi)[0] == pytest.approx(E * I * phi, rel=5e-4)   # 2,000 strips across a thin wall
    assert fs.moment(50 * phi)[0] == pytest.approx(Fy * Z, rel=2e-3)


@pytest.fixture(scope="module")
def groups():
    sys.path.insert(0, str(ROOT / "scripts"))
    try:
        return importlib.import_module("verification.groups")
    finally:
        sys.path.remove(str(ROOT / "scripts"))


def test_closed_form_head_stiffness_of_a_long_pile(groups):
    # Fixed head: V = 4EIb^3 y - 2EIb^2 s, M = -2EIb^2 y + 2EIb s with the deck's
    # signs (slope s, M = EI y''); pinned: V = 2EIb^3 y.
    EI, k = 7.393e10, 2400.0
    b = (k / (4 * EI)) ** 0.25
    fixed = groups.hetenyi_head(EI, k, 14.0 / b, True)
    pinned = groups.hetenyi_head(EI, k, 14.0 / b, False)
    for got, want in [(fixed(1.0, 0.0), (4 * EI * b ** 3, -2 * EI * b ** 2)),
                      (fixed(0.0, 1.0), (2 * EI * b ** 2, -2 * EI * b)),
                      (pinned(1.0, 0.0), (2 * EI * b ** 3, 0.0))]:
        assert got == pytest.approx(want, rel=1e-6, abs=1e-6)


@pytest.mark.parametrize("U, F", [
    # settlement w = 1: axial a = cos b = 0.866 (P = 0.866), lateral y = sin b = 0.5 (V = 1);
    # horizontal -sin b P + cos b V, vertical cos b P + sin b V = 1.25, moment 120 in x 1.25
    ((0.0, 1.0, 0.0), (0.25 * 3 ** 0.5, 1.25, 150.0)),
    # slide u = 1: a = -sin b = -0.5, y = cos b (V = 3 ** 0.5)
    ((1.0, 0.0, 0.0), (1.75, 0.25 * 3 ** 0.5, 30.0 * 3 ** 0.5)),
    # rotation 0.01 rad: the head at 120 in settles 1.2 in (as w = 1.2) and the head is turned
    ((0.0, 0.0, 0.01), (0.3 * 3 ** 0.5, 1.5, 180.0)),
])
def test_cap_forces_of_a_battered_pile_follow_the_rigid_body_map(groups, U, F):
    # One pile at x = 10 ft, batter 30 degrees, axial spring 1, lateral spring 2, no moment.
    pile = dict(x=10.0, batter=30.0, k=1.0, head=lambda y, s: (2.0 * y, 0.0))
    assert list(groups.cap_forces([pile], U)) == pytest.approx(F, rel=1e-12, abs=1e-12)
