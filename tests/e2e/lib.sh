# Helpers for the end-to-end scripts: a scratch folder, checks that name what failed.
set -eu
: "${ORDALEN_HOST:?path of ordalen-host}"
: "${ORDALEN_CHROMIUM:?path of the chromium-headless script}"
: "${ORDALEN_E2E_WORK:?scratch folder}"
work="$ORDALEN_E2E_WORK/$(basename "$0" .sh)"
rm -rf "$work"
mkdir -p "$work"
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect_contains FILE TEXT WHAT
expect_contains() {
    grep -qF -- "$2" "$1" || fail "$3: '$2' not found in $1"
}

# expect_exit CODE WHAT COMMAND...
expect_exit() {
    want=$1; what=$2; shift 2
    set +e
    "$@" >"$work/out.txt" 2>"$work/err.txt"
    got=$?
    set -e
    [ "$got" = "$want" ] || fail "$what: exit code $got, expected $want ($(cat "$work/err.txt"))"
}

# dump_dom HTMLFILE OUTFILE: the document after its scripts ran
dump_dom() {
    "$ORDALEN_CHROMIUM" --virtual-time-budget=3000 --dump-dom "file://$1" >"$2"
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
