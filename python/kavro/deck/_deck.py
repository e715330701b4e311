"""The deck: title, options, loading and analysis data, and the whole file.

Units of the loading items (US customary | SI | generic):

==================================================  =========  =======  =======
quantity                                            US         SI       generic
==================================================  =========  =======  =======
pile-head shear, axial thrust, LRFD loads           lb         kN       F
pile-head moment                                    in-lb      kN-m     F*L
pile-head deflection                                in         m        L
pile-head slope                                     radians    radians  radians
pile-head rotational stiffness                      in-lb/rad  kN-m/rad F*L/rad
distributed load intensity                          lb/in      kN/m     F/L
distributed load position (from the pile head)      in         m        L
LRFD distributed load depth (from the pile head)    ft         m        L
tip shear: tip deflection / shear force             in / lb    m / kN   L / F
p-y modifier position                               ft         m        L
soil movement: position / movement                  ft / in    m / mm   L / L
p-y output depths                                   ft         m        L
stiffness and push-over deflections                 in         m        L
convergence tolerance, deflection limit             in         m        L
==================================================  =========  =======  =======
"""
from __future__ import annotations

import copy
import os
from dataclasses import dataclass, field
from typing import List, Optional, Sequence, Tuple

from ._sections import MAX_SECTIONS, Section, read_sections, write_sections
from ._soil import MAX_LAYERS, SoilLayer, read_soil, write_soil
from ._text import DeckError, Lines, integer, real, text_line

MAX_LOAD_CASES = 100
MAX_DIST_LOAD_POINTS = 52
MAX_TIP_SHEAR_POINTS = 51
MAX_PY_MODIFIER_ROWS = 80
MAX_PY_OUTPUT_DEPTHS = 100
MAX_SOIL_MOVEMENT_POINTS = 100
MAX_LRFD_LOADS = 100
MAX_LRFD_DIST_POINTS = 100
MAX_LRFD_COMBINATIONS = 100
MAX_PUSHOVER_POINTS = 100
MAX_KMATRIX_POINTS = 50
MAX_BUCKLING_LOADS = 20
MAX_EI_THRUSTS = 100
LRFD_LOAD_TYPES = ("DL", "LL", "EQ", "IM", "W", "HW", "Ice", "Hs", "Lr", "Rain", "Snow", "Tm", "Sp")

UNITS = ("USCS", "SI", "GENERAL")
INTERACTION_CODES = ("AASHTO", "ACI318", "Eurocode2")


@dataclass
class Options:
    """Run options (the OPTIONS block).

    units: "USCS" (US customary: lb, in, ft), "SI" (kN, m, mm) or "GENERAL"
        (any consistent force and length units).
    use_lrfd, compute_kmatrix, use_tip_shear, use_soil_movement,
    use_py_modifiers, compute_ei_only, print_summary_only, print_py_curves,
    compute_interaction, compute_pushover, compute_pile_buckling: switches.
    cyclic: cyclic loading (else static); cycles: number of cycles.
    max_iterations: 30 to 1000.
    max_deflection: deflection limit of the iteration -- in | m | L.
    tolerance: convergence tolerance on deflection -- in | m | L
        (US 1e-10 to 0.1 in; SI 2.5e-12 to 0.00254 m).
    increments: number of pile increments, 40 to 500.
    print_increment: print every n-th node in the results tables.
    interaction_code: "AASHTO", "ACI318" or "Eurocode2" (with
        compute_interaction).
    """

    units: str = "USCS"
    use_lrfd: bool = False
    compute_kmatrix: bool = False
    use_tip_shear: bool = False
    use_soil_movement: bool = False
    use_py_modifiers: bool = False
    compute_ei_only: bool = False
    cyclic: bool = False
    cycles: float = 1.0
    max_iterations: int = 100
    max_deflection: float = 100.0
    tolerance: float = 1.0e-5
    increments: int = 100
    print_summary_only: bool = False
    print_increment: int = 1
    print_py_curves: bool = False
    compute_interaction: bool = False
    interaction_code: Optional[str] = None
    compute_pushover: bool = False
    compute_pile_buckling: bool = False

    def cycles_field(self):
        """The number of cycles in the six columns the line gives it."""
        t = real(self.cycles, "options: cycles")
        if float(self.cycles).is_integer() and abs(self.cycles) < 1e6:
            t = str(int(self.cycles))
        elif len(t) > 6:
            t = f"{float(self.cycles):.6g}"
        if len(t) > 6 or float(t) != float(self.cycles):
            raise DeckError(f"options: the number of cycles {self.cycles!r} does not fit the six columns of its field")
        return t.rjust(6)

    def write(self, out):
        yn = lambda name, flag: f"{name} {'YES' if flag else 'NO'}"  # noqa: E731
        out += ["OPTIONS", f"Units {self.units}", yn("UseLRFD", self.use_lrfd), yn("ComputeKmatrix", self.compute_kmatrix),
                yn("UseTipShear", self.use_tip_shear), yn("UseSoilMovement", self.use_soil_movement),
                yn("UsePYModifiers", self.use_py_modifiers), yn("ComputeEIOnly", self.compute_ei_only),
                f"Loading {'CYCLIC' if self.cyclic else 'STATIC'}{self.cycles_field()}",
                f"MaxIter {integer(self.max_iterations, 'options: max_iterations')}",
                f"MaxDefl {real(self.max_deflection, 'options: max_deflection')}",
                f"Tolerance {real(self.tolerance, 'options: tolerance')}",
                f"Increments {integer(self.increments, 'options: increments')}",
                yn("PrintSummaryOnly", self.print_summary_only),
                f"PrintIncr {integer(self.print_increment, 'options: print_increment')}",
                yn("PrintPYCurves", self.print_py_curves), yn("ComputeInteraction", self.compute_interaction)]
        if self.compute_interaction:
            out.append(f"Interaction {self.interaction_code}")
        out += [yn("ComputePushover", self.compute_pushover), yn("ComputePileBuckling", self.compute_pile_buckling)]

    def problems(self):
        p = []
        if self.units not in UNITS:
            p.append(f"options: units {self.units!r} is not one of {', '.join(UNITS)}")
        if isinstance(self.max_iterations, int) and not 30 <= self.max_iterations <= 1000:
            p.append(f"options: max_iterations is {self.max_iterations}, outside 30 to 1000")
        if isinstance(self.increments, int) and not 40 <= self.increments <= 500:
            p.append(f"options: increments is {self.increments}, outside 40 to 500")
        tol = self.tolerance
        if isinstance(tol, (int, float)):
            bounds = {"USCS": (1e-10, 0.1, "in"), "SI": (2.5e-12, 0.00254, "m")}.get(self.units)
            if bounds and not bounds[0] <= tol <= bounds[1]:
                p.append(f"options: tolerance {tol} {bounds[2]} is outside {bounds[0]} to {bounds[1]} {bounds[2]}")
        if self.compute_interaction and self.interaction_code not in INTERACTION_CODES:
            p.append(f"options: interaction_code {self.interaction_code!r} is not one of {', '.join(INTERACTION_CODES)}")
        return p

    @classmethod
    def read(cls, src: Lines):
        o = cls()

        def yes_no(name):
            t = src.text("analysis options").rstrip()
            if t == f"{name} YES":
                return True
            if t == f"{name} NO":
                return False
            raise DeckError(f"{src.where()}: expected '{name} YES' or '{name} NO', found {t!r}")

        t = src.text("analysis options").rstrip()
        if not t.startswith("Units ") or t[6:] not in UNITS:
            raise DeckError(f"{src.where()}: unrecognised units line {t!r} (Units USCS, Units SI or Units GENERAL)")
        o.units = t[6:]
        o.use_lrfd = yes_no("UseLRFD")
        o.compute_kmatrix = yes_no("ComputeKmatrix")
        o.use_tip_shear = yes_no("UseTipShear")
        o.use_soil_movement = yes_no("UseSoilMovement")
        o.use_py_modifiers = yes_no("UsePYModifiers")
        o.compute_ei_only = yes_no("ComputeEIOnly")
        line = src.text("loading type").ljust(20)
        if line[8:14] not in ("CYCLIC", "STATIC"):
            raise DeckError(f"{src.where()}: columns 9 to 14 of the loading line must read CYCLIC or STATIC")
        o.cyclic = line[8:14] == "CYCLIC"
        digits = line[14:20].replace(" ", "")
        try:
            o.cycles = float(digits.replace("D", "E").replace("d", "E")) if digits else 0.0
        except ValueError:
            raise DeckError(f"{src.where()}: the number of cycles {digits!r} cannot be read") from None
        o.max_iterations = src.values("ti", "iteration limit")[1]
        o.max_deflection = src.values("tf", "deflection limit")[1]
        o.tolerance = src.values("tf", "convergence tolerance")[1]
        o.increments = src.values("ti", "number of increments")[1]
        o.print_summary_only = yes_no("PrintSummaryOnly")
        o.print_increment = src.values("ti", "print increment")[1]
        o.print_py_curves = yes_no("PrintPYCurves")
        o.compute_interaction = yes_no("ComputeInteraction")
        if o.compute_interaction:
            o.interaction_code = src.values("tt", "interaction code")[1][:11].rstrip()
        o.compute_pushover = src.text("push-over option").rstrip() == "ComputePushover YES"
        o.compute_pile_buckling = src.text("buckling option").rstrip() == "ComputePileBuckling YES"
        return o


@dataclass
class LoadCase:
    """A pile-head load case.

    condition: 1 shear and moment, 2 shear and slope, 3 shear and rotational
        stiffness, 4 deflection and moment, 5 deflection and slope.
    value1: shear (lb | kN | F) or deflection (in | m | L).
    value2: moment (in-lb | kN-m | F*L), slope (radians) or rotational
        stiffness (in-lb/rad | kN-m/rad | F*L/rad).
    axial_thrust: lb | kN | F.
    deflection_vs_length: compute pile-head deflection against pile length.
    """

    condition: int
    value1: float
    value2: float = 0.0
    axial_thrust: float = 0.0
    deflection_vs_length: bool = False


@dataclass
class Loading:
    """Pile-head load cases (up to 100) and the distributed lateral load:
    up to 52 (position, intensity) points, position in | m | L from the
    pile head, intensity lb/in | kN/m | F/L."""

    cases: List[LoadCase] = field(default_factory=list)
    distributed: List[Tuple[float, float]] = field(default_factory=list)


@dataclass
class BatterSlope:
    """Ground slope and pile batter angles, degrees."""

    ground_slope: float = 0.0
    batter: float = 0.0


@dataclass
class PYModifier:
    """A row of p-y modifiers: position along the pile (ft | m | L), the
    p-multiplier and the y-multiplier (dimensionless)."""

    x: float
    p_multiplier: float = 1.0
    y_multiplier: float = 1.0


@dataclass
class LRFDLoad:
    """An unfactored LRFD load.

    load_type: 1 to 13 (DL, LL, EQ, IM, W, HW, Ice, Hs, Lr, rain, snow, Tm,
        special); shear lb | kN | F; moment in-lb | kN-m | F*L; axial
        lb | kN | F; distributed: none or 2 to 100 (position, intensity)
        points, depth below the pile head ft | m | L, intensity lb/in | kN/m | F/L.
    """

    load_type: int
    shear: float = 0.0
    moment: float = 0.0
    axial: float = 0.0
    distributed: List[Tuple[float, float]] = field(default_factory=list)


@dataclass
class LRFDCombination:
    """An LRFD load combination: 13 load factors (one per load type, in the
    order of `LRFDLoad.load_type`), the resistance factors for moment and
    shear (0 or less means 0.75), and a name (one line)."""

    factors: Sequence[float]
    resistance_moment: float = 0.75
    resistance_shear: float = 0.75
    name: str = ""


@dataclass
class Stiffness:
    """Pile-head stiffness matrix control.

    method: 0 loads of load case 1, 1 displacements of load case 1,
        2 the given max_deflection (in | m | L) and max_rotation (radians).
    points: number of steps (up to 50); spacing: 0 logarithmic, 1 arithmetic.
    """

    method: int = 0
    points: int = 10
    spacing: int = 0
    max_deflection: float = 0.0
    max_rotation: float = 0.0


@dataclass
class Pushover:
    """Push-over control.

    head_fixity: 0 free, 1 fixed, 2 both; spacing: 0 logarithmic,
    1 arithmetic, 2 the given deflections; points: number of deflections (up
    to 100); max_deflection, min_deflection, deflections: in | m | L;
    axial_thrust: lb | kN | F.
    """

    head_fixity: int = 0
    spacing: int = 0
    points: int = 10
    max_deflection: float = 0.0
    min_deflection: float = 0.0
    deflections: List[float] = field(default_factory=list)
    axial_thrust: float = 0.0


@dataclass
class Buckling:
    """Buckling control.

    head_fixity: 0 shear and moment, 1 shear and slope, 2 shear and
    rotational stiffness; loads: number of trial loads (up to 20); shear
    lb | kN | F; moment in-lb | kN-m | F*L; slope radians; rotational
    stiffness in-lb/rad | kN-m/rad | F*L/rad; max_compression lb | kN | F.
    """

    head_fixity: int = 0
    loads: int = 10
    shear: float = 0.0
    moment: float = 0.0
    slope: float = 0.0
    rotational_stiffness: float = 0.0
    max_compression: float = 0.0


def _pairs(points, where):
    return [f"{k} {real(a, f'{where} {k}')} {real(b, f'{where} {k}')}" for k, (a, b) in enumerate(points, 1)]


def _limit(p, items, limit, what, low=0):
    if items is not None and not low <= len(items) <= limit:
        p.append(f"{what}: {len(items)} given, outside {low} to {limit}")


@dataclass
class Deck:
    """A complete input deck.

    title: up to five lines of text.
    options: `Options` (the unit system chooses the units of every value).
    sections: pile sections from the head down (`DrilledShaft`, ...).
    soil_layers: `SoilLayer` list from the top down.
    loading: `Loading` (pile-head load cases and distributed load).
    axial_thrusts: thrusts for bending-properties-only runs (lb | kN | F).
    tip_shear: (tip deflection, shear force) points, in | m | L and
        lb | kN | F (up to 51).
    batter_slope: `BatterSlope`.
    py_modifiers: `PYModifier` rows (up to 80).
    lrfd_loads, lrfd_combinations: `LRFDLoad` and `LRFDCombination` lists.
    soil_movements: (position, movement) points, ft | m | L and
        in | mm | L (2 to 100; with options.use_soil_movement).
    py_output_depths: depths of printed p-y curves, ft | m | L (with
        options.print_py_curves).
    stiffness, pushover, buckling: `Stiffness`, `Pushover`, `Buckling`
        (with their options).
    params: study parameters a study attaches (not written to the file).
    """

    title: List[str] = field(default_factory=list)
    options: Options = field(default_factory=Options)
    sections: List[Section] = field(default_factory=list)
    soil_layers: List[SoilLayer] = field(default_factory=list)
    loading: Optional[Loading] = None
    axial_thrusts: Optional[List[float]] = None
    tip_shear: Optional[List[Tuple[float, float]]] = None
    batter_slope: Optional[BatterSlope] = None
    py_modifiers: Optional[List[PYModifier]] = None
    lrfd_loads: Optional[List[LRFDLoad]] = None
    lrfd_combinations: Optional[List[LRFDCombination]] = None
    soil_movements: Optional[List[Tuple[float, float]]] = None
    py_output_depths: Optional[List[float]] = None
    stiffness: Optional[Stiffness] = None
    pushover: Optional[Pushover] = None
    buckling: Optional[Buckling] = None
    params: dict = field(default_factory=dict, compare=False)

    def copy(self) -> "Deck":
        """An independent copy (every block copied), to change for a study."""
        return copy.deepcopy(self)

    def converted(self, to: str) -> "Deck":
        """A copy of the deck in the unit system ``to``: "SI" or "US" (also
        "USCS"), every value of every block converted (24 in -> 609.6 mm,
        10000 lb -> 44.4822161526 kN, 400 psf -> 19.1521035921 kPa, ...),
        rounded to 12 significant digits.  Raises DeckError for a deck in
        generic units or an unknown target."""
        from ._convert import convert

        return convert(self, to)

    # ------------------------------------------------------------ checks

    def problems(self) -> List[str]:
        """Every fault Python can see, each naming its item."""
        o = self.options
        p = o.problems()
        if len(self.title) > 5:
            p.append(f"title: {len(self.title)} lines, more than 5")
        _limit(p, self.sections, MAX_SECTIONS, "sections")
        for s, sec in enumerate(self.sections, 1):
            if not isinstance(sec, Section):
                p.append(f"section {s}: {sec!r} is not a pile section")
                continue
            p += sec.problems(f"section {s} ({type(sec).__name__})")
        _limit(p, self.soil_layers, MAX_LAYERS, "soil layers")
        for c, layer in enumerate(self.soil_layers, 1):
            p += layer.problems(f"soil layer {c}")
        if self.soil_layers:
            first = self.soil_layers[0]
            if isinstance(first.top, (int, float)) and first.top < 0 and first.bottom <= 0:
                p.append("soil layer 1: its bottom must lie below the pile head (depth above zero)")
        if self.loading is not None:
            _limit(p, self.loading.cases, MAX_LOAD_CASES, "load cases")
            _limit(p, self.loading.distributed, MAX_DIST_LOAD_POINTS, "distributed load points")
            for i, c in enumerate(self.loading.cases, 1):
                if c.condition not in (1, 2, 3, 4, 5):
                    p.append(f"load case {i}: pile-head condition {c.condition!r} is not 1 to 5")
            if self.loading.cases and not self.sections:
                p.append("loading: load cases are given but the deck has no pile sections")
        _limit(p, self.axial_thrusts, MAX_LOAD_CASES, "axial thrusts")
        _limit(p, self.tip_shear, MAX_TIP_SHEAR_POINTS, "tip shear points")
        _limit(p, self.py_modifiers, MAX_PY_MODIFIER_ROWS, "p-y modifier rows")
        _limit(p, self.lrfd_loads, MAX_LRFD_LOADS, "LRFD loads", 1)
        for j, ld in enumerate(self.lrfd_loads or [], 1):
            if ld.load_type not in range(1, 14):
                p.append(f"LRFD load {j}: load type {ld.load_type!r} is not 1 to 13")
            n = len(ld.distributed)
            if n == 1 or n > MAX_LRFD_DIST_POINTS:
                p.append(f"LRFD load {j}: {n} distributed load points; give none or 2 to {MAX_LRFD_DIST_POINTS}")
        _limit(p, self.lrfd_combinations, MAX_LRFD_COMBINATIONS, "LRFD combinations", 1)
        for i, cmb in enumerate(self.lrfd_combinations or [], 1):
            if len(cmb.factors) != 13:
                p.append(f"LRFD combination {i}: {len(cmb.factors)} load factors; give 13, one per load type")
            elif not sum(cmb.factors) > 0:
                p.append(f"LRFD combination {i}: the load factors sum to zero or less")
        if o.use_lrfd and (self.lrfd_loads is None or self.lrfd_combinations is None):
            p.append("options.use_lrfd is set but the deck lacks its LRFD loads or combinations")
        gated = (("soil_movements", o.use_soil_movement, "use_soil_movement"),
                 ("py_output_depths", o.print_py_curves, "print_py_curves"),
                 ("stiffness", o.compute_kmatrix, "compute_kmatrix"),
                 ("pushover", o.compute_pushover, "compute_pushover"),
                 ("buckling", o.compute_pile_buckling, "compute_pile_buckling"))
        for name, on, switch in gated:
            given = getattr(self, name) is not None
            if given and not on:
                p.append(f"{name} are given but options.{switch} is off, so the engine would not read them")
            if on and not given:
                p.append(f"options.{switch} is set but the deck has no {name}")
        _limit(p, self.soil_movements, MAX_SOIL_MOVEMENT_POINTS, "soil movement points", 2)
        _limit(p, self.py_output_depths, MAX_PY_OUTPUT_DEPTHS, "p-y output depths")
        if self.stiffness is not None:
            if self.stiffness.method not in (0, 1, 2):
                p.append(f"stiffness: method {self.stiffness.method!r} is not 0, 1 or 2")
            if not 0 <= self.stiffness.points <= MAX_KMATRIX_POINTS:
                p.append(f"stiffness: {self.stiffness.points} points, outside 0 to {MAX_KMATRIX_POINTS}")
        if self.pushover is not None:
            po = self.pushover
            limit = MAX_PUSHOVER_POINTS // 2 if po.head_fixity == 2 else MAX_PUSHOVER_POINTS
            if not 0 <= po.points <= limit:
                p.append(f"pushover: {po.points} points, outside 0 to {limit}")
            if po.spacing == 2 and len(po.deflections) != po.points:
                p.append(f"pushover: {len(po.deflections)} deflections given for {po.points} points")
        if self.buckling is not None and not 0 <= self.buckling.loads <= MAX_BUCKLING_LOADS:
            p.append(f"buckling: {self.buckling.loads} trial loads, outside 0 to {MAX_BUCKLING_LOADS}")
        thrusts = (len(self.lrfd_loads or []) if o.use_lrfd else len(self.loading.cases) if self.loading else 0)
        if thrusts > MAX_EI_THRUSTS:
            p.append(f"axial thrusts for the bending properties: {thrusts}, more than {MAX_EI_THRUSTS}")
        return p

    def check(self):
        """Raises DeckError listing every fault found."""
        p = self.problems()
        if p:
            raise DeckError("the deck has faults:\n  " + "\n  ".join(p))

    # ------------------------------------------------------------ writing

    def lines(self) -> List[str]:
        self.check()
        o = self.options
        out = ["KAVROP7", "TITLE"]
        title = list(self.title) + [""] * (5 - len(self.title))
        out += [text_line(t, f"title line {k}") for k, t in enumerate(title, 1)]
        o.write(out)
        if self.sections:
            write_sections(self.sections, out)
        if self.axial_thrusts is not None:
            out += ["AXIAL THRUST LOADS", str(len(self.axial_thrusts))]
            out += [f"{k} {real(v, f'axial thrust {k}')}" for k, v in enumerate(self.axial_thrusts, 1)]
        if self.soil_layers:
            write_soil(self.soil_layers, out)
        if self.batter_slope is not None:
            out += ["PILE BATTER AND SLOPE", real(self.batter_slope.ground_slope, "ground slope"),
                    real(self.batter_slope.batter, "batter")]
        if self.tip_shear is not None:
            out += ["TIP SHEAR", str(len(self.tip_shear))] + _pairs(self.tip_shear, "tip shear point")
        if self.py_modifiers is not None:
            out += ["GROUP EFFECT FACTORS", str(len(self.py_modifiers))]
            out += [f"{k} {real(r.x, f'p-y modifier {k}')} {real(r.p_multiplier, f'p-y modifier {k}')} "
                    f"{real(r.y_multiplier, f'p-y modifier {k}')}" for k, r in enumerate(self.py_modifiers, 1)]
        if self.lrfd_loads is not None:
            out += ["LRFD LOADS", str(len(self.lrfd_loads))]
            for j, ld in enumerate(self.lrfd_loads, 1):
                w = f"LRFD load {j}"
                out.append(f"{j} {integer(ld.load_type, w)} {real(ld.shear, w)} {real(ld.moment, w)} "
                           f"{real(ld.axial, w)} {len(ld.distributed)}")
                out += _pairs(ld.distributed, f"{w} distributed point")
        if self.lrfd_combinations is not None:
            out += ["LRFD FACTORS AND CASES", str(len(self.lrfd_combinations))]
            for i, c in enumerate(self.lrfd_combinations, 1):
                w = f"LRFD combination {i}"
                vals = [real(f, w) for f in c.factors] + [real(c.resistance_moment, w), real(c.resistance_shear, w)]
                out.append(f"{i} " + " ".join(vals))
                out.append(text_line(c.name, f"{w} name"))
        if self.loading is not None:
            L = self.loading
            out += ["LOADING", str(len(L.cases))]
            for i, c in enumerate(L.cases, 1):
                w = f"load case {i}"
                out.append(f"{i} {integer(c.condition, w)} {real(c.value1, w)} {real(c.value2, w)} "
                           f"{real(c.axial_thrust, w)} {0 if c.deflection_vs_length else 1}")
            out.append(str(len(L.distributed)))
            out += _pairs(L.distributed, "distributed load point")
        if self.soil_movements is not None:
            out += ["SOIL MOVEMENTS", str(len(self.soil_movements))] + _pairs(self.soil_movements, "soil movement")
        if self.py_output_depths is not None:
            out += ["DEPTHS OF PRINTED P-Y CURVES", str(len(self.py_output_depths))]
            out += [f"{k} {real(d, f'p-y output depth {k}')}" for k, d in enumerate(self.py_output_depths, 1)]
        if self.stiffness is not None:
            s = self.stiffness
            out += ["FOUNDATION STIFFNESS", integer(s.method, "stiffness method"), integer(s.points, "stiffness points"),
                    integer(s.spacing, "stiffness spacing")]
            if s.method == 2:
                out += [real(s.max_deflection, "stiffness max_deflection"), real(s.max_rotation, "stiffness max_rotation")]
        if self.pushover is not None:
            po = self.pushover
            out += ["PILE PUSHOVER ANALYSIS DATA", integer(po.head_fixity, "pushover head_fixity"),
                    integer(po.spacing, "pushover spacing"), integer(po.points, "pushover points")]
            if po.spacing in (0, 1):
                out += [real(po.max_deflection, "pushover max_deflection"), real(po.min_deflection, "pushover min_deflection")]
            elif po.spacing == 2:
                out += [real(d, "pushover deflection") for d in po.deflections]
            out.append(real(po.axial_thrust, "pushover axial_thrust"))
        if self.buckling is not None:
            b = self.buckling
            out += ["PILE BUCKLING ANALYSIS DATA", integer(b.head_fixity, "buckling head_fixity"),
                    integer(b.loads, "buckling loads")]
            out += [real(v, f"buckling {n}") for n, v in (("shear", b.shear), ("moment", b.moment), ("slope", b.slope),
                                                          ("rotational_stiffness", b.rotational_stiffness),
                                                          ("max_compression", b.max_compression))]
        out.append("END")
        return out

    def text(self) -> str:
        """The deck as the engine reads it (checked first)."""
        return "\n".join(self.lines()) + "\n"

    def write(self, path) -> str:
        """Writes the deck to `path` (checked first; nothing is written when
        the deck has a fault). Returns the path."""
        t = self.text()
        with open(path, "w", encoding="latin-1", newline="\n") as f:
            f.write(t)
        return os.fspath(path)


# ------------------------------------------------------------------ reading


def _pairs_read(src, n, what):
    return [tuple(src.values("iff", what)[1:]) for _ in range(n)]


def _count(src, n, low, high, what):
    if not low <= n <= high:
        raise DeckError(f"{src.where()}: {what} is {n}, outside {low} to {high}")


def parse(text: str, name: str = "deck") -> Deck:
    """A deck from its text (the inverse of `Deck.text`)."""
    src = Lines(text, name)
    header = src.read("t", "header")[0] or ""
    if header[:7] != "KAVROP7":
        raise DeckError(f"{name}: the first item is {header[:7]!r}, not KAVROP7")
    d = Deck()
    options_read = False
    while True:
        key = src.text("section keywords (the last line must be END)").rstrip()
        if key == "END":
            return d
        if key == "TITLE":
            d.title = [src.text("title lines").rstrip() for _ in range(5)]
            while d.title and d.title[-1] == "":
                d.title.pop()
        elif key == "OPTIONS":
            d.options = Options.read(src)
            options_read = True
            # The options set the number of p-y modifier rows (one row with
            # UsePYModifiers YES, none with NO): rows read before them are cut.
            if d.py_modifiers is not None:
                d.py_modifiers = d.py_modifiers[:1] if d.options.use_py_modifiers else []
        elif key == "SECTIONS" and options_read:
            d.sections = read_sections(src)
        elif key == "AXIAL THRUST LOADS":
            if d.loading is not None and d.loading.cases:
                # The thrusts would replace the number of load cases and their
                # thrusts; a Deck keeps the two apart and writes the thrusts first.
                raise DeckError(f"{src.where()}: AXIAL THRUST LOADS after LOADING replaces the load cases' count and "
                                "thrusts; put it before LOADING")
            n = src.one("i", "number of axial thrust loads")
            _count(src, n, -(2**31), MAX_LOAD_CASES, "number of axial thrust loads")
            d.axial_thrusts = [src.values("if", "axial thrust")[1] for _ in range(max(n, 0))]
        elif key == "SOIL LAYERS":
            d.soil_layers = read_soil(src)
        elif key == "TIP SHEAR":
            n = src.one("i", "number of tip shear points")
            _count(src, n, -(2**31), MAX_TIP_SHEAR_POINTS, "number of tip shear points")
            d.tip_shear = _pairs_read(src, max(n, 0), "tip shear point")
        elif key == "PILE BATTER AND SLOPE":
            d.batter_slope = BatterSlope(src.one("f", "ground slope angle"), src.one("f", "batter angle"))
        elif key in ("GROUPEFF", "GROUP EFFECT FACTORS"):
            n = src.one("i", "number of p-y modifier rows")
            _count(src, n, -(2**31), MAX_PY_MODIFIER_ROWS, "number of p-y modifier rows")
            d.py_modifiers = [PYModifier(*src.values("ifff", "p-y modifier row")[1:]) for _ in range(max(n, 0))]
        elif key == "LRFD LOADS":
            n = src.one("i", "number of LRFD loads")
            _count(src, n, 1, MAX_LRFD_LOADS, "number of LRFD loads")
            loads = []
            for j in range(1, n + 1):
                m, t, v, mo, ax, npts = src.values("iifffi", "LRFD load line")
                if m != j:
                    raise DeckError(f"{src.where()}: LRFD load {m} where {j} was expected")
                if npts != 0 and not 2 <= npts <= MAX_LRFD_DIST_POINTS:
                    raise DeckError(f"{src.where()}: LRFD load {j} has {npts} distributed points")
                loads.append(LRFDLoad(t, v, mo, ax, _pairs_read(src, npts, "LRFD distributed load point")))
            d.lrfd_loads = loads
        elif key == "LRFD FACTORS AND CASES":
            n = src.one("i", "number of LRFD combinations")
            _count(src, n, 1, MAX_LRFD_COMBINATIONS, "number of LRFD combinations")
            combos = []
            for _ in range(n):
                vals = src.values("i" + "f" * 15, "LRFD load and resistance factors")
                name = src.text("LRFD combination name").rstrip()
                combos.append(LRFDCombination(list(vals[1:14]), vals[14], vals[15], name))
            d.lrfd_combinations = combos
        elif key == "LOADING":
            n = src.one("i", "number of load cases")
            _count(src, n, 0, MAX_LOAD_CASES, "number of load cases")
            cases = []
            for _ in range(max(n, 0)):
                _, t, v1, v2, ax, c = src.values("iifffi", "load case line")
                cases.append(LoadCase(t, v1, v2, ax, c != 1))
            npts = src.one("i", "number of distributed load points")
            _count(src, npts, -(2**31), MAX_DIST_LOAD_POINTS, "number of distributed load points")
            d.loading = Loading(cases, _pairs_read(src, max(npts, 0), "distributed load point"))
        elif key == "SOIL MOVEMENTS" and options_read:
            if d.options.use_soil_movement:
                n = src.one("i", "number of soil movement points")
                _count(src, n, 2, MAX_SOIL_MOVEMENT_POINTS, "number of soil movement points")
                d.soil_movements = _pairs_read(src, n, "soil movement point")
        elif key == "DEPTHS OF PRINTED P-Y CURVES" and options_read:
            if d.options.print_py_curves:
                n = src.one("i", "number of p-y output depths")
                _count(src, n, 0, MAX_PY_OUTPUT_DEPTHS, "number of p-y output depths")
                d.py_output_depths = [src.values("if", "p-y output depth")[1] for _ in range(n)]
        elif key == "FOUNDATION STIFFNESS" and options_read:
            if d.options.compute_kmatrix:
                s = Stiffness(src.one("i", "stiffness method"), src.one("i", "stiffness points"),
                              src.one("i", "stiffness spacing"))
                if s.method == 2:
                    s.max_deflection = src.one("f", "maximum deflection")
                    s.max_rotation = src.one("f", "maximum rotation")
                d.stiffness = s
        elif key == "PILE PUSHOVER ANALYSIS DATA" and options_read:
            if d.options.compute_pushover:
                po = Pushover(src.one("i", "push-over fixity"), src.one("i", "push-over spacing"),
                              src.one("i", "push-over points"))
                _count(src, po.points, 0, MAX_PUSHOVER_POINTS, "number of push-over points")
                if po.spacing in (0, 1):
                    po.max_deflection = src.one("f", "maximum push-over deflection")
                    po.min_deflection = src.one("f", "minimum push-over deflection")
                elif po.spacing == 2:
                    po.deflections = [src.one("f", "push-over deflection") for _ in range(po.points)]
                po.axial_thrust = src.one("f", "push-over axial thrust")
                d.pushover = po
        elif key == "PILE BUCKLING ANALYSIS DATA" and options_read:
            if d.options.compute_pile_buckling:
                d.buckling = Buckling(src.one("i", "buckling fixity"), src.one("i", "buckling loads"),
                                      *(src.one("f", w) for w in ("shear", "moment", "slope", "rotational stiffness",
                                                                  "maximum compression")))
        else:
            raise DeckError(f"{src.where()}: the line {key!r} is not a section keyword, or comes before OPTIONS")


def read(path) -> Deck:
    """Loads a deck file into a `Deck`."""
    with open(path, encoding="latin-1", newline="") as f:
        text = f.read()
    return parse(text, os.fspath(path))
