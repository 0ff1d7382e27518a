"""Mesh convergence of the finite-difference solution.

The long beam on elastic springs (free head, 100 kN, λ = π/4 per m) is
analysed with 50, 100, 200 and 400 increments over its 20 m. The deflection at
2 m, where the exact deflection is zero, is the discretisation error itself
and is printed to four significant digits however small it gets, so its
ratio from one mesh to the next shows the order of the method: a
second-order difference scheme divides the error by 4 when h is halved.
The head deflection and the moment at 2 m show the same fall until, at 400
increments, their errors near the last printed digit.
"""

import math

from cases import SPRING_BEAM

LENGTH = 20.0
MESHES = (50, 100, 200, 400)
ZERO_DEPTH = 2.0                 # lambda x = pi/2: the exact deflection is zero
ORDER_RANGE = (1.9, 2.1)         # observed order accepted as second order


def file_name(ni):
    return f"springs_free_head_ni{ni}"


def measure(runs):
    """One row per mesh: NI, h, deflection at 2 m, head deflection error, moment error at 2 m."""
    exact_head = SPRING_BEAM.free_head(0.0)[0]
    exact_moment = SPRING_BEAM.free_head(ZERO_DEPTH)[1]
    rows = []
    for ni in MESHES:
        run = runs[file_name(ni)]
        rows.append({
            "ni": ni,
            "h": LENGTH / ni,
            "zero_error": run.wall("deflection").at_depth(ZERO_DEPTH),
            "head_error": run.wall("deflection").at_depth(0.0) - exact_head,
            "moment_error": run.wall("moment").at_depth(ZERO_DEPTH) - exact_moment,
        })
    for coarse, fine in zip(rows, rows[1:]):
        fine["order"] = math.log2(coarse["zero_error"] / fine["zero_error"])
    return rows


def passes(rows):
    return all(ORDER_RANGE[0] <= r["order"] <= ORDER_RANGE[1] for r in rows[1:])


def markdown(rows):
    exact_head = SPRING_BEAM.free_head(0.0)[0]
    exact_moment = SPRING_BEAM.free_head(ZERO_DEPTH)[1]
    lines = [
        "| NI | h (m) | y at 2 m (exact 0), m | observed order | head deflection error | "
        "moment error at 2 m |",
        "|---:|---:|---:|---:|---:|---:|",
    ]
    for r in rows:
        order = f"{r['order']:.3f}" if "order" in r else ""
        lines.append(f"| {r['ni']} | {r['h']:.3f} | {r['zero_error']:.4e} | {order} | "
                     f"{r['head_error'] / exact_head:+.3%} | {r['moment_error'] / exact_moment:+.3%} |")
    return "\n".join(lines)
