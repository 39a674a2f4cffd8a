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
    # Xvfb's output goes nowhere: a reader of the script's output (a pipe)
    # would otherwise wait for it.
    start_xvfb "$wine_session" 1024x768 >/dev/null
    trap 'end_wine_session' EXIT
    # A server still running, as one is for a few seconds after its last
    # program ends, would keep the desktop it started, perhaps with no
    # display: it is waited for, and ended if it stays.
    if ! wineserver --persistent 2>/dev/null; then
        timeout 20 wineserver --wait || wineserver --kill || true
        wineserver --persistent
    fi
    WINEDEBUG=-all wine wineboot </dev/null >/dev/null 2>&1
}

# Ends the server and the display, whatever has become of them.
end_wine_session() {
    wineserver --kill 2>/dev/null || true
    stop_xvfb
    rm -rf "$wine_session"
}
