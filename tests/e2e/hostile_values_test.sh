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
finish
