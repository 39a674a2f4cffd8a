#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the default build, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target on its checked-in corpus (built with clang); and, when the Windows
# libraries are in their cache (scripts/windows-libs.sh builds it once, in
# about an hour), the Windows build's tests under Wine
# (scripts/windows-tests.sh). The presets are in CMakePresets.json; each
# builds in build/<preset>. JOBS=4 scripts/test.sh builds and tests with 4
# jobs at once instead of one a core (scripts/jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
for preset in default sanitize fuzz; do
    scripts/build.sh "$preset"
    ctest --preset "$preset" -j"$jobs"
done
if scripts/windows-libs.sh --check; then
    # The installer and its test are left to scripts/windows.sh.
    scripts/windows-tests.sh
else
    echo "Windows tests skipped: the Windows libraries are not in their cache" \
        "(scripts/windows-libs.sh builds them, in about an hour)."
fi
