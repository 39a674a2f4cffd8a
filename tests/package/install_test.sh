#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

# The manual page: compressed, and man and groff read it without a warning
# in any locale. Where the terminal takes UTF-8 its Ukrainian words are
# shown as they are written; in the C locale, transliterated.
man_page="$root/usr/share/man/man1/chyslovyr.1.gz"
[ -f "$man_page" ] || fail "no manual page in share/man/man1"
for locale in C.UTF-8 C; do
    warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page gives warnings under LC_ALL=$locale: $warnings"
done
source_page=$(gzip -dc "$man_page")
warnings=$(LC_ALL=C groff -man -Tutf8 -ww 2>&1 >/dev/null <<<"$source_page")
[ -z "$warnings" ] || fail "groff warns of the manual page without -k: $warnings"
if LC_ALL=C grep -q '[^[:print:][:space:]]' <<<"$source_page"; then
    fail "the manual page is not plain ASCII"
fi
shown=$(LC_ALL=C groff -man -Tutf8 2>/dev/null <<<"$source_page")
[[ $shown == *"Хід розв'язання"* ]] || fail "groff -Tutf8 loses the manual page's Ukrainian words"
shown=$(LC_ALL=C MANWIDTH=80 man -l "$man_page" 2>/dev/null)
[[ $shown == *"Khid rozv'iazannia"* ]] ||
    fail "man in the C locale does not transliterate the Ukrainian words"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" 2>/dev/null)
[[ $page == *"Хід розв'язання"* ]] || fail "man under C.UTF-8 loses the Ukrainian words"
[[ $page == *"--solve"* ]] || fail "the manual page does not describe --solve"
# Its footer carries the version the program reports; it describes the
# locale's variables, the window's keys, and points further.
version=$("$root/usr/bin/chyslovyr" --version)
[[ $page == *"Chyslovyr ${version#chyslovyr }"* ]] || fail "the manual page's footer lacks $version"
for part in ENVIRONMENT LC_NUMERIC KEYS Ctrl+H F6 Ctrl+S "SEE ALSO"; do
    [[ $page == *"$part"* ]] || fail "the manual page has no $part"
done

desktop-file-validate "$desktop"
# Without --no-net: an address in the file is fetched.
appstreamcli validate "$metainfo"
# The Debian package's version, and the release the AppStream file names,
# are the program's.
changelog=$(<"$(dirname "$0")/../../debian/changelog")
[[ $changelog == "chyslovyr (${version#chyslovyr }) "* ]] ||
    fail "debian/changelog does not begin with the version $version"
[[ $(<"$metainfo") == *"<release version=\"${version#chyslovyr }\""* ]] ||
    fail "the AppStream file has no release $version"
echo "installed files are valid"
