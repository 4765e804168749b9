#!/usr/bin/env bash
# Corvalle Lyrabel — checking over AT-SPI: the real program in Xvfb with
# openbox, in its own D-Bus session with accessibility on; atspi_checking.py
# types answers, presses Ctrl+Return and reads the verdicts as a screen reader.
# Usage: atspi_checking.sh PROGRAM [TRANSCRIPT]   (exit 77 = skipped: tools missing)
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for tool in Xvfb xdotool openbox dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$python" -c "import pyatspi" 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
work=$(mktemp -d)
transcript=${2:-$work/transcript.txt}
xvfb="" wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: Xvfb does not answer on $DISPLAY"; exit 1; }
# The program's own data folder, in the scratch folder removed at the end.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
openbox >"$work/openbox.log" 2>&1 &
wm=$!

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PYTHON="$python" PROGRAM="$program" TRANSCRIPT="$transcript" HERE="$here" \
    dbus-run-session -- bash -c '
        "$PROGRAM" >"'"$work"'/program.log" 2>&1 &
        app=$!
        "$PYTHON" "$HERE/atspi_checking.py" "$TRANSCRIPT"
        status=$?
        kill $app 2>/dev/null
        wait $app 2>/dev/null
        exit $status'
status=$?
[ $status -eq 0 ] || { echo "program output:"; cat "$work/program.log"; }
exit $status
