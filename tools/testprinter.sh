# Corvalle Lyrabel — what test.sh needs to know about the machine's printing (sourced).
# (lpstat -r exits 0 either way: its words tell whether the scheduler runs.)
cups_running() { [[ "$(lpstat -r 2>/dev/null)" == *"scheduler is running"* ]]; }
system_default() { env -u LPDEST -u PRINTER lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p'; }
# The folder cups-pdf writes to for the user running the tests, from its
# configuration (the last Out line; CONF defaults to /etc/cups/cups-pdf.conf).
# Usage: cups_pdf_out [CONF]
cups_pdf_out() {
    local conf=${1:-/etc/cups/cups-pdf.conf} out user home
    out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' "$conf" 2>/dev/null | tail -n 1 | sed 's/[[:space:]]*$//')
    [ -n "$out" ] || out='/var/spool/cups-pdf/${USER}'  # cups-pdf's own default
    user=$(id -un); home=$(getent passwd "$user" | cut -d: -f6)
    out=${out//'${HOME}'/$home}; out=${out//'${USER}'/$user}
    echo "$out"
}
