#!/usr/bin/env bash
# Runs clang-tidy (Debian's clang-tidy-19) over the tree, or over the files that match the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang-tidy cannot read GCC's precompiled header, so it gets a configuration without one, and reads each source alone.
cmake --preset debug -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DTILVARO_PUZZLE_TOOL_AS_ONE_UNIT=OFF >/dev/null
run-clang-tidy-19 -quiet -j "${JOBS:-$(nproc)}" -p build/tidy "$@"
