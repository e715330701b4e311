"""Section of the verification document: 7. Pile groups.

The references of this section share no code with the engine's group
analysis: the linear group is assembled from the closed-form head stiffnesses
of the beam on elastic foundation (reference.bef_solution), the hand formulas
are written out, and the nonlinear cap is solved here by its own Newton
iteration on single-pile `kavro run` analyses (load type 5 for a fixed head,
4 for a pinned one)."""
from __future__ import annotations

import json

from .common import *  # noqa: F401,F403
from .reference import *  # noqa: F401,F403
from .linear import PIPE24, ES_SUBGRADE

# The soil of the nonlinear piles: soft clay over sand, an 18 in steel pipe, 50 ft.
PIPE18 = dict(E=29000000.0, D=18.0, A=27.4889357189, I=1053.16984973)
CLAY_OVER_SAND = "2\n1 0.0 12.0\n 50.0 400.0 0.01\n 55.0 700.0 0.01\n6 12.0 60.0\n 62.0 34.0 0.0\n 64.0 36.0 0.0"


def cap_forces(piles, U):
    """The forces the piles put on the cap (horizontal, vertical, moment about
    x = 0) for cap displacements U = (u, w, theta), x in ft, moments in in-lb.
    Each pile is a dict: x, batter (degrees), k, and head(y, slope) giving its
    head shear and head moment."""
    u, w, t = U
    F = np.zeros(3)
    for p in piles:
        b = math.radians(p.get("batter", 0.0))
        xi = 12.0 * p["x"]
        a = -math.sin(b) * u + math.cos(b) * (w + xi * t)
        y = math.cos(b) * u + math.sin(b) * (w + xi * t)
        P = p["k"] * a
        V, M = p["head"](y, -t)
        vert = math.cos(b) * P + math.sin(b) * V
        F += [-math.sin(b) * P + math.cos(b) * V, vert, xi * vert + M]
    return F


def hetenyi_head(EI, k, L, fixed):
    """Head shear and moment of the elastic pile of length L (in) for a head
    deflection y and slope s (deflection and zero moment when pinned), from the
    closed-form beam on elastic foundation."""
    if fixed:
        cols = [bef_solution(EI, k, L, 5, *unit, [0.0]) for unit in ((1.0, 0.0), (0.0, 1.0))]
        K = np.array([[c[3][0], c[2][0]] for c in cols]).T      # rows: V, M; columns: y, slope
        return lambda y, s: tuple(K @ [y, s])
    c = bef_solution(EI, k, L, 4, 1.0, 0.0, [0.0])
    return lambda y, s: (c[3][0] * y, 0.0)


def run_group(kavro, folder: Path, name, piles, loads):
    folder.mkdir(parents=True, exist_ok=True)
    desc = {"units": "US", "piles": piles, "loads": loads}
    (folder / f"{name}.json").write_text(json.dumps(desc, indent=1))
    cp = subprocess.run([kavro, "group", str(folder / f"{name}.json"), "--out", str(folder)],
                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
    path = folder / f"{name}.group.json"
    if not path.exists():
        raise RuntimeError(f"kavro group {name}: status {cp.returncode}: {cp.stderr.strip()}")
    return json.loads(path.read_text())


class SinglePileCap:
    """The cap of vertical piles solved on single-pile runs: every evaluation of
    the pile forces is one `kavro run` of a deck with one load case per pile
    (type 5: head deflection and slope; type 4: deflection and zero moment),
    the pile's axial force k (w + x theta) as its thrust; Newton's method on
    (u, w, theta) with a Jacobian by central differences of the whole residual."""

    def __init__(self, kavro, work: Path, deck_of, piles, fixed):
        self.kavro, self.work, self.deck_of, self.piles, self.fixed = kavro, work, deck_of, piles, fixed
        self.runs = 0
        work.mkdir(parents=True, exist_ok=True)

    def forces(self, Us):
        cases = []
        for U in Us:
            u, w, t = U
            for p in self.piles:
                P = p["k"] * (w + 12.0 * p["x"] * t)
                cases.append((5, u, -t, P) if self.fixed else (4, u, 0.0, P))
        self.runs += 1
        stem = f"cap{self.runs:03d}"
        (self.work / f"{stem}.inp").write_text(self.deck_of(loading_block(cases)))
        subprocess.run([self.kavro, "run", str(self.work / f"{stem}.inp"), "--out", str(self.work)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                       env=dict(os.environ, SOURCE_DATE_EPOCH="0"))
        pd_ = parse_plot_file(self.work / f"{stem}.plot")
        shear = pd_.head["head_shear"].to_numpy()
        out, i = [], 0
        for U in Us:
            F = np.zeros(3)
            for p, (_, _, _, P) in zip(self.piles, cases[i:i + len(self.piles)]):
                M = float(pd_.cases[i].profile["moment"].iloc[0]) if self.fixed else 0.0
                F += [shear[i], P, 12.0 * p["x"] * P + M]
                i += 1
            out.append(F)
        return out

    def solve(self, F, steps=(1e-3, 1e-3, 1e-5), iterations=12):
        F = np.asarray(F, float)
        U = np.zeros(3)
        for it in range(iterations):
            D = np.diag(steps)
            vals = self.forces([U] + [U + d for d in D] + [U - d for d in D])
            R = F - vals[0]
            J = np.column_stack([(vals[1 + j] - vals[4 + j]) / (2 * steps[j]) for j in range(3)])
            dU = np.linalg.solve(J, R)
            U = U + dU
            if np.all(np.abs(dU) <= 1e-9 + 1e-7 * np.abs(U)):
                break
        return U, self.forces([U])[0], it + 1


def section7(R: Runner):
    s = Section(
        "7. Pile groups",
        "`kavro group` (the plane group under a rigid cap, docs/groups.md) is run on group descriptions "
        "written here, whose piles are the decks listed in the tables; the references share no code with "
        "the group analysis (module `groups` of the verification package, `scripts/verification/groups.py`). "
        "(a) A linear group: the 24 in elastic pipe of section 1, 100 ft long (βL = 11.4) in the elastic "
        "subgrade of 100 pci, 400 increments, linear axial springs; four piles (fixed at x = −6 ft, pinned at "
        "−2 ft, fixed with batter 10° at 3 ft, pinned with batter −15° at 7 ft; springs 500,000, 300,000, "
        "400,000 and 600,000 lb/in) under two load cases, against the exact assembly of the piles' head "
        "stiffnesses from Hetenyi's closed-form finite beam (the same functions as section 1) and the axial "
        "springs through the cap's rigid-body map; the piles' axial forces, shears and moments are compared "
        "as the largest difference relative to the largest of their kind (tolerance 0.5 %, the "
        "finite-difference error of the piles). The closed form carries no axial force, while each pile "
        "of the group is analysed with its axial force as thrust (P-delta), so the loads keep the axial "
        "forces below 35 kips, where that effect stays near 0.1 %; with 800 kips of vertical load the "
        "head shears differed from the closed form by up to 1.2 %, which is that effect, not a fault. (b) Symmetric groups of the 18 in pipe in soft clay over sand "
        "(nonlinear p-y curves): four pinned vertical piles at ±2.5 and ±7.5 ft under a horizontal load carry "
        "a quarter of it each, and a mirrored bent (fixed heads, the outer piles battered ±10°) under a "
        "vertical load carries mirrored forces while the cap neither slides nor turns (tolerances from the "
        "group's convergence test, 1E-4 of the force scale). (c) Pure vertical load and pure moment on three "
        "pinned vertical piles of unequal springs at unequal positions: w = (V·S2 − M·S1)/D and "
        "θ = (M·S0 − V·S1)/D with S0 = Σk, S1 = Σk·x, S2 = Σk·x², D = S0·S2 − S1², and the pile forces "
        "k·(w + x·θ). (d) Fixed and pinned groups of three vertical 18 in pipes in soft clay over sand "
        "(x = −6, 0 and 6 ft, springs 300,000, 600,000 and 450,000 lb/in) under H = 30 kips, V = 150 kips and "
        "M = 1,500,000 in-lb, against a cap solution written here (`SinglePileCap`): its own Newton iteration "
        "on (u, w, θ) with a Jacobian by central differences of the whole residual, every evaluation one "
        "`kavro run` of a deck with one load case per pile, load type 5 (head deflection u and slope −θ) for "
        "a fixed head or 4 (deflection u, zero moment) for a pinned one, with the pile's axial force "
        "k·(w + x·θ) as its thrust; tolerance 1 %. No published full-scale or centrifuge test of a pile group "
        "is reproduced: none was found with its data in a form that can be cited and typed in. Units: lb, in, "
        "rad.",
    )
    EI, k = PIPE24["E"] * PIPE24["I"], ES_SUBGRADE * PIPE24["D"]
    L = 100.0
    lin = R.add("group_elastic_pipe", deck_text(
        "Elastic 24 in pipe, 100 ft, elastic subgrade 100 pci: a pile of the linear groups",
        elastic_section(L, **PIPE24), f"1\n13 0.0 {L + 10.0}\n 60.0 {ES_SUBGRADE}\n 60.0 {ES_SUBGRADE}",
        loading_block([(1, 10000.0, 0.0, 0.0)]), increments=400, tolerance="1.0E-9"))
    clay_deck = lambda loading: deck_text(
        "Steel pipe 18 in, 50 ft, soft clay over sand: a pile of the nonlinear groups",
        elastic_section(50.0, **PIPE18), CLAY_OVER_SAND, loading)
    clay = R.add("group_clay_pipe", clay_deck(loading_block([(1, 10000.0, 0.0, 0.0)])))

    def finish():
        work = R.work / "groups"
        lin_path, clay_path = str(R.deck_dir / f"{lin}.inp"), str(R.deck_dir / f"{clay}.inp")

        # (a) the linear group against the exact assembly
        layout = [(-6.0, 0.0, "fixed", 5.0e5), (-2.0, 0.0, "pinned", 3.0e5), (3.0, 10.0, "fixed", 4.0e5),
                  (7.0, -15.0, "pinned", 6.0e5)]
        loads = [("a", 50000.0, 60000.0, 1.0e6), ("b", -30000.0, 40000.0, -1.5e6)]
        g = run_group(R.kavro, work, "linear", [
            {"deck": lin_path, "x": x, "batter": b, "head": h, "axial": {"stiffness": ka}} for x, b, h, ka in layout],
            [{"name": n, "horizontal": H, "vertical": V, "moment": M} for n, H, V, M in loads])
        piles = [dict(x=x, batter=b, k=ka, head=hetenyi_head(EI, k, 12.0 * L, h == "fixed"))
                 for x, b, h, ka in layout]
        K = np.column_stack([cap_forces(piles, e) for e in np.eye(3)])
        src = "exact assembly of Hetenyi head stiffnesses"
        for (n, H, V, M), gl in zip(loads, g["loads"]):
            U = np.linalg.solve(K, [H, V, M])
            for j, (key, unit) in enumerate((("horizontal", "in"), ("vertical", "in"), ("rotation", "rad"))):
                s.cases.append(Case(f"7-linear-{n}-{key[0]}", f"load case {n}: cap {key} displacement"
                                    if j < 2 else f"load case {n}: cap rotation", lin, U[j], src,
                                    gl["cap"][key], unit, 0.005))
            ref = {"axial_force": [], "head_shear": [], "head_moment": []}
            for p in piles:
                b = math.radians(p["batter"])
                xi = 12.0 * p["x"]
                a = -math.sin(b) * U[0] + math.cos(b) * (U[1] + xi * U[2])
                y = math.cos(b) * U[0] + math.sin(b) * (U[1] + xi * U[2])
                Vh, Mh = p["head"](y, -U[2])
                ref["axial_force"].append(p["k"] * a); ref["head_shear"].append(Vh); ref["head_moment"].append(Mh)
            for key, what in (("axial_force", "axial forces"), ("head_shear", "head shears"),
                              ("head_moment", "head moments")):
                r = np.array(ref[key]); v = np.array([pl[key] for pl in gl["piles"]])
                s.cases.append(Case(f"7-linear-{n}-{key.split('_')[-1]}", f"load case {n}: largest difference "
                                    f"of the piles' {what}, relative to the largest", lin, 0.0, src,
                                    float(np.max(np.abs(v - r)) / np.max(np.abs(r))), "", 0.005, rel=False))

        # (b) symmetric groups
        H = 40000.0
        g = run_group(R.kavro, work, "four_pinned", [
            {"deck": clay_path, "x": x, "head": "pinned", "axial": {"stiffness": 4.5e5}} for x in (-7.5, -2.5, 2.5, 7.5)],
            [{"name": "push", "horizontal": H, "vertical": 200000.0}])
        sh = np.array([p["head_shear"] for p in g["loads"][0]["piles"]])
        s.cases.append(Case("7-sym-pinned-shares", "four pinned piles, H = 40 kips: largest difference of a "
                            "head shear from H/4, relative to H/4", clay, 0.0, "symmetry",
                            float(np.max(np.abs(sh - H / 4)) / (H / 4)), "", 1e-4, rel=False))
        g = run_group(R.kavro, work, "mirrored_bent", [
            {"deck": clay_path, "x": x, "batter": b, "head": "fixed", "axial": {"stiffness": 4.5e5}}
            for x, b in ((-7.5, -10.0), (-2.5, 0.0), (2.5, 0.0), (7.5, 10.0))],
            [{"name": "dead", "vertical": 400000.0}])
        gl = g["loads"][0]
        pl = gl["piles"]
        s.cases.append(Case("7-sym-bent-u", "mirrored bent, V = 400 kips: cap horizontal displacement", clay, 0.0,
                            "symmetry", gl["cap"]["horizontal"], "in", 1e-4, rel=False))
        s.cases.append(Case("7-sym-bent-rot", "mirrored bent: cap rotation", clay, 0.0, "symmetry",
                            gl["cap"]["rotation"], "rad", 1e-6, rel=False))
        V0, Lc = 400000.0, 90.0       # the force scale (the applied load) and the length scale (largest |x|, in)
        for key, what, sign, scale in (("axial_force", "axial forces equal", -1, V0),
                                       ("head_shear", "head shears opposite", 1, V0),
                                       ("head_moment", "head moments opposite", 1, V0 * Lc)):
            dev = max(abs(pl[i][key] + sign * pl[3 - i][key]) for i in (0, 1)) / scale
            s.cases.append(Case(f"7-sym-bent-{key.split('_')[-1]}", f"mirrored bent: {what} (largest difference, "
                                + ("relative to V)" if scale == V0 else "relative to V·90 in)"), clay, 0.0,
                                "symmetry", dev, "", 1e-4, rel=False))

        # (c) pure vertical load and pure moment
        trio = [(-5.0, 3.0e5), (1.0, 6.0e5), (8.0, 4.5e5)]
        S0 = sum(ka for _, ka in trio)
        S1 = sum(ka * 12.0 * x for x, ka in trio)
        S2 = sum(ka * (12.0 * x) ** 2 for x, ka in trio)
        D = S0 * S2 - S1 ** 2
        hand_loads = [("vertical", 300000.0, 0.0), ("moment", 0.0, 4.0e6)]
        g = run_group(R.kavro, work, "hand", [
            {"deck": lin_path, "x": x, "head": "pinned", "axial": {"stiffness": ka}} for x, ka in trio],
            [{"name": n, "vertical": V, "moment": M} for n, V, M in hand_loads])
        for (n, V, M), gl in zip(hand_loads, g["loads"]):
            w, t = (V * S2 - M * S1) / D, (M * S0 - V * S1) / D
            s.cases.append(Case(f"7-hand-{n}-w", f"pure {n}: cap settlement w", lin, w, "hand formula",
                                gl["cap"]["vertical"], "in", 1e-6))
            s.cases.append(Case(f"7-hand-{n}-rot", f"pure {n}: cap rotation θ", lin, t, "hand formula",
                                gl["cap"]["rotation"], "rad", 1e-6))
            r = np.array([ka * (w + 12.0 * x * t) for x, ka in trio])
            v = np.array([p["axial_force"] for p in gl["piles"]])
            s.cases.append(Case(f"7-hand-{n}-P", f"pure {n}: largest difference of the axial forces k·(w + x·θ), "
                                "relative to the largest", lin, 0.0, "hand formula",
                                float(np.max(np.abs(v - r)) / np.max(np.abs(r))), "", 1e-6, rel=False))

        # (d) fixed and pinned groups against the cap solved on single-pile runs
        trio = [(-6.0, 3.0e5), (0.0, 6.0e5), (6.0, 4.5e5)]
        F = (30000.0, 150000.0, 1.5e6)
        for head in ("fixed", "pinned"):
            g = run_group(R.kavro, work, f"indep_{head}", [
                {"deck": clay_path, "x": x, "head": head, "axial": {"stiffness": ka}} for x, ka in trio],
                [{"name": "push", "horizontal": F[0], "vertical": F[1], "moment": F[2]}])
            cap = SinglePileCap(R.kavro, work / f"single_{head}", clay_deck,
                                [dict(x=x, k=ka) for x, ka in trio], head == "fixed")
            U, Fu, its = cap.solve(F)
            gl = g["loads"][0]
            src = f"cap on single-pile runs ({its} Newton steps)"
            for j, (key, unit) in enumerate((("horizontal", "in"), ("vertical", "in"), ("rotation", "rad"))):
                s.cases.append(Case(f"7-indep-{head}-{key[0]}", f"{head} heads: cap {key}"
                                    + (" displacement" if j < 2 else ""), clay, U[j], src, gl["cap"][key], unit, 0.01))
    return s, finish
