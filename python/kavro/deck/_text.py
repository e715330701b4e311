"""Reading and writing the lines of an input deck.

Two line styles make up the input file:

* a text line, taken whole (256 characters at most; trailing blanks do not
  count when it is compared with a keyword);
* a free-format line: one list-directed read of a given list of values.
  Values are separated by blanks or a comma; a read that needs more values
  than a line holds goes on with the next line and ignores what is left on
  the line that completes it; a slash ends the read early; ``r*v`` repeats
  ``v`` r times and ``r*`` gives r empty values; an empty value leaves its
  item as it was.  Text values are one token or quoted with ' or ".

The writer produces one line per read, values separated by one blank, reals
in their shortest exact decimal form, so the engine reads back exactly the
numbers written.
"""
from __future__ import annotations

import math
import re

TEXT_WIDTH = 256


class DeckError(ValueError):
    """A deck that cannot be written or read; the message names the item."""


# ---------------------------------------------------------------- writing


def real(v, what="value"):
    """Shortest exact text of a finite real number."""
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        raise DeckError(f"{what} must be a number, not {v!r}")
    f = float(v)
    if not math.isfinite(f):
        raise DeckError(f"{what} must be a finite number, not {v!r}")
    return repr(f)


def integer(v, what="value"):
    if isinstance(v, bool) or not isinstance(v, int):
        if isinstance(v, float) and v.is_integer():
            v = int(v)
        else:
            raise DeckError(f"{what} must be a whole number, not {v!r}")
    if not -(2**31) <= v < 2**31:
        raise DeckError(f"{what} = {v} is beyond the range of the engine's whole numbers")
    return str(v)


def text_line(s, what="text line"):
    if not isinstance(s, str):
        raise DeckError(f"{what} must be a text, not {s!r}")
    if "\n" in s or "\r" in s:
        raise DeckError(f"{what} must be one line: {s!r}")
    try:
        s.encode("latin-1")
    except UnicodeEncodeError:
        raise DeckError(f"{what} holds characters the deck file cannot hold (Latin-1 only): {s!r}") from None
    if len(s) > TEXT_WIDTH:
        raise DeckError(f"{what} is {len(s)} characters long, more than the {TEXT_WIDTH} a line holds")
    return s.rstrip()


# ---------------------------------------------------------------- reading

_INT = re.compile(r"[+-]?\d+\Z")
_REAL = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)(([eEdDqQ][+-]?\d+)|([+-]\d+))?\Z")
_REPEAT = re.compile(r"(\d+)\*(.*)\Z", re.S)
_BLANKS = " \t\r"


class Lines:
    """The records of a deck, read front to back."""

    def __init__(self, text: str, name: str = "deck"):
        self.records = text.split("\n")
        if self.records and self.records[-1] == "":
            self.records.pop()
        self.records = [r[:-1] if r.endswith("\r") else r for r in self.records]
        self.pos = 0
        self.name = name

    def where(self):
        return f"{self.name}, line {self.pos}"

    def text(self, what):
        """The next record as a text line (cut to 256 characters)."""
        if self.pos >= len(self.records):
            raise DeckError(f"{self.name} ended while reading the {what}")
        r = self.records[self.pos][:TEXT_WIDTH]
        self.pos += 1
        return r

    def _tokens(self, record, first):
        """Values of one record: ('v', text, quoted), ('null',), ('slash',)."""
        out = []
        i, n = 0, len(record)
        had_value = not first  # a comma first on a continuation line only separates
        while i < n:
            c = record[i]
            if c in _BLANKS:
                i += 1
                continue
            if c in ",;":
                if not had_value:
                    out.append(("null",))
                had_value = False
                i += 1
                continue
            if c == "/":
                out.append(("slash",))
                return out
            if c in "'\"":
                q, j, buf = c, i + 1, []
                while j < n:
                    if record[j] == q:
                        if j + 1 < n and record[j + 1] == q:
                            buf.append(q)
                            j += 2
                            continue
                        break
                    buf.append(record[j])
                    j += 1
                out.append(("v", "".join(buf), True))
                i = j + 1
                had_value = True
                continue
            j = i
            while j < n and record[j] not in _BLANKS + ",;/":
                j += 1
            tok = record[i:j]
            m = _REPEAT.match(tok)
            if m and int(m.group(1)) > 0:
                r = int(m.group(1))
                # The copies share one key: they must all be read as one kind.
                key = (self.pos, i)
                out.extend([("v", m.group(2), False, key)] * r if m.group(2) else [("null",)] * r)
            else:
                out.append(("v", tok, False))
            had_value = True
            i = j
        return out

    def read(self, kinds, what):
        """One free-format read; `kinds` is a string of 'i' (whole number),
        'f' (real) and 't' (text). Items left unchanged are None."""
        values = [None] * len(kinds)
        k, first = 0, True
        repeat_kind = {}
        while k < len(kinds):
            if self.pos >= len(self.records):
                raise DeckError(f"{self.name} ended while reading the {what}")
            record = self.records[self.pos]
            self.pos += 1
            for tok in self._tokens(record, first):
                if k >= len(kinds):
                    break
                if tok[0] == "slash":
                    return values
                if tok[0] == "v":
                    if len(tok) > 3 and repeat_kind.setdefault(tok[3], kinds[k]) != kinds[k]:
                        raise DeckError(f"{self.where()}: the repeated value {tok[1]!r} cannot be read as the {what}")
                    values[k] = self._convert(tok[1], tok[2], kinds[k], what)
                k += 1
            first = False
        return values

    def _convert(self, tok, quoted, kind, what):
        if kind == "t":
            return tok
        if not quoted:
            if kind == "i" and _INT.match(tok):
                v = int(tok)
                if -(2**31) <= v < 2**31:
                    return v
            if kind == "f" and _REAL.match(tok):
                t = tok.translate(str.maketrans("dDqQ", "eeee"))
                t = re.sub(r"(?<=[\d.])([+-]\d+)\Z", r"e\1", t)
                return float(t)
        raise DeckError(f"{self.where()}: the value {tok!r} cannot be read as the {what}")

    def values(self, kinds, what):
        """A read whose every item must be given (None for the empty ones
        becomes 0, the value a fresh engine holds)."""
        out = self.read(kinds, what)
        return [(0 if k == "i" else 0.0 if k == "f" else "") if v is None else v for v, k in zip(out, kinds)]

    def one(self, kind, what):
        return self.values(kind, what)[0]
