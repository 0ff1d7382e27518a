"""What a worker does with a batch of variants: each is applied to a fresh
copy of the base project, analysed in a private folder and summed up in its
governing results; a variant that fails is kept with its error."""

import contextlib
import math
import os
import pickle
import shutil
import tempfile

from .errors import DataError, DataFileError, RunError
from .parameters import setter_for
from .parent_watch import ParentWatch
from .project import Project
from .running import RESULT_EXTENSIONS, result_file, run_file, write_data_file

_MEMORY_FOLDER = "/dev/shm"

# Set in a local pool's worker when the study is to stop after the variant at hand.
_stop_request = None
# In a local pool's worker: ends it when the study's process is gone.
_parent_watch = None


def start_local_worker(stop_request, parent):
    """Pool worker start: Ctrl+C is the parent's to handle, and the parent
    asks the workers to stop through `stop_request`; the worker ends when
    `parent`, the study's process, ends."""
    import signal
    global _stop_request, _parent_watch
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    _stop_request = stop_request
    _parent_watch = ParentWatch()
    _parent_watch.start(parent)


def _stopped(stop_request):
    return (stop_request is not None and stop_request.is_set()) or (_parent_watch is not None and _parent_watch.ended)


def scratch_folder():
    """Where a worker's variants are written and analysed, their run folders
    included: TMPDIR when it is set, else the memory file system /dev/shm when
    the system has one (None: the temporary folder). A run writes some hundred
    kilobytes and flushes its results to disk before they take their place, as
    `korvex run` does, which on a disk shared with other work takes longer
    than the analysis itself."""
    if os.environ.get("TMPDIR") or not os.access(_MEMORY_FOLDER, os.W_OK | os.X_OK):
        return None
    return _MEMORY_FOLDER


class StudyPlan:
    """The base project as its data file, the parameters by name and what
    sets each (a name of korvex.parameters, or a function(project, value)),
    and the folder where variants are kept, if any."""

    def __init__(self, base_bytes, file_name, names, setters, keep=None):
        self.base_bytes = base_bytes
        self.file_name = file_name
        self.names = list(names)
        self.setters = list(setters)
        self.keep = keep

    def run(self, rows, stop_request=None):
        """[(variant, values)] -> [(variant, {result: value})], for as long as no stop is requested."""
        stop_request = stop_request or _stop_request
        setters = [setter_for(s) if isinstance(s, str) else s for s in self.setters]
        done = []
        scratch = scratch_folder()
        folder = self.keep or tempfile.mkdtemp(prefix="korvex-study-", dir=scratch)
        try:
            for variant, values in rows:
                if _stopped(stop_request):
                    break
                done.append((variant, self._run_variant(folder, scratch, variant, setters, values)))
        finally:
            if not self.keep:
                shutil.rmtree(folder, ignore_errors=True)
        return done

    def _run_variant(self, folder, scratch, variant, setters, values):
        name = f"variant-{variant:06d}.rw5d" if self.keep else os.path.basename(self.file_name)
        data_file = os.path.join(folder, name)
        try:
            project = Project.from_bytes(self.base_bytes, data_file)
            for setter, value in zip(setters, values):
                setter(project, value)
            write_data_file(project, data_file)
            return governing_results(run_file(data_file, scratch))
        except (DataError, DataFileError, RunError, ValueError, AttributeError, TypeError) as fault:
            return {"error": str(fault) or type(fault).__name__}
        except Exception as fault:  # a user's setter may fail in any way; the variant then fails alone
            return {"error": f"{type(fault).__name__}: {fault}"}
        finally:
            if not self.keep:
                for extension in RESULT_EXTENSIONS:
                    _remove(result_file(data_file, extension))


def _remove(file_name):
    try:
        os.unlink(file_name)
    except FileNotFoundError:
        pass


def run_batch(payload, rows):
    """The task a worker runs: the pickled StudyPlan and its batch of rows."""
    with _parent_watch.batch() if _parent_watch else contextlib.nullcontext():
        return pickle.loads(payload).run(rows)


def governing_results(results):
    """Largest deflection, moment and shear over all problems (with sign,
    depth and problem number), the largest force of each tieback row, the
    most iterations, whether every problem closed, and the warnings."""
    row = {}
    for quantity in ("deflection", "moment", "shear"):
        value, depth, problem = math.nan, math.nan, 0
        for number, p in enumerate(results.problems, start=1):
            v, d = p.largest(quantity)
            if problem == 0 or abs(v) > abs(value):
                value, depth, problem = v, d, number
        row[f"max_{quantity}"] = value
        row[f"max_{quantity}_depth"] = depth
        row[f"max_{quantity}_problem"] = problem
    for p in results.problems:
        for number, force in enumerate(p.tieback_forces, start=1):
            key = f"tieback{number}_force"
            if key not in row or abs(force) > abs(row[key]):
                row[key] = float(force)
    row["iterations"] = max((p.iterations for p in results.problems), default=-1)
    row["closed"] = all(p.closed for p in results.problems)
    row["warnings"] = "; ".join(f"problem {n}: {w}" for n, p in enumerate(results.problems, start=1)
                                for w in p.warnings)
    row["error"] = None
    return row
