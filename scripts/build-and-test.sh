#!/usr/bin/env bash
# Installs what is missing, builds Korvex and runs every test: the full build,
# then the engine's tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the verification against closed forms and hand calculations.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEX_ENGINE_ONLY=ON -DKORVEX_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

bash scripts/verify.sh
