#!/bin/sh
# The manual beside the module is a real PDF of the author's guide: its text, read
# back with pdftotext, holds every chapter heading in order, the version of the
# build, and the captions an author looks for; every page but the cover carries its
# number, the PDF has bookmarks of the chapters and a linked contents page, and every
# picture of the manual's source folder is in it.
# usage: manual_test.sh PDF VERSION SOURCE_DIR
set -eu
pdf=$1
version=$2
source_dir=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -s "$pdf" ] || { echo "FAIL: $pdf is missing or empty" >&2; exit 1; }
head -c 5 "$pdf" | grep -q '^%PDF-' || fail "$pdf does not start like a PDF"
text=$(mktemp)
trap 'rm -f "$text"' EXIT
pdftotext -layout "$pdf" "$text" || { echo "FAIL: pdftotext cannot read $pdf" >&2; exit 1; }
# A heading at the top of a page follows the form feed that ends the page before.
sed -i 's/\f//g' "$text"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 5 ] || fail "only ${pages:-0} pages"

# Every chapter starts a page with its heading: the first lines of the pages that
# open with a chapter number are exactly the chapter headings, in order.
firsts=$(mktemp)
n=1
while [ "$n" -le "${pages:-0}" ]; do
    pdftotext -f "$n" -l "$n" "$pdf" - | sed '/^[[:space:]]*$/d' | head -n 1 >>"$firsts"
    n=$((n + 1))
done
chapters=$(grep -E '^[0-9]+\. ' "$firsts" || true)
rm -f "$firsts"
expected="1. What the object shows
2. Placing the object and opening its properties
3. Where the events come from
4. The event editor
5. The table's columns
6. Page options
7. Styling and breakpoints
8. Troubleshooting
9. Installing and removing"
[ "$chapters" = "$expected" ] || fail "chapter headings at the page starts are
$chapters
expected
$expected"
for heading in "The table is empty" "A database error" "Breakpoints" "The Display page" "The Visitors page" \
    "CSV (local)" "CSV (online)" "MySQL (online)" "JSON (online)" "MS Access Database (local)" \
    "iCalendar (online): a calendar feed" "Every option and its default" "Recipes" "The page is empty" \
    "The PHP page shows nothing" "The feed is an hour off" "The module does not appear in the editor"; do
    grep -q -F -x -e "$heading" "$text" || fail "sub-heading '$heading' missing"
done
grep -q -F "version $version" "$text" || fail "the version $version is not on the title page"
grep -q -F "Ordalen-$version-x64.msi" "$text" || fail "the installer's name for $version is missing"
# No version placeholder left unfilled.
if grep -q -F "@ORDALEN_VERSION@" "$text"; then fail "a version placeholder was left in the text"; fi
for caption in "Data source:" "Filename:" "Separator:" "MySQL filter:" "Font size - day:" \
    "Date column width:" "Full width:" "Move Down" "Show upcoming events only" "Time zone:" \
    "Link to:" "Target:" "Select..." "More Colors..."; do
    grep -q -F -e "$caption" "$text" || fail "caption '$caption' missing"
done

# Page numbers: the last line of every page but the cover is its number; the cover has none.
n=1
while [ "$n" -le "${pages:-0}" ]; do
    last=$(pdftotext -f "$n" -l "$n" "$pdf" - | sed '/^[[:space:]]*$/d' | tail -n 1 | tr -d '[:space:]')
    if [ "$n" -eq 1 ]; then
        [ "$last" != 1 ] || fail "the cover carries a page number"
    else
        [ "$last" = "$n" ] || fail "page $n ends with '$last', not its number"
    fi
    n=$((n + 1))
done

# Bookmarks: the document outline names every chapter (Chromium writes its entries as
# plain PDF strings).
grep -a -q '/Outlines' "$pdf" || fail "the PDF has no outline (bookmarks)"
printf '%s\n' "$expected" | while IFS= read -r chapter; do
    grep -a -q -F "/Title ($chapter)" "$pdf" || echo "$chapter"
done >"$text.missing"
[ ! -s "$text.missing" ] || fail "chapters without a bookmark: $(cat "$text.missing")"
rm -f "$text.missing"

# The contents page links to every chapter: each contents entry is a link in the PDF.
entries=$(sed -n '/<nav class="contents">/,/<\/nav>/p' "$source_dir/manual.html" | grep -o 'href="#' | wc -l)
links=$(grep -a -c '/Subtype /Link' "$pdf" || true)
[ "$entries" -ge 9 ] || fail "the contents list has only $entries entries"
[ "$links" -ge "$entries" ] || fail "$links links in the PDF for $entries contents entries"

# Every picture of images/ is named by the manual and printed into it, not left out or shown
# as a missing-picture frame.
pictures=0
for picture in "$source_dir"/images/*.png; do
    pictures=$((pictures + 1))
    grep -q -F "src=\"images/$(basename "$picture")\"" "$source_dir/manual.html" ||
        fail "images/$(basename "$picture") is not in the manual"
done
images=$(pdfimages -list "$pdf" | awk 'NR > 2 && $3 == "image"' | wc -l)
[ "$images" -eq "$pictures" ] || fail "$images pictures in the PDF, $pictures in images/"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
