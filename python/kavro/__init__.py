"""Kavro from Python: run lateral pile analyses, read their results into
tables, draw their graphs and run studies of many analyses.

    import kavro
    r = kavro.run("examples/drilled_shaft_soft_clay.inp", out="out")
    r.status, r.status_text, r.summary         # status and pile-head results
    r.case(1).profile                          # deflection, moment, ... per node
    kavro.graphs.write_all(r, "out/figures")   # every graph as PNG files

Tables and graphs are in the units the report prints (depths in ft in US
customary runs); ``r.in_units("computation")`` gives the plot file's units,
``r.in_units("kips", "kip-ft")`` (or "kN", "mm", ...) other display units;
``r.write_csv(folder)`` writes the tables with units in their headers.

    kavro.load_curve(deck)                     # pile-head load-deflection curves
    kavro.report_pdf.write_pdf(deck, "r.pdf")  # the PDF report of a deck
The columns of ``Result.summary`` and ``summarize`` are ``SUMMARY_COLUMNS``.

Each analysis runs in a ``kavro`` command process (found through KAVRO_BIN,
a build tree's build/kavro, PATH, or an installed bin folder).  The deck classes live in
the submodule ``kavro.deck`` (``import kavro.deck``); this package does not
import it.
"""
from .plotfile import PlotFileError
from .loadcurve import LOAD_CURVE_COLUMNS, load_curve
from .result import LRFD_COLUMNS, SUMMARY_COLUMNS, Case, Head, Message, Result, read, status_words, summarize, to_csv
from .runner import KavroNotFoundError, find_kavro, run, run_many

__version__ = "0.1.0"

__all__ = [
    "run", "read", "run_many", "summarize", "find_kavro", "status_words", "load_curve", "to_csv",
    "Result", "Case", "Head", "Message", "PlotFileError", "KavroNotFoundError",
    "SUMMARY_COLUMNS", "LRFD_COLUMNS", "LOAD_CURVE_COLUMNS",
]


def __getattr__(name):
    # The graphs and report modules import matplotlib: load them on first use only.
    if name in ("graphs", "report_pdf"):
        import importlib

        return importlib.import_module("." + name, __name__)
    raise AttributeError(f"module 'kavro' has no attribute {name!r}")
