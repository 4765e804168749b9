#!/usr/bin/env bash
# Corvalle Lyrabel — press-to-sound latency and memory, with a PulseAudio
# daemon of its own (own runtime folder, a null sink) and Xvfb: the program
# shows the Keyboard Info page, a key is pressed PRESSES times (default 50)
# with xdotool, and each press's sound is timed where it reaches the sink's
# monitor (parec at 2 ms latency). Prints the median and worst delay, the time
# from the window showing to the sound stream opening, the first press's
# delay, and resident memory as the window shows, once the synthesizer has
# loaded and after the first sound.
# The delays include xdotool's own start (a few ms) and parec's buffering.
# BASELINE=PROGRAM (a build from before sound) adds its start-to-window time
# and settled memory beside this build's, 3 s after start, no key pressed.
# Usage: bench/presslatency.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
program="$build/corvalle-lyrabel"
listen="$build/bench/bench-listenonsets"
[ -x "$program" ] && [ -x "$listen" ] || { echo "build first: cmake --build $build --target corvalle-lyrabel bench-listenonsets"; exit 1; }
for tool in Xvfb xdotool openbox xwininfo pulseaudio parec pactl; do
    command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
done
presses=${PRESSES:-50}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
    XDG_RUNTIME_DIR=$work/runtime HOME=$work/home pulseaudio -k 2>/dev/null || true
    for _ in $(seq 1 50); do [ -e "$work/runtime/pulse/pid" ] || break; sleep 0.1; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/data" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
pulseaudio --daemonize=yes -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
    --load="module-null-sink sink_name=test rate=48000" --load=module-native-protocol-unix 2>/dev/null
for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5

parec -d test.monitor --rate=48000 --channels=1 --format=s16le --raw --latency-msec=2 2>/dev/null | "$listen" 48000 >"$work/onsets" &
pids+=($!)

now() { date +%s.%N; }
# Start-to-window and memory 3 s after start (every window built, the
# synthesizer loaded), no key pressed: PROGRAM [LABEL].
settled() {
    local t0 id="" pid
    t0=$(now)
    "$1" >/dev/null 2>&1 &
    pid=$!
    pids+=($pid)
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --pid "$pid" --name "^Corvalle Lyrabel\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
        sleep 0.01
    done
    local shown_at
    shown_at=$(now)
    sleep 3
    printf '%-10s start to window %4.0f ms, memory after 3 s %d KiB\n' "$2" \
        "$(awk -v a="$t0" -v b="$shown_at" 'BEGIN {print (b - a) * 1000}')" "$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}
if [ -n "${BASELINE:-}" ]; then
    for _ in 1 2 3; do settled "$BASELINE" "baseline"; settled "$program" "this build"; done >"$work/settled"
fi

# How long the driver attempts take where there is no sound at all.
XDG_RUNTIME_DIR=$work/home PULSE_SERVER=unix:$work/nothing ALSA_CONFIG_PATH=$work/none.conf \
    QT_LOGGING_RULES="lyrabel.sound.fluidsynth.debug=true" "$program" >"$work/nodevice.log" 2>&1 &
nodevice=$!
pids+=($nodevice)
sleep 2
kill "$nodevice"; wait "$nodevice" 2>/dev/null || true
nodevice_ms=$(sed -n 's/.*audio driver: none after \([0-9.]*\) ms.*/\1/p' "$work/nodevice.log")

started=$(now)
"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
book=""
for _ in $(seq 1 200); do
    book=$(xdotool search --onlyvisible --name "^Corvalle Lyrabel\$" 2>/dev/null | head -n 1) && [ -n "$book" ] && break
    sleep 0.01
done
shown=$(now)
rss_shown=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")   # most likely before the synthesizer loads
for _ in $(seq 1 500); do pactl list short sink-inputs | grep -q . && break; sleep 0.005; done
streaming=$(now)
rss_before=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")

xdotool windowactivate --sync "$book"
xdotool key alt+w; sleep 0.2
for _ in 1 2 3 4 5 6; do xdotool key Right; sleep 0.05; done
sleep 0.5
read -r bx by < <(xwininfo -id "$book" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
xdotool mousemove $((bx + 4 + 142 + 16)) $((by - 1 + 30 + 52 + 140))
sleep 0.3
: >"$work/presses"
for i in $(seq 1 "$presses"); do
    now >>"$work/presses"
    xdotool mousedown 1
    sleep 0.25
    xdotool mouseup 1
    sleep 1.4   # the note dies away before the next press
    [ "$i" -eq 1 ] && rss_after=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
done
sleep 0.5
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
rss_end=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")

# Each press's delay: the first onset after it and before the next press.
delays=$(awk 'NR == FNR { press[NR] = $1; n = NR; next } { onset[++m] = $1 }
    END { j = 1; for (i = 1; i <= n; ++i) {
        while (j <= m && onset[j] < press[i]) ++j
        if (j <= m && (i == n || onset[j] < press[i + 1])) printf "%.1f\n", (onset[j] - press[i]) * 1000
        else print "missed" } }' "$work/presses" "$work/onsets")
heard=$(grep -vc missed <<<"$delays" || true)
sorted=$(grep -v missed <<<"$delays" | sort -n)
median=$(awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}' <<<"$sorted")
worst=$(tail -n 1 <<<"$sorted")
first=$(head -n 1 <<<"$delays")
printf 'presses: %d, heard: %d\n' "$presses" "$heard"
printf 'press to sound at the monitor: median %s ms, worst %s ms, first press %s ms\n' "$median" "$worst" "$first"
printf 'process start to window: %.0f ms; window to sound stream open: %.0f ms\n' \
    "$(awk -v a="$started" -v b="$shown" 'BEGIN {print (b - a) * 1000}')" \
    "$(awk -v a="$shown" -v b="$streaming" 'BEGIN {print (b - a) * 1000}')"
[ -s "$work/settled" ] && cat "$work/settled"
printf 'no sound device: both driver attempts failed in %s ms\n' "${nodevice_ms:-?}"
printf 'resident memory: %d KiB as the window shows; %d KiB with the synthesizer loaded, %d KiB after the first sound, %d KiB after the last (peak %d KiB)\n' \
    "$rss_shown" "$rss_before" "$rss_after" "$rss_end" "$hwm"
