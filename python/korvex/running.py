"""Runs an analysis exactly as `korvex run` does, through the same run
library: the data file is checked, the engine works in a private folder of
its own under TMPDIR, and the report, plot-data file and run notes are put
beside the data file only when all three were written in full."""

import contextlib
import os
import shutil
import tempfile
import warnings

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


@contextlib.contextmanager
def private_folder():
    """A folder of the run's own under TMPDIR, removed afterwards."""
    folder = tempfile.mkdtemp(prefix="korvex-python-")
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_project(project, folder=None):
    """Writes the project into the folder under its file's name and analyses
    it there. Without a folder the run takes place in a private folder that
    is removed afterwards; the Results hold the texts of the result files."""
    if folder is not None:
        data_file = os.path.join(folder, data_file_name(project))
        write_data_file(project, data_file)
        return run_file(data_file)
    with private_folder() as private:
        data_file = os.path.join(private, data_file_name(project))
        write_data_file(project, data_file)
        return run_file(data_file)


def installed_files_folder():
    """share/korvex of the installation this package is part of (it lies in
    <prefix>/lib/korvex/python/korvex), or None in a build tree."""
    prefix = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", ".."))
    folder = os.path.join(prefix, "share", "korvex")
    return folder if os.path.isdir(folder) else None


def why_folder_takes_no_results(folder):
    """Why result files cannot be written in the folder, or None when they
    can. The installed examples stay as installed even for the administrator,
    so that removing the program leaves nothing behind."""
    installed = installed_files_folder()
    real = os.path.realpath(folder)
    if installed and os.path.commonpath([real, installed]) == installed:
        return "is part of the installation"
    if not os.access(real, os.W_OK | os.X_OK):
        return "is read-only"
    return None


def run_file_anywhere(data_file):
    """Analyses the data file with its results beside it; where its folder
    takes no results, analyses a copy in a private folder instead, says so
    in a warning, and hands the result files' texts back in the Results."""
    folder = os.path.dirname(os.path.abspath(os.fsdecode(data_file)))
    why = why_folder_takes_no_results(folder)
    if why is None:
        return run_file(data_file)
    warnings.warn(f"{os.fsdecode(data_file)}: the folder {folder} {why}; analysed a copy in a private folder, "
                  "the result files are in the Results only", stacklevel=3)
    with private_folder() as private:
        copy = os.path.join(private, os.path.basename(os.fsdecode(data_file)))
        shutil.copyfile(data_file, copy)
        return run_file(copy)


def write_data_file(project, data_file):
    """Writes the data file for a run; a private folder needs no flush to disk."""
    with open(data_file, "wb") as out:
        out.write(project.to_bytes())
