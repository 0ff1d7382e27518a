#!/usr/bin/env bash
# End-to-end checks of `korvex report` on a cantilever, an anchored and a
# staged example, read back with the PDF tools of poppler-utils: the page
# count, the paper, embedded fonts, size and time, the titles and the
# figures `korvex run` printed, every page rendered; the same document
# again under SOURCE_DATE_EPOCH; the refusals; and no display needed.
set -u
korvex=$1
examples=$2
figures="$(dirname "$0")/report_figures.py"
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"
export SOURCE_DATE_EPOCH=1772874304
unset DISPLAY WAYLAND_DISPLAY

for tool in pdfinfo pdftotext pdffonts pdftoppm python3; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

# The report of one example: written within a second of CPU time, on the
# paper of its unit system, every font embedded, under 2 MB.
check_report() {
    local name=$1 paper=$2 pdf="$work/$1.pdf"
    cp "$examples/$name.rw5d" "$work/"
    "$korvex" run "$work/$name.rw5d" >"$work/$name.run" 2>/dev/null || fail "run $name"
    local cpu
    cpu=$( { TIMEFORMAT='%3U %3S'; time "$korvex" report "$work/$name.rw5d" >"$work/$name.out" 2>"$work/$name.err"; } 2>&1 ) ||
        fail "report $name: $(cat "$work/$name.err")"
    [ -s "$work/$name.err" ] && fail "report $name wrote messages: $(cat "$work/$name.err")"
    awk -v t="$cpu" 'BEGIN { split(t, s, " "); exit !(s[1] + s[2] < 1.0) }' || fail "report $name took $cpu s of CPU time"
    local pages
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
    grep -q "$name.pdf ($pages pages)" "$work/$name.out" || fail "report $name: says $(cat "$work/$name.out"), the file has $pages pages"
    pdfinfo "$pdf" | grep -q "^Page size: .*($paper)" || fail "report $name is not on $paper paper"
    pdffonts "$pdf" | tail -n +3 | awk '$(NF-4) != "yes" { bad = 1 } END { exit bad }' || fail "report $name has fonts not embedded"
    [ "$(stat -c %s "$pdf")" -lt 2097152 ] || fail "report $name is 2 MB or larger"

    pdftotext -layout "$pdf" "$work/$name.txt" || fail "pdftotext $name"
    local title date
    title=$(head -1 "$examples/$name.rw5d" | tr -d '\r')
    date=$(grep -m1 "Date:" "$work/$name.rw5o" | sed 's/.*Date: *\(.*[0-9]\) *Time: *\([0-9:]*\).*/\1, \2/')
    for text in "Calculation Report" "$title" "Page 1 of $pages" "Page $pages of $pages" "Run of $date" "1 Input" \
        "2 Results" "3 Diagrams" "Figure 1: Deflection vs Depth" "Appendix A: Report of the Analysis" "END OF ANALYSIS"; do
        grep -qF -- "$text" "$work/$name.txt" || fail "report $name does not show \"$text\""
    done
    python3 "$figures" "$work/$name.run" "$work/$name.txt" || fail "report $name does not show the figures of korvex run"

    mkdir -p "$work/$name-pages"
    pdftoppm -r 24 -gray "$pdf" "$work/$name-pages/page" || fail "pdftoppm $name"
    [ "$(ls "$work/$name-pages" | wc -l)" -eq "$pages" ] || fail "report $name: not every page was rendered"
    # Every page holds more than its title block, judged by its text so that
    # the check holds whatever fonts the machine has: a page of tables a dozen
    # words beside the title block, a graph its axis titles and numbers, any
    # other drawing its caption.
    local page text least
    for page in $(seq "$pages"); do
        text=$(pdftotext -f "$page" -l "$page" -layout "$pdf" - |
            grep -vF -e "$title" -e "Page $page of $pages" -e "Run of $date" -e "Calculation Report")
        least=12
        grep -Eq 'Figure [0-9]+: ' <<<"$text" && least=4
        grep -Eq 'Figure [0-9]+: .*( vs |Distribution)' <<<"$text" && least=20
        [ "$(grep -Eo '[[:alnum:]][[:alnum:].,()-]*' <<<"$text" | wc -l)" -ge "$least" ] ||
            fail "report $name: page $page holds fewer than $least words beside its title block"
    done
}

check_report cantilever_sheet_pile_english letter
check_report anchored_soldier_pile_si A4
check_report staged_excavation_layered_si A4

# The results are those of the wall's stations 0 to NI. A wall held at its
# head and pushed at its tip deflects most at the tip, 10 m down; the
# plot-data file's row of the station beyond the tip (10.5 m) is not part of
# the wall, neither for the report nor for the summary of `korvex run`.
printf 'Head held, load at the tip\r\n2 1 1 0 0 0 0 1 0 0\r\n20 0.5 10 1E-6 0 1\r\n1 0 0 0\r\n0 20 1 50000\r\n' >"$work/tip.rw5d"
printf '1\r\n1 20 20 10 0 0\r\n1\r\n10 10 1 1000 0\r\n0\r\n' >>"$work/tip.rw5d"
"$korvex" run "$work/tip.rw5d" >"$work/tip.summary" 2>&1 || fail "run of the wall held at its head"
grep -q "max deflection 0.05675 m at depth 10 m" "$work/tip.summary" ||
    fail "korvex run does not show the tip's deflection: $(grep 'max deflection' "$work/tip.summary")"
"$korvex" report "$work/tip.rw5d" >/dev/null 2>&1 || fail "report of the wall held at its head"
pdftotext -layout "$work/tip.pdf" - | grep -Eq '^Deflection \(m\) +0\.05675 +10 ' ||
    fail "the report does not show the tip's deflection, 0.05675 m at 10 m"

# Made again, also in another time zone, the report is the same byte for byte.
staged="$work/staged_excavation_layered_si"
cp "$staged.pdf" "$work/first.pdf"
TZ=Asia/Tokyo "$korvex" report "$staged.rw5d" >/dev/null 2>&1 || fail "second report"
cmp -s "$work/first.pdf" "$staged.pdf" || fail "a report made again under SOURCE_DATE_EPOCH differs"

"$korvex" report "$staged.rw5d" --paper letter -o "$work/letter.pdf" >/dev/null || fail "--paper letter"
pdfinfo "$work/letter.pdf" | grep -q "^Page size: .*(letter)" || fail "--paper letter does not give Letter paper"

# Refusals name the reason and leave no document.
refused() {
    local what=$1 message=$2
    shift 2
    "$korvex" report "$@" >/dev/null 2>"$work/refused.err"
    local status=$?
    [ $status -eq 1 ] || fail "$what: exit status $status, not 1"
    grep -qF -- "$message" "$work/refused.err" || fail "$what: $(cat "$work/refused.err")"
}
cp "$examples/anchored_soldier_pile_si.rw5d" "$work/fresh.rw5d"
refused "a project never analysed" "The project has no results" "$work/fresh.rw5d"
[ -e "$work/fresh.pdf" ] && fail "a refused report left a document"
anchored="$work/anchored_soldier_pile_si"
touch -d "+1 minute" "$anchored.rw5d"
refused "a project changed after its run" "older than the project" "$anchored.rw5d"
printf 'Broken\r\n1 0 1 0 0 0 0 1 0 0\r\n500 1 10 1E-5 5 1\r\n0 500 1 1E9\r\n0\r\n0\r\n0\r\n' >"$work/broken.rw5d"
"$korvex" run "$work/broken.rw5d" >/dev/null 2>&1
refused "a run that ended on a data error" "ended on a data error" "$work/broken.rw5d"
refused "an unknown paper" "usage: korvex report" "$staged.rw5d" --paper a5
refused "a file that is not a PDF document" "name a file ending in .pdf" "$staged.rw5d" -o "$work/report.txt"

# No command needs a display: the report is painted offscreen whatever
# platform is asked for, and the others start no GUI at all.
QT_QPA_PLATFORM=xcb "$korvex" check "$staged.rw5d" >/dev/null 2>&1 || fail "korvex check needs a display"
QT_QPA_PLATFORM=xcb "$korvex" report "$staged.rw5d" -o "$work/headless.pdf" >/dev/null 2>&1 ||
    fail "korvex report needs a display"

# A name in Latin-1, as older systems write them.
latin="$work/$(printf 'mur_\xe9tag\xe9')"
cp "$examples/cantilever_sheet_pile_english.rw5d" "$latin.rw5d"
"$korvex" run "$latin.rw5d" >/dev/null 2>&1 || fail "run of a Latin-1 name"
"$korvex" report "$latin.rw5d" >/dev/null 2>&1 && [ -s "$latin.pdf" ] || fail "report of a Latin-1 name"

finish_checks "korvex report checks"
