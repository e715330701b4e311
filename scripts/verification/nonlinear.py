"""Section of the verification document: 3. Nonlinear piles against an independent solution."""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401
from .reference import *  # noqa: F401,F403
from .reference import _pipe  # noqa: F401
from .py_curves import *  # noqa: F401,F403


# US customary -> SI factors for the deck values
F_PCF, F_PSF, F_PSI, F_PCI, F_IN, F_LBIN, F_LB = 0.15708746, 0.04788026, 6.894757, 271.447, 0.0254, 0.17512685, 0.0044482216
SI_FACTORS = {1: [F_PCF, F_PSF, 1], 15: [F_PCF, F_PSF, 1, 1], 3: [F_PCF, F_PSF, 1], 4: [F_PCF, F_PSF, 1, F_PCI],
              2: [F_PCF, F_PSF, 1, F_PCI], 5: [F_PCF, 1, F_PCI], 6: [F_PCF, 1, F_PCI],
              11: [F_PCF, F_PSF, 1, 1, F_PCI], 12: [F_PCF, F_PSI], 8: [F_PCF, F_PSI, F_PSI, 1, 1],
              9: [F_PCF, F_PSI], 10: [F_PCF, 1, 1, F_PSI, F_PSI, F_PSI], 13: [F_PCF, F_PCI]}


def si_line(code, line):
    vals = [float(v) for v in line.split()]
    return " ".join(f"{v * f:.8g}" if f != 1 or v != int(v) else f"{v:g}" for v, f in zip(vals, SI_FACTORS[code]))


def pile_deck(title, code, top, bottom, V, units="USCS", cyclic=False, N=100, soil_text=None):
    si = units == "SI"
    sec = (elastic_section(18.288, 199947953.0, 914.4, *PIPE36_SI, 19.05) if si else
           elastic_section(60.0, 29000000.0, 36.0, *PIPE36_US, 0.75))
    soil = soil_text or (f"1\n{code} 0.0 {24.384 if si else 80.0}\n {si_line(code, top) if si else top}\n "
                         f"{si_line(code, bottom) if si else bottom}")
    return deck_text(title, sec, soil, loading_block([(1, round(V * F_LB, 6) if si else V, 0.0, 0.0)]),
                     units=units, increments=120,
                     loading_type=(f"CYCLIC {N:5d}" if cyclic else "STATIC     1"))


def section3(R: Runner):
    s = Section(
        "3. Nonlinear piles against an independent solution",
        "A 36 in elastic steel pipe (wall 0.75 in, E = 29,000,000 psi), 60 ft long with its head at the "
        "ground surface, carries a head shear in a single layer of each p-y family. The reference is a "
        "second solver written for this document (`solve_pile` in `scripts/verification/reference.py`): the same "
        "beam-column equation by central finite differences on the same 120 increments, but assembled as "
        "one linear system with the fictitious nodes and solved by numpy, with the p-y curves of section 2 "
        "(the published formulas) and its own secant iteration run to 1E-10 of the deflection. Both solve "
        "the same discrete problem, so they agree far closer than either agrees with the continuous one; "
        "the tolerance of 0.5 % allows for the convergence tolerance of Kavro (1E-5 in) and the modulus "
        "each takes at very small deflections, where the curves of clay are infinitely steep. Each deck has "
        "a twin in SI units (`..._si`), every value converted; the twins must agree within 0.5 % too, which "
        "checks the unit conversions and the per-unit-system constants. Liquefied sand, which alone gives a pile "
        "no support at rest, lies 7 m deep over an elastic subgrade.")
    psf, pcf = 1 / 144, 1 / 1728
    g = 62.4
    L, n = 720.0, 120
    EI = 29000000.0 * math.pi / 64 * (36.0 ** 4 - 34.5 ** 4)
    h = L / n
    items = []

    def add(key, label, fn, code, top, bottom, V, cyclic=False, N=100, twin=True, soil_text=None, si_text=None):
        us = R.add(f"pile_{key}", pile_deck(f"Nonlinear pile: {label}, V = {V / 1000:g} kips", code, top, bottom, V,
                                            cyclic=cyclic, N=N, soil_text=soil_text))
        si = None
        if twin:
            si = R.add(f"pile_{key}_si", pile_deck(f"Nonlinear pile: {label}, SI twin", code, top, bottom, V,
                                                   units="SI", cyclic=cyclic, N=N, soil_text=si_text))
        items.append((us, si, label, fn, V))

    add("soft_clay", "soft clay, c 400 psf, ε50 0.01, static",
        lambda z: py_soft_clay(400 * psf, g * pcf, 0.01, 36.0, z, False),
        1, f"{g} 400.0 0.01", f"{g} 400.0 0.01", 20000.0)
    add("soft_clay_j_cyclic", "soft clay with J 0.25, cyclic",
        lambda z: py_soft_clay(400 * psf, g * pcf, 0.01, 36.0, z, True, J=0.25),
        15, f"{g} 400.0 0.01 0.25", f"{g} 400.0 0.01 0.25", 15000.0, cyclic=True)
    add("stiff_clay_no_water", "stiff clay without free water, c 2000 psf, static",
        lambda z: py_stiff_clay_dry(2000 * psf, 120 * pcf, 0.005, 36.0, z, False, 1),
        3, "120.0 2000.0 0.005", "120.0 2000.0 0.005", 60000.0)
    add("stiff_clay_no_water_k_cyclic", "stiff clay without free water, k 500 pci, cyclic",
        lambda z: py_stiff_clay_dry(2000 * psf, 120 * pcf, 0.005, 36.0, z, True, 100, 500.0),
        4, "120.0 2000.0 0.005 500.0", "120.0 2000.0 0.005 500.0", 60000.0, cyclic=True)
    add("stiff_clay_free_water", "stiff clay with free water, k 1000 pci, static",
        lambda z: py_stiff_clay_wet(2000 * psf, g * pcf, 0.005, 36.0, z, 1000.0, False),
        2, f"{g} 2000.0 0.005 1000.0", f"{g} 2000.0 0.005 1000.0", 60000.0)
    add("sand_reese", "sand (Reese), φ 35°, k 60 pci, static",
        lambda z: py_reese_sand(35.0, g * pcf, 36.0, z, 60.0, False), 5, f"{g} 35.0 60.0", f"{g} 35.0 60.0", 60000.0)
    add("api_sand_cyclic", "API sand, φ 35°, k 60 pci, cyclic",
        lambda z: py_api_sand(35.0, g * pcf, 36.0, z, 60.0, True), 6, f"{g} 35.0 60.0", f"{g} 35.0 60.0", 60000.0,
        cyclic=True)
    add("cemented_silt", "cemented silt, c 500 psf, φ 30°, k 300 pci, static",
        lambda z: py_cemented_silt(500 * psf, 30.0, 120 * pcf, 36.0, z, 300.0, False), 11,
        "120.0 500.0 30.0 0.01 300.0", "120.0 500.0 30.0 0.01 300.0", 80000.0)
    add("loess", "loess, qc 500 psi, 1 cycle", lambda z: py_loess(500.0, 36.0, z, 1.0), 12, "100.0 500.0",
        "100.0 500.0", 100000.0)
    add("weak_rock", "weak rock, qu 800 psi", lambda z: py_weak_rock(800.0, 40.0, 80000.0, 0.0005, 36.0, z), 8,
        "140.0 800.0 80000.0 40.0 0.0005", "140.0 800.0 80000.0 40.0 0.0005", 300000.0)
    add("vuggy_limestone", "strong vuggy limestone, qu 1,500 psi", lambda z: py_vuggy(1500.0, 36.0), 9,
        "140.0 1500.0", "140.0 1500.0", 200000.0)
    add("piedmont", "Piedmont residual soil, SPT N60 = 20", lambda z: py_piedmont(440.0, 36.0), 10,
        "110.0 1 20.0 0.0 0.0 0.0", "110.0 1 20.0 0.0 0.0 0.0", 80000.0)
    add("elastic_subgrade", "elastic subgrade, 150 pci", lambda z: ((lambda y: 150.0 * 36.0 * y), 0.0), 13,
        "100.0 150.0", "100.0 150.0", 60000.0)
    top_pts = [(0.0, 0.0), (0.1, 2000.0), (0.5, 5000.0), (2.0, 7000.0)]
    bot_pts = [(0.0, 0.0), (0.1, 3000.0), (0.5, 8000.0), (2.0, 11000.0)]
    fmt_pts = lambda pts, f1, f2: "\n".join(f" {y * f1:.8g} {p * f2:.8g}" for y, p in pts)
    add("user_curves", "user curves", lambda z: py_user(top_pts, bot_pts, z / 960.0), 14, "", "", 60000.0,
        soil_text=f"1\n14 0.0 80.0\n 100.0 4\n{fmt_pts(top_pts, 1, 1)}\n 100.0 4\n{fmt_pts(bot_pts, 1, 1)}",
        si_text=(f"1\n14 0.0 24.384\n {100 * F_PCF:.8g} 4\n{fmt_pts(top_pts, F_IN, F_LBIN)}\n"
                 f" {100 * F_PCF:.8g} 4\n{fmt_pts(bot_pts, F_IN, F_LBIN)}"))

    zl = 7.0 / F_IN                                           # 7 m of liquefied sand, in inches

    def liq(z):
        if z >= zl - 1e-9:
            return (lambda y: 20000.0 / F_PCI * 36.0 * y), 0.0
        pf, pu = py_liquefied_sand(0.9144, z * F_IN)
        return (lambda y: pf(y * F_IN) / F_LBIN), pu / F_LBIN
    add("liquefied_sand", "liquefied sand 7 m deep over an elastic subgrade", liq, 7, "", "", 10000.0,
        soil_text=(f"2\n7 0.0 {7.0 / 0.3048:.6f}\n 57.3\n 57.3\n13 {7.0 / 0.3048:.6f} 80.0\n"
                   f" 57.3 {20000.0 / F_PCI:.6f}\n 57.3 {20000.0 / F_PCI:.6f}"),
        si_text="2\n7 0.0 7.0\n 9.0\n 9.0\n13 7.0 24.384\n 9.0 20000.0\n 9.0 20000.0")

    def finish():
        rows = ["| family | V (kips) | reference head deflection (in) | Kavro (in) | Kavro SI twin (in) | "
                "reference max moment (in-kips) | Kavro (in-kips) |",
                "|---|---|---|---|---|---|---|"]
        for us, si, label, fn, V in items:
            curves = {}

            def soil(m, y, fn=fn, curves=curves):
                if m not in curves:
                    try:
                        curves[m] = fn((m - 1) * h)[0]
                    except (ZeroDivisionError, ValueError):   # sands: no resistance at the surface
                        curves[m] = None
                pf = curves[m]
                if pf is None:
                    return 0.0
                yy = max(float(y), 1e-6)
                try:
                    e = pf(yy) / yy
                except ZeroDivisionError:               # sands at the surface: pu = 0
                    return 0.0
                return e if math.isfinite(e) else 0.0
            y0, rot, mmax, its = solve_pile(L, n, EI, V, 0.0, soil)
            hd = R.plot(us).head.iloc[0]
            src = "independent finite-difference solver"
            s.cases.append(Case(f"3-{us}-y", f"{label}: head deflection", us, y0, src, hd["head_deflection"], "in", 0.005))
            s.cases.append(Case(f"3-{us}-mmax", f"{label}: largest moment", us, abs(mmax) / 1000, src,
                                abs(hd["max_moment"]) / 1000, "in-kips", 0.005))
            ysi = math.nan
            if si:
                ysi = R.plot(si).head.iloc[0]["head_deflection"] / F_IN
                s.cases.append(Case(f"3-{si}-twin", f"{label}: SI twin head deflection against the US deck", si,
                                    hd["head_deflection"], "Kavro, US customary deck", ysi, "in", 0.005))
            rows.append(f"| {label} | {V / 1000:g} | {y0:.5f} | {hd['head_deflection']:.5f} | {ysi:.5f} | "
                        f"{abs(mmax) / 1000:,.1f} | {abs(hd['max_moment']) / 1000:,.1f} |")
        s.after = "\n".join(rows) + "\n"
    return s, finish
