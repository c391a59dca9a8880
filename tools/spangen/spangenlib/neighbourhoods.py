"""Solving a table too large for one run, by neighbourhoods: a first table without the counts,
then groups of cells solved again with the rest fixed until every count holds. With 'then N
nodes M' in the header the search has two stages: the first round in the large groups, the rounds
after it in groups of N cells, each search bounded by M nodes."""

import os
import time
from fractions import Fraction

from .reading import ConstraintError


class NeighbourhoodSearch:
    """The neighbourhood search of a Generator (see generator.py for the state it works on)."""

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
        smoothed = self.smooth(table, targets)
        if smoothed is None:
            raise AssertionError("the smoothing lost the table")
        self.log(f"{name}: smoothed in {time.monotonic() - start:.1f} s")
        return self.field_values(smoothed)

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
