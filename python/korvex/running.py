"""Runs an analysis exactly as `korvex run` does, through the same run
library: the data file is checked, the engine works in a private folder of
its own under TMPDIR, and the report, plot-data file and run notes are put
beside the data file only when all three were written in full."""

import os
import shutil
import tempfile

from . import _engine
from .errors import RunError
from .results import read_results

RESULT_EXTENSIONS = (".rw5o", ".rw5p", ".rw5r")


def result_file(data_file, extension):
    """The result file beside the data file: the name from its last dot on replaced."""
    folder, name = os.path.split(os.fspath(data_file))
    stem = name[:name.rfind(".")] if "." in name else name
    return os.path.join(folder, stem + extension)


def _text_of(file_name):
    with open(file_name, "rb") as result:
        return result.read().decode("latin-1")


def analyse(data_file, temporary_folder=None):
    """Runs the engine on the data file, in a private folder under
    `temporary_folder` (else under TMPDIR); raises RunError when the run did
    not complete (nothing was written, or the previous results were kept)."""
    status, reason, messages = _engine.analyse(os.fsencode(data_file), os.fsencode(temporary_folder or ""))
    if status != "completed":
        raise RunError(f"{os.fsdecode(data_file)}: {reason.decode('utf-8', 'replace')}")
    return messages.decode("latin-1")


def run_file(data_file, temporary_folder=None):
    """Analyses the data file; returns its Results, raises DataError when the
    run ended on a fault in the data."""
    messages = analyse(data_file, temporary_folder)
    report, plot_data, run_notes = (_text_of(result_file(data_file, e)) for e in RESULT_EXTENSIONS)
    return read_results(report, plot_data, run_notes, messages)


def data_file_name(project):
    return os.path.basename(os.fsdecode(project.file_name)) if project.file_name else "NewWall.rw5d"


def run_project(project, folder=None):
    """Writes the project into the folder under its file's name and analyses
    it there. Without a folder the run takes place in a private folder that
    is removed afterwards; the Results hold the texts of the result files."""
    if folder is not None:
        data_file = os.path.join(folder, data_file_name(project))
        write_data_file(project, data_file)
        return run_file(data_file)
    private = tempfile.mkdtemp(prefix="korvex-python-")
    try:
        data_file = os.path.join(private, data_file_name(project))
        write_data_file(project, data_file)
        return run_file(data_file)
    finally:
        shutil.rmtree(private, ignore_errors=True)


def write_data_file(project, data_file):
    """Writes the data file for a run; a private folder needs no flush to disk."""
    with open(data_file, "wb") as out:
        out.write(project.to_bytes())
