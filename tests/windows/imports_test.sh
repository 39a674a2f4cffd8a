#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows build installs (and so the installer ships) is what the
# program loads: every DLL that an executable, a shipped DLL or a shipped Qt
# plugin imports is shipped beside the executables or is one of Windows'
# own; every shipped DLL is imported by one of them; the plugins the window
# loads by name are there. Both executables are there, each of its kind:
# chyslovyr.com a console program that imports none of Qt, chyslovyr.exe a
# program of the desktop, which opens no console; each carries the icon and
# the application manifest and names its own file.
# Usage: imports_test.sh <windows build folder>
set -euo pipefail
build=$1
objdump=x86_64-w64-mingw32-objdump

# Windows' own DLLs, in System32 of every Windows 10 and 11 (and Wine's):
# the API sets and what Qt, GMP, MPFR and MinGW-w64's runtimes call.
system_dlls=(
    advapi32 authz comdlg32 d3d11 d3d12 d3d9 dcomp dwmapi dwrite dxgi gdi32 imm32 kernel32
    mpr msvcrt netapi32 ntdll ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv
    uxtheme version winmm ws2_32 wtsapi32
)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
cmake --install "$build" --prefix "$files" >/dev/null

lower() { printf '%s' "${1,,}"; }
declare -A shipped=() system=() imported=()
for dll in "${system_dlls[@]}"; do
    system[$dll.dll]=1
done
for path in "$files"/*.dll; do
    shipped[$(lower "$(basename "$path")")]=1
done

for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [ -f "$files/$plugin" ] || fail "the program loads $plugin, which is not shipped"
done
# The font the printed sheets embed, which the program finds beside itself.
[ -f "$files/DejaVuSans.ttf" ] || fail "DejaVuSans.ttf, the printed sheets' font, is not shipped"

# Each executable's own resources: the icon, the emblem at the sizes Windows
# shows (up to 256, its largest), each a PNG; its application manifest; its
# file name in its version. And its subsystem (console or desktop), in its
# headers.
check_executable() { # file, subsystem
    local file=$1 subsystem=$2
    [ -f "$files/$file" ] || fail "$file is not installed"
    local resources group sides=() width images pngs manifest setting
    resources=$(x86_64-w64-mingw32-windres -i "$files/$file" -J coff -O rc)
    # The group lists each image as "width height colours reserved" in octal
    # escapes, a width of 256 as 0.
    group=$(sed -n '/RT_GROUP_ICON/,/^END/p' <<<"$resources")
    while read -r width; do
        width=$((8#${width:-0}))
        sides+=($((width == 0 ? 256 : width)))
    done < <(sed -n 's/^ *"\\\([0-7]*\)\\.*/\1/p' <<<"$group")
    [ "${sides[*]}" = "16 24 32 48 64 128 256" ] || fail "$file's icon holds the sizes ${sides[*]}"
    images=$(grep -A1 'RT_ICON \*/' <<<"$resources" | grep -c '^BEGIN' || true)
    pngs=$(grep -A2 'RT_ICON \*/' <<<"$resources" | grep -c '^ *0x474e5089L' || true)
    [ "$images" -eq 7 ] && [ "$pngs" -eq 7 ] || fail "$file's icon images: $images, PNG: $pngs"
    manifest=$(sed -n '/RT_MANIFEST/,/^END/p' <<<"$resources")
    for setting in 'level=""asInvoker""' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
        '>PerMonitorV2</dpiAwareness>' '>UTF-8</activeCodePage>'; do
        [[ $manifest == *"$setting"* ]] || fail "$file's manifest lacks $setting"
    done
    [[ $resources == *'"OriginalFilename", "'"$file"'"'* ]] || fail "$file's version names another file"
    [[ $("$objdump" -p "$files/$file") == *"Subsystem"*"($subsystem)"* ]] ||
        fail "$file is not a program of the $subsystem subsystem"
}
check_executable chyslovyr.com 'Windows CUI'
check_executable chyslovyr.exe 'Windows GUI'
# The command line loads no window.
if qt=$("$objdump" -p "$files/chyslovyr.com" | grep -i 'DLL Name: *Qt'); then
    fail "chyslovyr.com imports Qt: $qt"
fi

mapfile -t binaries < <(cd "$files" && find . -iname '*.exe' -o -iname '*.com' -o -iname '*.dll' | LC_ALL=C sort)
[ ${#binaries[@]} -gt 1 ] || fail "nothing installed in $files"
failures=0
for binary in "${binaries[@]}"; do
    headers=$("$objdump" -p "$files/$binary")
    mapfile -t names < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
    for name in "${names[@]}"; do
        name=$(lower "$name")
        imported[$name]=1
        if [ -z "${shipped[$name]:-}" ] && [ -z "${system[$name]:-}" ] &&
            [[ $name != api-ms-win-* ]]; then
            echo "FAIL: ${binary#./} imports $name, which is neither shipped nor Windows' own" >&2
            failures=$((failures + 1))
        fi
    done
done
for name in "${!shipped[@]}"; do
    if [ -z "${imported[$name]:-}" ]; then
        echo "FAIL: $name is shipped but nothing imports it" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "${#binaries[@]} files checked: ${!shipped[*]}"
