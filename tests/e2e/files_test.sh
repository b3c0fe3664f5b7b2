#!/bin/sh
# The tools' files. A write that fails part-way (here: past a file size limit) leaves the old
# file as it was and no temporary file beside it. Files that are no regular files (a FIFO, a
# device, a folder) or do not fit in memory are refused at once instead of blocking the host.
. ./lib.sh
: "${ORDALEN_BLOCK:?path of ordalen-block}"

# only_files FOLDER NAME...: the folder holds exactly these entries, no temporary file
only_files() {
    folder=$1; shift
    got=$(ls -A "$folder" | sort | tr '\n' ' ')
    want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
    [ "$got" = "$want" ] || fail "$folder holds '$got', expected '$want'"
}

# expect_no_events PAGE WHAT: the page's events array is empty
expect_no_events() {
    tr -d '\r\n' <"$1" | grep -qF '   var events = [   ];' || fail "$2: the events array of $1 is not empty"
}

# limited BLOCKS COMMAND...: the command with files limited to BLOCKS of 512 bytes, started with
# SIGXFSZ at its default, which ends a program writing past the limit unless the program itself
# ignores it (the tools do, and fail with an error instead). The shell cannot reset a signal it
# found ignored; perl can.
limited() {
    blocks=$1; shift
    (ulimit -f "$blocks"; exec perl -e '$SIG{XFSZ} = "DEFAULT"; exec { $ARGV[0] } @ARGV or die "$ARGV[0]: $!\n"' "$@")
}

# The limit as the tools meet it: a program that leaves SIGXFSZ alone is ended by it.
expect_exit 153 "a plain write past the size limit" limited 2 sh -c 'head -c 4096 /dev/zero >"$1"' sh "$work/plain"
rm -f "$work/plain"

# ordalen-block new and set: the block (1562 bytes) never fits in 1024.
mkdir -p "$work/blocks"
"$ORDALEN_BLOCK" new "$work/blocks/ev.blk"
cp "$work/blocks/ev.blk" "$work/old.blk"
expect_exit 1 "set past the size limit" limited 2 "$ORDALEN_BLOCK" set "$work/blocks/ev.blk" m_strFontName=X
expect_contains "$work/err.txt" "cannot write '$work/blocks/ev.blk': File too large" "set says it could not write, and why"
cmp -s "$work/blocks/ev.blk" "$work/old.blk" || fail "a failed set changed the block"
expect_exit 1 "new past the size limit" limited 2 "$ORDALEN_BLOCK" new "$work/blocks/ev.blk"
cmp -s "$work/blocks/ev.blk" "$work/old.blk" || fail "a failed new changed the block"
only_files "$work/blocks" ev.blk
expect_exit 0 "set within the limit" limited 8 "$ORDALEN_BLOCK" set "$work/blocks/ev.blk" m_strFontName=X
expect_exit 0 "show after set" "$ORDALEN_BLOCK" show "$work/blocks/ev.blk"
expect_contains "$work/out.txt" "m_strFontName=X" "a set within the limit is written"
only_files "$work/blocks" ev.blk

# A block keeps its permissions, and a link to a block stays a link to the new bytes.
chmod 640 "$work/blocks/ev.blk"
ln -s ev.blk "$work/blocks/link.blk"
expect_exit 0 "set through a link" "$ORDALEN_BLOCK" set "$work/blocks/link.blk" m_strFontName=Y
[ -L "$work/blocks/link.blk" ] || fail "the link was replaced by a file"
[ "$(stat -c %a "$work/blocks/ev.blk")" = 640 ] || fail "the block lost its permissions: $(stat -c %a "$work/blocks/ev.blk")"
expect_exit 0 "show after set through a link" "$ORDALEN_BLOCK" show "$work/blocks/ev.blk"
expect_contains "$work/out.txt" "m_strFontName=Y" "the set through a link reached the block"
rm "$work/blocks/link.blk"

# page: a page that does not fit leaves the old page and the block to be saved as they were;
# a block that does not fit leaves the old block, after the page was written whole.
mkdir -p "$work/page"
printf 'old page\n' >"$work/page/index.html"
cp "$work/old.blk" "$work/page/saved.blk"
expect_exit 1 "page past the size limit" limited 4 "$ORDALEN_HOST" page --out "$work/page" --save-block "$work/page/saved.blk"
expect_contains "$work/err.txt" "cannot write '$work/page/index.html': File too large" "page says it could not write, and why"
[ "$(cat "$work/page/index.html")" = "old page" ] || fail "a failed page changed the old page"
cmp -s "$work/page/saved.blk" "$work/old.blk" || fail "a failed page changed the block"
only_files "$work/page" index.html saved.blk
# The same when the page is to wait for the disk.
expect_exit 1 "page --sync past the size limit" limited 4 "$ORDALEN_HOST" page --sync --out "$work/page"
[ "$(cat "$work/page/index.html")" = "old page" ] || fail "a failed page --sync changed the old page"
only_files "$work/page" index.html saved.blk
cp "$work/old.blk" "$work/page/big.blk"
"$ORDALEN_BLOCK" set "$work/page/big.blk" "m_breakpointData[7]=10|$(printf '%40000s' '' | tr ' ' x)"
cp "$work/page/big.blk" "$work/big-before.blk"
expect_exit 1 "saved block past the size limit" limited 32 "$ORDALEN_HOST" page --out "$work/page" \
    --block "$work/page/big.blk" --save-block "$work/page/big.blk"
expect_contains "$work/err.txt" "cannot write '$work/page/big.blk': File too large" "page says it could not write the block, and why"
cmp -s "$work/page/big.blk" "$work/big-before.blk" || fail "a failed --save-block changed the block"
expect_contains "$work/page/index.html" "<body>" "the page was written whole before the block failed"
expect_contains "$work/page/index.html" "</html>" "the page was written whole before the block failed"
only_files "$work/page" index.html saved.blk big.blk

# After a server-side page, a plain page in the same folder warns of the index.php left there.
mkdir -p "$work/stale"
"$ORDALEN_BLOCK" new "$work/online.blk"
"$ORDALEN_BLOCK" set "$work/online.blk" m_nDataSource=2 m_strMySqlPassword=secret
expect_exit 0 "server-side page" "$ORDALEN_HOST" page --out "$work/stale" --block "$work/online.blk"
[ ! -s "$work/err.txt" ] || fail "the server-side page warned: $(cat "$work/err.txt")"
expect_exit 0 "plain page beside it" "$ORDALEN_HOST" page --out "$work/stale"
expect_contains "$work/err.txt" "warning: '$work/stale/index.php' from an earlier run is still there: a web server may \
serve it instead of index.html, and it may hold a database password" "a stale index.php is reported"
# The other way round: a server-side page beside a plain page of an earlier run, which a web
# server may serve instead.
expect_exit 0 "plain page first" "$ORDALEN_HOST" page --out "$work/stale-html"
[ ! -s "$work/err.txt" ] || fail "the plain page warned: $(cat "$work/err.txt")"
expect_exit 0 "server-side page beside it" "$ORDALEN_HOST" page --out "$work/stale-html" --block "$work/online.blk"
expect_contains "$work/err.txt" "warning: '$work/stale-html/index.html' from an earlier run is still there: a web \
server may serve it instead of index.php" "a stale index.html is reported"
[ "$(wc -l <"$work/err.txt")" = 1 ] || fail "one warning for a stale index.html: $(cat "$work/err.txt")"
expect_exit 0 "plain page in a clean folder" "$ORDALEN_HOST" page --out "$work/clean"
[ ! -s "$work/err.txt" ] || fail "a page in a clean folder warned: $(cat "$work/err.txt")"

# Inputs that are no regular files fail at once (a FIFO without a writer would block the open,
# /dev/zero would never end), as does a file larger than memory.
mkfifo "$work/fifo"
truncate -s 8T "$work/huge.blk"
for input_case in "$work/fifo|it is not a regular file but a device or a pipe" \
    "/dev/zero|it is not a regular file but a device or a pipe" "$work|it is a folder"; do
    input=${input_case%%|*}
    reason="'$input': ${input_case#*|}"
    expect_exit 1 "show $input" timeout 20 "$ORDALEN_BLOCK" show "$input"
    expect_contains "$work/err.txt" "$reason" "show $input says why"
    expect_exit 1 "page --block $input" timeout 20 "$ORDALEN_HOST" page --out "$work/x" --block "$input"
    expect_contains "$work/err.txt" "$reason" "page --block $input says why"
    expect_exit 1 "page --site $input" timeout 20 "$ORDALEN_HOST" page --out "$work/x" --site "$input"
    expect_contains "$work/err.txt" "$reason" "page --site $input says why"
    expect_exit 1 "site $input" timeout 20 "$ORDALEN_HOST" site "$input"
    expect_contains "$work/err.txt" "$reason" "site $input says why"
done
expect_exit 1 "a block larger than memory" timeout 20 "$ORDALEN_BLOCK" show "$work/huge.blk"
expect_contains "$work/err.txt" "it does not fit in memory" "a block larger than memory says why"

# A local CSV file that cannot be read (missing, a folder, larger than memory, a FIFO, a device)
# gives an empty table on a whole page, at once, and a warning naming the file and the reason.
not_regular="it is not a regular file but a device or a pipe, which could keep the page waiting for ever."
for csv_case in "$work/no-such.csv|it does not exist." "$work/blocks|it is a folder." \
    "$work/huge.blk|it is too large: its script would not fit in memory." "$work/fifo|$not_regular" \
    "/dev/zero|$not_regular"; do
    csv=${csv_case%%|*}
    reason=${csv_case#*|}
    "$ORDALEN_BLOCK" new "$work/csv.blk"
    "$ORDALEN_BLOCK" set "$work/csv.blk" m_nDataSource=0 "m_strDataFile=$csv"
    rm -rf "$work/csv"
    expect_exit 0 "page from the CSV file $csv" timeout 20 "$ORDALEN_HOST" page --out "$work/csv" --block "$work/csv.blk"
    expect_contains "$work/err.txt" \
        "ordalen-host: warning: The page's events table is empty: The CSV file \"$csv\" could not be read: $reason" \
        "the warning for $csv"
    expect_no_events "$work/csv/index.html" "no events from $csv"
    expect_contains "$work/csv/index.html" "</html>" "a whole page from $csv"
done
rm -f "$work/huge.blk"

# Memory that runs out after the file was read, while its script is written (100 MB of rows
# want more than a gigabyte of script; the address space here is 600 MB): no events either.
if [ -z "${ORDALEN_SANITIZED:-}" ]; then
    yes 'Concert;2024-05-01;9:30 PM' | head -c 100000000 >"$work/big.csv"
    "$ORDALEN_BLOCK" set "$work/csv.blk" "m_strDataFile=$work/big.csv" m_strSeparator=';'
    rm -rf "$work/csv"
    expect_exit 0 "page past the memory limit" sh -c 'ulimit -v 600000; exec "$@"' sh \
        "$ORDALEN_HOST" page --out "$work/csv" --block "$work/csv.blk"
    expect_no_events "$work/csv/index.html" "no events when memory runs out"
    expect_contains "$work/err.txt" "The CSV file \"$work/big.csv\" could not be read: memory ran out while it was read." \
        "the warning when memory runs out"
    expect_contains "$work/csv/index.html" "</html>" "a whole page when memory runs out"
    rm -f "$work/big.csv"
fi
finish
