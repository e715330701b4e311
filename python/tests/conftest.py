"""Shared fixtures: the bundled examples run once per session, and a writer
of synthetic plot files for the records no example produces yet."""
from __future__ import annotations

import sys
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "python"))

import kavro  # noqa: E402

EXAMPLES = sorted((ROOT / "examples").glob("*.inp"))


@pytest.fixture(scope="session")
def kavro_bin():
    try:
        return kavro.find_kavro()
    except kavro.KavroNotFoundError as e:  # a missing build is a failure, not a skip
        pytest.fail(str(e))


@pytest.fixture(scope="session")
def example_runs(kavro_bin, tmp_path_factory):
    """{stem: Result of kavro.run} for every bundled example, run once into
    a session folder."""
    out = tmp_path_factory.mktemp("examples")
    return {p.stem: kavro.run(p, out=out, kavro=kavro_bin) for p in EXAMPLES}


# -- synthetic plot files ---------------------------------------------------

def e157(x: float) -> str:
    """A real as the engine writes it in an E15.7 field."""
    if x == 0:
        return "  0.0000000E+00"
    s = f"{abs(x):.6E}"
    digits = s[0] + s[2:8]
    exp = int(s[9:]) + 1
    body = f"0.{digits}E{'+' if exp >= 0 else '-'}{abs(exp):02d}"
    return f"{'-' if x < 0 else ''}{body}".rjust(15)


def i5(n: int) -> str:
    return str(n).rjust(5)


def rec(numbers: str, label: str, column: int = 105) -> str:
    return numbers.ljust(column - 1) + label


def synthetic_plot(us: bool = False, ncases: int = 2, nnodes: int = 5) -> str:
    """A complete pile-response plot file with every optional record: p-y
    curves (two models and the empty output-depth form), length series,
    stiffness matrix, push-over and buckling."""
    L = []
    units = 1 if us else 2
    L.append(rec(i5(3) + i5(units) + i5(0) + i5(1), "Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F"))
    L.append(rec(i5(1), "Line 2 : Total number of sections"))
    L.append(rec(i5(2) + " " * 75, "Line 3 : Total number of axial thrusts", 81))
    for t in (1, 2):
        L.append(rec(i5(3) + " " * 10 + e157(100.0 * t) + e157(500.0 + t),
                     "Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1"))
        for k in (1, 2, 3):
            L.append(rec(e157(100.0 * k + t) + e157(1e5 / k) + e157(0.001 * k),
                         "Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, "
                         f"AxLd#={t}, CurvPnt#={k}"))
    L.append(rec(i5(3) + " " * 75, "Line 6 : number of output p-y curves", 81))
    L.append(rec(e157(1.5) + i5(3), "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1"))
    for k in (1, 2, 3):
        L.append(rec(e157(0.01 * k) + e157(10.0 * k), f"Line 8({k}): y(m), p(kN/m), for soft clay"))
    L.append(rec(e157(3.0) + i5(2), "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 2"))
    for k in (1, 2):
        L.append(rec(e157(0.02 * k) + e157(5.0 * k), f"Line 8({k:2d}): y, p, for liquefied sand"))
    L.append(rec(e157(-1.0) + i5(0), "Line 7:  p-y curve depth, no. p-y points"))
    L.append(rec(i5(ncases) + i5(nnodes) + i5(units), "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"))
    for c in range(1, ncases + 1):
        for m in range(1, nnodes + 1):
            x = 2.0 * (m - 1)
            L.append(rec(e157(x) + e157(0.01 * c * (nnodes - m)) + e157(-50.0 * c * m) + e157(10.0 * c)
                         + e157(-3.0 * m) + e157(2.5e5),
                         f"Line 10({m:3d}) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"))
        if c == 1:
            L.append(rec(i5(3), f"Line 11: Num. points on Ytop vs. pile length curve for load case {c}"))
            for k in (1, 2, 3):
                L.append(rec(e157(10.0 * k) + e157(0.1 / k) + e157(200.0 + k) + e157(50.0 + k),
                             "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"))
        else:
            L.append(rec("    0", f"Line 11: Num. points on Ytop vs. Length curve for load case {c}"))
    for c in range(1, ncases + 1):
        L.append(rec(e157(10.0 * c) + e157(0.01 * c * (nnodes - 1)) + e157(-50.0 * c * nnodes) + e157(10.0 * c)
                     + e157(-0.001 * c),
                     "Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)"))
    L.append(rec(i5(2), "Line 14: Number of stiffness matrix K-values computed"))
    for k in (1, 2):
        L.append("".join(e157(v) for v in (10.0 * k, 0.0, 1e4 / k, -2e4 / k, -2e4 / k, 8e4 / k, 0.001 * k, -1e-4 * k))
                 + "  Line 15: V, M, K22, K23, K32, K33, ytop, theta")
    L.append(rec(i5(2) + i5(1) + i5(3), "Line 16: # free-head pushover steps computed, "
                 "# fixed-head pushover steps computed, pushover BC type"))
    for k, bc in ((1, 4), (2, 4), (1, 5)):
        L.append(rec(i5(k) + i5(bc) + e157(0.01 * k) + e157(0.0 if bc == 4 else -30.0 * k) + e157(40.0 * k)
                     + e157(20.0 * k) + e157(3.0) + e157(0.0), "Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax"))
    L.append(rec(i5(3) + e157(2000.0) + e157(5e-4) + e157(1e-5),
                 "Line 17: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"))
    for k in (1, 2, 3):
        L.append(rec(e157(500.0 * (k - 1)) + e157(0.01 * k) + e157(100.0 * k) + e157(30.0 * k),
                     "Line 18: axial thrust (kN), Ytop (m), Max Moment(kN-m), Max Shear(kN)"))
    return "\n".join(L) + "\n"


PILE_DECK = """KAVROP7
TITLE
Elastic steel pipe pile in soft clay, {length} ft long, {diameter} in diameter
study deck of the Python tests



OPTIONS
Units USCS
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     1
MaxIter 100
MaxDefl 100.0
Tolerance 1.0E-5
Increments 60
PrintSummaryOnly YES
PrintIncr 10
PrintPYCurves NO
ComputeInteraction NO
ComputePushover NO
ComputePileBuckling NO
SECTIONS
1
1
11
{length}
3
29000000.0
{diameter}
{diameter}
0.5
0.5
{area:.4f}
{area:.4f}
{inertia:.3f}
{inertia:.3f}
SOIL LAYERS
1
1 0.0 {length}
 50.0 400.0 0.020
 52.0 800.0 0.010
LOADING
2
1 1 {shear} 0.0 20000.0 1
2 2 {shear} 0.0 20000.0 1
0
END
"""


def pile_deck(length: float = 50.0, diameter: float = 24.0, shear: float = 10000.0) -> str:
    """A steel pipe pile (0.5 in wall) in soft clay with a free-head and a
    fixed-head case."""
    import math

    d, t = diameter, 0.5
    area = math.pi / 4 * (d ** 2 - (d - 2 * t) ** 2)
    inertia = math.pi / 64 * (d ** 4 - (d - 2 * t) ** 4)
    return PILE_DECK.format(length=f"{length:.1f}", diameter=f"{diameter:.2f}", area=area, inertia=inertia,
                            shear=f"{shear:.1f}")


def synthetic_report(axial=(150.0, 250.0), names=None) -> str:
    """The report lines the results take from the report (not from the plot
    file) for the SI synthetic run: the ground surface 0.5 m below the pile
    head, two soil layers, one 8 m pile section and the summary table with
    the axial thrust of each case (kN); ``names``: LRFD combination names,
    which add the LRFD performance table."""
    eq = lambda words, value, unit: f"   {words}".ljust(55) + f"= {value:12.5f} {unit}"  # noqa: E731
    L = ["", eq("Total length of pile", 8.0, "m"), eq("Depth of ground surface below top of pile", 0.5, "m"),
         "", "Pile Section No. 1:", "", eq("Section Length", 8.0, "m"), "",
         "Layer 1 is soft clay, p-y criteria by Matlock, 1970", "",
         eq("Distance from top of pile to top of layer", 0.5, "m"),
         eq("Distance from top of pile to bottom of layer", 3.0, "m"), "",
         "Layer 2 is sand, p-y criteria by Reese et al., 1974", "",
         eq("Distance from top of pile to top of layer", 3.0, "m"),
         eq("Distance from top of pile to bottom of layer", 12.0, "m"), "", "Summary of Soil Properties", ""]
    for k, name in enumerate(names or [], 1):
        L += ["", f"Load Case No. {k}:  {name}", ""]
    L += ["-" * 80, " " * 27 + "Summary of Pile Response(s)", "-" * 80, "",
          "----  ----  --------------  --------------  -------------  -------------  -------------  -------------"
          "  -------------"]
    for k, q in enumerate(axial, 1):
        L.append(f"{k:3d}     1   V = {10.0 * k:10.3f}  M = {0.0:10.3f}{q:15.3f}{0.04 * k:15.6f}"
                 f"{-250.0 * k:15.3f}    {10.0 * k:11.3f}{-0.001 * k:15.8f}")
    L.append("")
    if names:
        L += ["-" * 80, " " * 19 + "LRFD Performance by Load Case Combination", "-" * 80, "",
              "----  -------  -----------  -----------  -----------  -----------  -----------  -----------  "
              "-----------  -----------  -----------------------------"]
        for k, name in enumerate(names, 1):
            verdict = "   Pass      " if k == 1 else " > FAIL <    "
            L.append(f"{k:3d} {1:7d}   {0.9:10.3f}      {0.9 * 501.5:10.3f}   {250.0 * k:10.3f}   "
                     f"{250.0 * k / (0.9 * 501.5):10.4f}{verdict}{10.0 * k:10.3f}   {0.04 * k:10.5f}   "
                     f"{-0.001 * k:10.6f}   {name}")
        L.append("")
    L += ["The analysis ended normally. ", ""]
    return "\n".join(L)
