#!/usr/bin/env bash
# Corvalle Lyrabel — paste benchmark: pastes 1 MiB and 10 MiB of five kinds of
# text into the Chords page's editable rule box and a worksheet edit field, on
# Qt's offscreen platform, and prints how long each window took to respond,
# then to one letter typed right after the paste, and the longest wait while a
# text box finishes its layout between events.
# A case that takes longer than LIMIT seconds (default 120) is stopped and shown
# as "> LIMIT s".
# Usage: bench/paste.sh [BUILD_DIR]     (SIZES="1024 10240" in KiB, LIMIT=120,
#        TARGETS="textbox field", KINDS="oneline shortlines unicode rtl control")
set -uo pipefail
build=${1:-build}
probe="$build/bench/bench-paste"
[ -x "$probe" ] || { echo "build first: cmake --build $build --target bench-paste"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM="offscreen:configfile=$here/../tests/offscreen.json"
limit=${LIMIT:-120}
printf '%-8s %-11s %7s %10s %11s %8s %9s  %s\n' target kind KiB paste-ms respond-ms type-ms worst-ms text
for target in ${TARGETS:-textbox field}; do
    for size in ${SIZES:-1024 10240}; do
        for kind in ${KINDS:-oneline shortlines unicode rtl control}; do
            line=$(timeout "$limit" "$probe" "$target" "$kind" "$size" 2>/dev/null)
            if [ -n "$line" ]; then
                read -r t k s p r kept typed worst <<<"$line"
                printf '%-8s %-11s %7s %10s %11s %8s %9s  %s\n' "$t" "$k" "$s" "$p" "$r" "$typed" "$worst" "$kept"
            else
                printf '%-8s %-11s %7s %10s %11s %8s %9s  %s\n' "$target" "$kind" "$size" "> ${limit} s" "> ${limit} s" "-" "-" "stopped"
            fi
        done
    done
done
