#!/bin/sh
# The installer under Wine, in the packaging tests' own prefix: installs every file into
# Program Files with the packaged bytes, the registry value naming the folder, the manual's
# shortcut and one installed-programs entry with the product's icon and addresses; the
# installed tools report the package's version; a rebuild of the same version installed over
# it repairs it and keeps the one entry; a package of a higher version replaces it, and the
# lower one is then refused; uninstalling removes everything (files, registry values,
# shortcut, entry, the cached icon) and nothing ever lands in the home folder.
# Runs on the packages that package_test.sh left in ORDALEN_DIST_WORK.
# usage: install_test.sh VERSION
set -eu
. "$(dirname "$0")/lib.sh"
version=$1
newer=$(next_patch "$version")
work=$ORDALEN_DIST_WORK
msi1=$work/v1/Ordalen-$version-x64.msi
rebuilt=$work/v1-rebuild/Ordalen-$version-x64.msi
msi2=$work/v2/Ordalen-$newer-x64.msi
[ -f "$msi1" ] && [ -f "$rebuilt" ] && [ -f "$msi2" ] || { echo "FAIL: the packages are missing (package_test.sh makes them)" >&2; exit 1; }
scratch=$work/install
rm -rf "$scratch"
mkdir -p "$scratch/home"
# Each package's files, from its zip (which holds the installer's bytes): the programs of two
# builds differ in their time stamps.
for package in v1 v1-rebuild v2; do
    mkdir -p "$scratch/$package"
    unzip -q "$work/$package"/Ordalen-*-x64.zip -d "$scratch/$package"
done
# Wine writes menu entries and desktop files below the home folder (when its menu integration
# is on): an empty home of the test's own shows whatever lands there.
HOME=$scratch/home
export HOME
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DESKTOP_DIR

prefix=$ORDALEN_DIST_WINEPREFIX
folder="$prefix/drive_c/Program Files/Ordalen"
# A run stopped half-way leaves an installed product behind: start from a new prefix then.
if [ -e "$folder" ]; then rm -rf "$prefix"; fi

names="LICENSE.txt Ordalen.pdf Ordalen.uqvx README.txt ordalen-block.exe ordalen-host.exe"
key='HKLM\Software\Ordalen'
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
products='HKLM\Software\Classes\Installer\Products'
installed='C:\Program Files\Ordalen\'

# entries: the installed-programs entries named Ordalen, one
# "version|publisher|help|readme|about|update|comment" line each.
entries() {
    win reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | awk '
        function value(name) { sub("^ *" name " +REG_SZ +", ""); return $0 }
        function flush() { if (n == "Ordalen") print v "|" p "|" h "|" r "|" a "|" u "|" c; n = v = p = h = r = a = u = c = "" }
        /^HKEY_/ { flush(); next }
        $1 == "DisplayName" { n = value("DisplayName") }
        $1 == "DisplayVersion" { v = $3 }
        $1 == "Publisher" { p = value("Publisher") }
        $1 == "HelpLink" { h = value("HelpLink") }
        $1 == "ReadMe" { r = value("ReadMe") }
        $1 == "URLInfoAbout" { a = value("URLInfoAbout") }
        $1 == "URLUpdateInfo" { u = value("URLUpdateInfo") }
        $1 == "Comments" { c = value("Comments") }
        END { flush() }'
}
expected_entry() {
    printf '%s|Ordalen|%sOrdalen.pdf|%sREADME.txt|https://example.org/ordalen|https://example.org/ordalen|%s' \
        "$1" "$installed" "$installed" "Events table plug-in for the web-page editor"
}
# product_icon: the file the installed product names as its icon (Windows Installer keeps it in
# its own folder), as a Unix path; empty when no product named Ordalen has one.
product_icon() {
    icon=$(win reg query "$products" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY_/ { if (n == "Ordalen") print i; n = i = ""; next }
        $1 == "ProductName" { sub(/^ *ProductName +REG_SZ +/, ""); n = $0 }
        $1 == "ProductIcon" { sub(/^ *ProductIcon +REG_SZ +/, ""); i = $0 }
        END { if (n == "Ordalen") print i }')
    [ -z "$icon" ] || printf '%s/drive_c/%s' "$prefix" "$(printf '%s' "${icon#?:\\}" | tr '\\' /)"
}
# shortcut: the manual's shortcut wherever the Start menu's programs folder is (Wine puts a
# per-machine shortcut into the user's folder).
shortcut() {
    find "$prefix/drive_c" -path '*Start Menu/Programs/Ordalen/Ordalen Manual.lnk' 2>/dev/null | head -n 1
}
# expect_installed WHAT VERSION PACKAGE...: the six files with the bytes of one of the packages
# (folders of $scratch) of VERSION (the README names it), the registry value, the shortcut, the
# one entry and its icon
expect_installed() {
    what=$1 expected_version=$2
    shift 2
    for f in $names; do
        if [ ! -f "$folder/$f" ]; then fail "$what: $f is not installed"; continue; fi
        found=""
        for package in "$@"; do
            if cmp -s "$folder/$f" "$scratch/$package/$f"; then found=$package; fi
        done
        [ -n "$found" ] || fail "$what: the installed $f is none of the packages' ($*)"
    done
    set -- "$what" "$expected_version"
    grep -q "Ordalen $2 for Windows x64" "$folder/README.txt" 2>/dev/null || fail "$1: README.txt is not the one of $2"
    [ "$(ls "$folder" 2>/dev/null | wc -l)" = 6 ] || fail "$1: the install folder holds: $(ls "$folder" | tr '\n' ' ')"
    value=$(win reg query "$key" /v InstallFolder 2>/dev/null | tr -d '\r' | sed -n 's/^ *InstallFolder *REG_SZ *//p')
    [ "$value" = "$installed" ] || fail "$1: the registry value InstallFolder holds '$value'"
    if [ -n "$(shortcut)" ]; then
        grep -a -q "Ordalen.pdf" "$(shortcut)" || fail "$1: the shortcut does not lead to Ordalen.pdf"
    else
        fail "$1: no Start menu shortcut to the manual"
    fi
    [ "$(entries)" = "$(expected_entry "$2")" ] || fail "$1: installed-programs entries '$(entries)'"
    icon=$(product_icon)
    if [ -z "$icon" ]; then fail "$1: the installed product names no icon"
    else cmp -s "$icon" ../../packaging/Ordalen.ico || fail "$1: the product's icon $icon is not packaging/Ordalen.ico"; fi
}

win msiexec /i "$(winpath "$msi1")" /qn || fail "msiexec /i exited with $?"
expect_installed "installed" "$version" v1
win_output "$scratch/info.txt" "${installed}ordalen-host.exe" --module "${installed}Ordalen.uqvx" info \
    || fail "the installed host failed: $(cat "$scratch/info.txt")"
grep -q "^module file version: $version\$" "$scratch/info.txt" || fail "the installed module reports: $(cat "$scratch/info.txt")"
grep -q "^product version: $version\$" "$scratch/info.txt" || fail "the installed host reports: $(cat "$scratch/info.txt")"
for tool in ordalen-host ordalen-block; do
    win_output "$scratch/version.txt" "${installed}$tool.exe" --version || fail "$tool --version failed: $(cat "$scratch/version.txt")"
    grep -q "^product version: $version" "$scratch/version.txt" || fail "the installed $tool reports: $(cat "$scratch/version.txt")"
done
grep -q "^module file version: $version" "$scratch/version.txt" && fail "the block tool names a module file version"

# A rebuild of the same version is the same product: installed over it, it repairs the
# installation (a file lost since comes back) and leaves one entry.
rm "$folder/ordalen-block.exe"
win msiexec /i "$(winpath "$rebuilt")" /qn || fail "msiexec /i of the rebuilt $version exited with $?"
expect_installed "after installing the rebuild" "$version" v1 v1-rebuild

# The higher version replaces the first: one entry, its files. The lower one is then refused
# and changes nothing.
win msiexec /i "$(winpath "$msi2")" /qn || fail "msiexec /i of $newer exited with $?"
expect_installed "after the upgrade" "$newer" v2
if win msiexec /i "$(winpath "$msi1")" /qn; then fail "installing $version over $newer was not refused"; fi
expect_installed "after the refused downgrade" "$newer" v2

icon=$(product_icon)
win msiexec /x "$(winpath "$msi2")" /qn || fail "msiexec /x exited with $?"
[ ! -e "$folder" ] || fail "uninstalling left $(ls "$folder" | tr '\n' ' ') in the install folder"
[ -z "$(shortcut)" ] || fail "uninstalling left the shortcut"
[ -z "$(find "$prefix/drive_c" -path '*Start Menu/Programs/Ordalen' 2>/dev/null)" ] || fail "uninstalling left the Start menu folder"
if win reg query "$key" >/dev/null 2>&1; then fail "uninstalling left the registry key $key"; fi
[ -z "$(entries)" ] || fail "uninstalling left installed-programs entries: '$(entries)'"
[ -z "$(product_icon)" ] || fail "uninstalling left the product's registration with its icon"
[ -n "$icon" ] && [ ! -e "$icon" ] || fail "uninstalling left the product's icon $icon"
# Nothing in the registry names the product any more, once Wine has written it out.
WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
for code in $(msi_property "$msi1" ProductCode) $(msi_property "$msi2" ProductCode) Ordalen; do
    code=${code#\{}
    left=$(grep -i -h -F -e "${code%\}}" "$prefix"/*.reg 2>/dev/null | head -n 3 || true)
    [ -z "$left" ] || fail "after uninstalling the registry still names ${code%\}}: $left"
done
[ -z "$(find "$HOME" -mindepth 1 2>/dev/null)" ] || fail "Wine wrote into the home folder: $(find "$HOME" -mindepth 1 | head -n 5 | tr '\n' ' ')"
finish
