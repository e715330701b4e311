"""Section of the verification document: 5. Analysis modes."""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401
from .reference import *  # noqa: F401,F403
from .reference import _pipe  # noqa: F401
from .py_curves import *  # noqa: F401,F403
from .nonlinear import *  # noqa: F401,F403
from .sections import *  # noqa: F401,F403


def section5(R: Runner):
    s = Section(
        "5. Analysis modes",
        "**Buckling.** A 24 in x 0.5 in elastic pipe 50 ft long stands free for its upper 30 ft and is embedded "
        "for 20 ft in a stiff elastic subgrade (Es = 2,000 pci); a head shear of 1 kip and rising thrust are "
        "applied (20 trials up to 95 % of the buckling load). For an elastic pile the growth of the head "
        "deflection with thrust is a hyperbola whose asymptote is the elastic buckling load, so Kavro's fitted "
        "capacity 1/a (plot record 17) is compared with the buckling load of the same pile computed independently "
        "as the first thrust at which EI·y'''' + P·y'' + k·y = 0 with a free head and tip has a non-trivial "
        "solution (finite differences on 600 increments, bisection on the sign of the determinant), and with "
        "the free-standing cantilever π²EI/(4Le²) for the context (Le, the length to the point of fixity, "
        "taken as the free length plus 1.4·R, R = (EI/k)^¼, after Davisson and Robinson, 1965). **Push-over** steps are compared with conventional load cases "
        "of the same prescribed head deflection (load type 4, zero moment; type 5, zero slope), **deflection "
        "versus pile length** trials with conventional runs of the shortened pile, and **LRFD** combinations "
        "with conventional load cases carrying the factored sums of the loads, the factored distributed "
        "load of horizontal soil pressure (40 lb/in at the head, nothing at 8 ft) included. These are the same solution "
        "reached by two roads, so the tolerance is 0.01 % (the printed digits).")
    D, t = 24.0, 0.5
    A, I = pipe_props(D, t)
    EI = 29000000.0 * I
    sec = lambda L: elastic_section(L, 29000000.0, D, round(A, 4), round(I, 3), t)
    kb = 2000.0
    # reference buckling load
    Pcr = buckling_load(EI, 600.0, 600, lambda x: kb * D if x >= 360.0 - 1e-9 else 0.0)
    Rr = (EI / (kb * D)) ** 0.25
    Pcant = math.pi ** 2 * EI / (4 * (360.0 + 1.4 * Rr) ** 2)
    buck = R.add("mode_buckling", deck_text(
        "Buckling: 24 in pipe, 30 ft free-standing, 20 ft in an elastic subgrade of 2000 pci",
        sec(50.0), f"1\n13 30.0 60.0\n 60.0 {kb}\n 60.0 {kb}", loading_block([(1, 1000.0, 0.0, 0.0)]),
        increments=200, buckling=True, tolerance="1.0E-7", max_defl="1000.0",
        extra=f"PILE BUCKLING ANALYSIS DATA\n0\n20\n1000.0\n0.0\n0.0\n0.0\n{0.95 * Pcr:.1f}"))
    # push-over against conventional runs
    soil = "1\n1 0.0 70.0\n 62.4 500.0 0.01\n 62.4 1500.0 0.01"
    ys = [0.1, 0.5, 1.5]
    push = R.add("mode_pushover", deck_text(
        "Push-over, free and fixed head, 24 in pipe 60 ft in soft clay", sec(60.0), soil,
        loading_block([(1, 10000.0, 0.0, 0.0)]), increments=120, pushover=True,
        extra="PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n" + "\n".join(str(v) for v in ys) + "\n0.0"))
    conv = R.add("mode_pushover_conventional", deck_text(
        "Conventional load cases at the push-over deflections, free head (type 4) and fixed head (type 5)",
        sec(60.0), soil, loading_block([(4, v, 0.0, 0.0) for v in ys] + [(5, v, 0.0, 0.0) for v in ys]),
        increments=120))
    # deflection versus length
    lenstem = R.add("mode_length", deck_text(
        "Deflection versus pile length: 24 in pipe 40 ft in soft clay, V = 20 kips", sec(40.0), soil,
        loading_block([(1, 20000.0, 0.0, 0.0)]).replace("1 1 20000.0 0.0 0.0 1", "1 1 20000.0 0.0 0.0 0"),
        increments=100))
    lens = [0.85, 0.7, 0.55]
    lenruns = [(f, R.add(f"mode_length_{int(round(f * 100))}", deck_text(
        f"Conventional run of the same pile shortened to {40.0 * f:g} ft", sec(round(40.0 * f, 6)), soil,
        loading_block([(1, 20000.0, 0.0, 0.0)]), increments=100))) for f in lens]
    # LRFD
    loads = [(1, 5000.0, 240000.0, 150000.0), (2, 8000.0, 480000.0, 60000.0), (5, 30000.0, 1200000.0, 0.0)]
    combos = [("Strength I: 1.25 DL + 1.75 LL + 1.50 Hs", {1: 1.25, 2: 1.75, 8: 1.5}),
              ("Strength III: 1.25 DL + 1.40 W + 1.50 Hs", {1: 1.25, 5: 1.40, 8: 1.5}),
              ("Service I: DL + LL + 0.30 W + Hs", {1: 1.0, 2: 1.0, 5: 0.3, 8: 1.0})]
    lr = ["LRFD LOADS", str(len(loads))]
    lr += [f"{j + 1} {ty} {H} {M} {P} 0" for j, (ty, H, M, P) in enumerate(loads)]
    soil_load = [(0.0, 40.0), (8.0, 0.0)]        # horizontal soil pressure, ft and lb/in, load type 8
    lr += [f"{len(loads) + 1} 8 0.0 0.0 0.0 {len(soil_load)}"]
    lr += [f"{k + 1} {x} {w}" for k, (x, w) in enumerate(soil_load)]
    lr[1] = str(len(loads) + 1)
    lr += ["LRFD FACTORS AND CASES", str(len(combos))]
    for j, (name, f) in enumerate(combos):
        lr.append(f"{j + 1} " + " ".join(f"{f.get(k, 0.0)}" for k in range(1, 14)) + " 1.0 1.0")
        lr.append(name)
    lrfd = R.add("mode_lrfd", deck_text("LRFD combinations: 24 in pipe 60 ft in soft clay", sec(60.0), soil,
                                        "\n".join(lr), lrfd=True, increments=120))
    eq = []
    for name, f in combos:
        H = sum(f.get(ty, 0) * h for ty, h, _, _ in loads)
        M = sum(f.get(ty, 0) * m for ty, _, m, _ in loads)
        P = sum(f.get(ty, 0) * p for ty, _, _, p in loads)
        eq.append((1, round(H, 6), round(M, 6), round(P, 6)))
    lrfd_eq = [R.add(f"mode_lrfd_equivalent_{j + 1}", deck_text(
        f"Load case equal to LRFD combination {j + 1}: {combos[j][0]}", sec(60.0), soil,
        loading_block([eq[j]], [(12.0 * x, combos[j][1][8] * w) for x, w in soil_load]), increments=120))
        for j in range(len(combos))]

    def finish():
        b = R.plot(buck).buckling
        est = 1.0 / b.a
        s.cases.append(Case("5-buckling", "buckling load: Kavro's hyperbola asymptote 1/a", buck, Pcr,
                            "elastic buckling load of the same pile (determinant, 600 increments)", est, "lb", 0.01))
        s.cases.append(Case("5-buckling-cantilever", "buckling load against the cantilever formula", buck, Pcant,
                            "π²EI/(4Le²), Le = free length + 1.4·R (Davisson and Robinson 1965)", est, "lb", 0.03))
        pv = R.plot(push).pushover_values           # step, type, y, V, |M|max, |V|max, depths
        cp = R.plot(conv)
        for j in range(len(pv)):
            typ = int(pv[j, 1])
            k = j                                    # the conventional cases follow the same order
            prof = cp.cases[k].profile
            head = "free" if typ == 4 else "fixed"
            s.cases.append(Case(f"5-pushover-{head}-{j % 3 + 1}-V", f"push-over, {head} head, y = {pv[j, 2]:g} in: "
                                "head shear", push, prof["shear"].iloc[0], f"conventional load case {k + 1} "
                                f"(type {typ})", pv[j, 3], "lb", 1e-4))
            s.cases.append(Case(f"5-pushover-{head}-{j % 3 + 1}-M", f"push-over, {head} head, y = {pv[j, 2]:g} in: "
                                "largest moment", push, float(np.max(np.abs(prof['moment']))),
                                f"conventional load case {k + 1}", pv[j, 4], "in-lb", 1e-4))
        ls = R.plot(lenstem).cases[0].length_series
        for f, st in lenruns:
            row = ls.iloc[int(np.argmin(np.abs(ls["pile_length"].to_numpy() - 480.0 * f)))]
            hd = R.plot(st).head.iloc[0]
            s.cases.append(Case(f"5-length-{int(round(f * 100))}", f"deflection versus length: head deflection at "
                                f"{40 * f:g} ft", lenstem, hd["head_deflection"], f"conventional run {st}",
                                row["head_deflection"], "in", 1e-4))
        lh = R.plot(lrfd).head
        for j, (name, _) in enumerate(combos):
            eh = R.plot(lrfd_eq[j]).head.iloc[0]
            s.cases.append(Case(f"5-lrfd-{j + 1}-y", f"LRFD {name.split(':')[0]}: head deflection", lrfd,
                                eh["head_deflection"], f"equivalent load case ({lrfd_eq[j]})",
                                lh["head_deflection"].iloc[j], "in", 1e-4))
            s.cases.append(Case(f"5-lrfd-{j + 1}-M", f"LRFD {name.split(':')[0]}: largest moment", lrfd,
                                eh["max_moment"], f"equivalent load case ({lrfd_eq[j]})", lh["max_moment"].iloc[j],
                                "in-lb", 1e-4))
        fig_buckling(s, b, Pcr)
    return s, finish


def fig_buckling(s, b, Pcr):
    import matplotlib.pyplot as plt
    tr = b.trials
    fig, ax = plt.subplots(figsize=(5.5, 4))
    ax.plot(tr["head_deflection"], tr["thrust"] / 1000, "o", mfc="none", label="Kavro trials")
    x = np.linspace(0, float(tr["head_deflection"].max() - tr["head_deflection"].iloc[0]) * 1.5, 100)
    ax.plot(tr["head_deflection"].iloc[0] + x, x / (b.b + b.a * x) / 1000, "-", lw=0.8, label="fitted hyperbola")
    ax.axhline(Pcr / 1000, color="k", ls="--", lw=0.8, label="elastic buckling load")
    ax.set_xlabel("head deflection (in)"); ax.set_ylabel("axial thrust (kips)")
    ax.grid(True, lw=0.3); ax.legend(fontsize=8)
    _save(fig, "buckling.png")
    s.figures.append(("buckling.png", "Buckling trials, the fitted hyperbola and the elastic buckling load."))
