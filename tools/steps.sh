# Corvalle Lyrabel — names the step a script is on, so that a failing step says
# in one line which it was and why, and the script never ends silently (sourced).
# Usage: step "what is being done"; report_failed_step "$?" from the EXIT trap.
current_step="starting" failed_command=""
step() { current_step=$1; }
set -E
trap 'failed_command=$BASH_COMMAND' ERR
report_failed_step() {
    local rc=$1
    [ "$rc" -eq 0 ] && return 0
    echo "$(basename "$0"): failed: ${current_step} (exit ${rc}${failed_command:+, at: ${failed_command}})" >&2
}
