#!/usr/bin/env bash
# Corvalle Lyrabel — booklet benchmark: wall time, peak memory and PDF size of
# `corvalle-lyrabel --print-worksheets --pdf FILE` (all 24 sheets), with and
# without --answers, beside the program's own start-up peak (bench-firstpaint,
# on the same offscreen platform). Runs each RUNS times (default 7) and prints
# medians. Targets: under 2 s, peak within 1.3x the start-up peak, PDF under 2 MiB.
# Usage: bench/booklet.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
program="$build/corvalle-lyrabel"
probe="$build/bench/bench-firstpaint"
[ -x "$program" ] && [ -x "$probe" ] ||
    { echo "build first: cmake --build $build --target corvalle-lyrabel bench-firstpaint"; exit 1; }
runs=${RUNS:-7}
work=$(mktemp -d)
# Its own data folder: no run sees another's kept work, and the user's own is never touched.
export XDG_DATA_HOME="$work/data"
trap 'rm -rf "$work"' EXIT
unset DISPLAY
export QT_QPA_PLATFORM=offscreen

# Appends "wall-seconds peak-rss-kib" of one run to $1.
measure() {
    local out=$1; shift
    /usr/bin/env time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1
    tail -n 1 "$work/time" >>"$out"
}
for i in $(seq 1 "$runs"); do
    measure "$work/startup" "$probe"
    measure "$work/learner" "$program" --print-worksheets --pdf "$work/learner.pdf"
    measure "$work/teacher" "$program" --print-worksheets --answers --pdf "$work/teacher.pdf"
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
col() { cut -d' ' -f"$2" "$work/$1" | median; }
start_kb=$(col startup 2)
printf 'offscreen, %d runs each, medians\n' "$runs"
printf '%-34s %8s %12s %8s %12s\n' "" "wall" "peak memory" "ratio" "PDF size"
printf '%-34s %8s %8d KiB %8s %12s\n' "start-up (to first paint)" "-" "$start_kb" "1.00x" "-"
for copy in learner teacher; do
    kb=$(col "$copy" 2)
    size=$(stat -c %s "$work/$copy.pdf")
    label="booklet, $copy's copy"
    awk -v l="$label" -v s="$(col "$copy" 1)" -v m="$kb" -v b="$start_kb" -v z="$size" \
        'BEGIN { printf "%-34s %6.2f s %8d KiB %7.2fx %8.0f KiB\n", l, s, m, m / b, z / 1024 }'
done
echo "targets: under 2 s wall, at most 1.3x the start-up peak, PDF under 2048 KiB"
