#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates what lands there
# (desktop entry, AppStream metadata, icon, manual pages); then builds the
# Debian package, lints it, extracts it and runs the batch program from it on
# the bundled example, whose datafile must equal the one the build writes, and
# whose sky map it draws with the packaged picture module.
#   check-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
for tool in desktop-file-validate appstreamcli lintian dpkg-deb dpkg-shlibdeps man cpack; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=org.astrolathe.PlainTextImport

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in astrolathe-import astrolathe-import-gui; do
    test -x "$prefix/bin/$program" || { echo "missing bin/$program"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for page in astrolathe-import astrolathe-import-gui; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "man $page: $warnings"; exit 1; }
done
echo "installed files validated"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(ls "$work"/package/*.deb)
dpkg-deb --field "$deb" Package Version Depends
lintian --fail-on error "$deb"
echo "lintian: no errors"

dpkg-deb -x "$deb" "$work/root"
for run in packaged built; do
    mkdir "$work/$run"
    cp "$source"/examples/open-clusters/open-clusters.* "$work/$run/"
done
"$work/root/usr/bin/astrolathe-import" --version
"$work/root/usr/bin/astrolathe-import" --sky-map "$work/packaged/sky.png" --view-3d "$work/packaged/view.png" \
    "$work/packaged/open-clusters.txt"
"$build/bin/astrolathe-import" "$work/built/open-clusters.txt" >/dev/null
cmp "$work/packaged/OUT_Galaxy.txt" "$work/built/OUT_Galaxy.txt"
echo "the packaged batch program wrote the datafile of the build"
for picture in sky view; do
    [ "$(head -c 8 "$work/packaged/$picture.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        { echo "the packaged $picture.png is not a PNG file"; exit 1; }
done
echo "the packaged batch program drew the sky map and the 3D view with its picture module"
