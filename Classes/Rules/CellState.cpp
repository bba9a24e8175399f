/*
 * Packs a cell's owner, mode and digits into one word of a record and reads such a word back over
 * an existing cell.
 */
#include "Rules/CellState.h"

#include "Core/Storage/GameRecord.h"

#include <array>

namespace tilvaro {

std::uint16_t CellState::toWord() const {
    // Indexed by `CellOwner`, so the order must follow its values.
    constexpr std::array OwnerBits{CellWord::Given, CellWord::Player, CellWord::Hinted};
    const std::uint16_t modeBit = inNotesMode ? CellWord::NotesMode : CellWord::NumberMode;
    return static_cast<std::uint16_t>(OwnerBits[static_cast<int>(owner)] | modeBit | digits.bits());
}

void CellState::applyWord(std::uint16_t word) {
    const auto has = [word](std::uint16_t bit) { return (word & bit) != 0; };
    const DigitSet stored = DigitSet::fromBits(word);
    // Several digits, or none, make no number and count as 0.
    const int storedDigit = stored.size() == 1 ? stored.first() : 0;

    if (has(CellWord::Given))
        return;
    if (has(CellWord::Player)) {
        owner = CellOwner::Player;
        if (has(CellWord::NumberMode))
            *this = number(storedDigit != 0 ? storedDigit : digit());
        else if (has(CellWord::NotesMode))
            *this = notes(stored);
    } else if (has(CellWord::Hinted) && storedDigit != 0) {
        *this = number(storedDigit, CellOwner::Hinted);
    }
}

} // namespace tilvaro
