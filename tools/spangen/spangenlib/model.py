"""The integer programme: linear expressions over its variables (coefficients as exact fractions),
comparisons in canonical form, and the indicators of comparisons."""

import math
from fractions import Fraction

import pulp

from .reading import ConstraintError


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
