#!/usr/bin/env bash
# Corvalle Lyrabel — end to end: the real program in a real X server (Xvfb with
# openbox), driven by xdotool like a learner: Alt+W, arrow keys to the Major
# page, a click on "Workpages", typing an answer, closing and re-showing the
# worksheet, Ctrl+P's preview (print support loaded only then), and closing
# the lesson book, which must end the program with 0.
# Usage: e2e.sh PROGRAM   (exit 77 = skipped: no Xvfb/xdotool here)
set -uo pipefail
program=$1
for tool in Xvfb xdotool openbox xwininfo import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
# Its own data folder: no run sees another's kept work, and the user's own is never touched.
export XDG_DATA_HOME="$work/data"
pids=()
# The X server is waited for, so that its display is free again when the next test starts one.
source "$(dirname "$0")/xsession.sh"
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done; stop_x; [ -n "${LYRABEL_E2E_KEEP:-}" ] || rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "program output:"; cat "$work/program.log"; import -display "${DISPLAY:-:0}" -window root "$work/fail.png" 2>/dev/null && cp "$work/fail.png" /tmp/lyrabel-e2e-fail.png && echo "screen saved to /tmp/lyrabel-e2e-fail.png"; exit 1; }

start_xvfb || exit 1
start_openbox

"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

# Number of dark pixels in a screen rectangle.
dark_pixels() {
    import -display "$DISPLAY" -window root -crop "$3x$4+$1+$2" "$work/crop.png" 2>/dev/null
    /usr/bin/convert "$work/crop.png" -colorspace gray -threshold 50% -format "%[fx:round(w*h*(1-mean))]" info:
}

book=$(window_named "Corvalle Lyrabel") || fail "the lesson window did not appear"
xdotool windowactivate --sync "$book" || fail "cannot activate the lesson window"
sleep 0.3

# Alt+W selects Welcome and focuses the tab strip; seven Rights reach "Major".
xdotool key alt+w
sleep 0.2
for _ in 1 2 3 4 5 6 7; do xdotool key Right; sleep 0.05; done
sleep 0.3

# "Workpages" on the Major page: page at (4, 30) in the notebook at (0, -1); button at (246, 394), 81×25.
read -r bx by < <(client_origin "$book")
click_workpages() {
    xdotool mousemove $((bx + 4 + 246 + 40)) $((by - 1 + 30 + 394 + 12)) click 1
}
click_workpages
sheet=$(window_named "Major Chord Workpage") || fail "the Major Chord Workpage did not open"
xdotool windowactivate --sync "$sheet"
sleep 0.3
read -r sx sy < <(client_origin "$sheet")
# The first answer field (beside "D") at (34, 145), 120×32, has the focus first.
field=("$((sx + 36))" "$((sy + 148))" 110 24)
# An empty field shows at most its caret.
empty=$(dark_pixels "${field[@]}")
[ "$empty" -lt 40 ] || fail "the answer field is not empty at first ($empty dark pixels)"
xdotool type --delay 30 "D F# A"
sleep 0.3
typed=$(dark_pixels "${field[@]}")
[ "$typed" -gt $((empty + 60)) ] || fail "typing left no text in the answer field ($typed dark pixels, $empty before)"

# Close the worksheet (a real close request), then show it again from the Major page.
xdotool key alt+F4
sleep 0.5
xdotool search --onlyvisible --name "^Major Chord Workpage\$" >/dev/null 2>&1 && fail "the worksheet did not close"
xdotool windowactivate --sync "$book"
sleep 0.2
click_workpages
sheet=$(window_named "Major Chord Workpage") || fail "the worksheet did not come back"
sleep 0.3
read -r sx sy < <(client_origin "$sheet")
field=("$((sx + 36))" "$((sy + 148))" 110 24)
again=$(dark_pixels "${field[@]}")
[ "$again" -gt $((empty + 60)) ] || fail "the typed answer was lost when the worksheet closed ($again dark pixels)"

# Print support is loaded on the first print or preview, not before: Ctrl+P
# opens the preview, and only then are Qt's print support and CUPS mapped.
print_libraries() { grep -cE 'libQt6PrintSupport|libcups' "/proc/$app/maps"; }
[ "$(print_libraries)" -eq 0 ] || fail "print support was loaded before the first print"
grep -q libQt6Network "/proc/$app/maps" && fail "Qt Network is loaded"
xdotool windowactivate --sync "$sheet"
xdotool key ctrl+p
preview=$(window_named "Print Preview") || fail "Ctrl+P opened no print preview"
[ "$(print_libraries)" -gt 0 ] || fail "the print preview shows without print support mapped"
xdotool windowactivate --sync "$preview"
xdotool key Escape
for _ in $(seq 1 50); do xdotool search --onlyvisible --name "^Print Preview\$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Print Preview\$" >/dev/null 2>&1 && fail "Escape did not close the print preview"

# "Print" (at the worksheet's top-left, 41×25) on the real default printer,
# where test.sh has set up CUPS with a PDF printer: a new PDF page appears.
if [ -n "${LYRABEL_REQUIRE_PRINTER:-}" ] && [ -n "${LYRABEL_CUPS_PDF_DIR:-}" ]; then
    mkdir -p "$LYRABEL_CUPS_PDF_DIR"
    before=$(ls "$LYRABEL_CUPS_PDF_DIR" 2>/dev/null | wc -l)
    xdotool windowactivate --sync "$sheet"
    xdotool mousemove $((sx + 20)) $((sy + 12)) click 1
    for _ in $(seq 1 150); do
        [ "$(ls "$LYRABEL_CUPS_PDF_DIR" 2>/dev/null | wc -l)" -gt "$before" ] && break
        sleep 0.1
    done
    [ "$(ls "$LYRABEL_CUPS_PDF_DIR" 2>/dev/null | wc -l)" -gt "$before" ] || fail "Print made no page on the default printer"
    echo "printed on the default printer"
fi

# Closing the lesson window ends the program, with the worksheet still open.
xdotool windowactivate --sync "$book"
sleep 0.2
xdotool key alt+F4
for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end when the lesson window closed"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# The typed answer was kept, in the test's own data folder, readable by the user alone.
kept="$XDG_DATA_HOME/corvalle-lyrabel/work.json"
[ -f "$kept" ] || fail "no kept work at $kept"
grep -q '"D F# A"' "$kept" || fail "the typed answer is not in $kept"
[ "$(stat -c %a "$kept")" = 600 ] || fail "$kept has mode $(stat -c %a "$kept"), not 600"

# Started again: the answer is back when the worksheet shows.
start_again() {
    "$program" "$@" >"$work/program.log" 2>&1 &
    app=$!
    pids+=($app)
    book=$(window_named "Corvalle Lyrabel") || fail "the lesson window did not appear again"
    xdotool windowactivate --sync "$book" || fail "cannot activate the lesson window"
    sleep 0.3
    xdotool key alt+w
    sleep 0.2
    for _ in 1 2 3 4 5 6 7; do xdotool key Right; sleep 0.05; done
    sleep 0.3
    read -r bx by < <(client_origin "$book")
    click_workpages
    sheet=$(window_named "Major Chord Workpage") || fail "the worksheet did not open in the new run"
    sleep 0.3
    read -r sx sy < <(client_origin "$sheet")
    field=("$((sx + 36))" "$((sy + 148))" 110 24)
}
end_through_lesson_window() {
    xdotool windowactivate --sync "$book"
    sleep 0.2
    xdotool key alt+F4
    for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "the program did not end when the lesson window closed"
    wait "$app" || fail "the program ended with status $?"
}
start_again
back=$(dark_pixels "${field[@]}")
[ "$back" -gt $((empty + 60)) ] || fail "the typed answer did not come back in a new run ($back dark pixels)"

# A second start with the same data folder ends at once and opens no second lesson window.
timeout 10 "$program" >"$work/second.log" 2>&1 || fail "a second start ended with status $?: $(cat "$work/second.log")"
[ "$(xdotool search --onlyvisible --name '^Corvalle Lyrabel$' | wc -l)" -eq 1 ] || fail "a second lesson window opened"
kill -0 "$app" 2>/dev/null || fail "the running program ended when a second one started"

# F9: the Progress window.
xdotool windowactivate --sync "$book"
xdotool key F9
window_named "Progress" >/dev/null || fail "F9 did not open the Progress window"
end_through_lesson_window

# A guest run starts empty and leaves the kept work as it was.
cp "$kept" "$work/kept-before"
start_again --fresh
guest=$(dark_pixels "${field[@]}")
[ "$guest" -lt 40 ] || fail "a --fresh run did not start with the field empty ($guest dark pixels)"
xdotool windowactivate --sync "$sheet"
xdotool type --delay 30 "guest"
sleep 1.5
end_through_lesson_window
cmp -s "$kept" "$work/kept-before" || fail "a --fresh run changed $kept"
echo "PASS: end to end under Xvfb"
