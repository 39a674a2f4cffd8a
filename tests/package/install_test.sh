#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop needs:
# the program, a valid desktop entry, a valid AppStream file and the icons;
# and the command line's manual page.
# Usage: install_test.sh <build dir> <app id> <icon sizes...>
set -euo pipefail
build=$1
id=$2
shift 2
icon_sizes=("$@")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$root/usr/bin/chyslovyr" ] || fail "no executable in bin/"
# The window program, which the command starts, is not a command of its own.
[ -x "$root/usr/libexec/chyslovyr/chyslovyr" ] || fail "no window program in libexec/chyslovyr/"
answer=$(env -u DISPLAY LC_ALL=C.UTF-8 "$root/usr/bin/chyslovyr" --solve linear 2 1)
[[ $answer == "0.5"$'\n'* ]] || fail "the installed command line answered '$answer'"
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no AppStream file"
for size in "${icon_sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no ${size}px icon"
    kind=$(file -b "$png")
    [[ $kind == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
        fail "${size}px icon is not a ${size}x${size} RGBA PNG: $kind"
done
svg="$root/usr/share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] || fail "no scalable icon"
grep -q '<svg' "$svg" || fail "the scalable icon is not SVG"

grep -qx "Exec=chyslovyr" "$desktop" || fail "desktop entry does not start chyslovyr"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "AppStream file does not point at the desktop entry"

# The manual page: compressed, and man reads it without a warning.
man_page="$root/usr/share/man/man1/chyslovyr.1.gz"
[ -f "$man_page" ] || fail "no manual page in share/man/man1"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" 2>/dev/null)
[[ $page == *"--solve"* ]] || fail "the manual page does not describe --solve"
# Its footer carries the version the program reports; it describes the
# locale's variables, the window's keys, and points further.
version=$("$root/usr/bin/chyslovyr" --version)
[[ $page == *"Chyslovyr ${version#chyslovyr }"* ]] || fail "the manual page's footer lacks $version"
for part in ENVIRONMENT LC_NUMERIC KEYS Ctrl+H F6 Ctrl+S "SEE ALSO"; do
    [[ $page == *"$part"* ]] || fail "the manual page has no $part"
done

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
echo "installed files are valid"
