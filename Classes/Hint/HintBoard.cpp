#include "Hint/HintBoard.h"

namespace tilvaro {

GameRecord HintBoard::toRecord() const {
    ByteWriter words;
    for (const Cell cell : AllCells)
        words.put(cellState(cell).toWord());
    GameRecord record;
    record.setBlock(RecordBlock::User, words.take());
    return record;
}

} // namespace tilvaro
