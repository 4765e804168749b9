#!/usr/bin/env bash
# Corvalle Lyrabel — installs what is missing, builds, and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
source tools/steps.sh
trap 'report_failed_step $?' EXIT
source tools/packages.sh
step "installing the packages the build and the tests need"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
step "configuring the build (cmake)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
step "building"
cmake --build build -j"$(nproc)"

# A real default printer for the printing test: CUPS with a cups-pdf queue,
# started here (as root) unless one is already running, and stopped afterwards.
# The queue is made the default for the tests only (LPDEST and PRINTER, which
# CUPS and Qt read first): the machine's own default printer stays as it is.
# Whatever is added here (scheduler, queue, printed pages) goes again at exit.
source tools/testprinter.sh
cupsd_pid="" added_queue="" previous_default=""
restore_printing() {
    local rc=$?
    report_failed_step "$rc"
    set +e
    forget_printed_pages  # only the pages the tests printed
    if cups_running; then
        [ -n "$added_queue" ] && lpadmin -x LyrabelPDF 2>/dev/null
        [ -n "$previous_default" ] && [ "$(system_default)" != "$previous_default" ] && lpadmin -d "$previous_default" 2>/dev/null
    fi
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
    return "$rc"
}
trap restore_printing EXIT
step "starting the print scheduler"
if [ "$(id -u)" -eq 0 ] && [ -x /usr/sbin/cupsd ] && ! cups_running; then
    # In the foreground, so that the process to stop is known without the pid
    # file (which another scheduler starting on the same machine may remove).
    /usr/sbin/cupsd -f &
    cupsd_pid=$!
    for _ in $(seq 1 100); do cups_running && break; sleep 0.1; done
fi
step "setting up the test printer"
if cups_running && [ "$(id -u)" -eq 0 ]; then
    previous_default=$(system_default)
    if ! lpstat -p LyrabelPDF >/dev/null 2>&1; then
        lpadmin -p LyrabelPDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null && added_queue=yes
    fi
    export LPDEST=LyrabelPDF PRINTER=LyrabelPDF
    pdf_dir=$(cups_pdf_out)
    watch_printed_pages "$pdf_dir"
    export LYRABEL_CUPS_PDF_DIR="${LYRABEL_CUPS_PDF_DIR:-$pdf_dir}"
    # With the queue in place the real print test must run, not skip.
    [[ "$(lpstat -d 2>/dev/null)" == *LyrabelPDF* ]] && export LYRABEL_REQUIRE_PRINTER=1
fi

step "running the tests"
cd build
ctest --output-on-failure

# The whole suite again on a separate build with the address, leak and
# undefined-behaviour checkers (build-asan). Leaks inside Qt and the libraries
# under it, not the program's own, are listed with their reasons in
# tests/lsan.supp. LYRABEL_SANITIZERS=0 leaves this stage out.
if [ "${LYRABEL_SANITIZERS:-1}" != 0 ]; then
    cd "$root"
    step "configuring the checked build (cmake)"
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -O1" >/dev/null
    step "building the checked build"
    cmake --build build-asan -j"$(nproc)"
    step "running the tests on the checked build"
    cd build-asan
    ASAN_OPTIONS="detect_leaks=1" \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --output-on-failure
fi
