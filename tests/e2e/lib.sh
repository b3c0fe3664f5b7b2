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

# make_page FILE --object ID [SETTING=VALUE]...: a page holding objects with the given settings
make_page() {
    "$ORDALEN_PAGE_MAKER" "$@" || fail "making the page $1"
}

# table_rows DOMFILE: the filled body of each events table on the page, one line per table
table_rows() {
    tr -d '\n' <"$1" | sed 's|</tbody>|</tbody>\n|g' | sed -n 's|.*<tbody>\(.*\)</tbody>$|\1|p'
}

# Expected markup of a table body: date_cell COUNT DAY WEEKDAY "MONTH, YEAR", then one
# event_cells TIME TITLE per event (next_row between the events of one date).
date_cell() { printf '<tr><td class="date" rowspan="%s"><div class="dayofmonth">%s</div><div class="dayofweek">%s</div><div class="monthyear">%s</div></td>' "$1" "$2" "$3" "$4"; }
event_cells() { printf '<td class="time">%s</td><td>%s</td></tr>' "$1" "$2"; }
next_row() { printf '<tr>'; }

# expect_rows DOMFILE EXPECTED WHAT: the page's table bodies, one line per table, equal EXPECTED
expect_rows() {
    table_rows "$1" >"$1.rows"
    printf '%s\n' "$2" >"$1.expected"
    if ! cmp -s "$1.rows" "$1.expected"; then
        fail "$3: table bodies differ ($1.rows, $1.expected)"
        diff "$1.expected" "$1.rows" | head -20 >&2 || true
    fi
}

# dump_dom_tz TZ HTMLFILE OUTFILE: the document after its scripts ran, in the time zone TZ
dump_dom_tz() {
    TZ="$1" "$ORDALEN_CHROMIUM" --virtual-time-budget=3000 --dump-dom "file://$2" >"$3"
}

time_zones="America/Los_Angeles UTC Pacific/Auckland"

# run_php FOLDER: index.php of the folder run there, its output in FOLDER/served.html
run_php() {
    (cd "$1" && php -d display_errors=1 -d error_reporting=-1 index.php >served.html 2>"$1/php-err.txt") ||
        fail "php failed on $1/index.php: $(cat "$1/php-err.txt")"
    if grep -Eq 'Warning|Notice|Deprecated|Fatal' "$1/served.html"; then
        fail "PHP printed a message into the page $1/served.html"
    fi
}
