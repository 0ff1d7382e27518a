"""Closed-form solutions of elastic beams, in the engine's sign convention.

Depth x runs down the wall from its head; the deflection y is positive in the
direction of a positive lateral load; the bending moment is M = EI y'' and the
shear V = dM/dx, so a head load P gives V = +P just below the head.
"""

import math


def cantilever_head_load(P, L, EI):
    """Wall fixed at its tip (depth L), free head loaded by P."""
    return {"head_deflection": P * L ** 3 / (3.0 * EI), "tip_moment": P * L, "shear": P}


def cantilever_head_spring(P, L, EI, kr):
    """As above with a rotational spring kr at the head. The spring's couple
    kr * slope is the head moment M0; with EI y'' = M0 + P x, zero slope at the
    tip gives slope0 = -P L^2 / (2 (EI + kr L))."""
    slope0 = -P * L * L / (2.0 * (EI + kr * L))
    m0 = kr * slope0
    return {
        "head_slope": slope0,
        "head_moment": m0,
        "head_deflection": (m0 * L * L / 2.0 + P * L ** 3 / 3.0) / EI,
        "tip_moment": m0 + P * L,
    }


def beam_column_cantilever(P, N, L, EI):
    """Cantilever fixed at its tip with a head load P and an axial force N
    along its length (N > 0 compression, N < 0 tension)."""
    k = math.sqrt(abs(N) / EI)
    if N > 0:
        return {"head_deflection": P / (N * k) * (math.tan(k * L) - k * L), "tip_moment": P * math.tan(k * L) / k}
    return {"head_deflection": P / (-N * k) * (k * L - math.tanh(k * L)), "tip_moment": P * math.tanh(k * L) / k}


def simply_supported_uniform_load(q, L, EI):
    return {
        "mid_deflection": 5.0 * q * L ** 4 / (384.0 * EI),
        "mid_moment": -q * L * L / 8.0,
        "end_shear": -q * L / 2.0,
    }


class SemiInfiniteBeamOnSprings:
    """Long beam on a Winkler foundation of modulus k (force per length per
    length of deflection) loaded by P at its head."""

    def __init__(self, P, EI, k):
        self.P = P
        self.k = k
        self.lam = (k / (4.0 * EI)) ** 0.25

    def free_head(self, x):
        """(deflection, moment) at depth x, head free to rotate."""
        lx, e = self.lam * x, math.exp(-self.lam * x)
        return (2.0 * self.P * self.lam / self.k * e * math.cos(lx), self.P / self.lam * e * math.sin(lx))

    def fixed_head(self, x):
        """(deflection, moment) at depth x, head held against rotation."""
        lx, e = self.lam * x, math.exp(-self.lam * x)
        return (self.P * self.lam / self.k * e * (math.cos(lx) + math.sin(lx)),
                -self.P / (2.0 * self.lam) * e * (math.cos(lx) - math.sin(lx)))


def cantilever_head_tieback(P, L, EI, area, modulus, free_length, spacing, width, prestress, angle_deg=0.0):
    """Cantilever fixed at its tip with a tieback at its head, inclined at
    angle below the horizontal. The tieback is an axial bar of stiffness
    A E / Lu: a horizontal movement y stretches it by y cos(angle), so its
    horizontal stiffness per width Wa of wall is A E cos²(angle) / (Lu s / Wa);
    its prestress F0 acts along it, a load -(Wa / s) F0 cos(angle) toward the
    backfill."""
    c = math.cos(math.radians(angle_deg))
    stiffness = area * modulus * c * c / (free_length * spacing / width)
    prestress_load = -width / spacing * prestress * c
    head = (P + prestress_load) / (3.0 * EI / L ** 3 + stiffness)
    horizontal = prestress_load - head * stiffness
    return {"head_deflection": head, "horizontal_force": horizontal,
            "force_per_tieback": horizontal / c * spacing / width}
