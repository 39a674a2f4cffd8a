#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from debian/, as
# `dpkg-buildpackage -us -uc` does in a clean copy of this checkout (the core
# tests run in dh_auto_test), checks the binary package's contents and
# dependencies (tests/package/deb_test.sh) and runs lintian on both
# packages, which must report no error and no warning. The packages are left
# in build/deb/. JOBS chooses the number of jobs (scripts/jobs.sh).
# Usage: scripts/deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
scripts/deps.sh deb

out=build/deb
rm -rf "$out"
mkdir -p "$out/source"
# The checkout as it is, without its build folders and Git's own files.
tar --exclude=./build --exclude='./obj-*' --exclude=./.git -cf - . | tar -C "$out/source" -xf -
log=$out/build.log
echo "building the packages (log: $log)" >&2
if ! (cd "$out/source" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc) \
    >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "$0: dpkg-buildpackage failed; the whole log is $log" >&2
    exit 1
fi
rm -rf "$out/source"

version=$(dpkg-parsechangelog -S Version)
deb=$out/chyslovyr_${version}_amd64.deb
icon_sizes=$(sed -n 's/^set(CHYSLOVYR_ICON_SIZES \(.*\))$/\1/p' CMakeLists.txt)
read -ra icon_sizes <<<"$icon_sizes"
tests/package/deb_test.sh "$deb" ua.chyslovyr.Chyslovyr "${icon_sizes[@]}"

# --fail-on warning: a warning fails as an error does; the pedantic tags
# and the experimental ones are shown, for the packager to weigh.
lintian --fail-on error,warning --pedantic --display-experimental \
    "$out/chyslovyr_${version}_amd64.changes"
echo "lintian: no errors or warnings in the source and binary packages" >&2
ls "$out"/*.deb "$out"/*.dsc
