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
import os
import sys
import time

from .cpp import write_cpp
from .generator import Generator
from .joint import JointTable, is_joint
from .reading import ConstraintError
from .table import Table

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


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
