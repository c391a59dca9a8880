#!/usr/bin/python3
"""Makes the cell data of one span table from its constraint file.

    /usr/bin/python3 tools/spangen/spangen.py tools/spangen/tables/table01.txt          # write the C++
    /usr/bin/python3 tools/spangen/spangen.py --check tools/spangen/tables/table01.txt  # compare only

The constraint file states what is known of the table (given values, relations with their scopes
and exceptions, exact counts, extremes); the generator turns it into an integer programme, solves
it with CBC (through PuLP) while staying as close as it can to a smooth estimate of the table,
checks every statement again on the solution by direct evaluation, and writes the C++ source of
the table. The same file always gives the same bytes. tools/README.md documents the format.

Needs Debian's python3-pulp and coinor-cbc (hence /usr/bin/python3, not a pyenv python).
"""

import argparse
import math
import os
import re
import sys
import time
from fractions import Fraction

import pulp

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# ---------------------------------------------------------------------------------------------
# The section catalogue: families in catalogue order, each (laminates, breadth, depths).

DEPTHS = {
    36: [100, 130, 150, 170, 200, 240, 300],
    45: [100, 130, 150, 170, 200, 240, 300, 360, 400],
    63: [100, 130, 150, 170, 200, 240, 300, 360, 400, 460, 610],
}
SECTION_SETS = {
    "one_laminate": [(1, 36), (1, 45), (1, 63)],
    "two_laminates": [(2, 36), (2, 45), (2, 63)],
    "sections_1_to_43": [(1, 36), (2, 36), (1, 45), (2, 45), (1, 63)],
}
SECTION_SET_ENUM = {
    "one_laminate": "SectionSet::OneLaminate",
    "two_laminates": "SectionSet::TwoLaminates",
    "sections_1_to_43": "SectionSet::Sections1To43",
}


class ConstraintError(Exception):
    pass


class Section:
    def __init__(self, slot, laminates, breadth, depth):
        self.slot = slot
        self.laminates = laminates
        self.breadth = breadth
        self.depth = depth
        self.family = family_name(laminates, breadth)
        self.desc = (f"{laminates}/" if laminates > 1 else "") + f"{depth}x{breadth}"


def family_name(laminates, breadth):
    return (f"{laminates}/" if laminates > 1 else "") + str(breadth)


# ---------------------------------------------------------------------------------------------
# Reading the file


def logical_lines(text):
    """Yields (line number, text) per statement: comments removed, indented lines joined on."""
    out = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        if line[0].isspace() and out:
            out[-1] = (out[-1][0], out[-1][1] + " " + line.strip())
        elif line[0].isspace():
            raise ConstraintError(f"line {number}: continuation line without a statement")
        else:
            out.append((number, line.strip()))
    return out


def parse_number(text, where):
    try:
        if "/" in text:
            n, d = text.split("/")
            return Fraction(n) / Fraction(d)
        return Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ConstraintError(f"{where}: not a number: {text!r}")


# ---------------------------------------------------------------------------------------------
# Linear expressions over the integer programme's variables, coefficients as exact fractions.


class Lin:
    __slots__ = ("terms", "const")

    def __init__(self, terms=None, const=Fraction(0)):
        self.terms = terms or {}
        self.const = Fraction(const)

    def is_const(self):
        return not self.terms

    def __add__(self, other):
        terms = dict(self.terms)
        for v, c in other.terms.items():
            terms[v] = terms.get(v, 0) + c
            if terms[v] == 0:
                del terms[v]
        return Lin(terms, self.const + other.const)

    def scale(self, k):
        if k == 0:
            return Lin()
        return Lin({v: c * k for v, c in self.terms.items()}, self.const * k)

    def __sub__(self, other):
        return self + other.scale(-1)


class Ratio:
    def __init__(self, num, den):
        self.num, self.den = num, den


class Mod:
    def __init__(self, field_ref, modulus):
        self.field_ref, self.modulus = field_ref, modulus


# ---------------------------------------------------------------------------------------------
# Expressions: parsed once, read either symbolically (for the programme) or on numbers (to check).

TOKEN = re.compile(r"\s*(?:(\d+(?:\.\d+)?)|([ab]\.[a-z_]+|[a-z_]+)|(<=|>=|!=|[-+*/%()<>=,]))")
COMPARISONS = ("<=", ">=", "!=", "<", ">", "=")


def tokenize(text, where):
    tokens, pos = [], 0
    text = text.strip()
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            raise ConstraintError(f"{where}: cannot read {text[pos:]!r}")
        num, name, op = m.groups()
        tokens.append(("num", Fraction(num)) if num else ("name", name) if name else ("op", op))
        pos = m.end()
    return tokens


class ExprParser:
    def __init__(self, tokens, where):
        self.t, self.i, self.where = tokens, 0, where

    def peek(self):
        return self.t[self.i] if self.i < len(self.t) else (None, None)

    def take(self):
        tok = self.peek()
        self.i += 1
        return tok

    def expr(self):
        node = self.term()
        while self.peek() in (("op", "+"), ("op", "-")):
            node = (self.take()[1], node, self.term())
        return node

    def term(self):
        node = self.factor()
        while self.peek() in (("op", "*"), ("op", "/"), ("op", "%")):
            node = (self.take()[1], node, self.factor())
        return node

    def factor(self):
        kind, value = self.take()
        if kind == "num":
            return ("num", value)
        if kind == "name" and self.peek() == ("op", "("):
            if value == "along":
                return self.along()
            if value != "next":
                raise ConstraintError(f"{self.where}: unknown function {value!r}")
            self.take()
            arg = self.expr()
            if self.take() != ("op", ")") or arg[0] != "field":
                raise ConstraintError(f"{self.where}: 'next(FIELD)' expected")
            return ("next", arg[1])
        if kind == "name":
            return ("field", value)
        if (kind, value) == ("op", "-"):
            return ("neg", self.factor())
        if (kind, value) == ("op", "("):
            node = self.expr()
            if self.take() != ("op", ")"):
                raise ConstraintError(f"{self.where}: ')' expected")
            return node
        raise ConstraintError(f"{self.where}: unexpected {value!r}")

    def along(self):
        """'along(AXIS, FIELD)': the field of the same section in the cell one value further on AXIS."""
        self.take()
        axis = self.take()
        if axis[0] != "name" or self.take() != ("op", ","):
            raise ConstraintError(f"{self.where}: 'along(AXIS, FIELD)' expected")
        arg = self.expr()
        if self.take() != ("op", ")") or arg[0] != "field":
            raise ConstraintError(f"{self.where}: 'along(AXIS, FIELD)' expected")
        return ("along", axis[1], arg[1])

    def done(self):
        if self.i != len(self.t):
            raise ConstraintError(f"{self.where}: unexpected {self.t[self.i][1]!r}")


def parse_expr(text, where):
    p = ExprParser(tokenize(text, where), where)
    node = p.expr()
    p.done()
    return node


def parse_conditions(text, where):
    """'x op y and x op y ...' -> [(op, left, right)]."""
    out = []
    for part in re.split(r"\band\b", text):
        tokens = tokenize(part, where)
        ops = [k for k, (kind, v) in enumerate(tokens) if kind == "op" and v in COMPARISONS]
        if len(ops) != 1:
            raise ConstraintError(f"{where}: a condition needs exactly one comparison: {part.strip()!r}")
        k = ops[0]
        left, right = ExprParser(tokens[:k], where), ExprParser(tokens[k + 1 :], where)
        ln, rn = left.expr(), right.expr()
        left.done()
        right.done()
        out.append((tokens[k][1], ln, rn))
    return out


def holds(op, x, y):
    return {"<": x < y, "<=": x <= y, "=": x == y, ">=": x >= y, ">": x > y, "!=": x != y}[op]


# ---------------------------------------------------------------------------------------------
# The table


class Table:
    def __init__(self, path):
        self.path = path
        self.axes = []  # [(name, [literal], [Fraction])]
        self.cells = []  # [tuple of 5 Fractions], cell number = index + 1
        self.cell_literals = []
        self.fields = {}
        self.targets = {}
        self.weights = {}
        self.statements = []
        self.checks = []  # verified on the result, not given to the solver
        self.verified = []  # 'check distinct': only evaluated on the result
        self.header = {}
        self.read(open(path, encoding="utf-8").read())
        self.build()

    # -- reading --------------------------------------------------------------------------------
    def read(self, text):
        nested = None
        for number, line in logical_lines(text):
            where = f"{os.path.basename(self.path)}:{number}"
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word in ("table", "output", "prefix", "layout", "loader", "has_overhang", "sections", "solve",
                        "smooth_cbc"):
                self.header[word] = rest
            elif word == "axis":
                parts = rest.split()
                self.axes.append((parts[0], parts[1:], [parse_number(v, where) for v in parts[1:]]))
            elif word == "cell":
                parts = rest.split()
                if int(parts[0]) != len(self.cells) + 1:
                    raise ConstraintError(f"{where}: cells must be listed in number order")
                self.cell_literals.append(parts[1:])
                self.cells.append(tuple(parse_number(v, where) for v in parts[1:]))
            elif word == "cells":
                parts = rest.split()
                if parts[0] != "nested":
                    raise ConstraintError(f"{where}: 'cells nested AXIS...' expected")
                nested = (parts[1:], where)
            elif word == "field":
                self.read_field(rest, where)
            elif word == "target":
                name, value = rest.split()
                self.targets[name] = value
            elif word == "weight":
                name, value = rest.split()
                self.weights[name] = Fraction(value)
            elif word in ("given", "otherwise", "all", "count", "max", "min", "range", "distinct"):
                self.statements.append((word, rest, where))
            elif word == "check":
                word, _, rest = rest.partition(" ")
                if word == "distinct":
                    # Never posted: a table whose cells are kept apart by its own relations but for
                    # a few pairs does not need thousands of indicators to show it.
                    self.verified.append((word, rest.strip(), where))
                    continue
                if word not in ("all", "count", "max", "min", "range"):
                    raise ConstraintError(f"{where}: 'check' takes all, count, max, min, range or distinct")
                self.checks.append((word, rest.strip(), where))
            elif word == "verify":
                # Evaluated on the result only; the programme never sees it.
                word, _, rest = rest.partition(" ")
                if word not in ("all", "count", "max", "min", "range"):
                    raise ConstraintError(f"{where}: 'verify' takes all, count, max, min or range")
                self.__dict__.setdefault("verified", []).append((word, rest.strip(), where))
            else:
                raise ConstraintError(f"{where}: unknown statement {word!r}")
        for key in ("table", "output", "prefix", "layout", "loader", "has_overhang", "sections"):
            if key not in self.header:
                raise ConstraintError(f"{self.path}: '{key}' missing")
        if len(self.axes) != 5:
            raise ConstraintError(f"{self.path}: exactly five 'axis' lines are needed (name '-' for an unused one)")
        if nested:
            self.nest_cells(*nested)

    def read_field(self, rest, where):
        parts = rest.split()
        name, spec = parts[0], parts[1:]
        if name not in ("span", "overhang", "bearing"):
            raise ConstraintError(f"{where}: unknown field {name!r}")
        f = {"name": name, "unusable": None}
        i = 0
        while i < len(spec):
            key = spec[i]
            if key == "unit":
                f["unit"] = parse_number(spec[i + 1], where)
                i += 2
            elif key == "within":
                f["lo"], f["hi"] = parse_number(spec[i + 1], where), parse_number(spec[i + 2], where)
                i += 3
            elif key == "values":
                f["values"], i = self.number_list(spec, i + 1, where)
            elif key == "fixed":
                f["values"] = [parse_number(spec[i + 1], where)]
                i += 2
            elif key == "unusable":
                f["unusable"] = parse_number(spec[i + 1], where)
                i += 2
                if spec[i : i + 1] == ["given_only"]:
                    # Only given entries hold the unusable value: no supplied entry gets the choice.
                    f["unusable_given_only"] = True
                    i += 1
            elif key == "given_only":
                # Values that some given entries hold but that no supplied entry may take.
                f["given_only"], i = self.number_list(spec, i + 1, where)
            elif key == "ordered":
                # One 0/1 variable per step up the value list ("at least v") instead of one per
                # value: tighter for fields that are mostly compared for order.
                f["ordered"] = True
                i += 1
            else:
                raise ConstraintError(f"{where}: unknown field option {key!r}")
        if "values" not in f and not ("unit" in f and "lo" in f):
            raise ConstraintError(f"{where}: field {name} needs 'unit U within LO HI' or 'values ...' or 'fixed V'")
        self.fields[name] = f

    @staticmethod
    def number_list(words, i, where):
        """The numbers from words[i] on, and the position after them."""
        numbers = []
        while i < len(words) and re.fullmatch(r"-?\d+(\.\d+)?", words[i]):
            numbers.append(parse_number(words[i], where))
            i += 1
        return numbers, i

    def nest_cells(self, names, where):
        axis_names = [a[0] for a in self.axes]
        used = [k for k, a in enumerate(self.axes) if a[0] != "-"]
        order = []
        for n in names:
            if n not in axis_names:
                raise ConstraintError(f"{where}: no axis {n!r}")
            order.append(axis_names.index(n))
        if sorted(order) != used:
            raise ConstraintError(f"{where}: 'cells nested' must name every used axis once")
        positions = [[]]
        for k in order:
            positions = [p + [(k, j)] for p in positions for j in range(len(self.axes[k][2]))]
        for p in positions:
            pos = dict(p)
            self.cell_literals.append([self.axes[k][1][pos.get(k, 0)] for k in range(5)])
            self.cells.append(tuple(self.axes[k][2][pos.get(k, 0)] for k in range(5)))

    # -- building -------------------------------------------------------------------------------
    def build(self):
        where = os.path.basename(self.path)
        set_name = self.header["sections"]
        if set_name not in SECTION_SETS:
            raise ConstraintError(f"{where}: unknown section set {set_name!r}")
        self.sections = []
        for lam, b in SECTION_SETS[set_name]:
            for d in DEPTHS[b]:
                self.sections.append(Section(len(self.sections) + 1, lam, b, d))
        self.section_by_desc = {s.desc: s for s in self.sections}
        if not self.cells:
            raise ConstraintError(f"{where}: no cells ('cell' lines or 'cells nested')")
        self.pos_of = {}
        for c, values in enumerate(self.cells, 1):
            pos = []
            for k in range(5):
                if values[k] not in self.axes[k][2]:
                    raise ConstraintError(f"{where}: cell {c}: {values[k]} is not on axis {k + 1}")
                pos.append(self.axes[k][2].index(values[k]))
            if tuple(pos) in self.pos_of:
                raise ConstraintError(f"{where}: cell {c} repeats cell {self.pos_of[tuple(pos)]}")
            self.pos_of[tuple(pos)] = c
        self.cell_pos = {c: p for p, c in self.pos_of.items()}
        for name in ("span", "overhang", "bearing"):
            if name not in self.fields:
                raise ConstraintError(f"{where}: 'field {name} ...' missing")
        self.entries = [(c, s.slot) for c in range(1, len(self.cells) + 1) for s in self.sections]

    def axis_index(self, name):
        for k, a in enumerate(self.axes):
            if a[0] == name and name != "-":
                return k
        return None

    # -- selectors --------------------------------------------------------------------------------
    def attribute(self, entry, key):
        c, slot = entry
        s = self.sections[slot - 1]
        if key == "cell":
            return Fraction(c)
        if key == "slot":
            return Fraction(slot)
        if key == "section":
            return s.desc
        if key == "family":
            return s.family
        if key == "breadth":
            return Fraction(s.breadth)
        if key == "laminates":
            return Fraction(s.laminates)
        if key == "depth":
            return Fraction(s.depth)
        k = self.axis_index(key)
        if k is None:
            raise ConstraintError(f"unknown selector key {key!r}")
        return self.cells[c - 1][k]

    def parse_selector(self, text, where):
        """'k=v,v a..b k!=v | ...' -> list of alternatives, each a list of (side, key, negate, values)."""
        alternatives = []
        for alt in text.split("|"):
            terms = []
            for term in alt.split():
                m = re.fullmatch(r"(?:([ab])\.)?([a-z_0-9]+)(!=|=)(.+)", term)
                if not m:
                    raise ConstraintError(f"{where}: cannot read selector term {term!r}")
                side, key, op, values = m.group(1) or "a", m.group(2), m.group(3), m.group(4)
                accepted = []
                for v in values.split(","):
                    if key in ("section", "family"):
                        if key == "section" and v not in self.section_by_desc:
                            raise ConstraintError(f"{where}: section {v} is not in this table")
                        accepted.append(v)
                    elif ".." in v:
                        lo, hi = v.split("..")
                        accepted.append((parse_number(lo, where), parse_number(hi, where)))
                    else:
                        accepted.append(parse_number(v, where))
                if key not in ("cell", "slot", "section", "family", "breadth", "laminates", "depth"):
                    if self.axis_index(key) is None:
                        raise ConstraintError(f"{where}: unknown selector key {key!r}")
                terms.append((side, key, op == "!=", accepted))
            alternatives.append(terms)
        return alternatives

    def matches(self, selector, a, b=None):
        if selector is None:
            return True
        return any(all(self.term_holds(term, a, b) for term in terms) for terms in selector)

    def term_holds(self, term, a, b):
        side, key, negate, accepted = term
        entry = a if side == "a" else b
        if entry is None:
            raise ConstraintError("'b.' selector terms need a 'step' domain")
        value = self.attribute(entry, key)
        hit = False
        for v in accepted:
            if isinstance(v, tuple):
                hit = isinstance(value, Fraction) and v[0] <= value <= v[1]
            else:
                hit = value == v
            if hit:
                break
        return hit != negate

    # -- domains ----------------------------------------------------------------------------------
    def parse_domain(self, text, where):
        """'[step KIND] [selector] [except selector] [per KEY]' -> dict. The same text gives the same
        dict, so that its members are found once however often the programme is built."""
        cache = self.__dict__.setdefault("_domains", {})
        if text not in cache:
            cache[text] = self.read_domain(text, where)
        return cache[text]

    def read_domain(self, text, where):
        d = {"step": None, "select": None, "except": None, "per": None}
        words = text.split()
        if words[:1] == ["step"]:
            if len(words) < 2:
                raise ConstraintError(f"{where}: 'step' needs a kind")
            kind = words[1]
            words = words[2:]
            if kind == "cells":
                pairs = []
                for p in words[0].split(","):
                    x, y = p.split(">")
                    pairs.append((int(x), int(y)))
                words = words[1:]
                # 'laminates' after the pairs: b is the two-laminate section of a's breadth and
                # depth in the second cell (a section compared with its doubled self elsewhere).
                to_laminates = words[:1] == ["laminates"]
                if to_laminates:
                    words = words[1:]
                d["step"] = ("cells", pairs, to_laminates) if to_laminates else ("cells", pairs)
            elif kind in ("depth", "breadth", "laminates", "within"):
                d["step"] = (kind, None)
            elif kind == "within_all":
                # Every ordered pair of two different entries of one cell.
                d["step"] = ("within_all", None)
            elif self.axis_index(kind) is not None:
                d["step"] = ("axis", self.axis_index(kind))
            else:
                raise ConstraintError(f"{where}: unknown step {kind!r}")
        text = " ".join(words)
        m = re.fullmatch(r"(.*?)\s*(?:\bper\s+([a-z_]+))?", text)
        text, d["per"] = m.group(1), m.group(2)
        parts = re.split(r"\bexcept\b", text, maxsplit=1)
        sel, exc = parts[0], parts[1] if len(parts) > 1 else ""
        if sel.strip():
            d["select"] = self.parse_selector(sel.strip(), where)
        if exc.strip():
            d["except"] = self.parse_selector(exc.strip(), where)
        return d

    def next_entry(self, step, entry):
        c, slot = entry
        kind, arg = step
        s = self.sections[slot - 1]
        if kind == "depth":
            if slot < len(self.sections) and self.sections[slot].family == s.family:
                return (c, slot + 1)
            return None
        if kind == "breadth":
            for t in self.sections:
                if t.laminates == s.laminates and t.depth == s.depth and t.breadth > s.breadth:
                    return (c, t.slot)
            return None
        if kind == "laminates":
            for t in self.sections:
                if t.laminates == s.laminates + 1 and t.depth == s.depth and t.breadth == s.breadth:
                    return (c, t.slot)
            return None
        if kind == "axis":
            pos = list(self.cell_pos[c])
            pos[arg] += 1
            other = self.pos_of.get(tuple(pos))
            return (other, slot) if other else None
        raise AssertionError(kind)

    def domain_members(self, d):
        """The entries (a,) or pairs (a, b) of a domain, in cell-then-slot order of a."""
        cache = self.__dict__.setdefault("_members", {})
        if id(d) not in cache:
            cache[id(d)] = (d, self.find_members(d))  # d is kept so that its id stays its own
        return cache[id(d)][1]

    def find_members(self, d):
        out = []
        if d["step"] and d["step"][0] == "cells":
            if len(d["step"]) > 2:
                raw = [((x, s.slot), (y, n[1])) for x, y in d["step"][1] for s in self.sections
                       if (n := self.next_entry(("laminates", None), (y, s.slot)))]
            else:
                raw = [((x, s.slot), (y, s.slot)) for x, y in d["step"][1] for s in self.sections]
        elif d["step"] and d["step"][0] == "within_all":
            raw = [((c, slot), (c, s.slot)) for c, slot in self.entries for s in self.sections if s.slot != slot]
        elif d["step"] and d["step"][0] == "within":
            # Every two entries of one cell, the first in the lower slot.
            n = len(self.sections)
            raw = [((c, i), (c, j)) for c in range(1, len(self.cells) + 1)
                   for i in range(1, n + 1) for j in range(i + 1, n + 1)]
        elif d["step"]:
            raw = []
            for e in self.entries:
                n = self.next_entry(d["step"], e)
                if n:
                    raw.append((e, n))
        else:
            raw = [(e,) for e in self.entries]
        for m in raw:
            b = m[1] if len(m) > 1 else None
            if not self.matches(d["select"], m[0], b):
                continue
            if d["except"] is not None and self.matches(d["except"], m[0], b):
                continue
            out.append(m)
        return out

    def groups(self, d, members):
        if not d["per"]:
            return [members]
        grouped = {}
        for m in members:
            key = self.attribute(m[0], d["per"])
            grouped.setdefault(key, []).append(m)
        return list(grouped.values())


# ---------------------------------------------------------------------------------------------
# Several tables in one file


BLOCK_WORDS = ("table", "output", "prefix", "layout", "loader", "has_overhang", "sections", "axis", "cell", "cells")


def is_joint(path):
    """True when the file holds more than one table ('table' line): such tables are solved together."""
    text = open(path, encoding="utf-8").read()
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
        text = open(path, encoding="utf-8").read()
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
            part.path = path
            part.axes, part.cells, part.cell_literals = [], [], []
            part.fields, part.targets, part.weights = {}, {}, {}
            part.statements, part.checks, part.header = [], [], {}
            part.read("\n".join(b or s for b, s in zip(block, shared)))
            part.build()
            self.parts.append(part)
        first = self.parts[0]
        if any(p.header["sections"] != first.header["sections"] for p in self.parts):
            raise ConstraintError(f"{os.path.basename(path)}: the tables of one file need the same sections")
        self.fields, self.targets, self.weights = first.fields, first.targets, first.weights
        self.statements, self.checks = first.statements, first.checks
        self.verified = getattr(first, "verified", [])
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
                    if not self.matches(d["select"], a, b):
                        continue
                    if d["except"] is not None and self.matches(d["except"], a, b):
                        continue
                    out.append((a, b))
        return out

    def groups(self, d, members):
        if not d["per"]:
            return [members]
        grouped = {}
        for m in members:
            key = (self.attribute(m[0], "table"), self.attribute(m[0], d["per"]))
            grouped.setdefault(key, []).append(m)
        return list(grouped.values())

    def outputs(self, values):
        """(table, its values keyed by its own cell numbers) per table of the file."""
        out = []
        for part in self.parts:
            base = self.offset[id(part)]
            out.append((part, {(f, c - base, s): v for (f, c, s), v in values.items() if self.part_of[c] is part}))
        return out


# ---------------------------------------------------------------------------------------------
# The integer programme


class Model:
    """The integer programme. Every comparison is kept in one canonical form, 'T + c <= 0' with T a
    sum of whole-number multiples of variables (coefficients without a common factor) and c a whole
    number, so that a statement and a count over the same comparison share one indicator, and what
    the 'all' statements already require is known when a count or an extreme is posted."""

    def __init__(self, table):
        self.t = table
        self.prob = pulp.LpProblem("spans", pulp.LpMinimize)
        self.vars = {}  # name -> (LpVariable, lo, hi)
        self.field_lin = {}
        self.mods = {}
        self.known = {}  # T -> largest c for which 'T + c <= 0' is required
        self.indicators = {}  # (T, c) -> variable name
        self.rows = []  # (T, c): T + c <= 0
        self.constraint_count = 0
        # What the auxiliary variables stand for, so that their values follow from a table's values.
        self.ands = {}  # variable -> the Lins it is the conjunction of
        self.flags = {}  # variable -> (Lin, value): 1 when the Lin has that value
        self.slack_defs = {}  # variable -> (Lin, op, bound)
        self.unusable = {}  # variable -> (field key, unusable value)
        self.mod_vars = {}  # field key -> (quotient, remainder, modulus in units)

    def new_var(self, name, lo, hi, integer=True):
        if name in self.vars:
            raise AssertionError(name)
        cat = "Binary" if integer and lo == 0 and hi == 1 else ("Integer" if integer else "Continuous")
        self.vars[name] = (pulp.LpVariable(name, lowBound=lo, upBound=hi, cat=cat), lo, hi)
        return name

    def affine(self, terms, const):
        return pulp.lpSum(c * self.vars[v][0] for v, c in terms) + const

    def constrain(self, terms, const):
        """Requires 'terms + const <= 0'. A bound on one variable tightens that variable instead."""
        if len(terms) == 1:
            (v, c), = terms
            var, lo, hi = self.vars[v]
            if c > 0:
                hi = min(hi, (-const) // c)
            else:
                lo = max(lo, math.ceil(Fraction(-const, c)))
            if lo > hi:
                raise ConstraintError(f"the statements leave no value for {v}")
            self.vars[v] = (var, lo, hi)
            return
        self.rows.append((terms, const))
        self.constraint_count += 1

    def propagate(self):
        """Tightens the variables' bounds from the rows until nothing changes, so that the indicators
        built afterwards get small constants (and the solver a tight relaxation)."""
        for _ in range(10000):
            changed = False
            for terms, const in self.rows:
                for v, c in terms:
                    rest = const + sum(min(k * self.vars[u][1], k * self.vars[u][2]) for u, k in terms if u != v)
                    var, lo, hi = self.vars[v]
                    if c > 0:
                        hi2 = (-rest) // c
                        if hi2 < hi:
                            self.vars[v] = (var, lo, hi2)
                            changed = True
                    else:
                        lo2 = math.ceil(Fraction(-rest, c))
                        if lo2 > lo:
                            self.vars[v] = (var, lo2, hi)
                            changed = True
                    if self.vars[v][1] > self.vars[v][2]:
                        raise ConstraintError(f"the statements leave no value for {v}")
            if not changed:
                return
        raise AssertionError("bounds did not settle")

    def finish(self):
        for var, lo, hi in self.vars.values():
            var.lowBound, var.upBound = lo, hi
        for terms, const in self.rows:
            self.prob += self.affine(terms, const) <= 0

    @staticmethod
    def whole(lin):
        k = scale_of(lin)
        return {v: int(c * k) for v, c in lin.terms.items()}, int(lin.const * k)

    @staticmethod
    def canon(terms, const):
        """'terms + const <= 0' in canonical form (T, c)."""
        g = 0
        for c in terms.values():
            g = math.gcd(g, abs(c))
        if g == 0:
            return (), const
        t = tuple(sorted((v, c // g) for v, c in terms.items()))
        return t, -((-const) // g)

    def le_keys(self, lin, op):
        """The canonical 'T + c <= 0' conditions whose conjunction is 'lin op 0' (op not '!=')."""
        terms, const = self.whole(lin)
        neg = {v: -c for v, c in terms.items()}
        return {
            "<=": [self.canon(terms, const)],
            "<": [self.canon(terms, const + 1)],
            ">=": [self.canon(neg, -const)],
            ">": [self.canon(neg, -const + 1)],
            "=": [self.canon(terms, const), self.canon(neg, -const)],
        }[op]

    def bounds(self, terms, const):
        lo = hi = const
        for v, c in terms:
            _, vlo, vhi = self.vars[v]
            lo += min(c * vlo, c * vhi)
            hi += max(c * vlo, c * vhi)
        return lo, hi

    def truth(self, key):
        """True or False when 'T + c <= 0' is settled by what is required or by the bounds, else None."""
        t, c = key
        if not t:
            return c <= 0
        if t in self.known and self.known[t] >= c:
            return True
        neg = tuple((v, -k) for v, k in t)
        if neg in self.known and self.known[neg] + c > 0:  # -T + c' <= 0 means T >= c' > -c
            return False
        lo, hi = self.bounds(t, c)
        if hi <= 0:
            return True
        if lo > 0:
            return False
        return None

    def add(self, lin, op, where):
        """Requires 'lin op 0'."""
        if op == "!=":
            # Required as 'not equal': the indicator of equality must stay 0.
            eq = self.indicator(lin, "=")
            if eq.is_const():
                if eq.const:
                    raise ConstraintError(f"{where}: the given values already break this statement")
                return
            self.add(eq, "<=", where)
            return
        for key in self.le_keys(lin, op):
            settled = self.truth(key)
            if settled is False:
                raise ConstraintError(f"{where}: the given values already break this statement")
            if settled:
                continue
            t, c = key
            self.constrain(t, c)
            self.known[t] = max(self.known.get(t, c), c)

    def indicator_of(self, key):
        """A Lin over 0/1 variables that is 1 exactly when 'T + c <= 0'."""
        settled = self.truth(key)
        if settled is not None:
            return Lin({}, int(settled))
        if key not in self.indicators:
            t, c = key
            z = self.new_var(f"z{len(self.indicators) + 1}", 0, 1)
            lo, hi = self.bounds(t, c)
            zv = self.vars[z][0]
            expr = self.affine(t, c)
            self.prob += expr <= hi * (1 - zv)  # z = 1 -> T + c <= 0
            self.prob += expr >= 1 + (lo - 1) * zv  # z = 0 -> T + c >= 1
            self.constraint_count += 2
            self.indicators[key] = z
            # T + (c + 1) <= 0 implies T + c <= 0: say so when both indicators exist.
            for other in ((t, c + 1), (t, c - 1)):
                if other in self.indicators:
                    stronger, weaker = ((other, key) if other[1] > c else (key, other))
                    self.prob += self.vars[self.indicators[stronger]][0] <= self.vars[self.indicators[weaker]][0]
        return Lin({self.indicators[key]: Fraction(1)})

    def indicator(self, lin, op):
        """A Lin over 0/1 variables that is 1 exactly when 'lin op 0'."""
        terms, const = self.whole(lin)
        if op == "<=":
            return self.indicator_of(self.canon(terms, const))
        if op == "<":
            return self.indicator_of(self.canon(terms, const + 1))
        if op == ">=":
            return Lin({}, 1) - self.indicator_of(self.canon(terms, const + 1))
        if op == ">":
            return Lin({}, 1) - self.indicator_of(self.canon(terms, const))
        eq = self.indicator_of(self.canon(terms, const)) - self.indicator_of(self.canon(terms, const + 1))
        return eq if op == "=" else Lin({}, 1) - eq

    def conjunction(self, parts):
        if len(parts) == 1:
            return parts[0]
        if any(p.is_const() and p.const == 0 for p in parts):
            return Lin({}, 0)
        live = [p for p in parts if not p.is_const()]
        if not live:
            return Lin({}, 1)
        if len(live) == 1:
            return live[0]
        z = self.new_var(f"and{len(self.vars)}", 0, 1)
        self.ands[z] = live
        zv = self.vars[z][0]
        for p in live:
            self.prob += zv <= self.affine(sorted(p.terms.items()), p.const)
        self.prob += zv >= pulp.lpSum(self.affine(sorted(p.terms.items()), p.const) for p in live) - (len(live) - 1)
        return Lin({z: Fraction(1)})

    def implied(self, lin, op):
        return all(self.truth(k) for k in self.le_keys(lin, op))


def scale_of(lin):
    k = 1
    for c in list(lin.terms.values()) + [lin.const]:
        k = k * c.denominator // math.gcd(k, c.denominator)
    return k


# ---------------------------------------------------------------------------------------------
# Generator


class Generator:
    def __init__(self, table):
        self.t = table
        self.m = Model(table)
        self.given = {}  # (field, cell, slot) -> Fraction
        self.soft = False
        self.slacks = []
        # Solving by neighbourhoods: the cells solved now (current) and the fixed values of the
        # others (frozen).
        self.without_counts = False
        self.current = set(range(1, len(table.cells) + 1))
        self.frozen = {}
        # Solving some fields apart: the fields solved now (None: all), and the values of the fields
        # solved apart, held from then on.
        self.only_fields = None
        self.apart = {}

    # -- fields -----------------------------------------------------------------------------------
    def check_on_grid(self, field, value, where):
        f = self.t.fields[field]
        if "values" in f:
            if value not in f["values"] and value not in f.get("given_only", []):
                raise ConstraintError(f"{where}: {field} {value} is not one of the field's values")
            return
        if f["unusable"] is not None and value == f["unusable"]:
            return
        if value % f["unit"] != 0 or not f["lo"] <= value <= f["hi"]:
            raise ConstraintError(f"{where}: {field} {value} is off the field's grid or range")

    def make_variables(self):
        self.m.field_vars = {}
        for field in ("span", "overhang", "bearing"):
            f = self.t.fields[field]
            for c, slot in self.t.entries:
                key = (field, c, slot)
                if key in self.given:
                    self.m.field_lin[key] = Lin({}, self.given[key])
                    continue
                if key in self.frozen:
                    self.m.field_lin[key] = Lin({}, self.frozen[key])
                    continue
                if self.only_fields is not None and field not in self.only_fields:
                    self.m.field_lin[key] = Lin({}, f["values"][0] if "values" in f else f["lo"])
                    continue
                if "values" in f:
                    if len(f["values"]) == 1:
                        self.m.field_lin[key] = Lin({}, f["values"][0])
                        continue
                    if f.get("ordered"):
                        vals = sorted(f["values"])
                        us = [self.m.new_var(f"{field[0]}_{c}_{slot}_u{j}", 0, 1) for j in range(1, len(vals))]
                        for lower, upper in zip(us, us[1:]):
                            self.m.constrain(((upper, 1), (lower, -1)), 0)  # at least v(j+1) -> at least v(j)
                        self.m.field_lin[key] = Lin({u: vals[j + 1] - vals[j] for j, u in enumerate(us)}, vals[0])
                        self.m.field_vars[key] = [(u, j + 1) for j, u in enumerate(us)]
                        continue
                    ys = [self.m.new_var(f"{field[0]}_{c}_{slot}_v{j}", 0, 1) for j in range(len(f["values"]))]
                    self.m.prob += pulp.lpSum(self.m.vars[y][0] for y in ys) == 1
                    self.m.field_lin[key] = Lin({y: v for y, v in zip(ys, f["values"]) if v != 0})
                    self.m.field_vars[key] = [(y, j) for j, y in enumerate(ys)]
                    continue
                lo, hi = int(f["lo"] / f["unit"]), int(f["hi"] / f["unit"])
                if f["unusable"] is not None and not f.get("unusable_given_only"):
                    un = int(f["unusable"] / f["unit"])
                    v = self.m.new_var(f"{field[0]}_{c}_{slot}", un, hi)
                    u = self.m.new_var(f"{field[0]}_{c}_{slot}_u", 0, 1)
                    self.m.unusable[u] = (key, f["unusable"])
                    vv, uu = self.m.vars[v][0], self.m.vars[u][0]
                    self.m.prob += vv >= lo - (lo - un) * uu
                    self.m.prob += vv <= hi - (hi - un) * uu
                else:
                    v = self.m.new_var(f"{field[0]}_{c}_{slot}", lo, hi)
                self.m.field_lin[key] = Lin({v: f["unit"]})

    # -- next value of a field's value list ------------------------------------------------------
    def next_value(self, field, value):
        """The value after `value` in the field's list; the last keeps its value. A value that only
        given entries hold is followed by the next larger value of the list."""
        series = sorted(self.t.fields[field]["values"])
        larger = [v for v in series if v > value]
        return larger[0] if larger else value

    def next_lin(self, key, where):
        field = key[0]
        f = self.t.fields[field]
        if "values" not in f:
            raise ConstraintError(f"{where}: next() needs a field with a list of values")
        base = self.m.field_lin[key]
        if base.is_const():
            return Lin({}, self.next_value(field, base.const))
        vals = sorted(f["values"]) if f.get("ordered") else f["values"]
        if f.get("ordered"):
            terms = {}
            for u, j in self.m.field_vars[key]:
                step = self.next_value(field, vals[j]) - self.next_value(field, vals[j - 1])
                if step:
                    terms[u] = step
            return Lin(terms, self.next_value(field, vals[0]))
        return Lin({y: self.next_value(field, vals[j]) for y, j in self.m.field_vars[key]
                    if self.next_value(field, vals[j]) != 0})

    # -- expressions ------------------------------------------------------------------------------
    def symbolic(self, node, member, where):
        kind = node[0]
        if kind == "num":
            return Lin({}, node[1])
        if kind == "next":
            entry, field = self.field_ref(node[1], member, where)
            return self.next_lin((field, entry[0], entry[1]), where)
        if kind == "field":
            entry, field = self.field_ref(node[1], member, where)
            return self.m.field_lin[(field, entry[0], entry[1])]
        if kind == "along":
            entry, field = self.along_ref(node, member, where)
            return self.m.field_lin[(field, entry[0], entry[1])]
        if kind == "neg":
            return self.as_lin(self.symbolic(node[1], member, where), where).scale(-1)
        op, left, right = node
        lv, rv = self.symbolic(left, member, where), self.symbolic(right, member, where)
        if op == "%":
            if left[0] != "field" or not (isinstance(rv, Lin) and rv.is_const()):
                raise ConstraintError(f"{where}: '%' needs a field on the left and a number on the right")
            return Mod(self.field_ref(left[1], member, where), rv.const)
        lv, rv = self.as_lin(lv, where), self.as_lin(rv, where)
        if op == "+":
            return lv + rv
        if op == "-":
            return lv - rv
        if op == "*":
            if lv.is_const():
                return rv.scale(lv.const)
            if rv.is_const():
                return lv.scale(rv.const)
            raise ConstraintError(f"{where}: a product of two fields is not allowed")
        if op == "/":
            if rv.is_const():
                return lv.scale(1 / rv.const)
            return Ratio(lv, rv)
        raise AssertionError(op)

    def as_lin(self, v, where):
        if not isinstance(v, Lin):
            raise ConstraintError(f"{where}: a ratio or '%' may only be compared with a number")
        return v

    def along_ref(self, node, member, where):
        """The entry and field that 'along(AXIS, FIELD)' names for a member."""
        k = self.t.axis_index(node[1])
        if k is None:
            raise ConstraintError(f"{where}: along(): no axis {node[1]!r}")
        entry, field = self.field_ref(node[2], member, where)
        other = self.t.next_entry(("axis", k), entry)
        if other is None:
            raise ConstraintError(f"{where}: along(): cell {entry[0]} is the last on axis {node[1]}")
        return other, field

    def field_ref(self, name, member, where):
        side, _, field = name.rpartition(".")
        if field not in ("span", "overhang", "bearing"):
            raise ConstraintError(f"{where}: unknown field {name!r}")
        if len(member) == 1:
            if side:
                raise ConstraintError(f"{where}: {name}: 'a.'/'b.' need a 'step' domain")
            return member[0], field
        if not side:
            raise ConstraintError(f"{where}: {name}: write a.{field} or b.{field} in a 'step' domain")
        return member[0] if side == "a" else member[1], field

    def difference(self, op, left, right, member, where):
        """The linear form D with 'left op right' <=> 'D op 0'; ratios assume a positive denominator."""
        lv = self.symbolic(left, member, where)
        rv = self.symbolic(right, member, where)
        if isinstance(rv, (Ratio, Mod)) and not isinstance(lv, (Ratio, Mod)):
            lv, rv = rv, lv
            op = {"<": ">", ">": "<", "<=": ">=", ">=": "<="}.get(op, op)
        if isinstance(lv, Ratio):
            rv = self.as_lin(rv, where)
            if not rv.is_const():
                raise ConstraintError(f"{where}: a ratio may only be compared with a number")
            lo, _ = self.m.bounds(list(lv.den.terms.items()), lv.den.const)
            if lo <= 0:
                raise ConstraintError(f"{where}: the denominator of a ratio must be positive")
            return op, lv.num - lv.den.scale(rv.const)
        if isinstance(lv, Mod):
            rv = self.as_lin(rv, where)
            if op not in ("=", "!=") or not rv.is_const():
                raise ConstraintError(f"{where}: '%' may only be compared for (in)equality with a number")
            return op, self.remainder(lv, where) - rv
        return op, lv - self.as_lin(rv, where)

    def remainder(self, mod, where):
        entry, field = mod.field_ref
        key = (field, entry[0], entry[1])
        base = self.m.field_lin[key]
        if base.is_const():
            return Lin({}, base.const % mod.modulus)
        f = self.t.fields[field]
        if "unit" not in f or (mod.modulus / f["unit"]).denominator != 1:
            raise ConstraintError(f"{where}: the modulus must be a whole number of the field's units")
        k = int(mod.modulus / f["unit"])
        if key not in self.m.mods:
            (var, unit), = base.terms.items()
            _, lo, hi = self.m.vars[var]
            q = self.m.new_var(f"q_{field[0]}_{entry[0]}_{entry[1]}", lo // k - 1, hi // k + 1)
            r = self.m.new_var(f"r_{field[0]}_{entry[0]}_{entry[1]}", 0, k - 1)
            self.m.prob += self.m.vars[var][0] == k * self.m.vars[q][0] + self.m.vars[r][0]
            self.m.mods[key] = Lin({r: f["unit"]})
            self.m.mod_vars[key] = (q, r, k)
        return self.m.mods[key]

    # -- numbers (for the final check) -----------------------------------------------------------
    def numeric(self, node, member, values, where):
        kind = node[0]
        if kind == "num":
            return node[1]
        if kind == "field":
            entry, field = self.field_ref(node[1], member, where)
            return values[(field, entry[0], entry[1])]
        if kind == "next":
            entry, field = self.field_ref(node[1], member, where)
            return self.next_value(field, values[(field, entry[0], entry[1])])
        if kind == "along":
            entry, field = self.along_ref(node, member, where)
            return values[(field, entry[0], entry[1])]
        if kind == "neg":
            return -self.numeric(node[1], member, values, where)
        op, left, right = node
        x, y = self.numeric(left, member, values, where), self.numeric(right, member, values, where)
        return {"+": lambda: x + y, "-": lambda: x - y, "*": lambda: x * y, "/": lambda: x / y,
                "%": lambda: x % y}[op]()

    # -- statements -------------------------------------------------------------------------------
    def split_statement(self, rest, where):
        domain, sep, body = rest.partition(":")
        if not sep:
            raise ConstraintError(f"{where}: ':' expected between the domain and the statement")
        return domain.strip(), body.strip()

    def read_givens(self):
        for word, rest, where in self.t.statements:
            if word != "given":
                continue
            self.read_assignments(rest, where, only_missing=False)
        self.fix_extremes()
        for word, rest, where in self.t.statements:
            if word == "otherwise":
                self.read_assignments(rest, where, only_missing=True)

    def read_assignments(self, rest, where, only_missing):
        """'SELECTOR : FIELD = VALUES ; ...' of a given, or of an 'otherwise' (only_missing), which
        fills only the entries that nothing else gives."""
        domain_text, body = self.split_statement(rest, where)
        d = self.t.parse_domain(domain_text, where)
        if d["step"] or d["per"]:
            raise ConstraintError(f"{where}: 'given' takes a selector only")
        members = self.t.domain_members(d)
        if not members:
            raise ConstraintError(f"{where}: the selector matches no entry")
        for assignment in body.split(";"):
            field, eq, values = assignment.partition("=")
            field = field.strip()
            if not eq or field not in ("span", "overhang", "bearing"):
                raise ConstraintError(f"{where}: 'FIELD = VALUE...' expected, not {assignment.strip()!r}")
            nums = [parse_number(v, where) for v in values.split()]
            if len(nums) == 1:
                nums = nums * len(members)
            if len(nums) != len(members):
                raise ConstraintError(f"{where}: {len(nums)} values for {len(members)} entries")
            for (entry,), v in zip(members, nums):
                if not only_missing or (field, entry[0], entry[1]) not in self.given:
                    self.set_given((field, entry[0], entry[1]), v, where)

    def set_given(self, key, v, where):
        field, c, slot = key
        self.check_on_grid(field, v, where)
        if key in self.given and self.given[key] != v:
            raise ConstraintError(f"{where}: cell {c} {self.t.sections[slot - 1].desc}: {field} given as "
                            f"{self.given[key]} before and {v} now")
        self.given[key] = v

    def is_current(self, member):
        return any(e[0] in self.current for e in member)

    def with_along(self, member, body):
        """The member with the entries that its statement's along() terms also read, so that the
        statement is posted wherever one of them is solved."""
        axes = re.findall(r"along\(\s*([a-z_]+)", body)
        if not axes:
            return member
        extra = []
        for name in axes:
            k = self.t.axis_index(name)
            if k is None:
                continue
            for e in member:
                other = self.t.next_entry(("axis", k), e)
                if other:
                    extra.append(other)
        return tuple(member) + tuple(extra)

    @staticmethod
    def split_when(body):
        """'CONDITIONS when CONDITIONS' -> (then, when); when is None without 'when'."""
        then, sep, when = body.partition(" when ")
        return then, (when if sep else None)

    def read_statement(self, word, rest, where):
        """A statement's parts: (count spec or None, 'reached', domain, members, body)."""
        domain_text, body = self.split_statement(rest, where)
        spec = reached = None
        if word == "count":
            spec, reached, domain_text = self.count_head(domain_text)
        d = self.t.parse_domain(domain_text, where)
        return spec, reached, d, self.t.domain_members(d), body

    @staticmethod
    def count_head(domain_text):
        """'SPEC [reached] DOMAIN' -> (spec, reached, domain)."""
        spec, _, rest = domain_text.partition(" ")
        rest = rest.strip()
        if rest == "reached" or rest.startswith("reached "):
            return spec, True, rest[len("reached"):].strip()
        return spec, False, rest

    def post(self):
        """Posts the statements: first what must hold everywhere, then counts, implications and
        extremes, which can then lean on it. Where only some cells are solved (a neighbourhood), an
        'all' or a bound goes in for the members that touch them, a count, a 'reached' or a
        'distinct' whole when one of its members touches them."""
        later = []
        for word, rest, where in self.t.statements + self.t.checks:
            if word in ("given", "otherwise"):
                continue
            if self.only_fields is not None:
                rest = self.restricted(word, rest, where)
                if rest is None:
                    continue
            if word == "distinct":
                if not self.without_counts:
                    later.append(("distinct", rest, where))
                continue
            spec, reached, d, members, body = self.read_statement(word, rest, where)
            if not members:
                raise ConstraintError(f"{where}: the domain holds nothing")
            live = [m for m in members if self.is_current(self.with_along(m, body))]
            touches = bool(live)
            if word == "all":
                if d["per"]:
                    raise ConstraintError(f"{where}: 'per' has no meaning for 'all'")
                then, when = self.split_when(body)
                if when is not None:
                    later.append(("implication", then, when, live, where))
                    continue
                for op, left, right in parse_conditions(then, where):
                    for m in live:
                        o, lin = self.difference(op, left, right, m, where)
                        self.m.add(lin, o, f"{where} ({self.describe(m)})")
            elif word == "count":
                conds = parse_conditions(body, where)
                if parse_count_spec(spec, where)[1] == 0 and len(conds) == 1 and not d["per"]:
                    # None may hold: the opposite holds everywhere.
                    op, left, right = conds[0]
                    opposite = {"<": ">=", "<=": ">", "=": "!=", ">=": "<", ">": "<=", "!=": "="}[op]
                    if opposite != "!=":
                        for m in live:
                            o, lin = self.difference(opposite, left, right, m, where)
                            self.m.add(lin, o, f"{where} ({self.describe(m)})")
                        continue
                if touches and not self.without_counts:
                    later.append(("count", spec, reached, d, members, body, where))
            else:
                for kind, text in self.extreme_parts(word, body, where):
                    reach = self.post_extreme(kind, d, members, text, where, touches)
                    if reach and not self.without_counts:
                        later.append(("reach",) + reach)
        self.m.propagate()
        for item in later:
            before = len(self.m.vars)
            if item[0] == "count":
                self.post_count(*item[1:])
            elif item[0] == "implication":
                self.post_implication(*item[1:])
            elif item[0] == "distinct":
                self.post_distinct(*item[1:])
            else:
                continue
            self.trace(item[-1], len(self.m.vars) - before)
        for item in later:
            if item[0] == "reach":
                before = len(self.m.vars)
                self.post_reach(*item[1:])
                self.trace(item[-1], len(self.m.vars) - before)

    def restricted(self, word, rest, where):
        """The part of a statement that names only the fields solved now (the conditions of an 'all'
        that do), or None. A count, 'when' or extreme that names a field solved now together with
        another is an error: those fields cannot be solved apart."""
        domain_text, body = self.split_statement(rest, where)
        named = set(re.findall(r"\b(span|overhang|bearing)\b", body))
        if named <= self.only_fields:
            return rest
        if not named & self.only_fields:
            return None
        then, when = self.split_when(body)
        if word == "all" and when is None:
            kept = [c for c in then.split(" and ")
                    if set(re.findall(r"\b(span|overhang|bearing)\b", c)) <= self.only_fields]
            return f"{domain_text} : {' and '.join(kept)}"
        raise ConstraintError(f"{where}: ties {', '.join(sorted(named))} together; they cannot be solved apart")

    def solve_apart(self, fields, targets, name, start):
        """The values of `fields`, solved on their own by the two runs (see solve_table)."""
        self.only_fields = fields
        first = self.attempt(None, fixed=None, soft=True)
        if first is None:
            raise ConstraintError(f"{name}: the solver found no {', '.join(sorted(fields))}")
        unmet = [label for var, label in self.slacks if first[var] != 0]
        if unmet:
            raise ConstraintError(f"{name}: the statements conflict; the solver could not meet: " + ", ".join(unmet))
        choices = {var: v for var, v in first.items() if not var.startswith("slack") and self.m.vars[var][1:] == (0, 1)}
        second = self.attempt(targets, fixed=choices)
        if second is None:
            raise AssertionError("the second run lost the first run's table")
        self.only_fields = None
        values = {k: v for k, v in self.field_values(second).items() if k[0] in fields}
        self.log(f"{name}: {', '.join(sorted(fields))} solved apart in {time.monotonic() - start:.1f} s")
        return values

    def post_implication(self, then, when, members, where):
        """Per member: when the 'when' conditions hold, the others hold too."""
        then_conds, when_conds = parse_conditions(then, where), parse_conditions(when, where)
        for m in members:
            w = self.m.conjunction([self.m.indicator(*reversed(self.difference(op, l, r, m, where)))
                                    for op, l, r in when_conds])
            if w.is_const() and w.const == 0:
                continue
            label = f"{where} ({self.describe(m)})"
            if w.is_const():
                for op, l, r in then_conds:
                    o, lin = self.difference(op, l, r, m, where)
                    self.m.add(lin, o, label)
                continue
            t = self.m.conjunction([self.m.indicator(*reversed(self.difference(op, l, r, m, where)))
                                    for op, l, r in then_conds])
            self.m.add(w - t, "<=", label)

    def distinct_pairs(self, rest, where):
        """The pairs of cells of a 'distinct' statement and the fields compared."""
        head, body = self.split_statement(rest, where)
        fields = body.split()
        if not fields or any(f not in ("span", "overhang", "bearing") for f in fields):
            raise ConstraintError(f"{where}: 'distinct CELLS [against CELLS] [except X=Y,...] : FIELD...' expected")
        m = re.fullmatch(r"(.*?)(?:\s+against\s+(.*?))?(?:\s+except\s+(\S+))?", head.strip())
        first = self.cells_of(m.group(1), where)
        second = self.cells_of(m.group(2), where) if m.group(2) else first
        allowed = set()
        for pair in (m.group(3) or "").split(",") if m.group(3) else []:
            x, y = (int(v) for v in pair.split("="))
            allowed.add((min(x, y), max(x, y)))
        pairs = sorted({(min(x, y), max(x, y)) for x in first for y in second if x != y} - allowed)
        return pairs, fields

    def cells_of(self, text, where):
        selector = self.t.parse_selector(text.strip(), where)
        return [c for c in range(1, len(self.t.cells) + 1) if self.t.matches(selector, (c, 1))]

    def post_distinct(self, rest, where):
        """Two cells of a pair differ in at least one slot, in at least one of the fields."""
        pairs, fields = self.distinct_pairs(rest, where)
        for x, y in pairs:
            if not (x in self.current or y in self.current):
                continue
            diffs = [self.m.field_lin[(field, x, s.slot)] - self.m.field_lin[(field, y, s.slot)]
                     for s in self.t.sections for field in fields]
            if any(diff.is_const() and diff.const != 0 for diff in diffs):
                continue  # the given values already differ
            parts = [self.m.indicator(diff, "!=") for diff in diffs if not diff.is_const()]
            if not parts:
                raise ConstraintError(f"{where}: cells {x} and {y} are equal in their given values")
            total = Lin()
            for p in parts:
                total = total + p
            self.require_sum(total, ">=", 1, f"{where} (cells {x} and {y})")

    def trace(self, where, added):
        if os.environ.get("SPANGEN_TRACE") and added:
            print(f"  {where}: {added} indicator variables", file=sys.stderr)

    @staticmethod
    def extreme_parts(word, body, where):
        if word != "range":
            return [(word, body)]
        mm = re.fullmatch(r"(.+?)\s+from\s+(\S+)\s+to\s+(\S+)", body)
        if not mm:
            raise ConstraintError(f"{where}: 'range DOMAIN : EXPR from LO to HI' expected")
        return [("min", f"{mm.group(1)} = {mm.group(2)}"), ("max", f"{mm.group(1)} = {mm.group(3)}")]

    @staticmethod
    def read_extreme(body, where, table):
        expr_text, at_text = body, None
        if " at " in f" {body} ":
            expr_text, _, at_text = body.partition(" at ")
        expr_text, eq, value_text = expr_text.partition("=")
        expr = parse_expr(expr_text, where)
        value = parse_number(value_text.strip(), where) if eq else None
        at = table.parse_selector(at_text.strip(), where) if at_text else None
        return expr, value, at

    def fix_extremes(self):
        """'max/min : FIELD = V at S' gives the value V to the entries S: record them as given."""
        for word, rest, where in self.t.statements:
            if word not in ("max", "min"):
                continue
            domain_text, body = self.split_statement(rest, where)
            expr, value, at = self.read_extreme(body, where, self.t)
            d = self.t.parse_domain(domain_text, where)
            if value is None or at is None or d["step"] or expr[0] != "field" or "." in expr[1]:
                continue
            for (entry,) in self.t.domain_members(d):
                if self.t.matches(at, entry):
                    self.set_given((expr[1], entry[0], entry[1]), value, where)

    def post_count(self, spec, reached, d, members, body, where):
        lo, hi = parse_count_spec(spec, where)
        if reached and (lo is None or hi is None or not d["per"]):
            raise ConstraintError(f"{where}: 'count LO..HI reached' needs a range and 'per'")
        conds = parse_conditions(body, where)
        at_lo, at_hi = Lin(), Lin()
        for group in self.t.groups(d, members):
            total = Lin()
            for m in group:
                parts = []
                for op, left, right in conds:
                    o, lin = self.difference(op, left, right, m, where)
                    parts.append(self.m.indicator(lin, o))
                total = total + self.m.conjunction(parts)
            label = where if not d["per"] else f"{where} (per {d['per']} {self.t.attribute(group[0][0], d['per'])})"
            if lo is not None:
                self.require_sum(total, ">=", lo, label)
            if hi is not None:
                self.require_sum(total, "<=", hi, label)
            if reached:
                # r = 1: this group's count is lo; s = 1: it is hi. Some group must have each.
                size = len(group)
                r = self.m.new_var(f"lo{len(self.m.vars)}", 0, 1)
                self.m.flags[r] = (total, lo)
                self.m.add(total + Lin({r: Fraction(size)}) - Lin({}, lo + size), "<=", label)
                at_lo = at_lo + Lin({r: Fraction(1)})
                t = self.m.new_var(f"hi{len(self.m.vars)}", 0, 1)
                self.m.flags[t] = (total, hi)
                self.m.add(Lin({t: Fraction(hi)}) - total, "<=", label)
                at_hi = at_hi + Lin({t: Fraction(1)})
        if reached:
            self.require_sum(at_lo, ">=", 1, f"{where} ({lo} reached)")
            self.require_sum(at_hi, ">=", 1, f"{where} ({hi} reached)")

    def post_extreme(self, word, d, members, body, where, touches=True):
        """Posts the bounds of an extreme; returns what remains to be reached, if anything. In a
        neighbourhood the bounds go in for the members solved; what compares members with each
        other (an extreme 'at' without a value, and the reaching) for each group that one of them
        touches."""
        expr, value, at = self.read_extreme(body, where, self.t)
        if value is None and at is None:
            raise ConstraintError(f"{where}: '{word}' needs '= VALUE', 'at SELECTOR' or both")
        strict, within = (("<", "<=") if word == "max" else (">", ">="))
        reach = []
        for group in self.t.groups(d, members):
            hits = [m for m in group if at is not None and self.t.matches(at, m[0], m[1] if len(m) > 1 else None)]
            if at is not None and not hits:
                raise ConstraintError(f"{where}: the 'at' selector matches nothing in a group")
            rest = [m for m in group if m not in hits]
            if value is not None:
                v = ("num", value)
                for m in hits:
                    if self.is_current(m):
                        op, lin = self.difference("=", expr, v, m, where)
                        self.m.add(lin, op, f"{where} ({self.describe(m)})")
                for m in rest:
                    if self.is_current(m):
                        op, lin = self.difference(strict if at is not None else within, expr, v, m, where)
                        self.m.add(lin, op, f"{where} ({self.describe(m)})")
                if at is None and touches:
                    reach.append(group)
            elif not any(self.is_current(m) for m in group):
                continue
            else:
                first = self.as_lin(self.symbolic(expr, hits[0], where), where)
                for m in hits[1:]:
                    self.m.add(self.as_lin(self.symbolic(expr, m, where), where) - first, "=", where)
                for m in rest:
                    diff = self.as_lin(self.symbolic(expr, m, where), where) - first
                    self.m.add(diff, strict, f"{where} ({self.describe(m)})")
        return (word, expr, value, reach, where) if reach else None

    def post_reach(self, word, expr, value, groups, where):
        """Some member of each group reaches the value. A member that the statements already keep
        at or below another member (at or above, for a minimum) can only reach it together with that
        member, so only the undominated members are candidates."""
        v = ("num", value)
        toward = ">=" if word == "max" else "<="
        for group in groups:
            if any(self.m.implied(*reversed(self.difference(toward, expr, v, m, where))) for m in group):
                continue
            # A ratio has no linear form to compare members by: every member is a candidate.
            lins = [self.symbolic(expr, m, where) for m in group]
            ratio = any(not isinstance(x, Lin) for x in lins)
            candidates = []
            for i, x in enumerate(lins):
                dominated = False
                for j, y in enumerate([] if ratio else lins):
                    if i == j:
                        continue
                    below = self.m.implied(x - y, "<=" if word == "max" else ">=")
                    if below and (not self.m.implied(y - x, "<=" if word == "max" else ">=") or j < i):
                        dominated = True
                        break
                if not dominated:
                    op, lin = self.difference(toward, expr, v, group[i], where)
                    candidates.append(self.m.indicator(lin, op))
            total = Lin()
            for r in candidates:
                total = total + r
            self.require_sum(total, ">=", 1, f"{where} (reached)")

    def require_sum(self, total, op, bound, label):
        """A count of indicators must reach (>=) or keep within (<=) a bound. In a soft run the
        shortfall is a slack variable that the objective drives to 0 instead: the solver then has a
        table at every step and the relaxation to guide it, which it handles far better than a pure
        search for a feasible table."""
        if total.is_const() and self.soft:
            return  # settled by fixed values: nothing in this programme can change it
        if not self.soft:
            self.m.add(total - Lin({}, bound), op, label)
            return
        lo, hi = self.m.bounds(sorted(total.terms.items()), total.const)
        most = max(0, bound - lo) if op == ">=" else max(0, hi - bound)  # the largest possible shortfall
        slack = self.m.new_var(f"slack{len(self.slacks) + 1}", 0, int(math.ceil(most)))
        self.slacks.append((slack, label))
        self.m.slack_defs[slack] = (total, op, bound)
        sign = 1 if op == ">=" else -1
        self.m.add(total + Lin({slack: Fraction(sign)}) - Lin({}, bound), op, label)

    def describe(self, member):
        parts = [f"cell {e[0]} {self.t.sections[e[1] - 1].desc}" for e in member]
        return " -> ".join(parts)

    # -- targets ----------------------------------------------------------------------------------
    def targets(self):
        """A smooth estimate per entry and field: a fixed number, or a fit of log value = a(slot) + b(cell)."""
        out = {}
        for field in ("span", "overhang", "bearing"):
            spec = self.t.targets.get(field, "fit")
            if spec != "fit":
                v = Fraction(spec)
                for c, slot in self.t.entries:
                    out[(field, c, slot)] = float(v)
                continue
            known = {(c, s): math.log(float(v)) for (f, c, s), v in self.given.items() if f == field and v > 0}
            if not known:
                f = self.t.fields[field]
                mid = float((f.get("lo", 0) + f.get("hi", 0)) / 2) if "lo" in f else float(f["values"][0])
                for c, slot in self.t.entries:
                    out[(field, c, slot)] = mid
                continue
            fit = fit_rank_one(self.t, known)
            for c, slot in self.t.entries:
                out[(field, c, slot)] = round(math.exp(fit(c, slot)), 4)
        return out

    def objective(self, targets):
        terms = []
        for key, lin in self.m.field_lin.items():
            if lin.is_const():
                continue
            field = key[0]
            f = self.t.fields[field]
            unit = f.get("unit", Fraction(1))
            weight = float(self.t.weights.get(field, 1))
            goal = round(float(targets[key]) / float(unit), 3)
            dev = self.m.new_var(f"d_{field[0]}_{key[1]}_{key[2]}", 0, None, integer=False)
            dv = self.m.vars[dev][0]
            x = pulp.lpSum(float(c / unit) * self.m.vars[v][0] for v, c in sorted(lin.terms.items())) + float(lin.const / unit)
            self.m.prob += dv >= x - goal
            self.m.prob += dv >= goal - x
            terms.append(weight * dv)
        self.m.prob += pulp.lpSum(terms)

    # -- solving ----------------------------------------------------------------------------------
    # Two runs of the same programme. The first looks for any table that meets every statement (no
    # objective: that is what the solver finds fastest). It settles the table's combinatorial
    # choices: which pairs are equal, shorter or longer, where an extreme is reached. The second run
    # keeps those choices (every 0/1 variable fixed as found) and moves the values as close as it can
    # to a smooth estimate of the table, fitted to the given values; with the choices fixed that is
    # a quick linear programme.

    def solve(self):
        return self.solve_table(self.targets_cached(), "table", time.monotonic())

    def solve_table(self, targets, name, start):
        """The table's values by the way its header names ('solve'): the two runs, by default."""
        mode = self.t.header.get("solve", "two_runs").split()
        if mode[0] == "neighbourhoods":
            # 'then N [nodes M]': from the second round on, groups of N cells, each search bounded by
            # M nodes (a table that a first round brings near but whose last few shortfalls the
            # large groups' long searches do not close).
            later = None
            if "then" in mode:
                i = mode.index("then")
                nodes = int(mode[i + 3]) if mode[i + 2 : i + 3] == ["nodes"] else None
                later = (int(mode[i + 1]), nodes)
                del mode[i : i + (2 if nodes is None else 4)]
            # A second number: how many groups of cells a statement's repair may take together.
            together = int(mode[2]) if len(mode) > 2 and mode[2].isdigit() else 4
            # 'first N': the first table's search stops after N nodes with the best table found so
            # far (its distance to the estimate need not be proved least).
            first = int(mode[mode.index("first") + 1]) if "first" in mode else None
            # 'apart FIELD...': fields that no statement ties to the others are solved first, on
            # their own (two runs), and then held in every neighbourhood.
            apart = mode[mode.index("apart") + 1 :] if "apart" in mode else []
            # 'nodes N': the node bound of each neighbourhood's search (20000 by default).
            if "nodes" in mode:
                self.neighbourhood_nodes = int(mode[mode.index("nodes") + 1])
            if apart:
                self.apart = self.solve_apart(set(apart), targets, name, start)
            return self.solve_by_neighbourhoods(targets, name, start, int(mode[1]) if len(mode) > 1 else 15,
                                                together, first, later)
        if mode[0] == "direct":
            # 'solve direct N': the best table found within N nodes of the search.
            found = self.attempt(targets, fixed=None, nodes=int(mode[1]) if len(mode) > 1 else None)
            if found is None:
                raise ConstraintError(f"{name}: the solver found no table: the statements conflict")
            self.log(f"{name}: solved in {time.monotonic() - start:.1f} s")
            return self.field_values(found)
        first = self.attempt(None, fixed=None, soft=True)
        if first is None:
            raise ConstraintError(f"{name}: the solver found no table: the statements conflict")
        unmet = [label for var, label in self.slacks if first[var] != 0]
        if unmet:
            raise ConstraintError(f"{name}: the statements conflict; the solver could not meet: " + ", ".join(unmet))
        first = {var: value for var, value in first.items() if not var.startswith("slack")}
        self.log(f"{name}: a table found in {time.monotonic() - start:.1f} s ({len(self.m.vars)} variables)")
        # Run 2's choices are read off run 1's table in run 2's own programme: run 1 has slack
        # variables, so an auxiliary variable numbered by the count of variables before it (a
        # conjunction, a 'reached' flag) may carry another name there.
        table = self.field_values(first)
        self.fresh()
        self.soft, self.slacks = False, []
        self.make_variables()
        self.post()
        choices = {var: v for var, v in self.derive(table).items() if self.m.vars[var][1:] == (0, 1)}
        second = self.attempt(targets, fixed=choices)
        if second is None:
            raise AssertionError("the second run lost the first run's table")
        self.log(f"{name}: smoothed in {time.monotonic() - start:.1f} s")
        return self.field_values(second)

    def log(self, text):
        if os.environ.get("SPANGEN_TRACE"):
            print("  " + text, file=sys.stderr)

    def targets_cached(self):
        if not hasattr(self, "_targets"):
            self.fresh()
            self._targets = self.targets()
        return self._targets

    def fresh(self):
        self.m = Model(self.t)
        self.given = {}
        self.read_givens()

    def attempt(self, goals, fixed, soft=False, start=None, nodes=None):
        """Builds and solves the programme; every variable's value, or None without a solution.
        `start`: a table's values from which the solver starts (it keeps them unless it finds a
        better table); `nodes`: a limit on the solver's search, for a programme whose best value
        need not be proved."""
        self.fresh()
        self.soft = soft
        self.slacks = []
        self.make_variables()
        self.post()
        if goals is not None:
            self.objective(goals)
        elif soft:
            self.m.prob += pulp.lpSum(self.m.vars[name][0] for name, _ in self.slacks)
        if fixed:
            for name, value in fixed.items():
                var, _, _ = self.m.vars[name]
                self.m.vars[name] = (var, value, value)
        self.m.finish()
        if start is not None:
            for name, value in self.derive(start).items():
                self.m.vars[name][0].setInitialValue(value)
        options = ["randomSeed 1", "randomCbcSeed 1"] + ([f"maxNodes {nodes}"] if nodes else [])
        if "smooth_cbc" in self.t.header and goals is not None:
            options.append(self.t.header["smooth_cbc"])  # the table's options for runs toward the estimate
        solver = pulp.COIN_CMD(path="/usr/bin/cbc", msg=bool(os.environ.get("SPANGEN_CBC_LOG")), threads=1,
                               options=options, warmStart=start is not None)
        status = self.m.prob.solve(solver)
        found = pulp.LpStatus[status] == "Optimal" or (nodes and self.m.prob.sol_status in (1, 2))
        if not found:
            return None
        return {name: int(round(var.value())) for name, (var, lo, hi) in self.m.vars.items()
                if var.cat != "Continuous"}

    def derive(self, values):
        """The value of every integer variable of the programme that follows from a table's values:
        the fields' own variables, then each indicator, conjunction, flag and slack."""
        m, val = self.m, {}
        for key, lin in m.field_lin.items():
            if lin.is_const():
                continue
            f, v = self.t.fields[key[0]], values[key]
            if key in m.field_vars:
                vals = sorted(f["values"]) if f.get("ordered") else f["values"]
                for var, j in m.field_vars[key]:
                    val[var] = int(v >= vals[j]) if f.get("ordered") else int(v == vals[j])
            else:
                (var, unit), = lin.terms.items()
                val[var] = int(v / unit)
        for u, (key, unusable) in m.unusable.items():
            val[u] = int(values[key] == unusable)
        for key, (q, r, k) in m.mod_vars.items():
            units = int(values[key] / self.t.fields[key[0]]["unit"])
            val[q], val[r] = units // k, units % k

        def ev(lin):
            return lin.const + sum(c * val[v] for v, c in lin.terms.items())

        for (t, c), z in sorted(m.indicators.items(), key=lambda item: item[1]):
            val[z] = int(sum(k * val[v] for v, k in t) + c <= 0)
        for z in sorted(m.ands, key=lambda name: int(name[3:])):
            val[z] = int(all(ev(p) == 1 for p in m.ands[z]))
        for z, (lin, value) in m.flags.items():
            val[z] = int(ev(lin) == value)
        for z, (lin, op, bound) in m.slack_defs.items():
            total = ev(lin)
            val[z] = int(max(0, bound - total) if op == ">=" else max(0, total - bound))
        return val

    def solve_by_neighbourhoods(self, targets, name, start, size, together=4, first_nodes=None, later=None):
        """For a table too large to solve at once. A first table keeps what must hold everywhere
        (and stays near the smooth estimate) but no count. Then the table's cells, `size` at a time
        in cell order, are solved again with the other cells fixed, each time for the fewest unmet
        counts; the solver starts from the table it has, so no step makes it worse. Then, for each
        statement still unmet, the groups of cells it touches are solved together, with each group
        tied to them, and last with its field free in the groups two ties away. Rounds repeat while
        they bring the table nearer; a round that brings nothing names the unmet statements. Once
        every count is met, the table's 0/1 choices are fixed and its values moved toward the
        estimate, as in run 2."""
        cells = sorted(self.current)
        self.frozen = dict(self.apart)
        self.without_counts = True
        if os.environ.get("SPANGEN_START"):
            # Developer's shortcut: go on from a table written by SPANGEN_DUMP instead of the first
            # table (the committed data must still come from a run without it).
            with open(os.environ["SPANGEN_START"], encoding="utf-8") as fh:
                values = {(f, int(c), int(slot)): Fraction(v)
                          for f, c, slot, v in (line.strip().split(";") for line in fh if line.strip())}
        else:
            values = self.field_values(self.attempt(targets, fixed=None, nodes=first_nodes))
        self.without_counts = False
        table = {key: v for key, v in values.items() if key[1] in self.current}
        unmet = self.unmet(values)
        self.log(f"{name}: a first table in {time.monotonic() - start:.1f} s, {len(unmet)} statements unmet")

        def in_groups(size):
            return [cells[i : i + size] for i in range(0, len(cells), size)]

        groups = in_groups(size)

        def improve(current, also=(), fields=()):
            """Solves the cells `current` again, and the `fields` of the cells `also`, the rest
            fixed; keeps the result unless it is worse."""
            nonlocal table, unmet
            self.current = set(current) | set(also)
            free = set(current)
            self.frozen = {**self.apart, **{k: v for k, v in table.items()
                           if k[1] not in self.current or (k[1] not in free and k[0] not in fields)}}
            solution = self.attempt(None, fixed=None, soft=True, start=table,
                                    nodes=getattr(self, "neighbourhood_nodes", 20000))
            if solution is None:
                raise AssertionError("a neighbourhood lost the table it started from")
            found = self.field_values(solution)
            candidate = {**table, **{k: v for k, v in found.items() if k[1] in self.current}}
            now = self.unmet(candidate)
            better = sum(now.values()) < sum(unmet.values())
            if better or sum(now.values()) == sum(unmet.values()):
                table, unmet = candidate, now
            wider = f", the {' and '.join(fields)} of {len(set(also))} cells more" if also else ""
            few = f": {', '.join(sorted(unmet))}" if len(unmet) <= 3 else ""
            if os.environ.get("SPANGEN_DUMP"):
                with open(os.environ["SPANGEN_DUMP"], "w", encoding="utf-8") as fh:
                    for (field, c, slot), v in sorted(table.items()):
                        fh.write(f"{field};{c};{slot};{v}\n")
            self.log(f"{name}: {len(set(current))} cells from {min(current)}{wider}: {sum(unmet.values())} short in "
                     f"{len(unmet)} statements{few} ({time.monotonic() - start:.1f} s)")
            return better

        def ties_between(groups):
            """For each group, the groups that some statement ties to it: a pair of its members, or a
            count, spans both."""
            group_of = {c: i for i, g in enumerate(groups) for c in g}
            coupled = [set() for _ in groups]
            for word, rest, where in self.t.statements:
                if word in ("given", "otherwise", "distinct"):
                    continue
                members = self.read_statement(word, rest, where)[3]
                spans = [{group_of[e[0]] for m in members for e in m if e[0] in group_of}] if word == "count" else []
                spans += [{group_of[e[0]] for e in m if e[0] in group_of} for m in members if len(m) > 1]
                for ties in spans:
                    if 1 < len(ties) <= 4:
                        for i in ties:
                            coupled[i] |= ties - {i}
            return coupled

        coupled = ties_between(groups)
        rounds = 0
        while unmet:
            rounds += 1
            if rounds == 2 and later:
                groups = in_groups(later[0])
                coupled = ties_between(groups)
                if later[1]:
                    self.neighbourhood_nodes = later[1]
            self.log(f"{name}: round {rounds}, unmet: " + ", ".join(f"{w} ({n})" for w, n in sorted(unmet.items())))
            progress = False
            # Each group of cells on its own, then, for each statement still unmet, the groups that
            # its members touch, together (counts between blocks of cells are met only so).
            for group in groups:
                progress |= improve(group)
                if not unmet:
                    break
            for where in sorted(unmet, key=lambda w: int(w.rsplit(":", 1)[1])):
                touched = {i for i, g in enumerate(groups) if set(g) & self.cells_of_statement(where)}
                if len(touched) > 4:
                    continue
                # The groups it touches, then with each group that a statement ties to them, then
                # with all of those.
                near = sorted(set().union(*(coupled[i] for i in touched)) - touched)
                tries = ([touched] if len(touched) > 1 else []) + [touched | {j} for j in near]
                if len(touched) + len(near) <= together and len(near) > 1:
                    tries.append(touched | set(near))
                for chosen in tries:
                    if where not in unmet:
                        break
                    progress |= improve(sorted(set().union(*(groups[i] for i in chosen))))
                # Still unmet: free the fields the statement is about in the groups two ties away.
                if where in unmet:
                    fields = tuple(f for f in ("span", "overhang", "bearing") if f in self.statement_text(where))
                    second = set().union(*(coupled[j] for j in near)) | set(near)
                    cells_also = set().union(*(groups[i] for i in second - touched)) if second - touched else set()
                    if cells_also:
                        progress |= improve(sorted(set().union(*(groups[i] for i in touched))), cells_also, fields)
                if not unmet:
                    break
            if not progress:
                raise ConstraintError(f"{name}: the solver could not meet: " + ", ".join(sorted(unmet)))
        self.current, self.frozen = set(cells), dict(self.apart)
        self.fresh()
        self.soft, self.slacks = False, []
        self.make_variables()
        self.post()
        choices = {var: v for var, v in self.derive(table).items() if self.m.vars[var][1:] == (0, 1)}
        smooth = self.attempt(targets, fixed=choices)
        if smooth is None:
            raise AssertionError("the smoothing lost the table")
        self.log(f"{name}: smoothed in {time.monotonic() - start:.1f} s")
        return self.field_values(smooth)

    def statement_text(self, where):
        """What the statement at `where` says of its members (the part after the domain)."""
        return next(rest for _, rest, w in self.t.statements + self.t.checks if w == where).partition(":")[2]

    def cells_of_statement(self, where):
        """The cells that the members of the statement at `where` touch."""
        for word, rest, w in self.t.statements + self.t.checks:
            if w != where:
                continue
            if word == "distinct":
                pairs, _ = self.distinct_pairs(rest, where)
                return {c for pair in pairs for c in pair}
            members = self.read_statement(word, rest, where)[3]
            return {e[0] for m in members for e in m}
        return set()

    def unmet(self, values):
        """How far a table falls short of each count, 'reached', 'distinct' and extreme:
        {statement: shortfall}."""
        short = {}
        for word, rest, where in self.t.statements + self.t.checks:
            if word == "distinct":
                pairs, fields = self.distinct_pairs(rest, where)
                n = sum(all(values[(f, x, s.slot)] == values[(f, y, s.slot)] for f in fields for s in self.t.sections)
                        for x, y in pairs)
                if n:
                    short[where] = n
                continue
            if word not in ("count", "max", "min", "range"):
                continue
            spec, reached, d, members, body = self.read_statement(word, rest, where)
            if word == "count":
                lo, hi = parse_count_spec(spec, where)
                conds = parse_conditions(body, where)
                n_short, counts = 0, []
                for group in self.t.groups(d, members):
                    n = sum(all(holds(op, self.numeric(l, m, values, where), self.numeric(r, m, values, where))
                                for op, l, r in conds) for m in group)
                    counts.append(n)
                    n_short += max(0, (lo or 0) - n) + (max(0, n - hi) if hi is not None else 0)
                if reached:
                    n_short += (lo not in counts) + (hi not in counts)
                if n_short:
                    short[where] = n_short
            else:
                problems = []
                checks = ([("min", f"{m.group(1)} = {m.group(2)}"), ("max", f"{m.group(1)} = {m.group(3)}")]
                          if word == "range" and (m := re.fullmatch(r"(.+?)\s+from\s+(\S+)\s+to\s+(\S+)", body))
                          else [(word, body)])
                for kind, text in checks:
                    problems += self.verify_extreme(kind, d, members, text, values, where)
                if problems:
                    short[where] = len(problems)
        return short

    def field_values(self, solution):
        values = {}
        for key, lin in self.m.field_lin.items():
            v = lin.const
            for var, c in lin.terms.items():
                v += c * solution[var]
            values[key] = v
        return values

    # -- the final check, by direct evaluation ---------------------------------------------------
    def verify(self, values):
        problems = []
        for key, v in values.items():
            try:
                self.check_on_grid(key[0], v, "value")
            except ConstraintError as e:
                problems.append(f"cell {key[1]} slot {key[2]}: {e}")
            f = self.t.fields[key[0]]
            if key not in self.given and v in f.get("given_only", []):
                problems.append(f"cell {key[1]} slot {key[2]}: {key[0]} {v} is for given entries only")
        for key, v in self.given.items():
            if values[key] != v:
                problems.append(f"given {key} is {values[key]}")

        def true_at(conds, m, where):
            return all(holds(op, self.numeric(l, m, values, where), self.numeric(r, m, values, where))
                       for op, l, r in conds)

        for word, rest, where in self.t.statements + self.t.checks + self.t.verified:
            if word in ("given", "otherwise"):
                continue
            if word == "distinct":
                pairs, fields = self.distinct_pairs(rest, where)
                for x, y in pairs:
                    if all(values[(f, x, s.slot)] == values[(f, y, s.slot)] for f in fields for s in self.t.sections):
                        problems.append(f"{where}: cells {x} and {y} are equal")
                continue
            spec, reached, d, members, body = self.read_statement(word, rest, where)
            if word == "all":
                then, when = self.split_when(body)
                then_conds = parse_conditions(then, where)
                when_conds = parse_conditions(when, where) if when is not None else []
                for m in members:
                    if true_at(when_conds, m, where) and not true_at(then_conds, m, where):
                        problems.append(f"{where}: fails at {self.describe(m)}")
            elif word == "count":
                lo, hi = parse_count_spec(spec, where)
                conds = parse_conditions(body, where)
                counts = []
                for group in self.t.groups(d, members):
                    n = sum(true_at(conds, m, where) for m in group)
                    counts.append(n)
                    if (lo is not None and n < lo) or (hi is not None and n > hi):
                        problems.append(f"{where}: count is {n}")
                if reached and (lo not in counts or hi not in counts):
                    problems.append(f"{where}: the counts {counts} do not reach both {lo} and {hi}")
            else:
                if word == "range":
                    mm = re.fullmatch(r"(.+?)\s+from\s+(\S+)\s+to\s+(\S+)", body)
                    checks = [("min", f"{mm.group(1)} = {mm.group(2)}"), ("max", f"{mm.group(1)} = {mm.group(3)}")]
                else:
                    checks = [(word, body)]
                for kind, text in checks:
                    problems += self.verify_extreme(kind, d, members, text, values, where)
        return problems

    def verify_extreme(self, kind, d, members, body, values, where):
        problems = []
        expr_text, at_text = body, None
        if " at " in f" {body} ":
            expr_text, _, at_text = body.partition(" at ")
        expr_text, eq, value_text = expr_text.partition("=")
        expr = parse_expr(expr_text, where)
        at = self.t.parse_selector(at_text.strip(), where) if at_text else None
        for group in self.t.groups(d, members):
            vals = [self.numeric(expr, m, values, where) for m in group]
            best = max(vals) if kind == "max" else min(vals)
            if eq and best != parse_number(value_text.strip(), where):
                problems.append(f"{where}: {kind} is {best}")
            if at is not None:
                hits = {i for i, m in enumerate(group) if self.t.matches(at, m[0], m[1] if len(m) > 1 else None)}
                where_best = {i for i, v in enumerate(vals) if v == best}
                if hits != where_best:
                    problems.append(f"{where}: {kind} reached at {sorted(self.describe(group[i]) for i in where_best)}")
        return problems


def parse_count_spec(spec, where):
    if ".." in spec:
        lo, hi = spec.split("..")
        return int(lo), int(hi)
    if spec.startswith(">="):
        return int(spec[2:]), None
    if spec.startswith("<="):
        return None, int(spec[2:])
    if re.fullmatch(r"\d+", spec):
        return int(spec), int(spec)
    raise ConstraintError(f"{where}: a count is N, LO..HI, >=N or <=N, not {spec!r}")


def fit_rank_one(table, known):
    """Least squares of log value = a(slot) + b(cell) over the known entries.

    A cell without a known entry takes an additive estimate over its axis positions; a slot without
    one takes a line in log depth fitted over the known slots of the same family (else of all)."""
    cells = range(1, len(table.cells) + 1)
    slots = range(1, len(table.sections) + 1)
    a = {s: 0.0 for s in slots}
    b = {c: 0.0 for c in cells}
    by_cell, by_slot = {}, {}
    for (c, s), v in sorted(known.items()):
        by_cell.setdefault(c, []).append((s, v))
        by_slot.setdefault(s, []).append((c, v))
    for _ in range(200):
        for s, items in by_slot.items():
            a[s] = sum(v - b[c] for c, v in items) / len(items)
        for c, items in by_cell.items():
            b[c] = sum(v - a[s] for s, v in items) / len(items)
    # Cells with nothing known: mean effect per axis position, added up.
    known_cells = sorted(by_cell)
    mean_b = sum(b[c] for c in known_cells) / len(known_cells)
    for c in cells:
        if c in by_cell:
            continue
        est = mean_b
        for k, p in enumerate(table.cell_pos[c]):
            same = [b[x] for x in known_cells if table.cell_pos[x][k] == p]
            if same:
                est += sum(same) / len(same) - mean_b
        b[c] = est
    # Slots with nothing known: line in log depth.
    for s in slots:
        if s in by_slot:
            continue
        sec = table.sections[s - 1]
        pts = [(math.log(table.sections[t - 1].depth), a[t]) for t in by_slot
               if table.sections[t - 1].family == sec.family]
        if len(pts) < 2:
            pts = [(math.log(table.sections[t - 1].depth), a[t]) for t in by_slot]
        a[s] = line_at(pts, math.log(sec.depth))
    return lambda c, s: a[s] + b[c]


def line_at(points, x):
    n = len(points)
    if n == 1:
        return points[0][1]
    mx = sum(p[0] for p in points) / n
    my = sum(p[1] for p in points) / n
    sxx = sum((p[0] - mx) ** 2 for p in points)
    slope = sum((p[0] - mx) * (p[1] - my) for p in points) / sxx if sxx else 0.0
    return my + slope * (x - mx)


# ---------------------------------------------------------------------------------------------
# C++ output


def decimal_text(value, places):
    if value.denominator == 1 and places == 0:
        return str(value.numerator)
    text = f"{float(value):.{places}f}"
    if Fraction(text) != value:
        raise AssertionError(f"{value} does not fit {places} decimals")
    while text.endswith("0") and len(text.split(".")[1]) > 1:
        text = text[:-1]
    return text


def places_of(field):
    if "unit" in field:
        unit = field["unit"]
        places = 0
        while (unit * 10 ** places).denominator != 1:
            places += 1
        return max(places, 1)
    if all(v.denominator == 1 for v in field["values"]):
        return 0
    return 2


def write_cpp(table, values, source_name):
    h = table.header
    prefix = h["prefix"]
    spans = places_of(table.fields["span"])
    overhangs = places_of(table.fields["overhang"])
    lines = [
        f"// Span table {h['table']}: one constant row per cell, in the order of the cell numbers.",
        f"// Generated by tools/spangen/spangen.py from tools/spangen/tables/{source_name}; do not edit by hand:",
        "// change the constraint file and generate again (tools/README.md).",
        '#include "core/spandata/loaders.h"',
        "",
        "namespace spanwright {",
        "",
        "namespace {",
    ]
    for k, (name, literals, _) in enumerate(table.axes, 1):
        lines.append(f"constexpr double k{prefix}Axis{k}[] = {{{', '.join(literals)}}};")
    lines += ["", "// clang-format off", f"constexpr SpanCellRow k{prefix}Cells[] = {{"]
    for c, literals in enumerate(table.cell_literals, 1):
        label = ", ".join(f"{a[0].replace('_', ' ')} {literals[k]}" for k, a in enumerate(table.axes) if a[0] != "-")
        row_spans = [decimal_text(values[("span", c, s.slot)], spans) for s in table.sections]
        row_bearings = [decimal_text(values[("bearing", c, s.slot)], 0) for s in table.sections]
        row_overhangs = [decimal_text(values[("overhang", c, s.slot)], overhangs) for s in table.sections]
        lines += [
            f"    // Cell {c}: {label}",
            f"    {{{{{', '.join(literals)}}},",
            f"     {{{', '.join(row_spans)}}},",
            f"     {{{', '.join(row_bearings)}}},",
            f"     {{{', '.join(row_overhangs)}}}}},",
        ]
    lines += [
        "};",
        "// clang-format on",
        "} // namespace",
        "",
        f"const SpanTableLayout& {h['layout']}()",
        "{",
        *layout_initializer(h, prefix),
        "    return layout;",
        "}",
        "",
        f"void {h['loader']}() {{ LoadSpanTable({h['layout']}()); }}",
        "",
        "} // namespace spanwright",
        "",
    ]
    return "\n".join(lines)


def layout_initializer(h, prefix):
    """The layout's braced initializer as clang-format lays it out: aligned after the brace, unless
    the axes need a second line there but fit on one line when the list starts on a line of its own."""
    axes = [f"k{prefix}Axis{k}" for k in range(1, 6)]
    aligned = wrapped(axes, 40)
    own_line = wrapped(axes, 8)
    if len(aligned) > 1 and len(own_line) == 1:
        return [
            "    static const SpanTableLayout layout{",
            f"        {h['table']},",
            f"        {h['has_overhang']},",
            *own_line,
            f"        {SECTION_SET_ENUM[h['sections']]},",
            f"        k{prefix}Cells}};",
        ]
    return [
        f"    static const SpanTableLayout layout{{{h['table']},",
        f"                                        {h['has_overhang']},",
        *aligned,
        f"                                        {SECTION_SET_ENUM[h['sections']]},",
        f"                                        k{prefix}Cells}};",
    ]


def wrapped(items, indent, limit=120):
    """'{a, b, c},' at the indent, broken where clang-format breaks a braced list that is too long."""
    lines, line = [], " " * indent + "{"
    for k, item in enumerate(items):
        text = item + ("}," if k == len(items) - 1 else ",")
        if len(line) + len(text) + (0 if line.endswith("{") else 1) > limit:
            lines.append(line)
            line = " " * (indent + 1) + text
        else:
            line += ("" if line.endswith("{") else " ") + text
    lines.append(line)
    return lines


# ---------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("constraints", nargs="+", help="constraint files (tools/spangen/tables/tableNN.txt)")
    parser.add_argument("--check", action="store_true",
                        help="solve and compare with the committed C++ instead of writing it")
    args = parser.parse_args()
    failed = False
    for path in args.constraints:
        start = time.monotonic()
        try:
            table = JointTable(path) if is_joint(path) else Table(path)
            gen = Generator(table)
            values = gen.solve()
            problems = gen.verify(values)
        except ConstraintError as e:
            print(f"{path}: {e}", file=sys.stderr)
            failed = True
            continue
        if problems:
            print(f"{path}: the solution breaks {len(problems)} statement(s):", file=sys.stderr)
            for p in problems[:50]:
                print("  " + p, file=sys.stderr)
            failed = True
            continue
        elapsed = time.monotonic() - start
        for part, part_values in (table.outputs(values) if isinstance(table, JointTable) else [(table, values)]):
            text = write_cpp(part, part_values, os.path.basename(path))
            out = os.path.join(REPO, part.header["output"])
            if args.check:
                current = open(out, encoding="utf-8").read() if os.path.exists(out) else None
                same = current == text
                print(f"{path}: {'reproduces' if same else 'DIFFERS FROM'} {part.header['output']} "
                      f"({len(gen.m.vars)} variables, {elapsed:.1f} s)")
                failed |= not same
            else:
                with open(out, "w", encoding="utf-8", newline="\n") as fh:
                    fh.write(text)
                print(f"{path}: wrote {part.header['output']} ({len(gen.m.vars)} variables, {elapsed:.1f} s)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
