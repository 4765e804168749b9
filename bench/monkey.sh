#!/usr/bin/env bash
# Corvalle Lyrabel — a long random-event run: the seeded monkey test with
# EVENTS random clicks, keys, pastes, prints (to a PDF file) and closings over
# every window, on the address/undefined-behaviour checked build (leak
# detection on), printing events, wall time, peak memory and the slowest event.
# Usage: bench/monkey.sh [BUILD_DIR]     (EVENTS=100000 SEED=20261211; default build-asan)
set -euo pipefail
build=${1:-build-asan}
here=$(cd "$(dirname "$0")" && pwd)
probe="$build/tests/test_monkey"
[ -x "$probe" ] || { echo "build first: cmake --build $build --target test_monkey"; exit 1; }
export QT_QPA_PLATFORM="offscreen:configfile=$here/../tests/offscreen.json"
export LYRABEL_MONKEY_EVENTS=${EVENTS:-100000} LYRABEL_MONKEY_SEED=${SEED:-20261211}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
/usr/bin/env time -f "%e %M" -o "$log.time" "$probe" -maxwarnings 0 >"$log" 2>&1 || status=$?
read -r wall peak <"$log.time"
rm -f "$log.time"
slowest=$(grep -o 'slowest event #.*' "$log" || echo "slowest event: not reported")
reports=$(grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" || true)
echo "events:        $LYRABEL_MONKEY_EVENTS (seed $LYRABEL_MONKEY_SEED)"
echo "wall time:     ${wall} s"
echo "peak memory:   $((peak / 1024)) MiB"
echo "$slowest"
echo "sanitizer reports: $reports; test $( [ $status -eq 0 ] && echo passed || echo "FAILED (exit $status)")"
[ $status -eq 0 ] || tail -n 40 "$log"
exit $status
