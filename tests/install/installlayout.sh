#!/bin/sh
# The Access reader after a build and an install: building the program builds the reader, and
# `cmake --install` into a scratch prefix puts it into the libexec folder, where the program's own
# code finds it and reads the tables of a test database with it.
# Arguments: generator, make program, cmake, build folder, reader probe, bindir, reader's install
# folder (both relative to the prefix), test database.
set -eu
generator=$1 make=$2 cmake=$3 build=$4 probe=$5 bindir=$6 readerdir=$7 database=$8

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$generator" = Ninja ]; then
  "$make" -C "$build" -t commands quillora | grep -q -- '-o src/quillora-mdb-reader' \
    || fail "building the target quillora does not build quillora-mdb-reader"
fi

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/$bindir/quillora" ] || fail "no $bindir/quillora"
[ -x "$prefix/$readerdir/quillora-mdb-reader" ] || fail "no $readerdir/quillora-mdb-reader"
[ ! -e "$prefix/$bindir/quillora-mdb-reader" ] || fail "the reader is installed beside the program"

"$probe" "$prefix/$bindir" "$database" > "$prefix/probe.out" || fail "the installed reader did not list the tables"
printf '%s\n' "$prefix/$readerdir/quillora-mdb-reader" Photos 名单 > "$prefix/probe.expected"
cmp -s "$prefix/probe.out" "$prefix/probe.expected" || { diff "$prefix/probe.expected" "$prefix/probe.out" >&2; fail "unexpected reader or tables"; }
echo "installed reader found and read $database"
