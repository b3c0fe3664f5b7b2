#!/bin/sh
# Page options in Chromium: the upcoming events against the test's own clock and the limit, the
# text of an empty list, descriptions, colour markers, ranges, the all-day text and both clocks,
# hostile values inert, the zone in three browser time zones (and one the browser does not know),
# a server page with options run by php-cli, and pictures of a page with every option on.
# The checks of the upcoming events compare dates made here with the browser's clock a moment
# later: run within a minute of midnight UTC, the day may turn between the two.
. ./lib.sh

nl='
'
attack="document.title='pwned'"

# on OFFSET: the date OFFSET days from today in UTC
on() { date -u -d "$1 days" +%Y-%m-%d; }
# cell DATE COUNT: the date cell of DATE spanning COUNT events, with the default English names
cell() { group_cell "$2" "$1" "$(date -u -d "$1" +%-d)" "$(LC_ALL=C date -u -d "$1" +%A)" "$(LC_ALL=C date -u -d "$1" '+%B, %Y')"; }
# the markup the options add to the title cell
marker() { printf '<span class="colour" style="background-color: %s" aria-hidden="true"></span>' "$1"; }
description() { printf '<div class="description">%s</div>' "$1"; }
empty_row() { printf '<tr><td colspan="3">%s</td></tr>' "$1"; }
# the name of a marker's colour, for screen readers
colour_name() { printf '<span class="visually-hidden">%s: </span>' "$1"; }

# Upcoming events and the limit. The first object shows the two next events; the second the
# events that have not ended by each rule of an event's end (the titles say which), sorted.
make_page "$work/upcoming.html" \
    --object ordalen1 options.upcoming=1 options.limit=2 m_events= \
    "m_events+=Last week|$(on -7)|10:00||11:00" \
    "m_events+=Day after|$(on 2)|10:00" \
    "m_events+=Yesterday|$(on -1)|10:00||11:00" \
    "m_events+=Tomorrow|$(on 1)|9:00" \
    "m_events+=Next week|$(on 7)|10:00" \
    --object ordalen2 options.upcoming=1 m_events= \
    "m_events+=Both ended|$(on -1)|10:00|$(on -1)|11:00" \
    "m_events+=Both running|$(on -1)|10:00|$(on 1)|11:00" \
    "m_events+=End time ended|$(on -1)|10:00||23:59" \
    "m_events+=End time today|$(on 0)|00:00||23:59" \
    "m_events+=End date ended|$(on -3)|10:00|$(on -1)|" \
    "m_events+=End date today|$(on -3)|10:00|$(on 0)|" \
    "m_events+=No end yesterday|$(on -1)|23:00" \
    "m_events+=No end today|$(on 0)|00:01" \
    "m_events+=End before start ended|$(on -1)|10:00|$(on -5)|11:00" \
    "m_events+=End before start and end time before start|$(on -1)|22:00|$(on -5)|09:00" \
    "m_events+=End before start today|$(on 0)|00:02|$(on -5)|" \
    "m_events+=End before start today with end time|$(on 0)|00:03|$(on -5)|23:59" \
    "m_events+=Tomorrow all day|$(on 1)|"
expected_upcoming="$(cell "$(on 1)" 1)$(event_cells "$(tm 09:00 9:00)" Tomorrow)$(cell "$(on 2)" 1)$(event_cells "$(tm 10:00 10:00)" 'Day after')
$(cell "$(on -3)" 1)$(event_cells "$(tm 10:00 10:00)" 'End date today')\
$(cell "$(on -1)" 1)$(event_cells "$(tm 10:00 10:00) - $(tm 11:00 11:00)" 'Both running')\
$(cell "$(on 0)" 4)$(event_cells "$(tm 00:00 00:00) - $(tm 23:59 23:59)" 'End time today')$(next_row)$(event_cells "$(tm 00:01 00:01)" 'No end today')$(next_row)\
$(event_cells "$(tm 00:02 00:02)" 'End before start today')$(next_row)$(event_cells "$(tm 00:03 00:03) - $(tm 23:59 23:59)" 'End before start today with end time')\
$(cell "$(on 1)" 1)$(event_cells '' 'Tomorrow all day')"
dump_dom_tz UTC "$work/upcoming.html" "$work/upcoming.dom"
expect_rows "$work/upcoming.dom" "$expected_upcoming" "upcoming events, the limit and the rules of an event's end"

# Nothing left to show: the sample events of a new object all lie in 2023. The text fills one row
# across the table, as text; without a text the body stays empty.
make_page "$work/empty.html" \
    --object ordalen1 options.upcoming=1 'options.empty=No events planned' \
    --object ordalen2 options.upcoming=1 "options.empty=<img src=x onerror=\"$attack\"> & more" \
    --object ordalen3 options.upcoming=1 \
    --object ordalen4 m_events= 'options.empty=Nothing yet'
dump_dom_tz UTC "$work/empty.html" "$work/empty.dom"
expect_rows "$work/empty.dom" "$(empty_row 'No events planned')
$(empty_row "&lt;img src=x onerror=\"$attack\"&gt; &amp; more")

$(empty_row 'Nothing yet')" "the text of an empty list"

# What each event shows: on the 12-hour clock and on the 24-hour clock with the end day of a
# range, the all-day text, the colour marker (#RRGGBB only) and the description with its line
# breaks; then the times as typed, the description alone.
set -- m_events= \
    "m_events+=Talk|2024-03-10|2:30 PM|2024-03-12|4:00 PM|#FF0000||line one${nl}line two" \
    'm_events+=Breakfast|2024-03-10|9:00||9:30|#fff||' \
    'm_events+=Fair|2024-03-11||2024-03-13||#00aa00||' \
    'm_events+=Late|2024-03-11|12:05 AM||12:30 AM|#0000FF|https://example.com/|' \
    'm_events+=Odd|2024-03-11|tbd||||' \
    'm_events+=Range without end time|2024-03-12|18:00|2024-03-14||||' \
    'm_events+=Seconds|2024-03-12|14:30:15||||'
make_page "$work/display.html" \
    --object ordalen1 options.clock=12 options.range=1 options.colour=1 options.description=1 'options.allday=All day' "$@" \
    --object ordalen2 options.clock=24 options.range=1 options.colour=1 options.description=1 'options.allday=All day' "$@" \
    --object ordalen3 options.description=1 "$@"
talk="$(marker '#FF0000')$(colour_name red)Talk$(description 'line one<br>line two')"
late="$(marker '#0000FF')$(colour_name blue)<a href=\"https://example.com/\">Late</a>"
fair="$(marker '#00aa00')Fair"
# display_rows TIME...: the seven events in their order with these time cells and the titles of
# the first two objects
display_rows() {
    printf '%s' "$(group_cell 2 2024-03-10 10 Sunday 'March, 2024')$(event_cells "$1" Breakfast)$(next_row)$(event_cells "$2" "$talk")\
$(group_cell 3 2024-03-11 11 Monday 'March, 2024')$(event_cells "$3" "$fair")$(next_row)$(event_cells "$4" Odd)$(next_row)$(event_cells "$5" "$late")\
$(group_cell 2 2024-03-12 12 Tuesday 'March, 2024')$(event_cells "$6" Seconds)$(next_row)$(event_cells "$7" 'Range without end time')"
}
expected_display="$(display_rows "$(tm 09:00 '9:00 AM') - $(tm 09:30 '9:30 AM')" "$(tm 14:30 '2:30 PM') - $(tm 2024-03-12T16:00 '12 March 4:00 PM')" \
    'All day' tbd "$(tm 00:05 '12:05 AM') - $(tm 00:30 '12:30 AM')" "$(tm 14:30 '2:30 PM')" "$(tm 18:00 '6:00 PM') - $(tm 2024-03-14 '14 March')")
$(display_rows "$(tm 09:00 09:00) - $(tm 09:30 09:30)" "$(tm 14:30 14:30) - $(tm 2024-03-12T16:00 '12 March 16:00')" \
    'All day' tbd "$(tm 00:05 00:05) - $(tm 00:30 00:30)" "$(tm 14:30 14:30)" "$(tm 18:00 18:00) - $(tm 2024-03-14 '14 March')")
$(group_cell 2 2024-03-10 10 Sunday 'March, 2024')$(event_cells "$(tm 09:00 9:00) - $(tm 09:30 9:30)" Breakfast)$(next_row)\
$(event_cells "$(tm 14:30 '2:30 PM') - $(tm 16:00 '4:00 PM')" "Talk$(description 'line one<br>line two')")\
$(group_cell 3 2024-03-11 11 Monday 'March, 2024')$(event_cells '' Fair)$(next_row)$(event_cells tbd Odd)$(next_row)\
$(event_cells "$(tm 00:05 '12:05 AM') - $(tm 00:30 '12:30 AM')" '<a href="https://example.com/">Late</a>')\
$(group_cell 2 2024-03-12 12 Tuesday 'March, 2024')$(event_cells "$(tm 14:30 14:30:15)" Seconds)$(next_row)$(event_cells "$(tm 18:00 18:00)" 'Range without end time')"
for tz in $time_zones; do
    name=$(echo "$tz" | tr '/' '-')
    dump_dom_tz "$tz" "$work/display.html" "$work/display-$name.dom"
    expect_rows "$work/display-$name.dom" "$expected_display" "clocks, ranges, the all-day text, markers and descriptions in $tz"
done

# Hostile titles, descriptions, URLs, colours, month names and option texts show as text; no
# colour but #RRGGBB reaches a style attribute, and no script runs.
make_page "$work/hostile.html" \
    --object ordalen1 options.colour=1 options.description=1 options.range=1 "options.allday=<b>$attack</b>" m_events= \
    "m_events+=</script><script>$attack</script>|2024-04-01|9:00|||#fff\" onload=\"$attack|javascript:$attack|<img src=x onerror=\"$attack\">${nl}</div><script>$attack</script>" \
    "m_events+=Colour with a style|2024-04-01|10:00|||red;background:url(javascript:$attack)||" \
    "m_events+=Colour and quote|2024-04-01|10:30|||#000000\" onmouseover=\"$attack||" \
    "m_events+=Upper and lower hex|2024-04-01|11:00|||#AbCdEf|page.html\" onmouseover=\"$attack|" \
    "m_events+=Month names|2024-04-01|12:00|2024-04-03||||" \
    'm_events+=No start|2024-04-01|||||' \
    "m_strMonthNames=J,F,M,<img src=x onerror=$attack>"
april="&lt;img src=x onerror=$attack&gt;"
expected_hostile="$(group_cell 6 2024-04-01 1 Monday "$april, 2024")$(event_cells "&lt;b&gt;$attack&lt;/b&gt;" 'No start')$(next_row)\
$(event_cells "$(tm 09:00 9:00)" "&lt;/script&gt;&lt;script&gt;$attack&lt;/script&gt;$(description "&lt;img src=x onerror=\"$attack\"&gt;<br>&lt;/div&gt;&lt;script&gt;$attack&lt;/script&gt;")")$(next_row)\
$(event_cells "$(tm 10:00 10:00)" 'Colour with a style')$(next_row)$(event_cells "$(tm 10:30 10:30)" 'Colour and quote')$(next_row)\
$(event_cells "$(tm 11:00 11:00)" "$(marker '#AbCdEf')<a href=\"page.html&quot; onmouseover=&quot;$attack\">Upper and lower hex</a>")$(next_row)\
$(event_cells "$(tm 12:00 12:00) - $(tm 2024-04-03 "3 $april")" 'Month names')"
dump_dom_tz UTC "$work/hostile.html" "$work/hostile.dom"
expect_rows "$work/hostile.dom" "$expected_hostile" "hostile values shown as text"
expect_contains "$work/hostile.dom" "<title>Ordalen</title>" "no injected script ran"

# The zone: the events' times are Tokyo's; one ended two hours ago there, one ends in three
# hours. With the zone every browser shows the same list; without it, or with a zone the browser
# does not know, each visitor's own clock decides (Tokyo's evening is still ahead in Vienna and
# Los Angeles).
tokyo() { TZ=Asia/Tokyo date -d "$1" "+$2"; }
ended="Ended in Tokyo|$(tokyo '-3 hours' %Y-%m-%d)|$(tokyo '-3 hours' %H:%M)|$(tokyo '-2 hours' %Y-%m-%d)|$(tokyo '-2 hours' %H:%M)"
later="Later in Tokyo|$(tokyo '+2 hours' %Y-%m-%d)|$(tokyo '+2 hours' %H:%M)|$(tokyo '+3 hours' %Y-%m-%d)|$(tokyo '+3 hours' %H:%M)"
make_page "$work/zone.html" \
    --object ordalen1 options.upcoming=1 options.zone=Asia/Tokyo m_events= "m_events+=$ended" "m_events+=$later" \
    --object ordalen2 options.upcoming=1 m_events= "m_events+=$ended" "m_events+=$later" \
    --object ordalen3 options.upcoming=1 options.zone=Mars/Olympus m_events= "m_events+=$ended" "m_events+=$later"
for tz in America/Los_Angeles Europe/Vienna Asia/Tokyo; do
    name=$(echo "$tz" | tr '/' '-')
    dump_dom_tz "$tz" "$work/zone.html" "$work/zone-$name.dom"
    table_rows "$work/zone-$name.dom" >"$work/zone-$name.rows"
    [ "$(wc -l <"$work/zone-$name.rows")" = 3 ] || fail "the zone page in $tz does not hold three tables"
    line=0
    while IFS= read -r rows; do
        line=$((line + 1))
        # Only Tokyo's own clock (the zone's, or the visitor's in Tokyo) has passed the first end.
        if [ "$line" = 1 ] || [ "$tz" = Asia/Tokyo ]; then want=1; else want=2; fi
        case "$rows" in *'Later in Tokyo'*) got=1 ;; *) got=0 ;; esac
        case "$rows" in *'Ended in Tokyo'*) got=$((got + 1)) ;; esac
        [ "$got" = "$want" ] || fail "object $line of the zone page in $tz shows $got events, expected $want: $rows"
        case "$rows" in *'Later in Tokyo'*) ;; *) fail "object $line of the zone page in $tz lacks the later event" ;; esac
    done <"$work/zone-$name.rows"
done

# A server page with options: CSV (online) and JSON (online) read by PHP, then the options in
# the browser. The CSV file holds no description column; a JSON description that is an object
# reads as none.
if command -v php >/dev/null; then
    mkdir -p "$work/server"
    cat >"$work/server/events.csv" <<CSV
title;date;starttime;enddate;endtime;color;url
Past;$(on -2);10:00;;11:00;#FF0000;
Soon;$(on 1);9:00;;10:00;#00FF00;https://example.com/
Later;$(on 2);21:00;;;#zzzzzz;
Much later;$(on 9);9:00;;;;
CSV
    cat >"$work/server/events.json" <<JSON
[{"title":"Described","date":"$(on 1)","starttime":"14:00","enddate":"$(on 3)","endtime":"","description":"a\nb <i>","url":"","color":"#123456"},
 {"title":"Object description","date":"$(on 1)","starttime":"15:00","description":{"x":1}},
 {"title":"Gone","date":"$(on -1)","starttime":"9:00"}]
JSON
    make_page "$work/server/index.php" \
        --object ordalen1 m_nDataSource=1 m_strDataUrl=events.csv options.upcoming=1 options.limit=2 options.colour=1 options.clock=12 \
        --object ordalen2 m_nDataSource=4 m_strDataUrl=events.json options.upcoming=1 options.description=1 options.range=1 options.clock=24
    run_php "$work/server"
    dump_dom_tz UTC "$work/server/served.html" "$work/server.dom"
    end_day="$(date -u -d "$(on 3)" +%-d) $(LC_ALL=C date -u -d "$(on 3)" +%B)"
    expect_rows "$work/server.dom" "$(cell "$(on 1)" 1)$(event_cells "$(tm 09:00 '9:00 AM') - $(tm 10:00 '10:00 AM')" "$(marker '#00FF00')<a href=\"https://example.com/\">Soon</a>")\
$(cell "$(on 2)" 1)$(event_cells "$(tm 21:00 '9:00 PM')" Later)
$(cell "$(on 1)" 2)$(event_cells "$(tm 14:00 14:00) - $(tm "$(on 3)" "$end_day")" "Described$(description 'a<br>b &lt;i&gt;')")$(next_row)$(event_cells "$(tm 15:00 15:00)" 'Object description')" \
        "a server page with options"
else
    fail "php-cli is not installed"
fi

# Pictures: a page with every option on (the markers, the descriptions, a range, the all-day text
# on the 12-hour clock), and the row of an empty list.
make_page "$work/every-option.html" \
    --object ordalen1 options.upcoming=1 options.limit=4 'options.empty=No events planned' options.description=1 \
    options.colour=1 options.range=1 'options.allday=All day' options.clock=12 options.zone=Europe/Vienna m_events= \
    "m_events+=Spring fair|$(on 1)||$(on 3)||#2E8B57||Stalls, music and food.${nl}Free entry." \
    "m_events+=Choir rehearsal|$(on 1)|19:30||21:00|#4169E1|https://example.com/choir|Bring your own scores." \
    "m_events+=Board meeting|$(on 2)|9:00||10:30|#B22222||" \
    "m_events+=Workshop|$(on 2)|14:00|$(on 4)|17:00|#DAA520||Three afternoons." \
    "m_events+=Not shown (over the limit)|$(on 5)|10:00" \
    "m_events+=Not shown (ended)|$(on -2)|10:00"
make_page "$work/empty-list.html" --object ordalen1 options.upcoming=1 'options.empty=No events planned'
for page in every-option empty-list; do
    "$ORDALEN_CHROMIUM" --virtual-time-budget=3000 --screenshot="$work/$page.png" --window-size=900,400 \
        "file://$work/$page.html" >/dev/null
    [ -s "$work/$page.png" ] || fail "no picture of $page.html"
done
dump_dom_tz UTC "$work/every-option.html" "$work/every-option.dom"
[ "$(table_rows "$work/every-option.dom" | grep -o '<td class="time">' | wc -l)" = 4 ] ||
    fail "the page with every option on shows other than four events"
finish
