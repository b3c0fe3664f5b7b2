#!/bin/sh
# The style sheet in the page's head reaches the object's table in Chromium, and only it.
. ./lib.sh

"$ORDALEN_HOST" page --out "$work/page" >/dev/null
page="$work/page/index.html"
head=$(sed -n '1,/<\/head>/p' "$page")
printf '%s' "$head" | grep -qF '<style>' || fail "no style element in the head"
printf '%s' "$head" | grep -qF '#ordalen1 .table > thead > tr > th ' || fail "the sheet's rules are not in the head"

# A copy of the page with a second table outside the object and a script that
# writes the computed styles into the document, where --dump-dom shows them.
sed 's#</body>#<table class="table table-bordered" id="outside"><thead><tr><th>Other</th></tr></thead></table>\
<script>\
function css(sel, prop) { return getComputedStyle(document.querySelector(sel)).getPropertyValue(prop); }\
const facts = {\
  root_size: css("\#ordalen1", "font-size"),\
  th_bottom: css("\#ordalen1 th", "border-bottom-width") + " " + css("\#ordalen1 th", "border-bottom-color"),\
  th_left: css("\#ordalen1 th", "border-left-width") + " " + css("\#ordalen1 th", "border-left-color"),\
  th_padding: css("\#ordalen1 th", "padding-top"),\
  table_bg: css("\#ordalen1 table", "background-color"),\
  outside_th: css("\#outside th", "border-bottom-width") + " " + css("\#outside th", "padding-top"),\
};\
const pre = document.createElement("pre"); pre.id = "facts";\
pre.textContent = Object.entries(facts).map(([k, v]) => k + "=" + v).join("\\n");\
document.body.appendChild(pre);\
</script>\
</body>#' "$page" >"$work/page/probe.html"
dump_dom "$work/page/probe.html" "$work/dom.html"
expect_contains "$work/dom.html" "root_size=13px" "base font size of 10 points"
expect_contains "$work/dom.html" "th_bottom=2px rgb(221, 221, 221)" "header row's bottom border"
expect_contains "$work/dom.html" "th_left=1px rgb(221, 221, 221)" "header cells' side borders"
expect_contains "$work/dom.html" "th_padding=8px" "cell padding"
expect_contains "$work/dom.html" "table_bg=rgb(255, 255, 255)" "table background"
expect_contains "$work/dom.html" "outside_th=0px 1px" "a table outside the object keeps the browser's own style"
finish
