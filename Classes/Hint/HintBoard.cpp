#include "Hint/HintBoard.h"

namespace tilvaro {

DigitSet HintBoard::notes(Cell cell) const {
    const CellState state = cellState(cell);
    return state.inNotesMode ? state.digits : DigitSet{};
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
