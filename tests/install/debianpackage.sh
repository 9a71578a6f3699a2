#!/bin/sh
# The Debian package as a user gets it: configured without the tests (a package never carries the
# test seam), built with `--target package`, unpacked into a scratch root. Every file is there,
# every library of both executables is found, the desktop entry and the AppStream metadata
# validate, the unpacked program's code finds the unpacked reader and reads a test database with
# it, lintian reports no error (its warnings are shown), and the source tarball of the same
# configure holds the source tree at its top.
# Arguments: cmake, generator, source folder, package build folder, reader probe, test database,
# the desktop id, the icon sizes (one argument, separated by spaces), the data packages of Depends
# (likewise).
set -eu
cmake=$1 generator=$2 source=$3 build=$4 probe=$5 database=$6 appid=$7 sizes=$8 datapackages=$9

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$build"
rm -f "$build"/quillora_*.deb "$build"/quillora-*.tar.xz
"$cmake" -S "$source" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_TESTS=OFF \
  -DQUILLORA_WERROR=ON > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; fail "configure"; }
"$cmake" --build "$build" --parallel 3 --target package > "$build/package.log" 2>&1 \
  || { tail -n 60 "$build/package.log"; fail "building the package"; }
set -- "$build"/quillora_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "not one package in $build"
deb=$1
echo "package: $deb"

# The control fields.
[ "$(dpkg-deb -f "$deb" Package)" = quillora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section"
case "$(basename "$deb")" in
  quillora_"$(dpkg-deb -f "$deb" Version)"_"$(dpkg --print-architecture)".deb) ;;
  *) fail "file name $(basename "$deb")" ;;
esac
depends=", $(dpkg-deb -f "$deb" Depends),"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
for p in $datapackages libqt6widgets6 libmdb3; do
  case "$depends" in
    *", $p "* | *", $p,"*) ;;
    *) fail "Depends lacks $p" ;;
  esac
done
# The help page and the folders the program shows open through xdg-open.
recommends=", $(dpkg-deb -f "$deb" Recommends),"
case "$recommends" in
  *", xdg-utils,"* | *", xdg-utils "*) ;;
  *) fail "Recommends lacks xdg-utils" ;;
esac

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# Every file.
expected="usr/bin/quillora usr/libexec/quillora/quillora-mdb-reader usr/share/quillora/帮助.html
  usr/share/applications/$appid.desktop usr/share/metainfo/$appid.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/quillora.svg usr/share/doc/quillora/copyright
  usr/share/doc/quillora/changelog.gz usr/share/man/man1/quillora.1.gz"
for f in $expected; do
  [ -f "$root/$f" ] || fail "no $f in the package"
done
for size in $sizes; do
  png=usr/share/icons/hicolor/${size}x$size/apps/quillora.png
  file -b "$root/$png" | grep -q "^PNG image data, $size x $size," || fail "$png is no $size x $size PNG"
done
[ -x "$root/usr/bin/quillora" ] && [ -x "$root/usr/libexec/quillora/quillora-mdb-reader" ] || fail "not executable"

# Every library of both executables.
for exe in usr/bin/quillora usr/libexec/quillora/quillora-mdb-reader; do
  if ldd "$root/$exe" | grep 'not found'; then fail "$exe: libraries not found"; fi
done

# The desktop entry and the metadata.
desktop-file-validate "$root/usr/share/applications/$appid.desktop" || fail "desktop entry"
grep -qx 'Icon=quillora' "$root/usr/share/applications/$appid.desktop" || fail "the desktop entry's icon"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appid.metainfo.xml" || fail "AppStream metadata"

# The unpacked reader, found and started as the unpacked program finds and starts it.
"$probe" "$root/usr/bin" "$database" > "$root/probe.out" || fail "the unpacked reader did not list the tables"
printf '%s\n' "$root/usr/libexec/quillora/quillora-mdb-reader" Photos 名单 > "$root/probe.expected"
cmp -s "$root/probe.out" "$root/probe.expected" || { diff "$root/probe.expected" "$root/probe.out" >&2; fail "unexpected reader or tables"; }

# The source tarball of the same configure holds the source tree at its top.
"$cmake" --build "$build" --target package_source > "$build/package_source.log" 2>&1 \
  || { cat "$build/package_source.log"; fail "building the source tarball"; }
tar -tJf "$build"/quillora-*.tar.xz | grep -qx 'quillora-[^/]*/CMakeLists.txt' || fail "the source tarball has no CMakeLists.txt at its top"

# lintian: no error; its warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
echo "package checked"
