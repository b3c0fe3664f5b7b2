#!/bin/sh
# Rendering benchmark: a page of N events from a local CSV file opened in headless Chromium.
# Prints the time from navigation start to the table filled, and the event script's own share.
#   tests/bench/render-bench.sh BUILD_DIR [N] [RUNS]
set -eu
build=${1:?build folder, e.g. build/native}
n=${2:-10000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/make-events-block.sh" "$build" "$n" "$work"
"$build/bin/ordalen-host" page --out "$work/page" --block "$work/events.blk" >/dev/null
# Listeners of one event run in the order they were added: one before the object's script
# marks its start, one after it reads the clock once the table is filled.
sed -e 's|<title>Ordalen</title>|&<script>document.addEventListener("DOMContentLoaded", function() { window.t0 = performance.now(); });</script>|' \
    -e 's|</head>|<script>document.addEventListener("DOMContentLoaded", function() { var t = performance.now(); document.body.setAttribute("data-bench", (t).toFixed(1) + " " + (t - window.t0).toFixed(1) + " " + document.querySelectorAll("#ordalen1 tbody tr").length); });</script>&|' \
    "$work/page/index.html" >"$work/bench.html"
echo "events: $n, page: $(wc -c <"$work/bench.html") bytes"
i=0
while [ $i -lt "$runs" ]; do
    "$here/../../scripts/chromium-headless" --virtual-time-budget=10000 --dump-dom "file://$work/bench.html" |
        sed -n 's/.*data-bench="\([^"]*\)".*/\1/p' |
        awk '{ printf "navigation to table filled: %s ms (script %s ms, %s rows)\n", $1, $2, $3 }'
    i=$((i + 1))
done
