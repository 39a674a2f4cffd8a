#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of the window on Windows: the window test of the
# Windows build, run under Wine from the installed files, saves the window
# with its quadratic solved into docs/windows.png, drawn by Qt itself (a
# capture of the X screen came out black in an earlier trial).
# Usage: scripts/windows-screenshot.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-docs/windows.png}")
scripts/build.sh windows windows_gui_tests chyslovyr
source scripts/wine-session.sh
start_wine_session
CHYSLOVYR_WINDOWS_SHOT=$output ctest --test-dir build/windows --output-on-failure \
    -R '^windows\.gui\.tst_windows_desktop\.C\.UTF-8$'
echo "$output"
