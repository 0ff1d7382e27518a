"""Mutation fuzzing of the package's readers of what users write: data files
(korvex.Project.from_bytes) and study files (korvex.study_file).

A reader may refuse an input only with its own error, naming the file
(DataFileError, StudyFileError); what it accepts it must handle in full. A
data file it accepts is written back byte for byte, and its records written
anew read back to the same text; a study file it accepts describes a study
within the bound on its size, every value of it a finite number.

    PYTHONPATH=build/python /usr/bin/python3 tests/python/fuzz_readers.py data-file --seconds 600
    PYTHONPATH=build/python /usr/bin/python3 tests/python/fuzz_readers.py study-file --seconds 600

Inputs start from the shipped data and study files and the corpus in
tests/python/fuzz_corpus/TARGET; each is changed by one to four mutations
(words replaced by troublesome values, bytes changed, spans cut, copied or
moved). An input that breaks the rule is saved under fuzz-findings/TARGET
with the traceback beside it; copy it into the corpus once the fault is
mended, so that the tests keep checking it."""

import argparse
import pathlib
import random
import re
import sys
import tempfile
import time
import traceback

ROOT = pathlib.Path(__file__).resolve().parents[2]
CORPUS = ROOT / "tests" / "python" / "fuzz_corpus"

# Values that readers get wrong: beyond the range of a whole number or a
# double, not numbers at all, blanks other than space and tab, TOML's own.
_TROUBLE = [b"1E400", b"-1E400", b"1e-400", b"nan", b"inf", b"-inf", b"-1", b"0", b"-0", b"2147483648",
            b"-2147483649", b"99999999999999999999", b"1.5", b"1E9", b"", b"\x00", b"\xa0", b"\x85", b"\x0b",
            b"\x0c", b"\x1c", b"\r", b"x", b"1,5", b"0x10", b"1_000", b'"abc"', b"true", b"[]", b"{}", b"[1, 2]",
            b"{ from = 1, to = 2, step = 1 }", b"100000000", b"0.000001", b"\xe9", b"\xff\xfe", b"="]
_WORD = re.compile(rb"[^\s=,\[\]{}]+")


def _replace_word(data, rng):
    words = list(_WORD.finditer(data))
    if not words:
        return data + rng.choice(_TROUBLE)
    word = rng.choice(words)
    return data[:word.start()] + rng.choice(_TROUBLE) + data[word.end():]


def _change_byte(data, rng):
    if not data:
        return bytes([rng.randrange(256)])
    at = rng.randrange(len(data))
    return data[:at] + bytes([rng.randrange(256)]) + data[at + 1:]


def _insert(data, rng):
    at = rng.randrange(len(data) + 1)
    return data[:at] + rng.choice(_TROUBLE + [b" ", b"\t", b"\n", b"\r\n"]) + data[at:]


def _span(data, rng):
    start = rng.randrange(len(data) + 1)
    return start, min(len(data), start + rng.randrange(1, 64))


def _cut(data, rng):
    start, end = _span(data, rng)
    return data[:start] + data[end:]


def _copy(data, rng):
    start, end = _span(data, rng)
    at = rng.randrange(len(data) + 1)
    return data[:at] + data[start:end] + data[at:]


def _truncate(data, rng):
    return data[:rng.randrange(len(data) + 1)]


def _swap_lines(data, rng):
    lines = data.split(b"\n")
    i, j = rng.randrange(len(lines)), rng.randrange(len(lines))
    lines[i], lines[j] = lines[j], lines[i]
    return b"\n".join(lines)


MUTATIONS = [_replace_word, _replace_word, _replace_word, _change_byte, _insert, _cut, _copy, _truncate,
             _swap_lines]


def mutate(data, rng):
    for _ in range(rng.randint(1, 4)):
        data = rng.choice(MUTATIONS)(data, rng)
    return data


def check_data_file(data, _folder):
    from korvex import DataFileError, Project
    try:
        project = Project.from_bytes(data, "fuzz.rw5d")
    except DataFileError as refusal:
        assert "fuzz.rw5d: " in str(refusal), refusal
        return
    assert project.to_bytes() == data, "an unchanged project is not written back as read"
    text = project._text()
    assert Project.from_bytes(text.encode("latin-1"))._text() == text, "the records written anew read otherwise"


def check_study_file(data, folder):
    import math

    from korvex.study_file import LARGEST_STUDY, StudyFileError, read_study_file
    path = pathlib.Path(folder) / "fuzz.toml"
    path.write_bytes(data)
    try:
        plan = read_study_file(path)
    except StudyFileError as refusal:
        assert str(refusal).startswith(f"{path}: "), refusal
        return
    sizes = [len(values) for values in plan.vary.values()]
    assert math.prod(sizes) <= LARGEST_STUDY and all(sizes), sizes
    for values in plan.vary.values():
        for value in (values[0], values[len(values) // 2], values[-1]):
            assert isinstance(value, (int, float)) and math.isfinite(value), value


TARGETS = {"data-file": check_data_file, "study-file": check_study_file}


def seeds(target):
    if target == "data-file":
        shipped = [*(ROOT / "examples").glob("*.rw5d"), *(ROOT / "verification" / "data").glob("*.rw5d"),
                   *(ROOT / "tests" / "golden").glob("*/*.rw5d")]
    else:
        shipped = list((ROOT / "examples" / "studies").glob("*.toml"))
    corpus = [p for p in (CORPUS / target).glob("*") if p.is_file()]
    return [p.read_bytes() for p in sorted(shipped) + sorted(corpus)]


def failure(target, data, folder):
    """The traceback of an input that breaks the target's rule, else None."""
    try:
        TARGETS[target](data, folder)
    except Exception:  # whatever escapes the reader's own refusal is a finding
        return traceback.format_exc()
    return None


def fuzz(target, executions=None, seconds=None, seed=0):
    """Runs the seeds as they are, then mutations of them, until `executions`
    inputs or `seconds` have passed; returns [(input, traceback)] and the
    number of inputs run."""
    rng = random.Random(seed)
    inputs = seeds(target)
    found = []
    deadline = time.monotonic() + seconds if seconds else None
    with tempfile.TemporaryDirectory(prefix="korvex-fuzz-") as folder:
        for data in inputs:
            if (fault := failure(target, data, folder)) is not None:
                found.append((data, fault))
        done = 0
        while (executions is None or done < executions) and (deadline is None or time.monotonic() < deadline):
            data = mutate(rng.choice(inputs), rng)
            if (fault := failure(target, data, folder)) is not None:
                found.append((data, fault))
            done += 1
    return found, len(inputs) + done


def main(argv):
    parser = argparse.ArgumentParser(description="Mutation fuzzing of the Python readers.")
    parser.add_argument("target", choices=sorted(TARGETS))
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--findings", type=pathlib.Path, default=pathlib.Path("fuzz-findings"))
    options = parser.parse_args(argv)
    started = time.monotonic()
    found, executions = fuzz(options.target, seconds=options.seconds, seed=options.seed)
    folder = options.findings / options.target
    for number, (data, fault) in enumerate(found):
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"finding-{number:04d}").write_bytes(data)
        (folder / f"finding-{number:04d}.txt").write_text(fault)
    print(f"{options.target}: seed {options.seed}, {executions} inputs in {time.monotonic() - started:.0f} s, "
          f"{len(found)} findings" + (f" in {folder}" if found else ""))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
