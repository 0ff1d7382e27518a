#!/usr/bin/env bash
# Installs what is missing, builds Korvex, analyses a shipped example project headless and
# runs the example study of the minimum embedment of a cantilever.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
./build/bin/korvex run examples/anchored_stiff_clay_weak_rock_si.rw5d
PYTHONPATH=build/python /usr/bin/python3 examples/studies/minimum_embedment.py
