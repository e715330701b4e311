"""The web application: the HTTP API and the page's files.

Every path the server writes to is its own: a working folder made when the
application starts (``ServerConfig.workdir``, default a new temporary
folder), with one sub-folder per request named by the server, removed once
the answer is built.  Nothing in a request names a file.
"""
from __future__ import annotations

import asyncio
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
from pathlib import Path
from typing import Any

import numpy as np
from fastapi import FastAPI, Request
from fastapi.responses import FileResponse, JSONResponse
from fastapi.staticfiles import StaticFiles

from ..result import _QUANTITY, Result, read, status_words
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
    elsewhere cannot reach it through a name that resolves to 127.0.0.1."""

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


class Engine:
    """Runs the ``kavro`` command, ``jobs`` processes at a time; callers beyond
    that wait in turn."""

    def __init__(self, cfg: ServerConfig):
        self.cfg = cfg
        self.kavro = cfg.kavro or find_kavro()
        self.jobs = max(1, cfg.jobs or os.cpu_count() or 1)
        self.own_workdir = cfg.workdir is None
        self.workdir = Path(cfg.workdir or tempfile.mkdtemp(prefix="kavro-serve-")).resolve()
        self.workdir.mkdir(parents=True, exist_ok=True)
        self._sem: asyncio.Semaphore | None = None
        self.waiting = 0
        self.pool = ThreadPoolExecutor(max_workers=self.jobs + 2, thread_name_prefix="kavro-serve")

    def sem(self) -> asyncio.Semaphore:
        if self._sem is None:
            self._sem = asyncio.Semaphore(self.jobs)
        return self._sem

    def job_dir(self) -> Path:
        d = self.workdir / uuid.uuid4().hex
        d.mkdir()
        return d

    async def slot(self):
        if self.waiting >= self.cfg.max_waiting:
            raise RequestError(503, "the server is busy: too many analyses are waiting; try again shortly")
        self.waiting += 1
        try:
            await self.sem().acquire()
        finally:
            self.waiting -= 1

    async def command(self, args: list[str], timeout: float, folder: Path) -> tuple[str, str, int]:
        """Runs the command with a slot held, its temporary files (the engine's
        private working folder) inside FOLDER; raises RequestError(422) past
        the time limit."""
        await self.slot()
        try:
            env = dict(os.environ, TMPDIR=str(folder))
            proc = await asyncio.create_subprocess_exec(
                self.kavro, *args, stdin=asyncio.subprocess.DEVNULL, stdout=asyncio.subprocess.PIPE,
                stderr=asyncio.subprocess.PIPE, start_new_session=True, cwd=str(folder), env=env)
            try:
                out, err = await asyncio.wait_for(proc.communicate(), timeout)
            except asyncio.TimeoutError:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                await proc.wait()
                raise RequestError(422, f"the analysis took longer than the server's time limit of "
                                        f"{timeout:g} s and was stopped") from None
            return out.decode("latin-1"), err.decode("latin-1"), proc.returncode
        finally:
            self.sem().release()

    def close(self):
        self.pool.shutdown(wait=False)
        if self.own_workdir:
            shutil.rmtree(self.workdir, ignore_errors=True)


def _write_deck(d: Path, text: str) -> Path:
    inp = d / "deck.inp"
    with open(inp, "w", encoding="latin-1", errors="replace", newline="") as f:
        f.write(text)
    return inp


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
    deck = _parse_deck(text)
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
        stem = d / "deck"

        def build():
            if not (d / "deck.plot").exists():
                r = Result.failed((err.strip() or out.strip() or "the engine wrote no plot output file")
                                  .splitlines()[-1])
                r.status = status
                if status is not None:
                    r.status_text = status_words(status)
                rep = d / "deck.report"
                msgs = d / "deck.messages"
                js = result_json(r, text)
                js["report"] = rep.read_text(encoding="latin-1") if rep.exists() else ""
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
                rep = d / "deck.report"
                js["report"] = rep.read_text(encoding="latin-1") if rep.exists() else ""
                js["plot_file"] = (d / "deck.plot").read_text(encoding="latin-1")
            return js

        js = await asyncio.get_running_loop().run_in_executor(engine.pool, build)
        js["geometry"] = deck_geometry(deck) if deck is not None else None
        js["elapsed"] = round(elapsed, 4)
        return js
    finally:
        shutil.rmtree(d, ignore_errors=True)


def _set_field(obj, field: str, value: float):
    """Sets a number of a deck named by its dotted path of field names and
    list positions ("sections.0.length", "loading.cases.0.value1")."""
    parts = field.split(".") if isinstance(field, str) else []
    if not 1 <= len(parts) <= 8:
        raise RequestError(400, f"the field {field!r} is not a dotted name of a deck item")
    cur = obj
    for i, p in enumerate(parts):
        last = i == len(parts) - 1
        if isinstance(cur, list) and p.isdigit() and int(p) < len(cur):
            if last:
                if isinstance(cur[int(p)], (int, float)) and not isinstance(cur[int(p)], bool):
                    cur[int(p)] = value
                    return
                break
            cur = cur[int(p)]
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


async def study(engine: Engine, text: str, vary: list) -> dict:
    from ..runner import run_many
    deck = _parse_deck(text)
    if deck is None:
        raise RequestError(422, "the deck must read without errors before a study (see the live check)")
    if not isinstance(vary, list) or not 1 <= len(vary) <= 2:
        raise RequestError(400, "vary one or two parameters: [{\"field\": ..., \"values\": [...]}, ...]")
    grids = []
    for v in vary:
        if not isinstance(v, dict) or not isinstance(v.get("field"), str) or not isinstance(v.get("values"), list) \
                or not v["values"] or not all(isinstance(x, (int, float)) and not isinstance(x, bool)
                                              and math.isfinite(x) for x in v["values"]):
            raise RequestError(400, "each varied parameter needs a field name and a list of numbers")
        grids.append((v["field"], [float(x) for x in v["values"]]))
    points = [[x] for x in grids[0][1]]
    if len(grids) == 2:
        points = [[x, y] for x in grids[0][1] for y in grids[1][1]]
    if len(points) > engine.cfg.max_study_runs:
        raise RequestError(422, f"{len(points)} runs; a study here runs at most {engine.cfg.max_study_runs}")
    decks = []
    for p in points:
        dk = deck.copy()
        for (field, _), x in zip(grids, p):
            _set_field(dk, field, x)
        try:
            decks.append(({f: x for (f, _), x in zip(grids, p)}, dk.text()))
        except Exception as e:  # noqa: BLE001
            raise RequestError(422, f"at {dict(zip([g[0] for g in grids], p))}: {e}") from None
        if estimate_work(dk) > engine.cfg.max_work:
            raise RequestError(422, "a point of the study asks for more work than this server's limit")
    d = engine.job_dir()
    await engine.slot()
    try:
        def go():
            with ThreadPoolExecutor(max_workers=1) as ex:
                return run_many(decks, executor=ex, out=str(d), kavro=engine.kavro, timeout=engine.cfg.timeout,
                                progress=False)
        t0 = time.monotonic()
        results = await asyncio.get_running_loop().run_in_executor(engine.pool, go)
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
        engine.sem().release()
        shutil.rmtree(d, ignore_errors=True)


# ---------------------------------------------------------------- application


def _examples() -> dict[str, Path]:
    if not EXAMPLES.is_dir():
        return {}
    return {p.stem: p for p in sorted(EXAMPLES.glob("*.inp"))}


def create_app(cfg: ServerConfig | None = None):
    from contextlib import asynccontextmanager

    cfg = cfg or ServerConfig()
    engine = Engine(cfg)

    @asynccontextmanager
    async def lifespan(app):
        yield
        engine.close()

    app = FastAPI(title="Kavro", docs_url=None, redoc_url=None, openapi_url=None, lifespan=lifespan)
    app.state.engine = engine
    app.include_router(__import__("kavro.serve.extras", fromlist=["router"]).router)  # load curves, PDF, conversion
    if cfg.allowed_hosts is not None:
        from starlette.middleware.trustedhost import TrustedHostMiddleware
        app.add_middleware(TrustedHostMiddleware, allowed_hosts=list(cfg.allowed_hosts))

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
        try:
            data = json.loads(b"".join(chunks).decode("utf-8"))
        except RecursionError:
            raise RequestError(400, "the request body is nested too deeply") from None
        except (UnicodeDecodeError, json.JSONDecodeError) as e:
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

    app.mount("/static", StaticFiles(directory=STATIC), name="static")

    @app.get("/api/health")
    async def health():
        return {"ok": True, "jobs": engine.jobs, "timeout": cfg.timeout, "waiting": engine.waiting}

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
        try:
            deck = kd.parse(text, "deck")
        except Exception as e:  # noqa: BLE001
            msg = str(e)
            return {"ok": False, "error": msg, "line": _line_of(msg)}
        return {"ok": True, "model": to_json(deck), "geometry": deck_geometry(deck)}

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
        try:
            deck = from_json(model, kd)
        except RecursionError:
            raise RequestError(400, "the model is nested too deeply") from None
        try:
            text = deck.text()
        except Exception as e:  # noqa: BLE001 - DeckError and bad values name the item
            return {"ok": False, "error": str(e)}
        return {"ok": True, "deck": text, "geometry": deck_geometry(deck)}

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

    return app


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
