#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the program and its tests need,
# only when some are missing, as root or through sudo.
# Usage: scripts/deps.sh            the Linux build's packages
#        scripts/deps.sh windows    the Windows build's: MinGW-w64, the tools
#                                   that build Qt, GMP and MPFR from Debian's
#                                   sources, Wine and Xvfb to run what is
#                                   built, NSIS and wixl for the installers
#        scripts/deps.sh deb        the Linux build's and the tools that make
#                                   and check the Debian package
set -euo pipefail

if [ "${1:-}" = windows ]; then
    packages=(
        cmake ninja-build pkg-config m4 dpkg-dev
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        mingw-w64-x86-64-dev mingw-w64-tools
        qt6-base-dev qt6-base-dev-tools libgmp-dev libmpfr-dev googletest
        qt6-translations-l10n fonts-dejavu-core wine wine64 xvfb xauth nsis wixl msitools
    )
else
packages=(
    cmake ninja-build g++ make pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libx11-dev libxdamage-dev
    libgmp-dev libmpfr-dev locales
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
    xvfb xauth xdotool x11-utils
    python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon
    desktop-file-utils appstream file dpkg-dev binutils man-db groff-base
    poppler-utils
)
fi
if [ "${1:-}" = deb ]; then
    packages+=(debhelper lintian)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) || status=
    if [ "$status" != "install ok installed" ]; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

# Another apt (an unattended upgrade, another build) may hold dpkg's or the
# package lists' lock for a while: wait for it, polling, up to
# CHYSLOVYR_APT_WAIT seconds (10 minutes if unset), then give up with a clear
# message. Any other failure of apt ends the script at once.
apt_wait=${CHYSLOVYR_APT_WAIT:-600}
waited=0
apt_get() {
    local errors status
    while :; do
        status=0
        errors=$("${sudo[@]}" apt-get "$@" 2>&1 >/dev/null) || status=$?
        if [ "$status" -eq 0 ]; then
            [ -z "$errors" ] || printf '%s\n' "$errors" >&2
            return 0
        fi
        if [[ $errors != *"Could not get lock"* && $errors != *"Unable to lock"* ]]; then
            printf '%s\n' "$errors" >&2
            return "$status"
        fi
        if [ "$waited" -ge "$apt_wait" ]; then
            printf '%s\n' "$errors" >&2
            echo "$0: apt's lock is still held by another process after ${waited} s;" \
                "try again when it has finished" >&2
            return 1
        fi
        [ "$waited" -gt 0 ] || echo "Waiting for another apt to finish (up to ${apt_wait} s)..." >&2
        sleep 5
        waited=$((waited + 5))
    done
}
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
