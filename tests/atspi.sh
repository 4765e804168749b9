#!/usr/bin/env bash
# Corvalle Lyrabel — end to end over AT-SPI: the real program in Xvfb, in its
# own D-Bus session with accessibility on, read by atspi_tree.py.
# Usage: atspi.sh PROGRAM [TRANSCRIPT]   (exit 77 = skipped: tools missing)
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# The system Python: pyatspi comes as a Debian package.
python=/usr/bin/python3
for tool in Xvfb xdotool dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$python" -c "import pyatspi" 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
work=$(mktemp -d)
# Its own data folder: no run sees another's kept work, and the user's own is never touched.
export XDG_DATA_HOME="$work/data"
transcript=${2:-$work/transcript.txt}
source "$here/xsession.sh"
cleanup() { stop_x; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb || exit 1

read_with_screen_reader "$python" "$program" "$here/atspi_tree.py" "$transcript"
