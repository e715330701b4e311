"""The plot-file reader: every record type, and damaged files rejected with
the file and line named."""
from __future__ import annotations

import math

import numpy as np
import pytest

from conftest import e157, synthetic_plot
from kavro import PlotFileError, read
from kavro.plotfile import parse_plot_file, parse_plot_text


def test_every_optional_record_of_a_synthetic_file():
    d = parse_plot_text(synthetic_plot(ncases=2, nnodes=5))
    assert (d.analysis_type, d.unit_system, d.stiffness_flag, d.complete) == (3, 2, 1, True)
    assert [(s.section, s.thrust_number, s.thrust, s.moment_capacity, s.kind) for s in d.sections] == [
        (1, 1, 100.0, 501.0, "nonlinear"), (1, 2, 200.0, 502.0, "nonlinear")]
    assert d.sections[1].curve["moment"].tolist() == [102.0, 202.0, 302.0]
    # p-y curves: a model curve, the liquefied-sand form (I2 point number),
    # and the empty curve of a depth above the ground surface
    assert [(c.number, c.depth, c.model, len(c.points)) for c in d.py_curves] == [
        (1, 1.5, "SoftClay", 3), (2, 3.0, "Liq Sand", 2), (3, -1.0, None, 0)]
    assert d.py_curves[1].points["p"].tolist() == [5.0, 10.0]
    assert [len(c.profile) for c in d.cases] == [5, 5]
    assert d.cases[1].profile["moment"].iloc[-1] == pytest.approx(-500.0)
    assert d.cases[0].length_series["pile_length"].tolist() == [10.0, 20.0, 30.0]
    assert d.cases[1].length_series is None
    assert d.head["head_rotation"].tolist() == [-0.001, -0.002]
    assert d.stiffness[["K22", "K33"]].values.tolist() == [[1e4, 8e4], [5e3, 4e4]]
    assert d.pushover["condition"].tolist() == [4, 4, 5] and d.pushover_condition_type == 3
    # record 17 of the push-over holds the head shear (its label says "Top M")
    assert d.pushover["head_shear"].tolist() == [0.0, 0.0, -30.0] and "head_moment" not in d.pushover
    assert (d.buckling.capacity, d.buckling.a, d.buckling.b) == (2000.0, 5e-4, 1e-5)
    assert d.buckling.trials["thrust"].tolist() == [0.0, 500.0, 1000.0]


def _swap_tail(text: str, tail: list[str]) -> str:
    """Replaces the stiffness, push-over and buckling records of a synthetic file."""
    lines = text.splitlines()
    cut = next(i for i, l in enumerate(lines) if "Line 14:" in l)
    return "\n".join(lines[:cut] + tail) + "\n"


def test_the_empty_forms_of_the_optional_analyses():
    text = synthetic_plot().replace("    3    2    0    1", "    3    2    0    0", 1)
    none = ["    0    0    0".ljust(104) + "Line 16: Number pushover steps computed, pushover BC type",
            "    0" + e157(0) + e157(0) + " " * 69 + "Line 18: Number of buckling points computed, Vtop, Mtop"]
    d = parse_plot_text(_swap_tail(text, none))
    assert d.stiffness is None and d.pushover is None and d.buckling is None
    # a buckling analysis without an accepted trial writes the record 11 form
    no_trials = none[:1] + ["    0".ljust(104) + "Line 11: Num. points on Ytop vs. pile length curve for load case 0"]
    d = parse_plot_text(_swap_tail(text, no_trials))
    assert d.buckling is not None and len(d.buckling.trials) == 0 and math.isnan(d.buckling.capacity)


def test_special_numbers_as_the_engine_writes_them():
    text = synthetic_plot()
    line = next(l for l in text.splitlines() if "Line 10(  2)" in l)
    fields = ["  0.1234567-100", "            NaN", "       Infinity", "      -Infinity", "  0.1000000+101",
              "  0.2500000E+06"]
    text = text.replace(line, "".join(fields) + line[90:], 1)
    row = parse_plot_text(text).cases[0].profile.iloc[1].tolist()
    assert row[0] == pytest.approx(0.1234567e-100) and math.isnan(row[1])
    assert row[2:5] == [math.inf, -math.inf, pytest.approx(0.1e101)]


def _mutate(text, what):
    lines = text.splitlines(keepends=True)
    idx10 = next(i for i, l in enumerate(lines) if "Line 10(  3)" in l)
    if what == "truncated":
        return "".join(lines[:idx10]), idx10 + 1
    if what == "cut line":
        return "".join(lines[:idx10]) + lines[idx10][:50], idx10 + 1
    if what == "garbled number":
        return "".join(lines[:idx10] + [lines[idx10].replace("E+", "X+", 1)] + lines[idx10 + 1:]), idx10 + 1
    if what == "stars":
        return "".join(lines[:idx10] + ["*" * 15 + lines[idx10][15:]] + lines[idx10 + 1:]), idx10 + 1
    if what == "missing record":
        return "".join(lines[:idx10] + lines[idx10 + 1:]), None
    if what == "wrong label":
        return "".join(lines[:idx10] + [lines[idx10].replace("Line 10(", "Line 12(")] + lines[idx10 + 1:]), idx10 + 1
    if what == "node out of order":
        return "".join(lines[:idx10 - 1] + [lines[idx10], lines[idx10 - 1]] + lines[idx10 + 1:]), idx10
    if what == "count beyond capacity":
        i9 = next(i for i, l in enumerate(lines) if "Line 9:" in l)
        return "".join(lines[:i9] + ["    2  999    2" + lines[i9][15:]] + lines[i9 + 1:]), i9 + 1
    if what == "foreign":
        return "name,depth,deflection\npile,1.0,0.2\n", 1
    if what == "empty":
        return "", 1
    if what == "trailing record":
        return text + lines[idx10], len(lines) + 1
    if what == "binary":
        return "".join(lines[:idx10]) + "\x00\x01\x02" + "".join(lines[idx10:]), idx10 + 1
    raise AssertionError(what)


@pytest.mark.parametrize("what", ["truncated", "cut line", "garbled number", "stars", "missing record",
                                  "wrong label", "node out of order", "count beyond capacity", "foreign",
                                  "empty", "trailing record", "binary"])
def test_damaged_files_are_rejected_naming_file_and_line(tmp_path, what):
    text, line = _mutate(synthetic_plot(ncases=2, nnodes=5), what)
    path = tmp_path / "damaged.plot"
    path.write_text(text, encoding="latin-1")
    with pytest.raises(PlotFileError) as err:
        parse_plot_file(path)
    assert str(path) in str(err.value) and f"line {err.value.line}:" in str(err.value)
    if line is not None:
        assert err.value.line == line


def test_a_stopped_run_reads_what_was_written_and_a_finished_one_does_not(tmp_path):
    text = synthetic_plot(ncases=2, nnodes=5)
    lines = text.splitlines(keepends=True)
    # the run stopped after the first case's records (a clean record boundary)
    i11 = next(i for i, l in enumerate(lines) if "Line 11:" in l)
    stopped = "".join(lines[:i11 + 4])
    d = parse_plot_text(stopped, partial=True)
    assert not d.complete and len(d.cases) == 1 and d.head is None
    with pytest.raises(PlotFileError, match="truncated"):
        parse_plot_text(stopped)
    # a damaged line stays an error even in a stopped run
    with pytest.raises(PlotFileError):
        parse_plot_text(stopped + "  0.1   garbage".ljust(104) + "Line 10(  1) : x\n", partial=True)
    # read() decides from the run's ending lines which applies
    stem = tmp_path / "run"
    (tmp_path / "run.plot").write_text(stopped)
    (tmp_path / "run.report").write_text("")
    (tmp_path / "run.messages").write_text("\n\n**** Runtime Error No. 10 ****\n\nNo convergence.\n\n"
                                           "The analysis ended due to runtime error No. 10.\n\n")
    r = read(stem)
    assert (r.status, r.ok, r.complete, len(r.cases)) == (210, False, False, 1)
    assert [(m.code, m.text) for m in r.errors] == [("RUN00010", "No convergence.")]
    (tmp_path / "run.messages").write_text("\nThe analysis ended normally. \n")
    with pytest.raises(PlotFileError, match="run.plot"):
        read(stem)


def test_section_curve_variants_of_the_examples(example_runs):
    kinds = {stem: {s.kind for s in r.sections} for stem, (r) in example_runs.items() if r.sections}
    assert kinds["elastic_pipe_soft_clay"] == {"elastic"}
    assert kinds["elastic_plastic_pile_soft_clay_si"] == {"elastic-plastic"}
    assert kinds["user_ei_pile_soil_movement_si"] == {"user"}
    assert kinds["drilled_shaft_soft_clay"] == {"nonlinear"}
    ei_only = example_runs["prestressed_sections_ei_only_si"]
    assert ei_only.analysis_type == 2 and ei_only.cases == []
    assert sorted({(s.section, s.thrust_number) for s in ei_only.sections}) == [
        (n, t) for n in range(1, 5) for t in range(1, 5)]
    for r in example_runs.values():
        for s in r.sections:
            assert len(s.curve) > 0 and np.all(np.diff(s.curve["curvature"]) >= 0)
