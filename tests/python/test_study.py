"""Studies: the same DataFrame whichever runner runs them, failed variants
as rows, every variant's results those of `korvex run`, and nothing left
behind when a study is interrupted."""

import os
import pathlib
import signal
import subprocess
import sys
import time

import numpy as np
import pandas as pd
import pytest

import korvex
from korvex.running import RESULT_EXTENSIONS, result_file

from conftest import DATE, example

STAGED = example("staged_excavation_layered_si")


def break_section_data(project, value):
    if value:
        project.problems[0].sections[0].last_node = 500


def divide(project, value):
    project.problems[0].tiebacks[0].prestress = 1 / value


# Stage 3 of the staged excavation is 7 m deep, its last layer ends at 20 m:
# an embedment of 14 m puts the tip below it; 5.1 m is no whole number of
# 0.2 m increments.
GRID = {"embedment": [7, 5.1, 14], "tieback1.prestress": [100, 300], break_section_data: [False, True]}


def test_local_pool_cluster_and_this_process_give_the_same_frame(temporary_folder):
    from distributed import Client, LocalCluster

    on_pool = korvex.study(STAGED, vary=GRID, jobs=2, batch_size=2)
    in_process = korvex.study(STAGED, vary=GRID, jobs=1)
    with LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster, Client(cluster) as client:
        on_cluster = korvex.study(STAGED, vary=GRID, client=client, batch_size=3)
        # The same plan again on the same client, as a notebook does.
        again = [korvex.study(STAGED, vary=GRID, client=client) for _ in range(4)]
    pd.testing.assert_frame_equal(on_pool, on_cluster)
    for frame in again:
        pd.testing.assert_frame_equal(on_pool, frame)
    pd.testing.assert_frame_equal(on_pool, in_process)
    assert [p for p in temporary_folder.iterdir() if p.name.startswith("korvex-")] == []  # Dask keeps its own

    assert len(on_pool) == 12 and list(on_pool.columns[:3]) == ["embedment", "tieback1.prestress",
                                                                "break_section_data"]
    assert on_pool.loc[0, ["embedment", "tieback1.prestress", "break_section_data"]].tolist() == [7, 100, False]
    ran = on_pool[on_pool["error"].isna()]
    assert ran.index.tolist() == [0, 2]
    # A higher prestress pulls the tieback harder.
    assert abs(ran.loc[2, "tieback1_force"]) > abs(ran.loc[0, "tieback1_force"])


def test_failed_variants_are_rows_with_their_reason(temporary_folder):
    frame = korvex.study(STAGED, vary={"embedment": [7, 5.1, 14], "tieback1.prestress": [100]}, jobs=1)
    assert frame["error"].tolist() == [
        None, "an embedment of 5.1 below the excavation at 7 is not a whole number of increments of 0.2",
        "problem 1: the wall tip at depth 21 lies below the last soil layer, whose bottom is at 20"]
    assert frame.loc[1:, "max_moment"].isna().all() and frame.loc[0, "closed"]

    frame = korvex.study(STAGED, vary={break_section_data: [True]}, jobs=1)
    assert frame["error"].tolist() == ["ERROR -- STATION 500 IN SECTION OUTSIDE -3 TO 73 (LINE 4)"]
    frame = korvex.study(STAGED, vary={divide: [0]}, jobs=1)
    assert frame["error"].tolist() == ["ZeroDivisionError: division by zero"]


def test_every_variant_kept_equals_korvex_run_on_its_data_file(tmp_path, temporary_folder, korvex_tool):
    samples = pd.DataFrame({"layer1.friction_angle": [30.0, 36.5], "surcharge1.magnitude": [5.0, 20.0]})
    kept = tmp_path / "variants"
    frame = korvex.study(example("anchored_layered_user_curves_si"), samples=samples, jobs=2, keep=kept)
    assert frame["error"].isna().all() and frame["layer1.friction_angle"].tolist() == [30.0, 36.5]
    assert frame.loc[0, "max_moment"] != frame.loc[1, "max_moment"]
    for variant in frame.index:
        data_file = kept / f"variant-{variant:06d}.rw5d"
        written = korvex.read(data_file).problems[0]
        assert written.layers[0].top.friction_angle == samples.loc[variant, "layer1.friction_angle"]
        assert written.surcharges[0].magnitude == samples.loc[variant, "surcharge1.magnitude"]
        by_study = {e: open(result_file(data_file, e), "rb").read() for e in RESULT_EXTENSIONS}
        subprocess.run([korvex_tool, "run", str(data_file)], capture_output=True, check=True)
        for extension, data in by_study.items():
            assert open(result_file(data_file, extension), "rb").read() == data, (variant, extension)
    assert list(temporary_folder.iterdir()) == []


def test_kept_variants_take_the_place_of_the_old_ones_only_when_complete(tmp_path, temporary_folder):
    kept = tmp_path / "variants"
    korvex.study(STAGED, vary={"tieback1.prestress": [100, 200, 300]}, jobs=1, keep=kept)
    earlier = {p.name: p.read_bytes() for p in kept.iterdir()}
    assert len(earlier) == 12

    def interrupted_at_250(project, value):
        if value == 250:
            raise KeyboardInterrupt
        korvex.parameters.setter_for("tieback1.prestress")(project, value)

    with pytest.raises(KeyboardInterrupt):
        korvex.study(STAGED, vary={interrupted_at_250: [150, 250]}, jobs=1, keep=kept)
    assert {p.name: p.read_bytes() for p in kept.iterdir()} == earlier
    assert sorted(p.name for p in tmp_path.iterdir()) == ["tmp", "variants"]

    korvex.study(STAGED, vary={"tieback1.prestress": [150]}, jobs=2, keep=kept)
    assert sorted(p.name for p in kept.iterdir()) == [f"variant-000000{e}" for e in (".rw5d",) + RESULT_EXTENSIONS]
    assert korvex.read(kept / "variant-000000.rw5d").problems[-1].tiebacks[0].prestress == 150
    assert sorted(p.name for p in tmp_path.iterdir()) == ["tmp", "variants"]

    (kept / "notes.txt").write_text("the user's")
    with pytest.raises(ValueError, match="holds 'notes.txt', which is no kept variant"):
        korvex.study(STAGED, vary={"tieback1.prestress": [150]}, jobs=1, keep=kept)
    assert (kept / "notes.txt").read_text() == "the user's"


def test_a_study_too_large_is_refused_before_it_starts():
    started = time.monotonic()
    with pytest.raises(ValueError, match="the study has 2,000,000 variants, more than the 1,000,000"):
        korvex.study(STAGED, vary={"tieback1.prestress": range(10**6), "layer1.cohesion": [1, 2]}, jobs=1)
    assert time.monotonic() - started < 1


@pytest.mark.parametrize("vary, message", [
    ({"layer1.angle": [30]}, "sand has no property 'angle'"),
    ({"tieback9.prestress": [1]}, "no problem of the project has a tieback 9"),
    ({"wall.height": [1]}, "unknown study parameter 'wall.height'"),
])
def test_parameters_that_name_nothing_fail(vary, message, temporary_folder):
    if message.startswith("unknown"):
        with pytest.raises(ValueError, match=message):
            korvex.study(STAGED, vary=vary, jobs=1)
    else:
        assert korvex.study(STAGED, vary=vary, jobs=1)["error"].str.contains(message).all()


def test_named_parameters_change_every_problem_that_holds_the_row():
    project = korvex.read(STAGED)
    korvex.parameters.setter_for("embedment")(project, 6)
    assert [p.wall.increments for p in project.problems] == [65, 65, 65]
    assert [p.sections[-1].last_node for p in project.problems] == [65, 65, 65]
    korvex.parameters.setter_for("problem3.layer2.cohesion.top")(project, 33)
    assert [p.layers[1].top.cohesion for p in project.problems] == [30, 30, 33]
    assert project.problems[2].layers[1].bottom.cohesion == 40


def study_script(tmp_path, jobs):
    study_file = tmp_path / "study.toml"
    study_file.write_text(f'project = "{STAGED}"\noutput = "out.csv"\njobs = {jobs}\n'
                          '[vary]\n"tieback1.prestress" = { from = 100, to = 500, count = 400 }\n')
    return study_file


@pytest.mark.parametrize("jobs", [1, 2])
def test_ctrl_c_stops_a_study_and_leaves_no_folder(jobs, tmp_path, korvex_tool):
    folder = tmp_path / "tmp"
    folder.mkdir()
    environment = dict(os.environ, TMPDIR=str(folder), SOURCE_DATE_EPOCH=DATE)
    study = subprocess.Popen([korvex_tool, "study", str(study_script(tmp_path, jobs))], env=environment,
                             stderr=subprocess.PIPE, text=True, start_new_session=True)
    deadline = time.monotonic() + 30
    while not any(folder.iterdir()) and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(1)
    os.killpg(study.pid, signal.SIGINT)  # as Ctrl+C reaches the terminal's foreground group
    _, said = study.communicate(timeout=60)
    assert study.returncode == 130, said
    assert "interrupted; nothing was written" in said
    assert list(folder.iterdir()) == []
    assert not (tmp_path / "out.csv").exists()


def children(pid):
    found = []
    for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(stat.parent.name))
    return found


def alive(pid):
    try:
        return pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def test_killing_the_study_ends_its_workers_and_they_leave_nothing(tmp_path, korvex_tool):
    folder = tmp_path / "tmp"
    folder.mkdir()
    environment = dict(os.environ, TMPDIR=str(folder), SOURCE_DATE_EPOCH=DATE)
    study = subprocess.Popen([korvex_tool, "study", str(study_script(tmp_path, 2))], env=environment,
                             stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + 30
    while len(list(folder.iterdir())) < 2 and time.monotonic() < deadline:
        time.sleep(0.05)
    workers = children(study.pid)
    assert len(workers) == 2
    study.kill()  # as an out-of-memory kill or a batch system ends it
    study.wait()
    deadline = time.monotonic() + 20
    while any(alive(w) for w in workers) and time.monotonic() < deadline:
        time.sleep(0.05)
    assert not any(alive(w) for w in workers)
    assert list(folder.iterdir()) == []


def test_the_command_writes_one_row_per_variant(tmp_path, korvex_tool):
    study_file = tmp_path / "study.toml"
    study_file.write_text(f'project = "{STAGED}"\noutput = "out.csv"\n'
                          '[vary]\nembedment = { from = 6, to = 14, step = 4 }\n')
    done = subprocess.run([korvex_tool, "study", str(study_file), "--jobs", "2"], capture_output=True, text=True)
    assert done.returncode == 2, done.stderr  # the last embedment reaches below the soil layers
    frame = pd.read_csv(tmp_path / "out.csv", index_col="variant")
    assert frame["embedment"].tolist() == [6, 10, 14]
    assert frame["error"].isna().tolist() == [True, True, False]
    assert "3 variants, 1 failed" in done.stderr


@pytest.mark.parametrize("study, samples, message", [
    (b'project = "w.rw5d"\noutput = "o.csv"\n[vary]\nembedment = { from = 4, to = inf, step = 1 }\n', None,
     "study.toml: [vary] embedment: 'to' is a number, not inf"),
    (b'project = "w\xe4nd.rw5d"\noutput = "o.csv"\n[vary]\nembedment = [4]\n', None,
     "study.toml: line 1: text in UTF-8 expected, found the byte 0xE4"),
    (b'project = "w.rw5d"\noutput = "o.csv"\nsamples = "s.csv"\n', "embedment,wall_height\n6,1\n",
     "s.csv: unknown study parameter 'wall_height'"),
])
def test_the_command_names_a_wrong_file_in_one_line(study, samples, message, tmp_path, korvex_tool):
    (tmp_path / "study.toml").write_bytes(study)
    if samples:
        (tmp_path / "s.csv").write_text(samples)
    done = subprocess.run([korvex_tool, "study", str(tmp_path / "study.toml")], capture_output=True, text=True)
    assert done.returncode == 1
    assert done.stderr.startswith("korvex study: ") and done.stderr.count("\n") == 1 and message in done.stderr


@pytest.mark.parametrize("tmpdir, expected", [("/somewhere/else", None), (None, "/dev/shm"), ("", "/dev/shm")])
def test_variants_run_in_memory_unless_tmpdir_says_otherwise(tmpdir, expected, monkeypatch):
    from korvex.variant_batch import scratch_folder
    if tmpdir is None:
        monkeypatch.delenv("TMPDIR", raising=False)
    else:
        monkeypatch.setenv("TMPDIR", tmpdir)
    if expected and not os.access(expected, os.W_OK):
        pytest.skip("no memory file system here")
    assert scratch_folder() == expected


def test_a_study_in_memory_leaves_nothing_there(monkeypatch):
    if not os.access("/dev/shm", os.W_OK):
        pytest.skip("no memory file system here")
    monkeypatch.delenv("TMPDIR", raising=False)
    before = {p for p in os.listdir("/dev/shm") if p.startswith("korvex-")}
    frame = korvex.study(STAGED, vary={"tieback1.prestress": [100, 200, 300]}, jobs=2, batch_size=1)
    assert frame["error"].isna().all()
    assert {p for p in os.listdir("/dev/shm") if p.startswith("korvex-")} == before


def test_the_command_on_a_scheduler_writes_what_it_writes_locally(tmp_path, korvex_tool, temporary_folder):
    from distributed import LocalCluster

    study_file = tmp_path / "study.toml"
    study_file.write_text(f'project = "{STAGED}"\noutput = "local.csv"\n'
                          '[vary]\n"layer3.friction_angle" = { from = 34, to = 38, count = 5 }\n')
    command = [korvex_tool, "study", str(study_file)]
    subprocess.run(command + ["--jobs", "2"], capture_output=True, check=True)
    with LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster:
        done = subprocess.run(command + ["--scheduler", cluster.scheduler_address, "--output", "cluster.csv"],
                              capture_output=True, text=True, cwd=tmp_path)
    assert done.returncode == 0, done.stderr
    assert (tmp_path / "cluster.csv").read_bytes() == (tmp_path / "local.csv").read_bytes()
