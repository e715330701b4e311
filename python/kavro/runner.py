"""Running the engine: one analysis (``run``), many (``run_many``), and the
summary table of a study (``summarize``).

Every analysis runs in its own ``kavro`` command process, which runs the
engine in a child process with a private working folder: the engine's state
is process-wide, so nothing here ever calls it in the Python process.
"""
from __future__ import annotations

import concurrent.futures as cf
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from .result import Result, read, summarize, title_from_deck  # summarize: re-exported

__all__ = ["KavroNotFoundError", "find_kavro", "run", "run_many", "summarize"]


class KavroNotFoundError(RuntimeError):
    """No ``kavro`` command could be found."""


_STATUS_RE = re.compile(r"\(status (-?\d+)\)")


def _installed_candidates() -> list[Path]:
    """Where ``cmake --install`` commonly puts the command when PATH does not
    name the folder: the bin folder of this Python's prefix (a virtual
    environment the command was installed into), ~/.local/bin and
    /usr/local/bin."""
    return [Path(sys.prefix) / "bin" / "kavro", Path.home() / ".local" / "bin" / "kavro",
            Path("/usr/local/bin/kavro")]


def find_kavro() -> str:
    """Path of the ``kavro`` command: the KAVRO_BIN environment variable,
    else ``build/kavro`` of the source tree this package lies in, else
    ``kavro`` on PATH, else an installed command in the bin folder of this
    Python's prefix, ~/.local/bin or /usr/local/bin.  Raises
    :class:`KavroNotFoundError` when none is found (or KAVRO_BIN names no
    executable file)."""
    env = os.environ.get("KAVRO_BIN")
    if env:
        if os.path.isfile(env) and os.access(env, os.X_OK):
            return os.path.abspath(env)
        raise KavroNotFoundError(f"KAVRO_BIN={env} is not an executable file")
    tree = Path(__file__).resolve().parents[2] / "build" / "kavro"
    if tree.is_file() and os.access(tree, os.X_OK):
        return str(tree)
    found = shutil.which("kavro")
    if found:
        return found
    for p in _installed_candidates():
        if p.is_file() and os.access(p, os.X_OK):
            return str(p)
    raise KavroNotFoundError(
        "cannot find the kavro command: install it (cmake --install build --prefix DIR, then put DIR/bin on "
        f"PATH), set KAVRO_BIN to its path, or build it in the source tree ({tree})")


def _deck_text(deck) -> tuple[str, str | None, str | None]:
    """(text, name, path) of a deck given as an object with .text(), a path
    or the deck's text."""
    if hasattr(deck, "text") and callable(deck.text):
        return deck.text(), None, None
    if isinstance(deck, os.PathLike) or (isinstance(deck, str) and "\n" not in deck
                                          and not deck.lstrip().upper().startswith("KAVROP")):
        p = Path(deck)
        if not p.is_file():
            raise FileNotFoundError(f"{p}: no such input deck")
        return p.read_text(encoding="latin-1"), p.stem, str(p)
    if isinstance(deck, str):
        return deck, None, None
    raise TypeError(f"a deck is an object with a text() method, a path or the deck's text, not {type(deck).__name__}")


def _execute(kavro: str, input_path: str, outdir: str, timeout: float | None):
    """Runs the command on one input file; returns (status or None, reason)."""
    try:
        cp = subprocess.run([kavro, "run", input_path, "--out", outdir], stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, f"the analysis took longer than {timeout} s and was stopped"
    except OSError as e:
        return None, f"cannot run {kavro}: {e}"
    return _status_of(cp.stdout, cp.stderr, input_path, cp.returncode)


def _status_of(stdout: str, stderr: str, input_path: str, returncode: int):
    """(status or None, reason) of one deck from the command's output lines."""
    for line in stdout.splitlines():
        if line.startswith(f"kavro: {input_path} ") or line.startswith(f"kavro: {input_path}: "):
            m = _STATUS_RE.search(line)
            if m:
                return int(m.group(1)), ""
            return None, line[len("kavro: "):]
    for line in stderr.splitlines():
        if input_path in line:
            return None, line[len("kavro: "):] if line.startswith("kavro: ") else line
    why = (stderr.strip() or stdout.strip() or f"exit status {returncode}").splitlines()
    return None, why[-1]


def _collect(stem: str, text: str, status, why: str, params, keep: bool) -> Result:
    """The Result of a run whose files are STEM.*; never raises."""
    title = title_from_deck(text)
    if not os.path.exists(stem + ".plot"):
        r = Result.failed(why or "the engine wrote no plot output file", params=params)
        r.status = status
        r.title = title
    else:
        try:
            r = read(stem, status=status, params=params)
            if r.title is None:
                r.title = title
        except Exception as e:  # a damaged file: record it, never stop a study
            r = Result.failed(f"{type(e).__name__}: {e}", params=params)
            r.title = title
    if status is None and why and r.status is None:
        r.status_text = f"failed: {why}"
    r.name = os.path.basename(stem)
    if not keep:
        r.paths = {"report": None, "plot": None, "messages": None}
    return r


def _run_text(kavro: str, text: str, name: str, outdir: str, timeout, params, keep: bool) -> Result:
    inp = os.path.join(outdir, name + ".inp")
    with open(inp, "w", encoding="latin-1") as f:
        f.write(text)
    status, why = _execute(kavro, inp, outdir, timeout)
    return _collect(os.path.join(outdir, name), text, status, why, params, keep)


_MANY: dict[str, bool] = {}


def _runs_many_decks(kavro: str) -> bool:
    """Whether this ``kavro`` command runs several decks in one call."""
    if kavro not in _MANY:
        try:
            cp = subprocess.run([kavro, "--help"], capture_output=True, text=True, timeout=30)
            _MANY[kavro] = "DECK..." in cp.stdout
        except (OSError, subprocess.TimeoutExpired):
            _MANY[kavro] = False
    return _MANY[kavro]


def run(deck, out=None, *, name: str | None = None, kavro: str | None = None,
        timeout: float | None = None) -> Result:
    """Runs one analysis and returns its :class:`~kavro.Result`.

    ``deck``: path of an input deck, the deck's text, or an object with a
    ``text()`` method (a ``kavro.deck.Deck``).
    ``out``: folder for STEM.report, STEM.plot and STEM.messages; default
    the deck's folder for a path, a new temporary folder (kept) for a text.
    ``name``: file stem for a deck given as text (default "deck").
    ``kavro``: path of the command (default :func:`find_kavro`).
    ``timeout``: seconds after which the analysis is stopped.
    The engine's own failures (input errors and so on) are reported in the
    Result's status, errors and status_text, not raised."""
    kavro = kavro or find_kavro()
    text, stem, path = _deck_text(deck)
    if path is not None:
        outdir = os.path.abspath(out) if out is not None else os.path.dirname(os.path.abspath(path))
        os.makedirs(outdir, exist_ok=True)
        status, why = _execute(kavro, path, outdir, timeout)
        return _collect(os.path.join(outdir, stem), text, status, why, None, True)
    outdir = os.path.abspath(out) if out is not None else tempfile.mkdtemp(prefix="kavro-")
    os.makedirs(outdir, exist_ok=True)
    return _run_text(kavro, text, name or "deck", outdir, timeout, None, True)


# --------------------------------------------------------------------------
# Studies


def _scratch_root() -> str | None:
    """Folder for the private folders of runs whose files are not kept: TMPDIR
    when set, else the memory-backed /dev/shm when writable with a gigabyte
    free (the files are read once and removed; on a disk, freeing their
    blocks can cost more than the analysis), else the system's temporary
    folder (None)."""
    if not os.environ.get("TMPDIR") and os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK | os.X_OK):
        try:
            st = os.statvfs("/dev/shm")
        except OSError:
            return None
        if st.f_bavail * st.f_frsize >= 1 << 30:  # a small one (a container's) is left alone
            return "/dev/shm"
    return None


def _run_chunk(kavro: str, items, out: str | None, timeout, many: bool = False):
    """Worker task: runs the analyses of a chunk, each in its own folder.
    ``items``: (index, text, name, params).  ``many``: the command takes
    several decks, so the chunk is one command call (the engine still runs
    each deck in its own process).  Returns [(index, Result)]."""
    with tempfile.TemporaryDirectory(prefix="kavro-", dir=None if out is not None else _scratch_root()) as tmp:
        base = out if out is not None else tmp
        keep = out is not None
        if many and len(items) > 1:
            inputs = []
            for index, text, name, params in items:
                d = os.path.join(base, name)
                os.makedirs(d, exist_ok=True)
                inp = os.path.join(d, name + ".inp")
                with open(inp, "w", encoding="latin-1") as f:
                    f.write(text)
                inputs.append(inp)
            try:
                cp = subprocess.run([kavro, "run", *inputs, "--jobs", "1"], stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True,
                                    timeout=None if timeout is None else timeout * len(items))
                outs = (cp.stdout, cp.stderr, cp.returncode)
            except subprocess.TimeoutExpired as e:  # the decks that ended still count
                done_out = e.stdout.decode() if isinstance(e.stdout, bytes) else (e.stdout or "")
                outs = (done_out, f"the analyses took longer than {timeout} s each and were stopped", -1)
            except OSError as e:
                outs = ("", f"cannot run {kavro}: {e}", -1)
            done = []
            for (index, text, name, params), inp in zip(items, inputs):
                status, why = _status_of(*outs[:2], inp, outs[2])
                r = _collect(inp[:-4], text, status, why, params, keep)
                r.index = index
                done.append((index, r))
            return done
        done = []
        for index, text, name, params in items:
            try:
                d = os.path.join(base, name)
                os.makedirs(d, exist_ok=True)
                r = _run_text(kavro, text, name, d, timeout, params, keep)
            except Exception as e:  # never let one run stop the others
                r = Result.failed(f"{type(e).__name__}: {e}", params=params)
                r.name = name
            r.index = index
            done.append((index, r))
        return done


def _ignore_sigint():
    # Workers of the local pool leave Ctrl-C to the parent, which ends them.
    signal.signal(signal.SIGINT, signal.SIG_IGN)


def _split_items(decks, params):
    items = []
    for k, d in enumerate(decks):
        p = None
        if isinstance(d, tuple) and len(d) == 2 and isinstance(d[0], dict):
            p, d = d
        dp = getattr(d, "params", None)  # a kavro.deck.Deck carries its own study parameters
        if isinstance(dp, dict) and dp:
            p = {**dp, **(p or {})}
        if params is not None:
            p = {**(p or {}), **dict(params[k])}
        items.append((p or {}, d))
    return items


def run_many(decks, workers: int | None = None, executor: cf.Executor | None = None, *,
             params=None, out=None, kavro: str | None = None, timeout: float | None = None,
             chunksize: int | None = None, progress: bool | None = None) -> list[Result]:
    """Runs many analyses, each in its own engine process and private folder,
    and returns their Results in input order.

    ``decks``: iterable of decks (objects with a ``text()`` method, deck
    texts or paths), or of ``(params, deck)`` pairs where ``params`` is a dict
    of study parameters attached to that run (``Result.params``, columns of
    :func:`summarize`).
    ``workers``: processes of the default local pool (default one per core).
    ``executor``: any ``concurrent.futures.Executor`` to run on instead, for
    example ``dask.distributed.Client(...).get_executor()``; it is not shut
    down.  The ``kavro`` command must exist at the same path on its workers.
    ``params``: a list of dicts, one per deck (merged over pair parameters).
    ``out``: keep every run's files in ``out/NAME/`` (NAME: the deck file's
    stem or ``run00001``...); by default each run's folder is removed once
    read and the Results hold the tables only (paths are None).
    ``timeout``: seconds per analysis.  ``chunksize``: analyses per task
    (default: a few per worker and round, fewer for short studies).
    ``progress``: a count on stderr every two seconds (default: when there
    are 100 or more decks).

    A run that fails (an engine error, a crash, an unreadable file) is
    recorded in its Result (status, status_text, errors) and never stops the
    others.  Ctrl-C cancels what has not started, ends the local pool's
    workers and raises KeyboardInterrupt."""
    kavro = kavro or find_kavro()
    decks = list(decks)
    if params is not None and len(params) != len(decks):
        raise ValueError(f"params has {len(params)} entries for {len(decks)} decks")
    items = []
    results: list[Result | None] = [None] * len(decks)
    width = max(5, len(str(len(decks))))
    names: set[str] = set()
    for k, (p, d) in enumerate(_split_items(decks, params)):
        try:
            text, stem, _ = _deck_text(d)
        except (OSError, TypeError) as e:  # a deck that cannot be read fails alone
            results[k] = Result.failed(str(e), params=p)
            results[k].index = k
            continue
        name = stem or f"run{k + 1:0{width}d}"
        if name in names:  # one folder per run even for decks of equal file names
            name = f"{name}-{k + 1}"
        names.add(name)
        items.append((k, text, name, p))
    if out is not None:
        out = os.path.abspath(out)
        os.makedirs(out, exist_ok=True)
    n = len(items)
    if n == 0:
        return results  # type: ignore[return-value]
    own = executor is None
    nworkers = workers or getattr(executor, "_max_workers", None) or os.cpu_count() or 1
    if chunksize is None:
        chunksize = max(1, min(25, n // (nworkers * 4)))
    chunks = [items[i:i + chunksize] for i in range(0, n, chunksize)]
    if own:
        executor = cf.ProcessPoolExecutor(max_workers=workers or os.cpu_count() or 1, initializer=_ignore_sigint)
    show = progress if progress is not None else n >= 100
    futures = []
    t0 = last = time.monotonic()
    ndone = nfail = 0
    try:
        many = _runs_many_decks(kavro)
        futures = [executor.submit(_run_chunk, kavro, c, out, timeout, many) for c in chunks]
        for fut in cf.as_completed(futures):
            try:
                pairs = fut.result()
            except Exception as e:  # the task itself died (a lost worker)
                idx = next(i for i, f in enumerate(futures) if f is fut)
                pairs = []
                for k, _, name, p in chunks[idx]:
                    r = Result.failed(f"{type(e).__name__}: {e}", params=p)
                    r.name = name
                    r.index = k
                    pairs.append((k, r))
            for k, r in pairs:
                results[k] = r
                ndone += 1
                nfail += not r.ok
            now = time.monotonic()
            if show and (now - last >= 2.0 or ndone == n):
                last = now
                rate = ndone / max(now - t0, 1e-9)
                print(f"kavro: {ndone}/{n} analyses done, {nfail} not completed ({rate:.0f}/s)",
                      file=sys.stderr, flush=True)
    except KeyboardInterrupt:
        for f in futures:
            f.cancel()
        if own:
            for proc in list(getattr(executor, "_processes", {}).values()):
                proc.terminate()
            executor.shutdown(wait=False, cancel_futures=True)
            own = False
        raise
    finally:
        if own:
            executor.shutdown(wait=True)
    return results  # type: ignore[return-value]
