"""Running the engine: one analysis (``run``), many (``run_many``), and the
summary table of a study (``summarize``).

The engine never runs in the Python process (its state is process-wide, and
a deck that crashes or hangs it must cost only that deck). ``run`` calls the
``kavro`` command once.  ``run_many`` keeps ``kavro worker`` processes, each
of which analyses deck after deck (each from a freshly initialised engine
state) in a private folder on a memory file system and hands back the numbers
of the plot file with the status, so that a study costs about what the
analyses cost.
"""
from __future__ import annotations

import atexit
import collections
import fcntl
import concurrent.futures as cf
import os
import re
import select
import selectors
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

import numpy as np
import pandas as pd

from . import plotfile as _pf
from .result import Result, read, report_facts_reader, status_words, summarize, title_from_deck  # summarize: re-exported

__all__ = ["KavroNotFoundError", "Workers", "WorkersClosed", "find_kavro", "run", "run_many", "summarize"]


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


def _stop(p: subprocess.Popen) -> None:
    """Ends a ``kavro`` command: SIGTERM lets it stop its engines and remove
    its working folder and the partial files; its process group (the command
    and its engines) is killed if it has not ended after ten seconds."""
    if p.poll() is None:
        try:
            p.send_signal(signal.SIGTERM)
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except OSError:
                pass
            p.wait()
        except OSError:
            pass


def _execute(kavro: str, input_path: str, outdir: str, timeout: float | None):
    """Runs the command on one input file; returns (status or None, reason).
    The command stops the analysis at the time limit itself (``--timeout``)
    and removes its partial files; an interruption (KeyboardInterrupt) stops
    the command, its engine and its working folder before it is raised."""
    cmd = [kavro, "run", input_path, "--out", outdir]
    limit = None
    if timeout is not None:
        if _has(kavro, "--timeout"):
            cmd += ["--timeout", repr(float(timeout))]
            limit = float(timeout) + 30.0  # the command's own limit comes first
        else:
            limit = float(timeout)
    try:
        p = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             text=True, start_new_session=True)
    except OSError as e:
        return None, f"cannot run {kavro}: {e}"
    try:
        out, err = p.communicate(timeout=limit)
    except subprocess.TimeoutExpired:
        _stop(p)
        p.communicate()
        return None, f"the analysis took longer than {timeout} s and was stopped"
    except BaseException:
        _stop(p)
        raise
    return _status_of(out, err, input_path, p.returncode)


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


_HELP: dict[str, str] = {}


def _has(kavro: str, word: str) -> bool:
    """Whether the usage text of this ``kavro`` command names ``word``."""
    if kavro not in _HELP:
        try:
            cp = subprocess.run([kavro, "--help"], capture_output=True, text=True, timeout=30)
            _HELP[kavro] = cp.stdout
        except (OSError, subprocess.TimeoutExpired):
            _HELP[kavro] = ""
    return word in _HELP[kavro]


def _runs_many_decks(kavro: str) -> bool:
    """Whether this ``kavro`` command runs several decks in one call."""
    return _has(kavro, "DECK...")


def run(deck, out=None, *, name: str | None = None, kavro: str | None = None,
        timeout: float | None = None) -> Result:
    """Runs one analysis and returns its :class:`~kavro.Result`.

    ``deck``: path of an input deck, the deck's text, or an object with a
    ``text()`` method (a ``kavro.deck.Deck``).
    ``out``: folder for STEM.report, STEM.plot and STEM.messages; default
    the deck's folder for a path, a new temporary folder (kept) for a text.
    ``name``: file stem for a deck given as text (default "deck").
    ``kavro``: path of the command (default :func:`find_kavro`).
    ``timeout``: seconds after which the analysis is stopped (its engine
    killed and its partial files removed; the Result then says so).
    The engine's own failures (input errors and so on) are reported in the
    Result's status, errors and status_text, not raised."""
    kavro = kavro or find_kavro()
    text, stem, path = _deck_text(deck)
    if path is not None:
        outdir = os.path.abspath(out) if out is not None else os.path.dirname(os.path.abspath(path))
        os.makedirs(outdir, exist_ok=True)
        status, why = _execute(kavro, path, outdir, timeout)
        return _collect(os.path.join(outdir, stem), text, status, why, None, True)
    if out is not None:
        outdir = os.path.abspath(out)
        os.makedirs(outdir, exist_ok=True)
        return _run_text(kavro, text, name or "deck", outdir, timeout, None, True)
    outdir = tempfile.mkdtemp(prefix="kavro-")
    try:
        r = _run_text(kavro, text, name or "deck", outdir, timeout, None, True)
    except BaseException:
        shutil.rmtree(outdir, ignore_errors=True)
        raise
    if r.status is None:  # stopped or failed: nothing worth keeping
        shutil.rmtree(outdir, ignore_errors=True)
        r.paths = {"report": None, "plot": None, "messages": None}
    return r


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


# Seconds a worker is given beyond an analysis's time limit before it is
# killed from here (it stops the analysis at the limit itself).
_GRACE = 2.0
_OVERDUE = "the analysis ran over its time limit and was stopped; its partial files were removed"


class _WorkerGone(Exception):
    """The ``kavro worker`` process ended (or never started)."""


_ALL_WORKERS: "set[_Worker]" = set()


class _Worker:
    """A ``kavro worker`` process: one deck at a time, each analysed from a
    freshly initialised engine state, in the worker's own process.  Its
    private folder (decks and outputs of runs whose files are not kept) is
    removed by the worker when it ends: at the end of its input (this
    process gone), on SIGTERM, or when an analysis runs over its time limit
    or stops abnormally (the worker then answers and ends: ``ending``).  It
    runs in its own session, so a Ctrl-C meant for Python alone does not
    reach it; this module ends it."""

    def __init__(self, kavro: str):
        self.kavro = kavro
        self.ending = False
        try:
            self.proc = subprocess.Popen([kavro, "worker"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         bufsize=1 << 20, start_new_session=True)
        except OSError as e:
            raise _WorkerGone(f"cannot run {kavro}: {e}") from None
        _ALL_WORKERS.add(self)
        self.dir = None
        self.stems: collections.deque = collections.deque()  # of the decks sent and not answered
        self.since = 0.0  # monotonic time at which the first of them began
        self.overdue = False
        self.pace = 1.0  # seconds between answers, a running mean
        self.fd = self.proc.stdout.fileno()
        try:  # room for many answers: the worker never waits for this process to read
            fcntl.fcntl(self.fd, getattr(fcntl, "F_SETPIPE_SZ", 1031), 1 << 20)
        except OSError:
            pass
        self.buf = bytearray()  # answers read; those before ``pos`` taken
        self.pos = 0
        self.chunk = bytearray(1 << 20)
        self.view = memoryview(self.chunk)
        while (b"\n" not in self.buf and select.select([self.fd], [], [], _GRACE + 30.0)[0]
               and self.fill()):
            pass
        banner, _, rest = bytes(self.buf).partition(b"\n")
        if not banner.startswith(b"kavro worker 2 "):
            self.close(now=True)
            raise _WorkerGone(f"{kavro} worker did not start")
        self.buf[:] = rest
        self.dir = os.fsdecode(banner[len(b"kavro worker 2 "):])
        self.serial = 0

    def fileno(self) -> int:
        return self.proc.stdout.fileno()

    def send(self, inp: str, stem: str, timeout, deck: bytes, keep: bool, flush: bool = True) -> None:
        """Asks for the analysis of ``deck`` (written to ``inp`` by the
        worker), outputs STEM.report, .plot, .messages; unless ``keep``, the
        worker removes the four files of a run that ended normally.  With
        ``flush`` False the request waits in this process's buffer for the
        next flush (several requests, one write)."""
        if "\t" in inp or "\n" in inp or "\t" in stem or "\n" in stem:
            raise ValueError("a file name holds a tab or a line break")
        line = (f"RUN\t{float(timeout) if timeout else 0}\t{'-' if keep else 'r'}\t{inp}\t{stem}.report\t"
                f"{stem}.plot\t{stem}.messages\t{len(deck)}\n")
        try:
            self.proc.stdin.write(os.fsencode(line) + deck)
            if flush:
                self.proc.stdin.flush()
        except OSError:
            raise _WorkerGone(self._death()) from None
        if not self.stems:
            self.since = time.monotonic()
        self.stems.append(stem)

    def flush(self) -> None:
        try:
            self.proc.stdin.flush()
        except OSError:
            raise _WorkerGone(self._death()) from None

    def deadline(self, timeout) -> float | None:
        """When the deck being analysed is overdue: its time limit and a few
        seconds more (the worker stops an analysis at its limit itself; this
        is for a worker that cannot, a stopped process for one)."""
        if not timeout or not self.stems:
            return None
        return self.since + float(timeout) + _GRACE

    def stop_overdue(self) -> None:
        """Kills a worker whose analysis is overdue and removes the deck's
        partial files; its answer then says it ran over its time limit."""
        self.overdue = True
        try:
            self.proc.kill()
        except OSError:
            pass
        self.proc.wait()
        if self.stems:
            for ext in (".report", ".plot", ".messages"):
                try:
                    os.unlink(self.stems[0] + ext)
                except OSError:
                    pass

    def fill(self) -> bool:
        """Reads what the worker has written (at least a byte: blocks until
        there is some); False at its end."""
        if self.pos:  # the answers taken leave the buffer
            del self.buf[:self.pos]
            self.pos = 0
        while True:
            try:
                n = os.readv(self.fd, [self.chunk])
            except InterruptedError:
                continue
            except OSError:
                return False
            self.buf += self.view[:n]
            return n > 0

    def take(self):
        """The next answer when it is all read, else None: (status, plot
        numbers, "", clean, removed) or (None, b"", reason, False, False);
        clean: no error block in the message file; removed: the worker
        removed the run's files.  After an answer that the analysis did not
        end (time limit, abnormal stop) the worker is ``ending``: requests
        sent after it were not read."""
        buf, pos = self.buf, self.pos
        nl = buf.find(b"\n", pos)
        if nl < 0:
            return None
        if buf.startswith(b"S ", pos):
            f = buf[pos:nl].split()
            if len(f) == 5 and f[2].isdigit():
                end = nl + 1 + int(f[2])
                if len(buf) < end:
                    return None
                blob = bytes(buf[nl + 1:end])
                self.pos = end
                self._answered()
                return int(f[1]), blob, "", f[3] == b"1", f[4] == b"1"
        elif buf.startswith(b"F ", pos) or buf.startswith(b"X ", pos):
            self.ending = buf[pos] == ord("X")
            why = bytes(buf[pos + 2:nl]).decode("utf-8", "replace").strip()
            self.pos = nl + 1
            self._answered()
            return None, b"", why, False, False
        self.ending = True
        self._answered()
        return None, b"", "the kavro worker gave an answer out of its protocol", False, False

    def _answered(self) -> None:
        if self.stems:
            self.stems.popleft()
        now = time.monotonic()
        self.pace += 0.2 * (now - self.since - self.pace)
        self.since = now

    def nap(self) -> float:
        """Seconds this process may leave the worker alone: while it has
        short decks in hand, the time of a few of them, so that their
        answers are read at one wake-up rather than one each (the worker
        does not wait meanwhile: its pipe holds them, and decks remain)."""
        if len(self.stems) < 4 or self.pace > 0.002:
            return 0.0
        return self.pace * (len(self.stems) - 3)

    def receive(self, timeout=None):
        """The next answer (see take), waiting for it (with ``timeout``, the
        time limit per deck: see deadline)."""
        while True:
            a = self.take()
            if a is not None:
                return a
            nap = self.nap()
            if nap > 0:
                time.sleep(nap)
            end = self.deadline(timeout)
            if end is not None and not select.select([self.fd], [], [], max(0.0, end - time.monotonic()))[0]:
                self.stop_overdue()
            if not self.fill():
                raise _WorkerGone(self._death())

    def _death(self) -> str:
        """Why the worker ended without answering (its exit, waited for)."""
        if self.overdue:
            return _OVERDUE
        try:
            code = self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            return "the kavro worker stopped answering"
        if code < 0:
            try:
                name = signal.strsignal(-code) or f"signal {-code}"
            except ValueError:
                name = f"signal {-code}"
            return f"the engine stopped abnormally (signal {name})"
        return f"the kavro worker ended (exit status {code})"

    def close(self, now: bool = False) -> None:
        """Ends the worker: at once (SIGTERM: the analysis in progress is
        stopped and its partial files removed) or after the end of its
        input; removes its private folder if the worker could not."""
        _ALL_WORKERS.discard(self)
        p = self.proc
        try:
            if now and p.poll() is None:
                p.send_signal(signal.SIGTERM)
            p.stdin.close()
        except OSError:
            pass
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except OSError:
                pass
            p.wait()
        p.stdout.close()
        if self.dir and os.path.isdir(self.dir):  # a worker killed outright
            shutil.rmtree(self.dir, ignore_errors=True)


@atexit.register
def _close_workers():
    for w in list(_ALL_WORKERS):
        w.close(now=True)


def _deck_files(w: _Worker, k: int, text: str, name: str, out: str | None):
    """The files of a run: (input path, file stem, keep).  A run whose files
    are not kept gets short names in the worker's folder (a deck name of any
    length then fits the engine's 256-character file names)."""
    if out is None:
        w.serial += 1
        stem = os.path.join(w.dir, f"d{w.serial}")
        return stem + ".inp", stem, False
    d = os.path.join(out, name)
    os.makedirs(d, exist_ok=True)
    stem = os.path.join(d, name)
    return stem + ".inp", stem, True


def _send(w: _Worker, k: int, text: str, name: str, out, timeout, flush: bool = True):
    inp, stem, keep = _deck_files(w, k, text, name, out)
    w.send(inp, stem, timeout, text.encode("latin-1"), keep, flush)
    return stem, keep


def _send_ahead(w: _Worker, todo, sent, out, timeout, fail) -> bool:
    """Sends a worker the decks of ``todo`` it may take (see _may_send_ahead),
    several in one write, each appended to ``sent`` as (item, stem, keep); a
    deck that cannot be sent is given to ``fail(item, reason)``.  False when
    the worker is gone with nothing in hand (the deck it was sent failed: the
    caller replaces the worker); when it is gone holding decks, the deck not
    sent goes back to ``todo`` (their answers tell what it did)."""
    while todo and _may_send_ahead(sent, todo[0][1]):
        item = todo.popleft()
        k, text, name, _ = item
        try:
            stem, keep = _send(w, k, text, name, out, timeout, flush=not sent)
        except _WorkerGone as e:
            if not sent:
                fail(item, str(e))
                return False
            todo.appendleft(item)
            break
        except (OSError, ValueError) as e:
            fail(item, f"{type(e).__name__}: {e}")
            continue
        sent.append((item, stem, keep))
    try:
        w.flush()
    except _WorkerGone:
        pass  # (the answers tell what the worker did)
    return True


def _may_send_ahead(sent, text: str) -> bool:
    """Whether a deck may be sent to a worker that holds the decks ``sent``
    ((item, stem, keep)): always to an idle one; behind others while at most
    _AHEAD_DECKS are in flight and the decks behind the one being analysed,
    this one included, fit in _AHEAD_BYTES."""
    if not sent:
        return True
    if len(sent) >= _AHEAD_DECKS:
        return False
    behind = len(text)
    for k in range(1, len(sent)):
        behind += len(sent[k][0][1])
    return behind <= _AHEAD_BYTES


def _compact(answer, keep: bool) -> bool:
    """Whether the worker's answer is a normal end whose numbers stand for
    the plot file (no error block; the files kept or already removed)."""
    status, blob, _, clean, removed = answer
    return status == 0 and clean and (keep or removed) and _pf.numbers_whole(blob)


def _numbers_result(blob: bytes, stem: str, text: str, name: str, params, keep: bool) -> Result:
    """The Result of a normal end from the worker's numbers, its tables
    built when first asked for (a study of thousands of runs pays for the
    tables it reads).  The report's facts (ground, layers, LRFD names,
    thrusts) are read when first asked for too, from the kept report; a
    study whose files are not kept has the plot file's numbers only."""
    paths = ({"report": stem + ".report", "plot": stem + ".plot", "messages": stem + ".messages"} if keep
             else {"report": None, "plot": None, "messages": None})
    facts = report_facts_reader(paths["report"]) if keep else None
    return Result.titled_by(text, 0, _NORMAL, paths=paths, plot=_pf.PlotNumbers(blob, stem + ".plot"),
                            params=params, name=name, facts=facts)


_NORMAL = status_words(0)


def _finish(answer, stem: str, text: str, name: str, params, keep: bool) -> Result:
    """The Result of a run from the worker's answer (status, numbers, reason,
    clean, removed); removes the files of a run that are not kept.  Never
    raises."""
    if _compact(answer, keep):
        return _numbers_result(answer[1], stem, text, name, params, keep)
    status, blob, why, clean, removed = answer
    try:
        r = None
        if status == 0 and blob and clean:
            plot = _pf.parse_plot_numbers(blob, stem + ".plot")
            paths = {"report": stem + ".report", "plot": stem + ".plot", "messages": stem + ".messages"}
            facts = report_facts_reader(paths["report"]) if keep else None
            r = Result(0, status_words(0), paths=paths, plot=plot, title=title_from_deck(text), params=params,
                       facts=facts)
        if r is None:
            r = _collect(stem, text, status, why, params, keep)
    except Exception as e:  # a damaged file: record it, never stop a study
        r = Result.failed(f"{type(e).__name__}: {e}", params=params)
        r.title = title_from_deck(text)
    r.name = name
    if not keep:
        r.paths = {"report": None, "plot": None, "messages": None}
        for ext in (() if removed else (".inp", ".report", ".plot", ".messages")):
            try:
                os.unlink(stem + ext)
            except OSError:
                pass
    return r


_LOCAL = threading.local()
# Decks are sent to a worker while it still analyses the one before, up to
# _AHEAD_DECKS in flight and _AHEAD_BYTES of decks behind the one being
# analysed (a pipe holds 64 KiB: more would wait, and then neither side could
# be sure not to block the other); several go in one write, so that a study
# of small decks costs a write and a wake-up per few decks, not per deck.
_AHEAD_BYTES = 32768
_AHEAD_DECKS = 16


def _run_items(kavro: str, items, out: str | None, timeout):
    """Task of an executor (a Dask cluster's workers, for example): analyses
    ``items`` ((index, text, name, params)) with the ``kavro worker`` of the
    calling thread, started at its first task and kept for the next ones;
    the next deck is sent while the worker analyses one.  Returns [(index,
    answer)]: a normal end as the compact (numbers blob, file stem, keep),
    for the caller to build its Result from (see _numbers_result), anything
    else as its Result.  A worker that ends costs the deck it held; the
    decks sent behind it go to a new one."""
    done = []
    todo = collections.deque(items)
    sent: collections.deque = collections.deque()  # (item, stem, keep), in the order sent

    def fail(item, why: str) -> None:
        k, _, name, params = item
        r = Result.failed(why, params=params)
        r.name, r.index = name, k
        done.append((k, r))

    def drop_worker() -> None:
        w = getattr(_LOCAL, "worker", None)
        if w is not None:
            w.close(now=True)
        _LOCAL.worker = None

    while todo or sent:
        w = getattr(_LOCAL, "worker", None)
        if not sent and (w is None or w.kavro != kavro or w.proc.poll() is not None):
            drop_worker()
            try:
                w = _LOCAL.worker = _Worker(kavro)
            except _WorkerGone as e:
                fail(todo.popleft(), str(e))
                continue
        if len(sent) <= _AHEAD_DECKS // 2 and not _send_ahead(w, todo, sent, out, timeout, fail):
            drop_worker()
        if not sent:
            continue
        try:
            answer = w.receive(timeout)
        except _WorkerGone as e:  # the deck it held is charged; those behind it never started
            drop_worker()
            fail(sent.popleft()[0], str(e))
            todo.extendleft(reversed([x[0] for x in sent]))
            sent.clear()
            continue
        (k, text, name, params), stem, keep = sent.popleft()
        if w.ending:  # the worker ends with this deck; those behind it never started
            drop_worker()
            todo.extendleft(reversed([x[0] for x in sent]))
            sent.clear()
        if _compact(answer, keep):
            done.append((k, (answer[1], stem, keep)))
        else:
            r = _finish(answer, stem, text, name, params, keep)
            r.index = k
            done.append((k, r))
    return done


_PACK = struct.Struct("<qIIB")  # index, stem bytes, blob bytes, keep


def _run_packed(kavro: str, items, out: str | None, timeout):
    """_run_items for a distributed executor: the normal ends packed into
    one bytes object (index, stem, numbers of each; what travels back is
    the plot files' numbers, not pickled tables), the rest as Results:
    (packed, [(index, Result)])."""
    parts, others = [], []
    for k, a in _run_items(kavro, items, out, timeout):
        if isinstance(a, Result):
            others.append((k, a))
            continue
        blob, stem, keep = a
        st = os.fsencode(stem)
        parts += [_PACK.pack(k, len(st), len(blob), keep), st, blob]
    return b"".join(parts), others


def _unpack(packed: bytes):
    """(index, numbers blob, stem, keep) of each run packed by _run_packed."""
    at, end = 0, len(packed)
    view = memoryview(packed)
    while at < end:
        k, ns, nb, keep = _PACK.unpack_from(packed, at)
        at += _PACK.size
        stem = os.fsdecode(bytes(view[at:at + ns]))
        blob = bytes(view[at + ns:at + ns + nb])
        at += ns + nb
        yield k, blob, stem, bool(keep)


class WorkersClosed(RuntimeError):
    """The :class:`Workers` of a run_many call were closed while it ran."""


class Workers:
    """A set of ``kavro worker`` processes kept from one ``run_many`` call to
    the next (``run_many(..., pool=W)``), at most ``size`` of them idle, all
    ended by :meth:`close`: a long-lived caller (a server's studies) keeps one
    set rather than starting workers per call.  ``close`` may be called from
    any thread: the analyses in progress stop at once (their partial files
    removed) and the run_many calls that use the set raise WorkersClosed."""

    def __init__(self, size: int | None = None):
        self.size = max(1, size or os.cpu_count() or 1)
        self._idle: list[_Worker] = []
        self._busy: set[_Worker] = set()
        self._lock = threading.Lock()
        self.closed = False

    def take(self, kavro: str) -> "_Worker":
        """An idle worker of this command that is still alive, else a new one."""
        with self._lock:
            if self.closed:
                raise WorkersClosed("the workers were closed")
            while self._idle:
                w = self._idle.pop()
                if w.kavro == kavro and w.proc.poll() is None and not w.ending:
                    self._busy.add(w)
                    return w
                w.close(now=True)
        w = _Worker(kavro)
        with self._lock:
            self._busy.add(w)
            if not self.closed:
                return w
        self.give(w, False)
        raise WorkersClosed("the workers were closed")

    def give(self, w: "_Worker", healthy: bool) -> None:
        """Takes back a worker: kept when ``healthy`` (nothing in hand) and
        there is room, else ended."""
        with self._lock:
            self._busy.discard(w)
            keep = healthy and not self.closed and len(self._idle) < self.size and w.proc.poll() is None
            if keep:
                self._idle.append(w)
        if not keep:
            w.close(now=True)

    def idle(self) -> int:
        """Workers kept idle now."""
        with self._lock:
            return len(self._idle)

    def pids(self) -> list[int]:
        """Process ids of the set's workers, idle and busy."""
        with self._lock:
            return [w.proc.pid for w in (*self._idle, *self._busy)]

    def close(self) -> None:
        """Ends every worker: the idle ones, and those in use by SIGTERM (each
        stops its analysis, removes its partial files and its folder)."""
        with self._lock:
            self.closed = True
            idle, self._idle = self._idle, []
            busy = list(self._busy)
        for w in busy:
            try:
                w.proc.send_signal(signal.SIGTERM)
            except OSError:
                pass
        for w in idle:
            w.close(now=True)


def _run_local(kavro: str, items, nworkers: int, out: str | None, timeout, report,
               pool: Workers | None = None) -> None:
    """Analyses ``items`` on ``nworkers`` ``kavro worker`` processes driven
    from this process; calls ``report(index, Result)`` as each ends.  Each
    worker is sent its next deck while it analyses one (a small deck: see
    _AHEAD_BYTES), so that it never waits for this process.  A worker that
    ends costs the deck it held; the deck sent behind it goes to another.
    Any exception (KeyboardInterrupt included) stops the workers at once
    before it goes on: no worker and no private folder remains."""
    workers: list[_Worker] = []
    sel = selectors.DefaultSelector()
    busy: dict[_Worker, collections.deque] = {}  # (item, stem, keep) sent to each, in order
    todo = collections.deque(items)
    clean = False

    def start() -> _Worker:
        w = pool.take(kavro) if pool is not None else _Worker(kavro)
        workers.append(w)
        sel.register(w.proc.stdout, selectors.EVENT_READ, w)
        busy[w] = collections.deque()
        return w

    def replace(w: _Worker) -> _Worker:
        sel.unregister(w.proc.stdout)
        workers.remove(w)
        todo.extendleft(reversed([x[0] for x in busy.pop(w)]))  # never started
        if pool is not None:
            pool.give(w, False)
        else:
            w.close(now=True)
        return start()

    def fail(item, why: str) -> None:
        k, _, name, params = item
        r = Result.failed(why, params=params)
        r.name = name
        report(k, r)

    def feed(w: _Worker) -> None:
        while len(busy[w]) <= _AHEAD_DECKS // 2 and not _send_ahead(w, todo, busy[w], out, timeout, fail):
            w = replace(w)

    try:
        for _ in range(max(1, min(nworkers, len(items)))):
            feed(start())
        while any(busy.values()):
            if pool is not None and pool.closed:
                raise WorkersClosed("the workers were closed")
            nap = min(w.nap() for w in workers)
            if nap > 0:
                time.sleep(nap)
            ends = [e for e in (w.deadline(timeout) for w in workers) if e is not None]
            events = sel.select(None if not ends else max(0.0, min(ends) - time.monotonic()))
            if not events:
                for w in workers:
                    end = w.deadline(timeout)
                    if end is not None and end <= time.monotonic():
                        w.stop_overdue()
                        events.append((sel.get_key(w.proc.stdout), None))
            for key, _ in events:
                w = key.data
                alive = w.fill()
                while busy[w]:
                    answer = w.take()
                    if answer is None:
                        if alive:
                            break
                        answer = (None, b"", w._death(), False, False)  # the deck it held is reported
                        w.ending = True
                    (k, text, name, params), stem, keep = busy[w].popleft()
                    if w.ending:  # (a time limit or an abnormal stop ends the worker)
                        w = replace(w)
                    report(k, _finish(answer, stem, text, name, params, keep))
                if not alive and w in busy and not busy[w]:
                    w = replace(w)
                feed(w)
        clean = True
    finally:
        sel.close()
        for w in workers:
            if pool is not None:
                pool.give(w, clean and not w.ending)
            else:
                w.close(now=not clean)


def _submit(executor: cf.Executor, fn, *args) -> cf.Future:
    """``executor.submit(fn, *args)``; on a Dask client's executor as an
    impure task (no hashing of the decks for a task key).  A small function
    of its own: a Dask client reads the source of the function that submits
    each task (to show it on its dashboard), which for run_many cost more
    than a task's analyses."""
    if "pure" in getattr(type(executor), "_allowed_kwargs", ()):
        return executor.submit(fn, *args, pure=False)
    return executor.submit(fn, *args)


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
             chunksize: int | None = None, progress: bool | None = None,
             pool: Workers | None = None) -> list[Result]:
    """Runs many analyses and returns their Results in input order.

    Each worker is a ``kavro worker`` process that analyses one deck after
    another (each from a freshly initialised engine state, so the outputs
    equal those of ``kavro run``) in a private folder; it hands the plot
    file's numbers back with the status, so that the files are not read
    again.  A worker that crashes costs only its deck (recorded as failed)
    and is replaced; an analysis that runs over ``timeout`` is stopped (its
    partial files removed) and its worker replaced.

    ``decks``: iterable of decks (objects with a ``text()`` method, deck
    texts or paths), or of ``(params, deck)`` pairs where ``params`` is a dict
    of study parameters attached to that run (``Result.params``, columns of
    :func:`summarize`).
    ``workers``: worker processes driven from this process (default one per
    core).
    ``executor``: any ``concurrent.futures.Executor`` to run on instead, for
    example ``dask.distributed.Client(...).get_executor()``; it is not shut
    down.  Each of its worker threads keeps one ``kavro worker`` for the
    tasks it runs.  The ``kavro`` command must exist at the same path on its
    workers.
    ``params``: a list of dicts, one per deck (merged over pair parameters).
    ``out``: keep every run's files in ``out/NAME/`` (NAME: the deck file's
    stem or ``run00001``...); by default each run's folder is removed once
    read and the Results hold the tables only (paths are None).
    ``timeout``: seconds per analysis; a deck over it is stopped and
    recorded as failed.  ``chunksize``: analyses per executor task
    (default: the decks shared out in two tasks per worker, at most 1,000
    analyses a task; a task costs an executor more than many analyses).
    ``progress``: a count on stderr every two seconds (default: when there
    are 100 or more decks).
    ``pool``: a :class:`Workers` set whose workers this call uses and hands
    back (instead of starting its own and ending them); at most its size at
    a time unless ``workers`` says otherwise.  Closing it stops the call,
    which raises WorkersClosed.

    A run that fails (an engine error, a crash, an unreadable file) is
    recorded in its Result (status, status_text, errors) and never stops the
    others.  Ctrl-C (or any exception) stops the workers and their analyses at
    once, removes their private folders and the partial files of the decks
    they were analysing, and is raised as KeyboardInterrupt."""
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
    nworkers = (workers or getattr(executor, "_max_workers", None) or (pool.size if pool is not None else None)
                or os.cpu_count() or 1)
    show = progress if progress is not None else n >= 100
    t0 = last = time.monotonic()
    ndone = nfail = 0

    def report(k: int, r: Result) -> None:
        nonlocal ndone, nfail, last
        r.index = k
        results[k] = r
        ndone += 1
        nfail += not r.ok
        now = time.monotonic()
        if show and (now - last >= 2.0 or ndone == n):
            last = now
            rate = ndone / max(now - t0, 1e-9)
            print(f"kavro: {ndone}/{n} analyses done, {nfail} not completed ({rate:.0f}/s)",
                  file=sys.stderr, flush=True)

    worker_mode = _has(kavro, "kavro worker")
    if pool is not None and not (executor is None and worker_mode):
        raise ValueError("pool= needs a kavro command with worker processes and no executor")
    if executor is None and worker_mode:
        _run_local(kavro, items, nworkers, out, timeout, report, pool)
        return results  # type: ignore[return-value]

    # An executor's tasks (or, for a command without worker processes, the
    # tasks of a local process pool).
    own = executor is None
    by_index = {item[0]: item for item in items}
    if chunksize is None:
        # Two tasks per worker: a Dask task costs its worker and the client
        # some milliseconds (more than many analyses); at most 1,000 analyses
        # a task, so that a long study still shares its work out.
        chunksize = max(1, min(1000, -(-n // (nworkers * 2))))
    chunks = [items[i:i + chunksize] for i in range(0, n, chunksize)]
    if own:
        executor = cf.ProcessPoolExecutor(max_workers=nworkers, initializer=_ignore_sigint)
    futures = []
    try:
        # (appended one by one: a Ctrl-C while the tasks are being submitted
        # cancels those already submitted)
        if worker_mode:
            # the tasks get what the worker needs (no study parameters) and
            # hand back compact numbers; the Results are built here
            for c in chunks:
                futures.append(_submit(executor, _run_packed, kavro, [(k, t, name, None) for k, t, name, _ in c],
                                       out, timeout))
        else:
            many = _runs_many_decks(kavro)
            for c in chunks:
                futures.append(_submit(executor, _run_chunk, kavro, c, out, timeout, many))
        for fut in cf.as_completed(futures):
            try:
                pairs = fut.result()
            except Exception as e:  # the task itself died (a lost worker)
                idx = next(i for i, f in enumerate(futures) if f is fut)
                pairs = []
                for k, _, name, p in chunks[idx]:
                    r = Result.failed(f"{type(e).__name__}: {e}", params=p)
                    r.name = name
                    pairs.append((k, r))
            if worker_mode and not isinstance(pairs, list):
                packed, pairs = pairs
                for k, blob, stem, keep in _unpack(packed):
                    _, text, name, p = by_index[k]
                    report(k, _numbers_result(blob, stem, text, name, p, keep))
            for k, r in pairs:
                p = by_index[k][3]
                if p:
                    r.params = dict(p)
                report(k, r)
    except KeyboardInterrupt:
        for f in futures:
            f.cancel()
        if own:
            executor.shutdown(wait=False, cancel_futures=True)
            for proc in list((getattr(executor, "_processes", None) or {}).values()):
                proc.terminate()
            own = False
        raise
    finally:
        if own:
            executor.shutdown(wait=True)
    return results  # type: ignore[return-value]
