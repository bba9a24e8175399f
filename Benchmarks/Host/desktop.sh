#!/usr/bin/env bash
# Measures the game from outside, as the desktop sees it, in each of its three looks: the processor time that it takes
# while nothing moves (at the main menu, the chooser of a variant's difficulty, a game and the result of a solved one)
# and after a tap, and the memory that it keeps at the first screen and after many games started and left, each figure
# beside its goal. The first launch, with an empty data folder, is reported apart from the later ones. The game runs in
# a real window on a virtual display with Mesa's software renderer, and is played by clicks as a player would: a game
# is solved by typing the answer that the save of the running game holds. Each step checks the window's pixels for the
# page that it means to reach, and stops with an ERROR when it is not there.
#
# GNOME Sudoku is measured beside it where it is installed (on Debian: `sudo apt-get install gnome-sudoku`); without
# it, its figures are left out.
# Usage: desktop.sh <the game's program> [games to start and leave in each look, 100 if not given]
# puzzle-tool is looked for beside the game's program.
set -euo pipefail

game=$1
games=${2:-100}
tool=$(dirname "$game")/puzzle-tool
fail() {
    echo "ERROR: $*" >&2
    exit 1
}
for command in Xvfb xdotool sqlite3; do
    command -v $command >/dev/null || fail "$command is missing; scripts/install-packages.sh installs it"
done
[[ -x $tool ]] || fail "there is no puzzle-tool beside $game"

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
# The display keeps its pixels in a file, in the XWD format, so that the pages can be told by their colours.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$home" 3>"$home/display" 2>/dev/null &
for _ in $(seq 300); do
    [[ -s $home/display ]] && break
    sleep 0.1
done
[[ -s $home/display ]] || fail "the virtual display did not start"
export DISPLAY=:$(cat "$home/display") LIBGL_ALWAYS_SOFTWARE=1 LANGUAGE=en HOME=$home XDG_DATA_HOME=$home/data
unset WAYLAND_DISPLAY
database=$XDG_DATA_HOME/tilvaro/sudoku_collection_game.db

# Where the pixels begin in the file of the screen, and the bytes of each row: the file's header gives its own size,
# the bytes of a row and the entries of its colour table, in big-endian 32-bit words.
screen=$home/Xvfb_screen0
read -r pixels row_bytes < <(od -An -tu4 --endian=big -N100 "$screen" | tr -s ' \n' ' ' |
    awk '{ print $1 + 12 * $20, $13 }')
root=$(xdotool search --maxdepth 0 --name '' | head -1)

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

# report <what> <figure> <unit> <goal> [peer's figure]
report() {
    local verdict=MISSED peer=
    awk -v figure="$2" -v goal="$4" 'BEGIN {exit !(figure <= goal)}' && verdict=met
    [[ -n ${5-} ]] && peer=" [GNOME Sudoku $5 $3]"
    echo "desktop/$1 [$2 $3, goal <= $4 $3: $verdict]$peer"
}

# The game's window and where it is on the screen. Positions below are percentages of its width and its height.
window= left= top= width= height=
find_window() {
    local X Y WIDTH HEIGHT
    window=$(xdotool search --sync --pid "$1" --name '^Tilvaro$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    left=$X top=$Y width=$WIDTH height=$HEIGHT
}

# point <x %> <y %>: that point of the window in its own pixels.
point() {
    awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN { printf "%d %d", w * x / 100, h * y / 100 }'
}

# click <x %> <y %>
click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(point "$1" "$2") click 1
}

# colour <x %> <y %>: the colour of that point of the window, as rrggbb. Where each point is in the file is kept, so
# that a page is quickly checked again and again.
declare -A offsets=()
colour() {
    local x y red green blue
    if [[ -z ${offsets[$1 $2]-} ]]; then
        read -r x y < <(point "$1" "$2")
        offsets[$1 $2]=$((pixels + (top + y) * row_bytes + (left + x) * 4))
    fi
    read -r blue green red < <(od -An -tx1 -j "${offsets[$1 $2]}" -N3 "$screen")
    echo "$red$green$blue"
}

# The pages of each look, each by points of a flat colour that no other page has there: x %, y % and the colour.
declare -A marks=(
    [modern menu]="83 79 faf1d6  62 69 cc6a13"
    [modern chooser]="84 69 d17017  24 71 cd6b14"
    [modern game]="90 77 d57419  5 50 ba7e44"
    [modern result]="68 86 ce6c13  5 50 25190e"
    [paper game]="5 50 f8f6f0  97 50 e7e3d8"
    [paper result]="65 58 f8f6f0  18 68 f4f4f4  5 50 323130"
    [classic menu]="50 30 5f2a90  50 66.6 d16226"
    [classic chooser]="2 10.4 1785d8  35 65 232323"
    [classic game]="2 10.4 151515  5.8 16.7 262626  46.1 39.3 262626"
    [classic result]="2 10.4 151515  88 16 262626  75 50 262626"
)
# The paper look keeps the modern menus.
marks[paper menu]=${marks[modern menu]}
marks[paper chooser]=${marks[modern chooser]}

# shows <look> <page>: whether the window shows the page, give or take a few levels of each colour.
shows() {
    local -a mark
    local shown channel difference
    read -ra mark <<<"${marks[$1 $2]}"
    for ((i = 0; i < ${#mark[@]}; i += 3)); do
        shown=$(colour "${mark[i]}" "${mark[i + 1]}")
        for channel in 0 2 4; do
            difference=$((16#${shown:channel:2} - 16#${mark[i + 2]:channel:2}))
            ((difference >= -6 && difference <= 6)) || return 1
        done
    done
}

# await <look> <page> [seconds]: waits for the page to show, and to stay, so that it is not just sliding past; false
# when it does not come in time.
await() {
    local deadline=$((SECONDS + ${3:-15})) seen=0
    while ((seen < 2)); do
        ((SECONDS < deadline)) || return 1
        if shows "$1" "$2"; then ((++seen)); else seen=0; fi
        sleep 0.05
    done
    # Past the end of the slide, so that a click lands on the page.
    sleep 0.15
}

# reach <look> <page> [seconds]: waits for the page, and stops the run if it does not come.
reach() {
    await "$@" || {
        cp "$screen" "${TMPDIR:-/tmp}/tilvaro-desktop-screen.xwd"
        fail "the $1 look did not show its $2 page (the screen is in ${TMPDIR:-/tmp}/tilvaro-desktop-screen.xwd)"
    }
}

# The board of each look: the middle of its cell (0, 8), the step to the next cell and the gap between boxes, across
# and down; and the middle of the key 1 of the numbers, the step to the next key and its height. In percentages.
declare -A boards=(
    [modern]="9.85 9.575 1.74  15.08 5.315 1.085  6.76 10.81 78.09"
    [paper]="9.65 10.06 0  15.62 5.65 0  7.72 10.57 79.72"
    [classic]="9.85 9.65 1.54  18.98 5.42 0.81  7.53 9.44 82.43"
)

# cell <look> <x> <y>: the middle of the cell, (x, y) from the bottom left, as x % and y %.
cell() {
    awk -v x="$2" -v row=$((8 - $3)) -v board="${boards[$1]}" 'BEGIN {
        split(board, b, " ")
        printf "%.2f %.2f", b[1] + b[2] * x + b[3] * int(x / 3), b[4] + b[5] * row + b[6] * int(row / 3)
    }'
}

# key <look> <digit>: the middle of the key that enters the digit.
key() {
    awk -v digit="$2" -v board="${boards[$1]}" 'BEGIN {
        split(board, b, " ")
        printf "%.2f %.2f", b[7] + b[8] * (digit - 1), b[9]
    }'
}

solved_games() {
    sqlite3 "$database" 'SELECT count(*) FROM SudokuStandard_Record_Easy'
}

# solve <look>: types the answer of the game shown into its empty cells. The game stores the running game when its
# window loses the focus.
solve() {
    local puzzle answer solved index
    solved=$(solved_games)
    xdotool windowfocus "$root"
    for _ in $(seq 50); do
        sleep 0.2
        { read -r puzzle && read -r answer; } < <("$tool" running-game "$database" 2>/dev/null) && break
    done
    [[ -n ${answer-} ]] || fail "the $1 look stored no running game that puzzle-tool could read"
    xdotool windowfocus "$window"
    sleep 0.3
    for ((index = 0; index < 81; ++index)); do
        [[ ${puzzle:index:1} == 0 ]] || continue
        # shellcheck disable=SC2046
        click $(cell "$1" $((index / 9)) $((index % 9)))
        sleep 0.03
        # shellcheck disable=SC2046
        click $(key "$1" "${answer:index:1}")
        sleep 0.03
    done
    reach "$1" result
    (($(solved_games) == solved + 1)) || fail "the solved game of the $1 look was not recorded"
}

launch() {
    "$game" >>"$home/log" 2>&1 &
    pid=$!
    find_window $pid
}

quit() {
    kill $pid
    wait $pid || fail "the game ended with status $?"
}

# A look as the settings store it: the family of looks, and within the modern family the paper board.
choose_look() {
    local family=5 paper=0
    [[ $1 == classic ]] && family=0
    [[ $1 == paper ]] && paper=1
    sqlite3 "$database" "INSERT OR REPLACE INTO Config (key, value) VALUES ('theme_type', '$family'),
        ('sudoku_pad_theme', '$paper')"
}

# From the main menu to the chooser of Classic Sudoku, from there into an easy game, and from a game or a result back.
to_chooser() {
    if [[ $1 == classic ]]; then
        click 33 36 # the large tile, of one variant or another
        # Classic Sudoku, unless the chooser has it marked already.
        await "$1" chooser 2 && return
        click 12 10.4
    else
        click 50 66.6 # Play
    fi
    reach "$1" chooser
}

start_game() {
    if [[ $1 == classic ]]; then click 62 56; else click 31.5 69.3; fi # Easy
    reach "$1" game
}

leave_game() {
    if [[ $1 == classic ]]; then
        click 7 4 # the menu
        sleep 0.5
        click 39 90.8 # Leave
        sleep 0.5
        click 39 19.6 # OK
        reach "$1" menu
        to_chooser "$1"
    else
        xdotool key --window "$window" Escape
        sleep 0.4
        if [[ $1 == paper ]]; then click 68 52; else click 68 56; fi # OK
        reach "$1" chooser
    fi
}

leave_result() {
    if [[ $1 == classic ]]; then
        click 71 86.3 # Back
        reach "$1" menu
        to_chooser "$1"
    else
        click 7.5 3.8 # the arrow back
        reach "$1" chooser
    fi
}

# The peer first, so that its figures can stand beside ours. Its first page chooses the difficulty.
peer_memory= peer_chooser_cpu= peer_game_cpu= peer_tap_cpu=
if [[ -x /usr/games/gnome-sudoku ]]; then
    /usr/games/gnome-sudoku >/dev/null 2>&1 &
    peer=$!
    sleep 10
    peer_memory=$(megabytes $peer)
    peer_chooser_cpu=$(cpu_rate $peer 10)
    peer_window=$(xdotool search --pid $peer | tail -1)
    xdotool mousemove --window "$peer_window" 370 205 click 1 # Easy
    sleep 5
    peer_game_cpu=$(cpu_rate $peer 10)
    xdotool mousemove --window "$peer_window" 370 340 click 1 # a cell
    peer_tap_cpu=$(cpu_rate $peer 3)
    kill $peer
    wait $peer 2>/dev/null || true
fi

# The first launch, with an empty data folder, in the modern look that it starts in.
launch
# Past the loading screen, and past the seconds in which the game tops up its reserve of cells.
sleep 15
reach modern menu
report "first launch/memory at the first screen" "$(megabytes $pid)" MB 140 "$peer_memory"
report "first launch/idle at the menu" "$(cpu_rate $pid 10)" CPU-s/s 0.01 "$peer_chooser_cpu"
quit

# Each look in a later launch, with the data that the first one left.
for look in modern paper classic; do
    choose_look $look
    launch
    sleep 10
    reach $look menu
    report "$look/memory at the first screen" "$(megabytes $pid)" MB 140 "$peer_memory"
    report "$look/idle at the menu" "$(cpu_rate $pid 10)" CPU-s/s 0.01 "$peer_chooser_cpu"

    to_chooser $look
    sleep 3
    report "$look/idle at the chooser" "$(cpu_rate $pid 10)" CPU-s/s 0.01 "$peer_chooser_cpu"

    # The clock of a game ticks each second; a paper game draws more on it.
    idle_goal=0.02 tap_goal=0.05
    [[ $look == paper ]] && idle_goal=0.03 tap_goal=0.1
    start_game $look
    sleep 5
    report "$look/idle with a game shown" "$(cpu_rate $pid 10)" CPU-s/s $idle_goal "$peer_game_cpu"
    # Selecting a cell in the middle of the board animates for a moment; the rest of the time nothing is drawn.
    # shellcheck disable=SC2046
    click $(cell $look 4 4)
    report "$look/in the 3 s after a tap" "$(cpu_rate $pid 3)" CPU-s/s $tap_goal "$peer_tap_cpu"

    solve $look
    sleep 3
    report "$look/idle at the result" "$(cpu_rate $pid 10)" CPU-s/s $idle_goal
    leave_result $look

    for ((started = 0; started < games; ++started)); do
        start_game $look
        leave_game $look
    done
    sleep 3
    report "$look/memory after $games games started and left" "$(megabytes $pid)" MB 160
    quit
done
