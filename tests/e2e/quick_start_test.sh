#!/bin/sh
# The README's quick start, pasted as a newcomer would: the lines of its marked block run one
# by one in a folder holding only what a fresh clone has after "make demo" (examples/ and the
# built tools at build/native-tools/bin, here a link to this build's bin folder). Each step
# must succeed, the files it names must exist, and the pages must hold the example events.
. "$(dirname "$0")/lib.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
readme="$root/README.md"
clone="$work/clone"
mkdir -p "$clone/build/native-tools"
cp -R "$root/examples" "$clone/examples"
ln -s "$(dirname "$ORDALEN_HOST")" "$clone/build/native-tools/bin"
[ -x "$clone/build/native-tools/bin/ordalen-block" ] || fail "ordalen-block is not beside ordalen-host"

# The block between the marker comments, without its fence lines.
sed -n '/^<!-- quick-start/,/^<!-- end quick-start -->/p' "$readme" | sed '1,2d;$d' | sed '$d' >"$work/steps.sh"
[ "$(wc -l <"$work/steps.sh")" -ge 5 ] || fail "the README's quick-start block was not found ($(wc -l <"$work/steps.sh") lines)"
# Pasted into any clone: no absolute path but $PWD's, and no make (the block follows make demo).
if grep -n -E '(^|[[:space:]"'"'"'=])/|^make' "$work/steps.sh"; then
    fail "a quick-start line names an absolute path or runs make"
fi

n=0
while IFS= read -r line; do
    n=$((n + 1))
    if ! (cd "$clone" && sh -eu -c "$line") >"$work/step$n.out" 2>"$work/step$n.err"; then
        fail "quick-start line $n failed: $line
$(cat "$work/step$n.err")"
    elif [ -s "$work/step$n.err" ]; then
        fail "quick-start line $n wrote to standard error: $line
$(cat "$work/step$n.err")"
    fi
done <"$work/steps.sh"

q="$clone/out/quick"
for f in csv.blk json.blk ical.blk csv/index.html json/index.php json/served.html ical/index.php ical/served.html; do
    [ -s "$q/$f" ] || fail "the quick start wrote no $f"
done
grep -q '^found at level 2: page name="Camp"' "$work/step$n.out" || fail "site --find Camp: $(cat "$work/step$n.out")"

# The local CSV page in the browser: every event of examples/events.csv in the table.
if [ -s "$q/csv/index.html" ]; then
    dump_dom "$q/csv/index.html" "$work/csv-dom.html"
    for title in "Spring concert" "Open day" "Board meeting" "Summer camp"; do
        expect_contains "$work/csv-dom.html" ">$title<" "the CSV page's table"
    done
    expect_contains "$work/csv-dom.html" 'href="https://example.org/concert"' "the CSV page's link"
fi
# The pages served by PHP: the JSON file's events, and the feed's repeating events in Vienna
# time (the weekly rehearsal at 19:00 there), at most five of them.
for title in "Spring concert" "Open day" "Board meeting"; do
    expect_contains "$q/json/served.html" "\"title\":\"$title\"" "the JSON page's events"
done
expect_contains "$q/ical/served.html" '"title":"Choir rehearsal"' "the iCalendar page's events"
expect_contains "$q/ical/served.html" '"starttime":"19:00"' "the rehearsal in Vienna time"
if [ -s "$q/ical/served.html" ]; then
    dump_dom "$q/ical/served.html" "$work/ical-dom.html"
    rows=$(grep -o '<td>Choir rehearsal</td>\|<td>Farmers market</td>' "$work/ical-dom.html" | wc -l)
    [ "$rows" -eq 5 ] || fail "the iCalendar page shows $rows events, expected the limit of 5"
    expect_contains "$work/ical-dom.html" '<td class="time"><time datetime="19:00">19:00</time> - <time datetime="21:00">21:00</time></td>' "the rehearsal's time cell"
fi
finish
