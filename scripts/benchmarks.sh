#!/usr/bin/env bash
# Builds and runs every benchmark; each prints its figures beside their goals. Arguments go to the benchmark programs,
# but for `--games N`, the games that the desktop benchmark starts and leaves in each look (100 if not given).
#
# Where a peer is installed, it is measured first and its figures become the goals of the matching benchmarks:
# Solo, from Debian's sgt-puzzles (`sudo apt-get install sgt-puzzles`), for hard classic and easy killer puzzles.
# A missing peer is skipped, and those benchmarks compare with the peer's figures last recorded. GNOME Sudoku, from
# Debian's gnome-sudoku (`sudo apt-get install gnome-sudoku`), stands beside the program as the desktop sees it.
set -euo pipefail
cd "$(dirname "$0")/.."

games=100 arguments=()
while (($#)); do
    if [[ $1 == --games ]]; then
        games=${2:?--games takes a number}
        shift 2
    else
        arguments+=("$1")
        shift
    fi
done

scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks tilvaro puzzle-tool

# solo_times <puzzles> <parameters>: the milliseconds in which one Solo process makes each puzzle after the first,
# one a line, sorted, and then on a line of its own the share of those seconds in which Solo had the processor. Solo
# prints each puzzle as soon as it is made, so the time between two lines is what the second one took, without the
# start-up of a process. The time is that of the clock: the processor time that the kernel keeps for a process is
# counted in steps of a few milliseconds here, as coarse as the easiest puzzles. The share tells whether the clock
# measured the puzzles or the wait for a processor.
solo_times() {
    local out pid
    exec {out}< <(exec stdbuf -oL "$solo" --generate "$1" "$2")
    pid=$!
    # Each line: the clock in microseconds and the processor nanoseconds of Solo so far, as each puzzle arrives.
    while read -r -u "$out" _; do
        echo "${EPOCHREALTIME/[.,]/} $(cut -d' ' -f1 "/proc/$pid/schedstat" 2>/dev/null || echo -)"
    done | awk '
        NR > 1 { print ($1 - clock) / 1000 | "sort -n" }
        { clock = $1 }
        NR == 1 { start = $1; busy_start = $2 }
        $2 != "-" { end = $1; busy_end = $2 }
        END { close("sort -n"); printf "%.2f\n", (busy_end - busy_start) / 1000 / (end - start) }'
    exec {out}<&-
}

# "MEDIAN P95" of sorted times.
percentiles() {
    awk '{ t[NR] = $1 } END { print t[int((NR - 1) * 0.5) + 1], t[int((NR - 1) * 0.95) + 1] }'
}

solo=/usr/games/sgt-solo
if [[ -x $solo ]]; then
    advanced=$(solo_times 501 '3x3da#1')
    killer=$(solo_times 1001 '3x3kdb#1')
    TILVARO_PEER_SOLO_ADVANCED=$(head -n -1 <<<"$advanced" | percentiles)
    TILVARO_PEER_SOLO_BASIC_KILLER=$(head -n -1 <<<"$killer" | percentiles)
    export TILVARO_PEER_SOLO_ADVANCED TILVARO_PEER_SOLO_BASIC_KILLER
    echo "Solo, each puzzle in one process: advanced median and 95% ${TILVARO_PEER_SOLO_ADVANCED} ms," \
        "basic killer ${TILVARO_PEER_SOLO_BASIC_KILLER} ms (on the processor $(tail -1 <<<"$advanced") and" \
        "$(tail -1 <<<"$killer") of the time)"
else
    echo "Solo is not installed (sudo apt-get install sgt-puzzles): comparing with its figures last recorded"
fi

for program in build/release/bin/*-benchmarks; do
    "$program" ${arguments[@]+"${arguments[@]}"} 2>&1 | grep -E ', goal |ERROR' | sed -E 's/ +[0-9.e+]+ [a-z]+ +[0-9.e+]+ [a-z]+ +[0-9]+ / /'
done
# The program as the desktop sees it, in each look: processor time at rest and after a tap, memory at the first screen
# and after games.
Benchmarks/Host/desktop.sh build/release/bin/tilvaro "$games"
