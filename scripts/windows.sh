#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything for Windows from a clean clone: the Windows libraries' cache
# (built once, about an hour, then reused), the program and its tests under
# Wine, and what it ships in, tested under Wine too:
# build/windows/chyslovyr-<version>-setup.exe, chyslovyr-<version>.msi,
# chyslovyr-<version>-portable.zip and the winget manifests in
# build/windows/winget/<version>.
# Usage: scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/windows-libs.sh
scripts/windows-tests.sh --all
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
echo "The installer: build/windows/chyslovyr-$version-setup.exe"
echo "The MSI: build/windows/chyslovyr-$version.msi"
echo "The portable zip: build/windows/chyslovyr-$version-portable.zip"
echo "The winget manifests: build/windows/winget/$version"
