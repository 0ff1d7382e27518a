"""Checks that a calculation report shows the figures `korvex run` printed.

Usage: report_figures.py RUN_OUTPUT REPORT_TEXT

RUN_OUTPUT is what `korvex run` printed for one project; REPORT_TEXT the
report as `pdftotext -layout` gives it. For every problem the report's
results table must hold the largest-magnitude deflection, moment and shear
of `korvex run` (as its largest or its smallest value, at the same depth),
the same iteration count, and the same tieback forces. Numbers are compared
at the four significant digits both print. Prints what differs; exits 1 then.
"""
import re
import sys

NUMBER = r"-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?"


def rounded(text):
    return float("%.4g" % float(text))


def run_summary(lines):
    problems = []
    for line in lines:
        if re.match(r"\s+problem \d+:", line):
            problems.append({"iterations": None, "peaks": {}, "tiebacks": []})
        elif m := re.match(r"\s+iterations (\d+)", line):
            problems[-1]["iterations"] = int(m.group(1))
        elif m := re.match(rf"\s+max (deflection|moment|shear)\s+({NUMBER}) \S+ at depth ({NUMBER})", line):
            problems[-1]["peaks"][m.group(1)] = (rounded(m.group(2)), rounded(m.group(3)))
        elif m := re.match(rf"\s+tieback (\d+) force ({NUMBER})", line):
            problems[-1]["tiebacks"].append((int(m.group(1)), rounded(m.group(2))))
    return problems


def numbers_after(line, label):
    return [rounded(n) for n in re.findall(NUMBER, line[line.index(label) + len(label):])]


def report_tables(lines):
    """The solution, value and tieback tables of each problem in order."""
    problems = []
    rows = {"Deflection (": "deflection", "Bending Moment (": "moment", "Shear (": "shear"}
    section = None
    for line in lines:
        if "Governing Values" in line or "Envelope" in line:
            section = None
        elif re.search(r"(^|: )Solution\s*$", line.strip()):
            problems.append({"iterations": None, "peaks": {}, "tiebacks": []})
            section = "solution"
        elif line.strip().endswith("Largest and Smallest Values") and problems:
            section = "peaks"
        elif line.strip().endswith("Tieback Forces") and problems:
            section = "tiebacks"
        elif section == "solution" and line.strip().startswith("Iterations"):
            problems[-1]["iterations"] = int(line.split()[-1])
        elif not line.strip():
            section = None
        elif section == "peaks":
            for label, key in rows.items():
                if line.strip().startswith(label):
                    label_end = line.index(")", line.index(label)) + 1
                    problems[-1]["peaks"][key] = [rounded(n) for n in re.findall(NUMBER, line[label_end:])]
        elif section == "tiebacks" and re.match(rf"\s*\d+\s+{NUMBER}(?:, acting at {NUMBER})?\s+{NUMBER}\s*$", line):
            words = line.split()
            problems[-1]["tiebacks"].append((int(words[0]), rounded(words[-1])))
    return problems


def main():
    with open(sys.argv[1]) as f:
        run = run_summary(f.read().splitlines())
    with open(sys.argv[2]) as f:
        report = report_tables(f.read().splitlines())
    faults = []
    if len(run) != len(report) or not run:
        faults.append(f"{len(run)} problems run, {len(report)} in the report")
    for k, (ran, shown) in enumerate(zip(run, report), start=1):
        if ran["iterations"] != shown["iterations"]:
            faults.append(f"problem {k}: {ran['iterations']} iterations run, {shown['iterations']} in the report")
        for quantity, (value, depth) in ran["peaks"].items():
            largest, largest_depth, smallest, smallest_depth = shown["peaks"].get(quantity, [None] * 4)
            if (value, depth) not in ((largest, largest_depth), (smallest, smallest_depth)):
                faults.append(f"problem {k}: {quantity} {value} at {depth} run, report shows "
                              f"{largest} at {largest_depth} and {smallest} at {smallest_depth}")
        if ran["tiebacks"] != shown["tiebacks"]:
            faults.append(f"problem {k}: tiebacks {ran['tiebacks']} run, {shown['tiebacks']} in the report")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
