"""Shared fixtures: the shipped examples, the built command-line tool, and a
private temporary folder per test, so that a test sees every folder a run
or a study leaves behind."""

import os
import pathlib
import shutil
import tempfile

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = sorted((ROOT / "examples").glob("*.rw5d"))
DATE = "1772874304"


@pytest.fixture
def temporary_folder(tmp_path, monkeypatch):
    """TMPDIR of the test: run folders and study folders land here."""
    folder = tmp_path / "tmp"
    folder.mkdir()
    monkeypatch.setenv("TMPDIR", str(folder))
    monkeypatch.setenv("SOURCE_DATE_EPOCH", DATE)
    monkeypatch.setattr(tempfile, "tempdir", None)
    return folder


@pytest.fixture
def korvex_tool():
    tool = os.environ.get("KORVEX_TOOL") or shutil.which("korvex", path=str(ROOT / "build" / "bin"))
    if not tool:
        pytest.skip("the korvex tool is not built")
    return tool


def example(name):
    return ROOT / "examples" / f"{name}.rw5d"
