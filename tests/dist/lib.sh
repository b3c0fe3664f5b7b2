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

# win PROGRAM ARGS...: runs a Windows program in the packaging tests' prefix (wine-run.sh,
# with Wine's menu integration off, so that the installer's shortcut writes no menu entry into
# the home folder), for up to four minutes (below ctest's limit; the first run also makes the
# prefix): a program still running then is ended, with every other Wine process of the
# prefix, and named; the exit code is then 124.
win() {
    _status=0
    ORDALEN_WINEPREFIX=$ORDALEN_DIST_WINEPREFIX timeout -k 10 240 "$ORDALEN_WINE_RUN" "$@" || _status=$?
    if [ "$_status" = 124 ] || [ "$_status" = 137 ]; then
        echo "FAIL: \"$*\" did not end within 240 seconds; it and the prefix's Wine processes were ended" >&2
        WINEPREFIX=$ORDALEN_DIST_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
        _status=124
    fi
    return "$_status"
}

# win_output FILE PROGRAM ARGS...: win, its standard output and error into FILE without the CRs
# of the Windows line ends; the program's exit code.
win_output() {
    _out=$1
    shift
    _code=0
    win "$@" >"$_out.crlf" 2>&1 || _code=$?
    tr -d '\r' <"$_out.crlf" >"$_out"
    rm -f "$_out.crlf"
    return "$_code"
}

# msi_property PACKAGE NAME: the value of the installer's property NAME.
msi_property() {
    msiinfo export "$1" Property | awk -F '\t' -v p="$2" '$1 == p { print $2 }' | tr -d '\r'
}

# winpath PATH: the Unix path as Wine sees it, on drive Z:.
winpath() {
    printf 'Z:%s' "$1" | tr / '\\'
}
