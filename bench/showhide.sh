#!/usr/bin/env bash
# Corvalle Lyrabel — show/hide benchmark: shows and hides a worksheet window
# CYCLES times (default 10,000) after a warm-up and prints the heap it kept,
# in KiB per cycle, for a few windows. Runs on Xvfb when it is installed (the
# X11 platform a desktop uses), else on Qt's offscreen platform, whose own
# backing store keeps about 0.06 KiB per showing by itself.
# Usage: bench/showhide.sh [BUILD_DIR]    (CYCLES=10000 WINDOWS="mcmc sbbs kw" PLATFORM=xvfb|offscreen)
set -euo pipefail
build=${1:-build}
probe="$build/bench/bench-showhide"
[ -x "$probe" ] || { echo "build first: cmake --build $build --target bench-showhide"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# Its own data folder: no run sees another's kept work, and the user's own is never touched.
export XDG_DATA_HOME="$work/data"
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
if command -v Xvfb >/dev/null && [ "${PLATFORM:-xvfb}" = xvfb ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
    platform="Xvfb"
else
    export QT_QPA_PLATFORM="offscreen:configfile=$here/../tests/offscreen.json"
    platform="offscreen"
fi
echo "platform: $platform"
printf '%-14s %7s %15s %14s %13s %8s\n' window cycles heap-before-KiB heap-after-KiB KiB-per-cycle rss-KiB
for w in ${WINDOWS:-mcmc sbbs kw}; do
    read -r inst cycles before after per rss < <("$probe" "${CYCLES:-10000}" "$w" 2>/dev/null)
    printf '%-14s %7s %15s %14s %13s %8s\n' "$inst" "$cycles" "$before" "$after" "$per" "$rss"
done
