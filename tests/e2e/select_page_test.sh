#!/bin/sh
# ordalen-host select-page in the native build: its command line, and a clear
# refusal to show a dialog without a windowing system.
. ./lib.sh
site="$(cd ../data/site && pwd)/site.xml"

expect_exit 0 "select-page --help" "$ORDALEN_HOST" select-page --help
expect_contains "$work/out.txt" "usage: ordalen-host select-page --site FILE" "select-page help"
expect_exit 0 "top-level help" "$ORDALEN_HOST" --help
expect_contains "$work/out.txt" "select-page" "the command list names select-page"
expect_exit 2 "select-page without --site" "$ORDALEN_HOST" select-page
expect_exit 2 "select-page --initial without a value" "$ORDALEN_HOST" select-page --site "$site" --initial
expect_exit 2 "select-page with an unknown option" "$ORDALEN_HOST" select-page --site "$site" --frob
expect_exit 1 "select-page with a missing file" "$ORDALEN_HOST" select-page --site "$work/none.xml"
expect_exit 1 "select-page natively" "$ORDALEN_HOST" select-page --site "$site" --initial Home
expect_contains "$work/err.txt" "no windowing system" "the native build says why"
finish
