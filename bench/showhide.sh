#!/usr/bin/env bash
# Corvalle Lyrabel — show/hide benchmark: shows and hides a worksheet window
# CYCLES times (default 10,000) after a warm-up and prints the heap it kept,
# in KiB per cycle, for a few windows, on Qt's offscreen platform.
# Usage: bench/showhide.sh [BUILD_DIR]    (CYCLES=10000 WINDOWS="mcmc sbbs kw")
set -euo pipefail
build=${1:-build}
probe="$build/bench/bench-showhide"
[ -x "$probe" ] || { echo "build first: cmake --build $build --target bench-showhide"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM="offscreen:configfile=$here/../tests/offscreen.json"
printf '%-14s %7s %14s %13s %13s %8s\n' window cycles heap-before-KiB heap-after-KiB KiB-per-cycle rss-KiB
for w in ${WINDOWS:-mcmc sbbs kw}; do
    read -r inst cycles before after per rss < <("$probe" "${CYCLES:-10000}" "$w" 2>/dev/null)
    printf '%-14s %7s %14s %13s %13s %8s\n' "$inst" "$cycles" "$before" "$after" "$per" "$rss"
done
