"""The check of a finished table against its statements: every statement form on small hand-made
tables, once where it holds and once where one changed value breaks it. This check decides
whether the generator writes a table, so each form must catch its own fault."""

import unittest
from fractions import Fraction

from spangenlib.checking import Checker

from .fixtures import HEADER, plain_values, read

FIRST = HEADER.count("\n") + 1
AT = rf"^t\.txt:{FIRST}: "  # the line of the (first) statement


def span(cell, slot):
    return ("span", cell, slot)


def bearing(cell, slot):
    return ("bearing", cell, slot)


def copied(source, target):
    """Cell `target`'s spans made those of cell `source` (in the plain table)."""
    return {span(target, s): str(Fraction(20 + 2 * s - source, 10)) for s in range(1, 28)}


# (statements, changes to the plain table under which they hold, further changes that break them,
#  the problem expected). Slots: 1..7 are 100..300x36, 8..16 100..400x45, 17..27 100..610x63.
# Plain spans: cell 1 from 2.1 (slot 1) to 7.3 (slot 27), cell 2 0.1 less, cell 3 0.2 less.
CASES = [
    # given values, one for all or one per entry; 'otherwise' for every entry not given
    ("given cell=1 section=100x36 : span = 2.1", {}, {span(1, 1): "2.3"}, r"^given \('span', 1, 1\) is 23/10$"),
    ("given cell=1..3 section=100x36 : span = 2.1 2.0 1.9", {}, {span(3, 1): "2.0"},
     r"^given \('span', 3, 1\) is 2$"),
    ("given cell=2 section=100x36 : bearing = 45\notherwise : bearing = 36", {bearing(2, 1): 45}, {bearing(2, 2): 45},
     r"^given \('bearing', 2, 2\) is 45$"),
    # 'all' over entries and over the pairs of each step
    ("all cell=1 : span >= 2.1", {}, {span(1, 1): "2.0"}, AT + "fails at cell 1 100x36$"),
    ("all cell=1 : 2 * span - 1 >= span + 1.1 - (0.1 + 0)", {}, {span(1, 1): "1.9"}, AT + "fails at cell 1 100x36$"),
    ("all step depth : b.span > a.span and b.bearing >= a.bearing", {}, {span(2, 5): "3.1"},
     AT + "fails at cell 2 200x36 -> cell 2 240x36$"),
    ("all step depth : b.span > a.span and b.bearing >= a.bearing", {}, {bearing(1, 2): 45},
     AT + "fails at cell 1 130x36 -> cell 1 150x36$"),
    ("all step load : b.span < a.span", {}, {span(3, 27): "7.2"}, AT + "fails at cell 2 610x63 -> cell 3 610x63$"),
    ("all step load section=100x36 : b.span <= a.span", {span(2, 1): "2.1"}, {span(2, 1): "2.2"},
     AT + "fails at cell 1 100x36 -> cell 2 100x36$"),
    ("all step breadth cell=1 : b.span > a.span", {}, {span(1, 9): "2.3"},
     AT + "fails at cell 1 130x36 -> cell 1 130x45$"),
    ("all step within cell=1 family=36 b.family=36 : b.span != a.span", {}, {span(1, 7): "2.1"},
     AT + "fails at cell 1 100x36 -> cell 1 300x36$"),
    # 'when': the first conditions only where the second hold
    ("all step load : b.bearing = a.bearing when b.span = a.span", {bearing(2, 1): 45}, {span(2, 1): "2.1"},
     AT + "fails at cell 1 100x36 -> cell 2 100x36$"),
    # next(): the next value of the list, the last keeping its value
    ("all step load section=100x36 : b.bearing = next(a.bearing)", {bearing(2, 1): 45, bearing(3, 1): 45},
     {bearing(3, 1): 36}, AT + "fails at cell 2 100x36 -> cell 3 100x36$"),
    # along(): the same section one cell further on an axis
    ("all section=100x36 load=1..2 : along(load, span) < span", {}, {span(3, 1): "2.0"},
     AT + "fails at cell 2 100x36$"),
    # counts: exact, ranges, bounds, per group, a remainder, 'reached'
    ("count 54 step load : b.span < a.span", {}, {span(2, 1): "2.1"}, AT + "count is 53$"),
    ("count 1..2 step load section=100x36 : b.span = a.span", {span(2, 1): "2.1"}, {span(2, 1): "2.0"},
     AT + "count is 0$"),
    ("count >=2 step load section=100x36 : b.span < a.span", {}, {span(2, 1): "2.1"}, AT + "count is 1$"),
    ("count <=1 step depth cell=1 family=36 : b.span = a.span", {span(1, 2): "2.1"}, {span(1, 4): "2.5"},
     AT + "count is 2$"),
    ("count 27 cell=1 : span % 0.2 = 0.1", {}, {span(1, 4): "2.8"}, AT + "count is 26$"),
    ("count 24 step depth per cell : b.span > a.span", {}, {span(2, 2): "2.0"}, AT + "count is 23$"),
    ("count 23..24 reached step depth per cell : b.span > a.span", {span(2, 2): "2.0"}, {span(2, 2): "2.2"},
     AT + r"the counts \[24, 24, 24\] do not reach both 23 and 24$"),
    # extremes: a value reached at the listed entries only, a value reached somewhere, the largest
    # at given entries, a ratio, a range
    ("max cell=1 : span = 7.3 at section=610x63", {}, {span(1, 16): "7.3"},
     AT + r"max reached at \['cell 1 400x45', 'cell 1 610x63'\]$"),
    ("max cell=1 : span = 7.3", {}, {span(1, 27): "7.4"}, AT + "max is 37/5$"),
    ("max cell=1 : span = 7.3", {}, {span(1, 27): "7.1"}, AT + "max is 71/10$"),
    ("max cell=1 family=45 : span at depth=400", {}, {span(1, 15): "5.1"},
     AT + r"max reached at \['cell 1 360x45', 'cell 1 400x45'\]$"),
    ("min section=100x36 : span = 1.9", {}, {span(3, 1): "2.0"}, AT + "min is 2$"),
    ("min section=100x36 : span = 1.9", {}, {span(2, 1): "1.8"}, AT + "min is 9/5$"),
    ("max cell=1 : bearing / span = 36 / 2.1 at section=100x36", {}, {span(1, 2): "2.1"},
     AT + r"max reached at \['cell 1 100x36', 'cell 1 130x36'\]$"),
    ("range section=100x36 : span from 1.9 to 2.1", {}, {span(1, 1): "2.2"}, AT + "max is 11/5$"),
    ("range section=100x36 : span from 1.9 to 2.1", {}, {span(3, 1): "2.0"}, AT + "min is 2$"),
    ("max step load section=100x36 : a.span - b.span = 0.1", {}, {span(3, 1): "1.7"}, AT + "max is 3/10$"),
    # no two cells alike
    ("distinct cell=1..3 : span", {}, copied(1, 2), AT + "cells 1 and 2 are equal$"),
    ("distinct cell=1..3 : span bearing", {**copied(1, 2), bearing(2, 5): 45}, {bearing(2, 5): 36},
     AT + "cells 1 and 2 are equal$"),
    ("distinct cell=1 against cell=2..3 except 1=2 : span", copied(1, 2), copied(1, 3), AT + "cells 1 and 3 are equal$"),
    # 'check' and 'verify' are evaluated like the statements they hold
    ("check count 54 step load : b.span < a.span", {}, {span(2, 1): "2.1"}, AT + "count is 53$"),
    ("verify all : span >= 1.9", {}, {span(3, 1): "1.8"}, AT + "fails at cell 3 100x36$"),
    ("check distinct cell=1..3 : span", {}, copied(2, 3), AT + "cells 2 and 3 are equal$"),
]


def changed(values, changes):
    out = dict(values)
    out.update({key: Fraction(v) for key, v in changes.items()})
    return out


class EachStatementForm(unittest.TestCase):
    def test_holds_and_fails(self):
        for statements, holding, breaking, problem in CASES:
            with self.subTest(statements=statements, breaking=sorted(breaking)[:2]):
                t = read(HEADER + statements + "\n")
                checker = Checker(t)
                good = changed(plain_values(t), holding)
                self.assertEqual(checker.verify(good), [])
                problems = checker.verify(changed(good, breaking))
                self.assertEqual(len(problems), 1, problems)
                self.assertRegex(problems[0], problem)

    def test_every_failing_member_is_named(self):
        t = read(HEADER + "all step load : b.span < a.span\n")
        values = changed(plain_values(t), {span(2, 1): "2.1", span(3, 8): "3.6"})
        self.assertEqual(Checker(t).verify(values), [f"t.txt:{FIRST}: fails at cell 1 100x36 -> cell 2 100x36",
                                                      f"t.txt:{FIRST}: fails at cell 2 100x45 -> cell 3 100x45"])

    def test_a_count_per_group_names_each_group_off(self):
        t = read(HEADER + "count 24 step depth per cell : b.span > a.span\n")
        values = changed(plain_values(t), {span(1, 2): "2.1", span(3, 9): "2.0", span(3, 10): "2.0"})
        self.assertEqual(Checker(t).verify(values), [f"t.txt:{FIRST}: count is 23", f"t.txt:{FIRST}: count is 22"])


class ValuesOnTheirFields(unittest.TestCase):
    def test_values_off_the_field(self):
        t = read(HEADER)
        cases = [
            ({span(1, 1): "2.15"}, r"^cell 1 slot 1: value: span 43/20 is off the field's grid or range$"),
            ({span(2, 3): "10"}, r"^cell 2 slot 3: value: span 10 is off the field's grid or range$"),
            ({span(2, 3): "0.9"}, r"^cell 2 slot 3: value: span 9/10 is off the field's grid or range$"),
            ({bearing(3, 27): "40"}, r"^cell 3 slot 27: value: bearing 40 is not one of the field's values$"),
            ({("overhang", 1, 1): "0.1"}, r"^cell 1 slot 1: value: overhang 1/10 is not one of the field's values$"),
        ]
        checker = Checker(t)
        self.assertEqual(checker.verify(plain_values(t)), [])
        for changes, problem in cases:
            with self.subTest(changes=changes):
                problems = checker.verify(changed(plain_values(t), changes))
                self.assertEqual(len(problems), 1, problems)
                self.assertRegex(problems[0], problem)

    def test_unusable_and_given_only_values(self):
        t = read(HEADER.replace("within 1.0 9.9", "within 1.0 9.9 unusable -1")
                 .replace("values 36 45", "values 36 45 given_only 55")
                 + "given cell=1 section=100x36 : bearing = 55\n")
        checker = Checker(t)
        values = changed(plain_values(t), {bearing(1, 1): 55, span(2, 2): -1})
        self.assertEqual(checker.verify(values), [])
        self.assertEqual(checker.verify(changed(values, {bearing(2, 1): 55})),
                         ["cell 2 slot 1: bearing 55 is for given entries only"])


class Shortfalls(unittest.TestCase):
    """How far a table falls short of each count, extreme and 'distinct': what the neighbourhood
    search drives to nothing. Relations that hold everywhere ('all') are not counted."""

    def test_shortfall_per_statement(self):
        t = read(HEADER + "count 54 step load : b.span < a.span\n"
                 "count 23..24 reached step depth per cell : b.span > a.span\n"
                 "max cell=1 : span = 7.3 at section=610x63\n"
                 "distinct cell=1..3 : span\n"
                 "all cell=1 : span >= 2.1\n"
                 "count >=1 step load section=100x36 : b.span = a.span\n")
        checker = Checker(t)
        values = plain_values(t)
        self.assertEqual(checker.unmet(values), {f"t.txt:{FIRST + 1}": 1, f"t.txt:{FIRST + 5}": 1})
        # Cell 2 made cell 1, and cell 1's largest span reached at a second section (in cell 2 too).
        values = changed(values, {**copied(1, 2), span(1, 16): "7.3", span(2, 16): "7.3"})
        self.assertEqual(checker.unmet(values), {
            f"t.txt:{FIRST}": 27,  # no step from cell 1 to 2 is shorter any more
            f"t.txt:{FIRST + 1}": 1,  # every cell still has 24 longer depths: 23 is not reached
            f"t.txt:{FIRST + 2}": 1,  # the largest span of cell 1 at a second section
            f"t.txt:{FIRST + 3}": 1,  # one pair of cells alike
        })


if __name__ == "__main__":
    unittest.main()
