#!/bin/sh
# make-dist.sh packages the Windows build: the zip and the installer hold the same six
# files, the programs in them are stripped and linked to their debug files, SHA256SUMS
# checks both, msiinfo reads the installer, a rebuild of the same version is the same
# product, and a second package of a higher version is another product with the same
# upgrade code. The packages stay in ORDALEN_DIST_WORK for the install tests.
# usage: package_test.sh VERSION OBJDUMP MAKE-DIST-COMMAND...
# ORDALEN_CMAKE names cmake, which computes the product codes expected.
set -eu
. "$(dirname "$0")/lib.sh"
version=$1
objdump=$2
shift 2
work=$ORDALEN_DIST_WORK
rm -rf "$work"
mkdir -p "$work"
newer=$(next_patch "$version")

# A stray file in the output folder is gone after packaging: the folder is replaced.
mkdir -p "$work/v1"
echo old >"$work/v1/stray.txt"
"$@" --version "$version" --out "$work/v1" >"$work/v1.log" 2>&1 || { cat "$work/v1.log" >&2; exit 1; }
"$@" --version "$newer" --out "$work/v2" >"$work/v2.log" 2>&1 || { cat "$work/v2.log" >&2; exit 1; }
"$@" --version "$version" --out "$work/v1-rebuild" >"$work/v1-rebuild.log" 2>&1 || { cat "$work/v1-rebuild.log" >&2; exit 1; }
grep -q "nothing is signed" "$work/v1.log" || fail "the unsigned build does not say that nothing is signed"
[ "$(grep -c "nothing is signed" "$work/v1.log")" = 1 ] || fail "the note on signing is not given exactly once"

base="Ordalen-$version-x64"
names="LICENSE.txt Ordalen.pdf Ordalen.uqvx README.txt ordalen-block.exe ordalen-host.exe"
programs="Ordalen.uqvx ordalen-host.exe ordalen-block.exe"
listing=$(cd "$work/v1" && find . -type f | sort | tr '\n' ' ')
[ "$listing" = "./$base.msi ./$base.zip ./SHA256SUMS ./symbols/Ordalen.uqvx.debug ./symbols/ordalen-block.exe.debug ./symbols/ordalen-host.exe.debug " ] \
    || fail "the output folder holds: $listing"

# The zip: exactly the six files, flat, so that it unpacks beside the editor's plug-ins.
[ "$(unzip -Z1 "$work/v1/$base.zip" | sort | tr '\n' ' ')" = "$names " ] \
    || fail "the zip holds: $(unzip -Z1 "$work/v1/$base.zip" | tr '\n' ' ')"
mkdir -p "$work/zip" "$work/msi"
unzip -q "$work/v1/$base.zip" -d "$work/zip"

# The installer holds the same bytes.
(cd "$work/msi" && msiextract "$work/v1/$base.msi" >/dev/null) || fail "msiextract cannot read the installer"
for f in $names; do
    extracted=$(find "$work/msi" -type f -name "$f" | head -n 1)
    if [ -z "$extracted" ]; then fail "the installer lacks $f"; continue; fi
    cmp -s "$extracted" "$work/zip/$f" || fail "$f differs between the installer and the zip"
done

# Stripped programs with a debug link naming their debug file, whose checksum matches.
for f in $programs; do
    packaged=$work/zip/$f
    built=$(wc -c <"$ORDALEN_BIN/$f")
    size=$(wc -c <"$packaged")
    [ "$size" -lt $((built / 4)) ] || fail "$f: packaged $size bytes of $built built: not stripped"
    if "$objdump" -h "$packaged" | grep -q '\.debug_'; then fail "$f: debug sections left in the package"; fi
    "$objdump" -h "$work/v1/symbols/$f.debug" | grep -q '\.debug_info' || fail "symbols/$f.debug holds no debug information"
    python3 - "$packaged" "$work/v1/symbols/$f.debug" "$objdump" <<'PY' || fail "$f: the debug link does not name symbols/$f.debug with its checksum"
import os, struct, subprocess, sys, tempfile, zlib
packaged, debug, objdump = sys.argv[1:4]
objcopy = objdump.replace("objdump", "objcopy")
with tempfile.TemporaryDirectory() as d:
    out = os.path.join(d, "link")
    subprocess.run([objcopy, "--dump-section", ".gnu_debuglink=" + out, packaged, os.path.join(d, "copy")], check=True)
    data = open(out, "rb").read()
name = data[:data.index(b"\0")].decode()
crc = struct.unpack("<I", data[-4:])[0]
want = zlib.crc32(open(debug, "rb").read()) & 0xFFFFFFFF
sys.exit(0 if name == os.path.basename(debug) and crc == want else 1)
PY
done
# A debugger finds the module's source lines through the link once the debug file sits
# beside the packaged module.
mkdir -p "$work/debug"
cp "$work/zip/Ordalen.uqvx" "$work/v1/symbols/Ordalen.uqvx.debug" "$work/debug/"
gdb -nx -batch -ex 'info functions ^CTessaroExtension::GetVersion' "$work/debug/Ordalen.uqvx" >"$work/gdb.txt" 2>&1 || true
grep -q "module/Extension.cpp" "$work/gdb.txt" || fail "gdb finds no debug information through the module's debug link: $(tail -n 3 "$work/gdb.txt")"
cmp -s "$work/zip/Ordalen.pdf" "$ORDALEN_BIN/Ordalen.pdf" || fail "the packaged manual is not the built one"
grep -q "Ordalen $version for Windows x64" "$work/zip/README.txt" || fail "README.txt does not name version $version"
if grep -q '@VERSION@' "$work/zip/README.txt"; then fail "README.txt keeps a version placeholder"; fi
[ "$(grep -c "$(printf '\r')\$" "$work/zip/README.txt")" = "$(wc -l <"$work/zip/README.txt")" ] \
    || fail "README.txt does not end every line with CR LF"

# Checksums over both packages.
(cd "$work/v1" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not check"
[ "$(awk '{ print $2 }' "$work/v1/SHA256SUMS" | tr '\n' ' ')" = "$base.zip $base.msi " ] \
    || fail "SHA256SUMS names: $(awk '{ print $2 }' "$work/v1/SHA256SUMS" | tr '\n' ' ')"

# The installer as msiinfo reads it: tables, properties, upgrade code, platform.
msi=$work/v1/$base.msi
tables=$(msiinfo tables "$msi" 2>"$work/msiinfo.err") || fail "msiinfo tables: $(cat "$work/msiinfo.err")"
[ ! -s "$work/msiinfo.err" ] || fail "msiinfo tables wrote: $(cat "$work/msiinfo.err")"
for t in File Component Directory Feature Registry Shortcut Upgrade Property CustomAction InstallExecuteSequence; do
    printf '%s\n' "$tables" | grep -qx "$t" || fail "the installer has no $t table"
done
for t in $tables; do
    case $t in _*) continue ;; esac
    msiinfo export "$msi" "$t" >/dev/null 2>&1 || fail "msiinfo cannot export the table $t"
done
[ "$(msi_property "$msi" ProductVersion)" = "$version" ] || fail "ProductVersion is '$(msi_property "$msi" ProductVersion)'"
[ "$(msi_property "$msi" ALLUSERS)" = 1 ] || fail "the installer is not per-machine"
msi2=$work/v2/Ordalen-$newer-x64.msi
[ "$(msi_property "$msi2" ProductVersion)" = "$newer" ] || fail "the second package's ProductVersion is '$(msi_property "$msi2" ProductVersion)'"
[ -n "$(msi_property "$msi" UpgradeCode)" ] && [ "$(msi_property "$msi" UpgradeCode)" = "$(msi_property "$msi2" UpgradeCode)" ] \
    || fail "the two versions do not share one upgrade code"
# The product code is the name-based (SHA-1) UUID of the version text in the product's own
# namespace, computed here by CMake: the same for a rebuild of the version, another for
# another version. The rebuild is still a package of its own.
product_code() {
    printf 'string(UUID u NAMESPACE 693C57A6-0634-4438-A250-E4455623367C NAME "%s" TYPE SHA1 UPPER)\n%s\n' \
        "$1" 'execute_process(COMMAND ${CMAKE_COMMAND} -E echo "{${u}}")' >"$work/product-code.cmake"
    "$ORDALEN_CMAKE" -P "$work/product-code.cmake"
}
rebuilt=$work/v1-rebuild/$base.msi
[ "$(msi_property "$msi" ProductCode)" = "$(product_code "$version")" ] \
    || fail "the product code of $version is $(msi_property "$msi" ProductCode), expected $(product_code "$version")"
[ "$(msi_property "$rebuilt" ProductCode)" = "$(msi_property "$msi" ProductCode)" ] \
    || fail "a rebuild of $version has the product code $(msi_property "$rebuilt" ProductCode)"
[ "$(msi_property "$msi2" ProductCode)" = "$(product_code "$newer")" ] \
    || fail "the product code of $newer is $(msi_property "$msi2" ProductCode), expected $(product_code "$newer")"
[ "$(msi_property "$msi" ProductCode)" != "$(msi_property "$msi2" ProductCode)" ] || fail "the two versions share a product code"
package_code() { msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }
[ -n "$(package_code "$msi")" ] && [ "$(package_code "$msi")" != "$(package_code "$rebuilt")" ] \
    || fail "a rebuild has the package code of the first build: $(package_code "$rebuilt")"
msiinfo export "$msi" Upgrade | grep -q "WIX_UPGRADE_DETECTED" || fail "the installer does not look for older versions"
msiinfo export "$msi" Upgrade | grep -q "WIX_DOWNGRADE_DETECTED" || fail "the installer does not look for newer versions"
# The installed-programs entry: the product's icon, stored in the installer, and its addresses.
[ "$(msi_property "$msi" ARPPRODUCTICON)" = Ordalen.ico ] || fail "ARPPRODUCTICON is '$(msi_property "$msi" ARPPRODUCTICON)'"
msiinfo extract "$msi" Icon.Ordalen.ico >"$work/icon.ico" 2>/dev/null || fail "the installer holds no icon Ordalen.ico"
cmp -s "$work/icon.ico" ../../packaging/Ordalen.ico || fail "the installer's icon is not packaging/Ordalen.ico"
for p in ARPURLINFOABOUT ARPURLUPDATEINFO; do
    case $(msi_property "$msi" $p) in https://?*) ;; *) fail "$p is '$(msi_property "$msi" $p)', not an https address" ;; esac
done
# The entry's help link, readme and folder are set before the product is registered, or they
# stay empty.
sequence() { msiinfo export "$msi" InstallExecuteSequence | awk -F '\t' -v a="$1" '$1 == a { print $3 }' | tr -d '\r'; }
for a in SetHelpLink SetReadme SetInstallLocation; do
    at=$(sequence "$a")
    [ -n "$at" ] && [ "$at" -lt "$(sequence RegisterProduct)" ] || fail "$a runs at '$at', after RegisterProduct"
done
msiinfo suminfo "$msi" | grep -q "^Template: x64;1033" || fail "the installer is not for x64: $(msiinfo suminfo "$msi" | grep Template)"
msiinfo export "$msi" Directory | grep -q "ProgramFiles64Folder" || fail "the installer does not install into Program Files"

# A missing input is refused, and the folder made before stays as it was.
mkdir -p "$work/nobin"
sum_before=$(cat "$work/v1/SHA256SUMS")
set +e
sh "$ORDALEN_MAKE_DIST_SCRIPT" --bin "$work/nobin" --version "$version" --out "$work/v1" >"$work/nobin.log" 2>&1
rc=$?
set -e
[ "$rc" = 1 ] || fail "packaging without programs exited with $rc"
grep -q "Ordalen.uqvx is missing" "$work/nobin.log" || fail "no message names the missing module: $(cat "$work/nobin.log")"
[ "$(cat "$work/v1/SHA256SUMS" 2>/dev/null)" = "$sum_before" ] || fail "a refused run changed the packages made before"
finish
