#!/bin/sh
# The subscription of the server-side kinds: each page served by php -S on a free loopback port
# (PHP's messages shown) and asked with curl for ?format=ics&object=<id>: the content type, the
# whole text parsed by Python's icalendar (one VEVENT per event, hostile titles as written, a
# long title of several bytes a character folded at 75 octets between characters), for
# a CSV file, a JSON file, a MariaDB table of the test's own and an iCalendar feed; two objects on
# one page each answering for its own list; a query that is no text giving the page; the
# structured data a CSV page's PHP prints; and a CSV file of 100,000 rows within a memory limit of
# 32 MB, its subscription and its page with structured data.
. ./lib.sh
check="/usr/bin/python3 $PWD/calendar/calendar_check.py"
for tool in php curl mariadb-install-db mariadbd mariadb; do
    command -v "$tool" >/dev/null || { fail "$tool is not installed"; finish; }
done
/usr/bin/python3 -c 'import icalendar' 2>/dev/null || { fail "/usr/bin/python3 has no icalendar (python3-icalendar)"; finish; }
free_port() { php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false); echo substr($n, strrpos($n, ":") + 1);'; }
servers=""
stop_servers() { for pid in $servers; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done; }
trap stop_servers EXIT

# serve FOLDER [PHP OPTION...]: the folder served by php -S with every message shown; sets $base
serve() {
    folder=$1; shift
    port=$(free_port)
    php -d display_errors=1 -d error_reporting=-1 "$@" -S "127.0.0.1:$port" -t "$folder" >"$folder/server.log" 2>&1 &
    servers="$servers $!"
    base="http://127.0.0.1:$port/index.php"
    tries=0
    until curl -s -o /dev/null "$base?probe"; do
        tries=$((tries + 1))
        [ $tries -gt 50 ] && { fail "php -S did not start for $folder: $(tail -3 "$folder/server.log")"; return; }
        sleep 0.1
    done
}
# fetch NAME QUERY: the answer to the query in $work/NAME.body, its headers in $work/NAME.headers;
# no PHP message in either
fetch() {
    curl -s -D "$work/$1.headers" -o "$work/$1.body" "$base$2" || fail "curl $base$2"
    if grep -Eaq 'Warning|Notice|Deprecated|Fatal' "$work/$1.body"; then
        fail "PHP printed a message for $2: $(grep -Eao '.{0,80}(Warning|Notice|Deprecated|Fatal).{0,120}' "$work/$1.body" | head -2)"
    fi
}
# expect_feed NAME EXPECTED WHAT: the answer is an iCalendar text of type text/calendar whose
# name, zone and events are EXPECTED
expect_feed() {
    grep -qi '^Content-Type: text/calendar; charset=utf-8' "$work/$1.headers" ||
        fail "$3: no text/calendar content type: $(grep -i '^Content-Type' "$work/$1.headers")"
    if $check feed "$work/$1.body" >"$work/$1.events" 2>"$work/err.txt"; then
        printf '%s\n' "$2" >"$work/$1.expected"
        cmp -s "$work/$1.events" "$work/$1.expected" || { fail "$3: $work/$1.events differs"; diff "$work/$1.expected" "$work/$1.events" | head -20 >&2; }
    else
        fail "$3: $(cat "$work/err.txt")"
    fi
}

attack="document.title='pwned'"
long=$(printf 'Überraschung 会議 🎉 %.0s' 1 2 3 4 5 6)
# A CSV file (one record with a quoted field that runs over a line end) and a JSON file on one
# page, each object with its own zone.
mkdir -p "$work/two"
cat >"$work/two/events.csv" <<CSV
Talk, part one|2024-03-10|2:30 PM|2024-03-12|4:00 PM||https://example.com/x?a=1&b=2
"Two
lines; a \\ backslash"|2024-03-11||2024-03-13|||
</script><script>$attack</script>|2024-03-12|9:00||||javascript:$attack
Unreadable date|soon|9:00||||
$long|2024-03-13|14:30||15:00||
CSV
cat >"$work/two/events.json" <<'JSON'
[{"title": "Concert", "date": "2024-05-04", "starttime": "19:30", "endtime": "21:45", "location": "Town hall, Room 2", "description": "Strings\nand winds"},
 {"title": 42, "date": "2024-05-05"}, "no object", {"title": {"nested": 1}, "date": "2024-05-06"}]
JSON
make_page "$work/two/index.php" \
    --object ordalen1 m_nDataSource=1 m_strDataUrl=events.csv 'm_strSeparator=|' options.subscribe=1 \
        options.structured=1 options.zone=Europe/Vienna "m_strEventHeader=Club's <b>events</b>" \
    --object ordalen2 m_nDataSource=4 m_strDataUrl=events.json options.subscribe=1 'options.subscribetext=Follow <us>'
csv_events="name: Club's <b>events</b> | zone: Europe/Vienna
Talk, part one | 2024-03-10T14:30:00 Europe/Vienna | 2024-03-12T16:00:00 Europe/Vienna |  | https://example.com/x?a=1&b=2 | 
Two\\nlines; a \\ backslash | 2024-03-11 date | 2024-03-14 date |  |  | 
</script><script>$attack</script> | 2024-03-12T09:00:00 Europe/Vienna | 2024-03-12T10:00:00 Europe/Vienna |  |  | 
$long | 2024-03-13T14:30:00 Europe/Vienna | 2024-03-13T15:00:00 Europe/Vienna |  |  | "
serve "$work/two"
fetch csv '?format=ics&object=ordalen1'
expect_feed csv "$csv_events" "the CSV file's subscription"
fetch first '?format=ics'
expect_feed first "$csv_events" "the subscription without an object (the first object's)"
fetch json '?format=ics&object=ordalen2'
expect_feed json "name: Event | zone: -
Concert | 2024-05-04T19:30:00 floating | 2024-05-04T21:45:00 floating | Town hall, Room 2 |  | Strings\\nand winds
42 | 2024-05-05 date | 2024-05-06 date |  |  | " "the JSON file's subscription (an element that is no object, or holds one for a text, left out)"
# A query of another shape (a list, another format, another object) gets the page itself.
for query in '?format[]=ics' '?format=ICS' '?format=ics&object=ordalen3' '?format=ics&object[]=ordalen1'; do
    fetch page "$query"
    grep -q '^<!DOCTYPE html>' "$work/page.body" || fail "$query does not give the page: $(head -c 200 "$work/page.body")"
done
expect_contains "$work/page.body" '<p class="subscribe"><a href="?format=ics&amp;object=ordalen1" type="text/calendar">Subscribe</a></p>' \
    "the first object's subscription link"
expect_contains "$work/page.body" '<p class="subscribe"><a href="?format=ics&amp;object=ordalen2" type="text/calendar">Follow &lt;us&gt;</a></p>' \
    "the second object's subscription link, its text as text"
run_php "$work/two"
# The CSV object's structured data, printed by PHP into its markup as the rows were read: one
# Event per event, the hostile title inert (the page holds only its own script elements).
$check jsonld "$work/two/served.html" >"$work/two.jsonld" 2>"$work/err.txt" || fail "the CSV page's JSON-LD: $(cat "$work/err.txt")"
printf '%s\n' "scripts: text/javascript text/javascript application/ld+json" \
    "event: Talk, part one | 2024-03-10T14:30:00+01:00 | 2024-03-12T16:00:00+01:00 | - | https://example.com/x?a=1&b=2 | -" \
    "event: Two\\nlines; a \\ backslash | 2024-03-11 | 2024-03-13 | - | - | -" \
    "event: </script><script>$attack</script> | 2024-03-12T09:00:00+01:00 | 2024-03-12T10:00:00+01:00 | - | - | -" \
    "event: $long | 2024-03-13T14:30:00+01:00 | 2024-03-13T15:00:00+01:00 | - | - | -" >"$work/two.jsonld.expected"
cmp -s "$work/two.jsonld" "$work/two.jsonld.expected" || { fail "the CSV page's JSON-LD differs ($work/two.jsonld)"; diff "$work/two.jsonld.expected" "$work/two.jsonld" >&2; }

# MySQL: a MariaDB server of the test's own on 127.0.0.1.
db="$work/db"
mkdir -p "$db"
mariadb-install-db --no-defaults --datadir="$db/data" --auth-root-authentication-method=normal \
    >"$db/install.log" 2>&1 || { fail "mariadb-install-db: $(tail -3 "$db/install.log")"; finish; }
db_port=$(free_port)
as_root=""
[ "$(id -u)" = 0 ] && as_root="--user=root"
mariadbd --no-defaults --datadir="$db/data" --socket="$db/sock" --port="$db_port" --bind-address=127.0.0.1 \
    --skip-log-bin $as_root >"$db/server.log" 2>&1 &
servers="$servers $!"
sql() { mariadb --no-defaults --default-character-set=utf8mb4 -S "$db/sock" -uroot "$@"; }
tries=0
until sql -e 'SELECT 1' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -gt 100 ] && { fail "MariaDB did not start: $(tail -3 "$db/server.log")"; finish; }
    sleep 0.2
done
sql <<SQL || fail "setting up the database"
CREATE DATABASE evdb CHARACTER SET utf8mb4;
CREATE USER 'web'@'127.0.0.1' IDENTIFIED BY 'secret';
GRANT SELECT ON evdb.* TO 'web'@'127.0.0.1';
CREATE TABLE evdb.events (id INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(200), startdate VARCHAR(20),
    starttime VARCHAR(20), endtime VARCHAR(20), url VARCHAR(200));
INSERT INTO evdb.events (name, startdate, starttime, endtime, url) VALUES
    ('Board meeting', '2024-07-01', '2:30 PM', '4:00 PM', 'https://example.com/board'),
    ('Café; crème, brûlée', '2024-07-02', '10:00', NULL, NULL);
SQL
mkdir -p "$work/mysql"
make_page "$work/mysql/index.php" --object ordalen1 m_nDataSource=2 "m_strMySqlServer=127.0.0.1:$db_port" \
    m_strMySqlDatabase=evdb m_strMySqlUser=web m_strMySqlPassword=secret m_strMySqlTable=events options.subscribe=1 \
    options.zone=America/New_York
serve "$work/mysql"
fetch mysql '?format=ics&object=ordalen1'
expect_feed mysql "name: Event | zone: America/New_York
Board meeting | 2024-07-01T14:30:00 America/New_York | 2024-07-01T16:00:00 America/New_York |  | https://example.com/board | 
Café; crème, brûlée | 2024-07-02T10:00:00 America/New_York | 2024-07-02T11:00:00 America/New_York |  |  | " \
    "the MySQL table's subscription"
# A table that does not exist: an empty calendar, no message.
make_page "$work/mysql/index.php" --object ordalen1 m_nDataSource=2 "m_strMySqlServer=127.0.0.1:$db_port" \
    m_strMySqlDatabase=evdb m_strMySqlUser=web m_strMySqlPassword=secret m_strMySqlTable=nosuch options.subscribe=1
fetch nosuch '?format=ics&object=ordalen1'
expect_feed nosuch "name: Event | zone: -" "the subscription of a table that does not exist"

# An iCalendar feed: its events within the page's window (next year), with their locations.
year=$(($(date -u +%Y) + 1))
mkdir -p "$work/ical"
cat >"$work/ical/feed.ics" <<ICS
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Test//Feed//EN
BEGIN:VEVENT
UID:one@example.org
DTSTAMP:20240101T000000Z
DTSTART;TZID=Europe/Vienna:${year}0610T190000
DTEND;TZID=Europe/Vienna:${year}0610T210000
SUMMARY:Rehearsal\\, strings
LOCATION:Hall\\; back door
END:VEVENT
BEGIN:VEVENT
UID:two@example.org
DTSTAMP:20240101T000000Z
DTSTART;VALUE=DATE:${year}0611
SUMMARY:</script>$attack
END:VEVENT
END:VCALENDAR
ICS
make_page "$work/ical/index.php" --object ordalen1 m_nDataSource=6 m_strDataUrl=feed.ics options.refresh=0 \
    options.subscribe=1 options.zone=Europe/Vienna
serve "$work/ical"
fetch ical '?format=ics&object=ordalen1'
expect_feed ical "name: Event | zone: Europe/Vienna
Rehearsal, strings | ${year}-06-10T19:00:00 Europe/Vienna | ${year}-06-10T21:00:00 Europe/Vienna | Hall; back door |  | 
</script>$attack | ${year}-06-11 date | ${year}-06-12 date |  |  | " "the iCalendar feed's subscription"

# 100,000 rows of CSV within a memory limit of 32 MB: every event, the text whole.
mkdir -p "$work/large"
awk 'BEGIN { for (i = 0; i < 100000; i++) printf "Event number %d with a longer title|2024-%02d-%02d|%d:30||%d:45|||\n", i, i % 12 + 1, i % 28 + 1, i % 12 + 8, i % 12 + 8 }' \
    >"$work/large/events.csv"
make_page "$work/large/index.php" --object ordalen1 m_nDataSource=1 m_strDataUrl=events.csv 'm_strSeparator=|' options.subscribe=1 \
    options.structured=1
serve "$work/large" -d memory_limit=32M
fetch large '?format=ics&object=ordalen1'
[ "$(grep -c '^BEGIN:VEVENT' "$work/large.body")" = 100000 ] || fail "the large file's subscription holds $(grep -c '^BEGIN:VEVENT' "$work/large.body") events"
[ "$(tail -c 15 "$work/large.body")" = "$(printf 'END:VCALENDAR\r\n')" ] || fail "the large file's subscription stops half-way: $(tail -c 200 "$work/large.body")"
grep -q 'memory' "$work/large/server.log" && fail "the large file's subscription ran out of memory: $(grep memory "$work/large/server.log" | head -2)"
# The page itself within the same limit, its structured data whole.
run_php "$work/large" 32M
[ "$(grep -o '"@type":"Event"' "$work/large/served.html" | wc -l)" = 100000 ] ||
    fail "the large page's JSON-LD holds $(grep -o '"@type":"Event"' "$work/large/served.html" | wc -l) events"
finish
