#!/bin/sh
# The package lists per command: make demo needs the native tools' build and the browser, not the
# test frameworks, Wine or the cross compiler; make test needs every list; each list says which
# commands need it; the script's command line is checked.
#   install_deps_test.sh SOURCE_DIR
set -eu
src=${1:?source folder}
deps="$src/scripts/install-deps"
fail() { echo "FAIL: $*" >&2; exit 1; }

for file in "$src"/scripts/packages/*.txt; do
    first=$(sed -n 1p "$file")
    case $first in
    "# needed by: make demo, make test" | "# needed by: make test") ;;
    *) fail "$(basename "$file") does not begin with the commands that need it: '$first'" ;;
    esac
done

demo=$(sh "$deps" --list demo)
for p in build-essential cmake unixodbc-dev chromium; do
    printf '%s\n' "$demo" | grep -qx "$p" || fail "make demo would not install $p"
done
for p in googletest libgtest-dev libbenchmark-dev wine wine64 g++-mingw-w64-x86-64-posix xvfb php-cli mariadb-server msitools clang; do
    if printf '%s\n' "$demo" | grep -qx "$p"; then fail "make demo would install $p, which only the tests need"; fi
done
[ "$(sh "$deps" --list test)" = "$(sh "$deps" --list all)" ] || fail "make test does not need every list"
[ "$(sh "$deps" --list test)" = "$(sh "$deps" --list)" ] || fail "no command is not every list"

# Nothing missing here (the test runs after the build installed its packages): a dry run lists none.
[ -z "$(sh "$deps" --dry-run test)" ] || fail "a dry run lists packages: $(sh "$deps" --dry-run test | tr '\n' ' ')"

code=0
sh "$deps" bogus 2>"${TMPDIR:-/tmp}/install-deps-err.$$" || code=$?
grep -q "unknown argument 'bogus'" "${TMPDIR:-/tmp}/install-deps-err.$$" || fail "no message for a bad argument"
rm -f "${TMPDIR:-/tmp}/install-deps-err.$$"
[ "$code" = 2 ] || fail "a bad argument exits with $code, not 2"
sh "$deps" --help | grep -q '^Example: ' || fail "--help shows no example"
echo "install-deps: demo needs $(printf '%s\n' "$demo" | wc -l) packages, test $(sh "$deps" --list test | wc -l)"
