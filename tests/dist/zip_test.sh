#!/bin/sh
# The zip under Wine: unpacked into a folder, the host finds the module beside itself and
# loads it, and the manual sits where the Help button looks for it (the module's path with
# ".uqvx" replaced by ".pdf"). The Windows tools name a failed file operation's file and the
# system's reason (FormatMessage's text), and the property sheet without a display says that
# it could not be shown.
# usage: zip_test.sh VERSION
set -eu
. "$(dirname "$0")/lib.sh"
version=$1
work=$ORDALEN_DIST_WORK
zip=$work/v1/Ordalen-$version-x64.zip
[ -f "$zip" ] || { echo "FAIL: the zip is missing (package_test.sh makes it)" >&2; exit 1; }
folder=$work/unzipped/Plug-ins
rm -rf "$work/unzipped"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"

# From another working folder, with no --module: the host looks beside itself.
cd "$work"
win_output "$work/unzipped/info.txt" "$(winpath "$folder/ordalen-host.exe")" info \
    || fail "the unpacked host could not load the module: $(cat "$work/unzipped/info.txt")"
grep -q "^toolbar caption: Ordalen" "$work/unzipped/info.txt" || fail "info from the unpacked host: $(cat "$work/unzipped/info.txt")"
grep -q "^module file version: $version\$" "$work/unzipped/info.txt" || fail "the unpacked module reports: $(cat "$work/unzipped/info.txt")"
help=$(printf '%s' "$folder/Ordalen.uqvx" | sed 's/\.uqvx$/.pdf/')
[ -f "$help" ] || fail "no manual at $help, where Help opens it"
head -c 5 "$help" | grep -q '^%PDF-' || fail "$help is not a PDF"
win "$(winpath "$folder/ordalen-host.exe")" page --out "$(winpath "$work/unzipped/page")" >/dev/null 2>&1 \
    || fail "the unpacked host could not write a page"
grep -q "FIRST EVENT" "$work/unzipped/page/index.html" 2>/dev/null || fail "the unpacked host's page lacks the sample events"

# The reason is the system's text, whatever words this Wine gives it: more than a code.
missing="$(winpath "$work/unzipped/missing-dir")\\x.blk"
if win_output "$work/unzipped/err.txt" "$(winpath "$folder/ordalen-block.exe")" new "$missing"; then
    fail "ordalen-block wrote into a missing folder"
fi
# The tools show a backslash of a file name doubled.
said="ordalen-block: cannot write '$(printf '%s' "$missing" | sed 's/\\/\\\\/g')': "
line=$(cat "$work/unzipped/err.txt")
case $line in
"$said"*[a-z]*) reason=${line#"$said"} ;;
*) reason=""; fail "a failed write does not give the file and the reason: $line" ;;
esac
case $reason in "error "[0-9]*) fail "the reason is only a code: $line" ;; esac
win "$(winpath "$folder/ordalen-block.exe")" new "$(winpath "$work/unzipped/ev.blk")" >/dev/null 2>&1 || fail "ordalen-block new failed"
cp "$work/unzipped/ev.blk" "$work/unzipped/ev-before.blk"
if (unset DISPLAY WAYLAND_DISPLAY; win_output "$work/unzipped/err.txt" "$(winpath "$folder/ordalen-host.exe")" properties \
    --block "$(winpath "$work/unzipped/ev.blk")"); then
    fail "the property sheet ran without a display"
fi
grep -qx "ordalen-host properties: the property sheet could not be shown" "$work/unzipped/err.txt" \
    || fail "properties without a display says: $(cat "$work/unzipped/err.txt")"
cmp -s "$work/unzipped/ev.blk" "$work/unzipped/ev-before.blk" || fail "properties without a display changed the block"
finish
