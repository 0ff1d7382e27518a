"""Throughput of a study of the staged example: variants per second in this
process (the single-run rate), on a local pool of all cores and on a Dask
LocalCluster of as many single-threaded workers, with the memory of every
worker; writes the figures to study_throughput_results.md beside this file.

    PYTHONPATH=build/python /usr/bin/python3 bench/study_throughput.py [VARIANTS] [SERIAL_VARIANTS] [ROUNDS]

Run it when the machine is otherwise idle (see `uptime`): the figures are
rates of CPU-bound work on every core."""

import os
import pathlib
import sys
import threading
import time

import numpy as np
import psutil

import korvex

HERE = pathlib.Path(__file__).resolve().parent
STAGED = HERE.parent / "examples" / "staged_excavation_layered_si.rw5d"


def samples(count):
    generator = np.random.default_rng(1)
    return {"layer1.friction_angle": generator.uniform(30, 36, count).round(2),
            "tieback1.prestress": generator.uniform(100, 300, count).round(1)}


class WorkerMemory:
    """The largest resident and unique memory of any child process started
    while it lives (the cluster's processes are older and not counted)."""

    def __init__(self):
        self.rss = self.uss = 0
        self._older = {child.pid for child in psutil.Process().children(recursive=True)}
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._watch, daemon=True)

    def _watch(self):
        while not self._stop.wait(0.5):
            for child in psutil.Process().children(recursive=True):
                if child.pid in self._older:
                    continue
                try:
                    memory = child.memory_full_info()
                except psutil.Error:
                    continue
                self.rss, self.uss = max(self.rss, memory.rss), max(self.uss, memory.uss)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *_):
        self._stop.set()
        self._thread.join()


def timed(label, count, **options):
    """Variants per second of one study, the worker memory, the frame."""
    with WorkerMemory() as memory:
        start = time.perf_counter()
        frame = korvex.study(STAGED, samples={k: v[:count] for k, v in samples(count).items()}, **options)
        seconds = time.perf_counter() - start
    failed = int(frame["error"].notna().sum())
    print(f"{label}: {count} variants in {seconds:.1f} s, {count / seconds:.1f} per second, {failed} failed",
          file=sys.stderr)
    return count / seconds, memory, frame


def independent(cores, count):
    """Variants per second of as many studies in this process's way at once as
    there are cores: what the machine gives for all cores busy."""
    import multiprocessing
    work = {k: v[:count] for k, v in samples(count).items()}
    context = multiprocessing.get_context("fork")
    processes = [context.Process(target=korvex.study, args=(STAGED,), kwargs={"samples": work, "jobs": 1})
                 for _ in range(cores)]
    start = time.perf_counter()
    for process in processes:
        process.start()
    for process in processes:
        process.join()
    rate = cores * count / (time.perf_counter() - start)
    print(f"{cores} independent processes: {rate:.1f} per second", file=sys.stderr)
    return rate


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    serial_count = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    cores = os.cpu_count()
    load_before = os.getloadavg()

    from distributed import Client, LocalCluster
    started = time.perf_counter()
    with LocalCluster(n_workers=cores, threads_per_worker=1, dashboard_address=None) as cluster, \
            Client(cluster) as client:
        startup = time.perf_counter() - started
        # Other work on the machine slows some studies down: the runners take
        # turns, and the best of each is its rate on cores of its own.
        single, apart, local, dask = [], [], [], []
        for _ in range(rounds):
            single.append(timed("this process", serial_count, jobs=1)[0])
            apart.append(independent(cores, serial_count))
            rate, local_memory, local_frame = timed("local pool", count, jobs=cores)
            local.append(rate)
            rate, _, dask_frame = timed("LocalCluster", count, client=client)
            dask.append(rate)
        worker_memory = client.run(lambda: psutil.Process().memory_full_info()._asdict())
    dask_rss = max(m["rss"] for m in worker_memory.values())
    dask_uss = max(m["uss"] for m in worker_memory.values())
    load_after = os.getloadavg()
    same = local_frame.equals(dask_frame)

    def rates(values):
        return f"{max(values):.1f} (all: {', '.join(f'{v:.1f}' for v in values)})"

    mb = 1 << 20
    lines = [
        "# Study throughput, staged example",
        "",
        f"Measured {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())} with `bench/study_throughput.py {count} "
        f"{serial_count} {rounds}` on {cores} cores shared with other work; load average {load_before[0]:.2f} "
        f"before, {load_after[0]:.2f} after. The runners took turns {rounds} times, one round after another.",
        "Each variant: a copy of the staged example (3 stages) with a friction angle of layer 1 and a tieback "
        "prestress from a sample, written, analysed through the run library, its results read.",
        "",
        "| Runner | Variants | Variants per second, best | Best against |",
        "|---|---|---|---|",
        f"| this process (single-run rate) | {serial_count} | {rates(single)} | |",
        f"| {cores} such processes at once, independent | {cores} x {serial_count} | {rates(apart)} | "
        f"{max(apart) / (cores * max(single)):.0%} of cores x single-run rate: what the machine gives |",
        f"| local pool, {cores} processes | {count} | {rates(local)} | {max(local) / (cores * max(single)):.0%} of "
        f"cores x single-run rate (target 90 %), {max(local) / max(apart):.0%} of the independent processes |",
        f"| Dask LocalCluster, {cores} workers | {count} | {rates(dask)} | {max(dask) / max(local):.0%} of the "
        f"local pool (target 70 %) |",
        "",
        "Within each round (the runners one right after another):",
        "",
        "| Round | local pool / (cores x single-run rate) | local pool / independent processes | "
        "Dask / local pool |",
        "|---|---|---|---|",
    ]
    lines += [f"| {i + 1} | {l / (cores * s):.0%} | {l / a:.0%} | {d / l:.0%} |"
              for i, (s, a, l, d) in enumerate(zip(single, apart, local, dask))]
    lines += [
        "",
        f"The cluster took {startup:.1f} s to start (not counted). Local pool and cluster gave "
        f"{'identical' if same else 'DIFFERENT'} frames.",
        "",
        "| Worker memory | Resident (RSS) | Unique (USS) |",
        "|---|---|---|",
        f"| local pool process (forked) | {local_memory.rss / mb:.0f} MB | {local_memory.uss / mb:.0f} MB |",
        f"| Dask worker | {dask_rss / mb:.0f} MB | {dask_uss / mb:.0f} MB |",
        "",
    ]
    (HERE / "study_throughput_results.md").write_text("\n".join(lines))
    print("\n".join(lines))


if __name__ == "__main__":
    main()
