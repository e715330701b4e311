"""Endpoints of the front end for the load curves, the PDF report and the
conversion of a deck between unit systems (included by ``create_app``):

* POST /api/load-curve {"deck": text, "points"?: n, "units"?: "kips, kip-ft",
  "factors"?: [1, 1.5, 2] (these factors instead of the search)}
  -> {"cases": [{"case", "label", "largest_factor", "failed_at",
  "points": [{"factor", "head_shear", "head_deflection", "max_moment",
  "max_shear", "head_rotation"}, ...]}, ...], "units": {...}, "runs", "elapsed"}
* POST /api/report.pdf {"deck": text, "name"?: str, "units"?: str,
  "water_table"?: depth} -> the PDF (application/pdf), its file name from
  ``name`` or the deck's title;
* POST /api/convert {"deck": text, "to": "SI" | "US"} -> {"deck": text,
  "from", "to", "message"}.

Errors answer 4xx with {"detail": message}.
"""
from __future__ import annotations

import json
import math
import os
import re
import tempfile
import time

from fastapi import APIRouter, Request
from fastapi.concurrency import run_in_threadpool
from fastapi.responses import JSONResponse, Response

router = APIRouter()

_MAX_BODY = 4 * 1024 * 1024


class _Refused(Exception):
    def __init__(self, status: int, detail: str):
        super().__init__(detail)
        self.status, self.detail = status, detail


def _refuse(e: _Refused) -> JSONResponse:
    return JSONResponse({"detail": e.detail}, status_code=e.status)


def _cfg(request: Request):
    engine = getattr(request.app.state, "engine", None)
    return getattr(engine, "cfg", None)


async def _body(request: Request, keys: tuple[str, ...]) -> dict:
    ctype = request.headers.get("content-type", "").split(";")[0].strip().lower()
    if ctype != "application/json":
        raise _Refused(415, "send the request body as JSON (Content-Type: application/json)")
    limit = getattr(_cfg(request), "max_body", _MAX_BODY)
    raw = b""
    async for chunk in request.stream():
        raw += chunk
        if len(raw) > limit:
            raise _Refused(413, f"the request body is larger than {limit} bytes")
    try:
        data = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError, RecursionError) as e:
        raise _Refused(400, f"the request body is not JSON: {e}") from None
    if not isinstance(data, dict):
        raise _Refused(400, "the request body must be a JSON object such as {\"deck\": \"...\"}")
    extra = set(data) - set(keys)
    if extra:
        raise _Refused(400, f"unknown key(s) {', '.join(sorted(extra))}; expected {', '.join(keys)}")
    t = data.get("deck")
    if not isinstance(t, str):
        raise _Refused(400, "the body needs \"deck\": the deck's text as a string")
    if not t.strip():
        raise _Refused(400, "the deck's text is empty")
    if "\x00" in t:
        raise _Refused(400, "the deck's text holds a NUL character")
    return data


def _deck(text: str):
    from .. import deck as kd

    try:
        return kd.parse(text, "deck")
    except kd.DeckError as e:
        raise _Refused(422, f"the deck cannot be read: {e}") from None


def _check_work(deck, cfg) -> None:
    """The server's limit on the work of one analysis (see /api/run)."""
    from .app import estimate_work

    limit = getattr(cfg, "max_work", None)
    if limit is None:
        return
    work = estimate_work(deck)
    if work > limit:
        raise _Refused(422, f"the deck asks for about {work} units of work (pile increments times solutions), "
                            f"more than this server's limit of {limit}")


def _num(v):
    v = float(v)
    return v if math.isfinite(v) else None


@router.post("/api/load-curve")
async def load_curve_endpoint(request: Request):
    from .. import deck as kd
    from ..loadcurve import load_curve

    try:
        data = await _body(request, ("deck", "points", "units", "factors"))
        points = data.get("points", 30)
        if isinstance(points, bool) or not isinstance(points, int) or not 2 <= points <= 200:
            raise _Refused(400, "\"points\" must be a whole number from 2 to 200")
        factors = data.get("factors")
        if factors is not None and (not isinstance(factors, list) or not 1 <= len(factors) <= 200 or any(
                isinstance(f, bool) or not isinstance(f, (int, float)) or not 0 < f < 1e6 for f in factors)):
            raise _Refused(400, "\"factors\" must be a list of 1 to 200 positive numbers")
        d = _deck(data["deck"])
        cfg = _cfg(request)
        _check_work(d, cfg)
        kavro_bin = getattr(cfg, "kavro", None)
        t0 = time.monotonic()
        try:
            df = await run_in_threadpool(load_curve, d, points, factors=factors, units=data.get("units"),
                                         kavro=kavro_bin, workers=getattr(cfg, "jobs", None),
                                         timeout=getattr(cfg, "timeout", 60.0))
        except (kd.DeckError, ValueError) as e:
            raise _Refused(422, str(e)) from None
    except _Refused as e:
        return _refuse(e)
    cases = []
    largest, failed = df.attrs.get("largest", {}), df.attrs.get("failed_at", {})
    labels = dict(zip(df["case"], df["label"]))
    for c in largest:
        g = df[df["case"] == c]
        pts = [{"factor": _num(r.factor), "head_shear": _num(r.head_shear),
                "head_deflection": _num(r.head_deflection), "max_moment": _num(r.max_moment),
                "max_shear": _num(r.max_shear), "head_rotation": _num(r.head_rotation)} for r in g.itertuples()]
        cases.append({"case": int(c), "label": labels.get(c, f"Load case {c}"), "largest_factor": largest[c],
                      "failed_at": failed.get(c), "points": pts})
    return {"cases": cases, "units": df.attrs.get("units", {}), "runs": df.attrs.get("runs"),
            "elapsed": round(time.monotonic() - t0, 3)}


def pdf_file_name(name: str | None, title: str | None) -> str:
    """The download's file name: ``name`` (its folder and extension
    dropped) or the deck's first title line, in letters, digits, '-', '_'
    and '.', never cut; "kavro_report.pdf" when neither gives one."""
    base = ""
    if name:
        base = os.path.splitext(os.path.basename(name.replace("\\", "/")))[0]
    if not base.strip() and title:
        base = title
    base = re.sub(r"[^A-Za-z0-9._-]+", "_", base.strip()).strip("._")
    return (base or "kavro_report") + ".pdf"


@router.post("/api/report.pdf")
async def report_pdf_endpoint(request: Request):
    from .. import deck as kd
    from ..report_pdf import write_pdf

    try:
        data = await _body(request, ("deck", "name", "units", "water_table"))
        name = data.get("name")
        if name is not None and not isinstance(name, str):
            raise _Refused(400, "\"name\" must be a string")
        wt = data.get("water_table")
        if wt is not None and (isinstance(wt, bool) or not isinstance(wt, (int, float)) or not math.isfinite(wt)):
            raise _Refused(400, "\"water_table\" must be a depth (a number)")
        d = _deck(data["deck"])
        cfg = _cfg(request)
        _check_work(d, cfg)
        title = next((t.strip() for t in d.title if t.strip()), None)
        fname = pdf_file_name(name, title)
        shown = os.path.splitext(fname)[0] if (name or title) else None

        def build() -> bytes:
            with tempfile.TemporaryDirectory(prefix="kavro-pdf-") as tmp:
                path = os.path.join(tmp, "report.pdf")
                write_pdf(d, path, name=shown, units=data.get("units"), water_table=wt,
                          kavro=getattr(cfg, "kavro", None), timeout=getattr(cfg, "timeout", 60.0))
                with open(path, "rb") as f:
                    return f.read()

        try:
            pdf = await run_in_threadpool(build)
        except (kd.DeckError, ValueError) as e:
            raise _Refused(422, str(e)) from None
    except _Refused as e:
        return _refuse(e)
    return Response(pdf, media_type="application/pdf",
                    headers={"Content-Disposition": f"attachment; filename=\"{fname}\""})


@router.post("/api/convert")
async def convert_endpoint(request: Request):
    from .. import deck as kd

    try:
        data = await _body(request, ("deck", "to"))
        to = data.get("to")
        if to not in ("SI", "US", "USCS"):
            raise _Refused(400, "\"to\" must be \"SI\" or \"US\"")
        d = _deck(data["deck"])
        src = d.options.units
        try:
            text = d.converted(to).text()
        except kd.DeckError as e:
            raise _Refused(422, str(e)) from None
    except _Refused as e:
        return _refuse(e)
    words = {"USCS": "US customary", "SI": "SI"}
    target = "SI" if to == "SI" else "USCS"
    msg = (f"The deck is already in {words[target]} units; nothing was converted." if src == target else
           f"Converted every value of the deck from {words[src]} to {words[target]} units.")
    return {"deck": text, "from": "US" if src == "USCS" else src, "to": "US" if target == "USCS" else "SI",
            "message": msg}
