#!/usr/bin/env bash
# Formats every C++ file. With --check, only reports the files that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror)
find Engine Classes Host Tools Tests Benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format "${mode[@]}"
