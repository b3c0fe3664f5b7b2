#!/bin/sh
# Signing: with a throwaway certificate made here (openssl), make-dist.sh signs the three
# programs and the installer, and osslsigncode verifies each signature against it; the
# unsigned packages carry none.
# usage: signing_test.sh VERSION MAKE-DIST-COMMAND...
set -eu
. "$(dirname "$0")/lib.sh"
version=$1
shift
work=$ORDALEN_DIST_WORK-signing
rm -rf "$work"
mkdir -p "$work"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
    -subj "/CN=Ordalen Test Signing" -addext "extendedKeyUsage=codeSigning" 2>/dev/null
printf 'not a real secret\n' >"$work/password"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/test.pfx" -passout "file:$work/password"

SIGN_PFX=$work/test.pfx SIGN_PASSWORD_FILE=$work/password "$@" --version "$version" --out "$work/dist" \
    >"$work/make-dist.log" 2>&1 || { cat "$work/make-dist.log" >&2; exit 1; }
if grep -q "nothing is signed" "$work/make-dist.log"; then fail "a signed build says that nothing is signed"; fi
if grep -q "not a real secret" "$work/make-dist.log"; then fail "the password was printed"; fi
base="Ordalen-$version-x64"
mkdir -p "$work/signed" "$work/unsigned"
unzip -q "$work/dist/$base.zip" -d "$work/signed"
unzip -q "$ORDALEN_DIST_WORK/v1/$base.zip" -d "$work/unsigned"
cp "$work/dist/$base.msi" "$work/signed/"
cp "$ORDALEN_DIST_WORK/v1/$base.msi" "$work/unsigned/"
(cd "$work/dist" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not check the signed packages"
for f in Ordalen.uqvx ordalen-host.exe ordalen-block.exe "$base.msi"; do
    if osslsigncode verify -CAfile "$work/cert.pem" -in "$work/signed/$f" >"$work/verify.txt" 2>&1; then
        grep -q "Subject: /CN=Ordalen Test Signing" "$work/verify.txt" || fail "$f: not signed by the test certificate"
    else
        fail "$f: osslsigncode verify failed: $(tail -n 3 "$work/verify.txt")"
    fi
    if osslsigncode verify -CAfile "$work/cert.pem" -in "$work/unsigned/$f" >/dev/null 2>&1; then
        fail "the unsigned $f verifies"
    fi
done
# The manual and the texts are not programs: they are packaged as built.
cmp -s "$work/signed/Ordalen.pdf" "$work/unsigned/Ordalen.pdf" || fail "signing changed the manual"
finish
