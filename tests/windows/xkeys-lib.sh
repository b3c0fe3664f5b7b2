# What the scripts that run Windows programs under Wine on a virtual X server
# share: sourced by them, it needs xdotool and ImageMagick (and a display for
# the waits). Every wait here is bounded and says false when its time is up,
# so that the caller fails with a message naming what did not come.

# xvfb_server_number: the display number from which `xvfb-run -a -n` looks for
# a free one. Its default, 99, is the same for every run on the machine: two
# runs starting together (other tests of this build, another build's tests)
# can both choose it, the second X server then fails and every window of its
# programs fails to open. A number taken from the process id keeps concurrent
# runs apart; xvfb-run takes the next free number when one is taken after all.
xvfb_server_number() {
    echo $((100 + $$ % 10000))
}

# rerun_on_own_xvfb SCRIPT ARGS...: runs `sh SCRIPT ARGS...` again on a virtual X
# server of its own (screen ORDALEN_GUI_SCREEN, default 1024x768x24), where
# on_own_xvfb SCRIPT is true, once the prefix's last Wine session has ended
# (wait_for_earlier_wine_session); exits with the script's exit code.
# xvfb-run may give up before the script starts (its X server or xauth failing on a
# busy machine, silently: their messages go to its error file): then it is tried
# again, twice at most, and its messages are shown.
rerun_on_own_xvfb() {
    _script=$1
    shift
    wait_for_earlier_wine_session
    _marks=$(mktemp -d)
    for _try in 1 2 3; do
        ORDALEN_XVFB_STARTED="$_marks/started" ORDALEN_XVFB_SCRIPT=$_script xvfb-run -a -n "$(xvfb_server_number)" \
            -e "$_marks/xvfb-run.log" -s "-screen 0 ${ORDALEN_GUI_SCREEN:-1024x768x24}" sh "$_script" "$@"
        _status=$?
        if [ -e "$_marks/started" ]; then
            rm -rf "$_marks"
            exit "$_status"
        fi
        echo "xvfb-run ended with $_status before the script started (try $_try of 3): $(tail -n 5 "$_marks/xvfb-run.log" 2>/dev/null)" >&2
        sleep 1
    done
    rm -rf "$_marks"
    exit 1
}

# wait_for_earlier_wine_session [SECONDS]: waits up to SECONDS (60) until every
# Wine process of the test's prefix (ORDALEN_WINEPREFIX) has ended, then ends
# what is left. The prefix's lock lets a test in as soon as the test before it
# has ended, but that test's Wine session (its desktop, its services) lives on
# for a moment after the program, with the X server it showed its windows on
# gone: a program started meanwhile joins that session, and its first window
# cannot be made (ordalen-host pick-colour then says "the window could not be
# shown" and exits with 1; in 15 runs of pick-colour one right after the other,
# each on an X server of its own, 14 failed so).
wait_for_earlier_wine_session() {
    [ -n "${ORDALEN_WINEPREFIX:-}" ] || return 0
    if ! WINEPREFIX=$ORDALEN_WINEPREFIX timeout "${1:-60}" wineserver -w >/dev/null 2>&1; then
        echo "the Wine session of $ORDALEN_WINEPREFIX did not end within ${1:-60} seconds: it is ended" >&2
        end_wine_session
    fi
}

# on_own_xvfb SCRIPT: true in the run of SCRIPT that rerun_on_own_xvfb started (which
# it then tells that the script has started).
on_own_xvfb() {
    [ "${ORDALEN_XVFB_SCRIPT:-}" = "$1" ] && [ -n "${DISPLAY:-}" ] || return 1
    [ -z "${ORDALEN_XVFB_STARTED:-}" ] || : >"$ORDALEN_XVFB_STARTED"
}

# wait_for_window CAPTION [SECONDS [PID]]: prints the id of the first visible
# window captioned exactly CAPTION, looking every 0.2 seconds for up to
# SECONDS (30); false when none came, and at once when the process PID (the
# program that is to show it) has ended.
wait_for_window() {
    for _ in $(seq 1 $((${2:-30} * 5))); do
        _window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$_window" ]; then
            printf '%s\n' "$_window"
            return 0
        fi
        [ -z "${3:-}" ] || running "$3" || return 1
        sleep 0.2
    done
    return 1
}

# wait_for_focus WINDOW [SECONDS]: true once the window has the X input
# focus, looking every 0.05 seconds for up to SECONDS (10). Wine maps a new
# window first and gives it the focus after that: keys typed before then go
# to no window and are lost.
wait_for_focus() {
    for _ in $(seq 1 $((${2:-10} * 20))); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# wait_for_input_window CAPTION [SECONDS [PID]]: prints the id of the first
# visible window captioned exactly CAPTION once it has the input focus,
# waiting up to SECONDS (30) for each; false when none came (at once when the
# process PID has ended) or it never got the focus.
wait_for_input_window() {
    _window=$(wait_for_window "$1" "${2:-30}" "${3:-}") && wait_for_focus "$_window" "${2:-30}" || return 1
    printf '%s\n' "$_window"
}

# send_keys WINDOW KEY...: types keys into the program whose window WINDOW
# has the focus. Each KEY is an xdotool key name, sent to the window that has
# the focus; "type:TEXT" types TEXT ("~" stands for a blank); and the waits,
# for the keys after a window opened or closed, since the X server hands a
# key to the window that has the focus when it comes and a key that comes
# before the program has moved the focus is lost: "window:CAPTION" waits until
# the window captioned CAPTION ("~" for a blank) has the focus (a dialog
# opened, or a window has it back after one closed), "popup" until a window
# other than the last one awaited has it (a popup opened). False when a wait
# ran out, saying on standard error what did not come.
send_keys() {
    _focus=$1
    shift
    for _key in "$@"; do
        case $_key in
        type:*)
            xdotool type --delay 30 "$(printf '%s' "${_key#type:}" | tr '~' ' ')" ;;
        window:*)
            _caption=$(printf '%s' "${_key#window:}" | tr '~' ' ')
            if ! _focus=$(wait_for_input_window "$_caption" 10); then
                echo "no window captioned \"$_caption\" had the focus within 10 seconds" >&2
                return 1
            fi ;;
        popup)
            if ! _focus=$(wait_for_focus_off "$_focus" 10); then
                echo "no popup took the focus within 10 seconds" >&2
                return 1
            fi ;;
        *)
            xdotool key "$_key" ;;
        esac
    done
}

# wait_for_focus_off WINDOW [SECONDS]: prints the id of the window that has the
# X input focus once it is a window other than WINDOW (none, or the root, as
# between two windows, does not count), looking for up to SECONDS (10); false
# when WINDOW kept it.
wait_for_focus_off() {
    for _ in $(seq 1 $((${2:-10} * 20))); do
        _now=$(xdotool getwindowfocus 2>/dev/null)
        if [ -n "$_now" ] && [ "$_now" != "$1" ] && [ "$_now" != 0 ] && [ "$_now" != 1 ]; then
            printf '%s\n' "$_now"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# park_pointer WINDOW: puts the mouse pointer on the window's top left corner
# (its frame), away from where its popups open. Wine starts with the pointer in
# the middle of the screen, where the window opens, and a popup opening under
# the pointer takes the cell beneath it as its hot cell: the arrow keys would
# then start from there. (A pointer moved outside Wine's windows is not seen by
# Wine, so the window's own corner.)
park_pointer() {
    xdotool mousemove --window "$1" 2 2
}

# is_centred WINDOW: true when the window sits in the middle of the screen, within a pixel
# (an odd difference cannot be split evenly), as a dialog no window owns opens.
is_centred() {
    _geometry=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
    _x=$(printf '%s\n' "$_geometry" | sed -n 's/^X=//p'); _y=$(printf '%s\n' "$_geometry" | sed -n 's/^Y=//p')
    _w=$(printf '%s\n' "$_geometry" | sed -n 's/^WIDTH=//p'); _h=$(printf '%s\n' "$_geometry" | sed -n 's/^HEIGHT=//p')
    set -- $(xdotool getdisplaygeometry)
    _dx=$(($1 - _w - 2 * _x)); _dy=$(($2 - _h - 2 * _y))
    [ "$_dx" -ge 0 ] && [ "$_dx" -le 1 ] && [ "$_dy" -ge 0 ] && [ "$_dy" -le 1 ]
}

# running PID: true while the process PID runs; one that has ended but is not
# yet collected by its parent (as while the parent waits for a command
# substitution) has ended.
running() {
    _state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
    case $_state in
    Z* | X* | "") return 1 ;;
    esac
}

# wait_for_exit PID SECONDS: true once the process PID has ended, looking every
# 0.2 seconds for up to SECONDS; false while it still runs.
wait_for_exit() {
    for _ in $(seq 1 $(($2 * 5))); do
        running "$1" || return 0
        sleep 0.2
    done
    ! running "$1"
}

# at_exit COMMANDS: runs COMMANDS when the script ends, also when a hang-up,
# an interrupt or a termination signal ends it.
at_exit() {
    trap "$1" EXIT
    trap 'exit 1' HUP INT TERM
}

# end_process PID: ends the script's child PID unless it has ended (TERM, then
# KILL after 5 seconds) and collects it; for the exit trap and every path
# where a program did not end by itself.
end_process() {
    if running "$1"; then
        kill "$1" 2>/dev/null
        wait_for_exit "$1" 5 || kill -9 "$1" 2>/dev/null
    fi
    wait "$1" 2>/dev/null
    return 0
}

# end_wine_session: ends every Wine process left in the test's prefix
# (ORDALEN_WINEPREFIX), such as a program a stopped one started. The prefix's
# lock keeps other tests out of it meanwhile.
end_wine_session() {
    if [ -n "${ORDALEN_WINEPREFIX:-}" ]; then
        WINEPREFIX=$ORDALEN_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
    fi
}
