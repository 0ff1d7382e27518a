"""Probability that the bending moment exceeds the wall's moment capacity,
from a Monte Carlo study of the soil strength.

The anchored sheet pile in sand over soft clay is analysed for samples of
the friction angle of the sand (normal, mean 32 degrees, standard deviation
2 degrees) and of the cohesion at the top of the clay (lognormal, mean
40 kPa, coefficient of variation 0.3; the cohesion grows to 1.5 times that at
the bottom of the layer, through a setter function of our own). The share of
samples whose largest moment exceeds the capacity estimates the probability
of exceeding it; the plot shows the distribution of the moment and where the
exceeding samples lie.

    PYTHONPATH=build/python /usr/bin/python3 examples/studies/monte_carlo_moment.py [--samples N]
                [--capacity KNM] [--jobs N | --scheduler ADDRESS]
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
arguments.add_argument("--samples", type=int, default=10000, help="number of samples (default 10000)")
arguments.add_argument("--capacity", type=float, default=135, help="moment capacity, kN-m per m (default 135)")
arguments.add_argument("--jobs", type=int, help="local processes (default: all cores)")
arguments.add_argument("--scheduler", help="run on the Dask scheduler at this address")
arguments.add_argument("--output", default=str(HERE / "monte_carlo_moment.png"), help="the plot (PNG)")
options, _ = arguments.parse_known_args()

# %% Samples of the soil strength
generator = np.random.default_rng(2015)
spread = np.sqrt(np.log(1 + 0.3**2))
samples = {
    "layer1.friction_angle": generator.normal(32, 2, options.samples),
    "clay_cohesion": generator.lognormal(np.log(40) - spread**2 / 2, spread, options.samples),
}


def clay_cohesion(project, cohesion):
    """The soft clay (layer 2) with the cohesion at its top, 1.5 times it at its bottom."""
    for problem in project.problems:
        problem.layers[1].top.cohesion = cohesion
        problem.layers[1].bottom.cohesion = 1.5 * cohesion


# %% The study, on all local cores or on a Dask cluster
client = None
if options.scheduler:
    from distributed import Client
    client = Client(options.scheduler)
wall = korvex.read(HERE.parent / "anchored_layered_user_curves_si.rw5d")
frame = korvex.study(wall, samples=samples, setters={"clay_cohesion": clay_cohesion}, client=client,
                     jobs=options.jobs)

# %% Probability of exceeding the capacity
ran = frame[frame["error"].isna()]
moment = ran["max_moment"].abs()
exceeding = moment > options.capacity
probability = exceeding.mean()
error = np.sqrt(probability * (1 - probability) / len(ran))
print(f"{len(ran)} of {len(frame)} samples ran, {int((~ran['closed']).sum())} without closure.")
print(f"Largest moment: mean {moment.mean():.1f} kN-m, 95th percentile {moment.quantile(0.95):.1f} kN-m.")
print(f"Probability of exceeding {options.capacity:g} kN-m: {probability:.4f} (standard error {error:.4f}).")

# %% Plot
figure, (histogram, scatter) = plt.subplots(1, 2, figsize=(11, 4.5))
histogram.hist(moment, bins=60, color="tab:blue")
histogram.axvline(options.capacity, color="tab:red", linestyle="--", label=f"capacity {options.capacity:g} kN-m")
histogram.set_xlabel("largest bending moment (kN-m per m)")
histogram.set_ylabel("samples")
histogram.set_title(f"P(M > capacity) = {probability:.3f}")
histogram.legend()
scatter.scatter(ran["layer1.friction_angle"], ran["clay_cohesion"], s=2, c=np.where(exceeding, "tab:red", "tab:blue"))
scatter.set_xlabel("friction angle of the sand (degrees)")
scatter.set_ylabel("cohesion at the top of the clay (kPa)")
scatter.set_title("red: moment above the capacity")
figure.suptitle(wall.title.strip())
figure.tight_layout()
figure.savefig(options.output, dpi=120)
print(f"Plot: {options.output}")
