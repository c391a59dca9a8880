"""Every statement evaluated again on a finished table, directly (not through the programme), and
how far a table falls short of its counts and extremes."""

import re

from .expressions import holds, parse_conditions, parse_expr
from .reading import ConstraintError, parse_number
from .statements import Statements, parse_count_bounds


class Checker(Statements):
    """Checks tables against the statements of `table`; its given values are read on construction.
    (The generator, which reads the given values anew for every programme, sets them itself.)"""

    def __init__(self, table):
        super().__init__(table)
        self.read_givens()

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
            how_many, reached, d, members, body = self.read_statement(word, rest, where)
            if word == "all":
                then, when = self.split_when(body)
                then_conds = parse_conditions(then, where)
                when_conds = parse_conditions(when, where) if when is not None else []
                for m in members:
                    if true_at(when_conds, m, where) and not true_at(then_conds, m, where):
                        problems.append(f"{where}: fails at {self.describe(m)}")
            elif word == "count":
                lo, hi = parse_count_bounds(how_many, where)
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
                for kind, text in self.extreme_parts(word, body, where):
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
            how_many, reached, d, members, body = self.read_statement(word, rest, where)
            if word == "count":
                lo, hi = parse_count_bounds(how_many, where)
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
