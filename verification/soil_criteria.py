"""Earth-pressure coefficients and ultimate soil resistances by hand.

Rankine's coefficients, the static soft-clay criterion and the static sand
criterion, written out from the published formulas with pi in full
precision (the engine's constants are single-precision; the difference is
far below the three significant digits in which it hands over its curves).
"""

import math


def rankine_ka(phi_deg):
    return math.tan(math.radians(45.0 - phi_deg / 2.0)) ** 2


def rankine_kp(phi_deg):
    return math.tan(math.radians(45.0 + phi_deg / 2.0)) ** 2


def rankine_ka_sloped(phi_deg, beta_deg):
    """Active coefficient for a backfill sloping at beta (beta < phi)."""
    cb, cp = math.cos(math.radians(beta_deg)), math.cos(math.radians(phi_deg))
    root = math.sqrt(cb * cb - cp * cp)
    return cb * (cb - root) / (cb + root)


def soft_clay_ultimate(x, c, gamma, b):
    """Ultimate resistance per unit length at depth x below the soil surface:
    Np c b with Np = 3 + gamma x / c + 0.5 x / b, at most 9."""
    return min(9.0, 3.0 + gamma * x / c + 0.5 * x / b) * c * b


def soft_clay_resistance(y, pu, y50):
    """p = 0.5 pu (y / y50)^(1/3) up to 8 y50, pu beyond."""
    return pu if y >= 8.0 * y50 else 0.5 * pu * (y / y50) ** (1.0 / 3.0)


# Empirical factor A of the sand criterion against x / b (static loading).
_SAND_A = ((0.0, 2.83), (0.5, 2.48), (1.0, 2.11), (1.5, 1.76), (2.0, 1.48),
           (2.5, 1.23), (3.0, 1.06), (4.0, 0.90), (5.0, 0.88))


def sand_factor_a(ratio):
    for (r0, a0), (r1, a1) in zip(_SAND_A, _SAND_A[1:]):
        if ratio < r1:
            return a0 + (a1 - a0) * (ratio - r0) / (r1 - r0)
    return _SAND_A[-1][1]


def sand_frictional(x, phi_deg, gamma, b):
    """The smaller of the wedge and the flow-around resistance at depth x."""
    return min(sand_wedge_and_flow(x, phi_deg, gamma, b))


def sand_wedge_and_flow(x, phi_deg, gamma, b):
    """The wedge resistance pst and the flow-around resistance psd at depth x."""
    phi = math.radians(phi_deg)
    alpha, beta, k0 = phi / 2.0, math.pi / 4.0 + phi / 2.0, 0.4
    ka = rankine_ka(phi_deg)
    tb, tbp = math.tan(beta), math.tan(beta - phi)
    wedge = gamma * x * (k0 * x * math.tan(phi) * math.sin(beta) / (tbp * math.cos(alpha))
                         + tb / tbp * (b + x * tb * math.tan(alpha))
                         + k0 * x * tb * (math.tan(phi) * math.sin(beta) - math.tan(alpha))
                         - ka * b)
    flow = ka * b * gamma * x * (tb ** 8 - 1.0) + k0 * b * gamma * x * math.tan(phi) * tb ** 4
    return wedge, flow


def sand_ultimate(x, phi_deg, gamma, b):
    """A times the smaller of the wedge and the flow-around resistance at depth x."""
    return sand_factor_a(x / b) * sand_frictional(x, phi_deg, gamma, b)


def group_factor(spacing_ratio):
    """p-multiplier of closely spaced wall elements, Wa / Wp from 1.1 to 3.1."""
    return 0.5292 * spacing_ratio ** 0.5659 if 1.1 <= spacing_ratio < 3.1 else 1.0


def silt_ultimate(x, c, phi_deg, gamma, b):
    """Largest resistance of the silt curve at depth x: the greater of pu = A ps
    and pm = 1.5 ps + pc, pc = Np c b with Np = 3 + gamma x / c + 0.5 x / b <= 9."""
    ps = sand_frictional(x, phi_deg, gamma, b)
    pc = min(9.0, 3.0 + gamma * x / c + 0.5 * x / b) * c * b
    return max(sand_factor_a(x / b) * ps, 1.5 * ps + pc)


def stiff_clay_dry_ultimate(x, c, gamma, b):
    """Stiff clay without free water: min(3 c b + gamma b x + 0.5 c x, 9 c b)."""
    return min(3.0 * c * b + gamma * b * x + 0.5 * c * x, 9.0 * c * b)


def weak_rock_largest(x, qu, rqd, b):
    """Largest resistance of the weak-rock curve x into the rock: 0.5 pur (y/yrm)^¼
    at its last point, 12 yrm, with pur = alpha qu b (1 + 1.4 x/b) down to 3b and
    5.2 alpha qu b below, alpha = 1 - (2/3) RQD/100."""
    alpha = 1.0 - 2.0 / 3.0 * rqd / 100.0
    pur = alpha * qu * b * (1.0 + 1.4 * x / b) if x <= 3.0 * b else 5.2 * alpha * qu * b
    return min(pur, 0.5 * pur * 12.0 ** 0.25)


def strong_rock_largest(qu, b):
    """Largest resistance of the strong-rock curve, at its 15th point (14/15 of
    y2 = 0.0024 b): 0.8 c b + 100 c (y - 0.0004 b), c = qu / 2."""
    c = qu / 2.0
    return 0.8 * c * b + 100.0 * c * (14.0 / 15.0 * 0.0024 * b - 0.0004 * b)


def coulomb_kp(phi_deg, delta_deg):
    """Coulomb's passive coefficient of a vertical wall behind level ground
    with wall friction delta."""
    phi, delta = math.radians(phi_deg), math.radians(delta_deg)
    root = math.sqrt(math.sin(phi) * math.sin(phi + delta) / math.cos(delta))
    return math.cos(phi) ** 2 / (math.cos(delta) * (1.0 - root) ** 2)


def continuous_wall_ultimate(x, phi_deg, gamma, b):
    """Ultimate resistance in front of a practically continuous wall: the
    two-dimensional passive resistance b Kpc gamma x (wall friction phi / 2),
    which the single-pile factor A may lower at depth but never raise."""
    return min(sand_factor_a(x / b), 1.0) * b * coulomb_kp(phi_deg, phi_deg / 2.0) * gamma * x


# Chart factor As of the stiff-clay criterion against x / b, continued along its last segment.
_STIFF_CLAY_AS = ((0.0, 0.0), (1.0, 0.223), (2.0, 0.46), (3.0, 0.55), (4.0, 0.59), (5.0, 0.6))


def stiff_clay_factor(ratio):
    for (r0, a0), (r1, a1) in zip(_STIFF_CLAY_AS, _STIFF_CLAY_AS[1:]):
        if ratio < r1 or r1 == _STIFF_CLAY_AS[-1][0]:
            return a0 + (a1 - a0) * (ratio - r0) / (r1 - r0)


def stiff_clay_free_water(x, c, gamma, b, e50, k):
    """The static curve of stiff clay below free water at depth x (constant c):
    a function of y giving p, never below zero and capped by k x y."""
    pc = min(2 * c * b + gamma * b * x + 2.83 * c * x, 11 * c * b)
    y50 = e50 * b
    a = stiff_clay_factor(x / b)

    def resistance(y):
        if y <= a * y50:
            p = 0.5 * pc * (y / y50) ** 0.5
        elif y <= 6 * a * y50:
            p = 0.5 * pc * (y / y50) ** 0.5 - 0.055 * pc * (y / (a * y50) - 1) ** 1.25
        elif y <= 18 * a * y50:
            p = 0.5 * pc * (6 * a) ** 0.5 - 0.411 * pc - 0.0625 * pc / y50 * (y - 6 * a * y50)
        else:
            p = 0.5 * pc * (6 * a) ** 0.5 - 0.411 * pc - 0.75 * pc * a
        return min(max(p, 0.0), k * x * y)
    return pc, resistance


def sand_equivalent_depth(resistance, phi_deg, gamma, b, first_curve_depth, steps=100):
    """Depth in sand whose resistance, integrated from the surface, equals that
    of the layers above: A pst = gamma (C1 x + D b) x accumulated in steps of
    xr / 100 (the rate at the end of each step) up to xr, where pst meets psd,
    interpolated inside the step; beyond xr at 0.88 gamma b E x1."""
    phi = math.radians(phi_deg)
    alpha, beta, k0 = phi / 2.0, math.pi / 4.0 + phi / 2.0, 0.4
    ka, kp = rankine_ka(phi_deg), rankine_kp(phi_deg)
    tb = math.tan(beta)
    d = kp - ka
    c1 = tb * (k0 * (math.tan(phi) * math.sin(beta) * (1.0 + 1.0 / math.cos(alpha)) - math.tan(alpha))
               + kp * math.tan(alpha))
    e = kp ** 2 * (kp + k0 * math.tan(phi)) - ka
    xr = (e - d) * b / c1
    dx = xr / steps
    accumulated = 0.0
    for i in range(1, steps + 1):
        x = i * dx
        before = accumulated
        accumulated += sand_factor_a(x / b) * gamma * b * b * ((x / b) ** 2 * c1 + (x / b) * d) * dx
        if accumulated > resistance:
            return x - (accumulated - resistance) * dx / (accumulated - before)
    return xr + (resistance - accumulated) / (0.88 * gamma * b * e * first_curve_depth)
