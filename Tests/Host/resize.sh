#!/usr/bin/env bash
# Resizes the game's window in bursts, as a user dragging its edge does, and checks that a page where nothing moves
# then shows just what it shows when it is opened afresh at that size and drawn whole, in the modern and the classic
# look. The paper look shows the modern pages, and its own pages move.
# Usage: resize.sh <cmake> <build tree>
set -euo pipefail

# Room for a window larger than the classic look's screen, so that its pixels outnumber the screen's points there.
screen_size=1200x1500
source "$(dirname "$0")/display.sh"
export DISPLAY=:$display_number
screen=$home/Xvfb_screen0

# Both of a phone's shape: the classic look has fewer pixels than points at the one, and more at the other.
declare -A sizes=([small]="607 1080" [large]="748 1330")

window= width= height=
find_window() {
    local WIDTH HEIGHT
    window=$(xdotool search --name '^Tilvaro$') || return
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH height=$HEIGHT
}

# still <file> [quarters]: whether the screen has shown the same for three quarters of a second, or as many as given,
# which the file then holds. The waits before it see that what is awaited has begun to show; a slow machine may then
# leave the game without a turn for a while, so that a shorter pause would take a frame that is still to come for the
# last.
still() {
    cp "$screen" "$1"
    for _ in $(seq "${2:-3}"); do
        sleep 0.25
        cmp -s "$screen" "$1" || return 1
    done
}

# changed <file>: whether the screen no longer shows what the file holds.
changed() {
    ! cmp -s "$screen" "$1"
}

# click <x %> <y %> <file>: clicks at a share of the window, and waits until the screen has changed and stands still
# again, which the file then holds.
click() {
    local before=$home/before-click
    cp "$screen" "$before"
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" \
        'BEGIN { printf "%d %d", w * x / 100, h * y / 100 }') click 1
    # Out of the window, so that no pointer is drawn over it.
    xdotool mousemove 0 0
    eventually changed "$before"
    eventually still "$3"
}

# resize <width> <height>: gives the window a size of a phone's shape, and waits until it has that size and the screen
# stands still, which "$home/resized" then holds.
resize() {
    xdotool windowsize "$window" "$1" "$2"
    eventually sized "$1" "$2"
}

# sized <width> <height>: whether the window has that size and the screen stands still. The game gives a window of
# another shape its own; where that comes late, after the size asked for, the size is asked for again.
sized() {
    find_window || return
    if ((width != $1 || height != $2)); then
        xdotool windowsize "$window" "$1" "$2"
        return 1
    fi
    still "$home/resized" && find_window && ((width == $1 && height == $2))
}

# survives_bursts <look> <open the page> <leave the page>: opens the page, resizes the window in a burst of sizes
# towards another size, and compares the screen then with the same page opened afresh at the size that the window
# ends with, and drawn whole; then goes back the other way, with shorter pauses. Neither the window nor the page may
# keep what was drawn for another size: not a frame of the old size, nor a picture made for the scale of the first.
survives_bursts() {
    local look=$1 open=$2 leave=$3 round pause from to step
    local -a start end
    read -ra start <<<"${sizes[small]}"
    resize "${start[@]}"
    $open
    for round in "0.8 small large" "0.1 large small" "0.02 small large" "0.02 large small"; do
        read -r pause from to <<<"$round"
        read -ra start <<<"${sizes[$from]}"
        read -ra end <<<"${sizes[$to]}"
        # A single step at the longest pause; else eight steps of the way, shorter as they near its end, as a hand
        # slows down, each a little too narrow, so that the game gives each its shape, and then the end.
        if [[ $pause != 0.8 ]]; then
            for step in 30 45 60 70 80 90 95 98; do
                xdotool windowsize "$window" $((start[0] + (end[0] - start[0]) * step / 100 - 20)) \
                    $((start[1] + (end[1] - start[1]) * step / 100)) sleep "$pause"
            done
        fi
        resize "${end[@]}"
        cp "$home/resized" "$home/after-burst"
        # The page made afresh at this size is where the next burst starts.
        $leave
        $open
        xdotool windowunmap --sync "$window"
        cp "$screen" "$home/hidden"
        xdotool windowmap --sync "$window"
        eventually changed "$home/hidden"
        eventually still "$home/fresh"
        if ! cmp -s "$home/after-burst" "$home/fresh"; then
            keep_screens after-burst fresh menu page
            fail "the $look page shows $(cmp -l "$home/after-burst" "$home/fresh" | wc -l) bytes of another at ${width}x$height, after a burst of sizes from the $from one with pauses of $pause s"
        fi
    done
}

# keep_screens <file...>: copies the screens kept in these files into the folder named by TILVARO_SCREENSHOTS, if any.
keep_screens() {
    [[ -n ${TILVARO_SCREENSHOTS-} ]] || return 0
    mkdir -p "$TILVARO_SCREENSHOTS"
    for file; do cp "$home/$file" "$TILVARO_SCREENSHOTS/resize-$file.xwd"; done
}

# starts: starts the game, and waits until its first page has stood still for two seconds, as a launch shows more than
# one page, and some only for as long as the worker takes.
starts() {
    "$game" 2>"$home/log" &
    eventually find_window
    eventually still "$home/menu" 8
}

# The first launch shows the modern look.
starts
open_modern() { click 7.5 3.6 "$home/page"; } # the history
leave_modern() {
    cp "$screen" "$home/page"
    xdotool key --window "$window" Escape
    eventually changed "$home/page"
    eventually still "$home/menu"
}
survives_bursts "modern history" open_modern leave_modern
kill -s TERM $!
wait $! || fail "exit status $? in the modern look"

sqlite3 "$database" "INSERT OR REPLACE INTO Config (key, value) VALUES ('theme_type', '0')"
starts
open_classic() { click 17 17.4 "$home/page"; } # the history tile
leave_classic() { click 71 89 "$home/menu"; } # the page's button that leads back
survives_bursts "classic history" open_classic leave_classic
kill -s TERM $!
wait $! || fail "exit status $? in the classic look"
