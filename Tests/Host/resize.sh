#!/usr/bin/env bash
# Resizes the game's window in bursts, as a user dragging its edge does, and checks that a page where nothing moves
# then shows just what it shows when drawn afresh, in the modern and the classic look. The paper look shows the modern
# pages, and its own pages move.
# Usage: resize.sh <cmake> <build tree>
set -euo pipefail

source "$(dirname "$0")/display.sh"
export DISPLAY=:$display_number
screen=$home/Xvfb_screen0

window= width= height=
find_window() {
    local WIDTH HEIGHT
    window=$(xdotool search --name '^Tilvaro$') || return
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH height=$HEIGHT
}

# still <file>: whether the screen shows the same as it did a moment ago, which is then kept in the file.
still() {
    cp "$screen" "$home/earlier"
    sleep 0.3
    cp "$screen" "$1"
    cmp -s "$home/earlier" "$1"
}

# click <x %> <y %>, of the window
click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" \
        'BEGIN { printf "%d %d", w * x / 100, h * y / 100 }') click 1
    # Out of the window, so that no pointer is drawn over it.
    xdotool mousemove 0 0
}

# survives_bursts <look> <page>: resizes the window in bursts of the given pauses, and after each compares the screen
# with what it shows once the window has been hidden and shown again, which draws the page afresh.
survives_bursts() {
    local pause shrink
    for pause in 0.8 0.1 0.02; do
        for shrink in 40 20 60 30 10; do
            xdotool windowsize "$window" $((width - shrink)) $((height - shrink)) sleep "$pause"
            [[ $pause == 0.8 ]] && break
        done
        xdotool windowsize "$window" "$width" "$height"
        # The frame at the final size comes at once; the rest is leeway for a slow machine.
        sleep 0.5
        eventually still "$home/after-burst"
        xdotool windowunmap --sync "$window" windowmap --sync "$window"
        eventually still "$home/fresh"
        cmp -s "$home/after-burst" "$home/fresh" ||
            fail "the $1 $2 shows $(cmp -l "$home/after-burst" "$home/fresh" | wc -l) bytes of another frame after a burst of sizes with pauses of $pause s"
    done
}

# The first launch shows the modern look.
"$game" 2>"$home/log" &
eventually find_window
eventually still "$home/menu"
click 7.5 3.6 # the history
eventually still "$home/page"
survives_bursts modern history
kill -s TERM $!
wait $! || fail "exit status $? in the modern look"

sqlite3 "$database" "INSERT OR REPLACE INTO Config (key, value) VALUES ('theme_type', '0')"
"$game" 2>"$home/log" &
eventually find_window
eventually still "$home/menu"
click 17 17.4 # the history tile
eventually still "$home/page"
survives_bursts classic history
kill -s TERM $!
wait $! || fail "exit status $? in the classic look"
