#!/usr/bin/env bash
# Builds everything and runs every test: the default build, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target on its checked-in corpus (built with clang); and, when the Windows
# libraries are in their cache (scripts/windows-libs.sh builds it once, in
# about an hour), the Windows build's core tests under Wine. The presets are
# in CMakePresets.json; each builds in build/<preset>.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in default sanitize fuzz; do
    scripts/build.sh "$preset"
    ctest --preset "$preset" -j"$(nproc)"
done
if scripts/windows-libs.sh --check; then
    # One Wine server for the whole run (the build lists the tests under Wine
    # too): started once, it is not started and shut down again by every
    # test, and no test meets a server that is shutting down (which made a
    # test fail at once, with no output). Wine's own services start with the
    # first program and stay while the server does: they start here, away
    # from ctest, which would otherwise wait for the end of the output they
    # inherited from the first test.
    scripts/deps.sh windows
    # (A server already running, a developer's, is used as it is, and left.)
    if wineserver --persistent 2>/dev/null; then
        trap 'wineserver --kill' EXIT
    fi
    WINEDEBUG=-all wine wineboot </dev/null >/dev/null 2>&1
    scripts/build.sh windows
    # A test that fails at once with no output is still run again, up to
    # three times; a test that fails for itself fails each time.
    ctest --preset windows -j"$(nproc)" --repeat until-pass:3
else
    echo "Windows tests skipped: the Windows libraries are not in their cache" \
        "(scripts/windows-libs.sh builds them, in about an hour)."
fi
