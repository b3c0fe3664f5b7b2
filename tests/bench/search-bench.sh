#!/bin/sh
# Search box benchmark: a page of N events from a local CSV file (make-events-csv.sh: titles and
# descriptions with accents) with the search box and descriptions on, typed into in headless
# Chromium by tests/a11y/search-bench.js, which prints the median and the worst time of a
# keystroke (the filter, style and layout, in the page) over ROUNDS rounds of realistic queries.
#   tests/bench/search-bench.sh BUILD_DIR [N] [ROUNDS]
# With ORDALEN_BENCH_LAYOUT set, tests/a11y/search-layout-probe.js then times the layout of rows
# shown and hidden on the same page, as written and laid out a table a date. With
# ORDALEN_BENCH_KEEP=FILE the page is copied to FILE, to be typed into again by search-bench.js
# (ORDALEN_BENCH_STEPS=1 prints each keystroke).
# The npm packages are installed into BUILD_DIR/a11y-node as the tests' fixture does.
set -eu
build=${1:?build folder, e.g. build/native}
n=${2:-10000}
rounds=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/../a11y/install.sh" "$build/a11y-node"
"$here/make-events-csv.sh" "$n" >"$work/events.csv"
"$build/bin/ordalen-block" new "$work/events.blk" >/dev/null
"$build/bin/ordalen-block" set "$work/events.blk" m_nDataSource=0 "m_strDataFile=$work/events.csv" \
    options.search=1 options.description=1 >/dev/null
"$build/bin/ordalen-host" page --out "$work/page" --block "$work/events.blk" >/dev/null
[ -z "${ORDALEN_BENCH_KEEP:-}" ] || cp "$work/page/index.html" "$ORDALEN_BENCH_KEEP"
echo "events: $n, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
ORDALEN_NODE_MODULES="$build/a11y-node/node_modules" node "$here/../a11y/search-bench.js" "$work/page/index.html" "$rounds"
if [ -n "${ORDALEN_BENCH_LAYOUT:-}" ]; then
    ORDALEN_NODE_MODULES="$build/a11y-node/node_modules" node "$here/../a11y/search-layout-probe.js" "$work/page/index.html"
fi
