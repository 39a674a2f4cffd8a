#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a private Xvfb display, waits for its window,
# does a calculation with real key presses, reads the result back through the
# clipboard, and ends the program with Esc, which must give exit status 0.
# Runs on a private display: scripts/xvfb.sh <size> window_test.sh ...
# Usage: window_test.sh <chyslovyr> <clipboard_text>
set -euo pipefail
program=$1
clipboard=$2

[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/xvfb.sh" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 1; }

work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$program" 2>"$work/program.log" &
app=$!
windows=$(timeout 30 xdotool search --sync --onlyvisible --name '^Числовир$') ||
    fail "no window named Числовир appeared"
window=${windows%%$'\n'*}
[ "$(xdotool getwindowname "$window")" = "Числовир" ] || fail "caption is not Числовир"
# The desktop matches the window to its menu entry by the entry's
# StartupWMClass, which must be the window's WM_CLASS.
entry=$(<"$(dirname "$0")/../../data/ua.chyslovyr.Chyslovyr.desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' <<<"$entry")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
properties=$(xprop -id "$window" WM_CLASS)
[ "$properties" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] ||
    fail "the window's class is not the desktop entry's StartupWMClass $wm_class: $properties"
xdotool windowfocus --sync "$window"
sleep 0.3

keys() {
    xdotool key --clearmodifiers --delay 60 "$@"
    sleep 0.2
}
# "Хід розв'язання" copies its text (Ctrl+C with nothing selected) for every
# program that pastes: UTF-8 in each target that can carry it, HTML with the
# text as text. STRING and TEXT are Latin-1 by the X standard, so Qt writes a
# "?" for each Cyrillic letter there. F6 gives the keyboard back to the tab
# strip.
keys ctrl+h F6 ctrl+c
hint="Обчисліть відповідь, щоб побачити хід розв'язання."
targets=$(timeout 10 "$clipboard" TARGETS) || fail "the clipboard offers no targets"
for target in UTF8_STRING text/plain "text/plain;charset=utf-8" text/html; do
    [[ $'\n'$targets$'\n' == *$'\n'"$target"$'\n'* ]] || fail "the clipboard does not offer $target"
done
for target in UTF8_STRING text/plain "text/plain;charset=utf-8"; do
    text=$(timeout 10 "$clipboard" "$target")
    [ "$text" = "$hint" ] || fail "the clipboard's $target holds '$text'"
done
html=$(timeout 10 "$clipboard" text/html)
[[ $html == *'<meta charset="utf-8">'*"<p style=\"margin:0\">$hint</p>"* ]] ||
    fail "the clipboard's HTML lacks the working as text: $html"
keys F6

# The tab strip has the focus: Right and Left switch to the calculator.
keys Right Left
keys Tab
xdotool type --delay 60 "1.5"
keys Tab
xdotool type --delay 60 "2.25"
# The "+" button, which Enter clicks.
keys Tab Return
# On past the other five buttons to the result box, whose text Tab selects,
# and copy it.
keys Tab Tab Tab Tab Tab Tab ctrl+c
result=$(timeout 10 "$clipboard")
[ "$result" = "3.75" ] || fail "the result box shows '$result', not 3.75"

keys Escape
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "Esc did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/program.log")"
echo "PASS: window mapped, 1.5 + 2.25 = $result, Esc ended the program with status 0"
