#!/bin/sh
# ordalen-host site: the tree an object reads from a site file, and page --site.
. ./lib.sh
site="$(cd ../data/site && pwd)/site.xml"

expect_exit 0 "site --help" "$ORDALEN_HOST" site --help
expect_contains "$work/out.txt" "usage: ordalen-host site FILE" "site help"
expect_exit 0 "top-level help" "$ORDALEN_HOST" --help
expect_contains "$work/out.txt" "site " "the command list names site"

cat >"$work/want.txt" <<'TREE'
site name="Événements"
   folder name="News"
      page name="Home" url="index.html"
      folder name="Archive"
         page name="2024" url="news/archive/2024.html"
   page name="Contact" url="contact.html" title="Write to us"
TREE

expect_exit 0 "site of a UTF-8 file" "$ORDALEN_HOST" site "$site"
cmp -s "$work/out.txt" "$work/want.txt" || fail "UTF-8 tree: $(diff "$work/want.txt" "$work/out.txt")"

for enc in UTF-16LE UTF-16BE; do
    # iconv writes no byte order mark for these names: add it first.
    case $enc in UTF-16LE) printf '\377\376' ;; *) printf '\376\377' ;; esac >"$work/$enc.xml"
    iconv -f UTF-8 -t "$enc" "$site" >>"$work/$enc.xml"
    expect_exit 0 "site of a $enc file" "$ORDALEN_HOST" site "$work/$enc.xml"
    cmp -s "$work/out.txt" "$work/want.txt" || fail "$enc tree: $(diff "$work/want.txt" "$work/out.txt")"
done

expect_exit 0 "find without regard to case" "$ORDALEN_HOST" site "$site" --find ARCHIVE
expect_contains "$work/out.txt" 'found at level 2: folder name="Archive"' "lookup result"
expect_exit 0 "find a nested page" "$ORDALEN_HOST" site "$site" --find 2024
expect_contains "$work/out.txt" 'found at level 3: page name="2024" url="news/archive/2024.html"' "nested page"
expect_exit 1 "find a missing name" "$ORDALEN_HOST" site "$site" --find nowhere
expect_contains "$work/out.txt" "not found: nowhere" "missing name"
expect_exit 1 "the root is not searched" "$ORDALEN_HOST" site "$site" --find "événements"

# Values holding an escape sequence, a newline that would forge an element's line and a C1
# control print escaped, one line per element.
printf '<site name="\033]0;owned\007\033[2J"><page name="a\n   page name=forged" url="C:\\x0A\302\233x"/></site>' \
    >"$work/controls.xml"
expect_exit 0 "site with controls in values" "$ORDALEN_HOST" site "$work/controls.xml"
printf '%s\n' 'site name="\x1B]0;owned\x07\x1B[2J"' '   page name="a\x0A   page name=forged" url="C:\\x0A\u009Bx"' \
    >"$work/want-controls.txt"
cmp -s "$work/out.txt" "$work/want-controls.txt" || fail "tree with controls: $(diff "$work/want-controls.txt" "$work/out.txt")"
if grep -q "$(printf '\033')" "$work/out.txt"; then fail "site printed an escape character"; fi

: >"$work/empty.xml"
expect_exit 0 "empty file" "$ORDALEN_HOST" site "$work/empty.xml"
expect_contains "$work/out.txt" "(empty tree)" "empty tree"

expect_exit 1 "unreadable file" "$ORDALEN_HOST" site "$work/none.xml"
expect_contains "$work/err.txt" "cannot read" "unreadable file message"
expect_exit 2 "no file" "$ORDALEN_HOST" site
expect_exit 2 "two files" "$ORDALEN_HOST" site "$site" "$site"
expect_exit 2 "--find without a value" "$ORDALEN_HOST" site "$site" --find
expect_exit 2 "unknown option" "$ORDALEN_HOST" site "$site" --frob

expect_exit 0 "page with a site" "$ORDALEN_HOST" page --out "$work/page" --site "$work/UTF-16LE.xml"
[ -s "$work/page/index.html" ] || fail "page --site wrote no page"
expect_exit 1 "page with an unreadable site" "$ORDALEN_HOST" page --out "$work/page2" --site "$work/none.xml"
expect_contains "$work/err.txt" "cannot read" "page --site message"
expect_exit 2 "page --site without a value" "$ORDALEN_HOST" page --out "$work/page3" --site
finish
