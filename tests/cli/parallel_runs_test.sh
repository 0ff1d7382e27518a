#!/usr/bin/env bash
# Runs at the same time never meet: seven `korvex run` at once on different
# data files in one folder, and four at once on the same file, write results
# byte-identical to those of the same runs one after another, and leave no
# run folder behind.
set -u
korvex=$1
examples=$2
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"
export SOURCE_DATE_EPOCH=1772874304
export TMPDIR="$work/tmp"
mkdir "$TMPDIR" "$work/walls" "$work/serial"

for example in "$examples"/*.rw5d; do cp "$example" "$work/walls/"; done
cp "$examples/anchored_layered_user_curves_si.rw5d" "$work/walls/same.rw5d"
mapfile -t projects < <(ls "$work/walls"/*.rw5d | grep -v '/same\.rw5d$')
[ ${#projects[@]} -eq 7 ] || fail "seven example projects expected, found ${#projects[@]}"

# Runs the commands at once; fails when one of them does.
at_once() {
    local pids=() pid
    for project in "$@"; do
        "$korvex" run "$project" >/dev/null 2>&1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || fail "a run at the same time as others ended with $?"; done
}

# Compares the result files, as many as expected, with the serial runs'.
compare_with_serial() {
    local count
    count=$(ls "$work/walls"/*.rw5[opr] 2>/dev/null | wc -l)
    [ "$count" -eq "$2" ] || fail "$1: $count result files, not $2"
    for file in "$work/walls"/*.rw5[opr]; do
        cmp -s "$file" "$work/serial/$(basename "$file")" || fail "$1: $(basename "$file") differs from a serial run"
    done
    [ -z "$(ls -A "$TMPDIR")" ] || fail "$1: run folders were left behind"
}

for project in "${projects[@]}" "$work/walls/same.rw5d"; do "$korvex" run "$project" >/dev/null 2>&1; done
cp "$work/walls"/*.rw5[opr] "$work/serial/"
[ "$(ls "$work/serial" | wc -l)" -eq 24 ] || fail "the serial runs wrote $(ls "$work/serial" | wc -l) files, not 24"

rm "$work/walls"/*.rw5[opr]
at_once "${projects[@]}"
compare_with_serial "seven runs at once" 21

rm "$work/walls"/*.rw5[opr]
at_once "$work/walls/same.rw5d" "$work/walls/same.rw5d" "$work/walls/same.rw5d" "$work/walls/same.rw5d"
compare_with_serial "four runs of one file at once" 3

finish_checks "korvex parallel-run checks"
