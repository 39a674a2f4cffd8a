# Sourced by the scripts that need a private X display.
# start_xvfb <work dir> <width>x<height>: starts Xvfb on a free display,
# waits until it is ready, exports DISPLAY and leaves its process id in
# $xvfb for the caller to end. Returns 1, with Xvfb's own words on stderr,
# when it does not start.
start_xvfb() {
    local work=$1 size=$2
    # Xvfb picks a free display and writes its number when it is ready.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
}
