#!/bin/sh
# Runs a libFuzzer target for a bounded time.
# usage: run-fuzzer.sh TARGET WORKDIR SEEDDIR SECONDS
# New inputs are kept in WORKDIR/corpus; a crash leaves its input in WORKDIR/artifacts.
set -eu
target=$1; work=$2; seeds=$3; seconds=$4
mkdir -p "$work/corpus" "$work/artifacts"
exec "$target" -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
