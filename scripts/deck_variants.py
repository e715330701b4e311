#!/usr/bin/python3
"""Variants of input decks for comparing two builds of the engine.

    scripts/deck_variants.py OUT_DIR DECK... [--per-deck N] [--seed S]

Each deck the deck module reads gives N variants (default 4): head loads
scaled, soil strengths and stiffnesses scaled, and one of cyclic loading
switched, sloping ground with batter, a p-y modifier table, or more
increments. Decks that cannot be read are skipped. The variants are meant to
reach the analysis paths of the decks with other numbers, not to be valid
every time: an input error is compared like any other output.
"""
import argparse
import dataclasses
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "python"))
from kavro import deck as kd  # noqa: E402

SCALED = ("c", "qu", "phi", "k", "cone", "eps50", "modulus", "j")


def scale_soil(d, f):
    for layer in d.soil_layers:
        for props in (layer.at_top, layer.at_bottom):
            if props is None:
                continue
            for fl in dataclasses.fields(props):
                v = getattr(props, fl.name)
                if fl.name in SCALED and isinstance(v, float):
                    # friction angles move by a tenth of the factor's change
                    setattr(props, fl.name, v * (f if fl.name != "phi" else 1 + (f - 1) * 0.1))


def variant(d0, rng):
    d = d0.copy()
    if d.loading is not None:
        f = rng.choice([0.2, 0.5, 0.7, 1.3, 1.6, 2.5])
        for case in d.loading.cases:
            if case.condition in (1, 2, 3):
                case.value1 *= f
    scale_soil(d, rng.choice([0.5, 0.7, 1.0, 1.4, 2.0]))
    r = rng.random()
    if r < 0.2:
        d.options.cyclic = not d.options.cyclic
        if d.options.cyclic and d.options.cycles < 2:
            d.options.cycles = 100.0
    elif r < 0.35:
        d.batter_slope = kd.BatterSlope(ground_slope=rng.choice([-12.0, -5.0, 5.0, 10.0]),
                                        batter=rng.choice([0.0, 3.0, -4.0]))
    elif r < 0.45:
        d.py_modifiers = [kd.PYModifier(0.0, 0.7, 1.0), kd.PYModifier(1000.0, 0.9, 1.2)]
    elif r < 0.55 and d.options.increments <= 400:
        d.options.increments = min(500, d.options.increments + rng.choice([7, 50, 100]))
    return d


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("decks", nargs="+")
    ap.add_argument("--per-deck", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    out = pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    n = 0
    for path in map(pathlib.Path, a.decks):
        try:
            d0 = kd.read(path)
        except Exception:  # a deck the module does not read: nothing to vary
            continue
        for k in range(a.per_deck):
            try:
                text = variant(d0, rng).text()
            except Exception:  # a variant the module refuses to write
                continue
            (out / f"{path.parent.name}_{path.stem}_v{k}.inp").write_text(text)
            n += 1
    print(f"{n} variants in {out}")


if __name__ == "__main__":
    main()
