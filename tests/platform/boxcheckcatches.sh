#!/bin/sh
# The box check (boxesthroughservices.sh) can fail: on a planted source tree it must fail and
# report exactly the lines marked "// caught: <what>" there, each as that <what>, and no other line
# (the tree's other lines show what it must let pass).
# Arguments: the check, the planted source folder.
set -eu
check=$1 planted=$2
export LC_ALL=C

fail() { echo "FAIL: $*" >&2; exit 1; }

expected=$(cd "$planted" && grep -rn '// caught: ' --include='*.cpp' --include='*.h' . |
  sed 's|^\./||; s|^\([^:]*:[0-9]*\):.*// caught: \(.*\)$|\1: \2|' | sort)
[ -n "$expected" ] || fail "no line of $planted is marked caught"

status=0
output=$("$check" "$planted" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "the check passed the planted tree: $output"
reported=$(printf '%s\n' "$output" |
  sed -n 's|^\([^ :]*:[0-9]*\): \(.*\) outside the services layer (platform/qtservices\.cpp): .*|\1: \2|p' | sort)

if [ "$reported" != "$expected" ]; then
  echo "Expected (<) against reported (>):" >&2
  printf '%s\n' "$expected" > "${TMPDIR:-/tmp}/boxcheck.$$.expected"
  printf '%s\n' "$reported" > "${TMPDIR:-/tmp}/boxcheck.$$.reported"
  diff "${TMPDIR:-/tmp}/boxcheck.$$.expected" "${TMPDIR:-/tmp}/boxcheck.$$.reported" >&2 || true
  rm -f "${TMPDIR:-/tmp}/boxcheck.$$.expected" "${TMPDIR:-/tmp}/boxcheck.$$.reported"
  fail "the check did not report exactly the planted boxes"
fi
echo "The check fails on the planted tree, reporting its $(printf '%s\n' "$expected" | wc -l) planted lines."
