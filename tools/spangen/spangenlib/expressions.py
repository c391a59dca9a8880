"""Expressions: parsed once, read either symbolically (for the programme) or on numbers (to check)."""

import re
from fractions import Fraction

from .reading import ConstraintError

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
