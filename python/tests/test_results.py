"""Results of the bundled examples read back through kavro.run and
kavro.read, cross-checked against the report the engine wrote."""
from __future__ import annotations

import pickle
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
    for c in r.cases:
        if c.number not in rep:
            continue
        want = rep[c.number]
        assert c.head.head_deflection == pytest.approx(want["deflection"], rel=2e-4, abs=1e-9)
        assert c.head.max_moment == pytest.approx(want["max_moment"], rel=2e-4, abs=1e-9)
        assert len(c.profile) == r.plot_data.num_nodes
        table = want.get("table")
        if table is None or len(table) == 0:
            continue
        prof = c.profile
        depth = table[:, 0]  # the report's depths: feet in US customary runs, as the table's
        idx = [int(np.argmin(np.abs(prof["depth"].to_numpy() - d))) for d in depth]
        assert np.allclose(prof["depth"].to_numpy()[idx], depth, rtol=1e-3, atol=1e-3)
        for col, j in (("deflection", 1), ("moment", 2), ("shear", 3), ("soil_reaction", 7)):
            got = prof[col].to_numpy()[idx]
            # the report's adaptive fields keep 3 to 7 significant digits
            tol = 1e-3 * max(np.max(np.abs(table[:, j])), 1e-12)
            assert np.allclose(got, table[:, j], rtol=5e-3, atol=tol), col


def test_summary_and_units(example_runs):
    r = example_runs["drilled_shaft_soft_clay"]
    s = r.summary
    assert list(s.columns) == kavro.SUMMARY_COLUMNS == [
        "case", "head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation",
        "depth_max_moment", "depth_max_shear", "axial_thrust"]
    assert list(kavro.Head._fields) == kavro.SUMMARY_COLUMNS[1:6]
    for c in r.cases:
        prof = c.profile
        row = s[s.case == c.number].iloc[0]
        im = int(np.argmax(np.abs(prof["moment"].to_numpy())))
        assert row.depth_max_moment == prof["depth"].iloc[im]
        assert abs(row.max_moment) == pytest.approx(prof["moment"].abs().max(), rel=1e-6)
    # the report prints 12.6 and 13.2 ft for the depth of the largest moment, and the axial thrusts
    rep = r.report_text
    depths = [float(v) for v in re.findall(r"Depth of maximum bending moment\s+=\s*(\S+) feet", rep)]
    assert s["depth_max_moment"].tolist() == pytest.approx(depths, abs=1e-6)
    assert s["axial_thrust"].tolist() == [50000.0] * len(s)
    si = example_runs["elastic_plastic_pile_soft_clay_si"]
    assert (si.units, si.unit_labels["moment"], si.unit_labels["section_moment"]) == ("SI", "kN-m", "kN-m")
    assert example_runs["rectangular_concrete_pile_generic"].units == "generic"


@pytest.mark.parametrize("stem", ["drilled_shaft_stiff_clay_lrfd", "steel_hpile_bent_buckling",
                                  "steel_pipe_sand_pushover_si", "rock_socket_shaft_stiffness"])
def test_report_and_computation_units(example_runs, stem):
    """Tables in the units the report prints by default; the plot file's
    units on request, value for value."""
    r = example_runs[stem]
    c = r.in_units("computation")
    again = kavro.read(r.paths["plot"][:-5], units="computation")
    assert (r.basis, c.basis, again.basis) == ("report", "computation", "computation")
    pd = __import__("pandas")
    pd.testing.assert_frame_equal(c.summary, again.summary)
    us = r.units == "US"
    want = {"depth": "ft", "moment": "in-lb", "section_moment": "in-lb", "thrust": "lb",
            "section_bending_stiffness": "lb-in^2", "pile_length": "ft"} if us else {}
    for q, u in want.items():
        assert r.unit_labels[q] == u, q
    if us:
        assert (c.unit_labels["depth"], c.unit_labels["section_moment"], c.unit_labels["thrust"]) == (
            "in", "in-kip", "kip")
    length = 12.0 if us else 1.0   # in per ft
    kip = 1000.0 if us else 1.0    # lb per kip: section curves
    for rc, cc, raw in zip(r.cases, c.cases, r.plot_data.cases):
        np.testing.assert_array_equal(cc.values, raw.values)
        np.testing.assert_allclose(rc.values[:, 0] * length, raw.values[:, 0], rtol=1e-15)
        np.testing.assert_array_equal(rc.values[:, 1:], raw.values[:, 1:])
    for rs, raw in zip(r.sections, r.plot_data.sections):
        np.testing.assert_allclose(rs.values[:, :2], raw.values[:, :2] * kip, rtol=1e-15)
        assert (rs.thrust, rs.moment_capacity) == pytest.approx((raw.thrust * kip, raw.moment_capacity * kip))
    for col in ("depth_max_moment", "depth_max_shear"):
        np.testing.assert_allclose(r.summary[col] * length, c.summary[col], rtol=1e-15)
    for name in ("pushover", "stiffness"):
        if getattr(r, name) is not None:
            a, b = getattr(r, name), getattr(c, name)
            assert list(a.columns) == list(b.columns)
            for col in a.columns:
                k = length if col.startswith("depth") else 1.0
                np.testing.assert_allclose(a[col] * k, b[col], rtol=1e-15, err_msg=col)
    if r.buckling is not None:
        np.testing.assert_array_equal(r.buckling.values, c.buckling.values)
    # a Result crosses process boundaries in studies with its units and report facts
    back = pickle.loads(pickle.dumps(c))
    assert back.basis == "computation" and back.soil_layers.equals(c.soil_layers)
    pd.testing.assert_frame_equal(back.summary, c.summary)
    with pytest.raises(ValueError, match="report"):
        r.in_units("metric")


@pytest.mark.parametrize("stem", [s for s in STEMS if s != "prestressed_sections_ei_only_si"])
def test_what_the_report_adds_agrees_with_the_deck(example_runs, stem):
    """Ground surface, soil layers, pile sections, LRFD names and axial
    thrusts, read from the report, against the deck they came from."""
    from kavro import deck as kd

    r = example_runs[stem]
    d = kd.read(EXAMPLES[STEMS.index(stem)])
    layers = r.soil_layers  # depths in ft, m or L: the deck's units
    assert layers["layer"].tolist() == list(range(1, len(d.soil_layers) + 1))
    assert layers["top"].tolist() == pytest.approx([l.top for l in d.soil_layers], abs=1e-4)
    assert layers["bottom"].tolist() == pytest.approx([l.bottom for l in d.soil_layers], abs=1e-4)
    assert all(layers["description"].str.len() > 3)
    assert r.ground_depth == pytest.approx(d.soil_layers[0].top, abs=0.005)
    lengths = [s.length for s in d.sections]
    sec = r.pile_sections
    assert (sec["bottom"] - sec["top"]).tolist() == pytest.approx(lengths, abs=1e-4)
    assert sec["top"].iloc[0] == 0.0 and sec["bottom"].iloc[-1] == pytest.approx(sum(lengths), abs=1e-4)
    if d.options.use_lrfd:
        names = [c.name for c in d.lrfd_combinations]
        assert [c.name for c in r.cases] == names and [c.label for c in r.cases][0] == f"1: {names[0]}"
        t = r.lrfd
        assert list(t.columns) == kavro.LRFD_COLUMNS and len(t) == len(names) * len(d.sections)
        assert t["name"].tolist() == [n for n in names for _ in d.sections]
        assert set(t["verdict"]) <= {"Pass", "FAIL", "N/A"}
        # the factored capacity the report prints (two digits) is the factor
        # times the nominal capacity at the combination's thrust
        for row in t.itertuples():
            mn = {s: v for s, _, _, v in r.nominal_moment_capacity(row.case)}[row.section]
            assert row.factored_moment_capacity == pytest.approx(row.resistance_factor * mn, rel=0.07)
        assert r.summary["max_moment"].abs().tolist() == pytest.approx(
            t.groupby("case")["max_moment"].max().tolist(), rel=1e-6)
    else:
        assert r.lrfd is None and all(c.name is None for c in r.cases)
        assert [c.label for c in r.cases] == [f"Load case {c.number}" for c in r.cases]
        axial = {c.axial_thrust for c in d.loading.cases}
        assert set(r.summary["axial_thrust"]) <= axial


def test_report_facts_and_moment_capacity_of_a_synthetic_run(tmp_path):
    """LRFD names and performance table, and the nominal moment capacity
    interpolated between the thrusts of the tables (100 and 200 kN: 501 and
    502 kN-m) and held beyond them."""
    from conftest import synthetic_plot, synthetic_report

    names = ["Strength I: 1.25 DL + 1.75 LL", "Service I: 1.00 DL"]
    (tmp_path / "s.plot").write_text(synthetic_plot(ncases=2, nnodes=5))
    (tmp_path / "s.report").write_text(synthetic_report(axial=(150.0, 250.0), names=names))
    (tmp_path / "s.messages").write_text("\nThe analysis ended normally. \n")
    r = kavro.read(tmp_path / "s")
    assert r.ground_depth == 0.5 and r.soil_layers[["top", "bottom"]].values.tolist() == [[0.5, 3.0], [3.0, 12.0]]
    assert r.nominal_moment_capacity(1) == [(1, 0.0, 8.0, pytest.approx(501.5))]
    assert r.nominal_moment_capacity(2) == [(1, 0.0, 8.0, pytest.approx(502.0))]
    assert [c.name for c in r.cases] == names and r.summary["axial_thrust"].tolist() == [150.0, 250.0]
    t = r.lrfd
    assert t["verdict"].tolist() == ["Pass", "FAIL"] and t["name"].tolist() == names
    assert t["factored_moment_capacity"].tolist() == [451.35, 451.35] and t["fraction_mobilized"].iloc[1] == 1.1078
    # without the report: no thrust for the cases, so no capacity among two tables
    (tmp_path / "s.report").write_text("")
    bare = kavro.read(tmp_path / "s")
    assert bare.nominal_moment_capacity(1) == [] and bare.ground_depth is None and len(bare.soil_layers) == 0
    assert bare.summary["axial_thrust"].isna().all() and bare.lrfd is None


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


# -- display units -------------------------------------------------------------

@pytest.mark.parametrize("stem, units, column, factor, label", [
    ("elastic_pipe_soft_clay", "kips", "head_shear", 1e-3, "kips"),
    ("elastic_pipe_soft_clay", "kip-ft", "max_moment", 1 / 12000, "kip-ft"),
    ("elastic_pipe_soft_clay", "in-kips", "max_moment", 1e-3, "in-kips"),
    ("elastic_pipe_soft_clay", "kips, kip-ft, ft", "head_deflection", 1 / 12, "ft"),
    ("elastic_pipe_soft_clay", "kips", "axial_thrust", 1e-3, "kips"),
    ("steel_pipe_sand_pushover_si", "mm", "head_deflection", 1000.0, "mm"),
    ("steel_pipe_sand_pushover_si", "MN-m", "max_moment", 1e-3, "MN-m"),
])
def test_display_units_scale_the_tables_and_name_their_units(example_runs, stem, units, column, factor, label):
    r = example_runs[stem]
    d = r.in_units(units)
    base = r.summary[column].to_numpy()
    assert np.allclose(d.summary[column].to_numpy(), base * factor, rtol=1e-14, equal_nan=True)
    assert d.column_units([column])[column] == label
    assert d.summary["depth_max_moment"].equals(r.summary["depth_max_moment"])  # depths stay in ft or m
    assert r.in_units("report").summary.equals(r.summary)  # the original is unchanged
    again = pickle.loads(pickle.dumps(d))
    assert again.summary.equals(d.summary) and again.unit_labels == d.unit_labels


def test_a_force_unit_also_sets_the_derived_units_of_the_profiles(example_runs):
    r = example_runs["drilled_shaft_soft_clay"]
    k = r.in_units("kips", "kip-ft")
    assert k.unit_labels["soil_reaction"] == "kips/in" and k.unit_labels["bending_stiffness"] == "kips-in^2"
    assert k.unit_labels["section_moment"] == "kip-ft" and k.unit_labels["depth"] == "ft"
    p, q = r.case(1).profile, k.case(1).profile
    assert np.allclose(q["soil_reaction"], p["soil_reaction"] / 1000, rtol=1e-14)
    assert np.allclose(q["moment"], p["moment"] / 12000, rtol=1e-14)
    assert np.allclose(k.sections[0].values[:, 0], r.sections[0].values[:, 0] / 12000, rtol=1e-14)
    cap_r, cap_k = r.nominal_moment_capacity(1), k.nominal_moment_capacity(1)
    assert cap_k and cap_k[0][3] == pytest.approx(cap_r[0][3] / 12000, rel=1e-14)


@pytest.mark.parametrize("units, says", [
    ("kN", "unit of SI runs"), ("mm", "unit of SI runs"), ("furlong", "unknown"),
    ("kips lb", "both units of force"), ("computation kips", "go with the report"),
])
def test_display_units_refused_with_a_reason(example_runs, units, says):
    with pytest.raises(ValueError, match=says):
        example_runs["elastic_pipe_soft_clay"].in_units(units)


def test_csv_files_carry_the_units_in_their_headers(example_runs, tmp_path):
    r = example_runs["drilled_shaft_stiff_clay_lrfd"].in_units("kips", "kip-ft")
    files = r.write_csv(tmp_path, "shaft")
    names = sorted(p.rsplit("/", 1)[1] for p in files)
    assert names == ["shaft_lrfd.csv", "shaft_profiles.csv", "shaft_summary.csv"]
    header = (tmp_path / "shaft_summary.csv").read_text().splitlines()[0].split(",")
    assert header[:4] == ["case", "head_shear (kips)", "head_deflection (in)", "max_moment (kip-ft)"]
    assert "depth_max_moment (ft)" in header
    prof = (tmp_path / "shaft_profiles.csv").read_text().splitlines()[0]
    assert prof == ("case,depth (ft),deflection (in),moment (kip-ft),shear (kips),soil_reaction (kips/in),"
                    "bending_stiffness (kips-in^2)")
    lrfd = (tmp_path / "shaft_lrfd.csv").read_text().splitlines()[0]
    assert "factored_moment_capacity (kip-ft)" in lrfd and "verdict," in lrfd


# -- study tables ----------------------------------------------------------------

def test_a_failed_run_keeps_its_cases_and_the_case_column_stays_whole(kavro_bin, tmp_path):
    from kavro import deck as kd

    base = kd.parse(EXAMPLES[0].parent.joinpath("elastic_pipe_soft_clay.inp").read_text(encoding="latin-1"))
    base.loading.cases = [kd.LoadCase(1, 10000.0, 0.0), kd.LoadCase(1, 20000.0, 0.0)]
    stops_in_case_2 = base.copy()
    stops_in_case_2.loading.cases[1].value1 = 2.0e6  # far beyond the pile: the run stops in case 2
    rs = kavro.run_many([base, stops_in_case_2, base, "KAVROP7\nnot a keyword\n"], kavro=kavro_bin)
    assert [r.ok for r in rs] == [True, False, True, False]
    s = kavro.summarize(rs)
    assert str(s["case"].dtype) == "Int64"
    assert s["run"].tolist() == [0, 0, 1, 1, 2, 2, 3]
    assert s["case"].tolist()[:6] == [1, 2, 1, 2, 1, 2] and s["case"].isna().tolist() == [False] * 6 + [True]
    assert s[s["run"] == 1]["head_shear"].isna().all()
    ok = s[s["ok"]]
    assert ok["head_shear"].tolist() == [10000.0, 20000.0, 10000.0, 20000.0]
    # without the unreadable deck every case number is known: plain integers
    s = kavro.summarize(rs[:3])
    assert s["case"].dtype == np.int64 and s["case"].tolist() == [1, 2, 1, 2, 1, 2]
    assert s.attrs["units"]["head_deflection"] == "in"
    kavro.to_csv(s, tmp_path / "study.csv")
    assert "head_shear (lb)" in (tmp_path / "study.csv").read_text().splitlines()[0]
