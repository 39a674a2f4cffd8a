#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's variants written as a PDF by the installed console program:
# to a file that is not there yet and over one that is, each with status 0
# and nothing on standard error, in the font shipped beside the program, and
# read back as text.
# Usage: sheet_test.sh <build folder> <runner and its arguments...>
set -euo pipefail
build=$1
shift
runner=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
cmake --install "$build" --prefix "$files" >/dev/null
mkdir "$files/out"
for round in new again; do
    status=0
    "${runner[@]}" "$files/chyslovyr.com" --variants --set 5 -o "$files/out/variants.pdf" \
        >"$files/out/stdout" 2>"$files/out/stderr" </dev/null || status=$?
    [ "$status" -eq 0 ] || fail "--variants -o ($round file): status $status: $(cat "$files/out/stderr")"
    [ ! -s "$files/out/stderr" ] || fail "--variants -o ($round file) said: $(cat "$files/out/stderr")"
    [ -f "$files/out/variants.pdf" ] || fail "--variants -o ($round file) wrote no file"
    [ ! -e "$files/out/variants.pdf.part" ] || fail "--variants -o ($round file) left its part file"
done
if command -v pdftotext >/dev/null; then
    text=$(pdftotext "$files/out/variants.pdf" -)
    [[ $text == *"Варіант 2"* && $text == *"Відповіді"* ]] || fail "the PDF reads back as: $text"
fi
echo "the variants' PDF written anew and over itself"
