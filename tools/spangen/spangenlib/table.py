"""One table's constraint file read: its header, axes, cells, fields and statements, and the
selectors and domains that statements pick entries with."""

import os
import re
from fractions import Fraction

from .catalogue import DEPTHS, SECTION_SETS, Section
from .reading import ConstraintError, logical_lines, parse_number, read_text


class Table:
    def __init__(self, path):
        self.start(path)
        self.read(read_text(path))
        self.build()

    def start(self, path):
        """An empty table of the file at path, ready to read lines."""
        self.path = path
        self.axes = []  # [(name, [literal], [Fraction])]
        self.cells = []  # [tuple of 5 Fractions], cell number = index + 1
        self.cell_literals = []
        self.fields = {}
        self.targets = {}
        self.weights = {}
        self.statements = []
        self.checks = []  # verified on the result, not given to the solver
        self.verified = []  # 'check distinct' and 'verify': only evaluated on the result
        self.header = {}

    # -- reading --------------------------------------------------------------------------------
    def read(self, text):
        nested = None
        for number, line in logical_lines(text):
            where = f"{os.path.basename(self.path)}:{number}"
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word in ("table", "output", "prefix", "layout", "loader", "has_overhang", "sections", "solve",
                        "smooth_cbc"):
                if word == "solve":
                    solve_where = where
                    try:
                        solve_plan(rest)
                    except ValueError:
                        raise ConstraintError(f"{where}: 'solve' takes two_runs, direct [NODES] or neighbourhoods "
                                              "[SIZE [TOGETHER]] [first N] [nodes N] [then N [nodes M]] "
                                              "[apart FIELD...]") from None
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
                self.verified.append((word, rest.strip(), where))
            else:
                raise ConstraintError(f"{where}: unknown statement {word!r}")
        if "solve" in self.header:
            for name in solve_plan(self.header["solve"]).get("apart", []):
                if name not in self.fields:
                    raise ConstraintError(f"{solve_where}: 'apart' names {name!r}, which is no field")
        for key in ("table", "output", "prefix", "layout", "loader", "has_overhang", "sections"):
            if key not in self.header:
                raise ConstraintError(f"{self.path}: '{key}' missing")
        if len(self.axes) != 5:
            raise ConstraintError(f"{self.path}: exactly five 'axis' lines are needed (name '-' for an unused one)")
        if nested:
            self.nest_cells(*nested)

    def read_field(self, rest, where):
        parts = rest.split()
        name, options = parts[0], parts[1:]
        if name not in ("span", "overhang", "bearing"):
            raise ConstraintError(f"{where}: unknown field {name!r}")
        f = {"name": name, "unusable": None}
        i = 0
        while i < len(options):
            key = options[i]
            if key == "unit":
                f["unit"] = parse_number(options[i + 1], where)
                i += 2
            elif key == "within":
                f["lo"], f["hi"] = parse_number(options[i + 1], where), parse_number(options[i + 2], where)
                i += 3
            elif key == "values":
                f["values"], i = self.number_list(options, i + 1, where)
            elif key == "fixed":
                f["values"] = [parse_number(options[i + 1], where)]
                i += 2
            elif key == "unusable":
                f["unusable"] = parse_number(options[i + 1], where)
                i += 2
                if options[i : i + 1] == ["given_only"]:
                    # Only given entries hold the unusable value: no supplied entry gets the choice.
                    f["unusable_given_only"] = True
                    i += 1
            elif key == "given_only":
                # Values that some given entries hold but that no supplied entry may take.
                f["given_only"], i = self.number_list(options, i + 1, where)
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
            if self.selected(d, m[0], m[1] if len(m) > 1 else None):
                out.append(m)
        return out

    def selected(self, d, a, b=None):
        """Whether the statement's selection takes the entry (or the pair a, b) and its exception
        does not."""
        return self.matches(d["select"], a, b) and (d["except"] is None or not self.matches(d["except"], a, b))

    def group_key(self, entry, per):
        return self.attribute(entry, per)

    def groups(self, d, members):
        if not d["per"]:
            return [members]
        grouped = {}
        for m in members:
            grouped.setdefault(self.group_key(m[0], d["per"]), []).append(m)
        return list(grouped.values())


def solve_plan(text):
    """The header's 'solve' line read into the way of solving and its options:
    {"way": "two_runs"} by default; {"way": "direct", "nodes": N or None};
    {"way": "neighbourhoods", "size", "together", "first", "nodes", "apart", "later"}.
    Raises ValueError for a line of none of these forms."""
    mode = text.split()
    if mode[:1] == ["neighbourhoods"]:
        # 'then N [nodes M]': from the second round on, groups of N cells, each search bounded by
        # M nodes (a table that a first round brings near but whose last few shortfalls the
        # large groups' long searches do not close).
        later = None
        if "then" in mode:
            i = mode.index("then")
            nodes = whole(mode[i + 3] if i + 3 < len(mode) else "") if mode[i + 2 : i + 3] == ["nodes"] else None
            later = (whole(mode[i + 1] if i + 1 < len(mode) else ""), nodes)
            del mode[i : i + (2 if nodes is None else 4)]
        apart = mode[mode.index("apart") + 1 :] if "apart" in mode else []
        options = mode[1 : mode.index("apart")] if "apart" in mode else mode[1:]
        # Up to two numbers first, then the named options with their numbers.
        numbers = []
        while options and options[0].isdigit() and len(numbers) < 2:
            numbers.append(whole(options.pop(0)))
        named = {}
        while options:
            if options[0] not in ("first", "nodes") or len(options) < 2 or options[0] in named:
                raise ValueError(f"not a 'solve neighbourhoods' option: {options[0]!r}")
            named[options[0]] = whole(options[1])
            del options[:2]
        if "apart" in mode and not apart:
            raise ValueError("'apart' needs fields")
        return {
            "way": "neighbourhoods",
            # The size of the groups of cells of the first round.
            "size": numbers[0] if numbers else 15,
            # A second number: how many groups of cells a statement's repair may take together.
            "together": numbers[1] if len(numbers) > 1 else 4,
            # 'first N': the first table's search stops after N nodes with the best table found so
            # far (its distance to the estimate need not be proved least).
            "first": named.get("first"),
            # 'nodes N': the node bound of each neighbourhood's search (20000 when not given).
            "nodes": named.get("nodes"),
            # 'apart FIELD...': fields that no statement ties to the others are solved first, on
            # their own (two runs), and then held in every neighbourhood.
            "apart": apart,
            "later": later,
        }
    if mode[:1] == ["direct"] and len(mode) <= 2:
        # 'solve direct N': the best table found within N nodes of the search.
        return {"way": "direct", "nodes": whole(mode[1]) if len(mode) > 1 else None}
    if mode == ["two_runs"]:
        return {"way": "two_runs"}
    raise ValueError(f"not a way of solving: {text!r}")


def whole(text):
    """A positive whole number written in digits."""
    if not text.isdigit() or int(text) == 0:
        raise ValueError(f"not a positive whole number: {text!r}")
    return int(text)
