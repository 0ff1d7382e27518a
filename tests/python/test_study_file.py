"""Study files: values and ranges as engineers write them, and every mistake
named with the file."""

import sys

import pytest

from korvex.study_file import StudyFileError, read_study_file


def study_file(tmp_path, text):
    path = tmp_path / "study.toml"
    start = b'project = "wall.rw5d"\noutput = "out.csv"\n'
    path.write_bytes(start + (text if isinstance(text, bytes) else text.encode()))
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


# Each wrong value gives one line that names the file, the key and what it is
# to be; none reaches the study as a Python fault.
@pytest.mark.parametrize("text, message", [
    ("[vary]\nembedment = { from = 4, to = 6, step = -1 }\n",
     "embedment: 'step' is a number that leads from 4 to 6, not -1"),
    ("[vary]\nembedment = { from = 4, to = 6 }\n", "embedment: a list of values, or"),
    ("[vary]\nembedment = []\n", "embedment: a list of values, or"),
    ("[vary]\nembedment = { from = 4, to = 8, count = inf }\n",
     r"embedment: 'count' is a whole number from 1 to 1000000, not inf"),
    ("[vary]\nembedment = { from = 4, to = inf, step = 1 }\n", "embedment: 'to' is a number, not inf"),
    ("[vary]\nembedment = { from = nan, to = 8, step = 1 }\n", "embedment: 'from' is a number, not nan"),
    ("[vary]\nembedment = { from = 'abc', to = 8, step = 1 }\n", "embedment: 'from' is a number, not 'abc'"),
    ("[vary]\nembedment = [4, '5']\n", "embedment: a value is a number, not '5'"),
    ("[vary]\nembedment = { from = 1, to = 9, count = 100000000 }\n",
     "embedment: 'count' is a whole number from 1 to 1000000, not 100000000"),
    ("[vary]\nembedment = { from = 0, to = 9, step = 0.000001 }\n",
     "embedment: a step of 1e-06 makes more than the 1,000,000 values a study may have"),
    ("[vary]\nembedment = { from = 1, to = 1000, count = 1000 }\nincrements = { from = 1, to = 1001, step = 1 }\n",
     r"\[vary\] makes 1,001,000 variants, more than the 1,000,000 a study may have"),
    ("[vary]\nwall_height = [1]\n", "wall_height: unknown study parameter 'wall_height'"),
    ("vary = 3\n", "'vary' is a table of parameters, not 3"),
    ("samples = 3\n", "'samples' is a file name, not 3"),
    ("jobs = 0\n[vary]\nembedment = [1]\n", "'jobs' is a whole number from 1 to 1024, not 0"),
    ("jobs = true\n[vary]\nembedment = [1]\n", "'jobs' is a whole number from 1 to 1024, not True"),
    ("sample = 'x.csv'\n", "unknown key sample"),
    ("samples = 'x.csv'\n[vary]\nembedment = [1]\n", r"either a \[vary\] table or a samples file"),
    ("[vary\n", r"Expected .]. at the end of a table declaration \(at line 3"),
    ("keep = 'k\u00e4pt'\n[vary]\nembedment = [1]\n".encode("latin-1"),
     "line 3: text in UTF-8 expected, found the byte 0xE4"),
])
def test_mistakes_are_named_with_the_file_and_key(text, message, tmp_path):
    with pytest.raises(StudyFileError, match="study.toml: .*" + message) as refusal:
        read_study_file(study_file(tmp_path, text))
    assert "\n" not in str(refusal.value)


def test_ranges_are_made_as_they_are_taken(tmp_path):
    plan = read_study_file(study_file(tmp_path, "[vary]\nembedment = { from = 0, to = 999999, count = 1000000 }\n"))
    values = plan.vary["embedment"]
    assert not isinstance(values, list) and sys.getsizeof(values) < 1000
    assert (len(values), values[0], values[123456], values[-1]) == (1000000, 0, 123456, 999999)
