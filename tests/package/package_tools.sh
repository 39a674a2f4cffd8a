#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Answers the package test asks of the system's package tools. Sourced.
#
# Each function reads a tool's whole output into a variable before it looks
# for its answer: a reader that stops early on a pipe (head, grep -q,
# awk '… exit') would leave the tool writing into a closed pipe, and under
# pipefail whether that fails depends on how much the tool prints and on
# timing, that is on the machine.

# library_path <soname>: the file the dynamic loader takes for an x86-64
# library, from its cache; nothing when it has none.
library_path() {
    local listing
    listing=$(ldconfig -p)
    awk -v lib="$1" '$1 == lib && /x86-64/ { print $NF; exit }' <<<"$listing"
}

# package_owning <path>: the package that installed a file, tried by the
# file's real path first (a merged /usr lists files under /usr/lib while the
# cache may name /lib); nothing when no package owns it.
package_owning() {
    local path owners
    for path in "$(realpath -m -- "$1")" "$1"; do
        if owners=$(dpkg-query -S "$path" 2>/dev/null) && [ -n "$owners" ]; then
            # "package[:arch][, package…]: path" on the first line.
            owners=${owners%%$'\n'*}
            owners=${owners%%: *}
            owners=${owners%%,*}
            echo "${owners%%:*}"
            return 0
        fi
    done
}

# depends_on <package> <Depends field>: whether the field names the package,
# alone or with a version, as one of its dependencies.
depends_on() {
    local wanted=$1 entry
    local IFS=,
    for entry in $2; do
        entry=${entry#"${entry%%[![:space:]]*}"}
        [ "${entry%%[ (]*}" = "$wanted" ] && return 0
    done
    return 1
}
