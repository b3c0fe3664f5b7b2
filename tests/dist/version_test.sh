#!/bin/sh
# The tools report the build's product version, the one the packages are named with.
# usage: version_test.sh HOST BLOCK-TOOL VERSION
set -eu
version=$3
# check COMMAND...: the command prints the product version and a module file version line
check() {
    out=$("$@") || { echo "FAIL: $* failed" >&2; exit 1; }
    printf '%s\n' "$out" | grep -qx "product version: $version" || { echo "FAIL: $* printed:" >&2; printf '%s\n' "$out" >&2; exit 1; }
    # The native shared object has no version resource; the Windows module's is checked
    # from the installed package.
    printf '%s\n' "$out" | grep -q "^module file version: " || { echo "FAIL: $* prints no module file version" >&2; exit 1; }
}
check "$1" info
check "$1" --version
check "$2" --version
echo "all checks passed"
