#!/bin/sh
# The property sheet's Display page as a person reaches it, under Xvfb: ordalen-host.exe
# properties on a block file, driven by real keys (xdotool). Ctrl+Tab, Ctrl+Shift+Tab,
# Ctrl+PageDown and Ctrl+PageUp change the page, one page a key; an option set by its
# mnemonic and OK write it into the block's extra text; Escape, an untouched page and an
# extra text that holds something else keep the block's bytes.
# usage: display_page_keys_test.sh WORKDIR WINE-LAUNCHER HOST-EXE BLOCK-EXE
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

# Ctrl+Tab twice reaches the Display page; Alt+U checks "Show upcoming events only" and
# Enter is OK.
cp "$data/new-object.block" "$work/upcoming.block"
run_sheet "$work/upcoming.block" ctrl+Tab ctrl+Tab alt+u Return
[ "$(cat "$work/rc")" = 0 ] || fail "Ctrl+Tab Ctrl+Tab Alt+U Enter: exit code $(cat "$work/rc"): $(cat "$work/err.txt")"
[ "$(setting_of m_strExtra "$work/upcoming.block")" = "ordalen:1?upcoming=1" ] ||
    fail "Alt+U and Enter wrote the extra text \"$(setting_of m_strExtra "$work/upcoming.block")\""

# Each page key moves one page, wrapping round: Ctrl+PageDown twice reaches Display, where the
# limit is typed; Ctrl+Shift+Tab and Ctrl+PageUp go back to General, Ctrl+PageUp once more
# wraps round to the last page (Visitors) and once again reaches Display, where the text for an
# empty list is typed.
cp "$data/new-object.block" "$work/pages.block"
run_sheet "$work/pages.block" ctrl+Next ctrl+Next alt+l type:12 ctrl+shift+Tab ctrl+Prior ctrl+Prior ctrl+Prior \
    alt+e type:No~events Return
[ "$(cat "$work/rc")" = 0 ] || fail "the page keys: exit code $(cat "$work/rc"): $(cat "$work/err.txt")"
[ "$(setting_of m_strExtra "$work/pages.block")" = "ordalen:1?limit=12&empty=No%20events" ] ||
    fail "the page keys wrote the extra text \"$(setting_of m_strExtra "$work/pages.block")\""

# An older block, without options: the Display page shown and left with OK writes the same bytes.
cp "$data/new-object.block" "$work/older.block"
run_sheet "$work/older.block" ctrl+Tab ctrl+Tab Return
[ "$(cat "$work/rc")" = 0 ] || fail "an older block: exit code $(cat "$work/rc")"
cmp -s "$data/new-object.block" "$work/older.block" || fail "OK on the Display page changed an older block"

# Escape after a change leaves the block untouched.
cp "$work/pages.block" "$work/escape.block"
touch -d "2001-01-01 00:00:00" "$work/escape.block"
run_sheet "$work/escape.block" ctrl+Tab ctrl+Tab alt+u Escape
[ "$(cat "$work/rc")" = 1 ] || fail "Escape: exit code $(cat "$work/rc"), expected 1"
cmp -s "$work/pages.block" "$work/escape.block" || fail "Escape on the Display page changed the block"
[ "$(date -r "$work/escape.block" +%Y)" = 2001 ] || fail "Escape rewrote the block file"

# An extra text that holds something else: the options are disabled (Alt+U does nothing) and
# OK keeps the block byte for byte.
cp "$data/new-object.block" "$work/foreign.block"
"$wine_run" "$block_tool" set "$(winpath "$work/foreign.block")" "m_strExtra=upcoming=0&kept by another tool" \
    >/dev/null 2>&1 || fail "the block tool did not set the foreign extra text"
cp "$work/foreign.block" "$work/foreign-before.block"
run_sheet "$work/foreign.block" ctrl+Tab ctrl+Tab alt+u Return
[ "$(cat "$work/rc")" = 0 ] || fail "a foreign extra text: exit code $(cat "$work/rc")"
cmp -s "$work/foreign-before.block" "$work/foreign.block" || fail "OK changed a block whose extra text is not ours"
[ $status = 0 ] && echo "Display page keys: the page keys, Alt+U and the limit, Escape, older and foreign blocks behave"
exit $status
