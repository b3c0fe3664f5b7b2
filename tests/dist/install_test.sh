#!/bin/sh
# The installer under Wine, in the packaging tests' own prefix: installs every file into
# Program Files with the packaged bytes, the registry value naming the folder, the manual's
# shortcut and one installed-programs entry; the installed host reports the package's
# version; a package of a higher version replaces it; uninstalling removes everything.
# Runs on the packages that package_test.sh left in ORDALEN_DIST_WORK.
# usage: install_test.sh VERSION
set -eu
. "$(dirname "$0")/lib.sh"
version=$1
newer=$(next_patch "$version")
work=$ORDALEN_DIST_WORK
msi1=$work/v1/Ordalen-$version-x64.msi
msi2=$work/v2/Ordalen-$newer-x64.msi
[ -f "$msi1" ] && [ -f "$msi2" ] || { echo "FAIL: the packages are missing (package_test.sh makes them)" >&2; exit 1; }
scratch=$work/install
rm -rf "$scratch"
mkdir -p "$scratch/packaged"
unzip -q "$work/v1/Ordalen-$version-x64.zip" -d "$scratch/packaged"

prefix=$ORDALEN_DIST_WINEPREFIX
folder="$prefix/drive_c/Program Files/Ordalen"
# A run stopped half-way leaves an installed product behind: start from a new prefix then.
if [ -e "$folder" ]; then rm -rf "$prefix"; fi

names="LICENSE.txt Ordalen.pdf Ordalen.uqvx README.txt ordalen-block.exe ordalen-host.exe"
key='HKLM\Software\Ordalen'
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# entries: the installed-programs entries named Ordalen, one "version|publisher|help" line each.
entries() {
    win reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY_/ { if (name == "Ordalen") print ver "|" pub "|" help; name = ""; ver = ""; pub = ""; help = ""; next }
        $1 == "DisplayName" { sub(/^ *DisplayName +REG_SZ +/, ""); name = $0 }
        $1 == "DisplayVersion" { ver = $3 }
        $1 == "Publisher" { sub(/^ *Publisher +REG_SZ +/, ""); pub = $0 }
        $1 == "HelpLink" { sub(/^ *HelpLink +REG_SZ +/, ""); help = $0 }
        END { if (name == "Ordalen") print ver "|" pub "|" help }'
}
# shortcut: the manual's shortcut wherever the Start menu's programs folder is (Wine puts a
# per-machine shortcut into the user's folder).
shortcut() {
    find "$prefix/drive_c" -path '*Start Menu/Programs/Ordalen/Ordalen Manual.lnk' 2>/dev/null | head -n 1
}

win msiexec /i "$(winpath "$msi1")" /qn || fail "msiexec /i exited with $?"
for f in $names; do
    if [ ! -f "$folder/$f" ]; then fail "$f is not installed"; continue; fi
    cmp -s "$folder/$f" "$scratch/packaged/$f" || fail "the installed $f differs from the packaged one"
done
[ "$(ls "$folder" | wc -l)" = 6 ] || fail "the install folder holds: $(ls "$folder" | tr '\n' ' ')"
value=$(win reg query "$key" /v InstallFolder 2>/dev/null | tr -d '\r' | sed -n 's/^ *InstallFolder *REG_SZ *//p')
[ "$value" = 'C:\Program Files\Ordalen\' ] || fail "the registry value InstallFolder holds '$value'"
[ -n "$(shortcut)" ] || fail "no Start menu shortcut to the manual"
if [ -n "$(shortcut)" ]; then
    grep -a -q "Ordalen.pdf" "$(shortcut)" || fail "the shortcut does not lead to Ordalen.pdf"
fi
[ "$(entries)" = "$version|Ordalen|C:\\Program Files\\Ordalen\\Ordalen.pdf" ] \
    || fail "installed-programs entries after installing: '$(entries)'"
win 'C:\Program Files\Ordalen\ordalen-host.exe' --module 'C:\Program Files\Ordalen\Ordalen.uqvx' info \
    >"$scratch/info.txt" 2>&1 || fail "the installed host failed: $(cat "$scratch/info.txt")"
grep -q "^module version: $version" "$scratch/info.txt" || fail "the installed module reports: $(cat "$scratch/info.txt")"
grep -q "^host version: $version" "$scratch/info.txt" || fail "the installed host reports: $(cat "$scratch/info.txt")"

# The higher version replaces the first: one entry, its files.
win msiexec /i "$(winpath "$msi2")" /qn || fail "msiexec /i of $newer exited with $?"
[ "$(entries)" = "$newer|Ordalen|C:\\Program Files\\Ordalen\\Ordalen.pdf" ] \
    || fail "installed-programs entries after the upgrade: '$(entries)'"
grep -q "Ordalen $newer for Windows x64" "$folder/README.txt" 2>/dev/null || fail "the upgrade left the old README.txt"
[ "$(ls "$folder" 2>/dev/null | wc -l)" = 6 ] || fail "after the upgrade the folder holds: $(ls "$folder" | tr '\n' ' ')"
[ -n "$(shortcut)" ] || fail "the upgrade lost the shortcut"

win msiexec /x "$(winpath "$msi2")" /qn || fail "msiexec /x exited with $?"
[ ! -e "$folder" ] || fail "uninstalling left $(ls "$folder" | tr '\n' ' ') in the install folder"
[ -z "$(shortcut)" ] || fail "uninstalling left the shortcut"
[ -z "$(find "$prefix/drive_c" -path '*Start Menu/Programs/Ordalen' 2>/dev/null)" ] || fail "uninstalling left the Start menu folder"
if win reg query "$key" /v InstallFolder >/dev/null 2>&1; then fail "uninstalling left the registry value"; fi
[ -z "$(entries)" ] || fail "uninstalling left installed-programs entries: '$(entries)'"
finish
