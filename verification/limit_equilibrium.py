#!/usr/bin/env python3
"""Limit-equilibrium design of sheet piles in dry sand, per metre of wall.

The classical net-pressure methods of foundation engineering, with Rankine
coefficients and the full passive resistance (factor of safety 1 on Kp):

* cantilever wall, simplified method: the wall rotates about a point O at
  depth D0 below the dredge line; the net passive pressure below O is a
  concentrated force at O, so moment equilibrium about O of the net pressures
  above it fixes D0, and the embedment is D = 1.2 D0.
* cantilever wall, fixed earth support (the full method): the wall rotates
  about a pivot at d0 below the dredge line; above it the net pressure is the
  active pressure behind less the passive pressure in front, below it the
  passive pressure behind less the active pressure in front. Force and
  moment equilibrium fix d0 and the embedment D at which the wall just
  stands.
* anchored wall, free earth support: the toe is free to rotate and move, the
  net passive pressure acts over the whole embedment; moment equilibrium
  about the anchor fixes the embedment, horizontal equilibrium the anchor
  force.

In both the largest moment lies where the shear is zero, and depends only on
the net pressures above that point, not on how the embedment was found.

Run it to print the figures the verification compares with:
    python3 verification/limit_equilibrium.py
"""

from soil_criteria import rankine_ka, rankine_kp

# The two walls of the verification (data files sheet_pile_*_sand.rw5d):
# kN and m, per metre of wall.
CANTILEVER_WALL = {"height": 4.0, "gamma": 18.0, "phi_deg": 32.0}
ANCHORED_WALL = {"height": 8.0, "gamma": 18.0, "phi_deg": 32.0, "anchor_depth": 1.5}


def bisect(f, lo, hi, steps=200):
    """Root of f between lo and hi, where f changes sign."""
    flo = f(lo)
    for _ in range(steps):
        mid = 0.5 * (lo + hi)
        fmid = f(mid)
        if (fmid > 0) == (flo > 0):
            lo, flo = mid, fmid
        else:
            hi = mid
    return 0.5 * (lo + hi)


class NetPressure:
    """Net pressure on a wall retaining H of dry sand (positive toward the
    excavation): Ka gamma z above the dredge line, the active pressure at the
    dredge line less gamma (Kp - Ka) d at d below it."""

    def __init__(self, height, gamma, phi_deg):
        self.height = height
        self.gamma = gamma
        self.ka = rankine_ka(phi_deg)
        self.kp = rankine_kp(phi_deg)
        self.dredge_pressure = gamma * height * self.ka
        self.net_gradient = gamma * (self.kp - self.ka)
        # depth below the dredge line where the net pressure changes sign
        self.zero_pressure_depth = self.dredge_pressure / self.net_gradient

    def force_and_moment(self, z, about):
        """Resultant of the net pressure from the top down to depth z, and its
        moment about the depth `about` (positive when the resultant acts above it)."""
        h = self.height
        za = min(z, h)
        force = 0.5 * self.gamma * self.ka * za * za
        moment = force * (about - 2.0 * za / 3.0)
        if z > h:
            d = z - h
            p0 = self.dredge_pressure
            g = self.net_gradient
            # trapezoid p0 - g s for s in 0..d: constant and triangular parts
            force_c, force_t = p0 * d, -0.5 * g * d * d
            force += force_c + force_t
            moment += force_c * (about - (h + d / 2.0)) + force_t * (about - (h + 2.0 * d / 3.0))
        return force, moment

    def shear(self, z, anchor_force=0.0, anchor_depth=0.0):
        force, _ = self.force_and_moment(z, z)
        return force - (anchor_force if z > anchor_depth else 0.0)

    def moment(self, z, anchor_force=0.0, anchor_depth=0.0):
        _, m = self.force_and_moment(z, z)
        if z > anchor_depth:
            m -= anchor_force * (z - anchor_depth)
        return m


def linear_pressure_load(p0, gradient, top, bottom, about):
    """Resultant of the pressure p0 + gradient z from depth top to depth bottom,
    and its moment about the depth `about` (positive when it acts above it)."""
    length, squares, cubes = bottom - top, bottom ** 2 - top ** 2, bottom ** 3 - top ** 3
    force = p0 * length + 0.5 * gradient * squares
    moment = p0 * about * length + 0.5 * (gradient * about - p0) * squares - gradient * cubes / 3.0
    return force, moment


def cantilever(height, gamma, phi_deg):
    net = NetPressure(height, gamma, phi_deg)
    # D0: moment of the net pressures about O vanishes
    d0 = bisect(lambda d: net.force_and_moment(height + d, height + d)[1],
                net.zero_pressure_depth * 1.01, 10.0 * height)
    # zero shear below the point of zero net pressure
    zs = bisect(lambda z: net.shear(z), height + net.zero_pressure_depth, height + d0)
    return {
        "Ka": net.ka, "Kp": net.kp,
        "active_resultant": 0.5 * gamma * net.ka * height ** 2,
        "D0": d0, "D": 1.2 * d0,
        "max_moment": net.moment(zs), "max_moment_depth": zs,
    }


def cantilever_fixed_earth(height, gamma, phi_deg):
    net = NetPressure(height, gamma, phi_deg)

    def resultant_about_tip(embedment, pivot):
        tip = height + embedment
        force, moment = net.force_and_moment(height + pivot, tip)
        # below the pivot: Kp gamma z behind less Ka gamma (z - H) in front
        below = linear_pressure_load(gamma * net.ka * height, net.net_gradient, height + pivot, tip, tip)
        return force + below[0], moment + below[1]

    def pivot(embedment):
        return bisect(lambda d0: resultant_about_tip(embedment, d0)[0], net.zero_pressure_depth, embedment)

    d = bisect(lambda e: resultant_about_tip(e, pivot(e))[1], net.zero_pressure_depth * 1.01, 10.0 * height)
    simplified = cantilever(height, gamma, phi_deg)
    return {
        "Ka": net.ka, "Kp": net.kp,
        "D": d, "pivot": pivot(d),
        "max_moment": simplified["max_moment"], "max_moment_depth": simplified["max_moment_depth"],
    }


def anchored_free_earth(height, gamma, phi_deg, anchor_depth):
    net = NetPressure(height, gamma, phi_deg)
    # embedment: moment of the net pressures about the anchor vanishes
    d = bisect(lambda e: net.force_and_moment(height + e, anchor_depth)[1],
               net.zero_pressure_depth * 1.01, 10.0 * height)
    anchor = net.force_and_moment(height + d, height + d)[0]
    zs = bisect(lambda z: net.shear(z, anchor, anchor_depth), anchor_depth + 1e-9, height)
    return {
        "Ka": net.ka, "Kp": net.kp,
        "D": d, "anchor_force": anchor,
        "max_moment": abs(net.moment(zs, anchor, anchor_depth)), "max_moment_depth": zs,
    }


# --- factor of safety on the passive resistance ------------------------------

def _integral(f, a, b, steps=4000):
    """Simpson's rule."""
    if b <= a:
        return 0.0
    h = (b - a) / steps
    total = f(a) + f(b) + sum((4 if k % 2 else 2) * f(a + k * h) for k in range(1, steps))
    return total * h / 3.0


def passive_factor(active, passive, height, tip, anchor_depth=None, breaks=()):
    """Factor F by which the passive resistance must be divided for limit
    equilibrium of a wall whose tip is at depth `tip`: free earth support
    with moments about the anchor when `anchor_depth` is given, otherwise
    the simplified fixed-earth method, moments about the point of rotation
    O at the embedment / 1.2 below the dredge line. `active(z)` and
    `passive(z)` are the pressures on the wall at depth z (the passive one
    zero above the dredge line); `breaks` are depths where a pressure has a kink."""
    if anchor_depth is None:
        about = height + (tip - height) / 1.2
        bottom, lever = about, (lambda z: about - z)
    else:
        about = anchor_depth
        bottom, lever = tip, (lambda z: z - about)
    cuts = sorted({0.0, height, bottom} | {b for b in breaks if 0.0 < b < bottom})
    moment = lambda p: sum(_integral(lambda z: p(z) * lever(z), a, b) for a, b in zip(cuts, cuts[1:]))
    return moment(passive) / moment(active)


def embedment_for(factor, active, passive, height, anchor_depth=None, breaks=()):
    """Embedment below the dredge line at which passive_factor reaches `factor`."""
    return bisect(lambda d: passive_factor(active, passive, height, height + d, anchor_depth, breaks) - factor,
                  1e-3, 10.0 * height)


def sand_pressures(height, gamma, phi_deg):
    """Active and passive pressure of dry sand on a wall retaining `height`."""
    ka, kp = rankine_ka(phi_deg), rankine_kp(phi_deg)
    return (lambda z: ka * gamma * z), (lambda z: kp * gamma * (z - height) if z > height else 0.0)


def main():
    for title, result in (("Cantilever sheet pile, simplified method", cantilever(**CANTILEVER_WALL)),
                          ("Cantilever sheet pile, fixed earth support", cantilever_fixed_earth(**CANTILEVER_WALL)),
                          ("Anchored sheet pile, free earth support", anchored_free_earth(**ANCHORED_WALL))):
        print(title)
        for key, value in result.items():
            print(f"  {key:20s} {value:10.4f}")


if __name__ == "__main__":
    main()
