# Sourced by the tests that run the game as a user would, in a real window on a virtual display: installs the game from
# a build tree into a fresh folder, and starts the display, which keeps its pixels in "$home/Xvfb_screen0".
# Usage: source display.sh <cmake> <build tree>; then DISPLAY=:$display_number names the display. The screen is
# 1200 x 1000 pixels unless screen_size names another size first.

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$home"' EXIT
"$1" --install "$2" --prefix "$home/prefix" >/dev/null
game=$home/prefix/bin/tilvaro
database=$home/data/tilvaro/sudoku_collection_game.db
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=none LANGUAGE=en
# In a sanitizer build the leak checker looks at every way out of the program too. It passes over what the system's
# libraries keep at the end, and the table of what it passed over would be lines of the log that the program did not
# write.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
cd /

fail() {
    echo "FAILED: $1" >&2
    cat "$home/log" >&2
    exit 1
}

# eventually <command...>
eventually() {
    for _ in $(seq 120); do
        "$@" && return
        sleep 0.5
    done
    fail "gave up on: $*"
}

touch "$home/log"
# The display would start anew whenever its last client leaves, as between two runs of the game, and refuse a
# connection meanwhile.
Xvfb -displayfd 3 -noreset -screen 0 "${screen_size:-1200x1000}x24" -fbdir "$home" 3>"$home/display" 2>/dev/null &
eventually test -s "$home/display"
display_number=$(cat "$home/display")
