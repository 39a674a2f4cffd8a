#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `--check` without a display: a pupil's lines on standard input come back
# one each with the mark, the line and the remark, then the verdict on the
# answer; status 0 only for an attempt with no wrong or unreadable line and
# the right answer, 1 otherwise or when the task cannot be solved, 2 for a
# wrong call.
# Usage: check_command_line_test.sh <chyslovyr>
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check <input> <settings...> -- <arguments...>: sets out, err and status.
check() {
    local input=$1
    shift
    local settings=()
    while [ "$1" != "--" ]; do
        settings+=("$1")
        shift
    done
    shift
    local errors
    errors=$(mktemp)
    status=0
    # The input comes from a process substitution, not a pipe: a call the
    # program refuses before reading would leave the writer of a pipe to die
    # of SIGPIPE, and the pipeline's status with it.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        LC_ALL=C.UTF-8 "${settings[@]}" "$program" --check "$@" 2>"$errors" \
        < <(printf '%s' "$input")) || status=$?
    err=$(<"$errors")
    rm -f "$errors"
}

# A right attempt, typed with the plain spellings, blank lines left out.
check $'D = b^2 - 4ac = 25 - 24 = 1\n\nx1 = (5 - 1) : 2 = 2\nx2 = 3\n' -- quadratic 1 -5 6
[ "$status" -eq 0 ] || fail "a right attempt gave status $status: $out $err"
[ -z "$err" ] || fail "a right attempt wrote to stderr: $err"
expected=$'✓ D = b^2 - 4ac = 25 - 24 = 1\n✓ x1 = (5 - 1) : 2 = 2\n✓ x2 = 3\nВідповідь: правильна'
[ "$out" = "$expected" ] || fail "a right attempt printed '$out'"

# The same attempt as a file saved by Windows' Notepad: a byte-order mark
# before its first line and a carriage return ending each.
check $'\xEF\xBB\xBFD = b^2 - 4ac = 25 - 24 = 1\r\n\r\nx1 = (5 - 1) : 2 = 2\r\nx2 = 3\r\n' -- quadratic 1 -5 6
[ "$status" -eq 0 ] || fail "an attempt with a byte-order mark gave status $status: $out $err"
[ "$out" = "$expected" ] || fail "an attempt with a byte-order mark printed '$out'"

# A mistake found: the failing equality in the pupil's own numbers, the line
# after it still checked, and a line that cannot be read, with a Windows
# line end and no end of line at the end of the input.
check $'D = 25 − 24 = 2\r\nx₁ = 2\nx₂ = 3$' -- quadratic 1 -5 6
[ "$status" -eq 1 ] || fail "a wrong attempt gave status $status"
expected=$'✗ D = 25 − 24 = 2 — 25 − 24 ≠ 2\n✓ x₁ = 2\n? x₂ = 3$ — незрозуміло, починаючи з «$»\nВідповідь: не дана'
[ "$out" = "$expected" ] || fail "a wrong attempt printed '$out'"

# Each section, its verdict and status: a common mistake named, a fraction
# not yet reduced, an answer not given.
expect() {
    local input=$1 want_status=$2 want_last=$3 want_remark=$4
    shift 4
    check "$input" -- "$@"
    [ "$status" -eq "$want_status" ] || fail "$* with '$input' gave status $status: $out $err"
    mapfile -t lines <<<"$out"
    [ "${lines[-1]}" = "$want_last" ] || fail "$* with '$input' ended on '${lines[-1]}'"
    [[ $out == *"$want_remark"* ]] || fail "$* with '$input' printed '$out', no '$want_remark'"
}
expect $'1/4 + 1/6 = 2/10' 1 "Відповідь: неправильна" "знаменники не додають" fractions add 1 4 1 6
expect $'1/4 + 1/6 = 3/12 + 2/12 = 5/12' 0 "Відповідь: правильна" "✓" fractions add 1 4 1 6
expect $'12/18 = 6/9' 1 "Відповідь: не дана" "скорочено не на НСД" reduce 12 18
expect $'НСД(12; 18) = 36' 1 "Відповідь: неправильна" "переплутано НСД і НСК" gcd 12 18
expect $'НСК(12; 18) = 36' 0 "Відповідь: правильна" "✓" lcm 12 18
expect $'x1 = 5\nx2 = 3' 1 "Відповідь: неправильна" "x1 ≠ 5" quadratic 1 -5 6
expect $'x = 0.4' 1 "Відповідь: неправильна" "ділене і дільник переставлено" linear 2 5
expect $'x(2x - 6) = 0\nx1 = 0\nx2 = 3' 0 "Відповідь: правильна" "✓" incomplete 2 -6
expect $'Δ1 = -3\nx = 1' 1 "Відповідь: неправильна" "переплутано Δ₁ і Δ₂" system 2 1 5 1 -1 1
expect $'(x; y) = (2; 1)' 0 "Відповідь: правильна" "✓" system 2 1 5 1 -1 1
expect $'1 : 3 ≈ 0.33' 0 "Відповідь: правильна" "✓" calculator divide 1 3
expect $'D = 1' 1 "Відповідь: не дана" "✓" quadratic 1 -5 6
expect '' 1 "Відповідь: не дана" "Відповідь" quadratic 1 -5 6

# The numbers with the locale's decimal symbol, the pupil's with either.
check $'x = 2,5\nx = 2.5' LC_ALL=uk_UA.UTF-8 -- linear 2 5
[ "$status" -eq 0 ] || fail "uk_UA linear gave status $status: $out $err"

# A task that cannot be solved: the window's message, status 1.
check $'x = 1' -- quadratic 0 1 1
[ "$status" -eq 1 ] || fail "a = 0 gave status $status"
[ -n "$err" ] || fail "a = 0 wrote no message"

# Wrong calls: the usage, status 2, nothing read or printed.
for call in "" "nosuch 1" "quadratic 1 2" "calculator 1 2"; do
    read -ra words <<<"$call"
    check 'x = 1' -- "${words[@]}"
    [ "$status" -eq 2 ] || fail "'--check $call' gave status $status"
    [ -z "$out" ] || fail "'--check $call' wrote to stdout: $out"
    [[ $err == *"usage: chyslovyr --solve"* ]] || fail "'--check $call' printed no usage: $err"
done

# --help describes it.
status=0
help=$(env -u DISPLAY LC_ALL=C.UTF-8 "$program" --help) || status=$?
[ "$status" -eq 0 ] || fail "--help gave status $status"
[[ $help == *"--check SECTION [OPERATION] NUMBERS..."* ]] || fail "--help does not name --check"
[[ $help == *"Відповідь: не дана"* ]] || fail "--help does not give the verdicts"

echo "the command line checks a pupil's working"
