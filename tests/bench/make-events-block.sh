#!/bin/sh
# Writes FOLDER/events.csv, N events from make-events-csv.sh, and FOLDER/events.blk, the
# block of an object that reads that file as its local CSV data source:
#   make-events-block.sh BUILD_DIR N FOLDER
set -eu
build=$1
n=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
"$here/make-events-csv.sh" "$n" >"$work/events.csv"
"$build/bin/ordalen-block" new "$work/events.blk" >/dev/null
"$build/bin/ordalen-block" set "$work/events.blk" m_nDataSource=0 "m_strDataFile=$work/events.csv" >/dev/null
