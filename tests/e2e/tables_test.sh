#!/bin/sh
# ordalen-host tables: the table list of the General page on real Access databases.
. ./lib.sh
: "${ORDALEN_TEST_DATA:?folder of the test data}"
db="$ORDALEN_TEST_DATA/access"

expect_exit 0 "tables --help" "$ORDALEN_HOST" tables --help
expect_contains "$work/out.txt" "usage: ordalen-host tables" "tables help"

expect_exit 0 "tables of events.mdb" "$ORDALEN_HOST" tables "$db/events.mdb"
printf 'Events\nTyped\nEmpty\nMy Events\n' >"$work/want.txt"
cmp -s "$work/out.txt" "$work/want.txt" || fail "events.mdb lists user tables in catalogue order: $(cat "$work/out.txt")"

expect_exit 0 "stored table missing" "$ORDALEN_HOST" tables "$db/events.mdb" --table Calendar
expect_contains "$work/out.txt" "selected: Events" "a missing stored table selects the first"
expect_exit 0 "stored table present" "$ORDALEN_HOST" tables "$db/events.mdb" --table "my events"
expect_contains "$work/out.txt" "selected: My Events" "the stored table is selected by name"

expect_exit 0 "tables of notables.mdb" "$ORDALEN_HOST" tables "$db/notables.mdb" --table Events
[ ! -s "$work/out.txt" ] || fail "notables.mdb lists nothing: $(cat "$work/out.txt")"

expect_exit 1 "missing database" "$ORDALEN_HOST" tables "$db/missing.mdb"
expect_contains "$work/err.txt" "cannot read '$db/missing.mdb': No such file or directory" "missing database message"
expect_exit 1 "folder" "$ORDALEN_HOST" tables "$db"
expect_contains "$work/err.txt" "cannot read '$db': it is a folder" "a folder is named as one"
expect_exit 1 "not a database" "$ORDALEN_HOST" tables "$db/README.md"
expect_contains "$work/err.txt" "README.md\" could not be opened" "a file that is not a database is named"

# A ";" in the path would let the path add a DRIVER= of its own choosing: refused by name.
mkdir -p "$work/a;DRIVER=nolib.so"
cp "$db/events.mdb" "$work/a;DRIVER=nolib.so/"
expect_exit 1 "path holding a semicolon" "$ORDALEN_HOST" tables "$work/a;DRIVER=nolib.so/events.mdb"
expect_contains "$work/err.txt" "nolib.so/events.mdb\" cannot be opened: the database driver takes no file name holding" \
    "a path holding a semicolon is refused"
[ ! -s "$work/out.txt" ] || fail "a refused path lists nothing: $(cat "$work/out.txt")"

# A character that the driver manager reads as ";" (U+013B, whose low byte it keeps) would let the
# path name a library of its own, which the driver manager would load: a real one, which leaves a
# mark when it is loaded, is never loaded, and the path is refused by name. A name outside ASCII
# that means nothing else opens.
printf '#include <stdio.h>\n__attribute__((constructor)) static void mark(void) { FILE* f = fopen("%s", "w"); if (f) fclose(f); }\n' \
    "$work/loaded" >"$work/evil.c"
${CC:-cc} -shared -fPIC -o "$work/evil.so" "$work/evil.c" || fail "building the library the path names"
mkdir -p "$work/aĻDRIVER=$work"
cp "$db/events.mdb" "$work/aĻDRIVER=$work/evil.so"
expect_exit 1 "path with a character read as a semicolon" "$ORDALEN_HOST" tables "$work/aĻDRIVER=$work/evil.so"
expect_contains "$work/err.txt" "cannot be opened: the database driver manager would read the character \"Ļ\" (U+013B) in its name as \";\"" \
    "a path with a character read as a semicolon is refused by name"
[ ! -e "$work/loaded" ] || fail "the library named in the path was loaded"
mkdir -p "$work/café été"
cp "$db/events.mdb" "$work/café été/"
expect_exit 0 "path outside ASCII" "$ORDALEN_HOST" tables "$work/café été/events.mdb"
cmp -s "$work/out.txt" "$work/want.txt" || fail "a path outside ASCII lists its tables: $(cat "$work/out.txt" "$work/err.txt")"

# A FIFO would hold the driver's open for ever: refused by name, at once.
mkfifo "$work/waiting.mdb"
expect_exit 1 "a FIFO" timeout 20 "$ORDALEN_HOST" tables "$work/waiting.mdb"
expect_contains "$work/err.txt" "waiting.mdb\" cannot be opened: it is no file but a device or a pipe" "a FIFO is refused"

# A table name is the database's text: one whose name holds an escape sequence (the catalogue's
# "Typed", UTF-16, turned into ESC [ 7 m E in a copy of events.mdb) is listed escaped, and so is
# the selected line.
perl -0777 -pe 's/T\0y\0p\0e\0d\0/\e\0[\0\x{37}\0m\0E\0/' "$db/events.mdb" >"$work/hostile.mdb"
expect_exit 0 "tables of a database whose table name holds an escape" "$ORDALEN_HOST" tables "$work/hostile.mdb" --table "$(printf '\033[7m')"
printf 'Events\n\\x1B[7mE\nEmpty\nMy Events\nselected: \\x1B[7mE\n' >"$work/want.txt"
cmp -s "$work/out.txt" "$work/want.txt" || fail "a table name holding an escape is listed escaped: $(od -c "$work/out.txt" | head -3)"
expect_no_controls "$work/out.txt" "tables of hostile.mdb"

# A file name is the author's text: its escape and line break are shown escaped in the error.
expect_exit 1 "a database name holding controls" "$ORDALEN_HOST" tables "$work/$(printf 'a\033[2J\nb').mdb"
expect_escaped_error "a\x1B[2J\x0Ab.mdb': No such file or directory" "the database's name is shown escaped"

expect_exit 2 "no database" "$ORDALEN_HOST" tables
expect_exit 2 "two databases" "$ORDALEN_HOST" tables "$db/events.mdb" "$db/notables.mdb"
expect_exit 2 "--table without a value" "$ORDALEN_HOST" tables "$db/events.mdb" --table
finish
