#!/bin/sh
# Installs the browser checks' npm packages (axe-core, puppeteer-core) from this folder's lock
# file into FOLDER/node_modules with npm ci, unless that folder already holds this lock file's.
#   install.sh FOLDER
set -eu
dir=${1:?folder to install into}
here=$(cd "$(dirname "$0")" && pwd)
if [ -d "$dir/node_modules" ] && cmp -s "$here/package-lock.json" "$dir/package-lock.json"; then
    exit 0
fi
rm -rf "$dir"
mkdir -p "$dir"
cp "$here/package.json" "$here/package-lock.json" "$dir/"
cd "$dir"
# No install scripts: puppeteer-core downloads no browser, the system's Chromium is used.
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
