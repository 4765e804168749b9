#!/usr/bin/env bash
# Corvalle Lyrabel — installs what is missing, builds, and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
source tools/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

# A real default printer for the printing test: CUPS with a cups-pdf queue,
# started here (as root) unless one is already running, and stopped afterwards.
# (lpstat -r exits 0 either way: its words tell whether the scheduler runs.)
cups_running() { [[ "$(lpstat -r 2>/dev/null)" == *"scheduler is running"* ]]; }
started_cups=""
if [ "$(id -u)" -eq 0 ] && [ -x /usr/sbin/cupsd ] && ! cups_running; then
    /usr/sbin/cupsd
    started_cups=yes
    for _ in $(seq 1 100); do cups_running && break; sleep 0.1; done
fi
stop_cups() { [ -n "$started_cups" ] && [ -f /run/cups/cupsd.pid ] && kill "$(cat /run/cups/cupsd.pid)" 2>/dev/null || true; }
trap stop_cups EXIT
if cups_running && [ "$(id -u)" -eq 0 ]; then
    lpstat -p LyrabelPDF >/dev/null 2>&1 ||
        lpadmin -p LyrabelPDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || true
    lpadmin -d LyrabelPDF 2>/dev/null || true
    export LYRABEL_CUPS_PDF_DIR="${LYRABEL_CUPS_PDF_DIR:-$(getent passwd "$(id -un)" | cut -d: -f6)/PDF}"
    # With the queue in place the real print test must run, not skip.
    [[ "$(lpstat -d 2>/dev/null)" == *LyrabelPDF* ]] && export LYRABEL_REQUIRE_PRINTER=1
fi

cd build
ctest --output-on-failure

# The whole suite again on a separate build with the address, leak and
# undefined-behaviour checkers (build-asan). Leaks inside Qt and the libraries
# under it, not the program's own, are listed with their reasons in
# tests/lsan.supp. LYRABEL_SANITIZERS=0 leaves this stage out.
if [ "${LYRABEL_SANITIZERS:-1}" != 0 ]; then
    cd "$root"
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -O1" >/dev/null
    cmake --build build-asan -j"$(nproc)"
    cd build-asan
    ASAN_OPTIONS="detect_leaks=1" \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --output-on-failure
fi
