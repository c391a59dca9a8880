"""Solving a table: one run of CBC on the programme, and the ways of solving a whole table that a
table's header names ('solve'): the two runs (the default), direct, and neighbourhoods
(neighbourhoods.py), with some fields solved apart first.

Two runs of the same programme. The first looks for any table that meets every statement (no
objective: that is what the solver finds fastest). It settles the table's combinatorial choices:
which pairs are equal, shorter or longer, where an extreme is reached. The second run keeps those
choices (every 0/1 variable fixed as found) and moves the values as close as it can to a smooth
estimate of the table, fitted to the given values; with the choices fixed that is a quick linear
programme."""

import os
import sys
import time

import pulp

from .model import Model
from .reading import ConstraintError
from .table import solve_plan


class Solving:
    """The solving of a Generator (see generator.py for the state it works on)."""

    def solve(self):
        return self.solve_table(self.targets_cached(), "table", time.monotonic())

    def solve_table(self, targets, name, start):
        """The table's values by the way its header names ('solve'): the two runs, by default."""
        plan = solve_plan(self.t.header.get("solve", "two_runs"))
        if plan["way"] == "neighbourhoods":
            if plan["nodes"] is not None:
                self.neighbourhood_nodes = plan["nodes"]
            if plan["apart"]:
                self.apart = self.solve_apart(set(plan["apart"]), targets, name, start)
            return self.solve_by_neighbourhoods(targets, name, start, plan["size"], plan["together"], plan["first"],
                                                plan["later"])
        if plan["way"] == "direct":
            return self.solve_direct(targets, name, start, plan["nodes"])
        return self.solve_two_runs(targets, name, start)

    def solve_two_runs(self, targets, name, start):
        """Run 1 for any table that meets every statement, run 2 toward the estimate with run 1's
        choices fixed."""
        first = self.first_run(name, "table: the statements conflict")
        self.log(f"{name}: a table found in {time.monotonic() - start:.1f} s ({len(self.m.vars)} variables)")
        second = self.smooth(self.field_values(first), targets)
        if second is None:
            raise AssertionError("the second run lost the first run's table")
        self.log(f"{name}: smoothed in {time.monotonic() - start:.1f} s")
        return self.field_values(second)

    def first_run(self, name, nothing):
        """Run 1: any values that meet every statement, each statement with a slack variable; the
        values without the slacks. Says which statements cannot be met, or that the solver found
        `nothing`."""
        first = self.attempt(None, fixed=None, soft=True)
        if first is None:
            raise ConstraintError(f"{name}: the solver found no {nothing}")
        unmet = [label for var, label in self.slacks if first[var] != 0]
        if unmet:
            raise ConstraintError(f"{name}: the statements conflict; the solver could not meet: " + ", ".join(unmet))
        return {var: value for var, value in first.items() if not var.startswith("slack")}

    def smooth(self, table, targets):
        """Run 2 on a table that meets every statement: the programme made again without slacks, the
        table's yes-or-no choices fixed, solved toward the estimate. The choices are read off the
        table in this programme's own variables: a programme with slack variables may give an
        auxiliary variable numbered by the count of variables before it (a conjunction, a 'reached'
        flag) another name. None when the solver finds nothing."""
        self.fresh()
        self.soft, self.slacks = False, []
        self.make_variables()
        self.post()
        choices = {var: v for var, v in self.derive(table).items() if self.m.vars[var][1:] == (0, 1)}
        return self.attempt(targets, fixed=choices)

    def solve_direct(self, targets, name, start, nodes):
        """One run with the estimate as objective: to the optimum, or the best table within `nodes`
        nodes of the search."""
        found = self.attempt(targets, fixed=None, nodes=nodes)
        if found is None:
            raise ConstraintError(f"{name}: the solver found no table: the statements conflict")
        self.log(f"{name}: solved in {time.monotonic() - start:.1f} s")
        return self.field_values(found)

    def solve_apart(self, fields, targets, name, start):
        """The values of `fields`, solved on their own by the two runs (see solve_table)."""
        self.only_fields = fields
        first = self.first_run(name, ", ".join(sorted(fields)))
        choices = {var: v for var, v in first.items() if self.m.vars[var][1:] == (0, 1)}
        second = self.attempt(targets, fixed=choices)
        if second is None:
            raise AssertionError("the second run lost the first run's table")
        self.only_fields = None
        values = {k: v for k, v in self.field_values(second).items() if k[0] in fields}
        self.log(f"{name}: {', '.join(sorted(fields))} solved apart in {time.monotonic() - start:.1f} s")
        return values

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

    def field_values(self, solution):
        values = {}
        for key, lin in self.m.field_lin.items():
            v = lin.const
            for var, c in lin.terms.items():
                v += c * solution[var]
            values[key] = v
        return values
