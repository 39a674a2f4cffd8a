#!/usr/bin/env bash
# Builds the program and takes the README's picture of its window: the
# quadratic section with an equation solved, drawn on a private Xvfb display.
# Usage: scripts/screenshot.sh [output.png]   (default docs/window.png)
# QT_SCALE_FACTOR=2 scripts/screenshot.sh shot.png takes it on a screen scaled
# by 2; CHYSLOVYR_BUILD_DIR names another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-docs/window.png}")
build=${CHYSLOVYR_BUILD_DIR:-build}
scripts/deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target window_shot
mkdir -p "$(dirname "$output")"

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")" "$build/src/app/window_shot" "$output"
echo "$output"
