"""Every graph drawn to a file, with labelled axes, and the plot command's
index page."""
from __future__ import annotations

import html
import re
import subprocess
import sys
from pathlib import Path

import pytest

import kavro
import numpy as np

from conftest import ROOT, synthetic_plot, synthetic_report
from kavro import graphs


@pytest.fixture(scope="module")
def full_result(tmp_path_factory):
    """A finished SI run whose plot file holds every record type."""
    d = tmp_path_factory.mktemp("full")
    (d / "full.plot").write_text(synthetic_plot(ncases=2, nnodes=5))
    (d / "full.report").write_text(synthetic_report())
    (d / "full.messages").write_text("\nThe analysis ended normally. \n")
    return kavro.read(d / "full", title="Synthetic pile\nsecond title line")


def _check_axes(fig):
    axes = [ax for ax in fig.axes if ax.get_visible()]
    assert axes
    for ax in axes:
        for text in (ax.get_xlabel(), ax.get_ylabel()):
            assert re.search(r"\(.+\)$", text), f"axis label without a unit: {text!r}"


def test_every_graph_of_a_full_run(full_result, tmp_path):
    assert graphs.available(full_result) == list(graphs.GRAPHS)
    figs = graphs.figures(full_result)
    for name, fig in figs.items():
        _check_axes(fig)
        path = tmp_path / f"{name}.png"
        fig.savefig(path)
        assert path.stat().st_size > 5000
    # one line per load case in the profiles, one per curve elsewhere
    # two cases, the zero line, the ground surface and one layer boundary
    assert len(figs["deflection"].axes[0].get_lines()) == 2 + 1 + 2
    assert len(figs["py_curves"].axes[0].get_lines()) == 2  # the empty curve is not drawn
    assert len(figs["buckling"].axes[0].get_lines()) == 3  # trials, fit, capacity
    assert figs["deflection"].axes[0].yaxis_inverted()


@pytest.mark.parametrize("fmt", ["svg", "pdf"])
def test_write_all_and_the_index_page(full_result, tmp_path, fmt):
    some = ["deflection", "buckling"]
    files = graphs.write_all(full_result, tmp_path / "g", fmt, names=some)
    assert [Path(f).name for f in files] == [f"{n}.{fmt}" for n in some] + ["index.html"]
    assert (tmp_path / "g" / f"deflection.{fmt}").read_bytes()[:5] in (b"%PDF-", b"<?xml")
    page = (tmp_path / "g" / "index.html").read_text()
    assert "<h1>Synthetic pile</h1>" in page and "completed normally" in page
    for n in some:
        assert f'"{n}.{fmt}"' in page


def test_graphs_each_example_supports(example_runs):
    for r in example_runs.values():
        names = graphs.available(r)
        assert ("deflection" in names) == bool(r.cases)
        assert ("moment_curvature" in names) == bool(r.sections)


def test_plot_command(example_runs, tmp_path):
    env_path = str(ROOT / "python")
    for stem in ("user_ei_pile_soil_movement_si", "prestressed_sections_ei_only_si"):
        r = example_runs[stem]
        stem_path = Path(r.paths["plot"]).with_suffix("")
        folder = tmp_path / stem
        cp = subprocess.run([sys.executable, "-m", "kavro", "plot", str(stem_path), "--folder", str(folder)],
                            capture_output=True, text=True, env={"PYTHONPATH": env_path, "PATH": "/usr/bin:/bin"})
        assert cp.returncode == 0, cp.stderr
        drawn = sorted(p.stem for p in folder.glob("*.png"))
        assert drawn == sorted(graphs.available(r))
        if r.cases:
            assert {"deflection", "moment", "shear", "soil_reaction", "head_load_deflection"} <= set(drawn)
        if r.sections:
            assert {"moment_curvature", "stiffness_vs_moment"} <= set(drawn)
        page = (folder / "index.html").read_text()
        assert r.status_text in page


def test_plot_command_rejects_a_damaged_file(tmp_path):
    (tmp_path / "x.plot").write_text("not a plot file\n")
    cp = subprocess.run([sys.executable, "-m", "kavro", "plot", str(tmp_path / "x")], capture_output=True,
                        text=True, env={"PYTHONPATH": str(ROOT / "python"), "PATH": "/usr/bin:/bin"})
    assert cp.returncode == 2 and "x.plot, line 1" in cp.stderr


def test_a_long_title_is_wrapped_not_cut(full_result, tmp_path):
    # A title wider than the figure ran off both edges of the image: every
    # line of the heading must fit the figure once drawn.
    long = ("Five pile-head conditions in API sand with p-multipliers, tip shear, "
            "a distributed load and soil movement")
    r = kavro.read(full_result.paths["plot"][:-5], title=long)
    for name, fig in graphs.figures(r).items():
        fig.savefig(tmp_path / f"{name}.png")
        heading = fig._suptitle
        assert " ".join(heading.get_text().split()).endswith(long), name
        box = heading.get_window_extent(renderer=fig.canvas.get_renderer())
        assert box.x0 >= 0 and box.x1 <= fig.bbox.width, name


# -- every plotted value against the plot file, in the unit its axis names ----

# Computation units of the plot file by unit system: length, deflection,
# moment, force, soil reaction, bending stiffness; section curves (records
# 4 and 5) in kips and inches in US customary runs.
_COMPUTATION = {
    "US": dict(length="in", deflection="in", moment="in-lb", force="lb", p="lb/in", EI="lb-in^2",
               section_moment="in-kip", section_EI="kip-in^2", curvature="rad/in", rotation="rad",
               K22="lb/in", K23="lb/rad", K32="in-lb/in", K33="in-lb/rad"),
    "SI": dict(length="m", deflection="m", moment="kN-m", force="kN", p="kN/m", EI="kN-m^2",
               section_moment="kN-m", section_EI="kN-m^2", curvature="rad/m", rotation="rad",
               K22="kN/m", K23="kN/rad", K32="kN-m/m", K33="kN-m/rad"),
    "generic": dict(length="L", deflection="L", moment="F-L", force="F", p="F/L", EI="F-L^2",
                    section_moment="F-L", section_EI="F-L^2", curvature="rad/L", rotation="rad",
                    K22="F/L", K23="F/rad", K32="F-L/L", K33="F-L/rad"),
}
# (from, to) -> factor; a unit converts to itself with 1
_CONVERT = {("in", "ft"): 1 / 12, ("in-kip", "in-lb"): 1000.0, ("kip-in^2", "lb-in^2"): 1000.0}


def _axis_unit(label: str) -> str:
    m = re.search(r"\(([^()]+)\)$", label)
    assert m, f"axis label without a unit: {label!r}"
    return m.group(1)


def _factor(frm: str, to: str) -> float:
    if frm == to:
        return 1.0
    assert (frm, to) in _CONVERT, f"values in {frm} drawn on an axis in {to}"
    return _CONVERT[(frm, to)]


def _expected(r, name):
    """{panel index: [(x, x quantity, y, y quantity)]} from the raw plot file."""
    p = r.plot_data
    prof = {"deflection": (1, "deflection"), "moment": (2, "moment"), "shear": (3, "force"),
            "soil_reaction": (4, "p"), "bending_stiffness": (5, "EI")}
    if name in prof:
        j, q = prof[name]
        return {0: [(c.values[:, j], q, c.values[:, 0], "length") for c in p.cases]}
    if name == "head_load_deflection":  # one series per pile-head condition, by rising deflection
        h = p.head_values
        out = {0: [], 1: []}
        for _, cases in graphs.head_series(r):
            g = h[[c - 1 for c in cases]]
            out[0].append((abs(g[:, 1]), "deflection", abs(g[:, 0]), "force"))
            out[1].append((abs(g[:, 1]), "deflection", abs(g[:, 2]), "moment"))
        return out
    if name == "py_curves":
        return {0: [(c.values[:, 0], "deflection", c.values[:, 1], "p") for c in p.py_curves if len(c.values)]}
    if name in ("moment_curvature", "stiffness_vs_moment"):
        numbers = sorted({s.section for s in p.sections})
        out = {}
        for s in p.sections:
            v = s.values
            e = ((v[:, 2], "curvature", v[:, 0], "section_moment") if name == "moment_curvature"
                 else (v[:, 0], "section_moment", v[:, 1], "section_EI"))
            out.setdefault(numbers.index(s.section), []).append(e)
        return out
    if name == "length_series":
        out = {0: [], 1: [], 2: []}
        for c in p.cases:
            v = c.length_values
            if v is not None:
                out[0].append((v[:, 0], "length", v[:, 1], "deflection"))
                out[1].append((v[:, 0], "length", abs(v[:, 2]), "moment"))
                out[2].append((v[:, 0], "length", abs(v[:, 3]), "force"))
        return out
    if name == "stiffness":
        v = p.stiffness_values
        return {0: [(abs(v[:, 6]), "deflection", v[:, 2], "K22")], 1: [(abs(v[:, 7]), "rotation", v[:, 3], "K23")],
                2: [(abs(v[:, 6]), "deflection", v[:, 4], "K32")], 3: [(abs(v[:, 7]), "rotation", v[:, 5], "K33")]}
    if name == "pushover":
        v = p.pushover_values
        out = {0: [], 1: []}
        for cond in sorted(set(v[:, 1])):
            g = v[v[:, 1] == cond]
            out[0] += [(g[:, 2], "deflection", abs(g[:, 3]), "force"), (g[:, 2], "deflection", abs(g[:, 5]), "force")]
            out[1].append((g[:, 2], "deflection", abs(g[:, 4]), "moment"))
        return out
    if name == "buckling":
        v = p.buckling.values
        return {0: [(v[:, 1], "deflection", v[:, 0], "force")] if len(v) else []}
    raise AssertionError(f"no expectation for graph {name}")


def _check_values(r, name, fig):
    comp = _COMPUTATION[r.units]
    axes = [ax for ax in fig.axes if ax.get_visible()]
    for i, series in _expected(r, name).items():
        ax = axes[i]
        xu, yu = _axis_unit(ax.get_xlabel()), _axis_unit(ax.get_ylabel())
        drawn = [(np.asarray(l.get_xdata(), float), np.asarray(l.get_ydata(), float)) for l in ax.get_lines()]
        for x, xq, y, yq in series:
            x = x * _factor(comp[xq], xu)
            y = y * _factor(comp[yq], yu)
            assert any(len(dx) == len(x) and np.allclose(dx, x, rtol=1e-12, atol=0)
                       and np.allclose(dy, y, rtol=1e-12, atol=0) for dx, dy in drawn), (
                f"{name}, panel {i}: a series in {xq}/{yq} is not drawn as the plot file holds it in {xu}/{yu}")


def test_every_graph_draws_the_plot_file_in_the_units_its_axes_name(example_runs, full_result):
    runs = {**example_runs, "synthetic": full_result}
    for stem, r in runs.items():
        for view in (r, r.in_units("computation")):  # graphs draw the report's units either way
            for name, fig in graphs.figures(view).items():
                _check_values(r, name, fig)
        if r.units == "US" and r.cases:
            assert _axis_unit(graphs.moment(r).axes[0].get_ylabel()) == "ft", stem
    # one unit per quantity across the graphs of a run
    r = example_runs["drilled_shaft_stiff_clay_lrfd"]
    figs = graphs.figures(r)
    moment_units = {_axis_unit(figs["moment"].axes[0].get_xlabel()),
                    _axis_unit(figs["moment_curvature"].axes[0].get_ylabel()),
                    _axis_unit(figs["stiffness_vs_moment"].axes[0].get_xlabel()),
                    _axis_unit(figs["head_load_deflection"].axes[1].get_ylabel())}
    assert moment_units == {"in-lb"}


def _hlines(ax):
    """Depths of the horizontal lines across the axes (ground, layers)."""
    return sorted({float(l.get_ydata()[0]) for l in ax.get_lines()
                   if list(l.get_xdata()) == [0, 1] and l.get_ydata()[0] == l.get_ydata()[1]})


def test_profiles_show_the_ground_and_the_layers(example_runs, full_result):
    for r in [full_result, *[r for r in example_runs.values() if r.cases]]:
        tip = max(c.profile["depth"].max() for c in r.cases)
        layers = r.soil_layers
        want = sorted({round(z, 9) for z in [r.ground_depth, *layers["top"], *layers["bottom"]] if z <= tip + 1e-9})
        for name in ("deflection", "moment", "shear", "soil_reaction", "bending_stiffness"):
            ax = graphs.GRAPHS[name][0](r).axes[0]
            assert [round(z, 9) for z in _hlines(ax)] == want, (r.name, name)
            labels = ax.get_legend_handles_labels()[1]
            assert "Ground surface" in labels and ("Layer boundary" in labels) == (len(want) > 1)
    # the synthetic pile ends at 8 m: the layer bottom at 12 m is not drawn
    assert _hlines(graphs.deflection(full_result).axes[0]) == [0.5, 3.0]


def _capacity_values(ax):
    return sorted({round(float(l.get_xdata()[0]), 6) for l in ax.get_lines()
                   if l.get_linestyle() == "--" and len(l.get_xdata()) == 2
                   and l.get_xdata()[0] == l.get_xdata()[1]})


def test_lrfd_names_and_the_nominal_moment_capacity(example_runs, full_result):
    r = example_runs["drilled_shaft_stiff_clay_lrfd"]
    ax = graphs.moment(r).axes[0]
    labels = ax.get_legend_handles_labels()[1]
    for c in r.cases:
        assert f"{c.number}: {c.name}" in labels and c.name.split(":")[0] in ("Strength I", "Strength III",
                                                                            "Service I")
    assert not any(l.startswith("Load case") for l in labels)
    # each combination's thrust is one of the tables': its capacity, in in-lb
    thrusts = {row.case: row.axial_thrust / 1000.0 for row in r.summary.itertuples()}
    want = set()
    for s in r.plot_data.sections:
        if any(abs(t - s.thrust) < 1e-6 for t in thrusts.values()):
            want |= {round(s.moment_capacity * 1000.0, 6), round(-s.moment_capacity * 1000.0, 6)}
    assert _capacity_values(ax) == sorted(want)
    # the same capacity for every case: drawn once
    one = graphs.moment(example_runs["drilled_shaft_soft_clay"]).axes[0]
    mn = example_runs["drilled_shaft_soft_clay"].plot_data.sections[0].moment_capacity * 1000.0
    assert _capacity_values(one) == [round(-mn, 6), round(mn, 6)]
    assert one.get_legend_handles_labels()[1].count("Nominal moment capacity") == 1
    # elastic sections have none
    assert _capacity_values(graphs.moment(example_runs["elastic_pipe_soft_clay"]).axes[0]) == []
    # no offset or factor hides at the end of an axis
    fig = graphs.moment(r)
    fig.canvas.draw()
    for a in fig.axes:
        assert a.xaxis.get_offset_text().get_text() == "" and a.yaxis.get_offset_text().get_text() == ""


def test_head_load_deflection_draws_the_largest_moment_as_a_magnitude(example_runs):
    r = example_runs["prestressed_square_pile_piedmont"]  # case 3: largest moment negative (fixed head)
    assert (r.summary["max_moment"] < 0).any()
    ax = graphs.head_load_deflection(r).axes[1]
    assert (ax.get_lines()[0].get_ydata() > 0).all() and "|M|" in ax.get_ylabel()


def test_head_load_deflection_never_joins_cases_of_different_head_conditions(example_runs, full_result):
    # drilled_shaft_soft_clay: cases 1 and 2 shear and moment, case 3 shear and slope (fixed head)
    r = example_runs["drilled_shaft_soft_clay"]
    assert r.head_conditions == {1: (1, 600000.0), 2: (1, 900000.0), 3: (2, 0.0)}
    series = dict((label, cases) for label, cases in graphs.head_series(r))
    assert sorted(series.values()) == [[1, 2], [3]]
    fig = graphs.head_load_deflection(r)
    s = r.summary.set_index("case")
    fixed = abs(s.loc[3, "head_deflection"])
    for ax in fig.axes:
        lines = [l for l in ax.get_lines() if len(l.get_xdata())]
        assert len(lines) == 2
        for l in lines:  # the fixed-head point stands alone
            if fixed in set(l.get_xdata()):
                assert len(l.get_xdata()) == 1
    assert fig.axes[0].get_legend() is not None
    # conditions unknown (no report read): every case on its own, none joined
    alone = r.in_units("report")
    alone._facts_v = {}
    assert [c for _, c in graphs.head_series(alone)] == [[1], [2], [3]]
    assert all(len(l.get_xdata()) == 1 for l in graphs.head_load_deflection(alone).axes[0].get_lines())


def test_pushover_draws_the_head_shear(full_result):
    ax1, ax2 = graphs.pushover(full_result).axes
    assert "Shear" in ax1.get_ylabel() and "(kN)" in ax1.get_ylabel()
    labels = ax1.get_legend_handles_labels()[1]
    assert "fixed head, head shear" in labels and not any("moment" in l for l in labels)
    fixed = [l for l in ax1.get_lines() if l.get_label() == "fixed head, head shear"][0]
    assert fixed.get_ydata().tolist() == [30.0]  # record 17's second value, -30 kN


def test_index_page_tables_and_layout(example_runs, tmp_path):
    r = example_runs["drilled_shaft_stiff_clay_lrfd"]
    graphs.write_all(r, tmp_path, names=["deflection"])
    page = (tmp_path / "index.html").read_text()
    assert "<h2>Summary of pile responses</h2>" in page and "<h2>LRFD performance by load combination</h2>" in page
    assert "Pile-head deflection (in)" in page and "Depth of maximum moment (ft)" in page
    for c in r.cases:
        assert page.count(html.escape(c.name)) == 1 + len(r.pile_sections)  # summary row and each section
    assert page.count("<tr>") == 1 + len(r.cases) + 1 + len(r.lrfd)
    assert "max-width:1100px" not in page and "grid-template-columns" in page
    conventional = example_runs["drilled_shaft_soft_clay"]
    graphs.write_all(conventional, tmp_path / "c", names=[])
    page = (tmp_path / "c" / "index.html").read_text()
    assert "Summary of pile responses" in page and "LRFD" not in page
    assert page.count("<tr>") == 1 + len(conventional.cases)


def test_graphs_draw_in_the_display_units_of_the_result(example_runs):
    r = example_runs["drilled_shaft_soft_clay"]
    k = r.in_units("kips", "kip-ft")
    ax = graphs.moment(k).axes[0]
    assert _axis_unit(ax.get_xlabel()) == "kip-ft" and _axis_unit(ax.get_ylabel()) == "ft"
    want = r.case(1).profile["moment"].to_numpy() / 12000.0
    assert any(len(l.get_xdata()) == len(want) and np.allclose(l.get_xdata(), want, rtol=1e-14)
               for l in ax.get_lines())
    ax1, ax2 = graphs.head_load_deflection(k).axes
    assert _axis_unit(ax1.get_ylabel()) == "kips" and _axis_unit(ax2.get_ylabel()) == "kip-ft"
    assert max(max(l.get_ydata()) for l in ax1.get_lines()) == pytest.approx(30.0)  # 30,000 lb
