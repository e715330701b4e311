"""Graphs of a run's results, drawn with matplotlib.

Every function takes a :class:`~kavro.Result` and returns a
``matplotlib.figure.Figure`` on the Agg canvas: nothing is shown and the
global pyplot state is not touched.  ``available(result)`` names the graphs a
run's plot file supports, ``figures(result)`` draws them all, and
``write_all(result, folder)`` saves them with an index.html page.

Values are drawn in the units the engine wrote them in, except that depths
and pile lengths of US customary runs are drawn in feet.
"""
from __future__ import annotations

import html
import textwrap
import os

import numpy as np
from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure

__all__ = [
    "GRAPHS", "available", "figures", "write_all",
    "profile", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness_profile",
    "py_curves", "moment_curvature", "stiffness_vs_moment", "head_load_deflection",
    "length_series", "stiffness", "pushover", "buckling",
]

_PROFILE = {
    "deflection": ("Deflection", "deflection"),
    "moment": ("Bending moment", "moment"),
    "shear": ("Shear force", "shear"),
    "soil_reaction": ("Soil reaction", "soil_reaction"),
    "bending_stiffness": ("Bending stiffness", "bending_stiffness"),
}


def _figure(width=6.4, height=4.8) -> Figure:
    fig = Figure(figsize=(width, height), layout="constrained")
    FigureCanvasAgg(fig)
    return fig


def _u(result, quantity: str) -> str:
    return result.unit_labels.get(quantity, "")


def _length(result, values):
    """Depths and lengths for drawing: feet in US customary runs."""
    v = np.asarray(values, dtype=float)
    return (v / 12.0, "ft") if result.units == "US" else (v, _u(result, "depth"))


def _title(fig, result, what: str) -> None:
    """The graph's name over the run's first title line, both wrapped to the
    figure's width (a long title is never cut at the edges)."""
    name = (result.title or "").splitlines()[0] if result.title else (result.name or "")
    width = max(20, int(fig.get_figwidth() * 11))  # characters of 10-point text per line
    text = "\n".join(textwrap.fill(t, width) for t in ((what, name) if name else (what,)))
    fig.suptitle(text, fontsize=10)


def profile(result, quantity: str) -> Figure:
    """A quantity of record 10 against depth, one line per load case, depth
    downward.  ``quantity``: deflection, moment, shear, soil_reaction or
    bending_stiffness."""
    words, col = _PROFILE[quantity]
    fig = _figure(5.5, 7.0)
    ax = fig.add_subplot()
    for c in result.cases:
        z, zu = _length(result, c.profile["depth"])
        ax.plot(c.profile[col], z, label=f"Load case {c.number}")
    if not result.cases:
        zu = _length(result, [])[1]
    ax.invert_yaxis()
    ax.axvline(0.0, color="0.6", lw=0.8)
    ax.set_xlabel(f"{words} ({_u(result, col)})")
    ax.set_ylabel(f"Depth below pile head ({zu})")
    ax.grid(True, alpha=0.3)
    if result.cases:
        ax.legend(fontsize=8)
    _title(fig, result, f"{words} against depth")
    return fig


def deflection(result) -> Figure:
    """Deflection profiles of all load cases."""
    return profile(result, "deflection")


def moment(result) -> Figure:
    """Bending-moment profiles of all load cases."""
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
    fig = _figure(7.0, 5.0)
    ax = fig.add_subplot()
    for c in result.py_curves:
        if len(c.points) == 0:
            continue
        z, zu = _length(result, [c.depth])
        ax.plot(c.points["y"], c.points["p"], marker=".", ms=3,
                label=f"{z[0]:.4g} {zu}" + (f", {c.model}" if c.model else ""))
    ax.set_xlabel(f"Deflection y ({_u(result, 'y')})")
    ax.set_ylabel(f"Soil resistance p ({_u(result, 'p')})")
    ax.grid(True, alpha=0.3)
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
    if curves:
        ax.legend(fontsize=7, title="Axial thrust", title_fontsize=7)


def moment_curvature(result) -> Figure:
    """Moment against curvature, one panel per section and one line per
    axial thrust, with the nominal moment capacity dotted."""
    fig = _figure()
    for n, ax, curves in _section_axes(result, fig):
        for s in curves:
            line, = ax.plot(s.curve["curvature"], s.curve["moment"],
                            label=f"{s.thrust:.4g} {_u(result, 'thrust')}")
            if s.moment_capacity > 0 and s.kind != "elastic":
                ax.axhline(s.moment_capacity, color=line.get_color(), ls=":", lw=0.8)
        _label_section_panel(ax, n, curves, f"Curvature ({_u(result, 'curvature')})",
                             f"Bending moment ({_u(result, 'section_moment')})")
    _title(fig, result, "Moment against curvature (dotted: nominal moment capacity)")
    return fig


def stiffness_vs_moment(result) -> Figure:
    """Bending stiffness against moment, one panel per section and one line
    per axial thrust."""
    fig = _figure()
    for n, ax, curves in _section_axes(result, fig):
        for s in curves:
            ax.plot(s.curve["moment"], s.curve["bending_stiffness"], label=f"{s.thrust:.4g} {_u(result, 'thrust')}")
        _label_section_panel(ax, n, curves, f"Bending moment ({_u(result, 'section_moment')})",
                             f"Bending stiffness ({_u(result, 'section_bending_stiffness')})")
    _title(fig, result, "Bending stiffness against moment")
    return fig


def head_load_deflection(result) -> Figure:
    """Pile-head shear against pile-head deflection, one point per load case
    (from the case summaries), and the largest moment against deflection."""
    fig = _figure(9.0, 4.5)
    ax1, ax2 = fig.subplots(1, 2)
    s = result.summary
    for ax, col, words, unit in ((ax1, "shear", "Pile-head shear", "shear"),
                                 (ax2, "max_moment", "Maximum moment", "moment")):
        ax.plot(s["deflection"], s[col], "o")
        for row in s.itertuples():
            ax.annotate(str(row.case), (row.deflection, getattr(row, col)), textcoords="offset points",
                        xytext=(4, 4), fontsize=8)
        ax.set_xlabel(f"Pile-head deflection ({_u(result, 'deflection')})")
        ax.set_ylabel(f"{words} ({_u(result, unit)})")
        ax.grid(True, alpha=0.3)
    _title(fig, result, "Pile-head load against deflection (numbers: load cases)")
    return fig


def length_series(result) -> Figure:
    """Pile-head deflection, maximum moment and maximum shear against pile
    length, one line per load case."""
    fig = _figure(12.0, 4.5)
    axes = fig.subplots(1, 3)
    ls = result.length_series
    for case, g in ls.groupby("case"):
        x, xu = _length(result, g["pile_length"])
        for ax, col in zip(axes, ("head_deflection", "max_moment", "max_shear")):
            ax.plot(x, g[col], marker=".", label=f"Load case {case}")
    xu = _length(result, [])[1]
    for ax, (col, words, unit) in zip(axes, (("head_deflection", "Pile-head deflection", "deflection"),
                                             ("max_moment", "Maximum moment", "moment"),
                                             ("max_shear", "Maximum shear", "shear"))):
        ax.set_xlabel(f"Pile length ({xu})")
        ax.set_ylabel(f"{words} ({_u(result, unit)})")
        ax.grid(True, alpha=0.3)
        if len(ls):
            ax.legend(fontsize=7)
    _title(fig, result, "Pile-head deflection, moment and shear against pile length")
    return fig


def stiffness(result) -> Figure:
    """The pile-head stiffness values at the load steps of the stiffness
    computation: K22 and K32 (from the zero-rotation steps) against the
    head deflection, K23 and K33 (from the zero-deflection steps) against
    the head rotation.  One marker per load step."""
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
        ax.set_xlabel(f"Pile-head deflection ({_u(result, 'deflection')})" if by_deflection
                      else "Pile-head rotation (rad)")
        ax.set_ylabel(f"{words[col]} ({_u(result, col)})", fontsize=8)
        ax.grid(True, alpha=0.3)
    _title(fig, result, "Pile-head stiffness at the load steps")
    return fig


def pushover(result) -> Figure:
    """Push-over curves against pile-head deflection: the largest shear in
    the pile (left) and the largest moment, with the head moment of the
    fixed-head steps dashed (right), for the free-head and fixed-head steps."""
    fig = _figure(10.0, 4.5)
    ax1, ax2 = fig.subplots(1, 2)
    po = result.pushover
    if po is not None:
        for cond, g in po.groupby("condition"):
            name = {4: "free head", 5: "fixed head"}.get(int(cond), f"load type {int(cond)}")
            ax1.plot(g["head_deflection"], g["max_shear"].abs(), marker="o", label=name)
            line, = ax2.plot(g["head_deflection"], g["max_moment"].abs(), marker="o", label=name)
            if (g["head_moment"] != 0).any():
                ax2.plot(g["head_deflection"], g["head_moment"].abs(), ls="--", color=line.get_color(),
                         label=f"{name}, head moment")
    for ax, words, unit in ((ax1, "Maximum shear |V|", "shear"), (ax2, "Moment |M|", "moment")):
        ax.set_xlabel(f"Pile-head deflection ({_u(result, 'deflection')})")
        ax.set_ylabel(f"{words} ({_u(result, unit)})")
        ax.grid(True, alpha=0.3)
        if ax.lines:
            ax.legend(fontsize=8)
    _title(fig, result, "Push-over curves")
    return fig


def buckling(result) -> Figure:
    """Buckling trials (axial thrust against pile-head deflection) with the
    fitted hyperbola Thrust = (y - y1) / (b + a (y - y1)) and its asymptote,
    the buckling capacity 1/a."""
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
                       label=f"Buckling capacity {b.capacity:.4g} {_u(result, 'buckling_capacity')}")
        ax.legend(fontsize=8)
    elif b is not None:
        ax.text(0.5, 0.5, "No buckling trial was successful", ha="center", transform=ax.transAxes)
    ax.set_xlabel(f"Pile-head deflection ({_u(result, 'deflection')})")
    ax.set_ylabel(f"Axial thrust ({_u(result, 'axial_thrust')})")
    ax.grid(True, alpha=0.3)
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
    NAME.png, .svg or .pdf, and writes ``folder/index.html`` showing them
    with the run's title and status.  ``names``: only these graphs (of
    those the run supports).  Returns the files written, the index page
    last."""
    if fmt not in ("png", "svg", "pdf"):
        raise ValueError(f"format {fmt!r}: use png, svg or pdf")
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


def _index_html(result, items, fmt) -> str:
    e = html.escape
    title_lines = (result.title or result.name or "Kavro run").splitlines()
    head = e(title_lines[0]) if title_lines else "Kavro run"
    parts = [
        "<!DOCTYPE html>", "<html lang=\"en\">", "<head>", "<meta charset=\"utf-8\">",
        f"<title>{head}</title>",
        "<style>body{font-family:sans-serif;margin:2em;max-width:1100px}"
        "figure{margin:2em 0}img,object{max-width:100%;border:1px solid #ddd}"
        ".ok{color:#060}.bad{color:#a00}</style>",
        "</head>", "<body>", f"<h1>{head}</h1>",
    ]
    for line in title_lines[1:]:
        parts.append(f"<p>{e(line)}</p>")
    cls = "ok" if result.ok else "bad"
    status = "" if result.status is None else f" (status {result.status})"
    parts.append(f"<p class=\"{cls}\">Run {e(result.name or '')}: {e(result.status_text)}{e(status)}. "
                 f"Units: {e(result.units or 'unknown')}.</p>")
    for m in result.errors:
        parts.append(f"<pre class=\"bad\">{e(str(m))}</pre>")
    for m in result.warnings:
        parts.append(f"<pre>Warning {e(str(m))}</pre>")
    if not items:
        parts.append("<p>The run produced no results to draw.</p>")
    for name, caption in items:
        src = f"{name}.{fmt}"
        body = (f"<object data=\"{src}\" type=\"application/pdf\" width=\"900\" height=\"650\">"
                f"<a href=\"{src}\">{e(caption)}</a></object>" if fmt == "pdf"
                else f"<img src=\"{src}\" alt=\"{e(caption)}\">")
        parts.append(f"<figure id=\"{name}\">{body}<figcaption>{e(caption)}</figcaption></figure>")
    parts += ["</body>", "</html>", ""]
    return "\n".join(parts)
