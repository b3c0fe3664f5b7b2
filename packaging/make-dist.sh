#!/bin/sh
# Packages a Windows build for authors: writes into OUT
#   Ordalen-VERSION-x64.zip   the module, its manual, both tools, README.txt, LICENSE.txt
#   Ordalen-VERSION-x64.msi   the same files in an installer, built by wixl from Ordalen.wxs,
#                             its product code computed from VERSION
#   SHA256SUMS                of the zip and the installer
#   symbols/NAME.debug        the debug information of each program, which the packaged
#                             (stripped) program names in its debug link
# The programs are signed with osslsigncode, and so is the installer, when SIGN_PFX names a
# PKCS#12 file (its password in the file SIGN_PASSWORD_FILE, if it has one). Time stamps
# are asked of SIGN_TIMESTAMP_URL only when it is set: by default nothing goes to the network.
# OUT is replaced as a whole, only once everything in it is made.
#
# usage: make-dist.sh --bin DIR --version X.Y.Z --out DIR [--objcopy TOOL] [--strip TOOL]
set -eu

usage() {
    sed -n '2,13s/^# \{0,1\}//p' "$0"
}
die() { echo "make-dist: $*" >&2; exit 1; }

here=$(cd "$(dirname "$0")" && pwd)
bin="" version="" out=""
objcopy=x86_64-w64-mingw32-objcopy
strip=x86_64-w64-mingw32-strip
while [ $# -gt 0 ]; do
    case $1 in
    --bin) bin=${2:?}; shift 2 ;;
    --version) version=${2:?}; shift 2 ;;
    --out) out=${2:?}; shift 2 ;;
    --objcopy) objcopy=${2:?}; shift 2 ;;
    --strip) strip=${2:?}; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done
[ -n "$bin" ] && [ -n "$version" ] && [ -n "$out" ] || { usage >&2; exit 2; }
printf '%s' "$version" | grep -Eq '^[0-9]+\.[0-9]+\.[0-9]+$' || die "version '$version' is not MAJOR.MINOR.PATCH"

programs="Ordalen.uqvx ordalen-host.exe ordalen-block.exe"
for f in $programs Ordalen.pdf; do
    [ -f "$bin/$f" ] || die "$bin/$f is missing (build the windows preset first)"
done
for tool in "$objcopy" "$strip" wixl zip sha256sum python3; do
    command -v "$tool" >/dev/null || die "$tool not found (scripts/install-deps installs it)"
done
signing=""
if [ -n "${SIGN_PFX:-}" ]; then
    [ -f "$SIGN_PFX" ] || die "SIGN_PFX: $SIGN_PFX not found"
    [ -z "${SIGN_PASSWORD_FILE:-}" ] || [ -f "$SIGN_PASSWORD_FILE" ] || die "SIGN_PASSWORD_FILE: $SIGN_PASSWORD_FILE not found"
    command -v osslsigncode >/dev/null || die "osslsigncode not found"
    signing=yes
else
    echo "make-dist: no certificate (SIGN_PFX) given: nothing is signed"
fi

base="Ordalen-$version-x64"
# The installer's product code: a name-based (SHA-1) UUID of the version text in a namespace
# of the product's own, so that every build of one version is the same product. Installing a
# rebuild over it then repairs it instead of adding a second entry to the installed programs;
# another version is another product, which the upgrade code relates. The namespace never
# changes, or a rebuild of a released version would no longer be that version's product.
product_namespace=693C57A6-0634-4438-A250-E4455623367C
product_code=$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
    "$product_namespace" "$version") || die "python3 could not compute the product code"
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
# Built beside OUT, so that the last step is a rename on the same file system.
work=$(mktemp -d "$out.part.XXXXXX")
trap 'rm -rf "$work"' EXIT
files="$work/files"
dist="$work/dist"
mkdir -p "$files" "$dist/symbols"

# sign FILE: signs FILE in place when a certificate was given.
sign() {
    [ -n "$signing" ] || return 0
    target=$1
    set -- -pkcs12 "$SIGN_PFX" -h sha256 -n Ordalen -in "$target" -out "$target.signed"
    if [ -n "${SIGN_PASSWORD_FILE:-}" ]; then set -- "$@" -readpass "$SIGN_PASSWORD_FILE"; fi
    if [ -n "${SIGN_TIMESTAMP_URL:-}" ]; then set -- "$@" -t "$SIGN_TIMESTAMP_URL"; fi
    osslsigncode sign "$@" >"$work/sign.log" 2>&1 || { cat "$work/sign.log" >&2; die "osslsigncode could not sign ${target##*/}"; }
    mv "$target.signed" "$target"
}

for f in $programs; do
    # The debug information goes to symbols/; the packaged program keeps only a link to
    # it (file name and checksum), added before signing, since signing seals the file.
    "$objcopy" --only-keep-debug "$bin/$f" "$dist/symbols/$f.debug"
    "$strip" --strip-all -o "$files/$f" "$bin/$f"
    (cd "$dist/symbols" && "$objcopy" --add-gnu-debuglink="$f.debug" "$files/$f")
    sign "$files/$f"
done
cp "$bin/Ordalen.pdf" "$files/Ordalen.pdf"
# Texts for Windows: CR LF line ends.
sed "s/@VERSION@/$version/g; s/\$/\r/" "$here/README.txt.in" >"$files/README.txt"
sed 's/$/\r/' "$here/../LICENSE" >"$files/LICENSE.txt"

packaged="Ordalen.uqvx Ordalen.pdf ordalen-host.exe ordalen-block.exe README.txt LICENSE.txt"
# shellcheck disable=SC2086
(cd "$files" && zip -q -X -9 "$dist/$base.zip" $packaged)
# wixl takes the files' places relative to the folder it runs in (and no absolute ones): the
# installer's own icon goes there too.
cp "$here/Ordalen.ico" "$work/Ordalen.ico"
(cd "$work" && wixl -a x64 -D "Version=$version" -D "ProductCode=$product_code" -D SourceDir=files \
    -o "dist/$base.msi" "$here/Ordalen.wxs") \
    || die "wixl could not build the installer"
sign "$dist/$base.msi"
(cd "$dist" && sha256sum "$base.zip" "$base.msi" >SHA256SUMS)

rm -rf "$out"
mv "$dist" "$out"
for f in $programs; do
    echo "make-dist: $f $(wc -c <"$bin/$f") bytes built, $(wc -c <"$files/$f") bytes packaged"
done
echo "make-dist: $out/$base.zip, $base.msi, SHA256SUMS, symbols/"
