#!/bin/sh
# Events from the hand-edited list and from local CSV files, rendered by Chromium in three
# time zones: sorted by date and start time, grouped by date under the right day.
. ./lib.sh

# Hand-edited list: several events on one date with AM/PM and 24-hour times, dates out of
# order, an empty end time, a URL, a start time left empty, rows whose date cannot be read.
make_page "$work/list.html" --object ordalen1 m_events= \
    'm_events+=Late|2024-03-10|2:30 PM||4:00 PM|#000000||' \
    'm_events+=Noon|2024-03-10|12:30 PM||||' \
    'm_events+=Evening|2024-03-10|18:05||||' \
    'm_events+=Earlier date|2024-03-02|10:00||11:00||https://example.com/a?b=1&c=2|' \
    'm_events+=title|date|starttime|enddate|endtime|color|url|description' \
    'm_events+=Midnight|2024-03-10|12:05 AM||||' \
    'm_events+=Morning|2024-03-10|09:15||10:00||' \
    'm_events+=No start|2024-03-02||||||' \
    'm_events+=Broken date|2024-13-45|10:00' \
    'm_events+=New year|2025-01-01|12:00 AM||' \
    'm_events+=Year end|2024-12-31|11:00 PM||11:59 PM'
expected_list="$(date_cell 2 2 Saturday 'March, 2024')$(event_cells '' 'No start')$(next_row)$(event_cells '10:00 - 11:00' '<a href="https://example.com/a?b=1&amp;c=2">Earlier date</a>')\
$(date_cell 5 10 Sunday 'March, 2024')$(event_cells '12:05 AM' Midnight)$(next_row)$(event_cells '09:15 - 10:00' Morning)$(next_row)\
$(event_cells '12:30 PM' Noon)$(next_row)$(event_cells '2:30 PM - 4:00 PM' Late)$(next_row)$(event_cells 18:05 Evening)\
$(date_cell 1 31 Tuesday 'December, 2024')$(event_cells '11:00 PM - 11:59 PM' 'Year end')\
$(date_cell 1 1 Wednesday 'January, 2025')$(event_cells '12:00 AM' 'New year')"

# The three sample events of a new object.
make_page "$work/samples.html" --object ordalen1
expected_samples="$(date_cell 1 1 Wednesday 'February, 2023')$(event_cells '12:30 PM - 2:00 PM' 'FIRST EVENT')\
$(date_cell 1 12 Sunday 'February, 2023')$(event_cells '2:30 PM - 4:00 PM' 'SECOND EVENT')\
$(date_cell 1 27 Monday 'February, 2023')$(event_cells '2:30 PM - 4:00 PM' 'THIRD EVENT')"

# Local CSV files, 8-bit (Windows-1252) and UTF-16 with its mark, with a header line that the
# reader returns and the page leaves out; two objects on one page each show only their own rows.
printf 'title;date;starttime;enddate;endtime;color;url;description\r\nCaf\351 \200 talk;2024-06-01;2:00 PM;;3:00 PM;#FF0000;;R\351sum\351\r\n\r\n  Breakfast;2024-06-01;8:00 AM;;;;;  \r\n' >"$work/ansi.csv"
iconv -f WINDOWS-1252 -t UTF-16LE "$work/ansi.csv" | { printf '\377\376'; cat; } >"$work/utf16.csv"
expected_csv="$(date_cell 2 1 Saturday 'June, 2024')$(event_cells '8:00 AM' Breakfast)$(next_row)$(event_cells '2:00 PM - 3:00 PM' 'Café € talk')"
make_page "$work/two.html" \
    --object ordalen1 m_nDataSource=0 "m_strDataFile=$work/ansi.csv" \
    --object ordalen2 m_nDataSource=0 "m_strDataFile=$work/utf16.csv" m_strSeparator=';' \
    --object ordalen3 m_events= 'm_events+=Other|2024-06-01|9:00' \
    --object ordalen4 m_nDataSource=0 "m_strDataFile=$work/missing.csv"
expected_two="$expected_csv
$expected_csv
$(date_cell 1 1 Saturday 'June, 2024')$(event_cells 9:00 Other)
"

for tz in $time_zones; do
    name=$(echo "$tz" | tr '/' '-')
    dump_dom_tz "$tz" "$work/list.html" "$work/list-$name.dom"
    expect_rows "$work/list-$name.dom" "$expected_list" "hand-edited list in $tz"
    dump_dom_tz "$tz" "$work/samples.html" "$work/samples-$name.dom"
    expect_rows "$work/samples-$name.dom" "$expected_samples" "sample events in $tz"
    dump_dom_tz "$tz" "$work/two.html" "$work/two-$name.dom"
    expect_rows "$work/two-$name.dom" "$expected_two" "four objects on one page in $tz"
done
finish
