#!/usr/bin/env bash
# Measures the game from outside, as the desktop sees it: the processor time it takes while nothing moves and after a
# tap, and the memory it keeps, each figure beside its goal. The game runs in a real window on a virtual display with
# Mesa's software renderer. GNOME Sudoku is measured beside it where it is installed (on Debian:
# `sudo apt-get install gnome-sudoku`); without it, its figures are left out.
# Usage: desktop.sh <the game's program> [games to start and leave, 100 if not given]
set -euo pipefail

game=$1
games=${2:-100}
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || {
        echo "ERROR: $tool is missing; scripts/install-packages.sh installs it" >&2
        exit 1
    }
done

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$home/display" 2>/dev/null &
for _ in $(seq 300); do
    [[ -s $home/display ]] && break
    sleep 0.1
done
[[ -s $home/display ]] || {
    echo "ERROR: the virtual display did not start" >&2
    exit 1
}
export DISPLAY=:$(cat "$home/display") LIBGL_ALWAYS_SOFTWARE=1 LANGUAGE=en HOME=$home XDG_DATA_HOME=$home/data
unset WAYLAND_DISPLAY

ticks=$(getconf CLK_TCK)

# cpu_rate <pid> <seconds>: the processor seconds a second that the process, all its threads together, takes.
cpu_rate() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep "$2"
    after=$(awk '{print $14 + $15}' "/proc/$1/stat")
    awk -v ticks="$((after - before))" -v hz="$ticks" -v seconds="$2" 'BEGIN {printf "%.4f", ticks / hz / seconds}'
}

# megabytes <pid>: what the process keeps in memory.
megabytes() {
    awk '/^VmRSS:/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"
}

# click <window> <share of the width> <share of the height>
click() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool mousemove --window "$1" $((WIDTH * $2 / 100)) $((HEIGHT * $3 / 100)) click 1
}

# report <what> <figure> <unit> <goal> [peer's figure]
report() {
    local verdict=MISSED peer=
    awk -v figure="$2" -v goal="$4" 'BEGIN {exit !(figure <= goal)}' && verdict=met
    [[ -n ${5-} ]] && peer=" [GNOME Sudoku $5 $3]"
    echo "desktop/$1 [$2 $3, goal <= $4 $3: $verdict]$peer"
}

# The peer first, so that its figures can stand beside ours.
peer_menu_cpu= peer_game_cpu= peer_tap_cpu= peer_menu_memory=
if [[ -x /usr/games/gnome-sudoku ]]; then
    /usr/games/gnome-sudoku >/dev/null 2>&1 &
    peer=$!
    sleep 10
    peer_menu_memory=$(megabytes $peer)
    peer_menu_cpu=$(cpu_rate $peer 20)
    window=$(xdotool search --pid $peer | tail -1)
    click "$window" 50 30 # Easy
    sleep 10
    peer_game_cpu=$(cpu_rate $peer 20)
    click "$window" 50 50 # a cell
    peer_tap_cpu=$(cpu_rate $peer 3)
    kill $peer
    wait $peer 2>/dev/null || true
fi

"$game" >"$home/log" 2>&1 &
pid=$!
window=$(xdotool search --sync --name '^Tilvaro$' | head -1)
# Past the loading screen, and past the seconds in which the game tops up its reserve of cells.
sleep 15
report "memory at the menu" "$(megabytes $pid)" MB 120 "$peer_menu_memory"
report "idle at the menu" "$(cpu_rate $pid 20)" CPU-s/s 0.01 "$peer_menu_cpu"

click "$window" 35 68 # Play
sleep 1
click "$window" 35 68 # Easy
sleep 20
report "idle with a game shown" "$(cpu_rate $pid 20)" CPU-s/s 0.01 "$peer_game_cpu"
# Selecting a cell in the middle of the board animates for a moment; the rest of the time nothing is drawn.
click "$window" 50 40
report "in the 3 s after a tap" "$(cpu_rate $pid 3)" CPU-s/s 0.05 "$peer_tap_cpu"

leave() {
    xdotool windowfocus "$window" key Escape
    sleep 0.6
    click "$window" 68 56 # OK
    sleep 1
}
for ((started = 1; started < games; ++started)); do
    leave
    click "$window" 35 68 # Easy
    sleep 2.5
done
leave
sleep 3
report "memory after $games games started and left" "$(megabytes $pid)" MB 150
kill $pid
wait $pid || echo "ERROR: the game ended with status $?"
