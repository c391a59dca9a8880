"""What of each span table its source gives and what the generator filled in, counted from the
constraint files and checked against the data the program loads.

A span is the maximum span of one entry, one section in one cell of a table, whether usable or not;
a bearing length and an overhang likewise. A value counts as given when the constraint file fixes
it exactly: a `given` (one value or a value per entry, also a value a sentence states by rule),
an `otherwise`, a largest or smallest value stated at named entries, or a field that has one value
in the whole table (`fixed`). So does a value that an unconditional equality fixes to given values:
a condition `X = Y` of an `all` without `when`, linear in the value once the other values it names
are given ("cell 60 holds the same as cell 54", `b.span = a.span`; "0.1 m shorter",
`b.span = a.span - 0.1`; "half the span", `overhang * 2 = span`), followed from value to value. Every
other value was chosen by the generator to meet the file's ranges, orderings, counts and the
relations that hold only under a condition."""

import glob
import os
import subprocess
from collections import defaultdict
from fractions import Fraction

from .expressions import parse_conditions
from .joint import JointTable, is_joint
from .reading import ConstraintError
from .statements import Statements
from .table import Table

FIELDS = ("span", "bearing", "overhang")


class TableSources:
    """The counts of one table: its number and name, its spans, and how many of its spans, bearing
    lengths and overhangs the source gives (overhangs None for a table without them)."""

    def __init__(self, number, name, spans, given, has_overhang):
        self.number = number
        self.name = name
        self.spans = spans
        self.given = given
        self.has_overhang = has_overhang

    def filled(self):
        return self.spans - self.given["span"]


def value_of(statements, node, member, where):
    """The value (field, cell, slot) that a field, next() or along() of a statement's member names."""
    entry, field = (statements.along_ref(node, member, where) if node[0] == "along"
                    else statements.field_ref(node[1], member, where))
    return field, entry[0], entry[1]


def values_named(statements, node, member, where):
    """The values an expression of a statement's member names."""
    kind = node[0]
    if kind in ("field", "next", "along"):
        return {value_of(statements, node, member, where)}
    if kind == "num":
        return set()
    return set().union(*(values_named(statements, part, member, where) for part in node[1:]))


def linear_form(statements, node, member, where, known):
    """An expression of a statement's member with the known values put in, as ({value: coefficient},
    constant), or None where it is not linear in the value still open (a remainder or next() of it, a
    division by it)."""
    kind = node[0]
    if kind == "num":
        return {}, node[1]
    if kind in ("field", "next", "along"):
        key = value_of(statements, node, member, where)
        if key not in known:
            return None if kind == "next" else ({key: Fraction(1)}, Fraction(0))
        return {}, statements.next_value(key[0], known[key]) if kind == "next" else known[key]
    if kind == "neg":
        inner = linear_form(statements, node[1], member, where, known)
        return None if inner is None else scaled(inner, -1)
    op, left, right = node
    x, y = (linear_form(statements, left, member, where, known),
            linear_form(statements, right, member, where, known))
    if x is None or y is None:
        return None
    if op in ("+", "-"):
        return added(x, y, 1 if op == "+" else -1)
    if op == "*" and not (x[0] and y[0]):
        return scaled(y, x[1]) if not x[0] else scaled(x, y[1])
    if op == "/" and not y[0] and y[1]:
        return scaled(x, 1 / y[1])
    if op == "%" and not x[0] and not y[0] and y[1]:
        return {}, x[1] % y[1]
    return None


def scaled(form, factor):
    return {v: c * factor for v, c in form[0].items()}, form[1] * factor


def added(x, y, sign):
    coefficients = dict(x[0])
    for v, c in y[0].items():
        coefficients[v] = coefficients.get(v, 0) + sign * c
    return {v: c for v, c in coefficients.items() if c}, x[1] + sign * y[1]


def equalities(statements):
    """Every unconditional equality of the file, one per member of its statement: the conditions
    `X = Y` of an `all` without `when`, as (X, Y, member, where, the values X and Y name). A relation
    that holds only under a condition, an ordering or a count fixes no value."""
    out = []
    for word, rest, where in statements.t.statements:
        if word != "all":
            continue
        domain, body = statements.split_statement(rest, where)
        then, when = statements.split_when(body)
        sides = [(left, right) for op, left, right in parse_conditions(then, where) if op == "="]
        if when is not None or not sides:
            continue
        for member in statements.t.domain_members(statements.t.parse_domain(domain, where)):
            for left, right in sides:
                named = values_named(statements, left, member, where) | values_named(statements, right, member, where)
                out.append((left, right, member, where, named))
    return out


def follow_equalities(statements, known):
    """Adds to `known` ((field, cell, slot) -> value) every value that an unconditional equality of
    the file fixes once the other values it names are known, and the values those fix in turn."""
    eqs = equalities(statements)
    waiting = defaultdict(list)
    for k, eq in enumerate(eqs):
        for v in eq[4]:
            waiting[v].append(k)
    todo = list(range(len(eqs)))
    while todo:
        left, right, member, where, named = eqs[todo.pop()]
        open_values = [v for v in named if v not in known]
        if len(open_values) != 1:
            continue
        [v] = open_values
        x = linear_form(statements, left, member, where, known)
        y = linear_form(statements, right, member, where, known)
        if x is None or y is None:
            continue
        coefficients, constant = added(x, y, -1)
        if v in coefficients:
            known[v] = -constant / coefficients[v]
            todo.extend(waiting[v])


def given_values(table):
    """(table number, cell of that table, slot) -> {field: value} for every value the file fixes."""
    statements = Statements(table)
    statements.read_givens()
    known = dict(statements.given)
    for field in FIELDS:
        value = fixed_value(table.fields[field])
        if value is not None:
            for cell, slot in table.entries:
                known.setdefault((field, cell, slot), value)
    follow_equalities(statements, known)
    out = {}
    for (field, cell, slot), value in known.items():
        if isinstance(table, JointTable):
            part, local = table.part_of[cell], table.local[cell]
        else:
            part, local = table, cell
        out.setdefault((int(part.header["table"]), local, slot), {})[field] = value
    return out


def fixed_value(field):
    """The one value a field may take in the whole table, or None."""
    values = field.get("values", [])
    return values[0] if len(values) == 1 and not field.get("given_only") else None


def parts_of(table):
    return table.parts if isinstance(table, JointTable) else [table]


def read_dump(text):
    """spandump's lines -> {(cell, slot): {field: value}}."""
    entries = {}
    for line in text.splitlines():
        parts = line.split(";")
        cell, slot = int(parts[0]), int(parts[6])
        entries[(cell, slot)] = {"span": Fraction(parts[8]), "bearing": Fraction(parts[9]),
                                 "overhang": Fraction(parts[10])}
    return entries


def count_sources(table_files, dump, name):
    """The counts of every table of the files, in table order. `dump(number)` answers spandump's text
    of a table, `name(number)` its member type. Raises ConstraintError when the data does not hold a
    value the source gives, or holds another number of entries than the file describes."""
    result = []
    for path in table_files:
        table = JointTable(path) if is_joint(path) else Table(path)
        given = given_values(table)
        for part in parts_of(table):
            number = int(part.header["table"])
            data = read_dump(dump(number))
            if len(data) != len(part.entries):
                raise ConstraintError(f"{os.path.basename(path)}: table {number} holds {len(data)} entries, "
                                      f"the file describes {len(part.entries)}")
            counts = dict.fromkeys(FIELDS, 0)
            mine = {(cell, slot): dict(values) for (n, cell, slot), values in given.items() if n == number}
            for (cell, slot), values in sorted(mine.items()):
                for field, value in values.items():
                    held = data.get((cell, slot), {}).get(field)
                    if held != value:
                        section = part.sections[slot - 1].desc
                        raise ConstraintError(f"{os.path.basename(path)}: table {number} cell {cell} {section}: the "
                                              f"source gives {field} {float(value):g}, the data holds "
                                              f"{'nothing' if held is None else f'{float(held):g}'}")
                    counts[field] += 1
            has_overhang = part.header["has_overhang"] == "true"
            result.append(TableSources(number, name(number), len(data), counts, has_overhang))
    return sorted(result, key=lambda t: t.number)


def thousands(n):
    return f"{n:,}"


def markdown(tables):
    """The table of the README: one row per span table and a row of the totals."""
    rows = ["| Table | Member type | Spans | Given by the source | Filled in | Bearing lengths given | "
            "Overhangs given |",
            "|---:|---|---:|---:|---:|---:|---:|"]
    total = {"spans": 0, "filled": 0, **dict.fromkeys(FIELDS, 0)}
    for t in tables:
        overhangs = thousands(t.given["overhang"]) if t.has_overhang else "none in the table"
        rows.append(f"| {t.number} | {t.name} | {thousands(t.spans)} | {thousands(t.given['span'])} | "
                    f"{thousands(t.filled())} | {thousands(t.given['bearing'])} | {overhangs} |")
        total["spans"] += t.spans
        total["filled"] += t.filled()
        for field in FIELDS:
            total[field] += t.given[field] if field != "overhang" or t.has_overhang else 0
    rows.append(f"| | All {len(tables)} tables | {thousands(total['spans'])} | {thousands(total['span'])} | "
                f"{thousands(total['filled'])} | {thousands(total['bearing'])} | {thousands(total['overhang'])} |")
    return "\n".join(rows) + "\n"


BEGIN = "<!-- span table sources: printed by tools/spangen/sources.py -->"
END = "<!-- end of span table sources -->"


def section_of(text):
    """The lines between the README's markers, or None without them."""
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        return None
    return text[start + len(BEGIN):end].strip("\n") + "\n"


def spandump_runner(spandump):
    def dump(number):
        return subprocess.run([spandump, str(number)], check=True, capture_output=True, text=True).stdout

    def name(number):
        return subprocess.run([spandump, "--name", str(number)], check=True, capture_output=True,
                              text=True).stdout.strip()

    return dump, name


def table_files(folder):
    return sorted(glob.glob(os.path.join(folder, "table*.txt")))
