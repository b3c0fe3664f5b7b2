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

# expect_no_controls FILE WHAT: the file holds no control character but the line ends, so that
# nothing in it can start an escape sequence on a terminal
expect_no_controls() {
    if [ "$(LC_ALL=C tr -d '\n\040-\176\200-\377' <"$1" | wc -c)" -ne 0 ]; then
        fail "$2: $1 holds control characters: $(LC_ALL=C tr -d '\n\040-\176\200-\377' <"$1" | od -An -c | head -2)"
    fi
}

# expect_escaped_error TEXT WHAT: the last command's standard error holds TEXT (written as the
# tools escape it) and no control character
expect_escaped_error() {
    expect_contains "$work/err.txt" "$1" "$2"
    expect_no_controls "$work/err.txt" "$2"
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

# make_page FILE --object ID [SETTING=VALUE]... [--object ID ...]: a page made by the host
# from objects whose blocks ordalen-block writes with the given settings (its "set" syntax:
# m_events= empties the list, m_events+=RECORD appends). The host names the page index.html,
# or index.php when an object's events are read by the web server; that name must match FILE's
# extension, and the page is moved to FILE.
make_page() {
    page_file=$1; shift
    page_work="$work/make-page"
    rm -rf "$page_work"; mkdir -p "$page_work"
    n=0; page_args=""
    while [ $# -gt 0 ]; do
        if [ "$1" = --object ]; then
            n=$((n + 1))
            "$ORDALEN_BLOCK" new "$page_work/$n.blk" >/dev/null || fail "ordalen-block new"
            page_args="$page_args --block $page_work/$n.blk --id $2"
            shift 2
            continue
        fi
        "$ORDALEN_BLOCK" set "$page_work/$n.blk" "$1" >/dev/null 2>"$page_work/err.txt" ||
            fail "ordalen-block set '$1' for $page_file: $(cat "$page_work/err.txt")"
        shift
    done
    # shellcheck disable=SC2086
    "$ORDALEN_HOST" page --out "$page_work/out" $page_args >/dev/null 2>"$page_work/err.txt" ||
        fail "ordalen-host page for $page_file: $(cat "$page_work/err.txt")"
    page_name="index.${page_file##*.}"
    if [ -f "$page_work/out/$page_name" ]; then
        mv "$page_work/out/$page_name" "$page_file"
    else
        fail "the host wrote no $page_name for $page_file: $(ls "$page_work/out")"
    fi
}

# table_rows DOMFILE: the filled body of each events table on the page, one line per table (the
# rows of every row group, without the groups' own tags)
table_rows() {
    tr -d '\n' <"$1" | sed 's|</table>|</table>\n|g' | sed -n 's|.*</thead>\(.*\)</table>$|\1|p' | sed 's|</*tbody>||g'
}

# Expected markup of a table body: date_cell COUNT DAY WEEKDAY "MONTH, YEAR", then one
# event_cells TIME TITLE per event (next_row between the events of one date).
date_cell() { printf '<tr><td class="date" rowspan="%s"><div class="dayofmonth">%s</div><div class="dayofweek">%s</div><div class="monthyear">%s</div></td>' "$1" "$2" "$3" "$4"; }
event_cells() { printf '<td class="time">%s</td><td>%s</td></tr>' "$1" "$2"; }
next_row() { printf '<tr>'; }
# group_cell COUNT YYYY-MM-DD DAY WEEKDAY "MONTH, YEAR": on the options path a date's cell heads its
# row group, its text in a time element
group_cell() { printf '<tr><th class="date" scope="rowgroup" rowspan="%s"><time datetime="%s"><span class="dayofmonth">%s</span> <span class="dayofweek">%s</span> <span class="monthyear">%s</span></time></th>' "$@"; }
# tm VALUE TEXT: a time or date that can be read, in its time element
tm() { printf '<time datetime="%s">%s</time>' "$1" "$2"; }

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

# run_php FOLDER [LIMIT]: index.php of the folder run there, once with PHP's messages shown in the
# page and once with them off but logged, both under the memory limit LIMIT (default 128M, PHP's
# usual setting) and ended after two minutes; its output in FOLDER/served.html. The page must be
# whole (a page stopped half-way ends inside its script), hold no message, log none, and be the
# same both times.
run_php() {
    for shown in 1 0; do
        (cd "$1" && timeout 120 php -d display_errors=$shown -d log_errors=1 -d error_log= -d error_reporting=-1 \
            -d memory_limit="${2:-128M}" index.php >"served-$shown.html" 2>"php-err-$shown.txt") ||
            fail "php failed on $1/index.php with display_errors=$shown: $(head -c 600 "$1/php-err-$shown.txt")"
    done
    mv "$1/served-1.html" "$1/served.html"
    if grep -Eq 'Warning|Notice|Deprecated|Fatal' "$1/served.html"; then
        fail "PHP printed a message into the page $1/served.html: $(grep -Eo '.{0,80}(Warning|Notice|Deprecated|Fatal).{0,120}' "$1/served.html" | head -2)"
    fi
    for shown in 1 0; do
        if [ -s "$1/php-err-$shown.txt" ]; then
            fail "PHP reported a message for $1/index.php: $(head -3 "$1/php-err-$shown.txt")"
        fi
    done
    cmp -s "$1/served.html" "$1/served-0.html" || fail "$1/index.php printed another page with display_errors off"
    [ "$(tail -c 9 "$1/served.html")" = "$(printf '</html>\r')" ] || fail "the page of $1/index.php stops half-way"
}

# events_lines FILE: the events lists the page printed, one line each
events_lines() {
    grep -a '^   var events = ' "$1" | tr -d '\r'
}
