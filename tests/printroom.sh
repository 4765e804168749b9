#!/usr/bin/env bash
# Corvalle Lyrabel — the print module against the program that loads it: the
# program links no print library (Qt PrintSupport, CUPS) and no Qt Network,
# a started program has none of them mapped, and every symbol the module
# takes from the program is one the program exports (else the module would
# fail to load on the first print).
# Usage: printroom.sh PROGRAM MODULE
set -uo pipefail
program=$1 module=$2
work=$(mktemp -d)
app=""
cleanup() { [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
unwanted='libQt6PrintSupport|libcups|libQt6Network'

linked=$(ldd "$program") || { echo "FAIL: ldd $program"; exit 1; }
grep -E "$unwanted" <<<"$linked" && fail "the program links the libraries above"
ldd "$module" | grep -q libQt6PrintSupport || fail "the module does not link Qt PrintSupport"

# What the module needs and neither its libraries nor the program's give.
symbols() { nm -D "$@" 2>/dev/null | awk '{print $NF}' | sed 's/@.*//'; }
libraries() { ldd "$1" | awk '/=>/ && $3 ~ /^\// {print $3}'; }
needed=$(nm -D --undefined-only "$module" | awk '$1 == "U" {print $2}' | sed 's/@.*//' | sort -u)
given=$({ symbols --defined-only "$program"; libraries "$module" | xargs -r nm -D --defined-only 2>/dev/null | awk '{print $NF}' | sed 's/@.*//';
          libraries "$program" | xargs -r nm -D --defined-only 2>/dev/null | awk '{print $NF}' | sed 's/@.*//'; } | sort -u)
missing=$(comm -23 <(echo "$needed") <(echo "$given"))
[ -z "$missing" ] || fail "the program does not export what the module uses: $(echo "$missing" | c++filt | tr '\n' ' ')"
echo "the module takes $(comm -12 <(echo "$needed") <(symbols --defined-only "$program" | sort -u) | wc -l) symbols from the program"

# Started (offscreen, a data folder of its own) and settled: no print or network library mapped.
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
"$program" >"$work/program.log" 2>&1 &
app=$!
for _ in $(seq 1 100); do [ -S "$XDG_DATA_HOME/corvalle-lyrabel/running.socket" ] && break; sleep 0.1; done
[ -S "$XDG_DATA_HOME/corvalle-lyrabel/running.socket" ] || fail "the program did not start: $(cat "$work/program.log")"
sleep 1.5
if kill -0 "$app" 2>/dev/null; then
    mapped=$(grep -oE "[^/ ]*($unwanted)[^ ]*" "/proc/$app/maps" | sort -u)
    [ -z "$mapped" ] || fail "a started program has mapped: $mapped"
else
    fail "the program ended: $(cat "$work/program.log")"
fi

[ $failures -eq 0 ] && echo "print room apart: nothing of it in a started program"
exit $((failures > 0))
