"""Small constraint files for the generator's tests, written to a scratch folder and read."""

import os
import tempfile
from fractions import Fraction

from spangenlib.joint import JointTable, is_joint
from spangenlib.table import Table

# One table of three cells on one axis (load 1, 2, 3), one-laminate sections (27 slots: 36 mm
# depths 100..300 in slots 1..7, 45 mm 100..400 in slots 8..16, 63 mm 100..610 in slots 17..27).
HEADER = """\
table 99
output src/core/spandata/none.cpp
prefix Test
layout TestLayout
loader LoadTest
has_overhang false
sections one_laminate
axis load 1 2 3
axis - 0
axis - 0
axis - 0
axis - 0
cells nested load
field span     unit 0.1 within 1.0 9.9
field overhang fixed 0
field bearing  values 36 45
"""


def read(text, name="t.txt"):
    """The table (or tables) of a constraint file with this text."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
        return JointTable(path) if is_joint(path) else Table(path)


def plain_values(table):
    """A table of values that meets the usual statements of the tests: span (20 + 2 slot - cell) / 10,
    so longer with depth and shorter with load, every span an odd number of tenths; bearing 36;
    overhang 0."""
    values = {}
    for c, slot in table.entries:
        values[("span", c, slot)] = Fraction(20 + 2 * slot - c, 10)
        values[("bearing", c, slot)] = Fraction(36)
        values[("overhang", c, slot)] = Fraction(0)
    return values
