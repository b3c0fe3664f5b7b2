#!/bin/sh
# The preview command of the native host: options checked, then a plain refusal (no device context).
. ./lib.sh

expect_exit 0 "preview --help" "$ORDALEN_HOST" preview --help
expect_contains "$work/out.txt" "usage: ordalen-host preview --out FILE.bmp [--size WxH]" "preview help"
expect_exit 0 "top-level help" "$ORDALEN_HOST" --help
expect_contains "$work/out.txt" "preview" "top-level help lists preview"
expect_exit 2 "preview without --out" "$ORDALEN_HOST" preview
expect_exit 2 "--out without a value" "$ORDALEN_HOST" preview --out
for size in 0x10 10x 200 4097x10 abc; do
    expect_exit 2 "size '$size' refused" "$ORDALEN_HOST" preview --out "$work/p.bmp" --size "$size"
    expect_contains "$work/err.txt" "is not a size" "message for size '$size'"
done
expect_exit 1 "native build cannot draw" "$ORDALEN_HOST" preview --out "$work/p.bmp" --size 300x120
expect_contains "$work/err.txt" "no device context" "the host says why"
[ ! -e "$work/p.bmp" ] || fail "a bitmap was written without a device context"
finish
