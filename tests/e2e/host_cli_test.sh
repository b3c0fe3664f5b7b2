#!/bin/sh
# The host's command line: help everywhere, clear refusals with exit code 2.
. ./lib.sh

expect_exit 0 "top-level --help" "$ORDALEN_HOST" --help
expect_contains "$work/out.txt" "commands:" "top-level help lists the commands"
for cmd in info page; do
    expect_exit 0 "$cmd --help" "$ORDALEN_HOST" "$cmd" --help
    expect_contains "$work/out.txt" "usage: ordalen-host $cmd" "$cmd help"
done
expect_exit 2 "no command" "$ORDALEN_HOST"
expect_exit 2 "unknown command" "$ORDALEN_HOST" frobnicate
expect_exit 2 "page without --out" "$ORDALEN_HOST" page
for id in '1abc' 'a b' 'a"b' '' '<x>'; do
    expect_exit 2 "id '$id' refused" "$ORDALEN_HOST" page --out "$work/bad" --id "$id"
    expect_contains "$work/err.txt" "not a valid element id" "message for id '$id'"
done
[ ! -e "$work/bad/index.html" ] || fail "a page was written for a refused id"
expect_exit 1 "missing module" "$ORDALEN_HOST" --module "$work/none.uqvx" info
expect_exit 2 "--module without a value" "$ORDALEN_HOST" --module
expect_contains "$work/err.txt" "--module needs a value" "message for --module without a value"

expect_exit 0 "info" "$ORDALEN_HOST" info
expect_contains "$work/out.txt" "caption: Ordalen" "info caption"
expect_contains "$work/out.txt" "description: Ordalen is a CSS only event viewer" "info description"
expect_contains "$work/out.txt" "version: 10" "info version"
finish
