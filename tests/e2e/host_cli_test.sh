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

# Arguments and file names in messages and output are shown escaped: no escape sequence reaches
# the terminal, no line break forges a line.
esc=$(printf '\033[2J\n\342\200\256')
expect_exit 2 "unknown command holding controls" "$ORDALEN_HOST" "frob$esc"
expect_escaped_error "unknown command 'frob\x1B[2J\x0A\u202E'" "an unknown command is shown escaped"
expect_exit 2 "unknown option holding controls" "$ORDALEN_HOST" page --out "$work/x" "--frob$esc"
expect_escaped_error "unknown option '--frob\x1B[2J\x0A\u202E'" "an unknown option is shown escaped"
expect_exit 2 "id holding controls" "$ORDALEN_HOST" page --out "$work/x" --id "a$esc"
expect_escaped_error "'a\x1B[2J\x0A\u202E' is not a valid element id" "a refused id is shown escaped"
expect_exit 1 "block file holding controls" "$ORDALEN_HOST" page --out "$work/x" --block "$work/b$esc"
expect_escaped_error "cannot read '$work/b\x1B[2J\x0A\u202E'" "a block's file name is shown escaped"
expect_exit 0 "page into a folder holding controls" "$ORDALEN_HOST" page --out "$work/o$esc"
[ "$(cat "$work/out.txt")" = "$work/o\x1B[2J\x0A\u202E/index.html" ] || fail "the page's path is shown escaped: $(od -c "$work/out.txt" | head -3)"
[ -f "$work/o$esc/index.html" ] || fail "the page is written under its real name"
printf '<site><page name="a"/></site>' >"$work/site.xml"
expect_exit 1 "site --find a name holding controls" "$ORDALEN_HOST" site "$work/site.xml" --find "n$esc"
expect_contains "$work/out.txt" "not found: n\x1B[2J\x0A\u202E" "a name not found is shown escaped"
expect_no_controls "$work/out.txt" "site --find"

expect_exit 0 "info" "$ORDALEN_HOST" info
expect_contains "$work/out.txt" "toolbar caption: Ordalen" "info caption"
expect_contains "$work/out.txt" "module description (shown by the editor): Ordalen is a CSS only event viewer" "info description"
expect_contains "$work/out.txt" "interface version: 10" "info version"
finish
