"""What of a table its source gives: the counting of given values against the data the program
loads (spandump's lines), and the README's table made from the counts."""

import os
import tempfile
import unittest
from fractions import Fraction

from spangenlib.reading import ConstraintError
from spangenlib.sources import BEGIN, END, TableSources, count_sources, markdown, section_of

from .fixtures import HEADER

# Cell 1 given whole (27 spans), one span of cell 2, the largest span at one entry of cell 3; every
# bearing 36 below 200 mm deep by rule and 45 otherwise; a 'range' names no entry and gives none.
STATEMENTS = """\
given cell=1 : span = 2.5
given cell=2 section=100x36 : span = 3.1
max : span = 9.9 at cell=3 section=610x63
given depth=100..170 : bearing = 36
otherwise : bearing = 45
range cell=2 section=130x36 : span from 1.0 to 9.9
"""


def dump_of(values):
    """spandump's text of a table of three cells (load 1, 2, 3) holding `values`."""
    lines = []
    for (cell, slot), v in sorted(values.items()):
        lines.append(f"{cell};{cell};0;0;0;0;{slot};-;{float(v['span']):g};{v['bearing']};{v['overhang']};0")
    return "\n".join(lines) + "\n"


def data_meeting_the_statements():
    values = {(cell, slot): {"span": Fraction(4), "bearing": 45, "overhang": 0}
              for cell in (1, 2, 3) for slot in range(1, 28)}
    for slot in range(1, 28):
        values[(1, slot)]["span"] = Fraction(5, 2)
    values[(2, 1)]["span"] = Fraction(31, 10)
    values[(3, 27)]["span"] = Fraction(99, 10)
    # Depths 100 to 170: slots 1-4 (36 mm), 8-11 (45 mm), 17-20 (63 mm).
    for cell in (1, 2, 3):
        for slot in (1, 2, 3, 4, 8, 9, 10, 11, 17, 18, 19, 20):
            values[(cell, slot)]["bearing"] = 36
    return values


class CountingGivenValues(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "table99.txt")
        self.write(HEADER + STATEMENTS)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, text):
        with open(self.path, "w", encoding="utf-8") as fh:
            fh.write(text)

    def count(self, values):
        return count_sources([self.path], lambda n: dump_of(values), lambda n: f"Table {n} members")

    def test_every_value_the_file_fixes_and_no_other(self):
        [t] = self.count(data_meeting_the_statements())
        self.assertEqual((t.number, t.name, t.spans), (99, "Table 99 members", 81))
        # The overhang, fixed at 0, is given everywhere too, in a table without overhangs.
        self.assertEqual(t.given, {"span": 29, "bearing": 81, "overhang": 81})
        self.assertEqual(t.filled(), 52)
        self.assertFalse(t.has_overhang)

    def test_a_field_of_one_value_is_given_everywhere(self):
        self.write(HEADER.replace("field bearing  values 36 45", "field bearing  fixed 45") +
                   STATEMENTS.split("given depth")[0])
        values = data_meeting_the_statements()
        for entry in values.values():
            entry["bearing"] = 45
        [t] = self.count(values)
        self.assertEqual(t.given, {"span": 29, "bearing": 81, "overhang": 81})
        values[(2, 5)]["bearing"] = 36
        with self.assertRaisesRegex(ConstraintError, r"cell 2 200x36: the source gives bearing 45, the data holds 36"):
            self.count(values)

    def test_data_that_does_not_hold_a_given_value(self):
        for entry, field, value, message in [
            ((2, 1), "span", Fraction(3), r"table 99 cell 2 100x36: the source gives span 3.1, the data holds 3$"),
            ((3, 27), "span", Fraction(98, 10), r"cell 3 610x63: the source gives span 9.9, the data holds 9.8"),
            ((1, 5), "bearing", 36, r"cell 1 200x36: the source gives bearing 45, the data holds 36"),
        ]:
            with self.subTest(entry=entry, field=field):
                values = data_meeting_the_statements()
                values[entry][field] = value
                with self.assertRaisesRegex(ConstraintError, message):
                    self.count(values)

    def test_data_of_another_size(self):
        values = data_meeting_the_statements()
        del values[(3, 27)]
        with self.assertRaisesRegex(ConstraintError, r"table 99 holds 80 entries, the file describes 81"):
            self.count(values)


# The same three cells with overhangs, bearings 36 and 45; one span given (cell 1, 100x36) and
# the bearings of cell 1, 45 mm, the last of the field's values (so that next() keeps it).
WITH_OVERHANGS = HEADER.replace("has_overhang false", "has_overhang true").replace(
    "field overhang fixed 0", "field overhang unit 0.05 within 0.5 5.0")
ONE_GIVEN = "given cell=1 section=100x36 : span = 2.0\ngiven cell=1 : bearing = 45\n"


class CountingValuesThatEqualitiesFix(unittest.TestCase):
    """A value counts as given where an unconditional equality of the file fixes it once the values
    it names are given, through any number of equalities; not where the equality holds only under a
    condition, is an ordering or a count, or ties it to a value the generator chose."""

    def count(self, statements, changes=()):
        """(spans, bearings, overhangs) given, of data holding span 2, bearing 45, overhang 1 but for
        the changes."""
        values = {(cell, slot): {"span": Fraction(2), "bearing": 45, "overhang": Fraction(1)}
                  for cell in (1, 2, 3) for slot in range(1, 28)}
        for (cell, slot), field, value in changes:
            values[(cell, slot)][field] = value
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "table99.txt")
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(WITH_OVERHANGS + ONE_GIVEN + statements)
            [t] = count_sources([path], lambda n: dump_of(values), lambda n: "members")
        return t.given["span"], t.given["bearing"], t.given["overhang"]

    def test_what_an_equality_fixes(self):
        # Slots: 100x36 is 1, 130x36 2.
        for name, statements, changes, expected in [
            ("nothing but the given values", "", (), (1, 27, 0)),
            ("a given span copied", "all step cells 1>2 section=100x36 : b.span = a.span\n", (), (2, 27, 0)),
            ("copied the other way", "all step cells 2>1 section=100x36 : b.span = a.span\n", (), (2, 27, 0)),
            # Followed whatever the order of the file.
            ("a chain of copies", "all step cells 1>2 section=100x36 : b.span = a.span\n"
                                  "all step cells 2>3 section=100x36 : b.span = a.span\n", (), (3, 27, 0)),
            ("a chain, its second link first", "all step cells 2>3 section=100x36 : b.span = a.span\n"
                                               "all step cells 1>2 section=100x36 : b.span = a.span\n",
             (), (3, 27, 0)),
            ("a copy 0.1 m shorter", "all step cells 1>2 section=100x36 : b.span = a.span - 0.1\n",
             [((2, 1), "span", Fraction(19, 10))], (2, 27, 0)),
            # Cell 1's overhang is half its span, cell 3's the same, and cell 3's span twice that.
            ("from field to field", "all step cells 1>3 section=100x36 : b.overhang = a.overhang\n"
                                    "all section=100x36 : overhang * 2 = span\n", (), (2, 27, 2)),
            ("a ratio to a given span", "all cell=1 section=100x36 : overhang / span = 1 / 2\n", (), (1, 27, 1)),
            ("the bearing after a given one", "all step cells 1>2 section=100x36 : b.bearing = next(a.bearing)\n",
             (), (1, 28, 0)),
            ("the remainder of a given span", "all cell=1 section=100x36 : overhang = span % 1.5 + 0.5\n",
             (), (1, 27, 1)),
            ("a copy under a condition",
             "all step cells 1>2 section=100x36 : b.span = a.span when b.overhang = a.overhang\n", (), (1, 27, 0)),
            ("an ordering", "all step cells 1>2 section=100x36 : b.span >= a.span and b.span <= a.span\n", (),
             (1, 27, 0)),
            ("a count", "count 1 step cells 1>2 section=100x36 : b.span = a.span\n", (), (1, 27, 0)),
            ("a copy of a chosen span", "all step cells 2>3 section=130x36 : b.span = a.span\n", (), (1, 27, 0)),
            # Not linear in the open value: next() leaves 36 or 45 mm, a remainder any multiple of
            # 0.5 m; a value that divides is not followed either (no file states such an equality).
            ("next() of a chosen bearing", "all step cells 2>1 section=100x36 : b.bearing = next(a.bearing)\n",
             (), (1, 27, 0)),
            ("a remainder of a chosen overhang", "all section=100x36 : overhang % 0.5 = 0\n", (), (1, 27, 0)),
            ("a chosen span as a divisor", "all step cells 1>2 section=100x36 : a.span / b.span = 1\n", (), (1, 27, 0)),
        ]:
            with self.subTest(name):
                self.assertEqual(self.count(statements, changes), expected)

    def test_data_that_does_not_hold_a_value_an_equality_fixes(self):
        statements = ("all step cells 1>2 section=100x36 : b.span = a.span\n"
                      "all step cells 2>3 section=100x36 : b.span = a.span - 0.1\n")
        with self.assertRaisesRegex(ConstraintError, r"table 99 cell 3 100x36: the source gives span 1.9, "
                                                     r"the data holds 2$"):
            self.count(statements)
        self.assertEqual(self.count(statements, [((3, 1), "span", Fraction(19, 10))]), (3, 27, 0))


class TheReadmeTable(unittest.TestCase):
    def test_rows_and_totals(self):
        tables = [TableSources(2, "Rafters (Hip or Valley)", 1432, {"span": 68, "bearing": 410, "overhang": 67}, True),
                  TableSources(5, "Beams", 648, {"span": 102, "bearing": 0, "overhang": 0}, False)]
        self.assertEqual(markdown(tables).splitlines()[2:], [
            "| 2 | Rafters (Hip or Valley) | 1,432 | 68 | 1,364 | 410 | 67 |",
            "| 5 | Beams | 648 | 102 | 546 | 0 | none in the table |",
            "| | All 2 tables | 2,080 | 170 | 1,910 | 410 | 67 |",
        ])

    def test_the_section_between_the_markers(self):
        text = f"intro\n{BEGIN}\n\n| a |\n| b |\n\n{END}\nmore\n"
        self.assertEqual(section_of(text), "| a |\n| b |\n")
        self.assertIsNone(section_of("no markers"))
        self.assertIsNone(section_of(f"{END}\n{BEGIN}\n"))


if __name__ == "__main__":
    unittest.main()
