#!/usr/bin/env bash
# Builds the .deb and checks that it holds the program, its desktop entry,
# AppStream file and icons, and that it depends on the Qt runtime, the number
# libraries and the font.
set -euo pipefail
build=$1
id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { grep -q -- "$1" <<<"$contents" || fail "the package lacks $1"; }
expect "./usr/bin/chyslovyr$"
expect "./usr/share/applications/$id.desktop$"
expect "./usr/share/metainfo/$id.metainfo.xml$"
expect "./usr/share/icons/hicolor/scalable/apps/$id.svg$"
for size in 16 24 32 48 64 72 96 128; do
    expect "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png$"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2 \
    libgmp10 libgmpxx4ldbl libmpfr6; do
    grep -q "$package" <<<"$depends" || fail "the package does not depend on $package"
done
echo "package $(basename "$deb") holds what it should"
