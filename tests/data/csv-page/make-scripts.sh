#!/bin/sh
# Writes NAME.script beside each NAME.csv of this folder: the head script that the host's page
# holds for an object reading that file as its local CSV source (from "<SCRIPT" to
# "</SCRIPT>" and its line end, UTF-8, "$ID$" given as ordalen1), made with the tools of BUILD:
#   sh tests/data/csv-page/make-scripts.sh build/native
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for csv in "$here"/*.csv; do
    name=$(basename "$csv" .csv)
    "$build/bin/ordalen-block" new "$work/object.blk" >/dev/null
    "$build/bin/ordalen-block" set "$work/object.blk" m_nDataSource=0 "m_strDataFile=$csv" >/dev/null
    "$build/bin/ordalen-host" page --out "$work/page" --block "$work/object.blk" >/dev/null
    python3 - "$work/page/index.html" "$here/$name.script" <<'PY'
import sys
page = open(sys.argv[1], "rb").read()
start = page.index(b"<SCRIPT")
end = page.index(b"</SCRIPT>\r\n", start) + len(b"</SCRIPT>\r\n")
open(sys.argv[2], "wb").write(page[start:end])
PY
done
