"""The earth pressure a data file gives point by point (its DISTLOAD records)
as loads on the stations, the way the engine applies it: at each station from
the first down to the one nearest the last point's depth, the pressure at its
depth (by straight lines between the points, from zero at the head down to the
first) times the increment length.

The records stand just before the first user's p-y curve when the file
generates neither earth pressure nor curves: a count, then one depth and
pressure per line.
"""

import math


def distribution(lines, first_curve_line):
    """[(depth, pressure)] of the records before the line of the first curve."""
    for count_line in range(first_curve_line - 1, -1, -1):
        fields = lines[count_line].split()
        if len(fields) == 1 and int(fields[0]) == first_curve_line - 1 - count_line:
            return [tuple(float(v) for v in lines[k].split()) for k in range(count_line + 1, first_curve_line)]
    raise ValueError("no earth-pressure records before the first p-y curve")


def station_loads(points, dx):
    """{station: load} of the distribution on a wall with increments dx."""
    last = int(math.floor(points[-1][0] / dx + 0.5))
    loads = {}
    for i in range(1, last + 1):
        depth = i * dx
        below = next((k for k, (z, _) in enumerate(points) if z >= depth), None)
        if below is None:
            loads[i] = loads.get(i - 1, 0.0)
            continue
        z0, p0 = points[below - 1] if below > 0 else (0.0, 0.0)
        z1, p1 = points[below]
        loads[i] = dx * (p0 + (p1 - p0) * (depth - z0) / (z1 - z0))
    return loads
