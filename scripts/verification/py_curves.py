"""Section of the verification document: 2. p-y curves against the published formulas."""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401
from .reference import *  # noqa: F401,F403
from .reference import _pipe  # noqa: F401


PIPE36_US = _pipe(36.0, 0.75, 3)      # 36 in x 0.75 in pipe: in2, in4
PIPE36_SI = _pipe(914.4, 19.05, 0)    # the same in mm2, mm4
PY_DEPTHS = [2.0, 6.0, 15.0]   # ft below the ground surface (at the pile head)
PY_B = 36.0                    # in


def py_deck(title, code, top, bottom, units="USCS", cyclic=False, N=100, depths=PY_DEPTHS, soil_text=None):
    sec = (elastic_section(60.0, 29000000.0, 36.0, *PIPE36_US, 0.75) if units == "USCS" else
           elastic_section(18.288, 199947953.0, 914.4, *PIPE36_SI, 19.05))
    bottom_depth = 80.0 if units == "USCS" else 24.0
    soil = soil_text or f"1\n{code} 0.0 {bottom_depth}\n {top}\n {bottom}"
    load = loading_block([(1, 1000.0 if units == "USCS" else 4.0, 0.0, 0.0)])
    return deck_text(title, sec, soil, load, units=units, increments=120, py_depths=depths,
                     loading_type=(f"CYCLIC {N:5d}" if cyclic else "STATIC     1"))


def section2(R: Runner):
    s = Section(
        "2. p-y curves against the published formulas",
        "Each p-y family is printed by Kavro (`PrintPYCurves YES`) at 2, 6 and 15 ft below the ground "
        "surface for a 36 in pile in a single layer from the pile head down (no layering correction, no "
        "multipliers, flat ground), and every printed point (y, p) is compared with p(y) from the published "
        "formula, coded independently in `scripts/verification/reference.py` (functions `py_*`, each naming its source). "
        "One row per printed curve (17 points) gives the largest p of the curve by the formula and by Kavro, "
        "and the largest difference over all its points as a percentage of that largest p (tolerance 0.1 %, which absorbs the "
        "single-precision constants Kavro carries and the seven digits of the plot file). Units: lb, in "
        "(the liquefied-sand deck is in SI, kN and m). Cyclic curves use N = 100 cycles "
        "(loess: 10). Massive rock stops a run by design and frozen soil gives no resistance, so neither has a "
        "curve to check.")
    psf, pcf = 1 / 144, 1 / 1728
    g = 62.4
    fams = []   # (stem, family label, source, function(z_in) -> (p, pu))

    def add(stem, label, source, fn, **kw):
        R.add(stem, py_deck(f"p-y curves: {label}", **kw))
        fams.append((stem, label, source, fn))

    for cyc in (False, True):
        tag = "cyclic" if cyc else "static"
        add(f"py_soft_clay_{tag}", f"soft clay (Matlock), {tag}", "Matlock (1970)",
            lambda z, cyc=cyc: py_soft_clay(400 * psf, g * pcf, 0.01, PY_B, z, cyc), code=1,
            top=f"{g} 400.0 0.01", bottom=f"{g} 400.0 0.01", cyclic=cyc)
        add(f"py_soft_clay_j_{tag}", f"soft clay with J = 0.25, {tag}", "Matlock (1970), J of API RP 2A",
            lambda z, cyc=cyc: py_soft_clay(400 * psf, g * pcf, 0.01, PY_B, z, cyc, J=0.25), code=15,
            top=f"{g} 400.0 0.01 0.25", bottom=f"{g} 400.0 0.01 0.25", cyclic=cyc)
        add(f"py_stiff_clay_no_water_{tag}", f"stiff clay without free water, {tag}", "Welch and Reese (1972)",
            lambda z, cyc=cyc: py_stiff_clay_dry(2000 * psf, 120 * pcf, 0.005, PY_B, z, cyc, 100), code=3,
            top="120.0 2000.0 0.005", bottom="120.0 2000.0 0.005", cyclic=cyc)
        add(f"py_stiff_clay_no_water_k_{tag}", f"stiff clay without free water with k = 500 pci, {tag}",
            "Welch and Reese (1972), initial line k·z·y",
            lambda z, cyc=cyc: py_stiff_clay_dry(2000 * psf, 120 * pcf, 0.005, PY_B, z, cyc, 100, 500.0), code=4,
            top="120.0 2000.0 0.005 500.0", bottom="120.0 2000.0 0.005 500.0", cyclic=cyc)
        add(f"py_stiff_clay_free_water_{tag}", f"stiff clay with free water, k = 1000 pci, {tag}",
            "Reese, Cox and Koop (1975)",
            lambda z, cyc=cyc: py_stiff_clay_wet(2000 * psf, g * pcf, 0.005, PY_B, z, 1000.0, cyc), code=2,
            top=f"{g} 2000.0 0.005 1000.0", bottom=f"{g} 2000.0 0.005 1000.0", cyclic=cyc)
        add(f"py_sand_reese_{tag}", f"sand (Reese), φ 35°, k = 60 pci, {tag}", "Reese, Cox and Koop (1974)",
            lambda z, cyc=cyc: py_reese_sand(35.0, g * pcf, PY_B, z, 60.0, cyc), code=5,
            top=f"{g} 35.0 60.0", bottom=f"{g} 35.0 60.0", cyclic=cyc)
        add(f"py_api_sand_{tag}", f"API sand, φ 35°, k = 60 pci, {tag}", "API RP 2A (1987)",
            lambda z, cyc=cyc: py_api_sand(35.0, g * pcf, PY_B, z, 60.0, cyc), code=6,
            top=f"{g} 35.0 60.0", bottom=f"{g} 35.0 60.0", cyclic=cyc)
        add(f"py_cemented_silt_{tag}", f"cemented silt, c 500 psf, φ 30°, k = 300 pci, {tag}",
            "Reese sand construction with a Matlock cohesive term (c-φ soil)",
            lambda z, cyc=cyc: py_cemented_silt(500 * psf, 30.0, 120 * pcf, PY_B, z, 300.0, cyc), code=11,
            top="120.0 500.0 30.0 0.01 300.0", bottom="120.0 500.0 30.0 0.01 300.0", cyclic=cyc)
    add("py_loess_1_cycle", "loess, qc 500 psi, 1 cycle", "Johnson et al. (2006)",
        lambda z: py_loess(500.0, PY_B, z, 1.0), code=12, top="100.0 500.0", bottom="100.0 500.0")
    add("py_loess_10_cycles", "loess, qc 500 psi, 10 cycles", "Johnson et al. (2006)",
        lambda z: py_loess(500.0, PY_B, z, 10.0), code=12, top="100.0 500.0", bottom="100.0 500.0",
        cyclic=True, N=10)
    add("py_weak_rock", "weak rock, qu 800 psi, Eir 80,000 psi, RQD 40 %, krm 0.0005", "Reese (1997)",
        lambda z: py_weak_rock(800.0, 40.0, 80000.0, 0.0005, PY_B, z), code=8,
        top="140.0 800.0 80000.0 40.0 0.0005", bottom="140.0 800.0 80000.0 40.0 0.0005")
    add("py_vuggy_limestone", "strong vuggy limestone, qu 1,500 psi", "Reese and Nyman (1978)",
        lambda z: py_vuggy(1500.0, PY_B), code=9, top="140.0 1500.0", bottom="140.0 1500.0")
    add("py_piedmont_spt", "Piedmont residual soil, SPT N60 = 20 (q = 22·N60 pci)", "Simpson and Brown (2003)",
        lambda z: py_piedmont(22.0 * 20.0, PY_B), code=10, top="110.0 1 20.0 0.0 0.0 0.0",
        bottom="110.0 1 20.0 0.0 0.0 0.0")
    add("py_elastic_subgrade", "elastic subgrade, Es = 150 pci", "p = Es·b·y",
        lambda z: ((lambda y: 150.0 * PY_B * y), 150.0 * PY_B * 2 * PY_B), code=13, top="100.0 150.0",
        bottom="100.0 150.0")
    top_pts = [(0.0, 0.0), (0.1, 2000.0), (0.5, 5000.0), (2.0, 7000.0)]
    bot_pts = [(0.0, 0.0), (0.1, 3000.0), (0.5, 8000.0), (2.0, 11000.0)]
    ut = "\n".join(f" {y} {p}" for y, p in top_pts)
    ub = "\n".join(f" {y} {p}" for y, p in bot_pts)
    add("py_user_curves", "user curves between two given curves", "linear interpolation of the input points",
        lambda z: py_user(top_pts, bot_pts, z / (80.0 * 12)), code=14, top="", bottom="",
        soil_text=f"1\n14 0.0 80.0\n 100.0 4\n{ut}\n 100.0 4\n{ub}")
    add("py_liquefied_sand_si", "liquefied sand (SI), b = 0.9144 m", "Rollins et al. (2005)",
        lambda z: py_liquefied_sand(0.9144, z), code=7, top="", bottom="", units="SI",
        depths=[1.0, 3.0, 5.0], soil_text="2\n7 0.0 7.0\n 9.0\n 9.0\n13 7.0 24.0\n 9.0 20000.0\n 9.0 20000.0")

    def finish():
        worst_fig = []
        for stem, label, source, fn in fams:
            pdata = R.plot(stem)
            si = pdata.unit_system == 2
            for cv in pdata.py_curves:
                z = cv.depth if si else cv.depth      # plot depths are in computation units (in, m)
                pf, pu = fn(z)
                pts = cv.points.to_numpy()
                ref = np.array([pf(y) for y in pts[:, 0]])
                scale = max(np.max(np.abs(ref)), 1e-300)
                j = int(np.argmax(np.abs(pts[:, 1] - ref)))
                top = int(np.argmax(np.abs(ref)))
                dz = f"{z:g} m" if si else f"{z / 12:g} ft"
                c = Case(f"2-{stem}-{dz.replace(' ', '')}", f"{label} at {dz}", stem, ref[top], source, pts[top, 1],
                         "kN/m" if si else "lb/in", 0.001)
                c.scale, c.dev = scale, pts[j, 1] - ref[j]
                s.cases.append(c)
                if stem in ("py_soft_clay_cyclic", "py_sand_reese_static", "py_stiff_clay_free_water_cyclic",
                            "py_weak_rock") and abs(z - 72.0) < 1e-6:
                    worst_fig.append((label, pts, pf))
        fig_py(s, worst_fig)
    return s, finish


def fig_py(s, curves):
    import matplotlib.pyplot as plt
    fig, axs = plt.subplots(2, 2, figsize=(8, 6))
    for ax, (label, pts, pf) in zip(axs.flat, curves):
        yy = np.linspace(0, pts[-1, 0], 200)
        ax.plot(yy, [pf(y) for y in yy], "k-", lw=1, label="published formula")
        ax.plot(pts[:, 0], pts[:, 1], "o", ms=4, mfc="none", label="Kavro (printed)")
        ax.set_title(label, fontsize=8); ax.grid(True, lw=0.3)
        ax.set_xlabel("y (in)"); ax.set_ylabel("p (lb/in)")
    axs.flat[0].legend(fontsize=7)
    fig.suptitle("p-y curves at 6 ft")
    fig.tight_layout()
    _save(fig, "py_curves.png")
    s.figures.append(("py_curves.png", "Printed p-y curves at 6 ft against the published formulas."))
