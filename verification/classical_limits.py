#!/usr/bin/env python3
"""The two sheet piles of limit_equilibrium.py with soil-resistance curves that
carry the classical limits, so that the p-y analysis must reproduce the
limit-equilibrium figures.

The generated earth pressure loads the wall with Rankine's active pressure,
Ka gamma z above the dredge line and Ka gamma H below it. Each station below
the dredge line gets a rigid-plastic curve with a small elastic range: moving
toward the excavation, at d below the dredge line, it resists with
(Kp - Ka) gamma d, so that together with the load the wall sees the net
pressure of the limit-equilibrium methods, Ka gamma H - (Kp - Ka) gamma d;
moving toward the backfill it resists with (Kp - Ka) gamma (H + d), so that
the net pressure is the passive pressure behind the wall less the active
pressure in front of it. Once the wall has moved the elastic range, the
resistance is the full limit value, as limit equilibrium assumes.

Run it to write the data files verification/data/sheet_pile_*_classical.rw5d:
    python3 verification/classical_limits.py
"""

import os

import limit_equilibrium as le
from soil_criteria import rankine_ka, rankine_kp

ELASTIC_RANGE = 0.03   # m: the wall moves this far before a depth resists fully
FAR = 1.0              # m: the last point of each curve, far beyond any deflection
DX = 0.1               # m, increment length of both walls

# The cantilever keeps its 1.2 D0 embedment of 4.1 m: its largest moment
# depends only on the net pressures above the point of zero shear, which lies
# well above the embedment's lower part. The anchored wall gets the
# free-earth-support embedment rounded up to the next station.
CANTILEVER = dict(le.CANTILEVER_WALL, embedment=4.1, ei=50000.0,
                  title="Cantilever sheet pile, 4 m of dry sand phi 32, 4.1 m embedment, "
                        "rigid-plastic curves of the Rankine limits")
ANCHORED = dict(le.ANCHORED_WALL, ei=100000.0,
                title="Anchored sheet pile, 8 m of dry sand phi 32, tieback row at 1.5 m, free-earth-support "
                      "embedment, rigid-plastic curves of the Rankine limits")


def anchored_embedment():
    d = le.anchored_free_earth(**le.ANCHORED_WALL)["D"]
    return DX * int(d / DX + 0.999999)


def curve(depth_below_dredge, height, gamma, phi_deg):
    """Points (y, p) of one station, p with the sign of a load on the wall."""
    ka, kp = rankine_ka(phi_deg), rankine_kp(phi_deg)
    d = depth_below_dredge
    toward_excavation = gamma * (ka * (height + d) - kp * d)
    toward_backfill = gamma * (kp * (height + d) - ka * d)
    return [(-FAR, toward_backfill), (-ELASTIC_RANGE, toward_backfill),
            (ELASTIC_RANGE, toward_excavation), (FAR, toward_excavation)]


def data_file(wall, embedment, tieback=None):
    h, gamma, phi = wall["height"], wall["gamma"], wall["phi_deg"]
    ni = round((h + embedment) / DX)
    first = round(h / DX)
    stations = range(first, ni + 1)
    lines = [wall["title"],
             f"2 0\t1\t0\t2\t0 {len(stations)} 1 0 {1 if tieback else 0}",
             f"{ni} {DX}\t1\t1E-6\t{h:g}\t1",
             f"0\t{ni}\t1\t{wall['ei']:g}",
             "0", "0"]
    if tieback:
        lines.append(tieback)
    lines += [f"{h:g}\t1\t1\t30\t30\t1\t1\t0", "0\t0\t0\t0\t0\t0", "0", "1",
              "4 30 ", f"{gamma:g} 0.0  {phi:g} 0.0  24400 0 ", f"{gamma:g} 0.0  {phi:g} 0.0  24400 0 "]
    for station in stations:
        points = curve(station * DX - h, h, gamma, phi)
        lines.append(f"{station}\t{len(points)}\t1\t1")
        lines += [f"{y:g}\t{p:.6g}" for y, p in points]
    lines.append("0")
    return "\r\n".join(lines) + "\r\n"


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
    files = {
        "sheet_pile_cantilever_classical.rw5d": data_file(CANTILEVER, CANTILEVER["embedment"]),
        "sheet_pile_anchored_classical.rw5d": data_file(ANCHORED, anchored_embedment(),
                                                        tieback=f"{ANCHORED['anchor_depth']:g}\t0.001\t2E8\t8\t0\t2\t0"),
    }
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(text)
        print("written", name)


if __name__ == "__main__":
    main()
