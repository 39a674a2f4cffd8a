#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X display for the scripts and tests that show the real window.
#
# Sourced, it gives two functions:
#   start_xvfb <work dir> <width>x<height>: starts Xvfb on a free display,
#     waits until it is ready, and sets the environment of everything run on
#     it (see display_environment); leaves its process id in $xvfb. Returns
#     1, with Xvfb's own words on stderr, when it does not start.
#   stop_xvfb: ends that Xvfb and waits until it has gone, so that the
#     display number is free for the next one. Safe to call twice.
# Run, it starts a display, runs a command on it and ends the display:
#   scripts/xvfb.sh <width>x<height> <command> [arguments...]
# and exits with the command's status (77 when Xvfb is not installed).

# What every program shown on the private display runs with, whatever the
# desktop the script was started from: Qt's X11 platform on this display,
# never a Wayland session or another platform set outside, and a locale
# whose decimal symbol is "." on any machine.
display_environment() {
    export DISPLAY=$1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    export LC_ALL=C.UTF-8
}

start_xvfb() {
    local work=$1 size=$2
    # Xvfb picks a free display and writes its number when it is ready.
    # -noreset: the server would otherwise reset whenever its last client
    # leaves, refusing connections meanwhile.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        stop_xvfb
        return 1
    fi
    local number
    read -r number <"$work/display"
    display_environment ":$number"
}

stop_xvfb() {
    if [ -n "${xvfb:-}" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=
    fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -uo pipefail
    if [ $# -lt 2 ]; then
        echo "usage: $0 <width>x<height> <command> [arguments...]" >&2
        exit 2
    fi
    if ! command -v Xvfb >/dev/null; then
        echo "Xvfb is not installed: skipped"
        exit 77
    fi
    size=$1
    shift
    work=$(mktemp -d)
    xvfb=
    trap 'stop_xvfb; rm -rf "$work"' EXIT
    start_xvfb "$work" "$size" || exit 1
    "$@"
    exit $?
fi
