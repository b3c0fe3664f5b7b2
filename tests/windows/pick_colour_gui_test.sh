#!/bin/sh
# ordalen-host pick-colour as a person uses it, under Xvfb: the keys reach
# the window and the popup, Escape prints the initial colour, Enter on the
# picker after choosing a cell prints that colour; a screenshot of the open
# popup is saved (SHOT_DIR/pick-colour-popup.png) and checked for the frame
# of the initial cell.
# usage: pick_colour_gui_test.sh SHOT_DIR WINE_RUN HOST_EXE
# With ORDALEN_GUI_DPI set, the Wine prefix's pixels per inch are set for the run.
set -u
shots=$1
rm -rf "$shots"
mkdir -p "$shots"
ORDALEN_XKEYS_LIB=$(cd "$(dirname "$0")" && pwd)/xkeys-lib.sh
export ORDALEN_XKEYS_LIB
. "$ORDALEN_XKEYS_LIB"
exec xvfb-run -a -n "$(xvfb_server_number)" -s "-screen 0 ${ORDALEN_GUI_SCREEN:-1024x768x24}" sh -c '
    shots=$1 wine=$2 host=$3
    . "$ORDALEN_XKEYS_LIB"
    failures=0
    fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
    wine_without_window_manager "$wine"
    if [ -n "${ORDALEN_GUI_DPI:-}" ]; then
        "$wine" reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$ORDALEN_GUI_DPI" /f >/dev/null 2>&1
    fi

    # run_host NAME KEYS_AFTER_OPENING...: starts the host, opens the popup with
    # Space on the focused picker, runs the keys, waits for the host.
    run_host() {
        name=$1; shift
        "$wine" "$host" pick-colour --initial "#FE00FE" >"$shots/$name.out" 2>"$shots/$name.err" &
        pid=$!
        if ! id=$(wait_for_window Colour); then
            fail "$name: no window captioned Colour"
            kill $pid 2>/dev/null
            return
        fi
        sleep 0.5
        xdotool key --window "$id" space
        sleep 1
        if [ "$name" = escape ]; then
            eval "$(xdotool getwindowgeometry --shell "$id")"
            dpi=${ORDALEN_GUI_DPI:-96}
            w=$((430 * dpi / 96)); h=$((330 * dpi / 96))
            import -window root -crop "${w}x${h}+$X+$Y" +repage "$shots/pick-colour-popup.png"
        fi
        for k in "$@"; do
            xdotool key "$k"
            sleep 0.3
        done
        if ! wait_for_exit $pid 10; then
            fail "$name: the host did not end"
            kill $pid 2>/dev/null
        fi
        wait $pid
    }

    # Escape closes the popup, the second Escape the window: the initial colour.
    run_host escape Escape Escape
    [ "$(tr -d "\r" <"$shots/escape.out")" = "#FE00FE" ] || fail "escape: printed \"$(cat "$shots/escape.out")\", expected #FE00FE"
    # The initial cell (Fuchsia) is framed in orange in the open popup.
    if [ -f "$shots/pick-colour-popup.png" ]; then
        framed=$(convert "$shots/pick-colour-popup.png" -fill black +opaque "#F29536" -fill white -opaque "#F29536" \
                 -format "%[fx:round(mean*w*h)]" info:)
        [ "${framed:-0}" -gt 0 ] || fail "the popup in the screenshot shows no framed initial cell"
    else
        fail "no screenshot of the popup"
    fi
    # From no hot cell: Down to the more box, Down to Black; Enter accepts it,
    # Enter again presses the default button.
    run_host choose Down Down Return Return
    [ "$(tr -d "\r" <"$shots/choose.out")" = "#000000" ] || fail "choose: printed \"$(cat "$shots/choose.out")\", expected #000000"

    if [ -n "${ORDALEN_GUI_DPI:-}" ]; then
        "$wine" reg delete "HKCU\\Control Panel\\Desktop" /v LogPixels /f >/dev/null 2>&1
    fi
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
' pick-colour "$shots" "$2" "$3"
