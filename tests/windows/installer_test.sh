#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One way of putting the Windows program on a computer, tried under Wine as a
# school's IT administrator or a pupil would, in the regional settings of a
# locale (en_US.UTF-8: English, uk_UA.UTF-8: Ukrainian):
#   nsis-user  the installer, silently, for the user who runs it
#              (/S /CurrentUser): the user's own programs folder, Start menu
#              and desktop, registered for that user only; nothing it writes
#              needs administrator rights
#   nsis-all   the installer, silently, for every user, without a desktop
#              shortcut (/S /AllUsers /NoDesktopShortcut): Program Files,
#              the Start menu of all users, registered for the machine
#   msi        the Windows Installer package (msiexec /i … /qn), for every
#              user (Program Files), with its Start menu and desktop shortcuts
#   zip        the portable zip, unpacked into a folder of the user's with a
#              Ukrainian name
# Each way puts the shipped files, and nothing else, where it should: the
# console program chyslovyr.com and the window program chyslovyr.exe with
# what they load; the shortcuts name the window program, which opens no
# console, by a path that reads the same in every code page; the window
# program starts from its Start menu shortcut (the zip's from its folder)
# and opens its window; the console program gives the Linux build's
# answers, workings, errors and statuses on the table of calls, and is what
# a console finds for `chyslovyr` once the folder is on its PATH. Removed silently as
# an administrator would (the registered quiet uninstaller, msiexec /x … /qn,
# deleting the folder), it leaves the drive and the registry as they were
# before, and the uninstaller returns only once it has finished.
# Usage: installer_test.sh <way> <locale> <setup.exe | .msi | .zip>
#            <shipped files folder> <linux chyslovyr>
set -euo pipefail
way=$1
locale=$2
package=$3
shipped=$4
linux=$5
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $way, $locale: $*" >&2
    exit 1
}
[ -n "${WINEPREFIX:-}" ] || fail "no Wine prefix of the run's own (scripts/windows-tests.sh --all makes one)"
[ -f "$package" ] || fail "no $package (cmake --build build/windows --target installer)"
[ -x "$linux" ] || fail "the Linux build's program is not there: $linux"

export WINEDEBUG=-all
unset WINEPATH QT_PLUGIN_PATH
drive=$WINEPREFIX/drive_c
mapfile -t homes < <(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public)
[ ${#homes[@]} -eq 1 ] || fail "not one user in $drive/users: ${homes[*]}"
home=${homes[0]}
# A path of the drive as Windows writes it.
windows_path() {
    local path=${1#"$drive"}
    printf 'C:%s' "${path//\//\\}"
}
in_locale() { env LC_ALL="$locale" "$@"; }

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
case $way in
nsis-user)
    folder=$home/AppData/Local/Programs/Chyslovyr
    menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Числовир.lnk"
    desktop=$home/Desktop/Числовир.lnk
    absent=()
    registered=HKCU
    install=(wine "$package" /S /CurrentUser)
    ;;
nsis-all)
    folder="$drive/Program Files/Chyslovyr"
    menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Числовир.lnk"
    desktop=
    absent=("$drive/users/Public/Desktop/Числовир.lnk" "$home/Desktop/Числовир.lnk")
    registered=HKLM
    install=(wine "$package" /S /AllUsers /NoDesktopShortcut)
    ;;
msi)
    folder="$drive/Program Files/Chyslovyr"
    # Windows Installer puts the shortcuts of a package for every user into
    # the Start menu and desktop of all users; Wine's puts them into those of
    # the user who installs it.
    menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Числовир.lnk"
    desktop=$home/Desktop/Числовир.lnk
    absent=()
    registered=HKLM
    install=(wine msiexec /i "Z:${package//\//\\}" /qn)
    ;;
zip)
    folder="$home/Documents/Шкільні програми/Chyslovyr"
    menu=
    desktop=
    absent=()
    registered=
    install=()
    ;;
*)
    fail "no such way: $way"
    ;;
esac

work=$(mktemp -d)
# A test that fails removes what it can of its installation, so that the
# next one starts on a clean drive.
finished=
clean_up() {
    if [ -z "$finished" ]; then
        case $way in
        msi) wine msiexec /x "Z:${package//\//\\}" /qn </dev/null >/dev/null 2>&1 || true ;;
        nsis-*) wine reg delete "$registered\\$uninstall_key\\Chyslovyr" /f </dev/null >/dev/null 2>&1 || true ;;
        esac
        rm -rf "$folder"
        [ "$way" = zip ] && rm -rf "$(dirname "$folder")"
        rm -f "$menu" "$desktop" "${absent[@]}" 2>/dev/null || true
    fi
    rm -f "$home/Desktop/Розклад.txt"
    rm -rf "$work"
}
trap clean_up EXIT
# Every file and folder of the drive but Windows' own folder and the
# temporary ones, which Wine and the installers use.
snapshot() {
    (cd "$drive" && find . -path ./windows -prune -o -ipath '*/temp' -prune -o -print) |
        LC_ALL=C sort
}
# The keys where an installation registers itself, as .reg text (reg query
# would write the Cyrillic in the console's code page): the program's own
# key and, of Windows' list of installed programs, the entries of Числовир.
registry() {
    local root
    for root in HKLM HKCU; do
        rm -f "$work/key.reg"
        if wine reg export "$root\\Software\\Chyslovyr" "Z:$work/key.reg" /y </dev/null >/dev/null 2>&1; then
            echo "$root\\Software\\Chyslovyr"
        fi
        rm -f "$work/list.reg"
        wine reg export "$root\\$uninstall_key" "Z:$work/list.reg" /y </dev/null >/dev/null 2>&1 ||
            continue
        iconv -f UTF-16 -t UTF-8 "$work/list.reg" | tr -d '\r' |
            awk -v root="$root" '/^\[/ { key = $0 } /^"DisplayName"="Числовир"$/ { print root ": " key }'
    done
}
# The value of one entry of the program's registration.
registered_value() { # name
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' | sed -n "s/^\"$1\"=\"\\(.*\\)\"\$/\\1/p" |
        sed 's/\\\\/\\/g; s/\\"/"/g'
}

# The regional settings of the locale alone: a window test changes them for
# a while, and Wine keeps such a change for the programs after it.
wine reg delete 'HKCU\Control Panel\International' /f </dev/null >/dev/null 2>&1 || true
# The user's own programs folder, which Windows makes when a program is
# first installed there and keeps; and a desktop that is not empty, as no
# pupil's is (Wine's Windows Installer removes an emptied desktop folder).
mkdir -p "$home/AppData/Local/Programs"
echo 'Розклад уроків' >"$home/Desktop/Розклад.txt"
before=$(snapshot)
registry_before=$(registry | LC_ALL=C sort)
[ ! -e "$folder" ] || fail "$folder is there before the installation"

# A user without administrator rights is not asked for them: the installer
# asks Windows for the highest rights the user has, not for an
# administrator's.
if [ "$way" = nsis-user ]; then
    level=$(strings "$package" | sed -n 's/.*requestedExecutionLevel level="\([A-Za-z]*\)".*/\1/p')
    [ "$level" = highestAvailable ] || fail "the installer asks for the rights level '$level'"
fi

# Install.
if [ "$way" = zip ]; then
    mkdir -p "$folder"
    (cd "$(dirname "$folder")" && cmake -E tar xf "$package")
else
    status=0
    in_locale "${install[@]}" </dev/null >"$work/install.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "the installation ended with status $status: $(cat "$work/install.log")"
fi

# The shipped files, byte for byte, and the uninstaller of the NSIS ways.
for file in chyslovyr.com chyslovyr.exe; do
    [ -f "$folder/$file" ] || fail "$file is not in $folder"
done
expected=$(cd "$shipped" && find . -type f | LC_ALL=C sort)
[[ $way == nsis-* ]] && expected=$(printf '%s\n./uninstall.exe' "$expected" | LC_ALL=C sort)
present=$(cd "$folder" && find . -type f | LC_ALL=C sort)
[ "$present" = "$expected" ] || fail "$folder holds: $present"
diff -r --exclude=uninstall.exe "$shipped" "$folder" >/dev/null || fail "$folder's files differ from the shipped ones"

# The shortcuts, and what else the installation put on the drive: nothing
# outside the folder and the shortcuts, and for one user nothing outside the
# user's own folder.
program=$(windows_path "$folder")\\chyslovyr.exe
console=$(windows_path "$folder")\\chyslovyr.com
for shortcut in "$menu" "$desktop"; do
    [ -n "$shortcut" ] || continue
    [ -f "$shortcut" ] || fail "no shortcut $shortcut"
    # A shortcut names its target in UTF-16 and in the code page of the
    # regional settings, which programs that read only that part use.
    strings=$(strings -n 3 "$shortcut")
    [[ $strings == *"$program"* ]] || fail "$shortcut does not name $program in every code page: $strings"
    [[ $strings != *chyslovyr.com* ]] || fail "$shortcut names the console program: $strings"
done
for shortcut in "${absent[@]}"; do
    [ ! -e "$shortcut" ] || fail "a shortcut that was not asked for: $shortcut"
done
relative() { printf '.%s' "${1#"$drive"}"; }
added=$(LC_ALL=C comm -13 <(echo "$before") <(snapshot))
while IFS= read -r path; do
    case $path in
    "$(relative "$folder")" | "$(relative "$folder")"/* | "$(relative "$menu")" | "$(relative "$desktop")") ;;
    "$(relative "$(dirname "$folder")")") [ "$way" = zip ] || fail "the installation made $path" ;;
    *) fail "the installation put $path on the drive" ;;
    esac
done <<<"$added"

# The registration: for the NSIS ways, with its quiet uninstaller.
registry_after=$(registry | LC_ALL=C sort)
case $way in
nsis-*)
    entry=$(LC_ALL=C comm -13 <(echo "$registry_before") <(echo "$registry_after"))
    [ "$entry" = "$registered: [$([ "$registered" = HKLM ] && echo HKEY_LOCAL_MACHINE || echo HKEY_CURRENT_USER)\\$uninstall_key\\Chyslovyr]" ] ||
        fail "registered as: $registry_after"
    wine reg export "$registered\\$uninstall_key\\Chyslovyr" "Z:$work/entry.reg" /y </dev/null >/dev/null 2>&1
    [ "$(registered_value InstallLocation)" = "$(windows_path "$folder")" ] ||
        fail "the registered folder: $(registered_value InstallLocation)"
    quiet=$(registered_value QuietUninstallString)
    [ -n "$quiet" ] || fail "no quiet uninstaller registered"
    ;;
msi)
    entry=$(LC_ALL=C comm -13 <(echo "$registry_before") <(echo "$registry_after"))
    [[ $entry == "HKLM: [HKEY_LOCAL_MACHINE\\$uninstall_key\\{"*"}]"* ]] ||
        fail "registered as: $registry_after"
    ;;
zip)
    [ "$registry_after" = "$registry_before" ] || fail "the zip's program is registered: $registry_after"
    ;;
esac

# The program opens its window, started as the user starts it.
if [ -n "$menu" ]; then
    in_locale "$here/program_window_test.sh" --shortcut "$menu" ||
        fail "the Start menu shortcut did not open the program's window"
else
    in_locale "$here/program_window_test.sh" "$program" ||
        fail "the program did not open its window"
fi

# The console program answers as the Linux build does, with only the files
# it ships.
for group in calculator linear quadratic incomplete system gcd lcm reduce fractions calls; do
    "$here/command_line_test.sh" "$group" "$here/command_line_calls.txt" "$linux" wine "$console" ||
        fail "the installed program does not answer as on Linux ($group)"
done
# `chyslovyr` typed in a console whose PATH holds the folder (Wine adds
# WINEPATH to it), in another folder, is the console program (a .com comes
# before an .exe of the same name), which answers there.
printf '@cd /d C:\\users\\Public\r\n@chyslovyr --version\r\n' >"$drive/users/Public/chyslovyr-typed.bat"
typed=$(in_locale env WINEPATH="$(windows_path "$folder")" wine cmd /d /c 'C:\users\Public\chyslovyr-typed.bat' \
    </dev/null 2>&1 | tr -d '\r') || true
rm -f "$drive/users/Public/chyslovyr-typed.bat"
[ "$typed" = "$("$linux" --version)" ] || fail "\`chyslovyr --version\` typed in a console answered: $typed"

# Remove it, and look at once: whoever runs the uninstaller waits for it.
status=0
case $way in
nsis-*)
    # Run as Windows runs a registered command line: as it is written.
    printf '@%s\r\n' "$quiet" >"$drive/users/Public/chyslovyr-uninstall.bat"
    in_locale wine cmd /c 'C:\users\Public\chyslovyr-uninstall.bat' </dev/null >"$work/uninstall.log" 2>&1 ||
        status=$?
    rm -f "$drive/users/Public/chyslovyr-uninstall.bat"
    ;;
msi)
    in_locale wine msiexec /x "Z:${package//\//\\}" /qn </dev/null >"$work/uninstall.log" 2>&1 || status=$?
    ;;
zip)
    rm -rf "$(dirname "$folder")"
    ;;
esac
[ "$status" -eq 0 ] || fail "the removal ended with status $status: $(cat "$work/uninstall.log")"
[ ! -e "$folder" ] || fail "the removal left $folder: $(find "$folder")"
after=$(snapshot)
if [ "$before" != "$after" ]; then
    diff <(echo "$before") <(echo "$after") >&2 || true
    fail "the drive after the removal is not as it was before"
fi
registry_end=$(registry | LC_ALL=C sort)
[ "$registry_end" = "$registry_before" ] || fail "the removal left in the registry: $registry_end"
finished=1
echo "$way in $locale: installed, started, answered and removed"
