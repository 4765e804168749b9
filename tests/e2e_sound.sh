#!/usr/bin/env bash
# Corvalle Lyrabel — end to end, with sound: the real program under Xvfb.
# First on a machine with no sound server or device: it starts, shows no
# message box and says so in at most one line. Then with a PulseAudio daemon
# of its own (own runtime folder, a null sink): pressing two keys of the
# Keyboard Info page is recorded from the sink's monitor and their pitches are
# measured (C4 and F#4, within 20 cents); after Ctrl+M a press stays silent.
# Then the server is stopped and started again: the next press is heard.
# Everything started here is stopped again, also on failure.
# Usage: e2e_sound.sh PROGRAM MEASURE-PITCH   (exit 77 = skipped)
set -uo pipefail
program=$1
measure=$2
for tool in Xvfb xdotool openbox xwininfo pulseaudio parecord pactl; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f /usr/share/sounds/sf2/TimGM6mb.sf2 ] || { echo "SKIP: timgm6mb-soundfont is not installed"; exit 77; }
work=$(mktemp -d)
pids=()
pulse_runtime=""
source "$(dirname "$0")/xsession.sh"
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    stop_x
    if [ -n "$pulse_runtime" ]; then
        XDG_RUNTIME_DIR=$pulse_runtime HOME=$work/home pulseaudio -k 2>/dev/null
        for _ in $(seq 1 50); do [ -e "$pulse_runtime/pulse/pid" ] || break; sleep 0.1; done
    fi
    [ -n "${LYRABEL_E2E_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done; exit 1; }

# Nothing of this run lands in the machine's own folders.
mkdir -p "$work/home" "$work/data" "$work/config" "$work/none"
chmod 700 "$work/none"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export CORVALLE_LYRABEL_SOUNDFONT=/usr/share/sounds/sf2/TimGM6mb.sf2

start_xvfb || fail "no X server"
start_openbox

# ---- a silent machine: no server, no ALSA configuration
XDG_RUNTIME_DIR=$work/none PULSE_SERVER=unix:$work/none/nothing ALSA_CONFIG_PATH=$work/none/asound.conf \
    "$program" >"$work/silent.log" 2>&1 &
app=$!
pids+=($app)
book=$(window_named "Corvalle Lyrabel") || fail "silent machine: the lesson window did not appear"
sleep 2
kill -0 "$app" 2>/dev/null || fail "silent machine: the program ended"
visible=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)
[ "$visible" -eq 1 ] || fail "silent machine: $visible windows showing (a message box?)"
lines=$(grep -c . "$work/silent.log")
[ "$lines" -le 1 ] || fail "silent machine: $lines lines on stderr"
grep -q "no sound" "$work/silent.log" || fail "silent machine: nothing said about the missing sound"
kill "$app"; wait "$app" 2>/dev/null

# ---- a sound server with a null sink
pulse_runtime=$work/runtime
mkdir -p "$pulse_runtime"; chmod 700 "$pulse_runtime"
export XDG_RUNTIME_DIR=$pulse_runtime
pulseaudio --daemonize=yes -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
    --load="module-null-sink sink_name=test rate=48000" --load=module-native-protocol-unix 2>>"$work/pulse.log" \
    || fail "PulseAudio did not start"
for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "PulseAudio does not answer"

"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
book=$(window_named "Corvalle Lyrabel") || fail "the lesson window did not appear"
xdotool windowactivate --sync "$book" || fail "cannot activate the lesson window"
sleep 1
# The driver's stream is open once the SoundFont has loaded.
for _ in $(seq 1 50); do pactl list short sink-inputs | grep -q . && break; sleep 0.1; done
pactl list short sink-inputs | grep -q . || fail "the program opened no stream"
parecord -d test.monitor --rate=48000 --channels=1 --format=s16le --file-format=wav "$work/recording.wav" &
recorder=$!
pids+=($recorder)
sleep 0.5

# Alt+W selects Welcome; six Rights reach "Keyboard Info" (page at (4, 30) in
# the notebook at (0, -1); keyboard at (142, 52): C 33 px wide, F# at 318).
xdotool key alt+w; sleep 0.2
for _ in 1 2 3 4 5 6; do xdotool key Right; sleep 0.05; done
sleep 0.5
read -r bx by < <(client_origin "$book")
press() {  # x y: holds the mouse on a key for 0.6 s
    xdotool mousemove $((bx + 4 + $1)) $((by - 1 + 30 + $2)) mousedown 1; sleep 0.6; xdotool mouseup 1; sleep 1.4
}
press $((142 + 16)) $((52 + 140))   # C4
press $((318 + 12)) $((52 + 60))    # F#4
xdotool key ctrl+m; sleep 0.2
press $((142 + 16)) $((52 + 140))   # muted: nothing
kill -INT "$recorder"; wait "$recorder" 2>/dev/null
xdotool key ctrl+m; sleep 0.2

# The server goes away and comes back: the next press makes the driver again.
start_pulse() {
    pulseaudio --daemonize=yes -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
        --load="module-null-sink sink_name=test rate=48000" --load=module-native-protocol-unix 2>>"$work/pulse.log" \
        || fail "PulseAudio did not start"
    for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || fail "PulseAudio does not answer"
}
pulseaudio -k
for _ in $(seq 1 50); do [ -e "$pulse_runtime/pulse/pid" ] || break; sleep 0.1; done
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "the program ended when the sound server went away"
press $((142 + 16)) $((52 + 140))   # into the void: the driver finds its server gone
start_pulse
parecord -d test.monitor --rate=48000 --channels=1 --format=s16le --file-format=wav "$work/again.wav" &
recorder=$!
pids+=($recorder)
sleep 0.5
press $((318 + 12)) $((52 + 60))    # F#4, through a new driver
kill -INT "$recorder"; wait "$recorder" 2>/dev/null
kill -0 "$app" 2>/dev/null || fail "the program ended"

"$measure" "$work/recording.wav" >"$work/measured.log" 2>&1 || fail "nothing measured"
cat "$work/measured.log"
notes=$(wc -l <"$work/measured.log")
[ "$notes" -eq 2 ] || fail "$notes notes heard, expected 2 (C4, F#4, then a muted press)"
check() {  # line expected-hz name
    awk -v line="$1" -v want="$2" -v name="$3" 'NR == line {
        cents = 1200 * log($2 / want) / log(2); if (cents < 0) cents = -cents
        printf "%s: %.2f Hz, %.1f cents off\n", name, $2, cents; exit (cents <= 20 ? 0 : 1) }' "$work/measured.log"
}
check 1 261.63 C4 || fail "the first key did not sound C4"
check 2 369.99 "F#4" || fail "the black key did not sound F#4"
"$measure" "$work/again.wav" >"$work/again.log" 2>&1 || fail "nothing heard after the server came back"
cat "$work/again.log"
[ "$(wc -l <"$work/again.log")" -eq 1 ] || fail "expected one note after the server came back"
cp "$work/again.log" "$work/measured.log"
check 1 369.99 "F#4 after the server came back" || fail "F#4 not heard after the server came back"
echo "PASS"
