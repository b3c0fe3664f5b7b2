#!/bin/sh
# The zip under Wine: unpacked into a folder, the host finds the module beside itself and
# loads it, and the manual sits where the Help button looks for it (the module's path with
# ".uqvx" replaced by ".pdf").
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
win "$(winpath "$folder/ordalen-host.exe")" info >"$work/unzipped/info.txt" 2>&1 \
    || fail "the unpacked host could not load the module: $(cat "$work/unzipped/info.txt")"
grep -q "^caption: Ordalen" "$work/unzipped/info.txt" || fail "info from the unpacked host: $(cat "$work/unzipped/info.txt")"
grep -q "^module version: $version" "$work/unzipped/info.txt" || fail "the unpacked module reports: $(cat "$work/unzipped/info.txt")"
help=$(printf '%s' "$folder/Ordalen.uqvx" | sed 's/\.uqvx$/.pdf/')
[ -f "$help" ] || fail "no manual at $help, where Help opens it"
head -c 5 "$help" | grep -q '^%PDF-' || fail "$help is not a PDF"
win "$(winpath "$folder/ordalen-host.exe")" page --out "$(winpath "$work/unzipped/page")" >/dev/null 2>&1 \
    || fail "the unpacked host could not write a page"
grep -q "FIRST EVENT" "$work/unzipped/page/index.html" 2>/dev/null || fail "the unpacked host's page lacks the sample events"
finish
