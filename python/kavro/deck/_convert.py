"""Conversion of a whole deck between US customary and SI units.

Every value of every block is converted by the unit it is read in (the
tables in the docstrings of the deck classes and in docs/input.md): section
lengths and depths ft <-> m; cross-section sizes in <-> mm (areas in^2 <->
mm^2, inertias in^4 <-> mm^4); stresses and moduli psi <-> kPa; forces
lb <-> kN; moments in-lb <-> kN-m; bending stiffness lb-in^2 <-> kN-m^2;
curvature 1/in <-> 1/m; deflections, tolerances and the distributed-load
positions of LOADING in <-> m; distributed loads and p-y resistances
lb/in <-> kN/m; unit weights pcf <-> kN/m^3; shear strengths c psf <-> kPa;
subgrade moduli pci <-> kN/m^3; soil movements in <-> mm.  Angles, strains,
counts, codes and dimensionless factors stay as they are.

Converted values are written with the fewest digits (at most 12) that keep
them within a relative 1e-11 of the exact value, so that 24 in becomes
609.6 mm and a round trip gives back the numbers of the original deck.
"""
from __future__ import annotations

import copy
import dataclasses

from ._text import DeckError

# US customary -> SI factors of the units the deck is read in.
LB_TO_KN = 4.4482216152605e-3
IN_TO_M = 0.0254
FT_TO_M = 0.3048
PSI_TO_KPA = LB_TO_KN / IN_TO_M**2  # 6.894757... kPa
FACTORS = {
    "ft": FT_TO_M,                    # ft -> m
    "in": IN_TO_M,                    # in -> m (computation length)
    "small": 25.4,                    # in -> mm (cross-section sizes)
    "area": 25.4**2,                  # in^2 -> mm^2
    "inertia": 25.4**4,               # in^4 -> mm^4
    "psi": PSI_TO_KPA,                # psi -> kPa
    "psf": LB_TO_KN / FT_TO_M**2,     # psf -> kPa
    "pcf": LB_TO_KN / FT_TO_M**3,     # pcf -> kN/m^3
    "pci": LB_TO_KN / IN_TO_M**3,     # pci -> kN/m^3
    "lb": LB_TO_KN,                   # lb -> kN
    "moment": LB_TO_KN * IN_TO_M,     # in-lb -> kN-m
    "ei": LB_TO_KN * IN_TO_M**2,      # lb-in^2 -> kN-m^2
    "curvature": 1.0 / IN_TO_M,       # 1/in -> 1/m
    "line_load": LB_TO_KN / IN_TO_M,  # lb/in -> kN/m
    "movement": 25.4,                 # in -> mm (soil movements)
}

# Fields of the section and soil classes, by name: the unit each is read in.
_FIELDS = {
    "length": "ft",
    # cross-section sizes
    "diameter": "small", "depth": "small", "width": "small", "void_diameter": "small", "chamfer": "small",
    "wall_thickness": "small", "outer_diameter": "small", "aggregate_size": "small", "bar_diameter": "small",
    "cover": "small", "cage_offset": "small", "x": "small", "y": "small",
    "width_top": "small", "width_bottom": "small", "depth_top": "small", "depth_bottom": "small",
    "diameter_top": "small", "diameter_bottom": "small", "wall_top": "small", "wall_bottom": "small",
    "flange_width": "small", "flange_thickness": "small", "web_thickness": "small", "hole_diameter": "small",
    "area": "area", "bar_area": "area", "area_top": "area", "area_bottom": "area",
    "inertia": "inertia", "inertia_top": "inertia", "inertia_bottom": "inertia",
    # materials and forces
    "strength": "psi", "tensile_strength": "psi", "yield_stress": "psi", "modulus": "psi",
    "prestress_force": "lb", "thrust": "lb",
    "moment_capacity_top": "moment", "moment_capacity_bottom": "moment",
    # soil
    "top": "ft", "bottom": "ft", "gamma": "pcf", "c": "psf", "qu": "psi", "k": "pci",
    "cone": "psi", "dilatometer": "psi", "pressuremeter": "psi",
}

_SYSTEMS = {"SI": "SI", "US": "USCS", "USCS": "USCS"}


def _round(v: float) -> float:
    """The shortest decimal of at most 12 significant digits within a
    relative 1e-11 of ``v``: 609.5999999999999 is 609.6, and a value
    converted there and back is the value written first."""
    for digits in range(1, 13):
        r = float(f"{v:.{digits}g}")
        if abs(r - v) <= 1e-11 * abs(v):
            return r
    return float(f"{v:.12g}")


class _Converter:
    def __init__(self, to_si: bool):
        self.to_si = to_si

    def value(self, v, unit):
        if v is None or isinstance(v, bool) or not isinstance(v, (int, float)) or unit is None:
            return v
        k = FACTORS[unit]
        return _round(v * k if self.to_si else v / k)

    def pairs(self, points, unit_a, unit_b):
        return None if points is None else [(self.value(a, unit_a), self.value(b, unit_b)) for a, b in points]

    def obj(self, o):
        """A section, soil model or sub-block, converted field by field."""
        if o is None or not dataclasses.is_dataclass(o):
            return o
        changes = {}
        for f in dataclasses.fields(o):
            v = getattr(o, f.name)
            if isinstance(v, list) and v and dataclasses.is_dataclass(v[0]):
                changes[f.name] = [self.obj(x) for x in v]
            elif dataclasses.is_dataclass(v):
                changes[f.name] = self.obj(v)
            elif isinstance(v, (int, float)) and not isinstance(v, bool) and f.type not in ("int", int):
                changes[f.name] = self.value(v, _FIELDS.get(f.name))
        name = type(o).__name__
        if name == "Concrete" and o.curve is not None:
            changes["curve"] = self.pairs(o.curve, None, "psi")
        elif name == "UserPY":
            changes["points"] = self.pairs(o.points, "in", "line_load")
        elif name == "UserBendingSection":
            second = "curvature" if o.by_curvature else "ei"
            changes["curves"] = [dataclasses.replace(c, thrust=self.value(c.thrust, "lb"),
                                                     points=self.pairs(c.points, "moment", second))
                                 for c in o.curves]
        return dataclasses.replace(o, **changes)


_CONDITION_UNITS = {1: ("lb", "moment"), 2: ("lb", None), 3: ("lb", "moment"), 4: ("in", "moment"), 5: ("in", None)}


def convert(deck, to: str):
    """A copy of ``deck`` with every value converted to ``to`` ("SI" or
    "US"); the deck itself is unchanged.  A deck already in ``to`` comes back
    as a copy; generic units (Units GENERAL) cannot be converted."""
    target = _SYSTEMS.get(str(to).upper() if isinstance(to, str) else to)
    if target is None:
        raise DeckError(f"unit system {to!r}: convert to 'SI' or 'US'")
    src = deck.options.units
    if src not in ("USCS", "SI"):
        raise DeckError(f"the deck is in units {src!r}: only US customary (USCS) and SI decks can be converted "
                        "(generic units name no unit to convert from)")
    d = copy.deepcopy(deck)
    if src == target:
        return d
    c = _Converter(to_si=target == "SI")
    v = c.value
    o = d.options
    o.units = target
    o.max_deflection = v(o.max_deflection, "in")
    o.tolerance = v(o.tolerance, "in")
    d.sections = [c.obj(s) for s in d.sections]
    d.soil_layers = [c.obj(layer) for layer in d.soil_layers]
    if d.loading is not None:
        for case in d.loading.cases:
            u1, u2 = _CONDITION_UNITS.get(case.condition, (None, None))
            case.value1, case.value2 = v(case.value1, u1), v(case.value2, u2)
            case.axial_thrust = v(case.axial_thrust, "lb")
        d.loading.distributed = c.pairs(d.loading.distributed, "in", "line_load")
    if d.axial_thrusts is not None:
        d.axial_thrusts = [v(t, "lb") for t in d.axial_thrusts]
    d.tip_shear = c.pairs(d.tip_shear, "in", "lb")
    for row in d.py_modifiers or []:
        row.x = v(row.x, "ft")
    for ld in d.lrfd_loads or []:
        ld.shear, ld.moment, ld.axial = v(ld.shear, "lb"), v(ld.moment, "moment"), v(ld.axial, "lb")
        ld.distributed = c.pairs(ld.distributed, "ft", "line_load")
    d.soil_movements = c.pairs(d.soil_movements, "ft", "movement")
    if d.py_output_depths is not None:
        d.py_output_depths = [v(x, "ft") for x in d.py_output_depths]
    if d.stiffness is not None:
        d.stiffness.max_deflection = v(d.stiffness.max_deflection, "in")
    if d.pushover is not None:
        po = d.pushover
        po.max_deflection, po.min_deflection = v(po.max_deflection, "in"), v(po.min_deflection, "in")
        po.deflections = [v(x, "in") for x in po.deflections]
        po.axial_thrust = v(po.axial_thrust, "lb")
    if d.buckling is not None:
        b = d.buckling
        b.shear, b.moment, b.max_compression = v(b.shear, "lb"), v(b.moment, "moment"), v(b.max_compression, "lb")
        b.rotational_stiffness = v(b.rotational_stiffness, "moment")
    return d
