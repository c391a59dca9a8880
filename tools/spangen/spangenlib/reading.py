"""The lines and numbers of a constraint file, and the error the generator reports for a file."""

from fractions import Fraction


class ConstraintError(Exception):
    pass


def logical_lines(text):
    """Yields (line number, text) per statement: comments removed, indented lines joined on."""
    out = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        if line[0].isspace() and out:
            out[-1] = (out[-1][0], out[-1][1] + " " + line.strip())
        elif line[0].isspace():
            raise ConstraintError(f"line {number}: continuation line without a statement")
        else:
            out.append((number, line.strip()))
    return out


def parse_number(text, where):
    try:
        if "/" in text:
            n, d = text.split("/")
            return Fraction(n) / Fraction(d)
        return Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ConstraintError(f"{where}: not a number: {text!r}")


def read_text(path):
    """The text of a constraint file."""
    with open(path, encoding="utf-8") as fh:
        return fh.read()
