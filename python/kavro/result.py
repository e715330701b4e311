"""The results of one analysis, read from the engine's three output files.

``read(stem)`` builds a :class:`Result` from STEM.report, STEM.plot and
STEM.messages.  Tables come from the plot file (the machine-readable
results); the status, the errors and the warnings come from the runtime
message file and the report's closing blocks.
"""
from __future__ import annotations

import copy
import math
import os
import re
import threading
from dataclasses import dataclass
from typing import NamedTuple

import numpy as np
import pandas as pd

from . import plotfile as _pf
from .units import UNIT_SYSTEMS, display_factors, factors as _unit_factors, parse_display_units, unit_labels
from .warning_texts import warning_code

__all__ = ["Result", "Case", "Head", "Message", "read", "status_words", "summarize", "to_csv", "SUMMARY_COLUMNS",
           "LRFD_COLUMNS"]

# The pile-head summary of a load case, in Result.summary, Head and
# kavro.summarize alike.
SUMMARY_COLUMNS = ["case", "head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation",
                   "depth_max_moment", "depth_max_shear", "axial_thrust"]
# The LRFD performance table (one row per combination and pile section).
LRFD_COLUMNS = ["case", "section", "resistance_factor", "factored_moment_capacity", "max_moment",
                "fraction_mobilized", "verdict", "max_shear", "head_deflection", "head_rotation", "name"]

# The quantity (see units.py) of every table column.
_QUANTITY = {
    "depth": "depth", "deflection": "deflection", "moment": "moment", "shear": "shear",
    "soil_reaction": "soil_reaction", "bending_stiffness": "bending_stiffness", "pile_length": "pile_length",
    "head_shear": "shear", "head_deflection": "deflection", "max_moment": "moment", "max_shear": "shear",
    "head_rotation": "rotation", "depth_max_moment": "depth", "depth_max_shear": "depth",
    "K22": "K22", "K23": "K23", "K32": "K32", "K33": "K33", "thrust": "axial_thrust",
    "axial_thrust": "axial_thrust", "factored_moment_capacity": "moment", "top": "depth", "bottom": "depth",
    "length": "depth",
}
_LOAD_LOCK = threading.RLock()
# What a Result takes from its plot file (built by _set_plot).
_PLOT_ATTRS = frozenset({"plot_data", "analysis_type", "units", "unit_labels", "_f", "complete", "sections",
                         "py_curves", "buckling", "cases"})
_SECTION_QUANTITY = {"moment": "section_moment", "bending_stiffness": "section_bending_stiffness",
                     "curvature": "curvature"}


def _scale(values, columns, f: dict, quantity=_QUANTITY):
    """``values`` (rows of ``columns`` in computation units) times the factor
    of each column's quantity; the array itself when every factor is 1."""
    if values is None:
        return None
    k = [f.get(quantity.get(c, ""), 1.0) for c in columns]
    return values if all(x == 1.0 for x in k) else np.asarray(values, dtype=float) * np.array(k)


def status_words(status: int | None) -> str:
    """The words the ``kavro`` command prints for an engine status."""
    if status is None:
        return "did not finish"
    s = status
    if s == 0:
        return "completed normally"
    if s < 0:
        return "completed with warnings" if s == -300 else f"completed with warnings (warning {-s})"
    if s == 99:
        return "stopped (status 99: see the report; a massive-rock layer or an engine version mismatch)"
    if 100 < s < 200:
        return f"stopped on input error {s - 100}"
    if 200 < s < 300:
        return f"stopped on runtime error {s - 200}"
    if s == 999:
        return "stopped on internal error"
    return f"ended with status {s}"


class Head(NamedTuple):
    """Pile-head summary of one load case (record 13), in the units of the
    Result (see ``Result.unit_labels``): head_shear, head_deflection,
    max_moment (the largest-magnitude moment, signed), max_shear and
    head_rotation (rad)."""

    head_shear: float
    head_deflection: float
    max_moment: float
    max_shear: float
    head_rotation: float


class Case:
    """One load case.  ``profile``: one row per node from the head down, with
    depth, deflection, moment, shear, soil_reaction and bending_stiffness in
    the units of the Result (report units by default: ft, in, in-lb, lb,
    lb/in, lb-in^2 in US customary runs; m, m, kN-m, kN, kN/m, kN-m^2 in SI).
    ``head``: the case's :class:`Head` (None when the run stopped before the
    summaries).  ``length_series``: pile_length, head_deflection, max_moment
    and max_shear, or None.  ``values``: the profile as an array (columns as
    in ``profile``).  ``name``: the LRFD load combination's name (None in a
    conventional analysis); ``label``: the name a legend gives the case."""

    def __init__(self, records: _pf.CaseRecords, head: Head | None, f: dict | None = None,
                 name: str | None = None):
        self.number = records.number
        self.head = head
        self.name = name
        self._records = records
        self._f = f or {}

    @property
    def label(self) -> str:
        return f"{self.number}: {self.name}" if self.name else f"Load case {self.number}"

    @property
    def values(self) -> np.ndarray:
        v = self.__dict__.get("_values")
        if v is None:
            v = _scale(self._records.values, _pf._PROFILE_COLUMNS, self._f)
            self.__dict__["_values"] = v
        return v

    @property
    def profile(self) -> pd.DataFrame:
        df = self.__dict__.get("_profile")
        if df is None:
            df = pd.DataFrame(self.values, columns=_pf._PROFILE_COLUMNS)
            self.__dict__["_profile"] = df
        return df

    @property
    def length_series(self) -> pd.DataFrame | None:
        v = self._records.length_values
        if v is None:
            return None
        return pd.DataFrame(_scale(v, _pf._LENGTH_COLUMNS, self._f), columns=_pf._LENGTH_COLUMNS)

    def __repr__(self):
        return f"Case(number={self.number}, nodes={len(self.values)}, head={self.head})"


@dataclass
class Message:
    """An error or warning: its code ("INP00095", "RUN00098" for errors; the
    warning number such as 3042 for warnings, None when the text is not
    known), its text, and for warnings how many times it was reported."""

    code: str | int | None
    text: str
    count: int = 1

    def __str__(self) -> str:
        c = f"{self.code}: " if self.code is not None else ""
        n = f" (reported {self.count} times)" if self.count != 1 else ""
        return f"{c}{self.text}{n}"


# "**** Runtime Error No. 98 ****", "***** INPUT ERROR *****", ...
_HEADING_RE = re.compile(r"^\s*\*{3,}\s*(input data|input|runtime|internal)\s+error\b(?:\s+no\.\s*(\d+))?",
                         re.IGNORECASE)
_ENDED_RE = re.compile(r"The analysis ended due to (input|runtime) error No\. (\d+)\.")
_PREMATURE_RE = re.compile(r"Kavro ended prematurely due to (input|runtime) error number (\w{8})")


def _message_blocks(lines: list[str]) -> list[Message]:
    """Error blocks ("**** Runtime Error No. 98 ****" and its text)."""
    out: list[Message] = []
    i = 0
    while i < len(lines):
        m = _HEADING_RE.match(lines[i])
        if not m:
            i += 1
            continue
        kind = "INP" if m.group(1).lower().startswith("input") else "RUN"
        code = f"{kind}{int(m.group(2)):05d}" if m.group(2) else kind  # number unknown yet
        text: list[str] = []
        blanks = 0
        j = i + 1
        while j < len(lines):
            line = lines[j]
            if _HEADING_RE.match(line) or line.startswith("The analysis ended") or line.startswith("Kavro ended"):
                break
            if not line.strip():
                blanks += 1
                if blanks >= 2 and text:
                    break
            else:
                if blanks and text:
                    text.append("")
                blanks = 0
                text.append(line.rstrip())
            j += 1
        out.append(Message(code, "\n".join(text).strip()))
        i = j
    return out


def _read_lines(path: str | None) -> list[str]:
    if not path or not os.path.exists(path):
        return []
    with open(path, "r", encoding="latin-1") as f:
        return f.read().splitlines()


def _warnings_from_report(lines: list[str]) -> list[Message]:
    out: list[Message] = []
    if "Summary of Warning Messages" not in "\n".join(lines):  # one search instead of a loop over lines
        return out
    try:
        start = max(i for i, l in enumerate(lines) if l.strip() == "Summary of Warning Messages")
    except ValueError:
        return out
    i = start + 1
    rx = re.compile(r"^The following warning was reported (\d+) times")
    while i < len(lines):
        m = rx.match(lines[i])
        if not m:
            if lines[i].startswith("The analysis ended") or lines[i].startswith("Kavro ended"):
                break
            i += 1
            continue
        count = int(m.group(1))
        i += 1
        while i < len(lines) and not lines[i].strip():
            i += 1
        text = []
        while i < len(lines) and lines[i].strip() and not rx.match(lines[i]):
            text.append(lines[i].rstrip())
            i += 1
        out.append(Message(warning_code(text), "\n".join(text), count))
    return out


def _title_from_report(lines: list[str]) -> str | None:
    """The five title lines the report echoes under its "Problem Title"
    heading (dashes and an empty line come first), blank ones dropped."""
    for i, l in enumerate(lines):
        if l.strip() == "Problem Title":
            j = i + 1
            while j < len(lines) and (not lines[j].strip() or set(lines[j].strip()) == {"-"}):
                j += 1
                if j > i + 4:
                    break
            title = [t.strip() for t in lines[j:j + 5] if t.strip()]
            return "\n".join(title) or None
    return None


def title_from_deck(text: str) -> str | None:
    """The (up to five) title lines of an input deck's TITLE section."""
    lines = text.splitlines()
    for i, l in enumerate(lines):
        if l.strip().upper() == "TITLE":
            t = [x.strip() for x in lines[i + 1:i + 6]]
            t = [x for x in t if x]
            return "\n".join(t) or None
    return None


def _number(text: str) -> float:
    """A number as the report prints it ("20000.", "0.74E+08", "1.5D+03");
    "Infinite" is inf, "N/A" and anything else unreadable NaN."""
    t = text.strip()
    if t.lower() == "infinite":
        return math.inf
    try:
        return float(t.replace("D", "E").replace("d", "e"))
    except ValueError:
        return math.nan


_VALUE_RE = re.compile(r"=\s*(\S+)")
_LAYER_RE = re.compile(r"^Layer (\d+) is (.+?)\s*$")
_CASE_NAME_RE = re.compile(r"^Load Case No\. (\d+):  (.*?)\s*$")
_SUMMARY_ROW_RE = re.compile(r"^\s*(\d+)\s+(\d+)\s+[Vy] =\s*(\S+)\s+[MSR] =\s*(\S+)\s+(\S+)\s")
_LRFD_ROW_RE = re.compile(r"^\s*(\d+)\s+(\d+)\s+(\S+)\s+(Infinite|\S+)\s+(\S+)\s+(N/A|\S+)\s+"
                          r"(Pass|> FAIL <|N/A)\s+(\S+)\s+(\S+)\s+(\S+)\s*(.*?)\s*$")


def report_facts_reader(report: str):
    """A callable that reads the report's facts (_report_facts) from the file
    ``report`` when first called with the run's unit system: a study's
    Result built from the numbers alone reads its report only when a table
    or graph asks for them."""
    return lambda system: _report_facts(_read_lines(report), system)


def _report_facts(lines: list[str], system: str | None) -> dict:
    """What the plot file does not carry, read from the report: the depth of
    the ground surface, the soil layers (number, description, top and
    bottom below the pile head), the lengths of the pile sections, the
    names of the LRFD load combinations, the axial thrust of every load
    case (summary table) and the LRFD performance table.  Lengths are
    turned into computation units (the report prints feet in US customary
    runs); every other value is printed in computation units."""
    k = 12.0 if system == "US" else 1.0
    facts: dict = {"ground": None, "layers": [], "sections": [], "names": {}, "axial": {}, "lrfd": None,
                   "conditions": {}}
    layer = None
    in_soil = True
    mode = None
    lrfd = []
    for line in lines:
        if mode == "summary":
            m = _SUMMARY_ROW_RE.match(line)
            if m:
                facts["axial"][int(m.group(1))] = _number(m.group(5))
                facts["conditions"][int(m.group(1))] = (int(m.group(2)), _number(m.group(4)))
                continue
            if not line.strip():
                mode = None
            continue
        if mode == "lrfd":
            m = _LRFD_ROW_RE.match(line)
            if m:
                g = m.groups()
                verdict = {"Pass": "Pass", "> FAIL <": "FAIL"}.get(g[6], "N/A")
                lrfd.append([int(g[0]), int(g[1]), _number(g[2]), _number(g[3]), _number(g[4]), _number(g[5]),
                             verdict, _number(g[7]), _number(g[8]), _number(g[9]), g[10]])
                continue
            if not line.strip():
                mode = None
            continue
        st = line.strip()
        if st.startswith("Summary of Pile Response"):
            mode = "summary-head"
        elif st == "LRFD Performance by Load Case Combination":
            mode = "lrfd-head"
        elif mode in ("summary-head", "lrfd-head") and line.startswith("----  ----"):
            mode = mode[:-5]
        elif st.startswith("Depth of ground surface below top of pile") and facts["ground"] is None:
            m = _VALUE_RE.search(line)
            if m:
                facts["ground"] = _number(m.group(1)) * k
        elif st.startswith("Section Length"):
            m = _VALUE_RE.search(line)
            if m:
                facts["sections"].append(_number(m.group(1)) * k)
        elif st == "Summary of Soil Properties":
            in_soil = False
        elif in_soil and _LAYER_RE.match(line):
            m = _LAYER_RE.match(line)
            layer = [int(m.group(1)), m.group(2), math.nan, math.nan]
            if all(l[0] != layer[0] for l in facts["layers"]):
                facts["layers"].append(layer)
        elif layer is not None and st.startswith("Distance from top of pile to top of layer"):
            layer[2] = _number(_VALUE_RE.search(line).group(1)) * k
        elif layer is not None and st.startswith("Distance from top of pile to bottom of layer"):
            layer[3] = _number(_VALUE_RE.search(line).group(1)) * k
        else:
            m = _CASE_NAME_RE.match(line)
            if m:
                facts["names"][int(m.group(1))] = m.group(2)
    if lrfd:
        facts["lrfd"] = lrfd
        for row in lrfd:  # the table names every combination, also with "print summary only"
            facts["names"].setdefault(row[0], row[10])
    return facts


class Result:
    """The results of one analysis.

    Tables are in the units the report prints (``basis`` "report", the
    default): in US customary runs depths and pile lengths in ft,
    deflections in in, moments in in-lb, forces in lb, bending stiffness in
    lb-in^2 (section curves included); SI and generic runs as computed.
    ``in_units("computation")`` gives the same results in the plot file's
    computation units (inches in US customary runs, section curves in kips).
    ``unit_labels[quantity]`` names the unit of every quantity.

    Attributes:
      status: the engine status (0 normal, negative after warnings, 100 + n
        after input error n, 200 + n after runtime error n, 999 internal
        error); None when the run did not finish (see ``status_text``).
      ok: True when the run completed (normally or with warnings).
      status_text: the status in the words the ``kavro`` command prints.
      units: "US", "SI" or "generic"; ``basis``: "report" or "computation";
        ``unit_labels``: unit of each quantity in that basis.
      title: the problem title (first lines of the deck's TITLE section).
      paths: {"report", "plot", "messages"} -> file path (None when the
        files were not kept); also ``report_path``, ``plot_path``,
        ``messages_path``.
      errors, warnings: lists of :class:`Message`.
      cases: list of :class:`Case`; summary: one row per case
        (``SUMMARY_COLUMNS``).
      sections: list of :class:`~kavro.plotfile.SectionCurve`.
      py_curves: list of :class:`~kavro.plotfile.PYCurve`.
      length_series: head deflection, max moment and shear against pile
        length, all cases (column ``case``); empty when not computed.
      stiffness: pile-head stiffness values (DataFrame) or None.
      pushover: push-over steps (DataFrame) or None.
      buckling: :class:`~kavro.plotfile.Buckling` or None.
      ground_depth: depth of the ground surface below the pile head (None
        when unknown); soil_layers: layer, description, top, bottom (depths
        below the pile head); pile_sections: section, top, bottom.
      lrfd: the LRFD performance table (``LRFD_COLUMNS``) or None.
      complete: False when the plot file ended early (a stopped run).
      params: study parameters attached by ``run_many`` (dict).
      name: the run's file stem; index: its position in a study.
    """

    def __init__(self, status, status_text, *, paths=None, plot: _pf.PlotData | None = None,
                 errors=None, warnings=None, title=None, params=None, name=None, facts=None,
                 basis: str = "report"):
        self.status = status
        self.name = name
        self.index = None
        self.status_text = status_text
        self.paths = dict(paths or {"report": None, "plot": None, "messages": None})
        self.errors: list[Message] = list(errors or [])
        self.warnings: list[Message] = list(warnings or [])
        self.title = title
        self.params: dict = dict(params or {})
        self._facts_v = facts  # a dict, or a callable that reads it when first asked
        self.basis = basis
        self.display: tuple[str, ...] = ()
        if callable(plot):
            # Tables built when first asked for (a study's Results: the
            # plot file's numbers are kept as handed back, parsed once read).
            self._plot_src = plot
        else:
            self._set_plot(plot)

    @classmethod
    def titled_by(cls, deck_text: str, *args, **kwargs) -> "Result":
        """A Result whose ``title`` is read from ``deck_text`` when first
        asked for (a study's thousands of Results seldom need theirs)."""
        r = cls(*args, **kwargs)
        del r.title
        r._title_text = deck_text
        return r

    def __getattr__(self, name):
        # Only reached for attributes not set yet: the title of a Result
        # made by titled_by, and those of the plot file of a Result whose
        # tables are built when first asked for.
        if name == "title" and "_title_text" in self.__dict__:
            self.title = title_from_deck(self.__dict__.pop("_title_text"))
            return self.title
        if name in _PLOT_ATTRS:
            with _LOAD_LOCK:  # (two threads asking at once: one reads, both get the tables)
                if "_plot_src" in self.__dict__:
                    self._load_plot()
            if name in self.__dict__:
                return self.__dict__[name]
        raise AttributeError(f"{type(self).__name__!r} object has no attribute {name!r}")

    def _load_plot(self) -> None:
        src = self.__dict__.pop("_plot_src")
        try:
            plot = src()
        except Exception as e:  # numbers and file both unreadable: a failed run, as if read at once
            reason = f"{type(e).__name__}: {e}"
            self.status, self.status_text = None, f"failed: {reason}"
            self.errors.append(Message(None, reason))
            plot = None
        self._set_plot(plot)

    @property
    def _facts(self) -> dict:
        """What the report adds to the plot file (see _report_facts); read
        when first asked for the Results of studies, whose report is kept."""
        f = self._facts_v
        if callable(f):
            system = self.units  # (a Result not read yet reads its plot, and with it the facts)
            f = self._facts_v
            if callable(f):
                try:
                    f = f(system)
                except OSError:
                    f = None
                self._facts_v = f
        return f or {}

    # -- construction -----------------------------------------------------
    def _set_plot(self, plot: _pf.PlotData | None) -> None:
        for k in [k for k in self.__dict__ if k.startswith("_df_")]:
            del self.__dict__[k]
        p = plot or _pf.PlotData()
        self.plot_data = p
        self.analysis_type = p.analysis_type or None
        self.units = UNIT_SYSTEMS.get(p.unit_system)
        self.unit_labels = unit_labels(self.units, self.basis) if self.units else {}
        f = _unit_factors(self.units, self.basis) if self.units else {}
        if self.display and self.units:
            k, labels = display_factors(self.units, self.display)
            for q, x in k.items():
                f[q] = f.get(q, 1.0) * x
            self.unit_labels.update(labels)
        self._f = f
        self.complete = p.complete if plot is not None else False
        sq = {**_QUANTITY, **_SECTION_QUANTITY}
        self.sections = [
            _pf.SectionCurve(c.section, c.thrust_number, c.thrust * f.get("thrust", 1.0),
                             c.moment_capacity * f.get("moment_capacity", 1.0), c.kind,
                             _scale(c.values, _pf._CURVE_COLUMNS, f, sq))
            for c in p.sections]
        self.py_curves = [_pf.PYCurve(c.number, c.depth * f.get("py_depth", 1.0), c.model, c.values)
                          for c in p.py_curves]
        b = p.buckling
        self.buckling = None if b is None else _pf.Buckling(
            b.capacity * f.get("axial_thrust", 1.0), b.a, b.b, _scale(b.values, _pf._BUCKLING_COLUMNS, f))
        heads = _scale(p.head_values, _pf._HEAD_COLUMNS, f)
        names = self._facts.get("names", {})
        self.cases: list[Case] = []
        for c in p.cases:
            h = None
            if heads is not None and c.number <= len(heads):
                h = Head(*(float(v) for v in heads[c.number - 1]))
            self.cases.append(Case(c, h, f, names.get(c.number)))

    def in_units(self, *units) -> "Result":
        """The same results with every table in other units: "report" (the
        units the report prints), "computation" (the plot file's units), or
        display units on top of the report's: "kips" or "kN"/"MN" for
        forces, "in-kips", "kip-ft" or "kN-m" for moments, "mm", "m", "in"
        or "ft" for deflections (given as one string, "kips, kip-ft, in",
        or several arguments).  A force unit also sets the force of soil
        reactions, bending stiffness and the stiffness matrix (kip/in,
        kip-in^2); depths stay in ft or m.  Units of the other unit system
        raise ValueError.  A new Result; this one is unchanged."""
        names = [n for u in units for n in parse_display_units(u)] or ["report"]
        bases = [n for n in names if n in ("report", "computation")]
        display = tuple(n for n in names if n not in ("report", "computation"))
        if len(bases) > 1 or (bases == ["computation"] and display):
            raise ValueError(f"units {', '.join(names)}: display units go with the report's units, "
                             "not with 'computation'")
        basis = bases[0] if bases else "report"
        if display and self.units:
            try:
                display_factors(self.units, display)
            except ValueError as e:
                raise ValueError(f"units {', '.join(names)}: {e} (or 'report', 'computation')") from None
        elif display and self.units is None and "_plot_src" not in self.__dict__:
            raise ValueError("display units: this result has no unit system (the run gave no results)")
        r = copy.copy(self)
        r.__dict__ = {k: v for k, v in self.__dict__.items()
                      if not k.startswith("_df_") and k not in ("_summary", "_plot_src") and k not in _PLOT_ATTRS}
        r.errors = list(self.errors)
        r.basis = basis
        r.display = display
        if "_plot_src" in self.__dict__:  # not read yet: each reads it when asked
            r._plot_src = self._plot_src
            return r
        r._set_plot(self.plot_data if self.plot_data is not None else None)
        r.complete = self.complete
        return r

    def _frame(self, key, values, columns, dtypes=None):
        df = self.__dict__.get(key)
        if df is None and values is not None:
            df = pd.DataFrame(values, columns=columns)
            if dtypes:
                df = df.astype(dtypes)
            self.__dict__[key] = df
        return df

    @property
    def stiffness(self) -> pd.DataFrame | None:
        """Pile-head stiffness at the load steps: shear, moment, K22, K23,
        K32, K33, head_deflection, head_rotation."""
        v = self.plot_data.stiffness_values
        return self._frame("_df_stiffness", _scale(v, _pf._STIFFNESS_COLUMNS, self._f), _pf._STIFFNESS_COLUMNS)

    @property
    def pushover(self) -> pd.DataFrame | None:
        """Push-over steps: point, condition (4 free head, 5 fixed head),
        head_deflection, head_shear, max_moment, max_shear,
        depth_max_moment, depth_max_shear."""
        v = self.plot_data.pushover_values
        return self._frame("_df_pushover", _scale(v, _pf._PUSHOVER_COLUMNS, self._f), _pf._PUSHOVER_COLUMNS,
                           {"point": int, "condition": int})

    # -- what the report adds ---------------------------------------------
    @property
    def ground_depth(self) -> float | None:
        g = self._facts.get("ground")
        return None if g is None else g * self._f.get("depth", 1.0)

    @property
    def soil_layers(self) -> pd.DataFrame:
        """One row per soil layer: layer, description (as the report words
        it), top and bottom (depths below the pile head)."""
        k = self._f.get("depth", 1.0)
        rows = [(n, d, t * k, b * k) for n, d, t, b in self._facts.get("layers", [])]
        return pd.DataFrame(rows, columns=["layer", "description", "top", "bottom"])

    @property
    def pile_sections(self) -> pd.DataFrame:
        """One row per pile section: section, top and bottom (depths below
        the pile head, from the section lengths the report echoes)."""
        k = self._f.get("depth", 1.0)
        lengths = [x * k for x in self._facts.get("sections", [])]
        tops = np.concatenate([[0.0], np.cumsum(lengths)[:-1]]) if lengths else []
        rows = [(i + 1, float(t), float(t + x)) for i, (t, x) in enumerate(zip(tops, lengths))]
        return pd.DataFrame(rows, columns=["section", "top", "bottom"])

    @property
    def lrfd(self) -> pd.DataFrame | None:
        """The LRFD performance table as the report prints it: one row per
        combination (``case``) and pile section, factored moment capacity
        (inf for an elastic section), the largest moment and shear
        developed in the section, the fraction mobilised (NaN when not
        applicable), the verdict ("Pass", "FAIL" or "N/A"), the head
        deflection and rotation and the combination's name.  None in a
        conventional analysis."""
        rows = self._facts.get("lrfd")
        if rows is None:
            return None
        v = np.array([[r[i] for i in (4, 7, 8)] for r in rows], dtype=float)
        v = _scale(v, ["max_moment", "max_shear", "head_deflection"], self._f)
        cap = _scale(np.array([[r[3]] for r in rows], dtype=float), ["factored_moment_capacity"], self._f)
        out = [[r[0], r[1], r[2], cap[i][0], v[i][0], r[5], r[6], v[i][1], v[i][2], r[9], r[10]]
               for i, r in enumerate(rows)]
        return pd.DataFrame(out, columns=LRFD_COLUMNS)

    def nominal_moment_capacity(self, case: int) -> list[tuple[int, float, float, float]]:
        """The nominal moment capacity of every pile section at the axial
        thrust of load case ``case``: [(section, top, bottom, capacity)],
        depths below the pile head and the capacity in the unit of the
        pile's moments (``unit_labels["moment"]``).  Between the thrusts of
        the section's moment-curvature tables the capacity is interpolated
        linearly, below the first and above the last the end table's
        capacity is taken, as the analysis chooses its bending stiffness.
        Sections without a computed capacity (elastic) are left out; so is
        everything when the report is missing."""
        if not self.units:
            return []
        to_moment = 1000.0 if self.units == "US" else 1.0  # section curves: kips and in-kips
        to_thrust = 1000.0 if self.units == "US" else 1.0
        q = self._facts.get("axial", {}).get(case)
        sections = self.pile_sections
        out = []
        for row in sections.itertuples():
            curves = sorted((c for c in self.plot_data.sections if c.section == row.section),
                            key=lambda c: c.thrust)
            if not curves or all(c.moment_capacity <= 0 for c in curves):
                continue
            t = np.array([c.thrust * to_thrust for c in curves])
            mn = np.array([c.moment_capacity for c in curves])
            if q is None:
                if len(curves) > 1:
                    continue
                value = mn[0]
            else:
                value = float(np.interp(q, t, mn))  # clamped at both ends
            if value > 0:
                out.append((int(row.section), float(row.top), float(row.bottom),
                            value * to_moment * self._f.get("moment", 1.0)))
        return out

    def column_units(self, columns=None) -> dict[str, str]:
        """{column: unit} of the result tables' columns (summary, profiles,
        LRFD, length series, stiffness, push-over) in this Result's units;
        ``columns``: only these."""
        u = self.unit_labels
        cols = columns if columns is not None else list(_QUANTITY)
        return {c: u[_QUANTITY[c]] for c in cols if c in _QUANTITY and _QUANTITY[c] in u}

    def write_csv(self, folder, stem: str | None = None) -> list[str]:
        """Writes the run's tables as CSV files into ``folder`` (created),
        each column header with its unit ("head_deflection (in)"):
        STEM_summary.csv, STEM_profiles.csv (every case, column ``case``)
        and, when the run has them, STEM_lrfd.csv, STEM_length_series.csv,
        STEM_stiffness.csv and STEM_pushover.csv.  ``stem``: the file names'
        start (default the run's name).  Returns the files written."""
        stem = stem or self.name or "kavro"
        os.makedirs(folder, exist_ok=True)
        tables = [("summary", self.summary)]
        if self.cases:
            tables.append(("profiles", pd.concat([c.profile.assign(case=c.number) for c in self.cases],
                                                 ignore_index=True)[["case", *_pf._PROFILE_COLUMNS]]))
        extra = (("lrfd", self.lrfd), ("length_series", self.length_series), ("stiffness", self.stiffness),
                 ("pushover", self.pushover))
        tables += [(n, t) for n, t in extra if t is not None and len(t)]
        out = []
        for what, t in tables:
            path = os.path.join(os.fspath(folder), f"{stem}_{what}.csv")
            to_csv(t, path, self.column_units(list(t.columns)))
            out.append(path)
        return out

    @property
    def head_conditions(self) -> dict[int, tuple[int, float]]:
        """{case: (load type, second pile-head value)} as the report's
        summary gives them (load type 1 shear and moment, 2 shear and slope,
        3 shear and rotational stiffness, 4 deflection and moment,
        5 deflection and slope; the second value in the report's units);
        empty when the report was not read (a study's runs whose files are
        not kept) or has no summary."""
        return dict(self._facts.get("conditions", {}))

    def summary_rows(self) -> list[dict]:
        """The rows of ``summary`` as dicts (no DataFrame built)."""
        rows = []
        axial = self._facts.get("axial", {})
        ka = self._f.get("axial_thrust", 1.0)
        for c in self.cases:
            if c.head is None:
                continue
            v = c.values
            if len(v):
                im = int(np.argmax(np.abs(v[:, 2])))
                iv = int(np.argmax(np.abs(v[:, 3])))
                dm, dv = float(v[im, 0]), float(v[iv, 0])
            else:
                dm = dv = float("nan")
            rows.append({"case": c.number, **c.head._asdict(), "depth_max_moment": dm, "depth_max_shear": dv,
                         "axial_thrust": axial.get(c.number, math.nan) * ka})
        return rows

    @property
    def summary(self) -> pd.DataFrame:
        """One row per load case (``SUMMARY_COLUMNS``): case, head_shear,
        head_deflection, max_moment (signed, largest magnitude), max_shear,
        head_rotation (the pile-head summary), the depths of the largest
        moment and shear (first node where the largest magnitude occurs)
        and the case's axial_thrust (NaN when the report is missing)."""
        df = self.__dict__.get("_summary")
        if df is None:
            df = pd.DataFrame(self.summary_rows(), columns=SUMMARY_COLUMNS)
            self.__dict__["_summary"] = df
        return df

    @property
    def length_series(self) -> pd.DataFrame:
        """Pile length, head deflection, largest moment and shear of every
        case that computed them (column ``case``); empty when none did."""
        ls = [c.length_series.assign(case=c.number) for c in self.cases if c.length_series is not None]
        cols = ["case", *_pf._LENGTH_COLUMNS]
        return pd.concat(ls, ignore_index=True)[cols] if ls else pd.DataFrame(columns=cols)

    @classmethod
    def failed(cls, reason: str, params=None, paths=None) -> "Result":
        """A run that produced no usable output (the command could not be
        started, the engine crashed, the files could not be read)."""
        return cls(None, f"failed: {reason}", params=params, paths=paths,
                   errors=[Message(None, reason)])

    # -- accessors ----------------------------------------------------------
    @property
    def ok(self) -> bool:
        return self.status is not None and self.status <= 0

    @property
    def report_path(self):
        return self.paths.get("report")

    @property
    def plot_path(self):
        return self.paths.get("plot")

    @property
    def messages_path(self):
        return self.paths.get("messages")

    @property
    def report_text(self) -> str | None:
        """The report's text (read from its file; None when not kept)."""
        path = self.report_path
        if not path or not os.path.exists(path):
            return None
        with open(path, "r", encoding="latin-1") as f:
            return f.read()

    def case(self, number: int) -> Case:
        """The load case numbered ``number`` (from 1)."""
        for c in self.cases:
            if c.number == number:
                return c
        raise KeyError(f"no load case {number} in this result")

    def __repr__(self) -> str:
        return (f"<kavro.Result status={self.status} ({self.status_text}), units={self.units}, "
                f"{len(self.cases)} cases, {len(self.sections)} section curves>")

    # Results travel between processes in studies: pickle the tables, not
    # the derived ones.
    def __getstate__(self):
        st = {"status": self.status, "status_text": self.status_text, "paths": self.paths,
              "errors": self.errors, "warnings": self.warnings, "title": self.title,
              "params": self.params, "name": self.name, "index": self.index, "basis": self.basis,
              "display": self.display}
        src = self.__dict__.get("_plot_src")
        if src is not None and not callable(self._facts_v):  # still the compact numbers
            st.update(plot_src=src, facts=self._facts_v)
            return st
        st.update(plot_data=self.plot_data, complete=self.complete, facts=self._facts)
        return st

    def __setstate__(self, st):
        self.status = st["status"]
        self.status_text = st["status_text"]
        self.paths = st["paths"]
        self.errors = st["errors"]
        self.warnings = st["warnings"]
        self.title = st["title"]
        self.params = st["params"]
        self._facts_v = st.get("facts") or {}
        self.basis = st.get("basis", "report")
        self.display = st.get("display", ())
        self.name = st.get("name")
        self.index = st.get("index")
        if "plot_src" in st:
            self._plot_src = st["plot_src"]
            return
        self._set_plot(st["plot_data"])
        self.complete = st["complete"]


def _status_from_files(msg_lines: list[str], rep_lines: list[str], warnings: list[Message]) -> int | None:
    text = "\n".join(msg_lines)
    m = None
    for m in _ENDED_RE.finditer(text):
        pass
    if m is None:
        for m in _ENDED_RE.finditer("\n".join(rep_lines)):
            pass
    if m is not None:
        return (100 if m.group(1) == "input" else 200) + int(m.group(2))
    for l in rep_lines:
        pm = _PREMATURE_RE.search(l)
        if pm and pm.group(2) == "RUN00999":
            return 999
    ended_normally = any(l.startswith("The analysis ended normally") for l in msg_lines + rep_lines)
    if not ended_normally:
        return None
    if not warnings and not any("one or more warning messages" in l for l in msg_lines):
        return 0
    if len(warnings) == 1 and isinstance(warnings[0].code, int):
        return -warnings[0].code
    return -300


def _collect_errors(msg_lines, rep_lines, status) -> list[Message]:
    """Error blocks of the runtime message file, completed from the report
    (errors the engine writes there only), each with its code."""
    errors = _message_blocks(msg_lines)
    stop = None
    if status is not None and (100 < status < 200 or 200 < status < 300):
        stop = ("INP" if status < 200 else "RUN") + f"{status % 100:05d}"
    elif status == 999:
        stop = "RUN00999"
    else:
        for l in rep_lines:
            pm = _PREMATURE_RE.search(l)
            if pm:
                stop = pm.group(2)
    codes = {e.code for e in errors}
    if stop and stop not in codes:
        # a heading without its number ("***** INPUT ERROR *****") belongs to the stop
        for e in errors:
            if e.code == stop[:3]:
                e.code = stop
                break
        else:
            block = [e for e in _message_blocks(rep_lines) if e.code in (stop, stop[:3])]
            errors.append(Message(stop, block[0].text if block else "see the report"))
    for e in errors:
        if e.code in ("INP", "RUN"):
            e.code = None
    return errors


def read(stem, *, status: int | None = None, title: str | None = None, params=None,
         units: str = "report") -> Result:
    """Builds a :class:`Result` from the files STEM.report, STEM.plot and
    STEM.messages of a finished run.

    ``stem``: path of the files without their extension (``out/pile1``).
    ``status``: the engine status when the caller knows it (``kavro.run``
    reads it from the command); otherwise it is read from the runtime
    message file and the report (a run with warnings gets the number of its
    one warning when the report's text names it, else -300).
    ``title``: the problem title; otherwise read from the report's echo, or
    from STEM.inp when the deck lies beside its outputs.  Raises FileNotFoundError when the plot
    file is missing and :class:`~kavro.plotfile.PlotFileError` when it is
    truncated, foreign or damaged.
    ``units``: "report" (default) for tables in the units the report prints,
    "computation" for the plot file's units (see :meth:`Result.in_units`)."""
    if units not in ("report", "computation"):
        raise ValueError(f"units {units!r}: use 'report' or 'computation'")
    stem = os.fspath(stem)
    for ext in (".plot", ".report", ".messages"):
        if stem.endswith(ext):
            stem = stem[: -len(ext)]
    paths = {"report": stem + ".report", "plot": stem + ".plot", "messages": stem + ".messages"}
    msg_lines = _read_lines(paths["messages"])
    rep_lines = _read_lines(paths["report"])
    warnings = _warnings_from_report(rep_lines)
    if status is None:
        status = _status_from_files(msg_lines, rep_lines, warnings)
    errors = _collect_errors(msg_lines, rep_lines, status)
    if not os.path.exists(paths["plot"]):
        raise FileNotFoundError(f"{paths['plot']}: no plot output file")
    # A run that stopped (or whose end is unknown) leaves a plot file that
    # ends after the last record written: accept it, marked incomplete.
    partial = status is None or status > 0
    plot = _pf.parse_plot_file(paths["plot"], partial=partial)
    facts = _report_facts(rep_lines, UNIT_SYSTEMS.get(plot.unit_system))
    if title is None:
        title = _title_from_report(rep_lines)
    if title is None and os.path.exists(stem + ".inp"):  # a deck kept beside its outputs
        with open(stem + ".inp", "r", encoding="latin-1") as f:
            title = title_from_deck(f.read())
    return Result(status, status_words(status), paths=paths, plot=plot, errors=errors, warnings=warnings,
                  title=title, params=params, name=os.path.basename(stem), facts=facts, basis=units)


def to_csv(df: pd.DataFrame, path, units: dict | None = None) -> str:
    """Writes ``df`` to the CSV file ``path`` with the unit of each column in
    its header ("head_deflection (in)"); ``units``: {column: unit}, by
    default ``df.attrs["units"]`` (set by ``summarize`` and
    ``load_curve``).  Returns the path."""
    units = units if units is not None else df.attrs.get("units", {})
    header = [f"{c} ({units[c]})" if units.get(c) else str(c) for c in df.columns]
    df.to_csv(path, header=header, index=False)
    return os.fspath(path)


def summarize(results, units: str = "report") -> pd.DataFrame:
    """One row per run and load case of a study: ``run`` (0-based position),
    ``name``, the study parameters of the run (``Result.params``: those of a
    ``kavro.deck.Deck``'s ``params``, of a ``(params, deck)`` pair and of
    ``run_many(params=...)``), ``status``, ``ok``, then the columns of
    ``Result.summary`` (``SUMMARY_COLUMNS``: case, head_shear,
    head_deflection, max_moment, max_shear, head_rotation,
    depth_max_moment, depth_max_shear, axial_thrust).  ``units``: "report"
    (default: the units the report prints, depths in ft in US customary
    runs) or "computation".  A run without load cases (or one that failed)
    gives one row per load case with empty values (its case numbers from
    its plot file; one row with case <NA> when it gave none): the ``case``
    column stays whole numbers (pandas' Int64 when a run gave no case).
    A run that stopped keeps the summaries of the cases it completed.
    ``df.attrs["units"]``: the unit of each column when every run is in one
    unit system (``to_csv`` writes them into the header)."""
    rows = []
    param_keys: list[str] = []
    for i, r in enumerate(results):
        for key in r.params:
            if key not in param_keys:
                param_keys.append(key)
        if getattr(r, "basis", units) != units:
            r = r.in_units(units)
        base = {"run": i, "name": getattr(r, "name", None), **r.params, "status": r.status, "ok": r.ok}
        s = r.summary_rows()
        # A run that stopped keeps a row for each of its load cases (the
        # number its plot file gives), empty where it gave no summary.
        n = (r.plot_data.num_load_cases or 0) if (s or not r.ok) and r.units else 0
        have = {row["case"] for row in s}
        missing = [k for k in range(1, n + 1) if k not in have]
        for row in s:
            rows.append({**base, **row})
        for k in missing:
            rows.append({**base, "case": k})
        if not s and not missing:
            rows.append({**base, "case": pd.NA})
    cols = ["run", "name", *param_keys, "status", "ok", *SUMMARY_COLUMNS]
    df = pd.DataFrame(rows, columns=cols)
    if len(df):
        df = df.sort_values(["run", "case"], kind="stable", na_position="last", ignore_index=True)
        # whole numbers; a run that gave no case at all has <NA>
        df["case"] = df["case"].astype("Int64" if df["case"].isna().any() else int)
    systems = {(r.units, getattr(r, "display", ())) for r in results if r.units}
    if len(systems) == 1:  # one unit per column (runs of one unit system)
        first = next(r for r in results if r.units)
        first = first.in_units(units) if first.basis != units else first
        df.attrs["units"] = first.column_units(SUMMARY_COLUMNS)
    return df
