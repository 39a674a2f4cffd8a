#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine session of the scripts (scripts/wine-session.sh) on a machine
# that has never run Wine: with a home folder of its own, empty, and no
# WINEPREFIX, it makes its own prefix, the program answers in it, and when
# the session ends the prefix has gone and the home folder is as empty as
# before (no ~/.wine made or used).
# Usage: session_test.sh <windows libraries' prefix> <chyslovyr.com> <version>
set -euo pipefail
cd "$(dirname "$0")/../.."
libraries=$1
program=$2
version=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir "$home/tmp"

# The session in a shell of its own, away from the one this test runs in:
# no display, no prefix, no temporary folder of the outer session.
status=0
env -i PATH="$PATH" HOME="$home" TMPDIR="$home/tmp" LANG=C.UTF-8 bash -c '
    set -euo pipefail
    source scripts/wine-session.sh
    start_wine_session
    case $WINEPREFIX in
    "$HOME"/tmp/*) ;;
    *) echo "FAIL: the prefix $WINEPREFIX is not the session'"'"'s own" >&2; exit 1 ;;
    esac
    echo "$WINEPREFIX" >"$HOME/tmp/prefix"
    scripts/wine-run.sh "$1" "$2" --version
' session "$libraries" "$program" >"$home/tmp/output" 2>&1 || status=$?
output=$(cat "$home/tmp/output")
[ "$status" -eq 0 ] || fail "the session ended with status $status: $output"
[ "$output" = "chyslovyr $version" ] || fail "the program answered: $output"
prefix=$(cat "$home/tmp/prefix")
[ ! -e "$prefix" ] || fail "the session left its prefix $prefix"
rm -rf "$home/tmp"
left=$(find "$home" -mindepth 1)
[ -z "$left" ] || fail "the session wrote into the home folder: $left"
echo "a session of its own, with no prefix before it and none after it: $output"
