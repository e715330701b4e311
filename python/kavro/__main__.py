"""Command line of the package:

    python3 -m kavro plot OUT/STEM [--format png|svg|pdf] [--folder DIR] [--units "kips, kip-ft"] [--csv]

draws every graph of the run whose files are OUT/STEM.report, .plot and
.messages into OUT/STEM_graphs/ (or DIR) with an index.html page.

    python3 -m kavro serve [--port N] [--host 127.0.0.1] [--open]

starts the browser front end on this machine (docs/frontend.md).

    python3 -m kavro report DECK --pdf OUT.pdf [--units "kips, kip-ft"]
        [--water-table DEPTH] [--load-curve] [--csv FOLDER]

runs DECK and writes its PDF report (and its tables as CSV files).

    python3 -m kavro convert DECK --to SI|US [--out NEW.inp]

writes DECK with every value converted to the other unit system.
"""
from __future__ import annotations

import argparse
import os
import sys


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(prog="python3 -m kavro", description="Kavro results from Python.")
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("plot", help="draw every graph of a run and write an index.html page")
    p.add_argument("stem", help="the run's files without extension, e.g. out/pile1")
    p.add_argument("--format", choices=("png", "svg", "pdf"), default="png", help="figure format (default png)")
    p.add_argument("--folder", help="where to write the graphs (default STEM_graphs beside the files)")
    p.add_argument("--units", help="display units, e.g. \"kips, kip-ft\" or \"kN, mm\"")
    p.add_argument("--csv", action="store_true",
                   help="also write the result tables as CSV files (units in the headers)")
    s = sub.add_parser("serve", help="start the browser front end (a local web server)")
    s.add_argument("--port", type=int, default=8765, help="port to listen on (default 8765)")
    s.add_argument("--host", default="127.0.0.1",
                   help="address to listen on (default 127.0.0.1, this machine only)")
    s.add_argument("--open", action="store_true", help="open the page in the default browser")
    s.add_argument("--jobs", type=int, help="analyses at a time (default one per core)")
    s.add_argument("--timeout", type=float, default=60.0, help="seconds an analysis may take (default 60)")
    r = sub.add_parser("report", help="run a deck and write its PDF report")
    r.add_argument("deck", help="the input deck")
    r.add_argument("--pdf", required=True, help="the PDF file to write")
    r.add_argument("--units", help="display units of the results, e.g. \"kips, kip-ft\" or \"kN, mm\"")
    r.add_argument("--water-table", type=float, help="depth of the water table below the pile head (ft or m), drawn "
                   "on the pile profile")
    r.add_argument("--load-curve", action="store_true", help="add the pile-head load-deflection curves")
    r.add_argument("--csv", metavar="FOLDER", help="also write the result tables as CSV files into FOLDER")
    c = sub.add_parser("convert", help="convert a deck to the other unit system")
    c.add_argument("deck", help="the input deck")
    c.add_argument("--to", required=True, choices=("SI", "US"), help="the unit system to convert to")
    c.add_argument("--out", help="the deck to write (default: DECK_si.inp or DECK_us.inp beside DECK)")
    args = ap.parse_args(argv)
    if args.command == "report":
        return _report(args)
    if args.command == "convert":
        return _convert(args)
    if args.command == "serve":
        try:
            from .serve import main as serve_main
        except ImportError as e:
            print(f"kavro serve: {e}: the front end needs FastAPI and uvicorn "
                  "(apt-get install python3-fastapi python3-uvicorn; run it with /usr/bin/python3)", file=sys.stderr)
            return 2
        return serve_main(args.host, args.port, args.open, jobs=args.jobs, timeout=args.timeout)

    from . import graphs
    from .plotfile import PlotFileError
    from .result import read

    stem = args.stem
    for ext in (".plot", ".report", ".messages"):
        if stem.endswith(ext):
            stem = stem[: -len(ext)]
    try:
        result = read(stem)
    except (OSError, PlotFileError) as e:
        print(f"kavro: {e}", file=sys.stderr)
        return 2
    folder = args.folder or stem + "_graphs"
    try:
        if args.units:
            result = result.in_units(args.units)
    except ValueError as e:
        print(f"kavro: {e}", file=sys.stderr)
        return 2
    files = graphs.write_all(result, folder, args.format)
    if args.csv:
        result.write_csv(folder, os.path.basename(stem))
    print(f"kavro: {len(files) - 1} graphs of {stem} ({result.status_text}) in {folder}; open {files[-1]}")
    return 0


def _report(args) -> int:
    import os

    from . import deck as kd
    from .loadcurve import load_curve
    from .report_pdf import write_pdf
    from .runner import KavroNotFoundError, run

    try:
        d = kd.read(args.deck)
        curves = load_curve(d, units=args.units) if args.load_curve else None
        result = run(args.deck, out=os.path.dirname(os.path.abspath(args.pdf)) or ".")
        pages = write_pdf(d, args.pdf, result, name=os.path.basename(args.deck), water_table=args.water_table,
                          units=args.units, load_curve=curves)
        files = (result.in_units(args.units) if args.units else result).write_csv(args.csv) if args.csv else []
    except (OSError, kd.DeckError, ValueError, KavroNotFoundError) as e:
        print(f"kavro: {args.deck}: {e}", file=sys.stderr)
        return 2
    print(f"kavro: {args.pdf}: {len(pages)} pages ({result.status_text})"
          + (f"; {len(files)} CSV files in {args.csv}" if files else ""))
    return 0 if result.ok else 1


def _convert(args) -> int:
    import os

    from . import deck as kd

    out = args.out or f"{os.path.splitext(args.deck)[0]}_{args.to.lower()}.inp"
    try:
        d = kd.read(args.deck)
        d.converted(args.to).write(out)
    except (OSError, kd.DeckError) as e:
        print(f"kavro: {args.deck}: {e}", file=sys.stderr)
        return 2
    print(f"kavro: {out}: {args.deck} converted to {'SI' if args.to == 'SI' else 'US customary'} units")
    return 0


if __name__ == "__main__":
    sys.exit(main())
