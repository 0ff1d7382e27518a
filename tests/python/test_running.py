"""A run from Python is the run of `korvex run`: the same result files byte
for byte, and the same governing values as the tool reads from them."""

import re
import shutil
import subprocess

import numpy as np
import pytest

import korvex
from korvex.running import RESULT_EXTENSIONS, result_file

from conftest import EXAMPLES, example


@pytest.mark.parametrize("data_file", EXAMPLES, ids=lambda p: p.stem)
def test_results_equal_those_of_korvex_run_byte_for_byte(data_file, tmp_path, temporary_folder, korvex_tool):
    wall = tmp_path / data_file.name
    shutil.copy(data_file, wall)
    results = korvex.run(wall)
    from_python = {e: open(result_file(wall, e), "rb").read() for e in RESULT_EXTENSIONS}
    summary = subprocess.run([korvex_tool, "run", str(wall)], capture_output=True, text=True, check=True).stdout
    for extension, data in from_python.items():
        assert open(result_file(wall, extension), "rb").read() == data, extension
    assert results.report.encode("latin-1") == from_python[".rw5o"]
    assert list(temporary_folder.iterdir()) == []

    # The tool's own reading of the same files gives the same governing values.
    told = re.findall(r"max (deflection|moment|shear) +(\S+) \S+ at depth (\S+)", summary)
    assert len(told) == 3 * len(results.problems)
    for (quantity, value, depth), problem in zip(told, [p for p in results.problems for _ in range(3)]):
        largest, at = problem.largest(quantity)
        assert (f"{largest:.4g}", f"{at:.4g}") == (value, depth)
    forces = re.findall(r"tieback \d+ force (\S+)", summary)
    assert [f"{f:.4g}" for p in results.problems for f in p.tieback_forces] == forces
    # And the same design checks: the verdict and one line per check of every problem.
    assert re.findall(r"design verdict: (.*)", summary) == [p.design_verdict for p in results.problems]
    assert summary.count("    check: ") == sum(len(p.design_checks) for p in results.problems)
    assert all(p.design_verdict != "NOT CHECKED" for p in results.problems)


def test_stations_run_from_the_top_to_one_beyond_the_tip(temporary_folder):
    project = korvex.read(example("staged_excavation_layered_si"))
    results = project.run()
    for problem, data in zip(results.problems, project.problems):
        stations = data.wall.increments + 2
        assert problem.depth.shape == problem.moment.shape == problem.reaction.shape == (stations,)
        np.testing.assert_allclose(problem.depth, np.arange(stations) * data.wall.increment_length, rtol=1e-3)
        assert problem.earth_pressure.shape == problem.earth_pressure_depth.shape and problem.earth_pressure.size
        assert problem.closed and problem.units == 2
    assert [p.title for p in results.problems][2].startswith("Stage No : 3")
    assert list(temporary_folder.iterdir()) == []


def test_a_data_error_is_raised_with_the_engines_message(temporary_folder):
    project = korvex.read(example("cantilever_sand_generated_english"))
    project.problems[0].sections[0].last_node = 500
    with pytest.raises(korvex.DataError, match=r"^ERROR -- STATION 500 IN SECTION OUTSIDE -3 TO 75 \(LINE 4\)$"):
        project.run()
    assert list(temporary_folder.iterdir()) == []


def test_a_run_that_cannot_start_says_why(tmp_path, temporary_folder):
    with pytest.raises(korvex.RunError, match="missing.rw5d"):
        korvex.run(tmp_path / "missing.rw5d")


def test_a_project_runs_in_a_folder_of_the_callers_choice(tmp_path, temporary_folder):
    project = korvex.read(example("anchored_soldier_pile_si"))
    project.run(tmp_path)
    assert sorted(p.name for p in tmp_path.glob("anchored_soldier_pile_si.*")) == [
        "anchored_soldier_pile_si.rw5d", "anchored_soldier_pile_si.rw5o", "anchored_soldier_pile_si.rw5p",
        "anchored_soldier_pile_si.rw5r"]


def test_an_installed_example_is_analysed_as_a_private_copy(tmp_path, temporary_folder, monkeypatch):
    installed = tmp_path / "share" / "korvex"
    (installed / "examples").mkdir(parents=True)
    wall = installed / "examples" / "anchored_soldier_pile_si.rw5d"
    shutil.copy(example("anchored_soldier_pile_si"), wall)
    monkeypatch.setattr("korvex.running.installed_files_folder", lambda: str(installed))
    with pytest.warns(UserWarning, match="is part of the installation; analysed a copy in a private folder"):
        results = korvex.run(wall)
    assert results.problems[0].closed and "TIE BACK RESULTS" in results.report
    assert [p.name for p in (installed / "examples").iterdir()] == [wall.name]
    assert list(temporary_folder.iterdir()) == []
