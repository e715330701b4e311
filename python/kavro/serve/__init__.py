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
    """Runs the server until SIGINT or SIGTERM.  Port 0: a free port the
    system chooses; the line "kavro serve: open URL" names it."""
    import os
    import shutil
    import sys
    import tempfile
    import threading
    import webbrowser

    import uvicorn

    from .app import make_workdir
    from .server import Server, accept_batch, connection_cap, listening_socket, protocol_class

    loopback = host in ("127.0.0.1", "localhost", "::1")
    if loopback:
        config.setdefault("allowed_hosts", ["127.0.0.1", "localhost", "[::1]", "::1"])
    else:
        print(f"kavro serve: WARNING: listening on {host}, not on this machine's loopback address only: "
              "anyone who can reach this address can run analyses on this machine.", file=sys.stderr)
    # Everything the server and its engine processes write goes under one
    # folder of its own, removed when the server stops (or, after a SIGKILL,
    # by the next server to start): the request folders and, through TMPDIR,
    # the private folders of the kavro command and the study workers.
    given = config.pop("workdir", None)
    lock = None
    if given:
        workdir = given
    else:
        workdir, lock = make_workdir()
    scratch = os.path.join(workdir, "tmp")
    os.makedirs(scratch, exist_ok=True)
    os.environ["TMPDIR"] = scratch
    tempfile.tempdir = None  # the next use reads TMPDIR again
    config = {k: v for k, v in config.items() if v is not None}
    try:
        cfg = ServerConfig(workdir=workdir, **config)
        app = create_app(cfg)
        try:
            sock = listening_socket(host, port)
        except OSError as e:
            app.state.engine.close()
            if not given:
                shutil.rmtree(workdir, ignore_errors=True)
            if lock is not None:
                os.close(lock)
            print(f"kavro serve: cannot listen on {host} port {port}: {e.strerror or e}", file=sys.stderr)
            return 2
    except BaseException:
        if not given:
            shutil.rmtree(workdir, ignore_errors=True)
        if lock is not None:
            os.close(lock)
        raise
    port = sock.getsockname()[1]
    url = f"http://{'[' + host + ']' if ':' in host else host}:{port}/"
    print(f"kavro serve: open {url} (Ctrl-C stops the server)", file=sys.stderr, flush=True)
    if open_browser:
        threading.Timer(1.0, lambda: webbrowser.open(url)).start()
    proto = protocol_class(cfg.header_timeout, cfg.body_timeout, connection_cap(cfg.max_connections))
    server = Server(uvicorn.Config(app, http=proto, log_level="warning", lifespan="on", backlog=accept_batch()),
                    on_stop=app.state.engine.stop)
    try:
        server.run(sockets=[sock])
    finally:
        sock.close()
        app.state.engine.close()
        if not given:
            shutil.rmtree(workdir, ignore_errors=True)
        if lock is not None:
            os.close(lock)
    return 0
