"""The constraint-file reader: lines, numbers, the header, axes and cells, fields, the statement
lists, selectors and domains, files of several tables, the 'solve' header, and the errors it
reports with the file and line."""

import unittest
from fractions import Fraction

from spangenlib.checking import Checker
from spangenlib.reading import ConstraintError, logical_lines, parse_number
from spangenlib.table import solve_plan

from .fixtures import HEADER, plain_values, read

FIRST = HEADER.count("\n") + 1  # the line number of the first line after HEADER


class LinesAndNumbers(unittest.TestCase):
    def test_comments_blank_lines_and_continuations(self):
        text = "a 1   # a note\n\n  \t# only a comment\nb 2\n   c 3  # more of b\nd 4\n"
        self.assertEqual(logical_lines(text), [(1, "a 1"), (4, "b 2 c 3"), (6, "d 4")])

    def test_continuation_without_a_statement(self):
        with self.assertRaisesRegex(ConstraintError, r"^line 2: continuation line without a statement"):
            logical_lines("# head\n  x 1\n")

    def test_numbers(self):
        for text, value in [("2.95", Fraction(59, 20)), ("-1", Fraction(-1)), ("4.6 / 9.3", Fraction(46, 93)),
                            ("300", Fraction(300))]:
            with self.subTest(text=text):
                self.assertEqual(parse_number(text, "f:1"), value)
        for text in ["x", "1/0", "1.2.3"]:
            with self.subTest(text=text):
                with self.assertRaisesRegex(ConstraintError, r"^f:1: not a number"):
                    parse_number(text, "f:1")


class HeaderAxesCellsFields(unittest.TestCase):
    def test_a_whole_file(self):
        t = read(HEADER)
        self.assertEqual(t.header["table"], "99")
        self.assertEqual(t.header["output"], "src/core/spandata/none.cpp")
        self.assertEqual([a[0] for a in t.axes], ["load", "-", "-", "-", "-"])
        self.assertEqual(t.cells, [(1, 0, 0, 0, 0), (2, 0, 0, 0, 0), (3, 0, 0, 0, 0)])
        self.assertEqual(len(t.sections), 27)
        self.assertEqual([t.sections[i].desc for i in (0, 6, 7, 26)], ["100x36", "300x36", "100x45", "610x63"])
        self.assertEqual(len(t.entries), 81)
        self.assertEqual(t.fields["span"], {"name": "span", "unusable": None, "unit": Fraction(1, 10),
                                            "lo": Fraction(1), "hi": Fraction(99, 10)})
        self.assertEqual(t.fields["overhang"]["values"], [0])
        self.assertEqual(t.fields["bearing"]["values"], [36, 45])

    def test_axis_literals_are_kept_as_written(self):
        t = read(HEADER.replace("axis load 1 2 3", "axis load 1.20 2 4.5"))
        self.assertEqual(t.axes[0][1], ["1.20", "2", "4.5"])
        self.assertEqual(t.cell_literals[0], ["1.20", "0", "0", "0", "0"])
        self.assertEqual(t.cells[2][0], Fraction(9, 2))

    def test_nested_cells_vary_the_last_axis_named_fastest(self):
        t = read(HEADER.replace("axis - 0\n", "axis wind 1 2\n", 1).replace("cells nested load",
                                                                          "cells nested wind load"))
        self.assertEqual([(c[0], c[1]) for c in t.cells], [(1, 1), (2, 1), (3, 1), (1, 2), (2, 2), (3, 2)])
        # Cell 5 is one load step on from cell 4, and has no further wind.
        self.assertEqual(t.next_entry(("axis", 0), (4, 1)), (5, 1))
        self.assertIsNone(t.next_entry(("axis", 1), (4, 1)))

    def test_listed_cells(self):
        t = read(HEADER.replace("cells nested load", "cell 1 3 0 0 0 0\ncell 2 1 0 0 0 0"))
        self.assertEqual(t.cells, [(3, 0, 0, 0, 0), (1, 0, 0, 0, 0)])
        self.assertEqual(len(t.entries), 54)

    def test_field_options(self):
        t = read(HEADER.replace("field span     unit 0.1 within 1.0 9.9",
                                "field span unit 0.1 within 0.4 9.9 unusable -1 given_only")
                 .replace("field bearing  values 36 45", "field bearing values 45 75 100 given_only 110 ordered")
                 .replace("field overhang fixed 0", "field overhang unit 0.05 within 0.7 4.25"))
        self.assertEqual(t.fields["span"]["unusable"], -1)
        self.assertTrue(t.fields["span"]["unusable_given_only"])
        self.assertEqual(t.fields["bearing"]["values"], [45, 75, 100])
        self.assertEqual(t.fields["bearing"]["given_only"], [110])
        self.assertTrue(t.fields["bearing"]["ordered"])
        self.assertEqual((t.fields["overhang"]["unit"], t.fields["overhang"]["hi"]), (Fraction(1, 20), Fraction(17, 4)))

    def test_statements_land_in_their_lists_with_their_lines(self):
        t = read(HEADER + "given cell=1 section=100x36\n   : span = 1.9   # wrapped\n"
                 "all step depth : b.span > a.span\n"
                 "check count >=1 : span > 2\n"
                 "check distinct cell=1..3 : span\n"
                 "verify max : span = 7.3\n"
                 "target bearing 36\nweight span 2\n")
        self.assertEqual(t.statements, [("given", "cell=1 section=100x36 : span = 1.9", f"t.txt:{FIRST}"),
                                        ("all", "step depth : b.span > a.span", f"t.txt:{FIRST + 2}")])
        self.assertEqual(t.checks, [("count", ">=1 : span > 2", f"t.txt:{FIRST + 3}")])
        self.assertEqual(t.verified, [("distinct", "cell=1..3 : span", f"t.txt:{FIRST + 4}"),
                                      ("max", ": span = 7.3", f"t.txt:{FIRST + 5}")])
        self.assertEqual(t.targets, {"bearing": "36"})
        self.assertEqual(t.weights, {"span": 2})

    def test_errors_name_the_file_and_line(self):
        cases = [
            # (what the file says, the error expected)
            (HEADER + "frobnicate x\n", rf"t\.txt:{FIRST}: unknown statement 'frobnicate'"),
            (HEADER + "check given x : y\n", rf"t\.txt:{FIRST}: 'check' takes all, count"),
            (HEADER + "verify distinct cell=1 : span\n", rf"t\.txt:{FIRST}: 'verify' takes all, count"),
            (HEADER.replace("loader LoadTest\n", ""), r"t\.txt: 'loader' missing"),
            (HEADER.replace("axis - 0\n", "", 1), r"exactly five 'axis' lines are needed"),
            (HEADER.replace("axis load 1 2 3", "axis load 1 x 3"), r"t\.txt:8: not a number: 'x'"),
            (HEADER.replace("cells nested load", "cell 1 1 0 0 0 0\ncell 3 2 0 0 0 0"),
             r"t\.txt:14: cells must be listed in number order"),
            (HEADER.replace("cells nested load", "cell 1 4 0 0 0 0"), r"t\.txt: cell 1: 4 is not on axis 1"),
            (HEADER.replace("cells nested load", "cell 1 1 0 0 0 0\ncell 2 1 0 0 0 0"),
             r"t\.txt: cell 2 repeats cell 1"),
            (HEADER.replace("cells nested load", "cells nested wind"), r"t\.txt:13: no axis 'wind'"),
            (HEADER.replace("cells nested load", "cells nested load load"),
             r"t\.txt:13: 'cells nested' must name every used axis once"),
            (HEADER.replace("cells nested load", "cells load"), r"t\.txt:13: 'cells nested AXIS\.\.\.' expected"),
            (HEADER.replace("cells nested load\n", ""), r"t\.txt: no cells"),
            (HEADER.replace("within 1.0 9.9", "within 1.0 9.9 round"), r"t\.txt:14: unknown field option 'round'"),
            (HEADER.replace("unit 0.1 within 1.0 9.9", "unit 0.1"), r"t\.txt:14: field span needs 'unit U within"),
            (HEADER.replace("field overhang", "field width"), r"t\.txt:15: unknown field 'width'"),
            (HEADER.replace("field bearing  values 36 45\n", ""), r"t\.txt: 'field bearing \.\.\.' missing"),
            (HEADER.replace("sections one_laminate", "sections three_laminates"),
             r"t\.txt: unknown section set 'three_laminates'"),
        ]
        for text, error in cases:
            with self.subTest(error=error):
                with self.assertRaisesRegex(ConstraintError, error):
                    read(text)


class SelectorsAndDomains(unittest.TestCase):
    def members(self, domain, table=None):
        t = table or read(HEADER)
        return t.domain_members(t.parse_domain(domain, "t.txt:1"))

    def test_sizes_of_domains(self):
        cases = [
            ("", 81),
            ("cell=2", 27),
            ("cell=1..2 family=36", 14),
            ("cell=1,3 depth=300", 6),  # 300 deep in each of the three families
            ("cell!=2 breadth=63", 22),
            ("section=100x36 | section=610x63 cell=3", 4),
            ("family=45 except depth=100..200", 12),
            ("step depth", 3 * 24),  # 6 + 8 + 10 steps per cell
            ("step depth cell=1 b.depth=300", 3),
            ("step breadth cell=1", 16),  # 36 -> 45 for 7 depths, 45 -> 63 for 9
            ("step load", 2 * 27),
            ("step load except load=2", 27),
            ("step within cell=1 family=36", 7 * 26 - 21),  # a in the family, b any later slot
            ("step within cell=1 family=36 b.family=36", 21),
            ("step within_all cell=1 family=36 b.family=36", 42),
            ("step cells 1>3,3>2 section=100x36", 2),
        ]
        t = read(HEADER)
        for domain, size in cases:
            with self.subTest(domain=domain):
                self.assertEqual(len(self.members(domain, t)), size)

    def test_pairs_are_what_the_step_says(self):
        t = read(HEADER)
        self.assertEqual(self.members("step depth cell=2 family=36 depth=200", t), [((2, 5), (2, 6))])
        self.assertEqual(self.members("step breadth cell=1 section=300x36", t), [((1, 7), (1, 14))])
        self.assertEqual(self.members("step load section=100x45", t), [((1, 8), (2, 8)), ((2, 8), (3, 8))])
        self.assertEqual(self.members("step cells 3>1 section=610x63", t), [((3, 27), (1, 27))])
        self.assertEqual(self.members("step within cell=1 slot=1..3 b.slot=1..3", t), [((1, 1), (1, 2)), ((1, 1), (1, 3)),
                                                                            ((1, 2), (1, 3))])

    def test_laminate_steps(self):
        t = read(HEADER.replace("sections one_laminate", "sections sections_1_to_43"))
        # 36 and 45 mm have a two-laminate family; 63 mm has not.
        self.assertEqual(len(self.members("step laminates cell=1", t)), 7 + 9)
        self.assertEqual(self.members("step laminates cell=1 section=240x45", t), [((1, 20), (1, 29))])
        self.assertEqual(self.members("step cells 1>2 laminates section=100x36", t), [((1, 1), (2, 8))])

    def test_groups_per_key(self):
        t = read(HEADER)
        d = t.parse_domain("step depth per cell", "t.txt:1")
        self.assertEqual([len(g) for g in t.groups(d, t.domain_members(d))], [24, 24, 24])
        d = t.parse_domain("family=36 per depth", "t.txt:1")
        self.assertEqual([len(g) for g in t.groups(d, t.domain_members(d))], [3] * 7)

    def test_domain_errors(self):
        t = read(HEADER)
        for domain, error in [("step", r"t\.txt:1: 'step' needs a kind"),
                              ("step sideways", r"t\.txt:1: unknown step 'sideways'"),
                              ("cell=1 colour=1", r"t\.txt:1: unknown selector key 'colour'"),
                              ("section=100x99", r"t\.txt:1: section 100x99 is not in this table"),
                              ("cell", r"t\.txt:1: cannot read selector term 'cell'")]:
            with self.subTest(domain=domain):
                with self.assertRaisesRegex(ConstraintError, error):
                    t.parse_domain(domain, "t.txt:1")


class StatementErrors(unittest.TestCase):
    """Errors in a statement's own text, found when the statements are read against the table."""

    def test_errors_name_the_statement_line(self):
        at = rf"t\.txt:{FIRST}: "
        cases = [
            ("given cell=1 : span = 1.9 2.0", at + "2 values for 27 entries"),
            ("given cell=1 section=100x36 : span = 1.95", at + "span 39/20 is off the field's grid or range"),
            ("given cell=1 section=100x36 : span = 12", at + "span 12 is off the field's grid or range"),
            ("given cell=1 : bearing = 40", at + "bearing 40 is not one of the field's values"),
            ("given step depth : span = 2", at + "'given' takes a selector only"),
            ("given cell=9 : span = 2", at + "the selector matches no entry"),
            ("given cell=1 : width = 2", at + "'FIELD = VALUE...' expected, not 'width = 2'"),
            ("all cell=1 span > 1", at + "':' expected between the domain and the statement"),
            ("all cell=1 : span > > 1", at + "a condition needs exactly one comparison"),
            ("all cell=1 : span ? 1", at + "cannot read ' \\? 1'"),
            ("all cell=1 : span > (1", at + "'\\)' expected"),
            ("all cell=1 : foo(span) > 1", at + "unknown function 'foo'"),
            ("all cell=1 : next(1) > 1", at + "'next\\(FIELD\\)' expected"),
            ("all cell=1 : along(load) > 1", at + "'along\\(AXIS, FIELD\\)' expected"),
            ("all step depth : span > 1", at + "span: write a.span or b.span in a 'step' domain"),
            ("all cell=1 : a.span > 1", at + "a.span: 'a.'/'b.' need a 'step' domain"),
            ("all cell=1 : depth > 1", at + "unknown field 'depth'"),
            ("all cell=3 : along(load, span) > 1", at + "along\\(\\): cell 3 is the last on axis load"),
            ("count 3x : span > 1", at + "a count is N, LO..HI, >=N or <=N, not '3x'"),
            ("range cell=1 : span 1 to 2", at + "'range DOMAIN : EXPR from LO to HI' expected"),
            ("distinct cell=1..3 : width", at + "'distinct CELLS \\[against CELLS\\]"),
        ]
        for statement, error in cases:
            with self.subTest(statement=statement):
                t = read(HEADER + statement + "\n")
                with self.assertRaisesRegex(ConstraintError, error):
                    Checker(t).verify(plain_values(t))

    def test_two_givens_that_disagree(self):
        t = read(HEADER + "given cell=1 section=100x36 : span = 1.9\nmax cell=1 : span = 2.1 at slot=1\n")
        with self.assertRaisesRegex(ConstraintError, rf"t\.txt:{FIRST + 1}: cell 1 100x36: span given as 19/10 "
                                    "before and 21/10 now"):
            Checker(t)


JOINT = """\
table 12
output a.cpp
prefix A
layout AL
loader LA
has_overhang false
sections one_laminate
axis load 1 2
axis - 0
axis - 0
axis - 0
axis - 0
cells nested load
table 13
output b.cpp
prefix B
layout BL
loader LB
has_overhang false
sections one_laminate
axis load 1 2
axis wind 1 2
axis - 0
axis - 0
axis - 0
cells nested wind load
field span     unit 0.1 within 1.0 9.9
field overhang fixed 0
field bearing  values 36 45
solve direct
"""


class SeveralTablesInOneFile(unittest.TestCase):
    def test_cells_keep_their_own_tables_numbers(self):
        t = read(JOINT)
        self.assertEqual(len(t.cells), 2 + 4)
        self.assertEqual([(t.attribute((c, 1), "table"), t.attribute((c, 1), "cell")) for c in (1, 2, 3, 6)],
                         [(12, 1), (12, 2), (13, 1), (13, 4)])
        self.assertEqual(t.header, {"solve": "direct"})
        self.assertIs(t.fields, t.parts[0].fields)
        d = t.parse_domain("cell=1 table=13", "t.txt:1")
        self.assertEqual({m[0][0] for m in t.domain_members(d)}, {3})
        # An axis that one table lacks matches nothing there.
        d = t.parse_domain("wind=2", "t.txt:1")
        self.assertEqual({m[0][0] for m in t.domain_members(d)}, {5, 6})

    def test_steps_stay_within_a_table_or_pair_the_tables(self):
        t = read(JOINT)
        d = t.parse_domain("step load section=100x36", "t.txt:1")
        self.assertEqual([(a[0], b[0]) for a, b in t.domain_members(d)], [(1, 2), (3, 4), (5, 6)])
        # Same load, every wind of table 13.
        d = t.parse_domain("step table 13 table=12 section=100x36", "t.txt:1")
        self.assertEqual([(a[0], b[0]) for a, b in t.domain_members(d)], [(1, 3), (1, 5), (2, 4), (2, 6)])
        d = t.parse_domain("step load per cell", "t.txt:1")
        self.assertEqual(len(t.groups(d, t.domain_members(d))), 1 + 2)

    def test_outputs_are_split_by_table(self):
        t = read(JOINT)
        (first, a), (second, b) = t.outputs(plain_values(t))
        self.assertEqual((first.header["output"], second.header["output"]), ("a.cpp", "b.cpp"))
        self.assertEqual(a[("span", 2, 1)], Fraction(20, 10))
        self.assertEqual(b[("span", 1, 1)], Fraction(19, 10))  # cell 3 of the file
        self.assertEqual((len(a), len(b)), (3 * 2 * 27, 3 * 4 * 27))

    def test_statements_checked_on_the_result_only_are_kept(self):
        # 'check distinct' and 'verify' in a file of several tables: read, and checked on the values.
        t = read(JOINT + "check distinct table=13 : span\nverify max table=12 : span = 7.3\n")
        self.assertEqual([word for word, _, _ in t.verified], ["distinct", "max"])
        values = plain_values(t)
        self.assertEqual(Checker(t).verify(values), [])
        # Cell 4 of the file (table 13's cell 2) given the spans of cell 3.
        values.update({("span", 4, s): values[("span", 3, s)] for s in range(1, 28)})
        self.assertEqual(Checker(t).verify(values), [f"t.txt:{JOINT.count(chr(10)) + 1}: cells 3 and 4 are equal"])

    def test_errors(self):
        for text, error in [
            ("output x.cpp\n" + JOINT, r"t\.txt:1: a 'table' line must come first"),
            (JOINT.replace("sections one_laminate", "sections two_laminates", 1),
             r"t\.txt: the tables of one file need the same sections"),
            (JOINT + "all step cells 1>2 : b.span < a.span\n", r"'step cells' is not available in a file of several"),
            (JOINT + "all step table 14 : b.span < a.span\n", r"'step table N' needs a table of this file"),
        ]:
            with self.subTest(error=error):
                with self.assertRaisesRegex(ConstraintError, error):
                    t = read(text)
                    Checker(t).verify(plain_values(t))


class SolveHeader(unittest.TestCase):
    def test_ways_and_options(self):
        near = {"way": "neighbourhoods", "size": 15, "together": 4, "first": None, "nodes": None, "apart": [],
                "later": None}
        cases = [
            ("two_runs", {"way": "two_runs"}),
            ("direct", {"way": "direct", "nodes": None}),
            ("direct 900", {"way": "direct", "nodes": 900}),
            ("neighbourhoods", near),
            ("neighbourhoods 12", {**near, "size": 12}),
            ("neighbourhoods 10 6", {**near, "size": 10, "together": 6}),
            ("neighbourhoods 10 first 500 nodes 2000", {**near, "size": 10, "first": 500, "nodes": 2000}),
            ("neighbourhoods 10 first 500 then 5 nodes 2000 apart bearing",
             {**near, "size": 10, "first": 500, "later": (5, 2000), "apart": ["bearing"]}),
            ("neighbourhoods 10 then 5 apart bearing overhang",
             {**near, "size": 10, "later": (5, None), "apart": ["bearing", "overhang"]}),
            # The node bound before 'then' is the first stage's; the one after it the second's.
            ("neighbourhoods 10 nodes 3000 then 5 nodes 2000", {**near, "size": 10, "nodes": 3000, "later": (5, 2000)}),
        ]
        for text, plan in cases:
            with self.subTest(text=text):
                self.assertEqual(solve_plan(text), plan)

    def test_a_line_of_no_known_form_is_refused_with_its_line(self):
        for text in ["", "two_runs 5", "twice", "direct x", "direct 5 6", "direct 0", "neighbourhoods x",
                     "neighbourhoods 10 6 7", "neighbourhoods first", "neighbourhoods 10 nodes",
                     "neighbourhoods 10 first 500 first 600", "neighbourhoods 10 then", "neighbourhoods 10 then x",
                     "neighbourhoods 10 then 5 nodes", "neighbourhoods 10 apart", "neighbourhoods 10 sideways 3",
                     "neighbourhoods 0", "neighbourhoods 10 0", "neighbourhoods 10 nodes 0", "neighbourhoods 10 then 0"]:
            with self.subTest(text=text):
                with self.assertRaises(ValueError):
                    solve_plan(text)
        with self.assertRaisesRegex(ConstraintError, rf"^t\.txt:{FIRST}: 'solve' takes two_runs, direct"):
            read(HEADER + "solve neighbourhoods 10 then\n")
        # The fields solved apart must be fields of the table.
        with self.assertRaisesRegex(ConstraintError, rf"^t\.txt:{FIRST}: 'apart' names 'first', which is no field"):
            read(HEADER + "solve neighbourhoods apart first 5\n")
        self.assertEqual(read(HEADER + "solve neighbourhoods 10 apart bearing\n").header["solve"],
                         "neighbourhoods 10 apart bearing")


if __name__ == "__main__":
    unittest.main()
