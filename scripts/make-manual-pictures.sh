#!/bin/sh
# Draws the manual's pictures of real generated pages into resources/manual/images/,
# each written by the native host and photographed by headless Chromium at twice the
# screen's pixel density, cut to the table:
#   page.png    a new object (the three sample events)
#   events.png  an edited list: two events on one date, one with a link, one with an end time
#   preview.png the placeholder the object draws in the editor, drawn by the Windows host
#               under Wine (left as it is when there is no Windows build)
# usage: scripts/make-manual-pictures.sh [BUILD_DIR [WINDOWS_BUILD_DIR]]
#        (default build/native and build/windows)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/native}
windows=${2:-build/windows}
host="$build/bin/ordalen-host"
[ -x "$host" ] || { echo "make-manual-pictures: $host not found (build the native preset first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
block="$build/bin/ordalen-block"

# shoot NAME PAGE_DIR: photographs PAGE_DIR/index.html into images/NAME.png
shoot() {
    scripts/chromium-headless --virtual-time-budget=3000 --window-size=800,600 --force-device-scale-factor=2 \
        --screenshot="$work/shot.png" "file://$2/index.html" >/dev/null
    [ -s "$work/shot.png" ] || { echo "make-manual-pictures: Chromium wrote no screenshot" >&2; exit 1; }
    # Cut away the empty page below and beside the table, keeping a white margin.
    convert "$work/shot.png" -trim +repage -bordercolor white -border 24 -strip "resources/manual/images/$1.png"
    rm -f "$work/shot.png"
    echo "resources/manual/images/$1.png"
}

"$host" page --out "$work/page" >/dev/null
shoot page "$work/page"

"$block" new "$work/events.blk"
"$block" set "$work/events.blk" 'm_events=Open day|2024-03-16|10:00||16:00|#99CCCC|' \
    'm_events+=Spring concert|2024-03-15|7:30 PM||9:00 PM|#336699|https://example.org/concert' \
    'm_events+=Board meeting|2024-03-16|18:00' \
    'm_events+=Guided walk|2024-03-15|2:00 PM||3:30 PM|#336699|' >/dev/null
"$host" page --block "$work/events.blk" --out "$work/events" >/dev/null
shoot events "$work/events"

if [ -x "$windows/wine-run.sh" ] && [ -f "$windows/bin/ordalen-host.exe" ]; then
    "$windows/wine-run.sh" "$windows/bin/ordalen-host.exe" preview --size 320x120 \
        --out "Z:$(printf '%s' "$work/preview.bmp" | tr / '\\')" >/dev/null
    # A grey band stands for the editor's page around the object.
    convert "$work/preview.bmp" -bordercolor '#EEEEEE' -border 12 -strip resources/manual/images/preview.png
    echo "resources/manual/images/preview.png"
else
    echo "make-manual-pictures: no Windows build in $windows: preview.png left as it is" >&2
fi
