#!/usr/bin/env python3
"""Checks that the engine's folders stand as floors: every #include "..." of
an engine source points to its own folder or to a folder on a lower floor,
and no headers include each other in a loop. Prints the floors and every
include that breaks the rule; exits 1 when there is one.

    scripts/check_layers.py            # the check (scripts/test.sh runs it)
    scripts/check_layers.py --graph    # also the folder graph with include counts
"""
import collections
import os
import re
import sys

# Bottom to top; folders on one line share a floor and include neither the other.
FLOORS = [
    ["model"],             # the problem model, capacities, units: data
    ["base"],              # error state, output units, formatter, warnings, plot records
    ["input", "pile"],     # the input reader | the node table
    ["soil", "section"],   # p-y models and the p-y set | section analysis
    ["analysis"],          # solver, load cases, analysis modes
    ["report"],            # header and echo, results tables and summaries
    ["engine"],            # KGO, KCHECK, the run sequence, run files
    ["group"],             # pile groups under a rigid cap: description, cap iteration, output
    ["cli"],               # the kavro command
]
NOT_ENGINE = {"tests", "bench", "fuzz", "python", "docs", "examples", "scripts", "web"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    os.chdir(root)
    floor = {d: i for i, names in enumerate(FLOORS) for d in names}
    files = {}
    for d in sorted(os.listdir(".")):
        if d in NOT_ENGINE or d.startswith((".", "build")) or not os.path.isdir(d):
            continue
        for f in sorted(os.listdir(d)):
            if f.endswith((".h", ".cpp")):
                files[f"{d}/{f}"] = []
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as src:
            for line in src:
                m = INCLUDE.match(line)
                if m and m.group(1) in files:
                    files[path].append(m.group(1))
    folder = lambda p: p.split("/")[0]
    faults = []
    for d in sorted({folder(p) for p in files} - set(floor)):
        faults.append(f"folder {d}/ stands on no floor: add it to FLOORS in scripts/check_layers.py")
    graph = collections.Counter()
    for path, incs in files.items():
        for inc in incs:
            a, b = folder(path), folder(inc)
            if a == b or a not in floor or b not in floor:
                continue
            graph[a, b] += 1
            if floor[b] > floor[a]:
                faults.append(f"runs up a floor: {path} -> {inc}")
            elif floor[b] == floor[a]:
                faults.append(f"runs sideways on one floor: {path} -> {inc}")
    # headers including each other in a loop
    state = {}

    def visit(p, stack):
        state[p] = 1
        stack.append(p)
        for q in files[p]:
            if state.get(q) == 1:
                faults.append("headers in a loop: " + " -> ".join(stack[stack.index(q):] + [q]))
            elif q not in state:
                visit(q, stack)
        stack.pop()
        state[p] = 2

    for p in files:
        if p not in state:
            visit(p, [])
    for i in reversed(range(len(FLOORS))):
        names = "  ".join(f"{d}/ ({sum(folder(p) == d for p in files)})" for d in FLOORS[i])
        print(f"floor {i + 1}: {names}")
    if "--graph" in sys.argv:
        for (a, b), n in sorted(graph.items(), key=lambda e: (-floor[e[0][0]], floor[e[0][1]])):
            print(f"  {a}/ -> {b}/  {n}")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) break the floors")
        return 1
    print(f"every include of {len(files)} engine files points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
