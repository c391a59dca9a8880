#!/usr/bin/python3
"""Prints, as a Markdown table, how many of each span table's spans, bearing lengths and overhangs
the source gives and how many spans the generator filled in (tools/README.md, spangen/sources.py).

    /usr/bin/python3 tools/spangen/sources.py build/tools/spandump/spandump            # print it
    /usr/bin/python3 tools/spangen/sources.py build/tools/spandump/spandump --check README.md

The counts come from the constraint files (tools/spangen/tables/*.txt), which mark the given
values and the unconditional equalities that tie other values to them; the tables are read through
spandump, as the program loads them, and every given value must be what the data holds. With
--check the table between the file's markers must be the one printed (exit status 1 when it is
not); the README keeps it so.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from spangenlib.reading import ConstraintError  # noqa: E402
from spangenlib.sources import BEGIN, END, count_sources, markdown, section_of, spandump_runner, table_files  # noqa: E402

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("spandump", help="the spandump executable (build/tools/spandump/spandump)")
    parser.add_argument("--check", metavar="FILE", help="compare with the table between the markers of FILE")
    args = parser.parse_args()
    dump, name = spandump_runner(args.spandump)
    try:
        text = markdown(count_sources(table_files(TABLES), dump, name))
    except ConstraintError as e:
        print(f"sources.py: {e}", file=sys.stderr)
        return 1
    if not args.check:
        sys.stdout.write(text)
        return 0
    with open(args.check, encoding="utf-8") as fh:
        kept = section_of(fh.read())
    if kept is None:
        print(f"sources.py: {args.check} has no table between {BEGIN} and {END}", file=sys.stderr)
        return 1
    if kept != text:
        print(f"sources.py: the table in {args.check} is not what the data gives; put this between its markers:\n",
              file=sys.stderr)
        sys.stderr.write(text)
        return 1
    print(f"sources.py: the table in {args.check} matches the data")
    return 0


if __name__ == "__main__":
    sys.exit(main())
