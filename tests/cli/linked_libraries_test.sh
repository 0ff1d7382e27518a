#!/usr/bin/env bash
# The command-line tool needs no display: it links Qt Core and Gui (the
# report is painted into a PDF document) but no widgets, charts, OpenGL or
# printing modules and no spreadsheet writer, as `ldd` lists them.
set -u
korvex=$1
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"

ldd "$korvex" >"$work/ldd" 2>&1 || fail "ldd $korvex: $(cat "$work/ldd")"
grep -q 'libQt6Core\.so' "$work/ldd" || fail "ldd lists no Qt library at all: $(cat "$work/ldd")"
for library in libQt6Widgets libQt6Charts libQt6OpenGLWidgets libQt6OpenGL libQt6PrintSupport libQt6Svg libxlsxwriter; do
    grep -q "^[[:space:]]*$library\.so" "$work/ldd" && fail "$korvex links $library"
done
finish_checks "linked libraries"
