"""Section of the verification document: 1. Linear piles against closed forms."""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401
from .reference import *  # noqa: F401,F403
from .reference import _pipe  # noqa: F401


PIPE24 = dict(E=29000000.0, D=24.0, A=36.914, I=2549.35)   # 24 in x 0.5 in steel pipe, psi, in
ES_SUBGRADE = 100.0   # pci; the spring is k = Es b = 2400 psi


def section1(R: Runner):
    s = Section(
        "1. Linear piles against closed forms",
        "An elastic 24 in steel pipe (E = 29,000,000 psi, I = 2,549.35 in⁴) in an elastic subgrade "
        "(`Elast SG`, Es = 100 pci, so the spring per unit length is k = Es·b = 2,400 psi) is a beam "
        "on an elastic foundation, EI·y'''' + k·y = 0, whose exact solution is Hetenyi's (1946): "
        "y = e^(βx)(C1 cos βx + C2 sin βx) + e^(−βx)(C3 cos βx + C4 sin βx) with β = (k/4EI)^¼ "
        "= 0.009493 /in. The four constants follow from the head conditions and the free tip "
        "(M = V = 0), which covers long piles (βL ≥ 4, where the classical y0 = 2Hβ/k, "
        "θ0 = −2Hβ²/k, Mmax = 0.3224 H/β hold) and short ones alike. The stiffness matrix follows from "
        "the same solution: K22 = V/y and K32 = M/y at zero head rotation, K23 = V/θ and K33 = M/θ at "
        "zero head deflection (long pile: 4EIβ³, 2EIβ², 2EIβ², 2EIβ). Kavro solves by central finite "
        "differences, so its answers approach the exact ones as h² (h the increment length); "
        "the cases use 200 increments (h = 6 in on the 100 ft pile, βh = 0.057, a discretisation "
        "error of about (βh)²/2 = 0.16 %), hence the tolerance of 0.3 %, and a convergence tolerance of 1E-7 in. "
        "Tapered pipes (outside diameter linear in depth, from 48 or 240 in at the head to 24 in at the tip, "
        "wall 0.5 in, so EI(x) and the spring Es·D(x) vary along the pile) have no closed form: their reference "
        "is a finite-element solution written here (Hermite cubic beam elements with EI(x) and k(x) integrated "
        "by Gauss quadrature, 800 elements), and the printed soil reactions must carry the head shear.")
    EI = PIPE24["E"] * PIPE24["I"]
    k = ES_SUBGRADE * PIPE24["D"]
    sec = lambda L: elastic_section(L, **PIPE24)
    soil = lambda L: f"1\n13 0.0 {L + 10.0}\n 60.0 {ES_SUBGRADE}\n 60.0 {ES_SUBGRADE}"
    runs = []
    for name, L, head, v1, v2, label in [
        ("long_free", 100.0, 1, 10000.0, 0.0, "long pile (βL = 11.4), free head, V = 10 kips"),
        ("long_fixed", 100.0, 2, 10000.0, 0.0, "long pile, fixed head (slope 0), V = 10 kips"),
        ("long_moment", 100.0, 1, 0.0, 1.0e6, "long pile, free head, M = 1,000 in-kips"),
        ("short_free", 12.0, 1, 10000.0, 0.0, "short pile (L = 12 ft, βL = 1.37), free head, V = 10 kips"),
        ("short_fixed", 12.0, 2, 10000.0, 0.0, "short pile, fixed head, V = 10 kips"),
        ("mid_free", 25.0, 1, 10000.0, 0.0, "intermediate pile (L = 25 ft, βL = 2.85), free head"),
    ]:
        stem = R.add(f"hetenyi_{name}", deck_text(
            f"Elastic 24 in pipe, {L:g} ft, in an elastic subgrade of 100 pci: {label}",
            sec(L), soil(L), loading_block([(head, v1, v2, 0.0)]), increments=200, tolerance="1.0E-7"))
        runs.append((stem, L, head, v1, v2, label))
    # tapered pipes (outside diameter linear in depth, wall 0.5 in): the
    # node stiffness E·π/64·(D⁴ − (D − 2t)⁴) and the spring Es·D both vary
    tapers = []
    for name, Dt, Db, L, head in [("48_24_free", 48.0, 24.0, 40.0, 1), ("48_24_fixed", 48.0, 24.0, 40.0, 2),
                                  ("240_24_free", 240.0, 24.0, 60.0, 1)]:
        A = lambda D: math.pi / 4 * (D ** 2 - (D - 1.0) ** 2)
        I = lambda D: math.pi / 64 * (D ** 4 - (D - 1.0) ** 4)
        sec_t = "\n".join(["1", "1", "11", f"{L}", "3", f"{PIPE24['E']}", f"{Dt}", f"{Db}", "0.5", "0.5",
                           f"{A(Dt):.6f}", f"{A(Db):.6f}", f"{I(Dt):.6f}", f"{I(Db):.6f}"])
        label = f"pipe tapered from {Dt:g} in to {Db:g} in over {L:g} ft, {'free' if head == 1 else 'fixed'} head"
        stem = R.add(f"tapered_{name}", deck_text(
            f"Elastic steel {label}, elastic subgrade 100 pci, V = 10 kips",
            sec_t, soil(L), loading_block([(head, 10000.0, 0.0, 0.0)]), increments=200, tolerance="1.0E-9"))
        tapers.append((stem, Dt, Db, L, head, label))
    # stiffness matrix, long and short pile, method 2 (input displacements)
    kdecks = []
    for name, L in [("long", 100.0), ("short", 12.0)]:
        stem = R.add(f"hetenyi_kmatrix_{name}", deck_text(
            f"Elastic 24 in pipe, {L:g} ft, elastic subgrade 100 pci: pile-head stiffness matrix",
            sec(L), soil(L), loading_block([(1, 10000.0, 0.0, 0.0)]), increments=200, kmatrix=True, tolerance="1.0E-7",
            extra="FOUNDATION STIFFNESS\n2\n3\n1\n0.1\n0.001"))
        kdecks.append((stem, L))
    # convergence
    conv = []
    for n in (40, 80, 160, 320, 500):
        stem = R.add(f"hetenyi_convergence_n{n}", deck_text(
            f"Elastic 24 in pipe, 25 ft, elastic subgrade 100 pci, free head, V = 10 kips, {n} increments",
            sec(25.0), soil(25.0), loading_block([(1, 10000.0, 0.0, 0.0)]), increments=n, tolerance="1.0E-9"))
        conv.append((stem, n))

    def finish():
        for stem, L, head, v1, v2, label in runs:
            pd_ = R.plot(stem)
            prof = pd_.cases[0].profile
            hd = pd_.head.iloc[0]
            x = prof["depth"].to_numpy()
            y, sl, m, v, beta = bef_solution(EI, k, L * 12.0, head, v1, v2, x)
            src = f"Hetenyi, finite beam, {label}"
            s.cases.append(Case(f"1-{stem}-y", "head deflection", stem, y[0], src, hd["head_deflection"], "in", 0.003))
            if head != 2:
                s.cases.append(Case(f"1-{stem}-rot", "head rotation", stem, sl[0], src, hd["head_rotation"], "rad", 0.003))
            else:
                s.cases.append(Case(f"1-{stem}-m0", "head moment", stem, m[0], src,
                                    prof["moment"].iloc[0], "in-lb", 0.003))
            s.cases.append(Case(f"1-{stem}-yprof", "largest difference of deflection along the pile, "
                                "relative to the head deflection", stem, 0.0, src,
                                float(np.max(np.abs(prof["deflection"].to_numpy() - y))) / abs(y[0]), "", 0.003,
                                rel=False))
            if head != 2:
                i = int(np.argmax(np.abs(m)))
                s.cases.append(Case(f"1-{stem}-mmax", "largest moment (signed)", stem, m[i], src,
                                    hd["max_moment"] * np.sign(prof['moment'].iloc[int(np.argmax(np.abs(prof['moment'])))]),
                                    "in-lb", 0.003))
            if stem == "hetenyi_long_free":
                fig_profile(s, stem, x, y, m, prof)
        for stem, Dt, Db, L, head, label in tapers:
            Lin = L * 12.0
            D = lambda x: Dt + (Db - Dt) * x / Lin
            xs, yfe, mfe = tapered_pile_fe(Lin, lambda x: PIPE24["E"] * math.pi / 64 * (D(x) ** 4 - (D(x) - 1.0) ** 4),
                                           lambda x: ES_SUBGRADE * D(x), 10000.0, head)
            pd_ = R.plot(stem)
            prof = pd_.cases[0].profile
            src = f"finite elements of the tapered beam (800 Hermite elements), {label}"
            s.cases.append(Case(f"1-{stem}-y", "head deflection", stem, yfe[0], src,
                                pd_.head.iloc[0]["head_deflection"], "in", 0.003))
            s.cases.append(Case(f"1-{stem}-mmax", "largest moment magnitude", stem, float(np.max(np.abs(mfe))), src,
                                float(prof["moment"].abs().max()), "in-lb", 0.003))
            # the soil reactions of the printed profile carry the head shear
            p = prof["soil_reaction"].to_numpy() if "soil_reaction" in prof else None
            if p is not None:
                h = Lin / (len(p) - 1)
                total = -h * (p.sum() - 0.5 * (p[0] + p[-1]))
                s.cases.append(Case(f"1-{stem}-balance", "soil reactions of the profile (trapezoidal) against the "
                                    "head shear", stem, 10000.0, "equilibrium of the whole pile", total, "lb", 0.001))
        for stem, L in kdecks:
            st = R.plot(stem).stiffness
            yv, _, mv, vv, _ = bef_solution(EI, k, L * 12.0, 5, 1.0, 0.0, [0.0])
            yr, _, mr, vr, _ = bef_solution(EI, k, L * 12.0, 5, 0.0, 1.0, [0.0])
            ref = {"K22": abs(vv[0]), "K32": abs(mv[0]), "K23": abs(vr[0]), "K33": abs(mr[0])}
            units = {"K22": "lb/in", "K32": "in-lb/in", "K23": "lb/rad", "K33": "in-lb/rad"}
            for key in ("K22", "K23", "K32", "K33"):
                s.cases.append(Case(f"1-{stem}-{key}", f"{key}, {L:g} ft pile", stem, ref[key],
                                    "Hetenyi, finite beam with the head held", st[key].iloc[-1], units[key], 0.003))
        # convergence
        L = 25.0
        yex, _, _, _, _ = bef_solution(EI, k, L * 12.0, 1, 10000.0, 0.0, [0.0])
        hs, errs = [], []
        for stem, n in conv:
            hd = R.plot(stem).head.iloc[0]
            hs.append(L * 12.0 / n)
            errs.append(abs(hd["head_deflection"] - yex[0]) / abs(yex[0]))
        hs, errs = np.array(hs), np.array(errs)
        order = np.polyfit(np.log(hs[:4]), np.log(errs[:4]), 1)[0]
        s.cases.append(Case("1-convergence-order", "order of accuracy of the head deflection (slope of log error "
                            "against log h, 40 to 320 increments)", conv[0][0] + " … n320", 2.0,
                            "central differences are second-order", order, "", 0.15, rel=False))
        rows = ["| increments | h (in) | head deflection (in) | relative error |", "|---|---|---|---|"]
        for (stem, n), h, e in zip(conv, hs, errs):
            rows.append(f"| {n} | {h:.3f} | {fmt(R.plot(stem).head.iloc[0]['head_deflection'], 7)} | {e:.3e} |")
        s.after = (f"Convergence (25 ft pile, free head, V = 10 kips; exact head deflection "
                   f"{yex[0]:.6f} in):\n\n" + "\n".join(rows) + "\n")
        fig_convergence(s, hs, errs, order)
    return s, finish
