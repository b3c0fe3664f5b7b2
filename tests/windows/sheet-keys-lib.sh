# What the key scripts of the property sheet share (sourced after xkeys-lib.sh, with $work,
# $wine_run, $host and $block_tool set): failing a check, Wine's paths, running the sheet on a
# block with keys typed into it, and reading a setting back with the block tool.
status=0
fail() { echo "FAIL: $*"; status=1; }
winpath() { printf "Z:%s" "$1" | tr / '\\'; }
# The sheet running at the moment, ended on every way out of the script.
pid=""
at_exit 'if [ -n "$pid" ]; then end_process "$pid"; end_wine_session; fi'
# Runs the sheet on $1, types the keys $2... (send_keys in xkeys-lib.sh) once it has the
# focus, waits for its end; the exit code lands in $work/rc. A script that sets
# before_keys=COMMAND has COMMAND run with the sheet's window first (park_pointer, say).
run_sheet() {
    file=$1; shift
    echo -1 >"$work/rc"
    "$wine_run" "$host" properties --block "$(winpath "$file")" >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    if ! win=$(wait_for_input_window Ordalen 30 "$pid"); then
        fail "no sheet had the focus within 30 seconds (or the program ended) for $file: $(cat "$work/err.txt")"
        end_process "$pid"; pid=""
        return
    fi
    if [ -n "${before_keys:-}" ]; then
        "$before_keys" "$win"
    fi
    send_keys "$win" "$@" || fail "the keys were not all typed into the sheet for $file"
    if ! wait_for_exit "$pid" 20; then
        fail "the sheet for $file is still open 20 seconds after the keys"
        end_process "$pid"
    fi
    wait "$pid"
    echo $? >"$work/rc"
    pid=""
}
# A setting of the block $2, as the block tool shows it ($1: its name).
setting_of() {
    "$wine_run" "$block_tool" show "$(winpath "$2")" 2>&1 | tr -d '\r' | sed -n "s/^$1=//p"
}
