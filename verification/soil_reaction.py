"""The soil reaction on each station rebuilt from the p-y curves at the
computed deflections, the way the engine spreads its curves over the wall.

Each curve is read at a deflection by linear interpolation between its points
(the end segments extended). A curve alone acts at its own station; an
interpolating curve shares the stations down to the next curve with it, each
station taking the two curves' values in proportion to its place between
them, the two end stations of a span half each (the neighbouring span gives
the other half). The curves interpolate when they are generated, and when
they are the user's alone and lie at or below the excavation level; a user's
curve among generated ones acts at its own station. When the earth pressure
is generated, the station at the excavation level takes the curves'
stiffness only: its load there is the earth pressure's.
"""


class StationCurve:
    """A curve's points (y, p per station), the station it acts at and whether it interpolates."""

    def __init__(self, station, points, interpolates):
        self.station = station
        self.points = points
        self.interpolates = interpolates

    def line(self, y):
        """(p at zero deflection, slope) of the segment that holds y."""
        pts = self.points
        k = next((k for k in range(1, len(pts)) if y <= pts[k][0]), len(pts) - 1)
        (y0, p0), (y1, p1) = pts[k - 1], pts[k]
        if y1 == y0:
            return 0.0, 0.0  # a segment without length holds no line
        slope = (p1 - p0) / (y1 - y0)
        return p0 - slope * y0, slope


class SoilReaction:
    """Force of the soil on each station, p with the sign of a load on the wall."""

    def __init__(self, curves, deflections, last_station, excavation_station):
        self.y = deflections
        self.ni = last_station
        self.excavation = excavation_station
        self.forces = {}
        start, previous = None, False
        for curve in curves:
            if not previous:
                start = curve
                if not curve.interpolates:
                    self._span(curve, curve)
            elif curve.station > start.station:
                self._span(start, curve)
                if curve.interpolates:
                    start = curve
            previous = curve.interpolates

    def _span(self, start, end):
        a, b_end = start.station, end.station
        if (a > self.ni) if a == b_end else (a >= self.ni):
            return
        b = min(b_end, self.ni)
        for i in range(max(a, 0), b + 1):
            t = 0.0 if a == b_end else (i - a) / (b_end - a)
            weight = 0.5 if b > a and i in (a, b) else 1.0
            (s0, s1), (e0, e1) = start.line(self.y[i]), end.line(self.y[i])
            at_zero, slope = s0 + t * (e0 - s0), s1 + t * (e1 - s1)
            force = slope * self.y[i] + (0.0 if i == self.excavation else at_zero)
            self.forces[i] = self.forces.get(i, 0.0) + weight * force
