"""Named parameters of a study, each the change one value makes in a copy
of the project:

- "embedment": depth of the wall tip below the deepest excavation level (the
  largest free height of the problems), in the file's length unit (in or m);
  the increments keep their length and their number changes, so it must be a
  whole number of increments;
- "increments": the number of increments of the wall, of the same length;
- "layerN.NAME": property NAME of soil layer N (from 1), at its top and
  bottom; "layerN.NAME.top" or ".bottom" for one of them. NAME is one of
  unit_weight, cohesion, friction_angle, e50, subgrade_modulus,
  earth_coefficient, compressive_strength, rock_strain, rock_modulus, rqd,
  strength (cohesion or compressive strength), or bottom_depth;
- "tiebackN.NAME": a value of tieback row N, e.g. "tieback1.prestress";
- "surchargeN.NAME": a value of surcharge N, e.g. "surcharge1.magnitude".

Each applies to every problem that holds the row (all stages, short and
long term); "problemK." before it restricts it to problem K. Values are in
the units of the data file."""

import re

from .project import Problem

_ROW = re.compile(r"(?:problem(\d+)\.)?(layer|tieback|surcharge)(\d+)\.(\w+)(?:\.(top|bottom))?")
_ROWS = {"tieback": "tiebacks", "surcharge": "surcharges"}
_NODE_ROWS = ("restraints", "sections", "loads", "springs", "py_curves", "moment_curves")


def setter_for(name):
    """The function (project, value) that sets the named parameter."""
    if name == "embedment":
        return set_embedment
    if name == "increments":
        return set_increments
    match = _ROW.fullmatch(name)
    if not match:
        raise ValueError(f"unknown study parameter {name!r}: name one of embedment, increments, layerN.NAME, "
                         f"tiebackN.NAME, surchargeN.NAME (optionally after problemK.), or give a setter function")
    problem, kind, row, field, level = match.groups()
    problem = int(problem) if problem else None
    if kind == "layer":
        return lambda project, value: _set_layer(project, problem, int(row), field, level, value)
    if level:
        raise ValueError(f"{name!r}: only a soil layer has a top and a bottom")
    return lambda project, value: _set_row(project, problem, _ROWS[kind], int(row), field, value)


def _problems(project, number):
    if number is None:
        return list(enumerate(project.problems, start=1))
    if not 1 <= number <= len(project.problems):
        raise ValueError(f"the project has no problem {number}; it has {len(project.problems)}")
    return [(number, project.problems[number - 1])]


def _rows_numbered(project, problem, rows, number):
    found = [(i, getattr(p, rows)[number - 1]) for i, p in _problems(project, problem)
             if len(getattr(p, rows)) >= number]
    if not found:
        raise ValueError(f"no problem of the project has a {rows[:-1]} {number}")
    return found


def _set_row(project, problem, rows, number, field, value):
    for _, row in _rows_numbered(project, problem, rows, number):
        setattr(row, field, value)


def _set_layer(project, problem, number, field, level, value):
    for _, layer in _rows_numbered(project, problem, "layers", number):
        if field == "bottom_depth":
            layer.bottom_depth = float(value)
            continue
        for properties in ([layer.top, layer.bottom] if level is None else [getattr(layer, level)]):
            setattr(properties, field, value)


def set_increments(project, increments):
    """The wall divided into more or fewer increments of the same length:
    rows that reach the old tip reach the new one; a row below the new tip,
    or a tip below the last soil layer, makes the variant fail."""
    if float(increments) != int(increments) or int(increments) < 1:
        raise ValueError(f"the number of increments is a whole number of at least 1, not {increments!r}")
    increments = int(increments)
    for number, problem in enumerate(project.problems, start=1):
        _move_tip(problem, increments)
        _check_within_wall(number, problem)


def _move_tip(problem: Problem, increments):
    old = problem.wall.increments
    for row in problem.sections + problem.loads + problem.springs + problem.moment_curves:
        if row.last_node == old:
            row.last_node = increments
    for restraint in problem.restraints:
        if restraint.node == old:
            restraint.node = increments
    problem.wall.increments = increments


def _check_within_wall(number, problem):
    tip = problem.wall.increments
    for rows in _NODE_ROWS:
        for row in getattr(problem, rows):
            nodes = [v for n, v in row.as_dict().items() if n in ("node", "first_node", "last_node")]
            if max(nodes) > tip:
                raise ValueError(f"problem {number}: a {type(row).__name__} row at node {max(nodes)} lies below "
                                 f"the wall tip at node {tip}")
    if problem.has_soil_records and problem.layers:
        bottom = problem.layers[-1].bottom_depth
        if problem.tip_depth > bottom * (1 + 1e-9):
            raise ValueError(f"problem {number}: the wall tip at depth {problem.tip_depth:g} lies below the last "
                             f"soil layer, whose bottom is at {bottom:g}")


def set_embedment(project, embedment):
    lengths = {p.wall.increment_length for p in project.problems}
    if len(lengths) != 1:
        raise ValueError("the problems divide the wall into increments of different lengths")
    length = lengths.pop()
    excavation = max(p.wall.free_height for p in project.problems)
    increments = (excavation + float(embedment)) / length
    if abs(increments - round(increments)) > 1e-6:
        raise ValueError(f"an embedment of {embedment:g} below the excavation at {excavation:g} is not a whole "
                         f"number of increments of {length:g}")
    set_increments(project, round(increments))
