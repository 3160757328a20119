#!/bin/bash
# Plays the real program on a virtual display, with a real mouse and keyboard: window_test.sh GLOAM
set -euo pipefail

gloam=$1
content=$(dirname "$0")/window
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch XDG_CACHE_HOME=$scratch ALSOFT_DRIVERS=none

fail() { echo "FAILED: $*" >&2; exit 1; }

# refuses WORDS ARGUMENT...: the program fails, with one line that has these words in it.
refuses() {
    local status=0
    timeout 30 "$gloam" "${@:2}" 2>"$scratch/said" || status=$?
    [[ $status == 1 && $(<"$scratch/said") == *"$1"* && $(wc -l <"$scratch/said") == 1 ]] ||
        fail "gloam ${*:2} ended with $status and said: $(<"$scratch/said")"
}

# soon WHAT COMMAND...: the command comes to succeed.
soon() {
    for _ in {1..300}; do "${@:2}" && return; sleep 0.1; done
    fail "$1"
}

# shows X Y PATTERN: that pixel of the display matches, as hexadecimal blue, green and red.
width=1280 height=720
shows() {
    local from_end=$(((width * (height - $2) - $1) * 4))
    [[ $(od -An -tx1 -N3 -j $(($(stat -c%s "$screen") - from_end)) "$screen") == " "$3 ]]
}

[[ $("$gloam" --version) == "gloam "* ]] || fail "gloam --version said no version"
refuses "no display" --content "$content"
refuses "not a content folder" --content "$scratch"
refuses "did you mean 'Panel'" --content "$content" --scene Panle

# Installed, the program finds its content in share/gloam beside the folder that holds it.
mkdir -p "$scratch/bin" "$scratch/share/gloam"
cp "$gloam" "$scratch/bin/"
gloam=$scratch/bin/gloam refuses "not a content folder"
ln -s "$(realpath "$content")" "$scratch/share/gloam/content"
gloam=$scratch/bin/gloam refuses "no display"

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
soon "Xvfb did not start" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
MESA_GLES_VERSION_OVERRIDE=2.0 refuses "OpenGL ES 3 is not available" --content "$content"
screen=$scratch/Xvfb_screen0

# With no sound card, as ALSA sees it.
: >"$scratch/no-cards.conf"
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=$scratch/no-cards.conf "$gloam" --content "$content" 2>"$scratch/told" &
game=$!
soon "the scene was not drawn" shows 300 400 "00 00 ff"

window=$(xdotool search --name Gloam)
xdotool windowsize "$window" 800 480 windowfocus "$window"
soon "the picture did not follow the window's size" shows 410 400 "00 00 00"

xdotool mousemove 600 360 click 1
soon "the click did not reach the button" shows 300 400 "00 ff 00"

xdotool key Escape
soon "Escape did not pause" shows 410 400 "00 [1-7]? 00"

# A second copy on the same folder plays, says so, and leaves the saving to the first.
"$gloam" --content "$content" 2>"$scratch/second" &
second=$!
soon "the second copy did not say that the folder is in use" grep -q "in use by another copy" "$scratch/second"
kill -TERM $second
wait $second || fail "the second copy ended with $?"

# So does one that cannot take the lock at all, here for a link planted at its name, which it leaves alone.
mkdir "$scratch/linked"
ln -s elsewhere "$scratch/linked/lock"
"$gloam" --content "$content" --data "$scratch/linked" 2>"$scratch/unlocked" &
unlocked=$!
soon "the copy that cannot lock its folder did not say why" \
    grep -qF "cannot lock $scratch/linked/lock: it is a link" "$scratch/unlocked"
kill -TERM $unlocked
status=0
wait $unlocked || status=$?
[[ $status == [01] ]] || fail "the copy that cannot lock its folder ended with $status"
[[ $(readlink "$scratch/linked/lock") == elsewhere && $(ls "$scratch/linked") == lock ]] ||
    fail "the copy that cannot lock its folder wrote in it: $(ls -l "$scratch/linked")"
xdotool windowfocus "$window"

# sizeIs WIDTH HEIGHT: the game plays on, and its window has that size.
sizeIs() {
    kill -0 $game 2>/dev/null || fail "the game ended when its window grew, saying: $(<"$scratch/told")"
    [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1x$2"* ]]
}

# A window larger than the graphics driver can draw is made as large as it can (16384 pixels a side with
# Mesa's software driver), and the game plays on.
xdotool windowsize "$window" 65000 65000
soon "the window was left larger than the driver can draw" sizeIs 16384 16384
xdotool windowsize "$window" 800 480
soon "the window did not take its size back" sizeIs 800 480
xdotool key Escape
soon "Escape did not resume after a huge window" shows 410 400 "00 00 00"
shows 300 400 "00 ff 00" || fail "the scene was not drawn again after a huge window"

kill -TERM $game
wait $game || fail "the game ended with $?"
grep -qF '"SavedLevel": "Panel"' "$scratch/gloam/preferences.yaml" || fail "the preferences were not saved at the end"
[[ $(head -n 1 "$scratch/told") == "There is no sound device, so the game plays in silence." ]] ||
    fail "the sound libraries spoke before the game said it has no sound: $(<"$scratch/told")"
