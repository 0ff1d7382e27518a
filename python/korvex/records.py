"""The records of a data file, each value under a name. Values are in the
units of the data file: English files in lb and in (lb/in^2, lb/in^3 ...),
SI files in kN and m, except where a field says otherwise. A value keeps the
spelling it had in the file for as long as it is not changed."""

from .real_text import integer_text, real_text

TAB = "\t"
SPACE = " "
END = ""


class Record:
    """Values read and written in the order of `LAYOUT`: (name, type, the
    separator written after the value)."""

    LAYOUT = ()
    LISTS = ()  # names of lists the record holds besides its values

    def __init__(self, **values):
        object.__setattr__(self, "_texts", {})
        for name, kind, _ in self.LAYOUT:
            setattr(self, name, values.pop(name, kind(0)))
        if values:
            raise TypeError(f"{type(self).__name__} has no field {', '.join(values)}")

    @classmethod
    def read(cls, reader):
        record = cls()
        for name, kind, _ in cls.LAYOUT:
            value, text = (reader.integer if kind is int else reader.real)(f"{cls.__name__} {name}")
            setattr(record, name, value)
            record._texts[name] = text
        return record

    def __setattr__(self, name, value):
        if name in self.LISTS:
            object.__setattr__(self, name, list(value))
            return
        kinds = {field: kind for field, kind, _ in self.LAYOUT}
        if name not in kinds:
            raise AttributeError(f"{type(self).__name__} has no field {name!r}; its fields: {', '.join(kinds)}")
        object.__setattr__(self, name, _checked(type(self).__name__, name, kinds[name], value))

    def value_text(self, name, kind):
        value = getattr(self, name)
        text = self._texts.get(name)
        if text is not None and float(text) == value:
            return text
        return integer_text(value) if kind is int else real_text(value)

    def line(self):
        return "".join(self.value_text(name, kind) + separator for name, kind, separator in self.LAYOUT)

    def as_dict(self):
        return {name: getattr(self, name) for name, _, _ in self.LAYOUT}

    def __eq__(self, other):
        return type(self) is type(other) and self.as_dict() == other.as_dict()

    def __repr__(self):
        values = ", ".join(f"{name}={value!r}" for name, value in self.as_dict().items())
        return f"{type(self).__name__}({values})"


def _checked(record, name, kind, value):
    if kind is int:
        if float(value) != int(value):
            raise ValueError(f"{record}.{name} is a whole number, not {value!r}")
        return int(value)
    return float(value)


class Wall(Record):
    """WALL: increments (nodes 0 at the top to `increments` at the tip), their
    length, the largest deflection allowed while iterating, the closure
    tolerance, the free height and the width for active earth pressure."""

    LAYOUT = (("increments", int, SPACE), ("increment_length", float, TAB), ("max_deflection", float, TAB),
              ("tolerance", float, TAB), ("free_height", float, TAB), ("active_width", float, END))


class Restraint(Record):
    """RESTRAINT row: case 1 a deflection, 2 a slope specified at a node."""

    LAYOUT = (("case", int, TAB), ("node", int, TAB), ("deflection", float, TAB), ("slope", float, END))


class WallSection(Record):
    """SECTION row: flexural stiffness EI over nodes first_node to last_node;
    interpolation 1 the value for all nodes, 2 linear to the next row."""

    LAYOUT = (("first_node", int, TAB), ("last_node", int, TAB), ("interpolation", int, TAB),
              ("stiffness", float, END))


class Load(Record):
    """LOADS row: lateral load, moment and axial load over a range of nodes."""

    LAYOUT = (("interpolation", int, TAB), ("first_node", int, TAB), ("last_node", int, TAB),
              ("lateral_load", float, TAB), ("moment", float, TAB), ("axial_load", float, END))


class Spring(Record):
    """SPRINGS row: lateral and rotational spring stiffness over a range of nodes."""

    LAYOUT = (("first_node", int, TAB), ("last_node", int, TAB), ("interpolation", int, TAB),
              ("lateral_stiffness", float, TAB), ("rotational_stiffness", float, END))


class Tieback(Record):
    """TIEBACK row: depth (ft or m), steel area (in^2 or m^2), modulus,
    unbonded length (ft or m), angle from the horizontal (degrees), spacing
    (ft or m) and prestressing force."""

    LAYOUT = (("depth", float, TAB), ("area", float, TAB), ("modulus", float, TAB), ("unbonded_length", float, TAB),
              ("angle", float, TAB), ("spacing", float, TAB), ("prestress", float, END))

    @classmethod
    def read(cls, reader):
        # An older row of six values has no prestressing force.
        if reader.words_on_next_line() > 6:
            return super().read(reader)
        record = cls()
        for name, _, _ in cls.LAYOUT[:6]:
            value, text = reader.real(f"Tieback {name}")
            setattr(record, name, value)
            record._texts[name] = text
        return record


class PyModification(Record):
    """PYMOD row: p- and y-multipliers from a depth (in or m) down."""

    LAYOUT = (("depth", float, TAB), ("p_multiplier", float, TAB), ("y_multiplier", float, END))


class DistributedLoad(Record):
    """DISTLOAD row: earth pressure given by the user as a line load at a depth."""

    LAYOUT = (("depth", float, TAB), ("load", float, END))


class Earth(Record):
    """EARTH: the wall configuration for generated earth pressure and p-y curves."""

    LAYOUT = (("free_height", float, TAB), ("active_width", float, TAB), ("py_width", float, TAB),
              ("water_depth_backfill", float, TAB), ("water_depth_excavation", float, TAB),
              ("active_factor", float, TAB), ("option", int, TAB), ("backfill_slope", float, END))


class Surface(Record):
    """SURFACE: uniform load on the backfill and the legacy surcharge values."""

    LAYOUT = (("uniform_load", float, TAB), ("legacy_distance", float, TAB), ("legacy_point_load", float, TAB),
              ("legacy_line_load", float, TAB), ("legacy_strip_load", float, TAB),
              ("legacy_strip_width", float, END))


class Surcharge(Record):
    """SURCHARGE row: kind 1 point, 2 line, 3 strip load; its magnitude; the
    distance from the wall and the strip width (in, or mm under SI)."""

    LAYOUT = (("kind", int, TAB), ("magnitude", float, TAB), ("distance", float, TAB), ("width", float, END))


class CurvePoint(Record):
    """A point of a p-y curve: deflection y and soil resistance p."""

    LAYOUT = (("y", float, TAB), ("p", float, END))


class MomentPoint(Record):
    """A point of a moment-stiffness curve: bending moment and EI."""

    LAYOUT = (("moment", float, TAB), ("stiffness", float, END))


class _Curve(Record):
    """A record followed by the points of its curve."""

    LISTS = ("points",)

    def __init__(self, points=(), **values):
        super().__init__(**values)
        self.points = points

    def as_dict(self):
        return {**super().as_dict(), "points": self.points}


class PyCurveSet(_Curve):
    """PYCURVES set: a p-y curve given by the user at a node, with multipliers."""

    LAYOUT = (("node", int, TAB), ("p_multiplier", float, TAB), ("y_multiplier", float, END))

    @classmethod
    def read(cls, reader):
        node, node_text = reader.integer("PyCurveSet node")
        count = reader.count("PyCurveSet point count")
        record = cls()
        record.node = node
        record._texts["node"] = node_text
        for name in ("p_multiplier", "y_multiplier"):
            value, record._texts[name] = reader.real(f"PyCurveSet {name}")
            setattr(record, name, value)
        record.points.extend(CurvePoint.read(reader) for _ in range(count))
        return record

    def lines(self):
        node = self.value_text("node", int)
        multipliers = self.value_text("p_multiplier", float) + TAB + self.value_text("y_multiplier", float)
        return [f"{node}{TAB}{len(self.points)}{TAB}{multipliers}"] + [p.line() for p in self.points]


class MomentCurve(_Curve):
    """MEICURVES curve: EI against bending moment over nodes first_node to last_node."""

    LAYOUT = (("first_node", int, TAB), ("last_node", int, TAB))

    @classmethod
    def read(cls, reader):
        record = super().read(reader)
        count = reader.count("MomentCurve point count")
        record.points.extend(MomentPoint.read(reader) for _ in range(count))
        return record

    def lines(self):
        return [self.line() + str(len(self.points))] + [p.line() for p in self.points]
