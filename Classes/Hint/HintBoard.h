#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Storage/GameRecord.h"
#include "Rules/CellState.h"

#include <functional>

namespace tilvaro {

/// All that finding and applying hints need of a 9x9 board. The game plays on its real board through this, the tools
/// on a `PlainHintBoard`.
class HintBoard {
public:
    virtual ~HintBoard() = default;

    virtual CellState cellState(Cell cell) const = 0;
    virtual int answer(Cell cell) const = 0;

    /// None for a cell in number mode.
    DigitSet notes(Cell cell) const;

    // The position that hints are about. It is that of the cells, unless the board has an exercise to show instead.

    /// The notes, and all nine digits in an empty cell that has none.
    virtual CandidateGrid candidates() const;
    /// The same without those that a number rules out: what the techniques are looked for in.
    CandidateGrid searchCandidates() const;
    /// The cells in the form that a hint takes them: a record with the "userdata" block.
    virtual GameRecord toRecord() const;

    /// Records the whole board as one step to undo.
    virtual void saveSudokuFrameState() = 0;

    /// Makes the cell a player's, in number mode and not in error; writes the digit (0 empties it), zooming it in;
    /// and then hands the cell to `owner`.
    virtual void setNumber(Cell cell, int digit, CellOwner owner) = 0;

    /// Puts the cell in notes mode with exactly these notes.
    virtual void setNotes(Cell cell, DigitSet notes) = 0;

    /// Takes a digit just placed from the notes of the cell's peers, if the player has asked for that.
    virtual void eraseRelativeCandidates(Cell cell, int digit) = 0;

    /// Asks the player whether to overwrite the notes that are there. `reply` may be called later, while the board
    /// still exists, or never.
    virtual void askToOverwriteNotes(std::function<void(bool overwrite)> reply) = 0;

    // What only shows on a screen.

    virtual void cancelSelect() {}
    virtual void highlight(Cell /*cell*/) {}
    virtual void setNoteColor(Cell /*cell*/, int /*digit*/, ColorId /*color*/) {}

    /// Shows a background, of the look's `kind`, where the note is or was.
    virtual void showNoteBase(Cell /*cell*/, int /*digit*/, int /*kind*/, ColorId /*color*/) {}

    /// Clears every error mark and marks the digits that clash.
    virtual void checkError() {}
    virtual void markError(Cell /*cell*/) {}
    virtual void checkSudokuCompleted() {}
    virtual void showNumberCount() {}
};

} // namespace tilvaro
