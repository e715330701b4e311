#!/usr/bin/env python3
"""Throughput of a study: N analyses of a 100-increment pile with one load
case, run with kavro.run_many on a local pool, against the time of the same
analysis inside one process (KGO called repeatedly through the shared
library, in a separate process started for the measurement).

    /usr/bin/python3 bench/study_bench.py [--runs 1000] [--workers 2]

Prints analyses per second (wall clock), CPU seconds per analysis of the
whole study (this process, its workers and every engine process), the same
two figures for one ``kavro run DECK... --jobs N`` call on every deck, the
in-process analysis time, and the overhead per analysis (study CPU time per
analysis minus the in-process time).
"""
from __future__ import annotations

import argparse
import os
import resource
import subprocess
import sys
import tempfile
import textwrap
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "python"))

import kavro  # noqa: E402

DECK = """KAVROP7
TITLE
Elastic steel pipe pile in soft clay, benchmark deck
24 in OD x 0.5 in wall, 60 ft, 100 increments, one load case
shear {shear} lbs at the head


OPTIONS
Units USCS
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     1
MaxIter 100
MaxDefl 100.0
Tolerance 1.0E-5
Increments 100
PrintSummaryOnly YES
PrintIncr 10
PrintPYCurves NO
ComputeInteraction NO
ComputePushover NO
ComputePileBuckling NO
SECTIONS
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
SOIL LAYERS
1
1 0.0 60.0
 50.0 400.0 0.020
 52.0 800.0 0.010
LOADING
1
1 1 {shear} 0.0 20000.0 1
0
END
"""


def deck(shear: float) -> str:
    return DECK.format(shear=f"{shear:.1f}")


def cpu_seconds() -> float:
    s = resource.getrusage(resource.RUSAGE_SELF)
    c = resource.getrusage(resource.RUSAGE_CHILDREN)
    return s.ru_utime + s.ru_stime + c.ru_utime + c.ru_stime


_IN_PROCESS = textwrap.dedent("""
    import ctypes, os, sys, time
    lib = ctypes.CDLL(sys.argv[1])
    lib.KGO.argtypes = [ctypes.c_int32]
    lib.KGO.restype = ctypes.c_int32
    os.chdir(sys.argv[2])
    n = int(sys.argv[3])
    lib.KGO(7003)
    t = time.perf_counter(); c = time.process_time()
    for _ in range(n):
        status = lib.KGO(7003)
    print(status, (time.perf_counter() - t) / n, (time.process_time() - c) / n)
""")


def in_process_time(n: int) -> tuple[float, float]:
    """Wall and CPU seconds of one KGO call on the benchmark deck, measured in
    a separate process that calls the shared library n times."""
    lib = ROOT / "build" / "libkavro.so"
    if not lib.exists():
        raise SystemExit(f"{lib} not found: build the engine first")
    with tempfile.TemporaryDirectory() as d:
        Path(d, "pile.inp").write_text(deck(10000.0))
        Path(d, "NAMES.DAT").write_text("pile.inp\npile.report\npile.plot\npile.messages\n")
        out = subprocess.run([sys.executable, "-c", _IN_PROCESS, str(lib), d, str(n)], capture_output=True,
                             text=True, check=True).stdout.split()
    if int(out[0]) != 0:
        raise SystemExit(f"the benchmark deck ended with status {out[0]}")
    return float(out[1]), float(out[2])


def command_jobs(cmd: str, decks, jobs: int) -> tuple[float, float, int]:
    """Wall and CPU seconds (the command and its engine processes) of one
    ``kavro run DECK... --jobs N`` call on every deck, and the decks that did
    not complete normally."""
    with tempfile.TemporaryDirectory() as d:
        paths = []
        for k, (_, text) in enumerate(decks):
            p = Path(d, f"d{k:05d}.inp")
            p.write_text(text)
            paths.append(str(p))
        c = resource.getrusage(resource.RUSAGE_CHILDREN)
        t0 = time.perf_counter()
        cp = subprocess.run([cmd, "run", *paths, "--out", str(Path(d, "out")), "--jobs", str(jobs)],
                            capture_output=True, text=True)
        wall = time.perf_counter() - t0
        c2 = resource.getrusage(resource.RUSAGE_CHILDREN)
    failed = len(decks) - cp.stdout.count("completed normally (status 0)")
    return wall, c2.ru_utime + c2.ru_stime - c.ru_utime - c.ru_stime, failed


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=1000)
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--kavro", help="the kavro command (default: found as kavro.run finds it)")
    args = ap.parse_args()
    cmd = args.kavro or kavro.find_kavro()

    decks = [({"shear": 5000.0 + 20.0 * k}, deck(5000.0 + 20.0 * k)) for k in range(args.runs)]
    wall1, cpu1 = in_process_time(200)

    kavro.run_many(decks[: 4 * args.workers], workers=args.workers, progress=False, kavro=cmd)  # warm caches
    c0, t0 = cpu_seconds(), time.perf_counter()
    results = kavro.run_many(decks, workers=args.workers, progress=False, kavro=cmd)
    wall, cpu = time.perf_counter() - t0, cpu_seconds() - c0
    failed = sum(not r.ok for r in results)
    per_cpu = cpu / args.runs
    jobs_wall, jobs_cpu, jobs_failed = command_jobs(cmd, decks, args.workers)
    print(f"command:                       {cmd} ({'several decks a call' if kavro.runner._runs_many_decks(cmd) else 'one deck a call'})")
    print(f"analyses:                      {args.runs} ({failed} not completed), {args.workers} workers, "
          f"{os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f}")
    print(f"run_many throughput:           {args.runs / wall:.0f} analyses/s ({wall:.2f} s wall)")
    print(f"CPU per analysis (all procs):  {per_cpu * 1e3:.2f} ms -> {args.workers / per_cpu:.0f} analyses/s "
          f"on {args.workers} idle cores")
    print(f"kavro run --jobs {args.workers}:            {args.runs / jobs_wall:.0f} analyses/s ({jobs_wall:.2f} s wall), "
          f"{jobs_cpu / args.runs * 1e3:.2f} ms CPU per analysis ({jobs_failed} not completed)")
    print(f"in-process KGO call:           {wall1 * 1e3:.2f} ms wall, {cpu1 * 1e3:.2f} ms CPU")
    print(f"overhead per analysis:         {(per_cpu - cpu1) * 1e3:.2f} ms CPU "
          f"({(per_cpu - cpu1) / cpu1:.1f} x the analysis)")
    return 1 if failed or jobs_failed else 0


if __name__ == "__main__":
    sys.exit(main())
