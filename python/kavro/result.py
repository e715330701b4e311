"""The results of one analysis, read from the engine's three output files.

``read(stem)`` builds a :class:`Result` from STEM.report, STEM.plot and
STEM.messages.  Tables come from the plot file (the machine-readable
results); the status, the errors and the warnings come from the runtime
message file and the report's closing blocks.
"""
from __future__ import annotations

import os
import re
from dataclasses import dataclass
from typing import NamedTuple

import numpy as np
import pandas as pd

from . import plotfile as _pf
from .units import UNIT_SYSTEMS, unit_labels
from .warning_texts import warning_code

__all__ = ["Result", "Case", "Head", "Message", "read", "status_words"]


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
    """Pile-head summary of one load case (record 13): head shear (lb or kN),
    head deflection (in or m), largest moment (in-lb or kN-m), largest shear
    (lb or kN) and head rotation (rad)."""

    shear: float
    deflection: float
    max_moment: float
    max_shear: float
    rotation: float


class Case:
    """One load case.  ``profile``: one row per node from the head down, with
    depth, deflection, moment, shear, soil_reaction and bending_stiffness
    (in, in, in-lb, lb, lb/in, lb-in^2 in US customary runs; m, m, kN-m,
    kN, kN/m, kN-m^2 in SI).  ``head``: the case's :class:`Head` (None when
    the run stopped before the summaries).  ``length_series``: head
    deflection, largest moment and shear against pile length, or None.
    ``values``: the profile as an array (columns as in ``profile``)."""

    def __init__(self, records: _pf.CaseRecords, head: Head | None):
        self.number = records.number
        self.head = head
        self._records = records

    @property
    def values(self) -> np.ndarray:
        return self._records.values

    @property
    def profile(self) -> pd.DataFrame:
        return self._records.profile

    @property
    def length_series(self) -> pd.DataFrame | None:
        return self._records.length_series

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


class Result:
    """The results of one analysis.

    Attributes:
      status: the engine status (0 normal, negative after warnings, 100 + n
        after input error n, 200 + n after runtime error n, 999 internal
        error); None when the run did not finish (see ``status_text``).
      ok: True when the run completed (normally or with warnings).
      status_text: the status in the words the ``kavro`` command prints.
      units: "US", "SI" or "generic"; ``unit_labels``: unit of each quantity.
      title: the problem title (first lines of the deck's TITLE section).
      paths: {"report", "plot", "messages"} -> file path (None when the
        files were not kept); also ``report_path``, ``plot_path``,
        ``messages_path``.
      errors, warnings: lists of :class:`Message`.
      cases: list of :class:`Case`; summary: one row per case.
      sections: list of :class:`~kavro.plotfile.SectionCurve`.
      py_curves: list of :class:`~kavro.plotfile.PYCurve`.
      length_series: head deflection, max moment and shear against pile
        length, all cases (column ``case``); empty when not computed.
      stiffness: pile-head stiffness values (DataFrame) or None.
      pushover: push-over steps (DataFrame) or None.
      buckling: :class:`~kavro.plotfile.Buckling` or None.
      complete: False when the plot file ended early (a stopped run).
      params: study parameters attached by ``run_many`` (dict).
      name: the run's file stem; index: its position in a study.
    """

    def __init__(self, status, status_text, *, paths=None, plot: _pf.PlotData | None = None,
                 errors=None, warnings=None, title=None, params=None, name=None):
        self.status = status
        self.name = name
        self.index = None
        self.status_text = status_text
        self.paths = dict(paths or {"report": None, "plot": None, "messages": None})
        self.errors: list[Message] = list(errors or [])
        self.warnings: list[Message] = list(warnings or [])
        self.title = title
        self.params: dict = dict(params or {})
        self._set_plot(plot)

    # -- construction -----------------------------------------------------
    def _set_plot(self, plot: _pf.PlotData | None) -> None:
        p = plot or _pf.PlotData()
        self.plot_data = p
        self.analysis_type = p.analysis_type or None
        self.units = UNIT_SYSTEMS.get(p.unit_system)
        self.unit_labels = unit_labels(self.units) if self.units else {}
        self.complete = p.complete if plot is not None else False
        self.sections = p.sections
        self.py_curves = p.py_curves
        self.buckling = p.buckling
        heads = p.head_values
        self.cases: list[Case] = []
        for c in p.cases:
            h = None
            if heads is not None and c.number <= len(heads):
                h = Head(*(float(v) for v in heads[c.number - 1]))
            self.cases.append(Case(c, h))

    @property
    def stiffness(self) -> pd.DataFrame | None:
        return self.plot_data.stiffness

    @property
    def pushover(self) -> pd.DataFrame | None:
        return self.plot_data.pushover

    def summary_rows(self) -> list[dict]:
        """The rows of ``summary`` as dicts (no DataFrame built)."""
        rows = []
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
            rows.append({"case": c.number, **c.head._asdict(), "depth_max_moment": dm, "depth_max_shear": dv})
        return rows

    @property
    def summary(self) -> pd.DataFrame:
        """One row per load case: case, shear, deflection, max_moment,
        max_shear, rotation (the pile-head summary) and the depths of the
        largest moment and shear (first node where the largest magnitude
        occurs)."""
        df = self.__dict__.get("_summary")
        if df is None:
            cols = ["case", *Head._fields, "depth_max_moment", "depth_max_shear"]
            df = pd.DataFrame(self.summary_rows(), columns=cols)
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
        return {"status": self.status, "status_text": self.status_text, "paths": self.paths,
                "errors": self.errors, "warnings": self.warnings, "title": self.title,
                "params": self.params, "plot_data": self.plot_data, "complete": self.complete,
                "name": self.name, "index": self.index}

    def __setstate__(self, st):
        self.status = st["status"]
        self.status_text = st["status_text"]
        self.paths = st["paths"]
        self.errors = st["errors"]
        self.warnings = st["warnings"]
        self.title = st["title"]
        self.params = st["params"]
        self._set_plot(st["plot_data"])
        self.complete = st["complete"]
        self.name = st.get("name")
        self.index = st.get("index")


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


def read(stem, *, status: int | None = None, title: str | None = None, params=None) -> Result:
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
    truncated, foreign or damaged."""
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
    if title is None:
        title = _title_from_report(rep_lines)
    if title is None and os.path.exists(stem + ".inp"):  # a deck kept beside its outputs
        with open(stem + ".inp", "r", encoding="latin-1") as f:
            title = title_from_deck(f.read())
    return Result(status, status_words(status), paths=paths, plot=plot, errors=errors, warnings=warnings,
                  title=title, params=params, name=os.path.basename(stem))
