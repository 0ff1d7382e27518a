#!/usr/bin/env bash
# What the readers of a run's results make of it: numbers that the fixed
# format writes without their E, forces it cannot print, results older than
# the project, and data errors quoting unprintable bytes.
set -u
korvex=$1
examples=$2
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"
export SOURCE_DATE_EPOCH=1772874304
out="$work/out"
err="$work/err"

# --- a wall so stiff that its deflections are below 1E-99 --------------------
# A simply supported beam of 10 m under 10 kN/m: the largest moment is
# wL^2/8 = 125 kN-m at mid-span whatever the stiffness.
sed 's/\t100000\r$/\t1E105\r/' "$examples/../verification/data/simply_supported_uniform_load.rw5d" >"$work/rigid.rw5d"
grep -q "1E105" "$work/rigid.rw5d" || fail "the test did not set EI 1E105"
"$korvex" run "$work/rigid.rw5d" >"$out" 2>"$err" || fail "run of EI 1E105: exit $?: $(cat "$out" "$err")"
grep -aq "[0-9]-10[0-9]" "$work/rigid.rw5p" || fail "the plot-data file holds no three-digit exponent"
grep -q "max moment     -125 kN-m at depth 5 m" "$out" || fail "EI 1E105: wrong largest moment: $(cat "$out")"
"$korvex" results "$work/rigid.rw5d" >/dev/null 2>"$err" || fail "results of EI 1E105: exit $?: $(cat "$err")"
"$korvex" report "$work/rigid.rw5d" >/dev/null 2>"$err" || fail "report of EI 1E105: exit $?: $(cat "$err")"

# A run whose plot-data file cannot be read in full is never summarised.
sed -i '0,/[0-9]E+0[0-9]/s//9Q+99/' "$work/rigid.rw5p"
(cd "$work" && "$korvex" results rigid.rw5d) >/dev/null 2>&1 && fail "results of a damaged plot-data file exit 0"

# --- an unbonded length too small for any stiffness ---------------------------
python3 - "$examples/anchored_soldier_pile_si.rw5d" "$work/tiny.rw5d" <<'PY'
import sys
lines = open(sys.argv[1], newline="").read().split("\r\n")
# The tieback line: seven numbers, the fourth its unbonded length.
for i, line in enumerate(lines):
    words = line.split()
    if len(words) == 7 and i > 3:
        words[3] = "1E-320"
        lines[i] = "\t".join(words)
        break
else:
    sys.exit("no tieback line")
open(sys.argv[2], "w", newline="").write("\r\n".join(lines))
PY
"$korvex" run "$work/tiny.rw5d" >"$out" 2>&1
status=$?
[ $status -eq 2 ] || fail "an unbonded length of 1E-320 exits with $status, not 2: $(cat "$out")"
grep -q "data error: ERROR -- TIEBACK 1: STIFFNESS OR PRESTRESS BEYOND RANGE" "$out" ||
    fail "an unbonded length of 1E-320 is not refused: $(cat "$out")"

# --- results older than the project -------------------------------------------
cp "$examples/cantilever_sheet_pile_english.rw5d" "$work/wall.rw5d"
"$korvex" run "$work/wall.rw5d" >/dev/null 2>&1 || fail "run of wall.rw5d: exit $?"
touch -d '+2 seconds' "$work/wall.rw5d"
for command in results report; do
    "$korvex" "$command" "$work/wall.rw5d" >/dev/null 2>"$err"
    status=$?
    [ $status -eq 1 ] || fail "$command of results older than the project exits with $status, not 1"
    grep -q "The results are older than the project" "$err" || fail "$command does not call stale results stale"
done

# --- a NUL byte in a value: escaped, with its record and line -----------------
printf 'Nul\r\n1 0 1 0 0 0 0 1 0 0\r\n10 1 10 1E-5 5 1\r\n0 10 1 1\0000\r\n' >"$work/nul.rw5d"
"$korvex" run "$work/nul.rw5d" >"$out" 2>&1
status=$?
[ $status -eq 2 ] || fail "a NUL byte in a value exits with $status, not 2"
grep -aq "data error: ERROR -- INVALID VALUE '1\\\\x000' IN SECTION (LINE 4)" "$out" ||
    fail "a NUL byte cuts the data error short: $(cat -v "$out")"

finish_checks "korvex results-reader checks"
