# What the scripts that run Windows programs under Wine on a virtual X server
# share: sourced by them, it needs xdotool (and a display for the waits).

# xvfb_server_number: the display number from which `xvfb-run -a -n` looks for
# a free one. Its default, 99, is the same for every run on the machine: two
# runs starting together (another build's tests) can both choose it, the
# second X server then fails and every window of its programs fails to open.
# A number taken from the process id keeps concurrent runs apart.
xvfb_server_number() {
    echo $((100 + $$ % 10000))
}

# wine_without_window_manager WINE_RUN: the virtual display has no window
# manager, so Wine draws the window frames itself, gives an activated window
# the focus and does not wait for a manager to withdraw a closed window.
wine_without_window_manager() {
    for v in Decorated Managed; do
        "$1" reg add 'HKCU\Software\Wine\X11 Driver' /v $v /d N /f >/dev/null 2>&1
    done
}

# wait_for_window CAPTION: prints the id of the first visible window captioned
# exactly CAPTION, looking every 0.2 seconds for up to 30; false when none came.
wait_for_window() {
    for _ in $(seq 1 150); do
        _window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$_window" ]; then
            printf '%s\n' "$_window"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# wait_for_exit PID SECONDS: true once the process PID has ended, looking every
# 0.2 seconds for up to SECONDS; false while it still runs.
wait_for_exit() {
    for _ in $(seq 1 $(($2 * 5))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    ! kill -0 "$1" 2>/dev/null
}
