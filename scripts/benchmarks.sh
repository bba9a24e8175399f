#!/usr/bin/env bash
# Builds and runs every benchmark; each prints its figures beside their goals. Arguments go to the benchmark programs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks tilvaro
for program in build/release/bin/*-benchmarks; do
    "$program" "$@" 2>&1 | grep -E ', goal |ERROR' | sed -E 's/ +[0-9.e+]+ [a-z]+ +[0-9.e+]+ [a-z]+ +[0-9]+ / /'
done
# The program as the desktop sees it, beside GNOME Sudoku where that is installed (apt-get install gnome-sudoku).
Benchmarks/Host/desktop.sh build/release/bin/tilvaro
