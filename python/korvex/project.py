"""A project read from a data file (.rw5d) into records with named values,
changed freely, and written back: a project that was not changed is written
byte for byte as it was read.

A project holds one problem, a short-term problem followed by a long-term
one, or one problem per construction stage (2 to 5); each problem holds the
records of one section of the data file."""

import os

from . import records
from .errors import DataFileError
from .file_replacement import replace_file
from .real_text import integer_text
from .soil_layers import Layer
from .word_reader import WordReader

_LONG_TERM_FOLLOWS = 9
_STAGE_MARKER = " Stage No : "
# Places in CONTROL of the numbers of rows: restraints, sections, p-y
# modifications, p-y curve sets, moment curves and tiebacks.
_CONTROL_COUNTS = (1, 2, 3, 6, 8, 9)


class Control(records.Record):
    """CONTROL, less the counts, which follow from the rows of the problem:
    units 1 English, 2 SI, 3 other; earth_pressure (KEP) 0 none, 1 given by the
    user (distributed_loads), 2 generated triangular, 3 generated trapezoidal;
    py_curves (KPY) 0 none, 1 the user's curves only, 2 generated from the soil
    layers; stages 1, or the number of construction stages."""

    LAYOUT = (("units", int, None), ("earth_pressure", int, None), ("py_curves", int, None),
              ("stages", int, None))


class Problem:
    """One section of the data file (or stage block), its records by name:

    ======================  ===========  ===========================
    attribute               record       holds
    ======================  ===========  ===========================
    first_line              TITLE        the title, or the stage marker
    control                 CONTROL      Control
    wall                    WALL         Wall
    restraints              RESTRAINT    list of Restraint
    sections                SECTION      list of WallSection
    loads                   LOADS        list of Load
    springs                 SPRINGS      list of Spring
    tiebacks                TIEBACK      list of Tieback
    py_modifications        PYMOD        list of PyModification
    distributed_loads       DISTLOAD     list of DistributedLoad (earth_pressure 1)
    earth                   EARTH        Earth (generated pressure or curves)
    surface                 SURFACE      Surface (likewise)
    surcharges              SURCHARGE    list of Surcharge (likewise)
    layers                  LAYERS       list of Layer (likewise)
    py_curves               PYCURVES     list of PyCurveSet
    moment_curves           MEICURVES    list of MomentCurve
    ======================  ===========  ===========================
    """

    def __init__(self, first_line=""):
        self.first_line = first_line
        self.control = Control()
        self.wall = records.Wall()
        self.restraints, self.sections, self.loads, self.springs = [], [], [], []
        self.tiebacks, self.py_modifications, self.distributed_loads = [], [], []
        self.earth, self.surface = records.Earth(), records.Surface()
        self.surcharges, self.layers, self.py_curves, self.moment_curves = [], [], [], []

    @property
    def has_soil_records(self):
        """Whether EARTH, SURFACE, SURCHARGE and LAYERS are part of the problem."""
        return self.control.earth_pressure >= 2 or self.control.py_curves == 2

    @property
    def tip_depth(self):
        return self.wall.increments * self.wall.increment_length

    @classmethod
    def read(cls, reader):
        problem = cls(reader.whole_line("a title"))
        control = problem.control
        words = [(reader.count(f"CONTROL value {i + 1}"), None) if i in _CONTROL_COUNTS
                 else reader.integer(f"CONTROL value {i + 1}") for i in range(10)]
        values = [value for value, _ in words]
        for name, place in (("units", 0), ("earth_pressure", 4), ("py_curves", 5), ("stages", 7)):
            setattr(control, name, values[place])
            control._texts[name] = words[place][1]
        restraints, sections, modifications, _, _, sets, _, curves, tiebacks = values[1:]
        problem.wall = records.Wall.read(reader)
        problem.restraints = _rows(reader, records.Restraint, restraints)
        problem.sections = _rows(reader, records.WallSection, sections)
        problem.loads = _counted(reader, records.Load)
        problem.springs = _counted(reader, records.Spring)
        problem.tiebacks = _rows(reader, records.Tieback, tiebacks)
        problem.py_modifications = _rows(reader, records.PyModification, modifications)
        if control.earth_pressure == 1:
            problem.distributed_loads = _counted(reader, records.DistributedLoad)
        if problem.has_soil_records:
            problem.earth = records.Earth.read(reader)
            problem.surface = records.Surface.read(reader)
            problem.surcharges = _counted(reader, records.Surcharge)
            problem.layers = _counted(reader, Layer)
        problem.py_curves = _rows(reader, records.PyCurveSet, sets)
        problem.moment_curves = _rows(reader, records.MomentCurve, curves)
        return problem

    def lines(self, long_term=False):
        c = self.control
        counts = "\t".join(integer_text(n) for n in (len(self.restraints), len(self.sections),
                                                      len(self.py_modifications)))
        control = (f"{c.value_text('units', int)} {counts}\t{c.value_text('earth_pressure', int)}\t"
                   f"{c.value_text('py_curves', int)} {len(self.py_curves)} {c.value_text('stages', int)} "
                   f"{len(self.moment_curves)} {len(self.tiebacks)}")
        lines = [self.first_line, control, self.wall.line()]
        lines += [r.line() for r in self.restraints + self.sections]
        lines += _counted_lines(self.loads) + _counted_lines(self.springs)
        lines += [r.line() for r in self.tiebacks + self.py_modifications]
        if c.earth_pressure == 1:
            lines += _counted_lines(self.distributed_loads)
        if self.has_soil_records:
            lines += [self.earth.line(), self.surface.line()] + _counted_lines(self.surcharges)
            lines.append(integer_text(len(self.layers)))
            for layer in self.layers:
                lines += layer.lines(long_term)
        for curve in self.py_curves + self.moment_curves:
            lines += curve.lines()
        return lines

    def __repr__(self):
        return f"Problem({self.first_line.strip()!r})"


def _rows(reader, record, count):
    return [record.read(reader) for _ in range(count)]


def _counted(reader, record):
    return _rows(reader, record, reader.count(f"the number of {record.__name__} rows"))


def _counted_lines(rows):
    return [integer_text(len(rows))] + [row.line() for row in rows]


class Project:
    """A project: `problems` in the order the engine analyses them, whether the
    second problem is a long-term one, and the file it was read from."""

    def __init__(self, problems, long_term=False, file_name=None):
        self.problems = list(problems)
        self.long_term = long_term
        self.file_name = file_name
        self._read_text = None
        self._read_bytes = None

    @property
    def title(self):
        return self.problems[0].first_line

    @property
    def staged(self):
        return self.problems[0].control.stages > 1

    @classmethod
    def read(cls, file_name):
        with open(file_name, "rb") as data:
            return cls.from_bytes(data.read(), os.fspath(file_name))

    @classmethod
    def from_bytes(cls, data, file_name="NewWall.rw5d"):
        shown = os.fsdecode(file_name)
        if shown.lower().endswith((".rw4d", ".rwd")):
            raise DataFileError(f"{shown}: an older data file; write it in the current format with korvex upgrade")
        reader = WordReader(data.decode("latin-1"), shown)
        first = Problem.read(reader)
        problems = [first]
        long_term = False
        if first.control.stages > 1:
            for stage in range(2, first.control.stages + 1):
                _expect_continuation(reader, stage - 1)
                problems.append(Problem.read(reader))
            _expect_continuation(reader, first.control.stages)
        else:
            long_term = reader.integer("the continuation code after the problem")[0] == _LONG_TERM_FOLLOWS
            if long_term:
                problems.append(Problem.read(reader))
                _expect_continuation(reader, 0)
        extra = reader.word_or_none()
        if extra is not None:
            reader.fail("the end of the file after the last problem", f"found {extra!r}")
        project = cls(problems, long_term, file_name)
        project._read_text = project._text()
        project._read_bytes = bytes(data)
        return project

    def _text(self):
        lines = []
        if self.staged:
            for stage, problem in enumerate(self.problems, start=1):
                lines += problem.lines() + [integer_text(stage)]
        else:
            lines += self.problems[0].lines()
            lines.append(integer_text(_LONG_TERM_FOLLOWS if self.long_term else 0))
            if self.long_term:
                lines += self.problems[1].lines(long_term=True) + ["0"]
        return "".join(line + "\r\n" for line in lines)

    def to_bytes(self):
        """The data file; exactly the bytes read when nothing was changed."""
        text = self._text()
        if text == self._read_text:
            return self._read_bytes
        return text.encode("latin-1")

    def save(self, file_name):
        """Writes the data file; it takes the place of an old one only once written in full."""
        replace_file(file_name, lambda out: out.write(self.to_bytes()))
        self.file_name = file_name

    def run(self, folder=None):
        """Analyses the project as `korvex run` does; see korvex.running.run_project."""
        from .running import run_project
        return run_project(self, folder)

    def __repr__(self):
        kind = "staged" if self.staged else "short and long term" if self.long_term else "single problem"
        return f"Project({self.title.strip()!r}, {kind}, {len(self.problems)} problems)"


def _expect_continuation(reader, expected):
    value, text = reader.integer("the continuation code after the problem")
    if value != expected:
        reader.fail(f"continuation code {expected} after the problem", f"found {text!r}")
