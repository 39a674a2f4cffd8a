#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's command line, run under Wine, gives byte for byte the
# standard output, standard error and status of the Linux build on each call
# of one group of the table.
# Usage: command_line_test.sh <group> <calls.txt> <linux chyslovyr>
#            <wine runner...> <chyslovyr.com>
set -euo pipefail
group=$1
calls=$2
linux=$3
shift 3
windows=("$@") # the runner, its arguments and the program

if [ ! -x "$linux" ]; then
    echo "FAIL: the Linux build's program is not there: $linux (scripts/build.sh default chyslovyr)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run <name> <settings...> -- <command...>: the command's stdout, stderr and
# status in $work/<name>.{out,err,status}; the Linux program with no display.
# The Windows one keeps the Wine session's: the first Wine program that asks
# for Windows' desktop starts it, on its display, and a desktop started with
# none would make every later window of the session fail.
run() {
    local name=$1
    shift
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    local display=()
    [ "$name" = linux ] && display=(-u DISPLAY)
    local status=0
    env "${display[@]}" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "${settings[@]}" \
        "$@" >"$work/$name.out" 2>"$work/$name.err" </dev/null || status=$?
    echo "$status" >"$work/$name.status"
}

failures=0
checked=0
while IFS= read -r line; do
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    words=()
    eval "words=($line)"
    [ "${words[0]}" = "$group" ] || continue
    settings=()
    arguments=("${words[@]:1}")
    while [[ ${arguments[0]} =~ ^[A-Z_]+= ]]; do
        settings+=("${arguments[0]}")
        arguments=("${arguments[@]:1}")
    done
    run linux "${settings[@]}" -- "$linux" "${arguments[@]}"
    run windows "${settings[@]}" -- "${windows[@]}" "${arguments[@]}"
    checked=$((checked + 1))
    for part in status out err; do
        if ! cmp -s "$work/linux.$part" "$work/windows.$part"; then
            echo "FAIL: ${settings[*]} chyslovyr ${arguments[*]}: the $part differs" >&2
            diff <(od -c "$work/linux.$part") <(od -c "$work/windows.$part") >&2 || true
            failures=$((failures + 1))
        fi
    done
done <"$calls"

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no call in the group $group" >&2
    exit 1
fi
echo "$checked calls of $group compared"
[ "$failures" -eq 0 ]
