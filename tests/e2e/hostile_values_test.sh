#!/bin/sh
# Values that would end a string literal, close the script element or inject markup are
# written so that each shows as text and nothing of them runs.
. ./lib.sh

nl='
'
attack="document.title='pwned'"
make_page "$work/hostile.html" --object ordalen1 m_events= \
    "m_events+=It's \\ \"quoted\" <b>bold</b> &amp;|2024-04-01|9:00||10:00|||line one${nl}line two" \
    "m_events+=</script><script>$attack</script>|2024-04-01|10:00||||" \
    "m_events+=<img src=x onerror=\"$attack\">|2024-04-01|11:00||<img src=x onerror=$attack>|||" \
    "m_events+=Script link|2024-04-01|12:00||||javascript:$attack|" \
    "m_events+=Mixed case link|2024-04-01|12:01|||| JaVa	ScRiPt:$attack|" \
    "m_events+=Data link|2024-04-01|12:02||||data:text/html,<script>$attack</script>|" \
    "m_events+=Quote in URL|2024-04-01|13:00||||page.html\" onmouseover=\"$attack|" \
    "m_events+=Broken line${nl}title|2024-04-01|14:00${nl}||" \
    "m_events+=Bad date|2024-04-01'); $attack; ('|15:00" \
    "m_strMonthNames=J'an,F\\eb,</script><script>$attack</script>,Apr" \
    "m_strDayNames=Sun,M'o\\n,Tue,Wed,Thu,Fri,Sat"

expected="$(date_cell 8 1 "M'o\\n" 'Apr, 2024')\
$(event_cells '9:00 - 10:00' "It's \\ \"quoted\" &lt;b&gt;bold&lt;/b&gt; &amp;amp;")$(next_row)\
$(event_cells 10:00 "&lt;/script&gt;&lt;script&gt;$attack&lt;/script&gt;")$(next_row)\
$(event_cells "11:00 - &lt;img src=x onerror=$attack&gt;" "&lt;img src=x onerror=\"$attack\"&gt;")$(next_row)\
$(event_cells 12:00 'Script link')$(next_row)\
$(event_cells 12:01 'Mixed case link')$(next_row)\
$(event_cells 12:02 'Data link')$(next_row)\
$(event_cells 13:00 "<a href=\"page.html&quot; onmouseover=&quot;$attack\">Quote in URL</a>")$(next_row)\
$(event_cells "14:00${nl}" "Broken line${nl}title")"

dump_dom_tz UTC "$work/hostile.html" "$work/hostile.dom"
expect_rows "$work/hostile.dom" "$(printf '%s' "$expected" | tr -d '\n')" "hostile values shown as text"
# Each injected script would set the page title.
expect_contains "$work/hostile.dom" "<title>Ordalen</title>" "no injected script ran"

# Month and day names are text too, and a list too short for a date gives the empty text. A
# data source kind this version does not know (put into the block's bytes, as ordalen-block
# refuses it) gives an empty table, and the objects beside it still show.
"$ORDALEN_BLOCK" new "$work/names.blk" >/dev/null
"$ORDALEN_BLOCK" set "$work/names.blk" m_events= 'm_events+=Talk|2024-04-07|9:00' \
    "m_strMonthNames=<img src=x onerror=$attack>,Feb,Mar,<b>Apr</b>" "m_strDayNames=<img src=y onerror=$attack>" >/dev/null
"$ORDALEN_BLOCK" new "$work/short.blk" >/dev/null
"$ORDALEN_BLOCK" set "$work/short.blk" m_events= 'm_events+=Short lists|2024-04-08|9:00' m_strMonthNames=Jan m_strDayNames=Sun >/dev/null
"$ORDALEN_BLOCK" new "$work/unknown.blk" >/dev/null
perl -0777 -pi -e 'substr($_, 8, 4) = pack("V", 7)' "$work/unknown.blk"
"$ORDALEN_BLOCK" show "$work/unknown.blk" | grep -qx 'm_nDataSource=7' || fail "the block holds kind 7"
"$ORDALEN_HOST" page --out "$work/names" --block "$work/unknown.blk" --block "$work/names.blk" --block "$work/short.blk" \
    >/dev/null || fail "page of names and an unknown kind"
dump_dom_tz UTC "$work/names/index.html" "$work/names.dom"
expect_rows "$work/names.dom" "
$(date_cell 1 7 "&lt;img src=y onerror=$attack&gt;" '&lt;b&gt;Apr&lt;/b&gt;, 2024')$(event_cells 9:00 Talk)
$(date_cell 1 8 '' ', 2024')$(event_cells 9:00 'Short lists')" "names as text, an unknown kind as an empty table"
expect_contains "$work/names.dom" "<title>Ordalen</title>" "no script ran from a name"
finish
