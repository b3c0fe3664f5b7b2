#!/bin/sh
# Writes new-object.block and edited-object.block into OUTDIR with the block
# tool given as the remaining arguments (for example build/native/bin/ordalen-block,
# or the Windows build's Wine launcher followed by ordalen-block.exe).
# The edits are the assignments of edited-object.txt, one a line.
set -eu
data=$(cd "$(dirname "$0")" && pwd)
out=$1; shift
cd "$out"
"$@" new new-object.block
"$@" new edited-object.block
set -- "$@" set edited-object.block
while IFS= read -r line; do set -- "$@" "$line"; done <"$data/edited-object.txt"
"$@"
