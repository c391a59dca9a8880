"""A table's statements read against the table: the split of a statement into domain and body,
the given values, counts, extremes and 'distinct' pairs, and the entries that field names in an
expression refer to. Shared by the building of the programme and the check of a result."""

import re

from .expressions import parse_expr
from .reading import ConstraintError, parse_number


class Statements:
    """The statements of table `t` and its given values (field, cell, slot) -> value."""

    def __init__(self, table):
        self.t = table
        self.given = {}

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

    def next_value(self, field, value):
        """The value after `value` in the field's list; the last keeps its value. A value that only
        given entries hold is followed by the next larger value of the list."""
        series = sorted(self.t.fields[field]["values"])
        larger = [v for v in series if v > value]
        return larger[0] if larger else value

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

    @staticmethod
    def split_when(body):
        """'CONDITIONS when CONDITIONS' -> (then, when); when is None without 'when'."""
        then, sep, when = body.partition(" when ")
        return then, (when if sep else None)

    def read_statement(self, word, rest, where):
        """A statement's parts: (a count's number or None, 'reached', domain, members, body)."""
        domain_text, body = self.split_statement(rest, where)
        how_many = reached = None
        if word == "count":
            how_many, reached, domain_text = self.count_head(domain_text)
        d = self.t.parse_domain(domain_text, where)
        return how_many, reached, d, self.t.domain_members(d), body

    @staticmethod
    def count_head(domain_text):
        """'N [reached] DOMAIN' -> (the count's number, reached, domain)."""
        how_many, _, rest = domain_text.partition(" ")
        rest = rest.strip()
        if rest == "reached" or rest.startswith("reached "):
            return how_many, True, rest[len("reached"):].strip()
        return how_many, False, rest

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

    def describe(self, member):
        parts = [f"cell {e[0]} {self.t.sections[e[1] - 1].desc}" for e in member]
        return " -> ".join(parts)


def parse_count_bounds(how_many, where):
    if ".." in how_many:
        lo, hi = how_many.split("..")
        return int(lo), int(hi)
    if how_many.startswith(">="):
        return int(how_many[2:]), None
    if how_many.startswith("<="):
        return None, int(how_many[2:])
    if re.fullmatch(r"\d+", how_many):
        return int(how_many), int(how_many)
    raise ConstraintError(f"{where}: a count is N, LO..HI, >=N or <=N, not {how_many!r}")
