#!/usr/bin/env python3
"""Cost of the front end's Python extras: the PDF report of the README deck
and of a ten-case deck, and a 30-point load curve of the README deck.

    /usr/bin/python3 bench/report_bench.py [--rounds 3] [--workers 2]

Each figure is the median of --rounds runs, wall-clock seconds and the CPU
seconds of this process and its children (the engine processes and the
``kavro worker`` processes of run_many):

  PDF, README deck          kavro.report_pdf.write_pdf of the deck's text:
                            the run and every page;
  PDF, ten-case deck        the same for bench/decks/pipe_soft_clay_10_cases.inp
                            (500 increments, ten load cases of all five head
                            conditions);
  30-point load curve       kavro.load_curve(README deck, 30): bracket, refine
                            and the 30 points (the number of analyses is printed);
  POST /api/load-curve      the same through the server (FastAPI's TestClient),
                            the request from the page's click to its answer.

The machine is shared: the load average is printed first, and wall times
grow with it.  CPU seconds count the children that have ended: the engine
processes of kavro.run, not the ``kavro worker`` processes run_many keeps
alive between calls.
"""
from __future__ import annotations

import argparse
import os
import re
import resource
import statistics
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "python"))
os.environ.setdefault("MPLBACKEND", "Agg")

import kavro  # noqa: E402
from kavro.report_pdf import count_pages, write_pdf  # noqa: E402


def cpu() -> float:
    s, c = resource.getrusage(resource.RUSAGE_SELF), resource.getrusage(resource.RUSAGE_CHILDREN)
    return s.ru_utime + s.ru_stime + c.ru_utime + c.ru_stime


def measure(fn, rounds):
    walls, cpus, out = [], [], None
    for _ in range(rounds):
        c0, t0 = cpu(), time.perf_counter()
        out = fn()
        walls.append(time.perf_counter() - t0)
        cpus.append(cpu() - c0)
    return statistics.median(walls), statistics.median(cpus), out


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--workers", type=int, default=2)
    args = ap.parse_args()
    readme = re.search(r"```deck\n(.*?)```", (ROOT / "README.md").read_text(encoding="utf-8"), re.S).group(1)
    ten = (ROOT / "bench" / "decks" / "pipe_soft_clay_10_cases.inp").read_text(encoding="latin-1")
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores; median of {args.rounds} rounds")
    with tempfile.TemporaryDirectory() as tmp:
        for what, text in (("PDF, README deck", readme), ("PDF, ten-case deck", ten)):
            pdf = os.path.join(tmp, "r.pdf")
            wall, c, names = measure(lambda: write_pdf(text, pdf), args.rounds)
            assert count_pages(pdf) == len(names)
            print(f"{what:28s} {wall:6.2f} s wall {c:6.2f} s CPU  {len(names)} pages, "
                  f"{os.path.getsize(pdf) / 1024:.0f} KiB")
    wall, c, df = measure(lambda: kavro.load_curve(readme, 30, workers=args.workers), args.rounds)
    print(f"{'30-point load curve':28s} {wall:6.2f} s wall {c:6.2f} s CPU  {df.attrs['runs']} analyses")
    try:
        from fastapi.testclient import TestClient

        from kavro.serve import ServerConfig, create_app
    except ImportError:
        print("POST /api/load-curve: FastAPI not installed, not measured")
        return 0
    with tempfile.TemporaryDirectory() as tmp, TestClient(create_app(ServerConfig(workdir=tmp))) as client:
        def post():
            r = client.post("/api/load-curve", json={"deck": readme, "points": 30})
            assert r.status_code == 200, r.text
            return r.json()
        wall, c, js = measure(post, args.rounds)
        print(f"{'POST /api/load-curve (30)':28s} {wall:6.2f} s wall {c:6.2f} s CPU  "
              f"{sum(len(k['points']) for k in js['cases'])} points")
    return 0


if __name__ == "__main__":
    sys.exit(main())
