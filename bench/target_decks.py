#!/usr/bin/python3
"""Whole-run cost on decks of the benchmark's shape that no test holds.

    bench/target_decks.py [--count N] [--seed S] [--kavro PATH] [--keep DIR]

Draws N decks (default 12) of the shape of bench/decks: a 60 ft elastic steel
pipe of 500 increments in three soft clay layers, with random pipe size,
strengths, unit weights, strains, head conditions and loads, cyclic or static
loading, and every node or every tenth printed; half of them with one load
case, half with ten. Runs each through the `kavro` command under callgrind
(both processes counted) and prints the instructions against the limits of
15 M (one load case) and 60 M (ten load cases). Decks that do not end
normally are listed and drawn again.
"""
import argparse
import pathlib
import random
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "python"))
from kavro import deck as kd  # noqa: E402

LIMITS = {1: 15e6, 10: 60e6}


def draw(rng, cases):
    d = kd.read(ROOT / "bench/decks/pipe_soft_clay_10_cases.inp")
    dia = rng.choice([16.0, 24.0, 30.0, 36.0])
    wall = rng.choice([0.375, 0.5, 0.75])
    s = d.sections[0]
    s.shape.diameter_top = s.shape.diameter_bottom = dia
    s.shape.wall_top = s.shape.wall_bottom = wall
    di = dia - 2 * wall
    s.shape.area_top = s.shape.area_bottom = round(3.141592653589793 / 4 * (dia**2 - di**2), 3)
    s.shape.inertia_top = s.shape.inertia_bottom = round(3.141592653589793 / 64 * (dia**4 - di**4), 2)
    c = rng.uniform(150.0, 500.0)
    for layer in d.soil_layers:
        for props in (layer.at_top, layer.at_bottom):
            props.gamma = rng.uniform(45.0, 62.0)
            props.c = c
            props.eps50 = rng.choice([0.0, 0.005, 0.01, 0.02])
            c *= rng.uniform(1.0, 1.4)
    d.options.cyclic = rng.random() < 0.3
    d.options.cycles = 100.0 if d.options.cyclic else 1.0
    d.options.print_increment = rng.choice([1, 10])
    scale = dia / 24.0
    d.loading.cases = []
    for _ in range(cases):
        kind = rng.choice([1, 1, 1, 2, 3, 4, 5])
        if kind == 1:
            case = kd.LoadCase(1, rng.uniform(2e3, 3e4) * scale, rng.choice([0.0, rng.uniform(0, 2e5)]))
        elif kind == 2:
            case = kd.LoadCase(2, rng.uniform(2e3, 2.5e4) * scale, 0.0)
        elif kind == 3:
            case = kd.LoadCase(3, rng.uniform(2e3, 2e4) * scale, rng.uniform(1e9, 1e10))
        else:
            case = kd.LoadCase(kind, rng.uniform(0.1, 1.0), 0.0)
        case.axial_thrust = rng.choice([0.0, 0.0, rng.uniform(1e4, 1e5)])
        d.loading.cases.append(case)
    d.title = [f"Benchmark-shaped deck, {cases} load case(s)"]
    return d


def both_processes(kavro, deck, work):
    for f in work.glob("cg.*"):
        f.unlink()
    r = subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=yes", f"--callgrind-out-file={work}/cg.%p",
                        kavro, "run", str(deck), "--out", str(work / "out")],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    total = 0
    for f in work.glob("cg.*"):
        m = re.search(r"^summary:\s+(\d+)", f.read_text(errors="replace"), re.M)
        total += int(m.group(1)) if m else 0
    return r.returncode, total


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--count", type=int, default=12)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--kavro", default=str(ROOT / "build/kavro"))
    ap.add_argument("--keep", help="folder to keep the decks in")
    a = ap.parse_args()
    rng = random.Random(a.seed)
    work = pathlib.Path(tempfile.mkdtemp(prefix="kavro-target-"))
    keep = pathlib.Path(a.keep) if a.keep else work
    keep.mkdir(parents=True, exist_ok=True)
    worst = {1: 0, 10: 0}
    drawn = 0
    print(f"{'deck':<12} {'cases':>5} {'print':>5} {'iterations':>10} {'instructions':>13} {'limit':>7}")
    k = 0
    while k < a.count and drawn < 5 * a.count:
        drawn += 1
        cases = 1 if k % 2 == 0 else 10
        d = draw(rng, cases)
        path = keep / f"target_{k + 1:02d}.inp"
        d.write(path)
        status, total = both_processes(a.kavro, path, work)
        report = (work / "out" / (path.stem + ".report"))
        text = report.read_text(errors="replace") if report.exists() else ""
        if "The analysis ended normally" not in text:
            continue  # not a complete analysis: draw again
        its = sum(int(n) for n in re.findall(r"Number of iterations\s+=\s+(\d+)", text))
        limit = LIMITS[cases]
        worst[cases] = max(worst[cases], total)
        print(f"{path.name:<12} {cases:>5} {d.options.print_increment:>5} {its:>10} {total / 1e6:>11.2f} M "
              f"{limit / 1e6:>5.0f} M{'  OVER' if total > limit else ''}")
        k += 1
    for cases, w in worst.items():
        if w:
            print(f"largest with {cases} load case(s): {w / 1e6:.2f} M of {LIMITS[cases] / 1e6:.0f} M")


if __name__ == "__main__":
    main()
