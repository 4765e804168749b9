# Corvalle Lyrabel — what the end-to-end scripts share: an X server of the
# script's own (Xvfb on a display it picks itself, openbox where windows need
# frames) and finding windows on it. Sourced, once `work` names the script's
# scratch folder; the script's clean-up calls stop_x.
xvfb_pid="" wm_pid=""

# Starts Xvfb and waits until it answers; exports DISPLAY. On failure says why
# in one line and returns 1. (-noreset: the readiness check's client leaving
# must not reset the server, which would then refuse the program.)
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "FAIL: Xvfb does not answer on $DISPLAY"
    return 1
}

# Window frames, activation and real close requests.
start_openbox() {
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
}

# Stops what was started here; the X server is waited for, so that its display
# is free again when the next test starts one.
stop_x() {
    local p
    for p in $wm_pid $xvfb_pid; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    wm_pid="" xvfb_pid=""
}

# Waits for a window by exact title; prints its id.
window_named() {
    local id=""
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Absolute top-left of a window's client area.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# The program with accessibility always on, in a D-Bus session of its own,
# read by the Python script READER (which writes TRANSCRIPT); the reader's
# status, with the program's output shown when it failed.
# Usage: read_with_screen_reader PYTHON PROGRAM READER TRANSCRIPT
read_with_screen_reader() {
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PYTHON="$1" PROGRAM="$2" READER="$3" TRANSCRIPT="$4" \
        LOG="$work/program.log" dbus-run-session -- bash -c '
            "$PROGRAM" >"$LOG" 2>&1 &
            app=$!
            "$PYTHON" "$READER" "$TRANSCRIPT"
            status=$?
            kill $app 2>/dev/null
            wait $app 2>/dev/null
            exit $status'
    local status=$?
    [ $status -eq 0 ] || { echo "program output:"; cat "$work/program.log"; }
    return $status
}
