"""Section of the verification document: 4. Sections: moment-curvature against hand computations."""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401
from .reference import *  # noqa: F401,F403
from .reference import _pipe  # noqa: F401
from .py_curves import *  # noqa: F401,F403
from .nonlinear import *  # noqa: F401,F403


def kavro_curve(pd_, section=1):
    sc = [c for c in pd_.sections if c.section == section][0]
    cv = sc.curve
    return cv["curvature"].to_numpy(), cv["moment"].to_numpy(), cv["bending_stiffness"].to_numpy(), sc.moment_capacity


def section4(R: Runner):
    s = Section(
        "4. Sections: moment-curvature against hand computations",
        "Three sections are analysed for bending properties only (`ComputeEIOnly YES`, zero thrust): a 36 in "
        "drilled shaft (f'c = 4,000 psi, 12 #9 bars, fy = 60 ksi, 3 in cover), a 24 in x 18 in rectangular "
        "concrete pile (f'c = 5,000 psi, 8 #8 bars) and a 24 in x 0.5 in steel pipe (Fy = 50 ksi). The "
        "reference points come from a strain-compatibility computation written for this document "
        "(`FiberSection` in `scripts/verification/reference.py`: 2,000 strips against Kavro's 100 slices, bars as "
        "points, and the material laws of Kavro's internal curves: Ec = 57,000·√f'c psi, a parabola to "
        "f'c at ε0 = 1.7·f'c/Ec, a straight line to 0.85·f'c at 0.0038, the same parabola in tension up to "
        "the modulus of rupture 7.5·√f'c psi and nothing beyond, elastic-perfectly plastic steel): the cracking point (extreme fibre at the modulus "
        "of rupture 7.5√f'c), first yield (extreme bar, or the pipe's extreme fibre, at fy/Es) and the nominal "
        "moment (extreme concrete fibre at 0.003; for the pipe, Kavro's last point, where the strain reaches "
        "5·Fy/E). Kavro's moment at the reference curvature is read from its curve by linear interpolation "
        "(below cracking, from the last uncracked point along its secant). Classical closed forms are listed "
        "beside them with the wider tolerances their simplifications need: Mcr = fr·Ig/yt on the gross "
        "section (no bars, linear tension), the ACI stress block for Mn (0.85 f'c over β1·c), My = Fy·S and "
        "Mp = Fy·Z for the pipe. Units: kips, inches.")
    thrust = "AXIAL THRUST LOADS\n1\n1 0.0"
    circ = R.add("section_drilled_shaft", deck_text(
        "Bending properties: 36 in drilled shaft, f'c 4000 psi, 12 #9 bars, cover 3 in",
        "\n".join(["1", "1", "1", "40.0", "36.0", "4000.0", "0.75", "Use default concrete tensile strength",
                   "Use internal stress-strain curve for concrete", "Rebar Arrangement Not Same As Section Above",
                   "Rebar in circle", "60000.0", "29000000.0", "12", "1", "1.128", "1.0", "3.0", "0.0"]),
        "", "", ei_only=True, extra=thrust))
    rbars = [(-6.0, 9.5), (0.0, 9.5), (6.0, 9.5), (-6.0, 0.0), (6.0, 0.0), (-6.0, -9.5), (0.0, -9.5), (6.0, -9.5)]
    rect = R.add("section_rectangular_pile", deck_text(
        "Bending properties: 24 in deep x 18 in wide concrete pile, f'c 5000 psi, 8 #8 bars",
        "\n".join(["1", "1", "0", "40.0", "24.0", "18.0", "5000.0", "0.75", "Use default concrete tensile strength",
                   "Use internal stress-strain curve for concrete", "Rebar Arrangement Not Same As Section Above",
                   "Rebar in noncircular pattern", "60000.0", "29000000.0", "8"]
                  + [f"{i + 1} 8 1.0 0.79 {x} {y}" for i, (x, y) in enumerate(rbars)]),
        "", "", ei_only=True, extra=thrust))
    pipe = R.add("section_steel_pipe", deck_text(
        "Bending properties: 24 in x 0.5 in steel pipe, Fy 50 ksi",
        "\n".join(["1", "1", "4", "40.0", "24.0", "0.5", "50000.0", "29000000.0"]), "", "", ei_only=True,
        extra=thrust))

    def finish():
        # --- drilled shaft
        D, R_ = 36.0, (36.0 - 1.128) / 2 - 3.0
        bars = [(R_ * math.sin(2 * math.pi * k / 12), 1.0) for k in range(12)]
        concrete_checks(s, R, circ, "drilled shaft", D, circle_width(D), bars, 4.0)
        # --- rectangle
        concrete_checks(s, R, rect, "rectangular pile", 24.0, lambda y: 18.0, [(y, 0.79) for _, y in rbars], 5.0)
        # --- pipe
        D, t, Fy, E = 24.0, 0.5, 50.0, 29000.0
        phi_k, m_k, ei_k, mn_k = kavro_curve(R.plot(pipe))
        n = 2000
        hh = D / n
        ys = D / 2 - (np.arange(n) + 0.5) * hh
        wall = np.array([circle_width(D)(v) - circle_width(D - 2 * t)(v) for v in ys]) * hh
        fs = FiberSection(D, lambda y: 0.0, steel_wall=wall, fy=Fy, Es=E)
        I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
        Z = (D ** 3 - (D - 2 * t) ** 3) / 6
        phiy = Fy / E / (D / 2)
        src = "strain compatibility, 2,000 strips"
        s.cases.append(Case("4-pipe-EI", "steel pipe: bending stiffness at the first point", pipe, E * I,
                            "E·I (exact)", ei_k[0], "kip-in²", 0.005))
        My = fs.moment(phiy)[0]
        s.cases.append(Case("4-pipe-My", "steel pipe: moment at first yield", pipe, My, src,
                            float(np.interp(phiy, phi_k, m_k)), "in-kips", 0.01))
        s.cases.append(Case("4-pipe-My-hand", "steel pipe: first yield, hand", pipe, Fy * I / (D / 2), "My = Fy·S",
                            float(np.interp(phiy, phi_k, m_k)), "in-kips", 0.01))
        Mlast = fs.moment(phi_k[-1])[0]
        s.cases.append(Case("4-pipe-Mn", "steel pipe: nominal moment (last point)", pipe, Mlast, src, mn_k,
                            "in-kips", 0.01))
        s.cases.append(Case("4-pipe-Mp", "steel pipe: nominal moment against the plastic moment", pipe, Fy * Z,
                            "Mp = Fy·Z", mn_k, "in-kips", 0.03))
        fig_sections(s, R, circ, rect, pipe)
    return s, finish


def concrete_checks(s, R, stem, name, D, width_at, bars, fc):
    phi_k, m_k, ei_k, mn_k = kavro_curve(R.plot(stem))
    fs = FiberSection(D, width_at, bars, fc=fc)
    src = "strain compatibility, 2,000 strips"
    key = stem.replace("section_", "")
    # uncracked stiffness at Kavro's first curvature
    m1 = fs.moment(phi_k[0])[0]
    s.cases.append(Case(f"4-{key}-EI", f"{name}: uncracked bending stiffness (first point)", stem, m1 / phi_k[0], src,
                        ei_k[0], "kip-in²", 0.01))
    # cracking: extreme tension fibre at the modulus of rupture
    et = -(1 - math.sqrt(1 - fs.fr / fc)) * fs.e0
    phicr = fs.curvature_where(lambda p, c: -(p * (c - D)), -et, 1e-8, 1e-3)
    mcr = fs.moment(phicr * (1 - 1e-9))[0]
    below = np.nonzero(phi_k <= phicr)[0]
    kk = below[-1]
    kav = m_k[kk] * phicr / phi_k[kk]
    s.cases.append(Case(f"4-{key}-Mcr", f"{name}: cracking moment", stem, mcr, src, kav, "in-kips", 0.03))
    Ig = np.sum(np.array([width_at(v) for v in fs.y]) * fs.h * fs.y ** 2)
    s.cases.append(Case(f"4-{key}-Mcr-hand", f"{name}: cracking moment, gross section", stem, fs.fr * Ig / (D / 2),
                        "fr·Ig/yt", kav, "in-kips", 0.15))
    # first yield of the extreme tension bar
    ymin = min(yb for yb, _ in bars)
    phiy = fs.curvature_where(lambda p, c: -p * (c - (D / 2 - ymin)), 60.0 / 29000.0, phicr, 1e-2)
    My = fs.moment(phiy)[0]
    s.cases.append(Case(f"4-{key}-My", f"{name}: moment at first yield", stem, My, src,
                        float(np.interp(phiy, phi_k, m_k)), "in-kips", 0.015))
    # nominal moment
    phin = fs.curvature_where(lambda p, c: p * c, 0.003, phiy, 1e-2)
    Mn = fs.moment(phin)[0]
    s.cases.append(Case(f"4-{key}-Mn", f"{name}: nominal moment (0.003)", stem, Mn, src, mn_k, "in-kips", 0.01))
    beta1 = 0.85 if fc <= 4.0 else max(0.65, 0.85 - 0.05 * (fc - 4.0))
    s.cases.append(Case(f"4-{key}-Mn-hand", f"{name}: nominal moment, ACI stress block", stem,
                        whitney_mn(D, width_at, bars, fc, 60.0, 29000.0, beta1), "ACI 318 rectangular stress block",
                        mn_k, "in-kips", 0.05))


def fig_sections(s, R, circ, rect, pipe):
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(6, 4.2))
    for stem, label in ((circ, "36 in drilled shaft"), (rect, "24 x 18 in rectangular pile"),
                        (pipe, "24 x 0.5 in steel pipe")):
        phi, m, _, mn = kavro_curve(R.plot(stem))
        ax.plot(phi * 1000, m, "-", label=f"{label} (Mn {mn:,.0f} in-kips)")
    ax.set_xlabel("curvature (rad/in x 1000)"); ax.set_ylabel("moment (in-kips)")
    ax.set_xlim(0, 0.5); ax.grid(True, lw=0.3); ax.legend(fontsize=8)
    _save(fig, "moment_curvature.png")
    s.figures.append(("moment_curvature.png", "Kavro's moment-curvature curves of the three sections."))
