#!/usr/bin/env python3
"""A 100-load-case study of the 4 x 4 drilled-shaft group of
bench/decks/group_4x4.json (horizontal load from -800 to +784 kips, vertical
load and moment varied with it), two ways:

  one description   one `kavro group` process analysing the 100 load cases
                    in turn (the decks read once);
  local pool        kavro.group_many of 100 one-load descriptions on N
                    `kavro group` processes (each reads the deck again).

    /usr/bin/python3 bench/group_study_bench.py [--workers 2]

Prints wall and CPU seconds (of the child processes) and the single-pile
analyses made."""
import argparse
import json
import os
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "python"))

import kavro  # noqa: E402


def children_cpu():
    t = os.times()
    return t.children_user + t.children_system


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--workers", type=int, default=2)
    args = ap.parse_args()
    d = json.loads((ROOT / "bench" / "decks" / "group_4x4.json").read_text())
    for p in d["piles"]:
        p["deck"] = str(ROOT / "bench" / "decks" / p["deck"])
    loads = []
    for k in range(100):
        h = -800000 + 16000 * k
        loads.append({"name": f"case{k + 1}", "horizontal": h, "vertical": 2400000 - 4000 * k, "moment": 30 * h})
    d["loads"] = loads
    with tempfile.TemporaryDirectory() as out:
        w0, c0 = time.perf_counter(), children_cpu()
        g = kavro.group(d, out=Path(out) / "one")
        w1, c1 = time.perf_counter(), children_cpu()
        ok = int((g.cap["status"] == "converged").sum())
        print(f"one description : {w1 - w0:6.2f} s wall {c1 - c0:6.2f} s CPU, {ok}/100 converged, "
              f"{int(g.cap['pile_analyses'].sum())} pile analyses")
        descs = [dict(d, loads=[L]) for L in loads]
        rs = kavro.group_many(descs, workers=args.workers, out=Path(out) / "many")
        w2, c2 = time.perf_counter(), children_cpu()
        print(f"local pool ({args.workers})  : {w2 - w1:6.2f} s wall {c2 - c1:6.2f} s CPU, "
              f"{sum(r.status == 0 for r in rs)}/100 normal")


if __name__ == "__main__":
    main()
