"""Soil-structure interaction with p-y curves against limit equilibrium: the
figures of the two sheet piles side by side, and why they differ."""

import limit_equilibrium as le

LE_CANTILEVER = le.cantilever(**le.CANTILEVER_WALL)
LE_ANCHORED = le.anchored_free_earth(**le.ANCHORED_WALL)

EXPLANATION = """\
The two methods answer different questions. Limit equilibrium finds the
embedment at which the wall is just about to fail, with the full Rankine
passive resistance (no wall friction) mobilised down to the point of zero
shear, and takes the moment of that state. The p-y analysis with the
generated curves takes the wall as built (here with the embedment the design
methods ask for, 1.2 D0 and about 1.3 times the free-earth depth) and lets
each depth resist in proportion to how far the wall moves there, up to the
sand criterion's ultimate resistance. For a continuous wall that resistance
is the Coulomb passive pressure with a wall friction of φ/2, about 1.8 times
the Rankine passive pressure. In the anchored wall the extra embedment also
restrains the toe (a partly fixed earth support) and the elastic tieback lets
the wall move toward the excavation, so both the span moment and the anchor
force are below the free-earth-support values. The same walls with curves
that carry the Rankine limits reproduce the limit-equilibrium figures (the
cases above); this table shows how far the generated curves lead from them.
"""


def _largest_moment(run):
    value, depth = run.wall("moment").largest()
    return abs(value), depth


def markdown(runs):
    cantilever = runs["sheet_pile_cantilever_sand"]
    anchored = runs["sheet_pile_anchored_sand"]
    mc, zc = _largest_moment(cantilever)
    ma, za = _largest_moment(anchored)
    anchor = abs(anchored.tieback_horizontal_force(1))
    embed_c = cantilever.wall_length() - le.CANTILEVER_WALL["height"]
    embed_a = anchored.wall_length() - le.ANCHORED_WALL["height"]
    rows = [
        ("Cantilever, 4 m of sand φ 32°", "embedment (m)", f"{LE_CANTILEVER['D']:.2f} (1.2 D0)", f"{embed_c:.2f}", ""),
        ("", "largest moment (kN·m/m)", f"{LE_CANTILEVER['max_moment']:.1f}", f"{mc:.1f}",
         f"{mc / LE_CANTILEVER['max_moment']:.0%}"),
        ("", "its depth (m)", f"{LE_CANTILEVER['max_moment_depth']:.2f}", f"{zc:.2f}", ""),
        ("Anchored, 8 m of sand φ 32°, anchor at 1.5 m", "embedment (m)", f"{LE_ANCHORED['D']:.2f}", f"{embed_a:.2f}", ""),
        ("", "largest moment (kN·m/m)", f"{LE_ANCHORED['max_moment']:.1f}", f"{ma:.1f}",
         f"{ma / LE_ANCHORED['max_moment']:.0%}"),
        ("", "its depth (m)", f"{LE_ANCHORED['max_moment_depth']:.2f}", f"{za:.2f}", ""),
        ("", "anchor force (kN/m)", f"{LE_ANCHORED['anchor_force']:.1f}", f"{anchor:.1f}",
         f"{anchor / LE_ANCHORED['anchor_force']:.0%}"),
    ]
    lines = ["#### p-y analysis against limit equilibrium", "",
             "| Wall | Quantity | Limit equilibrium | p-y analysis | p-y / LE |", "|---|---|---:|---:|---:|"]
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    return "\n".join(lines) + "\n\n" + EXPLANATION
