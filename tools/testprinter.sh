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

# The PDFs a folder holds, one name a line, sorted; nothing for a folder that
# does not exist (cups-pdf makes its folder on its first job).
pdfs_in() { [ -d "$1" ] || return 0; find "$1" -maxdepth 1 -type f -name '*.pdf' -printf '%f\n' | sort; }

# Remembers what cups-pdf's output folder holds before the tests print, so
# that forget_printed_pages removes only what the run made.
# Usage: watch_printed_pages DIR
watched_pdf_dir="" watched_dir_made="" watched_pdfs=""
watch_printed_pages() {
    watched_pdf_dir=$1
    watched_dir_made=""
    [ -d "$1" ] || watched_dir_made=yes
    watched_pdfs=$(pdfs_in "$1")
}
# Removes the PDFs printed since watch_printed_pages, and the folder if the run made it.
forget_printed_pages() {
    [ -n "$watched_pdf_dir" ] && [ -d "$watched_pdf_dir" ] || return 0
    local f
    comm -13 <(echo "$watched_pdfs") <(pdfs_in "$watched_pdf_dir") | while read -r f; do
        [ -n "$f" ] && rm -f -- "$watched_pdf_dir/$f"
    done
    if [ -n "$watched_dir_made" ]; then rmdir -- "$watched_pdf_dir" 2>/dev/null || true; fi
}
