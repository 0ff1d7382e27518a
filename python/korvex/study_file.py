"""A study described in a TOML file, for those who do not script:

    project = "wall.rw5d"          # the base project, relative to this file
    output = "study.csv"           # where the results go, relative to this file
    jobs = 2                       # local processes (all cores when left out)
    scheduler = "tcp://host:8786"  # or a Dask scheduler to run on
    keep = "variants"              # keep every variant's data file and results
    batch_size = 20                # variants per task

    [vary]                         # every combination of
    embedment = { from = 4, to = 8, step = 0.5 }
    "layer2.friction_angle" = [30, 32, 34]
    "tieback1.prestress" = { from = 100, to = 300, count = 5 }

or, instead of [vary], samples = "samples.csv": one variant per row, one
parameter per column named in the header line.

Every value is checked when the file is read, and a wrong one is named in a
line with the file and its key; the number of variants is known then too, and
a study larger than korvex.study_size allows is refused before it starts.
Ranges are not spelled out: their values are made as the study takes them."""

import math
import os
import tomllib
from collections.abc import Sequence
from dataclasses import dataclass, field

from .parameters import setter_for
from .study_size import LARGEST_STUDY, study_size_fault

_KEYS = {"project", "output", "jobs", "scheduler", "keep", "batch_size", "vary", "samples"}
# More local processes than this is a slip of the keyboard, not a machine.
LARGEST_JOBS = 1024


class StudyFileError(ValueError):
    pass


@dataclass
class StudyFile:
    project: str
    output: str
    vary: dict = field(default_factory=dict)
    samples: str = None
    jobs: int = None
    scheduler: str = None
    keep: str = None
    batch_size: int = None


class ValueRange(Sequence):
    """`count` values from `first` on, `step` apart, made when asked for;
    rounded to 12 significant digits of the range, so that 0.1 + 2 x 0.1 is
    0.3."""

    def __init__(self, first, step, count):
        self.first, self.step, self.count = first, step, count
        scale = max(abs(first), abs(first + step * (count - 1)), abs(step))
        self._decimals = 12 - math.floor(math.log10(scale)) if scale > 0 else None

    def __len__(self):
        return self.count

    def __getitem__(self, index):
        if isinstance(index, slice):
            return [self[i] for i in range(*index.indices(self.count))]
        if index < 0:
            index += self.count
        if not 0 <= index < self.count:
            raise IndexError("value range index out of range")
        value = self.first + index * self.step
        return value if self._decimals is None else round(value, self._decimals)

    def __repr__(self):
        return f"ValueRange(first={self.first!r}, step={self.step!r}, count={self.count})"


class _Faults:
    """Refuses a study file with one line naming the file and what is wrong."""

    def __init__(self, file_name):
        self.file_name = file_name

    def refuse(self, text):
        raise StudyFileError(f"{self.file_name}: {text}")

    def wrong(self, key, expected, value):
        self.refuse(f"{key} is {expected}, not {value!r}")


def read_study_file(file_name):
    faults = _Faults(file_name)
    table = _table(file_name, faults)
    unknown = set(table) - _KEYS
    if unknown:
        faults.refuse(f"unknown key {', '.join(sorted(unknown))}; the keys are {', '.join(sorted(_KEYS))}")
    for key in ("project", "output"):
        if key not in table:
            faults.refuse(f"'{key}' (a file name) is missing")
    if ("vary" in table) == ("samples" in table):
        faults.refuse("give either a [vary] table or a samples file")
    here = os.path.dirname(os.path.abspath(file_name))

    def beside(key):
        name = _text(faults, table, key, "a file name")
        return None if name is None else os.path.join(here, name)

    vary = table.get("vary", {})
    if not isinstance(vary, dict):
        faults.wrong("'vary'", "a table of parameters", vary)
    vary = {name: _values(faults, name, given) for name, given in vary.items()}
    too_large = study_size_fault([len(values) for values in vary.values()])
    if too_large:
        faults.refuse(f"[vary] makes {too_large}")
    return StudyFile(beside("project"), beside("output"), vary, beside("samples"),
                     whole_number(faults.wrong, "'jobs'", table.get("jobs"), LARGEST_JOBS),
                     _text(faults, table, "scheduler", "a scheduler's address"), beside("keep"),
                     whole_number(faults.wrong, "'batch_size'", table.get("batch_size"), LARGEST_STUDY))


def _table(file_name, faults):
    try:
        with open(file_name, "rb") as text:
            data = text.read()
    except OSError as fault:
        faults.refuse(fault.strerror)
    try:
        return tomllib.loads(data.decode("utf-8"))
    except UnicodeDecodeError as fault:
        line = data[:fault.start].count(b"\n") + 1
        faults.refuse(f"line {line}: text in UTF-8 expected, found the byte 0x{data[fault.start]:02X}")
    except tomllib.TOMLDecodeError as fault:
        faults.refuse(str(fault))
    except RecursionError:
        faults.refuse("values nested too deep")


def _text(faults, table, key, expected):
    value = table.get(key)
    if value is not None and (not isinstance(value, str) or not value or "\0" in value):
        faults.wrong(f"'{key}'", expected, value)
    return value


def whole_number(wrong, key, value, largest):
    """A count given in the file or on the command line (None: not given);
    wrong(key, expected, value) refuses it."""
    if value is not None and (not _is_integer(value) or not 1 <= value <= largest):
        wrong(key, f"a whole number from 1 to {largest}", value)
    return value


def _is_integer(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool) and math.isfinite(value)


def _values(faults, name, given):
    """A list as it is, or a range {from, to, step} or {from, to, count}, both ends included."""
    key = f"[vary] {name}"
    try:
        setter_for(name)
    except ValueError as fault:
        faults.refuse(f"{key}: {fault}")
    if isinstance(given, list) and given:
        for value in given:
            if not _is_number(value):
                faults.wrong(f"{key}: a value", "a number", value)
        return given
    if not (isinstance(given, dict) and set(given) in ({"from", "to", "step"}, {"from", "to", "count"})):
        faults.refuse(f"{key}: a list of values, or {{from, to, step}} or {{from, to, count}} expected")
    for end in ("from", "to"):
        if not _is_number(given[end]):
            faults.wrong(f"{key}: '{end}'", "a number", given[end])
    first, last = float(given["from"]), float(given["to"])
    if "count" in given:
        count = whole_number(faults.wrong, f"{key}: 'count'", given["count"], LARGEST_STUDY)
        return ValueRange(first, (last - first) / max(count - 1, 1), count)
    step = given["step"]
    if not _is_number(step) or step == 0 or (last - first) / step < 0:
        faults.wrong(f"{key}: 'step'", f"a number that leads from {first:g} to {last:g}", step)
    steps = (last - first) / step
    if not steps < LARGEST_STUDY:
        faults.refuse(f"{key}: a step of {step:g} makes more than the {LARGEST_STUDY:,} values a study may have")
    return ValueRange(first, float(step), math.floor(steps + 1e-9) + 1)
