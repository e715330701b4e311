#!/usr/bin/env python3
"""Battery of load sweeps for the accelerated continuation of the load-case
iteration: piles in stiff clay (with and without free water), a nonlinear
steel pipe (yield 50 ksi) in soft and in stiff clay, and the drilled shaft of
examples/drilled_shaft_soft_clay.inp, at load levels up to near collapse.

    /usr/bin/python3 bench/accel_battery.py [--maxiter 100 200] [--only NAME]
        [--callgrind] [--verbose] KAVRO [KAVRO...]

Every run is one load case of one deck. The reference is the first build
with MaxIter 1000: a case counts as converging plainly in 1,000 iterations
when it ends with 1,000 iterations or fewer (no accelerated continuation).
Then, for every MaxIter and every build: does MaxIter plain plus up to
MaxIter accelerated iterations converge, in how many iterations, and how far
are the head deflection and the maximum moment from the reference (per
cent)? The totals line counts the cases that the reference converges, the
ones the build converges too, and the ones within 1 % of the reference in
both figures; the stopped ones are listed with the iterations the plain
iteration needed. With --callgrind, the instructions of all runs of each
build and MaxIter (valgrind --tool=callgrind) are summed.
"""
from __future__ import annotations

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]

OPTIONS = """OPTIONS
Units USCS
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     1
MaxIter {maxiter}
MaxDefl 100.0
Tolerance 1e-05
Increments {increments}
PrintSummaryOnly YES
PrintIncr 10
PrintPYCurves NO
ComputeInteraction NO
ComputePushover NO
ComputePileBuckling NO
"""

ELASTIC_PIPE = """SECTIONS
1
1
11
60.0
3
29000000.0
24.0
24.0
0.5
0.5
36.914
36.914
2549.35
2549.35
"""

STEEL_PIPE_50KSI = """SECTIONS
1
1
4
60.0
24.0
0.5
50000.0
29000000.0
"""

STIFF_CLAY_FREE_WATER = """SOIL LAYERS
3
2 0.0 15.0
110.0 1500.0 0.007 0.0
112.0 1800.0 0.006 0.0
2 15.0 35.0
110.0 2000.0 0.007 0.0
112.0 2300.0 0.006 0.0
2 35.0 70.0
110.0 2500.0 0.007 0.0
112.0 2800.0 0.006 0.0
"""

STIFF_CLAY_NO_WATER = """SOIL LAYERS
3
3 0.0 15.0
120.0 1500.0 0.007
122.0 1800.0 0.006
3 15.0 35.0
120.0 2000.0 0.007
122.0 2300.0 0.006
3 35.0 70.0
125.0 2500.0 0.006
125.0 2800.0 0.005
"""

SOFT_CLAY = """SOIL LAYERS
2
1 0.0 30.0
 110.0 300.0 0.020
 50.0 900.0 0.010
1 30.0 70.0
 55.0 900.0 0.010
 60.0 1500.0 0.007
"""


def kips(*ranges: tuple[float, float, float]) -> list[float]:
    out: list[float] = []
    for a, b, s in ranges:
        v = a
        while v <= b + 1e-9:
            out.append(round(v * 1000.0, 3))
            v += s
    return sorted(set(out))


def pipe_deck(section: str, soil: str, increments: int):
    def make(maxiter: int, load: float) -> str:
        return ("KAVROP7\nTITLE\nAccelerated-continuation battery\n\n\n\n\n"
                + OPTIONS.format(maxiter=maxiter, increments=increments) + section + soil
                + f"LOADING\n1\n1 1 {load!r} 0.0 0.0 1\n0\nEND\n")
    return make


def shaft_deck(case: int):
    lines = (ROOT / "examples" / "drilled_shaft_soft_clay.inp").read_text().splitlines()
    at = lines.index("LOADING")
    base = lines[at + 1 + case].split()

    def make(maxiter: int, factor: float) -> str:
        new = [ln for ln in lines[:at]]
        new = [("MaxIter " + str(maxiter)) if ln.startswith("MaxIter") else ln for ln in new]
        new = ["PrintSummaryOnly YES" if ln.startswith("PrintSummaryOnly") else ln for ln in new]
        p = list(base)
        p[0] = "1"
        p[2] = repr(float(p[2]) * factor)
        p[3] = repr(float(p[3]) * factor)
        return "\n".join(new + ["LOADING", "1", " ".join(p), "0", "END"]) + "\n"
    return make


# name -> (deck maker, load levels)
DECKS = {
    "elastic_pipe_stiff_clay_free_water": (pipe_deck(ELASTIC_PIPE, STIFF_CLAY_FREE_WATER, 100),
                                           kips((20, 80, 20), (82, 110, 2), (98.5, 101, 0.5))),
    "elastic_pipe_stiff_clay_no_water": (pipe_deck(ELASTIC_PIPE, STIFF_CLAY_NO_WATER, 100),
                                         kips((20, 160, 20), (165, 260, 5))),
    "steel_pipe_50ksi_soft_clay": (pipe_deck(STEEL_PIPE_50KSI, SOFT_CLAY, 100),
                                   kips((10, 60, 10), (62, 100, 2))),
    "steel_pipe_50ksi_stiff_clay_free_water": (pipe_deck(STEEL_PIPE_50KSI, STIFF_CLAY_FREE_WATER, 100),
                                               kips((20, 80, 20), (82, 110, 2), (98.5, 101, 0.5))),
    "elastic_pipe_stiff_clay_free_water_500": (pipe_deck(ELASTIC_PIPE, STIFF_CLAY_FREE_WATER, 500),
                                               kips((20, 80, 20), (84, 108, 4), (98, 102, 1))),
}
for _c in (1, 2, 3):
    DECKS[f"drilled_shaft_case{_c}"] = (shaft_deck(_c), [round(0.5 + s * 0.025, 4) for s in range(41)])


def run(kavro: str, text: str, work: Path, callgrind: bool = False) -> dict:
    deck = work / "d.inp"
    deck.write_text(text)
    out = work / "out"
    cmd = [kavro, "run", str(deck), "--out", str(out)]
    instr = 0
    if callgrind:
        with tempfile.TemporaryDirectory() as cg:
            r = subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=yes",
                                f"--callgrind-out-file={cg}/cg.%p"] + cmd, capture_output=True, text=True)
            for f in Path(cg).glob("cg.*"):
                m = re.search(r"^summary:\s+(\d+)", f.read_text(errors="replace"), re.M)
                if m:
                    instr += int(m.group(1))
    else:
        r = subprocess.run(cmd, capture_output=True, text=True)
    m = re.search(r"\(status (-?\d+)\)", r.stdout)
    st = int(m.group(1)) if m else None
    rep_path = out / "d.report"
    rep = rep_path.read_text(errors="replace") if rep_path.exists() else ""
    msg_path = out / "d.messages"
    msgs = msg_path.read_text(errors="replace") if msg_path.exists() else ""
    its = [int(x) for x in re.findall(r"Analysis Case \d+,\s+Iteration (\d+),", msgs)]
    # The summary table: case, type, condition 1 and 2, thrust, head
    # deflection, maximum moment, maximum shear, head rotation.
    row = re.search(r"^\s*1\s+\d\s+\S+ =\s*\S+\s+\S+ =\s*\S+\s+\S+\s+(\S+)\s+(\S+)", rep, re.M)
    ok = st is not None and st <= 0 and row is not None
    return {"status": st, "ok": ok, "it": its[-1] if its else 0,
            "y": float(row.group(1)) if ok else None, "M": float(row.group(2)) if ok else None, "instr": instr}


def rel(a: float | None, b: float | None) -> float:
    if a is None or b is None:
        return float("inf")
    s = max(abs(b), 1e-300)
    return abs(a - b) / s * 100.0


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("kavro", nargs="+")
    ap.add_argument("--maxiter", type=int, nargs="+", default=[100, 200])
    ap.add_argument("--only", default="")
    ap.add_argument("--callgrind", action="store_true")
    ap.add_argument("--verbose", action="store_true")
    a = ap.parse_args()
    decks = {k: v for k, v in DECKS.items() if a.only in k}
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        (work / "out").mkdir()
        refs = {}
        for name, (make, loads) in decks.items():
            for load in loads:
                r = run(a.kavro[0], make(1000, load), work)
                plain = r["ok"] and r["it"] <= 1000
                refs[(name, load)] = r if plain else None
        n_ref = sum(r is not None for r in refs.values())
        print(f"cases: {len(refs)}; converging in 1,000 plain iterations: {n_ref}")
        if a.verbose:
            for (name, load), r in refs.items():
                print(f"  ref {name} {load}: " + (f"{r['it']} it, y {r['y']}, M {r['M']}" if r else "no plain convergence"))
        for maxiter in a.maxiter:
            for kavro in a.kavro:
                conv = within = extra = instr = its = 0
                worst = 0.0
                failed = []
                for name, (make, loads) in decks.items():
                    for load in loads:
                        ref = refs[(name, load)]
                        r = run(kavro, make(maxiter, load), work, a.callgrind)
                        instr += r["instr"]
                        its += r["it"]
                        if ref is None:
                            if r["ok"]:
                                extra += 1
                            continue
                        if not r["ok"]:
                            failed.append(f"{name} {load:g}: plain needs {ref['it']}, status {r['status']}")
                            continue
                        conv += 1
                        d = max(rel(r["y"], ref["y"]), rel(r["M"], ref["M"]))
                        worst = max(worst, d)
                        within += d <= 1.0
                        if a.verbose or d > 1.0:
                            print(f"  {name} {load:g}: {r['it']} it (plain {ref['it']}), "
                                  f"dy {rel(r['y'], ref['y']):.3f} %, dM {rel(r['M'], ref['M']):.3f} %")
                print(f"MaxIter {maxiter} {kavro}: {conv}/{n_ref} converge, {within} within 1 % "
                      f"(worst {worst:.3f} %); {extra} converge that 1,000 plain do not; {its} iterations in all"
                      + (f"; {instr / 1e6:.1f} M instructions" if a.callgrind else ""))
                for f in failed:
                    print("  stopped: " + f)
    return 0


if __name__ == "__main__":
    sys.exit(main())
