# Helpers of the packaging tests: checks that name what failed, Wine in the tests' own prefix.
# The caller sets: ORDALEN_DIST_WORK (scratch folder of the packages), and for Wine
# ORDALEN_WINE_RUN (the build's wine-run.sh) and ORDALEN_DIST_WINEPREFIX.
set -eu
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

# next_patch X.Y.Z: X.Y.(Z+1)
next_patch() {
    echo "$1" | awk -F. '{ printf "%d.%d.%d\n", $1, $2, $3 + 1 }'
}

# win PROGRAM ARGS...: runs a Windows program in the packaging tests' prefix.
win() {
    ORDALEN_WINEPREFIX=$ORDALEN_DIST_WINEPREFIX "$ORDALEN_WINE_RUN" "$@"
}

# winpath PATH: the Unix path as Wine sees it, on drive Z:.
winpath() {
    printf 'Z:%s' "$1" | tr / '\\'
}
