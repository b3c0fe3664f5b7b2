#!/bin/sh
# iCalendar (online): pages of kind 6 made by the host, run by php-cli (messages shown and off,
# and with a memory limit of 128 MB) and rendered by Chromium in three time zones. The feeds
# are the fixtures of ical/feeds/ moved to next year, so that they lie in the window the page
# shows (31 days back to two years ahead); hostile feeds are made here. The page's cache goes
# to a temporary folder of the test's own (TMPDIR).
. ./lib.sh
command -v php >/dev/null || { fail "php-cli is not installed"; finish; }
TMPDIR="$work/tmp"
export TMPDIR
mkdir -p "$TMPDIR"

# A block of kind 6 through the block tool and the host: set, shown, restored and saved again
# byte for byte.
"$ORDALEN_BLOCK" new "$work/ical.blk" >/dev/null
"$ORDALEN_BLOCK" set "$work/ical.blk" m_nDataSource=6 'm_strDataUrl=https://example.org/club.ics' \
    'm_strExtra=ordalen:1?refresh=30&zone=Europe%2FVienna' >/dev/null || fail "ordalen-block set kind 6"
"$ORDALEN_BLOCK" show "$work/ical.blk" >"$work/ical-show.txt"
for line in m_nDataSource=6 m_strDataUrl=https://example.org/club.ics 'm_strExtra=ordalen:1?refresh=30&zone=Europe%2FVienna'; do
    grep -qxF "$line" "$work/ical-show.txt" || fail "ordalen-block show of a kind-6 block lacks $line"
done
"$ORDALEN_HOST" page --block "$work/ical.blk" --out "$work/ical-page" --save-block "$work/ical-again.blk" >/dev/null ||
    fail "ordalen-host page with a kind-6 block"
cmp -s "$work/ical.blk" "$work/ical-again.blk" || fail "a kind-6 block comes back from the host changed"
[ -f "$work/ical-page/index.php" ] || fail "a kind-6 page is index.php"
expect_contains "$work/ical-page/index.php" "   \$ical_refresh = 30;" "the refresh option reaches the page"
expect_contains "$work/ical-page/index.php" "   \$ical_zone = 'Europe/Vienna';" "the zone option reaches the page"

year=$(($(date -u +%Y) + 1))
weekday() { LC_ALL=C date -u -d "$1" +%A; }
# feed FIXTURE FILE: the fixture with its year 2024 moved to next year
feed() { sed "s/2024/$year/g" "ical/feeds/$1" >"$2"; }

# run_php_limited FOLDER: run_php, then once more with the memory limit of a web server; the
# page must be the same.
run_php_limited() {
    run_php "$1"
    (cd "$1" && php -d display_errors=1 -d error_reporting=-1 -d memory_limit=128M index.php >served-128m.html 2>php-err-128m.txt) ||
        fail "php failed on $1/index.php with a memory limit of 128 MB: $(cat "$1/php-err-128m.txt")"
    cmp -s "$1/served.html" "$1/served-128m.html" || fail "$1/index.php printed another page with a memory limit of 128 MB"
}

# The weekly 19:00 evening in Vienna across the end of summer time: 19:00 in every browser zone,
# the evening an EXDATE takes out and the one its override cancels left out, the moved one at
# its new time (its series' link and texts with it). The all-day holidays stay on their dates.
mkdir -p "$work/club"
feed vienna-weekly.ics "$work/club/vienna.ics"
feed holidays.ics "$work/club/holidays.ics"
make_page "$work/club/index.php" \
    --object club m_nDataSource=6 m_strDataUrl=vienna.ics \
    --object holidays m_nDataSource=6 m_strDataUrl=holidays.ics 'm_strExtra=ordalen:1?zone=Pacific%2FAuckland'
run_php_limited "$work/club"
link='<a href="https://example.org/club?evening=1&amp;x=2">'
club=""
for day in 03 10 31; do
    club="$club$(date_cell 1 "${day#0}" "$(weekday "$year-10-$day")" "October, $year")$(event_cells '19:00 - 22:00' "${link}Club evening</a>")"
done
club="$club$(date_cell 1 8 "$(weekday "$year-11-08")" "November, $year")$(event_cells '20:30 - 23:00' "${link}Club evening (moved)</a>")"
for day in 14 21; do
    club="$club$(date_cell 1 "$day" "$(weekday "$year-11-$day")" "November, $year")$(event_cells '19:00 - 22:00' "${link}Club evening</a>")"
done
for tz in $time_zones; do
    name=$(echo "$tz" | tr '/' '-')
    dump_dom_tz "$tz" "$work/club/served.html" "$work/club-$name.dom"
    table_rows "$work/club-$name.dom" | head -n 1 >"$work/club-$name.rows"
    printf '%s\n' "$club" >"$work/club-$name.expected"
    cmp -s "$work/club-$name.rows" "$work/club-$name.expected" ||
        { fail "the Vienna evenings in $tz ($work/club-$name.rows)"; diff "$work/club-$name.expected" "$work/club-$name.rows" | head -5 >&2; }
    # The holidays' object has the zone option: the options path's date header.
    for holiday in "$year-12-25 25 $(weekday "$year-12-25") December, $year|Christmas Day" \
        "$year-12-27 27 $(weekday "$year-12-27") December, $year|Shop closed" \
        "$year-11-23 23 $(weekday "$year-11-23") November, $year|Christmas market, opening weekend"; do
        cell=${holiday%%|*}
        expect_contains "$work/club-$name.dom" \
            "$(group_cell 1 "${cell%% *}" "$(echo "$cell" | cut -d' ' -f2)" "$(echo "$cell" | cut -d' ' -f3)" "$(echo "$cell" | cut -d' ' -f4-)")$(event_cells '' "${holiday#*|}")" \
            "the all-day ${holiday#*|} on its date in $tz"
    done
done
expect_contains "$work/club/served.html" '"location":"Caf\u00e9 Central, Herrengasse 14, 1010 Wien"' "the events carry their location"

# Hostile feeds, each on a page of its own before the Vienna evenings: the page is whole, PHP
# prints no message, the events read before the fault show and the evenings after it too.
mkdir -p "$work/hostile"
printf '<!DOCTYPE html>\r\n<html><body><h1>404 Not Found</h1></body></html>\r\n' >"$work/hostile/not-ical.ics"
good() { printf 'BEGIN:VEVENT\r\nUID:%s\r\nDTSTART;VALUE=DATE:%s0601\r\nSUMMARY:%s\r\nEND:VEVENT\r\n' "$1" "$year" "$1"; }
{ printf 'BEGIN:VCALENDAR\r\n'; good Before; printf 'BEGIN:VEVENT\r\nDTSTART:%s0602T100000Z\r\nSUMMARY:Never end' "$year"; } \
    >"$work/hostile/cut-short.ics"
{ printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:19900101T000000Z\r\nRRULE:FREQ=MINUTELY;COUNT=1000000\r\n'
  printf 'SUMMARY:A million minutes\r\nEND:VEVENT\r\n'; good Before; printf 'END:VCALENDAR\r\n'; } \
    >"$work/hostile/million.ics"
{ printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:%s0601T100000Z\r\nSUMMARY:Open\r\n' "$year"; good Before
  printf 'END:VCALENDAR\r\n'; } >"$work/hostile/no-end.ics"
good Before >"$work/hostile/good.txt"
/usr/bin/python3 -c "
import random, sys
random.seed(5545)
noise = bytes(random.getrandbits(8) for _ in range(100000))
sys.stdout.buffer.write(b'BEGIN:VCALENDAR\r\n' + noise + b'\r\n' + open(sys.argv[1], 'rb').read() + noise + b'\r\nEND:VCALENDAR\r\n')
" "$work/hostile/good.txt" >"$work/hostile/binary.ics"
{ printf 'BEGIN:VCALENDAR\r\n'; good Before; printf 'X-LONG:'; head -c 52428800 /dev/zero | tr '\0' x; printf '\r\n'
  good After; printf 'END:VCALENDAR\r\n'; } >"$work/hostile/long-line.ics"
mkfifo "$work/hostile/fifo.ics"
closed_port=$(php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false); echo substr($n, strrpos($n, ":") + 1);')
before="$(date_cell 1 1 "$(weekday "$year-06-01")" "June, $year")$(event_cells '' Before)"
for case in "not-ical.ics|" "cut-short.ics|$before" "million.ics|$before" "no-end.ics|$before" "binary.ics|$before" \
    "long-line.ics|$before" "fifo.ics|" "http://127.0.0.1:$closed_port/feed.ics|" "|"; do
    address=${case%%|*}
    name=$(echo "${address:-empty}" | tr -c 'A-Za-z0-9.\n-' '_')
    folder="$work/hostile-$name"
    mkdir -p "$folder"
    for file in "$work"/hostile/*.ics; do ln -sf "$file" "$folder/"; done
    cp "$work/club/vienna.ics" "$folder/"
    make_page "$folder/index.php" --object hostile m_nDataSource=6 "m_strDataUrl=$address" 'm_strExtra=ordalen:1?refresh=0' \
        --object club m_nDataSource=6 m_strDataUrl=vienna.ics 'm_strExtra=ordalen:1?refresh=0'
    started=$(date +%s)
    run_php_limited "$folder"
    [ $(($(date +%s) - started)) -lt 20 ] || fail "the page for $address took more than 20 seconds"
    dump_dom_tz UTC "$folder/served.html" "$folder/page.dom"
    expect_rows "$folder/page.dom" "${case#*|}
$club" "the page for the feed '$address'"
    expect_contains "$folder/page.dom" '</body>' "the page for the feed '$address' renders its body"
    if grep -Eq 'Fatal|Warning|Notice|Deprecated|Parse error' "$folder/page.dom"; then
        fail "PHP's message in the page for the feed '$address'"
    fi
done

# The feed over HTTP from a server of the test's own, through cURL and through streams; after
# the server stops and the refresh time has passed, the last good copy is served.
mkdir -p "$work/site" "$work/web"
cp "$work/club/vienna.ics" "$work/site/"
port=$(php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false); echo substr($n, strrpos($n, ":") + 1);')
php -n -S "127.0.0.1:$port" -t "$work/site" >"$work/server.log" 2>&1 &
server=$!
stop_server() { kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; }
trap stop_server EXIT
tries=0
until php -r "exit(@fsockopen('127.0.0.1', $port) ? 0 : 1);"; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || { fail "php -S did not start: $(cat "$work/server.log")"; break; }; sleep 0.1
done
make_page "$work/web/index.php" --object club m_nDataSource=6 "m_strDataUrl=http://127.0.0.1:$port/vienna.ics"
serve() { (cd "$work/web" && TMPDIR="$work/cache-$1" php -d display_errors=1 -d error_reporting=-1 -d memory_limit=128M $2 index.php \
    >"served-$1-$3.html" 2>&1) || fail "php failed on the web page ($1, $3)"; }
for path in curl streams none; do mkdir -p "$work/cache-$path"; done
serve curl "" up
serve streams "-d disable_functions=curl_init" up
stop_server
touch -d '-1 hour' "$work/cache-curl"/ordalen-ical-* "$work/cache-streams"/ordalen-ical-*
serve curl "" down
serve streams "-d disable_functions=curl_init" down
serve none "" down
for run in curl-up streams-up curl-down streams-down; do
    dump_dom_tz Pacific/Auckland "$work/web/served-$run.html" "$work/web-$run.dom"
    table_rows "$work/web-$run.dom" >"$work/web-$run.rows"
    printf '%s\n' "$club" | cmp -s - "$work/web-$run.rows" || fail "the feed over HTTP ($run)"
done
expect_contains "$work/web/served-none-down.html" "   var events = [];" "a stopped server without a copy gives no events"
if grep -Eq 'Fatal|Warning|Notice|Deprecated' "$work"/web/served-*.html; then fail "PHP's message in the web pages"; fi
finish
