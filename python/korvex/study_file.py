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
parameter per column named in the header line."""

import math
import os
import tomllib
from dataclasses import dataclass, field

_KEYS = {"project", "output", "jobs", "scheduler", "keep", "batch_size", "vary", "samples"}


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


def read_study_file(file_name):
    try:
        with open(file_name, "rb") as text:
            table = tomllib.load(text)
    except (OSError, tomllib.TOMLDecodeError) as fault:
        raise StudyFileError(f"{file_name}: {fault}") from None
    unknown = set(table) - _KEYS
    if unknown:
        raise StudyFileError(f"{file_name}: unknown key {', '.join(sorted(unknown))}; "
                             f"the keys are {', '.join(sorted(_KEYS))}")
    for key in ("project", "output"):
        if not isinstance(table.get(key), str):
            raise StudyFileError(f"{file_name}: '{key}' (a file name) is missing")
    if ("vary" in table) == ("samples" in table):
        raise StudyFileError(f"{file_name}: give either a [vary] table or a samples file")
    here = os.path.dirname(os.path.abspath(file_name))

    def beside(name):
        return None if name is None else os.path.join(here, name)

    vary = {name: _values(file_name, name, given) for name, given in table.get("vary", {}).items()}
    return StudyFile(beside(table["project"]), beside(table["output"]), vary, beside(table.get("samples")),
                     _whole(file_name, table, "jobs"), table.get("scheduler"), beside(table.get("keep")),
                     _whole(file_name, table, "batch_size"))


def _whole(file_name, table, key):
    value = table.get(key)
    if value is not None and (not isinstance(value, int) or value < 1):
        raise StudyFileError(f"{file_name}: '{key}' is a whole number of at least 1, not {value!r}")
    return value


def _values(file_name, name, given):
    """A list as it is, or a range {from, to, step} or {from, to, count}, both ends included."""
    if isinstance(given, list) and given:
        return given
    if isinstance(given, dict) and {"from", "to"} <= set(given) and len(set(given) & {"step", "count"}) == 1:
        first, last = float(given["from"]), float(given["to"])
        if "count" in given:
            count = int(given["count"])
            if count < 1:
                raise StudyFileError(f"{file_name}: [vary] {name}: count is at least 1")
            return [first + (last - first) * i / max(count - 1, 1) for i in range(count)]
        step = float(given["step"])
        if step == 0 or (last - first) / step < 0:
            raise StudyFileError(f"{file_name}: [vary] {name}: the step leads from {first:g} away from {last:g}")
        steps = math.floor((last - first) / step + 1e-9)
        return [round(first + i * step, 12) for i in range(steps + 1)]
    raise StudyFileError(f"{file_name}: [vary] {name}: a list of values, or {{from, to, step}} or "
                         f"{{from, to, count}} expected")
