#!/usr/bin/env bash
# Builds the Debian package of Korvex: installs what is missing, builds, and
# has CPack write korvex_<version>_<arch>.deb in the build folder.
#   bash scripts/make-package.sh [BUILD_DIR]      (default: build)
# Install it with: apt install ./build/korvex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/korvex_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/korvex_*.deb
