// Saved games and results, from the stored bytes all the way onto a board.

#include "Tests/Fuzz/Boards.h"

namespace tilvaro::fuzz {

void feed(ByteView input) {
    const std::optional<GameRecord> record = GameRecord::fromStored(input);
    if (!record)
        return;
    if (GameRecord::parse(record->serialize()) != record)
        std::abort();
    if (BoardData::fromSave(*record))
        restoreAndUndo(*record, record->block(RecordBlock::History));
    else if (ISudokuLayer* board = boardOf(record->type); board && board->setResultData(*record))
        board->checkError();
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs{savedGames().front().toStored()};
    for (const GameRecord& game : savedGames()) {
        GameRecord result = boardOf(game.type)->getResultData();
        result.type = game.type;
        inputs.insert(inputs.end(), {game.serialize(), result.serialize()});
    }
    return inputs;
}

} // namespace tilvaro::fuzz
