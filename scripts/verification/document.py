"""Writes the verification document docs/verification.md, its figures and
its decks (docs/verification/) from runs of the `kavro` command.

    scripts/verification.py            regenerate the document, figures and decks
    scripts/verification.py --check    regenerate into a temporary folder and fail
                                       (exit 1) when a case leaves its tolerance,
                                       when a committed deck differs from the one
                                       written here, or when the committed document
                                       differs from the regenerated one apart from
                                       the run-time line
    --kavro PATH                       the command to run (default: KAVRO_BIN,
                                       build/kavro, then PATH)
    --override CASE=VALUE              replace the reference value of a case (to
                                       see the check fail on a wrong reference)

Every reference value is computed here, independently of the engine: closed
forms of the beam on elastic foundation, the published p-y formulas, a
finite-difference pile solver of its own, hand computations of sections, and
published field and peer-program values (typed in with their source).
The figures are compared loosely in check mode: each one the document names
must exist (matplotlib output is not byte-stable across versions).
"""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401
from .linear import section1
from .py_curves import section2
from .nonlinear import section3
from .sections import section4
from .modes import section5
from .field import section6
from .groups import section7


# ============================================================ main


SECTION_BUILDERS = [section1, section2, section3, section4, section5, section6, section7]


def build(kavro: str, deck_dir: Path, fig_dir: Path, overrides: dict) -> tuple[str, list]:
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    plt.rcParams.update({"svg.hashsalt": "kavro", "font.size": 9})
    _FIGS.clear()
    work = Path(tempfile.mkdtemp(prefix="kavro-verification-"))
    try:
        R = Runner(kavro, deck_dir, work)
        builders = [b(R) for b in SECTION_BUILDERS]
        R.run_all()
        sections = []
        for s, finish in builders:
            finish()
            sections.append(s)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for s in sections:
        for c in s.cases:
            if c.cid in overrides:
                if c.scale:      # a whole curve: its reference shifted by as much as its largest p
                    c.dev -= overrides[c.cid] - c.reference
                c.reference = overrides[c.cid]
    write_figures(fig_dir)
    return render(sections, R.decks), sections


def render(sections, decks) -> str:
    out = [HEADER]
    ncases = sum(len(s.cases) for s in sections)
    nfail = sum(not c.ok() for s in sections for c in s.cases)
    out.append(f"{ncases} cases, {ncases - nfail} within their tolerance"
               + ("." if nfail == 0 else f", **{nfail} outside**.") + "\n")
    out.append("| section | cases | within tolerance | largest share of its tolerance used |")
    out.append("|---|---|---|---|")
    for s in sections:
        used = max((abs(c.diff()) / c.tol if c.tol else 0.0) for c in s.cases) if s.cases else 0.0
        anchor = s.title.lower().replace(" ", "-").replace(".", "").replace(":", "").replace(",", "")
        out.append(f"| [{s.title}](#{anchor}) | {len(s.cases)} | {sum(c.ok() for c in s.cases)} | "
                   f"{100 * used:.0f} % |")
    out.append("")
    for s in sections:
        out.append(f"## {s.title}\n")
        out.append(s.intro + "\n")
        if s.cases:
            out.append("| case | checks | deck | reference | source | Kavro | difference | tolerance | |")
            out.append("|---|---|---|---|---|---|---|---|---|")
            for c in s.cases:
                deck = f"[{c.deck}](verification/decks/{c.deck}.inp)" if c.deck in decks else c.deck
                u = f" {c.unit}" if c.unit else ""
                out.append(f"| {c.cid} | {c.what} | {deck} | {fmt(c.reference)}{u} | {c.source} | "
                           f"{fmt(c.value)}{u} | {fmt_diff(c)} | {fmt_tol(c)} | "
                           f"{'ok' if c.ok() else '**FAIL**'} |")
            out.append("")
        if s.after:
            out.append(s.after)
        for name, cap in s.figures:
            out.append(f"![{cap}](verification/{name})\n")
            out.append(f"*{cap}*\n")
    return "\n".join(out)


HEADER = """# Verification of Kavro

This document checks Kavro's answers against values obtained without it:
closed-form solutions, the published p-y formulas evaluated independently,
an independent finite-difference pile solver, hand computations of sections,
a full-scale field test and an open-source program. Every number below is
produced by `scripts/verification.py` from the decks in
[verification/decks/](verification/decks/); nothing is typed by hand except
the published reference values, which are quoted with their source.
Regenerate it, with the `kavro` command built (`build/kavro`, or the command
named by `KAVRO_BIN`), with

    scripts/verification.py

and check it (as CI does) with `scripts/verification.py --check`, which fails
when a case leaves its tolerance or the document differs from this one.
Each table gives the case, what it checks, its deck, the reference value and
where it comes from, Kavro's value, the difference (relative, in per cent,
unless a unit is given) and the tolerance. Units are those of the deck.
The check compares the text of this document and the decks exactly (apart
from the run-time line at the end); the figures are only required to exist,
since matplotlib does not draw byte for byte alike from one version to
the next.
"""


def find_kavro(arg):
    for cand in (arg, os.environ.get("KAVRO_BIN"), str(ROOT / "build" / "kavro"), shutil.which("kavro")):
        if cand and Path(cand).is_file() and os.access(cand, os.X_OK):
            return cand
    sys.exit("verification: no kavro command (build it: cmake --build build --target kavro_cli)")


def strip_timing(text: str) -> str:
    return "\n".join(l for l in text.splitlines() if not l.startswith(TIMING_PREFIX))


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--kavro")
    ap.add_argument("--override", action="append", default=[], metavar="CASE=VALUE")
    a = ap.parse_args(argv)
    kavro = find_kavro(a.kavro)
    overrides = {}
    for o in a.override:
        cid, _, v = o.partition("=")
        overrides[cid] = float(v)
    t0 = time.monotonic()
    if a.check:
        tmp = Path(tempfile.mkdtemp(prefix="kavro-verification-check-"))
        try:
            text, sections = build(kavro, tmp / "decks", tmp / "figures", overrides)
            problems = check(text, sections, tmp / "decks")
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
        for p in problems:
            print("verification:", p)
        n = sum(len(s.cases) for s in sections)
        print(f"verification: {n} cases, {len(problems)} problem(s), {time.monotonic() - t0:.1f} s")
        return 1 if problems else 0
    for stale in [*(VDIR / "decks").glob("*.inp"), *VDIR.glob("*.png")]:
        stale.unlink()
    text, sections = build(kavro, VDIR / "decks", VDIR, overrides)
    text += f"\n{TIMING_PREFIX}{time.monotonic() - t0:.1f} s.\n"
    DOC.write_text(text)
    bad = [c for s in sections for c in s.cases if not c.ok()]
    for c in bad:
        print(f"verification: case {c.cid} outside its tolerance: {fmt(c.value)} against {fmt(c.reference)}")
    print(f"verification: wrote {DOC.relative_to(ROOT)} ({sum(len(s.cases) for s in sections)} cases)")
    return 1 if bad else 0


def check(text, sections, deck_dir: Path) -> list[str]:
    problems = []
    for s in sections:
        for c in s.cases:
            if not c.ok():
                problems.append(f"case {c.cid} ({c.what}): Kavro {fmt(c.value, 7)} against the reference "
                                f"{fmt(c.reference, 7)}, difference {fmt_diff(c)} beyond {fmt_tol(c)}")
    committed = VDIR / "decks"
    for p in sorted(deck_dir.glob("*.inp")):
        q = committed / p.name
        if not q.exists() or q.read_text() != p.read_text():
            problems.append(f"deck {q.relative_to(ROOT)} differs from the one the script writes")
    for q in sorted(committed.glob("*.inp")):
        if not (deck_dir / q.name).exists():
            problems.append(f"deck {q.relative_to(ROOT)} is not written by the script")
    if not DOC.exists():
        problems.append(f"{DOC.relative_to(ROOT)} is missing")
    elif strip_timing(DOC.read_text()).rstrip() != strip_timing(text).rstrip():
        old = strip_timing(DOC.read_text()).splitlines()
        new = strip_timing(text).splitlines()
        first = next((i for i, (x, y) in enumerate(zip(old, new)) if x != y), min(len(old), len(new)))
        problems.append(f"{DOC.relative_to(ROOT)} differs from the regenerated document from line {first + 1}: "
                        f"committed {old[first][:100] if first < len(old) else '(end)'!r}, "
                        f"regenerated {new[first][:100] if first < len(new) else '(end)'!r}")
    for line in text.splitlines():
        if line.startswith("![") and "](verification/" in line:
            name = line.split("](verification/")[1].rstrip(")")
            if not (VDIR / name).exists():
                problems.append(f"figure docs/verification/{name} is missing")
    return problems
