#!/bin/sh
# Page generation benchmark: ordalen-host page for an object reading a local 8-bit CSV file
# of N events (about 100 bytes each), side by side with Miller converting the same file to
# JSON in the same run; then the host's peak memory. Prints the medians, the host's speed in
# MB/s of input, how many times faster than Miller it ran, and its peak resident memory as a
# multiple of the input (the UTF-16 script alone is about twice the page's size).
#   tests/bench/page-bench.sh BUILD_DIR [N] [RUNS]
set -eu
build=${1:?build folder, e.g. build/native}
n=${2:-1000000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/make-events-block.sh" "$build" "$n" "$work"
input=$(wc -c <"$work/events.csv")
echo "input: $input bytes, $n events; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine --warmup 1 --runs "$runs" --export-json "$work/times.json" \
    -n ordalen-host "$build/bin/ordalen-host page --out $work/page --block $work/events.blk" \
    -n miller "mlr --icsv --ifs ';' --implicit-csv-header --ojson cat $work/events.csv > $work/events.json"
page=$(wc -c <"$work/page/index.html")
/usr/bin/time -v "$build/bin/ordalen-host" page --out "$work/page" --block "$work/events.blk" 2>"$work/time.txt" >/dev/null
rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
python3 - "$work/times.json" "$input" "$page" "$rss" <<'PY'
import json, sys
times = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
nInput, nPage, nRssKb = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
host, miller = times["ordalen-host"]["median"], times["miller"]["median"]
print(f"page: {nPage} bytes")
print(f"ordalen-host median {host:.3f} s = {nInput / host / 1e6:.0f} MB/s; miller median {miller:.3f} s; "
      f"ordalen-host {miller / host:.1f}x faster")
print(f"peak RSS {nRssKb} KiB = {nRssKb * 1024 / nInput:.2f}x the input "
      f"(the UTF-16 script alone is about {2 * nPage / nInput:.2f}x)")
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
