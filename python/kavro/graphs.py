"""Graphs of a run's results, drawn with matplotlib.

Every function takes a :class:`~kavro.Result` and returns a
``matplotlib.figure.Figure`` on the Agg canvas: nothing is shown and the
global pyplot state is not touched.  ``available(result)`` names the graphs a
run's plot file supports, ``figures(result)`` draws them all, and
``write_all(result, folder)`` saves them with an index.html page.

Values are drawn in the units the report prints (a Result in computation
units is converted first), with one unit per quantity in every graph of a
run: in US customary runs depths and pile lengths in ft, deflections in in,
moments in in-lb (section curves and capacities included), forces in lb.
Where the sign of a value carries no meaning (the largest moment or shear
of a case or step) its magnitude is drawn.  Profiles against depth show the
ground surface and the soil-layer boundaries; the moment profile shows the
nominal moment capacity of the pile sections when the run computed it.
Tick labels are plain numbers: no offset or common factor hides at the
axis' end.
"""
from __future__ import annotations

import html
import math
import os
import textwrap

import numpy as np
from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure
from matplotlib.ticker import ScalarFormatter

__all__ = [
    "GRAPHS", "available", "figures", "write_all",
    "profile", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness_profile",
    "py_curves", "moment_curvature", "stiffness_vs_moment", "head_load_deflection", "head_series",
    "length_series", "stiffness", "pushover", "buckling",
]

_PROFILE = {
    "deflection": ("Deflection", "deflection"),
    "moment": ("Bending moment", "moment"),
    "shear": ("Shear force", "shear"),
    "soil_reaction": ("Soil reaction", "soil_reaction"),
    "bending_stiffness": ("Bending stiffness", "bending_stiffness"),
}


class _PlainFormatter(ScalarFormatter):
    """Tick labels written out in full ("2,500,000"), never with an offset
    or a factor at the axis' end (curvatures too: 0.00015)."""

    def __init__(self):
        super().__init__(useOffset=False)
        self.set_powerlimits((-7, 15))

    def __call__(self, x, pos=None):
        if len(self.locs) and max(abs(v) for v in self.locs) >= 1e4 and abs(x - round(x)) < 1e-9 * max(1.0, abs(x)):
            return f"{x:,.0f}".replace("-", "\u2212")
        return super().__call__(x, pos)


def _plain(*axes, rotate_x: bool = False) -> None:
    """Plain tick labels on both axes; ``rotate_x``: slant the x labels
    (long numbers side by side, such as moments in in-lb)."""
    for ax in axes:
        ax.xaxis.set_major_formatter(_PlainFormatter())
        ax.yaxis.set_major_formatter(_PlainFormatter())
        if rotate_x:
            ax.tick_params(axis="x", labelrotation=30)
            for t in ax.get_xticklabels():
                t.set_horizontalalignment("right")


def _figure(width=6.4, height=4.8) -> Figure:
    fig = Figure(figsize=(width, height), layout="constrained")
    FigureCanvasAgg(fig)
    return fig


def _report_units(result):
    """The result in the units the report prints (graphs always use them)."""
    return result if getattr(result, "basis", "report") == "report" else result.in_units("report")


def _u(result, quantity: str) -> str:
    return result.unit_labels.get(quantity, "")


def _title(fig, result, what: str) -> None:
    """The graph's name over the run's first title line, both wrapped to the
    figure's width (a long title is never cut at the edges)."""
    name = (result.title or "").splitlines()[0] if result.title else (result.name or "")
    width = max(20, int(fig.get_figwidth() * 11))  # characters of 10-point text per line
    text = "\n".join(textwrap.fill(t, width) for t in ((what, name) if name else (what,)))
    fig.suptitle(text, fontsize=10)


def _legend_title(result) -> str | None:
    return "LRFD load combination" if any(c.name for c in result.cases) else None


def _ground_and_layers(ax, result, bottom: float | None) -> None:
    """The ground surface (solid brown) and the soil-layer boundaries
    (dotted, with the layer numbers at the right edge) on an axes whose y
    axis is the depth below the pile head; boundaries below ``bottom`` (the
    pile tip) are left out so the axes keep the pile's range."""
    from matplotlib.transforms import blended_transform_factory

    limit = math.inf if bottom is None else bottom * (1 + 1e-9) + 1e-12
    g = result.ground_depth
    if g is not None and g <= limit:
        ax.axhline(g, color="saddlebrown", lw=1.6, label="Ground surface")
    layers = result.soil_layers
    if not len(layers):
        return
    tr = blended_transform_factory(ax.transAxes, ax.transData)
    drawn = set() if g is None else {round(g, 9)}
    first = True
    for row in layers.itertuples():
        for z in (row.top, row.bottom):
            if not np.isfinite(z) or z > limit or round(z, 9) in drawn:
                continue
            drawn.add(round(z, 9))
            ax.axhline(z, color="0.45", ls=":", lw=0.9, label="Layer boundary" if first else None)
            first = False
        if np.isfinite(row.top) and row.top <= limit:
            ax.text(0.99, row.top, f"Layer {row.layer}", transform=tr, ha="right", va="top", fontsize=6.5,
                    color="0.35", clip_on=True)


def profile(result, quantity: str) -> Figure:
    """A quantity of record 10 against depth, one line per load case (LRFD
    combinations named as in the report), depth downward, with the ground
    surface and the soil-layer boundaries.  ``quantity``: deflection,
    moment, shear, soil_reaction or bending_stiffness.  The moment profile
    adds the nominal moment capacity of every pile section (dashed, plus
    and minus, over the section's depths) at each case's axial thrust."""
    result = _report_units(result)
    words, col = _PROFILE[quantity]
    fig = _figure(6.0, 7.0)
    ax = fig.add_subplot()
    tip = None
    colors = {}
    for c in result.cases:
        prof = c.profile
        line, = ax.plot(prof[col], prof["depth"], label=c.label)
        colors[c.number] = line.get_color()
        if len(prof):
            tip = max(tip or 0.0, float(prof["depth"].max()))
    if quantity == "moment":
        _capacity_lines(ax, result, colors)
    ax.invert_yaxis()
    ax.axvline(0.0, color="0.6", lw=0.8)
    _ground_and_layers(ax, result, tip)
    ax.set_xlabel(f"{words} ({_u(result, col)})")
    ax.set_ylabel(f"Depth below pile head ({_u(result, 'depth')})")
    ax.grid(True, alpha=0.3)
    _plain(ax, rotate_x=True)
    if ax.get_legend_handles_labels()[0]:
        ax.legend(fontsize=7, title=_legend_title(result), title_fontsize=7)
    _title(fig, result, f"{words} against depth")
    return fig


def _capacity_lines(ax, result, colors) -> None:
    """Nominal moment capacity, +Mn and -Mn, over each section's depths:
    one black dashed line when every case has the same capacity, else one
    per case in the case's colour."""
    per_case = {c.number: result.nominal_moment_capacity(c.number) for c in result.cases}
    values = {tuple(round(v[3], 6) for v in caps) for caps in per_case.values() if caps}
    if not values:
        return
    if len(values) == 1:  # the same capacity for every case: drawn once, in black
        n = next(n for n, caps in per_case.items() if caps)
        per_case, colors = {n: per_case[n]}, {n: "k"}
    first = True
    for n, caps in per_case.items():
        for section, top, bottom, mn in caps:
            label = None
            if first:
                label = "Nominal moment capacity" + ("" if len(values) == 1 else " at each case's thrust")
                first = False
            ax.plot([mn, mn], [top, bottom], ls="--", lw=1.1, color=colors.get(n, "k"), label=label)
            ax.plot([-mn, -mn], [top, bottom], ls="--", lw=1.1, color=colors.get(n, "k"))


def deflection(result) -> Figure:
    """Deflection profiles of all load cases."""
    return profile(result, "deflection")


def moment(result) -> Figure:
    """Bending-moment profiles of all load cases, with the nominal moment
    capacity of the sections when the run computed it."""
    return profile(result, "moment")


def shear(result) -> Figure:
    """Shear-force profiles of all load cases."""
    return profile(result, "shear")


def soil_reaction(result) -> Figure:
    """Soil-reaction profiles of all load cases."""
    return profile(result, "soil_reaction")


def bending_stiffness_profile(result) -> Figure:
    """Bending stiffness along the pile for all load cases."""
    return profile(result, "bending_stiffness")


def py_curves(result) -> Figure:
    """The p-y curves printed at the output depths (soil resistance p against
    deflection y, multipliers applied)."""
    result = _report_units(result)
    fig = _figure(7.0, 5.0)
    ax = fig.add_subplot()
    for c in result.py_curves:
        if len(c.points) == 0:
            continue
        ax.plot(c.points["y"], c.points["p"], marker=".", ms=3,
                label=f"{_number(c.depth)} {_u(result, 'py_depth')}" + (f", {c.model}" if c.model else ""))
    ax.set_xlabel(f"Deflection y ({_u(result, 'y')})")
    ax.set_ylabel(f"Soil resistance p ({_u(result, 'p')})")
    ax.grid(True, alpha=0.3)
    _plain(ax)
    if ax.lines:
        ax.legend(fontsize=7, title="Depth below pile head", title_fontsize=7)
    _title(fig, result, "p-y curves")
    return fig


def _section_axes(result, fig):
    """One panel per pile section: [(section number, axes, curves)]."""
    numbers = sorted({s.section for s in result.sections}) or [1]
    ncols = 1 if len(numbers) == 1 else 2
    nrows = -(-len(numbers) // ncols)
    fig.set_size_inches(7.0 if ncols == 1 else 11.0, 5.0 if nrows == 1 else 3.6 * nrows)
    axes = np.atleast_1d(fig.subplots(nrows, ncols, squeeze=False).ravel())
    for ax in axes[len(numbers):]:
        ax.set_visible(False)
    return [(n, ax, [s for s in result.sections if s.section == n]) for n, ax in zip(numbers, axes)]


def _label_section_panel(ax, n, curves, xlabel, ylabel):
    """Title, axis labels, grid and (with curves) the axial-thrust legend of
    the panel of section `n`."""
    ax.set_title(f"Section {n}", fontsize=9)
    ax.set_xlabel(xlabel)
    ax.set_ylabel(ylabel)
    ax.grid(True, alpha=0.3)
    _plain(ax)
    if curves:
        ax.legend(fontsize=7, title="Axial thrust", title_fontsize=7)


def _number(v: float) -> str:
    """A value for a legend: thousands separated, up to 4 significant digits."""
    return f"{v:,.0f}" if abs(v) >= 1000 else f"{v:.4g}"


def _thrust_label(result, s) -> str:
    return f"{_number(s.thrust)} {_u(result, 'thrust')}"


def moment_curvature(result) -> Figure:
    """Moment against curvature, one panel per section and one line per
    axial thrust, with the nominal moment capacity dotted.  Moments in the
    unit of the pile's moments (in-lb in US customary runs)."""
    result = _report_units(result)
    fig = _figure()
    for n, ax, curves in _section_axes(result, fig):
        for s in curves:
            line, = ax.plot(s.curve["curvature"], s.curve["moment"], label=_thrust_label(result, s))
            if s.moment_capacity > 0:
                ax.axhline(s.moment_capacity, color=line.get_color(), ls=":", lw=0.8)
        _label_section_panel(ax, n, curves, f"Curvature ({_u(result, 'curvature')})",
                             f"Bending moment ({_u(result, 'section_moment')})")
    _title(fig, result, "Moment against curvature (dotted: nominal moment capacity)")
    return fig


def stiffness_vs_moment(result) -> Figure:
    """Bending stiffness against moment, one panel per section and one line
    per axial thrust."""
    result = _report_units(result)
    fig = _figure()
    for n, ax, curves in _section_axes(result, fig):
        for s in curves:
            ax.plot(s.curve["moment"], s.curve["bending_stiffness"], label=_thrust_label(result, s))
        _label_section_panel(ax, n, curves, f"Bending moment ({_u(result, 'section_moment')})",
                             f"Bending stiffness ({_u(result, 'section_bending_stiffness')})")
    _title(fig, result, "Bending stiffness against moment")
    return fig


_LOAD_TYPES = {1: "shear and moment", 2: "shear and slope", 3: "shear and rotational stiffness",
               4: "deflection and moment", 5: "deflection and slope"}


def head_series(result) -> list[tuple[str, list[int]]]:
    """The load cases of ``result`` in series that a load-deflection curve
    may join: [(label, case numbers by rising deflection)].  Cases are
    joined only when their pile-head condition is the same: the same load
    type and, for a slope or a rotational stiffness (types 2, 3 and 5), the
    same value of it, so a free head is never joined to a fixed one.  When
    the conditions are unknown (a study's run whose report was not kept)
    every case is a series of its own."""
    s = result.summary
    cond = result.head_conditions
    groups: dict = {}
    for case, defl in zip(s["case"], s["head_deflection"]):
        c = cond.get(int(case))
        if c is None:
            key = ("case", int(case))
        else:
            t, v2 = c
            key = (t,) if t in (1, 4) else (t, v2)
        groups.setdefault(key, []).append((abs(float(defl)), int(case)))
    out = []
    for key, members in groups.items():
        cases = [c for _, c in sorted(members)]
        if key[0] == "case":
            label = f"Load case {key[1]}"
        else:
            label = f"Type {key[0]}: {_LOAD_TYPES.get(key[0], '')}"
            if len(key) > 1:
                word = "slope" if key[0] in (2, 5) else "rotational stiffness"
                unit = "rad" if key[0] in (2, 5) else _u(result, "K33")
                label += f", {word} {_number(key[1])}" + (f" {unit}" if unit else "")
        out.append((label, cases))
    return out


def head_load_deflection(result) -> Figure:
    """Pile-head shear against pile-head deflection, one point per load case
    (from the case summaries), and the magnitude of the largest moment
    against deflection.  Points are numbered by load case; the cases of one
    pile-head condition (see ``head_series``) are joined by a line, those of
    different conditions never."""
    result = _report_units(result)
    fig = _figure(9.0, 4.5)
    ax1, ax2 = fig.subplots(1, 2)
    s = result.summary.set_index("case")
    for label, cases in head_series(result):
        g = s.loc[cases]
        x = g["head_deflection"].abs().to_numpy()
        style = "o-" if len(cases) > 1 else "o"
        for ax, y in ((ax1, g["head_shear"].abs().to_numpy()), (ax2, g["max_moment"].abs().to_numpy())):
            ax.plot(x, y, style, label=label if ax is ax1 else None)
            for case, xi, yi in zip(cases, x, y):
                ax.annotate(str(case), (xi, yi), textcoords="offset points", xytext=(4, 4), fontsize=8)
    for ax, words, unit in ((ax1, "Pile-head shear |V|", "shear"), (ax2, "Maximum moment |M|", "moment")):
        ax.set_xlabel(f"Pile-head deflection |y| ({_u(result, 'deflection')})")
        ax.set_ylabel(f"{words} ({_u(result, unit)})")
        ax.grid(True, alpha=0.3)
        _plain(ax)
    if len(ax1.get_legend_handles_labels()[0]) > 1:
        ax1.legend(fontsize=7, title="Pile-head condition", title_fontsize=7)
    what = "LRFD load combinations" if _legend_title(result) else "load cases"
    _title(fig, result, f"Pile-head load against deflection (numbers: {what})")
    return fig


def length_series(result) -> Figure:
    """Pile-head deflection and the magnitudes of the largest moment and
    shear against pile length, one line per load case."""
    result = _report_units(result)
    fig = _figure(12.0, 4.5)
    axes = fig.subplots(1, 3)
    labels = {c.number: c.label for c in result.cases}
    ls = result.length_series
    for case, g in ls.groupby("case"):
        for ax, col in zip(axes, ("head_deflection", "max_moment", "max_shear")):
            y = g[col] if col == "head_deflection" else g[col].abs()
            ax.plot(g["pile_length"], y, marker=".", label=labels.get(case, f"Load case {case}"))
    for ax, (words, unit) in zip(axes, (("Pile-head deflection", "deflection"),
                                        ("Maximum moment |M|", "moment"),
                                        ("Maximum shear |V|", "shear"))):
        ax.set_xlabel(f"Pile length ({_u(result, 'pile_length')})")
        ax.set_ylabel(f"{words} ({_u(result, unit)})")
        ax.grid(True, alpha=0.3)
        _plain(ax)
        if len(ls):
            ax.legend(fontsize=7)
    _title(fig, result, "Pile-head deflection, moment and shear against pile length")
    return fig


def stiffness(result) -> Figure:
    """The pile-head stiffness values at the load steps of the stiffness
    computation: K22 and K32 (from the zero-rotation steps) against the
    head deflection, K23 and K33 (from the zero-deflection steps) against
    the head rotation.  One marker per load step."""
    result = _report_units(result)
    fig = _figure(9.0, 7.0)
    axes = fig.subplots(2, 2).ravel()
    k = result.stiffness
    words = {"K22": "K22, shear per deflection", "K23": "K23, shear per rotation",
             "K32": "K32, moment per deflection", "K33": "K33, moment per rotation"}
    for ax, col in zip(axes, ("K22", "K23", "K32", "K33")):
        by_deflection = col in ("K22", "K32")
        if k is not None:
            x = k["head_deflection"] if by_deflection else k["head_rotation"]
            ax.plot(x.abs(), k[col], marker="o")
        ax.set_xlabel(f"Pile-head deflection |y| ({_u(result, 'deflection')})" if by_deflection
                      else "Pile-head rotation |S| (rad)")
        ax.set_ylabel(f"{words[col]} ({_u(result, col)})", fontsize=8)
        ax.grid(True, alpha=0.3)
        _plain(ax)
    _title(fig, result, "Pile-head stiffness at the load steps")
    return fig


def pushover(result) -> Figure:
    """Push-over curves against pile-head deflection for the free-head and
    fixed-head steps: the pile-head shear each step needs, with the largest
    shear in the pile dashed (left), and the magnitude of the largest
    moment (right)."""
    result = _report_units(result)
    fig = _figure(10.0, 4.5)
    ax1, ax2 = fig.subplots(1, 2)
    po = result.pushover
    if po is not None:
        for cond, g in po.groupby("condition"):
            name = {4: "free head", 5: "fixed head"}.get(int(cond), f"load type {int(cond)}")
            line, = ax1.plot(g["head_deflection"], g["head_shear"].abs(), marker="o", label=f"{name}, head shear")
            ax1.plot(g["head_deflection"], g["max_shear"].abs(), ls="--", color=line.get_color(),
                     label=f"{name}, maximum shear")
            ax2.plot(g["head_deflection"], g["max_moment"].abs(), marker="o", color=line.get_color(), label=name)
    for ax, words, unit in ((ax1, "Shear |V|", "shear"), (ax2, "Maximum moment |M|", "moment")):
        ax.set_xlabel(f"Pile-head deflection ({_u(result, 'deflection')})")
        ax.set_ylabel(f"{words} ({_u(result, unit)})")
        ax.grid(True, alpha=0.3)
        _plain(ax)
        if ax.lines:
            ax.legend(fontsize=8)
    _title(fig, result, "Push-over curves")
    return fig


def buckling(result) -> Figure:
    """Buckling trials (axial thrust against pile-head deflection) with the
    fitted hyperbola Thrust = (y - y1) / (b + a (y - y1)) and its asymptote,
    the buckling capacity 1/a."""
    result = _report_units(result)
    fig = _figure(7.0, 5.0)
    ax = fig.add_subplot()
    b = result.buckling
    if b is not None and len(b.trials):
        t = b.trials
        ax.plot(t["head_deflection"], t["thrust"], "o", label="Trials")
        y1 = float(t["head_deflection"].iloc[0])
        if np.isfinite(b.a) and np.isfinite(b.b):
            y = np.linspace(y1, float(t["head_deflection"].max()) * 1.5 if t["head_deflection"].max() > y1
                            else y1 + 1.0, 200)
            with np.errstate(divide="ignore", invalid="ignore"):
                p = (y - y1) / (b.b + b.a * (y - y1))
            ax.plot(y, p, "-", label="Hyperbolic fit")
        if np.isfinite(b.capacity) and b.capacity > 0:
            ax.axhline(b.capacity, ls="--", color="0.4",
                       label=f"Buckling capacity {_number(b.capacity)} {_u(result, 'buckling_capacity')}")
        ax.legend(fontsize=8)
    elif b is not None:
        ax.text(0.5, 0.5, "No buckling trial was successful", ha="center", transform=ax.transAxes)
    ax.set_xlabel(f"Pile-head deflection ({_u(result, 'deflection')})")
    ax.set_ylabel(f"Axial thrust ({_u(result, 'axial_thrust')})")
    ax.grid(True, alpha=0.3)
    _plain(ax)
    _title(fig, result, "Pile buckling")
    return fig


# name -> (function, caption, test of whether the run produced the data)
GRAPHS = {
    "deflection": (deflection, "Deflection against depth", lambda r: bool(r.cases)),
    "moment": (moment, "Bending moment against depth", lambda r: bool(r.cases)),
    "shear": (shear, "Shear force against depth", lambda r: bool(r.cases)),
    "soil_reaction": (soil_reaction, "Soil reaction against depth", lambda r: bool(r.cases)),
    "bending_stiffness": (bending_stiffness_profile, "Bending stiffness against depth", lambda r: bool(r.cases)),
    "head_load_deflection": (head_load_deflection, "Pile-head load against deflection",
                             lambda r: len(r.summary) > 0),
    "py_curves": (py_curves, "p-y curves", lambda r: any(len(c.points) for c in r.py_curves)),
    "moment_curvature": (moment_curvature, "Moment against curvature", lambda r: bool(r.sections)),
    "stiffness_vs_moment": (stiffness_vs_moment, "Bending stiffness against moment", lambda r: bool(r.sections)),
    "length_series": (length_series, "Deflection, moment and shear against pile length",
                      lambda r: len(r.length_series) > 0),
    "stiffness": (stiffness, "Pile-head stiffness at the load steps",
                  lambda r: r.stiffness is not None and len(r.stiffness) > 0),
    "pushover": (pushover, "Push-over curves", lambda r: r.pushover is not None and len(r.pushover) > 0),
    "buckling": (buckling, "Pile buckling", lambda r: r.buckling is not None),
}


def available(result) -> list[str]:
    """Names of the graphs the run's results support, in drawing order."""
    return [name for name, (_, _, has) in GRAPHS.items() if has(result)]


def figures(result) -> dict:
    """Every graph the run supports: name -> Figure."""
    return {name: GRAPHS[name][0](result) for name in available(result)}


def write_all(result, folder, fmt: str = "png", dpi: int = 110, names=None) -> list[str]:
    """Draws every graph the run supports into ``folder`` (created) as
    NAME.png, .svg or .pdf, and writes ``folder/index.html``: the run's
    title and status, its messages, the summary of every load case (and the
    LRFD performance table of an LRFD run) and the graphs in a grid that
    fills the window.  ``names``: only these graphs (of those the run
    supports).  Returns the files written, the index page last."""
    if fmt not in ("png", "svg", "pdf"):
        raise ValueError(f"format {fmt!r}: use png, svg or pdf")
    result = _report_units(result)
    os.makedirs(folder, exist_ok=True)
    written = []
    items = []
    for name in available(result):
        if names is not None and name not in names:
            continue
        fn, caption, _ = GRAPHS[name]
        fig = fn(result)
        path = os.path.join(folder, f"{name}.{fmt}")
        fig.savefig(path, format=fmt, dpi=dpi)
        written.append(path)
        items.append((name, caption))
    index = os.path.join(folder, "index.html")
    with open(index, "w", encoding="utf-8") as f:
        f.write(_index_html(result, items, fmt))
    written.append(index)
    return written


def _cell(v, digits: int = 5) -> str:
    """A table value: integers as they are, reals to ``digits`` significant
    digits with thousands separators, NaN as a dash."""
    if isinstance(v, str):
        return html.escape(v)
    if v is None or (isinstance(v, float) and math.isnan(v)):
        return "&ndash;"
    if isinstance(v, (int, np.integer)):
        return str(int(v))
    v = float(v)
    if math.isinf(v):
        return "Infinite" if v > 0 else "&minus;Infinite"
    if v == 0:
        return "0"
    if 1e-3 <= abs(v) < 1e9:
        decimals = max(0, digits - 1 - int(math.floor(math.log10(abs(v)))))
        return f"{v:,.{decimals}f}".replace("-", "&minus;")
    return f"{v:.{digits - 1}e}".replace("-", "&minus;")


def _table(headers, rows, cls="") -> str:
    """An HTML table; a cell given as ("t", html) is text (left-aligned)."""
    head = "".join(f"<th>{h}</th>" for h in headers)
    body = "".join("<tr>" + "".join(f"<td class=\"t\">{c[1]}</td>" if isinstance(c, tuple) else f"<td>{c}</td>"
                                     for c in row) + "</tr>" for row in rows)
    return f"<div class=\"scroll\"><table class=\"{cls}\"><thead><tr>{head}</tr></thead><tbody>{body}</tbody></table></div>"


def _summary_tables(result) -> list[str]:
    e = html.escape
    u = result.unit_labels
    out = []
    s = result.summary
    if len(s):
        names = {c.number: c.name for c in result.cases}
        lrfd = any(names.values())
        headers = ["Load case"] + (["LRFD load combination"] if lrfd else []) + [
            f"Pile-head shear ({e(u['shear'])})", f"Pile-head deflection ({e(u['deflection'])})",
            f"Pile-head rotation ({e(u['rotation'])})", f"Axial thrust ({e(u['axial_thrust'])})",
            f"Maximum moment ({e(u['moment'])})", f"Depth of maximum moment ({e(u['depth'])})",
            f"Maximum shear ({e(u['shear'])})", f"Depth of maximum shear ({e(u['depth'])})"]
        rows = []
        for r in s.itertuples():
            rows.append([_cell(int(r.case))] + ([("t", _cell(names.get(r.case) or ""))] if lrfd else []) + [
                _cell(r.head_shear), _cell(r.head_deflection), _cell(r.head_rotation), _cell(r.axial_thrust),
                _cell(r.max_moment), _cell(r.depth_max_moment), _cell(r.max_shear), _cell(r.depth_max_shear)])
        out.append("<h2>Summary of pile responses</h2>")
        out.append(_table(headers, rows, "num"))
    t = result.lrfd
    if t is not None and len(t):
        headers = ["Load case", "Section", "Resistance factor for moment",
                   f"Factored moment capacity ({e(u['moment'])})", f"Maximum moment in section ({e(u['moment'])})",
                   "Fraction mobilized", "Pass/Fail", f"Maximum shear in section ({e(u['shear'])})",
                   f"Pile-head deflection ({e(u['deflection'])})", f"Pile-head rotation ({e(u['rotation'])})",
                   "LRFD load combination"]
        rows = []
        for r in t.itertuples():
            verdict = {"Pass": "<span class=\"ok\">Pass</span>",
                       "FAIL": "<span class=\"bad\">FAIL</span>"}.get(r.verdict, e(r.verdict))
            rows.append([_cell(int(r.case)), _cell(int(r.section)), _cell(r.resistance_factor),
                         _cell(r.factored_moment_capacity), _cell(r.max_moment), _cell(r.fraction_mobilized, 3),
                         verdict, _cell(r.max_shear), _cell(r.head_deflection), _cell(r.head_rotation),
                         ("t", _cell(r.name))])
        out.append("<h2>LRFD performance by load combination</h2>")
        out.append(_table(headers, rows, "num"))
    return out


def _index_html(result, items, fmt) -> str:
    e = html.escape
    title_lines = (result.title or result.name or "Kavro run").splitlines()
    head = e(title_lines[0]) if title_lines else "Kavro run"
    parts = [
        "<!DOCTYPE html>", "<html lang=\"en\">", "<head>", "<meta charset=\"utf-8\">",
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
        f"<title>{head}</title>",
        "<style>"
        "body{font-family:sans-serif;margin:1em 1.5em}"
        "h1{font-size:1.4em;margin:.3em 0}h2{font-size:1.1em;margin:1.2em 0 .4em}"
        ".scroll{overflow-x:auto}"
        "table{border-collapse:collapse;font-size:.85em}"
        "th,td{border:1px solid #ccc;padding:.2em .5em}th{background:#f3f3f3;font-weight:normal}"
        "table.num td{text-align:right}table.num td.t{text-align:left}"
        ".grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(min(100%,560px),1fr));gap:1em}"
        "figure{margin:0;border:1px solid #ddd;padding:.3em}"
        "figure img,figure object{width:100%;height:auto}"
        "figcaption{font-size:.85em;color:#444}"
        ".ok{color:#060}.bad{color:#a00}</style>",
        "</head>", "<body>", f"<h1>{head}</h1>",
    ]
    for line in title_lines[1:]:
        parts.append(f"<p>{e(line)}</p>")
    cls = "ok" if result.ok else "bad"
    status = "" if result.status is None else f" (status {result.status})"
    units = {"US": "US customary", "SI": "SI", "generic": "generic"}.get(result.units, "unknown")
    parts.append(f"<p class=\"{cls}\">Run {e(result.name or '')}: {e(result.status_text)}{e(status)}. "
                 f"Units: {e(units)}.</p>")
    for m in result.errors:
        parts.append(f"<pre class=\"bad\">{e(str(m))}</pre>")
    for m in result.warnings:
        parts.append(f"<pre>Warning {e(str(m))}</pre>")
    parts += _summary_tables(result)
    if not items:
        parts.append("<p>The run produced no results to draw.</p>")
    else:
        parts.append("<h2>Graphs</h2>")
        parts.append("<div class=\"grid\">")
        for name, caption in items:
            src = f"{name}.{fmt}"
            body = (f"<object data=\"{src}\" type=\"application/pdf\" width=\"100%\" height=\"600\">"
                    f"<a href=\"{src}\">{e(caption)}</a></object>" if fmt == "pdf"
                    else f"<a href=\"{src}\"><img src=\"{src}\" alt=\"{e(caption)}\"></a>")
            parts.append(f"<figure id=\"{name}\">{body}<figcaption>{e(caption)}</figcaption></figure>")
        parts.append("</div>")
    parts += ["</body>", "</html>", ""]
    return "\n".join(parts)
