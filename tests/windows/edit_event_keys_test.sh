#!/bin/sh
# ordalen-host.exe edit-event as a person uses it: the real host program under
# Wine on a virtual X server, keys typed into its window with xdotool, the
# record it prints compared with what the keys should give.
# usage: edit_event_keys_test.sh WORK WINE_RUN HOST_EXE
# The script starts its own X server and runs itself again inside it.
set -u
. "$(dirname "$0")/xkeys-lib.sh"
if [ "${ORDALEN_KEYS_INSIDE_X:-}" != 1 ]; then
    rm -rf "$1"
    mkdir -p "$1"
    ORDALEN_KEYS_INSIDE_X=1 exec xvfb-run -a -n "$(xvfb_server_number)" -s "-screen 0 1024x768x24" sh "$0" "$@"
fi
work=$1; wine_run=$2; host=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Wine sees the Unix file system as drive Z:.
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }

wine_without_window_manager "$wine_run"

cat >"$work/site.xml" <<XML
<site name="Test"><page name="About" url="./about.html"/><folder name="News"><page name="Program" url="./news/program.html"/></folder></site>
XML
site=$(winpath "$work/site.xml")

# edit_event NAME KEYS... -- ARGS...: runs the command with ARGS, types each
# KEYS word into the editor (a word starting with "type:" is typed as text,
# "~" standing for a blank; "wait:N" waits N seconds; any other word is an
# xdotool key name, sent to the window that has the focus), and leaves the exit code in $code and
# the output in $work/NAME.out.
edit_event() {
    name=$1; shift
    keys=""
    while [ "$1" != "--" ]; do keys="$keys $1"; shift; done
    shift
    "$wine_run" "$host" edit-event "$@" >"$work/$name.out" 2>"$work/$name.err" &
    pid=$!
    if ! wid=$(wait_for_window Event); then
        fail "$name: no window captioned Event appeared"
        kill $pid 2>/dev/null
        wait $pid
        code=-1
        return
    fi
    sleep 0.5
    xdotool windowfocus --sync "$wid" 2>/dev/null
    for k in $keys; do
        case $k in
        type:*) xdotool type --delay 30 "$(printf "%s" "${k#type:}" | tr "~" " ")" ;;
        wait:*) sleep "${k#wait:}" ;;
        *) xdotool key "$k" ;;
        esac
        sleep 0.2
    done
    if ! wait_for_exit $pid 20; then
        fail "$name: the editor is still open after the keys"
        xdotool key --window "$wid" Escape 2>/dev/null
        sleep 1
        kill $pid 2>/dev/null
    fi
    wait $pid
    code=$?
}

# expect NAME CODE OUTPUT: the exit code and the whole output (empty: nothing printed).
expect() {
    [ "$code" = "$2" ] || fail "$1: exit code $code, expected $2 ($(cat "$work/$1.err"))"
    if [ -n "$3" ]; then
        printf "%s\n" "$3" >"$work/$1.want"
    else
        : >"$work/$1.want"
    fi
    tr -d "\r" <"$work/$1.out" | cmp -s - "$work/$1.want" ||
        fail "$1: printed \"$(tr -d "\r" <"$work/$1.out")\", expected \"$3\""
}

record="Summer party|2026-07-01|19:30|2026-07-02|23:00|#336699|https://example.org/summer"
edit_event enter-keeps-an-external-link Return -- --site "$site" "$record"
expect enter-keeps-an-external-link 0 "$record"

record="Concert|2026-08-15|20:00||22:00|#c0ffee|./about.html"
edit_event enter-keeps-a-project-page Return -- --site "$site" "$record"
expect enter-keeps-a-project-page 0 "$record"

edit_event escape-prints-nothing type:Changed Escape -- --site "$site" "Party|||||#C0C0C0|"
expect escape-prints-nothing 1 ""

# The focus starts in the start date; Tab goes on to the start and end time, then the title.
edit_event tab-order-of-a-new-event type:2026-06-01 Tab type:18:00 Tab type:21:00 Tab type:Open~air Return --
expect tab-order-of-a-new-event 0 "Open air|2026-06-01|18:00||21:00|#C0C0C0|"

# OK and Cancel end the Tab order: eight Tabs from the start date pass the
# link's boxes (page mode: the page box and "Select...") and the target, and
# reach OK; Shift+Tab from the start date goes back round to Cancel.
edit_event tab-ends-on-ok type:2026-06-01 Tab Tab Tab Tab Tab Tab Tab Tab space --
expect tab-ends-on-ok 0 "|2026-06-01||||#C0C0C0|"
edit_event shift-tab-reaches-cancel type:2026-06-01 shift+Tab space --
expect shift-tab-reaches-cancel 1 ""

# Alt+S is "Select...": the page selection dialog opens over the editor, Down
# moves from "Web Site" to the first page and Enter chooses it; Enter in the
# editor then accepts the page's address.
edit_event mnemonic-selects-a-page alt+s wait:1.5 Down Return wait:0.5 Return -- --site "$site"
expect mnemonic-selects-a-page 0 "|||||#C0C0C0|./about.html"

# The URL box remembers an address accepted with OK from one run to the next:
# four Tabs reach "Link to:" (start time, end time, title, then the link),
# Up chooses "External web address" and puts the focus in the URL box
# holding "http://"; in the next run Down there takes the remembered address
# from the list.
"$wine_run" reg delete 'HKCU\Software\Ordalen\ordalen-host\URL_History' /f >/dev/null 2>&1
tabs="Tab Tab Tab Tab"
edit_event history-remembers $tabs Up End type:example.org/a Return --
expect history-remembers 0 "|||||#C0C0C0|http://example.org/a"
edit_event history-offers $tabs Up Down Return --
expect history-offers 0 "|||||#C0C0C0|http://example.org/a"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
