# For the tests that run whole programs: a scratch folder, an X server, and processes that end with the script.
# Sourced, never run.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

scratch=$(mktemp -d)
started=()

before_clean_up() { :; } # for a script to redefine

clean_up() {
    local status=$? index
    before_clean_up || true
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        kill "${started[index]}" 2>/dev/null && wait "${started[index]}" 2>/dev/null || true
    done
    [ "$status" -eq 0 ] || tail -v -n 20 "$scratch"/*.log >&2 2>/dev/null || true
    rm -rf "$scratch"
}
trap clean_up EXIT

# start NAME COMMAND...: runs COMMAND in the background. Its output is shown if the script fails.
start() {
    "${@:2}" >"$scratch/$1.log" 2>&1 &
    started+=($!)
}

# wait_for WHAT COMMAND...: repeats COMMAND until it succeeds.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || die "timed out waiting for $1."
        sleep 0.1
    done
}

start_display() {
    start xvfb Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 3>"$scratch/display"
    wait_for "the X server" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}
