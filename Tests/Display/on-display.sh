#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own.
# Usage: on-display.sh <program> [arguments...]
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
# The display would start anew whenever its last client leaves, as between two tests, and refuse the next meanwhile.
Xvfb -displayfd 3 -noreset -screen 0 1200x1000x24 3>"$folder/display" 2>/dev/null &
for _ in $(seq 300); do
    [[ -s $folder/display ]] && break
    sleep 0.1
done
[[ -s $folder/display ]] || { echo "FAILED: the virtual display did not start" >&2; exit 1; }
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export DISPLAY=:$(cat "$folder/display") SDL_AUDIODRIVER=none
"$@"
