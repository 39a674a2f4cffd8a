#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows libraries the program needs (Qt's base modules, GMP and
# MPFR, in the versions the Linux build uses) with Debian's MinGW-w64, from
# Debian's own source packages, into a cache outside the checkout; a library
# already in the cache is not built again. The first build takes about an
# hour on two cores, nearly all of it Qt.
#
# Usage: scripts/windows-libs.sh          (the cache: $CHYSLOVYR_WINDOWS_CACHE,
#                                          else /var/cache/chyslovyr-windows)
#        scripts/windows-libs.sh --check  whether the cache holds what the
#                                          windows preset builds against (Qt,
#                                          GMP and MPFR); installs and builds
#                                          nothing
# The libraries land in <cache>/prefix, which cmake/mingw-w64.cmake reads.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
cache=${CHYSLOVYR_WINDOWS_CACHE:-/var/cache/chyslovyr-windows}
prefix=$cache/prefix
sources=$cache/sources
work=$cache/build
triple=x86_64-w64-mingw32
jobs=${JOBS:-$(nproc)}

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

# The source package of an installed Linux package, as NAME=VERSION: the
# Windows build uses the very versions the Linux one links.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }
gmp=$(source_of libgmp-dev)
mpfr=$(source_of libmpfr-dev)
qtbase=$(source_of qt6-base-dev)
done_mark() { printf '%s/.built/%s\n' "$prefix" "${1//[:=]/_}"; }

if [ "${1:-}" = --check ]; then
    [ -f "$(done_mark "$gmp")" ] && [ -f "$(done_mark "$mpfr")" ] &&
        [ -f "$(done_mark "$qtbase")" ]
    exit
fi
scripts/deps.sh windows

# Debian's source packages come from the same archive as the machine's
# binary ones: a deb-src entry beside each of the machine's deb entries.
have_sources() {
    local lists
    lists=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [[ $lists =~ (^|$'\n')(deb-src|Types:[^$'\n']*deb-src) ]]
}
fetch() { # NAME=VERSION…
    local wanted=() package
    for package in "$@"; do
        local name=${package%%=*} version=${package#*=}
        version=${version#*:} # the epoch is not part of a file name
        [ -f "$sources/${name}_${version}.dsc" ] || wanted+=("$package")
    done
    [ ${#wanted[@]} -eq 0 ] && return
    if ! have_sources; then
        local file
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            sed 's/^Types:.*$/Types: deb-src/' "$file" |
                "${sudo[@]}" tee "/etc/apt/sources.list.d/$(basename "$file" .sources)-src.sources" >/dev/null
        done
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
                "${sudo[@]}" tee /etc/apt/sources.list.d/chyslovyr-src.list >/dev/null
        fi
        "${sudo[@]}" apt-get update -qq
    fi
    (cd "$sources" && apt-get source --download-only -qq "${wanted[@]}")
}
# Unpacks NAME=VERSION, with Debian's patches, into its folder (once, so
# that a build stopped half-way goes on where it was); prints the folder.
unpack() {
    local name=${1%%=*} version=${1#*=}
    version=${version#*:}
    local dir=$work/$name
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir"
        dpkg-source -x -q "$sources/${name}_${version}.dsc" "$dir" >/dev/null
        touch "$dir/.unpacked"
    fi
    printf '%s\n' "$dir"
}
mkdir -p "$prefix/.built" "$sources" "$work"
fetch "$gmp" "$mpfr" "$qtbase"
start=$SECONDS

if [ ! -f "$(done_mark "$gmp")" ]; then
    dir=$(unpack "$gmp")
    # Debian's GMP tarball has no manual, but configure still writes
    # doc/Makefile: a stub whose targets do nothing.
    mkdir -p "$dir/doc"
    printf 'all install check clean distclean uninstall install-data install-exec installcheck mostlyclean maintainer-clean dvi pdf ps info html tags ctags distdir:\n\t@:\n' \
        >"$dir/doc/Makefile.in"
    (cd "$dir" && ./configure -q --host=$triple CC=$triple-gcc-posix CXX=$triple-g++-posix \
        --enable-cxx --enable-shared --disable-static --prefix="$prefix" &&
        make -s -j"$jobs" && make -s install) >"$work/gmp.log" 2>&1 ||
        { tail -n 40 "$work/gmp.log" >&2; exit 1; }
    touch "$(done_mark "$gmp")"
fi

if [ ! -f "$(done_mark "$mpfr")" ]; then
    dir=$(unpack "$mpfr")
    (cd "$dir" && ./configure -q --host=$triple CC=$triple-gcc-posix \
        --with-gmp="$prefix" --enable-shared --disable-static --prefix="$prefix" &&
        make -s -j"$jobs" && make -s install) >"$work/mpfr.log" 2>&1 ||
        { tail -n 40 "$work/mpfr.log" >&2; exit 1; }
    touch "$(done_mark "$mpfr")"
fi

if [ ! -f "$(done_mark "$qtbase")" ]; then
    dir=$(unpack "$qtbase")
    # Qt's own bundled third-party code throughout, and only what the program
    # uses: no SQL, network, D-Bus, OpenGL or printing (the PDF comes from
    # QPdfWriter in Qt GUI), and no tablet support (Debian's tarball leaves
    # out the Wintab headers it needs). Without Direct2D, Qt 6.4's Windows
    # platform plugin still asks Qt GUI for the DirectWrite 3 font database,
    # which Qt GUI builds only with Direct2D: so DirectWrite 3 is off too
    # (the fonts come from GDI and FreeType).
    cmake -S "$dir" -B "$work/qtbase-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$checkout/cmake/mingw-w64.cmake" \
        -DCHYSLOVYR_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_printsupport=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        >"$work/qtbase-configure.log" 2>&1 ||
        { tail -n 60 "$work/qtbase-configure.log" >&2; exit 1; }
    cmake --build "$work/qtbase-build" -j"$jobs" >"$work/qtbase-build.log" 2>&1 ||
        { tail -n 60 "$work/qtbase-build.log" >&2; exit 1; }
    cmake --install "$work/qtbase-build" >"$work/qtbase-install.log" 2>&1 ||
        { tail -n 40 "$work/qtbase-install.log" >&2; exit 1; }
    touch "$(done_mark "$qtbase")"
    rm -rf "$work/qtbase-build"
fi

if [ $((SECONDS - start)) -gt 0 ]; then
    printf 'Windows libraries built in %d min %d s into %s\n' \
        $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)) "$prefix" >&2
fi
