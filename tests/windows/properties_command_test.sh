#!/bin/sh
# ordalen-host.exe properties as a person uses it, under Xvfb: the sheet on a
# block file, driven by real keys (xdotool). Enter is OK, Escape is Cancel,
# Alt+D reaches the data source list, the Style page's colour picker is
# reached and used with Tab, Space, arrows and Enter.
# usage: properties_command_test.sh WORKDIR WINE-LAUNCHER HOST-EXE BLOCK-EXE
# The script starts its own X server and runs itself again on it. The Wine
# prefix (ORDALEN_WINEPREFIX) was set up by its fixture (setup-gui-prefix.sh).
set -u
. "$(dirname "$0")/xkeys-lib.sh"
if ! on_own_xvfb "$0"; then
    rm -rf "$1"
    mkdir -p "$1"
    rerun_on_own_xvfb "$0" "$@"
fi
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$1 wine_run=$2 host=$3 block_tool=$4
# The pointer goes to the sheet's corner before the keys, away from where the colour picker
# opens (park_pointer in xkeys-lib.sh).
before_keys=park_pointer
. "$(dirname "$0")/sheet-keys-lib.sh"

cp "$data/new-object.block" "$work/enter.block"
run_sheet "$work/enter.block" Return
[ "$(cat "$work/rc")" = 0 ] || fail "Enter: exit code $(cat "$work/rc"), expected 0: $(cat "$work/err.txt")"
cmp -s "$data/new-object.block" "$work/enter.block" || fail "Enter on an unchanged sheet changed the block"
ls "$work" | grep -q "^enter\.block\..*\.tmp$" && fail "the temporary file was left behind"

cp "$data/edited-object.block" "$work/escape.block"
touch -d "2001-01-01 00:00:00" "$work/escape.block"
run_sheet "$work/escape.block" Escape
[ "$(cat "$work/rc")" = 1 ] || fail "Escape: exit code $(cat "$work/rc"), expected 1"
cmp -s "$data/edited-object.block" "$work/escape.block" || fail "Escape changed the block"
[ "$(date -r "$work/escape.block" +%Y)" = 2001 ] || fail "Escape rewrote the block file"

# Alt+D focuses the data source list (kind "(none)" shows no box before it);
# Up chooses "JSON (online)", Enter takes it.
cp "$data/new-object.block" "$work/keys.block"
run_sheet "$work/keys.block" alt+d Up Return
[ "$(cat "$work/rc")" = 0 ] || fail "Alt+D Up Enter: exit code $(cat "$work/rc")"
"$wine_run" "$block_tool" show "$(winpath "$work/keys.block")" >"$work/show.txt" 2>&1
grep -q "^m_nDataSource=4" "$work/show.txt" || fail "Alt+D Up Enter did not choose JSON: $(grep m_nDataSource "$work/show.txt")"

# The Style page from the keyboard alone: Shift+Tab from the data source
# list reaches the tabs, Right shows "Style", three Tabs pass the font
# family and the font size to the background picker; Space opens its
# popup, Down twice goes through the more box to Black, Enter takes it and
# Enter again presses OK.
cp "$data/new-object.block" "$work/style.block"
run_sheet "$work/style.block" shift+Tab Right Tab Tab Tab space popup Down Down Return window:Ordalen Return
[ "$(cat "$work/rc")" = 0 ] || fail "Style page keys: exit code $(cat "$work/rc")"
"$wine_run" "$block_tool" show "$(winpath "$work/style.block")" >"$work/show.txt" 2>&1
grep -q "^m_crBackground=#000000" "$work/show.txt" ||
    fail "the Style page keys did not make the background black: $(grep m_cr "$work/show.txt")"
[ $status = 0 ] && echo "properties command: Enter, Escape, Alt+D and the Style page keys behave"
exit $status
