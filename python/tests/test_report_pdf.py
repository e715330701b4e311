"""The PDF report (kavro.report_pdf and python3 -m kavro report): one page
per part, every chart, the pages read back from the file."""
from __future__ import annotations

import os
import subprocess
import sys

import pytest
from matplotlib.patches import Circle, Polygon

import kavro
from kavro import deck as kd
from kavro import graphs
from kavro.report_pdf import count_pages, fmt, page_names, section_figure, write_pdf
from conftest import EXAMPLES, ROOT
from serve_support import readme_deck

DECKS = ROOT / "python" / "tests" / "decks"
PARTS = ["Title", "Input", "Pile profile and sections", "Results", "Warnings and errors"]


def _check_pages(pdf, names, result):
    assert open(pdf, "rb").read(5) == b"%PDF-"
    assert count_pages(pdf) == len(names) and page_names(pdf) == names
    base = [n for n in names if not n.startswith("Chart: ") and "(continued)" not in n]
    assert base == PARTS  # each part once, in order
    charts = [n[len("Chart: "):] for n in names if n.startswith("Chart: ")]
    want = [graphs.GRAPHS[g][1] for g in graphs.available(result)]
    assert charts[:len(want)] == want  # every chart of the run, one a page


@pytest.mark.parametrize("stem", ["elastic_pipe_soft_clay", "drilled_shaft_stiff_clay_lrfd",
                                  "steel_pipe_sand_pushover_si", "steel_hpile_bent_buckling"])
def test_pdf_has_one_page_per_part_and_every_chart(example_runs, tmp_path, stem):
    path = next(p for p in EXAMPLES if p.stem == stem)
    r = example_runs[stem]
    pdf = tmp_path / f"{stem}.pdf"
    names = write_pdf(path, pdf, r)
    _check_pages(pdf, names, r)
    text = pdf.read_bytes()
    assert b"/Title (Kavro report: " in text


def test_long_input_goes_on_over_further_pages(kavro_bin, tmp_path):
    deck = kd.read(DECKS / "every_soil_model_us.inp")
    r = kavro.run(deck, out=tmp_path, kavro=kavro_bin)
    names = write_pdf(deck, tmp_path / "soil.pdf", r, name="soils")
    assert "Input (continued)" in names
    _check_pages(tmp_path / "soil.pdf", names, r)


def test_pdf_of_a_deck_text_runs_it_and_adds_the_load_curves(kavro_bin, tmp_path):
    text = readme_deck()
    curves = kavro.load_curve(text, points=5, kavro=kavro_bin)
    names = write_pdf(text, tmp_path / "r.pdf", units="kips, kip-ft", water_table=6.0, load_curve=curves,
                      kavro=kavro_bin)
    assert names[-2] == "Chart: Pile-head load-deflection curves" and count_pages(tmp_path / "r.pdf") == len(names)


@pytest.mark.parametrize("stem", ["every_section_type_us", "elastic_shapes_si"])
def test_sections_are_drawn_to_scale(stem):
    deck = kd.read(DECKS / f"{stem}.inp")
    seen = set()
    for i, sec in enumerate(deck.sections, 1):
        fig = section_figure(deck, i)
        ax = fig.axes[0]
        seen.add(type(sec).__name__)
        if isinstance(sec, kd.Micropile):
            continue
        assert ax.get_aspect() == 1.0
        circles = [p for p in ax.patches if isinstance(p, Circle)]
        if isinstance(sec, (kd.DrilledShaft, kd.CasedShaft, kd.CasedShaftWithCore, kd.SteelPipe)):
            assert max(c.radius for c in circles) == pytest.approx(sec.diameter / 2)
            lo, hi = ax.get_xlim()
            assert hi == pytest.approx(sec.diameter / 2 * 1.15)
        reb = getattr(sec, "rebar", None)
        if isinstance(reb, kd.CircularRebar):
            bars = [c for c in circles if c.radius == pytest.approx(reb.bar_diameter / 2)]
            assert len(bars) == reb.bundles * reb.bars_per_bundle
            r_cage = sec.diameter / 2 - reb.cover - reb.bar_diameter / 2
            assert max(abs(c.center[1] - reb.cage_offset) for c in bars) == pytest.approx(r_cage)
        if isinstance(sec, (kd.ElasticSection, kd.ElasticPlasticSection)) and isinstance(sec.shape, kd.HPile):
            (h,) = [p for p in ax.patches if isinstance(p, Polygon)]
            xy = h.get_xy()
            width, depth = xy[:, 0].ptp(), xy[:, 1].ptp()
            want = (sec.shape.flange_width, sec.shape.depth)
            assert (width, depth) == pytest.approx(want if sec.shape.strong else want[::-1])
            seen.add("H strong" if sec.shape.strong else "H weak")
    assert len(seen) >= {"every_section_type_us": 7, "elastic_shapes_si": 3}[stem]


@pytest.mark.parametrize("value, text", [
    (6366006.0, "6,366,006"), (0.1942271, "0.1942271"), (10000.0, "10,000"), (-0.001536876, "-0.001536876"),
    (1e-5, "1.000000E-05"), (float("nan"), "-"), (float("inf"), "Infinite"), (3, "3"), ("Pass", "Pass"),
])
def test_values_keep_the_reports_seven_digits(value, text):
    assert fmt(value) == text


def test_command_line_writes_the_pdf_and_refuses_a_bad_deck(kavro_bin, tmp_path):
    deck = tmp_path / "pile.inp"
    deck.write_text(readme_deck(), encoding="latin-1")
    env = {**os.environ, "KAVRO_BIN": kavro_bin, "MPLBACKEND": "Agg", "PYTHONPATH": str(ROOT / "python")}
    cp = subprocess.run([sys.executable, "-m", "kavro", "report", str(deck), "--pdf", str(tmp_path / "p.pdf"),
                         "--csv", str(tmp_path / "csv"), "--units", "kips"], capture_output=True, text=True,
                        env=env, timeout=300)
    assert cp.returncode == 0, cp.stderr
    assert f"{tmp_path / 'p.pdf'}: " in cp.stdout and "pages (completed normally)" in cp.stdout
    assert count_pages(tmp_path / "p.pdf") == len(page_names(tmp_path / "p.pdf")) >= 10
    assert "head_shear (kips)" in (tmp_path / "csv" / "pile_summary.csv").read_text()
    bad = tmp_path / "bad.inp"
    bad.write_text("KAVROP7\nOPTIONS\nUnits FURLONG\n", encoding="latin-1")
    cp = subprocess.run([sys.executable, "-m", "kavro", "report", str(bad), "--pdf", str(tmp_path / "b.pdf")],
                        capture_output=True, text=True, env=env, timeout=300)
    assert cp.returncode == 2 and "bad.inp" in cp.stderr and "units line" in cp.stderr
    assert not (tmp_path / "b.pdf").exists()


def test_many_warnings_go_on_over_further_pages(example_runs, tmp_path):
    import copy

    from kavro.result import Message

    path = next(p for p in EXAMPLES if p.stem == "elastic_pipe_soft_clay")
    r = copy.copy(example_runs["elastic_pipe_soft_clay"])
    r.warnings = [Message(3000 + k, "a warning of several lines " * 12, k + 1) for k in range(40)]
    names = write_pdf(path, tmp_path / "w.pdf", r)
    assert names.count("Warnings and errors (continued)") >= 2
    _check_pages(tmp_path / "w.pdf", names, r)


@pytest.mark.parametrize("units, top", [
    (None, "γ 120 pcf, c 1,500 psf, eps50 0.007"),
    ("ksf", "γ 120 pcf, c 1.5 ksf, eps50 0.007"),
    ("kips, psi", "γ 120 pcf, c 10.41667 psi, eps50 0.007"),
])
def test_soil_strengths_in_a_display_stress_unit(units, top):
    from kavro.report_pdf import input_blocks

    deck = kd.read(next(p for p in EXAMPLES if p.stem == "drilled_shaft_stiff_clay_lrfd"))
    (soil,) = [b for b in input_blocks(deck, units) if b[0] == "Soil layers"]
    assert soil[2][0][4] == top


def test_a_section_that_cannot_be_drawn_says_why():
    deck = kd.read(DECKS / "every_section_type_us.inp")
    k = next(i for i, s in enumerate(deck.sections, 1) if isinstance(s, kd.CasedShaft))
    deck.sections[k - 1].diameter = 0.0
    ax = section_figure(deck, k).axes[0]
    note = ax.texts[0].get_text()
    assert not ax.patches and "cannot be drawn" in note and "diameter is 0 in" in note
