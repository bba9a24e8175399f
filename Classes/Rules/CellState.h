#pragma once

#include "Core/Grid/NineSet.h"

#include <cstdint>

namespace tilvaro {

/// Who filled a cell, or may fill it.
enum class CellOwner : int { Given = 0, Player = 1, Hinted = 2 };

/// What one cell of a board holds, as the rules and the records see it.
struct CellState {
    CellOwner owner = CellOwner::Player;
    bool inNotesMode = false;
    DigitSet digits; ///< the notes, or in number mode the digit if there is one

    /// A cell in number mode; `digit` 0 leaves it empty.
    static constexpr CellState number(int digit, CellOwner owner = CellOwner::Player) {
        return {owner, false, digit == 0 ? DigitSet{} : DigitSet{digit}};
    }
    static constexpr CellState notes(DigitSet digits) { return {CellOwner::Player, true, digits}; }

    /// The digit that the cell shows as its number, or 0.
    constexpr int digit() const { return inNotesMode || digits.empty() ? 0 : digits.first(); }

    /// The cell as a record's "userdata" block holds it.
    std::uint16_t toWord() const;

    /// Takes over what a stored word says. The word of a given, and one that makes no sense, change nothing.
    void applyWord(std::uint16_t word);

    friend constexpr bool operator==(const CellState&, const CellState&) = default;
};

} // namespace tilvaro
