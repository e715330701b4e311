"""Soil layers: the SOIL LAYERS block of a deck.

A layer gives its top and bottom depth and the properties of its p-y model
at its top and at its bottom (the engine interpolates between them).
Units (US customary | SI | generic):

===========================================  ===========  =========  ======
quantity                                     US           SI         generic
===========================================  ===========  =========  ======
layer depths                                 ft           m          L
effective unit weight gamma                  pcf          kN/m^3     F/L^3
undrained shear strength c                   psf          kPa        F/L^2
rock compressive strength qu                 psi          kPa        F/L^2
subgrade modulus k, elastic subgrade modulus pci          kN/m^3     F/L^3
initial rock modulus                         psi          kPa        F/L^2
cone tip resistance, dilatometer and
pressuremeter moduli                         psi          kPa        F/L^2
user p-y deflection y                        in           m          L
user p-y resistance p                        lb/in        kN/m       F/L
===========================================  ===========  =========  ======

eps50, J, krm and RQD (percent) are dimensionless; friction angles are in
degrees; SPT blow counts are blows per foot.
"""
from __future__ import annotations

from dataclasses import dataclass, field, fields
from typing import List, Tuple

from ._text import DeckError, Lines, integer, real

MAX_LAYERS = 40
MAX_USER_PY_POINTS = 49


class SoilModel:
    """Base of the property lines of the p-y models."""

    CODE = 0
    NAME = ""

    def values(self):
        return [getattr(self, f.name) for f in fields(self)]

    def write(self, out, where):
        parts = []
        for f in fields(self):
            v = getattr(self, f.name)
            w = f"{where}: {f.name}"
            parts.append(integer(v, w) if f.type in ("int", int) else real(v, w))
        out.append(" ".join(parts))

    @classmethod
    def read(cls, src: Lines, what):
        kinds = "".join("i" if f.type in ("int", int) else "f" for f in fields(cls))
        return cls(*src.values(kinds, what))

    def problems(self, where):
        return []


@dataclass
class SoftClay(SoilModel):
    """Soft clay (Matlock). gamma: pcf | kN/m^3 | F/L^3; c: undrained shear
    strength psf | kPa | F/L^2; eps50: strain at half the strength."""

    gamma: float
    c: float
    eps50: float
    CODE, NAME = 1, "SoftClay"


@dataclass
class StiffClayWithWater(SoilModel):
    """Stiff clay with free water. gamma: pcf | kN/m^3 | F/L^3; c:
    psf | kPa | F/L^2; eps50; k: subgrade modulus pci | kN/m^3 | F/L^3."""

    gamma: float
    c: float
    eps50: float
    k: float
    CODE, NAME = 2, "StfClyBW"


@dataclass
class StiffClayWithoutWater(SoilModel):
    """Stiff clay without free water. gamma: pcf | kN/m^3 | F/L^3; c:
    psf | kPa | F/L^2; eps50."""

    gamma: float
    c: float
    eps50: float
    CODE, NAME = 3, "StfClyAW"


@dataclass
class StiffClayWithoutWaterK(SoilModel):
    """Stiff clay without free water, with a given initial modulus k.
    gamma: pcf | kN/m^3 | F/L^3; c: psf | kPa | F/L^2; eps50; k:
    pci | kN/m^3 | F/L^3."""

    gamma: float
    c: float
    eps50: float
    k: float
    CODE, NAME = 4, "StfClyAK"


@dataclass
class Sand(SoilModel):
    """Sand (Reese). gamma: pcf | kN/m^3 | F/L^3; phi: friction angle,
    degrees; k: pci | kN/m^3 | F/L^3."""

    gamma: float
    phi: float
    k: float
    CODE, NAME = 5, "Sand    "


@dataclass
class ApiSand(SoilModel):
    """Sand (API). gamma: pcf | kN/m^3 | F/L^3; phi: degrees; k:
    pci | kN/m^3 | F/L^3."""

    gamma: float
    phi: float
    k: float
    CODE, NAME = 6, "API Sand"


@dataclass
class LiquefiedSand(SoilModel):
    """Liquefied sand. gamma: pcf | kN/m^3 | F/L^3."""

    gamma: float
    CODE, NAME = 7, "Liq Sand"


@dataclass
class WeakRock(SoilModel):
    """Weak rock. gamma: pcf | kN/m^3 | F/L^3; qu: uniaxial compressive
    strength psi | kPa | F/L^2; modulus: initial rock modulus
    psi | kPa | F/L^2; rqd: percent; krm: dimensionless."""

    gamma: float
    qu: float
    modulus: float
    rqd: float
    krm: float
    CODE, NAME = 8, "WeakRock"


@dataclass
class VuggyLimestone(SoilModel):
    """Vuggy limestone. gamma: pcf | kN/m^3 | F/L^3; qu: psi | kPa | F/L^2."""

    gamma: float
    qu: float
    CODE, NAME = 9, "Vuggy LS"


@dataclass
class Piedmont(SoilModel):
    """Piedmont residual soil. gamma: pcf | kN/m^3 | F/L^3; test: 1 SPT,
    2 cone, 3 dilatometer, 4 pressuremeter (the value of that test is used);
    spt_n60: blows/ft; cone, dilatometer, pressuremeter: psi | kPa | F/L^2."""

    gamma: float
    test: int
    spt_n60: float
    cone: float
    dilatometer: float
    pressuremeter: float
    CODE, NAME = 10, "Piedmont"

    def problems(self, where):
        return [] if self.test in (1, 2, 3, 4) else [f"{where}: Piedmont test type {self.test} is not 1 to 4"]


@dataclass
class CementedSilt(SoilModel):
    """Cemented silt (c-phi soil). gamma: pcf | kN/m^3 | F/L^3; c:
    psf | kPa | F/L^2; phi: degrees; eps50; k: pci | kN/m^3 | F/L^3."""

    gamma: float
    c: float
    phi: float
    eps50: float
    k: float
    CODE, NAME = 11, "Cem Silt"


@dataclass
class Loess(SoilModel):
    """Loess. gamma: pcf | kN/m^3 | F/L^3; cone: cone tip resistance
    psi | kPa | F/L^2."""

    gamma: float
    cone: float
    CODE, NAME = 12, "KS Loess"


@dataclass
class ElasticSubgrade(SoilModel):
    """Elastic subgrade. gamma: pcf | kN/m^3 | F/L^3; k: subgrade modulus
    pci | kN/m^3 | F/L^3."""

    gamma: float
    k: float
    CODE, NAME = 13, "Elast SG"


@dataclass
class UserPY(SoilModel):
    """User-input p-y curve. gamma: pcf | kN/m^3 | F/L^3; points: up to 49
    (y, p) pairs, y in | m | L increasing from zero or more, p
    lb/in | kN/m | F/L."""

    gamma: float
    points: List[Tuple[float, float]] = field(default_factory=list)
    CODE, NAME = 14, "User p-y"

    def write(self, out, where):
        out.append(f"{real(self.gamma, where + ': gamma')} {integer(len(self.points), where + ': number of points')}")
        for k, (y, p) in enumerate(self.points, 1):
            out.append(f"{real(y, f'{where}: y of point {k}')} {real(p, f'{where}: p of point {k}')}")

    @classmethod
    def read(cls, src: Lines, what):
        gamma, n = src.values("fi", what)
        if not 0 <= n <= MAX_USER_PY_POINTS:
            raise DeckError(f"{src.where()}: {what}: {n} points, outside 0 to {MAX_USER_PY_POINTS}")
        return cls(gamma, [tuple(src.values("ff", what + " point")) for _ in range(n)])

    def problems(self, where):
        p = []
        if len(self.points) > MAX_USER_PY_POINTS:
            p.append(f"{where}: {len(self.points)} p-y points, more than the limit of {MAX_USER_PY_POINTS}")
        prev = None
        for k, (y, _) in enumerate(self.points, 1):
            if (prev is None and y < 0) or (prev is not None and not y > prev):
                p.append(f"{where}: the deflection of p-y point {k} is {y}; deflections start at zero or "
                         "above and increase from point to point")
                break
            prev = y
        return p


@dataclass
class SoftClayJ(SoilModel):
    """Soft clay with a given J factor. gamma: pcf | kN/m^3 | F/L^3; c:
    psf | kPa | F/L^2; eps50; j: dimensionless."""

    gamma: float
    c: float
    eps50: float
    j: float
    CODE, NAME = 15, "SoftClyJ"


@dataclass
class MassiveRock(SoilModel):
    """Massive rock. gamma: pcf | kN/m^3 | F/L^3; qu: psi | kPa | F/L^2;
    rock_type: integer rock-type code; value3, value4: two further values
    stored with the layer."""

    gamma: float
    qu: float
    rock_type: int
    value3: float
    value4: float
    CODE, NAME = 16, "MassRock"


@dataclass
class FrozenSoil(SoilModel):
    """Frozen soil: a placeholder model with no property lines; its layer
    keeps the starting soil modulus."""

    CODE, NAME = 17, "Frz Soil"

    def write(self, out, where):
        pass

    @classmethod
    def read(cls, src, what):
        return cls()


MODELS = {m.CODE: m for m in (SoftClay, StiffClayWithWater, StiffClayWithoutWater, StiffClayWithoutWaterK, Sand,
                              ApiSand, LiquefiedSand, WeakRock, VuggyLimestone, Piedmont, CementedSilt, Loess,
                              ElasticSubgrade, UserPY, SoftClayJ, MassiveRock, FrozenSoil)}


@dataclass
class SoilLayer:
    """A soil layer: top and bottom depth (ft | m | L, from the pile head),
    and the properties of one p-y model at its top and at its bottom (two
    objects of the same model class)."""

    top: float
    bottom: float
    at_top: SoilModel
    at_bottom: SoilModel = None

    def problems(self, where):
        p = []
        if not isinstance(self.at_top, SoilModel):
            return [f"{where}: the properties at the top are missing"]
        if self.at_bottom is None and not isinstance(self.at_top, FrozenSoil):
            return [f"{where} ({type(self.at_top).__name__}): the properties at the bottom are missing"]
        if self.at_bottom is not None and type(self.at_bottom) is not type(self.at_top):
            p.append(f"{where}: the properties at the top are {type(self.at_top).__name__} but at the bottom "
                     f"{type(self.at_bottom).__name__}; a layer has one p-y model")
        for end, props in (("top", self.at_top), ("bottom", self.at_bottom)):
            if props is not None:
                p += props.problems(f"{where} at the {end}")
        return p


def write_soil(layers, out):
    out.append("SOIL LAYERS")
    out.append(str(len(layers)))
    for c, layer in enumerate(layers, 1):
        where = f"soil layer {c}"
        out.append(f"{layer.at_top.CODE} {real(layer.top, where + ': top')} {real(layer.bottom, where + ': bottom')}")
        layer.at_top.write(out, where + " at the top")
        (layer.at_bottom or layer.at_top).write(out, where + " at the bottom")


def read_soil(src: Lines):
    n = src.one("i", "number of soil layers")
    if not 0 <= n <= MAX_LAYERS:
        raise DeckError(f"{src.where()}: number of soil layers is {n}, outside 0 to {MAX_LAYERS}")
    layers = []
    for c in range(1, n + 1):
        code, top, bottom = src.values("iff", f"layer line of soil layer {c}")
        model = MODELS.get(code)
        if model is None:
            raise DeckError(f"{src.where()}: soil layer {c}: p-y model code {code} names no model (1 to 17)")
        a = model.read(src, f"properties at the top of soil layer {c}")
        b = model.read(src, f"properties at the bottom of soil layer {c}")
        layers.append(SoilLayer(top, bottom, a, b))
    return layers
