"""Numbers too wide for their fixed-width field are printed in exponent form
in the same columns: the plot-file reader takes them back exactly as
printed, the fields of tests/data/wide_fields.txt (the formatter's own table
of values at each field's overflow edge)."""
from __future__ import annotations

from decimal import Decimal

import pytest

from conftest import ROOT, synthetic_plot
from kavro.plotfile import _int, _real, parse_plot_text


def _fields():
    rows = []
    for line in (ROOT / "tests" / "data" / "wide_fields.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            desc, _value, field = line.split("|")
            rows.append((desc, field))
    return rows


def test_reals_at_the_overflow_edge_read_back_as_printed_in_node_records():
    fields = [f for _, f in _fields() if "*" not in f]
    assert len(fields) > 20 and any("E" in f and not d.startswith("E") for d, f in _fields())
    nnodes = (len(fields) + 5) // 6
    cells = fields + [fields[0]] * (6 * nnodes - len(fields))
    lines = synthetic_plot(ncases=1, nnodes=nnodes).splitlines()
    at = [i for i, l in enumerate(lines) if l.startswith("Line 10(", l.find("Line "))]
    assert len(at) == nnodes
    for j, i in enumerate(at):
        numbers = "".join(c.rjust(15) for c in cells[6 * j:6 * j + 6])
        lines[i] = numbers.ljust(104) + lines[i][lines[i].find("Line "):]
    profile = parse_plot_text("\n".join(lines) + "\n").cases[0].profile
    got = profile.to_numpy().ravel().tolist()
    assert got == [float(c) for c in cells]


@pytest.mark.parametrize("desc,field", [r for r in _fields() if "*" not in r[1]])
def test_each_field_reads_as_the_number_it_shows(desc, field):
    assert _real(field) == float(Decimal(field.strip()))
    if desc.startswith("I"):  # a count: a whole number, in either form
        assert _int(field) == int(Decimal(field.strip()))
