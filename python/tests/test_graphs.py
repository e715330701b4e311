"""Every graph drawn to a file, with labelled axes, and the plot command's
index page."""
from __future__ import annotations

import re
import subprocess
import sys
from pathlib import Path

import pytest

import kavro
from conftest import ROOT, synthetic_plot
from kavro import graphs


@pytest.fixture(scope="module")
def full_result(tmp_path_factory):
    """A finished SI run whose plot file holds every record type."""
    d = tmp_path_factory.mktemp("full")
    (d / "full.plot").write_text(synthetic_plot(ncases=2, nnodes=5))
    (d / "full.report").write_text("")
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
    assert len(figs["deflection"].axes[0].get_lines()) == 2 + 1  # two cases and the zero line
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
