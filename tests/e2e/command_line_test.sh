#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program without a display: `--solve` prints a section's answer and its
# working, a failure gives the window's message and status 1, a wrong call
# status 2, and --help and --version answer.
# Usage: command_line_test.sh <chyslovyr>
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run <settings...> -- <arguments...>: runs the program with no display and
# the given environment; sets out, err and status.
run() {
    local settings=()
    while [ "$1" != "--" ]; do
        settings+=("$1")
        shift
    done
    shift
    local errors
    errors=$(mktemp)
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "${settings[@]}" \
        "$program" "$@" 2>"$errors") || status=$?
    err=$(<"$errors")
    rm -f "$errors"
}

# The school example: both roots, one per line as the window shows them, a
# blank line, then the working, which states the equation first and ends at
# the second root.
run -- --solve quadratic 2 -0.6 -0.2
[ "$status" -eq 0 ] || fail "quadratic gave status $status: $err"
[ -z "$err" ] || fail "quadratic wrote to stderr: $err"
mapfile -t lines <<<"$out"
[ "${lines[0]}" = "1 розвязок x1=-0.2" ] || fail "first line: ${lines[0]}"
[ "${lines[1]}" = "2 розвязок x2=0.5" ] || fail "second line: ${lines[1]}"
[ -z "${lines[2]}" ] || fail "no blank line after the answer: ${lines[2]}"
[ "${#lines[@]}" -gt 4 ] || fail "no working after the answer: $out"
[ "${lines[3]}" = "2x² − 0.6x − 0.2 = 0" ] || fail "the working does not start with the task: ${lines[3]}"
[[ ${lines[4]} == D* ]] || fail "the discriminant does not follow the task: ${lines[4]}"
[[ ${lines[-1]} == *0.5* ]] || fail "the working does not end at the second root: ${lines[-1]}"

# Each kind of section answers as its window does.
expect_first() {
    local want=$1
    shift
    run -- --solve "$@"
    [ "$status" -eq 0 ] || fail "$* gave status $status: $err"
    mapfile -t lines <<<"$out"
    [ "${lines[0]}" = "$want" ] || fail "$* printed '${lines[0]}', not '$want'"
}
expect_first "0.333333333333333" calculator divide 1 3
expect_first "1.4142135623731" calculator sqrt 2
expect_first "-1.5" linear 2 -3
expect_first "x1=0" incomplete 2 4
expect_first "x = 2" system 1 1 3 1 -1 1
expect_first "НСД=6" gcd 12 18
expect_first "НСК=36" lcm 12 18
expect_first "2" reduce 12 18
expect_first "5" fractions add 1 2 1 3

# --method picks the working, before the section or after it; the answer
# stays the section's: each row is the method, the call, the answer and the
# working's last line.
while IFS='|' read -r method call answer last; do
    read -ra words <<<"$call"
    for placed in before after; do
        if [ "$placed" = before ]; then
            run -- --solve --method "$method" "${words[@]}"
        else
            run -- --solve "${words[0]}" --method="$method" "${words[@]:1}"
        fi
        [ "$status" -eq 0 ] || fail "--method $method $call gave status $status: $err"
        mapfile -t lines <<<"$out"
        [ "${lines[0]}" = "$answer" ] || fail "--method $method $call answered '${lines[0]}'"
        [ "${lines[-1]}" = "$last" ] || fail "--method $method $call ended at '${lines[-1]}'"
    done
done <<'TABLE'
euclid|gcd 12 18|НСД=6|НСД(12; 18) = 6
factorisation|gcd 12 18|НСД=6|НСД(12; 18) = 2·3 = 6
factorisation|gcd -24 36|НСД=12|НСД(24; 36) = 2²·3 = 12
euclid|lcm 12 18|НСК=36|НСК(12; 18) = 12·18 : 6 = 216 : 6 = 36
factorisation|lcm 12 18|НСК=36|НСК(12; 18) = 2²·3² = 36
through-gcd|lcm 12 18|НСК=36|НСК(12; 18) = 12·18 : НСД(12; 18) = 216 : 6 = 36
determinants|system 2 3 7 1 -1 1|x = 2|(x; y) = (2; 1)
whole-part|fractions add 3 4 2 3|17|17/12 = 1 5/12
lowest-terms|fractions add 3 4 2 3|17|дріб нескоротний: 17/12
whole-part|fractions divide 1 2 -3 4|-2|−4/6 = −(4 : 2)/(6 : 2) = −2/3
by-gcd|reduce 84 126|2|84/126 = (84 : 42)/(126 : 42) = 2/3
common-factors|reduce 84 126|2|84/126 = 42/63 = 14/21 = 2/3
common-factors|reduce 5 12|5|дріб нескоротний: 5/12
mixed-parts|fractions add 7 3 5 4|43|2 1/3 + 1 1/4 = (2 + 1) + (1/3 + 1/4) = 3 + (4/12 + 3/12) = 3 + 7/12 = 3 7/12
mixed-parts|fractions subtract 9 4 3 4|3|1 5/4 − 3/4 = 1 + (5/4 − 3/4) = 1 + 2/4 = 1 + 1/2 = 1 1/2
cancel-first|fractions multiply 4 9 3 8|1|(4/9)·(3/8) = (4·3)/(9·8) = (1·1)/(3·2) = 1/6
cancel-first|fractions divide 4 9 8 3|1|(4/9) : (8/3) = (4/9)·(3/8) = (4·3)/(9·8) = (1·1)/(3·2) = 1/6
substitution|system 2 3 7 1 -1 1|x = 2|(x; y) = (2; 1)
substitution|system 1.1 2.2 3.3 1 1 1|x = -1|(x; y) = (−1; 2)
substitution|system 2 3 7 3 -5 1|x = 2|(x; y) = (2; 1)
through-gcd|lcm 8 15|НСК=120|НСК(8; 15) = 8·15 = 120
addition|system 2 3 7 3 2 8|x = 2|(x; y) = (2; 1)
addition|system 0.5 1 2 1 -1 1|x = 2|(x; y) = (2; 1)
graphical|system 2 3 7 1 -1 1|x = 2|(x; y) = (2; 1)
graphical|system 1.1 2.2 3.3 1 1 1|x = -1|(x; y) = (−1; 2)
TABLE

# A failure: the error box's message on stderr, with its full stop, the
# working up to the step that failed, status 1.
run -- --solve calculator divide 1 0
[ "$status" -eq 1 ] || fail "1 : 0 gave status $status"
[ "$err" = "Floating point division by zero." ] || fail "1 : 0 wrote '$err' to stderr"
[[ $out == *"ділення на нуль неможливе"* ]] || fail "the working of 1 : 0 says no reason: $out"
# A box that cannot be read: the task in letters, then which box and why.
run -- --solve quadratic 1 -3 x
[ "$status" -eq 1 ] || fail "c = x gave status $status"
expected=$'ax² + bx + c = 0\nc = «x»: це не число'
[ "$out" = "$expected" ] || fail "the working of c = x is '$out'"
run -- --solve linear 2x 1
[ "$status" -eq 1 ] || fail "2x gave status $status"
[ "$err" = "'2x' is not a valid floating point value." ] || fail "2x wrote '$err' to stderr"
# The incomplete form shows its first root before the division fails.
run -- --solve incomplete 0 5
[ "$status" -eq 1 ] || fail "0x² + 5x gave status $status"
mapfile -t lines <<<"$out"
[ "${lines[0]}" = "x1=0" ] || fail "0x² + 5x did not show x1=0 first: $out"

# Wrong calls: a usage line on stderr, nothing on stdout, status 2. An
# unknown or misspelt option is one too, and says so before the program
# looks for a display (the run has none), instead of opening the window;
# so is one of Qt's window options without its value.
for call in "--solve" "--solve nosuch 1" "--solve quadratic 1 2" "--solve fractions 1 2 3 4" \
    "--solve calculator 1 2" "--solve gcd 1 2 3" "--help extra" "--foo" "--solv" \
    "--solv quadratic 1 2 3" "-solve quadratic 1 2 3" "--Help" "-x" "quadratic" "-style fusion --foo" \
    "-platform" "--style" "-sync" "--solve --method nosuch gcd 12 18" "--solve gcd 12 18 --method" \
    "--solve --method euclid quadratic 1 2 1" "--solve --method euclid system 1 1 3 1 -1 1" \
    "--solve --method euclid --method euclid gcd 12 18" "--solve --method= gcd 12 18"; do
    read -ra words <<<"$call"
    run -- "${words[@]}"
    [ "$status" -eq 2 ] || fail "'$call' gave status $status"
    [ -z "$out" ] || fail "'$call' wrote to stdout: $out"
    [[ $err == *"usage: chyslovyr --solve"* ]] || fail "'$call' printed no usage: $err"
done

# Qt's own window options (what a desktop or a user may pass) are left to
# Qt: the program goes on to open the window, which here, without a display,
# fails with status 1 and its own one line.
for call in "-platform xcb" "--platform xcb" "-style fusion" "-style=fusion" "--style fusion" \
    "-reverse" "-session 1234" "-display :0 -geometry 700x520+0+0" "-name chyslovyr -title x"; do
    read -ra words <<<"$call"
    run -- "${words[@]}"
    [ "$status" -eq 1 ] || fail "'$call' gave status $status: $err"
    [[ $err == "chyslovyr: the window cannot be shown: "* ]] || fail "'$call' printed '$err'"
done

# A write to standard output that fails (a full disk, /dev/full) is an error
# with its message on stderr, never a silent status 0.
for call in "--solve quadratic 1 -3 2" "--help" "--version" "--solve calculator divide 1 0"; do
    read -ra words <<<"$call"
    status=0
    err=$(env -u DISPLAY LC_ALL=C.UTF-8 "$program" "${words[@]}" 2>&1 >/dev/full) || status=$?
    [ "$status" -eq 1 ] || fail "'$call' > /dev/full gave status $status"
    [[ $err == *"chyslovyr: cannot write to standard output: "* ]] ||
        fail "'$call' > /dev/full said '$err'"
done

# Standard output a pipe whose reader has gone (as after head -c 10 has its ten
# bytes): status 1 and the same line on stderr, not death by SIGPIPE (141).
# The pipe's reading end is closed before the program starts, so the first
# write fails whatever the timing; the child gets SIGPIPE's default action
# back, as from a shell.
closed_pipe() {
    /usr/bin/python3 -c '
import os, subprocess, sys
reader, writer = os.pipe()
os.close(reader)
done = subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=writer, stderr=subprocess.PIPE)
sys.stderr.buffer.write(done.stderr)
sys.exit(done.returncode if done.returncode >= 0 else 128 - done.returncode)
' env -u DISPLAY LC_ALL=C.UTF-8 "$program" "$@"
}
for call in "--solve quadratic 1 -3 2" "--solve calculator divide 1 0" "--check quadratic 1 -5 6" \
    "--help" "--version"; do
    read -ra words <<<"$call"
    status=0
    err=$(closed_pipe "${words[@]}" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "'$call' into a closed pipe gave status $status: $err"
    [[ $err == *"chyslovyr: cannot write to standard output: Broken pipe"* ]] ||
        fail "'$call' into a closed pipe said '$err'"
done
# The same as head -c 10 does it, with more than a pipe holds still to be
# written when the reader has gone: ten bytes read, then the reading end
# closed. No shell pipeline, whose status would depend on which side ends
# first; the status is the program's.
attempt=$(mktemp)
for _ in $(seq 20000); do
    echo 'D = 25 - 24 = 1'
done >"$attempt"
errors=$(mktemp)
shown=$(mktemp)
status=0
/usr/bin/python3 -c '
import subprocess, sys
with open(sys.argv[1], "rb") as attempt, open(sys.argv[2], "wb") as errors:
    child = subprocess.Popen(sys.argv[4:], stdin=attempt, stdout=subprocess.PIPE, stderr=errors)
    first = child.stdout.read(10)
    child.stdout.close()
    code = child.wait()
with open(sys.argv[3], "wb") as shown:
    shown.write(first)
sys.exit(code if code >= 0 else 128 - code)
' "$attempt" "$errors" "$shown" env -u DISPLAY LC_ALL=C.UTF-8 "$program" --check quadratic 1 -5 6 ||
    status=$?
err=$(<"$errors")
first=$(<"$shown")
rm -f "$attempt" "$errors" "$shown"
[ "$first" = "✓ D = 25" ] || fail "--check read for ten bytes printed '$first'"
[ "$status" -eq 1 ] || fail "--check read for ten bytes gave status $status: $err"
[[ $err == "chyslovyr: cannot write to standard output: Broken pipe" ]] ||
    fail "--check read for ten bytes said '$err'"

# --help lists every section; --version names the program.
run -- --help
[ "$status" -eq 0 ] || fail "--help gave status $status"
for section in calculator linear quadratic incomplete system gcd lcm reduce fractions; do
    [[ $out == *"  $section "* ]] || fail "--help does not list $section"
done
run -- --version
[ "$status" -eq 0 ] || fail "--version gave status $status"
[[ $out =~ ^chyslovyr\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"

# The numbers are read and shown with the locale's decimal symbol, as in the
# window: a comma under Ukrainian, where a point is no number.
run LC_ALL=uk_UA.UTF-8 -- --solve quadratic 2 -0,6 -0,2
[ "$status" -eq 0 ] || fail "uk_UA quadratic gave status $status: $err"
mapfile -t lines <<<"$out"
[ "${lines[0]}" = "1 розвязок x1=-0,2" ] || fail "uk_UA first line: ${lines[0]}"
run LC_ALL=uk_UA.UTF-8 -- --solve linear 2 1.5
[ "$status" -eq 1 ] || fail "uk_UA 1.5 gave status $status"
[ "$err" = "'1.5' is not a valid floating point value." ] || fail "uk_UA 1.5 wrote '$err'"

# --solve --method NAME: the answer as without it, the working by the method
# (a line of it given here), under the comma too; a method the task does not
# have is a wrong call that names its methods, and --help lists them.
while IFS='|' read -r method call line; do
    read -ra words <<<"$call"
    run LC_ALL=uk_UA.UTF-8 -- --solve --method "$method" "${words[@]}"
    [ "$status" -eq 0 ] || fail "--method $method $call gave status $status: $err"
    by=$out
    run LC_ALL=uk_UA.UTF-8 -- --solve "${words[@]}"
    [ "${by%%$'\n\n'*}" = "${out%%$'\n\n'*}" ] || fail "--method $method $call changed the answer"
    [[ $by == *$'\n'"$line"$'\n'* || $by == *$'\n'"$line" ]] ||
        fail "--method $method $call wrote no '$line': $by"
done <<'TABLE'
d1|quadratic 1 -6 8|D₁ = k² − ac = (−3)² − 1·8 = 9 − 8 = 1
d1|quadratic 1 -5 6|b не є парним цілим числом, тому D₁ не застосовуємо
vieta|quadratic 2 -10 12|За теоремою Вієта x₁ + x₂ = 5, x₁·x₂ = 6
vieta|quadratic 1 -3 1|раціональних коренів немає, тому теорему Вієта не застосовуємо
factoring|quadratic 3 -5 2|3x² − 5x + 2 = 3(x − 2/3)(x − 1)
brackets|quadratic 2 -6 0|x = 0 або 2x − 6 = 0
root|quadratic 2 0 -8|x = ±√4 = ±2
root|quadratic 0,5 0 -0,125|x² = 0,125 : 0,5 = 0,25
discriminant|quadratic 1 -5 6|D = b² − 4ac = (−5)² − 4·1·6 = 1
brackets|incomplete 3 5|x = −5 : 3 = −5/3 = −1 2/3
discriminant|incomplete 2 -6|D = b² − 4ac = (−6)² − 4·2·0 = 36
factored|incomplete 2 -6|x₁ = 0
transformations|linear 12 17|x = 17/12 = 1 5/12
transformations|linear 0,5 2|x = 2 : 0,5
quotient|linear 2 5|x = 5 : 2 = 2,5
TABLE
run -- --solve --method vieta linear 2 5
[ "$status" -eq 2 ] || fail "--method vieta linear gave status $status"
[[ $err == *"its methods are transformations, quotient"* ]] || fail "--method vieta linear said '$err'"
run -- --help
[[ $out == *$'\n  quadratic   discriminant    '*$'\n              d1    '*$'\n              root   '* ]] ||
    fail "--help does not list the quadratic's methods"
# The locale's variables as Qt reads them for the window: LC_ALL, else
# LC_NUMERIC, else LANG, an empty one as if not set; each case is the symbol
# the box takes and the settings.
while read -r symbol settings; do
    read -ra words <<<"$settings"
    run "${words[@]}" -- --solve linear 2 "1${symbol}5"
    [ "$status" -eq 0 ] || fail "$settings: 1${symbol}5 gave status $status: $err"
done <<'CASES'
, LC_ALL= LC_NUMERIC=uk_UA.UTF-8 LANG=en_US.UTF-8
, LC_ALL= LANG=de_DE.UTF-8
. LC_ALL= LC_NUMERIC= LANG=
. LC_ALL=en_US.UTF-8 LC_NUMERIC=uk_UA.UTF-8
, LC_ALL=uk LC_NUMERIC=C
. LC_ALL= LC_NUMERIC=POSIX LANG=uk_UA.UTF-8
, LC_ALL= LC_NUMERIC= LANG=sr_Latn_RS@latin
CASES

echo "the command line answers without a display"
