"""The web application: the HTTP API and the page's files.

Every path the server writes to is its own: a working folder made when the
application starts (``ServerConfig.workdir``, default a new temporary
folder), with one sub-folder per request named by the server, removed once
the answer is built.  Nothing in a request names a file.
"""
from __future__ import annotations

import asyncio
import collections
import dataclasses
import json
import math
import os
import re
import shutil
import signal
import tempfile
import time
import uuid
from concurrent.futures import ThreadPoolExecutor
from contextlib import asynccontextmanager
from pathlib import Path
from typing import Any

import numpy as np
from fastapi import FastAPI, Request
from fastapi.responses import FileResponse, JSONResponse
from fastapi.staticfiles import StaticFiles

from ..result import _QUANTITY, Result, read, status_words, title_from_deck
from ..runner import find_kavro

STATIC = Path(__file__).resolve().parent / "static"
EXAMPLES = Path(__file__).resolve().parents[3] / "examples"

_LINE_RE = re.compile(r"\bline (\d+)\b")
_STATUS_RE = re.compile(r"\(status (-?\d+)\)")
# Request keys that would name a file or folder: the server chooses every path itself.
_PATH_KEYS = {"path", "file", "filename", "name", "out", "output", "dir", "folder", "workdir", "input", "kavro"}


@dataclasses.dataclass
class ServerConfig:
    """kavro: path of the command (default: found as ``kavro.run`` finds it).
    workdir: the server's working folder (default: a new temporary folder,
    removed when the application stops).  jobs: engine processes at a time
    (default one per core).  timeout: seconds an analysis may take before
    it is stopped.  max_body: largest request body, bytes.  max_work: the
    largest amount of work (pile increments times solutions) a deck may ask
    for.  max_waiting: requests that may wait for an engine at once.
    allowed_hosts: the Host header values answered (None: any); a server on
    the loopback address answers only its own names, so that a web page
    elsewhere cannot reach it through a name that resolves to 127.0.0.1.
    header_timeout, body_timeout: seconds a connection may take to send a
    request's headers (counted from its opening or from the previous
    answer) and then its body before it is closed.  max_connections: open
    connections at most (default: 256, or a quarter of the descriptor limit
    when that is lower); beyond it the one that has waited longest without
    sending a whole request is closed."""

    kavro: str | None = None
    workdir: str | None = None
    jobs: int | None = None
    timeout: float = 60.0
    check_timeout: float = 20.0
    max_body: int = 4 * 1024 * 1024
    max_work: int = 2_000_000
    max_waiting: int = 1000
    max_study_runs: int = 100
    allowed_hosts: list[str] | None = None
    header_timeout: float = 10.0
    body_timeout: float = 30.0
    max_connections: int | None = None


class RequestError(Exception):
    def __init__(self, status: int, detail: str):
        super().__init__(detail)
        self.status, self.detail = status, detail


# ---------------------------------------------------------------- JSON helpers


def _num(v):
    if v is None:
        return None
    f = float(v)
    return f if math.isfinite(f) else None


def _cols(df) -> dict | None:
    """A DataFrame as {column: [values]} with NaN as null."""
    if df is None:
        return None
    return {str(c): [_num(x) if isinstance(x, (int, float, np.number)) else x for x in df[c].tolist()]
            for c in df.columns}


def _line_of(text: str, deck: str | None = None) -> int | None:
    """The deck line an engine message names ("... on line 33 ..."); failing
    that, the line of the deck the message quotes (e.g. an unrecognised
    keyword), when it occurs in the deck once."""
    m = _LINE_RE.search(text or "")
    if m:
        return int(m.group(1))
    if deck:
        lines = [l.strip() for l in deck.splitlines()]
        for q in (text or "").splitlines():
            q = q.strip()
            if len(q) >= 4 and not q.startswith("*") and lines.count(q) == 1:
                return lines.index(q) + 1
    return None


def to_json(obj):
    """Deck objects as plain JSON: dataclasses become {"type": class, field: value}."""
    if dataclasses.is_dataclass(obj) and not isinstance(obj, type):
        d = {"type": type(obj).__name__}
        for f in dataclasses.fields(obj):
            if f.name == "params":
                continue
            d[f.name] = to_json(getattr(obj, f.name))
        return d
    if isinstance(obj, (list, tuple)):
        return [to_json(x) for x in obj]
    if isinstance(obj, float) and not math.isfinite(obj):
        return None
    return obj


def from_json(data, kd):
    """The inverse of :func:`to_json` (classes looked up in kavro.deck only)."""
    if isinstance(data, dict):
        name = data.get("type")
        cls = getattr(kd, name, None) if isinstance(name, str) else None
        if cls is None or not dataclasses.is_dataclass(cls):
            raise RequestError(400, f"unknown deck item type {name!r}")
        names = {f.name for f in dataclasses.fields(cls)}
        kwargs = {k: from_json(v, kd) for k, v in data.items() if k != "type" and k in names}
        try:
            return cls(**kwargs)
        except TypeError as e:
            raise RequestError(400, f"{name}: {e}") from None
    if isinstance(data, list):
        return [from_json(x, kd) for x in data]
    return data


def deck_geometry(deck) -> dict:
    """What the profile drawing needs: sections (type, top, bottom, width),
    layers (top, bottom, model), head loads and the depth unit of the deck
    (ft, m or L: the unit of the result depths as well)."""
    units = deck.options.units
    sections, top = [], 0.0
    for s in deck.sections:
        length = float(getattr(s, "length", 0.0) or 0.0)
        width = getattr(s, "diameter", None) or getattr(s, "width", None)
        shape = getattr(s, "shape", None)
        if width is None and shape is not None and not isinstance(shape, str):
            width = (getattr(shape, "diameter_top", None) or getattr(shape, "width_top", None)
                     or getattr(shape, "flange_width", None) or getattr(shape, "depth", None))
        sections.append({"type": type(s).__name__, "top": top, "bottom": top + length,
                         "width": _num(width) if isinstance(width, (int, float)) else None})
        top += length
    layers = [{"top": _num(L.top), "bottom": _num(L.bottom), "model": type(L.at_top).__name__}
              for L in deck.soil_layers]
    loads = []
    if deck.loading is not None:
        loads = [{"condition": c.condition, "value1": c.value1, "value2": c.value2, "axial": c.axial_thrust}
                 for c in deck.loading.cases]
    depth_unit = {"USCS": "ft", "SI": "m"}.get(units, "L")
    return {"units": units, "depth_unit": depth_unit, "sections": sections, "layers": layers, "loads": loads}


def estimate_work(deck) -> int:
    """Pile increments times the solutions a deck asks for (load cases, LRFD
    combinations, push-over, stiffness and buckling steps, length series)."""
    o = deck.options
    n = o.increments if isinstance(o.increments, int) else 100
    cases = len(deck.loading.cases) if deck.loading else 0
    solves = max(cases, len(deck.lrfd_combinations or []))
    if deck.loading:
        solves += 30 * sum(1 for c in deck.loading.cases if c.deflection_vs_length)
    if deck.pushover is not None:
        solves += deck.pushover.points * (2 if deck.pushover.head_fixity == 2 else 1)
    if deck.stiffness is not None:
        solves += 4 * deck.stiffness.points
    if deck.buckling is not None:
        solves += deck.buckling.loads
    return n * max(solves, 1) * max(o.max_iterations if isinstance(o.max_iterations, int) else 100, 1) // 100


def _parse_deck(text: str):
    from .. import deck as kd
    try:
        return kd.parse(text, "deck")
    except Exception:  # noqa: BLE001 - the engine names what is wrong
        return None


# ---------------------------------------------------------------- results


def _column_units(r: Result) -> dict:
    """The unit of every result column the answer holds (head_shear: lb, ...)."""
    u = r.unit_labels
    return {c: u[q] for c, q in _QUANTITY.items() if q in u}


def result_json(r: Result, text: str | None = None) -> dict:
    """A Result as JSON, in the units the report prints (the Result's own:
    depths in ft for US customary decks) and with the Result's names."""
    summary = []
    names = {c.number: c.name for c in r.cases}
    for row in r.summary_rows():
        row = {k: _num(v) if k != "case" else int(v) for k, v in row.items()}
        row["name"] = names.get(row["case"])
        summary.append(row)
    cases = []
    for c in r.cases:
        cases.append({"number": c.number, "name": c.name, "label": c.label,
                      "head": {k: _num(v) for k, v in c.head._asdict().items()} if c.head else None,
                      "profile": _cols(c.profile), "length_series": _cols(c.length_series),
                      "moment_capacity": [{"section": s, "top": _num(t), "bottom": _num(b), "capacity": _num(m)}
                                          for s, t, b, m in r.nominal_moment_capacity(c.number)]})
    sections = [{"section": s.section, "thrust_number": s.thrust_number, "thrust": _num(s.thrust),
                 "moment_capacity": _num(s.moment_capacity), "kind": s.kind, "curve": _cols(s.curve)}
                for s in r.sections]
    py = [{"number": p.number, "depth": _num(p.depth), "model": p.model, "points": _cols(p.points)}
          for p in r.py_curves]
    buck = None
    if r.buckling is not None:
        b = r.buckling
        buck = {"capacity": _num(b.capacity), "a": _num(b.a), "b": _num(b.b), "trials": _cols(b.trials)}
    return {
        "status": r.status, "status_text": r.status_text, "ok": r.ok, "title": r.title, "units": r.units,
        "unit_labels": r.unit_labels, "column_units": _column_units(r), "complete": r.complete,
        "errors": [{"code": e.code, "text": e.text, "line": _line_of(e.text, text)} for e in r.errors],
        "warnings": [{"code": w.code, "text": w.text, "count": w.count} for w in r.warnings],
        "summary": summary, "cases": cases, "sections": sections, "py_curves": py,
        "stiffness": _cols(r.stiffness), "pushover": _cols(r.pushover), "buckling": buck,
        "ground_depth": _num(r.ground_depth),
        "soil_layers": [{"layer": int(L.layer), "description": L.description, "top": _num(L.top),
                         "bottom": _num(L.bottom)} for L in r.soil_layers.itertuples()],
        "pile_sections": _cols(r.pile_sections), "lrfd": _cols(r.lrfd),
    }


# ---------------------------------------------------------------- engine pool

_STOPPING = "the server is stopping; the request was not carried out"
_LOCK_NAME = ".kavro-serve.lock"


def _sweep_stale_workdirs(parent: str) -> None:
    """Removes the working folders that servers killed outright (SIGKILL, a
    power loss) left in PARENT: those whose lock no process holds any more."""
    import fcntl
    try:
        names = os.listdir(parent)
    except OSError:
        return
    for name in names:
        if not name.startswith("kavro-serve-"):
            continue
        folder = os.path.join(parent, name)
        try:
            fd = os.open(os.path.join(folder, _LOCK_NAME), os.O_RDWR | os.O_CLOEXEC | os.O_NOFOLLOW)
        except OSError:
            continue  # not a server's folder, or not ours
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            os.close(fd)
            continue  # its server is running
        try:
            if os.stat(folder).st_uid == os.getuid():
                shutil.rmtree(folder, ignore_errors=True)
        finally:
            os.close(fd)


def make_workdir() -> tuple[str, int]:
    """A new working folder for a server in the system's temporary folder,
    with a lock held as long as this process lives (its descriptor: keep it
    open), so that the next server to start removes it if this one is killed
    before it can; stale folders of dead servers are removed first.
    Returns (folder, lock descriptor)."""
    import fcntl
    parent = tempfile.gettempdir()
    _sweep_stale_workdirs(parent)
    folder = tempfile.mkdtemp(prefix="kavro-serve-", dir=parent)
    fd = os.open(os.path.join(folder, _LOCK_NAME), os.O_RDWR | os.O_CREAT | os.O_CLOEXEC, 0o600)
    fcntl.flock(fd, fcntl.LOCK_EX)
    return folder, fd


class Engine:
    """Runs the ``kavro`` command, ``jobs`` processes at a time; callers beyond
    that wait in turn (first come, first served).  A server's studies share
    one set of ``kavro worker`` processes.  :meth:`stop` (on SIGINT or
    SIGTERM) answers the waiting requests 503 and kills the running
    analyses; the requests they belong to are answered 503 as well."""

    def __init__(self, cfg: ServerConfig):
        from ..runner import Workers
        self.cfg = cfg
        self.kavro = cfg.kavro or find_kavro()
        self.jobs = max(1, cfg.jobs or os.cpu_count() or 1)
        self.own_workdir = cfg.workdir is None
        self.lock_fd = None
        if cfg.workdir is None:
            folder, self.lock_fd = make_workdir()
        else:
            folder = cfg.workdir
        self.workdir = Path(folder).resolve()
        self.workdir.mkdir(parents=True, exist_ok=True)
        self.running = 0
        self.queue: collections.deque = collections.deque()  # futures of the waiting requests
        self.procs: set = set()  # the running kavro commands
        self.stopping = False
        self.studies = Workers(self.jobs)
        self.pool = ThreadPoolExecutor(max_workers=self.jobs + 2, thread_name_prefix="kavro-serve")

    @property
    def waiting(self) -> int:
        return len(self.queue)

    def job_dir(self) -> Path:
        if self.stopping:
            raise RequestError(503, _STOPPING)
        d = self.workdir / uuid.uuid4().hex
        d.mkdir()
        return d

    async def slot(self):
        """Waits for an engine slot; 503 when too many wait or the server stops."""
        if self.stopping:
            raise RequestError(503, _STOPPING)
        if self.running < self.jobs and not self.queue:
            self.running += 1
            return
        if len(self.queue) >= self.cfg.max_waiting:
            raise RequestError(503, "the server is busy: too many analyses are waiting; try again shortly")
        fut = asyncio.get_running_loop().create_future()
        self.queue.append(fut)
        try:
            await fut
        except asyncio.CancelledError:  # the client left: its turn goes to the next
            if fut.done() and not fut.cancelled() and fut.exception() is None:
                self.release()
            else:
                try:
                    self.queue.remove(fut)
                except ValueError:
                    pass
            raise

    def release(self):
        while self.queue:
            fut = self.queue.popleft()
            if not fut.done():
                fut.set_result(True)  # the slot passes on
                return
        self.running -= 1

    async def in_thread(self, fn, *args):
        """FN(*ARGS) on the server's threads (work that would hold up the event loop)."""
        return await asyncio.get_running_loop().run_in_executor(self.pool, fn, *args)

    def stop(self):
        """Ends the work in hand: waiting requests get 503, running analyses
        and study workers are killed (their requests then get 503)."""
        if self.stopping:
            return
        self.stopping = True
        while self.queue:
            fut = self.queue.popleft()
            if not fut.done():
                fut.set_exception(RequestError(503, _STOPPING))
        for proc in list(self.procs):
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except OSError:
                pass
        self.studies.close()

    async def command(self, args: list[str], timeout: float, folder: Path) -> tuple[str, str, int]:
        """Runs the command with a slot held, its temporary files (the engine's
        private working folder) inside FOLDER; raises RequestError(422) past
        the time limit, RequestError(503) when the server stops meanwhile."""
        await self.slot()
        try:
            if self.stopping:
                raise RequestError(503, _STOPPING)
            env = dict(os.environ, TMPDIR=str(folder))
            proc = await asyncio.create_subprocess_exec(
                self.kavro, *args, stdin=asyncio.subprocess.DEVNULL, stdout=asyncio.subprocess.PIPE,
                stderr=asyncio.subprocess.PIPE, start_new_session=True, cwd=str(folder), env=env)
            self.procs.add(proc)
            try:
                out, err = await asyncio.wait_for(proc.communicate(), timeout)
            except (asyncio.TimeoutError, asyncio.CancelledError) as e:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                await asyncio.shield(proc.wait())
                if isinstance(e, asyncio.CancelledError):
                    raise
                raise RequestError(422, f"the analysis took longer than the server's time limit of "
                                        f"{timeout:g} s and was stopped") from None
            finally:
                self.procs.discard(proc)
            if self.stopping:
                raise RequestError(503, _STOPPING)
            return out.decode("latin-1"), err.decode("latin-1"), proc.returncode
        finally:
            self.release()

    def close(self):
        self.stop()
        self.pool.shutdown(wait=False, cancel_futures=True)
        if self.own_workdir:
            shutil.rmtree(self.workdir, ignore_errors=True)
        if self.lock_fd is not None:
            os.close(self.lock_fd)
            self.lock_fd = None


def deck_stem(text: str) -> str:
    """A file name for a deck sent as text, from its title's first line that
    gives one ("Steel pipe pile in soft clay" -> "Steel_pipe_pile_in_soft_clay"):
    letters, digits, '-' and '_' only (no dot: the outputs' names replace
    the extension), at most 60 characters; "deck" when the title gives none."""
    for line in (title_from_deck(text) or "").splitlines():
        stem = re.sub(r"[^A-Za-z0-9_-]+", "_", line.strip()).strip("_-")[:60].rstrip("_-")
        if stem:
            return stem
    return "deck"


def _write_deck(d: Path, text: str) -> Path:
    inp = d / (deck_stem(text) + ".inp")
    with open(inp, "w", encoding="latin-1", errors="replace", newline="") as f:
        f.write(text)
    return inp


def _without_folder(text: str, folder: Path) -> str:
    """An output file's text with the server's own folder left out: the
    line that names where the files were is printed as for a deck run in
    its own folder by a relative name."""
    return re.sub(r"(?m)^(Path to file locations: *)" + re.escape(str(folder) + os.sep) + r"$", r"\1", text)


async def check_deck(engine: Engine, text: str) -> dict:
    d = engine.job_dir()
    try:
        inp = _write_deck(d, text)
        t0 = time.monotonic()
        out, err, rc = await engine.command(["check", str(inp)], engine.cfg.check_timeout, d)
        lines = out.splitlines()
        status = None
        for l in lines:
            m = _STATUS_RE.search(l)
            if m and l.startswith("kavro: "):
                status = int(m.group(1))
                break
        block = "\n".join(l[4:] if l.startswith("    ") else l for l in lines[1:]).strip()
        errors = []
        if status is not None and status > 0:
            text_ = block or status_words(status)
            errors.append({"code": None, "text": text_, "line": _line_of(text_, text)})
        elif status is None:
            why = (err.strip() or out.strip() or f"exit status {rc}")
            errors.append({"code": None, "text": why, "line": None})
        return {"status": status, "status_text": status_words(status), "ok": status is not None and status <= 0,
                "errors": errors, "warnings": [], "elapsed": round(time.monotonic() - t0, 4)}
    finally:
        shutil.rmtree(d, ignore_errors=True)


async def run_deck(engine: Engine, text: str, with_files: bool = True) -> dict:
    deck = await engine.in_thread(_parse_deck, text)
    if deck is not None:
        work = estimate_work(deck)
        if work > engine.cfg.max_work:
            raise RequestError(422, f"the deck asks for about {work} units of work (pile increments times "
                                    f"solutions), more than this server's limit of {engine.cfg.max_work}")
    d = engine.job_dir()
    try:
        inp = _write_deck(d, text)
        t0 = time.monotonic()
        out, err, rc = await engine.command(["run", str(inp), "--out", str(d), "--jobs", "1"],
                                            engine.cfg.timeout, d)
        elapsed = time.monotonic() - t0
        status = None
        for l in out.splitlines():
            m = _STATUS_RE.search(l)
            if m and l.startswith("kavro: "):
                status = int(m.group(1))
                break
        stem = inp.with_suffix("")
        rep, plot, msgs = (stem.with_suffix(x) for x in (".report", ".plot", ".messages"))

        def report_text():
            return _without_folder(rep.read_text(encoding="latin-1"), d) if rep.exists() else ""

        def build():
            if not plot.exists():
                r = Result.failed((err.strip() or out.strip() or "the engine wrote no plot output file")
                                  .splitlines()[-1])
                r.status = status
                if status is not None:
                    r.status_text = status_words(status)
                js = result_json(r, text)
                js["report"] = report_text()
                if msgs.exists() and status is not None and status > 0:
                    t = msgs.read_text(encoding="latin-1")
                    js["errors"] = [{"code": None, "text": t.strip(), "line": _line_of(t, text)}]
                js["plot_file"] = ""
                return js
            try:
                r = read(stem, status=status)
            except Exception as e:  # noqa: BLE001 - a damaged file is reported, never raised
                r = Result.failed(f"{type(e).__name__}: {e}")
                r.status = status
            js = result_json(r, text)
            if with_files:
                js["report"] = report_text()
                js["plot_file"] = plot.read_text(encoding="latin-1")
            return js

        js = await engine.in_thread(build)
        js["geometry"] = deck_geometry(deck) if deck is not None else None
        js["elapsed"] = round(elapsed, 4)
        js["deck_name"] = inp.name
        return js
    finally:
        shutil.rmtree(d, ignore_errors=True)


def _set_field(obj, field: str, value: float):
    """Sets a number of a deck named by its dotted path of field names and
    list positions ("sections.0.length", "loading.cases.0.value1")."""
    parts = field.split(".") if isinstance(field, str) and len(field) <= 200 else []
    if not 1 <= len(parts) <= 8:
        raise RequestError(400, f"the field {str(field)[:200]!r} is not a dotted name of a deck item")
    cur = obj
    for i, p in enumerate(parts):
        last = i == len(parts) - 1
        if isinstance(cur, (list, tuple)):
            if not (p.isascii() and p.isdigit() and len(p) <= 6 and int(p) < len(cur)):
                raise RequestError(400, f"the deck has no item {field!r}: {'.'.join(parts[:i]) or 'it'} has "
                                        f"{len(cur)} entries, numbered from 0")
            k = int(p)
            if last:
                if isinstance(cur, list) and isinstance(cur[k], (int, float)) and not isinstance(cur[k], bool):
                    cur[k] = value
                    return
                break
            cur = cur[k]
        elif dataclasses.is_dataclass(cur) and p in {f.name for f in dataclasses.fields(cur)} and p != "params":
            if last:
                old = getattr(cur, p)
                if isinstance(old, (int, float)) and not isinstance(old, bool):
                    setattr(cur, p, int(round(value)) if isinstance(old, int) else value)
                    return
                break
            cur = getattr(cur, p)
        else:
            raise RequestError(400, f"the deck has no item {field!r}")
    raise RequestError(400, f"the deck item {field!r} is not a number")


def _study_grid(vary, limit: int) -> list[tuple[str, list[float]]]:
    """The fields and values of a study, checked and counted before anything
    is built: more points than LIMIT is refused at once (422)."""
    if not isinstance(vary, list) or not 1 <= len(vary) <= 2:
        raise RequestError(400, "vary one or two parameters: [{\"field\": ..., \"values\": [...]}, ...]")
    for v in vary:
        if not isinstance(v, dict) or not isinstance(v.get("field"), str) or not isinstance(v.get("values"), list) \
                or not v["values"]:
            raise RequestError(400, "each varied parameter needs a field name and a list of numbers")
    count = math.prod(len(v["values"]) for v in vary)
    if count > limit:
        raise RequestError(422, f"{count} runs; a study here runs at most {limit}")
    grids = []
    for v in vary:
        values = []
        for x in v["values"]:
            try:
                f = float(x) if isinstance(x, (int, float)) and not isinstance(x, bool) else math.nan
            except OverflowError:
                f = math.inf
            if not math.isfinite(f):
                raise RequestError(400, "each varied parameter needs a field name and a list of numbers")
            values.append(f)
        grids.append((v["field"], values))
    return grids


def _study_decks(deck, grids, max_work: int) -> list:
    """The (params, deck text) of every point of a study's grid."""
    points = [[x] for x in grids[0][1]]
    if len(grids) == 2:
        points = [[x, y] for x in grids[0][1] for y in grids[1][1]]
    decks = []
    for p in points:
        dk = deck.copy()
        for (field, _), x in zip(grids, p):
            _set_field(dk, field, x)
        try:
            decks.append(({f: x for (f, _), x in zip(grids, p)}, dk.text()))
        except Exception as e:  # noqa: BLE001
            raise RequestError(422, f"at {dict(zip([g[0] for g in grids], p))}: {e}") from None
        if estimate_work(dk) > max_work:
            raise RequestError(422, "a point of the study asks for more work than this server's limit")
    return decks


async def study(engine: Engine, text: str, vary) -> dict:
    from ..runner import WorkersClosed, run_many
    grids = _study_grid(vary, engine.cfg.max_study_runs)
    deck = await engine.in_thread(_parse_deck, text)
    if deck is None:
        raise RequestError(422, "the deck must read without errors before a study (see the live check)")
    decks = await engine.in_thread(_study_decks, deck, grids, engine.cfg.max_work)
    await engine.slot()
    try:
        def go():
            return run_many(decks, workers=1, pool=engine.studies, kavro=engine.kavro,
                            timeout=engine.cfg.timeout, progress=False)
        t0 = time.monotonic()
        try:
            results = await engine.in_thread(go)
        except WorkersClosed:
            raise RequestError(503, _STOPPING) from None
        if engine.stopping:
            raise RequestError(503, _STOPPING)
        rows = []
        for (params, _), r in zip(decks, results):
            for s in r.summary_rows() or [{}]:
                rows.append({"params": params, "status": r.status, "status_text": r.status_text,
                             "case": s.get("case"), "head_shear": _num(s.get("head_shear")),
                             "head_deflection": _num(s.get("head_deflection")),
                             "max_moment": _num(s.get("max_moment"))})
        return {"fields": [g[0] for g in grids], "rows": rows, "units": results[0].units if results else None,
                "unit_labels": results[0].unit_labels if results else {},
                "column_units": _column_units(results[0]) if results else {},
                "elapsed": round(time.monotonic() - t0, 3)}
    finally:
        engine.release()


# ---------------------------------------------------------------- application


def _examples() -> dict[str, Path]:
    if not EXAMPLES.is_dir():
        return {}
    return {p.stem: p for p in sorted(EXAMPLES.glob("*.inp"))}


def create_app(cfg: ServerConfig | None = None):
    cfg = cfg or ServerConfig()
    engine = Engine(cfg)

    @asynccontextmanager
    async def lifespan(app):
        yield
        engine.close()  # its study workers, its folder

    app = FastAPI(title="Kavro", docs_url=None, redoc_url=None, openapi_url=None)
    app.router.lifespan_context = lifespan  # (this FastAPI takes no lifespan argument; its router does)
    app.state.engine = engine
    app.include_router(__import__("kavro.serve.extras", fromlist=["router"]).router)  # load curves, PDF, conversion
    app.include_router(__import__("kavro.serve.group_api", fromlist=["router"]).router)  # pile groups
    if cfg.allowed_hosts is not None:
        app.add_middleware(HostCheck, allowed=cfg.allowed_hosts)

    @app.exception_handler(RequestError)
    async def _request_error(request, exc: RequestError):
        return JSONResponse({"detail": exc.detail}, status_code=exc.status)

    async def body_of(request: Request, keys: tuple[str, ...]) -> dict:
        # JSON only: a form or text/plain post from another site's page (which
        # a browser sends without asking) is refused before anything runs.
        ctype = request.headers.get("content-type", "").split(";")[0].strip().lower()
        if ctype != "application/json":
            raise RequestError(415, "send the request body as JSON (Content-Type: application/json)")
        if request.headers.get("content-length", "").isdigit() and int(request.headers["content-length"]) > cfg.max_body:
            raise RequestError(413, f"the request body is larger than {cfg.max_body} bytes")
        chunks, size = [], 0
        async for chunk in request.stream():
            size += len(chunk)
            if size > cfg.max_body:
                raise RequestError(413, f"the request body is larger than {cfg.max_body} bytes")
            chunks.append(chunk)
        raw = b"".join(chunks)
        try:
            data = json.loads(raw.decode("utf-8")) if len(raw) < 65536 else await engine.in_thread(_loads, raw)
        except RecursionError:
            raise RequestError(400, "the request body is nested too deeply") from None
        except ValueError as e:  # (not UTF-8, not JSON, an integer of too many digits)
            raise RequestError(400, f"the request body is not JSON: {e}") from None
        if not isinstance(data, dict):
            raise RequestError(400, "the request body must be a JSON object such as {\"deck\": \"...\"}")
        bad = set(data) & _PATH_KEYS
        if bad:
            raise RequestError(400, f"the request names {', '.join(sorted(bad))}: this server chooses every file "
                                    "and folder itself; send the deck's text only")
        extra = set(data) - set(keys)
        if extra:
            raise RequestError(400, f"unknown key(s) {', '.join(sorted(extra))}; expected {', '.join(keys)}")
        return data

    def deck_text(data: dict) -> str:
        t = data.get("deck")
        if not isinstance(t, str):
            raise RequestError(400, "the body needs \"deck\": the deck's text as a string")
        if "\x00" in t:
            raise RequestError(400, "the deck's text holds a NUL character")
        if not t.strip():
            raise RequestError(400, "the deck's text is empty")
        return t

    @app.get("/")
    async def index():
        return FileResponse(STATIC / "index.html", headers={"Cache-Control": "no-cache"})

    app.mount("/static", _Static(directory=STATIC), name="static")

    @app.get("/api/health")
    async def health():
        return {"ok": True, "jobs": engine.jobs, "timeout": cfg.timeout, "waiting": engine.waiting,
                "study_workers": engine.studies.idle()}

    @app.post("/api/check")
    async def api_check(request: Request):
        data = await body_of(request, ("deck",))
        return await check_deck(engine, deck_text(data))

    @app.post("/api/run")
    async def api_run(request: Request):
        data = await body_of(request, ("deck", "files"))
        return await run_deck(engine, deck_text(data), with_files=data.get("files", True) is not False)

    @app.post("/api/parse")
    async def api_parse(request: Request):
        from .. import deck as kd
        data = await body_of(request, ("deck",))
        text = deck_text(data)

        def parse():
            try:
                deck = kd.parse(text, "deck")
            except Exception as e:  # noqa: BLE001
                msg = str(e)
                return {"ok": False, "error": msg, "line": _line_of(msg)}
            return {"ok": True, "model": to_json(deck), "geometry": deck_geometry(deck)}
        return await engine.in_thread(parse)

    @app.get("/api/new")
    async def api_new():
        from .. import deck as kd
        d = kd.Deck(title=["New deck"], options=kd.Options(max_deflection=10.0, print_increment=10),
                    loading=kd.Loading())
        return {"model": to_json(d), "geometry": deck_geometry(d)}

    @app.post("/api/compose")
    async def api_compose(request: Request):
        from .. import deck as kd
        data = await body_of(request, ("model",))
        model = data.get("model")
        if not isinstance(model, dict) or model.get("type") != "Deck":
            raise RequestError(400, "the body needs \"model\": a deck as /api/parse gives it")
        def compose():
            try:
                deck = from_json(model, kd)
            except RecursionError:
                raise RequestError(400, "the model is nested too deeply") from None
            try:
                text = deck.text()
            except Exception as e:  # noqa: BLE001 - DeckError and bad values name the item
                return {"ok": False, "error": str(e)}
            return {"ok": True, "deck": text, "geometry": deck_geometry(deck)}
        return await engine.in_thread(compose)

    @app.post("/api/study")
    async def api_study(request: Request):
        data = await body_of(request, ("deck", "vary"))
        return await study(engine, deck_text(data), data.get("vary"))

    @app.get("/api/examples")
    async def examples():
        return {"examples": list(_examples())}

    @app.get("/api/examples/{name}")
    async def example(name: str):
        ex = _examples()
        if name not in ex:  # only names the server listed itself
            raise RequestError(404, f"no bundled example named {name!r}")
        return {"name": name, "deck": ex[name].read_text(encoding="latin-1")}

    @app.get("/api/schema")
    async def schema():
        return deck_schema()

    # Further endpoints come as routers of their own modules, included here.

    return app


def _loads(raw: bytes):
    return json.loads(raw.decode("utf-8"))


class _Static(StaticFiles):
    """The page's files; a path that cannot name one of them (a NUL byte, a
    name too long for the file system) is 404, not a failure."""

    async def get_response(self, path: str, scope):
        from starlette.exceptions import HTTPException
        if "\x00" in path or len(path) > 1024 or any(len(p) > 255 for p in path.split("/")):
            raise HTTPException(status_code=404)
        try:
            return await super().get_response(path, scope)
        except (OSError, ValueError):
            raise HTTPException(status_code=404) from None


def host_name(header: str) -> str | None:
    """The host of a Host header without its port ("[::1]:8765" -> "[::1]",
    "localhost:80" -> "localhost"); None when it is not host[:port]."""
    h = header.strip().lower()
    if h.startswith("["):
        end = h.find("]")
        if end < 0:
            return None
        name, rest = h[:end + 1], h[end + 1:]
    else:
        name, _, port = h.partition(":")
        rest = ":" + port if _ else ""
    if rest and not (rest.startswith(":") and rest[1:].isascii() and rest[1:].isdigit()):
        return None
    return name


class HostCheck:
    """Answers only requests whose Host header names one of ``allowed``
    (with any port; an IPv6 address in brackets): a page elsewhere cannot
    reach a loopback server through a name of its own that resolves to
    127.0.0.1."""

    def __init__(self, app, allowed):
        self.app = app
        self.allowed = {a.lower() for a in allowed}
        self.allowed |= {f"[{a}]" for a in self.allowed if ":" in a and not a.startswith("[")}

    async def __call__(self, scope, receive, send):
        if scope["type"] in ("http", "websocket"):
            header = dict(scope.get("headers") or []).get(b"host", b"").decode("latin-1")
            if host_name(header) not in self.allowed:
                if scope["type"] == "http":
                    await JSONResponse({"detail": "Invalid host header"}, status_code=400)(scope, receive, send)
                return
        await self.app(scope, receive, send)


def deck_schema() -> dict:
    """Field names, defaults and units of the items the forms edit."""
    from .. import deck as kd
    from ..deck import _soil

    def fields_of(cls):
        out = []
        for f in dataclasses.fields(cls):
            d = None
            if f.default is not dataclasses.MISSING:
                d = f.default
            out.append({"name": f.name, "type": str(f.type), "default": d if isinstance(d, (int, float, str, bool))
                        or d is None else None})
        return out

    soil = {}
    for name in dir(_soil):
        c = getattr(_soil, name)
        if isinstance(c, type) and issubclass(c, _soil.SoilModel) and c is not _soil.SoilModel \
                and dataclasses.is_dataclass(c):
            soil[name] = {"code": c.CODE, "doc": " ".join((c.__doc__ or "").split()), "fields": fields_of(c)}
    sections = {}
    for name in ("ElasticSection", "SteelPipe", "DrilledShaft", "RectangularConcrete", "ElasticPlasticSection",
                 "Pipe", "Circular", "Rectangular", "HPile", "Concrete", "CircularRebar"):
        c = getattr(kd, name)
        sections[name] = {"doc": " ".join((c.__doc__ or "").split()), "fields": fields_of(c)}
    return {"soil_models": soil, "sections": sections}
