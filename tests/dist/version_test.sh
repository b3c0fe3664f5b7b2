#!/bin/sh
# The host reports the build's product version, the one the packages are named with.
# usage: version_test.sh HOST VERSION
set -eu
out=$("$1" info) || { echo "FAIL: $1 info failed" >&2; exit 1; }
printf '%s\n' "$out" | grep -qx "host version: $2" || { echo "FAIL: $1 info printed:" >&2; printf '%s\n' "$out" >&2; exit 1; }
# The native shared object has no version resource; the Windows module's is checked
# from the installed package.
printf '%s\n' "$out" | grep -q "^module version: " || { echo "FAIL: no module version line" >&2; exit 1; }
echo "all checks passed"
