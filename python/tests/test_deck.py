"""Decks built from Python objects: text, reading, checks, and the engine's
results for written decks against hand-written ones."""
import glob
import os
import subprocess
import sys

import numpy as np
import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "python"))

from kavro import deck as kd  # noqa: E402
from serve_support import without_run_lines  # noqa: E402

DECKS = os.path.join(ROOT, "python", "tests", "decks")
EXAMPLES = sorted(glob.glob(os.path.join(ROOT, "examples", "*.inp")))
KAVRO = os.environ.get("KAVRO_CLI", os.path.join(ROOT, "build", "kavro"))

needs_engine = pytest.mark.skipif(not os.access(KAVRO, os.X_OK), reason=f"no kavro command at {KAVRO}")


# ------------------------------------------------------------- engine helper


_outputs_without_run_lines = without_run_lines


def run_pair(tmp_path, stem, hand_text, written_text):
    """Runs the engine on two decks of the same name in two folders (one
    `kavro run` of both) and returns their (report, plot, messages)."""
    paths = []
    for sub, text in (("hand", hand_text), ("written", written_text)):
        d = tmp_path / sub
        d.mkdir(exist_ok=True)
        p = d / f"{stem}.inp"
        p.write_text(text, encoding="latin-1")
        paths.append(p)
    subprocess.run([KAVRO, "run", *map(str, paths), "--jobs", "2"], capture_output=True, text=True, timeout=300)
    out = []
    for p in paths:
        files = []
        for ext in ("report", "plot", "messages"):
            f = p.with_suffix("." + ext)
            assert f.exists(), f"{f} was not written"
            files.append(f.read_text(encoding="latin-1"))
        out.append(files)
    return out


def assert_same_results(tmp_path, stem, hand_text, written_text, messages=True):
    """Same plot file, report and (unless the decks' sections come in another
    order, which orders the progress lines) runtime messages."""
    (rep_a, plot_a, msg_a), (rep_b, plot_b, msg_b) = run_pair(tmp_path, stem, hand_text, written_text)
    assert plot_a == plot_b
    assert _outputs_without_run_lines(rep_a) == _outputs_without_run_lines(rep_b)
    if messages:
        assert _outputs_without_run_lines(msg_a) == _outputs_without_run_lines(msg_b)
    assert len(rep_a) > 200  # the engine ran and wrote its report


# -------------------------------------------------- decks built from objects


def conc(strength=4000.0, **kw):
    return kd.Concrete(strength, 0.75, **kw)


def every_section_type_us():
    c6 = conc(6000.0)
    user_curves = [kd.BendingCurve(0.0, [(1.0e6, 1.0e10), (2.0e6, 8.0e9), (3.0e6, 5.0e9)]),
                   kd.BendingCurve(100000.0, [(1.2e6, 1.1e10), (2.4e6, 9.0e9), (3.6e6, 6.0e9)])]
    bars = [kd.Bar(8, 1.0, 0.79, x, y) for x, y in ((6.0, 6.0), (-6.0, 6.0), (-6.0, -6.0), (6.0, -6.0))]
    casing = kd.Casing(0.5, 36000.0, 29.0e6)
    return kd.Deck(
        title=["Every concrete, steel and user-curve section type", "Bending properties only"],
        options=kd.Options(compute_ei_only=True),
        sections=[
            kd.RectangularConcrete(5.0, 18.0, 16.0, conc(5000.0), kd.PatternRebar(60000.0, 29.0e6, bars)),
            kd.DrilledShaft(5.0, 36.0, conc(tensile_strength=500.0,
                                            curve=[(0.0, 0.0), (0.001, 2800.0), (0.002, 4000.0), (0.003, 3800.0)]),
                            kd.CircularRebar(60000.0, 29.0e6, 6, 2, 1.0, 0.79, 3.0, 0.5)),
            kd.CasedShaft(5.0, 42.0, casing, conc(),
                          kd.CircularRebar(60000.0, 29.0e6, 12, 1, 1.128, 1.0, 3.0, same_as_above=True)),
            kd.CasedShaftWithCore(5.0, 48.0, casing, kd.Core(20.0, 0.5, 50000.0, 29.0e6), conc(),
                                  kd.CircularRebar(60000.0, 29.0e6, 16, 1, 1.27, 1.27, 4.0)),
            kd.CasedShaftWithCore(5.0, 48.0, casing, kd.Core(20.0, 0.5, 50000.0, 29.0e6, filled=False), conc(), None),
            kd.SteelPipe(5.0, 24.0, 0.5, 50000.0, 29.0e6),
            kd.PrestressedPile("circular", 5.0, 24.0, c6, kd.AutoStrands(1, 3, 8, 200000.0, 0.2, 3.0, 0)),
            kd.PrestressedPile("circular", 5.0, 36.0, c6,
                               kd.ManualStrands(1, 300000.0, 0.2, [kd.Strand(3, 14.0, 0.0), kd.Strand(3, 0.0, 14.0),
                                                                   kd.Strand(3, -14.0, 0.0), kd.Strand(3, 0.0, -14.0)]),
                               void_diameter=26.0),
            kd.PrestressedPile("square", 5.0, 18.0, c6, kd.AutoStrands(1, 3, 12, 372000.0, 0.2, 2.5, 1), chamfer=0.75),
            kd.PrestressedPile("square", 5.0, 24.0, c6, kd.AutoStrands(2, 3, 16, 400000.0, 0.2, 2.5, 2),
                               void_diameter=12.0, chamfer=0.75),
            kd.PrestressedPile("octagonal", 5.0, 24.0, c6, kd.AutoStrands(0, 5, 12, 300000.0, 0.2, 3.0, 0)),
            kd.PrestressedPile("octagonal", 5.0, 30.0, c6, kd.AutoStrands(5, 3, 8, 400000.0, 0.15, 3.0, 0),
                               void_diameter=15.0),
            kd.UserBendingSection(5.0, 24.0, user_curves),
            kd.UserBendingSection(5.0, 24.0, [kd.BendingCurve(0.0, [(1.0e6, 0.0001), (2.0e6, 0.00025),
                                                                      (3.0e6, 0.0006)])], by_curvature=True),
        ],
        axial_thrusts=[100000.0, 0.0, 50000.0],
    )


def elastic_shapes_si():
    rect = kd.Rectangular(400.0, 450.0, 500.0, 550.0, 200000.0, 247500.0, 4.17e9, 6.24e9)
    circ = kd.Circular(600.0, 600.0, 282700.0, 282700.0, 6.36e9, 6.36e9)
    pipe = kd.Pipe(610.0, 610.0, 12.7, 12.7, 23830.0, 23830.0, 1.0633e9, 1.0633e9)
    strong = kd.HPile(373.0, 351.0, 15.6, 15.6, 16900.0, 3.76e8)
    weak = kd.HPile(373.0, 351.0, 15.6, 15.6, 16900.0, 1.35e8, strong=False)
    pole = kd.EmbeddedPole(300.0, 280.0, 70700.0, 61600.0, 3.98e8, 3.02e8, 600.0)
    concrete, steel, wood = 30.0e6, 200.0e6, 11.0e6
    return kd.Deck(
        title=["Elastic and elastic-plastic sections of every shape (SI)"],
        options=kd.Options(units="SI", compute_ei_only=True, max_deflection=2.5, tolerance=2.54e-7),
        sections=[kd.ElasticSection(2.0, concrete, rect), kd.ElasticSection(2.0, concrete, circ),
                  kd.ElasticSection(2.0, steel, pipe), kd.ElasticSection(2.0, steel, strong),
                  kd.ElasticSection(2.0, steel, weak), kd.ElasticSection(2.0, wood, pole),
                  kd.ElasticPlasticSection(2.0, concrete, 500.0, rect, 600.0),
                  kd.ElasticPlasticSection(2.0, concrete, 700.0, circ, 700.0),
                  kd.ElasticPlasticSection(2.0, steel, 1500.0, pipe, 1400.0),
                  kd.ElasticPlasticSection(2.0, steel, 825.0, strong),
                  kd.ElasticPlasticSection(2.0, steel, 300.0, weak),
                  kd.ElasticPlasticSection(2.0, wood, 90.0, pole, 80.0)],
        axial_thrusts=[0.0, 500.0],
    )


def layer(top, bottom, a, b):
    return kd.SoilLayer(top, bottom, a, b)


def every_soil_model_us():
    L = layer
    return kd.Deck(
        title=["Every p-y model in one profile", "Steel pipe 36 in x 1 in, 80 ft"],
        options=kd.Options(use_tip_shear=True, use_py_modifiers=True, max_iterations=300, increments=160,
                           print_increment=4),
        sections=[kd.SteelPipe(80.0, 36.0, 1.0, 50000.0, 29.0e6)],
        soil_layers=[
            L(0.0, 5.0, kd.SoftClay(110.0, 300.0, 0.02), kd.SoftClay(110.0, 400.0, 0.02)),
            L(5.0, 10.0, kd.StiffClayWithWater(60.0, 1500.0, 0.007, 500.0),
              kd.StiffClayWithWater(60.0, 1800.0, 0.006, 500.0)),
            L(10.0, 15.0, kd.StiffClayWithoutWater(120.0, 1800.0, 0.006), kd.StiffClayWithoutWater(120.0, 2000.0, 0.006)),
            L(15.0, 20.0, kd.StiffClayWithoutWaterK(120.0, 2000.0, 0.006, 600.0),
              kd.StiffClayWithoutWaterK(120.0, 2200.0, 0.005, 600.0)),
            L(20.0, 25.0, kd.Sand(60.0, 34.0, 90.0), kd.Sand(60.0, 35.0, 90.0)),
            L(25.0, 30.0, kd.ApiSand(62.0, 35.0, 125.0), kd.ApiSand(62.0, 36.0, 125.0)),
            L(30.0, 35.0, kd.LiquefiedSand(55.0), kd.LiquefiedSand(55.0)),
            L(35.0, 40.0, kd.WeakRock(70.0, 400.0, 40000.0, 25.0, 0.0002), kd.WeakRock(72.0, 500.0, 50000.0, 30.0, 0.0002)),
            L(40.0, 45.0, kd.VuggyLimestone(80.0, 3000.0), kd.VuggyLimestone(80.0, 3200.0)),
            L(45.0, 50.0, kd.Piedmont(115.0, 1, 10.0, 0.0, 0.0, 0.0), kd.Piedmont(115.0, 2, 0.0, 300.0, 0.0, 0.0)),
            L(50.0, 55.0, kd.CementedSilt(110.0, 400.0, 32.0, 0.005, 200.0),
              kd.CementedSilt(110.0, 500.0, 33.0, 0.005, 200.0)),
            L(55.0, 60.0, kd.Loess(100.0, 1500.0), kd.Loess(100.0, 1800.0)),
            L(60.0, 65.0, kd.ElasticSubgrade(60.0, 200.0), kd.ElasticSubgrade(60.0, 250.0)),
            L(65.0, 70.0, kd.UserPY(60.0, [(0.0, 0.0), (0.1, 800.0), (1.0, 2000.0)]),
              kd.UserPY(62.0, [(0.0, 0.0), (0.1, 900.0), (1.0, 2200.0), (3.0, 2500.0)])),
            L(70.0, 75.0, kd.SoftClayJ(55.0, 900.0, 0.01, 0.5), kd.SoftClayJ(55.0, 1000.0, 0.01, 0.5)),
            L(75.0, 80.0, kd.FrozenSoil(), kd.FrozenSoil()),
            L(80.0, 90.0, kd.MassiveRock(90.0, 10000.0, 3, 65.0, 12.0), kd.MassiveRock(92.0, 12000.0, 3, 70.0, 12.0)),
        ],
        batter_slope=kd.BatterSlope(5.0, 2.0),
        tip_shear=[(0.0, 0.0), (0.5, 20000.0)],
        py_modifiers=[kd.PYModifier(0.0, 0.8, 1.0), kd.PYModifier(80.0, 0.9, 1.0)],
        loading=kd.Loading([kd.LoadCase(1, 30000.0, 1.0e6, 100000.0), kd.LoadCase(2, 30000.0, 0.0, 100000.0)],
                           [(0.0, 10.0), (60.0, 10.0)]),
    )


def analysis_options_generic():
    return kd.Deck(
        title=["Analysis options: interaction, soil movement, printed p-y curves,",
               "stiffness matrix, push-over with given deflections, buckling"],
        options=kd.Options(units="GENERAL", compute_kmatrix=True, use_soil_movement=True, cyclic=True, cycles=2.5,
                           max_deflection=2.5, tolerance=1e-6, increments=80, print_summary_only=True,
                           print_increment=2, print_py_curves=True, compute_interaction=True,
                           interaction_code="ACI318", compute_pushover=True, compute_pile_buckling=True),
        sections=[kd.DrilledShaft(15.0, 0.9, kd.Concrete(30000.0, 0.02),
                                  kd.CircularRebar(420000.0, 200.0e6, 10, 1, 0.025, 0.0005, 0.075))],
        axial_thrusts=[0.0, 1000.0],
        soil_layers=[layer(0.0, 20.0, kd.SoftClay(8.0, 20.0, 0.02), kd.SoftClay(8.0, 60.0, 0.01))],
        loading=kd.Loading([kd.LoadCase(1, 100.0, 0.0, 500.0, deflection_vs_length=True)]),
        soil_movements=[(0.0, 0.02), (6.0, 0.0)],
        py_output_depths=[3.0, 1.0],
        stiffness=kd.Stiffness(0, 5, 1),
        pushover=kd.Pushover(0, 2, 3, deflections=[0.01, 0.02, 0.05], axial_thrust=500.0),
        buckling=kd.Buckling(2, 5, 10.0, 0.0, 0.0, 100000.0, 5000.0),
    )


BUILT = {
    "every_section_type_us": every_section_type_us,
    "elastic_shapes_si": elastic_shapes_si,
    "every_soil_model_us": every_soil_model_us,
    "analysis_options_generic": analysis_options_generic,
}


def hand(stem):
    with open(os.path.join(DECKS, stem + ".inp"), encoding="latin-1") as f:
        return f.read()


# ---------------------------------------------------------------- round trips


@pytest.mark.parametrize("path", EXAMPLES, ids=lambda p: os.path.basename(p))
def test_example_round_trips_through_text(path):
    d = kd.read(path)
    text = d.text()
    again = kd.parse(text)
    assert again == d
    assert again.text() == text


@pytest.mark.parametrize("stem", BUILT)
def test_built_deck_equals_the_hand_written_one(stem):
    built = BUILT[stem]()
    assert kd.parse(hand(stem)) == built
    assert kd.parse(built.text()) == built


@needs_engine
@pytest.mark.parametrize("path", EXAMPLES, ids=lambda p: os.path.basename(p))
def test_example_written_from_objects_gives_the_engine_results_of_the_original(tmp_path, path):
    with open(path, encoding="latin-1") as f:
        original = f.read()
    stem = os.path.basename(path)[:-4]
    assert_same_results(tmp_path, stem, original, kd.read(path).text())


@needs_engine
@pytest.mark.parametrize("stem", BUILT)
def test_built_deck_gives_the_engine_results_of_the_hand_written_one(tmp_path, stem):
    assert_same_results(tmp_path, stem, hand(stem), BUILT[stem]().text())


@needs_engine
def test_modifier_rows_given_before_the_options_are_cut_as_the_engine_cuts_them(tmp_path):
    text = hand("every_soil_model_us")
    rows = "GROUPEFF\n2\n1 0.0 0.8 1.0\n2 80.0 0.9 1.0\n"
    moved = text.replace(rows, "").replace("OPTIONS\n", rows + "OPTIONS\n")
    assert moved != text
    d = kd.parse(moved)
    assert d.py_modifiers == [kd.PYModifier(0.0, 0.8, 1.0)]
    assert_same_results(tmp_path, "moved", moved, d.text(), messages=False)


@needs_engine
def test_free_format_spellings_read_as_the_engine_reads_them(tmp_path):
    path = os.path.join(ROOT, "examples", "elastic_pipe_soft_clay.inp")
    with open(path, encoding="latin-1") as f:
        text = f.read()
    spelled = (text.replace("1 1 10000.0 0.0 20000.0 1", "1,1, 1.0D4 ,0.0,2.0E+4,1")
                   .replace("2 1 25000.0 0.0 20000.0 1", "2 1\n 25000 0.0\n\n 20000.0 1 99 extra")
                   .replace(" 50.0 400.0 0.020", " 50.0, 400.0, 0.020 / ignored")
                   .replace("3 2 25000.0 0.0 20000.0 1", "3,2,2.5+4,,20000.0,1"))
    assert all(part in spelled for part in ("1.0D4", "99 extra", "/ ignored", "2.5+4"))
    d = kd.parse(spelled)
    assert d == kd.read(path)
    assert_same_results(tmp_path, "spelled", spelled.replace(" 99 extra", ""), d.text())
    # Values left over on a line are still ignored, and warning 361 names them.
    (rep, plot, _), (_, plot_b, _) = run_pair(tmp_path, "extra", spelled, d.text())
    assert plot == plot_b
    assert '"99 extra" was left unread.' in rep


def test_a_copy_changes_apart_from_its_original():
    d = every_section_type_us()
    c = d.copy()
    c.sections[1].concrete.curve[0] = (0.0, 1.0)
    c.params["diameter"] = 1.0
    assert d == every_section_type_us() and d.params == {}
    assert c != d


def test_write_creates_the_file_and_read_loads_it(tmp_path):
    d = every_soil_model_us()
    d.params = {"case": 3}
    p = d.write(tmp_path / "soil.inp")
    back = kd.read(p)
    assert back == d  # the study parameters are not part of the file
    assert back.params == {}


# -------------------------------------------------------------- the reader


@pytest.mark.parametrize("kinds, line, values", [
    ("iff", "1 2.5 3", [1, 2.5, 3.0]),
    ("iff", "1,2.5,,", [1, 2.5, None]),
    ("iff", "1, , 7", [1, None, 7.0]),
    ("iif", "2*4 1.5", [4, 4, 1.5]),
    ("iff", "1 2*", [1, None, None]),
    ("iff", "1 / 9 9", [1, None, None]),
    ("iff", "1 1.5D2 2.5-1", [1, 150.0, 0.25]),
    ("tif", "'a b' 2 3", ["a b", 2, 3.0]),
    ("iff", "'7' 1 2", None),
    ("iff", "2*4", None),  # a repeat keeps the kind of its first item
    ("iff", "1.0 1 2", None),
    ("iff", "1 inf 2", None),
])
def test_free_format_reads_follow_the_engine(kinds, line, values):
    from kavro.deck._text import Lines

    src = Lines(line + "\n")
    if values is None:
        with pytest.raises(kd.DeckError, match="cannot be read"):
            src.read(kinds, "test values")
    else:
        assert src.read(kinds, "test values") == values


def test_a_read_continues_on_the_next_lines_and_ignores_what_is_left():
    from kavro.deck._text import Lines

    src = Lines("1\n\n2 3 4\n5\n")
    assert src.read("iii", "values") == [1, 2, 3]
    assert src.read("i", "value") == [5]


@pytest.mark.parametrize("text, says", [
    ("KAVROP6\nEND\n", "not KAVROP7"),
    ("KAVROP7\nTITLE\na\n", "ended while reading the title"),
    ("KAVROP7\nSECTIONS\n0\nEND\n", "comes before OPTIONS"),
    ("KAVROP7\n Options\nEND\n", "is not a section keyword"),
    ("KAVROP7\nSOIL LAYERS\n1\n21 0 10\nEND\n", "p-y model code 21"),
    ("KAVROP7\nSOIL LAYERS\n41\n", "number of soil layers is 41"),
    ("KAVROP7\nLOADING\n1\n1 1 x 0 0 1\n0\nEND\n", "'x' cannot be read"),
    ("KAVROP7\nLOADING\n1\n1 1 1 0 0 1\n0\nAXIAL THRUST LOADS\n1\n1 5\nEND\n", "put it before LOADING"),
])
def test_reader_names_what_is_wrong(text, says):
    with pytest.raises(kd.DeckError, match=says):
        kd.parse(text)


# -------------------------------------------------------------- the checks


def _faulty(change):
    d = every_soil_model_us()
    change(d)
    return d


@pytest.mark.parametrize("change, says", [
    (lambda d: setattr(d.options, "units", "Metric"), "units 'Metric' is not one of USCS, SI, GENERAL"),
    (lambda d: setattr(d.options, "max_iterations", 29), "max_iterations is 29, outside 30 to 1000"),
    (lambda d: setattr(d.options, "increments", 501), "increments is 501, outside 40 to 500"),
    (lambda d: setattr(d.options, "tolerance", 0.2), "tolerance 0.2 in is outside"),
    (lambda d: setattr(d, "sections", d.sections * 21), "sections: 21 given, outside 0 to 20"),
    (lambda d: setattr(d.soil_layers[2], "at_bottom", None), "soil layer 3 (StiffClayWithoutWater): the properties at the bottom are missing"),
    (lambda d: setattr(d.soil_layers[0], "at_bottom", kd.Sand(1.0, 30.0, 20.0)), "soil layer 1: the properties at the top are SoftClay but at the bottom Sand"),
    (lambda d: d.soil_layers[13].at_top.points.append((0.5, 1.0)), "soil layer 14 at the top: the deflection of p-y point 4 is 0.5"),
    (lambda d: setattr(d.soil_layers[13].at_bottom, "points", [(0.1 * k, k) for k in range(50)]), "50 p-y points, more than the limit of 49"),
    (lambda d: setattr(d.loading, "cases", [kd.LoadCase(1, 1.0)] * 101), "load cases: 101 given, outside 0 to 100"),
    (lambda d: setattr(d.loading, "distributed", [(0.0, 1.0)] * 53), "distributed load points: 53 given, outside 0 to 52"),
    (lambda d: setattr(d.loading.cases[1], "condition", 6), "load case 2: pile-head condition 6 is not 1 to 5"),
    (lambda d: setattr(d, "tip_shear", [(0.0, 0.0)] * 52), "tip shear points: 52 given, outside 0 to 51"),
    (lambda d: setattr(d, "soil_movements", [(0.0, 0.0), (1.0, 0.0)]), "soil_movements are given but options.use_soil_movement is off"),
    (lambda d: setattr(d.options, "compute_pile_buckling", True), "options.compute_pile_buckling is set but the deck has no buckling"),
    (lambda d: setattr(d.options, "use_lrfd", True), "options.use_lrfd is set but the deck lacks its LRFD loads"),
    (lambda d: setattr(d, "lrfd_loads", [kd.LRFDLoad(14)]), "LRFD load 1: load type 14 is not 1 to 13"),
    (lambda d: setattr(d, "lrfd_combinations", [kd.LRFDCombination([0.0] * 13)]), "LRFD combination 1: the load factors sum to zero"),
    (lambda d: setattr(d, "sections", [kd.Micropile(10.0)]), "section 1 (Micropile): micropile sections cannot be analysed"),
    (lambda d: setattr(d, "title", ["a\nb"]), "title line 1 must be one line"),
    (lambda d: setattr(d, "title", ["x" * 257]), "title line 1 is 257 characters long"),
    (lambda d: setattr(d, "title", ["\u2265 1"]), "Latin-1 only"),
    (lambda d: setattr(d.sections[0], "diameter", float("nan")), "section 1: diameter must be a finite number"),
])
def test_checks_name_the_faulty_item_and_nothing_is_written(tmp_path, change, says):
    d = _faulty(change)
    target = tmp_path / "faulty.inp"
    with pytest.raises(kd.DeckError) as e:
        d.write(target)
    assert says in str(e.value)
    assert not target.exists()


@pytest.mark.parametrize("section, says", [
    (kd.DrilledShaft(10.0, 36.0, kd.Concrete(4000.0, 0.75), kd.CircularRebar(6e4, 29e6, 6, 0, 1.0, 0.79, 3.0)),
     "bars_per_bundle is 0; it must be 1, 2 or 3"),
    (kd.DrilledShaft(10.0, 36.0, kd.Concrete(4000.0, 0.75), kd.CircularRebar(6e4, 29e6, 101, 3, 1.0, 0.79, 3.0)),
     "101 bundles of 3 bars give 303 bars, outside 1 to 300"),
    (kd.DrilledShaft(10.0, 36.0, kd.Concrete(-1.0, 0.75)), "the concrete strength is -1.0; it cannot be negative"),
    (kd.DrilledShaft(10.0, 36.0, kd.Concrete(4000.0, 0.75, curve=[(0.0, 0.0)] * 101)), "101 points, more than the limit of 100"),
    (kd.PrestressedPile("hexagonal", 10.0, 24.0, kd.Concrete(6000.0, 0.75), kd.AutoStrands(1, 3, 8, 1.0, 0.2, 3.0)),
     "shape 'hexagonal' is not circular, square or octagonal"),
    (kd.PrestressedPile("circular", 10.0, 24.0, kd.Concrete(6000.0, 0.75), kd.AutoStrands(6, 3, 8, 1.0, 0.2, 3.0)),
     "strand type 6 is not one of 0 to 5"),
    (kd.UserBendingSection(10.0, 24.0, [kd.BendingCurve(0.0, [(1.0, 0.0)])]), "point 1 of bending curve 1 has a zero stiffness"),
    (kd.DrilledShaft(10.0, 36.0, None), "section 1 (DrilledShaft): the concrete block is missing"),
    (kd.SteelPipe(-2.0, 24.0, 0.5, 5e4, 29e6), "section 1 (SteelPipe): the length is -2.0; it must be more than zero"),
    (kd.CasedShaft(10.0, 36.0, kd.Core(20.0, 0.5, 5e4, 29e6), kd.Concrete(4000.0, 0.75)),
     "the casing block is a Core, not a Casing"),
    (kd.ElasticSection(10.0, 29e6, None), "the shape block is missing"),
    (kd.UserBendingSection(10.0, 24.0, [kd.BendingCurve(0.0, [(1.0, 1.0)] * 151)]), "151 points, more than the limit of 150"),
])
def test_section_checks(section, says):
    d = every_soil_model_us()
    d.sections = [section]
    with pytest.raises(kd.DeckError, match=None) as e:
        d.text()
    assert says in str(e.value)


def test_every_fault_is_listed_at_once():
    d = every_soil_model_us()
    d.options.max_iterations = 5
    d.soil_layers[0].at_bottom = None
    problems = d.problems()
    assert len(problems) == 2
    assert "max_iterations" in problems[0] and "soil layer 1" in problems[1]


def test_cycles_must_fit_their_six_columns():
    d = analysis_options_generic()
    d.options.cycles = 1234567.0
    with pytest.raises(kd.DeckError, match="six columns"):
        d.text()
    d.options.cycles = 100
    assert "Loading CYCLIC   100\n" in d.text()


# ------------------------------------------------------ unit conversion

def readme_deck():
    import re

    text = open(os.path.join(ROOT, "README.md"), encoding="utf-8").read()
    return kd.parse(re.search(r"```deck\n(.*?)```", text, re.S).group(1))


@pytest.mark.parametrize("get, si", [
    (lambda d: d.sections[0].shape.diameter_top, 609.6),          # 24 in
    (lambda d: d.sections[0].shape.wall_top, 12.7),               # 0.5 in
    (lambda d: d.sections[0].length, 12.192),                     # 40 ft
    (lambda d: d.sections[0].shape.area_top, 23815.43624),        # 36.914 in2
    (lambda d: d.sections[0].shape.inertia_top, 1061119584.85),   # 2549.35 in4
    (lambda d: d.sections[0].modulus, 199947961.5),               # 29,000,000 psi
    (lambda d: d.soil_layers[0].bottom, 13.716),                  # 45 ft
    (lambda d: d.soil_layers[0].at_top.gamma, 7.8543731923),      # 50 pcf
    (lambda d: d.soil_layers[0].at_top.c, 19.152103592),          # 400 psf
    (lambda d: d.soil_layers[0].at_top.eps50, 0.02),              # no unit
    (lambda d: d.loading.cases[0].value1, 44.482216153),          # 10,000 lb
    (lambda d: d.options.tolerance, 2.54e-7),                     # 1e-5 in
    (lambda d: d.options.max_deflection, 0.254),                  # 10 in
])
def test_readme_deck_converted_to_si(get, si):
    d = readme_deck()
    s = d.converted("SI")
    assert s.options.units == "SI" and d.options.units == "USCS"  # the deck itself is unchanged
    assert get(s) == si


def test_every_value_of_every_block_is_converted_by_its_unit():
    """A deck whose every number is 1 (US customary) converted to SI: each
    item must come out as the factor of the unit it is read in."""
    from kavro.deck._convert import FACTORS as F

    one = kd.Concrete(1.0, 1.0, 1.0, [(1.0, 1.0)])
    secs = [kd.RectangularConcrete(1.0, 1.0, 1.0, one, kd.PatternRebar(1.0, 1.0, [kd.Bar(5, 1.0, 1.0, 1.0, 1.0)])),
            kd.CasedShaftWithCore(1.0, 1.0, kd.Casing(1.0, 1.0, 1.0), kd.Core(1.0, 1.0, 1.0, 1.0), one,
                                  kd.CircularRebar(1.0, 1.0, 6, 1, 1.0, 1.0, 1.0, 1.0)),
            kd.PrestressedPile("square", 1.0, 1.0, one, kd.AutoStrands(1, 3, 8, 1.0, 1.0, 1.0, 1), 1.0, 1.0),
            kd.PrestressedPile("circular", 1.0, 1.0, one, kd.ManualStrands(1, 1.0, 1.0, [kd.Strand(3, 1.0, 1.0)])),
            kd.ElasticPlasticSection(1.0, 1.0, 1.0, kd.HPile(1.0, 1.0, 1.0, 1.0, 1.0, 1.0), 1.0),
            kd.UserBendingSection(1.0, 1.0, [kd.BendingCurve(1.0, [(1.0, 1.0)])]),
            kd.UserBendingSection(1.0, 1.0, [kd.BendingCurve(1.0, [(1.0, 1.0)])], by_curvature=True)]
    soil = [kd.SoilLayer(1.0, 1.0, kd.WeakRock(1.0, 1.0, 1.0, 1.0, 1.0), kd.WeakRock(1.0, 1.0, 1.0, 1.0, 1.0)),
            kd.SoilLayer(1.0, 1.0, kd.CementedSilt(1.0, 1.0, 1.0, 1.0, 1.0), kd.CementedSilt(1.0, 1.0, 1.0, 1.0, 1.0)),
            kd.SoilLayer(1.0, 1.0, kd.Piedmont(1.0, 2, 1.0, 1.0, 1.0, 1.0), kd.Piedmont(1.0, 2, 1.0, 1.0, 1.0, 1.0)),
            kd.SoilLayer(1.0, 1.0, kd.UserPY(1.0, [(1.0, 1.0)]), kd.UserPY(1.0, [(1.0, 1.0)])),
            kd.SoilLayer(1.0, 1.0, kd.ElasticSubgrade(1.0, 1.0), kd.ElasticSubgrade(1.0, 1.0))]
    d = kd.Deck(["all ones"], kd.Options(max_deflection=1.0, tolerance=1.0), secs, soil,
                kd.Loading([kd.LoadCase(c, 1.0, 1.0, 1.0) for c in (1, 2, 3, 4, 5)], [(1.0, 1.0)]),
                axial_thrusts=[1.0], tip_shear=[(1.0, 1.0)], batter_slope=kd.BatterSlope(1.0, 1.0),
                py_modifiers=[kd.PYModifier(1.0, 1.0, 1.0)],
                lrfd_loads=[kd.LRFDLoad(1, 1.0, 1.0, 1.0, [(1.0, 1.0)] * 2)],
                lrfd_combinations=[kd.LRFDCombination([1.0] * 13, 1.0, 1.0, "c")], soil_movements=[(1.0, 1.0)] * 2,
                py_output_depths=[1.0], stiffness=kd.Stiffness(2, 5, 0, 1.0, 1.0),
                pushover=kd.Pushover(0, 2, 1, 1.0, 1.0, [1.0], 1.0),
                buckling=kd.Buckling(0, 5, 1.0, 1.0, 1.0, 1.0, 1.0))
    s = d.converted("SI")
    r = lambda k: float(f"{k:.12g}")  # noqa: E731
    ft, inch, mm, mm2, mm4 = F["ft"], F["in"], 25.4, 25.4**2, 25.4**4
    psi, lb, mom = r(F["psi"]), r(F["lb"]), r(F["moment"])
    rect, cased, auto, manual, hp, ei, crv = s.sections
    expect = [
        (s.options.max_deflection, inch), (s.options.tolerance, inch),
        (rect.length, ft), (rect.depth, mm), (rect.width, mm), (rect.concrete.strength, psi),
        (rect.concrete.aggregate_size, mm), (rect.concrete.tensile_strength, psi), (rect.concrete.curve[0], (1.0, psi)),
        (rect.rebar.yield_stress, psi), (rect.rebar.modulus, psi), (rect.rebar.bars[0].size_index, 5),
        (rect.rebar.bars[0].diameter, mm), (rect.rebar.bars[0].area, mm2), (rect.rebar.bars[0].x, mm),
        (cased.casing.wall_thickness, mm), (cased.casing.yield_stress, psi), (cased.core.outer_diameter, mm),
        (cased.core.wall_thickness, mm), (cased.core.modulus, psi), (cased.rebar.bundles, 6),
        (cased.rebar.bar_diameter, mm), (cased.rebar.bar_area, mm2), (cased.rebar.cover, mm),
        (cased.rebar.cage_offset, mm),
        (auto.width, mm), (auto.void_diameter, mm), (auto.chamfer, mm), (auto.strands.prestress_force, lb),
        (auto.strands.loss_fraction, 1.0), (auto.strands.cover, mm), (auto.strands.size_code, 3),
        (manual.strands.prestress_force, lb), (manual.strands.strands[0].x, mm),
        (manual.strands.strands[0].size_code, 3),
        (hp.modulus, psi), (hp.moment_capacity_top, mom), (hp.shape.flange_width, mm), (hp.shape.web_thickness, mm),
        (hp.shape.area, mm2), (hp.shape.inertia, r(mm4)),
        (ei.curves[0].thrust, lb), (ei.curves[0].points[0], (mom, r(F["ei"]))),
        (crv.curves[0].points[0], (mom, r(F["curvature"]))),
        (s.soil_layers[0].top, ft), (s.soil_layers[0].at_top.gamma, r(F["pcf"])), (s.soil_layers[0].at_top.qu, psi),
        (s.soil_layers[0].at_top.modulus, psi), (s.soil_layers[0].at_top.rqd, 1.0), (s.soil_layers[0].at_top.krm, 1.0),
        (s.soil_layers[1].at_bottom.c, r(F["psf"])), (s.soil_layers[1].at_bottom.phi, 1.0),
        (s.soil_layers[1].at_bottom.k, r(F["pci"])), (s.soil_layers[2].at_top.cone, psi),
        (s.soil_layers[2].at_top.spt_n60, 1.0), (s.soil_layers[2].at_top.test, 2),
        (s.soil_layers[3].at_top.points[0], (inch, r(F["line_load"]))), (s.soil_layers[4].at_top.k, r(F["pci"])),
        ([(c.value1, c.value2, c.axial_thrust) for c in s.loading.cases],
         [(lb, mom, lb), (lb, 1.0, lb), (lb, mom, lb), (inch, mom, lb), (inch, 1.0, lb)]),
        (s.loading.distributed[0], (inch, r(F["line_load"]))), (s.axial_thrusts[0], lb),
        (s.tip_shear[0], (inch, lb)), (s.batter_slope.batter, 1.0), (s.py_modifiers[0].x, ft),
        (s.py_modifiers[0].p_multiplier, 1.0),
        ((s.lrfd_loads[0].shear, s.lrfd_loads[0].moment, s.lrfd_loads[0].axial), (lb, mom, lb)),
        (s.lrfd_loads[0].distributed[0], (ft, r(F["line_load"]))), (s.lrfd_combinations[0].factors[0], 1.0),
        (s.soil_movements[0], (ft, mm)), (s.py_output_depths[0], ft),
        ((s.stiffness.max_deflection, s.stiffness.max_rotation), (inch, 1.0)),
        ((s.pushover.max_deflection, s.pushover.deflections[0], s.pushover.axial_thrust), (inch, inch, lb)),
        ((s.buckling.shear, s.buckling.moment, s.buckling.slope, s.buckling.rotational_stiffness,
          s.buckling.max_compression), (lb, mom, 1.0, mom, lb)),
    ]
    flat = lambda v: np.ravel(np.asarray(v, dtype=float))  # noqa: E731
    for k, (got, want) in enumerate(expect):
        assert np.allclose(flat(got), flat(want), rtol=1e-11, atol=0), f"item {k}: {got} != {want}"
    assert s.converted("US") == d


def _round_trip_decks():
    paths = EXAMPLES + sorted(glob.glob(os.path.join(DECKS, "*.inp")))
    return [p for p in paths if kd.read(p).options.units != "GENERAL"]


@pytest.mark.parametrize("path", _round_trip_decks(), ids=os.path.basename)
def test_conversion_round_trip_gives_back_the_deck(path):
    d = kd.read(path)
    there = d.converted("SI" if d.options.units == "USCS" else "US")
    assert there.options.units != d.options.units and there != d
    back = there.converted(d.options.units)
    assert back == d and back.text() == d.text()
    assert d.converted(d.options.units) == d  # already in those units: a copy


@pytest.mark.parametrize("change, to, says", [
    (lambda d: setattr(d.options, "units", "GENERAL"), "SI", "generic units"),
    (lambda d: None, "metric", "convert to 'SI' or 'US'"),
])
def test_conversion_refused_with_a_reason(change, to, says):
    d = readme_deck()
    change(d)
    with pytest.raises(kd.DeckError, match=says):
        d.converted(to)


@needs_engine
@pytest.mark.parametrize("stem", ["README", "drilled_shaft_soft_clay", "every_soil_model_us"])
def test_a_converted_deck_gives_the_same_pile_response(tmp_path, stem):
    """The engine's answer to the SI deck, in inches and in-lb, is the US
    deck's (to the report's seven digits; no p-y model of these decks has
    constants of its own per unit system)."""
    import kavro

    if stem == "README":
        d = readme_deck()
    else:
        d = kd.read(next(p for p in EXAMPLES + glob.glob(os.path.join(DECKS, "*.inp")) if stem in p))
    us = kavro.run(d, out=tmp_path / "us", kavro=KAVRO)
    si = kavro.run(d.converted("SI"), out=tmp_path / "si", kavro=KAVRO)
    assert us.ok and si.ok and len(us.summary) == len(si.summary) >= 1
    a, b = us.summary, si.summary
    assert np.allclose(b["head_deflection"] / 0.0254, a["head_deflection"], rtol=2e-6)
    assert np.allclose(b["max_moment"] / (4.4482216152605e-3 * 0.0254), a["max_moment"], rtol=2e-6)
    assert np.allclose(b["depth_max_moment"] / 0.3048, a["depth_max_moment"], rtol=1e-6)
