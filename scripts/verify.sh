#!/usr/bin/env bash
# Verification: analyses every data file of verification/data and every
# shipped example with the built korvex tool, exports the computed curves,
# compares them with closed forms, hand calculations, limit-equilibrium values
# and statics, and writes docs/verification.md. Exits non-zero when a case fails.
#   bash scripts/verify.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
korvex="$PWD/$build/bin/korvex"
if [[ ! -x "$korvex" ]]; then
  echo "verify: $korvex not found; build Korvex first (scripts/build-and-test.sh)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp verification/data/*.rw5d verification/data/*.design examples/*.rw5d "$work/"

# Each run writes its report and plot data beside its copy of the data file.
# A run that ends on a data error still leaves a report; the comparison then
# finds the values missing and fails the case.
for data in "$work"/*.rw5d; do
  name=$(basename "$data" .rw5d)
  "$korvex" run "$data" > "$work/$name.summary" 2>&1 || true
  if ! "$korvex" results "$data" --csv "$work/$name" > /dev/null 2>> "$work/$name.summary"; then
    echo "verify: the graphs of $name.rw5d could not be read:" >&2
    cat "$work/$name.summary" >&2
  fi
done

mkdir -p docs
python3 -B verification/verify.py "$work" docs/verification.md
