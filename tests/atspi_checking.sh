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
source "$here/xsession.sh"
cleanup() { stop_x; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb || exit 1
# The program's own data folder, in the scratch folder removed at the end.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
start_openbox

read_with_screen_reader "$python" "$program" "$here/atspi_checking.py" "$transcript"
