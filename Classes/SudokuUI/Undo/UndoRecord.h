#pragma once

#include "Rules/BoardLayout.h"
#include "Rules/CellState.h"

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace tilvaro {

/// How one cell looked. Colours are the numbers of `ColorId`, with 0 for none.
struct ItemSnapshot {
    bool inNotesMode = false;
    bool highlighted = false;
    bool current = false;
    int frameColor = 0; ///< of the selected area, if the cell lay in it

    // In number mode.
    int number = 0;
    CellOwner owner = CellOwner::Player;
    bool error = false;
    int numberColor = 0;
    int numberBase = 0; ///< the marker's type + 1, if it was shown
    int numberBaseColor = 0;

    // In notes mode, by digit - 1. What has no colour was not shown.
    std::array<int, GridSize> noteColors{};
    std::array<int, GridSize> noteBaseColors{};

    std::uint64_t toWord() const;
    static ItemSnapshot fromWord(std::uint64_t word);

    bool operator==(const ItemSnapshot&) const = default;
};

/// A cell's entry in a snapshot. It stays packed, as a long history holds hundreds of thousands of them.
struct _item_state_data_ {
    Cell cell;
    std::uint64_t word = 0;

    bool operator==(const _item_state_data_&) const = default;
};

using BoardSnapshot = std::vector<_item_state_data_>;

/// How the board was before one change.
struct _sudoku_state_data_ {
    Cell cell = NoCell; ///< the selected cell
    int number = 0;     ///< the digit highlighted among the numbers
    int note = 0;       ///< and among the notes
    /// What the selected cell held, or a snapshot if the change reached further.
    std::variant<CellState, BoardSnapshot> before;

    bool operator==(const _sudoku_state_data_&) const = default;
};

using UndoRecord = _sudoku_state_data_;

} // namespace tilvaro
