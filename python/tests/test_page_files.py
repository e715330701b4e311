"""The page's files: every one the page loads exists and is shipped with
the package (a module left out of the package data would break the installed
page while the source tree works)."""
from __future__ import annotations

import fnmatch
import re
import tomllib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SERVE = ROOT / "python" / "kavro" / "serve"
STATIC = SERVE / "static"


def loaded_files() -> set[Path]:
    """index.html's scripts and styles and, from its module, every module imported."""
    html = (STATIC / "index.html").read_text(encoding="utf-8")
    found = {STATIC / "index.html"}
    todo = [STATIC / m.lstrip("/").removeprefix("static/") for m in re.findall(r'(?:src|href)="(/static/[^"]+)"', html)]
    while todo:
        f = todo.pop()
        assert f.is_file(), f"{f.relative_to(ROOT)} is loaded by the page but missing"
        if f in found:
            continue
        found.add(f)
        if f.suffix == ".js" and "vendor" not in f.parts:
            for name in re.findall(r'^import [^;]*? from "(\./[^"]+)";', f.read_text(encoding="utf-8"), re.M):
                todo.append((f.parent / name).resolve())
    return found


def test_every_file_the_page_loads_exists_and_is_package_data():
    files = loaded_files()
    assert STATIC / "js" / "main.js" in files and len([f for f in files if f.suffix == ".js"]) > 10
    conf = tomllib.loads((ROOT / "python" / "pyproject.toml").read_text(encoding="utf-8"))
    globs = conf["tool"]["setuptools"]["package-data"]["kavro.serve"]
    for f in files:
        rel = f.relative_to(SERVE).as_posix()
        assert any(fnmatch.fnmatch(rel, g) and rel.count("/") == g.count("/") for g in globs), \
            f"{rel} is not in the package data of kavro.serve ({', '.join(globs)})"


def test_no_module_is_left_unused():
    """A module in static/js that nothing imports is dead code or a missing import."""
    used = {f.name for f in loaded_files() if f.suffix == ".js"}
    assert {f.name for f in (STATIC / "js").glob("*.js")} <= used
