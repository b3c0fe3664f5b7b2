#!/bin/sh
# What both tools tell a person: every command's help lists its exit codes and gives an example,
# --version names the product, module file and interface versions on labelled lines, info's
# labels are unambiguous, and every error of a file operation names the file and the system's
# reason.
. ./lib.sh
: "${ORDALEN_BLOCK:?path of ordalen-block}"

# commands HELPFILE: the command names the top-level help lists, one a line.
commands() {
    sed -n '/^commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p' "$1"
}

for tool in "$ORDALEN_HOST" "$ORDALEN_BLOCK"; do
    name=$(basename "$tool")
    expect_exit 0 "$name --help" "$tool" --help
    cp "$work/out.txt" "$work/top.txt"
    expect_contains "$work/top.txt" "Exit codes: " "$name's help lists its exit codes"
    expect_contains "$work/top.txt" "--version" "$name's help names --version"
    [ -n "$(commands "$work/top.txt")" ] || fail "no commands read from $name --help"
    for cmd in $(commands "$work/top.txt"); do
        expect_exit 0 "$name $cmd --help" "$tool" "$cmd" --help
        grep -q "^Exit codes: 0 " "$work/out.txt" || fail "$name $cmd --help lists no exit codes"
        grep -Eq "^Example: $name( --[a-z]+ [^ ]+)? $cmd( |\$)" "$work/out.txt" || fail "$name $cmd --help gives no example"
        [ "$(grep -c '^Example: ' "$work/out.txt")" = 1 ] || fail "$name $cmd --help gives more than one example"
    done
done

# --version: three labelled lines. The host's come from the module it loads; the block tool loads
# none and says so, and its objects' interface version is the one the module's object answers.
expect_exit 0 "ordalen-host info" "$ORDALEN_HOST" info
cp "$work/out.txt" "$work/info.txt"
expect_exit 0 "ordalen-host --version" "$ORDALEN_HOST" --version
cp "$work/out.txt" "$work/host-version.txt"
expect_exit 0 "ordalen-block --version" "$ORDALEN_BLOCK" --version
cp "$work/out.txt" "$work/block-version.txt"
[ "$(sed 's/: .*//' "$work/host-version.txt" | tr '\n' '|')" = "product version|module file version|interface version|" ] \
    || fail "ordalen-host --version printed: $(cat "$work/host-version.txt")"
[ "$(sed 's/: .*//' "$work/block-version.txt" | tr '\n' '|')" = "product version|module file version|interface version|" ] \
    || fail "ordalen-block --version printed: $(cat "$work/block-version.txt")"
product=$(sed -n 's/^product version: //p' "$work/info.txt")
interface=$(sed -n 's/^interface version: //p' "$work/info.txt")
[ -n "$product" ] && [ -n "$interface" ] || fail "info names no product or interface version: $(cat "$work/info.txt")"
grep -qx "product version: $product" "$work/host-version.txt" || fail "the host's --version and info disagree on the product version"
grep -qx "product version: $product" "$work/block-version.txt" || fail "the tools disagree on the product version"
grep -qx "interface version: $interface" "$work/host-version.txt" || fail "the host's --version and info disagree on the interface version"
grep -qx "interface version: $interface (of the objects whose blocks it makes)" "$work/block-version.txt" \
    || fail "the block tool's interface version is not the module's $interface: $(cat "$work/block-version.txt")"
grep -qx "module file version: none (a shared object has no version resource)" "$work/host-version.txt" \
    || fail "the native host names a module file version: $(cat "$work/host-version.txt")"
grep -qx "module file version: none (ordalen-block loads no module: the settings' code is built in)" "$work/block-version.txt" \
    || fail "the block tool does not say that it loads no module: $(cat "$work/block-version.txt")"
expect_exit 2 "--version with an argument" "$ORDALEN_HOST" --version info
expect_exit 2 "ordalen-block --version with an argument" "$ORDALEN_BLOCK" --version x.blk
expect_exit 1 "--version of a missing module" "$ORDALEN_HOST" --module "$work/none.uqvx" --version
expect_contains "$work/out.txt" "product version: $product" "the product version comes first, even without a module"
expect_contains "$work/err.txt" "cannot load the module: $work/none.uqvx: cannot open shared object file: No such file or directory" \
    "a missing module is named with the reason"

# info: the interface version and the editor's text are labelled as what they are.
expect_contains "$work/info.txt" "interface version: 10" "info labels the interface version"
expect_contains "$work/info.txt" "module description (shown by the editor): Ordalen is a CSS only event viewer" \
    "info labels the editor's text for the module"
if grep -Eq '^(version|description):' "$work/info.txt"; then fail "info prints an unlabelled version or description"; fi

# Errors of file operations: the file and the system's reason (strerror natively).
mkdir -p "$work/folder"
printf 'not a folder' >"$work/file"
"$ORDALEN_BLOCK" new "$work/ev.blk"
cp "$work/ev.blk" "$work/ev-before.blk"
# expect_error CODE TEXT COMMAND...: the command exits with CODE and says TEXT on standard error
expect_error() {
    want_code=$1; want_text=$2; shift 2
    expect_exit "$want_code" "$*" "$@"
    expect_contains "$work/err.txt" "$want_text" "the message of: $*"
}
expect_error 1 "ordalen-block: cannot write 'missing-dir/x.blk': No such file or directory" \
    sh -c 'cd "$0" && exec "$@"' "$work" "$ORDALEN_BLOCK" new missing-dir/x.blk
expect_error 1 "cannot read '$work/none.blk': No such file or directory" "$ORDALEN_BLOCK" show "$work/none.blk"
expect_error 1 "cannot read '$work/folder': it is a folder" "$ORDALEN_BLOCK" show "$work/folder"
expect_error 1 "cannot write '$work/folder': Is a directory" "$ORDALEN_BLOCK" new "$work/folder"
expect_error 1 "cannot read '$work/none.blk': No such file or directory" "$ORDALEN_HOST" page --out "$work/p" --block "$work/none.blk"
expect_error 1 "cannot read '$work/folder': it is a folder" "$ORDALEN_HOST" page --out "$work/p" --site "$work/folder"
expect_error 1 "cannot create the folder '$work/file': a file of that name is there" "$ORDALEN_HOST" page --out "$work/file"
expect_error 1 "cannot create the folder '$work/file/page': Not a directory" "$ORDALEN_HOST" page --out "$work/file/page"
expect_error 1 "cannot write '$work/missing-dir/saved.blk': No such file or directory" \
    "$ORDALEN_HOST" page --save-block "$work/missing-dir/saved.blk"
expect_error 1 "cannot read '$work/folder': it is a folder" "$ORDALEN_HOST" site "$work/folder"
expect_error 1 "cannot read '$work/folder': it is a folder" "$ORDALEN_HOST" tables "$work/folder"
expect_error 1 "cannot read '$work/none.mdb': No such file or directory" "$ORDALEN_HOST" tables "$work/none.mdb"
expect_error 1 "cannot read '$work/none.blk': No such file or directory" "$ORDALEN_HOST" properties --block "$work/none.blk"
expect_error 1 "cannot read '$work/folder': it is a folder" "$ORDALEN_HOST" properties --block "$work/ev.blk" --site "$work/folder"
expect_error 1 "cannot read '$work/none.xml': No such file or directory" "$ORDALEN_HOST" edit-event --site "$work/none.xml"
expect_error 1 "cannot read '$work/none.xml': No such file or directory" "$ORDALEN_HOST" select-page --site "$work/none.xml"
cmp -s "$work/ev.blk" "$work/ev-before.blk" || fail "a refused command changed a block"
finish
