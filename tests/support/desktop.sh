# For the tests that run whole programs: a scratch folder, a desktop, and processes that end with the script.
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

has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

start_desktop() {
    install_packages openbox xdotool imagemagick x11-utils

    start xvfb Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 3>"$scratch/display"
    wait_for "the X server" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY

    start openbox openbox
    wait_for "the window manager" has_window_manager
}

find_window() { xdotool search --onlyvisible --name "^$1\$"; }

# at X Y: a place in the editor, which lies inside the app's frame and below its title bar.
at() { echo $(($1 + 1)) $(($2 + 27)); }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# pixel_is X Y CONDITION, such as: pixel_is 10 10 'r > 0.5'
pixel_is() { [ "$(import -silent -window "$window" -crop "1x1+$1+$2" -format "%[fx:$3]" info:)" = 1 ]; }

# Makes the app's window the one for click and pixel_is, and waits for the blue outline of LISTEN in it.
wait_for_editor() {
    wait_for "the app's window" find_window "$product"
    window=$(find_window "$product")
    wait_for "the editor, without a bar about muted input above it" pixel_is $(at 60 76) 'r < 0.1 && b > 0.5'
}
