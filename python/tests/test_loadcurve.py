"""Pile-head load curves (kavro.load_curve): monotonic curves through the
deck's own load, the limit bracketed and refined, one curve per case."""
from __future__ import annotations

import numpy as np
import pytest

import kavro
from kavro import deck as kd
from kavro.loadcurve import _scaled, figure
from conftest import EXAMPLES
from serve_support import readme_deck

README = kd.parse(readme_deck())


@pytest.fixture(scope="module")
def readme_curve(kavro_bin):
    return kavro.load_curve(README, points=16, kavro=kavro_bin)


def test_curve_rises_and_its_points_are_plain_runs_of_their_loads(readme_curve, kavro_bin, tmp_path):
    df = readme_curve
    assert list(df.columns) == kavro.LOAD_CURVE_COLUMNS and df["case"].dtype == np.int64
    assert len(df) == 16 and df["converged"].all()
    for col in ("factor", "head_shear", "head_deflection", "max_moment"):
        v = df[col].abs().to_numpy()
        assert (np.diff(v) > 0).all(), col
    # the point at factor 1 is the plain run of the deck
    plain = kavro.run(README, out=tmp_path / "plain", kavro=kavro_bin).summary.iloc[0]
    one = df[df["factor"] == 1.0].iloc[0]
    for col in ("head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation"):
        assert one[col] == pytest.approx(plain[col], rel=1e-12), col
    # so is the first point, a small fraction of the largest load
    first = df.iloc[0]
    assert first["factor"] == pytest.approx(df["factor"].iloc[-1] / 16)
    small = kavro.run(_scaled(README, 1, first["factor"]), out=tmp_path / "small", kavro=kavro_bin).summary.iloc[0]
    assert first["head_deflection"] == pytest.approx(small["head_deflection"], rel=1e-12)
    assert first["head_shear"] == pytest.approx(10000.0 * first["factor"], rel=1e-6)
    assert df.attrs["units"] == {"head_shear": "lb", "head_deflection": "in", "max_moment": "in-lb",
                                 "max_shear": "lb", "head_rotation": "rad"}


def test_the_last_point_is_the_largest_load_that_converges(readme_curve, kavro_bin):
    largest, failed = readme_curve.attrs["largest"][1], readme_curve.attrs["failed_at"][1]
    assert readme_curve["factor"].iloc[-1] == largest
    assert largest < failed <= largest * 1.01  # refined to the tolerance
    rs = kavro.run_many([_scaled(README, 1, largest), _scaled(README, 1, failed)], kavro=kavro_bin)
    assert rs[0].ok and not rs[1].ok


def test_a_load_beyond_the_pile_is_scaled_down_to_what_it_carries(kavro_bin):
    d = README.copy()
    d.loading.cases[0].value1 = 400000.0  # far beyond the pile: only fractions of it converge
    df = kavro.load_curve(d, points=6, kavro=kavro_bin)
    assert len(df) == 6 and df["factor"].max() < 1.0 and 1.0 not in set(df["factor"])
    assert (np.diff(df["head_deflection"].to_numpy()) > 0).all()
    assert df.attrs["failed_at"][1] <= df.attrs["largest"][1] * 1.01


def test_given_factors_start_the_curve_at_the_decks_own_load(readme_curve, kavro_bin):
    df = kavro.load_curve(README, factors=[2.0, 1.0, 1.5, 1000.0], kavro=kavro_bin)
    assert df["factor"].tolist() == [1.0, 1.5, 2.0]  # 1000 times the load does not converge: left out
    one = readme_curve[readme_curve["factor"] == 1.0].iloc[0]
    assert df.iloc[0]["head_deflection"] == one["head_deflection"] and df.attrs["runs"] == 4
    assert df.attrs["largest"] == {1: 2.0} and df.attrs["failed_at"] == {1: 1000.0}
    with pytest.raises(ValueError, match="positive"):
        kavro.load_curve(README, factors=[0.0, 1.0])
    with pytest.raises(ValueError, match="unit of SI runs"):  # refused before any analysis
        kavro.load_curve(README, units="kN", kavro="/nonexistent/kavro")


def test_one_curve_per_case_and_display_units(kavro_bin):
    path = next(p for p in EXAMPLES if p.stem == "drilled_shaft_soft_clay")  # 2 free-head cases, 1 fixed
    d = kd.read(path)
    df = kavro.load_curve(d, points=8, units="kips, kip-ft", kavro=kavro_bin)
    assert sorted(set(df["case"])) == [1, 2, 3]
    labels = df.groupby("case")["label"].first().to_dict()
    assert labels[3] == "Load case 3 (shear and slope)" and labels[1] == "Load case 1 (shear and moment)"
    for case, g in df.groupby("case"):
        assert len(g) == 8 and (np.diff(g["head_deflection"].abs().to_numpy()) > 0).all()
        one = g[g["factor"] == 1.0]
        assert len(one) == 1 and one["head_shear"].iloc[0] == pytest.approx(d.loading.cases[case - 1].value1 / 1000)
    assert df.attrs["units"]["max_moment"] == "kip-ft" and df.attrs["units"]["head_shear"] == "kips"
    fig = figure(df, "drilled shaft")
    for ax in fig.axes:  # one line per case (and the rings at factor 1), never one across cases
        assert len([l for l in ax.get_lines() if len(l.get_xdata()) > 1]) == 3
    assert "kip-ft" in fig.axes[1].get_ylabel()


@pytest.mark.parametrize("change, says", [
    (lambda d: setattr(d.options, "compute_ei_only", True), "bending properties only"),
    (lambda d: setattr(d.loading, "cases", []), "no load case"),
])
def test_decks_without_a_load_to_scale_are_refused(change, says):
    d = README.copy()
    change(d)
    with pytest.raises(kd.DeckError, match=says):
        kavro.load_curve(d)


def test_scaled_deck_keeps_the_thrust_and_the_stiffness_of_the_head():
    d = README.copy()
    d.loading.cases = [kd.LoadCase(3, 1000.0, 5.0e7, 20000.0), kd.LoadCase(1, 2000.0, 3000.0, 100.0, True)]
    d.loading.distributed = [(0.0, 10.0), (120.0, 0.0)]
    s = _scaled(d, 1, 2.5)
    assert s.loading.cases == [kd.LoadCase(3, 2500.0, 5.0e7, 20000.0)]
    assert s.loading.distributed == [(0.0, 25.0), (120.0, 0.0)]
    s = _scaled(d, 2, 0.5)
    assert s.loading.cases == [kd.LoadCase(1, 1000.0, 1500.0, 100.0, False)]
    assert d.loading.cases[1].value1 == 2000.0  # the deck given is unchanged
