#!/usr/bin/env bash
# Corvalle Lyrabel — printed practice sets: wall time, peak memory and PDF
# size of `corvalle-lyrabel --print-worksheets --practice 10 --seed S --pdf FILE`
# (240 pages), learners' copies and keys. Runs each RUNS times (default 5)
# and prints medians. Targets: at most 3 s and 10 MiB.
# Usage: bench/practiceprint.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
program="$build/corvalle-lyrabel"
[ -x "$program" ] || { echo "build first: cmake --build $build --target corvalle-lyrabel"; exit 1; }
runs=${RUNS:-5}
work=$(mktemp -d)
export XDG_DATA_HOME="$work/data"
trap 'rm -rf "$work"' EXIT
unset DISPLAY
export QT_QPA_PLATFORM=offscreen
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
for kind in learners keys; do
    extra=()
    [ "$kind" = keys ] && extra=(--answers)
    : >"$work/$kind.time"
    for i in $(seq 1 "$runs"); do
        /usr/bin/env time -f "%e %M" -o "$work/time" "$program" --print-worksheets --practice 10 --seed 2024 \
            "${extra[@]}" --pdf "$work/$kind.pdf" >/dev/null 2>&1
        tail -n 1 "$work/time" >>"$work/$kind.time"
    done
    wall=$(cut -d' ' -f1 "$work/$kind.time" | median)
    peak=$(cut -d' ' -f2 "$work/$kind.time" | median)
    size=$(stat -c %s "$work/$kind.pdf")
    pages=$(pdfinfo "$work/$kind.pdf" | awk '/^Pages:/ {print $2}')
    printf '%-9s %4s pages  %6.2f s  peak %7.1f MiB  PDF %6.2f MiB\n' "$kind" "$pages" "$wall" \
        "$(echo "$peak / 1024" | bc -l)" "$(echo "$size / 1048576" | bc -l)"
done
