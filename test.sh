#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display and no sound card.
# Usage: ./test.sh [preset [cmake option...]]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh
cmake --preset "$preset" "${@:2}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
