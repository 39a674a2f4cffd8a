#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a class of the Windows window tests under Wine, on an X display,
# from a copy of what the Windows build installs, with the test program and
# Qt Test beside the executable: only the shipped DLLs, plugins and
# translation are found (no WINEPATH, no QT_PLUGIN_PATH). The regional
# settings are Wine's for the given locale.
# With CHYSLOVYR_WINDOWS_SHOT=<file.png> in the environment, the window class
# saves its solved window there.
# Usage: window_test.sh <windows build> <locale> <windows_gui_tests.exe>
#            <Qt6Test.dll> <test class>
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
locale=$2
program=$3
qt_test=$4
class=$5

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
cmake --install "$build" --prefix "$files" >/dev/null
cp "$program" "$qt_test" "$files/"

shot=()
if [ -n "${CHYSLOVYR_WINDOWS_SHOT:-}" ]; then
    shot=("CHYSLOVYR_WINDOWS_SHOT=Z:$(realpath -m "$CHYSLOVYR_WINDOWS_SHOT")")
fi
# Qt Test's log goes to a file: under Wine, what a window test writes to
# standard output is lost.
# On the display of the Wine session when there is one
# (scripts/wine-session.sh), else on a private display of its own.
display=(scripts/xvfb.sh 1024x768)
[ -n "${DISPLAY:-}" ] && display=()
status=0
"${display[@]}" env -u WINEPATH -u QT_PLUGIN_PATH LC_ALL="$locale" "${shot[@]}" \
    WINEDEBUG=-all wine "$files/$(basename "$program")" "$class" -o "Z:$files/log.txt,txt" \
    </dev/null >/dev/null 2>&1 || status=$?
if [ -f "$files/log.txt" ]; then
    cat "$files/log.txt"
else
    echo "FAIL: $class wrote no log (status $status)" >&2
fi
exit "$status"
