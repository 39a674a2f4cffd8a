#!/usr/bin/env bash
# The program itself (its main, not a test's) opens its window under Wine:
# a top-level window titled «Числовир» appears, and Esc pressed there, as a
# user presses it (XTEST, through xdotool), ends the program with status 0.
# Runs on the X display it is given, else on a private one; with --install,
# the program of a copy of what the Windows build installs (only the shipped
# DLLs and plugins are found); with --shortcut, the program a shortcut
# starts, opened as Explorer opens it.
# Usage: program_window_test.sh <chyslovyr.exe> | --install <windows build>
#            | --shortcut <file.lnk>
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "$1" = --install ]; then
    files=$(mktemp -d)
    trap 'rm -rf "$files"' EXIT
    cmake --install "$2" --prefix "$files" >/dev/null
    status=0
    "$0" "$files/chyslovyr.exe" || status=$?
    exit "$status"
fi
start=(wine "$1")
if [ "$1" = --shortcut ]; then
    start=(wine start /wait /unix "$2")
fi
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

windows=$(timeout 60 xdotool search --sync --name '^Числовир$') ||
    fail "no window «Числовир» within a minute: $(cat "$work/output")"
xdotool windowfocus --sync "${windows%%$'\n'*}"
xdotool key Escape
for _ in $(seq 120); do
    kill -0 "$running" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$running" 2>/dev/null && fail "Esc did not end the program"
status=0
wait "$running" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/output")"
echo "the window opened and Esc ended the program"
