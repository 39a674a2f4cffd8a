#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against the bare Qt window with a menu, a heading
# and seven tabs (bench/shell_window), the least a window that shows what the
# program's shows before any section can cost. Each run is timed from the
# start of the process until it maps its first window, and until it has drawn
# that window whole, all of them started in turn on a private Xvfb display.
# Two more references run in the same rounds: a minimal window, and the same
# with one label, which shows what drawing any text at all costs before a
# window shows. Prints the medians and the ratios.
# Built by the bench preset (build/bench).
# Usage: bench/startup.sh [runs]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
runs=${1:-15}
build=build/bench

scripts/build.sh bench chyslovyr shell_window minimal_window label_window startup_probe >/dev/null
probe=$build/bench/startup_probe
programs=(
    "chyslovyr:$build/src/app/chyslovyr"
    "shell window:$build/bench/shell_window"
    "minimal window:$build/bench/minimal_window"
    "one label:$build/bench/label_window"
)

work=$(mktemp -d)
xvfb=
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb "$work" 1024x768

# One run of each first, to warm the caches; then in turn.
for entry in "${programs[@]}"; do
    "$probe" "${entry#*:}" >/dev/null 2>&1
done
for _ in $(seq "$runs"); do
    for k in "${!programs[@]}"; do
        "$probe" "${programs[k]#*:}" 2>/dev/null >>"$work/$k"
    done
done

# The median of column $2 of the file $1.
median() { awk -v c="$2" '{ print $c }' "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for column in 1 2; do
    what=$([ "$column" = 1 ] && echo "the first window" || echo "the first full drawing")
    medians=()
    for k in "${!programs[@]}"; do
        medians[k]=$(median "$work/$k" "$column")
        printf '%-15s median %s ms to %s (%s runs)\n' "${programs[k]%%:*}:" "${medians[k]}" "$what" "$runs"
    done
    awk -v a="${medians[0]}" -v s="${medians[1]}" -v m="${medians[2]}" -v l="${medians[3]}" -v what="$what" 'BEGIN {
        printf "ratio to %s: %.2f against the shell window (%.2f against the minimal window; one label: %.2f, shell window: %.2f of it)\n", what, a / s, a / m, l / m, s / m }'
done
