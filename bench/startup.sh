#!/usr/bin/env bash
# Start-up of the program against a minimal Qt Widgets window: both are
# started alternately on a private Xvfb display, each run timed from the
# start of the process until it maps its first window. Prints the median of
# each and their ratio. The same window with one label runs in the same
# rounds: it shows what drawing any text at all costs before a window shows.
# Built by the bench preset (build/bench).
# Usage: bench/startup.sh [runs]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
runs=${1:-15}
build=build/bench

scripts/build.sh bench chyslovyr minimal_window label_window startup_probe >/dev/null
program=$build/src/app/chyslovyr
reference=$build/bench/minimal_window
labelled=$build/bench/label_window
probe=$build/bench/startup_probe

work=$(mktemp -d)
xvfb=
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb "$work" 1024x768

# One run of each first, to warm the caches; then alternate.
"$probe" "$program" >/dev/null 2>&1
"$probe" "$reference" >/dev/null 2>&1
"$probe" "$labelled" >/dev/null 2>&1
for _ in $(seq "$runs"); do
    "$probe" "$program" 2>/dev/null >>"$work/program"
    "$probe" "$reference" 2>/dev/null >>"$work/reference"
    "$probe" "$labelled" 2>/dev/null >>"$work/labelled"
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
program_ms=$(median "$work/program")
reference_ms=$(median "$work/reference")
labelled_ms=$(median "$work/labelled")
echo "chyslovyr:      median $program_ms ms to the first window ($runs runs)"
echo "minimal window: median $reference_ms ms"
echo "one label:      median $labelled_ms ms"
awk -v a="$program_ms" -v b="$reference_ms" -v c="$labelled_ms" 'BEGIN {
    printf "ratio: %.2f (one label against the minimal window: %.2f)\n", a / b, c / b }'
