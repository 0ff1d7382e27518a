#!/usr/bin/env python3
"""Compares the analysed verification cases with their expected values and
writes the verification document.

    verify.py RESULTS_FOLDER DOCUMENT

RESULTS_FOLDER holds, for every data file NAME of verification/data, the
report NAME.rw5o and a folder NAME with the graphs that `korvex results
--csv` exported (scripts/verify.sh prepares both). Prints one line per case
and exits with 1 when any case fails.
"""

import os
import sys

import mesh_convergence
from cases import GROUPS
from korvex_results import MissingResult, RunOutput

HEADER = """\
# Verification

Korvex's results against closed forms, hand calculations and limit-equilibrium
designs, and every analysed wall against statics. `scripts/verify.sh` (run by
`scripts/build-and-test.sh`) analyses the data files of `verification/data`
and the shipped examples with `build/bin/korvex run`, reads the
computed curves back with `korvex results --csv` and writes this document; it
fails when any case fails. The expected values are computed by the scripts in
`verification/` from the formulas named under each case.

Computed values are read as Korvex prints them: four significant digits for
the wall's response, three for earth pressures and generated p-y curves.
Units are kN and m; the sign convention is the wall's: depth downward from the
head, deflection positive in the direction of a positive lateral load, moment
EI·y'' and shear dM/dx.
"""


class Runs:
    """The analysed data files, read on first use."""

    def __init__(self, folder):
        self.folder = folder
        self.loaded = {}

    def __getitem__(self, name):
        if name not in self.loaded:
            self.loaded[name] = RunOutput(self.folder, name)
        return self.loaded[name]


def evaluate(case, runs):
    """[(check, computed text, difference text, passed)] of a case."""
    return [(check,) + check.evaluate(runs) for check in case.checks]


def case_markdown(case, results):
    lines = [f"### {case.title}", ""]
    if case.corrects:
        lines += [f"Fault guarded against: {case.corrects}.", ""]
    lines += [f"Source: {case.source}", "",
              "Data: " + ", ".join(f"`verification/data/{f}.rw5d`" for f in case.files), "",
              "| Quantity | Unit | Expected | Computed | Difference | Tolerance | Pass |",
              "|---|---|---:|---:|---:|---:|:---:|"]
    for check, computed, difference, passed in results:
        lines.append(f"| {check.quantity} | {check.unit} | {check.expect.expected_text()} | {computed} | "
                     f"{difference} | {check.expect.tolerance_text()} | {'yes' if passed else '**NO**'} |")
    return lines + [""]


def convergence_markdown(runs):
    try:
        rows = mesh_convergence.measure(runs)
    except (MissingResult, ValueError, ZeroDivisionError) as e:
        return [f"Mesh convergence could not be measured: {e}", ""], False
    ok = mesh_convergence.passes(rows)
    low, high = mesh_convergence.ORDER_RANGE
    lines = ["## Mesh convergence", "", mesh_convergence.__doc__.split("\n\n", 1)[1].strip(), "",
             "Data: " + ", ".join(f"`verification/data/{mesh_convergence.file_name(n)}.rw5d`"
                                  for n in mesh_convergence.MESHES), "",
             mesh_convergence.markdown(rows), "",
             f"Observed order (log₂ of the ratio of successive errors at 2 m) within {low} to {high}: "
             f"{'yes' if ok else '**NO**'}.", ""]
    return lines, ok


def appendix_markdown(case, runs):
    try:
        return [case.appendix(runs), ""]
    except (MissingResult, ValueError, ZeroDivisionError) as e:
        return [f"The further figures of this case could not be read: {e}", ""]


def main(results_folder, document):
    runs = Runs(results_folder)
    summary, body, failed = [], [], 0
    for heading, intro, cases in GROUPS:
        body += [f"## {heading}", "", intro, ""]
        for case in cases:
            results = evaluate(case, runs)
            passed = sum(1 for r in results if r[3])
            ok = passed == len(results)
            failed += not ok
            summary.append(f"| {case.title} | {passed}/{len(results)} | {'pass' if ok else '**FAIL**'} |")
            print(f"{'pass' if ok else 'FAIL'}  {case.title} ({passed}/{len(results)})")
            for check, computed, _, good in results:
                if not good:
                    print(f"        {check.quantity}: expected {check.expect.expected_text()}, computed {computed}")
            body += case_markdown(case, results)
            if case.appendix:
                body += appendix_markdown(case, runs)
    convergence, converged = convergence_markdown(runs)
    failed += not converged
    print(f"{'pass' if converged else 'FAIL'}  Mesh convergence")
    summary.append(f"| Mesh convergence | | {'pass' if converged else '**FAIL**'} |")
    text = "\n".join([HEADER, "## Summary", "", "| Case | Checks passed | Result |", "|---|---:|:---:|"]
                     + summary + [""] + body + convergence)
    with open(document, "w", encoding="utf-8") as f:
        f.write(text.rstrip() + "\n")
    print(f"{failed} failing case(s); written {document}")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or not os.path.isdir(sys.argv[1]):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
