#!/usr/bin/env python3
"""Load sweep of a deck: every pile-head load (shear and moment of every load
case) scaled by 0.5, 0.525, ... 1.5 (41 runs by default), each run through
one or more builds of the `kavro` command. The sweep of
examples/drilled_shaft_soft_clay.inp is the one whose plain iteration
creeps at scattered load levels (the secant stiffness of the cracking
concrete section settles by about 1.3 % per iteration).

    /usr/bin/python3 bench/load_sweep.py [--deck DECK] [--steps 41]
        [--runs 5] [--callgrind] KAVRO [KAVRO...]

For every build: per run the status, the iterations of every load case
(from the runtime message file) and the median wall time of --runs runs;
then the totals (runs ending normally or with warnings, runs stopped,
iterations, wall time). With --callgrind also the instructions of every run
(valgrind --tool=callgrind, parent and engine process summed), which a busy
machine does not disturb.
"""
from __future__ import annotations

import argparse
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]


def scaled_decks(deck: Path, steps: int, out: Path) -> list[tuple[float, Path]]:
    lines = deck.read_text().splitlines()
    at = lines.index("LOADING")
    count = int(lines[at + 1].split()[0])
    decks = []
    for s in range(steps):
        f = 0.5 + s * (1.0 / (steps - 1)) if steps > 1 else 1.0
        new = list(lines)
        for k in range(count):
            p = new[at + 2 + k].split()
            p[2] = repr(float(p[2]) * f)
            p[3] = repr(float(p[3]) * f)
            new[at + 2 + k] = " ".join(p)
        path = out / f"x{f:.3f}.inp"
        path.write_text("\n".join(new) + "\n")
        decks.append((f, path))
    return decks


def iterations(messages: str) -> dict[int, int]:
    last: dict[int, int] = {}
    for case, it in re.findall(r"Analysis Case (\d+),\s+Iteration (\d+),", messages):
        last[int(case)] = int(it)
    return last


def instructions(kavro: str, deck: Path, out: Path) -> int:
    with tempfile.TemporaryDirectory() as cg:
        subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=yes",
                        f"--callgrind-out-file={cg}/cg.%p", kavro, "run", str(deck), "--out", str(out)],
                       capture_output=True)
        total = 0
        for f in Path(cg).glob("cg.*"):
            m = re.search(r"^summary:\s+(\d+)", f.read_text(errors="replace"), re.M)
            if m:
                total += int(m.group(1))
        return total


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("kavro", nargs="+", help="kavro command(s) to compare")
    ap.add_argument("--deck", default=str(ROOT / "examples" / "drilled_shaft_soft_clay.inp"))
    ap.add_argument("--steps", type=int, default=41)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--callgrind", action="store_true")
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        decks = scaled_decks(Path(a.deck), a.steps, work)
        for kavro in a.kavro:
            print(f"== {kavro}")
            ok = stopped = its = 0
            wall = 0.0
            instr = 0
            for f, deck in decks:
                out = work / "out"
                times = []
                for _ in range(max(1, a.runs)):
                    t0 = time.perf_counter()
                    r = subprocess.run([kavro, "run", str(deck), "--out", str(out)], capture_output=True, text=True)
                    times.append(time.perf_counter() - t0)
                t = statistics.median(times)
                status = re.search(r"\(status (-?\d+)\)", r.stdout)
                st = int(status.group(1)) if status else None
                it = iterations((out / (deck.stem + ".messages")).read_text())
                n_it = sum(it.values())
                ok += st is not None and st <= 0
                stopped += st is None or st > 0
                its += n_it
                wall += t
                line = f"x{f:.3f}  status {st!s:>5}  iterations {n_it:5d} {it}  {t * 1000:7.1f} ms"
                if a.callgrind:
                    n = instructions(kavro, deck, out)
                    instr += n
                    line += f"  {n / 1e6:8.1f} M instr"
                print(line)
            print(f"total: {ok} ended normally or with warnings, {stopped} stopped; "
                  f"{its} iterations ({its / len(decks):.1f} per run); "
                  f"{wall * 1000 / len(decks):.1f} ms per run (median of {a.runs})"
                  + (f"; {instr / len(decks) / 1e6:.1f} M instructions per run" if a.callgrind else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
