#!/bin/sh
# A new object's page, opened in Chromium, shows the table with its three header labels.
. ./lib.sh

"$ORDALEN_HOST" page --out "$work/page" >/dev/null
dump_dom "$work/page/index.html" "$work/dom.html"
expect_contains "$work/dom.html" '<div id="ordalen1">' "element id in place of the placeholder"
expect_contains "$work/dom.html" '<th>Date</th>' "date header"
expect_contains "$work/dom.html" '<th>Time</th>' "time header"
expect_contains "$work/dom.html" '<th>Event</th>' "event header"
if grep -qF '$ID$' "$work/page/index.html"; then fail "a placeholder is left in the page"; fi

"$ORDALEN_HOST" page --out "$work/custom" --id events-2024 >/dev/null
dump_dom "$work/custom/index.html" "$work/custom-dom.html"
expect_contains "$work/custom-dom.html" '<div id="events-2024">' "id given with --id"
finish
