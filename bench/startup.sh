#!/usr/bin/env bash
# Corvalle Lyrabel — start-up benchmark: time from process start to the first
# painted lesson window, and peak memory, beside a bare Qt Widgets program
# showing one empty window of the same size (bench-barewindow, Qt Widgets
# alone linked), the program again with a full kept-work file (every field of
# every sheet filled), and, with BASE=DIR, the probe of a build from before
# (DIR/bench-firstpaint; bench/memory.sh says how to make one). Runs each RUNS
# times (default 15), alternating, on Xvfb when it is installed (else Qt's
# offscreen platform), and prints medians.
# Usage: [BASE=DIR] bench/startup.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
probe="$build/bench/bench-firstpaint"
bare="$build/bench/bench-barewindow"
keptwork="$build/bench/bench-keptwork"
[ -x "$probe" ] && [ -x "$bare" ] && [ -x "$keptwork" ] ||
    { echo "build first: cmake --build $build --target bench-firstpaint bench-barewindow bench-keptwork"; exit 1; }
base_probe=""
if [ -n "${BASE:-}" ]; then
    base_probe="$BASE/bench-firstpaint"
    [ -x "$base_probe" ] || { echo "no probe at $base_probe"; exit 1; }
fi
runs=${RUNS:-15}
work=$(mktemp -d)
# Its own data folder: no run sees another's kept work, and the user's own is never touched.
export XDG_DATA_HOME="$work/data"
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
    sleep 0.5
    platform="Xvfb"
else
    export QT_QPA_PLATFORM=offscreen
    platform="offscreen"
fi

measure() {  # prints "first-paint-ms peak-rss-kib"
    /usr/bin/env time -f "%M" -o "$work/rss" "$@" >"$work/ms" 2>/dev/null
    echo "$(cat "$work/ms") $(tail -n 1 "$work/rss")"
}
# A full kept-work file in a data folder of its own.
XDG_DATA_HOME="$work/full" "$keptwork" fill 2>/dev/null | sed 's/^/# /'
for i in $(seq 1 "$runs"); do
    measure "$bare" --first-paint >>"$work/bare"
    [ -z "$base_probe" ] || measure "$base_probe" >>"$work/before"
    measure "$probe" >>"$work/lyrabel"
    XDG_DATA_HOME="$work/full" measure "$probe" >>"$work/full-file"
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
bare_ms=$(cut -d' ' -f1 "$work/bare" | median); app_ms=$(cut -d' ' -f1 "$work/lyrabel" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median); app_kb=$(cut -d' ' -f2 "$work/lyrabel" | median)
printf 'platform: %s, %d runs each, medians\n' "$platform" "$runs"
printf '%-28s %10s %14s\n' "" "first paint" "peak memory"
printf '%-28s %8.1f ms %10d KiB\n' "bare Qt window" "$bare_ms" "$bare_kb"
if [ -n "$base_probe" ]; then
    before_ms=$(cut -d' ' -f1 "$work/before" | median); before_kb=$(cut -d' ' -f2 "$work/before" | median)
    printf '%-28s %8.1f ms %10d KiB   (%s)\n' "before" "$before_ms" "$before_kb" "$BASE"
fi
printf '%-28s %8.1f ms %10d KiB\n' "Corvalle Lyrabel" "$app_ms" "$app_kb"
full_ms=$(cut -d' ' -f1 "$work/full-file" | median); full_kb=$(cut -d' ' -f2 "$work/full-file" | median)
printf '%-28s %8.1f ms %10d KiB\n' "  with a full kept file" "$full_ms" "$full_kb"
awk -v a="$app_ms" -v b="$bare_ms" -v m="$app_kb" -v n="$bare_kb" \
    'BEGIN { printf "%-28s %9.2fx %13.2fx   (target: at most 1.5x)\n", "ratio", a / b, m / n }'
[ -z "$base_probe" ] || awk -v a="$app_ms" -v b="$before_ms" -v m="$app_kb" -v n="$before_kb" \
    'BEGIN { printf "%-28s %9.2fx %13.2fx   (target: first window unchanged)\n", "this build / before", a / b, m / n }'
awk -v a="$full_ms" -v b="$app_ms" \
    'BEGIN { printf "%-28s %9.2fx   (target: at most 1.05x)\n", "full kept file / none", a / b }'
