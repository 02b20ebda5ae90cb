# The virtual displays the programs run on when no display is set.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The virtual display's screen at 96 pixels per inch, width x height.
SCREEN_SIZE=1024x768
XVFB_PID=""

# start_xvfb SIZE: a private Xvfb with a screen of SIZE (width x height); it picks a free
# display number itself. Exports DISPLAY once the server answers; fails with a message when
# none comes up. Stopped by stop_display.
start_xvfb() {
    local size="$1" numberfile
    numberfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numberfile" </dev/null >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 100); do
        [ -s "$numberfile" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    local number
    number=$(head -1 "$numberfile")
    rm -f "$numberfile"
    if [ -z "$number" ]; then
        echo "Xvfb did not come up (screen ${size}); is the package xvfb installed?" >&2
        stop_display
        return 1
    fi
    export DISPLAY=":$number"
}

# start_display: the display that is set, else a private one of SCREEN_SIZE.
start_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    start_xvfb "$SCREEN_SIZE"
}

# start_dpi_display DPI: a private display whose screen is SCREEN_SIZE at 96 pixels per inch
# scaled to DPI, a denser monitor of the same size.
start_dpi_display() {
    local dpi="$1" width=${SCREEN_SIZE%x*} height=${SCREEN_SIZE#*x}
    start_xvfb "$((width * dpi / 96))x$((height * dpi / 96))"
}

stop_display() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
        unset DISPLAY
    fi
}
