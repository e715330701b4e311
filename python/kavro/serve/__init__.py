"""The browser front end: ``python3 -m kavro serve [--port N] [--host H] [--open]``.

A local web server (FastAPI on uvicorn) that serves one page -- deck forms
and text view with live checks, a run button, charts, tables and the
report -- and the HTTP API the page uses:

    POST /api/check   {"deck": "<deck text>"}  -> status, errors with their lines
    POST /api/run     {"deck": "<deck text>"}  -> status, errors, warnings, results
    POST /api/parse   {"deck": "<deck text>"}  -> the deck as form data
    POST /api/compose {"model": {...}}         -> the deck text of form data
    POST /api/study   {"deck": ..., "vary": [...]} -> head deflection and moment per point
    GET  /api/examples, /api/examples/NAME     -> the bundled example decks

Each analysis runs in its own ``kavro`` command process in a folder the
server makes under its own working folder, at most one per core at a time;
further requests wait their turn.
"""
from .app import ServerConfig, create_app  # noqa: F401

__all__ = ["ServerConfig", "create_app", "main"]


def main(host: str = "127.0.0.1", port: int = 8765, open_browser: bool = False, **config) -> int:
    import os
    import shutil
    import sys
    import tempfile
    import threading
    import webbrowser

    import uvicorn

    loopback = host in ("127.0.0.1", "localhost", "::1")
    if loopback:
        config.setdefault("allowed_hosts", ["127.0.0.1", "localhost", "[::1]", "::1"])
    else:
        print(f"kavro serve: WARNING: listening on {host}, not on this machine's loopback address only: "
              "anyone who can reach this address can run analyses on this machine.", file=sys.stderr)
    # Everything the server and its engine processes write goes under one
    # folder of its own, removed when the server stops: the request folders
    # and, through TMPDIR, the private folders of the kavro command and studies.
    given = config.pop("workdir", None)
    workdir = given or tempfile.mkdtemp(prefix="kavro-serve-")
    own = given is None
    scratch = os.path.join(workdir, "tmp")
    os.makedirs(scratch, exist_ok=True)
    os.environ["TMPDIR"] = scratch
    tempfile.tempdir = None  # the next use reads TMPDIR again
    config = {k: v for k, v in config.items() if v is not None}
    app = create_app(ServerConfig(workdir=workdir, **config))
    url = f"http://{'[' + host + ']' if ':' in host else host}:{port}/"
    print(f"kavro serve: open {url} (Ctrl-C stops the server)", file=sys.stderr, flush=True)
    if open_browser:
        threading.Timer(1.0, lambda: webbrowser.open(url)).start()
    try:
        uvicorn.run(app, host=host, port=port, log_level="warning")
    finally:
        if own:
            shutil.rmtree(workdir, ignore_errors=True)
    return 0
