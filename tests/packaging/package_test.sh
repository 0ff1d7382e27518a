#!/usr/bin/env bash
# The Debian package: CPack builds it from the build tree; it is unpacked into
# a temporary root with dpkg-deb -x and checked there: its name, control
# fields and scripts, the tree it installs, the menu entry, the project file
# type and its icons, the manual pages, and a run of the unpacked korvex on an
# installed example with the engine library found without any environment
# variable.
#   package_test.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"
for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate xmllint update-mime-database; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

# --- the package ---------------------------------------------------------------
if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAILED: cpack -G DEB"
    exit 1
fi
deb="$work/out/korvex_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAILED: no $(basename "$deb"); cpack wrote: $(ls "$work/out")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = korvex ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), not $version"
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libxlsxwriter4; do
    [[ ", $(field Depends)" == *", $library "* ]] || fail "Depends lacks $library: $(field Depends)"
done
[[ "$(field Depends)" =~ (^|, )fonts-dejavu-core(,|$) ]] || fail "Depends lacks the report's fonts: $(field Depends)"
# The desktop, file-type, icon and manual databases follow through their own
# packages' triggers; the only script clears Python's compiled modules.
mkdir "$work/control"
dpkg-deb -e "$deb" "$work/control"
scripts=$(cd "$work/control" && ls | grep -v -x -e control -e md5sums | tr '\n' ' ')
[ "$scripts" = "prerm " ] || fail "maintainer scripts: $scripts"

# --- the tree --------------------------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
# The Python package is built where pybind11 is present.
python_package=()
[ -d "$build/python/korvex" ] && python_package=(lib/korvex/python/korvex/__init__.py)
for file in bin/Korvex2015 bin/korvex lib/korvex/engine/libKorvex2015_DLL.so "${python_package[@]}" \
        share/korvex/guide/index.html share/korvex/examples/README.md \
        share/korvex/examples/staged_excavation_layered_si.rw5d \
        share/applications/korvex.desktop share/mime/packages/korvex.xml \
        share/icons/hicolor/scalable/apps/korvex.svg \
        share/icons/hicolor/scalable/mimetypes/application-x-korvex-project.svg \
        share/man/man1/korvex.1.gz share/man/man1/Korvex2015.1.gz; do
    [ -f "$root/usr/$file" ] || fail "the package has no /usr/$file"
done
for program in Korvex2015 korvex; do
    [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
    readelf -d "$root/usr/bin/$program" | grep -q -E 'RPATH|RUNPATH' && fail "/usr/bin/$program keeps a library path"
done

# Icons in every size of the theme, each a PNG picture of that size.
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/korvex mimetypes/application-x-korvex-project; do
        png="$root/usr/share/icons/hicolor/${size}x$size/$icon.png"
        if [ ! -f "$png" ]; then
            fail "no ${size}x$size/$icon.png"
        elif [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ] ||
             [ "$(png_width "$png")" != "$size" ]; then
            fail "${size}x$size/$icon.png is not a PNG picture $size pixels wide"
        fi
    done
done

# --- the menu entry and the project file type ------------------------------------------
desktop="$root/usr/share/applications/korvex.desktop"
desktop-file-validate "$desktop" >"$work/validate" 2>&1 || fail "desktop-file-validate: $(cat "$work/validate")"
[ -s "$work/validate" ] && fail "desktop-file-validate warns: $(cat "$work/validate")"
grep -qx 'Exec=Korvex2015 %f' "$desktop" || fail "the menu entry does not start Korvex2015 with the file"
grep -qx 'MimeType=application/x-korvex-project;' "$desktop" || fail "the menu entry does not open project files"

mime="$root/usr/share/mime/packages/korvex.xml"
xmllint --noout "$mime" 2>"$work/xmllint" || fail "the file type is not well-formed XML: $(cat "$work/xmllint")"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime" >"$work/update-mime" 2>&1 || fail "update-mime-database: $(cat "$work/update-mime")"
[ -s "$work/update-mime" ] && fail "update-mime-database warns: $(cat "$work/update-mime")"
for pattern in '*.rw5d' '*.rw4d' '*.rwd'; do
    grep -qF ":application/x-korvex-project:$pattern" "$work/mime/globs2" 2>/dev/null ||
        fail "the file type does not claim $pattern"
done
grep -qx 'application/x-korvex-project:application-x-korvex-project' "$work/mime/icons" 2>/dev/null ||
    fail "the file type does not name its icon"

# --- manual pages ----------------------------------------------------------------------
for page in korvex Korvex2015; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" || fail "$page.1.gz is not a gzip file"
    if command -v groff >/dev/null; then
        zcat "$root/usr/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww -z 2>"$work/groff" ||
            fail "$page.1 cannot be formatted"
        [ -s "$work/groff" ] && fail "$page.1 formats with warnings: $(cat "$work/groff")"
    fi
done

# --- a run of the unpacked tool on an installed example ---------------------------------
# From a folder of the user's own and without any variable that could lead to
# the engine library: the example's folder is part of the installation, so
# the tool analyses a copy here and says so.
example="$root/usr/share/korvex/examples/anchored_soldier_pile_si.rw5d"
mkdir "$work/here" "$work/tmp"
(cd "$work/here" && env -i PATH=/usr/bin:/bin HOME="$work/here" TMPDIR="$work/tmp" \
    "$root/usr/bin/korvex" run "$example") >"$work/run.out" 2>"$work/run.err"
status=$?
[ $status -eq 0 ] || fail "korvex run on the installed example: exit $status: $(cat "$work/run.out" "$work/run.err")"
grep -qxF "$example: the folder $(dirname "$example") is part of the installation; analysed a copy at $work/here/$(basename "$example")" \
    "$work/run.err" || fail "the copy of the installed example is not named: $(cat "$work/run.err")"
grep -q "completed, 1 problem" "$work/run.out" || fail "the run's summary: $(cat "$work/run.out")"
[ "$(ls "$work/here" | tr '\n' ' ')" = "anchored_soldier_pile_si.rw5d anchored_soldier_pile_si.rw5o anchored_soldier_pile_si.rw5p anchored_soldier_pile_si.rw5r " ] ||
    fail "the working folder holds $(ls "$work/here")"
[ "$(ls "$(dirname "$example")" | wc -l)" -eq "$(dpkg-deb -c "$deb" | grep -c '/examples/.')" ] ||
    fail "the run wrote into the installed examples folder"

finish_checks "package checks for $(basename "$deb"), $(du -k "$deb" | cut -f1) kB,"
