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

__all__ = ["UNIT_SYSTEMS", "UNIT_LABELS", "REPORT_UNIT_LABELS", "BASES", "DISPLAY_UNITS", "unit_labels", "factors",
           "display_factors", "parse_display_units"]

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


# ---------------------------------------------------------------------------
# Display units: other units of force, moment, deflection and stress for
# tables and graphs, on top of the units the report prints.

# name -> (kind, unit system, label, factor from the report unit of the kind)
DISPLAY_UNITS = {
    # US customary: the report prints lb, in-lb, in and psi
    "lb": ("force", "US", "lb", 1.0), "lbs": ("force", "US", "lb", 1.0),
    "kips": ("force", "US", "kips", 1e-3), "kip": ("force", "US", "kips", 1e-3),
    "in-lb": ("moment", "US", "in-lb", 1.0), "ft-lb": ("moment", "US", "ft-lb", 1.0 / 12.0),
    "in-kips": ("moment", "US", "in-kips", 1e-3), "in-kip": ("moment", "US", "in-kips", 1e-3),
    "kip-ft": ("moment", "US", "kip-ft", 1.0 / 12000.0), "ft-kips": ("moment", "US", "kip-ft", 1.0 / 12000.0),
    "in": ("length", "US", "in", 1.0), "ft": ("length", "US", "ft", 1.0 / 12.0),
    "psi": ("stress", "US", "psi", 1.0), "psf": ("stress", "US", "psf", 144.0),
    "ksf": ("stress", "US", "ksf", 0.144), "ksi": ("stress", "US", "ksi", 1e-3),
    # SI: the report prints kN, kN-m, m and kPa
    "N": ("force", "SI", "N", 1000.0), "kN": ("force", "SI", "kN", 1.0), "MN": ("force", "SI", "MN", 1e-3),
    "N-m": ("moment", "SI", "N-m", 1000.0), "kN-m": ("moment", "SI", "kN-m", 1.0),
    "MN-m": ("moment", "SI", "MN-m", 1e-3),
    "mm": ("length", "SI", "mm", 1000.0), "cm": ("length", "SI", "cm", 100.0), "m": ("length", "SI", "m", 1.0),
    "kPa": ("stress", "SI", "kPa", 1.0), "MPa": ("stress", "SI", "MPa", 1e-3),
}

# result quantity -> (kind whose factor it takes, label pattern); {F}: force,
# {M}: moment, {L}: deflection unit, {l}: the per-length unit of the report.
_DISPLAY_QUANTITIES = {
    "shear": ("force", "{F}"), "axial_thrust": ("force", "{F}"), "buckling_capacity": ("force", "{F}"),
    "thrust": ("force", "{F}"), "soil_reaction": ("force", "{F}/{l}"), "p": ("force", "{F}/{l}"),
    "K22": ("force", "{F}/{l}"), "K23": ("force", "{F}/rad"),
    "bending_stiffness": ("force", "{F}-{l}^2"), "section_bending_stiffness": ("force", "{F}-{l}^2"),
    "moment": ("moment", "{M}"), "section_moment": ("moment", "{M}"), "moment_capacity": ("moment", "{M}"),
    "K32": ("moment", "{M}/{l}"), "K33": ("moment", "{M}/rad"),
    "deflection": ("length", "{L}"), "y": ("length", "{L}"),
}
_REPORT_KIND = {"US": {"force": "lb", "moment": "in-lb", "length": "in", "stress": "psi", "per": "in"},
                "SI": {"force": "kN", "moment": "kN-m", "length": "m", "stress": "kPa", "per": "m"}}


def parse_display_units(units) -> list[str]:
    """The unit names of ``units``: one name ("kip-ft"), names separated by
    commas or blanks ("kips, kip-ft, in"), or a list of names."""
    if units is None:
        return []
    if isinstance(units, str):
        return [u for u in units.replace(",", " ").split() if u]
    return [str(u) for u in units]


def display_factors(system: str, units) -> tuple[dict[str, float], dict[str, str]]:
    """Factors and labels of the display units ``units`` for a run in
    ``system`` ("US" or "SI"): ({quantity: factor from the report unit},
    {quantity: unit label}) for every result quantity the units touch.
    A force unit also sets the force of the derived units (kip/in,
    kip-in^2); a moment unit the moment of K32 and K33.  Raises ValueError
    naming a unit that is unknown or belongs to the other unit system, or
    two units of one kind."""
    names = parse_display_units(units)
    if system not in _REPORT_KIND:
        if names:
            raise ValueError(f"display units {', '.join(names)}: a run in {system} units has no other units")
        return {}, {}
    chosen: dict[str, tuple[str, float]] = {}
    for n in names:
        entry = DISPLAY_UNITS.get(n) or next((v for k, v in DISPLAY_UNITS.items() if k.lower() == n.lower()), None)
        if entry is None:
            raise ValueError(f"display unit {n!r} is unknown; use one of {', '.join(DISPLAY_UNITS)}")
        kind, sys_, label, k = entry
        if sys_ != system:
            other = "US customary" if sys_ == "US" else "SI"
            raise ValueError(f"display unit {n!r} is a unit of {other} runs; this run is in {system} units")
        if kind in chosen and chosen[kind][0] != label:
            raise ValueError(f"display units {chosen[kind][0]!r} and {label!r} are both units of {kind}; give one")
        chosen[kind] = (label, k)
    rep = _REPORT_KIND[system]
    words = {"F": chosen.get("force", (rep["force"], 1.0))[0], "M": chosen.get("moment", (rep["moment"], 1.0))[0],
             "L": chosen.get("length", (rep["length"], 1.0))[0], "l": rep["per"]}
    factors_, labels = {}, {}
    for q, (kind, pattern) in _DISPLAY_QUANTITIES.items():
        if kind in chosen:
            factors_[q] = chosen[kind][1]
            labels[q] = pattern.format(**words)
    if "stress" in chosen:
        factors_["stress"] = chosen["stress"][1]
        labels["stress"] = chosen["stress"][0]
    return factors_, labels
