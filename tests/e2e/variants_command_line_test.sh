#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's variants without a display: `--variants -o FILE.pdf` writes a
# PDF whose text holds the variants and the key, the same set number gives
# the same bytes, --text gives the same as UTF-8, a file that cannot be
# written or a font that cannot be read is said so with status 1 (and what
# was in the file stays), a wrong call has status 2 and the usage.
# Usage: variants_command_line_test.sh <chyslovyr>
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run <arguments...>: sets out, err and status.
run() {
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
        "$program" "$@" 2>"$work/stderr") || status=$?
    err=$(<"$work/stderr")
}

# The defaults: two variants of a test and its key.
run --variants -o "$work/test.pdf"
[ "$status" -eq 0 ] || fail "--variants -o test.pdf gave status $status: $err"
[ -z "$out$err" ] || fail "--variants -o test.pdf printed: $out $err"
[ "$(head -c 5 "$work/test.pdf")" = "%PDF-" ] || fail "test.pdf is not a PDF"
[ ! -e "$work/test.pdf.part" ] || fail "the file written through is left behind"
if command -v pdftotext >/dev/null; then
    text=$(pdftotext -enc UTF-8 "$work/test.pdf" -)
    for want in "Варіант 1" "Варіант 2" "Початковий рівень" "Високий рівень" "7. (3 бали)" \
        "Відповіді (набір 1)" "1. Відповідь:"; do
        [[ $text == *"$want"* ]] || fail "the PDF's text has no '$want'"
    done
fi

# The same set number, the same bytes; another, another sheet.
run --variants -o "$work/again.pdf"
cmp -s "$work/test.pdf" "$work/again.pdf" || fail "the same set gave another PDF"
run --variants --set 2 -o "$work/other.pdf"
! cmp -s "$work/test.pdf" "$work/other.pdf" || fail "set 2 gave the PDF of set 1"

# --text: to standard output, or to a file, the same.
run --variants --text --class 8-Б --date 12.01.2027 --count 3
[ "$status" -eq 0 ] || fail "--text gave status $status: $err"
[[ $out == *"Клас: 8-Б      Дата: 12.01.2027"*"Варіант 3"*"Відповіді (набір 1)"* ]] ||
    fail "--text printed: $out"
printed=$out
run --variants --text --class 8-Б --date 12.01.2027 --count 3 -o "$work/test.txt"
[ "$status" -eq 0 ] && [ -z "$out" ] || fail "--text -o gave status $status: $out"
[ "$(<"$work/test.txt")" = "$printed" ] || fail "--text -o wrote other text than standard output"

# Failures to write, and a font that is not one, say so; the file stays.
run --variants -o "$work/no such folder/test.pdf"
[ "$status" -eq 1 ] || fail "a folder that does not exist gave status $status"
[[ $err == "chyslovyr: cannot write $work/no such folder/test.pdf: "* ]] || fail "it said: $err"
echo kept >"$work/kept.pdf"
run --variants --font "$work/test.txt" -o "$work/kept.pdf"
[ "$status" -eq 1 ] || fail "a text file for a font gave status $status"
[[ $err == *"«$work/test.txt» не є шрифтом TrueType"* ]] || fail "a bad font said: $err"
[ "$(<"$work/kept.pdf")" = kept ] || fail "a bad font changed the file"
status=0
env LC_ALL=C.UTF-8 "$program" --variants --text >/dev/full 2>"$work/stderr" || status=$?
[ "$status" -eq 1 ] || fail "a full standard output gave status $status"
[[ $(<"$work/stderr") == "chyslovyr: cannot write to standard output: "* ]] ||
    fail "a full standard output said: $(<"$work/stderr")"
run --variants -o /dev/null
[ "$status" -eq 0 ] && [ -c /dev/null ] || fail "-o /dev/null gave status $status or replaced it"

# Wrong calls.
while IFS='|' read -r words said; do
    read -ra call <<<"$words"
    run --variants "${call[@]}"
    [ "$status" -eq 2 ] || fail "'$words' gave status $status"
    [[ $err == "chyslovyr: $said"*"usage: chyslovyr --variants"* ]] || fail "'$words' said: $err"
done <<'CALLS'
|--variants writes a PDF to a file
--task algebra -o x.pdf|no section 'algebra'
--level 5=1x1 -o x.pdf|no level '5'
--count 0 --text|--count takes a number of variants from 1 to 100
--text --frobnicate|unknown option '--frobnicate' for --variants
CALLS

echo "the variants are written without a display"
