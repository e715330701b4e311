"""Pile sections: the SECTIONS block of a deck and its sub-blocks.

Units are those of the deck (US customary | SI | generic):

=====================  ===========  ===========  =========
quantity               US           SI           generic
=====================  ===========  ===========  =========
section length         ft           m            L
cross-section sizes    in           mm           L
bar area               in^2         mm^2         L^2
section area           in^2         mm^2         L^2
moment of inertia      in^4         mm^4         L^4
stress, modulus        psi          kPa          F/L^2
force                  lb           kN           F
moment                 in-lb        kN-m         F*L
bending stiffness EI   lb-in^2      kN-m^2       F*L^2
curvature              1/in         1/m          1/L
=====================  ===========  ===========  =========
"""
from __future__ import annotations

from dataclasses import dataclass, field, fields
from typing import List, Optional, Tuple, Union

from ._text import DeckError, Lines, integer, real

MAX_SECTIONS = 20
MAX_BARS = 300
MAX_CONCRETE_CURVE_POINTS = 100
MAX_USER_EI_CURVES = 100
MAX_USER_EI_POINTS = 150


def _r(v, what):
    return real(v, what)


def _i(v, what):
    return integer(v, what)


# ------------------------------------------------------------------ concrete


@dataclass
class Concrete:
    """Concrete of a reinforced or prestressed section.

    strength: compressive strength f'c -- psi | kPa | F/L^2 (zero or more).
    aggregate_size: maximum aggregate size -- in | mm | L.
    tensile_strength: None for the default tensile strength, else the
        tensile strength -- psi | kPa | F/L^2.
    curve: None for the built-in stress-strain curve, else up to 100
        (strain, stress) points; strain dimensionless, stress psi | kPa | F/L^2.
    """

    strength: float
    aggregate_size: float
    tensile_strength: Optional[float] = None
    curve: Optional[List[Tuple[float, float]]] = None

    def write(self, out, where):
        out.append(_r(self.strength, f"{where}: concrete strength"))
        out.append(_r(self.aggregate_size, f"{where}: aggregate size"))
        if self.tensile_strength is None:
            out.append("Use default concrete tensile strength")
        else:
            out.append("Override concrete tensile strength")
            out.append(_r(self.tensile_strength, f"{where}: concrete tensile strength"))
        if self.curve is None:
            out.append("Use internal stress-strain curve for concrete")
        else:
            out.append("Input stress-strain curve for concrete")
            out.append(_i(len(self.curve), f"{where}: number of concrete curve points"))
            for k, (e, s) in enumerate(self.curve, 1):
                out.append(f"{k} {_r(e, f'{where}: concrete curve strain {k}')} {_r(s, f'{where}: concrete curve stress {k}')}")

    def problems(self, where):
        p = []
        if isinstance(self.strength, (int, float)) and self.strength < 0:
            p.append(f"{where}: the concrete strength is {self.strength}; it cannot be negative")
        if self.curve is not None and len(self.curve) > MAX_CONCRETE_CURVE_POINTS:
            p.append(f"{where}: the concrete stress-strain curve has {len(self.curve)} points, "
                     f"more than the limit of {MAX_CONCRETE_CURVE_POINTS}")
        return p

    @classmethod
    def read(cls, src: Lines, where):
        strength = src.one("f", "concrete compressive strength")
        agg = src.one("f", "maximum aggregate size")
        line = src.text("concrete tensile strength option").rstrip()
        if line == "Use default concrete tensile strength":
            tensile = None
        elif line == "Override concrete tensile strength":
            tensile = src.one("f", "concrete tensile strength")
        else:
            raise DeckError(f"{src.where()}: {where}: unrecognised concrete tensile strength option {line!r}")
        line = src.text("concrete stress-strain curve option").rstrip()
        curve = None
        if line == "Input stress-strain curve for concrete":
            n = src.one("i", "number of concrete curve points")
            _count(src, n, MAX_CONCRETE_CURVE_POINTS, f"{where}: number of concrete curve points")
            curve = []
            for k in range(1, n + 1):
                m, e, s = src.values("iff", "concrete stress-strain curve point")
                if m != k:
                    raise DeckError(f"{src.where()}: {where}: concrete curve line {m} where line {k} was expected")
                curve.append((e, s))
        elif line != "Use internal stress-strain curve for concrete":
            raise DeckError(f"{src.where()}: {where}: unrecognised concrete stress-strain option {line!r}")
        return cls(strength, agg, tensile, curve)


def _count(src, n, limit, what, low=0):
    if n < low or n > limit:
        raise DeckError(f"{src.where()}: {what} is {n}, outside {low} to {limit}")


# ------------------------------------------------------------------- rebar


@dataclass
class CircularRebar:
    """Bars in a circle (drilled shafts).

    yield_stress, modulus: psi | kPa | F/L^2.
    bundles: number of bundles; bars_per_bundle: 1, 2 or 3.
    bar_diameter: in | mm | L; bar_area: in^2 | mm^2 | L^2.
    cover: clear concrete cover over the bars -- in | mm | L.
    cage_offset: offset of the cage centre from the pile centre -- in | mm | L.
    same_as_above: the flag "same as the section above" (informative only).
    """

    yield_stress: float
    modulus: float
    bundles: int
    bars_per_bundle: int
    bar_diameter: float
    bar_area: float
    cover: float
    cage_offset: float = 0.0
    same_as_above: bool = False

    def write(self, out, where):
        out.append(_same(self.same_as_above))
        out.append("Rebar in circle")
        out.append(_r(self.yield_stress, f"{where}: rebar yield stress"))
        out.append(_r(self.modulus, f"{where}: rebar modulus"))
        out.append(_i(self.bundles, f"{where}: number of bundles"))
        out.append(_i(self.bars_per_bundle, f"{where}: bars per bundle"))
        for v, w in ((self.bar_diameter, "bar diameter"), (self.bar_area, "bar area"),
                     (self.cover, "cover"), (self.cage_offset, "cage offset")):
            out.append(_r(v, f"{where}: {w}"))

    def problems(self, where):
        p = []
        if self.bars_per_bundle not in (1, 2, 3):
            p.append(f"{where}: bars_per_bundle is {self.bars_per_bundle}; it must be 1, 2 or 3")
        if isinstance(self.bundles, int) and isinstance(self.bars_per_bundle, int):
            n = self.bundles * self.bars_per_bundle
            if self.bundles < 1 or n > MAX_BARS:
                p.append(f"{where}: {self.bundles} bundles of {self.bars_per_bundle} bars give {n} bars, "
                         f"outside 1 to {MAX_BARS}")
        return p


@dataclass
class Bar:
    """One bar of a pattern: size_index (a bar size number, informative),
    diameter (in | mm | L), area (in^2 | mm^2 | L^2), x and y (position from
    the section centre, y in the bending direction -- in | mm | L)."""

    size_index: int
    diameter: float
    area: float
    x: float
    y: float


@dataclass
class PatternRebar:
    """Bars placed by coordinates (rectangular sections, or any pattern).

    yield_stress, modulus: psi | kPa | F/L^2; bars: up to 300 `Bar`.
    """

    yield_stress: float
    modulus: float
    bars: List[Bar] = field(default_factory=list)
    same_as_above: bool = False

    def write(self, out, where):
        out.append(_same(self.same_as_above))
        out.append("Rebar in noncircular pattern")
        out.append(_r(self.yield_stress, f"{where}: rebar yield stress"))
        out.append(_r(self.modulus, f"{where}: rebar modulus"))
        out.append(_i(len(self.bars), f"{where}: number of bars"))
        for k, b in enumerate(self.bars, 1):
            w = f"{where}: bar {k}"
            out.append(" ".join([str(k), _i(b.size_index, w), _r(b.diameter, w), _r(b.area, w), _r(b.x, w), _r(b.y, w)]))

    def problems(self, where):
        if len(self.bars) > MAX_BARS:
            return [f"{where}: {len(self.bars)} bars, more than the limit of {MAX_BARS}"]
        return []


def _same(flag):
    return "Rebar Arrangement Same As Section Above" if flag else "Rebar Arrangement Not Same As Section Above"


Rebar = Union[CircularRebar, PatternRebar, None]


def _write_rebar(rebar, out, where):
    if rebar is None:
        out.append("No rebar")
    else:
        rebar.write(out, where)


def _read_rebar(src: Lines, where):
    line = src.text("rebar continuation option").rstrip()
    if line == "No rebar":
        return None
    if line not in ("Rebar Arrangement Same As Section Above", "Rebar Arrangement Not Same As Section Above"):
        raise DeckError(f"{src.where()}: {where}: unrecognised rebar option {line!r}")
    same = line == "Rebar Arrangement Same As Section Above"
    kind = src.text("rebar arrangement").rstrip()
    if kind == "Rebar in circle":
        fy = src.one("f", "rebar yield stress")
        es = src.one("f", "rebar modulus")
        nb = src.one("i", "number of bundles")
        bpb = src.one("i", "bars per bundle")
        d, a, cover, off = (src.one("f", w) for w in ("bar diameter", "bar area", "cover", "cage offset"))
        return CircularRebar(fy, es, nb, bpb, d, a, cover, off, same)
    if kind == "Rebar in noncircular pattern":
        fy = src.one("f", "rebar yield stress")
        es = src.one("f", "rebar modulus")
        n = src.one("i", "number of bars")
        _count(src, n, MAX_BARS, f"{where}: number of bars")
        bars = []
        for _ in range(n):
            _, size, d, a, x, y = src.values("iiffff", "bar line")
            bars.append(Bar(size, d, a, x, y))
        return PatternRebar(fy, es, bars, same)
    raise DeckError(f"{src.where()}: {where}: unrecognised rebar arrangement {kind!r}")


# ----------------------------------------------------------------- strands


@dataclass
class AutoStrands:
    """Strands placed automatically.

    strand_type: 0 PCI 250, 1 PCI 270, 2 PCI 300, 3 smooth 145 ksi bars,
        4 smooth 160 ksi bars, 5 deformed bars; size_code selects the size
        from the engine's strand table (0 to 7 by type).
    count: number of strands (up to 300).
    prestress_force: initial prestressing force -- lb | kN | F.
    loss_fraction: fraction of prestress lost (dimensionless).
    cover: concrete cover over the strands -- in | mm | L.
    arrangement: 0 circular, 1 and 2 the square arrangements.
    """

    strand_type: int
    size_code: int
    count: int
    prestress_force: float
    loss_fraction: float
    cover: float
    arrangement: int = 0

    def write(self, out, where):
        out.append("Autoposition strands")
        out.append(_i(self.strand_type, f"{where}: strand type"))
        out.append(_i(self.size_code, f"{where}: strand size code"))
        out.append(_i(self.count, f"{where}: number of strands"))
        out.append(_r(self.prestress_force, f"{where}: prestressing force"))
        out.append(_r(self.loss_fraction, f"{where}: prestress loss fraction"))
        out.append(_r(self.cover, f"{where}: strand cover"))
        out.append(_i(self.arrangement, f"{where}: strand arrangement"))

    def problems(self, where):
        p = _strand_type_problems(self.strand_type, where)
        if isinstance(self.count, int) and not 0 <= self.count <= MAX_BARS:
            p.append(f"{where}: {self.count} strands, outside 0 to {MAX_BARS}")
        return p


@dataclass
class Strand:
    """One manually placed strand: size_code (engine strand table), x and y
    (position from the section centre -- in | mm | L)."""

    size_code: int
    x: float
    y: float


@dataclass
class ManualStrands:
    """Strands placed by coordinates.

    strand_type: as for `AutoStrands`; prestress_force: lb | kN | F;
    loss_fraction: dimensionless; strands: up to 300 `Strand`.
    """

    strand_type: int
    prestress_force: float
    loss_fraction: float
    strands: List[Strand] = field(default_factory=list)

    def write(self, out, where):
        out.append("Manually-positioned strands")
        out.append(_i(self.strand_type, f"{where}: strand type"))
        out.append(_i(len(self.strands), f"{where}: number of strands"))
        out.append(_r(self.prestress_force, f"{where}: prestressing force"))
        out.append(_r(self.loss_fraction, f"{where}: prestress loss fraction"))
        for k, s in enumerate(self.strands, 1):
            w = f"{where}: strand {k}"
            out.append(f"{k} {_i(s.size_code, w)} {_r(s.x, w)} {_r(s.y, w)}")

    def problems(self, where):
        p = _strand_type_problems(self.strand_type, where)
        if len(self.strands) > MAX_BARS:
            p.append(f"{where}: {len(self.strands)} strands, more than the limit of {MAX_BARS}")
        return p


def _strand_type_problems(t, where):
    if not isinstance(t, int) or not 0 <= t <= 5:
        return [f"{where}: strand type {t!r} is not one of 0 to 5"]
    return []


def _read_strands(src: Lines, where):
    kind = src.text("strand positioning option").rstrip()
    if kind == "Autoposition strands":
        t = src.one("i", "strand type")
        size = src.one("i", "strand size code")
        n = src.one("i", "number of strands")
        _count(src, n, MAX_BARS, f"{where}: number of strands")
        force, loss, cover = (src.one("f", w) for w in ("prestressing force", "prestress loss", "strand cover"))
        arr = src.one("i", "strand arrangement")
        return AutoStrands(t, size, n, force, loss, cover, arr)
    if kind == "Manually-positioned strands":
        t = src.one("i", "strand type")
        n = src.one("i", "number of strands")
        _count(src, n, MAX_BARS, f"{where}: number of strands")
        force, loss = (src.one("f", w) for w in ("prestressing force", "prestress loss"))
        strands = []
        for k in range(1, n + 1):
            m, size, x, y = src.values("iiff", "strand line")
            if m != k:
                raise DeckError(f"{src.where()}: {where}: strand line {m} where line {k} was expected")
            strands.append(Strand(size, x, y))
        return ManualStrands(t, force, loss, strands)
    raise DeckError(f"{src.where()}: {where}: unrecognised strand option {kind!r}")


# ---------------------------------------------------------------- sections


class Section:
    """Base of the pile section types. `length` is in ft | m | L."""

    TYPE = -1

    def type_code(self):
        return self.TYPE

    # The blocks a section type needs, and the classes each may hold.
    _BLOCKS = {"concrete": ("Concrete",), "casing": ("Casing",), "core": ("Core",),
               "strands": ("AutoStrands", "ManualStrands"),
               "rebar": ("CircularRebar", "PatternRebar", "NoneType"),
               "shape": ("Rectangular", "Circular", "Pipe", "HPile", "EmbeddedPole")}

    def problems(self, where):
        p = []
        length = getattr(self, "length", None)
        if isinstance(length, (int, float)) and not length > 0:
            p.append(f"{where}: the length is {length}; it must be more than zero")
        for name, kinds in self._BLOCKS.items():
            if name not in getattr(self, "__dataclass_fields__", {}):
                continue
            sub = getattr(self, name)
            if type(sub).__name__ not in kinds:
                what = "is missing" if sub is None else f"is a {type(sub).__name__}, not a {' or '.join(kinds)}"
                p.append(f"{where}: the {name} block {what}")
            elif hasattr(sub, "problems"):
                p += sub.problems(where)
        return p


@dataclass
class RectangularConcrete(Section):
    """Rectangular reinforced concrete pile (type 0).

    length: ft | m | L.  depth: in the bending direction, width: across it --
    in | mm | L.  concrete: `Concrete`; rebar: `PatternRebar`,
    `CircularRebar` or None.
    """

    length: float
    depth: float
    width: float
    concrete: Concrete
    rebar: Rebar = None
    TYPE = 0

    def write(self, out, where):
        out += [_r(self.length, f"{where}: length"), _r(self.depth, f"{where}: depth"), _r(self.width, f"{where}: width")]
        self.concrete.write(out, where)
        _write_rebar(self.rebar, out, where)


@dataclass
class DrilledShaft(Section):
    """Drilled shaft, bored pile (type 1).

    length: ft | m | L; diameter: in | mm | L; concrete: `Concrete`;
    rebar: `CircularRebar`, `PatternRebar` or None.
    """

    length: float
    diameter: float
    concrete: Concrete
    rebar: Rebar = None
    TYPE = 1

    def write(self, out, where):
        out += [_r(self.length, f"{where}: length"), _r(self.diameter, f"{where}: diameter")]
        self.concrete.write(out, where)
        _write_rebar(self.rebar, out, where)


@dataclass
class Casing:
    """Steel casing (or the wall of a steel pipe).

    wall_thickness: in | mm | L; yield_stress, modulus: psi | kPa | F/L^2.
    """

    wall_thickness: float
    yield_stress: float
    modulus: float

    def values(self, where):
        return [_r(self.wall_thickness, f"{where}: wall thickness"), _r(self.yield_stress, f"{where}: yield stress"),
                _r(self.modulus, f"{where}: modulus")]


@dataclass
class Core:
    """Steel core of a cased shaft.

    outer_diameter, wall_thickness: in | mm | L; yield_stress, modulus:
    psi | kPa | F/L^2; filled: the core is filled with concrete (else void).
    """

    outer_diameter: float
    wall_thickness: float
    yield_stress: float
    modulus: float
    filled: bool = True


@dataclass
class CasedShaft(Section):
    """Drilled shaft with permanent casing (type 2).

    length: ft | m | L; diameter: outside diameter of the casing -- in | mm | L;
    casing: `Casing`; concrete: `Concrete`; rebar as for `DrilledShaft`.
    """

    length: float
    diameter: float
    casing: Casing
    concrete: Concrete
    rebar: Rebar = None
    TYPE = 2

    def write(self, out, where):
        out += [_r(self.length, f"{where}: length"), _r(self.diameter, f"{where}: diameter")]
        out += self.casing.values(f"{where}: casing")
        self.concrete.write(out, where)
        _write_rebar(self.rebar, out, where)


@dataclass
class CasedShaftWithCore(Section):
    """Drilled shaft with casing and a steel core (type 3; -3 in the deck
    when the core is void).

    length: ft | m | L; diameter: outside diameter of the casing -- in | mm | L;
    casing: `Casing`; core: `Core`; concrete: `Concrete`; rebar as for
    `DrilledShaft`.
    """

    length: float
    diameter: float
    casing: Casing
    core: Core
    concrete: Concrete
    rebar: Rebar = None
    TYPE = 3

    def type_code(self):
        return 3 if self.core.filled else -3

    def write(self, out, where):
        c = self.core
        out += [_r(self.length, f"{where}: length"), _r(self.diameter, f"{where}: diameter")]
        out += self.casing.values(f"{where}: casing")
        out += [_r(c.outer_diameter, f"{where}: core diameter"), _r(c.wall_thickness, f"{where}: core wall"),
                _r(c.yield_stress, f"{where}: core yield stress"), _r(c.modulus, f"{where}: core modulus")]
        self.concrete.write(out, where)
        _write_rebar(self.rebar, out, where)


@dataclass
class SteelPipe(Section):
    """Steel pipe pile (type 4).

    length: ft | m | L; diameter (outside), wall_thickness: in | mm | L;
    yield_stress, modulus: psi | kPa | F/L^2.
    """

    length: float
    diameter: float
    wall_thickness: float
    yield_stress: float
    modulus: float
    TYPE = 4

    def write(self, out, where):
        out += [_r(self.length, f"{where}: length"), _r(self.diameter, f"{where}: diameter")]
        out += Casing(self.wall_thickness, self.yield_stress, self.modulus).values(where)


_PRESTRESSED = {("circular", False): 5, ("circular", True): 6, ("square", False): 7, ("square", True): 8,
                ("octagonal", False): 9, ("octagonal", True): 10}


@dataclass
class PrestressedPile(Section):
    """Prestressed concrete pile (types 5 to 10).

    shape: "circular", "square" or "octagonal"; length: ft | m | L;
    width: diameter (circular) or width (square, octagonal) -- in | mm | L;
    void_diameter: None for a solid pile, else the void's diameter --
    in | mm | L; chamfer: corner chamfer of a square pile -- in | mm | L;
    concrete: `Concrete`; strands: `AutoStrands` or `ManualStrands`.
    """

    shape: str
    length: float
    width: float
    concrete: Concrete
    strands: Union[AutoStrands, ManualStrands]
    void_diameter: Optional[float] = None
    chamfer: float = 0.0
    _BLOCKS = {k: v for k, v in Section._BLOCKS.items() if k != "shape"}  # the shape here is a name

    def type_code(self):
        return _PRESTRESSED.get((self.shape, self.void_diameter is not None), -1)

    def write(self, out, where):
        t = self.type_code()
        out += [_r(self.length, f"{where}: length"), _r(self.width, f"{where}: width")]
        if t in (6, 8, 10):
            out.append(_r(self.void_diameter, f"{where}: void diameter"))
        if t in (7, 8):
            out.append(_r(self.chamfer, f"{where}: chamfer"))
        self.concrete.write(out, where)
        self.strands.write(out, where)

    def problems(self, where):
        p = super().problems(where)
        if self.type_code() < 0:
            p.append(f"{where}: prestressed pile shape {self.shape!r} is not circular, square or octagonal")
        elif self.shape != "square" and self.chamfer:
            p.append(f"{where}: only square prestressed piles have a chamfer")
        return p


# Elastic shapes ------------------------------------------------------------


class _ElasticShape:
    """Base of the elastic shapes: their numbers are written in the order of
    their float fields, which is also the order of the deck."""

    def values(self):
        return [getattr(self, f.name) for f in fields(self) if f.type in ("float", float)]


@dataclass
class Rectangular(_ElasticShape):
    """Rectangular elastic section. width (across bending), depth (in the
    bending direction): in | mm | L; area: in^2 | mm^2 | L^2; inertia:
    in^4 | mm^4 | L^4; each at the top and bottom of the section."""

    width_top: float
    width_bottom: float
    depth_top: float
    depth_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float
    CODE = 1


@dataclass
class Circular(_ElasticShape):
    """Solid circular elastic section: diameter in | mm | L, area
    in^2 | mm^2 | L^2, inertia in^4 | mm^4 | L^4, at top and bottom."""

    diameter_top: float
    diameter_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float
    CODE = 2


@dataclass
class Pipe(_ElasticShape):
    """Circular pipe elastic section: outside diameter and wall thickness
    in | mm | L, area in^2 | mm^2 | L^2, inertia in^4 | mm^4 | L^4, at top
    and bottom."""

    diameter_top: float
    diameter_bottom: float
    wall_top: float
    wall_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float
    CODE = 3


@dataclass
class HPile(_ElasticShape):
    """H-pile elastic section, bent about its strong axis (strong=True) or
    its weak axis. flange_width, depth: in | mm | L; flange_thickness,
    web_thickness: in | mm | L (not converted from mm by the engine; the
    engine only prints them); area: in^2 | mm^2 | L^2; inertia:
    in^4 | mm^4 | L^4 (about the bending axis)."""

    flange_width: float
    depth: float
    flange_thickness: float
    web_thickness: float
    area: float
    inertia: float
    strong: bool = True

    @property
    def CODE(self):
        return 4 if self.strong else 5


@dataclass
class EmbeddedPole(_ElasticShape):
    """Circular pole embedded in a drilled hole: pole diameters in | mm | L,
    area in^2 | mm^2 | L^2, inertia in^4 | mm^4 | L^4 at top and bottom;
    hole_diameter in | mm | L."""

    diameter_top: float
    diameter_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float
    hole_diameter: float
    CODE = 6


ElasticShape = Union[Rectangular, Circular, Pipe, HPile, EmbeddedPole]
_SHAPE_FIELDS = {1: 8, 2: 6, 3: 8, 4: 6, 5: 6, 6: 7}


@dataclass
class ElasticSection(Section):
    """Elastic pile section (type 11).

    length: ft | m | L; modulus: psi | kPa | F/L^2; shape: `Rectangular`,
    `Circular`, `Pipe`, `HPile` or `EmbeddedPole`.
    """

    length: float
    modulus: float
    shape: ElasticShape
    TYPE = 11

    def write(self, out, where):
        out += [_r(self.length, f"{where}: length"), str(self.shape.CODE), _r(self.modulus, f"{where}: modulus")]
        out += [_r(v, f"{where}: {type(self.shape).__name__} value") for v in self.shape.values()]


@dataclass
class ElasticPlasticSection(Section):
    """Elastic section with a specified moment capacity (type 12).

    length: ft | m | L; modulus: psi | kPa | F/L^2; moment_capacity_top,
    moment_capacity_bottom: in-lb | kN-m | F*L (an H-pile has one capacity:
    the top one); shape as for `ElasticSection`.
    """

    length: float
    modulus: float
    moment_capacity_top: float
    shape: ElasticShape
    moment_capacity_bottom: Optional[float] = None
    TYPE = 12

    def write(self, out, where):
        out += [_r(self.length, f"{where}: length"), str(self.shape.CODE), _r(self.modulus, f"{where}: modulus"),
                _r(self.moment_capacity_top, f"{where}: moment capacity")]
        if not isinstance(self.shape, HPile):
            bottom = self.moment_capacity_top if self.moment_capacity_bottom is None else self.moment_capacity_bottom
            out.append(_r(bottom, f"{where}: moment capacity at the bottom"))
        out += [_r(v, f"{where}: {type(self.shape).__name__} value") for v in self.shape.values()]


def _read_shape(src: Lines, code, where):
    if code not in _SHAPE_FIELDS:
        raise DeckError(f"{src.where()}: {where}: elastic shape code {code} is not one of 1 to 6")
    return code


def _make_shape(code, vals):
    if code == 1:
        return Rectangular(*vals)
    if code == 2:
        return Circular(*vals)
    if code == 3:
        return Pipe(*vals)
    if code in (4, 5):
        return HPile(*vals, strong=code == 4)
    return EmbeddedPole(*vals)


@dataclass
class BendingCurve:
    """A user bending curve at one axial thrust: thrust (lb | kN | F) and up
    to 150 points (moment, stiffness) -- in-lb | kN-m | F*L and
    lb-in^2 | kN-m^2 | F*L^2 -- or (moment, curvature) with curvature in
    1/in | 1/m | 1/L, as the section's `by_curvature` says."""

    thrust: float
    points: List[Tuple[float, float]] = field(default_factory=list)


@dataclass
class UserBendingSection(Section):
    """Pile with user-defined nonlinear bending stiffness (type 13; -13 in
    the deck when the curves give curvature instead of stiffness).

    length: ft | m | L; diameter: in | mm | L; curves: up to 100
    `BendingCurve`; by_curvature: points are (moment, curvature).
    """

    length: float
    diameter: float
    curves: List[BendingCurve] = field(default_factory=list)
    by_curvature: bool = False
    TYPE = 13

    def type_code(self):
        return -13 if self.by_curvature else 13

    def write(self, out, where):
        out += [_r(self.length, f"{where}: length"), _r(self.diameter, f"{where}: diameter"),
                _i(len(self.curves), f"{where}: number of curves")]
        for j, c in enumerate(self.curves, 1):
            w = f"{where}: curve {j}"
            out += [_r(c.thrust, f"{w} thrust"), _i(len(c.points), f"{w} number of points")]
            for m, v in c.points:
                out += [_r(m, f"{w} moment"), _r(v, f"{w} value")]

    def problems(self, where):
        p = super().problems(where)
        if len(self.curves) > MAX_USER_EI_CURVES:
            p.append(f"{where}: {len(self.curves)} bending curves, more than the limit of {MAX_USER_EI_CURVES}")
        for j, c in enumerate(self.curves, 1):
            if len(c.points) > MAX_USER_EI_POINTS:
                p.append(f"{where}: bending curve {j} has {len(c.points)} points, "
                         f"more than the limit of {MAX_USER_EI_POINTS}")
            for k, (m, v) in enumerate(c.points, 1):
                if v == 0 or (self.by_curvature and m == 0):
                    p.append(f"{where}: point {k} of bending curve {j} has a zero "
                             f"{'moment or curvature' if self.by_curvature else 'stiffness'}")
        return p


@dataclass
class Micropile(Section):
    """Micropile (type 14): the deck gives only its length (ft | m | L); the
    engine cannot analyse it and rejects it."""

    length: float
    TYPE = 14

    def write(self, out, where):
        out.append(_r(self.length, f"{where}: length"))

    def problems(self, where):
        return [f"{where}: micropile sections cannot be analysed; describe the section with another type"]


def write_sections(sections, out):
    out.append("SECTIONS")
    out.append(str(len(sections)))
    for s, sec in enumerate(sections, 1):
        out.append(str(s))
        out.append(str(sec.type_code()))
        sec.write(out, f"section {s}")


def read_sections(src: Lines):
    n = src.one("i", "number of pile sections")
    _count(src, n, MAX_SECTIONS, "number of pile sections")
    sections = []
    for s in range(1, n + 1):
        where = f"section {s}"
        m = src.one("i", "section number")
        if m != s:
            raise DeckError(f"{src.where()}: section number {m} where {s} was expected")
        code = src.one("i", "section type")
        if code not in range(-13, 15) or (code < 0 and code not in (-3, -13)):
            raise DeckError(f"{src.where()}: {where}: section type {code} is not one of 0 to 14 (or -3, -13)")
        length = src.one("f", "section length")
        f = lambda what: src.one("f", what)  # noqa: E731
        if code == 0:
            depth, width = f("depth"), f("width")
            conc = Concrete.read(src, where)
            sections.append(RectangularConcrete(length, depth, width, conc, _read_rebar(src, where)))
        elif code == 1:
            d = f("diameter")
            conc = Concrete.read(src, where)
            sections.append(DrilledShaft(length, d, conc, _read_rebar(src, where)))
        elif code == 2:
            d = f("diameter")
            casing = Casing(f("casing wall"), f("casing yield stress"), f("casing modulus"))
            conc = Concrete.read(src, where)
            sections.append(CasedShaft(length, d, casing, conc, _read_rebar(src, where)))
        elif code in (3, -3):
            d = f("diameter")
            casing = Casing(f("casing wall"), f("casing yield stress"), f("casing modulus"))
            core = Core(f("core diameter"), f("core wall"), f("core yield stress"), f("core modulus"), code == 3)
            conc = Concrete.read(src, where)
            sections.append(CasedShaftWithCore(length, d, casing, core, conc, _read_rebar(src, where)))
        elif code == 4:
            sections.append(SteelPipe(length, f("diameter"), f("wall"), f("yield stress"), f("modulus")))
        elif 5 <= code <= 10:
            shape = {5: "circular", 6: "circular", 7: "square", 8: "square", 9: "octagonal", 10: "octagonal"}[code]
            width = f("width")
            void = f("void diameter") if code in (6, 8, 10) else None
            chamfer = f("chamfer") if code in (7, 8) else 0.0
            conc = Concrete.read(src, where)
            strands = _read_strands(src, where)
            sections.append(PrestressedPile(shape, length, width, conc, strands, void, chamfer))
        elif code in (11, 12):
            shape_code = _read_shape(src, src.one("i", "elastic shape"), where)
            modulus = f("modulus")
            cap_top = cap_bottom = None
            if code == 12:
                cap_top = f("moment capacity")
                cap_bottom = cap_top if shape_code in (4, 5) else f("moment capacity at the bottom")
            vals = [f("elastic section value") for _ in range(_SHAPE_FIELDS[shape_code])]
            shape = _make_shape(shape_code, vals)
            if code == 11:
                sections.append(ElasticSection(length, modulus, shape))
            else:
                bottom = None if shape_code in (4, 5) else cap_bottom
                sections.append(ElasticPlasticSection(length, modulus, cap_top, shape, bottom))
        elif code in (13, -13):
            d = f("diameter")
            nc = src.one("i", "number of bending curves")
            _count(src, nc, MAX_USER_EI_CURVES, f"{where}: number of bending curves")
            curves = []
            for _ in range(nc):
                thrust = f("curve thrust")
                npts = src.one("i", "number of curve points")
                _count(src, npts, MAX_USER_EI_POINTS, f"{where}: number of curve points")
                curves.append(BendingCurve(thrust, [(f("curve moment"), f("curve value")) for _ in range(npts)]))
            sections.append(UserBendingSection(length, d, curves, code == -13))
        else:
            sections.append(Micropile(length))
    return sections
