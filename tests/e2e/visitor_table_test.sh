#!/bin/sh
# The events table as visitors meet it: pages with every option on in light and dark colours and
# a page made to be searched, checked in headless Chromium by tests/a11y/visitor-checks.js
# (axe-core, no sideways scrolling at 320 and 360 px, stacking, focus, print rules, the search
# box), with pictures at 1,000, 600 and 360 px; then a page of many dates printed to PDF, each
# date's events on one page, link addresses printed after the links, no search box.
. ./lib.sh
: "${ORDALEN_NODE_MODULES:?folder of the npm packages the fixture installed}"

nl='
'
attack="document.title='pwned'"
# on OFFSET: the date OFFSET days from today in UTC
on() { date -u -d "$1 days" +%Y-%m-%d; }
# in_main HTMLFILE: the page as an author's would hold the object, under a heading in the main
# landmark (the host's page has neither)
in_main() {
    sed -i 's|<body>|<body><main><h1>What is on</h1>|; s|</body>|</main></body>|' "$1"
}

long_title="Workshop on the conservation of historic timber-framed buildings and their joinery"
long_url="https://example.com/workshops/conservation-of-historic-timber-framed-buildings/registration?session=afternoon"
set -- options.upcoming=1 options.limit=20 'options.empty=No events planned' options.description=1 options.colour=1 \
    options.range=1 'options.allday=All day' options.clock=12 options.zone=Europe/Vienna 'options.caption=What is on this month' \
    options.stack=480 options.search=1 'options.searchlabel=Search events' options.calendar=1 options.structured=1
# Each page: the first object with events, the second with none (its empty text and the event
# label as the hidden caption).
for colours in light dark; do
    case $colours in
    light) text=#000000 back=#FFFFFF border=#DDDDDD ;;
    dark) text=#EEEEEE back=#1E1E1E border=#555555 ;;
    esac
    make_page "$work/$colours.html" \
        --object ordalen1 "$@" "m_crText=$text" "m_crBackground=$back" "m_crBorder=$border" m_events= \
        "m_events+=Spring fair|$(on 1)||$(on 3)||#FF0000||Stalls, music and food.${nl}Free entry." \
        "m_events+=Choir rehearsal|$(on 1)|19:30||21:00|#0000FF|https://example.com/choir|Bring your own scores." \
        "m_events+=Board meeting|$(on 2)|9:00||10:30|#B22222||" \
        "m_events+=$long_title|$(on 2)|14:00|$(on 4)|17:00|#DAA520|$long_url|Programme: $long_url" \
        "m_events+=Café evening|$(on 3)|20:00||22:00|#008000||Jazz trio." \
        "m_events+=Not shown (ended)|$(on -2)|10:00" \
        --object ordalen2 "$@" options.caption= "m_crText=$text" "m_crBackground=$back" "m_crBorder=$border" m_events=
    in_main "$work/$colours.html"
done

make_page "$work/search.html" \
    --object ordalen1 options.search=1 options.stack=480 options.description=1 'options.empty=No events found' m_events= \
    'm_events+=Choir rehearsal|2030-05-06|08:00|||||Bring your own scores.' \
    'm_events+=Board meeting|2030-05-06|09:00' \
    'm_events+=Café concert|2030-05-06|10:00|||||Jazz trio.' \
    'm_events+=Workshop|2030-05-07|10:00' \
    'm_events+=Choir concert|2030-05-07|19:00' \
    "m_events+=<img src=x onerror=\"$attack\">|2030-05-08|08:00|||||</td><script>$attack</script>" \
    'm_events+=Board dinner|2030-05-08|19:00' \
    --object ordalen2 options.search=1 options.stack=480 m_events= 'm_events+=Only event|2030-05-06|08:00'
in_main "$work/search.html"

# Forty dates of three events each: read whole by the browser checks' accessibility tree, and
# printed to A4 by Chromium below. Each page's text names the dates it holds (G01 ... G40); a
# date split across pages shows on two.
set -- m_events=
g=1
while [ $g -le 40 ]; do
    n=$(printf 'G%02d' $g)
    day=$(date -u -d "2030-01-01 $g days" +%Y-%m-%d)
    set -- "$@" "m_events+=$n first|$day|09:00||||https://example.com/$n|Line one${nl}Line two" \
        "m_events+=$n second|$day|12:00|||||Line one" "m_events+=$n third|$day|18:00"
    g=$((g + 1))
done
make_page "$work/print.html" --object ordalen1 options.search=1 options.description=1 "$@"

node ../a11y/visitor-checks.js "$work" >"$work/checks.txt" 2>&1 || fail "the browser checks failed: $(cat "$work/checks.txt")"
for picture in light-1000 light-600 light-360 dark-1000 dark-600 dark-360 search-concert-1000 search-no-match-1000 search-concert-360 search-no-match-360; do
    [ -s "$work/$picture.png" ] || fail "no picture $picture.png"
done

# The forty dates on paper.
"$ORDALEN_CHROMIUM" --virtual-time-budget=3000 --no-pdf-header-footer --print-to-pdf="$work/print.pdf" \
    "file://$work/print.html" >/dev/null
pages=$(pdfinfo "$work/print.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
if [ "${pages:-0}" -lt 3 ]; then
    fail "the printed page of forty dates has ${pages:-no} pages, expected several"
else
    p=1
    while [ "$p" -le "$pages" ]; do
        pdftotext -layout -f "$p" -l "$p" "$work/print.pdf" - | grep -o 'G[0-9][0-9] [a-z]*' | sort -u |
            sed "s/^/$p /" >>"$work/print-pages.txt"
        p=$((p + 1))
    done
    # Every date's three events, each on one page and all on the same page.
    [ "$(cut -d' ' -f2- "$work/print-pages.txt" | sort -u | wc -l)" = 120 ] ||
        fail "the printed pages do not hold the 120 events once each ($work/print-pages.txt)"
    split=$(awk '{ print $2, $1 }' "$work/print-pages.txt" | sort -u | awk '{ print $1 }' | uniq -d | tr '\n' ' ')
    [ -z "$split" ] || fail "dates split across printed pages: $split"
    pdftotext -layout "$work/print.pdf" "$work/print.txt"
    expect_contains "$work/print.txt" "G01 first (https://example.com/G01)" "a printed link's address"
    if grep -q 'Search' "$work/print.txt"; then fail "the search box is printed"; fi
fi
finish
