#!/usr/bin/env python3
"""Writes capacity_limit.rw5d: a five-stage project at the engine's capacity limits.

An anchored wall of 407 increments (the most a wall may have) is excavated in
five stages. Every stage carries ten soil layers, twenty surcharge loads,
moment-stiffness curves over the whole wall and generated trapezoidal earth
pressure and p-y curves; the tieback rows grow with the excavation to twenty
in the last stage. The fourth stage asks for a closure tolerance of zero, so
its iteration runs to the limit of 100 iterations.

Usage: make_capacity_limit_project.py [OUTPUT]   (default: capacity_limit.rw5d beside this script)
"""
import os
import sys

INCREMENTS = 407
DX = 0.05  # m: a 20.35 m wall
STAGE_DEPTHS = [2.0, 4.0, 6.0, 8.0, 10.0]  # excavation depth of each stage, m
TIEBACKS_PER_STAGE = [0, 5, 10, 15, 20]
NO_CLOSURE_STAGE = 4  # 1-based stage whose tolerance is zero
SURCHARGES = 20
MEI_CURVES = 4
MEI_POINTS = 25

# Ten layers down past the tip: soil type, bottom depth, properties at the top
# and at the bottom (unit weight, cohesion or strength, friction angle, strain
# or rock stiffness factor, modulus or subgrade constant, RQD).
LAYERS = [
    (4, 1.5, "18.0 0 32 0 24400 0", "18.0 0 32 0 24400 0"),
    (4, 3.0, "18.5 0 33 0 24400 0", "18.5 0 33 0 24400 0"),
    (1, 4.5, "17.0 30 0 0.02 0 0", "17.0 35 0 0.02 0 0"),
    (4, 6.0, "19.0 0 34 0 33900 0", "19.0 0 34 0 33900 0"),
    (3, 7.5, "19.5 50 0 0.005 135000 0", "19.5 60 0 0.005 135000 0"),
    (4, 9.0, "19.5 0 35 0 33900 0", "19.5 0 35 0 33900 0"),
    (1, 11.0, "17.5 40 0 0.01 0 0", "17.5 45 0 0.01 0 0"),
    (4, 13.0, "20.0 0 36 0 33900 0", "20.0 0 36 0 33900 0"),
    (3, 17.0, "20.0 80 0 0.005 270000 0", "20.0 90 0 0.005 270000 0"),
    (4, 25.0, "20.5 0 38 0 33900 0", "20.5 0 38 0 33900 0"),
]


def surcharges():
    """Point, line and strip loads in turn; distances and widths in millimetres."""
    rows = []
    for k in range(SURCHARGES):
        kind = k % 3 + 1
        magnitude = 5.0 + 2.5 * k
        distance = 500 + 400 * k
        width = 1000 if kind == 3 else 0
        rows.append(f"{kind} {magnitude:g} {distance} {width}")
    return rows


def tiebacks(count, depth):
    """Rows spaced evenly from 1 m down to 1 m above the excavation."""
    rows = []
    for k in range(count):
        at = 1.0 + (depth - 2.0) * k / max(count - 1, 1)
        rows.append(f"{at:.3f} 0.00056 1.95E8 {8 - 0.2 * k:.1f} 15 2 {150 + 10 * k}")
    return rows


def mei_curves():
    """Curves over consecutive parts of the wall, rigidity falling with moment."""
    span = INCREMENTS // MEI_CURVES
    lines = []
    for c in range(MEI_CURVES):
        first = c * span
        last = INCREMENTS if c == MEI_CURVES - 1 else (c + 1) * span - 1
        lines.append(f"{first} {last} {MEI_POINTS}")
        for k in range(MEI_POINTS):
            moment = 40.0 * k
            ei = 80000.0 - 1500.0 * k
            lines.append(f"{moment:g} {ei:g}")
    return lines


def stage(number, depth, tieback_count):
    tolerance = "0" if number == NO_CLOSURE_STAGE else "1E-6"
    lines = [
        f" Stage No : {number}" if number > 1 else "Capacity-limit staged excavation, anchored sheet pile",
        f"2 0 1 0 3 2 0 {len(STAGE_DEPTHS)} {MEI_CURVES} {tieback_count}",
        f"{INCREMENTS} {DX} 0.5 {tolerance} {depth:g} 1",
        f"0 {INCREMENTS} 1 80000",
        "0",
        "0",
    ]
    lines += tiebacks(tieback_count, depth)
    lines += [f"{depth:g} 1 1 3.0 {depth + 0.5:g} 1 1 0", "10 0 0 0 0 0", str(SURCHARGES)]
    lines += surcharges()
    lines.append(str(len(LAYERS)))
    for kind, bottom, top, bottom_values in LAYERS:
        lines += [f"{kind} {bottom:g}", top, bottom_values]
    lines += mei_curves()
    lines.append(str(number))
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "capacity_limit.rw5d")
    lines = []
    for n, (depth, count) in enumerate(zip(STAGE_DEPTHS, TIEBACKS_PER_STAGE), start=1):
        lines += stage(n, depth, count)
    with open(target, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
