"""Input decks built from Python.

Classes for every block of the input file, a `Deck` that collects them and
writes the text the engine reads, and `read` to load an existing deck into
the same objects::

    from kavro import deck as kd

    d = kd.read("examples/drilled_shaft_soft_clay.inp")
    d.sections[0].diameter = 42.0
    d.params["diameter"] = 42.0
    d.write("shaft_42.inp")

Every value is in the units the deck's `Options.units` chooses (US
customary, SI or generic); each class's docstring gives the unit of each of
its values in each system. `Deck.text()` and `Deck.write()` check the deck
first and raise `DeckError` naming every faulty item (counts beyond the
engine's capacities, missing property lines, an unknown unit system, ...);
what Python cannot know the engine still reports when it runs.

`Deck.converted("SI")` (or "US") gives a copy with every value of every
block converted to the other unit system (`convert_text` does it for the
text of a deck).
"""
from ._deck import (Buckling, BatterSlope, Deck, LoadCase, Loading, LRFDCombination, LRFDLoad, Options,
                    Pushover, PYModifier, Stiffness, parse, read)
from ._sections import (AutoStrands, Bar, BendingCurve, Casing, CasedShaft, CasedShaftWithCore, Circular,
                        CircularRebar, Concrete, Core, DrilledShaft, ElasticPlasticSection, ElasticSection,
                        EmbeddedPole, HPile, ManualStrands, Micropile, PatternRebar, Pipe, PrestressedPile,
                        Rectangular, RectangularConcrete, Section, SteelPipe, Strand, UserBendingSection)
from ._soil import (ApiSand, CementedSilt, ElasticSubgrade, FrozenSoil, LiquefiedSand, Loess, MassiveRock,
                    Piedmont, Sand, SoftClay, SoftClayJ, SoilLayer, SoilModel, StiffClayWithoutWater,
                    StiffClayWithoutWaterK, StiffClayWithWater, UserPY, VuggyLimestone, WeakRock)
from ._text import DeckError


def convert_text(text: str, to: str, name: str = "deck") -> str:
    """The text of the deck ``text`` converted to the unit system ``to``
    ("SI" or "US"); comments after the values are not kept.  Raises
    DeckError naming what cannot be read or converted."""
    return parse(text, name).converted(to).text()

__all__ = [
    "ApiSand", "AutoStrands", "Bar", "BatterSlope", "BendingCurve", "Buckling", "CasedShaft",
    "CasedShaftWithCore", "Casing", "CementedSilt", "Circular", "CircularRebar", "Concrete", "Core", "Deck",
    "DeckError", "DrilledShaft", "ElasticPlasticSection", "ElasticSection", "ElasticSubgrade",
    "EmbeddedPole", "FrozenSoil", "HPile", "LRFDCombination", "LRFDLoad", "LiquefiedSand", "LoadCase",
    "Loading", "Loess", "ManualStrands", "MassiveRock", "Micropile", "Options", "PYModifier", "PatternRebar",
    "Piedmont", "Pipe", "PrestressedPile", "Pushover", "Rectangular", "RectangularConcrete", "Sand",
    "Section", "SoftClay", "SoftClayJ", "SoilLayer", "SoilModel", "SteelPipe", "StiffClayWithWater",
    "StiffClayWithoutWater", "StiffClayWithoutWaterK", "Stiffness", "Strand", "UserBendingSection", "UserPY",
    "VuggyLimestone", "WeakRock", "convert_text", "parse", "read",
]
