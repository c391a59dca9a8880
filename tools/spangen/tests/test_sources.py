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
