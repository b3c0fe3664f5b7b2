#!/bin/sh
# Draws the manual's pictures of real generated pages into resources/manual/images/,
# each written by the native host and photographed by headless Chromium at twice the
# screen's pixel density, cut to the table:
#   page.png    a new object (the three sample events)
#   events.png  an edited list: two events on one date, one with a link, one with an end time
#   preview.png the placeholder the object draws in the editor, drawn by the Windows host
#               under Wine (left as it is when there is no Windows build)
# and collects the dialogs' pictures that the Windows GUI tests take at 96 pixels per inch
# (run them first: ctest --test-dir build/windows -R '^(windows_sheet_tests|windows_event_tests|
# windows_dialog_tests|windows_pick_colour_96dpi)$'); a picture whose test has not run is left
# as it is:
#   general-page.png     the General page with the events list (kind "(none)", as a new object has it)
#   source-*.png         the General page's data source boxes of each other kind, cut to them
#   style-page.png, display-page.png, visitors-page.png   the Style, Display and Visitors pages
#   event-external.png, event-page.png the event editor in both link modes
#   colour-palette.png   the colour picker's open palette, cut to the picker and the palette
#   select-page.png      the page selection dialog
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

shots="$windows/tests"
# collect SHOT NAME [CONVERT_OPTION...]: the test's picture SHOT (screenshots-TEST/FILE) as
# images/NAME.png, through convert with the options given
collect() {
    if [ -s "$shots/$1" ]; then
        from="$shots/$1"; name=$2; shift 2
        convert "$from" "$@" -strip "resources/manual/images/$name.png"
        echo "resources/manual/images/$name.png"
    else
        echo "make-manual-pictures: $shots/$1 not found (its Windows test has not run): $2.png left as it is" >&2
    fi
}
sheet=screenshots-windows_sheet_tests
collect "$sheet/general-none.png" general-page
# The sheet down to the bottom of its "Data source" group, which holds the kind's boxes. The
# test's Filename box holds the test database's place in the build tree: the pictures of the
# two local kinds show a file name as an author's computer has it instead.
font=$(fc-match -f '%{file}' 'Liberation Sans')
for kind in csv-local csv-online mysql access json ical; do
    collect "$sheet/general-$kind.png" "source-$kind" -crop 614x262+0+0 +repage
done
# name_file KIND NAME: NAME written over the Filename box's text in images/source-KIND.png
name_file() {
    f="resources/manual/images/source-$1.png"
    [ -s "$shots/$sheet/general-$1.png" ] || return 0
    convert "$f" -fill white -draw 'rectangle 134,100 493,115' -fill black -font "$font" -pointsize 11 \
        +antialias -annotate +136+112 "$2" -strip "$f"
}
name_file csv-local 'C:\\Users\\Club\\Documents\\events.csv'
name_file access 'C:\\Users\\Club\\Documents\\events.mdb'
collect "$sheet/style.png" style-page
collect "$sheet/display.png" display-page
collect "$sheet/visitors.png" visitors-page
collect screenshots-windows_event_tests/event-external-mode.png event-external
collect screenshots-windows_event_tests/event-page-mode.png event-page
# The popup stands on the bare (black) screen: a black frame joins every part of the screen
# around the window and the popup, which one fill turns white, and the white is cut away.
collect screenshots-pick-colour-96dpi/pick-colour-popup.png colour-palette \
    -bordercolor black -border 1 -fill white -draw 'color 0,0 floodfill' \
    -trim +repage -bordercolor white -border 8
collect screenshots-windows_dialog_tests/select-page.png select-page
