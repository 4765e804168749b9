#!/usr/bin/env bash
# Corvalle Lyrabel — installs the build into a fresh prefix and checks the tree:
# every file in its place, the desktop entry and metainfo valid, icons at every
# size, and the installed programs running with nothing from the source tree.
# Usage: install.sh BUILD_DIR VERSION APP_ID
set -uo pipefail
build=$1 version=$2 id=$3
prefix=$(mktemp -d)
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$prefix.log"

# Nothing was written outside the prefix.
while read -r f; do
    [[ "$f" == "$prefix"/* ]] || fail "installed outside the prefix: $f"
done <"$build/install_manifest.txt"

expected=(
    bin/corvalle-lyrabel
    bin/corvalle-export
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    share/man/man1/corvalle-lyrabel.1.gz
    share/man/man1/corvalle-export.1.gz
    share/doc/corvalle-lyrabel/copyright
    share/doc/corvalle-lyrabel/changelog.gz
)
# The synthesizer's and the print room's modules, in the library folder the build was configured with.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
expected+=("${libdir:-lib}/corvalle-lyrabel/lyrabel-synth.so" "${libdir:-lib}/corvalle-lyrabel/lyrabel-print.so")
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -s "$prefix/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || continue
    # PNG header: width and height, big-endian, at bytes 16 and 20.
    got=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$got" = "${size}x${size}" ] || fail "icon ${size}x${size} is $got"
done
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

# The validators, when installed (test.sh installs them): no errors, no warnings.
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)
    [ -z "$out" ] || fail "desktop-file-validate: $out"
else
    echo "note: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
    # The metainfo alone, then the tree (metainfo, desktop entry and icon together).
    for check in "validate --no-net --no-color $prefix/share/metainfo/$id.metainfo.xml" \
                 "validate-tree --no-net --no-color $prefix"; do
        out=$(appstreamcli $check 2>&1)
        status=$?
        if [ $status -ne 0 ] || grep -qE '^ *(E|W):' <<<"$out"; then
            fail "appstreamcli $check: $out"
        fi
    done
else
    echo "note: appstreamcli is not installed"
fi
# The desktop entry and the metainfo name each other and the icon.
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry does not name icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo has no release $version"
if command -v man >/dev/null; then
    man -l "$prefix/share/man/man1/corvalle-lyrabel.1.gz" 2>/dev/null | grep -q "music-theory tutor" ||
        fail "the manual page does not read"
fi

# The installed programs, run from an empty folder with a bare environment:
# nothing from the source or build tree can help them.
run() { (cd "$prefix" && env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$prefix" XDG_DATA_HOME="$prefix/data" "$@"); }
[ "$(run corvalle-lyrabel --version)" = "corvalle-lyrabel $version" ] || fail "corvalle-lyrabel --version: $(run corvalle-lyrabel --version 2>&1)"
[ "$(run corvalle-export --version)" = "corvalle-export $version" ] || fail "corvalle-export --version: $(run corvalle-export --version 2>&1)"
for program in corvalle-lyrabel corvalle-export; do
    if readelf -d "$prefix/bin/$program" 2>/dev/null | grep -qE 'RPATH|RUNPATH'; then
        fail "$program carries a run path: $(readelf -d "$prefix/bin/$program" | grep -E 'RPATH|RUNPATH')"
    fi
done
# The export tool draws a worksheet from the installed program's own data.
run corvalle-export --window mcmc --answers --out "$prefix/mcmc.png" || fail "installed corvalle-export failed"
[ -s "$prefix/mcmc.png" ] || fail "installed corvalle-export wrote no picture"
# The installed program starts (offscreen) and keeps running until stopped.
# (exec: $! is then the program itself, not a shell that would leave it running when stopped.)
(cd "$prefix" && exec env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$prefix" XDG_DATA_HOME="$prefix/data" QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES="lyrabel.sound.debug=true" corvalle-lyrabel >"$prefix/run.log" 2>&1) &
app=$!
sleep 2
if kill -0 $app 2>/dev/null; then
    kill $app; wait $app 2>/dev/null; app=""
else
    wait $app; status=$?; app=""; fail "installed corvalle-lyrabel ended at once ($status): $(cat "$prefix/run.log")"
fi
# After its first paint it loaded its own synthesizer module, not the build tree's.
grep -q "synthesizer module: $prefix/bin/../" "$prefix/run.log" ||
    fail "the installed program did not load its installed synthesizer module: $(cat "$prefix/run.log")"
# It prints through its own print module, not the build tree's.
run env QT_LOGGING_RULES="lyrabel.print.debug=true" corvalle-lyrabel --print-worksheets --pdf "$prefix/booklet.pdf" \
    >"$prefix/print.log" 2>&1 || fail "installed corvalle-lyrabel --print-worksheets failed: $(cat "$prefix/print.log")"
[ -s "$prefix/booklet.pdf" ] || fail "installed corvalle-lyrabel --print-worksheets wrote no PDF"
grep -q "print module: $prefix/bin/../" "$prefix/print.log" ||
    fail "the installed program did not load its installed print module: $(cat "$prefix/print.log")"

[ $failures -eq 0 ] && echo "installed tree OK: $(cd "$prefix" && find . -type f | wc -l) files"
exit $((failures > 0))
