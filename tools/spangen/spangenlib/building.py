"""The integer programme built from a table's statements: one variable (or a choice of 0/1
variables) per entry and field, every statement posted as rows, counts and extremes through
indicators, and the objective toward a smooth estimate of the table."""

import math
import os
import re
import sys
from fractions import Fraction

import pulp

from .estimate import fit_rank_one
from .expressions import parse_conditions
from .model import Lin, Mod, Ratio
from .reading import ConstraintError
from .statements import parse_count_bounds


class ModelBuilder:
    """Builds the programme `m` of a Generator (see generator.py for the state it works on)."""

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
            how_many, reached, d, members, body = self.read_statement(word, rest, where)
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
                if parse_count_bounds(how_many, where)[1] == 0 and len(conds) == 1 and not d["per"]:
                    # None may hold: the opposite holds everywhere.
                    op, left, right = conds[0]
                    opposite = {"<": ">=", "<=": ">", "=": "!=", ">=": "<", ">": "<=", "!=": "="}[op]
                    if opposite != "!=":
                        for m in live:
                            o, lin = self.difference(opposite, left, right, m, where)
                            self.m.add(lin, o, f"{where} ({self.describe(m)})")
                        continue
                if touches and not self.without_counts:
                    later.append(("count", how_many, reached, d, members, body, where))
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

    def post_count(self, how_many, reached, d, members, body, where):
        lo, hi = parse_count_bounds(how_many, where)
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

    def targets(self):
        """A smooth estimate per entry and field: a fixed number, or a fit of log value = a(slot) + b(cell)."""
        out = {}
        for field in ("span", "overhang", "bearing"):
            target = self.t.targets.get(field, "fit")
            if target != "fit":
                v = Fraction(target)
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
