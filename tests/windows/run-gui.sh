#!/bin/sh
# Runs a Windows test program under Xvfb and takes the screenshots it asks for.
# usage: run-gui.sh SHOT_DIR PROGRAM [ARGS...]
# With ORDALEN_GUI_DPI set, the Wine prefix's screen resolution is set to that
# many pixels per inch for the run and put back to the default afterwards;
# ORDALEN_GUI_SCREEN sets the virtual screen (default 1024x768x24).
# The program writes SHOT_DIR/NAME.request holding the window's geometry
# (WxH+X+Y); this script answers with SHOT_DIR/NAME.png, cut from the screen.
set -u
shots=$1
shift
rm -rf "$shots"
mkdir -p "$shots"
# Wine sees the Unix file system as drive Z:.
ORDALEN_SCREENSHOT_DIR="Z:$(printf '%s' "$shots" | tr / '\\')"
export ORDALEN_SCREENSHOT_DIR
ORDALEN_XKEYS_LIB=$(cd "$(dirname "$0")" && pwd)/xkeys-lib.sh
export ORDALEN_XKEYS_LIB
. "$ORDALEN_XKEYS_LIB"
exec xvfb-run -a -n "$(xvfb_server_number)" -s "-screen 0 ${ORDALEN_GUI_SCREEN:-1024x768x24}" sh -c '
    shots=$1; shift
    case "$1" in
    *wine-run.sh)
        . "$ORDALEN_XKEYS_LIB"
        wine_without_window_manager "$1"
        if [ -n "${ORDALEN_GUI_DPI:-}" ]; then
            "$1" reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$ORDALEN_GUI_DPI" /f >/dev/null 2>&1
        fi
        # Marlett from Debian fonts-wine in the prefix, where this Wine looks for
        # it: it draws the caption buttons, which show as the letters "0 1 r"
        # without it. (Its Tahoma would change the dialog font of every picture
        # and text measure the tests compare, so it stays out.)
        fonts=${ORDALEN_WINEPREFIX:-}/drive_c/windows/Fonts
        if [ -n "${ORDALEN_WINEPREFIX:-}" ] && [ -f /usr/share/wine/fonts/marlett.ttf ] && [ -d "$fonts" ]; then
            [ -e "$fonts/marlett.ttf" ] || cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
        fi ;;
    esac
    (
        while :; do
            for r in "$shots"/*.request; do
                [ -e "$r" ] || continue
                n=${r%.request}
                import -window root -crop "$(cat "$r")" +repage "png:$n.part" && mv "$n.part" "$n.png"
                rm -f "$r"
            done
            sleep 0.2
        done
    ) &
    watcher=$!
    "$@"
    status=$?
    kill "$watcher" 2>/dev/null
    case "$1" in
    *wine-run.sh)
        if [ -n "${ORDALEN_GUI_DPI:-}" ]; then
            "$1" reg delete "HKCU\\Control Panel\\Desktop" /v LogPixels /f >/dev/null 2>&1
        fi ;;
    esac
    exit $status
' run-gui "$shots" "$@"
