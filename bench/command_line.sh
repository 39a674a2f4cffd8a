#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line on school tasks, `--solve` and `--check`, side by side with
# qalc (Debian's qalc) solving the same equation, every program started in
# turn in the same rounds. Timed by hyperfine where it is installed (its mean,
# each call started without a shell but those that read standard input,
# which go through `sh -c` for every program alike), else by a loop of runs
# here (their median, each started by bash). qalc is left out where it is not
# installed. Prints each program's time per call and its ratio to qalc's,
# and what `sh -c` alone costs.
# Built by the bench preset (build/bench); other builds of chyslovyr (another
# branch's, say) may be named after it, and run beside it.
# Usage: bench/command_line.sh [runs] [other chyslovyr...]   (default 200 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
shift || true
scripts/build.sh bench chyslovyr >/dev/null
programs=("$PWD/build/bench/src/app/chyslovyr" "$@")
qalc=$(command -v qalc || true)
hyperfine=$(command -v hyperfine || true)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'D = 25 - 24 = 1\nx1 = (5 - 1) : 2 = 2\nx2 = (5 + 1) : 2 = 3\n' >"$work/quadratic.txt"
printf '2x = 1\nx = 1 : 2 = 0.5\n' >"$work/linear.txt"
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# name | chyslovyr's arguments | its standard input (a file in $work, or
# none) | the same equation for qalc
cases=$(
    cat <<'CASES'
solve quadratic|--solve quadratic 2 -0.6 -0.2||2x^2 - 0.6x - 0.2 = 0
solve linear|--solve linear 2 1||2x = 1
solve system|--solve system 2 1 5 1 -1 1||multisolve([2x + y = 5, x - y = 1], [x, y])
check quadratic|--check quadratic 1 -5 6|quadratic.txt|x^2 - 5x + 6 = 0
check linear|--check linear 2 1|linear.txt|2x = 1
CASES
)

# The command lines of one case, one a line: each program, then qalc.
commands() {
    local arguments=$1 input=$2 equation=$3
    local program
    for program in "${programs[@]}"; do
        if [ -n "$input" ]; then
            printf '%s\n' "sh -c '$program $arguments < $work/$input'"
        else
            printf '%s\n' "$program $arguments"
        fi
    done
    if [ -n "$qalc" ]; then
        if [ -n "$input" ]; then
            printf '%s\n' "sh -c '$qalc -t \"$equation\" < /dev/null'"
        else
            printf '%s\n' "$qalc -t \"$equation\""
        fi
    fi
}

# Milliseconds per call of each command line of a case, one a line.
time_with_hyperfine() {
    local -a lines=("$@")
    local shell=(-N)
    [[ ${lines[0]} != "sh -c "* ]] || shell=()
    hyperfine "${shell[@]}" --warmup 10 --runs "$runs" --style none \
        --export-json "$work/times.json" "${lines[@]}" >/dev/null 2>&1
    python3 -c 'import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    print("%.3f" % (result["mean"] * 1000))' "$work/times.json"
}

time_with_loop() {
    local -a lines=("$@")
    local i k start end
    local -a samples=()
    for ((k = 0; k < ${#lines[@]}; k++)); do
        : >"$work/samples.$k"
    done
    for ((i = 0; i < runs; i++)); do
        for ((k = 0; k < ${#lines[@]}; k++)); do
            start=$EPOCHREALTIME
            eval "${lines[k]}" >/dev/null 2>&1 || true
            end=$EPOCHREALTIME
            echo "$start $end" >>"$work/samples.$k"
        done
    done
    for ((k = 0; k < ${#lines[@]}; k++)); do
        samples+=("$(awk '{ print ($2 - $1) * 1000 }' "$work/samples.$k" | sort -g |
            awk '{ v[NR] = $1 } END { printf "%.3f\n", v[int((NR + 1) / 2)] }')")
    done
    printf '%s\n' "${samples[@]}"
}

if [ -n "$hyperfine" ]; then
    echo "hyperfine, mean of $runs runs after 10 warm-up runs"
else
    echo "a loop of $runs runs, median"
fi
header="case"
for program in "${programs[@]}"; do
    header+=" | ${program#"$PWD/"} ms"
done
[ -z "$qalc" ] || header+=" | qalc ms | ratio to qalc"
echo "$header"
while IFS='|' read -r name arguments input equation; do
    mapfile -t lines < <(commands "$arguments" "$input" "$equation")
    if [ -n "$hyperfine" ]; then
        mapfile -t times < <(time_with_hyperfine "${lines[@]}")
    else
        mapfile -t times < <(time_with_loop "${lines[@]}")
    fi
    row="$name"
    for ((k = 0; k < ${#programs[@]}; k++)); do
        row+=" | ${times[k]}"
    done
    if [ -n "$qalc" ]; then
        qalc_time=${times[${#programs[@]}]}
        row+=" | $qalc_time |"
        for ((k = 0; k < ${#programs[@]}; k++)); do
            row+=" $(awk -v a="${times[k]}" -v b="$qalc_time" 'BEGIN { printf "%.3f", a / b }')"
        done
    fi
    echo "$row"
done <<<"$cases"
# What `sh -c` itself costs in the rows that read standard input.
if [ -n "$hyperfine" ]; then
    shell_time=$(time_with_hyperfine "sh -c ': < $work/quadratic.txt'")
else
    shell_time=$(time_with_loop "sh -c ': < $work/quadratic.txt'")
fi
echo "sh -c alone, in the check rows: $shell_time ms"
