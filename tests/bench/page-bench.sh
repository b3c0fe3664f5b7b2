#!/bin/sh
# Page generation benchmark: ordalen-host page for an object reading a local 8-bit CSV file
# of N events (about 100 bytes each), side by side with Miller converting the same file to
# JSON in the same run; then the host's peak memory. Prints the medians, the host's speed in
# MB/s of input, how many times faster than Miller it ran, and its peak resident memory as a
# multiple of the input (the UTF-16 script alone is about twice the page's size). The same page
# written with --sync (waiting until it is on the disk) runs beside them, and where /dev/shm is
# there, the page written into memory; then the time the disk alone takes to write and flush the
# page's bytes, and the time fresh memory for the script takes to be touched once: the parts of
# the host's time it cannot do without.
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
# The same page written into memory (a tmpfs folder, where the flush before the rename costs
# nothing) shows what the computing takes apart from the disk.
shm=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    shm=$(mktemp -d /dev/shm/ordalen-page-bench.XXXXXX)
    trap 'rm -rf "$work" "$shm"' EXIT
fi
set -- -n ordalen-host "$build/bin/ordalen-host page --out $work/page --block $work/events.blk" \
    -n ordalen-host-sync "$build/bin/ordalen-host page --sync --out $work/page --block $work/events.blk" \
    -n miller "mlr --icsv --ifs ';' --implicit-csv-header --ojson cat $work/events.csv > $work/events.json"
[ -z "$shm" ] || set -- "$@" -n ordalen-host-memory "$build/bin/ordalen-host page --out $shm --block $work/events.blk"
hyperfine --warmup 1 --runs "$runs" --export-json "$work/times.json" "$@"
page=$(wc -c <"$work/page/index.html")
# The disk's share: the page's bytes copied into the same folder and flushed, as the host does.
disk=$(python3 - "$work/page/index.html" "$work/copy.html" "$runs" <<'PY'
import os, statistics, sys, time
data = open(sys.argv[1], "rb").read()
times = []
for _ in range(int(sys.argv[3])):
    start = time.monotonic()
    with open(sys.argv[2], "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    times.append(time.monotonic() - start)
    os.remove(sys.argv[2])
print(f"{statistics.median(times):.3f}")
PY
)
/usr/bin/time -v "$build/bin/ordalen-host" page --out "$work/page" --block "$work/events.blk" 2>"$work/time.txt" >/dev/null
rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
# The memory's share: fresh pages for a buffer the size of the UTF-16 script (about twice the
# page), touched once with the same large-page hint the module gives, as the script fills them.
fresh=$(python3 - "$((2 * page))" "$runs" <<'PY'
import mmap, statistics, sys, time
n = int(sys.argv[1])
times = []
for _ in range(int(sys.argv[2])):
    start = time.monotonic()
    m = mmap.mmap(-1, n)
    if hasattr(mmap, "MADV_HUGEPAGE"):
        m.madvise(mmap.MADV_HUGEPAGE)
    for i in range(0, n, 4096):
        m[i] = 1
    times.append(time.monotonic() - start)
    m.close()
print(f"{statistics.median(times):.3f}")
PY
)
python3 - "$work/times.json" "$input" "$page" "$rss" "$disk" "$fresh" <<'PY'
import json, sys
times = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
nInput, nPage, nRssKb, disk = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
fresh = float(sys.argv[6])
host, miller = times["ordalen-host"]["median"], times["miller"]["median"]
print(f"page: {nPage} bytes")
print(f"ordalen-host median {host:.3f} s = {nInput / host / 1e6:.0f} MB/s; miller median {miller:.3f} s; "
      f"ordalen-host {miller / host:.1f}x faster")
sync = times["ordalen-host-sync"]["median"]
print(f"ordalen-host --sync median {sync:.3f} s = {nInput / sync / 1e6:.0f} MB/s ({miller / sync:.1f}x miller)")
if "ordalen-host-memory" in times:
    memory = times["ordalen-host-memory"]["median"]
    print(f"ordalen-host writing into memory median {memory:.3f} s = {nInput / memory / 1e6:.0f} MB/s "
          f"({miller / memory:.1f}x miller)")
print(f"the disk alone: the page's bytes written and flushed in the same folder, median {disk:.3f} s")
print(f"fresh memory alone: {2 * nPage} bytes of new pages touched once, median {fresh:.3f} s")
print(f"peak RSS {nRssKb} KiB = {nRssKb * 1024 / nInput:.2f}x the input "
      f"(the UTF-16 script alone is about {2 * nPage / nInput:.2f}x)")
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
