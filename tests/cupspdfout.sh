#!/usr/bin/env bash
# Corvalle Lyrabel — test.sh finds cups-pdf's output folder from its
# configuration: a table of configuration files and the folder each gives.
set -uo pipefail
source "$(dirname "$0")/../tools/testprinter.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
failures=0
# check NAME EXPECTED CONF-TEXT
check() {
    printf '%b' "$3" >"$work/conf"
    local got
    got=$(cups_pdf_out "$work/conf")
    if [ "$got" = "$2" ]; then echo "PASS: $1"; else echo "FAIL: $1: got '$got', expected '$2'"; failures=$((failures + 1)); fi
}
#     case                          folder                          configuration text
check "Debian's file: home"         "$home/PDF"                     '### Default: /var/spool/cups-pdf/${USER}\n\nOut ${HOME}/PDF\n'
check "a spool folder per user"     "/var/spool/cups-pdf/$user"     'Out /var/spool/cups-pdf/${USER}\n'
check "only commented out"          "/var/spool/cups-pdf/$user"     '#Out ${HOME}/PDF\n### Key: Out (config)\n'
check "the last Out line counts"    "/srv/pdf"                      'Out ${HOME}/PDF\nOut /srv/pdf\n'
check "spaces and tabs around"      "/srv/pdf/$user"                '  Out\t /srv/pdf/${USER}  \n'
check "other keys beside it"        "/tmp/out"                      'AnonDirName /var/spool/cups-pdf/ANONYMOUS\nOut /tmp/out\nOutputDir x\n'
got=$(cups_pdf_out "$work/no-such-file")
[ "$got" = "/var/spool/cups-pdf/$user" ] && echo "PASS: no file" || { echo "FAIL: no file: got '$got'"; failures=$((failures + 1)); }

# The clean-up after a run, under test.sh's own shell options (each scenario in
# a subshell run as a plain command: inside an `if`, `set -e` would be ignored):
# a configuration whose folder does not exist yet (cups-pdf makes it on its
# first job), and one whose folder holds the user's own things.
# expect NAME CONDITION: CONDITION holds and the scenario's subshell exited 0.
expect() { if [ "$rc" -eq 0 ] && eval "$2"; then echo "PASS: $1"; else echo "FAIL: $1 (scenario exit $rc)"; failures=$((failures + 1)); fi; }
missing="$work/spool/not-made-yet"
printf 'Out %s\n' "$missing" >"$work/conf"
(   set -euo pipefail
    watch_printed_pages "$(cups_pdf_out "$work/conf")"
    [ -z "$watched_pdfs" ] && [ "$watched_dir_made" = yes ]
    mkdir -p "$missing"; echo job >"$missing/sheet-1.pdf"    # the run prints
    forget_printed_pages); rc=$?
expect "a missing folder: watched, then removed with the pages printed into it" '[ ! -e "$missing" ]'
(   set -euo pipefail
    watch_printed_pages "$(cups_pdf_out "$work/conf")"
    mkdir -p "$missing"; echo job >"$missing/sheet-1.pdf"
    echo note >"$missing/learner-notes.txt"                  # not a page: not ours to remove
    forget_printed_pages); rc=$?
expect "what is not a printed page stays, and so does its folder" '[ -f "$missing/learner-notes.txt" ] && [ ! -e "$missing/sheet-1.pdf" ]'
rm -rf "$missing"; mkdir -p "$missing"
echo mine >"$missing/my own page.pdf"
(   set -euo pipefail
    watch_printed_pages "$(cups_pdf_out "$work/conf")"
    echo job >"$missing/job 7.pdf"
    forget_printed_pages); rc=$?
expect "the user's own pages and folder stay, the printed one goes" \
    '[ -f "$missing/my own page.pdf" ] && [ ! -e "$missing/job 7.pdf" ] && [ -d "$missing" ]'
(   set -euo pipefail
    watch_printed_pages "$work/never-printed"
    forget_printed_pages); rc=$?
expect "a folder nobody printed to is left alone" '[ ! -e "$work/never-printed" ]'

exit $((failures > 0))
