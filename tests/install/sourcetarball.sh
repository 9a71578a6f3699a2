#!/bin/bash
# The source tarball as `cmake --build build --target package_source` makes it after `scripts/run`:
# the source folder configured into a scratch build folder with the options scripts/run gives (not
# the tests' configure, whose packaging settings may differ), the tarball made by CPack from that
# configure and unpacked. It unpacks into one folder, holds every file git tracks at that folder's
# top (executables still executable), and nothing git ignores (build trees, caches), no build tree
# of another name and no git data. Outside a git checkout, as in the unpacked tarball itself, there
# is nothing to compare with: the test is skipped (exit code 77).
# Arguments: cmake, cpack, the source folder, the tarball's name without .tar.xz.
set -euo pipefail
cmake=$1 cpack=$2 source=$3 name=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

if ! command -v git > /dev/null \
  || [ "$(git -C "$source" rev-parse --show-toplevel 2> /dev/null)" != "$(cd "$source" && pwd -P)" ]; then
  echo "$source is no git checkout: the tarball is not checked"
  exit 77
fi

# The options of scripts/run's configure: what follows "cmake -S . -B build" on its line.
options=$(sed -n 's/^cmake -S \. -B build \(.*\)$/\1/p' "$source/scripts/run")
[ -n "$options" ] || fail "no configure line in scripts/run"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck disable=SC2086 # the options are words of scripts/run's command line
"$cmake" -S "$source" -B "$scratch/build" $options > "$scratch/configure.log" 2>&1 \
  || { cat "$scratch/configure.log"; fail "configure as scripts/run does"; }
"$cpack" --config "$scratch/build/CPackSourceConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack"; }
tarball=$scratch/out/$name.tar.xz
[ -f "$tarball" ] || { cat "$scratch/cpack.log"; fail "no $name.tar.xz"; }
mkdir "$scratch/unpacked"
tar -xf "$tarball" -C "$scratch/unpacked"
[ "$(ls -A "$scratch/unpacked")" = "$name" ] || fail "the tarball does not unpack into the one folder $name"
root=$scratch/unpacked/$name

# Every tracked file, with its executable bit.
tracked=0 faults=0
while IFS= read -r -d '' entry; do
  mode=${entry%% *} path=${entry#*$'\t'}
  tracked=$((tracked + 1))
  if [ ! -f "$root/$path" ]; then
    echo "missing: $path" >&2
    faults=$((faults + 1))
  elif [ "$mode" = 100755 ] && [ ! -x "$root/$path" ]; then
    echo "not executable: $path" >&2
    faults=$((faults + 1))
  fi
done < <(git -C "$source" ls-files --stage -z)
[ "$tracked" -gt 0 ] || fail "git lists no file"
[ "$faults" -eq 0 ] || fail "$faults of the $tracked tracked files missing or changed"

# Nothing git ignores, no build tree and no git data.
(cd "$root" && find . -type f -printf '%P\0') > "$scratch/files"
status=0
git -C "$source" check-ignore -z --stdin < "$scratch/files" > "$scratch/ignored" || status=$?
[ "$status" -le 1 ] || fail "git check-ignore"
[ ! -s "$scratch/ignored" ] || fail "files git ignores are in the tarball: $(tr '\0' '\n' < "$scratch/ignored" | head -n 5)"
caches=$(find "$root" -name CMakeCache.txt -o -name CMakeFiles -o -name .git)
[ -z "$caches" ] || fail "build trees or git data in the tarball: $caches"

echo "$name.tar.xz: $(find "$root" -type f | wc -l) files, with every one of the $tracked tracked files"
