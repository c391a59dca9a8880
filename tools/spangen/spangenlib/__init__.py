"""The span-data generator, one module for each thing it does.

    catalogue      the sections of each section set, in slot order
    reading        the lines and numbers of a constraint file, and the error it reports
    table          one table's file read: header, axes, cells, fields, statements; selectors and domains
    joint          a file of several tables, solved as one programme
    expressions    the expressions and conditions of a statement, parsed once
    statements     a statement's parts read against a table: givens, domains, counts, extremes
    checking       every statement evaluated on a finished table, directly (not through the programme)
    model          the integer programme: linear forms, canonical comparisons, indicators
    building       the programme built from a table's statements, and the estimate it aims at
    estimate       the smooth estimate of a table fitted to its given values
    solving        one run of CBC, and the ways of solving a table: two runs, direct
    neighbourhoods solving a large table by neighbourhoods, in one or two stages of group sizes
    generator      the generator: building, solving and checking together
    cpp            the C++ of a table
    sources        what of each table the source gives and what was filled in (tools/spangen/sources.py)
    cli            the command line (tools/spangen/spangen.py)

Only model, building, solving, neighbourhoods, generator and cli need PuLP; reading a file and
checking a table do not.
"""
