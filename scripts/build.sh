#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one preset of CMakePresets.json in its own folder,
# build/<preset>, after installing what the build needs. Every script that
# builds goes through here, so a configuration is written once, in the
# presets. It runs one job a core, or JOBS (scripts/jobs.sh).
# Usage: scripts/build.sh <preset> [target...]   (without targets: the
# preset's own, or everything)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
if [ $# -lt 1 ]; then
    echo "usage: $0 <preset> [target...]" >&2
    exit 2
fi
preset=$1
shift
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done

if [ "$preset" = windows ]; then
    scripts/deps.sh windows
    # The Windows build takes its icon from the Linux build's emblem_export
    # (which needs Qt SVG), and its tests compare its command line with the
    # Linux build's program.
    scripts/build.sh default emblem_export chyslovyr
else
    scripts/deps.sh
fi
# A folder first configured with another generator (make, before the presets
# chose Ninja) is configured afresh.
fresh=()
cache=build/$preset/CMakeCache.txt
if [ -f "$cache" ]; then
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
    [ "$generator" = Ninja ] || fresh=(--fresh)
fi
cmake --preset "$preset" "${fresh[@]}" >/dev/null
cmake --build --preset "$preset" -j"$jobs" "${targets[@]}"
