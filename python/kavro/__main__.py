"""Command line of the package:

    python3 -m kavro plot OUT/STEM [--format png|svg|pdf] [--folder DIR]

draws every graph of the run whose files are OUT/STEM.report, .plot and
.messages into OUT/STEM_graphs/ (or DIR) with an index.html page.

    python3 -m kavro serve [--port N] [--host 127.0.0.1] [--open]

starts the browser front end on this machine (docs/frontend.md).
"""
from __future__ import annotations

import argparse
import sys


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(prog="python3 -m kavro", description="Kavro results from Python.")
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("plot", help="draw every graph of a run and write an index.html page")
    p.add_argument("stem", help="the run's files without extension, e.g. out/pile1")
    p.add_argument("--format", choices=("png", "svg", "pdf"), default="png", help="figure format (default png)")
    p.add_argument("--folder", help="where to write the graphs (default STEM_graphs beside the files)")
    s = sub.add_parser("serve", help="start the browser front end (a local web server)")
    s.add_argument("--port", type=int, default=8765,
                   help="port to listen on (default 8765; 0: a free port, named on the first line)")
    s.add_argument("--host", default="127.0.0.1",
                   help="address to listen on (default 127.0.0.1, this machine only)")
    s.add_argument("--open", action="store_true", help="open the page in the default browser")
    s.add_argument("--jobs", type=int, help="analyses at a time (default one per core)")
    s.add_argument("--timeout", type=float, default=60.0, help="seconds an analysis may take (default 60)")
    args = ap.parse_args(argv)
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
    files = graphs.write_all(result, folder, args.format)
    print(f"kavro: {len(files) - 1} graphs of {stem} ({result.status_text}) in {folder}; open {files[-1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
