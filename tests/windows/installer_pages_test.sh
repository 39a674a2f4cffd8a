#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a user clicks through it, under Wine in English regional
# settings: its window is titled «Встановлення Числовира»; Enter on each page
# takes the defaults (for all users, as Wine's user is an administrator; the
# licence; the program and its desktop shortcut; Program Files\Chyslovyr),
# installs, and on the last page, with «Запустити Числовир» ticked, starts
# the window program, handed to Explorer so that it runs as the user and not with
# the installer's rights: its window opens. The quiet uninstaller then
# removes it.
# Usage: installer_pages_test.sh <setup.exe>
set -euo pipefail
setup=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -n "${WINEPREFIX:-}" ] || fail "no Wine prefix of the run's own (scripts/windows-tests.sh --all makes one)"
[ -n "${DISPLAY:-}" ] || fail "no display of the Wine session"
if ! command -v xdotool >/dev/null; then
    echo "xdotool is not installed: skipped"
    exit 77
fi
export WINEDEBUG=-all LC_ALL=en_US.UTF-8
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Chyslovyr"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Chyslovyr'
[ ! -e "$folder" ] || fail "$folder is there before the installer runs"

work=$(mktemp -d)
wine "$setup" </dev/null >"$work/output" 2>&1 &
installer=$!
trap 'kill "$installer" 2>/dev/null || true; rm -rf "$work"' EXIT

windows=$(timeout 60 xdotool search --sync --name '^Встановлення Числовира') ||
    fail "no window «Встановлення Числовира» within a minute: $(cat "$work/output")"
window=${windows%%$'\n'*}
# Для кого встановити, Ліцензія, Що встановити, Папка для встановлення.
for _ in 1 2 3 4; do
    sleep 1
    xdotool windowfocus --sync "$window" key Return
done
for _ in $(seq 120); do
    [ -f "$folder/uninstall.exe" ] && wine reg query "$key" </dev/null >/dev/null 2>&1 && break
    sleep 0.5
done
for file in chyslovyr.com chyslovyr.exe; do
    [ -f "$folder/$file" ] || fail "$file is not installed in $folder"
done
[ -f "$drive/users/Public/Desktop/Числовир.lnk" ] || fail "no desktop shortcut for all users"
# Програму встановлено: «Готово», with the program to start.
sleep 1
xdotool windowfocus --sync "$window" key Return
programs=$(timeout 60 xdotool search --sync --name '^Числовир$') ||
    fail "the last page did not start the program"
xdotool windowfocus --sync "${programs%%$'\n'*}" key Escape
status=0
wait "$installer" || status=$?
[ "$status" -eq 0 ] || fail "the installer ended with status $status: $(cat "$work/output")"
for _ in $(seq 60); do
    xdotool search --name '^Числовир$' >/dev/null || break
    sleep 0.5
done

quiet=$(wine reg query "$key" /v QuietUninstallString </dev/null | tr -d '\r' |
    sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
printf '@%s\r\n' "$quiet" >"$drive/users/Public/chyslovyr-uninstall.bat"
wine cmd /c 'C:\users\Public\chyslovyr-uninstall.bat' </dev/null >/dev/null 2>&1
rm -f "$drive/users/Public/chyslovyr-uninstall.bat"
[ ! -e "$folder" ] || fail "the quiet uninstaller left $folder"
echo "clicked through the installer, which started the program from its last page"
