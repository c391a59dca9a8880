"""Several tables in one file, solved as one programme because statements compare them."""

import os
from fractions import Fraction

from .reading import ConstraintError, logical_lines, read_text
from .table import Table


BLOCK_WORDS = ("table", "output", "prefix", "layout", "loader", "has_overhang", "sections", "axis", "cell", "cells")


def is_joint(path):
    """True when the file holds more than one table ('table' line): such tables are solved together."""
    text = read_text(path)
    return sum(line.split()[0] == "table" for _, line in logical_lines(text)) > 1


class JointTable(Table):
    """The tables of one file, solved as one programme because statements compare them. Each
    'table' line opens a table: the header, axis and cell lines after it are that table's; fields,
    targets, weights, 'solve' and every statement are shared. Every cell keeps its own table's
    number ('cell' in a selector); the selector key 'table' picks a table's entries, an axis name
    matches only in the tables that have that axis, 'per KEY' groups within each table, and
    'step AXIS' stays within a table. 'step table N' pairs an entry with the same section in every
    cell of table N that has the same values on the axes the two tables share. Each table is
    written to its own 'output'."""

    def __init__(self, path):
        self.path = path
        text = read_text(path)
        count = len(text.splitlines())
        blocks, shared = [], [""] * count
        for number, line in logical_lines(text):
            word = line.split()[0]
            if word == "table":
                blocks.append([""] * count)
            if word in BLOCK_WORDS:
                if not blocks:
                    raise ConstraintError(f"{os.path.basename(path)}:{number}: a 'table' line must come first")
                blocks[-1][number - 1] = line
            else:
                shared[number - 1] = line
        # Each table reads its own lines and the shared ones (the line numbers stay the file's).
        self.parts = []
        for block in blocks:
            part = Table.__new__(Table)
            part.start(path)
            part.read("\n".join(b or s for b, s in zip(block, shared)))
            part.build()
            self.parts.append(part)
        first = self.parts[0]
        if any(p.header["sections"] != first.header["sections"] for p in self.parts):
            raise ConstraintError(f"{os.path.basename(path)}: the tables of one file need the same sections")
        self.fields, self.targets, self.weights = first.fields, first.targets, first.weights
        self.statements, self.checks = first.statements, first.checks
        self.verified = first.verified
        self.header = {k: v for k, v in first.header.items() if k in ("solve", "smooth_cbc")}
        self.axes = []
        self.sections, self.section_by_desc = first.sections, first.section_by_desc
        self.cells, self.cell_literals, self.part_of, self.local, self.cell_pos = [], [], {}, {}, {}
        for i, part in enumerate(self.parts):
            for local, values in enumerate(part.cells, 1):
                self.cells.append(values)
                self.cell_literals.append(part.cell_literals[local - 1])
                c = len(self.cells)
                self.part_of[c], self.local[c] = part, local
                self.cell_pos[c] = (i,) + part.cell_pos[local]
        self.offset = {id(p): min(c for c in self.part_of if self.part_of[c] is p) - 1 for p in self.parts}
        self.entries = [(c, s.slot) for c in range(1, len(self.cells) + 1) for s in self.sections]

    def axis_index(self, name):
        """The axis name itself when some table has it ('table' included); None otherwise."""
        if name == "table" or any(p.axis_index(name) is not None for p in self.parts):
            return name
        return None

    def attribute(self, entry, key):
        c, _ = entry
        part = self.part_of[c]
        if key == "cell":
            return Fraction(self.local[c])
        if key == "table":
            return Fraction(part.header["table"])
        if key in ("slot", "section", "family", "breadth", "laminates", "depth"):
            return super().attribute(entry, key)
        k = part.axis_index(key)
        if k is None:
            if self.axis_index(key) is None:
                raise ConstraintError(f"unknown selector key {key!r}")
            return None  # this table has no such axis: no value matches
        return part.cells[self.local[c] - 1][k]

    def read_domain(self, text, where):
        words = text.split()
        if words[:2] == ["step", "table"]:
            if len(words) < 3 or not any(p.header["table"] == words[2] for p in self.parts):
                raise ConstraintError(f"{where}: 'step table N' needs a table of this file")
            d = super().read_domain(" ".join(words[3:]), where)
            d["step"] = ("table", words[2])
            return d
        if words[:2] == ["step", "cells"]:
            raise ConstraintError(f"{where}: 'step cells' is not available in a file of several tables")
        return super().read_domain(text, where)

    def next_entry(self, step, entry):
        if step[0] != "axis":
            return super().next_entry(step, entry)
        c, slot = entry
        part = self.part_of[c]
        k = part.axis_index(step[1])
        if k is None:
            return None
        pos = list(part.cell_pos[self.local[c]])
        pos[k] += 1
        other = part.pos_of.get(tuple(pos))
        return (self.offset[id(part)] + other, slot) if other else None

    def find_members(self, d):
        if not d["step"] or d["step"][0] != "table":
            return super().find_members(d)
        target = next(p for p in self.parts if p.header["table"] == d["step"][1])
        out = []
        for a in self.entries:
            part = self.part_of[a[0]]
            if part is target:
                continue
            shared = [(k, j) for k, (name, _, _) in enumerate(part.axes) if name != "-"
                      for j, (other, _, _) in enumerate(target.axes) if other == name]
            mine = part.cells[self.local[a[0]] - 1]
            for local, values in enumerate(target.cells, 1):
                if all(mine[k] == values[j] for k, j in shared):
                    b = (self.offset[id(target)] + local, a[1])
                    if self.selected(d, a, b):
                        out.append((a, b))
        return out

    def group_key(self, entry, per):
        # Groups never reach across the tables of the file.
        return (self.attribute(entry, "table"), self.attribute(entry, per))

    def outputs(self, values):
        """(table, its values keyed by its own cell numbers) per table of the file."""
        out = []
        for part in self.parts:
            base = self.offset[id(part)]
            out.append((part, {(f, c - base, s): v for (f, c, s), v in values.items() if self.part_of[c] is part}))
        return out
