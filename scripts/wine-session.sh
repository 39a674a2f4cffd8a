# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under Wine from ctest.
# start_wine_session: one Wine server for the whole run (the build lists the
# tests under Wine too), on one private X display, both ended when the script
# exits. Started once, the server is not started and shut down again by every
# test, and no test meets a server that is shutting down (which made a test
# fail at once, with no output). Wine's own services and its desktop start
# with the first program and stay while the server does: they start here,
# away from ctest, which would otherwise wait for the end of the output they
# inherited from the first test, and on the display every window test then
# uses (a desktop started without a display makes every later window fail).
start_wine_session() {
    source scripts/xvfb.sh
    wine_session=$(mktemp -d)
    start_xvfb "$wine_session" 1024x768
    wineserver --persistent
    trap 'wineserver --kill; stop_xvfb; rm -rf "$wine_session"' EXIT
    WINEDEBUG=-all wine wineboot </dev/null >/dev/null 2>&1
}
