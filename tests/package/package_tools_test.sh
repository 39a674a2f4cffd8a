#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package test's answers do not depend on how much the package tools
# print: stand-ins for ldconfig and dpkg-query print their answer first and
# then far more than a pipe holds, which a reader that stops early would turn
# into SIGPIPE under pipefail, every time.
set -euo pipefail
source "$(dirname "$0")/package_tools.sh"
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A megabyte of lines after the answer: sixteen pipe buffers.
cat >"$tools/ldconfig" <<'TOOL'
#!/usr/bin/env bash
echo "4096 libs found in cache \`/etc/ld.so.cache'"
printf '\tlibwanted.so.1 (libc6,x86-64) => /usr/lib/x86_64-linux-gnu/libwanted.so.1\n'
printf '\tlibwanted.so.1 (libc6) => /usr/lib/i386-linux-gnu/libwanted.so.1\n'
awk 'BEGIN { for (i = 0; i < 16384; i++) printf "\tlibother%d.so.0 (libc6,x86-64) => /usr/lib/x86_64-linux-gnu/libother%d.so.0\n", i, i }'
TOOL
cat >"$tools/dpkg-query" <<'TOOL'
#!/usr/bin/env bash
[ "$1" = -S ] || exit 2
case $2 in
    */libwanted.so.1) echo "libwanted1:amd64, libwanted-dbg:amd64: $2" ;;
    */libnoarch.so.2) echo "libnoarch2: $2" ;;
    *) echo "dpkg-query: no path found matching pattern $2" >&2; exit 1 ;;
esac
awk -v path="$2" 'BEGIN { for (i = 0; i < 16384; i++) print "diversion by other-package from: " path }'
TOOL
chmod +x "$tools/ldconfig" "$tools/dpkg-query"
PATH=$tools:$PATH

# A few times over: a race may show itself on some runs only.
for _ in 1 2 3; do
    path=$(library_path libwanted.so.1)
    [ "$path" = /usr/lib/x86_64-linux-gnu/libwanted.so.1 ] || fail "library_path gave '$path'"
    [ -z "$(library_path libmissing.so.9)" ] || fail "library_path found a library not in the cache"

    owner=$(package_owning /usr/lib/x86_64-linux-gnu/libwanted.so.1)
    [ "$owner" = libwanted1 ] || fail "package_owning gave '$owner' for a file of libwanted1"
    owner=$(package_owning /usr/lib/libnoarch.so.2)
    [ "$owner" = libnoarch2 ] || fail "package_owning gave '$owner' for a file of libnoarch2"
    [ -z "$(package_owning /nowhere/libmissing.so.9)" ] || fail "package_owning named an owner of no file"
done

depends='libc6 (>= 2.34), libqt6widgets6 (>= 6.1.2), qt6-qpa-plugins, fonts-liberation2 | fonts-liberation'
for package in libc6 libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
    depends_on "$package" "$depends" || fail "depends_on missed $package"
done
for package in libc libqt6widgets6-dev fonts-liberation 2.34; do
    ! depends_on "$package" "$depends" || fail "depends_on found $package, which is not a dependency"
done
echo "the package tools' answers hold whatever they print"
