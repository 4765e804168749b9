#!/usr/bin/env bash
# Corvalle Lyrabel — builds the .deb, installs it with apt-get as a user would,
# starts corvalle-lyrabel from the PATH under Xvfb and waits for the lesson
# window, then purges the package and checks that nothing of it is left.
# It changes the machine's packages while it runs (as root), and puts back
# what it found: any package it pulled in is purged again.
# Usage: packaging/check-deb.sh [BUILD_DIR]   (default: build)
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
package=corvalle-lyrabel
[ "$(id -u)" -eq 0 ] || { echo "run as root: it installs and removes a package"; exit 2; }
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
    echo "$package is installed already: remove it first (apt-get purge $package)"; exit 2
fi
source tools/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${DEB_PACKAGES[@]}"

work=$(mktemp -d)
# Its own data folder: no run sees another's kept work, and the user's own is never touched.
export XDG_DATA_HOME="$work/data"
pids=()
before="$work/packages-before"
dpkg-query -W -f='${Package}\n' | sort >"$before"
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null 2>&1
    fi
    # Whatever the installation pulled in goes again.
    local added
    added=$(dpkg-query -W -f='${Package}\n' | sort | comm -13 "$before" -)
    [ -z "$added" ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $added >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
stage() { echo "== $* (at ${SECONDS}s)"; }

stage "building the package"
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/work}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
cmake --build "$build" -j"$(nproc)" --target corvalle-lyrabel corvalle-export lyrabel_packaging_files >/dev/null || exit 1
rm -f "$build"/${package}_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$build"/${package}_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Section: $(dpkg-deb -f "$deb" Section), Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
dpkg-deb -c "$deb" | awk '{print "  " $6}'
for field in Depends Section Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" $field)" ] || fail "no $field field"
done
for dep in fonts-liberation2 fonts-wine libqt6widgets6 libqt6gui6 libqt6printsupport6 libcups2 libqt6core6 qt6-translations-l10n; do
    dpkg-deb -f "$deb" Depends | grep -q "\b$dep\b" || fail "Depends lacks $dep"
done
if command -v lintian >/dev/null; then
    stage "lintian"
    lintian --display-info --tag-display-limit 0 "$deb" 2>&1 | grep -v "root privileges" | sed 's/^/  /'
    echo "  (end of lintian)"
fi

stage "installing with apt-get"
(cd "$(dirname "$deb")" && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$(basename "$deb")") >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get install failed"; exit 1; }
command -v corvalle-lyrabel >/dev/null || fail "corvalle-lyrabel is not on the PATH"
[ "$(corvalle-lyrabel --version)" = "$package $(dpkg-deb -f "$deb" Version)" ] || fail "--version says: $(corvalle-lyrabel --version)"
installed=$(dpkg -L "$package" | while read -r f; do [ -f "$f" ] && echo "$f"; done)
# The booklet prints through the installed print module (loaded on the first print).
QT_LOGGING_RULES="lyrabel.print.debug=true" corvalle-lyrabel --print-worksheets --pdf "$work/booklet.pdf" >"$work/print.log" 2>&1 ||
    fail "corvalle-lyrabel --print-worksheets failed: $(cat "$work/print.log")"
grep -q "print module: /usr/bin/../lib/.*corvalle-lyrabel/lyrabel-print.so" "$work/print.log" ||
    fail "the booklet did not print through the installed print module: $(cat "$work/print.log")"

stage "starting it from the PATH under Xvfb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &  # a window manager, so that windows can be activated
pids+=($!)
sleep 1
(cd / && env -u QT_QPA_PLATFORM corvalle-lyrabel >"$work/program.log" 2>&1) &
app=$!
pids+=($app)
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name "Corvalle Lyrabel" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -n "$window" ]; then
    echo "lesson window: $(xdotool getwindowname "$window"), $(xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}')"
    wmclass=$(xprop -id "$window" WM_CLASS)
    echo "$wmclass"
    startup=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/*corvallelyrabel*.desktop)
    grep -q "\"$startup\"" <<<"$wmclass" || fail "StartupWMClass=$startup does not match $wmclass"
    # F1 opens the help box.
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || fail "cannot activate the lesson window"
    sleep 0.3
    xdotool key F1
    help=""
    for _ in $(seq 1 50); do
        help=$(xdotool search --onlyvisible --name "^Corvalle Lyrabel Help\$" 2>/dev/null | head -n 1)
        [ -n "$help" ] && break
        sleep 0.1
    done
    [ -n "$help" ] && echo "F1: the help box opened" || fail "F1 opened no help box"
else
    fail "the lesson window did not appear"; cat "$work/program.log"
fi
kill "$app" 2>/dev/null; wait "$app" 2>/dev/null

stage "purging"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge failed"; }
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed" && fail "$package is still installed"
left=$(for f in $installed; do [ -e "$f" ] && echo "$f"; done)
[ -z "$left" ] || fail "left behind: $left"
for d in /usr/share/doc/$package /usr/share/icons/hicolor/*/apps/*corvallelyrabel*; do
    [ -e "$d" ] && fail "left behind: $d"
done
command -v corvalle-lyrabel >/dev/null && fail "corvalle-lyrabel is still on the PATH"

stage "done"
if [ $failures -eq 0 ]; then echo "check-deb: OK"; else echo "check-deb: $failures failure(s)"; fi
exit $((failures > 0))
