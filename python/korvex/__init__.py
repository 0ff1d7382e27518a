"""Korvex from Python: read a retaining-wall project (.rw5d) into records
with named values, change it, analyse it as `korvex run` does and get the
results per problem as NumPy arrays; run parametric and probabilistic
studies on all local cores or on a Dask cluster.

    import korvex
    wall = korvex.read("examples/cantilever_sand_generated_english.rw5d")
    wall.problems[0].wall.increments = 80
    results = wall.run()
    print(results.problems[0].moment.max())
"""

from . import parameters, records
from .errors import DataError, DataFileError, RunError
from .project import Problem, Project
from .soil_layers import Layer


def read(file_name):
    """Reads a data file (.rw5d) into a Project."""
    return Project.read(file_name)


def run(file_name):
    """Analyses a data file exactly as `korvex run` does (the results land
    beside it; a read-only or installed example is analysed as a private copy,
    with a warning) and returns its Results."""
    from .running import run_file_anywhere
    return run_file_anywhere(file_name)


def study(project, vary=None, samples=None, client=None, **options):
    """Runs variants of a project; see korvex.parametric_study.study."""
    from .parametric_study import study as run_study
    return run_study(project, vary=vary, samples=samples, client=client, **options)
