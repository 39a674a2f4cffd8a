# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under Wine from ctest.
# start_wine_session: one Wine server for the whole run (the build lists the
# tests under Wine too), ended when the script exits. Started once, it is not
# started and shut down again by every test, and no test meets a server that
# is shutting down (which made a test fail at once, with no output). Wine's
# own services start with the first program and stay while the server does:
# they start here, away from ctest, which would otherwise wait for the end of
# the output they inherited from the first test.
start_wine_session() {
    wineserver --persistent
    trap 'wineserver --kill' EXIT
    WINEDEBUG=-all wine wineboot </dev/null >/dev/null 2>&1
}
