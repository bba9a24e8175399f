#pragma once

namespace tilvaro {

/// What a keypad sends to the board: the base of the key's panel plus its digit, as in `KeyCode::Note + 7`.
/// The digit 0 of the first three panels erases.
namespace KeyCode {
constexpr int Erase = 0;
constexpr int Single = 0;      ///< the one-panel keypad
constexpr int Number = 10;     ///< the numbers of the two-panel keypad
constexpr int Note = 20;       ///< its notes
constexpr int LEDDigit = 30;   ///< the LED calculator's digits
constexpr int LEDSegment = 40; ///< its segments, counted from 1

constexpr int digitOf(int code) {
    return code % 10;
}

constexpr int panelOf(int code) {
    return code - digitOf(code);
}
} // namespace KeyCode

/// How the board took a key or a request to reveal the selected cell.
enum class InputResult {
    Done = 0,
    Refused = 1,
    NoSelection = 2,
    GivenCell = 3,
    HintedCell = 4,
    NothingToErase = 5,
};

} // namespace tilvaro
