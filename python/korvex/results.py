"""The results of a run, read from its report and plot-data file: per
problem its title, iterations, warnings and tieback forces (report), the
earth pressure on the wall and the response of the wall along its length
(plot-data file) as NumPy arrays. Values are in the units of the data file
(lbs and in, or kN and m)."""

import re
from dataclasses import dataclass, field

import numpy as np

from .errors import DataError, RunError

_BANNER = "KORVEX for Windows, Version"
_TIEBACK_RESULTS = "\n     TIE BACK RESULTS"
_TITLE = re.compile(r"Date:  .*\n(?:[ \t\r]*\n)*(.*\S.*)")
_ITERATION = re.compile(r"^     RESULTS -- ITERATION\s*(\d+)", re.M)
_WARNING = re.compile(r"^     \*\*\*\*\*.*$", re.M)
_DATA_ERROR = re.compile(r"^     (?:ERROR|TOO MUCH DATA).*$", re.M)
_EXPONENT_WITHOUT_E = re.compile(r"^([-+]?(?:\d+\.?\d*|\.\d+))([-+]\d+)$")


def field_number(word):
    """A number as the engine's fixed-width result fields hold it: an
    exponent beyond 99 stands without its E ("0.8330-103"). A field the
    engine could not fill (asterisks) raises RunError: results are never
    taken for complete when part of them could not be read."""
    try:
        return float(word)
    except ValueError:
        pass
    split = _EXPONENT_WITHOUT_E.match(word)
    if split is None:
        raise RunError(f"the results hold {word!r} where a number belongs")
    return float(split.group(1) + "E" + split.group(2))


# A checked line of the design checks: its quantity, its value after "=" and
# its verdict word; a tieback row: its number, utilisation and word.
_CHECK_WORD = r"(OK|BELOW TARGET|NOT STABLE|FLAGGED|EXCEEDED)"
_DESIGN_CHECK = re.compile(r"^       ([A-Z][^=\n]*?)\s*=\s*(\S+)[^\n]*?\s" + _CHECK_WORD + "$", re.M)
_ANCHOR_CHECK = re.compile(r"^       ROW\s*(\d+) AT [^\n]*\s(\S+)\s+" + _CHECK_WORD + "$", re.M)
_DESIGN_VERDICT = re.compile(r"^     DESIGN VERDICT: (.*?)\s*$", re.M)


@dataclass
class ProblemResults:
    """One problem's results. `depth`, `deflection`, `moment`, `shear` and
    `reaction` hold one value per station, from the top of the wall (station
    0) to the first station beyond the tip; `earth_pressure_depth` with
    `earth_pressure` (total load per length of wall), `earth_pressure_soil`
    and `earth_pressure_surcharge` the earth-pressure distribution.
    `design_verdict` is the verdict of the report's design checks ("CHECKS
    MET", "FLAGGED", "CAPACITY EXCEEDED", "NOT STABLE", "NOTHING TO CHECK",
    "NOT CHECKED") and `design_checks` their checked lines as (quantity,
    value, word), e.g. ("FACTOR OF SAFETY", 1.42, "BELOW TARGET") or
    ("TIEBACK ROW 1", 0.84, "OK")."""

    title: str = ""
    units: int = 1
    iterations: int = -1
    warnings: list = field(default_factory=list)
    tieback_forces: np.ndarray = field(default_factory=lambda: np.zeros(0))
    depth: np.ndarray = field(default_factory=lambda: np.zeros(0))
    deflection: np.ndarray = field(default_factory=lambda: np.zeros(0))
    moment: np.ndarray = field(default_factory=lambda: np.zeros(0))
    shear: np.ndarray = field(default_factory=lambda: np.zeros(0))
    reaction: np.ndarray = field(default_factory=lambda: np.zeros(0))
    earth_pressure_depth: np.ndarray = field(default_factory=lambda: np.zeros(0))
    earth_pressure: np.ndarray = field(default_factory=lambda: np.zeros(0))
    earth_pressure_soil: np.ndarray = field(default_factory=lambda: np.zeros(0))
    earth_pressure_surcharge: np.ndarray = field(default_factory=lambda: np.zeros(0))
    design_verdict: str = ""
    design_checks: list = field(default_factory=list)

    @property
    def closed(self):
        """Whether the iteration closed within the tolerance without a warning."""
        return self.iterations >= 0 and not self.warnings

    def largest(self, quantity):
        """The value of largest magnitude of "deflection", "moment" or "shear"
        (with its sign) and its depth; the first such station wins."""
        values = getattr(self, quantity)
        if values.size == 0:
            return float("nan"), float("nan")
        at = int(np.argmax(np.abs(values)))
        return float(values[at]), float(self.depth[at])


@dataclass
class Results:
    """A completed run: its problems, the report, the plot-data file and the
    run notes as written, and what the engine said on its error stream."""

    problems: list
    report: str
    plot_data: str
    run_notes: str
    engine_messages: str = ""


def data_error_of(report):
    """The data error that ended the run, as the report gives it, or None."""
    found = _DATA_ERROR.findall(report)
    return found[-1].strip() if found else None


def read_results(report, plot_data, run_notes, engine_messages=""):
    """Results of a run from the texts of its files; a run that ended on a
    data error raises DataError with the engine's message."""
    error = data_error_of(report)
    if error is not None:
        raise DataError(error)
    problems = _problems_of_report(report)
    _read_plot_data(plot_data, problems)
    return Results(problems, report, plot_data, run_notes, engine_messages)


def _problems_of_report(report):
    # Each problem's part of the report begins with the banner line.
    parts = report.split(_BANNER)[1:]
    return [_problem_of_report(part) for part in parts]


def _problem_of_report(part):
    problem = ProblemResults()
    title = _TITLE.search(part)
    problem.title = title.group(1).strip() if title else ""
    iterations = _ITERATION.findall(part)
    problem.iterations = int(iterations[-1]) if iterations else -1
    problem.warnings = [w.strip() for w in _WARNING.findall(part)]
    forces = []
    tiebacks = part.find(_TIEBACK_RESULTS)
    if tiebacks >= 0:
        for line in part[tiebacks:].splitlines()[1:]:
            words = line.split()
            if len(words) < 2 or not (words[0].isdigit() and words[1].isdigit()):
                continue
            if len(words) != 6:
                raise RunError(f"the report's tieback row {line.strip()!r} holds no force")
            forces.append(field_number(words[5]))
    problem.tieback_forces = np.array(forces)
    _read_design_checks(part, problem)
    return problem


def _read_design_checks(part, problem):
    verdict = _DESIGN_VERDICT.search(part)
    problem.design_verdict = verdict.group(1) if verdict else ""
    checks = [(q, field_number(v), w) for q, v, w in _DESIGN_CHECK.findall(part)]
    checks += [(f"TIEBACK ROW {row}", field_number(v), w) for row, v, w in _ANCHOR_CHECK.findall(part)]
    problem.design_checks = checks


def _read_plot_data(text, problems):
    lines = iter(text.splitlines())

    def words():
        return next(lines).split()

    def rows(count, width):
        values = np.array([[field_number(w) for w in next(lines).split()[:width]] for _ in range(count)], dtype=float)
        return values.reshape(count, width)

    for problem in problems:
        pressure = rows(int(words()[0]), 4)
        (problem.earth_pressure_depth, problem.earth_pressure, problem.earth_pressure_soil,
         problem.earth_pressure_surcharge) = pressure.T.copy()
        units, curves = (int(w) for w in words()[:2])
        for _ in range(curves):
            for _ in range(int(words()[1])):
                next(lines)
        header = words()
        problem.units = int(header[2])
        response = rows(int(header[1]), 5)
        problem.depth, problem.deflection, problem.moment, problem.shear, problem.reaction = response.T.copy()
