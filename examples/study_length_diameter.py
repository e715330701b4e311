#!/usr/bin/env python3
"""Study: pile-head deflection and maximum bending moment of an elastic steel
pipe pile against its length and diameter, for one soil profile (soft clay
over API sand) and one free-head load (50 kips shear, 100 kips axial).

    PYTHONPATH=python /usr/bin/python3 examples/study_length_diameter.py [OUT]

Runs every pile of the grid with kavro.run_many (one engine process per
analysis, one worker per core), prints the summary table and writes
OUT/study_length_diameter.png (OUT defaults to out/).
"""
from __future__ import annotations

import math
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "python"))  # a checkout without PYTHONPATH

import kavro  # noqa: E402
from matplotlib.backends.backend_agg import FigureCanvasAgg  # noqa: E402
from matplotlib.figure import Figure  # noqa: E402

# The deck in US customary units: lengths in ft, section in in and lb,
# soil in pcf and psf (clay) or degrees and pci (sand). The five title lines
# come first, then the options, the pile section, the soil and the load.
DECK = """KAVROP7
TITLE
Study of pile length and diameter: steel pipe {diameter:.0f} in x {wall:.3f} in, {length:.0f} ft long
Soft clay (c = 250 to 600 psf) over medium dense API sand (phi = 34 degrees)
Free head: shear 50 kips, no moment, axial load 100 kips


OPTIONS
Units USCS
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     1
MaxIter 200
MaxDefl 100.0
Tolerance 1.0E-5
Increments 100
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
{length:.1f}
3
29000000.0
{diameter:.3f}
{diameter:.3f}
{wall:.4f}
{wall:.4f}
{area:.4f}
{area:.4f}
{inertia:.3f}
{inertia:.3f}
SOIL LAYERS
2
1 0.0 15.0
 50.0 250.0 0.020
 55.0 600.0 0.010
6 15.0 150.0
 60.0 34.0 90.0
 65.0 34.0 90.0
LOADING
1
1 1 50000.0 0.0 100000.0 1
0
END
"""


def deck(length_ft: float, diameter_in: float) -> str:
    """The deck of a pipe pile `length_ft` long (ft) of outside diameter
    `diameter_in` (in) with a wall of diameter/40 (in)."""
    wall = diameter_in / 40.0
    inner = diameter_in - 2.0 * wall
    area = math.pi / 4.0 * (diameter_in ** 2 - inner ** 2)        # in^2
    inertia = math.pi / 64.0 * (diameter_in ** 4 - inner ** 4)    # in^4
    return DECK.format(length=length_ft, diameter=diameter_in, wall=wall, area=area, inertia=inertia)


def main() -> int:
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "out")
    out.mkdir(parents=True, exist_ok=True)
    lengths = [20, 25, 30, 35, 40, 45, 50, 60, 70, 80]   # ft
    diameters = [16, 20, 24, 30, 36, 42]                 # in
    study = [({"length_ft": L, "diameter_in": D}, deck(L, D)) for D in diameters for L in lengths]

    t0 = time.perf_counter()
    results = kavro.run_many(study)
    table = kavro.summarize(results)
    print(f"{len(results)} analyses in {time.perf_counter() - t0:.1f} s on {os.cpu_count()} cores")
    for r in results:  # short piles may fail by excess deflection: reported, not drawn
        if not r.ok:
            print(f"  not completed: {r.params}: {r.status_text}")

    ok = table[table.ok]
    print(ok[["length_ft", "diameter_in", "head_deflection", "max_moment", "depth_max_moment"]]
          .to_string(index=False, float_format=lambda v: f"{v:.4g}"))

    fig = Figure(figsize=(11, 4.5), layout="constrained")
    FigureCanvasAgg(fig)
    ax1, ax2 = fig.subplots(1, 2)
    for d, g in ok.groupby("diameter_in"):
        g = g.sort_values("length_ft")
        ax1.plot(g.length_ft, g.head_deflection, marker="o", label=f"{d:g} in")
        ax2.plot(g.length_ft, g.max_moment.abs() / 12000.0, marker="o", label=f"{d:g} in")
    ax1.set_ylabel("Pile-head deflection (in)")
    ax1.set_yscale("log")
    ax2.set_ylabel("Maximum bending moment (ft-kips)")
    for ax in (ax1, ax2):
        ax.set_xlabel("Pile length (ft)")
        ax.grid(True, alpha=0.3)
        ax.legend(title="Diameter", fontsize=8)
    fig.suptitle("Steel pipe pile in soft clay over sand, 50 kips free-head shear")
    path = out / "study_length_diameter.png"
    fig.savefig(path, dpi=110)
    print(f"plot: {path}")
    return 0 if len(ok) else 1


if __name__ == "__main__":
    sys.exit(main())
