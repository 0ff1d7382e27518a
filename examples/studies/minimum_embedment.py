"""Minimum embedment of the shipped cantilever for a deflection limit.

The cantilever sheet pile in medium-dense sand (12 ft excavation) is
analysed with the wall tip from 6 ft to 24 ft below the excavation, in steps
of one increment (6 in). The shortest embedment whose largest deflection
stays within the limit, with the iteration closed, is the answer; the plot
shows deflection and moment against embedment.

    PYTHONPATH=build/python /usr/bin/python3 examples/studies/minimum_embedment.py [--limit INCHES]
"""

# %% Set-up
import argparse
import pathlib

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np

import korvex

HERE = pathlib.Path(__file__).resolve().parent
arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
arguments.add_argument("--limit", type=float, default=1.5, help="largest deflection allowed, in (default 1.5)")
arguments.add_argument("--jobs", type=int, help="local processes (default: all cores)")
arguments.add_argument("--output", default=str(HERE / "minimum_embedment.png"), help="the plot (PNG)")
options, _ = arguments.parse_known_args()

# %% One variant per embedment; the file's lengths are in inches.
wall = korvex.read(HERE.parent / "cantilever_sand_generated_english.rw5d")
frame = korvex.study(wall, vary={"embedment": np.arange(72, 289, 6)}, jobs=options.jobs)
frame["embedment_ft"] = frame["embedment"] / 12

# %% The shortest embedment that keeps the deflection within the limit
within = frame[frame["closed"] & (frame["max_deflection"].abs() <= options.limit)]
if within.empty:
    print(f"No embedment up to 24 ft keeps the deflection within {options.limit} in.")
else:
    best = within.iloc[0]
    print(f"Minimum embedment for a deflection of at most {options.limit} in: {best['embedment_ft']:.1f} ft "
          f"(wall length {best['embedment_ft'] + 12:.1f} ft); largest deflection {best['max_deflection']:.3g} in, "
          f"largest moment {best['max_moment'] / 12000:.1f} kip-ft at {best['max_moment_depth'] / 12:.1f} ft")

# %% Plot
figure, (deflection, moment) = plt.subplots(2, 1, sharex=True, figsize=(7, 6))
closed = frame["closed"]
deflection.plot(frame["embedment_ft"], frame["max_deflection"].abs(), "-", color="tab:blue")
deflection.plot(frame.loc[~closed, "embedment_ft"], frame.loc[~closed, "max_deflection"].abs(), "x", color="tab:red",
                label="iteration not closed")
deflection.axhline(options.limit, color="black", linestyle="--", label=f"limit {options.limit} in")
deflection.set_ylabel("largest deflection (in)")
deflection.set_ylim(0, 4 * options.limit)
deflection.legend()
moment.plot(frame["embedment_ft"], frame["max_moment"].abs() / 12000, "-", color="tab:green")
moment.set_ylabel("largest moment (kip-ft)")
moment.set_xlabel("embedment below the excavation (ft)")
if not within.empty:
    for axis in (deflection, moment):
        axis.axvline(within.iloc[0]["embedment_ft"], color="grey", linestyle=":")
figure.suptitle(wall.title.strip())
figure.tight_layout()
figure.savefig(options.output, dpi=120)
print(f"Plot: {options.output}")
