#!/usr/bin/env bash
# The installer under Wine: it installs silently under Program Files, with
# «Числовир» in the Start menu and its uninstaller registered; the installed
# program answers as the Linux build does, with only the files it ships, and
# opens its window; the
# uninstaller, run as Windows runs it from its list of programs, removes
# every file, folder and registry key the installer made and nothing else.
# Usage: installer_test.sh <chyslovyr-…-setup.exe> <linux chyslovyr>
set -euo pipefail
installer=$1
linux=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -f "$installer" ] || fail "no installer $installer (cmake --build build/windows --target installer)"
[ -x "$linux" ] || fail "the Linux build's program is not there: $linux"

export WINEDEBUG=-all
unset WINEPATH QT_PLUGIN_PATH
prefix=${WINEPREFIX:-$HOME/.wine}
drive=$prefix/drive_c
folder="$drive/Program Files/Числовир"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Числовир.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Chyslovyr'
[ ! -e "$folder" ] || fail "$folder is there before the installer runs"

# Every file and folder of the Windows drive but Windows' own folder and
# the temporary ones, which Wine and the installer itself use.
snapshot() {
    (cd "$drive" && find . -path ./windows -prune -o -ipath '*/temp' -prune -o -print) |
        LC_ALL=C sort
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The uninstall key as a .reg file's text (reg query would print its
# Cyrillic in the console's code page); fails when there is no such key.
registered() {
    rm -f "$work/key.reg"
    wine reg export "$key" "Z:$work/key.reg" /y </dev/null >/dev/null 2>&1 &&
        iconv -f UTF-16 -t UTF-8 "$work/key.reg"
}
before=$(snapshot)

wine "$installer" /S </dev/null
[ -f "$folder/chyslovyr.exe" ] || fail "chyslovyr.exe is not in $folder"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller in $folder"
[ -f "$shortcut" ] || fail "no Start menu entry $shortcut"
# A shortcut names its target and its icon in UTF-16: their Latin file
# names read as ASCII without the zero bytes.
link=$(tr -d '\0' <"$shortcut")
[[ $link == *'\chyslovyr.exe'* ]] || fail "the Start menu entry does not start chyslovyr.exe"
[[ $link == *'\chyslovyr.ico'* ]] || fail "the Start menu entry has not the program's icon"
registration=$(registered) || fail "no uninstaller registered under $key"
[[ $registration == *'"QuietUninstallString"="\"C:\\Program Files\\Числовир\\uninstall.exe\" /S"'* ]] ||
    fail "no quiet uninstaller registered: $registration"
[[ $registration == *'"DisplayName"="Числовир"'* ]] || fail "the registered name: $registration"

# The installed program, with only the files it ships, gives the Linux
# build's answers, workings, errors and statuses byte for byte on the table
# of calls over every section.
for group in calculator linear quadratic incomplete system gcd lcm reduce fractions calls; do
    "$(dirname "$0")/command_line_test.sh" "$group" "$(dirname "$0")/command_line_calls.txt" \
        "$linux" wine "C:\\Program Files\\Числовир\\chyslovyr.exe" ||
        fail "the installed program does not answer as on Linux ($group)"
done

# The installed program opens its window.
"$(dirname "$0")/program_window_test.sh" "C:\\Program Files\\Числовир\\chyslovyr.exe" ||
    fail "the installed program did not open its window"

# The uninstaller copies itself away and returns at once; it is done when
# the folder and the key have gone.
wine "C:\\Program Files\\Числовир\\uninstall.exe" /S </dev/null
for _ in $(seq 240); do
    if [ ! -e "$folder" ] && ! registered >/dev/null; then
        break
    fi
    sleep 0.5
done
[ ! -e "$folder" ] || fail "the uninstaller left $folder: $(find "$folder")"
! registered >/dev/null || fail "the uninstaller left $key"
after=$(snapshot)
if [ "$before" != "$after" ]; then
    diff <(echo "$before") <(echo "$after") >&2 || true
    fail "the drive after installing and uninstalling is not as it was before"
fi
echo "installed, answered and uninstalled: $installer"
