#!/bin/sh
# The visitors' calendar links and structured data in Chromium: each event's calendar file (its
# data: link, parsed by Python's icalendar) with its start, end, zone and texts, in two zones and
# floating, in browsers of other zones; a long title of several bytes a character folded; the
# web calendar's address decoded into its fields; the JSON-LD of the events shown, with the
# zone's offset of each date; a source that gives locations (JSON online, run by php-cli, which
# prints its structured data); and
# hostile texts inert (no script element but the expected ones).
. ./lib.sh
check="/usr/bin/python3 $PWD/calendar/calendar_check.py"
/usr/bin/python3 -c 'import icalendar' 2>/dev/null || { fail "/usr/bin/python3 has no icalendar (python3-icalendar)"; finish; }
nl='
'
attack="document.title='pwned'"

# expect_lines FILE EXPECTED WHAT: the file equals EXPECTED, line by line
expect_lines() {
    printf '%s\n' "$2" >"$1.expected"
    if ! cmp -s "$1" "$1.expected"; then
        fail "$3: $1 differs from $1.expected"
        diff "$1.expected" "$1" | head -20 >&2 || true
    fi
}

long=$(printf 'Überraschung 会議 🎉 %.0s' 1 2 3 4 5 6)
set -- m_events= \
    "m_events+=Talk, one; two|2024-03-10|2:30 PM|2024-03-12|4:00 PM||https://example.com/x?a=1&b=2|line one${nl}line two" \
    'm_events+=Fair|2024-03-11||2024-03-13||||' \
    'm_events+=Breakfast|2024-07-01|9:00||||' \
    'm_events+=Late|2024-07-01|11:30 PM||12:15 AM|||' \
    "m_events+=$long|2024-07-02|14:30||15:00|||" \
    'm_events+=Unreadable date|soon|10:00||||'
make_page "$work/vienna.html" --object ordalen1 options.calendar=1 options.structured=1 options.zone=Europe/Vienna "$@"
make_page "$work/newyork.html" --object ordalen1 options.calendar=1 options.structured=1 options.zone=America/New_York "$@"
make_page "$work/floating.html" --object ordalen1 options.calendar=1 options.structured=1 "$@"

# ics_lines ZONE...: the calendar files' lines of the six events in one zone ("floating" for none)
ics_lines() {
    printf '%s\n' \
        "ics: Talk, one; two | 2024-03-10T14:30:00 $1 | 2024-03-12T16:00:00 $1 |  | https://example.com/x?a=1&b=2 | line one\\nline two | Talk-one-two.ics | Add to calendar: Talk, one; two" \
        "ics: Fair | 2024-03-11 date | 2024-03-14 date |  |  |  | Fair.ics | Add to calendar: Fair" \
        "ics: Breakfast | 2024-07-01T09:00:00 $2 | 2024-07-01T10:00:00 $2 |  |  |  | Breakfast.ics | Add to calendar: Breakfast" \
        "ics: Late | 2024-07-01T23:30:00 $2 | 2024-07-02T00:30:00 $2 |  |  |  | Late.ics | Add to calendar: Late" \
        "ics: $long | 2024-07-02T14:30:00 $2 | 2024-07-02T15:00:00 $2 |  |  |  | berraschung-berraschung-berraschung-berr.ics | Add to calendar: $long"
}
# web_lines CTZ: the web calendar links' fields
web_lines() {
    printf '%s\n' \
        "web: TEMPLATE | Talk, one; two | 20240310T143000/20240312T160000 | $1 | - | line one\\nline two\\n\\nhttps://example.com/x?a=1&b=2 | Add to web calendar: Talk, one; two" \
        "web: TEMPLATE | Fair | 20240311/20240314 | - | - |  | Add to web calendar: Fair" \
        "web: TEMPLATE | Breakfast | 20240701T090000/20240701T100000 | $1 | - |  | Add to web calendar: Breakfast" \
        "web: TEMPLATE | Late | 20240701T233000/20240702T003000 | $1 | - |  | Add to web calendar: Late" \
        "web: TEMPLATE | $long | 20240702T143000/20240702T150000 | $1 | - |  | Add to web calendar: $long"
}
# jsonld_lines MARCH JULY: the JSON-LD events with the offsets of the zone in March and July
jsonld_lines() {
    printf '%s\n' "scripts: text/javascript application/ld+json" \
        "event: Talk, one; two | 2024-03-10T14:30:00$1 | 2024-03-12T16:00:00$1 | - | https://example.com/x?a=1&b=2 | line one\\nline two" \
        "event: Fair | 2024-03-11 | 2024-03-13 | - | - | -" \
        "event: Breakfast | 2024-07-01T09:00:00$2 | 2024-07-01T10:00:00$2 | - | - | -" \
        "event: Late | 2024-07-01T23:30:00$2 | 2024-07-02T00:30:00$2 | - | - | -" \
        "event: $long | 2024-07-02T14:30:00$2 | 2024-07-02T15:00:00$2 | - | - | -"
}
# links_and_data PAGE TZ: the calendar links and the JSON-LD of a page rendered in the time zone TZ
links_and_data() {
    dump_dom_tz "$2" "$work/$1.html" "$work/$1-$3.dom"
    $check page "$work/$1-$3.dom" >"$work/$1-$3.links" 2>"$work/err.txt" || fail "$1 in $2: $(cat "$work/err.txt")"
    grep -v '^uid: ' "$work/$1-$3.links" >"$work/$1-$3.fields" || true
    $check jsonld "$work/$1-$3.dom" >"$work/$1-$3.jsonld" 2>"$work/err.txt" || fail "$1 in $2: $(cat "$work/err.txt")"
}
# The zone of the options holds in every browser zone; without one the times are floating.
for tz in $time_zones; do
    name=$(echo "$tz" | tr '/' '-')
    links_and_data vienna "$tz" "$name"
    expect_lines "$work/vienna-$name.fields" "$(ics_lines Europe/Vienna Europe/Vienna | sed -n 1p; web_lines Europe/Vienna | sed -n 1p
        ics_lines Europe/Vienna Europe/Vienna | sed -n 2p; web_lines Europe/Vienna | sed -n 2p
        ics_lines Europe/Vienna Europe/Vienna | sed -n 3p; web_lines Europe/Vienna | sed -n 3p
        ics_lines Europe/Vienna Europe/Vienna | sed -n 4p; web_lines Europe/Vienna | sed -n 4p
        ics_lines Europe/Vienna Europe/Vienna | sed -n 5p; web_lines Europe/Vienna | sed -n 5p)" "the links of Vienna's events in $tz"
    expect_lines "$work/vienna-$name.jsonld" "$(jsonld_lines +01:00 +02:00)" "the JSON-LD of Vienna's events in $tz"
done
# interleaved ICS WEB: the calendar file and web calendar lines of each event, in turn
interleaved() {
    for n in 1 2 3 4 5; do
        printf '%s\n' "$1" | sed -n "${n}p"
        printf '%s\n' "$2" | sed -n "${n}p"
    done
}
links_and_data newyork Pacific/Auckland auckland
expect_lines "$work/newyork-auckland.fields" "$(interleaved "$(ics_lines America/New_York America/New_York)" "$(web_lines America/New_York)")" \
    "the links of New York's events"
expect_lines "$work/newyork-auckland.jsonld" "$(jsonld_lines -04:00 -04:00)" "the JSON-LD of New York's events"
links_and_data floating America/Los_Angeles la
expect_lines "$work/floating-la.fields" "$(interleaved "$(ics_lines floating floating)" "$(web_lines -)")" "the links of floating events"
expect_lines "$work/floating-la.jsonld" "$(jsonld_lines '' '')" "the JSON-LD of floating events"
# The same event has the same UID on every page and in every zone; two events never share one.
grep '^uid: ' "$work/vienna-UTC.links" >"$work/uids-vienna"
grep '^uid: ' "$work/floating-la.links" >"$work/uids-floating"
cmp -s "$work/uids-vienna" "$work/uids-floating" || fail "an event's UID changes with the zone"
[ "$(sort -u "$work/uids-vienna" | wc -l)" = 5 ] || fail "the five events do not have five UIDs: $(cat "$work/uids-vienna")"
# The long title (162 octets of UTF-8) is folded: the checker takes no line over 75 octets and none
# that is not UTF-8 on its own (a fold inside a character).
grep -q 'berraschung' "$work/vienna-UTC.fields" || fail "the long title's link is missing"

# The limit: only the events shown have links and structured data.
make_page "$work/limit.html" --object ordalen1 options.calendar=1 options.structured=1 options.limit=2 "$@"
links_and_data limit UTC utc
[ "$(grep -c '^ics: ' "$work/limit-utc.links")" = 2 ] || fail "the limit: $(grep -c '^ics: ' "$work/limit-utc.links") calendar files for two events"
[ "$(grep -c '^event: ' "$work/limit-utc.jsonld")" = 2 ] || fail "the limit: JSON-LD for other than the two events shown"

# Hostile titles, descriptions and option texts: inert in the links, the files and the JSON-LD;
# the page has exactly its own script elements and its title.
ls_sep=$(printf '\342\200\250')
make_page "$work/hostile.html" --object ordalen1 options.calendar=1 options.structured=1 \
    "options.calendartext=</script><script>$attack</script>" "options.webcalendartext=\"$ls_sep'\$ID\$" \
    "options.zone=Europe/Vienna\";x=\"" m_events= \
    "m_events+=</script><script>$attack</script><!--|2024-04-01|9:00||||javascript:$attack|</script>${ls_sep}\$ID\$" \
    "m_events+=Quote \" and ' and \$ID\$ and \\|2024-04-02|||||https://example.com/\"><script>$attack</script>|"
dump_dom_tz UTC "$work/hostile.html" "$work/hostile.dom"
grep -q '<title>Ordalen</title>' "$work/hostile.dom" || fail "a hostile text ran a script"
$check page "$work/hostile.dom" >"$work/hostile.links" 2>"$work/err.txt" || fail "hostile links: $(cat "$work/err.txt")"
$check jsonld "$work/hostile.dom" >"$work/hostile.jsonld" 2>"$work/err.txt" || fail "hostile JSON-LD: $(cat "$work/err.txt")"
expect_lines "$work/hostile.jsonld" "scripts: text/javascript application/ld+json
event: </script><script>$attack</script><!-- | 2024-04-01T09:00:00 | 2024-04-01T10:00:00 | - | - | </script>${ls_sep}\$ID\$
event: Quote \" and ' and \$ID\$ and \\ | 2024-04-02 | 2024-04-02 | - | https://example.com/\"><script>$attack</script> | -" \
    "hostile texts in the JSON-LD (a zone the browser does not know gives no offsets)"
grep -qF "ics: </script><script>$attack</script><!-- | 2024-04-01T09:00:00 Europe/Viennax= |" "$work/hostile.links" ||
    fail "the hostile title's calendar file: $(head -1 "$work/hostile.links")"
expect_contains "$work/hostile.links" "ics: Quote \" and ' and \$ID\$ and \\ | 2024-04-02 date | 2024-04-03 date |" "a title of quotes and backslashes in the calendar file"
grep -qF "Add to web calendar" "$work/hostile.links" && fail "the hostile web calendar text was replaced by the default"
grep -qF "\"${ls_sep}'\$ID\$: Quote" "$work/hostile.links" || fail "the web calendar text as text in the accessible name: $(grep '^web' "$work/hostile.links" | tail -1)"

# A source that gives locations and descriptions (JSON online, the page run by php-cli): the
# calendar file's LOCATION, the web calendar's location and a Place in the JSON-LD.
mkdir -p "$work/json"
cat >"$work/json/events.json" <<'JSON'
[{"title": "Concert", "date": "2024-05-04", "starttime": "19:30", "endtime": "21:45", "location": "Town hall, Room 2; upstairs", "description": "Strings\nand winds", "url": "https://example.org/c"},
 {"title": "Market", "date": "2024-05-05", "starttime": "", "location": "Square"}]
JSON
make_page "$work/json/index.php" --object ordalen1 m_nDataSource=4 m_strDataUrl=events.json options.calendar=1 \
    options.structured=1 options.zone=Europe/Vienna
run_php "$work/json"
dump_dom_tz UTC "$work/json/served.html" "$work/json.dom"
$check page "$work/json.dom" | grep -v '^uid: ' >"$work/json.links" 2>"$work/err.txt" || fail "JSON links: $(cat "$work/err.txt")"
expect_lines "$work/json.links" "ics: Concert | 2024-05-04T19:30:00 Europe/Vienna | 2024-05-04T21:45:00 Europe/Vienna | Town hall, Room 2; upstairs | https://example.org/c | Strings\\nand winds | Concert.ics | Add to calendar: Concert
web: TEMPLATE | Concert | 20240504T193000/20240504T214500 | Europe/Vienna | Town hall, Room 2; upstairs | Strings\\nand winds\\n\\nhttps://example.org/c | Add to web calendar: Concert
ics: Market | 2024-05-05 date | 2024-05-06 date | Square |  |  | Market.ics | Add to calendar: Market
web: TEMPLATE | Market | 20240505/20240506 | - | Square |  | Add to web calendar: Market" "the links of events with locations"
$check jsonld "$work/json.dom" >"$work/json.jsonld" 2>"$work/err.txt" || fail "JSON-LD of a JSON source: $(cat "$work/err.txt")"
expect_lines "$work/json.jsonld" "scripts: text/javascript application/ld+json
event: Concert | 2024-05-04T19:30:00+02:00 | 2024-05-04T21:45:00+02:00 | Town hall, Room 2; upstairs | https://example.org/c | Strings\\nand winds
event: Market | 2024-05-05 | 2024-05-05 | Square | - | -" "the JSON-LD of events with locations"
finish
