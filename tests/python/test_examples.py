"""The example studies and the study file run as the README shows them, on
few samples: each prints its answer and saves its plot."""

import subprocess
import sys

import pandas as pd
import pytest

from conftest import ROOT

STUDIES = ROOT / "examples" / "studies"


@pytest.mark.parametrize("script, arguments, answer", [
    ("minimum_embedment.py", [], "Minimum embedment for a deflection of at most 1.5 in: 11.0 ft"),
    ("monte_carlo_moment.py", ["--samples", "60"], "Probability of exceeding 135 kN-m: "),
])
def test_an_example_study_prints_its_answer_and_saves_its_plot(script, arguments, answer, tmp_path, temporary_folder):
    plot = tmp_path / "plot.png"
    done = subprocess.run([sys.executable, str(STUDIES / script), "--output", str(plot)] + arguments,
                          capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr
    assert answer in done.stdout
    assert plot.read_bytes().startswith(b"\x89PNG")
    assert list(temporary_folder.iterdir()) == []


def test_the_study_file_of_the_embedment_study(tmp_path, korvex_tool):
    output = tmp_path / "embedment.csv"
    done = subprocess.run([korvex_tool, "study", str(STUDIES / "minimum_embedment.toml"), "--output", str(output)],
                          capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr
    frame = pd.read_csv(output, index_col="variant")
    assert frame["embedment"].tolist() == list(range(72, 289, 6))
    assert frame.loc[frame["embedment"] == 132, "closed"].item()
