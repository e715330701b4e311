"""Section of the verification document: 6. Sabine River field test and the open-source program OpenPile."""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401
from .reference import *  # noqa: F401,F403
from .reference import _pipe  # noqa: F401
from .py_curves import *  # noqa: F401,F403
from .nonlinear import *  # noqa: F401,F403
from .sections import *  # noqa: F401,F403
from .linear import *  # noqa: F401,F403


# ======================================================= 6. field test and peer

SABINE_LOADS = [4300.0, 7900.0, 11700.0, 15800.0, 18010.0]            # lb
SABINE_MEASURED = [0.28, 0.67, 1.30, 2.13, 2.60]                        # in
SABINE_REF = {0.02: [0.446, 1.270, 2.505, 4.218, 5.297], 0.01: [0.348, 0.988, 1.945, 3.285, 4.199]}
SABINE_REF_MMAX = [293.0, 618.0, 1001.0, 1449.0, 1702.0]                # kip-in, eps50 0.02


def sabine_deck(eps50, increments=200):
    sec = elastic_section(43.0, 30457926.0, 12.75, 19.2423, 361.544)
    soil = f"1\n1 1.0 49.0\n 63.66 200.0 {eps50}\n 63.66 700.0 {eps50}"
    return deck_text(f"Sabine River lateral load test (Matlock 1970), soft clay eps50 {eps50}\n"
                     "12.75 in x 0.5 in steel pipe, 43 ft below the load point, load 1 ft above the mudline",
                     sec, soil, loading_block([(1, v, 0.0, 0.0) for v in SABINE_LOADS]), increments=increments)


def section6(R: Runner):
    s = Section(
        "6. Sabine River field test and the open-source program OpenPile",
        "**Sabine River.** Matlock (1970) and Matlock and Tucker (1961) loaded a driven steel pipe pile "
        "(12.75 in outside diameter, 0.5 in wall, E = 30,457,926 psi, I = 361.544 in⁴; Kavro takes I from the "
        "diameter and wall, 361.57 in⁴) in soft clay at "
        "Sabine Pass, Texas; the soft-clay p-y criterion was derived from this test. The inputs are those "
        "compiled in the open-source PY_Analysis project (A. Senanayake): pile 43 ft long below the load "
        "point, load 1.0 ft above the mudline, free head; soft clay (Matlock) from the mudline with "
        "c = 200 psf there rising linearly to 700 psf at 49 ft below the load point, γ' = 63.66 pcf, "
        "ε50 = 0.02 (0.01 tried as well). The reference values are that project's own computation with "
        "the same inputs (Matlock curves, 200 elements, load control); the tolerance is 1 % on deflection "
        "and 2 % on the largest moment (published to the nearest kip-in).")
    s.figures = []
    stems = {e: R.add(f"sabine_river_eps50_{str(e).replace('.', '')}", sabine_deck(e)) for e in (0.02, 0.01)}
    mesh = {n: R.add(f"sabine_river_eps50_002_n{n}", sabine_deck(0.02, n)) for n in (215, 430)}
    D, t = 24.0, 0.5
    A, I = pipe_props(D, t)
    sand = R.add("openpile_api_sand", deck_text(
        "OpenPile comparison: 24 in x 0.5 in pipe, 60 ft, API sand phi 35, 62.4 pcf, static, 50 kips",
        elastic_section(60.0, 29000000.0, D, round(A, 4), round(I, 3)),
        "1\n6 0.0 70.0\n 62.4 35.0 0.0\n 62.4 35.0 0.0",
        loading_block([(1, 50000.0, 0.0, 0.0)]), increments=500))
    Dm, tm = 609.6, 12.7
    Am, Im = pipe_props(Dm, tm)
    clay = R.add("openpile_soft_clay_si", deck_text(
        "OpenPile comparison: 0.6096 m x 0.0127 m pipe, 18.288 m, soft clay c 20 kPa, J 0.5, static, 50 kN",
        elastic_section(18.288, 199947953.0, Dm, round(Am, 2), round(Im, 0), tm),
        "1\n15 0.0 20.0\n 8.0 20.0 0.01 0.5\n 8.0 20.0 0.01 0.5",
        loading_block([(1, 50.0, 0.0, 0.0)]), units="SI", increments=500))

    def finish():
        heads = {e: R.plot(st).head for e, st in stems.items()}
        src = "PY_Analysis (Senanayake), same inputs, Matlock curves"
        for e, st in stems.items():
            h = heads[e]
            for j, V in enumerate(SABINE_LOADS):
                s.cases.append(Case(f"6-sabine-{e}-{j + 1}", f"deflection at {V / 1000:g} kips, ε50 {e}", st,
                                    SABINE_REF[e][j], src, h["head_deflection"].iloc[j], "in", 0.01))
            if e == 0.02:
                for j, V in enumerate(SABINE_LOADS):
                    s.cases.append(Case(f"6-sabine-mmax-{j + 1}", f"largest moment at {V / 1000:g} kips, ε50 0.02",
                                        st, SABINE_REF_MMAX[j], src, abs(h["max_moment"].iloc[j]) / 1000.0,
                                        "kip-in", 0.02))
        fa, fb = (R.plot(mesh[n]).head["head_deflection"].to_numpy() for n in (215, 430))
        lim = fb + (fb - fa) / 3                       # h^2 extrapolation
        mrows = ["| load (kips) | PY_Analysis (in) | Kavro, 200 increments | 215 | 430 | extrapolated (h²) |",
                 "|---|---|---|---|---|---|"]
        for j, V in enumerate(SABINE_LOADS):
            mrows.append(f"| {V / 1000:.2f} | {SABINE_REF[0.02][j]:.3f} | {heads[0.02]['head_deflection'].iloc[j]:.4f} | "
                         f"{fa[j]:.4f} | {fb[j]:.4f} | {lim[j]:.4f} |")
        dev = [100 * (1 - heads[e]["head_deflection"].iloc[j] / SABINE_REF[e][j]) for e in (0.02, 0.01)
               for j in range(len(SABINE_LOADS))]
        mesh_text = (
            f"Kavro lies {min(dev):.1f} to {max(dev):.1f} % below the published computation at every load. That is "
            "the size of the discretisation: where the mudline falls between two nodes the answer moves by up to "
            "about 1 % with the number of increments. With the mudline on a "
            "node (215 and 430 increments, decks `sabine_river_eps50_002_n215` and `_n430`) Kavro converges as h², "
            "and its extrapolated limit is within "
            f"{100 * np.max(np.abs(heads[0.02]['head_deflection'].to_numpy() / lim - 1)):.2f} % of the 200-increment "
            "values above (ε50 0.02):\n\n" + "\n".join(mrows) + "\n\n")
        rows = ["| load (kips) | measured (in) | Kavro ε50 0.02 (in) | Kavro / measured | Kavro ε50 0.01 (in) "
                "| Kavro / measured |", "|---|---|---|---|---|---|"]
        for j, V in enumerate(SABINE_LOADS):
            a, b = heads[0.02]["head_deflection"].iloc[j], heads[0.01]["head_deflection"].iloc[j]
            m = SABINE_MEASURED[j]
            rows.append(f"| {V / 1000:.2f} | {m:.2f} | {a:.3f} | {a / m:.2f} | {b:.3f} | {b / m:.2f} |")
        sand_y = R.plot(sand).head["head_deflection"].iloc[0] * 25.4
        clay_y = R.plot(clay).head["head_deflection"].iloc[0] * 1000.0
        r2 = [heads[0.02]["head_deflection"].iloc[j] / m for j, m in enumerate(SABINE_MEASURED)]
        r1 = [heads[0.01]["head_deflection"].iloc[j] / m for j, m in enumerate(SABINE_MEASURED)]
        s.after = mesh_text + (
            "Against the field: the measured head deflections (as compiled) beside Kavro's. With these inputs "
            f"the Matlock static curves give deflections {min(r2):.1f} to {max(r2):.1f} times the measured ones "
            f"with ε50 = 0.02, and {min(r1):.1f} to {max(r1):.1f} times with ε50 = 0.01: the model is softer "
            "than the pile was; published comparisons show the same for this compilation. The reason lies in "
            "the soil input, not "
            "in the solution: the compilation does not say from which figure the points were read, its "
            "strength profile (200 psf at the mudline) is a simplification of the reports, which give a "
            "near-surface strength of roughly 300 psf, and the ultimate resistance of the upper few diameters, "
            "which governs a free-head pile, is proportional to that strength; halving ε50 alone stiffens the "
            f"answer by {100 * (1 - np.mean(np.array(r1) / np.array(r2))):.0f} %. The agreement with the independent computation shows that Kavro solves the stated problem "
            "correctly; the ratios below are what the soil model, with this input, gives for this field test.\n\n"
            + "\n".join(rows) + "\n\n"
            "**OpenPile.** The open-source program OpenPile (v1.0.2) solved the same problems: a 24 in x 0.5 in "
            "steel pipe (0.6096 m x 0.0127 m), 60 ft (18.288 m) long, E = 29,000 ksi, free head, ground at the "
            "head, 500 elements; Kavro runs 500 increments.\n\n"
            "| case | OpenPile head deflection | independent smooth-curve reference | Kavro | Kavro / OpenPile |\n"
            "|---|---|---|---|---|\n"
            f"| API sand, φ 35°, 62.4 pcf, static, 50 kips | 16.251 mm | — | {sand_y:.3f} mm | {sand_y / 16.251:.3f} |\n"
            f"| soft clay, c 20 kPa, ε50 0.01, 8 kN/m³, J 0.5, static, 50 kN | 5.829 mm | 5.214 mm | {clay_y:.3f} mm "
            f"| {clay_y / 5.829:.3f} |\n\n"
            "Why they differ. Soft clay: OpenPile draws the Matlock curve as straight segments between a few "
            "points, which makes it about 12 % softer at these deflections; with the smooth curve the same beam "
            "gives 5.214 mm, and Kavro, which evaluates the smooth curve at every node, agrees with that within "
            "1 % (case 6-openpile-clay-smooth above). API sand: both use the hyperbolic-tangent curve with the API wedge "
            "coefficients; the subgrade modulus is read from the API chart below water by each program in its "
            "own way — Kavro's fit gives k = 75.05 pci at 35° — and the initial slope k·z governs at this "
            "small deflection, which is where the remaining difference comes from.\n")
        s.cases.append(Case("6-openpile-clay-smooth", "soft clay, head deflection, against the smooth-curve "
                            "solution of the same beam", clay, 5.214, "published beside OpenPile (validation data)",
                            clay_y, "mm", 0.01))
        s.cases.append(Case("6-openpile-clay", "soft clay, head deflection, against OpenPile (segmented curve, "
                            "about 12 % softer)", clay, 5.829, "OpenPile 1.0.2", clay_y, "mm", 0.13))
        s.cases.append(Case("6-openpile-sand", "API sand, head deflection, against OpenPile", sand, 16.251,
                            "OpenPile 1.0.2", sand_y, "mm", 0.03))
        fig_sabine(s, heads)
    return s, finish


def fig_sabine(s, heads):
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(6, 4.5))
    loads = np.array(SABINE_LOADS) / 1000
    ax.plot([0] + SABINE_MEASURED, [0, *loads], "ks", label="measured (Matlock 1970, as compiled)")
    for e, st in ((0.02, "o-"), (0.01, "^-")):
        ax.plot([0, *heads[e]["head_deflection"]], [0, *loads], st, mfc="none", label=f"Kavro, ε50 {e}")
        ax.plot([0] + SABINE_REF[e], [0, *loads], "x", ms=7, label=f"PY_Analysis, ε50 {e}")
    ax.set_xlabel("deflection at the load point (in)"); ax.set_ylabel("lateral load (kips)")
    ax.grid(True, lw=0.3); ax.legend(fontsize=8)
    ax.set_title("Sabine River static load test")
    _save(fig, "sabine_river.png")
    s.figures.append(("sabine_river.png", "Sabine River: load against deflection, measured and computed."))
