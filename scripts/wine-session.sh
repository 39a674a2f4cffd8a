# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under Wine from ctest.
# start_wine_session: one Wine prefix and one Wine server for the whole run
# (the build lists the tests under Wine too), on one private X display, all
# ended when the script exits.
#
# The prefix is the run's own, made afresh in a temporary folder
# (WINEPREFIX is set for everything the script then runs): a run needs no
# prefix of the user's, leaves the user's own (~/.wine or their WINEPREFIX)
# untouched, and meets no file or registry key an earlier run left; it
# leaves nothing behind. Its
# folder is made before the server starts, which needs it, and the prefix
# itself by the first program, wineboot -i, on the private display, as a
# Windows 10 whose user's folders are all inside it.
#
# Started once, the server is not started and shut down again by every test,
# and no test meets a server that is shutting down (which made a test fail
# at once, with no output). Wine's own services and its desktop start with
# the first program and stay while the server does: they start here, away
# from ctest, which would otherwise wait for the end of the output they
# inherited from the first test, and on the display every window test then
# uses (a desktop started without a display makes every later window fail).
start_wine_session() {
    source scripts/xvfb.sh
    wine_session=$(mktemp -d)
    # Xvfb's output goes nowhere: a reader of the script's output (a pipe)
    # would otherwise wait for it.
    start_xvfb "$wine_session" 1024x768 >/dev/null
    trap 'end_wine_session' EXIT
    export WINEPREFIX=$wine_session/prefix
    # Debian's Wine keeps its server's socket in a folder of its own under
    # TMPDIR, left there when the server ends: the session's, removed with it.
    export TMPDIR=$wine_session/tmp
    mkdir "$TMPDIR"
    export WINEDEBUG=-all
    # Nothing of the programs installed in the prefix reaches the user's own
    # desktop menus: no menu entries made for the Start menu's shortcuts.
    export WINEDLLOVERRIDES='winemenubuilder.exe=d'
    mkdir "$WINEPREFIX"
    wineserver --persistent
    # No .NET or HTML engine: Debian's Wine has neither, and the program
    # needs neither; wineboot would otherwise offer to download them.
    if ! WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" wine wineboot -i </dev/null >"$wine_session/wineboot.log" 2>&1 ||
        [ ! -d "$WINEPREFIX/drive_c/windows/system32" ]; then
        echo "Wine could not make its prefix in $WINEPREFIX:" >&2
        cat "$wine_session/wineboot.log" >&2
        return 1
    fi
    # Wine links the user's Desktop, Documents and the like to the user's own
    # home folder: here they are folders of the prefix, so that nothing a
    # test puts there (a desktop shortcut) reaches the user's home.
    local folder
    for folder in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$folder" ]; then
            rm "$folder"
            mkdir "$folder"
        fi
    done
    # The Windows the program is made for: Wine's own default is Windows 7.
    wine winecfg -v win10 </dev/null >>"$wine_session/wineboot.log" 2>&1
}

# Ends the server and the display, whatever has become of them, and removes
# the prefix.
end_wine_session() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver --kill 2>/dev/null || true
        timeout 20 wineserver --wait 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$wine_session"
}
