# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, which std::thread and Qt need). The Windows libraries
# (Qt, GMP, MPFR) live in one prefix built by scripts/windows-libs.sh; it is
# searched for libraries, headers and packages, and the build machine only
# for programs (Qt's host tools come from Debian's own Qt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(NOT CHYSLOVYR_WINDOWS_PREFIX)
  if(DEFINED ENV{CHYSLOVYR_WINDOWS_PREFIX})
    set(CHYSLOVYR_WINDOWS_PREFIX $ENV{CHYSLOVYR_WINDOWS_PREFIX})
  else()
    set(CHYSLOVYR_WINDOWS_PREFIX /var/cache/chyslovyr-windows/prefix)
  endif()
endif()
# Kept for try_compile projects, which see only what is listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CHYSLOVYR_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${CHYSLOVYR_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GMP's and MPFR's pkg-config files are the prefix's, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${CHYSLOVYR_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Tests run under Wine (scripts/wine-run.sh), which finds their DLLs.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh
    ${CHYSLOVYR_WINDOWS_PREFIX})
