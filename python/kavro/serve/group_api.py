"""The group analysis of the front end (included by ``create_app``):

* POST /api/group {"description": {...}} -> the content of NAME.group.json
  that ``kavro group`` writes (docs/groups.md), with "report" (the text
  report) and "elapsed" (seconds) added.

The description is that of a group file, except that each pile's "deck"
is the deck's TEXT, or the name of a bundled example (GET /api/examples);
the server writes the decks and the description into a folder of its own.
A request holds at most MAX_PILES piles and MAX_LOADS load cases; it waits
for one of the server's engine slots like any analysis and is stopped at
the server's time limit.  A malformed request is answered 400 and a
description the engine refuses 422, each with {"detail": message} naming
the field ("piles[1].deck: ...").
"""
from __future__ import annotations

import hashlib
import json
import os
import shutil
import time

from fastapi import APIRouter, Request
from fastapi.responses import JSONResponse

router = APIRouter()

MAX_PILES = 64
MAX_LOADS = 20
_MAX_BODY = 4 * 1024 * 1024
_PILE_KEYS = ("deck", "x", "batter", "head", "axial", "p_multiplier", "count")


class _Refused(Exception):
    def __init__(self, status: int, detail: str):
        super().__init__(detail)
        self.status, self.detail = status, detail


async def _body(request: Request, limit: int) -> dict:
    ctype = request.headers.get("content-type", "").split(";")[0].strip().lower()
    if ctype != "application/json":
        raise _Refused(415, "send the request body as JSON (Content-Type: application/json)")
    raw = b""
    async for chunk in request.stream():
        raw += chunk
        if len(raw) > limit:
            raise _Refused(413, f"the request body is larger than {limit} bytes")
    try:
        data = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, ValueError, RecursionError) as e:
        raise _Refused(400, f"the request body is not JSON: {e}") from None
    if not isinstance(data, dict):
        raise _Refused(400, "the request body must be a JSON object such as {\"description\": {...}}")
    extra = set(data) - {"description"}
    if extra:
        raise _Refused(400, f"unknown key(s) {', '.join(sorted(extra))}; expected description")
    return data


def _deck_text(where: str, deck, examples: dict) -> str:
    """A pile's deck: its text, or a bundled example's text by name."""
    if not isinstance(deck, str):
        raise _Refused(400, f"{where}: must be the deck's text or the name of a bundled example")
    if "\x00" in deck:
        raise _Refused(400, f"{where}: the deck's text holds a NUL character")
    name = deck.strip()
    if not name:
        raise _Refused(400, f"{where}: the deck's text is empty")
    if "\n" not in name:
        if name in examples:
            return examples[name].read_text(encoding="latin-1")
        raise _Refused(400, f"{where}: no bundled example named {name!r} (a deck's text has several lines)")
    return deck


def prepare(description, examples: dict) -> tuple[dict, dict[str, str]]:
    """The description with each pile's deck replaced by a file name, and
    the files' texts by name (a deck used by several piles is written once)."""
    if not isinstance(description, dict):
        raise _Refused(400, "the body needs \"description\": a group description (a JSON object)")
    piles, loads = description.get("piles"), description.get("loads")
    if not isinstance(piles, list) or not piles:
        raise _Refused(400, "piles: must be a list of at least one pile")
    if len(piles) > MAX_PILES:
        raise _Refused(400, f"piles: {len(piles)} piles, more than this server's limit of {MAX_PILES}")
    if not isinstance(loads, list) or not loads:
        raise _Refused(400, "loads: must be a list of at least one load case")
    if len(loads) > MAX_LOADS:
        raise _Refused(400, f"loads: {len(loads)} load cases, more than this server's limit of {MAX_LOADS}")
    files: dict[str, str] = {}
    names: dict[str, str] = {}
    out = dict(description)
    out["piles"] = []
    for i, pile in enumerate(piles):
        where = f"piles[{i}]"
        if not isinstance(pile, dict):
            raise _Refused(400, f"{where}: must be an object with \"deck\", \"x\", \"head\" and \"axial\"")
        if "deck" not in pile:
            raise _Refused(400, f"{where}.deck: missing (the deck's text or the name of a bundled example)")
        text = _deck_text(f"{where}.deck", pile["deck"], examples)
        key = hashlib.sha256(text.encode("utf-8", "surrogatepass")).hexdigest()
        if key not in names:
            names[key] = f"pile{len(names) + 1}.inp"
            files[names[key]] = text
        p = dict(pile)
        p["deck"] = names[key]
        out["piles"].append(p)
    return out, files


def _strip(text: str, folder) -> str:
    """A message without the server's folder in the paths it names."""
    return text.replace(str(folder) + os.sep, "")


@router.post("/api/group")
async def group_endpoint(request: Request):
    from .app import RequestError, _examples, _without_folder

    engine = request.app.state.engine
    cfg = engine.cfg
    t0 = time.monotonic()
    try:
        data = await _body(request, getattr(cfg, "max_body", _MAX_BODY))
        desc, files = prepare(data.get("description"), _examples())
        try:
            folder = engine.job_dir()
        except RequestError as e:
            raise _Refused(e.status, e.detail) from None
        try:
            def write():
                for name, text in files.items():
                    (folder / name).write_text(text, encoding="latin-1", errors="replace")
                (folder / "group.json").write_text(json.dumps(desc), encoding="utf-8")
            await engine.in_thread(write)
            try:
                out, err, rc = await engine.command(["group", "group.json", "--out", str(folder)],
                                                    cfg.timeout, folder)
            except RequestError as e:
                raise _Refused(e.status, e.detail) from None
            result = folder / "group.group.json"

            def read():
                if not result.is_file():
                    return None
                js = json.loads(result.read_text(encoding="utf-8"))
                rep = folder / "group.group.report"
                js["report"] = _without_folder(rep.read_text(encoding="latin-1"), folder) if rep.is_file() else ""
                return js
            js = await engine.in_thread(read)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        message = _strip(_without_folder((err.strip() or out.strip()), folder), folder)
        if js is None:
            raise _Refused(500 if rc != 2 else 422, message or f"the group analysis wrote no results (status {rc})")
        if js.get("error"):
            raise _Refused(422, _strip(str(js["error"]), folder))
        if rc == 2:
            raise _Refused(422, message or "the group description was refused")
    except _Refused as e:
        return JSONResponse({"detail": e.detail}, status_code=e.status)
    js["elapsed"] = round(time.monotonic() - t0, 3)
    return js
