"""Unit systems and the unit label of every quantity the results carry.

The engine writes its results in computation units: inches and pounds in US
customary runs (section curves in kips and inches), metres and kilonewtons in
SI runs, and unconverted generic units (L for length, F for force).  Tables
read from the plot file keep those units; ``UNIT_LABELS[system][quantity]``
names them.
"""
from __future__ import annotations

__all__ = ["UNIT_SYSTEMS", "UNIT_LABELS", "unit_labels"]

UNIT_SYSTEMS = {1: "US", 2: "SI", 3: "generic"}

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

UNIT_LABELS = {"US": _US, "SI": _SI, "generic": _GENERIC}


def unit_labels(units: str) -> dict[str, str]:
    """Unit label of every result quantity for ``units`` ("US", "SI" or
    "generic"); a copy the caller may change."""
    return dict(UNIT_LABELS[units])
