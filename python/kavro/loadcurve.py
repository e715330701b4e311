"""Pile-head load-deflection and load-moment curves.

``load_curve(deck)`` scales each load case of a deck by a factor, from a
small fraction of the largest load the pile carries up to that load, and
returns the pile-head response at every factor:

1. Bracket: every case is run at factors 1, 2, 4, ... (up to
   ``max_factor``), or 1/2, 1/4, ... when the given load itself does not
   converge, all in one batch; the largest factor that converges and the
   next one that does not bracket the limit.
2. Refine: the bracket is cut at a few factors at once (as many as there
   are workers, at least three), again and again, until its two ends are
   within ``tolerance`` (relative) of each other; the lower end is the
   largest factor that converges.
3. Curve: ``points`` factors evenly spaced from largest/points to the
   largest, factor 1 among them in place of the nearest one (when the
   given load converges), run in one batch.

A case is run alone in its deck (the other cases removed), with its two
pile-head values and the distributed lateral loads scaled; the axial thrust,
a rotational stiffness (head condition 3) and everything else are kept.
Push-over, stiffness, buckling, p-y output and pile-length runs are switched
off: they do not change the pile-head response.  In an LRFD deck each load
combination is one case: every unfactored lateral load (shear, moment,
distributed) is scaled and the axial loads kept.  All runs go through
``kavro.run_many`` (its ``kavro worker`` processes).
"""
from __future__ import annotations

import math

import pandas as pd

from .runner import run_many
from .units import display_factors

__all__ = ["load_curve", "LOAD_CURVE_COLUMNS"]

LOAD_CURVE_COLUMNS = ["case", "label", "factor", "head_shear", "head_deflection", "max_moment", "max_shear",
                      "head_rotation", "converged"]
_CONDITION_WORDS = {1: "shear and moment", 2: "shear and slope", 3: "shear and rotational stiffness",
                    4: "deflection and moment", 5: "deflection and slope"}


def _as_deck(deck):
    from . import deck as kd

    if isinstance(deck, kd.Deck):
        return deck
    text = deck
    if not isinstance(deck, str) or "\n" not in deck:
        with open(deck, encoding="latin-1") as f:
            text = f.read()
    return kd.parse(text)


def _base(deck):
    """The deck the scaled decks are made from: the modes that do not change
    the pile-head response switched off."""
    d = deck.copy()
    o = d.options
    o.compute_kmatrix = o.compute_pushover = o.compute_pile_buckling = o.print_py_curves = False
    o.print_summary_only = True
    d.stiffness = d.pushover = d.buckling = d.py_output_depths = None
    return d


def _cases(deck):
    """[(case number, label)] of the curves the deck gives."""
    if deck.options.use_lrfd:
        return [(i, f"{i}: {c.name}" if c.name else f"Load combination {i}")
                for i, c in enumerate(deck.lrfd_combinations or [], 1)]
    out = []
    for i, c in enumerate(deck.loading.cases if deck.loading else [], 1):
        out.append((i, f"Load case {i} ({_CONDITION_WORDS.get(c.condition, 'condition ' + str(c.condition))})"))
    return out


def _scaled(base, case: int, factor: float):
    """The deck of ``case`` alone with its lateral loads times ``factor``."""
    d = base.copy()
    if d.options.use_lrfd:
        d.lrfd_combinations = [d.lrfd_combinations[case - 1]]
        for ld in d.lrfd_loads:
            ld.shear *= factor
            ld.moment *= factor
            ld.distributed = [(x, w * factor) for x, w in ld.distributed]
        return d
    c = d.loading.cases[case - 1]
    c.value1 *= factor
    if c.condition != 3:  # a rotational stiffness is a property of the head, not a load
        c.value2 *= factor
    c.deflection_vs_length = False
    d.loading.cases = [c]
    d.loading.distributed = [(x, w * factor) for x, w in d.loading.distributed]
    return d


def _converged(r) -> bool:
    return bool(r.ok and r.cases and r.cases[0].head is not None)


def load_curve(deck, points: int = 30, *, factors=None, max_factor: float = 1024.0, tolerance: float = 0.01,
               units=None, workers: int | None = None, kavro: str | None = None,
               timeout: float | None = 60.0) -> pd.DataFrame:
    """Pile-head load-deflection and load-moment curves of every load case
    of ``deck`` (a ``kavro.deck.Deck``, a deck's text or a path).

    Returns one row per case and factor, factors rising: ``case``,
    ``label``, ``factor`` (times the deck's load), ``head_shear``,
    ``head_deflection``, ``max_moment`` (signed, largest magnitude),
    ``max_shear``, ``head_rotation`` and ``converged`` (True).  Values are in
    the units the report prints, or in the display units ``units`` (see
    ``kavro.units.display_factors``: "kips", "kip-ft", "mm", ...).
    ``df.attrs``: "units" (column -> unit), "largest" (case -> largest
    factor that converges), "failed_at" (case -> smallest factor found not
    to converge; None when none up to ``max_factor`` failed), "runs" (the
    number of analyses made).

    ``points``: points per case (at least 2).  ``tolerance``: relative width
    of the bracket at which the refinement stops.  A case that does not
    converge even at 1/1024 of its load has no rows.  ``factors``: run
    these factors instead (no search; e.g. ``[1, 1.5, 2, 3]`` for a curve
    that starts at the deck's own load): each case at each, the ones that
    do not converge left out ("largest" and "failed_at" then say what the
    given factors found)."""
    from . import deck as kd

    if factors is not None:
        factors = sorted({float(f) for f in factors})
        if not factors or factors[0] <= 0 or not all(math.isfinite(f) for f in factors):
            raise ValueError("factors: give one or more positive numbers")
    elif points < 2:
        raise ValueError("a load curve needs at least 2 points")
    d = _as_deck(deck)
    if d.options.compute_ei_only:
        raise kd.DeckError("the deck computes bending properties only (ComputeEIOnly YES): it has no pile-head "
                           "load to scale")
    if units is not None:  # refused before any analysis
        display_factors({"USCS": "US", "SI": "SI"}.get(d.options.units, "generic"), units)
    cases = _cases(d)
    if not cases:
        raise kd.DeckError("the deck has no load case to draw a load curve of")
    base = _base(d)
    nruns = 0
    results: dict[tuple[int, float], object] = {}
    low: dict[int, float | None] = {}
    high: dict[int, float | None] = {}

    def batch(pairs):
        nonlocal nruns
        todo = [(c, f) for c, f in dict.fromkeys(pairs) if (c, f) not in results]
        if not todo:
            return
        rs = run_many([_scaled(base, c, f) for c, f in todo], workers=workers, kavro=kavro, timeout=timeout,
                      progress=False)
        nruns += len(todo)
        for key, r in zip(todo, rs):
            results[key] = r

    if factors is not None:
        batch([(c, f) for c, _ in cases for f in factors])
        grid = {c: factors for c, _ in cases}
        for c, _ in cases:
            ok = [f for f in factors if _converged(results[(c, f)])]
            low[c] = max(ok) if ok else None
            high[c] = next((f for f in factors if not _converged(results[(c, f)])), None)
        return _table(results, cases, grid, low, high, nruns, units)

    # 1. bracket
    ups = [2.0 ** k for k in range(0, int(math.log2(max_factor)) + 1)]
    downs = [2.0 ** -k for k in range(1, 11)]
    batch([(c, f) for c, _ in cases for f in ups])
    need_down = []
    for c, _ in cases:
        ok = [f for f in ups if _converged(results[(c, f)])]
        bad = [f for f in ups if not _converged(results[(c, f)])]
        if bad and bad[0] == 1.0:
            need_down.append(c)
            continue
        # the largest factor below the first failure
        first_bad = bad[0] if bad else None
        low[c] = max(f for f in ok if first_bad is None or f < first_bad)
        high[c] = first_bad
    if need_down:
        batch([(c, f) for c in need_down for f in downs])
        for c in need_down:
            ok = [f for f in downs if _converged(results[(c, f)])]
            low[c] = max(ok) if ok else None
            high[c] = (low[c] * 2.0) if ok else downs[-1]

    # 2. refine
    cuts = max(3, workers or 0)
    while True:
        open_ = [c for c, _ in cases if low.get(c) and high.get(c) and (high[c] - low[c]) > tolerance * low[c]]
        if not open_:
            break
        plan = {c: [low[c] + (high[c] - low[c]) * k / (cuts + 1) for k in range(1, cuts + 1)] for c in open_}
        batch([(c, f) for c in open_ for f in plan[c]])
        for c in open_:
            for f in plan[c]:
                if _converged(results[(c, f)]):
                    low[c] = f
                else:
                    high[c] = f
                    break

    # 3. the curves
    grid = {}
    for c, _ in cases:
        top = low.get(c)
        if not top:
            continue
        fs = [top * k / points for k in range(1, points + 1)]
        if top >= 1.0 and 1.0 not in fs:
            i = min(range(points - 1), key=lambda j: abs(fs[j] - 1.0))  # the largest stays
            fs[i] = 1.0
        grid[c] = sorted(fs)
    batch([(c, f) for c in grid for f in grid[c]])
    return _table(results, cases, grid, low, high, nruns, units)


def _table(results, cases, grid, low, high, nruns, units) -> pd.DataFrame:
    rows = []
    labels = dict(cases)
    for c, fs in grid.items():
        for f in fs:
            r = results[(c, f)]
            if not _converged(r):
                continue
            h = r.cases[0].head
            rows.append([c, labels[c], f, h.head_shear, h.head_deflection, h.max_moment, h.max_shear,
                         h.head_rotation, True])
    df = pd.DataFrame(rows, columns=LOAD_CURVE_COLUMNS)
    df["case"] = df["case"].astype(int)
    sample = next((r for r in results.values() if r.units), None)
    system = sample.units if sample is not None else None
    labels_u = sample.unit_labels if sample is not None else {}
    qty = {"head_shear": "shear", "head_deflection": "deflection", "max_moment": "moment", "max_shear": "shear",
           "head_rotation": "rotation"}
    units_of = {col: labels_u.get(q, "") for col, q in qty.items()}
    if units is not None and system is not None:
        f, lab = display_factors(system, units)
        for col, q in qty.items():
            if q in f:
                df[col] = df[col] * f[q]
                units_of[col] = lab[q]
    df.attrs.update(units=units_of, largest={c: low.get(c) for c, _ in cases},
                    failed_at={c: high.get(c) for c, _ in cases}, runs=nruns, unit_system=system)
    return df


def figure(curves: pd.DataFrame, title: str | None = None):
    """The load curves of ``load_curve`` as a matplotlib Figure (Agg canvas,
    no pyplot state): pile-head shear and the magnitude of the largest
    moment against pile-head deflection, one line per load case, the
    deck's own load (factor 1) marked with a ring."""
    from .graphs import _figure, _plain

    fig = _figure(10.0, 4.6)
    ax1, ax2 = fig.subplots(1, 2)
    u = curves.attrs.get("units", {})
    for case, g in curves.groupby("case", sort=True):
        g = g.sort_values("factor")
        x = g["head_deflection"].abs().to_numpy()
        label = str(g["label"].iloc[0])
        for ax, col in ((ax1, "head_shear"), (ax2, "max_moment")):
            y = g[col].abs().to_numpy()
            line, = ax.plot(x, y, "-", marker=".", ms=4, label=label)
            one = (g["factor"] == 1.0).to_numpy()
            if one.any():
                ax.plot(x[one], y[one], "o", mfc="none", ms=9, color=line.get_color())
    for ax, col, words in ((ax1, "head_shear", "Pile-head shear |V|"), (ax2, "max_moment", "Maximum moment |M|")):
        ax.set_xlabel(f"Pile-head deflection |y| ({u.get('head_deflection', '')})")
        ax.set_ylabel(f"{words} ({u.get(col, '')})")
        ax.grid(True, alpha=0.3)
        ax.set_xlim(left=0)
        ax.set_ylim(bottom=0)
        _plain(ax, rotate_x=False)
    if len(curves):
        ax1.legend(fontsize=7.5, loc="lower right")
    head = "Pile-head load against deflection (ring: the deck's load)"
    fig.suptitle(head + (f"\n{title}" if title else ""), fontsize=10)
    return fig
