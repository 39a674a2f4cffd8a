#!/usr/bin/env bash
# Makes the Windows installer with NSIS from what the windows build installs:
# the files are installed into a folder of their own, and the installer
# script is given the list of them, so that the uninstaller removes exactly
# the files the installer put there and the folders it made.
# Usage: scripts/windows-installer.sh <build folder> <version> <output.exe>
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
build=$(realpath "$1")
version=$2
output=$(realpath -m "$3")

work=$build/installer
files=$work/files
rm -rf "$work"
mkdir -p "$files"
cmake --install "$build" --prefix "$files" --strip >/dev/null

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
makensis -V2 -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DOUTPUT=$output" "-DICON=$build/windows/chyslovyr.ico" \
    "-DINSTALL_LIST=$work/install.nsh" "-DUNINSTALL_LIST=$work/uninstall.nsh" \
    "-DSIZE_KB=${size%%[[:space:]]*}" \
    "$checkout/data/windows/chyslovyr.nsi"
echo "$output"
