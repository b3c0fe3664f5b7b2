#!/bin/sh
# Property sheet benchmark under Wine: the time from the start of the sheet over 10,000,
# 100,000 and 1,000,000 manual events to its first paint, measured in the sheet test program
# (EventListTest.DISABLED_OpenTimes) on a virtual X server in the build's GUI prefix of 96
# pixels per inch (made by the Windows build's ctest first).
#   tests/bench/sheet-open-bench.sh BUILD_DIR
set -eu
build=$(cd "${1:?build folder, e.g. build/windows}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
prefix=$build/wineprefix-gui-96dpi
[ -f "$prefix/system.reg" ] || { echo "no GUI prefix $prefix: run the Windows build's ctest first" >&2; exit 1; }
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
cd "$build/bin"
ORDALEN_WINEPREFIX=$prefix ORDALEN_GUI_SECONDS=600 sh "$here/../windows/run-gui.sh" "$shots" \
    "$build/wine-run.sh" "$build/bin/ordalen_windows_sheet_tests.exe" \
    --gtest_also_run_disabled_tests --gtest_filter=EventListTest.DISABLED_OpenTimes 2>&1 |
    sed -n 's/^open-time events=\([0-9]*\) ms=\([0-9]*\)/\1 events: the sheet painted \2 ms after its start/p'
