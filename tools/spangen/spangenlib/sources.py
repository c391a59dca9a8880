"""What of each span table its source gives and what the generator filled in, counted from the
constraint files and checked against the data the program loads.

A span is the maximum span of one entry, one section in one cell of a table, whether usable or not;
a bearing length and an overhang likewise. A value counts as given when the constraint file fixes
it exactly: a `given` (one value or a value per entry, also a value a sentence states by rule),
an `otherwise`, a largest or smallest value stated at named entries, or a field that has one value
in the whole table (`fixed`). Every other value was chosen by the generator to meet the file's
ranges, orderings and counts."""

import glob
import os
import subprocess
from fractions import Fraction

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


def given_values(table):
    """(table number, cell of that table, slot) -> {field: value} for every value the file fixes."""
    statements = Statements(table)
    statements.read_givens()
    out = {}
    for (field, cell, slot), value in statements.given.items():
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
            for field in FIELDS:
                value = fixed_value(table.fields[field])
                if value is not None:
                    for entry in part.entries:
                        mine.setdefault(entry, {}).setdefault(field, value)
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
