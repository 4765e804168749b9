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
exit $((failures > 0))
