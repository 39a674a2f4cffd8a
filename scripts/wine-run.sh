#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, with the DLLs it loads
# found where they are on this machine: the Windows libraries' prefix
# (scripts/windows-libs.sh) and MinGW-w64's C++ and threads runtimes.
# CMake's cross-compiling emulator for the windows preset, so that ctest runs
# the tests this way.
# Usage: scripts/wine-run.sh <prefix> <program.exe> [argument...]
set -euo pipefail
prefix=$1
shift
runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
threads=/usr/x86_64-w64-mingw32/lib
export WINEPATH="Z:$prefix/bin;Z:$runtime;Z:$threads"
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
