#!/usr/bin/env bash
# The user's guide: every page and picture a page links to exists, the build
# tree holds the guide where the application looks for it, and an install
# puts the programs in bin and the guide in share/korvex/guide.
set -u
source_guide=$1
build=$2
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"

# Links inside the guide (pages, pictures, the style sheet); links that leave
# the guide's folder name notes installed one folder up and are not followed.
for page in "$source_guide"/*.html; do
    grep -o -E '(href|src)="[^"#]+' "$page" | sed -E 's/^(href|src)="//' | while read -r target; do
        case "$target" in http*|../*) continue ;; esac
        [ -f "$source_guide/$target" ] || echo "$(basename "$page") links to missing $target"
    done
done >"$work/broken"
[ -s "$work/broken" ] && fail "broken links: $(cat "$work/broken")"

diff -r "$source_guide" "$build/share/korvex/guide" >/dev/null || fail "the build tree's guide differs from docs/guide"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
for file in bin/Korvex2015 bin/korvex lib/korvex/engine/libKorvex2015_DLL.so; do
    [ -f "$work/prefix/$file" ] || fail "install has no $file"
done
diff -r "$source_guide" "$work/prefix/share/korvex/guide" >/dev/null || fail "installed guide differs from docs/guide"

finish_checks "guide checks"
