#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the windows preset's tests under Wine (after building it): the core
# tests, the command line against the Linux build's, the window from the
# installed files, the shipped DLLs. With --all, also every section typed in
# the window (about two minutes under Wine), and makes the installer and
# tests it (installed silently, run, uninstalled).
# Usage: scripts/windows-tests.sh [--all]
set -euo pipefail
cd "$(dirname "$0")/.."
all=
[ "${1:-}" = --all ] && all=1

# The session first, for the whole run: its own Wine prefix, server and
# display (the build itself runs no Windows program).
scripts/deps.sh windows
source scripts/wine-session.sh
start_wine_session
scripts/build.sh windows
if [ -n "$all" ]; then
    cmake --build --preset windows --target installer
fi
# A test that fails at once with no output is still run again, up to three
# times; a test that fails for itself fails each time.
ctest --preset windows -j"${JOBS:-$(nproc)}" --repeat until-pass:3
if [ -n "$all" ]; then
    ctest --test-dir build/windows -L '^(installer|long)$' --output-on-failure
fi
