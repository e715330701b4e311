"""A printable PDF report of one analysis, drawn with matplotlib's PDF
backend (no browser, no network).

``write_pdf(deck, "out.pdf")`` runs the deck (or takes the Result given)
and writes one page per part, US letter landscape:

1. the title block: the problem title, the deck, the unit system, the
   run's status, the date and the contents;
2. the input in tables: options, pile sections, soil layers, loading and
   the other blocks the deck gives (further pages when the tables are long);
3. the pile profile (sections, soil layers with their numbers and models,
   ground surface, water table when given, pile-head loads with units) and
   every pile section drawn to scale (outline, bars or strands, casing and
   core, pipe wall, H shape);
4. the summary of the pile response and the LRFD performance table;
5. every chart the run supports (``kavro.graphs.available``), one a page,
   and the load curves when given;
6. the warnings and errors.

The PDF's metadata carry the parts: its Subject lists one name per page,
which ``page_names(path)`` reads back.
"""
from __future__ import annotations

import datetime
import math
import os
import re
import tempfile

import numpy as np
from matplotlib.backends.backend_pdf import PdfPages
from matplotlib.figure import Figure
from matplotlib.patches import Circle, Polygon, Rectangle, RegularPolygon

__all__ = ["write_pdf", "page_names", "section_figure", "profile_figure"]

PAGE = (11.0, 8.5)  # US letter, landscape
_ROWS_PER_PAGE = 34


def _page(title: str, subtitle: str | None = None) -> Figure:
    from matplotlib.backends.backend_agg import FigureCanvasAgg

    fig = Figure(figsize=PAGE)
    FigureCanvasAgg(fig)
    fig.text(0.04, 0.955, title, fontsize=15, weight="bold", va="top")
    if subtitle:
        fig.text(0.04, 0.915, subtitle, fontsize=9, color="0.3", va="top")
    return fig


def fmt(v, digits: int = 7) -> str:
    """A value as the report gives it: ``digits`` significant digits,
    thousands separators, integers as they are, NaN as a dash."""
    if v is None:
        return "-"
    if isinstance(v, (bool, np.bool_)):
        return "yes" if v else "no"
    if isinstance(v, str):
        return v
    if isinstance(v, (int, np.integer)):
        return f"{int(v):,}"
    v = float(v)
    if math.isnan(v):
        return "-"
    if math.isinf(v):
        return "Infinite" if v > 0 else "-Infinite"
    if v == 0:
        return "0"
    if 1e-4 <= abs(v) < 1e12:
        decimals = max(0, digits - 1 - int(math.floor(math.log10(abs(v)))))
        t = f"{v:,.{decimals}f}"
        if "." in t:
            t = t.rstrip("0").rstrip(".")
        return t
    return f"{v:.{digits - 1}E}"


# --------------------------------------------------------------- tables


def _table_pages(title: str, blocks, subtitle=None) -> list[Figure]:
    """Pages of tables: ``blocks`` is a list of (heading, headers, rows);
    a block longer than a page goes on over further pages."""
    pages: list[Figure] = []
    lines: list[tuple] = []
    for heading, headers, rows in blocks:
        lines.append(("h", heading, headers))
        for r in rows:
            lines.append(("r", r, headers))
    chunk: list[tuple] = []
    budget = _ROWS_PER_PAGE

    def flush():
        if chunk:
            pages.append(_draw_tables(title if not pages else f"{title} (continued)", chunk, subtitle))

    for item in lines:
        cost = 3 if item[0] == "h" else 1
        if budget - cost < 0 or (item[0] == "h" and budget - cost < 2):
            flush()
            chunk, budget = [], _ROWS_PER_PAGE
            if item[0] == "r":  # the block goes on: its header again
                chunk.append(("h", "(continued)", item[2]))
                budget -= 3
        chunk.append(item)
        budget -= cost
    flush()
    return pages


def _draw_tables(title, items, subtitle) -> Figure:
    fig = _page(title, subtitle)
    top = 0.88
    row_h = 0.8 / _ROWS_PER_PAGE
    y = top
    i = 0
    while i < len(items):
        kind, heading, headers = items[i]
        fig.text(0.04, y, heading, fontsize=10.5, weight="bold", va="top")
        y -= row_h * 1.2
        rows = []
        j = i + 1
        while j < len(items) and items[j][0] == "r":
            rows.append([fmt(c) for c in items[j][1]])
            j += 1
        n = len(rows) + 1
        h = row_h * n
        ax = fig.add_axes([0.04, y - h, 0.92, h])
        ax.axis("off")
        if rows:
            widths = [max(len(str(hd)) * 0.85, 5, *(len(r[k]) for r in rows)) for k, hd in enumerate(headers)]
            total = sum(widths)
            small = total > 150 or len(headers) >= 9
            t = ax.table(cellText=rows, colLabels=headers, loc="upper left", cellLoc="right", colLoc="center",
                         colWidths=[w / total for w in widths], bbox=[0, 0, 1, 1])
            t.auto_set_font_size(False)
            t.set_fontsize(6.5 if small else 7.5)
            for (r, c), cell in t.get_celld().items():
                cell.set_linewidth(0.3)
                cell.PAD = 0.02 if widths[c] / total > 0.2 else 0.06  # text near its edge in wide columns
                if r == 0:
                    cell.set_facecolor("#e8edf3")
                    cell.get_text().set_wrap(True)
                txt = cell.get_text().get_text()
                if r > 0 and not re.fullmatch(r"[-+0-9.,Ee]+|Infinite|-Infinite|-", txt):
                    cell._loc = "left"
                    cell.get_text().set_horizontalalignment("left")
        else:
            ax.text(0, 1, "(none)", fontsize=8, va="top")
        y -= h + row_h * 1.8
        i = j
    return fig


def _unit_words(units: str) -> dict[str, str]:
    if units == "SI":
        return {"L": "m", "s": "mm", "a": "mm2", "i": "mm4", "stress": "kPa", "F": "kN", "M": "kN-m",
                "y": "m", "w": "kN/m", "gamma": "kN/m3", "c": "kPa", "k": "kN/m3", "EI": "kN-m2", "R": "kN-m/rad"}
    if units == "USCS":
        return {"L": "ft", "s": "in", "a": "in2", "i": "in4", "stress": "psi", "F": "lb", "M": "in-lb",
                "y": "in", "w": "lb/in", "gamma": "pcf", "c": "psf", "k": "pci", "EI": "lb-in2", "R": "in-lb/rad"}
    return {"L": "L", "s": "L", "a": "L2", "i": "L4", "stress": "F/L2", "F": "F", "M": "F-L", "y": "L",
            "w": "F/L", "gamma": "F/L3", "c": "F/L2", "k": "F/L3", "EI": "F-L2", "R": "F-L/rad"}


_SECTION_NAMES = {0: "Rectangular concrete pile", 1: "Drilled shaft (bored pile)", 2: "Drilled shaft with casing",
                  3: "Drilled shaft with casing and core", 4: "Steel pipe pile", 5: "Prestressed pile",
                  11: "Elastic pile", 12: "Elastic pile with moment capacity", 13: "Pile with user-defined EI",
                  14: "Micropile"}
_SHAPE_NAMES = {"Rectangular": "rectangular", "Circular": "circular", "Pipe": "circular pipe",
                "HPile": "H-pile", "EmbeddedPole": "embedded circular pole"}
_MODEL_NAMES = {1: "Soft clay (Matlock)", 2: "Stiff clay with free water", 3: "Stiff clay without free water",
                4: "Stiff clay without free water, k given", 5: "Sand (Reese)", 6: "Sand (API)",
                7: "Liquefied sand", 8: "Weak rock", 9: "Vuggy limestone", 10: "Piedmont residual soil",
                11: "Cemented silt (c-phi)", 12: "Loess", 13: "Elastic subgrade", 14: "User-input p-y curves",
                15: "Soft clay with J", 16: "Massive rock", 17: "Frozen soil"}
_CONDITIONS = {1: ("Shear V", "Moment M"), 2: ("Shear V", "Slope S"), 3: ("Shear V", "Rotational stiffness R"),
               4: ("Deflection y", "Moment M"), 5: ("Deflection y", "Slope S")}


def _section_words(sec, u) -> tuple[str, str]:
    """(type, description of the cross-section) of a pile section."""
    from . import deck as kd

    name = _SECTION_NAMES.get(sec.TYPE if not isinstance(sec, kd.PrestressedPile) else 5, type(sec).__name__)
    s = u["s"]
    if isinstance(sec, kd.RectangularConcrete):
        d = f"{fmt(sec.width)} x {fmt(sec.depth)} {s} (width x depth); f'c {fmt(sec.concrete.strength)} {u['stress']}"
    elif isinstance(sec, kd.PrestressedPile):
        name = f"{sec.shape.capitalize()} {'hollow' if sec.void_diameter is not None else 'solid'} prestressed pile"
        d = f"width {fmt(sec.width)} {s}" + (f", void {fmt(sec.void_diameter)} {s}" if sec.void_diameter else "")
        d += f"; f'c {fmt(sec.concrete.strength)} {u['stress']}"
    elif isinstance(sec, kd.SteelPipe):
        d = f"D {fmt(sec.diameter)} {s}, wall {fmt(sec.wall_thickness)} {s}; Fy {fmt(sec.yield_stress)} {u['stress']}"
    elif isinstance(sec, (kd.ElasticSection, kd.ElasticPlasticSection)):
        sh = sec.shape
        d = f"{_SHAPE_NAMES.get(type(sh).__name__, '')}; E {fmt(sec.modulus)} {u['stress']}"
        if isinstance(sec, kd.ElasticPlasticSection):
            d += f"; Mp {fmt(sec.moment_capacity_top)} {u['M']}"
    elif hasattr(sec, "diameter"):
        d = f"D {fmt(sec.diameter)} {s}"
        if hasattr(sec, "casing"):
            d += f", casing wall {fmt(sec.casing.wall_thickness)} {s}"
        if hasattr(sec, "concrete"):
            d += f"; f'c {fmt(sec.concrete.strength)} {u['stress']}"
    else:
        d = ""
    reb = getattr(sec, "rebar", None)
    if reb is not None:
        if isinstance(reb, kd.CircularRebar):
            d += (f"; {reb.bundles * reb.bars_per_bundle} bars of {fmt(reb.bar_diameter)} {s}, "
                  f"cover {fmt(reb.cover)} {s}")
        else:
            d += f"; {len(reb.bars)} bars"
    st = getattr(sec, "strands", None)
    if st is not None:
        d += f"; {st.count if isinstance(st, kd.AutoStrands) else len(st.strands)} strands"
    return name, d


_STRESSES = ("c", "qu", "modulus", "cone", "dilatometer", "pressuremeter")


def _soil_props(model, u, stress=None) -> str:
    """The properties of a p-y model in a line; ``stress``: (factor from
    psi or kPa, label) of a display unit of the soil's stresses."""
    from dataclasses import fields

    units = {"gamma": u["gamma"], "c": u["c"], "qu": u["stress"], "k": u["k"], "modulus": u["stress"],
             "cone": u["stress"], "dilatometer": u["stress"], "pressuremeter": u["stress"], "phi": "deg",
             "rqd": "%"}
    parts = []
    for f in fields(model):
        v = getattr(model, f.name)
        unit = units.get(f.name)
        if stress and f.name in _STRESSES and isinstance(v, (int, float)):
            v = v * stress[0] / (144.0 if unit == "psf" else 1.0)  # c is given in psf, the others in psi
            unit = stress[1]
        if f.name == "points":
            parts.append(f"{len(v)} p-y points")
        elif isinstance(v, (int, float)):
            parts.append(f"{f.name} {fmt(v)}" + (f" {unit}" if unit else ""))
    return ", ".join(parts).replace("gamma ", "γ ")


def input_blocks(deck, units=None) -> list:
    """The input of ``deck`` as table blocks (heading, headers, rows);
    ``units``: display units, of which a stress unit (psf, ksf, ksi, MPa,
    ...) shows the soils' strengths and moduli."""
    from .units import display_factors

    u = _unit_words(deck.options.units)
    system = {"USCS": "US", "SI": "SI"}.get(deck.options.units)
    stress = None
    if units and system:
        k, labels = display_factors(system, units)
        if "stress" in k:
            stress = (k["stress"], labels["stress"])
    o = deck.options
    blocks = []
    opts = [("Unit system", {"USCS": "US customary", "SI": "SI", "GENERAL": "generic"}.get(o.units, o.units)),
            ("Loading", f"{'cyclic' if o.cyclic else 'static'}" + (f", {fmt(o.cycles)} cycles" if o.cyclic else "")),
            ("Pile increments", o.increments), ("Iteration limit", o.max_iterations),
            (f"Convergence tolerance ({u['y']})", o.tolerance), (f"Deflection limit ({u['y']})", o.max_deflection),
            ("LRFD analysis", o.use_lrfd), ("Bending properties only", o.compute_ei_only),
            ("Pile-head stiffness matrix", o.compute_kmatrix), ("Push-over analysis", o.compute_pushover),
            ("Buckling analysis", o.compute_pile_buckling), ("Tip shear", o.use_tip_shear),
            ("Soil movements", o.use_soil_movement), ("p-y modifiers", o.use_py_modifiers)]
    blocks.append(("Analysis options", ["Option", "Value"], [list(r) for r in opts]))
    rows = []
    top = 0.0
    for i, sec in enumerate(deck.sections, 1):
        name, desc = _section_words(sec, u)
        rows.append([i, name, top, top + sec.length, sec.length, desc])
        top += sec.length if not type(sec).__name__ == "Micropile" else 0.0
    blocks.append(("Pile sections", ["Section", "Type", f"Top ({u['L']})", f"Bottom ({u['L']})",
                                     f"Length ({u['L']})", "Cross-section"], rows))
    rows = []
    for i, layer in enumerate(deck.soil_layers, 1):
        rows.append([i, _MODEL_NAMES.get(layer.at_top.CODE, layer.at_top.NAME), layer.top, layer.bottom,
                     _soil_props(layer.at_top, u, stress), _soil_props(layer.at_bottom or layer.at_top, u, stress)])
    blocks.append(("Soil layers", ["Layer", "p-y model", f"Top ({u['L']})", f"Bottom ({u['L']})",
                                   "At the top", "At the bottom"], rows))
    if deck.loading is not None and not o.use_lrfd:
        rows = []
        for i, c in enumerate(deck.loading.cases, 1):
            w1, w2 = _CONDITIONS.get(c.condition, ("value 1", "value 2"))
            u1 = u["F"] if w1.startswith("Shear") else u["y"]
            u2 = {"Moment M": u["M"], "Slope S": "rad", "Rotational stiffness R": u["R"]}.get(w2, "")
            rows.append([i, f"{w1}, {w2}", f"{fmt(c.value1)} {u1}", f"{fmt(c.value2)} {u2}", c.axial_thrust,
                         c.deflection_vs_length])
        blocks.append(("Pile-head load cases", ["Case", "Head condition", "Value 1", "Value 2",
                                                f"Axial thrust ({u['F']})", "Deflection vs length"], rows))
        if deck.loading.distributed:
            blocks.append(("Distributed lateral load", [f"Position ({u['y']})", f"Load ({u['w']})"],
                           [list(p) for p in deck.loading.distributed]))
    if deck.lrfd_loads:
        from .deck._deck import LRFD_LOAD_TYPES

        rows = [[j, LRFD_LOAD_TYPES[ld.load_type - 1] if 1 <= ld.load_type <= 13 else ld.load_type, ld.shear,
                 ld.moment, ld.axial, len(ld.distributed)] for j, ld in enumerate(deck.lrfd_loads, 1)]
        blocks.append(("LRFD unfactored loads", ["Load", "Type", f"Shear ({u['F']})", f"Moment ({u['M']})",
                                                  f"Axial ({u['F']})", "Distributed points"], rows))
    if deck.lrfd_combinations:
        from .deck._deck import LRFD_LOAD_TYPES

        rows = []
        for i, c in enumerate(deck.lrfd_combinations, 1):
            factors = ", ".join(f"{LRFD_LOAD_TYPES[k]} {fmt(f)}" for k, f in enumerate(c.factors) if f)
            rows.append([i, c.name, factors, c.resistance_moment, c.resistance_shear])
        blocks.append(("LRFD load combinations", ["Combination", "Name", "Load factors", "Resistance (moment)",
                                                   "Resistance (shear)"], rows))
    if deck.axial_thrusts:
        blocks.append(("Axial thrusts for the bending properties", ["Thrust", f"Axial thrust ({u['F']})"],
                       [[i, t] for i, t in enumerate(deck.axial_thrusts, 1)]))
    if deck.batter_slope is not None:
        blocks.append(("Batter and ground slope", ["Ground slope (deg)", "Batter (deg)"],
                       [[deck.batter_slope.ground_slope, deck.batter_slope.batter]]))
    if deck.tip_shear:
        blocks.append(("Tip shear", [f"Tip deflection ({u['y']})", f"Shear ({u['F']})"],
                       [list(p) for p in deck.tip_shear]))
    if deck.py_modifiers:
        blocks.append(("p-y modifiers", [f"Depth ({u['L']})", "p-multiplier", "y-multiplier"],
                       [[r.x, r.p_multiplier, r.y_multiplier] for r in deck.py_modifiers]))
    if deck.soil_movements:
        mv = "mm" if deck.options.units == "SI" else u["y"]
        blocks.append(("Soil movements", [f"Depth ({u['L']})", f"Movement ({mv})"],
                       [list(p) for p in deck.soil_movements]))
    if deck.py_output_depths:
        blocks.append(("Depths of printed p-y curves", [f"Depth ({u['L']})"], [[x] for x in deck.py_output_depths]))
    if deck.pushover is not None:
        po = deck.pushover
        blocks.append(("Push-over analysis", ["Head", "Points", f"Largest deflection ({u['y']})",
                                              f"Axial thrust ({u['F']})"],
                       [[{0: "free", 1: "fixed", 2: "free and fixed"}.get(po.head_fixity, po.head_fixity),
                         po.points, po.max_deflection if po.spacing != 2 else max(po.deflections or [0.0]),
                         po.axial_thrust]]))
    if deck.buckling is not None:
        b = deck.buckling
        blocks.append(("Buckling analysis", ["Head", "Trial loads", f"Shear ({u['F']})",
                                             f"Largest compression ({u['F']})"],
                       [[{0: "shear and moment", 1: "shear and slope", 2: "shear and rotational stiffness"}.get(
                           b.head_fixity, b.head_fixity), b.loads, b.shear, b.max_compression]]))
    return blocks


# --------------------------------------------------------------- drawings

# Strand diameters (in) of the engine's strand catalogue, by strand type and size code.
_STRAND_DIAMETERS = {0: (0.34, 0.25, 0.3125, 0.375, 0.4375, 0.5, 0.6),
                     1: (0.34, 0.375, 0.4375, 0.5, 0.5, 0.5625, 0.6, 0.7),
                     2: (0.375, 0.438, 0.5, 0.5, 0.6),
                     3: (0.75, 0.875, 1.0, 1.125, 1.25, 1.375), 4: (0.75, 0.875, 1.0, 1.125, 1.25, 1.375),
                     5: (0.625, 1.0, 1.0, 1.25, 1.25, 1.375)}
_STEEL = "#6d7680"
_CONCRETE = "#d9d4c7"
_BAR = "#1f2f4a"


def _draw_section(ax, sec, u) -> None:
    """One cross-section to scale on ``ax`` (in the deck's small length unit;
    y, the bending direction, upward); a note instead when its sizes cannot
    be drawn (zero or negative)."""
    try:
        _draw_section_shapes(ax, sec, u)
    except (ValueError, ZeroDivisionError, TypeError, AttributeError) as e:
        ax.clear()
        ax.axis("off")
        ax.text(0.5, 0.5, f"cannot be drawn:\n{e}", transform=ax.transAxes, ha="center", va="center", fontsize=7,
                wrap=True)


def _draw_section_shapes(ax, sec, u) -> None:
    from . import deck as kd

    def bars_circle(D, rebar):
        n = rebar.bundles * rebar.bars_per_bundle
        r = D / 2 - rebar.cover - rebar.bar_diameter / 2
        pos = []
        per = max(1, rebar.bars_per_bundle)
        for b in range(max(1, rebar.bundles)):
            a = 2 * math.pi * b / max(1, rebar.bundles)
            for k in range(per):
                rr = r - k * rebar.bar_diameter
                pos.append((rr * math.sin(a), rr * math.cos(a) + rebar.cage_offset))
        for x, y in pos[:n]:
            ax.add_patch(Circle((x, y), rebar.bar_diameter / 2, color=_BAR))
        # the clear cover, dimensioned at 45 degrees below right
        c, s_ = math.cos(-math.pi / 4), math.sin(-math.pi / 4)
        r_out, r_in = D / 2, D / 2 - rebar.cover
        ax.annotate("", xy=(r_in * c, r_in * s_ + rebar.cage_offset), xytext=(r_out * c, r_out * s_),
                    arrowprops=dict(arrowstyle="<->", lw=0.8, color="tab:red", shrinkA=0, shrinkB=0))
        ax.text(0.02, 0.02, f"cover {fmt(rebar.cover)} {u['s']}; {n} bars of {fmt(rebar.bar_diameter)} {u['s']}",
                transform=ax.transAxes, fontsize=6.5, color="tab:red")

    def rebar_of(sec, D):
        reb = getattr(sec, "rebar", None)
        if isinstance(reb, kd.CircularRebar):
            bars_circle(D, reb)
        elif isinstance(reb, kd.PatternRebar):
            for b in reb.bars:
                ax.add_patch(Circle((b.x, b.y), b.diameter / 2, color=_BAR))

    extent = 1.0
    if isinstance(sec, kd.RectangularConcrete):
        ax.add_patch(Rectangle((-sec.width / 2, -sec.depth / 2), sec.width, sec.depth, fc=_CONCRETE, ec="k"))
        rebar_of(sec, min(sec.width, sec.depth))
        extent = max(sec.width, sec.depth) / 2
    elif isinstance(sec, (kd.DrilledShaft, kd.CasedShaft, kd.CasedShaftWithCore)):
        D = sec.diameter
        if not D > 0:
            raise ValueError(f"the diameter is {fmt(D)} {u['s']}")
        ax.add_patch(Circle((0, 0), D / 2, fc=_CONCRETE, ec="k"))
        if hasattr(sec, "casing"):
            t = sec.casing.wall_thickness
            ax.add_patch(Circle((0, 0), D / 2 - t / 2, fill=False, ec=_STEEL, lw=max(1.0, 200 * t / D)))
        if isinstance(sec, kd.CasedShaftWithCore):
            c = sec.core
            ax.add_patch(Circle((0, 0), c.outer_diameter / 2, fc=_CONCRETE if c.filled else "white", ec=_STEEL,
                                lw=max(1.0, 200 * c.wall_thickness / D)))
        rebar_of(sec, D)
        extent = D / 2
    elif isinstance(sec, kd.SteelPipe):
        D, t = sec.diameter, sec.wall_thickness
        ax.add_patch(Circle((0, 0), D / 2, fc=_STEEL, ec="k"))
        ax.add_patch(Circle((0, 0), D / 2 - t, fc="white", ec="k"))
        extent = D / 2
    elif isinstance(sec, kd.PrestressedPile):
        W = sec.width
        if sec.shape == "circular":
            ax.add_patch(Circle((0, 0), W / 2, fc=_CONCRETE, ec="k"))
        elif sec.shape == "square":
            c = sec.chamfer or 0.0
            h = W / 2
            pts = [(-h + c, -h), (h - c, -h), (h, -h + c), (h, h - c), (h - c, h), (-h + c, h), (-h, h - c),
                   (-h, -h + c)]
            ax.add_patch(Polygon(pts, fc=_CONCRETE, ec="k"))
        else:
            ax.add_patch(RegularPolygon((0, 0), 8, radius=W / 2 / math.cos(math.pi / 8), orientation=math.pi / 8,
                                        fc=_CONCRETE, ec="k"))
        if sec.void_diameter:
            ax.add_patch(Circle((0, 0), sec.void_diameter / 2, fc="white", ec="k"))
        st = sec.strands
        per_in = 25.4 if u["s"] == "mm" else 1.0

        def radius(code):
            sizes = _STRAND_DIAMETERS.get(st.strand_type, ())
            return (sizes[code] * per_in / 2) if 0 <= code < len(sizes) else W / 80

        if isinstance(st, kd.ManualStrands):
            for s in st.strands:
                ax.add_patch(Circle((s.x, s.y), radius(s.size_code), color=_BAR))
        else:  # the automatic arrangements: on a circle, or spread along a square, at the cover
            dia = radius(st.size_code)
            n = max(1, st.count)
            if sec.shape == "circular" or st.arrangement == 0:
                r = W / 2 - st.cover
                for k in range(n):
                    a = 2 * math.pi * k / n
                    ax.add_patch(Circle((r * math.sin(a), r * math.cos(a)), dia, color=_BAR))
            else:  # around a square at the cover
                h = W / 2 - st.cover
                per = 4 * 2 * h
                for k in range(n):
                    s = per * k / n
                    side, t = divmod(s, 2 * h)
                    x, y = [(-h + t, -h), (h, -h + t), (h - t, h), (-h, h - t)][int(side) % 4]
                    ax.add_patch(Circle((x, y), dia, color=_BAR))
        extent = W / 2
    elif isinstance(sec, (kd.ElasticSection, kd.ElasticPlasticSection)):
        sh = sec.shape
        if isinstance(sh, kd.Rectangular):
            ax.add_patch(Rectangle((-sh.width_top / 2, -sh.depth_top / 2), sh.width_top, sh.depth_top,
                                   fc=_CONCRETE, ec="k"))
            extent = max(sh.width_top, sh.depth_top) / 2
        elif isinstance(sh, kd.Circular):
            ax.add_patch(Circle((0, 0), sh.diameter_top / 2, fc=_CONCRETE, ec="k"))
            extent = sh.diameter_top / 2
        elif isinstance(sh, kd.Pipe):
            D, t = sh.diameter_top, sh.wall_top
            ax.add_patch(Circle((0, 0), D / 2, fc=_STEEL, ec="k"))
            ax.add_patch(Circle((0, 0), D / 2 - t, fc="white", ec="k"))
            extent = D / 2
        elif isinstance(sh, kd.HPile):
            bf, d, tf, tw = sh.flange_width, sh.depth, sh.flange_thickness, sh.web_thickness
            h = d / 2
            pts = [(-bf / 2, h), (bf / 2, h), (bf / 2, h - tf), (tw / 2, h - tf), (tw / 2, -h + tf),
                   (bf / 2, -h + tf), (bf / 2, -h), (-bf / 2, -h), (-bf / 2, -h + tf), (-tw / 2, -h + tf),
                   (-tw / 2, h - tf), (-bf / 2, h - tf)]
            if not sh.strong:  # bent about the weak axis: the flanges stand in the bending direction
                pts = [(y, x) for x, y in pts]
            ax.add_patch(Polygon(pts, fc=_STEEL, ec="k"))
            extent = max(bf, d) / 2
        elif isinstance(sh, kd.EmbeddedPole):
            ax.add_patch(Circle((0, 0), sh.hole_diameter / 2, fc=_CONCRETE, ec="k", ls="--"))
            ax.add_patch(Circle((0, 0), sh.diameter_top / 2, fc="#b08850", ec="k"))
            extent = max(sh.hole_diameter, sh.diameter_top) / 2
    elif isinstance(sec, kd.UserBendingSection):
        ax.add_patch(Circle((0, 0), sec.diameter / 2, fc="#eeeeee", ec="k", ls="--"))
        ax.text(0, 0, "user-defined\nbending stiffness", ha="center", va="center", fontsize=7)
        extent = sec.diameter / 2
    else:
        ax.text(0.5, 0.5, "no cross-section", transform=ax.transAxes, ha="center", fontsize=8)
        ax.axis("off")
        return
    m = extent * 1.15 if extent > 0 else 1.0
    ax.set_xlim(-m, m)
    ax.set_ylim(-m, m)
    ax.set_aspect("equal")
    ax.tick_params(labelsize=6.5)
    ax.set_xlabel(f"x ({u['s']})", fontsize=7)
    ax.set_ylabel(f"y ({u['s']}), bending direction", fontsize=7)
    ax.grid(True, alpha=0.25)


def section_figure(deck, index: int) -> Figure:
    """Section ``index`` (from 1) of ``deck`` drawn to scale on its own figure."""
    from matplotlib.backends.backend_agg import FigureCanvasAgg

    fig = Figure(figsize=(4, 4), layout="constrained")
    FigureCanvasAgg(fig)
    ax = fig.add_subplot()
    u = _unit_words(deck.options.units)
    _draw_section(ax, deck.sections[index - 1], u)
    ax.set_title(f"Section {index}: {_section_words(deck.sections[index - 1], u)[0]}", fontsize=8)
    return fig


def _draw_profile(ax, deck, water_table=None) -> None:
    from . import deck as kd

    u = _unit_words(deck.options.units)
    lengths = [s.length for s in deck.sections if not isinstance(s, kd.Micropile)]
    tip = sum(lengths)
    bottom_soil = max([tip] + [layer.bottom for layer in deck.soil_layers])
    colors = ["#e7d8b1", "#c9d8c5", "#d8c9b8", "#bcd0de", "#e0c4c4", "#d4d4ae"]
    for i, layer in enumerate(deck.soil_layers, 1):
        ax.add_patch(Rectangle((-1.0, layer.top), 2.0, layer.bottom - layer.top, fc=colors[(i - 1) % len(colors)],
                               ec="0.4", lw=0.6))
        name = _MODEL_NAMES.get(layer.at_top.CODE, layer.at_top.NAME)
        ax.text(0.97, (layer.top + layer.bottom) / 2, f"Layer {i}: {name}\n{fmt(layer.top)} to {fmt(layer.bottom)} "
                f"{u['L']}", ha="right", va="center", fontsize=7)
    if deck.soil_layers:
        g = deck.soil_layers[0].top
        ax.plot([-1.0, 1.0], [g, g], color="saddlebrown", lw=2)
        ax.text(-0.97, g, "Ground surface", fontsize=7, va="bottom", color="saddlebrown")
    if water_table is not None:
        ax.plot([-1.0, 1.0], [water_table, water_table], color="tab:blue", lw=1.2, ls="--")
        ax.plot([-0.6], [water_table], marker="v", color="tab:blue", ms=8)
        ax.text(-0.2, water_table, f"Water table {fmt(water_table)} {u['L']}", fontsize=7, va="bottom",
                color="tab:blue")
    widths = [getattr(s, "diameter", None) or getattr(s, "width", None) or 1.0 for s in deck.sections]
    wmax = max(widths) if widths else 1.0
    top = 0.0
    head_half = 0.12 * widths[0] / wmax if widths else 0.0
    for i, (sec, w) in enumerate(zip(deck.sections, widths), 1):
        if isinstance(sec, kd.Micropile):
            continue
        half = 0.12 * w / wmax
        ax.add_patch(Rectangle((-0.5 - half, top), 2 * half, sec.length, fc="0.55", ec="k", lw=0.8))
        ax.text(-0.5 + half + 0.03, top + sec.length / 2, f"Section {i}", fontsize=7, va="center")
        top += sec.length
    ax.text(-0.5, tip, f"Tip {fmt(tip)} {u['L']}", fontsize=7, ha="center", va="top")
    if deck.loading is not None and deck.loading.cases and not deck.options.use_lrfd:
        c = deck.loading.cases[0]
        w1, w2 = _CONDITIONS.get(c.condition, ("", ""))
        u1 = u["F"] if w1.startswith("Shear") else u["y"]
        u2 = {"Moment M": u["M"], "Slope S": "rad", "Rotational stiffness R": u["R"]}.get(w2, "")
        ax.annotate("", xy=(-0.5 - head_half, 0.0), xytext=(-0.95, 0.0), arrowprops=dict(arrowstyle="->", lw=1.5))
        more = f" (and {len(deck.loading.cases) - 1} more cases)" if len(deck.loading.cases) > 1 else ""
        ax.text(-0.97, -0.02 * bottom_soil, f"Case 1: {w1.split()[-1]} = {fmt(c.value1)} {u1}, "
                f"{w2.split()[-1]} = {fmt(c.value2)} {u2}{more}", fontsize=7, va="bottom")
    ax.set_xlim(-1.0, 1.0)
    ax.set_ylim(max(bottom_soil, tip) * 1.05, -0.1 * max(bottom_soil, tip))
    ax.set_xticks([])
    ax.set_ylabel(f"Depth below pile head ({u['L']})")


def profile_figure(deck, water_table=None) -> Figure:
    """The pile profile of ``deck`` on its own figure."""
    from matplotlib.backends.backend_agg import FigureCanvasAgg

    fig = Figure(figsize=(5, 7), layout="constrained")
    FigureCanvasAgg(fig)
    _draw_profile(fig.add_subplot(), deck, water_table)
    return fig


def _pictures_page(deck, water_table, subtitle) -> Figure:
    fig = _page("Pile profile and sections", subtitle)
    ax = fig.add_axes([0.05, 0.06, 0.42, 0.82])
    _draw_profile(ax, deck, water_table)
    u = _unit_words(deck.options.units)
    shown = []
    for i, sec in enumerate(deck.sections, 1):
        if any(sec == s for _, s in shown):
            continue
        shown.append((i, sec))
    shown = shown[:4]
    cells = [(0.55, 0.50), (0.78, 0.50), (0.55, 0.07), (0.78, 0.07)] if len(shown) > 1 else [(0.55, 0.2)]
    size = (0.19, 0.36) if len(shown) > 1 else (0.4, 0.65)
    for (i, sec), (x, y) in zip(shown, cells):
        a = fig.add_axes([x, y, *size])
        _draw_section(a, sec, u)
        same = [j for j, s in enumerate(deck.sections, 1) if s == sec]
        which = f"Section {i}" if len(same) == 1 else "Sections " + ", ".join(map(str, same))
        a.set_title(f"{which}: {_section_words(sec, u)[0]}", fontsize=7.5)
    if len(deck.sections) and len(shown) < len({id(s) for s in deck.sections}) and len(shown) == 4:
        fig.text(0.55, 0.02, "(the first four different sections are drawn)", fontsize=7)
    return fig


# --------------------------------------------------------------- results


def result_blocks(result) -> list:
    u = result.unit_labels
    blocks = []
    s = result.summary
    if len(s):
        names = {c.number: c.name for c in result.cases}
        rows = [[int(r.case), r.head_shear, r.head_deflection, r.head_rotation, r.axial_thrust, r.max_moment,
                 r.depth_max_moment, r.max_shear, r.depth_max_shear] for r in s.itertuples()]
        headers = ["Case", f"Head shear ({u['shear']})", f"Head deflection ({u['deflection']})",
                   f"Head rotation ({u['rotation']})", f"Axial thrust ({u['axial_thrust']})",
                   f"Max. moment ({u['moment']})", f"Depth of max. moment ({u['depth']})",
                   f"Max. shear ({u['shear']})", f"Depth of max. shear ({u['depth']})"]
        if any(names.values()):
            headers.insert(1, "Combination")
            for row in rows:
                row.insert(1, names.get(row[0]) or "")
        blocks.append(("Summary of pile response", headers, rows))
    t = result.lrfd
    if t is not None and len(t):
        rows = [[int(r.case), int(r.section), r.resistance_factor, r.factored_moment_capacity, r.max_moment,
                 r.fraction_mobilized, r.verdict, r.max_shear, r.head_deflection, r.name] for r in t.itertuples()]
        blocks.append(("LRFD performance by load combination",
                       ["Case", "Section", "Resistance factor", f"Factored capacity ({u['moment']})",
                        f"Max. moment ({u['moment']})", "Fraction mobilized", "Pass/Fail",
                        f"Max. shear ({u['shear']})", f"Head deflection ({u['deflection']})", "Combination"],
                       rows))
    if not blocks:
        blocks.append(("Summary of pile response", ["Result"], [[result.status_text]]))
    return blocks


def _messages_pages(result, subtitle) -> list[Figure]:
    """The warnings and errors, wrapped, on as many pages as they need."""
    lines = []
    for e in result.errors:
        lines.append(f"Error {e.code or ''}: {e.text}")
    for w in result.warnings:
        lines.append(f"Warning {w.code if w.code is not None else ''}"
                     f"{f' (reported {w.count} times)' if w.count != 1 else ''}: {w.text}")
    if not lines:
        lines = ["The analysis reported no warnings and no errors."]
    import textwrap

    rows: list[str] = []
    for x in lines:
        rows += textwrap.wrap(" ".join(x.split()), 140) + [""]
    per_page = 50
    pages = []
    for k in range(0, max(1, len(rows)), per_page):
        fig = _page("Warnings and errors" if not pages else "Warnings and errors (continued)", subtitle)
        fig.text(0.04, 0.88, "\n".join(rows[k:k + per_page]), fontsize=8, va="top", family="monospace")
        pages.append(fig)
    return pages


def _title_page(deck, result, name, contents, kavro=None) -> Figure:
    fig = _page("Kavro: laterally loaded pile analysis")
    title = [t for t in deck.title if t.strip()] or [name or "(no title)"]
    y = 0.84
    for t in title:
        fig.text(0.04, y, t, fontsize=13, va="top")
        y -= 0.04
    o = deck.options
    facts = [("Deck", name or "-"),
             ("Units", {"USCS": "US customary (lb, in, ft)", "SI": "SI (kN, m, mm)", "GENERAL": "generic"}.get(
                 o.units, o.units)),
             ("Analysis", "bending properties only" if o.compute_ei_only else
              ("LRFD load combinations" if o.use_lrfd else "pile response to the load cases")),
             ("Status", result.status_text),
             ("Load cases", str(len(result.cases))),
             ("Written", datetime.datetime.now().strftime("%Y-%m-%d %H:%M")),
             ("Program", _version(kavro))]
    y -= 0.03
    for k, v in facts:
        fig.text(0.06, y, k, fontsize=10, weight="bold", va="top")
        fig.text(0.22, y, v, fontsize=10, va="top")
        y -= 0.04
    y -= 0.03
    fig.text(0.04, y, "Contents", fontsize=11, weight="bold", va="top")
    y -= 0.04
    for i, c in enumerate(contents, 1):
        fig.text(0.06, y, f"Page {i}: {c}", fontsize=8.5, va="top")
        y -= 0.025
        if y < 0.05:
            break
    return fig


def _version(kavro=None) -> str:
    """The command's version line ("kavro 0.1.0 (engine ...)") and the
    package's version."""
    import subprocess

    from . import __version__
    from .runner import KavroNotFoundError, find_kavro

    try:
        line = subprocess.run([kavro or find_kavro(), "--version"], capture_output=True, text=True,
                              timeout=10).stdout.strip().splitlines()[0]
    except (KavroNotFoundError, OSError, subprocess.TimeoutExpired, IndexError):
        line = "kavro"
    return f"{line}; Python package {__version__}"


def _finish(fig: Figure, n: int, total: int, name: str) -> None:
    fig.text(0.96, 0.015, f"{name} - page {n} of {total}", fontsize=7, ha="right", color="0.4")


def write_pdf(deck, path, result=None, *, name: str | None = None, water_table: float | None = None,
              units=None, load_curve=None, kavro: str | None = None, timeout: float | None = 120.0) -> list[str]:
    """Writes the PDF report of ``deck`` (a ``kavro.deck.Deck``, a deck's
    text or a path) to ``path`` and returns the names of its pages, one per
    page in order.

    ``result``: the deck's Result (else the deck is run first);
    ``name``: the name on the title block and footers (default: the deck
    file's name, else the first title line); ``water_table``: depth of the
    water table below the pile head (ft | m) to draw on the profile;
    ``units``: display units of the results ("kips, kip-ft", "kN, mm", ...);
    ``load_curve``: a DataFrame of ``kavro.load_curve`` drawn on a page of
    its own.  Raises DeckError for a deck that cannot be read."""
    from . import deck as kd
    from . import graphs
    from .runner import run

    deck_name = None
    if isinstance(deck, kd.Deck):
        d, text = deck, None
    elif isinstance(deck, (str, os.PathLike)) and (not isinstance(deck, str) or "\n" not in deck):
        deck_name = os.path.basename(os.fspath(deck))
        with open(deck, encoding="latin-1", newline="") as f:
            text = f.read()
        d = kd.parse(text, os.fspath(deck))
    else:
        text = deck
        d = kd.parse(text)
    if result is None:
        with tempfile.TemporaryDirectory(prefix="kavro-pdf-") as tmp:
            # the deck as given (a Deck object as it writes itself)
            result = run(text if text is not None else d.text(), out=tmp, kavro=kavro, timeout=timeout)
            _ = result.summary, result.lrfd, result.soil_layers  # read what the files give while they exist
    if units and result.units:  # (a run that gave no results has no units to show)
        result = result.in_units(units)
    name = name or deck_name or (d.title[0].strip() if d.title and d.title[0].strip() else "deck")
    subtitle = (d.title[0].strip() if d.title else "") or name

    parts: list[tuple[str, Figure]] = []
    for i, fig in enumerate(_table_pages("Input", input_blocks(d, units), subtitle)):
        parts.append(("Input" if i == 0 else "Input (continued)", fig))
    if d.sections or d.soil_layers:
        parts.append(("Pile profile and sections", _pictures_page(d, water_table, subtitle)))
    for i, fig in enumerate(_table_pages("Results", result_blocks(result), subtitle)):
        parts.append(("Results" if i == 0 else "Results (continued)", fig))
    for gname in graphs.available(result):
        fn, caption, _ = graphs.GRAPHS[gname]
        try:
            fig = fn(result)
            fig.set_size_inches(*PAGE)
        except Exception as e:  # noqa: BLE001 - a chart that cannot be drawn keeps its page and says why
            fig = _page(caption, subtitle)
            fig.text(0.04, 0.85, f"This chart could not be drawn: {type(e).__name__}: {e}", fontsize=9, va="top")
        parts.append((f"Chart: {caption}", fig))
    if load_curve is not None and len(load_curve):
        from .loadcurve import figure as lc_figure

        fig = lc_figure(load_curve, subtitle)
        fig.set_size_inches(*PAGE)
        parts.append(("Chart: Pile-head load-deflection curves", fig))
    for i, fig in enumerate(_messages_pages(result, subtitle)):
        parts.append(("Warnings and errors" if i == 0 else "Warnings and errors (continued)", fig))
    names = ["Title"] + [p for p, _ in parts]
    parts.insert(0, ("Title", _title_page(d, result, name, names, kavro)))
    meta = {"Title": f"Kavro report: {subtitle}", "Author": "Kavro", "Subject": "Pages: " + " | ".join(names),
            "Keywords": "lateral pile analysis, p-y method", "Creator": "kavro.report_pdf"}
    total = len(parts)
    with PdfPages(os.fspath(path), metadata=meta) as pdf:
        for n, (_, fig) in enumerate(parts, 1):
            _finish(fig, n, total, name)
            pdf.savefig(fig)
    return names


def page_names(path) -> list[str]:
    """The page names a PDF written by ``write_pdf`` carries in its metadata."""
    with open(path, "rb") as f:
        data = f.read()
    m = re.search(rb"/Subject \((.*?)(?<!\\)\)", data, re.S)
    if not m:
        return []
    text = m.group(1).decode("latin-1").replace("\\(", "(").replace("\\)", ")").replace("\\\\", "\\")
    return text[len("Pages: "):].split(" | ") if text.startswith("Pages: ") else []


def count_pages(path) -> int:
    """The number of page objects of a PDF file (its /Type /Page entries)."""
    with open(path, "rb") as f:
        data = f.read()
    return len(re.findall(rb"/Type\s*/Page(?![a-zA-Z])", data))
