"""The verification cases: each names its data files (verification/data), the
source of its expected values and the quantities compared.

Units are kN and m throughout. Tolerances cover the discretisation error
that the case's mesh leaves and the digits in which the engine prints its
results (four significant digits for the wall's response, three for earth
pressures and generated p-y curves, whence the 0.5 % on those).
"""

import closed_forms as cf
import limit_equilibrium as le
import soil_criteria as sc
import method_comparison
from checks import Between, Case, Check, Is, Near
from method_comparison import LE_ANCHORED, LE_CANTILEVER


# --- reading the runs ---------------------------------------------------

def at(name, quantity, depth):
    return lambda runs: runs[name].wall(quantity).at_depth(depth)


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
tieback_english = cf.cantilever_head_tieback(P=10000.0, L=240.0, EI=5.336e9, area=1.0, modulus=29e6,
                                             free_length=360.0, spacing=96.0, width=12.0, prestress=20000.0)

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
    Case("Tieback at the head of a cantilever",
         "Closed form: the horizontal tieback is a spring St = A E/(Lu s/Wa) and its prestress a load "
         "Qt = −(Wa/s) F0 at the head, so y0 = (P + Qt)/(3EI/L³ + St), horizontal force Qt − y0 St per width Wa "
         "and (Qt − y0 St) s/Wa per tieback. SI: A 500 mm², E 2·10⁸ kPa, Lu 10 m, s 2.5 m, F0 50 kN; English "
         "units (lengths of the tieback in feet): A 1 in², E 29·10⁶ psi, Lu 30 ft, s 8 ft, Wa 12 in, "
         "F0 20 000 lb, on a 20 ft cantilever with 10 000 lb at the head.",
         ["tieback_spring_si", "tieback_spring_english"],
         [
             Check("head deflection, SI", "m", Near(tieback_si["head_deflection"], rel=0.002),
                   at("tieback_spring_si", "deflection", 0.0)),
             Check("horizontal force per width, SI", "kN", Near(tieback_si["horizontal_force"], rel=0.002),
                   lambda runs: runs["tieback_spring_si"].tieback_horizontal_force(1)),
             Check("force per tieback, SI", "kN", Near(tieback_si["force_per_tieback"], rel=0.002),
                   lambda runs: runs["tieback_spring_si"].tieback_force(1)),
             Check("head deflection, English units", "in", Near(tieback_english["head_deflection"], rel=0.002),
                   at("tieback_spring_english", "deflection", 0.0)),
             Check("horizontal force per width, English units", "lb", Near(tieback_english["horizontal_force"], rel=0.002),
                   lambda runs: runs["tieback_spring_english"].tieback_horizontal_force(1)),
             Check("force per tieback, English units", "lb", Near(tieback_english["force_per_tieback"], rel=0.002),
                   lambda runs: runs["tieback_spring_english"].tieback_force(1)),
         ]),
]


# --- earth pressure ---------------------------------------------------------

GW = 9.81          # unit weight of water, kN/m3
GW_INCH = 0.036    # unit weight of water, lb/in3


def active(phi, effective_stress):
    return sc.rankine_ka(phi) * effective_stress


EARTH_PRESSURE_SOURCE = ("Hand calculation with Rankine's coefficient: pressure = Ka σ'v "
                         "+ water pressure, γw = 9.81 kN/m³.")

EARTH_PRESSURE_CASES = [
    Case("Rankine coefficients and the active resultant",
         "Rankine: Ka = tan²(45° − φ/2), Kp = tan²(45° + φ/2); sloping backfill "
         "Ka = cos β (cos β − √(cos²β − cos²φ))/(cos β + √(cos²β − cos²φ)); resultant ½ Ka γ H² and "
         "pressure Ka γ H at the excavation level, 18 kN/m³ sand with φ 30° over 6 m.",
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
             Check("Ka = Kp, clay (φ 0)", "", Near(1.0, tol=0.0005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_coefficients(3)[0]),
             Check("Ka, φ 30°, backfill sloping at 15°", "", Near(sc.rankine_ka_sloped(30, 15), tol=0.0005),
                   lambda runs: runs["rankine_sloped_backfill"].earth_pressure_coefficients(1)[0]),
             Check("active resultant ½KaγH², layer table", "kN/m", Near(0.5 * active(30, 18 * 6.0) * 6.0, tol=0.01),
                   lambda runs: runs["rankine_level_backfill"].layer_resultants(1)["PA2"]),
             Check("active resultant, integral of the distribution", "kN/m",
                   Near(0.5 * active(30, 18 * 6.0) * 6.0, rel=0.005),
                   lambda runs: runs["rankine_level_backfill"].earth_pressure_resultant(0.0, 6.0)),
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
]


# --- p-y criteria ------------------------------------------------------------

B = 0.6          # pile width WP, m; piles at 2.4 m (WA), so no group reduction
H_CRITERIA = 3.0
CURVE_DEPTHS = (0.01, 2.35, 4.7, 7.05, 9.39)   # below the excavation: layer top + 0.01 m, quarters, cut at the tip


def pu_checks(name, resistance):
    return [Check(f"ultimate resistance at {x} m below the excavation", "kN/m", Near(resistance(x), rel=0.005),
                  ultimate_resistance(name, H_CRITERIA + x))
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
]


# --- textbook walls against limit equilibrium -------------------------------

LE_SOURCE = ("Hand calculation, verification/limit_equilibrium.py: {method}, Rankine coefficients, full "
             "passive resistance (factor of safety 1). The p-y moment is expected below the "
             "limit-equilibrium moment (see the comparison below the table).")

SHEET_PILE_CASES = [
    Case("Cantilever sheet pile in sand against limit equilibrium",
         LE_SOURCE.format(method="simplified method for a cantilever wall in sand (rotation about a point "
                                 "O at D0 below the dredge line, embedment 1.2 D0)"),
         ["sheet_pile_cantilever_sand"],
         [
             Check("Ka of the sand", "", Near(LE_CANTILEVER["Ka"], tol=0.0005),
                   lambda runs: runs["sheet_pile_cantilever_sand"].earth_pressure_coefficients(1)[0]),
             Check("Kp of the sand", "", Near(LE_CANTILEVER["Kp"], tol=0.005),
                   lambda runs: runs["sheet_pile_cantilever_sand"].earth_pressure_coefficients(1)[1]),
             Check("active resultant above the excavation", "kN/m", Near(LE_CANTILEVER["active_resultant"], rel=0.005),
                   lambda runs: runs["sheet_pile_cantilever_sand"].earth_pressure_resultant(0.0, 4.0)),
             Check("solution with 4.1 m embedment", "", Is("closed"), run_state("sheet_pile_cantilever_sand")),
             Check("largest moment: 50 % to 100 % of limit equilibrium", "kN·m/m",
                   Between(0.5 * LE_CANTILEVER["max_moment"], LE_CANTILEVER["max_moment"]),
                   largest_moment("sheet_pile_cantilever_sand")),
             Check("depth of the largest moment (zero shear)", "m", Near(LE_CANTILEVER["max_moment_depth"], tol=1.0),
                   largest_moment_depth("sheet_pile_cantilever_sand")),
         ]),
    Case("Anchored sheet pile in sand against limit equilibrium",
         LE_SOURCE.format(method="free-earth-support method (embedment from moment equilibrium about the "
                                 "anchor, anchor force from horizontal equilibrium)"),
         ["sheet_pile_anchored_sand"],
         [
             Check("solution with 3.6 m embedment", "", Is("closed"), run_state("sheet_pile_anchored_sand")),
             Check("largest moment: 50 % to 100 % of limit equilibrium", "kN·m/m",
                   Between(0.5 * LE_ANCHORED["max_moment"], LE_ANCHORED["max_moment"]),
                   largest_moment("sheet_pile_anchored_sand")),
             Check("depth of the largest moment (zero shear)", "m", Near(LE_ANCHORED["max_moment_depth"], tol=1.0),
                   largest_moment_depth("sheet_pile_anchored_sand")),
             Check("anchor force: 70 % to 130 % of limit equilibrium", "kN/m",
                   Between(0.7 * LE_ANCHORED["anchor_force"], 1.3 * LE_ANCHORED["anchor_force"]),
                   lambda runs: abs(runs["sheet_pile_anchored_sand"].tieback_horizontal_force(1))),
         ],
         appendix=method_comparison.markdown),
]


# --- faults of the method's formulas, each with its sound result ---------------

SUBMERGED_CLAY = 17.0 - GW


def wrong_sign_points(name):
    """Points of the generated curves whose resistance pushes the wall the way it moves."""
    def count(runs):
        return sum(1 for curve in runs[name].py_curves()
                   for _, p in curve.excavation_branch() + curve.backfill_branch() if p < 0)
    return count


def largest_wrong_sign(name):
    def largest(runs):
        return max([-p for curve in runs[name].py_curves()
                    for _, p in curve.excavation_branch() + curve.backfill_branch() if p < 0] or [0.0])
    return largest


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
         "is zero at station 1 whatever the mesh; at the head station the load's jump from 0 to P lies "
         "within the station, so its central difference lies between P/2 and P.",
         ["cantilever_head_spring_ni60", "cantilever_head_spring_ni240"],
         [
             Check("shear at station 1, NI 60", "kN", Near(P, tol=0.5), station("cantilever_head_spring_ni60", "shear", 1)),
             Check("shear at station 1, NI 240", "kN", Near(P, tol=0.5), station("cantilever_head_spring_ni240", "shear", 1)),
             Check("net reaction at station 1, NI 60", "kN", Near(0.0, tol=0.5),
                   station("cantilever_head_spring_ni60", "reaction", 1)),
             Check("net reaction at station 1, NI 240", "kN", Near(0.0, tol=0.5),
                   station("cantilever_head_spring_ni240", "reaction", 1)),
             Check("shear at the head, NI 60", "kN", Between(P / 2 - 0.5, P + 0.5),
                   station("cantilever_head_spring_ni60", "shear", 0)),
             Check("shear at the head, NI 240", "kN", Between(P / 2 - 0.5, P + 0.5),
                   station("cantilever_head_spring_ni240", "shear", 0)),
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
    Case("Stiff clay with free water: resistance never of the wrong sign",
         "Physics: soil resists the wall's movement; a p-y curve never pushes the wall the way it already "
         "moves. Stiff clay c 100 kPa, ε50 0.005, k 135 000 kN/m³, water at the surface, b 0.6 m, no "
         "earth pressure (no active-pressure offset), 100 kN at the head.",
         ["stiff_clay_free_water"],
         [
             Check("curve points with resistance of the wrong sign", "", Near(0, tol=0),
                   wrong_sign_points("stiff_clay_free_water")),
             Check("largest resistance of the wrong sign", "kN/m", Near(0.0, tol=0.0),
                   largest_wrong_sign("stiff_clay_free_water")),
             Check("head deflection, in the direction of the head load", "m", Between(0.0, 1.0),
                   at("stiff_clay_free_water", "deflection", 0.0)),
         ],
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
                 "limit-equilibrium depth D of the net-pressure design, at 1.3 D and at 0.8 D.")


def embedment_cases(title, method, prefix, wall, anchor_depth, design_depth):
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
                    Check("factor of safety at 1.3 D", "", Near(factor(1.3 * design_depth), rel=0.01),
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
                    "dredge line.", "design_cantilever_sand", le.CANTILEVER_WALL, None, LE_CANTILEVER["D"]),
    embedment_cases("Anchored sheet pile in sand: embedment by free earth support",
                    "Free earth support: moments about the tieback at 1.5 m.", "design_anchored_sand",
                    {k: v for k, v in le.ANCHORED_WALL.items() if k != "anchor_depth"},
                    le.ANCHORED_WALL["anchor_depth"], LE_ANCHORED["D"]),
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
             Check("toe deflection / largest deflection", "", Between(0.5, 1.0),
                   design_value("design_soft_clay_anchored", "TOE DEFLECTION / LARGEST DEFLECTION")),
             Check("toe movement", "", Is("FLAGGED"),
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
]
