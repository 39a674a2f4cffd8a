#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and takes the README's pictures of its window: the
# quadratic section with an equation solved, drawn on a private Xvfb display,
# alone (docs/window.png) and with the window "Хід розв'язання" beside it
# (docs/working.png), and with the window «Перевір себе» beside it after a
# pupil's working with a mistake (docs/check.png) and in practice with a
# hint (docs/practice.png), and the working window with a method chosen in
# «Спосіб:»: a system by addition (docs/addition.png) and НСД by prime
# factorisation (docs/factors.png).
# Usage: scripts/screenshot.sh [output.png]   (default docs/window.png; with
# an output given, only the window alone)
# QT_SCALE_FACTOR=2 scripts/screenshot.sh shot.png takes it on a screen scaled
# by 2.
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-docs/window.png}")
working=
if [ $# -eq 0 ]; then
    working=$(realpath -m docs/working.png)
fi
scripts/build.sh default window_shot
shot=build/default/src/app/window_shot
mkdir -p "$(dirname "$output")"

scripts/xvfb.sh 1600x1200 "$shot" "$output"
echo "$output"
if [ -n "$working" ]; then
    scripts/xvfb.sh 1600x1200 "$shot" --working quadratic "$working"
    echo "$working"
    check=$(realpath -m docs/check.png)
    scripts/xvfb.sh 1600x1200 "$shot" --check "$check"
    echo "$check"
    addition=$(realpath -m docs/addition.png)
    scripts/xvfb.sh 1600x1200 "$shot" --working system-school --method addition "$addition"
    echo "$addition"
    factors=$(realpath -m docs/factors.png)
    scripts/xvfb.sh 1600x1200 "$shot" --working gcd-school --method factorisation "$factors"
    echo "$factors"
    practice=$(realpath -m docs/practice.png)
    scripts/xvfb.sh 1600x1200 "$shot" --practice "$practice"
    echo "$practice"
fi
