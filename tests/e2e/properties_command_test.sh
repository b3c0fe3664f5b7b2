#!/bin/sh
# ordalen-host properties in the native build: its command line, a clear
# refusal to show a sheet without a windowing system, and a block it never touches.
. ./lib.sh
block="$work/object.block"
cp ../data/edited-object.block "$block"

expect_exit 0 "properties --help" "$ORDALEN_HOST" properties --help
expect_contains "$work/out.txt" "usage: ordalen-host properties --block FILE [--site FILE] [--breakpoint N]" "properties help"
expect_contains "$work/out.txt" "temporary file" "the help says how the block is rewritten"
expect_exit 0 "top-level help" "$ORDALEN_HOST" --help
expect_contains "$work/out.txt" "properties" "the command list names properties"
expect_exit 2 "properties without --block" "$ORDALEN_HOST" properties
expect_exit 2 "properties --block without a value" "$ORDALEN_HOST" properties --block
expect_exit 2 "properties with an unknown option" "$ORDALEN_HOST" properties --block "$block" --frob
expect_exit 2 "properties with a breakpoint that is no number" "$ORDALEN_HOST" properties --block "$block" --breakpoint 2x
expect_exit 1 "properties with a missing block" "$ORDALEN_HOST" properties --block "$work/none.block"
expect_exit 1 "properties with a missing site" "$ORDALEN_HOST" properties --block "$block" --site "$work/none.xml"
expect_exit 1 "properties natively" "$ORDALEN_HOST" properties --block "$block" --breakpoint 2
expect_contains "$work/err.txt" "no windowing system" "the native build says why"
cmp -s ../data/edited-object.block "$block" || fail "the block was changed"
finish
