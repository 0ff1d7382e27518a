"""LAYERS: soil layers, each with its soil type, the depth of its bottom and
two lines of properties, for the top and for the bottom of the layer. Which
property stands in which of the six places depends on the soil type; places
that do not apply hold the placeholder "0.0  "."""

from .real_text import real_text
from .records import SPACE

PLACEHOLDER = "0.0  "

SOIL_TYPES = {1: "soft clay", 2: "stiff clay with free water", 3: "stiff clay without free water", 4: "sand",
              5: "silt", 6: "strong rock", 7: "weak rock"}

_CLAY = ("unit_weight", "cohesion", None, "e50", "subgrade_modulus", "earth_coefficient")
# Property names by soil type, in the order of the property line.
PROPERTY_NAMES = {
    1: _CLAY, 2: _CLAY, 3: _CLAY,
    4: ("unit_weight", None, "friction_angle", None, "subgrade_modulus", "earth_coefficient"),
    5: ("unit_weight", "cohesion", "friction_angle", "e50", "subgrade_modulus", "earth_coefficient"),
    6: ("unit_weight", "compressive_strength", None, None, None, None),
    7: ("unit_weight", "compressive_strength", None, "rock_strain", "rock_modulus", "rqd"),
}
_EARTH_COEFFICIENT = 5  # place of the optional earth-pressure coefficient of clays, sand and silt


def _names(soil_type):
    return PROPERTY_NAMES.get(soil_type, (None,) * 6)


class SoilProperties:
    """The six values of one property line, by the names of the layer's soil
    type: unit_weight, cohesion, friction_angle, e50, subgrade_modulus,
    earth_coefficient (clays, sand, silt) or compressive_strength, rock_strain,
    rock_modulus, rqd (rock); "strength" is the cohesion of a clay or silt and
    the compressive strength of rock."""

    def __init__(self, layer, values=None, texts=None):
        object.__setattr__(self, "_layer", layer)
        object.__setattr__(self, "values", list(values) if values else [0.0] * 6)
        object.__setattr__(self, "_texts", list(texts) if texts else [None] * 6)

    def _place(self, name):
        names = _names(self._layer.soil_type)
        if name == "strength":
            name = "compressive_strength" if "compressive_strength" in names else "cohesion"
        if name not in names:
            known = ", ".join(n for n in names if n)
            kind = SOIL_TYPES.get(self._layer.soil_type, f"soil type {self._layer.soil_type}")
            raise AttributeError(f"{kind} has no property {name!r}; it has {known}")
        return names.index(name)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return self.values[self._place(name)]

    def __setattr__(self, name, value):
        place = self._place(name)
        self.values[place] = float(value)

    def as_dict(self):
        return {name: self.values[i] for i, name in enumerate(_names(self._layer.soil_type)) if name}

    def line(self, long_term):
        """The property line; a long-term layer never carries an earth-pressure coefficient."""
        names = _names(self._layer.soil_type)
        texts = []
        for place, name in enumerate(names):
            dropped = long_term and place == _EARTH_COEFFICIENT and name == "earth_coefficient"
            if name is None or dropped:
                texts.append(PLACEHOLDER)
                continue
            text = self._texts[place]
            value = self.values[place]
            texts.append((text if text is not None and float(text) == value else real_text(value)) + SPACE)
        return "".join(texts)

    def __repr__(self):
        return f"SoilProperties({', '.join(f'{k}={v!r}' for k, v in self.as_dict().items())})"


class Layer:
    """A soil layer: soil_type (1 soft clay, 2 stiff clay with free water, 3 stiff
    clay without free water, 4 sand, 5 silt, 6 strong rock, 7 weak rock), the
    depth of its bottom (in or m) and the properties at its top and bottom."""

    def __init__(self, soil_type=1, bottom_depth=0.0, top=None, bottom=None):
        self.soil_type = int(soil_type)
        self.bottom_depth = float(bottom_depth)
        self._texts = {}
        self.top = SoilProperties(self)
        self.bottom = SoilProperties(self)
        for properties, given in ((self.top, top), (self.bottom, bottom)):
            for name, value in (given or {}).items():
                setattr(properties, name, value)

    @classmethod
    def read(cls, reader):
        layer = cls()
        layer.soil_type, layer._texts["soil_type"] = reader.integer("Layer soil type")
        layer.bottom_depth, layer._texts["bottom_depth"] = reader.real("Layer bottom depth")
        for level in ("top", "bottom"):
            read = [reader.real(f"Layer {level} property {place + 1}") for place in range(6)]
            properties = SoilProperties(layer, [v for v, _ in read], [t for _, t in read])
            setattr(layer, level, properties)
        return layer

    def _text(self, name, value, format_value):
        text = self._texts.get(name)
        return text if text is not None and float(text) == value else format_value(value)

    def lines(self, long_term):
        soil_type = self._text("soil_type", self.soil_type, str)
        depth = self._text("bottom_depth", self.bottom_depth, real_text)
        return [f"{soil_type}{SPACE}{depth}{SPACE}", self.top.line(long_term), self.bottom.line(long_term)]

    def as_dict(self):
        return {"soil_type": self.soil_type, "bottom_depth": self.bottom_depth,
                "top": self.top.as_dict(), "bottom": self.bottom.as_dict()}

    def __eq__(self, other):
        return isinstance(other, Layer) and self.as_dict() == other.as_dict()

    def __repr__(self):
        kind = SOIL_TYPES.get(self.soil_type, f"soil type {self.soil_type}")
        return f"Layer({kind}, bottom_depth={self.bottom_depth!r}, top={self.top!r}, bottom={self.bottom!r})"
