#include "Hint/HintBoard.h"

#include "Solver/CandidateModel.h"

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

// Training goes straight to its technique, so notes that a number rules out may still be there. Two of them in a unit
// would pass for a strong link, and prove something false.
CandidateGrid HintBoard::searchCandidates() const {
    CandidateGrid searched = candidates();
    const CandidateModel possible(CandidateModel(searched).grid());
    for (const Cell cell : AllCells)
        if (CellCandidates& entry = at(searched, cell); digitOf(entry) == 0)
            entry = openCell(candidatesOf(entry) & possible.candidates(cell));
    return searched;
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
