#!/bin/sh
# ordalen-host pick-colour in the native build: its command line, and a clear
# refusal to show a window without a windowing system.
. ./lib.sh

expect_exit 0 "pick-colour --help" "$ORDALEN_HOST" pick-colour --help
expect_contains "$work/out.txt" "usage: ordalen-host pick-colour [--initial #RRGGBB]" "pick-colour help"
expect_contains "$work/out.txt" "Needs a windowing system" "the help says it needs windows"
expect_exit 0 "top-level help" "$ORDALEN_HOST" --help
expect_contains "$work/out.txt" "pick-colour" "the command list names pick-colour"
for bad in red '#12345' '#1234567' '#12345G' '123456' ''; do
    expect_exit 2 "pick-colour --initial '$bad' refused" "$ORDALEN_HOST" pick-colour --initial "$bad"
    expect_contains "$work/err.txt" "#RRGGBB" "message for '$bad'"
done
expect_exit 2 "pick-colour --initial without a value" "$ORDALEN_HOST" pick-colour --initial
expect_exit 2 "pick-colour with an unknown option" "$ORDALEN_HOST" pick-colour --frob
expect_exit 1 "pick-colour natively" "$ORDALEN_HOST" pick-colour --initial '#fe00fe'
expect_contains "$work/err.txt" "no windowing system" "the native build says why"
finish
