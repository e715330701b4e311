"""Results of the bundled examples read back through kavro.run and
kavro.read, cross-checked against the report the engine wrote."""
from __future__ import annotations

import re
import subprocess

import numpy as np
import pytest

import kavro
from conftest import EXAMPLES

STEMS = [p.stem for p in EXAMPLES]


def _report_cases(text: str) -> dict[int, dict]:
    """Per load case: head deflection, maximum moment and the node-table rows
    (depth, deflection, moment, shear, soil reaction) the report prints."""
    cases = {}
    lines = text.splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"Output Summary for Load Case No\. (\d+):", line)
        if m:
            block = "\n".join(lines[i:i + 12])
            y = float(re.search(r"Pile-head deflection\s+=\s*(\S+)", block).group(1))
            mm = float(re.search(r"Maximum bending moment\s+=\s*(\S+)", block).group(1))
            cases.setdefault(int(m.group(1)), {}).update(deflection=y, max_moment=mm)
    # node tables: the rows after each dashed header, in case order
    tables, k = [], 0
    while k < len(lines):
        if lines[k].startswith("   Depth    Deflect."):
            rows = []
            k += 4
            while k < len(lines) and lines[k].strip():
                f = lines[k].split()
                try:
                    rows.append([float(v) for v in f])
                except ValueError:
                    break
                k += 1
            tables.append(np.array(rows))
        k += 1
    for n, t in zip(sorted(cases), tables):
        cases[n]["table"] = t
    return cases


@pytest.mark.parametrize("stem", STEMS)
def test_status_and_messages_match_the_command(example_runs, kavro_bin, stem, tmp_path):
    r = example_runs[stem]
    # the status the command prints, checked independently of kavro.run
    cp = subprocess.run([kavro_bin, "run", str(EXAMPLES[STEMS.index(stem)]), "--out", str(tmp_path)],
                        capture_output=True, text=True)
    printed = int(re.search(r"\(status (-?\d+)\)", cp.stdout).group(1))
    assert r.status == printed
    assert r.status_text in cp.stdout and r.status_text == kavro.status_words(printed)
    assert r.ok == (printed <= 0)
    # read() finds the same status from the files alone
    again = kavro.read(tmp_path / stem)
    assert (again.status, again.status_text, again.units) == (r.status, r.status_text, r.units)
    assert set(r.paths) == {"report", "plot", "messages"} and r.title
    if 200 < printed < 300 or 100 < printed < 200:
        code = ("RUN" if printed > 200 else "INP") + f"{printed % 100:05d}"
        assert code in [e.code for e in r.errors] and all(e.text for e in r.errors)
    elif printed < 0:
        assert r.warnings and (printed == -300 or [w.code for w in r.warnings] == [-printed])
        assert all(w.count >= 1 and w.text for w in r.warnings)
    else:
        assert r.errors == [] and r.warnings == [] and r.complete


@pytest.mark.parametrize("stem", STEMS)
def test_cases_match_the_report(example_runs, stem):
    r = example_runs[stem]
    report = r.report_text
    rep = _report_cases(report)
    assert sorted(rep) == [c.number for c in r.cases if c.head is not None]
    assert len(r.summary) == len(rep)
    lines = report.splitlines()  # section computations: "Pile Section No. n:" over 19 hyphens
    computed = [l for l, nxt in zip(lines, lines[1:]) if l.startswith("Pile Section No. ") and nxt == "-" * 19]
    assert len(computed) == len({s.section for s in r.sections})
    scale = 12.0 if r.units == "US" else 1.0  # report depths in feet in US customary runs
    for c in r.cases:
        if c.number not in rep:
            continue
        want = rep[c.number]
        assert c.head.deflection == pytest.approx(want["deflection"], rel=2e-4, abs=1e-9)
        assert c.head.max_moment == pytest.approx(want["max_moment"], rel=2e-4, abs=1e-9)
        assert len(c.profile) == r.plot_data.num_nodes
        table = want.get("table")
        if table is None or len(table) == 0:
            continue
        prof = c.profile
        depth = table[:, 0] * scale
        idx = [int(np.argmin(np.abs(prof["depth"].to_numpy() - d))) for d in depth]
        assert np.allclose(prof["depth"].to_numpy()[idx], depth, rtol=1e-3, atol=1e-3 * scale)
        for col, j in (("deflection", 1), ("moment", 2), ("shear", 3), ("soil_reaction", 7)):
            got = prof[col].to_numpy()[idx]
            # the report's adaptive fields keep 3 to 7 significant digits
            tol = 1e-3 * max(np.max(np.abs(table[:, j])), 1e-12)
            assert np.allclose(got, table[:, j], rtol=5e-3, atol=tol), col


def test_summary_and_units(example_runs):
    r = example_runs["drilled_shaft_soft_clay"]
    s = r.summary
    assert list(s.columns) == ["case", "shear", "deflection", "max_moment", "max_shear", "rotation",
                               "depth_max_moment", "depth_max_shear"]
    for c in r.cases:
        prof = c.profile
        row = s[s.case == c.number].iloc[0]
        im = int(np.argmax(np.abs(prof["moment"].to_numpy())))
        assert row.depth_max_moment == prof["depth"].iloc[im]
        assert abs(row.max_moment) == pytest.approx(prof["moment"].abs().max(), rel=1e-6)
    assert (r.units, r.unit_labels["moment"], r.unit_labels["depth"]) == ("US", "in-lb", "in")
    si = example_runs["elastic_plastic_pile_soft_clay_si"]
    assert (si.units, si.unit_labels["moment"], si.unit_labels["section_moment"]) == ("SI", "kN-m", "kN-m")
    if example_runs["rectangular_concrete_pile_generic"].units:
        assert example_runs["rectangular_concrete_pile_generic"].units == "generic"


def test_run_takes_a_text_and_reports_engine_failures(kavro_bin, tmp_path):
    text = EXAMPLES[STEMS.index("elastic_pipe_soft_clay")].read_text()
    r = kavro.run(text, out=tmp_path, name="pipe", kavro=kavro_bin)
    assert r.ok and r.name == "pipe" and (tmp_path / "pipe.plot").exists()
    assert r.title.startswith("Elastic steel pipe pile")
    bad = kavro.run(text.replace("Increments 100", "Increments 20"), out=tmp_path, name="bad", kavro=kavro_bin)
    assert (bad.status, bad.ok) == (155, False) and bad.errors[0].code == "INP00055"
    assert bad.status_text == "stopped on input error 55"


def test_command_lookup(monkeypatch, tmp_path):
    monkeypatch.setenv("KAVRO_BIN", str(tmp_path / "nowhere"))
    with pytest.raises(kavro.KavroNotFoundError, match="KAVRO_BIN"):
        kavro.find_kavro()
    with pytest.raises(kavro.KavroNotFoundError):
        kavro.run("KAVROP7\nEND\n")
    with pytest.raises(FileNotFoundError):
        kavro.run(tmp_path / "missing.inp", kavro="/bin/true")


def test_title_from_the_report_echo(tmp_path):
    dashes = "-" * 80
    (tmp_path / "t.report").write_text("\n".join([
        "", dashes, " " * 32 + "Problem Title", dashes, "",
        "Pile 7, pier 3" + " " * 242, "second line", "", "", "", "", dashes, "Program Options", ""]))
    (tmp_path / "t.plot").write_text("")
    (tmp_path / "t.messages").write_text("")
    r = kavro.read(tmp_path / "t")  # an empty plot file of a run without an ending: read as far as written
    assert r.title == "Pile 7, pier 3\nsecond line" and r.status is None and not r.complete


def test_warning_texts_follow_the_engine():
    """The texts that name a warning's code are the ones the engine prints."""
    from conftest import ROOT
    from kavro.warning_texts import WARNING_TEXT_VARIANTS, WARNING_TEXTS, warning_code

    engine = (ROOT / "report" / "results_tables.cpp").read_text()
    for code, lines in [*WARNING_TEXTS.items(), *WARNING_TEXT_VARIANTS.items()]:
        assert all(f'"{line}"' in engine for line in lines), code
        assert warning_code(list(lines)) == code
    assert warning_code(["Warning No. 1234"]) == 1234 and warning_code(["something else"]) is None
