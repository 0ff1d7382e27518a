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


def sand_ultimate(x, phi_deg, gamma, b):
    """A times the smaller of the wedge and the flow-around resistance at depth x."""
    phi = math.radians(phi_deg)
    alpha, beta, k0 = phi / 2.0, math.pi / 4.0 + phi / 2.0, 0.4
    ka = rankine_ka(phi_deg)
    tb, tbp = math.tan(beta), math.tan(beta - phi)
    wedge = gamma * x * (k0 * x * math.tan(phi) * math.sin(beta) / (tbp * math.cos(alpha))
                         + tb / tbp * (b + x * tb * math.tan(alpha))
                         + k0 * x * tb * (math.tan(phi) * math.sin(beta) - math.tan(alpha))
                         - ka * b)
    flow = ka * b * gamma * x * (tb ** 8 - 1.0) + k0 * b * gamma * x * math.tan(phi) * tb ** 4
    return sand_factor_a(x / b) * min(wedge, flow)
