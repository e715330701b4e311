#!/usr/bin/env python3
"""CPU cost of a study: N analyses of a 100-increment pile with one load
case, on each study path, against the same analysis called in one process.

    /usr/bin/python3 bench/study_bench.py [--runs 1000] [--workers 2] [--rounds 3] [--no-dask]

Measured in one run, as CPU seconds per analysis over every process of the
path (the caller, its workers and every engine process; CPU time is steadier
than wall time on a shared machine):

  in-process KGO call   KGO called deck after deck in one process (through
                        the shared library), its files in a folder on disk
                        (the system's temporary folder) and, the second
                        figure, on the memory file system /dev/shm;
  run_many, local pool  kavro.run_many(decks, workers=N);
  run_many, Dask        kavro.run_many(decks, executor=...) on a local Dask
                        cluster of N single-threaded worker processes (CPU of
                        the cluster's processes sampled before and after);
  kavro run --jobs N    one command on every deck, outputs in a folder on disk.

Each path is given as a ratio to the in-process call on disk (the reference
of the study-speed target: at most 1.25) and to the call on /dev/shm.  The
machine's speed drifts by a fifth from one minute to the next, so the paths
are measured in rounds (--rounds, default 3): in each round every path is
measured between two measurements of the in-process call, and its ratios are
to the mean of those two; each figure is the median over the rounds.

What a run_many figure counts: the analyses, the worker processes, handing
every run's results back to the caller (the plot file's numbers, read once
by the engine process; over Dask: the tasks, their scheduling and the
transfer of the numbers) and one Result per run, whose tables are built
from those numbers when first asked for.  The "+ summarize" line adds
kavro.summarize() of the whole study, which builds every run's tables (the
pile-head summary of each load case): the cost of a study that reads one
table of every run.
"""
from __future__ import annotations

import argparse
import contextlib
import os
import resource
import statistics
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


def in_process_time(n: int, folder: str | None = None) -> tuple[float, float]:
    """Wall and CPU seconds of one KGO call on the benchmark deck, measured in
    a separate process that calls the shared library n times, its files in a
    new folder under ``folder`` (default: the system's temporary folder)."""
    lib = ROOT / "build" / "libkavro.so"
    if not lib.exists():
        raise SystemExit(f"{lib} not found: build the engine first")
    with tempfile.TemporaryDirectory(dir=folder) as d:
        Path(d, "pile.inp").write_text(deck(10000.0))
        Path(d, "NAMES.DAT").write_text("pile.inp\npile.report\npile.plot\npile.messages\n")
        out = subprocess.run([sys.executable, "-c", _IN_PROCESS, str(lib), d, str(n)], capture_output=True,
                             text=True, check=True).stdout.split()
    if int(out[0]) != 0:
        raise SystemExit(f"the benchmark deck ended with status {out[0]}")
    return float(out[1]), float(out[2])


def tree_cpu(pid: int) -> float:
    """CPU seconds of a process and every live descendant (with what their
    ended children used)."""
    import psutil

    total = 0.0
    try:
        root = psutil.Process(pid)
        procs = [root, *root.children(recursive=True)]
    except psutil.Error:
        return 0.0
    for p in procs:
        try:
            c = p.cpu_times()
            total += c.user + c.system + c.children_user + c.children_system
        except psutil.Error:
            pass
    return total


def dask_executor(stack: contextlib.ExitStack, workers: int):
    """An executor on a local Dask cluster of single-threaded worker
    processes (closed with ``stack``); None when dask.distributed is not
    installed."""
    try:
        import distributed
    except ImportError:
        return None
    os.environ["PYTHONPATH"] = str(ROOT / "python") + os.pathsep + os.environ.get("PYTHONPATH", "")
    cluster = stack.enter_context(distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                                           dashboard_address=None, silence_logs=40))
    return stack.enter_context(distributed.Client(cluster)).get_executor()


def study(decks, cmd: str, **how) -> tuple[float, float, int, float, float]:
    """Wall and CPU seconds of run_many (every process of the path), the runs
    not completed, and wall and CPU seconds with summarize of its Results."""
    dask = "executor" in how
    cpu = (lambda: tree_cpu(os.getpid())) if dask else cpu_seconds
    c0, t0 = cpu(), time.perf_counter()
    results = kavro.run_many(decks, kavro=cmd, progress=False, **how)
    wall, c1 = time.perf_counter() - t0, cpu()
    kavro.summarize(results)
    return wall, c1 - c0, sum(not r.ok for r in results), time.perf_counter() - t0, cpu() - c0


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
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--no-dask", action="store_true", help="leave out the Dask cluster")
    ap.add_argument("--kavro", help="the kavro command (default: found as kavro.run finds it)")
    args = ap.parse_args()
    cmd = args.kavro or kavro.find_kavro()
    n = args.runs

    decks = [({"shear": 5000.0 + 20.0 * k}, deck(5000.0 + 20.0 * k)) for k in range(n)]
    rounds = []
    with contextlib.ExitStack() as stack:
        dask = None if args.no_dask else dask_executor(stack, args.workers)
        kavro.run_many(decks[: 4 * args.workers], workers=args.workers, progress=False, kavro=cmd)  # warm caches
        if dask is not None:
            kavro.run_many(decks[: 8 * args.workers], executor=dask, kavro=cmd, progress=False)  # workers started
        paths = [("pool", lambda: study(decks, cmd, workers=args.workers))]
        if dask is not None:
            paths.append(("dask", lambda: study(decks, cmd, executor=dask)))
        paths.append(("jobs", lambda: command_jobs(cmd, decks, args.workers)))

        def reference():
            return (in_process_time(n)[1],
                    in_process_time(n, "/dev/shm")[1] if os.path.isdir("/dev/shm") else float("nan"))

        for _ in range(args.rounds):
            # Each path between two measurements of the in-process call, its
            # reference the mean of the two (the machine's speed drifts).
            m, refs = {}, [reference()]
            for key, run in paths:
                m[key] = run()
                refs.append(reference())
                m[key + " ref"] = tuple((a + b) / 2 for a, b in zip(refs[-2], refs[-1]))
            m["disk"] = statistics.mean(r[0] for r in refs)
            m["shm"] = statistics.mean(r[1] for r in refs)
            rounds.append(m)

    med = statistics.median
    disk, shm = med(m["disk"] for m in rounds), med(m["shm"] for m in rounds)

    def line(name, key, summarized=False):
        w, c = (3, 4) if summarized else (0, 1)
        per = med(m[key][c] / n for m in rounds)
        to_disk = [m[key][c] / n / m[key + " ref"][0] for m in rounds]
        to_shm = med(m[key][c] / n / m[key + " ref"][1] for m in rounds)
        wall = med(m[key][w] for m in rounds)
        bad = max(m[key][2] for m in rounds)
        print(f"{name:<24} {per * 1e3:6.3f} ms CPU/analysis  {med(to_disk):5.2f} x disk  {to_shm:5.2f} x /dev/shm  "
              f"{n / wall:6.0f} analyses/s  ({bad} not completed)  rounds: "
              + " ".join(f"{r:.2f}" for r in to_disk))

    print(f"command: {cmd}; {n} analyses, {args.workers} workers, {os.cpu_count()} cores, "
          f"load average {os.getloadavg()[0]:.1f}; medians of {args.rounds} rounds")
    print(f"{'in-process KGO call':<24} {disk * 1e3:6.3f} ms CPU/analysis (files on disk), "
          f"{shm * 1e3:.3f} ms (files on /dev/shm); rounds: "
          + " ".join(f"{m['disk'] * 1e3:.3f}/{m['shm'] * 1e3:.3f}" for m in rounds))
    line("run_many, local pool", "pool")
    line("  + summarize", "pool", True)
    if "dask" in rounds[0]:
        line("run_many, Dask", "dask")
        line("  + summarize", "dask", True)
    line(f"kavro run --jobs {args.workers}", "jobs")
    bad = any(m[k][2] for m in rounds for k in ("pool", "dask", "jobs") if k in m)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
