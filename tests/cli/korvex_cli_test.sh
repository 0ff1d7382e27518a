#!/usr/bin/env bash
# End-to-end checks of the command-line tool on every shipped example:
# run, results, check and upgrade, and the exit status of a data error.
set -u
korvex=$1
examples=$2
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"

"$korvex" --help | grep -q "upgrade OLD" || fail "--help does not document every command"

for example in "$examples"/*.rw5d; do
    name=$(basename "$example")
    cp "$example" "$work/$name"
    "$korvex" run "$work/$name" >"$work/run.out" 2>/dev/null || fail "run $name: exit $?"
    grep -q "completed" "$work/run.out" || fail "run $name: no outcome line"
    for ext in rw5o rw5p rw5r; do
        [ -s "$work/${name%.rw5d}.$ext" ] || fail "run $name: no .$ext file"
    done
    "$korvex" check "$work/$name" >/dev/null || fail "check $name"
    "$korvex" upgrade "$work/$name" -o "$work/upgraded.rw5d" >/dev/null || fail "upgrade $name"
    cmp -s "$work/$name" "$work/upgraded.rw5d" || fail "upgrade $name does not write the project back unchanged"
    rm -rf "$work/csv"
    "$korvex" results "$work/$name" --csv "$work/csv" >/dev/null || fail "results $name"
    ls "$work/csv"/*.csv >/dev/null 2>&1 || fail "results $name wrote no CSV file"
done

# A long-term section with a wall stiffness of its own keeps it through
# upgrade, and the short-term analysis keeps the short-term one.
sed -z 's/\(.*\)3\.19E9/\16.38E9/' "$examples/cantilever_short_long_term_english.rw5d" >"$work/own_long_term.rw5d"
[ "$(grep -c 3.19E9 "$work/own_long_term.rw5d")" = 1 ] || fail "the test did not give the long-term section its own stiffness"
"$korvex" upgrade "$work/own_long_term.rw5d" -o "$work/own_upgraded.rw5d" >/dev/null || fail "upgrade of own long-term section"
cmp -s "$work/own_long_term.rw5d" "$work/own_upgraded.rw5d" ||
    fail "upgrade changed a long-term section with its own stiffness: $(diff -a "$work/own_long_term.rw5d" "$work/own_upgraded.rw5d")"

# The summary of a run, word for word: an English run (its values read back
# from the graphs' ft and kips), a staged SI run with a tieback, and a wall
# without loads, whose largest values are all zero at the top; each problem
# closes with its design checks.
tool=$(realpath "$korvex")
summary_of() { (cd "$work" && "$tool" run "$1" 2>/dev/null); }
expect_summary() {
    diff <(summary_of "$1") - >"$work/summary.diff" || fail "summary of $1: $(cat "$work/summary.diff")"
}
expect_summary cantilever_short_long_term_english.rw5d <<'EOF'
cantilever_short_long_term_english.rw5d: completed, 2 problems
  problem 1: Cantilever in stiff clay, short and long term
    iterations 4, closed
    max deflection 0.6987 in at depth 0 in
    max moment     1.333e+05 lbs-in at depth 162 in
    max shear      2036 lbs at depth 126 in
    check: STATIONS AT THE ULTIMATE RESISTANCE = 0 OF 28 OK
    check: TOE DEFLECTION / LARGEST DEFLECTION = 0.016 OK
    design verdict: CHECKS MET
  problem 2: Long Term :  Cantilever in stiff clay, short and long term
    iterations 4, closed
    max deflection 0.9696 in at depth 0 in
    max moment     1.839e+05 lbs-in at depth 162 in
    max shear      2783 lbs at depth 126 in
    check: STATIONS AT THE ULTIMATE RESISTANCE = 0 OF 28 OK
    check: TOE DEFLECTION / LARGEST DEFLECTION = 0.016 OK
    design verdict: CHECKS MET
EOF
expect_summary staged_excavation_layered_si.rw5d <<'EOF'
staged_excavation_layered_si.rw5d: completed, 3 problems
  problem 1: Stage No : 1  Staged excavation, sheet pile in sand and clay
    iterations 7, closed
    max deflection 0.02334 m at depth 0 m
    max moment     81.5 kN-m at depth 5.2 m
    max shear      35.03 kN at depth 3.2 m
    check: FACTOR OF SAFETY = 2.657 OK
    check: STATIONS AT THE ULTIMATE RESISTANCE = 0 OF 55 OK
    check: TOE DEFLECTION / LARGEST DEFLECTION = 0.010 OK
    design verdict: CHECKS MET
  problem 2: Stage No : 2  Staged excavation, sheet pile in sand and clay
    iterations 7, closed
    max deflection 0.21 m at depth 0 m
    max moment     355.6 kN-m at depth 8.6 m
    max shear      -109.3 kN at depth 11 m
    check: FACTOR OF SAFETY = 1.209 BELOW TARGET
    check: STATIONS AT THE ULTIMATE RESISTANCE = 0 OF 45 OK
    check: TOE DEFLECTION / LARGEST DEFLECTION = 0.000 OK
    design verdict: FLAGGED
  problem 3: Stage No : 3  Staged excavation, sheet pile in sand and clay
    iterations 7, closed
    max deflection 0.0235 m at depth 4.6 m
    max moment     -162.6 kN-m at depth 4.4 m
    max shear      -137.8 kN at depth 1.8 m
    tieback forces, negative in tension:
    tieback 1 force -445.7 kN acting at depth 1.6 m (given 1.5 m)
    check: FACTOR OF SAFETY = 1.736 OK
    check: STATIONS AT THE ULTIMATE RESISTANCE = 0 OF 35 OK
    check: TOE DEFLECTION / LARGEST DEFLECTION = 0.022 OK
    design verdict: CHECKS MET
  Each stage is analysed from an unloaded wall: its results do not include the movements and forces of earlier stages.
EOF
# A simply supported beam under a uniform load has the same shear at both
# ends with opposite signs: the one met first down the wall is the largest.
cp "$examples/../verification/data/simply_supported_uniform_load.rw5d" "$work/"
expect_summary simply_supported_uniform_load.rw5d <<'EOF'
simply_supported_uniform_load.rw5d: completed, 1 problem
  problem 1: Simply supported beam 10 m, EI 100000 kN-m2, uniform load 10 kN/m (NI
    iterations 2, closed
    max deflection 0.01302 m at depth 5 m
    max moment     -125 kN-m at depth 5 m
    max shear      -49 kN at depth 0 m
    design verdict: NOTHING TO CHECK
EOF
printf 'Free wall\r\n2 0 1 0 0 0 0 1 0 0\r\n10 1 10 1E-5 5 1\r\n0 10 1 1000\r\n0\r\n0\r\n0\r\n' >"$work/unloaded.rw5d"
expect_summary unloaded.rw5d <<'EOF'
unloaded.rw5d: completed, 1 problem
  problem 1: Free wall
    iterations 1, closed
    max deflection 0 m at depth 0 m
    max moment     0 kN-m at depth 0 m
    max shear      0 kN at depth 0 m
    design verdict: NOTHING TO CHECK
EOF

# A plot-data file holding a number no graph can draw is refused where it stands.
damaged="$work/cantilever_sheet_pile_english"
sed -i '0,/0\.[0-9]*E+0[0-9]/s//1E999/' "$damaged.rw5p"
"$korvex" results "$damaged.rw5d" >/dev/null 2>"$work/damaged.err"
status=$?
[ $status -eq 2 ] || fail "results of a plot-data file holding 1E999 exits with $status, not 2"
grep -q "Error on Line [0-9]* Item [0-9]*" "$work/damaged.err" &&
    grep -q "^A number between -1.7E308 and 1.7E308" "$work/damaged.err" ||
    fail "results does not name the line and item of 1E999: $(cat "$work/damaged.err")"

printf 'Broken\r\n1 0 1 0 0 0 0 1 0 0\r\n500 1 10 1E-5 5 1\r\n' >"$work/broken.rw5d"
"$korvex" run "$work/broken.rw5d" >"$work/broken.out" 2>/dev/null
status=$?
[ $status -eq 2 ] || fail "a data error exits with $status, not 2"
grep -q "NUMBER OF INCREMENTS 500 OUTSIDE 1 TO 407" "$work/broken.out" || fail "the data error is not printed"

# A project of N sand layers.
sand_layers() {
  printf 'Overflow\r\n2 0 1 0 2 0 0 1 0 0\r\n70 0.2 0.5 1E-6 9 2\r\n0 70 1 60000\r\n0\r\n0\r\n'
  printf '9 2 0.6 4.5 30 1 1 0\r\n0 0 0 0 0 0\r\n0\r\n%s\r\n' "$1"
  for k in $(seq 1 "$1"); do
    printf '4 %s\r\n19 0 30 0 0 0\r\n19 0 30 0 0 0\r\n' "$(awk "BEGIN { print 0.7 * $k }")"
  done
  printf '0\r\n'
}

# Twenty sand layers that the earth-pressure generation must subdivide
# overflow its layer table: the run stops there, which is a data error too.
sand_layers 20 >"$work/overflow.rw5d"
"$korvex" run "$work/overflow.rw5d" >"$work/overflow.out" 2>/dev/null
status=$?
[ $status -eq 2 ] || fail "a run stopped by the layer overflow exits with $status, not 2"
grep -q "data error: EXECUTION HAS BEEN TERMINATED BECAUSE SUBDIVISION OF A LAYER HAS LED TO CREATION OF MORE THAN 20 LAYERS." \
    "$work/overflow.out" || fail "the layer overflow is not printed: $(cat "$work/overflow.out")"

# Beyond the engine's tables: check refuses what the engine refuses.
sand_layers 21 >"$work/layers21.rw5d"
"$korvex" run "$work/layers21.rw5d" >"$work/layers21.out" 2>&1
[ $? -eq 2 ] || fail "the engine does not refuse 21 layers: $(cat "$work/layers21.out")"
grep -q "MORE THAN 20 LAYERS" "$work/layers21.out" || fail "the refusal of 21 layers names no table: $(cat "$work/layers21.out")"
"$korvex" check "$work/layers21.rw5d" >"$work/layers21.out" 2>&1
[ $? -eq 1 ] || fail "check calls 21 layers ready to run: $(cat "$work/layers21.out")"
grep -q "21 rows, more than the 20" "$work/layers21.out" || fail "check does not name the layer limit: $(cat "$work/layers21.out")"

"$korvex" run "$work/missing.rw5d" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing data file does not exit with 1"

finish_checks "korvex command-line checks"
