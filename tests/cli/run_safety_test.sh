#!/usr/bin/env bash
# The command-line tool never reads or writes the wrong file and never calls
# stale or failed results complete: long and odd file names, result files
# that cannot be written, data errors before the first problem, and the
# checked writing of `upgrade`.
set -u
korvex=$1
examples=$2
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"
export SOURCE_DATE_EPOCH=1772874304
export TMPDIR="$work/tmp"
mkdir "$TMPDIR" "$work/logs"
out="$work/logs/out"
err="$work/logs/err"
example="$examples/cantilever_sheet_pile_english.rw5d"
big_example="$examples/anchored_layered_user_curves_si.rw5d"

# Every file under the work folder, to see what a command left behind.
files() { (cd "$work" && find . \( -path ./tmp -o -path ./logs \) -prune -o -print | LC_ALL=C sort); }
# The report without the line that names its folder.
report_body() { grep -asv "Path to file locations" "$1"; }
no_run_folder_left() { [ -z "$(ls -A "$TMPDIR")" ] || fail "$1: a run folder was left in $TMPDIR"; }

# A short path gives the results every longer path must give too.
mkdir "$work/short"
cp "$example" "$work/short/wall.rw5d"
"$korvex" run "$work/short/wall.rw5d" >/dev/null 2>&1 || fail "short path: exit $?"

# --- long paths: analysed correctly, nothing written elsewhere -------------
for length in 256 315 1000 3000; do
    folder="$work/long$length"
    while [ $((${#folder} + 60)) -lt "$length" ]; do
        step=$((length - ${#folder} - 61))
        [ $step -gt 200 ] && step=200
        folder="$folder/$(head -c "$step" /dev/zero | tr '\0' 'd')"
    done
    mkdir -p "$folder"
    data="$folder/$(head -c $((length - ${#folder} - 6)) /dev/zero | tr '\0' 'w').rw5d"
    [ ${#data} -eq "$length" ] || fail "the test built a path of ${#data} characters, not $length"
    cp "$example" "$data"
    echo "unrelated" >"$folder/X.rw5"
    before=$(files)
    "$korvex" run "$data" >"$out" 2>&1 || fail "path of $length characters: exit $?"
    after=$(files)
    added=$(diff <(echo "$before") <(echo "$after") | grep -c '^>')
    [ "$added" -eq 3 ] || fail "path of $length characters: $added files appeared, not the 3 results"
    [ "$(cat "$folder/X.rw5")" = "unrelated" ] || fail "path of $length characters: an unrelated file was changed"
    stem="${data%.rw5d}"
    for ext in rw5p rw5r; do
        cmp -s "$work/short/wall.$ext" "$stem.$ext" || fail "path of $length characters: .$ext differs from a short path's"
    done
    diff <(report_body "$work/short/wall.rw5o" | sed 's/wall\.rw5/NAME.rw5/') \
         <(report_body "$stem.rw5o" | sed "s/$(basename "$stem")\.rw5/NAME.rw5/") >/dev/null ||
        fail "path of $length characters: the report differs from a short path's"
    grep -saqF "Path to file locations      : $folder/" "$stem.rw5o" ||
        fail "path of $length characters: the report does not name its folder"
done

# A path longer than the system can open is refused before anything is written.
deep="$work/deep"
mkdir "$deep"
(
    cd "$deep" || exit 1
    for level in $(seq 20); do
        name=$(head -c 240 /dev/zero | tr '\0' "$(printf '%x' $((level % 16)))")
        mkdir "$name" && cd "$name" || exit 1
    done
    cp "$example" wall.rw5d
    before=$(ls -A)
    "$korvex" run wall.rw5d >out 2>err
    status=$?
    [ $status -eq 1 ] || echo "a path too long to open exits with $status, not 1"
    grep -q "File name too long\|more than the 4095" err || echo "a path too long to open is not explained: $(cat err)"
    rm -f out err
    [ "$(ls -A)" = "$before" ] || echo "a path too long to open left files: $(ls -A)"
) >"$work/deep.out"
[ -s "$work/deep.out" ] && fail "$(cat "$work/deep.out")"
rm -rf "$deep"
no_run_folder_left "long paths"

# --- odd names ----------------------------------------------------------------
mkdir "$work/odd"
newline=$'wall\n.rw5d'
cp "$example" "$work/odd/$newline"
cp "$example" "$work/odd/wall.rw5d"
before=$(files)
"$korvex" run "$work/odd/$newline" >/dev/null 2>"$err"
status=$?
[ $status -eq 1 ] || fail "a name with a line break exits with $status, not 1"
grep -q "line break" "$err" || fail "a name with a line break is not refused with a message"
[ "$(files)" = "$before" ] || fail "a name with a line break wrote files"

# A trailing blank belongs to the name: that file is analysed, not "wall.rw5d".
sed '1s/.*/Trailing blank project\r/' "$example" >"$work/odd/wall.rw5d "
"$korvex" run "$work/odd/wall.rw5d " >"$out" 2>&1 || fail "a name with a trailing blank: exit $?"
grep -q "problem 1: Trailing blank project" "$out" || fail "a name with a trailing blank analysed another file"
grep -aq "^      Trailing blank project" "$work/odd/wall.rw5o" || fail "the report is not that of the named file"

# Names that are not UTF-8 (Latin-1) work with every command.
latin=$(printf 'mur\xe9.rw5d')
cp "$example" "$work/odd/$latin"
"$korvex" run "$work/odd/$latin" >/dev/null 2>&1 || fail "run of a Latin-1 name: exit $?"
[ -s "$work/odd/$(printf 'mur\xe9.rw5p')" ] || fail "run of a Latin-1 name wrote no plot-data file"
"$korvex" check "$work/odd/$latin" >"$out" 2>&1 || fail "check of a Latin-1 name: $(cat "$out")"
"$korvex" results "$work/odd/$latin" >"$out" 2>&1 || fail "results of a Latin-1 name: $(head -1 "$out")"
"$korvex" results "$work/odd/$latin" --csv "$work/odd/$(printf 'csv\xe9')" >/dev/null 2>&1 ||
    fail "results of a Latin-1 name into a Latin-1 folder: exit $?"
ls "$work/odd/$(printf 'csv\xe9')"/*.csv >/dev/null 2>&1 || fail "results wrote no CSV file into a Latin-1 folder"
"$korvex" upgrade "$work/odd/$latin" -o "$work/odd/$(printf 'neu\xe9.rw5d')" >/dev/null 2>&1 ||
    fail "upgrade of a Latin-1 name: exit $?"
cmp -s "$work/odd/$latin" "$work/odd/$(printf 'neu\xe9.rw5d')" || fail "upgrade of a Latin-1 name changed the project"
no_run_folder_left "odd names"

# --- results that cannot be written: the previous ones stay, exit 1 -----------
mkdir "$work/stale"
cp "$example" "$work/stale/wall.rw5d"
"$korvex" run "$work/stale/wall.rw5d" >/dev/null 2>&1
mkdir "$work/stale/keep"
cp "$work/stale"/wall.rw5[opr] "$work/stale/keep/"
sed -i '1s/.*/Changed title\r/' "$work/stale/wall.rw5d"
before=$(files)
(trap '' XFSZ; ulimit -f 4; "$korvex" run "$work/stale/wall.rw5d") >"$out" 2>"$err"
status=$?
[ $status -eq 1 ] || fail "results beyond the file-size limit exit with $status, not 1"
grep -q "completed" "$out" && fail "results beyond the file-size limit are called complete"
grep -q "CANNOT WRITE THE REPORT FILE wall.rw5o" "$err" || fail "the report that could not be written is not named"
grep -q "the results of the previous run were left as they were" "$err" || fail "the failed run does not say the old results stay"
for ext in rw5o rw5p rw5r; do
    cmp -s "$work/stale/keep/wall.$ext" "$work/stale/wall.$ext" || fail "a failed run changed the previous .$ext"
done
[ "$(files)" = "$before" ] || fail "a failed run left files behind"

rm "$work/stale/wall.rw5p" && mkdir "$work/stale/wall.rw5p"
"$korvex" run "$work/stale/wall.rw5d" >/dev/null 2>"$err"
status=$?
[ $status -eq 1 ] || fail "a folder in the place of the plot-data file exits with $status, not 1"
grep -q "is not a file" "$err" || fail "a folder in the place of the plot-data file is not explained"
cmp -s "$work/stale/keep/wall.rw5o" "$work/stale/wall.rw5o" || fail "a refused run changed the previous report"

# A folder that cannot be written, as a user without rights to it: the data
# file is analysed as a copy in the working directory, or in the home folder
# when that cannot be written either; with neither, nothing is analysed.
mkdir "$work/readonly" "$work/mine" "$work/closed"
cp "$example" "$work/readonly/wall.rw5d"
chmod 0555 "$work/readonly" "$work/closed"
chmod 0755 "$work"
chmod 1777 "$TMPDIR" "$work/logs" "$work/mine"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if "${as_user[@]}" test -r "$korvex"; then
    for attempt in first again; do
        (cd "$work/closed" && HOME="$work/mine" "${as_user[@]}" "$korvex" run "$work/readonly/wall.rw5d") >"$out" 2>&1
        status=$?
        [ $status -eq 0 ] || fail "a folder that cannot be written ($attempt): exit $status, not 0: $(cat "$out")"
        grep -qx "$work/readonly/wall.rw5d: the folder $work/readonly is read-only; analysed a copy at $work/mine/wall.rw5d" \
            "$out" || fail "a folder that cannot be written ($attempt): the copy is not named: $(cat "$out")"
        [ "$(ls "$work/mine" | tr '\n' ' ')" = "wall.rw5d wall.rw5o wall.rw5p wall.rw5r " ] ||
            fail "a folder that cannot be written ($attempt): the copy's folder holds $(ls "$work/mine")"
    done
    cmp -s "$example" "$work/mine/wall.rw5d" || fail "the copy differs from the data file"
    (cd "$work/closed" && HOME="$work/closed" "${as_user[@]}" "$korvex" run "$work/readonly/wall.rw5d") >"$out" 2>&1
    status=$?
    [ $status -eq 1 ] || fail "no folder to copy to exits with $status, not 1"
    grep -q "read-only, and no copy could be made to analyse: the working directory $work/closed is read-only" "$out" ||
        fail "no folder to copy to is not explained: $(cat "$out")"
    [ "$(ls "$work/readonly")" = "wall.rw5d" ] || fail "a folder that cannot be written was written"
else
    echo "skipped: the folder that cannot be written (no unprivileged user can run $korvex)"
fi
chmod 0755 "$work/readonly" "$work/closed"
no_run_folder_left "failed runs"

# --- data errors before the first problem: the message and exit 2 ------------
mkdir "$work/errors"
: >"$work/errors/empty.rw5d"
head -c 3000 /bin/sh >"$work/errors/garbage.rw5d"
printf 'Bad control\r\n1 x 1 0 0 0 0 1 0 0\r\n' >"$work/errors/control.rw5d"
printf 'Negative\r\n1 -1 1 0 0 0 0 1 0 0\r\n' >"$work/errors/negative.rw5d"
printf 'Garbage \033[2J\a title\r\n\033[31m\001\002 \200\377 1 0\r\n' >"$work/errors/escapes.rw5d"
for name in empty garbage control negative escapes; do
    "$korvex" run "$work/errors/$name.rw5d" >"$out" 2>&1
    status=$?
    [ $status -eq 2 ] || fail "data error in $name.rw5d exits with $status, not 2"
    grep -q "data error: ERROR -- " "$out" || fail "data error in $name.rw5d: the engine's message is not printed"
    LC_ALL=C grep -aq $'[\x01-\x09\x0b-\x1f\x7f]' "$work/errors/$name.rw5o" &&
        fail "the report of $name.rw5d holds raw control characters"
done

# --- messages on a terminal: line breaks, no carriage returns ----------------
printf 'Broken\r\nx\r\n' >"$work/errors/broken.rw5d"
"$korvex" check "$work/errors/broken.rw5d" >"$out" 2>&1
status=$?
[ $status -eq 1 ] || fail "check of an unreadable project exits with $status, not 1"
grep -q $'\r' "$out" && fail "the reader's message reaches the terminal with carriage returns"
[ "$(wc -l <"$out")" -ge 2 ] || fail "the reader's message lost its line breaks: $(cat "$out")"

cp "$example" "$work/errors/csv.rw5d"
"$korvex" run "$work/errors/csv.rw5d" >/dev/null 2>&1
"$korvex" results "$work/errors/csv.rw5d" --csv "$work/errors/csv.rw5d/out" >/dev/null 2>&1
status=$?
[ $status -eq 1 ] || fail "results into a folder that cannot be made exit with $status, not 1"

# --- upgrade: never its source, never a half-written file ---------------------
mkdir "$work/up"
cp "$example" "$work/up/wall.rw5d"
ln -s wall.rw5d "$work/up/link.rw5d"
ln -s "$work/up" "$work/uplink"
inode=$(stat -c %i "$work/up/wall.rw5d")
for target in "$work/up/link.rw5d" "$work/uplink/wall.rw5d" "$work/up/../up/wall.rw5d"; do
    "$korvex" upgrade "$work/up/wall.rw5d" -o "$target" >/dev/null 2>"$err"
    status=$?
    [ $status -eq 1 ] || fail "upgrade onto its source as $target exits with $status, not 1"
    grep -q "would replace its source" "$err" || fail "upgrade onto its source as $target is not explained"
done
[ "$(stat -c %i "$work/up/wall.rw5d")" = "$inode" ] || fail "upgrade replaced its source"
[ -L "$work/up/link.rw5d" ] || fail "upgrade replaced the link to its source"

cp "$big_example" "$work/up/big.rw5d"
echo "old" >"$work/up/new.rw5d"
(trap '' XFSZ; ulimit -f 1; "$korvex" upgrade "$work/up/big.rw5d" -o "$work/up/new.rw5d") >/dev/null 2>"$err"
status=$?
[ $status -eq 1 ] || fail "upgrade beyond the file-size limit exits with $status, not 1"
grep -q "File too large" "$err" || fail "upgrade beyond the file-size limit does not say why: $(cat "$err")"
[ "$(cat "$work/up/new.rw5d")" = "old" ] || fail "upgrade beyond the file-size limit changed its target"
ls -A "$work/up" | grep -q '^\.korvex' && fail "upgrade beyond the file-size limit left its temporary file"

# --- the data file is never replaced by its own results -------------------------
mkdir "$work/clash"
cp "$example" "$work/clash/proj.rw5o"
"$korvex" run "$work/clash/proj.rw5o" >"$out" 2>"$err"
status=$?
[ $status -eq 1 ] || fail "a data file named like its report exits with $status, not 1"
grep -q "the report proj.rw5o would be written over the data file itself" "$err" ||
    fail "a data file named like its report is not refused: $(cat "$err")"
cmp -s "$example" "$work/clash/proj.rw5o" || fail "a data file named like its report was replaced"
[ "$(ls "$work/clash")" = "proj.rw5o" ] || fail "a refused run wrote $(ls "$work/clash")"

# A result file that is a symbolic link: the link is replaced, never the
# file it leads to.
mkdir "$work/links"
cp "$example" "$work/links/wall.rw5d"
echo "precious" >"$work/links/precious.txt"
ln -s "$work/links/precious.txt" "$work/links/wall.rw5o"
"$korvex" run "$work/links/wall.rw5d" >/dev/null 2>&1 || fail "a report that is a link: exit $?"
[ "$(cat "$work/links/precious.txt")" = "precious" ] || fail "the file a report link leads to was replaced"
[ -L "$work/links/wall.rw5o" ] && fail "the report link was kept in place of the report"
grep -aq "END OF ANALYSIS" "$work/links/wall.rw5o" || fail "the report did not take the link's place"

# --- a full temporary folder: each failure named, none silences the next -------
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    mkdir "$work/full" "$work/disk"
    cp "$example" "$work/disk/a.rw5d"
    cp "$example" "$work/disk/b.rw5d"
    unshare -m bash -c '
        mount -t tmpfs -o size=256k tmpfs "$1" || exit 3
        head -c 250000 /dev/zero >"$1/filler" 2>/dev/null
        TMPDIR="$1" "$2" run "$3/a.rw5d" "$3/b.rw5d"' sh "$work/full" "$korvex" "$work/disk" >"$out" 2>"$err"
    status=$?
    if [ $status -ne 3 ]; then
        [ $status -eq 1 ] || fail "a full temporary folder exits with $status, not 1"
        for name in a b; do
            grep -q "^$work/disk/$name.rw5d: .*No space left on device" "$err" ||
                fail "a full temporary folder: the failure of $name.rw5d is not named with its cause: $(cat "$err")"
        done
        [ "$(ls "$work/disk")" = "$(printf 'a.rw5d\nb.rw5d')" ] || fail "a full temporary folder left $(ls "$work/disk")"
    fi
else
    echo "skipped: the full temporary folder (no private mount)"
fi

# --- interrupted runs leave nothing behind ------------------------------------
mkdir "$work/stop"
cp "$big_example" "$work/stop/wall.rw5d"
for attempt in $(seq 1 12); do
    "$korvex" run "$work/stop/wall.rw5d" >/dev/null 2>&1 &
    pid=$!
    sleep "0.0$((attempt % 10))"
    kill -s "$([ $((attempt % 2)) -eq 0 ] && echo INT || echo TERM)" "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
no_run_folder_left "interrupted runs"
ls -A "$work/stop" | grep -q '^\.korvex' && fail "interrupted runs left temporary files: $(ls -A "$work/stop")"

# What a killed run left (no lock held) goes at the next run; what a live
# run holds locked stays.
mkdir "$TMPDIR/korvex-run-killed.locked" "$TMPDIR/korvex-run-live.locked"
touch "$TMPDIR/korvex-run-killed.locked/BMWALL.001" "$work/stop/.korvex-00000000000000aa.locked"
python3 -c 'import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY); fcntl.flock(fd, fcntl.LOCK_EX); open(sys.argv[2], "w").close(); time.sleep(60)' \
    "$TMPDIR/korvex-run-live.locked" "$work/locked" &
holder=$!
while [ ! -e "$work/locked" ]; do sleep 0.05; done
"$korvex" run "$work/stop/wall.rw5d" >/dev/null 2>&1 || fail "a run after a killed one: exit $?"
kill "$holder"
wait "$holder" 2>/dev/null
[ -e "$TMPDIR/korvex-run-killed.locked" ] && fail "the run folder of a killed run was not removed"
[ -e "$work/stop/.korvex-00000000000000aa.locked" ] && fail "the temporary file of a killed run was not removed"
[ -d "$TMPDIR/korvex-run-live.locked" ] || fail "the run folder of a live run was removed"
rmdir "$TMPDIR/korvex-run-live.locked"

finish_checks "korvex run-safety checks"
