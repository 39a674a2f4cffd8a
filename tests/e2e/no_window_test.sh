#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# When the window cannot be shown, the program says why in one line, in Qt's
# own words, and ends with a nonzero status.
# Usage: no_window_test.sh <chyslovyr>
set -uo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect <what the line must name> <environment settings...>
expect() {
    local cause=$1
    shift
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
    [ "$status" -ne 0 ] || fail "$* gave status 0"
    [ "$(wc -l <<<"$output")" -eq 1 ] || fail "$* printed more than one line: $output"
    [[ $output == "chyslovyr: the window cannot be shown: "*"$cause"* ]] ||
        fail "$* printed '$output', which does not name '$cause'"
}

expect "no display"
expect "could not connect to display :987" DISPLAY=:987
expect 'platform plugin "nosuch"' QT_QPA_PLATFORM=nosuch
echo "every failure named in one line"
