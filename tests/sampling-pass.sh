#!/usr/bin/env bash
# One sampling pass through the built stand-alone app, as a user would do it. Needs the release build.
source "$(dirname "$0")/support/desktop.sh"

install_packages jackd2 sndfile-tools sox

# The app finds no sound card and no settings, and only our JACK server.
export HOME=$scratch XDG_CONFIG_HOME=$scratch/.config ALSA_CONFIG_PATH=/dev/null
export JACK_DEFAULT_SERVER=sampling-pass JACK_NO_AUDIO_RESERVATION=1 JACK_NO_START_SERVER=1
mkdir "$HOME/Documents"

peaks=(0.35 0.9 0.05 0.6 0.15 0.75 0.1 0.45 0.25 0.98 0.2 0.5)

listen_button=$(at 60 93)
save_button=$(at 542 37)
listening_border=$(at 139 120)

has_focus() { [ "$(xdotool getactivewindow getwindowname)" = "$1" ]; }
has_port() { jack_lsp | grep -x "$1"; }
has_twelve_files() { [ "$(find "$HOME/Documents" -name '*.wav' | wc -l)" -eq 12 ]; }

say "Starting a desktop, JACK and the app"
start_desktop
start jackd jackd --no-realtime --sync --name "$JACK_DEFAULT_SERVER" -d dummy --rate 48000 --period 1024
wait_for "JACK" has_port system:capture_1

# Without zenity or kdialog on its path the app shows JUCE's own file dialog, the same on every machine.
start app env PATH="$scratch" "$artefacts/Standalone/$product"
wait_for_editor
wait_for "the app's input" has_port '.*:in_1'

say "Playing twelve notes"
for index in "${!peaks[@]}"; do
    sox -n -r 48000 -b 24 "$scratch/note-$((index + 10)).wav" \
        synth 0.4 sine 1000 fade l 0 0.4 0.39 vol "${peaks[index]}" pad 0.1 0.4
done
sox "$scratch"/note-*.wav "$scratch/notes.wav" pad 1 # time for the player to connect

click $listen_button
wait_for "listening to start" pixel_is $listening_border 'r > 0.4'
timeout 120 sndfile-jackplay --autoconnect="$(has_port '.*:in_1')" "$scratch/notes.wav" >"$scratch/player.log" 2>&1
wait_for "listening to stop by itself" pixel_is $listening_border 'r == 0'

say "Saving"
click $save_button
wait_for "the save dialog" has_focus "Save autosamples as"
xdotool key Return
wait_for "twelve files" has_twelve_files

rank=0
for played in $(printf '%s\n' "${peaks[@]}" | LC_ALL=C sort -n); do
    file=$HOME/Documents/autosample_v0$((rank / 2 + 1))_rr0$((rank % 2 + 1)).wav
    format="$(soxi -b "$file") bits, $(soxi -r "$file") Hz"
    peak=$(sox "$file" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }')
    echo "${file##*/}: $format, peak $peak"

    [ "$format" = "24 bits, 48000 Hz" ] || die "that is the wrong format."
    awk "BEGIN { exit ! ($peak > 0.98 * $played && $peak < 1.02 * $played) }" || die "the note played had $played."
    rank=$((rank + 1))
done

say "The sampling pass gave twelve files in rising loudness"
