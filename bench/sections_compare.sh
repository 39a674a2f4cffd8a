#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sections benchmark (bench/sections_bench) of this checkout beside the
# same benchmark built from earlier commits, in one run: each program is
# started in turn, round after round, so that the load of the machine falls
# on all of them alike. Prints each case's processor time (the median of the
# rounds) and its ratio to each earlier commit's.
# The earlier commits are checked out as git worktrees outside this checkout
# (in $COMPARE_DIR, by default ${TMPDIR:-/tmp}/chyslovyr-compare) and built
# there with their own bench preset, Release; this checkout's with its bench
# preset (build/bench).
# Usage: bench/sections_compare.sh [commit...]   (default: 245a3f7)
# Environment: ROUNDS (default 5), MIN_TIME (seconds a case runs in a round,
# default 0.2), FILTER (a regular expression of the cases, default all).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
commits=("$@")
[ ${#commits[@]} -gt 0 ] || commits=(245a3f7)
rounds=${ROUNDS:-5}
min_time=${MIN_TIME:-0.2}
filter=${FILTER:-.}
compare_dir=${COMPARE_DIR:-${TMPDIR:-/tmp}/chyslovyr-compare}

scripts/build.sh bench sections_bench >/dev/null
programs=("$PWD/build/bench/bench/sections_bench")
names=("this checkout")
mkdir -p "$compare_dir"
for commit in "${commits[@]}"; do
    hash=$(git rev-parse --short "$commit^{commit}")
    tree="$compare_dir/$hash"
    if [ ! -d "$tree" ]; then
        git worktree add --detach "$tree" "$hash" >/dev/null 2>&1
    fi
    # The commit's own bench preset, in its own folder; the benchmark only.
    (cd "$tree" && cmake --preset bench -DCHYSLOVYR_GUI=OFF >/dev/null &&
        cmake --build --preset bench -j"$jobs" --target sections_bench >/dev/null 2>&1)
    programs+=("$tree/build/bench/bench/sections_bench")
    names+=("$hash")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((round = 1; round <= rounds; round++)); do
    for ((k = 0; k < ${#programs[@]}; k++)); do
        "${programs[k]}" --benchmark_filter="$filter" --benchmark_min_time="$min_time" \
            --benchmark_out="$work/$k.$round.json" --benchmark_out_format=json >/dev/null 2>&1
    done
done

python3 - "$work" "$rounds" "${names[@]}" <<'REPORT'
import json, statistics, sys
work, rounds, names = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
# times[k][case]: the processor times of program k's rounds, in µs.
times = []
for k in range(len(names)):
    cases = {}
    for r in range(1, rounds + 1):
        with open(f"{work}/{k}.{r}.json") as f:
            for run in json.load(f)["benchmarks"]:
                scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[run["time_unit"]]
                cases.setdefault(run["name"], []).append(run["cpu_time"] * scale)
    times.append({name: statistics.median(v) for name, v in cases.items()})
print(f"processor time, median of {rounds} rounds, µs; ratio: this checkout to each commit")
header = ["case"] + [f"{n} µs" for n in names] + [f"ratio to {n}" for n in names[1:]]
print(" | ".join(header))
for case in times[0]:
    row = [case] + [f"{t[case]:.2f}" if case in t else "—" for t in times]
    for t in times[1:]:
        row.append(f"{times[0][case] / t[case]:.2f}" if case in t else "—")
    print(" | ".join(row))
REPORT
