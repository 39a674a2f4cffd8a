#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line loads no Qt: `chyslovyr` links none, and none is loaded
# while it answers, checks, gives a task to practise or says how it is
# called.
# Usage: no_qt_test.sh <chyslovyr>
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

linked=$(ldd "$program")
[[ $linked != *libQt* ]] || fail "ldd says chyslovyr links Qt"
[[ $linked == *libgmp* ]] || fail "ldd does not list what chyslovyr links: $linked"

# loaded <input> <arguments...>: the libraries the dynamic linker starts
# while the program runs.
loaded() {
    local input=$1
    shift
    local status=0
    # The input comes from a process substitution, not a pipe: a program that
    # reads none of it (--help) would leave the writer of a pipe to die of
    # SIGPIPE, and the pipeline's status with it.
    env -u DISPLAY LC_ALL=C.UTF-8 LD_DEBUG=libs "$program" "$@" < <(printf '%s' "$input") \
        2>&1 >/dev/null || status=$?
    [ "$status" -le 2 ] || fail "$* ended with status $status"
}

for call in "--solve quadratic 2 -0.6 -0.2" "--check linear 2 1" "--solve gcd 0 0" "--help" \
    "--version" "--solve nothing" "--check" "--practice linear --number 1" "--variants --text" \
    "--variants -o /dev/null"; do
    read -ra words <<<"$call"
    libraries=$(loaded $'2x=1\nx=0.5\n' "${words[@]}")
    [[ $libraries == *"calling init: "*libgmp* ]] || fail "$call: no libraries seen: $libraries"
    if [[ $libraries == *libQt* ]]; then
        fail "$call loads Qt (LD_DEBUG=libs)"
    fi
done
echo "the command line loads no Qt"
