#!/bin/sh
# Object blocks on the command line: ordalen-block makes and edits them, the
# host restores objects from them, names a breakpoint and writes them back.
. ./lib.sh
: "${ORDALEN_BLOCK:?path of ordalen-block}"
blk="$work/ev.blk"

# Help everywhere, refusals with exit code 2.
expect_exit 0 "ordalen-block --help" "$ORDALEN_BLOCK" --help
expect_contains "$work/out.txt" "commands:" "top-level help"
for cmd in new show set; do
    expect_exit 0 "$cmd --help" "$ORDALEN_BLOCK" "$cmd" --help
    expect_contains "$work/out.txt" "usage: ordalen-block $cmd" "$cmd help"
done
expect_contains "$work/out.txt" "m_breakpointData" "set help lists the stored settings"
expect_exit 2 "no command" "$ORDALEN_BLOCK"
expect_exit 2 "unknown command" "$ORDALEN_BLOCK" frobnicate "$blk"
expect_exit 2 "new without FILE" "$ORDALEN_BLOCK" new
expect_exit 1 "show of a missing file" "$ORDALEN_BLOCK" show "$work/none.blk"

# A new object's block.
expect_exit 0 "new" "$ORDALEN_BLOCK" new "$blk"
[ "$(wc -c <"$blk")" -eq 1562 ] || fail "a new object's block is $(wc -c <"$blk") bytes, expected 1562"
expect_exit 0 "show" "$ORDALEN_BLOCK" show "$blk"
expect_contains "$work/out.txt" "m_nDataSource=5" "data source of a new object"
expect_contains "$work/out.txt" "m_events (3 records)" "sample records"
expect_contains "$work/out.txt" "m_breakpointData[-1]=10" "construction breakpoint entry"

# Bad names and values: message, exit code 2, the file unchanged.
cp "$blk" "$work/before.blk"
for bad in m_nDataSource=7 m_nDataSource=-1 m_nPadding=wide m_crText=#12345 m_crText=red m_bOverflowHidden=2 m_nBreakpoint=1 m_nope=1 \
           'm_events[7]=X' m_events-=3 m_breakpointData-=9 m_breakpointData+=x m_nID+=1 'no assignment'; do
    expect_exit 2 "set $bad" "$ORDALEN_BLOCK" set "$blk" m_nPadding=3 "$bad"
    expect_contains "$work/err.txt" "is unchanged" "message for $bad"
    cmp -s "$blk" "$work/before.blk" || fail "set $bad changed the file"
done

# Every kind of setting, and the list and table operations.
expect_exit 0 "set" "$ORDALEN_BLOCK" set "$blk" m_nDataSource=0 "m_strDataFile=$work/events.csv" \
    m_crBorder=#102030 m_crText=255 m_bOverflowHidden=1 m_strDateHeader=Datum \
    'm_events+=NEW|2024-05-01|10:00' m_events-=0 'm_events[0]=SECOND|2024-06-01|11:00' \
    'm_breakpointData[2]=14' 'm_breakpointData[3]=12|more' 'm_breakpointData[4]=abc'
expect_exit 0 "show after set" "$ORDALEN_BLOCK" show "$blk"
cp "$work/out.txt" "$work/shown.txt"
for line in m_nDataSource=0 "m_strDataFile=$work/events.csv" m_crBorder=#102030 m_crText=#FF0000 \
            m_bOverflowHidden=1 m_strDateHeader=Datum 'm_events (3 records)' 'm_events[0]=SECOND|2024-06-01|11:00' \
            'm_events[2]=NEW|2024-05-01|10:00' 'm_breakpointData (4 entries)' 'm_breakpointData[3]=12|more'; do
    grep -qxF -- "$line" "$work/shown.txt" || fail "show after set lacks the line '$line'"
done
# Texts show on one line each, a backslash doubled, controls escaped: a value cannot forge a
# line or reach the terminal as an escape sequence.
expect_exit 0 "set texts with controls" "$ORDALEN_BLOCK" set "$work/before.blk" \
    "m_strFontName=$(printf 'A\nm_nDataSource=1')" "m_strDateHeader=$(printf '\033[31mred\\x1B')"
expect_exit 0 "show texts with controls" "$ORDALEN_BLOCK" show "$work/before.blk"
expect_contains "$work/out.txt" 'm_strFontName=A\x0Am_nDataSource=1' "a newline in a text is shown escaped"
expect_contains "$work/out.txt" 'm_strDateHeader=\x1B[31mred\\x1B' "an escape and a backslash are shown escaped"
[ "$(grep -c '^m_nDataSource=' "$work/out.txt")" = 1 ] || fail "a text forged a line of show"
if grep -q "$(printf '\033')" "$work/out.txt"; then fail "show printed an escape character"; fi
# A lone surrogate (put into the block's UTF-16 bytes: an argument cannot carry one) shows as
# its code unit, apart from a real U+FFFD.
expect_exit 0 "set texts to mark" "$ORDALEN_BLOCK" set "$work/before.blk" m_strFontName=QZ "m_strDateHeader=$(printf '\357\277\275')"
perl -0777 -pi -e 's/Q\0Z\0/\0\xD8Z\0/' "$work/before.blk"
expect_exit 0 "show a lone surrogate" "$ORDALEN_BLOCK" show "$work/before.blk"
grep -qxF 'm_strFontName=\uD800Z' "$work/out.txt" || fail "a lone surrogate is shown as \\uD800: $(grep m_strFontName "$work/out.txt")"
grep -qxF "m_strDateHeader=$(printf '\357\277\275')" "$work/out.txt" || fail "a real U+FFFD is shown as it is"
# Names and values in the tool's messages are shown escaped too.
expect_exit 2 "set an unknown name holding controls" "$ORDALEN_BLOCK" set "$work/before.blk" "$(printf 'm_nX\033]0;t\007=1')"
expect_escaped_error "'m_nX\x1B]0;t\x07=1' is not an assignment" "an assignment is shown escaped"
expect_exit 2 "set a bad colour holding a newline" "$ORDALEN_BLOCK" set "$work/before.blk" "$(printf 'm_crText=#12\n#FFFFFF')"
expect_escaped_error "m_crText: '#12\x0A#FFFFFF' is not a colour" "a value is shown escaped"
expect_exit 1 "show of a file name holding controls" "$ORDALEN_BLOCK" show "$work/$(printf 'x\033[2J\ny').blk"
expect_escaped_error "x\x1B[2J\x0Ay.blk': No such file or directory" "a file name is shown escaped"
expect_exit 2 "an unknown command holding an escape" "$ORDALEN_BLOCK" "$(printf 'frob\033[2J')" "$blk"
expect_escaped_error "unknown command 'frob\x1B[2J'" "an unknown command is shown escaped"
expect_exit 0 "clear the lists" "$ORDALEN_BLOCK" set "$work/before.blk" m_events= m_breakpointData=
expect_exit 0 "show cleared" "$ORDALEN_BLOCK" show "$work/before.blk"
expect_contains "$work/out.txt" "m_events (0 records)" "emptied event list"
expect_contains "$work/out.txt" "m_breakpointData (0 entries)" "emptied table"

# Page options: set through the option table into m_strExtra, shown decoded after the stored
# settings, refused with exit code 2 and the file left as it was; pairs of unknown keys survive a
# set of another key, and an extra text that is not ours refuses every option and keeps its bytes.
expect_exit 0 "set --help lists the options" "$ORDALEN_BLOCK" set --help
expect_contains "$work/out.txt" "  options.limit           a whole number from 0 to 100000; default 0" "help of a number option"
expect_contains "$work/out.txt" "  options.clock           one of \"\", \"12\" or \"24\"; default \"\"" "help of a choice"
"$ORDALEN_BLOCK" new "$work/opt.blk"
expect_exit 0 "set options" "$ORDALEN_BLOCK" set "$work/opt.blk" options.upcoming=1 options.limit=5 'options.empty=No events & more'
expect_exit 0 "show options" "$ORDALEN_BLOCK" show "$work/opt.blk"
tail -3 "$work/out.txt" >"$work/opt-lines.txt"
printf 'options.upcoming=1\noptions.limit=5\noptions.empty=No events & more\n' | cmp -s - "$work/opt-lines.txt" ||
    fail "show does not end with the options set: $(cat "$work/opt-lines.txt")"
expect_contains "$work/out.txt" "m_strExtra=ordalen:1?upcoming=1&limit=5&empty=No%20events%20%26%20more" "options in the extra text"
cp "$work/opt.blk" "$work/opt-before.blk"
for bad in options.limit=100001 options.limit=-1 options.upcoming=yes options.clock=13 options.nope=1 options.limit+=1; do
    expect_exit 2 "set $bad" "$ORDALEN_BLOCK" set "$work/opt.blk" options.colour=1 "$bad"
    key=${bad%%[=+]*}
    expect_contains "$work/err.txt" "$key" "the message for $bad names the key"
    cmp -s "$work/opt.blk" "$work/opt-before.blk" || fail "set $bad changed the file"
done
expect_contains "$work/err.txt" "options.limit holds one value" "an operation other than ="
expect_exit 0 "unknown keys in the extra text" "$ORDALEN_BLOCK" set "$work/opt.blk" 'm_strExtra=ordalen:1?future=x%20y&limit=5'
expect_exit 0 "set another key" "$ORDALEN_BLOCK" set "$work/opt.blk" options.range=1
expect_exit 0 "show unknown keys" "$ORDALEN_BLOCK" show "$work/opt.blk"
expect_contains "$work/out.txt" "m_strExtra=ordalen:1?future=x%20y&limit=5&range=1" "an unknown pair kept through a set"
expect_contains "$work/out.txt" "options.future=x y" "an unknown key shown"
expect_exit 0 "a foreign extra text" "$ORDALEN_BLOCK" set "$work/opt.blk" 'm_strExtra=theirs?upcoming=0'
cp "$work/opt.blk" "$work/opt-foreign.blk"
expect_exit 2 "an option on a foreign extra text" "$ORDALEN_BLOCK" set "$work/opt.blk" options.upcoming=1
expect_contains "$work/err.txt" "m_strExtra holds a text that is not page options" "the message for a foreign extra text"
cmp -s "$work/opt.blk" "$work/opt-foreign.blk" || fail "an option changed a foreign extra text"
expect_exit 0 "show a foreign extra text" "$ORDALEN_BLOCK" show "$work/opt.blk"
if grep -q '^options\.' "$work/out.txt"; then fail "show lists options of a foreign extra text"; fi

# Damaged blocks are refused, not half loaded.
head -c 700 "$blk" >"$work/cut.blk"
expect_exit 1 "show of a cut block" "$ORDALEN_BLOCK" show "$work/cut.blk"
expect_contains "$work/err.txt" "damaged block" "message for a cut block"
expect_exit 1 "page from a cut block" "$ORDALEN_HOST" page --out "$work/cut" --block "$work/cut.blk"
cat "$blk" "$blk" >"$work/two.blk"
expect_exit 1 "bytes after the block" "$ORDALEN_BLOCK" show "$work/two.blk"

# Pages from blocks: objects in order, ids by position unless --id names them.
"$ORDALEN_BLOCK" new "$work/new.blk"
expect_exit 0 "page of two blocks" "$ORDALEN_HOST" page --out "$work/two" --block "$blk" --block "$work/new.blk"
dump_dom "$work/two/index.html" "$work/two-dom.html"
expect_contains "$work/two-dom.html" '<div id="ordalen1">' "first object's id"
expect_contains "$work/two-dom.html" '<div id="ordalen2">' "second object's id"
expect_contains "$work/two-dom.html" '<th>Datum</th>' "restored header label"
[ "$(grep -o '<div id="[a-z0-9]*">' "$work/two-dom.html" | tr -d '\n')" = '<div id="ordalen1"><div id="ordalen2">' ] ||
    fail "the objects are not in the order of --block"
expect_exit 0 "page with --id" "$ORDALEN_HOST" page --out "$work/named" --block "$work/new.blk" --block "$blk" --id first
expect_contains "$work/named/index.html" '<div id="first">' "id given with --id"
expect_contains "$work/named/index.html" '<div id="ordalen2">' "default id of the second object"
expect_exit 2 "more ids than objects" "$ORDALEN_HOST" page --out "$work/x" --id a --id b
expect_exit 2 "the same id twice" "$ORDALEN_HOST" page --out "$work/x" --block "$blk" --block "$blk" --id ordalen2
expect_exit 2 "bad breakpoint" "$ORDALEN_HOST" page --out "$work/x" --breakpoint two

# --save-block writes the object back through Serialize: unchanged bytes for an unchanged object.
expect_exit 0 "save a new object" "$ORDALEN_HOST" page --save-block "$work/saved-new.blk"
cmp -s "$work/saved-new.blk" "$work/new.blk" || fail "the host's block of a new object differs from ordalen-block's"
expect_exit 0 "save a restored object" "$ORDALEN_HOST" page --block "$blk" --save-block "$work/saved.blk"
cmp -s "$work/saved.blk" "$blk" || fail "a restored object is saved with other bytes"

# A restored object merges the stored entries into its construction entry.
cp "$blk" "$work/no-base.blk"
expect_exit 0 "remove the entry -1" "$ORDALEN_BLOCK" set "$work/no-base.blk" m_breakpointData-=-1 'm_breakpointData[2]=16'
expect_exit 0 "show without -1" "$ORDALEN_BLOCK" show "$work/no-base.blk"
if grep -qF 'm_breakpointData[-1]' "$work/out.txt"; then fail "a removed entry is still in the block"; fi
expect_exit 0 "restore and save" "$ORDALEN_HOST" page --block "$work/no-base.blk" --save-block "$work/merged.blk"
expect_exit 0 "show merged" "$ORDALEN_BLOCK" show "$work/merged.blk"
expect_contains "$work/out.txt" "m_breakpointData[-1]=10" "construction entry kept by a restored object"
expect_contains "$work/out.txt" "m_breakpointData[2]=16" "stored entry replaces"

# --breakpoint: the entry's first field becomes the font size; no entry keeps it.
for case in "2 14" "3 12" "4 0" "7 10" "-1 10"; do
    set -- $case
    expect_exit 0 "page --breakpoint $1" "$ORDALEN_HOST" page --block "$blk" --breakpoint "$1" --save-block "$work/bp.blk"
    "$ORDALEN_BLOCK" show "$work/bp.blk" >"$work/bp.txt"
    grep -qxF "m_nFontSize=$2" "$work/bp.txt" || fail "breakpoint $1: $(grep m_nFontSize "$work/bp.txt"), expected $2"
done
finish
