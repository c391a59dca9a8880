"""The smooth estimate of a table that the generator moves its values toward: a fit of
log value = a(slot) + b(cell) to the given values."""

import math


def fit_rank_one(table, known):
    """Least squares of log value = a(slot) + b(cell) over the known entries.

    A cell without a known entry takes an additive estimate over its axis positions; a slot without
    one takes a line in log depth fitted over the known slots of the same family (else of all)."""
    cells = range(1, len(table.cells) + 1)
    slots = range(1, len(table.sections) + 1)
    a = {s: 0.0 for s in slots}
    b = {c: 0.0 for c in cells}
    by_cell, by_slot = {}, {}
    for (c, s), v in sorted(known.items()):
        by_cell.setdefault(c, []).append((s, v))
        by_slot.setdefault(s, []).append((c, v))
    for _ in range(200):
        for s, items in by_slot.items():
            a[s] = sum(v - b[c] for c, v in items) / len(items)
        for c, items in by_cell.items():
            b[c] = sum(v - a[s] for s, v in items) / len(items)
    # Cells with nothing known: mean effect per axis position, added up.
    known_cells = sorted(by_cell)
    mean_b = sum(b[c] for c in known_cells) / len(known_cells)
    for c in cells:
        if c in by_cell:
            continue
        est = mean_b
        for k, p in enumerate(table.cell_pos[c]):
            same = [b[x] for x in known_cells if table.cell_pos[x][k] == p]
            if same:
                est += sum(same) / len(same) - mean_b
        b[c] = est
    # Slots with nothing known: line in log depth.
    for s in slots:
        if s in by_slot:
            continue
        sec = table.sections[s - 1]
        pts = [(math.log(table.sections[t - 1].depth), a[t]) for t in by_slot
               if table.sections[t - 1].family == sec.family]
        if len(pts) < 2:
            pts = [(math.log(table.sections[t - 1].depth), a[t]) for t in by_slot]
        a[s] = line_at(pts, math.log(sec.depth))
    return lambda c, s: a[s] + b[c]


def line_at(points, x):
    n = len(points)
    if n == 1:
        return points[0][1]
    mx = sum(p[0] for p in points) / n
    my = sum(p[1] for p in points) / n
    sxx = sum((p[0] - mx) ** 2 for p in points)
    slope = sum((p[0] - mx) * (p[1] - my) for p in points) / sxx if sxx else 0.0
    return my + slope * (x - mx)
