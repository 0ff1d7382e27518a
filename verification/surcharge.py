"""Lateral pressure of surcharges on the backfill by hand: the modified
Boussinesq forms (Terzaghi's, as the foundation-design manuals give them),
with m = X / H and n = z / H, H the free height of the wall."""

import math


def point_load(q, x, h, z):
    m, n = x / h, z / h
    if m <= 0.4:
        return 0.28 * q * n * n / (h * h * (0.16 + n * n) ** 3)
    return 1.77 * q * m * m * n * n / (h * h * (m * m + n * n) ** 3)


def line_load(q, x, h, z):
    m, n = x / h, z / h
    if m <= 0.4:
        return 0.203 * q * n / (h * (0.16 + n * n) ** 2)
    return 4.0 / math.pi * q * m * m * n / (h * (m * m + n * n) ** 2)


def strip_load(q, x, width, z):
    """Strip of width B whose middle lies X from the wall."""
    t1 = math.atan((x - width / 2.0) / z)
    t2 = math.atan((x + width / 2.0) / z)
    beta = t2 - t1
    return 2.0 * q / math.pi * (beta - math.sin(beta) * math.cos(t1 + t2))


def on_grid(pressure, z, wall_length, steps=200):
    """The pressure a row at depth z carries: the closed form at the depth of
    the grid of wall_length / steps that lies just above z."""
    dz = wall_length / steps
    return pressure(dz * math.ceil(z / dz - 1.0))
