#!/usr/bin/env bash
# Corvalle Lyrabel — what sound costs the settled program: resident (RSS) and
# proportional (PSS) memory SETTLE seconds (default 5) after the lesson window
# shows, no key pressed, with a PulseAudio daemon of the script's own (a null
# sink) and with no sound server at all, beside a bare Qt window of the same
# size; medians of RUNS runs (default 3), alternating, on Xvfb. With
# BEFORE=PROGRAM (for example an installed build from before a change), that
# program is measured the same way beside this build. Then this build's own
# account of its heap (its debug log): the synthesizer with its voices and
# driver, and the SoundFont.
# Usage: [BEFORE=PROGRAM] [RUNS=3] [SETTLE=5] bench/soundmemory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
program="$build/corvalle-lyrabel"
bare="$build/bench/bench-barewindow"
[ -x "$program" ] && [ -x "$bare" ] || { echo "build first: cmake --build $build --target corvalle-lyrabel bench-barewindow"; exit 1; }
for tool in Xvfb xdotool pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
done
runs=${RUNS:-3}
settle=${SETTLE:-5}
work=$(mktemp -d)
pids=()
pidfile=$work/runtime/pulse/pid
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
    if [ -s "$pidfile" ]; then
        p=$(head -n 1 "$pidfile")
        kill -CONT "$p" 2>/dev/null || true
        kill -TERM "$p" 2>/dev/null || true
        for _ in $(seq 1 50); do [ -e "$pidfile" ] || break; sleep 0.1; done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/runtime" "$work/none"
chmod 700 "$work/runtime" "$work/none"
export HOME=$work/home XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
XDG_RUNTIME_DIR=$work/runtime pulseaudio --daemonize=yes -n --exit-idle-time=-1 --disallow-exit \
    --log-target=file:"$work/pulse.log" --load="module-null-sink sink_name=test rate=48000" \
    --load=module-native-protocol-unix 2>/dev/null
for _ in $(seq 1 50); do XDG_RUNTIME_DIR=$work/runtime pactl info >/dev/null 2>&1 && break; sleep 0.1; done

# Where the programs find a sound server, or none (no server to find, none started).
with_sink=(XDG_RUNTIME_DIR=$work/runtime)
no_server=(XDG_RUNTIME_DIR=$work/none PULSE_SERVER=unix:$work/none/nothing)

# Memory once settled: KEY ENV-ARRAY-NAME PROGRAM; appends "rss-kib pss-kib"
# to $work/m.KEY, and "stream" or "silent" (whether it plays to the sink).
n=0
settled() {
    local key=$1 program=$3 pid id="" rss pss
    local -n environment=$2
    n=$((n + 1))
    mkdir -p "$work/data$n"
    env "${environment[@]}" XDG_DATA_HOME="$work/data$n" QT_LOGGING_RULES="${LOG_RULES:-}" \
        "$program" >"$work/$key.$n.log" 2>&1 &
    pid=$!
    pids+=($pid)
    for _ in $(seq 1 500); do
        id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
        sleep 0.02
    done
    [ -n "$id" ] || { echo "$key: no window appeared"; exit 1; }
    sleep "$settle"
    rss=$(awk '/^Rss:/ {print $2}' "/proc/$pid/smaps_rollup")
    pss=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup")
    local playing=silent
    XDG_RUNTIME_DIR=$work/runtime pactl list short sink-inputs | grep -q . && playing=stream
    # The share of the libraries only the synthesizer's module brings.
    local libs
    libs=$(awk 'NR == FNR { mine[$1] = 1; next }
        /^[0-9a-f]+-[0-9a-f]+ / { counted = ($6 in mine) }
        counted && /^Rss:/ { r += $2 } counted && /^Pss:/ { p += $2 }
        END { print r + 0, p + 0 }' "$work/modulelibs" "/proc/$pid/smaps")
    echo "$rss $pss $playing $libs" >>"$work/m.$key"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    sleep 0.3
}
# Libraries the synthesizer's module needs and the program itself does not.
module=$(find "$build" -maxdepth 1 -name 'lyrabel-synth.so' | head -n 1)
ldd "$program" | awk '$3 ~ /^\// {print $3}' | xargs -r readlink -f | sort -u >"$work/programlibs"
{ [ -n "$module" ] && ldd "$module" | awk '$3 ~ /^\// {print $3}' | xargs -r readlink -f | sort -u; } |
    comm -23 - "$work/programlibs" >"$work/modulelibs"

plain=()
for _ in $(seq 1 "$runs"); do
    settled bare plain "$bare"
    settled sink with_sink "$program"
    settled none no_server "$program"
    if [ -n "${BEFORE:-}" ]; then
        settled before-sink with_sink "$BEFORE"
        settled before-none no_server "$BEFORE"
    fi
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
bare_rss=$(cut -d' ' -f1 "$work/m.bare" | median)
row() {  # KEY LABEL
    local rss pss streams
    rss=$(cut -d' ' -f1 "$work/m.$1" | median)
    pss=$(cut -d' ' -f2 "$work/m.$1" | median)
    streams=$(grep -c stream "$work/m.$1" || true)
    awk -v l="$2" -v r="$rss" -v p="$pss" -v b="$bare_rss" -v s="$streams" -v n="$runs" \
        'BEGIN { printf "%-40s %8.1f %8.1f %8.2fx   stream open in %d of %d\n", l, r / 1024, p / 1024, r / b, s, n }'
}
printf 'settled memory %s s after the window shows, median of %d runs\n' "$settle" "$runs"
printf '%-40s %8s %8s %9s\n' "" "RSS MiB" "PSS MiB" "RSS/bare"
awk -v r="$bare_rss" -v p="$(cut -d' ' -f2 "$work/m.bare" | median)" \
    'BEGIN { printf "%-40s %8.1f %8.1f %8.2fx\n", "bare Qt window", r / 1024, p / 1024, 1 }'
row sink "this build, PulseAudio null sink"
row none "this build, no sound server"
for key in sink none; do
    awk -v l="of which FluidSynth's libraries, $key" -v n="$(wc -l <"$work/modulelibs")" \
        -v r="$(cut -d' ' -f4 "$work/m.$key" | median)" -v p="$(cut -d' ' -f5 "$work/m.$key" | median)" \
        'BEGIN { printf "  %-38s %8.1f %8.1f   (%d libraries the module brings)\n", l, r / 1024, p / 1024, n }'
done
if [ -n "${BEFORE:-}" ]; then
    row before-sink "before, PulseAudio null sink"
    row before-none "before, no sound server"
fi

# This build's account of its heap, from its debug log (a run of its own).
for _ in $(seq 1 "$runs"); do
    LOG_RULES="lyrabel.sound.fluidsynth.debug=true" settled heaplog with_sink "$program"
done
grep -h "heap: synthesizer" "$work"/heaplog.*.log | sed 's/.*heap: //' | sort | uniq -c | sed 's/^ */heap (runs): /'
grep -h "audio driver:" "$work"/heaplog.*.log | sed 's/.*audio driver: /audio driver: /' | head -n 1
