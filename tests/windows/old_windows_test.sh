#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a Windows older than 10, which Qt 6 does not run on, neither the
# installer nor the MSI installs anything: the installer (told by Wine that
# it runs on Windows 7) ends with status 1150, "requires a newer version of
# Windows", and the MSI (on a Windows whose registry lacks Windows 10's
# version number) with 1603, its launch condition's failure; the drive is as
# it was.
# (A Windows program's exit status reaches Linux as its last 8 bits.)
# Usage: old_windows_test.sh <setup.exe> <.msi>
set -euo pipefail
setup=$1
msi=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -n "${WINEPREFIX:-}" ] || fail "no Wine prefix of the run's own (scripts/windows-tests.sh --all makes one)"
export WINEDEBUG=-all
drive=$WINEPREFIX/drive_c
snapshot() {
    (cd "$drive" && find . -path ./windows -prune -o -ipath '*/temp' -prune -o -print) |
        LC_ALL=C sort
}
version_key='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion'
app_key="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$setup")"
restore() {
    wine reg delete "$app_key" /f </dev/null >/dev/null 2>&1 || true
    wine reg add "$version_key" /v CurrentMajorVersionNumber /t REG_DWORD /d 10 /f </dev/null >/dev/null 2>&1
}
trap restore EXIT
before=$(snapshot)

wine reg add "$app_key" /v Version /d win7 /f </dev/null >/dev/null
status=0
wine "$setup" /S /CurrentUser </dev/null >/dev/null 2>&1 || status=$?
[ "$status" -eq $((1150 % 256)) ] || fail "the installer on Windows 7 ended with status $status"
[ "$(snapshot)" = "$before" ] || fail "the installer on Windows 7 installed: $(LC_ALL=C comm -13 <(echo "$before") <(snapshot))"

wine reg delete "$version_key" /v CurrentMajorVersionNumber /f </dev/null >/dev/null
status=0
wine msiexec /i "Z:${msi//\//\\}" /qn </dev/null >/dev/null 2>&1 || status=$?
[ "$status" -eq $((1603 % 256)) ] || fail "the MSI on Windows 8.1 ended with status $status"
[ "$(snapshot)" = "$before" ] || fail "the MSI on Windows 8.1 installed: $(LC_ALL=C comm -13 <(echo "$before") <(snapshot))"
echo "neither the installer nor the MSI installs on a Windows older than 10"
