"""Study files: values and ranges as engineers write them, and every mistake
named with the file."""

import pytest

from korvex.study_file import StudyFileError, read_study_file


def study_file(tmp_path, text):
    path = tmp_path / "study.toml"
    path.write_text('project = "wall.rw5d"\noutput = "out.csv"\n' + text)
    return path


@pytest.mark.parametrize("given, values", [
    ("[1, 2.5, 4]", [1, 2.5, 4]),
    ("{ from = 4, to = 6, step = 0.5 }", [4, 4.5, 5, 5.5, 6]),
    ("{ from = 0.1, to = 0.3, step = 0.1 }", [0.1, 0.2, 0.3]),
    ("{ from = 6, to = 4, step = -1 }", [6, 5, 4]),
    ("{ from = 4, to = 5.9, step = 0.5 }", [4, 4.5, 5, 5.5]),
    ("{ from = 100, to = 300, count = 3 }", [100, 200, 300]),
    ("{ from = 7, to = 7, count = 1 }", [7]),
])
def test_values_and_ranges(given, values, tmp_path):
    plan = read_study_file(study_file(tmp_path, f"[vary]\nembedment = {given}\n"))
    assert plan.vary["embedment"] == pytest.approx(values)
    assert plan.project == str(tmp_path / "wall.rw5d") and plan.output == str(tmp_path / "out.csv")


@pytest.mark.parametrize("text, message", [
    ("[vary]\nembedment = { from = 4, to = 6, step = -1 }\n", "the step leads from 4 away from 6"),
    ("[vary]\nembedment = { from = 4, to = 6 }\n", "embedment: a list of values, or"),
    ("[vary]\nembedment = []\n", "embedment: a list of values, or"),
    ("jobs = 0\n[vary]\nembedment = [1]\n", "'jobs' is a whole number of at least 1"),
    ("sample = 'x.csv'\n", "unknown key sample"),
    ("samples = 'x.csv'\n[vary]\nembedment = [1]\n", r"either a \[vary\] table or a samples file"),
    ("[vary\n", r"Expected .]. at the end of a table declaration \(at line 3"),
])
def test_mistakes_are_named_with_the_file(text, message, tmp_path):
    with pytest.raises(StudyFileError, match="study.toml: .*" + message):
        read_study_file(study_file(tmp_path, text))
