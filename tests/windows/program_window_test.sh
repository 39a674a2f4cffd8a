#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program itself (its main, not a test's) opens its window under Wine:
# a top-level window titled «Числовир» appears, and Esc pressed there, as a
# user presses it (XTEST, through xdotool), ends the program with status 0.
# Runs on the X display it is given, else on a private one; with --install,
# the window program, chyslovyr.exe, of a copy of what the Windows build
# installs (only the shipped DLLs and plugins are found); with --console,
# the console program of such a copy, chyslovyr.com, started with no
# arguments, which starts the window program and ends at once with status 0,
# the window then closed by Esc; with --shortcut, the program a shortcut
# starts, opened as Explorer opens it.
# Usage: program_window_test.sh <chyslovyr.exe> | --install <windows build>
#            | --console <windows build> | --shortcut <file.lnk>
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "$1" = --install ] || [ "$1" = --console ]; then
    files=$(mktemp -d)
    trap 'rm -rf "$files"' EXIT
    cmake --install "$2" --prefix "$files" >/dev/null
    status=0
    if [ "$1" = --install ]; then
        "$0" "$files/chyslovyr.exe" || status=$?
    else
        "$0" --started-by "$files/chyslovyr.com" || status=$?
    fi
    exit "$status"
fi
start=(wine "$1")
# The program named here ends by itself; the window it starts stays.
console=
case $1 in
--shortcut) start=(wine start /wait /unix "$2") ;;
--started-by)
    start=(wine "$2")
    console=1
    ;;
esac
unset WINEPATH QT_PLUGIN_PATH
if [ -z "${DISPLAY:-}" ]; then
    exec scripts/xvfb.sh 1024x768 "$0" "$@"
fi
if ! command -v xdotool >/dev/null; then
    echo "xdotool is not installed: skipped"
    exit 77
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
WINEDEBUG=-all "${start[@]}" </dev/null >"$work/output" 2>&1 &
running=$!
trap 'kill "$running" 2>/dev/null || true; rm -rf "$work"' EXIT

# A window that is shown: Wine names a window before it maps it, and one
# that is not mapped yet cannot take the keyboard.
windows=$(timeout 60 xdotool search --sync --onlyvisible --name '^Числовир$') ||
    fail "no window «Числовир» within a minute: $(cat "$work/output")"
if [ -n "$console" ]; then
    for _ in $(seq 60); do
        kill -0 "$running" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$running" 2>/dev/null && fail "the console program did not end once the window opened"
    status=0
    wait "$running" || status=$?
    [ "$status" -eq 0 ] || fail "the console program ended with status $status: $(cat "$work/output")"
fi
xdotool windowfocus --sync "${windows%%$'\n'*}"
xdotool key Escape
if [ -n "$console" ]; then
    # (A window that goes while xdotool looks through the windows is an
    # error of X's it reports.)
    for _ in $(seq 120); do
        xdotool search --onlyvisible --name '^Числовир$' >/dev/null 2>&1 || break
        sleep 0.5
    done
    xdotool search --onlyvisible --name '^Числовир$' >/dev/null 2>&1 && fail "Esc did not close the window"
    echo "the console program started the window and ended; Esc closed the window"
    exit 0
fi
for _ in $(seq 120); do
    kill -0 "$running" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$running" 2>/dev/null && fail "Esc did not end the program"
status=0
wait "$running" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/output")"
echo "the window opened and Esc ended the program"
