#!/bin/sh
# ordalen-host.exe select-page over a site 20,000 folders deep, as a person uses it: the real
# host program under Wine on a virtual X server, Enter typed into its window with xdotool, the
# page it prints compared with the one preselected. The tree shows at most its depth limit of
# levels (ui/PageTree.h), deeper pages in the deepest folder shown; a tree of every level
# overflowed the system tree control's stack and the choice was lost.
# usage: select_page_deep_test.sh WORK WINE_RUN HOST_EXE
# The script starts its own X server and runs itself again on it. The Wine
# prefix (ORDALEN_WINEPREFIX) was set up by its fixture (setup-gui-prefix.sh).
set -u
. "$(dirname "$0")/xkeys-lib.sh"
if ! on_own_xvfb "$0"; then
    rm -rf "$1"
    mkdir -p "$1"
    rerun_on_own_xvfb "$0" "$@"
fi
work=$1; wine_run=$2; host=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Wine sees the Unix file system as drive Z:.
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }
pid=""
at_exit 'if [ -n "$pid" ]; then end_process "$pid"; end_wine_session; fi'

# Folder i holds page i and folder i + 1.
awk 'BEGIN {
    printf "<site name=\"Deep\">"
    for (i = 1; i <= 20000; i++) printf "<folder name=\"Folder %d\"><page name=\"Page %d\" url=\"./%d.html\"/>", i, i, i
    for (i = 1; i <= 20000; i++) printf "</folder>"
    printf "</site>\n"
}' >"$work/deep.xml"
site=$(winpath "$work/deep.xml")

# choose NAME PAGE: runs select-page preselecting PAGE, presses Enter and leaves the exit code
# in $code and the output in $work/NAME.out.
choose() {
    code=-1
    "$wine_run" "$host" select-page --site "$site" --initial "$2" >"$work/$1.out" 2>"$work/$1.err" &
    pid=$!
    if ! wid=$(wait_for_input_window "Select Page" 60 "$pid"); then
        fail "$1: no window captioned Select Page had the focus within 60 seconds (or the program ended)"
        end_process "$pid"; pid=""
        return
    fi
    send_keys "$wid" Return || fail "$1: Enter was not typed"
    if ! wait_for_exit "$pid" 60; then
        fail "$1: the dialog is still open 60 seconds after Enter"
        end_process "$pid"
    fi
    wait "$pid"
    code=$?
    pid=""
}

# expect NAME PAGE URL: exit code 0 and the chosen page printed.
expect() {
    printf 'name: %s\nurl: %s\n' "$2" "$3" >"$work/$1.want"
    [ "$code" = 0 ] || fail "$1: exit code $code, expected 0 ($(cat "$work/$1.err"))"
    tr -d "\r" <"$work/$1.out" | cmp -s - "$work/$1.want" ||
        fail "$1: printed \"$(tr -d "\r" <"$work/$1.out")\", expected \"name: $2 url: $3\""
}

choose deepest "Page 20000"
expect deepest "Page 20000" ./20000.html
choose above-the-limit "Page 12"
expect above-the-limit "Page 12" ./12.html

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
