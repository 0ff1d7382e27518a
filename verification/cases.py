"""The verification cases: each names its data files (verification/data), the
source of its expected values and the quantities compared.

Units are kN and m throughout. Tolerances cover the discretisation error
that the case's mesh leaves and the digits in which the engine prints its
results (four significant digits for the wall's response, three for earth
pressures and generated p-y curves, whence the 0.5 % on those).
"""

import os

import closed_forms as cf
import limit_equilibrium as le
import soil_criteria as sc
import surcharge
from apparent_pressure import Trapezoid
import method_comparison
from checks import Case, Check, Is, Near
from method_comparison import LE_ANCHORED, LE_CANTILEVER


# --- reading the runs ---------------------------------------------------

def at(name, quantity, depth, problem=0):
    return lambda runs: runs[name].wall(quantity, problem).at_depth(depth)


def station(name, quantity, i):
    return lambda runs: runs[name].wall(quantity).station(i)


def largest_moment(name):
    return lambda runs: abs(runs[name].wall("moment").largest()[0])


def largest_moment_depth(name):
    return lambda runs: runs[name].wall("moment").largest()[1]


def earth_pressure(name, depth):
    return lambda runs: runs[name].earth_pressure_at(depth)


def curve_at(run, depth):
    for curve in run.py_curves():
        if abs(curve.depth - depth) < 0.006:
            return curve
    raise ValueError(f"{run.name}: no p-y curve at depth {depth}")


def ultimate_resistance(name, depth):
    return lambda runs: curve_at(runs[name], depth).ultimate()


def run_state(name):
    def state(runs):
        run = runs[name]
        closed = run.iterations() < 100 and not run.warnings()
        return "closed" if closed else f"iteration {run.iterations()}, " + "; ".join(run.warnings())
    return state


def largest_difference(name, reference, quantity):
    def difference(runs):
        a, b = runs[name].wall(quantity).values, runs[reference].wall(quantity).values
        return max(abs(u - v) for u, v in zip(a, b))
    return difference


# --- beams ------------------------------------------------------------------

P = 100.0                      # head load, kN
CANTILEVER = {"P": P, "L": 6.0, "EI": 200000.0}
HEAD_SPRING = 100000.0         # kN-m/rad
SPRING_BEAM = cf.SemiInfiniteBeamOnSprings(P=P, EI=50000.0, k=76100.852)   # lambda = pi/4 per m
SIMPLY_SUPPORTED = {"q": 10.0, "L": 10.0, "EI": 100000.0}

cantilever = cf.cantilever_head_load(**CANTILEVER)
spring_head = cf.cantilever_head_spring(kr=HEAD_SPRING, **CANTILEVER)
compression = cf.beam_column_cantilever(N=2000.0, **CANTILEVER)
tension = cf.beam_column_cantilever(N=-2000.0, **CANTILEVER)
simply_supported = cf.simply_supported_uniform_load(**SIMPLY_SUPPORTED)
# lengths of the English tieback in inches: free length 30 ft, spacing 8 ft
tieback_si = cf.cantilever_head_tieback(P=P, L=6.0, EI=200000.0, area=0.0005, modulus=2e8, free_length=10.0,
                                        spacing=2.5, width=1.0, prestress=50.0)
tieback_inclined = cf.cantilever_head_tieback(P=P, L=6.0, EI=200000.0, area=0.0005, modulus=2e8, free_length=10.0,
                                              spacing=2.5, width=1.0, prestress=50.0, angle_deg=30.0)
tieback_english = cf.cantilever_head_tieback(P=10000.0, L=240.0, EI=5.336e9, area=1.0, modulus=29e6,
                                             free_length=360.0, spacing=96.0, width=12.0, prestress=20000.0)

def tieback_checks(name, expected, suffix, length, force):
    """Head deflection and the tieback's forces of a cantilever with a tieback at its head."""
    return [
        Check("head deflection" + suffix, length, Near(expected["head_deflection"], rel=0.002),
              at(name, "deflection", 0.0)),
        Check("horizontal force per width" + suffix, force, Near(expected["horizontal_force"], rel=0.002),
              lambda runs: runs[name].tieback_horizontal_force(1)),
        Check("force per tieback" + suffix, force, Near(expected["force_per_tieback"], rel=0.002),
              lambda runs: runs[name].tieback_force(1)),
    ]


CANTILEVER_SOURCE = ("Closed form of elementary beam theory: head deflection P L³/3EI, "
                     "moment at the fixed tip P L, shear P.")
SPRINGS_SOURCE = ("Closed form of the semi-infinite beam on an elastic (Winkler) foundation "
                  "(M. Hetényi, *Beams on Elastic Foundation*, University of Michigan Press, 1946): λ = (k/4EI)^¼ = π/4 per m, free head "
                  "y = (2Pλ/k) e^(−λx) cos λx, M = (P/λ) e^(−λx) sin λx; head held against rotation "
                  "y = (Pλ/k) e^(−λx)(cos λx + sin λx), M = −(P/2λ) e^(−λx)(cos λx − sin λx). "
                  "The 20 m wall (λL = 5π) acts as a long beam.")

BEAM_CASES = [
    Case("Cantilever under a head load", CANTILEVER_SOURCE,
         ["cantilever_head_load_ni50", "cantilever_head_load_ni400"],
         [
             Check("head deflection, NI 50", "m", Near(cantilever["head_deflection"], rel=0.001),
                   at("cantilever_head_load_ni50", "deflection", 0.0)),
             Check("head deflection, NI 400", "m", Near(cantilever["head_deflection"], rel=0.0005),
                   at("cantilever_head_load_ni400", "deflection", 0.0)),
             Check("moment at the fixed tip, NI 50", "kN·m", Near(cantilever["tip_moment"], tol=0.5),
                   at("cantilever_head_load_ni50", "moment", 6.0)),
             Check("moment at the fixed tip, NI 400", "kN·m", Near(cantilever["tip_moment"], tol=0.5),
                   at("cantilever_head_load_ni400", "moment", 6.0)),
             Check("shear at mid-height, NI 50", "kN", Near(cantilever["shear"], tol=0.05),
                   at("cantilever_head_load_ni50", "shear", 3.0)),
         ]),
    Case("Beam on elastic springs, free head", SPRINGS_SOURCE, ["springs_free_head_ni400"],
         [
             Check("head deflection 2Pλ/k", "m", Near(SPRING_BEAM.free_head(0.0)[0], rel=0.002),
                   at("springs_free_head_ni400", "deflection", 0.0)),
             Check("largest moment 0.3224 P/λ, at π/4λ = 1 m", "kN·m", Near(SPRING_BEAM.free_head(1.0)[1], rel=0.002),
                   largest_moment("springs_free_head_ni400")),
             Check("depth of the largest moment", "m", Near(1.0, tol=0.001),
                   largest_moment_depth("springs_free_head_ni400")),
             Check("deflection at π/2λ = 2 m (zero)", "m", Near(0.0, tol=1e-6),
                   at("springs_free_head_ni400", "deflection", 2.0)),
             Check("moment at 2 m", "kN·m", Near(SPRING_BEAM.free_head(2.0)[1], rel=0.002),
                   at("springs_free_head_ni400", "moment", 2.0)),
         ]),
    Case("Beam on elastic springs, head held against rotation", SPRINGS_SOURCE, ["springs_fixed_head_ni400"],
         [
             Check("head deflection Pλ/k", "m", Near(SPRING_BEAM.fixed_head(0.0)[0], rel=0.002),
                   at("springs_fixed_head_ni400", "deflection", 0.0)),
             Check("head moment −P/2λ", "kN·m", Near(SPRING_BEAM.fixed_head(0.0)[1], rel=0.002),
                   at("springs_fixed_head_ni400", "moment", 0.0)),
             Check("moment at π/4λ = 1 m (zero)", "kN·m", Near(0.0, tol=0.1),
                   at("springs_fixed_head_ni400", "moment", 1.0)),
             Check("deflection at 2 m", "m", Near(SPRING_BEAM.fixed_head(2.0)[0], rel=0.005),
                   at("springs_fixed_head_ni400", "deflection", 2.0)),
         ]),
    Case("Beam-column: cantilever with axial compression and with axial tension",
         "Closed form of the beam-column (k = √(N/EI) = 0.1 per m): compression y = P/(Nk)(tan kL − kL), "
         "M = P tan(kL)/k; tension y = P/(Nk)(kL − tanh kL), M = P tanh(kL)/k. Without the axial force "
         "the same wall gives 0.036 m and 600 kN·m.",
         ["beam_column_compression", "beam_column_tension"],
         [
             Check("head deflection, 2000 kN compression", "m", Near(compression["head_deflection"], rel=0.001),
                   at("beam_column_compression", "deflection", 0.0)),
             Check("moment at the fixed tip, compression", "kN·m", Near(compression["tip_moment"], rel=0.001),
                   at("beam_column_compression", "moment", 6.0)),
             Check("head deflection, 2000 kN tension", "m", Near(tension["head_deflection"], rel=0.001),
                   at("beam_column_tension", "deflection", 0.0)),
             Check("moment at the fixed tip, tension", "kN·m", Near(tension["tip_moment"], rel=0.001),
                   at("beam_column_tension", "moment", 6.0)),
         ]),
    Case("Simply supported beam under a uniform load",
         "Closed form: mid-span deflection 5qL⁴/384EI, mid-span moment qL²/8 (sagging, negative in the "
         "wall's sign convention), shear V(x) = −q(L/2 − x).",
         ["simply_supported_uniform_load"],
         [
             Check("mid-span deflection", "m", Near(simply_supported["mid_deflection"], rel=0.001),
                   at("simply_supported_uniform_load", "deflection", 5.0)),
             Check("mid-span moment", "kN·m", Near(simply_supported["mid_moment"], tol=0.1),
                   at("simply_supported_uniform_load", "moment", 5.0)),
             Check("shear at 0.2 m", "kN", Near(-SIMPLY_SUPPORTED["q"] * (SIMPLY_SUPPORTED["L"] / 2 - 0.2), tol=0.05),
                   at("simply_supported_uniform_load", "shear", 0.2)),
         ]),
    Case("Cantilever with a rotational spring at its head",
         "Closed form: the spring's couple kR·θ0 is the head moment M0; EI y'' = M0 + P x with zero slope "
         "at the fixed tip gives θ0 = −PL²/2(EI + kR L), y0 = (M0 L²/2 + P L³/3)/EI, tip moment M0 + P L.",
         ["cantilever_head_spring_ni60", "cantilever_head_spring_ni240"],
         [
             Check("head deflection, NI 60", "m", Near(spring_head["head_deflection"], rel=0.002),
                   at("cantilever_head_spring_ni60", "deflection", 0.0)),
             Check("head deflection, NI 240", "m", Near(spring_head["head_deflection"], rel=0.002),
                   at("cantilever_head_spring_ni240", "deflection", 0.0)),
             Check("head moment kR·θ0, NI 240", "kN·m", Near(spring_head["head_moment"], rel=0.005),
                   at("cantilever_head_spring_ni240", "moment", 0.0)),
             Check("moment at the fixed tip, NI 240", "kN·m", Near(spring_head["tip_moment"], tol=0.5),
                   at("cantilever_head_spring_ni240", "moment", 6.0)),
         ]),
    Case("Stages and a long-term problem, each from an unloaded wall",
         CANTILEVER_SOURCE + " Each stage, and the long-term problem, is a problem of its own analysed from an "
         "unloaded wall: the 6 m cantilever with 100 kN at the head, then 50 kN in stage 2 (not 150 kN), or "
         "150 kN in the long term.",
         ["staged_cantilever", "long_term_cantilever"],
         [
             Check("head deflection, stage 1", "m", Near(cantilever["head_deflection"], rel=0.002),
                   at("staged_cantilever", "deflection", 0.0)),
             Check("head deflection, stage 2", "m", Near(cantilever["head_deflection"] / 2, rel=0.002),
                   at("staged_cantilever", "deflection", 0.0, problem=1)),
             Check("moment at the fixed tip, stage 2", "kN·m", Near(cantilever["tip_moment"] / 2, tol=0.5),
                   at("staged_cantilever", "moment", 6.0, problem=1)),
             Check("head deflection, short term", "m", Near(cantilever["head_deflection"], rel=0.002),
                   at("long_term_cantilever", "deflection", 0.0)),
             Check("head deflection, long term", "m", Near(1.5 * cantilever["head_deflection"], rel=0.002),
                   at("long_term_cantilever", "deflection", 0.0, problem=1)),
             Check("moment at the fixed tip, long term", "kN·m", Near(1.5 * cantilever["tip_moment"], tol=0.5),
                   at("long_term_cantilever", "moment", 6.0, problem=1)),
         ]),
    Case("Tieback at the head of a cantilever",
         "Closed form: the horizontal tieback is a spring St = A E/(Lu s/Wa) and its prestress a load "
         "Qt = −(Wa/s) F0 at the head, so y0 = (P + Qt)/(3EI/L³ + St), horizontal force Qt − y0 St per width Wa "
         "and (Qt − y0 St) s/Wa per tieback. SI: A 500 mm², E 2·10⁸ kPa, Lu 10 m, s 2.5 m, F0 50 kN; English "
         "units (lengths of the tieback in feet): A 1 in², E 29·10⁶ psi, Lu 30 ft, s 8 ft, Wa 12 in, "
         "F0 20 000 lb, on a 20 ft cantilever with 10 000 lb at the head.",
         ["tieback_spring_si", "tieback_spring_english"],
         tieback_checks("tieback_spring_si", tieback_si, ", SI", "m", "kN")
         + tieback_checks("tieback_spring_english", tieback_english, ", English units", "in", "lb")),
]


# --- earth pressure ---------------------------------------------------------

GW = 9.81          # unit weight of water, kN/m3
GW_INCH = 0.036    # unit weight of water, lb/in3


def active(phi, effective_stress):
    return sc.rankine_ka(phi) * effective_stress


EARTH_PRESSURE_SOURCE = ("Hand calculation with Rankine's coefficient: pressure = Ka σ'v "
                         "+ water pressure, γw = 9.81 kN/m³.")

# Dry sand 18 kN/m³, φ 30°, 6 m excavation: F = ½ Ka γ H² = 108 kN/m. With
# water 2 m behind the wall (at the excavation level in front) the earth
# pressure's force leaves the water out: Ka (½·18·2² + 36·4 + ½·8.19·4²).
DRY_FORCE = 0.5 * sc.rankine_ka(30) * 18 * 6.0 ** 2
WET_FORCE = sc.rankine_ka(30) * (0.5 * 18 * 2.0 ** 2 + 36.0 * 4.0 + 0.5 * (18 - GW) * 4.0 ** 2)
ONE_ROW = Trapezoid(6.0, [1.5], DRY_FORCE)
TWO_ROWS = Trapezoid(6.0, [1.5, 4.0], DRY_FORCE)
TWO_ROWS_WET = Trapezoid(6.0, [1.5, 4.0], WET_FORCE)

TRAPEZOID_SOURCE = ("Hand calculation of the apparent-pressure trapezoid (verification/apparent_pressure.py): above "
                    "the excavation level H = 6 m it rises to its plateau p over a = ⅔ of the depth of the first "
                    "tieback row and falls to zero at H over c = ⅔ of the height below the last row; its area "
                    "p (H − (a + c)/2) is 1.3 times the force F of the earth pressure, F = ½ Ka γ H² = 108 kN/m "
                    "for dry sand 18 kN/m³, φ 30°.")


def net_water(z):
    """Net water pressure with water 2 m behind the wall and at the 6 m excavation level in front."""
    return GW * max(min(z, 6.0) - 2.0, 0.0)


def trapezoid_checks(name, trapezoid, depths, water=lambda z: 0.0):
    checks = [Check(f"pressure at {z:g} m", "kPa", Near(trapezoid.pressure(z) + water(z), rel=0.005),
                    earth_pressure(name, z)) for z in depths]
    water_force = sum(0.5 * (water(z0) + water(z1)) * 0.2 for z0, z1 in zip(
        [0.2 * k for k in range(30)], [0.2 * (k + 1) for k in range(30)]))
    checks.append(Check("force above the excavation level, less the water's: 1.3 F", "kN/m",
                        Near(trapezoid.carried, rel=0.005),
                        lambda runs: runs[name].earth_pressure_resultant(0.0, 6.0) - water_force))
    return checks


SURCHARGE_DEPTHS = (1.0, 3.0, 6.0, 8.0)
SURCHARGES = [
    ("point load 100 kN, X 1.5 m (m ≤ 0.4)", "surcharge_point", lambda z: surcharge.point_load(100.0, 1.5, 6.0, z)),
    ("line load 20 kN/m, X 4 m (m > 0.4)", "surcharge_line", lambda z: surcharge.line_load(20.0, 4.0, 6.0, z)),
    ("strip load 30 kPa, 2 m wide, X 3 m", "surcharge_strip", lambda z: surcharge.strip_load(30.0, 3.0, 2.0, z)),
]


def surcharge_checks():
    return [Check(f"{load}: pressure at {z:g} m", "kPa", Near(surcharge.on_grid(pressure, z, 10.4), rel=0.005),
                  lambda runs, name=name, z=z: runs[name].surcharge_pressure_at(z))
            for load, name, pressure in SURCHARGES for z in SURCHARGE_DEPTHS]


EARTH_PRESSURE_CASES = [
    Case("Rankine coefficients and the active resultant",
         "Rankine: Ka = tan²(45° − φ/2), Kp = tan²(45° + φ/2); sloping backfill "
         "Ka = cos β (cos β − √(cos²β − cos²φ))/(cos β + √(cos²β − cos²φ)) and pressure Ka γ z; resultant "
         "½ Ka γ H² and pressure Ka γ H at the excavation level, 18 kN/m³ sand with φ 30° over 6 m. The "
         "resultant is summed from the net lateral forces on the wall's stations (no soil resistance acts), "
         "the loads the wall carries.",
         ["rankine_level_backfill", "rankine_sloped_backfill"],
         [
             Check("Ka, φ 30°", "", Near(sc.rankine_ka(30), tol=0.0005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_coefficients(1)[0]),
             Check("Kp, φ 30°", "", Near(sc.rankine_kp(30), tol=0.005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_coefficients(1)[1]),
             Check("Ka, φ 35°", "", Near(sc.rankine_ka(35), tol=0.0005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_coefficients(2)[0]),
             Check("Kp, φ 35°", "", Near(sc.rankine_kp(35), tol=0.005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_coefficients(2)[1]),
             Check("Ka, clay (φ 0)", "", Near(1.0, tol=0.0005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_coefficients(3)[0]),
             Check("Kp, clay (φ 0)", "", Near(1.0, tol=0.0005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_coefficients(3)[1]),
             Check("Ka, φ 30°, backfill sloping at 15°", "", Near(sc.rankine_ka_sloped(30, 15), tol=0.0005),
                   lambda runs: runs["rankine_sloped_backfill"].earth_pressure_coefficients(1)[0]),
             Check("pressure at 3 m behind the sloping backfill", "kPa",
                   Near(sc.rankine_ka_sloped(30, 15) * 18 * 3.0, rel=0.005),
                   earth_pressure("rankine_sloped_backfill", 3.0)),
             Check("pressure at the excavation level, 5 m, behind the sloping backfill", "kPa",
                   Near(sc.rankine_ka_sloped(30, 15) * 18 * 5.0, rel=0.005),
                   earth_pressure("rankine_sloped_backfill", 5.0)),
             Check("active resultant ½KaγH², layer table", "kN/m", Near(0.5 * active(30, 18 * 6.0) * 6.0, tol=0.01),
                   lambda runs: runs["rankine_level_backfill"].layer_resultants(1)["PA2"]),
             Check("active resultant from the loads on the stations, 0.2–6 m", "kN/m",
                   Near(0.5 * sc.rankine_ka(30) * 18 * (6.0 ** 2 - 0.2 ** 2), rel=0.005),
                   lambda runs: runs["rankine_level_backfill"].station_loads(0.2, 6.0)),
             Check("pressure at 3 m", "kPa", Near(active(30, 18 * 3.0), rel=0.005),
                   earth_pressure("rankine_level_backfill", 3.0)),
             Check("pressure at the excavation level KaγH", "kPa", Near(active(30, 18 * 6.0), rel=0.005),
                   earth_pressure("rankine_level_backfill", 6.0)),
         ]),
    Case("Hydrostatic water pressure behind the wall",
         EARTH_PRESSURE_SOURCE + " Sand 18 kN/m³, φ 30°, water table at 2 m behind the wall and at the "
         "6 m excavation level in front of it: σ'v = 18·2 + 8.19 (z − 2), u = 9.81 (z − 2); below the "
         "excavation level the net water pressure stays (6 − 2)·9.81 and the active pressure "
         "Ka σ'v(6 m).",
         ["water_table_backfill"],
         [
             Check("pressure at 2 m (water table)", "kPa", Near(active(30, 36.0), rel=0.005),
                   earth_pressure("water_table_backfill", 2.0)),
             Check("pressure at 4 m", "kPa", Near(active(30, 36.0 + 8.19 * 2) + GW * 2, rel=0.005),
                   earth_pressure("water_table_backfill", 4.0)),
             Check("pressure at 6 m (excavation level)", "kPa", Near(active(30, 36.0 + 8.19 * 4) + GW * 4, rel=0.005),
                   earth_pressure("water_table_backfill", 6.0)),
             Check("net pressure at 8 m", "kPa", Near(active(30, 36.0 + 8.19 * 4) + GW * 4, rel=0.005),
                   earth_pressure("water_table_backfill", 8.0)),
             Check("water resultant ½γw t² of the 2–6 m layer", "kN/m", Near(0.5 * GW * 16, tol=0.01),
                   lambda runs: runs["water_table_backfill"].water_resultants(2)["PW2"]),
             Check("active resultant ½γ' t² Ka of the 2–6 m layer", "kN/m",
                   Near(0.5 * 8.19 * 16 * sc.rankine_ka(30), tol=0.01),
                   lambda runs: runs["water_table_backfill"].layer_resultants(2)["PA2"]),
         ]),
    Case("Hydrostatic water pressure behind the wall, English units",
         "Hand calculation as above in pounds and inches: sand 120 pcf (1/14.4 pci), φ 30°, water 0.036 pci, "
         "water table at 5 ft behind the wall and at the 15 ft excavation level in front of it; the lateral "
         "load is the pressure times the 12 in width.",
         ["water_table_backfill_english"],
         [
             Check("lateral load at 5 ft (water table)", "lb/in", Near(12 * active(30, 60 / 14.4), rel=0.005),
                   earth_pressure("water_table_backfill_english", 5.0)),
             Check("lateral load at 10 ft", "lb/in",
                   Near(12 * (active(30, 60 / 14.4 + (1 / 14.4 - GW_INCH) * 60) + GW_INCH * 60), rel=0.005),
                   earth_pressure("water_table_backfill_english", 10.0)),
             Check("lateral load at 15 ft (excavation level)", "lb/in",
                   Near(12 * (active(30, 60 / 14.4 + (1 / 14.4 - GW_INCH) * 120) + GW_INCH * 120), rel=0.005),
                   earth_pressure("water_table_backfill_english", 15.0)),
             Check("water resultant ½γw t² of the 5–15 ft layer", "lb/in", Near(0.5 * GW_INCH * 120 ** 2, tol=0.01),
                   lambda runs: runs["water_table_backfill_english"].water_resultants(2)["PW2"]),
         ]),
    Case("Point, line and strip surcharges",
         "Closed forms of the modified Boussinesq pressures (verification/surcharge.py), m = X/H, n = z/H with "
         "the free height H = 6 m: point load 0.28 Q n²/H²(0.16 + n²)³ for m ≤ 0.4, 1.77 Q m²n²/H²(m² + n²)³ "
         "beyond; line load 4/π q m²n/H(m² + n²)² for m > 0.4; strip load 2q/π (β − sin β cos(θ1 + θ2)). "
         "The wall (10.4 m) is cut into 200 steps and a row takes the pressure of the step just above it.",
         [name for _, name, _ in SURCHARGES],
         surcharge_checks()),
    Case("Apparent-pressure trapezoid, one tieback row",
         TRAPEZOID_SOURCE + " One row at 1.5 m: a = 1 m, b = H/3 = 2 m, c = 3 m, p = 1.3 F · 3/2H.",
         ["trapezoid_one_row_dry"],
         trapezoid_checks("trapezoid_one_row_dry", ONE_ROW, [0.6, 2.0, 4.6])),
]


# --- p-y criteria ------------------------------------------------------------

B = 0.6          # pile width WP, m; piles at 2.4 m (WA), so no group reduction
H_CRITERIA = 3.0
CURVE_DEPTHS = (0.01, 2.35, 4.7, 7.05, 9.39)   # below the excavation: layer top + 0.01 m, quarters, cut at the tip


def pu_checks(name, resistance):
    return criterion_checks(name, "ultimate resistance", resistance)


def layered_sand_ultimate(x):
    """The sand of layered_sand_below_clay x below the excavation (its top 2 m below it)."""
    clay = (0.01, 0.5, 1.0, 1.5, 1.99)
    pu = [sc.soft_clay_ultimate(d, 30.0, 17.0, B) for d in clay]
    resistance = sum(p * (d - d0) for p, d, d0 in zip(pu[1:], clay[1:], clay[:-1]))
    gamma_first = (17.0 * 2.0 + 18.0 * 0.01) / 2.01
    h = sc.sand_equivalent_depth(resistance, 35.0, gamma_first, B, 2.01)
    gamma = (17.0 * 2.0 + 18.0 * (x - 2.0)) / x
    return sc.sand_factor_a(x / B) * sc.sand_frictional(x - 2.0 + h, 35.0, gamma, B)


def final_resistance(name, depth):
    """The resistance of the last point of the excavation-side branch."""
    return lambda runs: curve_at(runs[name], depth).excavation_branch()[-1][1]


def criterion_checks(name, quantity, resistance, read=ultimate_resistance):
    return [Check(f"{quantity} at {x} m below the excavation", "kN/m", Near(resistance(x), rel=0.005),
                  read(name, H_CRITERIA + x))
            for x in CURVE_DEPTHS]


def soft_clay_shape_deviation(name, x, c, gamma):
    """Largest deviation of p/pu from 0.5 (y/y50)^(1/3) along one curve."""
    def deviation(runs):
        pu = sc.soft_clay_ultimate(x, c, gamma, B)
        y50 = 2.5 * 0.01 * B
        points = curve_at(runs[name], H_CRITERIA + x).excavation_branch()
        return max(abs(p - sc.soft_clay_resistance(y, pu, y50)) / pu for y, p in points if y > 0)
    return deviation


def initial_modulus(name, x):
    def modulus(runs):
        y, p = curve_at(runs[name], H_CRITERIA + x).excavation_branch()[1]
        return p / y
    return modulus


PY_CASES = [
    Case("Soft-clay criterion",
         "Hand calculation of the static soft-clay criterion: pu = Np c b, Np = 3 + γx/c + 0.5x/b ≤ 9, "
         "p = 0.5 pu (y/y50)^⅓ with y50 = 2.5 ε50 b; dry clay c 50 kPa, γ 17 kN/m³, ε50 0.01, b 0.6 m.",
         ["soft_clay_criterion"],
         pu_checks("soft_clay_criterion", lambda x: sc.soft_clay_ultimate(x, 50.0, 17.0, B)) + [
             Check("largest deviation of p/pu from 0.5 (y/y50)^⅓ at 2.35 m", "", Near(0.0, tol=0.005),
                   soft_clay_shape_deviation("soft_clay_criterion", 2.35, 50.0, 17.0)),
         ]),
    Case("Sand criterion",
         "Hand calculation of the static sand criterion: pu = A·min(pst, psd) with the wedge resistance pst "
         "and the flow-around resistance psd, A from the empirical table against x/b; initial modulus k x; "
         "dry sand φ 35°, γ 18 kN/m³, k 24 400 kN/m³, b 0.6 m.",
         ["sand_criterion"],
         pu_checks("sand_criterion", lambda x: sc.sand_ultimate(x, 35.0, 18.0, B)) + [
             Check("initial modulus k·x at 2.35 m", "kN/m²", Near(24400.0 * 2.35, rel=0.005),
                   initial_modulus("sand_criterion", 2.35)),
         ]),
    Case("Sand criterion in English units",
         "Hand calculation of the sand criterion above in pounds and inches: dry sand 120 pcf (1/14.4 pci), φ 35°, "
         "k 90 pci, 24 in soldier piles at 8 ft, 10 ft free height; curves 0.1 in below the excavation level, at "
         "the quarter points and 0.1 in above the layer's end at the wall tip plus two increments (252 in).",
         ["sand_criterion_english"],
         [Check(f"ultimate resistance at {x:g} in below the excavation", "lb/in",
                Near(sc.sand_ultimate(x, 35.0, 1 / 14.4, 24.0), rel=0.005),
                ultimate_resistance("sand_criterion_english", (120.0 + x) / 12.0))
          for x in (0.1, 63.0, 126.0, 189.0, 251.9)]),
    Case("Sand criterion for piles in a group",
         "Hand calculation: the sand criterion above times the group factor 0.5292 (Wa/Wp)^0.5659 of wall "
         "elements closer than 3.1 widths, 0.78 for the 0.6 m piles at 1.2 m.",
         ["sand_group_criterion"],
         pu_checks("sand_group_criterion", lambda x: sc.group_factor(2.0) * sc.sand_ultimate(x, 35.0, 18.0, B))),
    Case("Sand below a layer of clay: equivalent depth",
         "Hand calculation (verification/soil_criteria.py): the clay layer above (soft clay c 30 kPa, γ 17 kN/m³, "
         "3 to 5 m) resists F = Σ pu Δx over its curve depths; the sand below (φ 35°, γ 18 kN/m³) carries F at "
         "the equivalent depth h where the integral of A pst reaches F (100 steps up to where pst meets psd), so "
         "a sand curve x below the excavation uses the depth x − 2 m + h, with the average unit weight of both "
         "layers above it and A at x/b.",
         ["layered_sand_below_clay"],
         [Check(f"ultimate resistance at {x:g} m below the excavation", "kN/m",
                Near(layered_sand_ultimate(x), rel=0.005), ultimate_resistance("layered_sand_below_clay", H_CRITERIA + x))
          for x in (2.01, 3.85, 5.7)]),
    Case("p- and y-multipliers",
         "Hand calculation: the sand criterion above with the user's p-y modification factors, p-multiplier 0.5 "
         "and y-multiplier 2 at every depth: half the ultimate resistance, reached at twice the deflection "
         "3b/80.",
         ["sand_p_y_multipliers"],
         pu_checks("sand_p_y_multipliers", lambda x: 0.5 * sc.sand_ultimate(x, 35.0, 18.0, B)) + [
             Check("deflection where the resistance reaches pu, 2.35 m below the excavation", "m",
                   Near(2 * 3 * B / 80, rel=0.005),
                   lambda runs: curve_at(runs["sand_p_y_multipliers"], H_CRITERIA + 2.35).excavation_branch()[-2][0]),
         ]),
    Case("Stiff-clay criterion without free water",
         "Hand calculation of the static stiff-clay criterion above the water table: pu = min(3 c b + γ b x + "
         "0.5 c x, 9 c b); dry clay c 100 kPa, γ 19 kN/m³, ε50 0.005, b 0.6 m.",
         ["stiff_clay_no_free_water_criterion"],
         pu_checks("stiff_clay_no_free_water_criterion", lambda x: sc.stiff_clay_dry_ultimate(x, 100.0, 19.0, B))),
    Case("Silt criterion",
         "Hand calculation of the silt (c-φ) criterion: the frictional resistance ps of the sand criterion "
         "(the smaller of wedge and flow-around) with the cohesive part pc = Np c b, Np = 3 + γx/c + 0.5x/b ≤ 9; "
         "the curve ends at pu = A ps and, where its parabola reaches it, peaks at pm = 1.5 ps + pc; dry silt "
         "c 10 kPa, φ 30°, γ 18 kN/m³, k 24 400 kN/m³, b 0.6 m.",
         ["silt_criterion"],
         criterion_checks("silt_criterion", "end resistance A ps",
                          lambda x: sc.sand_factor_a(x / B) * sc.sand_frictional(x, 30.0, 18.0, B), final_resistance)
         + [Check("peak resistance 1.5 ps + pc at 2.35 m below the excavation", "kN/m",
                  Near(sc.silt_ultimate(2.35, 10.0, 30.0, 18.0, B), rel=0.005),
                  ultimate_resistance("silt_criterion", H_CRITERIA + 2.35))]),
    Case("Weak-rock criterion",
         "Hand calculation of the weak-rock criterion: pur = αr qu b (1 + 1.4 x/b) down to 3b and 5.2 αr qu b "
         "below, αr = 1 − ⅔ RQD/100; p = 0.5 pur (y/yrm)^¼ up to its last point at 12 yrm, yrm = krm b; "
         "qu 5 000 kPa, RQD 50, krm 0.0005, Em 100 000 kPa, b 0.6 m.",
         ["weak_rock_criterion"],
         criterion_checks("weak_rock_criterion", "largest resistance",
                          lambda x: sc.weak_rock_largest(x, 5000.0, 50.0, B))),
    Case("Strong-rock criterion",
         "Hand calculation of the strong-rock criterion: c = qu/2, p = 2000 c y up to 0.0004 b, then "
         "0.8 c b + 100 c (y − 0.0004 b) toward c b at 0.0024 b, the largest point at 14/15 of it; after "
         "brittle failure the residual 0.5 γ b x; qu 10 000 kPa, γ 22 kN/m³, b 0.6 m.",
         ["strong_rock_criterion"],
         criterion_checks("strong_rock_criterion", "largest resistance", lambda x: sc.strong_rock_largest(10000.0, B))
         + [Check("residual 0.5 γ b x at 2.35 m below the excavation", "kN/m", Near(0.5 * 22.0 * B * 2.35, rel=0.005),
                  final_resistance("strong_rock_criterion", H_CRITERIA + 2.35))]),
]


# --- textbook walls against limit equilibrium -------------------------------

LE_SOURCE = ("Hand calculation, verification/limit_equilibrium.py: {method}, Rankine coefficients, full "
             "passive resistance (factor of safety 1). The wall is analysed with the generated earth pressure "
             "and, at every station below the dredge line, a rigid-plastic curve with a 3 cm elastic range that "
             "carries the Rankine limits (verification/classical_limits.py): once the wall has moved 3 cm the "
             "net pressure is that of limit equilibrium, so the p-y analysis must give its figures. The same "
             "wall with the generated curves is compared below the tables.")


LE_FIXED_EARTH = le.cantilever_fixed_earth(**le.CANTILEVER_WALL)
FIXED_EARTH_SOURCE = ("Hand calculation, verification/limit_equilibrium.py: fixed-earth-support (full) method for a "
                      "cantilever wall in sand, Rankine coefficients, factor of safety 1: the wall turns about a "
                      "pivot; above it the active pressure behind less the passive pressure in front, below it the "
                      "passive pressure behind less the active pressure in front; force and moment equilibrium "
                      "give the pivot and the embedment at which the wall just stands. The wall is analysed with "
                      "rigid-plastic curves of those limits (verification/classical_limits.py, 3 cm elastic "
                      "range) at two embedments on the 2 cm mesh, within 1 % below and within 1 % above the "
                      "method's: the deeper one must stand with the method's moment and pivot, the shallower one "
                      "must not stand. A resistance 2 % off moves the embedment at which it stands by 1.2 %.")


def embedment(name, height):
    return lambda runs: runs[name].wall_length() - height


def standing(name):
    return lambda runs: "stands" if run_state(name)(runs) == "closed" else "does not stand"


def pivot_depth(name, below):
    """Depth below `below` where the deflection first changes sign, linearly interpolated."""
    def pivot(runs):
        curve = runs[name].wall("deflection")
        points = [(z, y) for z, y in zip(curve.depths, curve.values) if z >= below]
        for (z0, y0), (z1, y1) in zip(points, points[1:]):
            if (y0 > 0) != (y1 > 0):
                return z0 + (z1 - z0) * y0 / (y0 - y1) - below
        raise ValueError(f"{name}: the deflection keeps its sign below {below} m")
    return pivot


def anchor_force(name):
    return lambda runs: abs(runs[name].tieback_horizontal_force(1))


def limit_state_checks(name, limits):
    """The run with the Rankine limits closes with the limit-equilibrium moment at its depth."""
    return [
        Check("solution with the Rankine limits", "", Is("closed"), run_state(name)),
        Check("largest moment", "kN·m/m", Near(limits["max_moment"], rel=0.01), largest_moment(name)),
        Check("depth of the largest moment (zero shear)", "m", Near(limits["max_moment_depth"], tol=0.1),
              largest_moment_depth(name)),
    ]


SHEET_PILE_CASES = [
    Case("Cantilever sheet pile in sand against limit equilibrium",
         LE_SOURCE.format(method="simplified method for a cantilever wall in sand (rotation about a point "
                                 "O at D0 below the dredge line, embedment 1.2 D0); the largest moment "
                                 "depends only on the net pressures above the point of zero shear"),
         ["sheet_pile_cantilever_classical", "sheet_pile_cantilever_sand"],
         [
             Check("Ka of the sand", "", Near(LE_CANTILEVER["Ka"], tol=0.0005),
                   lambda runs: runs["sheet_pile_cantilever_sand"].earth_pressure_coefficients(1)[0]),
             Check("Kp of the sand", "", Near(LE_CANTILEVER["Kp"], tol=0.005),
                   lambda runs: runs["sheet_pile_cantilever_sand"].earth_pressure_coefficients(1)[1]),
             Check("active resultant above the excavation, from the loads on the stations", "kN/m",
                   Near(LE_CANTILEVER["active_resultant"], rel=0.005),
                   lambda runs: runs["sheet_pile_cantilever_sand"].station_loads(0.0, 4.0)),
         ] + limit_state_checks("sheet_pile_cantilever_classical", LE_CANTILEVER) + [
             Check("solution with the generated curves, 4.1 m embedment", "", Is("closed"),
                   run_state("sheet_pile_cantilever_sand")),
         ]),
    Case("Cantilever sheet pile in sand against fixed earth support",
         FIXED_EARTH_SOURCE,
         ["sheet_pile_fixed_earth_deeper", "sheet_pile_fixed_earth_shallower"],
         [
             Check("embedment of the deeper wall", "m", Near(LE_FIXED_EARTH["D"], rel=0.01),
                   embedment("sheet_pile_fixed_earth_deeper", le.CANTILEVER_WALL["height"])),
             Check("the deeper wall", "", Is("stands"), standing("sheet_pile_fixed_earth_deeper")),
             Check("embedment of the shallower wall", "m", Near(LE_FIXED_EARTH["D"], rel=0.01),
                   embedment("sheet_pile_fixed_earth_shallower", le.CANTILEVER_WALL["height"])),
             Check("the shallower wall", "", Is("does not stand"), standing("sheet_pile_fixed_earth_shallower")),
             Check("largest moment of the deeper wall", "kN·m/m", Near(LE_FIXED_EARTH["max_moment"], rel=0.01),
                   largest_moment("sheet_pile_fixed_earth_deeper")),
             Check("depth of the largest moment (zero shear)", "m", Near(LE_FIXED_EARTH["max_moment_depth"], tol=0.05),
                   largest_moment_depth("sheet_pile_fixed_earth_deeper")),
             Check("pivot below the dredge line (deflection changes sign)", "m",
                   Near(LE_FIXED_EARTH["pivot"], rel=0.01),
                   pivot_depth("sheet_pile_fixed_earth_deeper", le.CANTILEVER_WALL["height"])),
         ]),
    Case("Anchored sheet pile in sand against limit equilibrium",
         LE_SOURCE.format(method="free-earth-support method (embedment from moment equilibrium about the "
                                 "anchor, anchor force from horizontal equilibrium), here with the "
                                 "free-earth-support embedment rounded up to the next station, 2.8 m"),
         ["sheet_pile_anchored_classical", "sheet_pile_anchored_sand"],
         limit_state_checks("sheet_pile_anchored_classical", LE_ANCHORED) + [
             Check("anchor force", "kN/m", Near(LE_ANCHORED["anchor_force"], rel=0.01),
                   anchor_force("sheet_pile_anchored_classical")),
             Check("solution with the generated curves, 3.6 m embedment", "", Is("closed"),
                   run_state("sheet_pile_anchored_sand")),
         ],
         appendix=method_comparison.markdown),
]


# --- faults of the method's formulas, each with its sound result ---------------

SUBMERGED_CLAY = 17.0 - GW


def stiff_clay_deviation(name, x):
    """Largest difference of the curve at x below the excavation from the criterion, as a fraction of pc."""
    def deviation(runs):
        pc, resistance = sc.stiff_clay_free_water(x, 100.0, 19.0 - GW, B, 0.005, 135000.0)
        points = curve_at(runs[name], H_CRITERIA + x).excavation_branch()
        return max(abs(p - resistance(y)) / pc for y, p in points)
    return deviation


def largest_curve_difference(name, reference):
    """Largest difference between the two runs' curves, as a fraction of each curve's pu."""
    def difference(runs):
        worst = 0.0
        for a, b in zip(runs[name].py_curves(), runs[reference].py_curves()):
            pu = max(a.ultimate(), b.ultimate())
            worst = max([worst] + [abs(pa - pb) / pu for (_, pa), (_, pb) in zip(a.points, b.points)])
        return worst
    return difference


CORRECTION_CASES = [
    Case("Shear at a restrained end",
         "Force equilibrium of the wall: where a deflection or slope is held, the shear just inside the wall "
         "carries the support's reaction. Fixed-tip cantilever: V = P at the tip; simply supported beam: "
         "V = −qL/2 at the support, within q h/2 for the one-sided difference; head held against rotation on "
         "springs: V = P at the head, within the share k h/2 · y0 of the head station's spring.",
         ["cantilever_head_load_ni50", "cantilever_head_load_ni400", "simply_supported_uniform_load",
          "springs_fixed_head_ni400"],
         [
             Check("shear at the fixed tip, NI 50", "kN", Near(P, tol=0.05),
                   at("cantilever_head_load_ni50", "shear", 6.0)),
             Check("shear at the fixed tip, NI 400", "kN", Near(P, tol=0.05),
                   at("cantilever_head_load_ni400", "shear", 6.0)),
             Check("shear at the pinned end", "kN", Near(simply_supported["end_shear"], tol=1.5),
                   at("simply_supported_uniform_load", "shear", 0.0)),
             Check("shear at the head held against rotation", "kN", Near(P, tol=2.5),
                   at("springs_fixed_head_ni400", "shear", 0.0)),
         ],
         corrects="the printed shear at a restrained end took the moment beyond the wall as zero"),
    Case("Rotational spring in shear and net reaction",
         "Equilibrium: below the head nothing but the wall's own shear acts, so V = P and the net reaction "
         "is zero at station 1 whatever the mesh; the couple enters the moment equilibrium of the whole wall "
         "(see Equilibrium).",
         ["cantilever_head_spring_ni60", "cantilever_head_spring_ni240"],
         [
             Check("shear at station 1, NI 60", "kN", Near(P, tol=0.5), station("cantilever_head_spring_ni60", "shear", 1)),
             Check("shear at station 1, NI 240", "kN", Near(P, tol=0.5), station("cantilever_head_spring_ni240", "shear", 1)),
             Check("net reaction at station 1, NI 60", "kN", Near(0.0, tol=0.5),
                   station("cantilever_head_spring_ni60", "reaction", 1)),
             Check("net reaction at station 1, NI 240", "kN", Near(0.0, tol=0.5),
                   station("cantilever_head_spring_ni240", "reaction", 1)),
         ],
         corrects="the couple of a rotational spring was left out of the shear and net reaction"),
    Case("Moment-stiffness curve reaching the ends of the wall",
         "A moment–EI curve constant at the wall's own EI changes nothing: the results equal those of the same "
         "wall without the curve (and the closed form P L³/3EI, P L).",
         ["cantilever_moment_stiffness_ni50", "cantilever_head_load_ni50"],
         [
             Check("head deflection", "m", Near(cantilever["head_deflection"], rel=0.001),
                   at("cantilever_moment_stiffness_ni50", "deflection", 0.0)),
             Check("largest difference of the deflection line from the wall without the curve", "m",
                   Near(0.0, tol=1e-5),
                   largest_difference("cantilever_moment_stiffness_ni50", "cantilever_head_load_ni50", "deflection")),
             Check("moment at the fixed tip", "kN·m", Near(cantilever["tip_moment"], tol=0.5),
                   at("cantilever_moment_stiffness_ni50", "moment", 6.0)),
         ],
         corrects="the end stations took the full updated EI where the wall gives them half"),
    Case("Stiff clay with free water: the criterion's curve, never of the wrong sign",
         "Hand calculation of the static stiff-clay criterion below free water (verification/soil_criteria.py): "
         "pc = min(2 ca b + γ' b x + 2.83 ca x, 11 c b), y50 = ε50 b, As from its chart against x/b; square-root "
         "branch 0.5 pc (y/y50)^½ up to As y50, softening to 6 As y50 and 18 As y50, then the residual "
         "0.5 pc (6 As)^½ − 0.411 pc − 0.75 pc As, capped by k x y. Soil resists the wall's movement, so where "
         "the residual formula goes below zero (near the excavation level, where As is small) the resistance "
         "is zero. Stiff clay c 100 kPa, ε50 0.005, k 135 000 kN/m³, water at the surface (γ' 9.19 kN/m³), "
         "b 0.6 m, no earth pressure (no active-pressure offset).",
         ["stiff_clay_free_water"],
         [Check(f"largest deviation of the curve at {x:g} m from the criterion, / pc", "", Near(0.0, tol=0.005),
                stiff_clay_deviation("stiff_clay_free_water", x)) for x in (0.01, 1.85, 3.7)],
         corrects="the softening branch of the stiff-clay curve fell below zero near the excavation level"),
    Case("Water table at the top of a layer",
         "Hand calculation, soft-clay criterion with the submerged unit weight 17 − 9.81 = 7.19 kN/m³ "
         "throughout the layer below the water table (c 30 kPa, b 0.6 m); a water table 1 cm higher must give "
         "the same curves.",
         ["water_table_at_excavation", "water_table_above_excavation"],
         pu_checks("water_table_at_excavation", lambda x: sc.soft_clay_ultimate(x, 30.0, SUBMERGED_CLAY, B)) + [
             Check("largest difference of the curves from those with the table 1 cm higher, / pu", "",
                   Near(0.0, tol=0.01),
                   largest_curve_difference("water_table_at_excavation", "water_table_above_excavation")),
         ],
         corrects="a layer whose top lay at the water table was taken as dry at its top"),
    Case("Undrained clay below the water table",
         EARTH_PRESSURE_SOURCE + " Sand (18 kN/m³, φ 30°) to 4 m over clay (17 kN/m³, c 20 kPa, undrained, "
         "Ka = 1), water table at 2 m: in the clay the total vertical stress less 2c, σv = 18·4 + 17 (z − 4), "
         "with no separate water pressure; the drained sand above is unchanged.",
         ["clay_below_water_table"],
         [
             Check("pressure at 3 m in the sand", "kPa", Near(active(30, 36.0 + 8.19) + GW, rel=0.005),
                   earth_pressure("clay_below_water_table", 3.0)),
             Check("pressure at 6 m in the clay σv − 2c", "kPa", Near(18 * 4 + 17 * 2 - 40.0, rel=0.005),
                   earth_pressure("clay_below_water_table", 6.0)),
             Check("pressure at 7 m in the clay", "kPa", Near(18 * 4 + 17 * 3 - 40.0, rel=0.005),
                   earth_pressure("clay_below_water_table", 7.0)),
         ],
         corrects="the clay's pressure started from the effective stress and lost the pore pressure above it"),
    Case("Water table in front of the wall below the excavation level",
         EARTH_PRESSURE_SOURCE + " Sand 18 kN/m³, φ 30°, 5 m free height, water table at 1 m behind the wall. "
         "Each side hydrostatic from its own table: net water pressure 9.81 [(z − 1) − (z − zwe)⁺] below the "
         "excavation level, less 9.81 (z − zwe) above it where the pit holds water; active part "
         "Ka σ'v(5 m) = 16.92 kPa below the excavation level.",
         ["pit_water_above_excavation", "pit_dewatered_below_excavation"],
         [
             Check("pit water at 3 m: pressure at 4 m", "kPa",
                   Near(active(30, 18 + 8.19 * 3) + GW * 3 - GW * 1, rel=0.005),
                   earth_pressure("pit_water_above_excavation", 4.0)),
             Check("pit water at 3 m: pressure at 6 m", "kPa", Near(active(30, 18 + 8.19 * 4) + GW * 2, rel=0.005),
                   earth_pressure("pit_water_above_excavation", 6.0)),
             Check("pit water at 3 m: pressure at 9 m", "kPa", Near(active(30, 18 + 8.19 * 4) + GW * 2, rel=0.005),
                   earth_pressure("pit_water_above_excavation", 9.0)),
             Check("pit dewatered to 7 m: pressure at 4 m", "kPa", Near(active(30, 18 + 8.19 * 3) + GW * 3, rel=0.005),
                   earth_pressure("pit_dewatered_below_excavation", 4.0)),
             Check("pit dewatered to 7 m: pressure at 6 m", "kPa", Near(active(30, 18 + 8.19 * 4) + GW * 5, rel=0.005),
                   earth_pressure("pit_dewatered_below_excavation", 6.0)),
             Check("pit dewatered to 7 m: pressure at 7 m", "kPa", Near(active(30, 18 + 8.19 * 4) + GW * 6, rel=0.005),
                   earth_pressure("pit_dewatered_below_excavation", 7.0)),
             Check("pit dewatered to 7 m: pressure at 9 m", "kPa", Near(active(30, 18 + 8.19 * 4) + GW * 6, rel=0.005),
                   earth_pressure("pit_dewatered_below_excavation", 9.0)),
         ],
         corrects="below the excavation level the net water pressure stayed at its value at the excavation level"),
    Case("Apparent-pressure trapezoid, two tieback rows",
         TRAPEZOID_SOURCE + " Rows at 1.5 m and 4.0 m: a = 1 m, c = 1.33 m, b = H − a − c.",
         ["trapezoid_two_rows_dry"],
         trapezoid_checks("trapezoid_two_rows_dry", TWO_ROWS, [0.6, 3.0, 5.4]),
         corrects="with two or more rows the plateau was 1.3 F / (H − (a + c)/3): the trapezoid carried 7 % less "
                  "than 1.3 F"),
    Case("Apparent-pressure trapezoid with a water table",
         TRAPEZOID_SOURCE + " Water 2 m behind the wall and at the excavation level in front: the trapezoid "
         "replaces the earth pressure only, F = Ka (½·18·2² + 36·4 + ½·8.19·4²) = 81.84 kN/m, and the net "
         "water pressure 9.81 (z − 2) acts on top of it, continuous across the excavation level (39.24 kPa "
         "there, then Ka σ'v(6 m) + 39.24 just below).",
         ["trapezoid_two_rows_water"],
         trapezoid_checks("trapezoid_two_rows_water", TWO_ROWS_WET, [1.0, 3.0, 5.4, 6.0], water=net_water) + [
             Check("pressure just below the excavation level, 6.15 m", "kPa",
                   Near(active(30, 36.0 + (18 - GW) * 4.0) + net_water(6.0), rel=0.005),
                   earth_pressure("trapezoid_two_rows_water", 6.15)),
         ],
         corrects="the trapezoid took the water pressure into 1.3 F and fell to zero at the excavation level, "
                  "then jumped to the full water pressure below it"),
    Case("Tieback inclined at 30°",
         "Closed form (verification/closed_forms.py): the tieback is an axial bar; a horizontal movement y "
         "stretches it by y cos θ, so its horizontal stiffness is A E cos² θ/(Lu s/Wa), and its prestress acts "
         "along it, a load −(Wa/s) F0 cos θ; y0 = (P + Qt)/(3EI/L³ + St), force per tieback (Qt − y0 St)/cos θ · "
         "s/Wa. The SI wall of the horizontal tieback above with the tieback at 30°.",
         ["tieback_inclined_si"],
         tieback_checks("tieback_inclined_si", tieback_inclined, "", "m", "kN"),
         corrects="the tieback's horizontal stiffness was A E cos θ / (Lu s/Wa), 15 % too stiff at 30°"),
    Case("Passive resistance in front of a continuous wall",
         "Hand calculation (verification/soil_criteria.py): in front of a practically continuous wall the "
         "passive wedge is two-dimensional, so the sand criterion's ultimate resistance is at most the Coulomb "
         "passive resistance b Kpc γ x (wall friction φ/2, Kpc 7.36 for φ 35°); the single-pile factor A "
         "(2.83 at the surface) may lower it at depth but never raise it. The sand of the criterion case above "
         "with sheet piles 1 m wide side by side.",
         ["continuous_wall_sand"],
         pu_checks("continuous_wall_sand", lambda x: sc.continuous_wall_ultimate(x, 35.0, 18.0, 1.0)),
         corrects="a continuous wall in sand or silt resisted with A times the Coulomb passive resistance, up to "
                  "2.83 times the two-dimensional limit"),
]

# --- equilibrium of every wall ------------------------------------------------

HERE = os.path.dirname(os.path.abspath(__file__))
# Every data file of the verification and every shipped example, but the two
# beam-columns: their axial force takes part in the lateral equilibrium of the
# bent wall (the closed forms above check them).
EQUILIBRIUM_RUNS = sorted(name[:-len(".rw5d")]
                          for folder in (os.path.join(HERE, "data"), os.path.join(HERE, "..", "examples"))
                          for name in os.listdir(folder)
                          if name.endswith(".rw5d") and not name.startswith("beam_column"))


def largest_imbalance(name):
    """The larger of the force and the moment imbalance over the run's problems."""
    return lambda runs: max(max(runs[name].imbalance(k)) for k in range(runs[name].problem_count()))


def _control(name):
    """The CONTROL record of a data file of the equilibrium runs."""
    for folder in (os.path.join(HERE, "data"), os.path.join(HERE, "..", "examples")):
        path = os.path.join(folder, name + ".rw5d")
        if os.path.isfile(path):
            with open(path, encoding="latin-1") as f:
                return [int(v) for v in f.read().splitlines()[1].split()]
    raise FileNotFoundError(name)


# The walls whose soil reaction the exported curves rebuild: those with p-y
# curves, but for the ones the plot data cannot give the parts of.
def _left_out_because(name):
    """Why the plot data cannot give the parts of a wall with p-y curves; None when they can."""
    if _control(name)[7] > 1:
        return "staged: the plot data hold the curves of one stage"
    if name == "sheet_pile_fixed_earth_shallower":
        return "does not stand: its last deflections are no solution"
    return None


_WITH_CURVES = [name for name in EQUILIBRIUM_RUNS if _control(name)[5] == 2 or _control(name)[6] > 0]
PARTS_LEFT_OUT = {name: _left_out_because(name) for name in _WITH_CURVES if _left_out_because(name)}
PARTS_RUNS = [name for name in _WITH_CURVES if name not in PARTS_LEFT_OUT]


def largest_imbalance_from_parts(name):
    return lambda runs: max(runs[name].imbalance_from_parts())


EQUILIBRIUM_CASES = [
    Case("Force and moment equilibrium of every wall",
         "Statics: the net lateral forces on the stations (applied loads, earth and water pressure, soil "
         "resistance, springs, tiebacks and supports together) sum to zero, and their moment about the tip "
         "equals the difference of the moments at the two ends (the couples of supports, rotational springs "
         "and applied moments there); each imbalance as a fraction of the sum of the magnitudes, in every "
         "problem of the run. Values are read at the four digits Korvex prints, so 1e-4 is the tolerance.",
         EQUILIBRIUM_RUNS,
         [Check(f"largest imbalance, {name}", "", Near(0.0, tol=1e-4), largest_imbalance(name))
          for name in EQUILIBRIUM_RUNS]),
    Case("Equilibrium of the wall from its parts",
         "Statics, with the soil reaction rebuilt apart from the rest (verification/soil_reaction.py): at "
         "every station, the p-y curve the engine gives it (a curve alone at its own station; interpolating "
         "curves shared in proportion over the stations between them, the end stations of each span half; "
         "at the excavation level of a generated earth pressure the curves' stiffness only), each curve read "
         "by linear interpolation at the computed deflection. The other parts are the station loads of the "
         "plot data (earth and water pressure, tiebacks and applied loads): the net reaction of the stations "
         "down to the excavation level less the soil's share there, and below it an earth pressure the data file "
         "gives point by point, spread over the stations as the engine spreads it "
         "(verification/user_earth_pressure.py). Force and moment imbalance of a run's first problem as in the "
         "case above, to 1e-4; the soil reaction 2 % off gives 6e-4 and more. A generated curve's depth is printed "
         "to two decimals: where it lies within 5 mm of the middle between two stations, both stations are "
         "tried and the better balance counts. Left out: "
         + "; ".join(f"`{name}` ({why})" for name, why in sorted(PARTS_LEFT_OUT.items())) + ".",
         PARTS_RUNS,
         [Check(f"largest imbalance, {name}", "", Near(0.0, tol=1e-4), largest_imbalance_from_parts(name))
          for name in PARTS_RUNS]),
]

# --- design checks ---------------------------------------------------------

def design_value(name, label):
    return lambda runs: runs[name].design_value(label)


def design_text(name, label):
    """What a design-check line gives after its '=' (a value that was not found reads "MORE THAN ...")."""
    return lambda runs: " ".join(runs[name]._design_line(label).split("=", 1)[1].split())


def design_verdict(name):
    return lambda runs: runs[name].design_verdict()


FACTOR = "FACTOR OF SAFETY"
FOR_UNITY = "EMBEDMENT FOR A FACTOR OF 1.00"
FOR_TARGET = "EMBEDMENT FOR A FACTOR OF 1.50"

DESIGN_SOURCE = ("Hand calculation, verification/limit_equilibrium.py (passive_factor, embedment_for): moments of the "
                 "Rankine pressures integrated by Simpson's rule, the passive resistance divided by F. {method} "
                 "The walls are those of the limit-equilibrium comparison above, with the tip at exactly the "
                 "limit-equilibrium depth D of the net-pressure design, at about 1.3 D and at 0.8 D.")


def embedment_cases(title, method, prefix, wall, anchor_depth, design_depth, longer):
    """`longer`: the embedment of the file at about 1.3 D, rounded to its 0.1 m increments."""
    height = wall["height"]
    active, passive = le.sand_pressures(**wall)
    factor = lambda embedment: le.passive_factor(active, passive, height, height + embedment, anchor_depth)
    target = le.embedment_for(1.5, active, passive, height, anchor_depth)
    return Case(title, DESIGN_SOURCE.format(method=method),
                [f"{prefix}_limit", f"{prefix}_130", f"{prefix}_short"],
                [
                    Check("factor of safety at D", "", Near(1.0, tol=0.02), design_value(f"{prefix}_limit", FACTOR)),
                    Check("embedment for a factor of 1", "m", Near(design_depth, rel=0.01),
                          design_value(f"{prefix}_limit", FOR_UNITY)),
                    Check("embedment for the target factor 1.5", "m", Near(target, rel=0.01),
                          design_value(f"{prefix}_limit", FOR_TARGET)),
                    Check(f"factor of safety at {longer} m, about 1.3 D", "", Near(factor(longer), rel=0.01),
                          design_value(f"{prefix}_130", FACTOR)),
                    Check("factor of safety at 0.8 D", "", Near(factor(0.8 * design_depth), rel=0.01),
                          design_value(f"{prefix}_short", FACTOR)),
                    Check("verdict at 0.8 D", "", Is("NOT STABLE"), design_verdict(f"{prefix}_short")),
                ])


SOFT_CLAY = {"height": 7.0, "gamma": 18.0, "cu": 30.0, "anchor_depth": 1.5, "tip": 12.0}


def soft_clay_factor():
    """Undrained clay: active gamma z - 2 cu (zero in the tension zone), passive gamma (z - H) + 2 cu."""
    h, g, c = SOFT_CLAY["height"], SOFT_CLAY["gamma"], SOFT_CLAY["cu"]
    return le.passive_factor(lambda z: max(0.0, g * z - 2 * c), lambda z: g * (z - h) + 2 * c if z > h else 0.0,
                             h, SOFT_CLAY["tip"], SOFT_CLAY["anchor_depth"], breaks=(2 * c / g,))


DESIGN_CASES = [
    embedment_cases("Cantilever sheet pile in sand: embedment by fixed earth support",
                    "Simplified fixed-earth method: moments about the point of rotation O at D / 1.2 below the "
                    "dredge line.", "design_cantilever_sand", le.CANTILEVER_WALL, None, LE_CANTILEVER["D"], 5.2),
    embedment_cases("Anchored sheet pile in sand: embedment by free earth support",
                    "Free earth support: moments about the tieback at 1.5 m.", "design_anchored_sand",
                    {k: v for k, v in le.ANCHORED_WALL.items() if k != "anchor_depth"},
                    le.ANCHORED_WALL["anchor_depth"], LE_ANCHORED["D"], 3.5),
    Case("Tied-back sheet pile in soft clay",
         "Hand calculation, verification/limit_equilibrium.py (passive_factor): undrained clay cu 30 kPa, "
         "γ 18 kN/m³, 7 m excavation, so that γH = 126 kPa exceeds 4 cu = 120 kPa and the clay below the "
         "excavation gives less than the active pressure behind the wall at every depth: free earth support about "
         "the tieback at 1.5 m gives F < 1 whatever the embedment, and no embedment reaches a factor of 1. "
         "With 5 m of embedment the p-y iteration closes, but the toe moves as far as the top of the wall: "
         "the wall translates bodily, which the mobilised-resistance check flags.",
         ["design_soft_clay_anchored"],
         [
             Check("factor of safety with 5 m embedment", "", Near(soft_clay_factor(), rel=0.01),
                   design_value("design_soft_clay_anchored", FACTOR)),
             Check("embedment for a factor of 1 (searched to 10 H)", "", Is("MORE THAN 70.000 M"),
                   design_text("design_soft_clay_anchored", FOR_UNITY)),
             Check("p-y solution", "", Is("closed"), run_state("design_soft_clay_anchored")),
             Check("toe movement: more than half the largest deflection", "", Is("FLAGGED"),
                   lambda runs: runs["design_soft_clay_anchored"].design_word("TOE DEFLECTION / LARGEST DEFLECTION")),
             Check("verdict", "", Is("NOT STABLE"), design_verdict("design_soft_clay_anchored")),
         ]),
    Case("Bending utilisation of the wall",
         "Hand calculation: the cantilever under a head load of the beam cases, M = P L = 600 kN·m at the fixed "
         "tip, with a section modulus Z = 0.002 m³ and a yield strength fy = 355 MPa "
         "(design_section_cantilever.design): M / (Z fy) = 600 / 710 = 0.845.",
         ["design_section_cantilever"],
         [
             Check("largest moment", "kN·m", Near(P * CANTILEVER["L"], rel=0.001),
                   design_value("design_section_cantilever", "LARGEST MOMENT")),
             Check("M / (Z fy)", "", Near(P * CANTILEVER["L"] / (0.002 * 355000.0), tol=0.0015),
                   design_value("design_section_cantilever", "UTILISATION M / MY")),
         ]),
    Case("Tieback force against its capacity",
         "Closed form of the cantilever with a tieback at its head (see the beam cases), force per tieback against "
         "a capacity of 200 kN (design_anchor_tieback.design).",
         ["design_anchor_tieback"],
         [
             Check("force / capacity, row 1", "", Near(abs(tieback_si["force_per_tieback"]) / 200.0, tol=0.006),
                   lambda runs: runs["design_anchor_tieback"].anchor_utilisation(1)),
         ]),
]

# Sections of the verification document, in order: heading, introduction, cases.
GROUPS = [
    ("Beams", "The finite-difference solution of the wall as a beam, against closed forms.", BEAM_CASES),
    ("Earth pressure", "The generated active earth pressure and water pressure, against hand calculations.",
     EARTH_PRESSURE_CASES),
    ("Soil-resistance (p-y) curves", "Generated curves against the criteria's formulas, at the curve depths of "
     "one layer (3 m free height; curves 0.01 m below the excavation level, at the quarter points and 0.01 m above "
     "the layer's end, here cut at the wall tip plus two increments).", PY_CASES),
    ("Sheet piles against limit equilibrium", "Walls of the kind worked in the standard foundation-engineering "
     "textbooks, analysed with generated earth pressure and generated p-y curves, against the classical "
     "limit-equilibrium design.", SHEET_PILE_CASES),
    ("Design checks", "The design checks of the report (factor of safety on the passive resistance, embedments, "
     "section and tieback utilisation) against hand calculations. The design data of a case, when it has any, are "
     "in `verification/data/NAME.design` beside its data file.", DESIGN_CASES),
    ("Corrected faults of the method", "Places where the method's formulas, followed to the letter, give plainly "
     "wrong numbers; each case holds the sound result.", CORRECTION_CASES),
    ("Equilibrium", "Every analysed wall, the shipped examples included, against statics.", EQUILIBRIUM_CASES),
]
