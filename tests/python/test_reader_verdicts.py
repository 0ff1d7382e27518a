"""The readers of a data file agree on what they accept: the engine (through
`korvex run`), the application's reader with its check (`korvex check`) and
the Python reader are fed the same corpus, the seed corpus of the engine's
fuzz target. A file the engine refuses is never called ready to run, and a
file the Python reader takes is one the engine analyses."""

import shutil
import subprocess

import pytest

import korvex
from korvex.errors import DataFileError

from conftest import ROOT

CORPUS = sorted((ROOT / "tests" / "fuzz" / "corpus" / "engine_data_file").glob("*"))


def _verdicts(tool, data):
    run = subprocess.run([tool, "run", str(data)], capture_output=True).returncode
    check = subprocess.run([tool, "check", str(data)], capture_output=True).returncode
    try:
        korvex.read(str(data))
        python = True
    except DataFileError:
        python = False
    return {"engine": run == 0, "check": check == 0, "python": python}, run


@pytest.mark.parametrize("seed", CORPUS, ids=[s.name for s in CORPUS])
def test_every_reader_gives_the_engines_verdict(seed, tmp_path, temporary_folder, korvex_tool):
    data = tmp_path / "wall.rw5d"
    shutil.copyfile(seed, data)
    verdicts, run = _verdicts(korvex_tool, data)
    assert run in (0, 2), f"{seed.name}: korvex run exits with {run}"
    if not verdicts["engine"]:
        assert not verdicts["check"], f"{seed.name}: check calls ready to run what the engine refuses"
    if verdicts["python"]:
        assert verdicts["engine"], f"{seed.name}: the Python reader takes what the engine refuses"
