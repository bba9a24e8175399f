#include "Hint/HintBoard.h"

namespace tilvaro {

DigitSet HintBoard::notes(Cell cell) const {
    const CellState state = cellState(cell);
    return state.inNotesMode ? state.digits : DigitSet{};
}

CandidateGrid HintBoard::candidates() const {
    CandidateGrid candidates{};
    for (const Cell cell : AllCells) {
        const CellState state = cellState(cell);
        at(candidates, cell) = state.digit() != 0 ? solvedCell(state.digit())
                                                  : openCell(state.digits.empty() ? DigitSet::all() : state.digits);
    }
    return candidates;
}

GameRecord HintBoard::toRecord() const {
    ByteWriter words;
    for (const Cell cell : AllCells)
        words.put(cellState(cell).toWord());
    GameRecord record;
    record.setBlock(RecordBlock::User, words.take());
    return record;
}

} // namespace tilvaro
