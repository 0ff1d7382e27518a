"""Parametric and probabilistic studies: variants of a project, a grid of
parameter values or a table of samples, run on all local cores or on a Dask
cluster, gathered in a pandas DataFrame with one row per variant."""

import itertools
import math
import multiprocessing
import os
import signal
import threading
from collections.abc import Sized
from concurrent.futures import ProcessPoolExecutor, as_completed

import cloudpickle

from .kept_variants import kept_variants
from .parameters import setter_for
from .project import Project
from .running import data_file_name
from .study_size import study_size_fault
from .variant_batch import StudyPlan, run_batch, start_local_worker

_RESULT_COLUMNS = ["max_deflection", "max_deflection_depth", "max_deflection_problem",
                   "max_moment", "max_moment_depth", "max_moment_problem",
                   "max_shear", "max_shear_depth", "max_shear_problem"]
_CLOSING_COLUMNS = ["iterations", "closed", "warnings", "error"]
# Batches of a fraction of a second, many per worker: the last batches end
# close together, and Ctrl+C is answered soon.
_LARGEST_BATCH = 16
_BATCHES_PER_WORKER = 32


def study(project, vary=None, samples=None, client=None, *, setters=None, jobs=None, batch_size=None, keep=None,
          progress=None):
    """Runs variants of `project` (a Project or a data file name) and returns
    a DataFrame indexed by variant number: the parameter values, then the
    governing results of each variant (largest deflection, moment and shear
    with their depth and problem, the largest force of each tieback row as
    tieback1_force ..., the most iterations, whether every problem closed, the
    warnings) and `error`, the reason a variant failed (None when it ran).

    vary     {parameter: values}: every combination, the first parameter
             varying slowest.
    samples  a pandas DataFrame, a dict of equally long sequences or a NumPy
             structured array: one variant per row, a parameter per column.
    A parameter is a name of korvex.parameters ("embedment",
    "layer2.friction_angle", "tieback1.prestress" ...), a name given in
    `setters` ({name: function(project, value)}), or such a function itself.
    client   a dask.distributed.Client to run on; else `jobs` local processes
             (all cores by default; 1 runs in this process).
    keep     a folder in which each variant's data file and results are kept
             as variant-NNNNNN.rw5d and its result files; an earlier
             study's variants there come back when the study fails or is
             interrupted (a folder holding other files is refused).
    progress a function(done, total) called as variants finish.
    A study of more variants than korvex.study_size.LARGEST_STUDY, or than
    the free memory holds, is refused before it starts.
    """
    import pandas

    if not isinstance(project, Project):
        project = Project.read(project)
    names, columns, rows = _variants(vary, samples, setters or {})
    with kept_variants(keep) as kept:
        plan = StudyPlan(project.to_bytes(), data_file_name(project), names, columns, kept)
        if client is not None:
            done = _on_cluster(client, plan, rows, batch_size, progress)
        else:
            jobs = jobs or os.cpu_count() or 1
            runner = _in_this_process if jobs == 1 else _on_local_pool
            done = runner(plan, rows, jobs, batch_size, progress)
    return _frame(pandas, names, rows, dict(done))


def _variants(vary, samples, setters):
    """The parameters' names, what sets each, and the rows [(variant, values)]."""
    if vary is not None and samples is not None:
        raise ValueError("a study takes either a grid (vary) or samples, not both")
    if samples is not None:
        table = _columns_of(samples)
        keys = list(table)
        _check_size([len(next(iter(table.values()), ()))])
        values = list(zip(*(table[k] for k in keys)))
    elif vary:
        keys = list(vary)
        axes = [vary[k] if isinstance(vary[k], Sized) else list(vary[k]) for k in keys]
        _check_size([len(axis) for axis in axes])
        values = list(itertools.product(*axes))
    else:
        keys, values = [], [()]
    names = [k if isinstance(k, str) else getattr(k, "__name__", repr(k)) for k in keys]
    columns = [setters[k] if isinstance(k, str) and k in setters else k for k in keys]
    for column in columns:
        if isinstance(column, str):
            setter_for(column)  # an unknown name fails the study at once, not every variant
        elif not callable(column):
            raise TypeError(f"a study parameter is a name or a function(project, value), not {column!r}")
    return names, columns, [(i, tuple(_plain(v) for v in row)) for i, row in enumerate(values)]


def _check_size(lengths):
    """Refuses a study too large to run before any of its values is made."""
    fault = study_size_fault(lengths)
    if fault:
        raise ValueError(f"the study has {fault}")


def _columns_of(samples):
    if hasattr(samples, "to_dict") and hasattr(samples, "columns"):
        return {c: samples[c].to_numpy() for c in samples.columns}
    if getattr(samples, "dtype", None) is not None and samples.dtype.names:
        return {n: samples[n] for n in samples.dtype.names}
    table = dict(samples)
    if len({len(v) for v in table.values()}) > 1:
        raise ValueError("every column of the samples needs as many values")
    return table


def _plain(value):
    """NumPy scalars as Python numbers, so that every runner pickles the same values."""
    return value.item() if hasattr(value, "item") else value


def _batches(rows, workers, batch_size):
    size = batch_size or max(1, min(_LARGEST_BATCH, math.ceil(len(rows) / (_BATCHES_PER_WORKER * workers))))
    return [rows[i:i + size] for i in range(0, len(rows), size)]


def _report(progress, done, total):
    if progress is not None:
        progress(done, total)


class _InterruptAsStop:
    """While it lives, Ctrl+C asks the study to stop after the variant at hand
    instead of breaking into it; KeyboardInterrupt follows once it stopped."""

    def __init__(self):
        self.event = threading.Event()
        self._previous = None

    def __enter__(self):
        if threading.current_thread() is threading.main_thread():
            self._previous = signal.signal(signal.SIGINT, lambda *_: self.event.set())
        return self

    def __exit__(self, *fault):
        if self._previous is not None:
            signal.signal(signal.SIGINT, self._previous)
        if self.event.is_set() and fault[0] is None:
            raise KeyboardInterrupt


def _in_this_process(plan, rows, _jobs, batch_size, progress):
    done = []
    with _InterruptAsStop() as interrupt:
        for batch in _batches(rows, 1, batch_size):
            done += plan.run(batch, interrupt.event)
            _report(progress, len(done), len(rows))
            if interrupt.event.is_set():
                break
    return done


def _on_local_pool(plan, rows, jobs, batch_size, progress):
    # Forked workers start at once and need nothing pickled but the tasks.
    context = multiprocessing.get_context("fork")
    stop_request = context.Event()
    payload = cloudpickle.dumps(plan)
    done = []
    with ProcessPoolExecutor(jobs, mp_context=context, initializer=start_local_worker,
                             initargs=(stop_request, os.getpid())) as pool:
        futures = [pool.submit(run_batch, payload, batch) for batch in _batches(rows, jobs, batch_size)]
        try:
            for future in as_completed(futures):
                done += future.result()
                _report(progress, len(done), len(rows))
        except BaseException:
            # Ctrl+C or a broken pool: the running batches end after their
            # current variant, and leave nothing behind, before this returns.
            stop_request.set()
            for future in futures:
                future.cancel()
            raise
    return done


def _on_cluster(client, plan, rows, batch_size, progress):
    from distributed import as_completed as finished

    workers = sum(client.nthreads().values()) or 1
    # A key of its own: the same plan scattered again by the next study must not
    # meet the release of this one.
    payload = client.scatter(cloudpickle.dumps(plan), broadcast=True, hash=False)
    futures = [client.submit(run_batch, payload, batch, pure=False) for batch in _batches(rows, workers, batch_size)]
    done = []
    try:
        for future in finished(futures):
            done += future.result()
            future.release()  # the worker need not keep what was gathered
            _report(progress, len(done), len(rows))
    except BaseException:
        client.cancel(futures)
        raise
    return done


def _frame(pandas, names, rows, done):
    tiebacks = sorted({k for r in done.values() for k in r if k.startswith("tieback")},
                      key=lambda k: int(k[len("tieback"):-len("_force")]))
    columns = names + _RESULT_COLUMNS + tiebacks + _CLOSING_COLUMNS
    records = [list(values) + [done[i].get(c) for c in columns[len(names):]] for i, values in rows if i in done]
    frame = pandas.DataFrame.from_records(records, columns=columns,
                                          index=pandas.Index([i for i, _ in rows if i in done], name="variant"))
    return frame
