"""Unit systems, the unit of every quantity the results carry, and the
factors between the engine's computation units and the units the report
prints.

The engine computes and writes its plot file in computation units: inches
and pounds in US customary runs (section curves in kips and inches), metres
and kilonewtons in SI runs, and unconverted generic units (L for length, F
for force).  The report prints depths and pile lengths of US customary runs
in feet, and the results of the pile in inches, pounds and inch-pounds.

Tables and graphs of a :class:`~kavro.Result` use the *report* basis by
default: every quantity in the unit the report prints its pile results in,
one unit per quantity for the whole run.  In US customary runs that means
depths and lengths in ft, deflections in in, moments in in-lb, forces in lb,
bending stiffness in lb-in^2 -- section curves included (the section tables
of the report print in-kip and kip-in^2; they are drawn in in-lb and
lb-in^2 so that a moment has one unit in every graph).  SI and generic runs
print their computation units, so both bases agree there.

``unit_labels(system, basis)`` names the unit of every quantity;
``factors(system, basis)`` gives the factor that turns a value in
computation units into that basis.
"""
from __future__ import annotations

__all__ = ["UNIT_SYSTEMS", "UNIT_LABELS", "REPORT_UNIT_LABELS", "BASES", "unit_labels", "factors"]

UNIT_SYSTEMS = {1: "US", 2: "SI", 3: "generic"}

BASES = ("report", "computation")

_US = {
    # pile profiles (record 10), head summaries (record 13), length series (record 12)
    "depth": "in", "deflection": "in", "moment": "in-lb", "shear": "lb", "soil_reaction": "lb/in",
    "bending_stiffness": "lb-in^2", "rotation": "rad", "pile_length": "in",
    # section curves (records 4 and 5)
    "section_moment": "in-kip", "section_bending_stiffness": "kip-in^2", "curvature": "rad/in",
    "thrust": "kip", "moment_capacity": "in-kip",
    # p-y curves (records 7 and 8)
    "y": "in", "p": "lb/in", "py_depth": "in",
    # stiffness matrix (record 15): K22 force/length, K23 force/rad, K32 moment/length, K33 moment/rad
    "K22": "lb/in", "K23": "lb/rad", "K32": "in-lb/in", "K33": "in-lb/rad",
    # buckling (records 17 and 18)
    "axial_thrust": "lb", "buckling_capacity": "lb",
}
_SI = {
    "depth": "m", "deflection": "m", "moment": "kN-m", "shear": "kN", "soil_reaction": "kN/m",
    "bending_stiffness": "kN-m^2", "rotation": "rad", "pile_length": "m",
    "section_moment": "kN-m", "section_bending_stiffness": "kN-m^2", "curvature": "rad/m",
    "thrust": "kN", "moment_capacity": "kN-m",
    "y": "m", "p": "kN/m", "py_depth": "m",
    "K22": "kN/m", "K23": "kN/rad", "K32": "kN-m/m", "K33": "kN-m/rad",
    "axial_thrust": "kN", "buckling_capacity": "kN",
}
_GENERIC = {
    "depth": "L", "deflection": "L", "moment": "F-L", "shear": "F", "soil_reaction": "F/L",
    "bending_stiffness": "F-L^2", "rotation": "rad", "pile_length": "L",
    "section_moment": "F-L", "section_bending_stiffness": "F-L^2", "curvature": "rad/L",
    "thrust": "F", "moment_capacity": "F-L",
    "y": "L", "p": "F/L", "py_depth": "L",
    "K22": "F/L", "K23": "F/rad", "K32": "F-L/L", "K33": "F-L/rad",
    "axial_thrust": "F", "buckling_capacity": "F",
}

# Computation units (the plot file's).
UNIT_LABELS = {"US": _US, "SI": _SI, "generic": _GENERIC}

# US customary quantities whose report unit differs from the computation
# unit: quantity -> (report unit, factor from the computation unit).
_US_REPORT = {
    "depth": ("ft", 1.0 / 12.0), "pile_length": ("ft", 1.0 / 12.0), "py_depth": ("ft", 1.0 / 12.0),
    "section_moment": ("in-lb", 1000.0), "moment_capacity": ("in-lb", 1000.0),
    "section_bending_stiffness": ("lb-in^2", 1000.0), "thrust": ("lb", 1000.0),
}

REPORT_UNIT_LABELS = {
    "US": {**_US, **{q: u for q, (u, _) in _US_REPORT.items()}},
    "SI": dict(_SI),
    "generic": dict(_GENERIC),
}


def _check(system: str, basis: str) -> None:
    if system not in UNIT_LABELS:
        raise ValueError(f"unit system {system!r}: use US, SI or generic")
    if basis not in BASES:
        raise ValueError(f"units {basis!r}: use 'report' or 'computation'")


def unit_labels(system: str, basis: str = "computation") -> dict[str, str]:
    """Unit label of every result quantity for the unit system ``system``
    ("US", "SI" or "generic") in ``basis`` ("report": the units the report
    prints, "computation": the plot file's); a copy the caller may change."""
    _check(system, basis)
    return dict(REPORT_UNIT_LABELS[system] if basis == "report" else UNIT_LABELS[system])


def factors(system: str, basis: str = "report") -> dict[str, float]:
    """Factor per quantity that turns a value in computation units into
    ``basis`` (1.0 for every quantity of the computation basis)."""
    _check(system, basis)
    f = {q: 1.0 for q in UNIT_LABELS[system]}
    if basis == "report" and system == "US":
        f.update({q: k for q, (_, k) in _US_REPORT.items()})
    return f
