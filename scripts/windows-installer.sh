#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes what the Windows program ships in, all three from the same files:
# what the windows build installs (chyslovyr.com, the console program, and
# chyslovyr.exe, the window program, with the DLLs and plugins they load),
# every executable and DLL stripped of its debug information.
#   chyslovyr-<version>-setup.exe     the NSIS installer, for the user who runs
#                                     it or for every user (data/windows/chyslovyr.nsi)
#   chyslovyr-<version>.msi           the Windows Installer package, for every
#                                     user, made with wixl (data/windows/chyslovyr.wxs)
#   chyslovyr-<version>-portable.zip  the program's folder, Chyslovyr, which
#                                     runs from wherever it is unpacked
#   winget/<version>/                 the winget manifests of the three
# The installer script is given the list of the files, so that the
# uninstaller removes exactly the files the installer put there and the
# folders it made. The licence its page shows is the GNU GPL version 3: the
# checkout's LICENSE, else Debian's copy of it.
# Usage: scripts/windows-installer.sh <build folder> <version>
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
build=$(realpath "$1")
version=$2
artwork=$build/windows

work=$build/installer
files=$work/files
rm -rf "$work"
mkdir -p "$files"
cmake --install "$build" --prefix "$files" >/dev/null
find "$files" -type f \( -iname '*.exe' -o -iname '*.com' -o -iname '*.dll' \) \
    -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

license=$checkout/LICENSE
[ -f "$license" ] || license=/usr/share/common-licenses/GPL-3
if [ ! -f "$license" ]; then
    echo "no licence text: neither $checkout/LICENSE nor $license" >&2
    exit 1
fi
# The licence page's text box breaks lines at carriage return and line feed.
sed 's/\r*$/\r/' "$license" >"$work/license.txt"

# NSIS names a file inside the installation folder with backslashes.
windows_path() { printf '%s' "${1//\//\\}"; }
mapfile -t installed < <(cd "$files" && find . -type f -printf '%P\n' | LC_ALL=C sort)
mapfile -t folders < <(cd "$files" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r)
{
    folder=-
    for file in "${installed[@]}"; do
        here=$(dirname "$file")
        if [ "$here" != "$folder" ]; then
            if [ "$here" = . ]; then
                echo 'SetOutPath "$INSTDIR"'
            else
                echo "SetOutPath \"\$INSTDIR\\$(windows_path "$here")\""
            fi
            folder=$here
        fi
        echo "File \"$files/$file\""
    done
} >"$work/install.nsh"
{
    for file in "${installed[@]}"; do
        echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""
    done
    # The deepest folders first: each is empty when its turn comes.
    for folder in "${folders[@]}"; do
        echo "RMDir \"\$INSTDIR\\$(windows_path "$folder")\""
    done
} >"$work/uninstall.nsh"

size=$(du -sk "$files")
setup=$build/chyslovyr-$version-setup.exe
# -WX: a text the language files lack would be NSIS's English one.
makensis -V2 -WX -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DOUTPUT=$setup" "-DICON=$artwork/chyslovyr.ico" \
    "-DHEADER_BITMAP=$artwork/installer-header.bmp" "-DSIDE_BITMAP=$artwork/installer-side.bmp" \
    "-DLICENSE=$work/license.txt" "-DLANGUAGE_DIR=$checkout/data/windows/nsis" \
    "-DINSTALL_LIST=$work/install.nsh" "-DUNINSTALL_LIST=$work/uninstall.nsh" \
    "-DSIZE_KB=${size%%[[:space:]]*}" \
    "$checkout/data/windows/chyslovyr.nsi"

msi=$build/chyslovyr-$version.msi
(cd "$files" && find . -type f -printf '%P\n' | LC_ALL=C sort) |
    wixl-heat --prefix '' --component-group ProgramFiles --var var.SourceDir \
        --directory-ref INSTALLDIR --win64 >"$work/files.wxs"
# wixl reads the files relative to the folder it runs in.
cp "$artwork/chyslovyr.ico" "$work/"
(cd "$work" && wixl --arch x64 -D Win64=yes -D "Version=$version" -D SourceDir=files \
    -D Icon=chyslovyr.ico -o "$msi" "$checkout/data/windows/chyslovyr.wxs" files.wxs)
# wixl writes its tables in no code page, where Cyrillic cannot be stored:
# the package is given Windows-1251 and its Ukrainian texts after it. (An
# apostrophe cannot be written inside Windows Installer's SQL strings: the
# texts have the typographic one.)
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msibuild "$msi" -i "$work/_ForceCodepage.idt"
ukrainian() { # table, column, text, which row
    msibuild "$msi" -q "UPDATE $1 SET $2 = '$3' WHERE $4"
}
ukrainian Property Value 'Числовир' "Property = 'ProductName'"
ukrainian Shortcut Name 'CHYSLOVR|Числовир' "Shortcut = 'StartMenuShortcut'"
ukrainian Shortcut Name 'CHYSLOVR|Числовир' "Shortcut = 'DesktopShortcut'"
ukrainian Feature Title 'Числовир' "Feature = 'Program'"
ukrainian Feature Title 'Ярлик на робочому столі' "Feature = 'DesktopShortcut'"
ukrainian LaunchCondition Description \
    'Для Числовира потрібна Windows 10 або новіша. На цьому комп’ютері його не можна встановити.' \
    "Condition = 'Installed OR WINDOWSMAJORVERSION'"
ukrainian LaunchCondition Description 'На цьому комп’ютері вже встановлено новіший Числовир.' \
    "Condition = 'NOT WIX_DOWNGRADE_DETECTED'"

# The zip's files carry the time of the checkout's last commit, so that the
# same checkout makes the same zip.
zip=$build/chyslovyr-$version-portable.zip
stamp=$(TZ=UTC git -C "$checkout" log -1 --date='format-local:%Y-%m-%d %H:%M:%S UTC' --format=%cd \
    2>/dev/null || date -u '+%Y-%m-%d %H:%M:%S UTC')
mkdir "$work/portable"
cp -a "$files" "$work/portable/Chyslovyr"
rm -f "$zip"
(cd "$work/portable" && cmake -E tar cf "$zip" --format=zip --mtime="$stamp" Chyslovyr)

# The winget manifests of these files (packaging/winget), with their
# SHA-256: the addresses are those of the release page, CHYSLOVYR_RELEASES
# (its folder of downloads; one folder v<version> per version).
releases=${CHYSLOVYR_RELEASES:-https://chyslovyr.example/releases}
winget=$build/winget/$version
rm -rf "$build/winget"
mkdir -p "$winget"
hash() { sha256sum "$1" | cut -d' ' -f1 | tr a-f A-F; }
date=$(TZ=UTC git -C "$checkout" log -1 --date=format-local:%Y-%m-%d --format=%cd 2>/dev/null ||
    date -u +%Y-%m-%d)
for manifest in "$checkout"/packaging/winget/*.yaml; do
    sed -e "s|@VERSION@|$version|g" -e "s|@DATE@|$date|g" -e "s|@RELEASES@|$releases|g" \
        -e "s|@SETUP_SHA256@|$(hash "$setup")|g" -e "s|@MSI_SHA256@|$(hash "$msi")|g" \
        -e "s|@ZIP_SHA256@|$(hash "$zip")|g" "$manifest" >"$winget/$(basename "$manifest")"
done
# What the manifests name inside the zip is in it.
while IFS= read -r named; do
    [ -f "$work/portable/${named//\\//}" ] || {
        echo "the winget manifest names $named, which the portable zip does not hold" >&2
        exit 1
    }
done < <(sed -n 's/^ *- RelativeFilePath: *//p' "$winget"/*.installer.yaml | tr -d '\r')

printf '%s\n' "$setup" "$msi" "$zip" "$winget"
