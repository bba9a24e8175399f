/*
 * Plays hints on a board in memory and compares two of its states. Each saved state is a full copy
 * of the cells, which undo restores, latest first. BoardChange sorts the differences into digits
 * placed and notes struck.
 */
#include "Hint/PlainHintBoard.h"

#include <algorithm>

namespace tilvaro {

PlainHintBoard::PlainHintBoard(const Grid& givens, const Grid& answer) : _answer(answer) {
    for (const Cell cell : AllCells)
        if (const int digit = at(givens, cell); digit != 0)
            at(_cells, cell) = CellState::number(digit, CellOwner::Given);
}

bool PlainHintBoard::isCompleted() const {
    return std::ranges::all_of(AllCells, [this](Cell cell) { return cellState(cell).digit() == answer(cell); });
}

bool PlainHintBoard::undo() {
    if (_history.empty())
        return false;
    // Copy before the pop, which destroys the saved state.
    _cells = _history.back();
    _history.pop_back();
    return true;
}

BoardChange::BoardChange(const GridOf<CellState>& before, const GridOf<CellState>& after) {
    for (const Cell cell : AllCells) {
        const CellState was = at(before, cell);
        const CellState is = at(after, cell);
        // Replacing one digit by another counts as a placement; clearing a cell does not.
        if (is.digit() != 0 && is.digit() != was.digit())
            placed.push_back({cell, is.digit()});
        if (was.inNotesMode && is.digit() == 0)
            for (const int digit : was.digits - is.digits)
                removed.push_back({cell, digit});
    }
}

} // namespace tilvaro
