#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a .deb holds the program, its desktop entry, AppStream file,
# icons, manual page and copyright file, and that it depends on the packages
# of every library it links, on Qt's platform plugins, on the font and on
# Qt's Ukrainian translation. Given a build folder, it checks the quick
# package CPack makes of that build; scripts/deb.sh gives it the Debian
# package built from debian/.
# Usage: deb_test.sh <build dir | package.deb> <app id> <icon sizes...>
set -euo pipefail
given=$1
id=$2
shift 2
icon_sizes=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if [ -d "$given" ]; then
    (cd "$out" && cpack -G DEB --config "$given/CPackConfig.cmake" >/dev/null)
    debs=("$out"/*.deb)
    deb=${debs[0]}
else
    deb=$given
fi
contents=$(dpkg-deb -c "$deb")

fail() { echo "FAIL: $*" >&2; exit 1; }
# Here-strings, not pipes: grep may stop at the first match.
expect() { grep -q -- "$1" <<<"$contents" || fail "the package lacks $1"; }
expect "./usr/bin/chyslovyr$"
expect "./usr/libexec/chyslovyr/chyslovyr$"
expect "./usr/share/applications/$id.desktop$"
expect "./usr/share/metainfo/$id.metainfo.xml$"
expect "./usr/share/man/man1/chyslovyr.1.gz$"
expect "./usr/share/icons/hicolor/scalable/apps/$id.svg$"
expect "./usr/share/doc/chyslovyr/copyright$"
for size in "${icon_sizes[@]}"; do
    expect "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png$"
done

# Every shared library the program needs comes from a package it depends on;
# the platform plugins, the fonts (the window's and the one the printed
# sheets embed) and Qt's translation, which no link shows,
# are named too.
source "$(dirname "$0")/package_tools.sh"
depends=$(dpkg-deb -f "$deb" Depends)
dpkg-deb -x "$deb" "$out/root"
headers=$(objdump -p "$out/root/usr/bin/chyslovyr" "$out/root/usr/libexec/chyslovyr/chyslovyr")
for library in $(awk '/NEEDED/ { print $2 }' <<<"$headers"); do
    path=$(library_path "$library")
    [ -n "$path" ] || fail "$library is not on this system"
    owner=$(package_owning "$path")
    [ -n "$owner" ] || fail "no package owns $path, which holds $library"
    depends_on "$owner" "$depends" || fail "the package does not depend on $owner, which holds $library"
done
for package in qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
    depends_on "$package" "$depends" || fail "the package does not depend on $package"
done
echo "package $(basename "$deb") holds what it should"
