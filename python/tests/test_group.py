"""kavro.group: the group command from Python, with a description given as a
file or as a dict (deck paths and deck objects), its tables and its plan view."""
from __future__ import annotations

import math
from pathlib import Path

import pytest

import kavro

ROOT = Path(__file__).resolve().parents[2]
BENT = ROOT / "examples" / "group_bent" / "bent.json"
PIPE = ROOT / "examples" / "group_bent" / "pipe_pile.inp"


@pytest.fixture(scope="module")
def bent(kavro_bin, tmp_path_factory):
    return kavro.group(BENT, out=tmp_path_factory.mktemp("bent"), kavro=kavro_bin)


def test_example_bent_balances_every_load_case(bent):
    assert bent.status == 0, bent.stderr
    cap = bent.cap
    assert list(cap["load"]) == ["dead", "dead + wind", "dead + braking"]
    assert (cap["status"] == "converged").all()
    piles = bent.piles
    assert len(piles) == 3 * 4
    # The cap's equilibrium from the table, by hand: each pile's axial force
    # along (-sin b, cos b), its head shear along (cos b, sin b), moments about x = 0.
    for _, row in cap.iterrows():
        rows = piles[piles["load"] == row["load"]]
        H = V = M = 0.0
        for _, p in rows.iterrows():
            b = math.radians(p["batter"])
            fx = -math.sin(b) * p["axial_force"] + math.cos(b) * p["head_shear"]
            fz = math.cos(b) * p["axial_force"] + math.sin(b) * p["head_shear"]
            H, V, M = H + fx, V + fz, M + 12 * p["x"] * fz + p["head_moment"]
        scale = abs(row["applied_vertical"]) + abs(row["applied_horizontal"])
        assert H == pytest.approx(row["applied_horizontal"], abs=1e-4 * scale)
        assert V == pytest.approx(row["applied_vertical"], abs=1e-4 * scale)
        assert M == pytest.approx(row["applied_moment"], abs=1e-4 * scale * 90)
    # The symmetric layout under the dead load alone: mirrored piles share equally.
    dead = piles[piles["load"] == "dead"].set_index("pile")
    assert dead.loc[1, "axial_force"] == pytest.approx(dead.loc[4, "axial_force"], rel=1e-4)
    assert dead.loc[2, "axial_force"] == pytest.approx(dead.loc[3, "axial_force"], rel=1e-4)
    assert dead.loc[1, "head_shear"] == pytest.approx(-dead.loc[4, "head_shear"], rel=1e-3)
    prof = bent.profile("dead + wind", 2)
    assert list(prof.columns) == ["depth", "deflection", "moment", "shear", "soil_reaction"]
    assert prof["deflection"].iloc[0] == pytest.approx(piles.iloc[5]["head_deflection"])


def test_plan_view_draws_the_cap_and_every_pile(bent, tmp_path):
    import matplotlib

    matplotlib.use("Agg")
    fig = bent.plan("dead + wind")
    path = tmp_path / "plan.png"
    fig.savefig(path)
    assert path.stat().st_size > 5000
    assert len(fig.axes[0].lines) >= 1 + 2 * 4  # the cap, each pile's axis and head


def test_dict_description_with_deck_objects_and_a_field_error(kavro_bin, tmp_path):
    import kavro.deck

    deck = kavro.deck.read(PIPE)
    desc = {
        "units": "US",
        "piles": [
            {"deck": deck, "x": -4, "head": "fixed", "axial": {"stiffness": 4e5}},
            {"deck": str(PIPE), "x": 4, "head": "pinned", "axial": {"stiffness": 4e5}},
        ],
        "loads": [{"name": "push", "horizontal": 10000, "vertical": 100000}],
    }
    g = kavro.group(desc, out=tmp_path / "ok", kavro=kavro_bin)
    assert g.status == 0, g.stderr
    assert g.piles["head_moment"].iloc[1] == 0.0
    assert g.cap["horizontal"].iloc[0] > 0
    desc["piles"][1]["head"] = "hinged"
    bad = kavro.group(desc, out=tmp_path / "bad", kavro=kavro_bin)
    assert bad.status == 2
    assert "piles[1].head" in bad.error


def test_study_of_growing_horizontal_loads(kavro_bin, tmp_path):
    def bent(h):
        return {"units": "US",
                "piles": [{"deck": str(PIPE), "x": x, "head": "fixed", "axial": {"stiffness": 4e5}} for x in (-5, 5)],
                "loads": [{"name": "push", "horizontal": h, "vertical": 100000}]}

    loads = [5000, 20000, 40000]
    results = kavro.group_many([bent(h) for h in loads], workers=2, out=tmp_path, kavro=kavro_bin)
    assert [r.status for r in results] == [0, 0, 0]
    table = kavro.summarize_groups(results, params=[{"H": h} for h in loads])
    assert list(table["H"]) == loads
    u = list(table["horizontal"])
    assert u[0] < u[1] < u[2]
    # Softening soil: the cap moves more than in proportion to the load.
    assert u[2] / u[0] > loads[2] / loads[0]
    # Each group's files in its own folder.
    assert (tmp_path / "group00003" / "group.group.json").is_file()


def _pile_run(kavro_bin, tmp_path, text, load_line):
    """One single-pile run of the example pipe pile with one load case:
    (head shear, head moment) in lb and in-lb."""
    head, _ = text.split("LOADING\n", 1)
    deck = head + "LOADING\n1\n" + load_line + "\n0\nEND\n"
    r = kavro.run(deck, out=tmp_path, name="indep", kavro=kavro_bin)
    assert r.status == 0, r.status_text
    prof = r.case(1).profile
    return float(r.summary["head_shear"].iloc[0]), float(prof["moment"].iloc[0])


def _independent_cap(kavro_bin, tmp_path, xs_ft, fixed, k, F):
    """The cap solution of vertical piles rebuilt from single-pile runs: its
    own Newton iteration on (u, w, theta) with a Jacobian by central
    differences of the whole residual, every pile analysed by `kavro run`
    (load type 5 with the head deflection and slope, or 4 with zero moment)
    and its axial force k (w + x theta) as thrust."""
    import numpy as np

    text = PIPE.read_text()

    def forces(U):
        u, w, t = U
        H = V = M = 0.0
        for x in xs_ft:
            P = k * (w + 12 * x * t)
            line = (f"1 5 {u:.12E} {-t:.12E} {P:.12E} 1" if fixed else f"1 4 {u:.12E} 0.0 {P:.12E} 1")
            Vh, Mh = _pile_run(kavro_bin, tmp_path, text, line)
            H, V, M = H + Vh, V + P, M + 12 * x * P + (Mh if fixed else 0.0)
        return np.array([H, V, M])

    F = np.array(F, float)
    U = np.zeros(3)
    steps = np.array([1e-3, 1e-3, 1e-5])
    for _ in range(12):
        R = F - forces(U)
        if np.all(np.abs(R) <= 1e-5 * np.abs(F).max() * np.array([1, 1, 100])):
            break
        J = np.column_stack([(forces(U + d) - forces(U - d)) / (2 * d[j])
                             for j, d in enumerate(np.diag(steps))])
        U = U + np.linalg.solve(J, R)
    return U


@pytest.mark.parametrize("fixed", [True, False], ids=["fixed", "pinned"])
def test_group_equals_an_independent_cap_solution_on_single_pile_runs(kavro_bin, tmp_path, fixed):
    xs, k = (-4.0, 4.0), 4.0e5
    F = (30000.0, 100000.0, 0.0)
    head = "fixed" if fixed else "pinned"
    desc = {"units": "US",
            "piles": [{"deck": str(PIPE), "x": x, "head": head, "axial": {"stiffness": k}} for x in xs],
            "loads": [{"name": "push", "horizontal": F[0], "vertical": F[1], "moment": F[2]}]}
    g = kavro.group(desc, out=tmp_path / "g", kavro=kavro_bin)
    assert g.status == 0, g.stderr
    U = _independent_cap(kavro_bin, tmp_path / "indep", xs, fixed, k, F)
    cap = g.cap.iloc[0]
    assert cap["horizontal"] == pytest.approx(U[0], rel=0.01)
    assert cap["vertical"] == pytest.approx(U[1], rel=0.01)
    if fixed:
        assert cap["rotation"] == pytest.approx(U[2], rel=0.01)
    else:
        assert abs(cap["rotation"]) < 1e-9 and abs(U[2]) < 1e-9
