#!/bin/sh
# The blocks that ordalen-block.exe writes under Wine are byte for byte those of
# the native build, kept in tests/data.
# usage: block_bytes_test.sh WORKDIR WINE-LAUNCHER ORDALEN-BLOCK-EXE
set -eu
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$1; shift
rm -rf "$work"
mkdir -p "$work"
LC_ALL=C.UTF-8 sh "$data/make-blocks.sh" "$work" "$@"
status=0
for f in new-object.block edited-object.block; do
    if cmp "$data/$f" "$work/$f"; then echo "same bytes: $f"; else status=1; fi
done
exit $status
