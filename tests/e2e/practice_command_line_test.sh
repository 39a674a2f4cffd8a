#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `--practice` without a display: the task made from its number, the pupil's
# lines piped in, each marked as it comes, «?» for the next step, and the
# verdict with the number of hints; status 0 only for a task solved, 1
# otherwise, 2 for a wrong call.
# Usage: practice_command_line_test.sh <chyslovyr>
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# practise <input> <arguments...>: sets out, err and status.
practise() {
    local input=$1
    shift
    local errors
    errors=$(mktemp)
    status=0
    # A process substitution, not a pipe: see check_command_line_test.sh.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
        "$program" --practice "$@" 2>"$errors" < <(printf '%s' "$input")) || status=$?
    err=$(<"$errors")
    rm -f "$errors"
}

heading=$'Завдання № 7 (початковий рівень): Розв\'яжіть рівняння x² − 6x + 8 = 0\nПишіть розв\'язання по рядку; «?» — підказка, порожній рядок — кінець.'

# Hints, a wrong line that the next hint does not count as written, then the
# answer; the hint after it says all is written and is not counted.
practise $'?\nD = 36 - 32 = 5\n?\nD = 4\nx1 = 2\nпідказка\nx2 = 4\n?\n' \
    quadratic --level 1 --number 7
[ "$status" -eq 0 ] || fail "a solved task gave status $status: $out $err"
[ -z "$err" ] || fail "a solved task wrote to stderr: $err"
expected="$heading"$'\nПідказка 1: D = b² − 4ac = (−6)² − 4·1·8 = 4\n✗ D = 36 - 32 = 5 — 36 - 32 ≠ 5\nПідказка 2: D = b² − 4ac = (−6)² − 4·1·8 = 4\n✓ D = 4\n✓ x1 = 2\nПідказка 3: x₂ = (−b + √D) : (2a) = (6 + 2) : (2·1) = 4\n✓ x2 = 4\nУсе розв\'язання вже записано.\nВідповідь: правильна\nРозв\'язано з підказками: 3'
[ "$out" = "$expected" ] || fail "a task with hints printed '$out'"

# The same number and level give the same task, with the level in words
# or as a number; an empty line ends it, unsolved, and what follows is not
# read.
practise $'x1 = 2\n\nx2 = 4\n' --number=7 quadratic --level початковий
[ "$status" -eq 1 ] || fail "an unsolved task gave status $status"
expected="$heading"$'\n✓ x1 = 2\nВідповідь: не дана\nНе розв\'язано (підказок: 0)'
[ "$out" = "$expected" ] || fail "an unsolved task printed '$out'"

# By the method asked for: the first hint is substitution's first step.
practise $'?\n' system --method substitution --level 2 --number 12
[ "$status" -eq 1 ] || fail "a system not solved gave status $status"
[[ $out == "Завдання № 12 (середній рівень): Розв'яжіть систему рівнянь "*$'\nПідказка 1: З '*' рівняння виразимо '* ]] ||
    fail "a system by substitution printed '$out'"

# Without a number the task's number is chosen and shown; it makes the same
# task again.
practise '' gcd
first=${out%%$'\n'*}
number=${first#Завдання № }
number=${number%% *}
[[ $number =~ ^[0-9]+$ ]] || fail "a task without a number printed '$out'"
practise '' gcd --number "$number"
[ "${out%%$'\n'*}" = "$first" ] || fail "number $number made '${out%%$'\n'*}', not '$first'"

# Wrong calls.
for call in "" "nothing" "fractions" "gcd 12 18" "gcd --level 5" "gcd --method vieta" \
    "gcd --number -1" "gcd --number" "gcd --level 1 --level 2" "gcd --frobnicate"; do
    # shellcheck disable=SC2086
    practise '' $call
    [ "$status" -eq 2 ] || fail "'--practice $call' gave status $status"
    [[ $err == chyslovyr:*usage:* ]] || fail "'--practice $call' wrote '$err'"
done

echo "practice command line: all passed"
