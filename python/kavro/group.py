"""Pile groups under a rigid cap: ``kavro.group(description)`` runs
``kavro group`` and returns a :class:`GroupResult` with the cap's
displacements and every pile's head forces per load case as DataFrames, the
piles' profiles, and a plan view of the cap.

    import kavro
    g = kavro.group("examples/group_bent/bent.json", out="out")
    g.cap          # one row per load case: status, cap displacements, equilibrium residuals
    g.piles        # one row per load case and pile: axial force, head shear, ...
    g.profile("dead + wind", 2)   # depth, deflection, moment, shear, soil reaction of pile 2
    g.plan("dead + wind")         # matplotlib figure of the cap and its piles

docs/groups.md describes the description's fields and the sign conventions.
Units are those of the description: US customary: displacements in in,
forces in lb, moments in in-lb, positions and depths in ft; SI: m, kN, kN-m, m.
"""
from __future__ import annotations

import json
import os
import subprocess
import tempfile
from pathlib import Path

from .runner import find_kavro

__all__ = ["group", "group_many", "summarize_groups", "read_group", "GroupResult", "GROUP_STATUS"]

GROUP_STATUS = {0: "normal", 1: "warnings", 2: "input error", 3: "no answer for every load case"}

_PILE_COLUMNS = ["axial_force", "axial_displacement", "head_shear", "head_moment", "head_deflection",
                 "head_rotation", "max_moment", "max_moment_depth"]


class GroupResult:
    """The results of one group analysis, read from NAME.group.json.

    Attributes: ``status`` (the command's exit status: 0 normal, 1 warnings,
    2 input error, 3 a load case without an answer), ``error`` (the input
    error or failure, or None), ``data`` (the JSON document), ``json_path``,
    ``report_path``, ``stderr`` (the command's messages)."""

    def __init__(self, data: dict, json_path: str, report_path: str, status: int, stderr: str = ""):
        self.data = data
        self.json_path = json_path
        self.report_path = report_path
        self.status = status
        self.stderr = stderr
        self.error = data.get("error")

    @property
    def status_text(self) -> str:
        return GROUP_STATUS.get(self.status, f"status {self.status}")

    @property
    def units(self) -> dict:
        """Unit labels: displacement, rotation, force, moment, depth."""
        return dict(self.data.get("unit_labels", {}))

    @property
    def load_names(self) -> list[str]:
        return [L["name"] for L in self.data.get("loads", [])]

    @property
    def report(self) -> str:
        """The text of the group report."""
        return Path(self.report_path).read_text(encoding="utf-8")

    def _load(self, load):
        loads = self.data.get("loads", [])
        if isinstance(load, int):
            return loads[load]
        for L in loads:
            if L["name"] == load:
                return L
        raise KeyError(f"no load case named {load!r} (load cases: {self.load_names})")

    @property
    def cap(self):
        """DataFrame, one row per load case: name, status, message, the
        applied horizontal, vertical and moment, the cap's displacements
        (horizontal, vertical, rotation), the equilibrium residuals
        (applied minus the piles' head forces), Newton iterations and
        single-pile analyses."""
        import pandas as pd

        rows = []
        for L in self.data.get("loads", []):
            a, c, e = L.get("applied", {}), L.get("cap", {}), L.get("equilibrium", {})
            rows.append({
                "load": L["name"], "status": L["status"], "message": L.get("message", ""),
                "applied_horizontal": a.get("horizontal"), "applied_vertical": a.get("vertical"),
                "applied_moment": a.get("moment"),
                "horizontal": c.get("horizontal"), "vertical": c.get("vertical"), "rotation": c.get("rotation"),
                "residual_horizontal": e.get("horizontal"), "residual_vertical": e.get("vertical"),
                "residual_moment": e.get("moment"),
                "iterations": L.get("iterations"), "pile_analyses": L.get("pile_analyses"),
            })
        return pd.DataFrame(rows)

    @property
    def piles(self):
        """DataFrame, one row per load case and pile (pile numbered from 1
        in input order): its position x, batter, head, then axial force,
        axial displacement, head shear, head moment, head deflection, head
        rotation, maximum moment and its depth."""
        import pandas as pd

        layout = self.data.get("piles", [])
        rows = []
        for L in self.data.get("loads", []):
            for i, p in enumerate(L.get("piles", [])):
                row = {"load": L["name"], "pile": i + 1}
                if i < len(layout):
                    row.update(x=layout[i]["x"], batter=layout[i]["batter"], head=layout[i]["head"])
                row.update({k: p.get(k) for k in _PILE_COLUMNS})
                rows.append(row)
        return pd.DataFrame(rows)

    def profile(self, load, pile: int):
        """DataFrame of pile ``pile`` (numbered from 1) in load case ``load``
        (its name or index): depth (ft or m along the pile), deflection,
        moment, shear and soil reaction from the head down."""
        import pandas as pd

        piles = self._load(load).get("piles", [])
        if not 1 <= pile <= len(piles):
            raise IndexError(f"pile {pile} is not in 1..{len(piles)}")
        return pd.DataFrame(piles[pile - 1]["profiles"])

    def plan(self, load=0, ax=None):
        """Elevation of the cap along x with its piles (battered piles drawn
        along their axes, pinned heads as open circles) and, for load case
        ``load``, each pile's axial force and head shear as arrows scaled to
        the largest. Returns the matplotlib figure."""
        import math

        import matplotlib.pyplot as plt

        layout = self.data.get("piles", [])
        L = self._load(load)
        results = L.get("piles", [])
        if ax is None:
            fig, ax = plt.subplots(figsize=(8, 4.5))
        else:
            fig = ax.figure
        xs = [p["x"] for p in layout]
        span = (max(xs) - min(xs)) if len(xs) > 1 else 1.0
        span = span or 1.0
        depth = 0.6 * span
        ax.plot([min(xs) - 0.1 * span, max(xs) + 0.1 * span], [0, 0], color="0.3", linewidth=6,
                solid_capstyle="butt", label="cap")
        fmax = max([abs(r["axial_force"]) for r in results] + [abs(r["head_shear"]) for r in results] + [1e-30])
        unit = self.units.get("force", "")
        for i, p in enumerate(layout):
            b = math.radians(p["batter"])
            ax.plot([p["x"], p["x"] - depth * math.sin(b)], [0, -depth * math.cos(b)], color="tab:brown", linewidth=2)
            ax.plot([p["x"]], [0], marker="o", markersize=7,
                    markerfacecolor="white" if p["head"] == "pinned" else "tab:brown", markeredgecolor="tab:brown")
            ax.annotate(str(i + 1), (p["x"], 0.08 * span), ha="center")
            if i < len(results):
                r = results[i]
                s = 0.35 * span / fmax
                # The forces the pile takes from the cap: axial along (-sin b, cos b) downward, shear across.
                ax.arrow(p["x"], 0, -math.sin(b) * r["axial_force"] * s, -math.cos(b) * r["axial_force"] * s,
                         color="tab:blue", width=0.004 * span, length_includes_head=True)
                ax.arrow(p["x"], -0.02 * span, math.cos(b) * r["head_shear"] * s, -math.sin(b) * r["head_shear"] * s,
                         color="tab:red", width=0.004 * span, length_includes_head=True)
                ax.annotate(f"P={r['axial_force']:.4g}\nV={r['head_shear']:.4g}", (p["x"], -depth * 1.05),
                            ha="center", va="top", fontsize=8)
        c = L.get("cap", {})
        ax.set_title(f"{L['name']} ({L['status']}): cap u={c.get('horizontal', 0):.4g} "
                     f"w={c.get('vertical', 0):.4g} {self.units.get('displacement', '')}, "
                     f"rotation={c.get('rotation', 0):.4g} rad", fontsize=9)
        ax.set_xlabel(f"x ({self.units.get('depth', '')}); axial force (blue) and head shear (red) in {unit}")
        ax.set_ylim(-depth * 1.35, 0.25 * span)
        ax.set_aspect("equal", adjustable="datalim")
        ax.set_yticks([])
        return fig

    def __repr__(self):
        return f"<GroupResult {self.status_text}: {len(self.load_names)} load case(s), {len(self.data.get('piles', []))} pile(s)>"


def read_group(json_path, status: int | None = None) -> GroupResult:
    """Reads NAME.group.json written by ``kavro group`` (the report beside it)."""
    p = Path(json_path)
    data = json.loads(p.read_text(encoding="utf-8"))
    report = str(p.with_name(p.name[: -len(".group.json")] + ".group.report")) if p.name.endswith(".group.json") else ""
    return GroupResult(data, str(p), report, data.get("exit_status", 0) if status is None else status)


def _prepare(description, folder: Path, name: str) -> Path:
    """Writes a description given as a dict into ``folder`` as NAME.json:
    decks given as objects with ``text()`` (kavro.deck) become
    NAME_pileK.inp beside it, deck paths become absolute (relative ones are
    taken from the current folder)."""
    d = dict(description)
    piles = description.get("piles")
    if isinstance(piles, list):
        d["piles"] = [dict(p) if isinstance(p, dict) else p for p in piles]
    for i, pile in enumerate(d.get("piles") if isinstance(d.get("piles"), list) else []):
        if not isinstance(pile, dict) or "deck" not in pile:
            continue
        deck = pile["deck"]
        if hasattr(deck, "text") and callable(deck.text):
            path = folder / f"{name}_pile{i + 1}.inp"
            path.write_text(deck.text(), encoding="latin-1")
            pile["deck"] = str(path)
        elif isinstance(deck, (str, os.PathLike)):
            pile["deck"] = str(Path(deck).resolve())
    path = folder / f"{name}.json"
    path.write_text(json.dumps(d, indent=2), encoding="utf-8")
    return path


def group(description, out=None, *, name: str | None = None, kavro: str | None = None,
          timeout: float | None = None) -> GroupResult:
    """Runs the group analysis of ``description`` and returns its results.

    ``description``: the path of a group description (JSON) or the same
    description as a dict; in a dict a pile's "deck" may be a path (relative
    to the current folder) or a deck object of ``kavro.deck``. Fields and
    units (US: ft, lb, in-lb, lb/in; SI: m, kN, kN-m, kN/m) as in docs/groups.md.
    ``out``: folder of NAME.group.json and NAME.group.report (a new
    temporary folder when None). ``name``: NAME for a dict (default "group";
    a file's stem otherwise). ``kavro``: the command (default: find_kavro()).
    ``timeout``: seconds after which the command is stopped
    (subprocess.TimeoutExpired is raised).

    The result's ``status`` is the command's exit status; a description or
    deck error gives status 2 and ``error`` naming the field."""
    kavro = kavro or find_kavro()
    outdir = Path(out) if out is not None else Path(tempfile.mkdtemp(prefix="kavro_group_"))
    outdir.mkdir(parents=True, exist_ok=True)
    if isinstance(description, dict):
        name = name or "group"
        path = _prepare(description, outdir, name)
    else:
        path = Path(description)
        if not path.is_file():
            raise FileNotFoundError(f"{path}: no such group description")
        name = path.stem
    cp = subprocess.run([kavro, "group", str(path), "--out", str(outdir)], capture_output=True, text=True,
                        timeout=timeout, stdin=subprocess.DEVNULL)
    json_path = outdir / f"{name}.group.json"
    if not json_path.is_file():
        raise RuntimeError(f"kavro group wrote no results (status {cp.returncode}): {cp.stderr.strip()}")
    r = read_group(json_path, status=cp.returncode)
    r.stderr = cp.stderr
    return r


def _group_task(args):
    description, out, name, kavro, timeout = args
    try:
        return group(description, out=out, name=name, kavro=kavro, timeout=timeout)
    except subprocess.TimeoutExpired:
        return GroupResult({"error": f"the group analysis took longer than {timeout} s and was stopped", "loads": []},
                           "", "", 3)


def group_many(descriptions, workers: int | None = None, executor=None, *, out=None, kavro: str | None = None,
               timeout: float | None = None) -> list[GroupResult]:
    """Runs many group analyses (a study) and returns their GroupResults in
    input order.

    ``descriptions``: iterable of descriptions (dicts or paths, as for
    :func:`group`). ``workers``: analyses run at once on this machine
    (default one per core); each is a ``kavro group`` process.
    ``executor``: any ``concurrent.futures.Executor`` to run on instead,
    for example ``dask.distributed.Client(...).get_executor()`` (the
    ``kavro`` command and the decks must exist at the same paths on its
    workers); it is not shut down. ``out``: folder of the studies' files,
    one subfolder ``groupNNNNN`` per description (a temporary folder when
    None). ``timeout``: seconds per group analysis; one over it gets status
    3 and an error, and never stops the others."""
    import concurrent.futures as cf

    kavro = kavro or find_kavro()
    base = Path(out) if out is not None else Path(tempfile.mkdtemp(prefix="kavro_groups_"))
    tasks = []
    for k, d in enumerate(descriptions):
        folder = base / f"group{k + 1:05d}"
        name = None if not isinstance(d, dict) else "group"
        tasks.append((d, str(folder), name, kavro, timeout))
    if executor is not None:
        return list(executor.map(_group_task, tasks))
    with cf.ThreadPoolExecutor(max_workers=workers or os.cpu_count() or 1) as pool:
        return list(pool.map(_group_task, tasks))


def summarize_groups(results, params=None):
    """DataFrame of a study, one row per group analysis and load case: its
    index in the study, the parameters given for it (``params``: a list of
    dicts, one per result), the load case, its status, the cap's
    displacements and rotation, and the largest magnitudes over the piles
    of the axial force, head shear, head moment and maximum moment."""
    import pandas as pd

    rows = []
    for k, r in enumerate(results):
        extra = dict(params[k]) if params is not None else {}
        if not r.data.get("loads"):
            rows.append({"study": k, **extra, "load": None, "status": r.status_text, "error": r.error})
            continue
        for L in r.data["loads"]:
            piles = L.get("piles", [])
            big = lambda key: max((abs(p[key]) for p in piles), default=float("nan"))  # noqa: E731
            c = L.get("cap", {})
            rows.append({"study": k, **extra, "load": L["name"], "status": L["status"], "error": L.get("message"),
                         "horizontal": c.get("horizontal"), "vertical": c.get("vertical"), "rotation": c.get("rotation"),
                         "max_axial_force": big("axial_force"), "max_head_shear": big("head_shear"),
                         "max_head_moment": big("head_moment"), "max_moment": big("max_moment")})
    return pd.DataFrame(rows)
