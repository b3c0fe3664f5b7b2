#!/bin/sh
# The property sheet's Visitors page as a person reaches it, under Xvfb: ordalen-host.exe
# properties on a block file, driven by real keys (xdotool). Ctrl+Tab three times, or
# Ctrl+Shift+Tab from the first page, reaches it; options set by their mnemonics and OK write
# them into the block's extra text; the subscription takes a key only once the General page
# chose a source the web server reads; Escape, a disabled check box and an extra text that
# holds something else keep the block's bytes.
# usage: visitors_page_keys_test.sh WORKDIR WINE-LAUNCHER HOST-EXE BLOCK-EXE
# The script starts its own X server and runs itself again on it. The Wine prefix
# (ORDALEN_WINEPREFIX) was set up by its fixture (setup-gui-prefix.sh).
set -u
. "$(dirname "$0")/xkeys-lib.sh"
if ! on_own_xvfb "$0"; then
    rm -rf "$1"
    mkdir -p "$1"
    rerun_on_own_xvfb "$0" "$@"
fi
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$1 wine_run=$2 host=$3 block_tool=$4
. "$(dirname "$0")/sheet-keys-lib.sh"

# Ctrl+Tab three times reaches the Visitors page; Alt+G offers the calendar links, whose file
# link text Alt+F then reaches; Alt+V the stacking width, Alt+R the search box; Enter is OK.
cp "$data/new-object.block" "$work/links.block"
run_sheet "$work/links.block" ctrl+Tab ctrl+Tab ctrl+Tab alt+g alt+f type:My~calendar alt+v type:480 alt+r Return
[ "$(cat "$work/rc")" = 0 ] || fail "the links: exit code $(cat "$work/rc"): $(cat "$work/err.txt")"
expected="ordalen:1?calendar=1&calendartext=My%20calendar&stack=480&search=1"
[ "$(setting_of m_strExtra "$work/links.block")" = "$expected" ] ||
    fail "the links wrote the extra text \"$(setting_of m_strExtra "$work/links.block")\""

# Without a source the web server reads ("(none)" here) the subscription is disabled: Alt+S
# does nothing and OK keeps the block's bytes.
cp "$data/new-object.block" "$work/local.block"
run_sheet "$work/local.block" ctrl+shift+Tab alt+s Return
[ "$(cat "$work/rc")" = 0 ] || fail "a local source: exit code $(cat "$work/rc")"
cmp -s "$data/new-object.block" "$work/local.block" || fail "Alt+S changed a block without a server source"

# The General page's list chooses "iCalendar (online)" (the entry below "(none)"); from there
# Ctrl+Shift+Tab wraps round to the Visitors page, where the subscription now takes Alt+S and
# its link text Alt+K.
cp "$data/new-object.block" "$work/subscribe.block"
run_sheet "$work/subscribe.block" alt+d Down ctrl+shift+Tab alt+s alt+k type:Follow Return
[ "$(cat "$work/rc")" = 0 ] || fail "the subscription: exit code $(cat "$work/rc"): $(cat "$work/err.txt")"
[ "$(setting_of m_nDataSource "$work/subscribe.block")" = 6 ] ||
    fail "the data source became $(setting_of m_nDataSource "$work/subscribe.block"), expected 6"
[ "$(setting_of m_strExtra "$work/subscribe.block")" = "ordalen:1?subscribe=1&subscribetext=Follow" ] ||
    fail "the subscription wrote the extra text \"$(setting_of m_strExtra "$work/subscribe.block")\""

# Escape after a change leaves the block untouched.
cp "$work/links.block" "$work/escape.block"
touch -d "2001-01-01 00:00:00" "$work/escape.block"
run_sheet "$work/escape.block" ctrl+Prior alt+m Escape
[ "$(cat "$work/rc")" = 1 ] || fail "Escape: exit code $(cat "$work/rc"), expected 1"
cmp -s "$work/links.block" "$work/escape.block" || fail "Escape on the Visitors page changed the block"
[ "$(date -r "$work/escape.block" +%Y)" = 2001 ] || fail "Escape rewrote the block file"

# An extra text that holds something else: the options are disabled (Alt+G does nothing) and
# OK keeps the block byte for byte.
cp "$data/new-object.block" "$work/foreign.block"
"$wine_run" "$block_tool" set "$(winpath "$work/foreign.block")" "m_strExtra=calendar=0&kept by another tool" \
    >/dev/null 2>&1 || fail "the block tool did not set the foreign extra text"
cp "$work/foreign.block" "$work/foreign-before.block"
run_sheet "$work/foreign.block" ctrl+Prior alt+g Return
[ "$(cat "$work/rc")" = 0 ] || fail "a foreign extra text: exit code $(cat "$work/rc")"
cmp -s "$work/foreign-before.block" "$work/foreign.block" || fail "OK changed a block whose extra text is not ours"
[ $status = 0 ] && echo "Visitors page keys: the page keys, the links, the subscription by the kind, Escape and foreign blocks behave"
exit $status
