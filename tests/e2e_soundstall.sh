#!/usr/bin/env bash
# Corvalle Lyrabel — end to end: a sound server that hangs never freezes the
# windows nor the program's end. The real program under Xvfb with a
# PulseAudio daemon of its own (own runtime folder, a null sink) that is
# stopped with SIGSTOP. While keys of the Keyboard Info page are pressed,
# every shown window of the program is pinged as a window manager does
# (window-answers, _NET_WM_PING) and must answer within 100 ms; F9 and
# Alt+F4 must still open and close the Progress window.
#  1. The server the program plays to is stopped: the windows answer; when
#     it continues, the keys pressed meanwhile do not sound late (recorded
#     from the sink's monitor), and the next press is heard (pitch measured).
#  2. The server goes away and a new one starts stopped: the presses that
#     make the driver again (on a server that never answers) leave the
#     windows answering; when it continues, nothing sounds late, and the
#     sound returns.
#  3. The program ends promptly (SIGTERM, status 0) while its server is
#     stopped (its audio thread blocked in a write), 4. while a new driver
#     waits on a stopped server, and 5. when it started while the server
#     was stopped (the synthesizer still loading).
# The daemon is found by its pid file, never by name; it is continued and
# stopped again whatever happens. The program keeps its work in a folder of
# the test's own.
# Usage: e2e_soundstall.sh PROGRAM MEASURE-PITCH WINDOW-ANSWERS   (exit 77 = skipped)
set -uo pipefail
program=$1
measure=$2
answers=${3:-}
[ -x "$answers" ] || { echo "SKIP: window-answers was not built (Xlib's headers, libx11-dev, are missing)"; exit 77; }
for tool in Xvfb xdotool openbox xwininfo pulseaudio parecord pactl; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f /usr/share/sounds/sf2/TimGM6mb.sf2 ] || { echo "SKIP: timgm6mb-soundfont is not installed"; exit 77; }
answer_ms=${LYRABEL_ANSWER_MS:-100}   # the longest a window may take to answer (ms)
exit_ms=2000                          # from SIGTERM to the program's end
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/xsession.sh"
runtime=$work/runtime
pidfile=$runtime/pulse/pid
daemon_pid() { [ -s "$pidfile" ] && head -n 1 "$pidfile"; }
# The daemon of this script, continued (a stopped daemon cannot be asked to
# end) and ended; waited for until its pid file is gone.
stop_pulse() {
    local p
    p=$(daemon_pid) || return 0
    kill -CONT "$p" 2>/dev/null
    kill -TERM "$p" 2>/dev/null
    for _ in $(seq 1 50); do [ -e "$pidfile" ] || return 0; sleep 0.1; done
    kill -KILL "$p" 2>/dev/null
    rm -f "$pidfile"
}
cleanup() {
    local p
    p=$(daemon_pid) && kill -CONT "$p" 2>/dev/null
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    stop_pulse
    stop_x
    [ -n "${LYRABEL_E2E_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
watcher=""
fail() {
    echo "FAIL: $*"
    [ -n "$watcher" ] && kill -TERM "$watcher" 2>/dev/null && wait "$watcher"   # it says what it measured
    for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done
    exit 1
}

# Nothing of this run lands in the machine's own folders.
mkdir -p "$work/home" "$work/data" "$work/config" "$runtime"
chmod 700 "$runtime"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$runtime
export CORVALLE_LYRABEL_SOUNDFONT=/usr/share/sounds/sf2/TimGM6mb.sf2

start_pulse() {
    pulseaudio --daemonize=yes -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
        --load="module-null-sink sink_name=test rate=48000" --load=module-native-protocol-unix 2>>"$work/pulse.log" \
        || fail "PulseAudio did not start"
    for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || fail "PulseAudio does not answer"
    daemon_pid >/dev/null || fail "PulseAudio wrote no pid file"
}
pause_pulse() { kill -STOP "$(daemon_pid)" || fail "cannot stop the daemon"; }
resume_pulse() { kill -CONT "$(daemon_pid)" || fail "cannot continue the daemon"; }
ms_now() { echo $(($(date +%s%N) / 1000000)); }

start_xvfb || fail "no X server"
start_openbox
start_pulse

# Starts the program and shows the Keyboard Info page; sets app, book, bx, by.
start_program() {
    "$program" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=($app)
    book=$(window_named "Corvalle Lyrabel") || fail "the lesson window did not appear"
    xdotool windowactivate --sync "$book" || fail "cannot activate the lesson window"
    for _ in $(seq 1 100); do pactl list short sink-inputs | grep -q . && break; sleep 0.1; done
    pactl list short sink-inputs | grep -q . || fail "the program opened no stream"
    # Alt+W selects Welcome; six Rights reach "Keyboard Info" (page at (4, 30)
    # in the notebook at (0, -1); keyboard at (142, 52): C 33 px wide, F# at 318).
    xdotool key alt+w; sleep 0.2
    for _ in 1 2 3 4 5 6; do xdotool key Right; sleep 0.05; done
    sleep 0.5
    read -r bx by < <(client_origin "$book")
}
press() {  # x y: a short press on a key
    xdotool mousemove $((bx + 4 + $1)) $((by - 1 + 30 + $2)) mousedown 1; sleep 0.2; xdotool mouseup 1
}
press_c4() { press $((142 + 16)) $((52 + 140)); }
press_fsharp4() { press $((318 + 12)) $((52 + 60)); }

# F9 on the lesson window opens the Progress window, Alt+F4 closes it: keys
# still reach the program (how fast is measured by watch_answers).
progress_shown() { xdotool search --all --onlyvisible --pid "$app" --name '^Progress$' >/dev/null 2>&1; }
keys_work() {
    xdotool windowactivate "$book" 2>/dev/null
    xdotool key F9
    for _ in $(seq 1 50); do progress_shown && break; sleep 0.1; done
    progress_shown || fail "$1: F9 opened no Progress window"
    xdotool windowactivate "$(xdotool search --all --onlyvisible --pid "$app" --name '^Progress$' | head -n 1)" 2>/dev/null
    xdotool key alt+F4
    for _ in $(seq 1 50); do progress_shown || break; sleep 0.1; done
    progress_shown && fail "$1: Alt+F4 did not close the Progress window"
}
# Every shown window of the program pinged until stop_watching: NAME.
watch_answers() {
    "$answers" "$app" 120 "$answer_ms" >"$work/$1.answers.log" 2>&1 &
    watcher=$!
    pids+=($watcher)
    watching=$1
}
stop_watching() {
    kill -TERM "$watcher"; wait "$watcher"
    local status=$?
    watcher=""
    echo "$watching: $(cat "$work/$watching.answers.log")"
    [ $status -eq 0 ] || fail "$watching: a window answered later than $answer_ms ms"
}
# What the null sink plays, recorded from its monitor: NAME, then stop_recording.
start_recording() {
    parecord -d test.monitor --rate=48000 --channels=1 --format=s16le --file-format=wav "$work/$1.wav" &
    recorder=$!
    recording=$1
    pids+=($recorder)
    sleep 0.5
}
# Stops the recording; it must hold one note, of HZ (within 20 cents), or
# with "none", not a sound. Says what it heard; status 1 if not that.
stop_recording() {
    kill -INT "$recorder"; wait "$recorder" 2>/dev/null
    "$measure" "$work/$recording.wav" >"$work/$recording.notes" 2>&1 || fail "$recording: nothing recorded"
    if [ "$1" = none ]; then
        [ -s "$work/$recording.notes" ] && { echo "$recording: expected silence, heard (ms Hz): $(cat "$work/$recording.notes")"; return 1; }
        echo "$recording: silence"
        return 0
    fi
    [ "$(wc -l <"$work/$recording.notes")" -eq 1 ] || { echo "$recording: expected one note, heard (ms Hz): $(cat "$work/$recording.notes")"; return 1; }
    awk -v want="$1" -v name="$recording" '{ cents = 1200 * log($2 / want) / log(2); if (cents < 0) cents = -cents
        printf "%s: heard %.2f Hz, %.1f cents off\n", name, $2, cents; exit (cents <= 20 ? 0 : 1) }' \
        "$work/$recording.notes"
}
# A press heard: NAME X Y HZ. On a machine short of time the sound can break
# up (the null sink underruns) and its pitch not be measured: a second press
# is tried then; a sound that does not return fails both.
heard() {
    local attempt
    for attempt in 1 2; do
        start_recording "$1 ($attempt)"
        press "$2" "$3"; sleep 1.5
        stop_recording "$4" && return 0
    done
    fail "$1: not heard"
}
# SIGTERM, and the program must be gone within exit_ms.
ends_promptly() {
    local t0 t
    t0=$(ms_now)
    kill -TERM "$app"
    while kill -0 "$app" 2>/dev/null && [ $(($(ms_now) - t0)) -le "$exit_ms" ]; do sleep 0.02; done
    t=$(($(ms_now) - t0))
    kill -0 "$app" 2>/dev/null && { kill -KILL "$app"; wait "$app" 2>/dev/null; fail "$1: still running $t ms after SIGTERM"; }
    wait "$app" 2>/dev/null
    local status=$?
    echo "$1: ended $t ms after SIGTERM, status $status"
    [ $status -eq 0 ] || fail "$1: ended with status $status"
}

# ---- 1. the server stops while the program plays to it
start_program
keys_work "server running"
start_recording "presses while stopped"
watch_answers "server stopped"
pause_pulse
for i in 1 2 3; do
    press_c4; press_fsharp4
    keys_work "server stopped, presses $i"
done
stop_watching
resume_pulse
sleep 1.5
# The presses made while nothing could be heard do not sound late, all at
# once, when the server continues.
stop_recording none || fail "keys pressed while the server was stopped sounded late"
heard "after SIGCONT" $((142 + 16)) $((52 + 140)) 261.63

# ---- 2. the server goes away; a new one starts, stopped
stop_pulse
sleep 0.5
press_c4; sleep 0.5          # the driver finds its server gone
start_pulse
start_recording "presses while the new server is stopped"
watch_answers "new server stopped"
pause_pulse
for i in 1 2 3; do
    press_c4; press_fsharp4   # each may try to make the driver again
    keys_work "new server stopped, presses $i"
done
stop_watching
resume_pulse
sleep 1.5
stop_recording none || fail "keys pressed while the new server was stopped sounded late"
heard "new server continued" $((318 + 12)) $((52 + 60)) 369.99
kill -0 "$app" 2>/dev/null || fail "the program ended"

# ---- 3. ending while the server is stopped
pause_pulse
press_c4
ends_promptly "server stopped"
resume_pulse

# ---- 4. ending while the driver is being made on a stopped server
start_program
stop_pulse
sleep 0.5
press_c4; sleep 0.5
start_pulse
pause_pulse
press_c4; sleep 0.5
ends_promptly "new driver waiting on a stopped server"
resume_pulse

# ---- 5. starting while the server is stopped: the synthesizer waits on it
# while loading, off the GUI thread; the program still ends promptly
pause_pulse
"$program" >>"$work/program.log" 2>&1 &
app=$!
pids+=($app)
book=$(window_named "Corvalle Lyrabel") || fail "starting on a stopped server: the lesson window did not appear"
sleep 2   # the program's own start-up work done
watch_answers "starting on a stopped server"
press_c4; sleep 1
stop_watching
ends_promptly "starting on a stopped server"
resume_pulse
echo "PASS"
