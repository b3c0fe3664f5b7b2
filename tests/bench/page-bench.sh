#!/bin/sh
# Page generation benchmark: ordalen-host page for an object reading a local 8-bit CSV file
# of N events (about 100 bytes each), side by side with Miller converting the same file to
# JSON; then the host's peak memory.
#   tests/bench/page-bench.sh BUILD_DIR [N]
set -eu
build=${1:?build folder, e.g. build/native}
n=${2:-1000000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/make-events-block.sh" "$build" "$n" "$work"
echo "input: $(wc -c <"$work/events.csv") bytes, $n events"
hyperfine --warmup 1 --runs 5 \
    -n ordalen-host "$build/bin/ordalen-host page --out $work/page --block $work/events.blk" \
    -n miller "mlr --icsv --ifs ';' --implicit-csv-header --ojson cat $work/events.csv > $work/events.json"
echo "page: $(wc -c <"$work/page/index.html") bytes"
/usr/bin/time -v "$build/bin/ordalen-host" page --out "$work/page" --block "$work/events.blk" 2>&1 >/dev/null |
    grep -E 'Elapsed|Maximum resident'
