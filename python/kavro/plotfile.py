"""Reader of the engine's plot output file (STEM.plot).

The plot file is a sequence of fixed-column records: numbers first (I5
counts, E15.7 reals) and then a label that names the record ("Line 1 :",
"Line 10( 37) : ...").  Records come in a fixed order, and the counts in the
earlier records say how many of the later ones follow.  This module reads the
records by that order, checks every label, and builds plain tables from them.
Values stay in the units the engine wrote them in, its computation units
(see ``units.py``); a :class:`~kavro.Result` converts them to the units the
report prints.

Any line that does not hold the record expected at its place raises
:class:`PlotFileError` naming the file and the line.  A file that ends early
raises it too, unless ``partial=True`` (used for runs the engine stopped,
whose plot file legitimately ends after the last record written): then the
records read so far are returned and ``complete`` is False.
"""
from __future__ import annotations

import decimal
import math
import re
import struct

import numpy as np
import pandas as pd

__all__ = [
    "PlotFileError",
    "PlotData",
    "SectionCurve",
    "PYCurve",
    "CaseRecords",
    "Buckling",
    "parse_plot_file",
    "parse_plot_text",
    "parse_plot_numbers",
    "PlotNumbers",
    "PY_MODELS",
]


class PlotFileError(ValueError):
    """A plot file that is truncated, foreign or damaged.

    Attributes: ``path`` (file name or "<text>"), ``line`` (1-based line
    number where the fault was found) and ``reason``.
    """

    def __init__(self, path: str, line: int, reason: str):
        self.path = path
        self.line = line
        self.reason = reason
        super().__init__(f"{path}, line {line}: {reason}")


# Record 7 label texts (without the curve number) -> p-y model name.
PY_MODELS = {
    "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. ": "SoftClay",
    "Line 7:  p-y curve depth in API soft clay with J, no. points on p-y curve no. ": "SoftClyJ",
    "Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. ": "StfClyBW",
    "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. ": "StfClyAW",
    "Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. ": "StfClyAK",
    "Line 7:  p-y curve depth in sand, no. p-y points on curve no. ": "Sand",
    "Line 7:  p-y curve depth in API sand, no. p-y points on curve no. ": "API Sand",
    "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ": "Liq Sand",
    "Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. ": "WeakRock",
    "Line 7:  p-y curve depth in vuggy limestone, no. p-y points on curve no. ": "Vuggy LS",
    "Line 7:  p-y curve depth in cemented silt (in), no. p-y points on curve no. ": "Cem Silt",
    "Line 7:  p-y curve depth in cemented silt (m), no. p-y points on curve no. ": "Cem Silt",
    "Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. ": "Piedmont",
    "Line 7:  p-y curve depth in Loess, no. p-y points on curve no. ": "KS Loess",
    "Line 7:  p-y curve depth in elastic subgrade soil, no. p-y points on curve no. ": "Elast SG",
    "Line 7:  p-y curve depth in user-input p-y curve, no. p-y points on curve no. ": "User p-y",
}
_PY_OUTPUT_DEPTH_LABEL = "Line 7:  p-y curve depth, no. p-y points"

# Label prefix of each record 3/4/5 variant -> kind of section curve.
_SECTION_KINDS = (
    ("Line 3a", "elastic-plastic"),
    ("Line 3d", "elastic"),
    ("Line 3 : Total number of axial thrusts for input M-EI", "user"),
    ("Line 3", "nonlinear"),
)

_CURVE_COLUMNS = ["moment", "bending_stiffness", "curvature"]
_PROFILE_COLUMNS = ["depth", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness"]
_LENGTH_COLUMNS = ["pile_length", "head_deflection", "max_moment", "max_shear"]
_HEAD_COLUMNS = ["head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation"]
_STIFFNESS_COLUMNS = ["shear", "moment", "K22", "K23", "K32", "K33", "head_deflection", "head_rotation"]
# Push-over steps: the step number, the load type of the step (4 free head,
# 5 fixed head), head deflection, head shear (the record's label says "Top
# M", but the value is the shear at the pile head that the step's
# deflection needs), largest |M| and |V| and their depths.
_PUSHOVER_COLUMNS = ["point", "condition", "head_deflection", "head_shear", "max_moment", "max_shear",
                     "depth_max_moment", "depth_max_shear"]
_BUCKLING_COLUMNS = ["thrust", "head_deflection", "max_moment", "max_shear"]


class _Frames:
    """Tables kept as numpy arrays and shown as DataFrames, built on first
    use (a study of thousands of runs never pays for frames it does not
    read) and never pickled (results travel between processes)."""

    def _frame(self, key: str, values, columns) -> pd.DataFrame | None:
        df = self.__dict__.get(key)
        if df is None and values is not None:
            df = pd.DataFrame(values, columns=columns)
            self.__dict__[key] = df
        return df

    def __getstate__(self):
        return {k: v for k, v in self.__dict__.items() if not k.startswith("_df_")}

    def __setstate__(self, state):
        self.__dict__.update(state)


class SectionCurve(_Frames):
    """Moment-curvature curve of one pile section at one axial thrust.

    ``curve`` columns: moment, bending_stiffness, curvature (as the plot
    file holds them: in-kips, kip-in^2, rad/in in US customary runs; kN-m,
    kN-m^2, rad/m otherwise; a Result's sections are in the Result's units,
    in-lb and lb-in^2 in US customary runs by default).  ``thrust`` (kips or
    kN) and ``moment_capacity`` (nominal, in-kips or kN-m) come from the
    curve's header record.  ``kind`` is "nonlinear", "user",
    "elastic-plastic" or "elastic".  ``values``: the curve as an array.
    """

    def __init__(self, section, thrust_number, thrust, moment_capacity, kind, values):
        self.section, self.thrust_number, self.thrust = section, thrust_number, thrust
        self.moment_capacity, self.kind, self.values = moment_capacity, kind, values

    @property
    def curve(self) -> pd.DataFrame:
        return self._frame("_df_curve", self.values, _CURVE_COLUMNS)

    def __repr__(self):
        return (f"SectionCurve(section={self.section}, thrust_number={self.thrust_number}, thrust={self.thrust}, "
                f"moment_capacity={self.moment_capacity}, kind={self.kind!r}, points={len(self.values)})")


class PYCurve(_Frames):
    """A p-y curve printed at an output depth: ``depth`` (in or m), ``model``
    (the soil model name, None for the empty curve of a rejected depth) and
    ``points`` with columns y (in or m) and p (lb/in or kN/m), multipliers
    applied."""

    def __init__(self, number, depth, model, values):
        self.number, self.depth, self.model, self.values = number, depth, model, values

    @property
    def points(self) -> pd.DataFrame:
        return self._frame("_df_points", self.values, ["y", "p"])

    def __repr__(self):
        return f"PYCurve(number={self.number}, depth={self.depth}, model={self.model!r}, points={len(self.values)})"


class CaseRecords(_Frames):
    """Records of one load case: the node profile (record 10) and the
    length series (records 12, None when not computed)."""

    def __init__(self, number, values, length_values=None):
        self.number, self.values, self.length_values = number, values, length_values

    @property
    def profile(self) -> pd.DataFrame:
        return self._frame("_df_profile", self.values, _PROFILE_COLUMNS)

    @property
    def length_series(self) -> pd.DataFrame | None:
        return self._frame("_df_length", self.length_values, _LENGTH_COLUMNS)


class Buckling(_Frames):
    """Buckling analysis: ``capacity`` (lbs or kN, from the hyperbolic fit),
    fit slope ``a`` and intercept ``b``, and ``trials`` (thrust,
    head_deflection, max_moment, max_shear).  With no accepted trial the
    capacity, a and b are NaN and ``trials`` is empty."""

    def __init__(self, capacity, a, b, values):
        self.capacity, self.a, self.b, self.values = capacity, a, b, values

    @property
    def trials(self) -> pd.DataFrame:
        return self._frame("_df_trials", self.values, _BUCKLING_COLUMNS)

    def __repr__(self):
        return f"Buckling(capacity={self.capacity}, a={self.a}, b={self.b}, trials={len(self.values)})"


class PlotData(_Frames):
    """Everything one plot file holds."""

    def __init__(self):
        self.analysis_type = 0          # 2 bending properties only, 3 pile response
        self.unit_system = 0            # 1 US customary, 2 SI, 3 generic
        self.stiffness_flag = 0         # 1 when the pile-head stiffness matrix was computed
        self.num_sections = None
        self.num_thrusts = None         # of section 1 (record 3)
        self.sections: list[SectionCurve] = []
        self.py_curves: list[PYCurve] = []
        self.num_load_cases = None
        self.num_nodes = None
        self.cases: list[CaseRecords] = []
        self.head_values = None         # record 13, one row per case
        self.stiffness_values = None
        self.pushover_values = None
        self.pushover_condition_type = None
        self.buckling: Buckling | None = None
        self.complete = True            # False when a partial file ended early
        self.lines = 0                  # lines read

    @property
    def head(self) -> pd.DataFrame | None:
        return self._frame("_df_head", self.head_values, _HEAD_COLUMNS)

    @property
    def stiffness(self) -> pd.DataFrame | None:
        return self._frame("_df_stiffness", self.stiffness_values, _STIFFNESS_COLUMNS)

    @property
    def pushover(self) -> pd.DataFrame | None:
        df = self.__dict__.get("_df_pushover")
        if df is None and self.pushover_values is not None:
            df = pd.DataFrame(self.pushover_values, columns=_PUSHOVER_COLUMNS)
            df = df.astype({"point": int, "condition": int})
            self.__dict__["_df_pushover"] = df
        return df


class _End(Exception):
    """The file ended where a record was expected."""


_E_RE = re.compile(r"^([+-]?\d*\.\d*)([+-]\d{3,})$")  # E field whose exponent lost its letter


def _real(text: str) -> float:
    s = text.strip()
    try:
        return float(s)
    except ValueError:
        pass
    m = _E_RE.match(s)
    if m:
        return float(f"{m.group(1)}E{m.group(2)}")
    low = s.lower()
    if low == "nan":
        return math.nan
    if low in ("inf", "infinity", "+inf", "+infinity"):
        return math.inf
    if low in ("-inf", "-infinity"):
        return -math.inf
    raise ValueError(s)


_WIDE_RE = re.compile(r"[+-]?\d+(?:\.\d*)?E[+-]?\d+")  # a number too wide for its field ("1.2E5")


def _int(text: str) -> int:
    s = text.strip()
    if re.fullmatch(r"[+-]?\d+", s):
        return int(s)
    # A count too wide for its columns is printed in exponent form in the
    # same columns; it is read when it is a whole number.
    if _WIDE_RE.fullmatch(s):
        v = decimal.Decimal(s)
        if v == v.to_integral_value():
            return int(v)
    raise ValueError(s)


class _Reader:
    def __init__(self, lines: list[str], path: str, partial: bool):
        self.lines = lines
        self.path = path
        self.partial = partial
        self.pos = 0  # index of the next line

    def fail(self, reason: str, line: int | None = None):
        raise PlotFileError(self.path, self.pos if line is None else line, reason)

    def peek_label(self) -> str | None:
        if self.pos >= len(self.lines):
            return None
        line = self.lines[self.pos]
        k = line.find("Line ")
        return line[k:] if k >= 0 else ""

    def record(self, prefix: str, what: str, layout: str):
        """Reads the next line as a record whose label starts with ``prefix``.

        ``layout`` lists the number fields from column 1: "i5" an I5 count,
        "e" an E15.7 real, "x10" ten blanks.  Returns (values, label)."""
        if self.pos >= len(self.lines):
            raise _End(what)
        line = self.lines[self.pos]
        self.pos += 1
        k = line.find("Line ")
        if k < 0:
            self.fail(f"expected {what} (label \"{prefix}\"), found a line without a record label")
        label = line[k:]
        if not label.startswith(prefix):
            self.fail(f"expected {what} (label \"{prefix}\"), found \"{label.strip()[:60]}\"")
        nums = line[:k]
        values = []
        col = 0
        for f in layout.split():
            if f.startswith("x"):
                w = int(f[1:])
                if nums[col:col + w].strip():
                    self.fail(f"{what}: unexpected characters in columns {col + 1}-{col + w}")
                col += w
                continue
            w = 5 if f == "i5" else 15
            if col + w > len(nums):
                self.fail(f"{what}: the line is too short for its numbers (the label starts at column {k + 1})")
            text = nums[col:col + w]
            try:
                values.append(_int(text) if f == "i5" else _real(text))
            except ValueError:
                self.fail(f"{what}: \"{text.strip()}\" in columns {col + 1}-{col + w} is not a number")
            col += w
        if nums[col:].strip():
            self.fail(f"{what}: unexpected characters \"{nums[col:].strip()[:20]}\" before the label")
        return values, label

    def count(self, value: int, what: str, limit: int = 1_000_000) -> int:
        if value < 0 or value > limit:
            self.fail(f"{what} {value} is outside 0..{limit}")
        return value

    def reals(self, n: int, prefix: str, what: str, nfields: int) -> tuple[np.ndarray, list[str]]:
        """Reads n records of nfields E15.7 reals each."""
        start = self.pos
        if start + n <= len(self.lines):
            # Fast path for well-formed records; any doubt re-reads them
            # field by field, which names the fault.
            flat: list[float] = []
            labels = []
            try:
                for line in self.lines[start:start + n]:
                    k = line.find("Line ")
                    if k < 0 or not line.startswith(prefix, k):
                        raise ValueError
                    f = line[:k].split()
                    if len(f) != nfields:
                        raise ValueError
                    flat.extend(map(float, f))
                    labels.append(line[k:])
                self.pos = start + n
                return np.array(flat, dtype=float).reshape(n, nfields), labels
            except ValueError:
                self.pos = start
        layout = " ".join(["e"] * nfields)
        out = np.empty((n, nfields))
        labels = []
        for j in range(n):
            vals, label = self.record(prefix, f"{what} {j + 1} of {n}", layout)
            out[j] = vals
            labels.append(label)
        return out, labels


_POINT_RE = re.compile(r"(?:CurvPnt|Pnt)#=\s*(\d+)")


def _check_points(r, start: int, labels: list[str]) -> None:
    """Record 5 labels number their points 1, 2, ... (where they number them)."""
    numbered = _POINT_RE.findall("\n".join(labels))
    if numbered == [str(j + 1) for j in range(len(labels))]:
        return
    for j, lab in enumerate(labels):  # names the first point out of order
        pnt = _label_number(lab, r"(?:CurvPnt|Pnt)#=\s*(\d+)")
        if pnt is not None and pnt != j + 1:
            r.fail(f"record 5: point number {pnt} where point {j + 1} was expected", start + j + 1)


def _check_py_points(r, start: int, labels: list[str]) -> None:
    for j, lab in enumerate(labels):
        if _label_number(lab, r"Line 8\(\s*(\d+)\)") != j + 1:
            r.fail(f"record 8: \"{lab[:12]}\" where point {j + 1} was expected", start + j + 1)


def _check_nodes(r, start: int, labels: list[str]) -> None:
    for j, lab in enumerate(labels):  # "Line 10(  3) : ..."
        if lab[8:11].strip() != str(j + 1) or lab[11:12] != ")":
            r.fail(f"record 10: \"{lab[:13]}\" where node {j + 1} was expected", start + j + 1)


_Reader.check_points = _check_points
_Reader.check_py_points = _check_py_points
_Reader.check_nodes = _check_nodes


def _label_number(label: str, pattern: str):
    m = re.search(pattern, label)
    return int(m.group(1)) if m else None


def parse_plot_text(text: str, path: str = "<text>", partial: bool = False) -> PlotData:
    """Parses the text of a plot file.  See :func:`parse_plot_file`."""
    lines = text.splitlines()
    r = _Reader(lines, path, partial)
    data = PlotData()
    try:
        _parse(r, data)
    except _End as end:
        if not partial:
            raise PlotFileError(path, len(lines) + 1, f"the file ends where {end.args[0]} was expected "
                                "(truncated file)") from None
        data.complete = False
    if r.pos < len(lines):
        rest = [i for i in range(r.pos, len(lines)) if lines[i].strip()]
        if rest:
            raise PlotFileError(path, rest[0] + 1, "unexpected record after the last one of the run: "
                                f"\"{lines[rest[0]].strip()[:60]}\"")
    data.lines = r.pos
    return data


def parse_plot_file(path, partial: bool = False) -> PlotData:
    """Reads the plot output file at ``path``.

    ``partial``: accept a file that ends early at a record boundary (a run
    the engine stopped); the result then has ``complete`` False.  Raises
    :class:`PlotFileError` for a truncated, foreign or damaged file and
    OSError when it cannot be read."""
    with open(path, "r", encoding="latin-1", newline=None) as f:
        text = f.read()
    if "\x00" in text:
        raise PlotFileError(str(path), text[: text.index("\x00")].count("\n") + 1,
                            "binary data (NUL byte) in a text file")
    return parse_plot_text(text, str(path), partial)


def _parse(r: _Reader, d: PlotData) -> None:
    if not r.lines:
        raise _End("record \"Line 1\"")
    first = r.lines[0]
    if "Line 1 :" not in first:
        r.pos = 1
        r.fail("not a Kavro plot file: the first record is not \"Line 1 :\"")
    (d.analysis_type, d.unit_system, _, d.stiffness_flag), _ = r.record("Line 1 :", "record 1", "i5 i5 i5 i5")
    if d.analysis_type not in (2, 3):
        r.fail(f"record 1: analysis type {d.analysis_type} is neither 2 nor 3")
    if d.unit_system not in (1, 2, 3):
        r.fail(f"record 1: unit system {d.unit_system} is not 1, 2 or 3")
    (n_sections,), _ = r.record("Line 2 :", "record 2 (number of sections)", "i5")
    d.num_sections = r.count(n_sections, "number of sections", 20)
    _parse_sections(r, d)
    if d.analysis_type == 2:
        return
    _parse_cases(r, d)
    _parse_modes(r, d)


def _parse_sections(r: _Reader, d: PlotData) -> None:
    if d.num_sections == 0:
        return
    (nt,), label3 = r.record("Line 3", "record 3 (number of axial thrusts)", "i5")
    d.num_thrusts = r.count(nt, "number of axial thrusts", 100)
    kind = next(k for p, k in _SECTION_KINDS if label3.startswith(p))
    section = 1
    last_thrust_number = 0
    while True:
        label = r.peek_label()
        if label is None or not label.startswith("Line 4"):
            break
        (npts, thrust, capacity), label4 = r.record("Line 4", "record 4 (curve header)", "i5 x10 e e")
        npts = r.count(npts, "number of curve points", 1000)
        kind = ("elastic-plastic" if label4.startswith("Line 4a") else
                "elastic" if label4.startswith("Line 4 : Num. Elas.") else
                "user" if "input M-EI" in label4 else "nonlinear")
        sec4 = _label_number(label4, r"Section (\d+)\s*$")
        start = r.pos
        values, labels = r.reals(npts, "Line 5", "record 5 (curve point)", 3)
        sec5 = _label_number(labels[0], r"Sect#=\s*(\d+)") if labels else None
        thr5 = _label_number(labels[0], r"AxLd#=\s*(\d+)") if labels else None
        r.check_points(start, labels)
        new_section = sec4 if sec4 is not None else sec5
        if new_section is None:  # no number anywhere: a new thrust numbering starts a new section
            new_section = section
        if thr5 is None:
            thr5 = last_thrust_number + 1 if new_section == section else 1
        section, last_thrust_number = new_section, thr5
        d.sections.append(SectionCurve(section, thr5, thrust, capacity, kind, values))
    if not d.sections:
        label = r.peek_label()
        if label is None:
            raise _End("record 4 (curve header)")


def _parse_cases(r: _Reader, d: PlotData) -> None:
    label = r.peek_label()
    if label is None:
        raise _End("record 6 (number of p-y curves) or record 9")
    if label.startswith("Line 6"):
        (ncurves,), _ = r.record("Line 6", "record 6 (number of p-y curves)", "i5")
        ncurves = r.count(ncurves, "number of p-y curves", 10_000)
        for c in range(1, ncurves + 1):
            (depth, npts), label7 = r.record("Line 7", f"record 7 (p-y curve {c} of {ncurves})", "e i5")
            npts = r.count(npts, "number of p-y points", 10_000)
            lab = label7.rstrip()
            model = None
            if lab != _PY_OUTPUT_DEPTH_LABEL:
                model = PY_MODELS.get(re.sub(r"\d+$", "", lab))
                if model is None:
                    r.fail(f"record 7: unknown p-y curve label \"{lab[:70]}\"")
            start = r.pos
            pts, labels = r.reals(npts, "Line 8(", f"record 8 (point of p-y curve {c})", 2)
            r.check_py_points(start, labels)
            d.py_curves.append(PYCurve(c, depth, model, pts))
    label = r.peek_label()
    if label is None:
        raise _End("record 9 (numbers of load cases and nodes)")
    if not label.startswith("Line 9:"):
        # no load case was analysed: record 9 is written with the first case only
        d.num_load_cases = 0
        d.head_values = np.empty((0, len(_HEAD_COLUMNS)))
        return
    (ncases, nnodes, iunits), _ = r.record("Line 9:", "record 9 (numbers of load cases and nodes)", "i5 i5 i5")
    d.num_load_cases = r.count(ncases, "number of load cases", 100)
    d.num_nodes = r.count(nnodes, "number of nodes", 501)
    if iunits != d.unit_system:
        r.fail(f"record 9: unit system {iunits} differs from record 1 ({d.unit_system})")
    for k in range(1, d.num_load_cases + 1):
        start = r.pos
        values, labels = r.reals(d.num_nodes, "Line 10(", f"record 10 (node) of load case {k}, node", 6)
        r.check_nodes(start, labels)
        case = CaseRecords(k, values)
        (npts,), label11 = r.record("Line 11:", f"record 11 (length series) of load case {k}", "i5")
        npts = r.count(npts, "number of pile lengths", 10_000)
        if npts:
            pts, _ = r.reals(npts, "Line 12:", f"record 12 (pile length) of load case {k}", 4)
            case.length_values = pts
        d.cases.append(case)
    heads, _ = r.reals(d.num_load_cases, "Line 13:", "record 13 (pile-head summary) of case", 5)
    d.head_values = heads


def _parse_modes(r: _Reader, d: PlotData) -> None:
    if d.stiffness_flag == 1:
        (n,), _ = r.record("Line 14:", "record 14 (number of stiffness values)", "i5")
        n = r.count(n, "number of stiffness values", 10_000)
        vals, _ = r.reals(n, "Line 15:", "record 15 (stiffness values)", 8)
        d.stiffness_values = vals
    (nfree, nfixed, bc), label16 = r.record("Line 16:", "record 16 (push-over steps)", "i5 i5 i5")
    if label16.startswith("Line 16: #"):
        nfree = r.count(nfree, "number of free-head push-over steps", 10_000)
        nfixed = r.count(nfixed, "number of fixed-head push-over steps", 10_000)
        rows = []
        for j in range(nfree + nfixed):
            vals, _ = r.record("Line 17: point#", f"record 17 (push-over step {j + 1} of {nfree + nfixed})",
                               "i5 i5 e e e e e e")
            rows.append(vals)
        d.pushover_values = np.array(rows, dtype=float).reshape(len(rows), len(_PUSHOVER_COLUMNS))
        d.pushover_condition_type = bc
    label = r.peek_label()
    if label is None:
        raise _End("the buckling record (17 or 18)")
    if label.startswith("Line 17: Num. Buckling"):
        (n, cap, a, b), _ = r.record("Line 17: Num. Buckling", "record 17 (buckling fit)", "i5 e e e")
        n = r.count(n, "number of buckling trials", 10_000)
        vals, _ = r.reals(n, "Line 18:", "record 18 (buckling trial)", 4)
        d.buckling = Buckling(cap, a, b, vals)
    elif label.startswith("Line 11:"):
        r.record("Line 11:", "record replacing the buckling trials", "i5")
        d.buckling = Buckling(math.nan, math.nan, math.nan, np.empty((0, len(_BUCKLING_COLUMNS))))
    else:
        r.record("Line 18: Number of buckling points computed", "record 18 (no buckling analysis)", "i5 e e")


# -- plot files handed over as numbers --------------------------------------
#
# The ``kavro worker`` process returns, with each status, the numbers and
# labels of the plot file it has just written (read once, in C++), so that a
# study does not read the text again: a 16-byte header (line count, number
# count, label bytes, 0; unsigned 32-bit), every number in file order (64-bit
# reals), the count of numbers on each line (32-bit) and the labels (text
# from "Line " on, empty for a blank line), each followed by a newline.


class _Doubt(Exception):
    """The numbers do not read as the engine writes them: read the text."""


_FIELDS: dict[str, tuple[bool, ...]] = {}  # record layout -> whether each number is an I5 count


class _NumberReader(_Reader):
    """The record reader over a plot file's numbers and labels; checks whole
    blocks of records at once (records and sequence numbers as the worker
    read them from the labels)."""

    def __init__(self, labels, counts, records, sequence, numbers, path: str, partial: bool):
        super().__init__(labels, path, partial)
        self.counts = counts
        self.records = records
        self.sequence = sequence
        self.offsets = np.concatenate(([0], np.cumsum(counts))).tolist()
        self.counts_list = counts.tolist()
        self.numbers = numbers

    def fail(self, reason: str, line: int | None = None):
        raise _Doubt(reason)

    def record(self, prefix: str, what: str, layout: str):
        if self.pos >= len(self.lines):
            raise _End(what)
        label = self.lines[self.pos]
        if not label and self.records[self.pos] >= 0:  # inside a run of one record: its first line's label
            j = self.pos
            while j > 0 and not self.lines[j] and self.records[j - 1] == self.records[self.pos]:
                j -= 1
            label = self.lines[j]
        fields = _FIELDS.get(layout)
        if fields is None:
            fields = _FIELDS[layout] = tuple(f == "i5" for f in layout.split() if not f.startswith("x"))
        if not label.startswith(prefix) or self.counts_list[self.pos] != len(fields):
            raise _Doubt(what)
        start = self.offsets[self.pos]
        self.pos += 1
        values = self.numbers[start:start + len(fields)].tolist()
        for j, whole in enumerate(fields):
            if whole:
                v = values[j]
                if not v.is_integer():
                    raise _Doubt(what)
                values[j] = int(v)
        return values, label

    def reals(self, n: int, prefix: str, what: str, nfields: int):
        start = self.pos
        if start + n > len(self.lines):
            raise _Doubt(what)  # the text reader names where the file ends
        if n:
            digits = prefix[5:].rstrip(":( ")
            after = prefix[5 + len(digits):]
            if not digits.isdigit() or len(after) > 1:
                raise _Doubt(what)
            rec = self.records[start:start + n]
            want = int(digits) * 256 + (ord(after) if after else 0)
            if (((rec if after else rec >> 8 << 8) != want).any()
                    or (self.counts[start:start + n] != nfields).any()):
                raise _Doubt(what)
        a = self.offsets[start]
        self.pos = start + n
        return self.numbers[a:a + n * nfields].reshape(n, nfields), self.lines[start:start + n]

    def _in_sequence(self, start: int, n: int) -> None:
        if n and not np.array_equal(self.sequence[start:start + n], np.arange(1, n + 1)):
            raise _Doubt("numbering")

    def check_points(self, start, labels):
        self._in_sequence(start, len(labels))

    def check_py_points(self, start, labels):
        self._in_sequence(start, len(labels))

    def check_nodes(self, start, labels):
        self._in_sequence(start, len(labels))
        if labels and (labels[0][11:12] != ")" or labels[-1][11:12] != ")"):
            raise _Doubt("node labels")


def numbers_whole(blob: bytes) -> bool:
    """Whether a worker's numbers blob has the length its header gives (a
    few microseconds: the blob of a study's Result is parsed only when its
    tables are first asked for)."""
    if len(blob) < 16:
        return False
    nlines, nnums, nlab, _ = struct.unpack_from("<4I", blob)
    return 16 + 8 * nnums + 12 * nlines + nlab == len(blob)


class PlotNumbers:
    """The plot file as a worker handed it back (its numbers blob and the
    file's path); called, it parses them (:func:`parse_plot_numbers`).
    Small and picklable: what a study's Result keeps until a table is
    asked for."""

    __slots__ = ("blob", "path")

    def __init__(self, blob: bytes, path: str):
        self.blob, self.path = blob, path

    def __call__(self) -> PlotData:
        return parse_plot_numbers(self.blob, self.path)

    def __getstate__(self):
        return (self.blob, self.path)

    def __setstate__(self, st):
        self.blob, self.path = st


def parse_plot_numbers(blob: bytes, path, partial: bool = False) -> PlotData:
    """The plot file at ``path`` from the numbers and labels the ``kavro
    worker`` returned for it (``blob``); reads the file's text instead when
    the blob is empty or anything in it is not as the engine writes it (so
    that a fault is named as :func:`parse_plot_file` names it)."""
    if len(blob) >= 16:
        nlines, nnums, nlab, _ = np.frombuffer(blob, dtype=np.uint32, count=4).tolist()
        at = 16 + 8 * nnums
        if at + 12 * nlines + nlab == len(blob):
            numbers = np.frombuffer(blob, dtype=np.float64, count=nnums, offset=16)
            counts, records, sequence = np.frombuffer(blob, dtype=np.int32, count=3 * nlines,
                                                      offset=at).reshape(3, nlines)
            labels = blob[at + 12 * nlines:].decode("latin-1").split("\n")[:nlines]
            if len(labels) == nlines:
                r = _NumberReader(labels, counts, records, sequence, numbers, str(path), partial)
                data = PlotData()
                try:
                    _parse(r, data)
                    if not (any(labels[r.pos:]) or (counts[r.pos:] != 0).any()):
                        data.lines = r.pos
                        return data
                except (_Doubt, _End, ValueError, IndexError, StopIteration):
                    pass
    return parse_plot_file(path, partial)
