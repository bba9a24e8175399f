#pragma once

#include "Core/Grid/Grid.h"
#include "Hint/HintBoard.h"
#include "Solver/Records.h"

#include <vector>

namespace tilvaro {

/// A standard board in memory, on which hints can be played without a window. Like a new game, it leaves the notes
/// alone when a digit is placed; and it always agrees to overwrite them.
class PlainHintBoard : public HintBoard {
public:
    PlainHintBoard(const Grid& givens, const Grid& answer);

    const GridOf<CellState>& cells() const { return _cells; }
    bool isCompleted() const;

    /// Goes back to the last saved state. False when there is none.
    bool undo();

    CellState cellState(Cell cell) const override { return at(_cells, cell); }
    int answer(Cell cell) const override { return at(_answer, cell); }
    void saveSudokuFrameState() override { _history.push_back(_cells); }
    void setNumber(Cell cell, int digit, CellOwner owner) override {
        at(_cells, cell) = CellState::number(digit, owner);
    }
    void setNotes(Cell cell, DigitSet notes) override { at(_cells, cell) = CellState::notes(notes); }
    void eraseRelativeCandidates(Cell /*cell*/, int /*digit*/) override {}
    void askToOverwriteNotes(std::function<void(bool)> reply) override { reply(true); }

private:
    GridOf<CellState> _cells{};
    Grid _answer;
    std::vector<GridOf<CellState>> _history;
};

/// What happened between two states of a board.
struct BoardChange {
    std::vector<Candidate> placed;
    std::vector<Candidate> removed; ///< the notes struck from cells that stay empty

    BoardChange(const GridOf<CellState>& before, const GridOf<CellState>& after);
};

} // namespace tilvaro
