#!/bin/sh
# Checks what `puzzle-tool logic` prints for a good line and for a bad one. The argument is the tool.
set -eu
tool=$1

expect() {
    [ "$1" = "$2" ] || { printf 'expected: %s\n     got: %s\n' "$2" "$1"; exit 1; }
}

puzzle=.2......3...5.7..9..1..9..4....1....5........37.42.18.23...6.57..........6.....9.
expect "$(echo $puzzle | "$tool" logic)" '{"solved":true,"grid":"926841573843567219751239864682913745514678932379425186238196457197354628465782391","steps":{"9":2}}'

if message=$(printf '%s\n123\n' $puzzle | "$tool" logic 2>&1 >/dev/null); then
    echo "a malformed line was accepted"
    exit 1
fi
expect "$message" 'puzzle-tool: line 2: a puzzle has 81 characters, but this has 3'
