#!/usr/bin/env bash
# Builds and runs every benchmark; each prints its figures beside their goals. Arguments go to the benchmark programs.
#
# Where a peer is installed, it is measured first and its figures become the goals of the matching benchmarks:
# Solo, from Debian's sgt-puzzles (`sudo apt-get install sgt-puzzles`), for hard classic and easy killer puzzles.
# A missing peer is skipped, and those benchmarks compare with the peer's figures last recorded. GNOME Sudoku, from
# Debian's gnome-sudoku (`sudo apt-get install gnome-sudoku`), stands beside the program as the desktop sees it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks tilvaro

# Processor milliseconds of each run of a command, one a line, sorted.
processor_times() {
    local runs=$1
    shift
    local TIMEFORMAT='%3U %3S'
    for ((run = 1; run <= runs; ++run)); do
        { time "${@//SEED/$run}" >/dev/null; } 2>&1 | awk '{ print 1000 * ($1 + $2) }'
    done | sort -n
}

# "MEDIAN P95" of sorted times, less a start-up time.
percentiles() {
    awk -v startup="$1" '{ t[NR] = $1 - startup } END { print t[int((NR - 1) * 0.5) + 1], t[int((NR - 1) * 0.95) + 1] }'
}

solo=/usr/games/sgt-solo
if [[ -x $solo ]]; then
    # What a run costs before it makes anything, so that the figures are of the puzzles alone.
    startup=$(processor_times 30 "$solo" --version | percentiles 0 | cut -d' ' -f1)
    TILVARO_PEER_SOLO_ADVANCED=$(processor_times 100 "$solo" --generate 1 '3x3da#SEED' | percentiles "$startup")
    TILVARO_PEER_SOLO_BASIC_KILLER=$(processor_times 200 "$solo" --generate 1 '3x3kdb#SEED' | percentiles "$startup")
    export TILVARO_PEER_SOLO_ADVANCED TILVARO_PEER_SOLO_BASIC_KILLER
    echo "Solo (start-up of ${startup} ms left out): advanced median and 95% ${TILVARO_PEER_SOLO_ADVANCED} ms," \
        "basic killer ${TILVARO_PEER_SOLO_BASIC_KILLER} ms"
else
    echo "Solo is not installed (sudo apt-get install sgt-puzzles): comparing with its figures last recorded"
fi

for program in build/release/bin/*-benchmarks; do
    "$program" "$@" 2>&1 | grep -E ', goal |ERROR' | sed -E 's/ +[0-9.e+]+ [a-z]+ +[0-9.e+]+ [a-z]+ +[0-9]+ / /'
done
# The program as the desktop sees it: processor time while idle and after a tap, memory at the menu and after games.
Benchmarks/Host/desktop.sh build/release/bin/tilvaro
