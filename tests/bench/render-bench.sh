#!/bin/sh
# Rendering benchmark: pages of N events from a local CSV file opened in headless Chromium, the
# page without options beside pages on the options path, in the same run and in turn. For each
# page it prints the median of RUNS runs of the event script's own time (performance.now() in
# listeners of DOMContentLoaded before and after the object's: reading, sorting and the rows set
# into the table, parsed into the DOM) and of the time from navigation start to the table filled,
# with the rows the table got.
#   tests/bench/render-bench.sh BUILD_DIR [N] [RUNS]
# The pages (the events of make-events-csv.sh, moved twenty years ahead so that all lie in the
# future):
#   plain     no options
#   options   the options path with the same rows and markup (only the zone option set)
#   filters   the same with upcoming and a limit of N, which keep every event: what they cost
#   limit10   upcoming and a limit of 10: every event read and sorted, ten rows written
#   display   every display option on: description, colour marker, range, all-day text, 12-hour clock
set -eu
build=${1:?build folder, e.g. build/native}
n=${2:-10000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/make-events-csv.sh" "$n" | sed 's/;202\([0-9]\)-/;204\1-/' >"$work/events.csv"
block="$build/bin/ordalen-block"
pages="plain options filters limit10 display"
for page in $pages; do
    "$block" new "$work/$page.blk" >/dev/null
    "$block" set "$work/$page.blk" m_nDataSource=0 "m_strDataFile=$work/events.csv" >/dev/null
done
"$block" set "$work/options.blk" options.zone=UTC >/dev/null
"$block" set "$work/filters.blk" options.zone=UTC options.upcoming=1 "options.limit=$n" >/dev/null
"$block" set "$work/limit10.blk" options.zone=UTC options.upcoming=1 options.limit=10 >/dev/null
"$block" set "$work/display.blk" options.description=1 options.colour=1 options.range=1 'options.allday=All day' \
    options.clock=12 >/dev/null
# Listeners of one event run in the order they were added: one before the object's script
# marks its start, one after it reads the clock once the table is filled.
for page in $pages; do
    "$build/bin/ordalen-host" page --out "$work/$page" --block "$work/$page.blk" >/dev/null
    sed -e 's|<title>Ordalen</title>|&<script>document.addEventListener("DOMContentLoaded", function() { window.t0 = performance.now(); });</script>|' \
        -e 's|</head>|<script>document.addEventListener("DOMContentLoaded", function() { var t = performance.now(); document.body.setAttribute("data-bench", (t).toFixed(1) + " " + (t - window.t0).toFixed(1) + " " + document.querySelectorAll("#ordalen1 tbody tr").length); });</script>&|' \
        "$work/$page/index.html" >"$work/$page.html"
done
echo "events: $n, runs: $runs, page without options: $(wc -c <"$work/plain.html") bytes; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
i=0
while [ $i -lt "$runs" ]; do
    for page in $pages; do
        "$here/../../scripts/chromium-headless" --virtual-time-budget=10000 --dump-dom "file://$work/$page.html" |
            sed -n "s/.*data-bench=\"\([^\"]*\)\".*/$page \1/p" >>"$work/times.txt"
    done
    i=$((i + 1))
done
python3 - "$work/times.txt" $pages <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    page, total, script, rows = line.split()
    runs.setdefault(page, []).append((float(total), float(script), int(rows)))
for page in sys.argv[2:]:
    times = runs.get(page, [])
    if not times:
        print(f"{page:8} no run finished")
        continue
    script = statistics.median(t[1] for t in times)
    total = statistics.median(t[0] for t in times)
    print(f"{page:8} script median {script:8.1f} ms, navigation to table filled median {total:8.1f} ms, "
          f"{times[0][2]} rows; script runs: {' '.join(f'{t[1]:.1f}' for t in times)}")
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
