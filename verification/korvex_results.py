"""What one `korvex run` left behind: the report and the graphs' curves.

scripts/verify.sh analyses every data file in a scratch folder and exports its
graphs with `korvex results --csv`; this module reads both back. Values come
as the engine prints them: four significant digits for the wall's response,
three for the earth pressure and the generated p-y curves.
"""

import csv
import itertools
import math
import os
import re

import user_earth_pressure
from soil_reaction import SoilReaction, StationCurve


def nearest_station(depth, dx):
    """The station nearest a depth, halves away from zero as the engine rounds."""
    return int(math.copysign(math.floor(abs(depth / dx) + 0.5), depth))


class MissingResult(Exception):
    """A value the verification needs is not in the run's output."""


def _floats(cells):
    return [float(c) for c in cells]


class WallCurve:
    """One response along the wall: a value per station, stations 0 to NI + 1."""

    def __init__(self, rows):
        self.values = [r[0] for r in rows]
        self.depths = [r[1] for r in rows]

    def station(self, i):
        return self.values[i]

    def at_depth(self, depth):
        """Value at the station whose depth is `depth`."""
        best = min(range(len(self.depths)), key=lambda i: abs(self.depths[i] - depth))
        if abs(self.depths[best] - depth) > 1e-3 * max(1.0, abs(depth)):
            raise MissingResult(f"no station at depth {depth}")
        return self.values[best]

    def largest(self, last_station=None):
        """(value, depth) of the largest magnitude over stations 0..last_station."""
        end = len(self.values) - 1 if last_station is None else last_station + 1
        i = max(range(end), key=lambda k: abs(self.values[k]))
        return self.values[i], self.depths[i]


class PyCurve:
    """A generated p-y curve: 33 points (y, p), backfill branch (y < 0) first."""

    def __init__(self, depth, points):
        self.depth = depth
        self.points = points

    def excavation_branch(self):
        """Points with y >= 0 as (y, resistance), resistance positive when it
        opposes the deflection (the file stores it with the sign of a load)."""
        return [(y, -p) for y, p in self.points if y >= 0]

    def backfill_branch(self):
        return [(-y, p) for y, p in self.points if y <= 0]

    def ultimate(self):
        """Largest resistance of the excavation-side branch."""
        return max(p for _, p in self.excavation_branch())


class RunOutput:
    """The report and exported graphs of one analysed data file."""

    WALL_GRAPHS = {
        "deflection": "deflection_vs_depth.csv",
        "moment": "moment_vs_depth.csv",
        "shear": "shear_vs_depth.csv",
        "reaction": "net_reaction_vs_depth.csv",
    }

    def __init__(self, folder, name):
        self.name = name
        self.data_path = os.path.join(folder, name + ".rw5d")
        self.report_path = os.path.join(folder, name + ".rw5o")
        self.graph_folder = os.path.join(folder, name)
        if not os.path.isfile(self.report_path):
            raise MissingResult(f"{name}: the engine wrote no report")
        with open(self.report_path, encoding="latin-1") as f:
            self.report = f.read().splitlines()
        self._wall = {}

    # --- graphs --------------------------------------------------------

    def _csv_rows(self, file_name):
        path = os.path.join(self.graph_folder, file_name)
        if not os.path.isfile(path):
            raise MissingResult(f"{self.name}: no graph {file_name}")
        with open(path, newline="") as f:
            rows = list(csv.reader(f))
        return rows[0], [r for r in rows[1:] if r]

    def wall(self, quantity, problem=0):
        """One response of the wall; of a problem (stage, or the long-term problem) after the first."""
        if (quantity, problem) not in self._wall:
            _, rows = self._csv_rows(self.WALL_GRAPHS[quantity])
            columns = slice(2 * problem, 2 * problem + 2)
            self._wall[quantity, problem] = WallCurve([_floats(r[columns]) for r in rows])
        return self._wall[quantity, problem]

    def _record(self, line):
        """Fields of a line of the data file (the second is CONTROL, the third WALL)."""
        with open(self.data_path, encoding="latin-1") as f:
            return f.read().splitlines()[line].split()

    def wall_length(self):
        """Number of increments times their length, as the data file's WALL record holds them."""
        wall = self._record(2)
        return int(wall[0]) * float(wall[1])

    def user_earth_pressure_loads(self):
        """{station: load} of the earth pressure the data file gives point by
        point (none when it is generated or absent)."""
        control, wall = self._record(1), self._record(2)
        if int(control[4]) != 1:
            return {}
        with open(self.data_path, encoding="latin-1") as f:
            lines = f.read().splitlines()
        first = self.py_curves()[0]
        step = self.wall("deflection").depths[1] - self.wall("deflection").depths[0]
        header = [str(nearest_station(first.depth, step)), str(len(first.points))]
        first_line = next(k for k, line in enumerate(lines) if k > 2 and line.split()[:2] == header)
        return user_earth_pressure.station_loads(user_earth_pressure.distribution(lines, first_line), float(wall[1]))

    def problem_count(self):
        """Problems of the run: the stages, or the short-term and long-term problems."""
        header, _ = self._csv_rows(self.WALL_GRAPHS["reaction"])
        return sum(1 for title in header if " - Depth (" in title)

    def imbalance(self, problem=0):
        """Force and moment equilibrium of the wall: the sum of the net lateral
        forces on its stations (loads, earth and water pressure, soil
        resistance, springs, tiebacks and supports together), and their moment
        about the tip less the couples at the two ends (the moments there), each
        as a fraction of the sum of magnitudes."""
        reaction = self.wall("reaction", problem)
        return self._balance(reaction.values, reaction.depths, problem)

    def _balance(self, forces, depths, problem=0):
        """(Force, moment) imbalance of lateral forces at depths, the moment
        about the tip less the couples at the two ends."""
        tip = self.wall("reaction", problem).depths[-1]  # the graphs hold the stations from the head to the tip
        moment = self.wall("moment", problem)
        moments = [force * (tip - depth) for force, depth in zip(forces, depths)]
        couples = (moment.values[-1] - moment.values[0]) * self._moment_scale()
        return (abs(sum(forces)) / sum(abs(f) for f in forces),
                abs(sum(moments) - couples) / (sum(abs(m) for m in moments) + abs(couples)))

    def soil_reactions(self):
        """The soil's force on each station (station: force, in the reaction
        graph's units), rebuilt from the exported p-y curves at the computed
        deflections, for every station layout the curves' depths allow.

        A generated curve's depth is printed to two decimals: where it lies
        within 5 mm of the middle between two stations, either may be its own,
        and each is tried."""
        control, wall = self._record(1), self._record(2)
        generated_earth_pressure = int(control[4]) in (2, 3)
        generated_curves, user_count = int(control[5]) == 2, int(control[6])
        ni, dx, free_height = int(wall[0]), float(wall[1]), float(wall[4])
        deflection = self.wall("deflection")
        step = deflection.depths[1] - deflection.depths[0]  # dx in the graphs' depth unit
        choices = []
        for k, curve in enumerate(self.py_curves()):
            generated = generated_curves and k >= user_count
            station = nearest_station(curve.depth, step)
            stations = [station]
            if generated and abs(abs(curve.depth / step) % 1.0 - 0.5) * step <= 0.005:
                stations = [math.floor(curve.depth / step), math.ceil(curve.depth / step)]
            interpolates = generated or (not generated_curves and station * dx >= free_height - 1e-6 * dx)
            points = [(y, p * dx) for y, p in curve.points]
            choices.append([StationCurve(i, points, interpolates) for i in stations])
        excavation = nearest_station(free_height, dx) if generated_earth_pressure else -1
        for curves in itertools.product(*choices):
            yield SoilReaction(curves, deflection.values, ni, excavation).forces

    def imbalance_from_parts(self):
        """Force and moment equilibrium of the wall from its parts: the soil
        reaction rebuilt from the curves, and the station loads (earth and water
        pressure, tiebacks, applied loads) of the plot data: the net reaction of
        the stations down to the excavation level less the soil's share there.
        Below that level the rebuilt soil reaction stands alone. Each imbalance
        as a fraction of the sum of magnitudes, as imbalance() gives it; of the
        station layouts the curves allow, the one that balances best."""
        return min((self._imbalance_with(soil) for soil in self.soil_reactions()), key=max)

    def _imbalance_with(self, soil):
        wall = self._record(2)
        excavation = nearest_station(float(wall[4]), float(wall[1]))
        reaction = self.wall("reaction")
        below = self.user_earth_pressure_loads()
        loads = [value - soil.get(i, 0.0) if i <= excavation else below.get(i, 0.0)
                 for i, value in enumerate(reaction.values)]
        return self._balance(loads + list(soil.values()), reaction.depths + [reaction.depths[i] for i in soil])

    def _moment_scale(self):
        """Moment graph unit in units of the reaction graph's force times its depth:
        in-kips against lbs-ft in English units, kN-m alike in SI."""
        header, _ = self._csv_rows(self.WALL_GRAPHS["moment"])
        return 1000.0 / 12.0 if "(in-kips)" in header[0] else 1.0

    def station_loads(self, top, bottom):
        """Sum of the net lateral forces on the stations from depth top to depth
        bottom, the end stations taken half (the trapezoidal rule of the loads
        on the wall). On a wall without soil resistance they are the loads."""
        reaction = self.wall("reaction")
        total = 0.0
        for depth, value in zip(reaction.depths, reaction.values):
            if top - 1e-9 <= depth <= bottom + 1e-9:
                end = abs(depth - top) < 1e-9 or abs(depth - bottom) < 1e-9
                total += value / 2 if end else value
        return total

    def earth_pressure(self):
        """Generated earth-pressure distribution as (depth, load per unit length)."""
        _, rows = self._csv_rows("earth_pressure_distribution.csv")
        return [(float(r[1]), float(r[0])) for r in rows]

    def earth_pressure_at(self, depth):
        for z, p in self.earth_pressure():
            if abs(z - depth) < 1e-6 * max(1.0, depth):
                return p
        raise MissingResult(f"{self.name}: no earth-pressure point at depth {depth}")

    def surcharge_pressure_at(self, depth):
        """The part of the generated distribution that comes from surcharge loads."""
        _, rows = self._csv_rows("earth_pressure_combined.csv")
        for r in rows:
            if abs(float(r[5]) - depth) < 1e-6 * max(1.0, depth):
                return float(r[4])
        raise MissingResult(f"{self.name}: no surcharge pressure at depth {depth}")

    def earth_pressure_resultant(self, top, bottom):
        """Trapezoidal integral of the distribution from top to bottom."""
        pts = [(z, p) for z, p in self.earth_pressure() if top - 1e-9 <= z <= bottom + 1e-9]
        return sum(0.5 * (p0 + p1) * (z1 - z0) for (z0, p0), (z1, p1) in zip(pts, pts[1:]))

    def py_curves(self):
        header, rows = self._csv_rows("p_y_curves.csv")
        curves = []
        for k in range(0, len(header), 2):
            depth = float(re.search(r"Depth ([-0-9.Ee+]+)", header[k]).group(1))
            points = [(float(r[k]), float(r[k + 1])) for r in rows if len(r) > k + 1 and r[k] != ""]
            curves.append(PyCurve(depth, points))
        return curves

    # --- report --------------------------------------------------------

    def iterations(self):
        for line in self.report:
            if line.startswith("     RESULTS -- ITERATION"):
                return int(line[25:])
        raise MissingResult(f"{self.name}: no results in the report")

    def warnings(self):
        return [line.strip() for line in self.report if line.startswith("     *****")]

    def _table_after(self, banner, width):
        """Rows of numbers under a banner, up to the first empty line after them."""
        start = next((i for i, line in enumerate(self.report) if banner in line), None)
        if start is None:
            raise MissingResult(f"{self.name}: no '{banner.strip()}' in the report")
        rows, seen = [], False
        for line in self.report[start + 1:]:
            cells = line.split()
            if len(cells) == width and re.fullmatch(r"\d+", cells[0]):
                rows.append([int(cells[0])] + _floats(cells[1:]))
                seen = True
            elif seen and not line.strip():
                break
        return rows

    def earth_pressure_coefficients(self, layer):
        """(Ka, Kp) of a layer of the earth-pressure profile."""
        for row in self._table_after("ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT", 4):
            if row[0] == layer:
                return row[1], row[2]
        raise MissingResult(f"{self.name}: no coefficients for layer {layer}")

    def layer_resultants(self, layer):
        """PA1, Z1, PA2, Z2, PA3, Z3, PA4 of a layer above the excavation."""
        for row in self._table_after("ACTIVE EARTH PRESSURE OF EACH LAYER", 8):
            if row[0] == layer:
                return dict(zip(("PA1", "Z1", "PA2", "Z2", "PA3", "Z3", "PA4"), row[1:]))
        raise MissingResult(f"{self.name}: no active resultants for layer {layer}")

    def water_resultants(self, layer):
        """PW1, Z1, PW2, Z2 of a layer with water pressure."""
        for row in self._table_after("ACTIVE WATER PRESSURE OF EACH LAYER", 5):
            if row[0] == layer:
                return dict(zip(("PW1", "Z1", "PW2", "Z2"), row[1:]))
        raise MissingResult(f"{self.name}: no water resultants for layer {layer}")

    def _tieback(self, number):
        """N, STA, X, horizontal force per station, force per station, force per tieback."""
        for row in self._table_after("TIE BACK RESULTS", 6):
            if row[0] == number:
                return row
        raise MissingResult(f"{self.name}: no tieback {number}")

    def tieback_horizontal_force(self, number):
        """Horizontal tieback force per width of wall the analysis represents."""
        return self._tieback(number)[3]

    def tieback_force(self, number):
        """Force in one tieback along its axis."""
        return self._tieback(number)[5]


    # --- design checks ---------------------------------------------------

    def _design_line(self, label):
        """The line of the first problem's design checks that starts with `label`."""
        start = next((i for i, line in enumerate(self.report) if line == "     DESIGN CHECKS"), None)
        if start is None:
            raise MissingResult(f"{self.name}: no design checks in the report")
        for line in self.report[start:]:
            if line.strip().startswith(label):
                return line
            if line.startswith("     DESIGN VERDICT"):
                break
        raise MissingResult(f"{self.name}: no '{label}' among the design checks")

    def design_value(self, label):
        """The number after the '=' of a design-check line."""
        return float(self._design_line(label).split("=", 1)[1].split()[0])

    def design_word(self, label):
        """The verdict word at the end of a design-check line."""
        return self._design_line(label).split()[-1]

    def design_verdict(self):
        return self._design_line("DESIGN VERDICT").split(":", 1)[1].strip()

    def anchor_utilisation(self, row):
        """Force over capacity of a tieback row, as the design checks give it."""
        return float(self._design_line(f"ROW{row:3d}").split()[-2])
