#!/bin/sh
# Checks what the subcommands of `puzzle-tool` print, and that they refuse bad input. The argument is the tool.
set -eu
tool=$1

expect() {
    [ "$1" = "$2" ] || { printf 'expected: %s\n     got: %s\n' "$2" "$1"; exit 1; }
}

# expectLines COUNT PATTERN TEXT
expectLines() {
    [ "$(echo "$3" | grep -Ecx "$2")" = "$1" ] || { printf 'expected: %s of %s\n     got: %s\n' "$1" "$2" "$3"; exit 1; }
}

puzzle=.2......3...5.7..9..1..9..4....1....5........37.42.18.23...6.57..........6.....9.
answer=926841573843567219751239864682913745514678932379425186238196457197354628465782391
expect "$(echo $puzzle | "$tool" logic)" '{"solved":true,"grid":"'$answer'","steps":{"9":2}}'

# One answer, clashing givens, an empty grid.
expect "$(printf '%s\n11%079d\n%081d\n' $puzzle 0 0 | "$tool" solve | tr '\n' ,)" "1 $answer,0,2,"

ms='"ms":[0-9.e-]+'
expectLines 1 '\{"solved":true,"steps":\[\{"kind":[0-9]+,"placed":\[\[80,1\]\],"removed":\[\],'"$ms"'\}\]\}' \
    "$(echo ${answer%1}0 | "$tool" hints)"

values() { printf '\\[([0-9]+,){%d}[0-9]+\\]' $(($1 - 1)); }
grids='\{"puzzle":'$(values 81)',"answer":'$(values 81)
expectLines 2 "$grids"',"extra":\[\],'"$ms"'\}' "$("$tool" generate --type 9 --difficulty 0 --count 2)"
expectLines 1 "$grids"',"extra":'"$(values 81),$ms"'\}' "$("$tool" generate --type 7 --difficulty 0)"
# The two candidate tables of a training puzzle, a byte for each value, whichever board of standard rules asks.
for type in 0 37; do
    expectLines 1 "$grids"',"extra":'"$(values 1620),$ms"'\}' "$("$tool" generate --type $type --difficulty 0 --mode 4 --value 9)"
done
if "$tool" generate --type 26 --difficulty 0 2>/dev/null; then
    echo "a type without puzzles was accepted"
    exit 1
fi

if message=$(printf '%s\n123\n' $puzzle | "$tool" logic 2>&1 >/dev/null); then
    echo "a malformed line was accepted"
    exit 1
fi
expect "$message" 'puzzle-tool: line 2: a puzzle has 81 characters, but this has 3'
