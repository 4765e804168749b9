#!/usr/bin/env bash
# Corvalle Lyrabel — settled memory after start, side by side in one run: a
# bare Qt Widgets window (bench-barewindow, Qt Widgets alone linked), the
# program from before (BASE, when given) and this build's. Each runs under
# Xvfb with a data folder of its own; RSS and PSS are read from
# /proc/PID/smaps_rollup SETTLE seconds (default 4) after its window shows,
# when the lesson book is complete, the synthesizer loaded and the kept work
# read. Twice: with a PulseAudio daemon of the bench's own that has a null
# sink, and with no sound server and no sound device at all. RUNS (default
# 5) alternating runs each; medians. Also lists the print, network and sound
# libraries each program has mapped by then.
#
# BASE=DIR: the folder holding the program from before, in an installed tree
# (so that it finds its own synthesizer module). For the commit before the
# lighter start, b3935ab:
#   mkdir -p build-base/src && git archive b3935ab | tar -x -C build-base/src
#   cmake -S build-base/src -B build-base/build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
#   cmake --build build-base/build -j2 --target corvalle-lyrabel bench-firstpaint
#   cmake --install build-base/build --prefix "$PWD/build-base/prefix"
#   cp build-base/build/bench/bench-firstpaint build-base/prefix/bin/   # for bench/startup.sh
# Usage: [BASE=build-base/prefix/bin] bench/memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
program="$build/corvalle-lyrabel"
bare="$build/bench/bench-barewindow"
[ -x "$program" ] && [ -x "$bare" ] || { echo "build first: cmake --build $build --target corvalle-lyrabel bench-barewindow"; exit 1; }
base=""
if [ -n "${BASE:-}" ]; then
    base="$BASE/corvalle-lyrabel"
    [ -x "$base" ] || { echo "no program at $base"; exit 1; }
fi
for tool in Xvfb xdotool pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
done
runs=${RUNS:-5}
settle=${SETTLE:-4}
work=$(mktemp -d)
pids=()
pulse_up=""
stop_pulse() {
    [ -n "$pulse_up" ] || return 0
    XDG_RUNTIME_DIR=$work/runtime HOME=$work/home pulseaudio -k 2>/dev/null || true
    for _ in $(seq 1 50); do [ -e "$work/runtime/pulse/pid" ] || break; sleep 0.1; done
    pulse_up=""
}
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
    stop_pulse
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

run=0
# Starts PROGRAM with TITLE's window, waits for it and SETTLE seconds, and
# prints "RSS-KiB PSS-KiB mapped-libraries".
settled() {
    local id="" pid mem libs
    run=$((run + 1))
    XDG_DATA_HOME="$work/data-$run" "$1" >"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --pid "$pid" --name "^$2\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
        sleep 0.02
    done
    [ -n "$id" ] || { echo "no window from $1: $(cat "$work/program.log")" >&2; exit 1; }
    sleep "$settle"
    mem=$(awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {print r, p}' "/proc/$pid/smaps_rollup")
    libs=$(grep -oE 'lib(Qt6PrintSupport|cups|Qt6Network|fluidsynth|pulse)\.so' "/proc/$pid/maps" | sort -u |
           sed 's/\.so$//' | paste -sd, - || true)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$mem ${libs:--}"
}

measure() {  # CONDITION: every program RUNS times, alternating
    local i
    for i in $(seq 1 "$runs"); do
        settled "$bare" "Bare window" >>"$work/$1-bare"
        [ -z "$base" ] || settled "$base" "Corvalle Lyrabel" >>"$work/$1-base"
        settled "$program" "Corvalle Lyrabel" >>"$work/$1-after"
    done
}

# With a null sink: a PulseAudio daemon of the bench's own.
pulseaudio --daemonize=yes -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
    --load="module-null-sink sink_name=bench rate=48000" --load=module-native-protocol-unix 2>/dev/null
pulse_up=1
for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
measure sink
stop_pulse
# No sound server, and no ALSA device either.
PULSE_SERVER=unix:$work/nothing ALSA_CONFIG_PATH=$work/none.conf measure none

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
med() { cut -d' ' -f"$2" "$1" | median; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
printf 'settled memory %s s after the window shows; Xvfb; medians of %d runs; MiB, and times the bare window\n' "$settle" "$runs"
[ -z "$base" ] || echo "before: $base"
for condition in sink none; do
    [ "$condition" = sink ] && echo "== with a PulseAudio null sink" || echo "== with no sound server"
    printf '%-22s %7s %7s %7s %7s   %s\n' "" RSS "x bare" PSS "x bare" "libraries mapped"
    bare_rss=$(med "$work/$condition-bare" 1)
    bare_pss=$(med "$work/$condition-bare" 2)
    for who in bare base after; do
        f="$work/$condition-$who"
        [ -s "$f" ] || continue
        case $who in bare) name="bare Qt window" ;; base) name="before" ;; after) name="this build" ;; esac
        rss=$(med "$f" 1)
        pss=$(med "$f" 2)
        printf '%-22s %7s %6.2fx %7s %6.2fx   %s\n' "$name" "$(mib "$rss")" "$(awk -v a="$rss" -v b="$bare_rss" 'BEGIN {print a / b}')" \
            "$(mib "$pss")" "$(awk -v a="$pss" -v b="$bare_pss" 'BEGIN {print a / b}')" "$(cut -d' ' -f3 "$f" | sort | uniq -c | sort -rn | head -n 1 | awk '{print $2}')"
    done
done
echo "targets (the whole lighter start, sound included): at most 1.9x with the null sink, 1.7x with no sound server"
