#!/bin/sh
# Pages whose events the web server reads: php-cli runs the generated index.php with every
# warning shown, and Chromium renders what it printed.
. ./lib.sh
command -v php >/dev/null || { fail "php-cli is not installed"; finish; }

attack="document.title='pwned'"

# CSV (online) and JSON (online) on one page. The CSV file has a header line (left out by
# the browser for its date), a quoted field holding the separator, short rows and a value
# that would close the script element; the JSON file holds the same kind of value. The CSV
# file's name holds an apostrophe, written into a PHP literal.
mkdir -p "$work/both"
cat >"$work/both/it's.csv" <<CSV
title;date;starttime;enddate;endtime;color;url
"Quoted; with separator";2024-05-02;9:00;;10:00;#FF0000;https://example.com/x?a=1&b=2
Short row;2024-05-01
</script><script>$attack</script>;2024-05-01;8:00 AM
Script link;2024-05-02;11:00;;;;javascript:$attack
CSV
cat >"$work/both/events.json" <<JSON
[{"title":"</script><script>$attack</script>","date":"2024-05-03","starttime":"2:00 PM","endtime":"","url":""},
 {"title":"Second \u00e9","date":"2024-05-03","starttime":"9:00 AM","endtime":"9:30 AM","url":"https://example.com/"},
 null, "text", {"title":"No date"}]
JSON
make_page "$work/both/index.php" \
    --object ordalen1 m_nDataSource=1 "m_strDataUrl=it's.csv" \
    --object ordalen2 m_nDataSource=4 m_strDataUrl=events.json
run_php "$work/both"
expected_both="$(date_cell 2 1 Wednesday 'May, 2024')$(event_cells '' 'Short row')$(next_row)$(event_cells '8:00 AM' "&lt;/script&gt;&lt;script&gt;$attack&lt;/script&gt;")\
$(date_cell 2 2 Thursday 'May, 2024')$(event_cells '9:00 - 10:00' '<a href="https://example.com/x?a=1&amp;b=2">Quoted; with separator</a>')$(next_row)$(event_cells 11:00 'Script link')
$(date_cell 2 3 Friday 'May, 2024')$(event_cells '9:00 AM - 9:30 AM' '<a href="https://example.com/">Second é</a>')$(next_row)$(event_cells '2:00 PM' "&lt;/script&gt;&lt;script&gt;$attack&lt;/script&gt;")"
for tz in $time_zones; do
    name=$(echo "$tz" | tr '/' '-')
    dump_dom_tz "$tz" "$work/both/served.html" "$work/both-$name.dom"
    expect_rows "$work/both-$name.dom" "$expected_both" "CSV and JSON served by PHP in $tz"
    expect_contains "$work/both-$name.dom" "<title>Ordalen</title>" "no injected script ran in $tz"
done

# An 8-bit CSV file: its bytes that are not UTF-8 are substituted, the rest still shows.
mkdir -p "$work/ansi"
printf 'Caf\351;2024-05-01;10:00\r\nPlain;2024-05-01;11:00\r\n' >"$work/ansi/events.csv"
make_page "$work/ansi/index.php" --object ordalen1 m_nDataSource=1 m_strDataUrl=events.csv
run_php "$work/ansi"
dump_dom_tz UTC "$work/ansi/served.html" "$work/ansi.dom"
expect_rows "$work/ansi.dom" "$(date_cell 2 1 Wednesday 'May, 2024')$(event_cells 10:00 'Caf�')$(next_row)$(event_cells 11:00 Plain)" \
    "8-bit CSV served by PHP"

# Files the server cannot read, and a JSON file that holds no array: empty tables.
mkdir -p "$work/missing"
printf 'not json' >"$work/missing/bad.json"
printf '{"title":"an object, not a list"}' >"$work/missing/object.json"
make_page "$work/missing/index.php" \
    --object ordalen1 m_nDataSource=1 m_strDataUrl=none.csv \
    --object ordalen2 m_nDataSource=4 m_strDataUrl=none.json \
    --object ordalen3 m_nDataSource=4 m_strDataUrl=bad.json \
    --object ordalen4 m_nDataSource=4 m_strDataUrl=object.json
run_php "$work/missing"
expect_contains "$work/missing/served.html" "   var events = [];" "unreadable sources print an empty list"
dump_dom_tz UTC "$work/missing/served.html" "$work/missing.dom"
expect_rows "$work/missing.dom" "


" "unreadable sources give empty tables"
finish
