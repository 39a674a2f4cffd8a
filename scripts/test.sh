#!/usr/bin/env bash
# Builds everything and runs every test: the default build, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target on its checked-in corpus (built with clang). The presets are in
# CMakePresets.json; each builds in build/<preset>.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in default sanitize fuzz; do
    scripts/build.sh "$preset"
    ctest --preset "$preset" -j"$(nproc)"
done
