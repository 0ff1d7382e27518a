"""korvex study STUDY.toml: runs the study the file describes and writes its
results as CSV; the exit status is 0 when every variant ran, 2 when some
failed (their rows say why), 1 for usage and file errors, 130 when
interrupted (nothing is written then)."""

import argparse
import sys
import time

from .errors import DataFileError
from .file_replacement import replace_file
from .parameters import setter_for
from .study_file import LARGEST_JOBS, StudyFileError, read_study_file, whole_number
from .study_size import study_size_fault


class _Progress:
    """Tells how far the study is, at most once a second."""

    def __init__(self, stream):
        self._stream = stream
        self._last = time.monotonic()
        self._tty = stream.isatty()

    def __call__(self, done, total):
        now = time.monotonic()
        if done < total and now - self._last < 1:
            return
        self._last = now
        end = "\r" if self._tty and done < total else "\n"
        print(f"korvex study: {done} of {total} variants", end=end, file=self._stream, flush=True)


class _Arguments(argparse.ArgumentParser):
    """Usage errors end with status 1, as for every korvex command."""

    def error(self, message):
        raise StudyFileError(f"{message}\n{self.format_usage().strip()}")


def _arguments(argv):
    parser = _Arguments(prog="korvex study", description="Run the study a TOML file describes.")
    parser.add_argument("study_file", metavar="STUDY.toml")
    parser.add_argument("--jobs", type=_jobs, help="local processes (default: the file's, else all cores)")
    parser.add_argument("--scheduler", metavar="ADDRESS", help="run on the Dask scheduler at ADDRESS")
    parser.add_argument("--output", metavar="CSV", help="write the results here instead of the file's output")
    return parser.parse_args(argv)


def _jobs(text):
    def wrong(_key, expected, value):
        raise argparse.ArgumentTypeError(f"{expected}, not {value!r}")
    try:
        value = int(text)
    except ValueError:
        value = text
    return whole_number(wrong, "--jobs", value, LARGEST_JOBS)


def _read_samples(pandas, file_name):
    """The samples file, each column a parameter; a fault names the file."""
    try:
        samples = pandas.read_csv(file_name)
        for column in samples.columns:
            setter_for(column)
    except (OSError, ValueError) as fault:
        raise StudyFileError(f"{file_name}: {fault}") from None
    too_large = study_size_fault([len(samples)])
    if too_large:
        raise StudyFileError(f"{file_name}: {too_large}")
    return samples


def _write_csv(frame, file_name):
    """The CSV takes the place of an old one only once written in full."""
    replace_file(file_name, frame.to_csv, binary=False)


def _run(options):
    import pandas

    from .parametric_study import study

    plan = read_study_file(options.study_file)
    samples = _read_samples(pandas, plan.samples) if plan.samples else None
    scheduler = options.scheduler or plan.scheduler
    client = None
    if scheduler:
        from distributed import Client
        client = Client(scheduler)
    try:
        frame = study(plan.project, vary=plan.vary or None, samples=samples, client=client,
                      jobs=options.jobs or plan.jobs, batch_size=plan.batch_size, keep=plan.keep,
                      progress=_Progress(sys.stderr))
    finally:
        if client is not None:
            client.close()
    output = options.output or plan.output
    _write_csv(frame, output)
    failed = int(frame["error"].notna().sum())
    print(f"korvex study: {len(frame)} variants, {failed} failed; results in {output}", file=sys.stderr)
    return 2 if failed else 0


def main(argv):
    if not argv or argv[0] != "study":
        print("usage: python3 -m korvex study STUDY.toml [--jobs N] [--scheduler ADDRESS] [--output CSV]",
              file=sys.stderr)
        return 1
    try:
        return _run(_arguments(argv[1:]))
    except KeyboardInterrupt:
        print("\nkorvex study: interrupted; nothing was written", file=sys.stderr)
        return 130
    except (StudyFileError, DataFileError, OSError, ValueError, TypeError) as fault:
        print(f"korvex study: {fault}", file=sys.stderr)
        return 1
