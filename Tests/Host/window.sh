#!/usr/bin/env bash
# Installs the game from a build tree and runs it as a user would, in a real window on a virtual display.
# Usage: window.sh <cmake> <build tree>
set -euo pipefail

source "$(dirname "$0")/display.sh"

# refuses <what the message must mention> <command...>
refuses() {
    local status=0
    "${@:2}" 2>"$home/log" || status=$?
    ((status == 1)) || fail "exit status $status without $1"
    [[ $(wc -l <"$home/log") == 1 ]] && grep -q "$1" "$home/log" || fail "no single clear line about $1"
}

test -f "$home/prefix/share/applications/tilvaro.desktop" -a -f "$home/prefix/share/icons/hicolor/scalable/apps/tilvaro.svg"
cp "$game" "$home/data-less"
refuses assets "$home/data-less"
refuses display "$game"
export DISPLAY=:$display_number
refuses "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 MESA_GL_VERSION_OVERRIDE=2.1 "$game"

has_window() {
    xdotool search --name '^Tilvaro$' >/dev/null
}

# An icon too large for one request to the X server is made smaller, and said so.
icon=$home/prefix/share/tilvaro/icon-app.png
mv "$icon" "$home/icon-app.png"
rsvg-convert -w 2400 -h 2400 "$home/prefix/share/icons/hicolor/scalable/apps/tilvaro.svg" -o "$icon"
"$game" 2>"$home/log" &
eventually has_window
kill -s TERM $!
wait $! || fail "exit status $? with an icon of 2400 x 2400 pixels"
grep -q "window icon icon-app.png has 2400 x 2400 pixels" "$home/log" || fail "no word about the large icon"
mv "$home/icon-app.png" "$icon"

# Clicks Play and then Easy, at shares of the window, and takes the focus away so that the game saves.
starts_a_game() {
    local window WIDTH HEIGHT
    window=$(xdotool search --name '^Tilvaro$') || return
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool windowfocus "$window" mousemove --window "$window" $((WIDTH * 35 / 100)) $((HEIGHT * 68 / 100)) click 1
    xdotool sleep 1 windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null)" sleep 0.3
    grep -qs compressdata "$database"
}

# shaped <least height> <greatest height>: whether the window has a phone's shape, within one pixel, at such a height,
# and lies on the screen.
shaped() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name '^Tilvaro$')" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    ((HEIGHT >= $1 && HEIGHT <= $2 && (WIDTH * 1334 - HEIGHT * 750) ** 2 <= 1334 ** 2))
    ((X + WIDTH <= 1200 && Y + HEIGHT <= 1000))
}

for signal in TERM INT; do
    rm -rf "$home/data"
    "$game" 2>"$home/log" &
    eventually starts_a_game
    if [[ $signal == TERM ]]; then
        # Widened, the window grows as far as the screen allows; made lower, it narrows.
        xdotool windowsize "$(xdotool search --name '^Tilvaro$')" 900 600
        eventually shaped 901 1000
        xdotool windowsize "$(xdotool search --name '^Tilvaro$')" 560 500
        eventually shaped 499 501
    fi
    kill -s "$signal" $!
    wait $! || fail "exit status $? after SIG$signal"
    grep -q silent "$home/log" || fail "no word about the missing sound device"
done
