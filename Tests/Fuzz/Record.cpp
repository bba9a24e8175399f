// Saved games and results, from the stored bytes all the way onto a board.

#include "Core/Storage/CompressSupport.h"
#include "Tests/Fuzz/Boards.h"

namespace tilvaro::fuzz {

void feed(ByteView input) {
    const std::optional<GameRecord> record = GameRecord::fromStored(input);
    if (!record)
        return;
    const Bytes plain = record->serialize();
    if (plain.size() > CompressSupport::MaxRecordSize || GameRecord::parse(plain) != record)
        std::abort();
    if (BoardData::fromSave(*record))
        restoreAndUndo(*record, record->block(RecordBlock::History));
    else if (ISudokuLayer* board = boardOf(record->type); board && board->setResultData(*record))
        board->checkError();
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs{savedGames().front().toStored()};
    // A stream that inflates past the bound, in a few kilobytes.
    inputs.push_back(CompressSupport::compressRecord(Bytes(2 * CompressSupport::MaxRecordSize)).value());
    for (const GameRecord& game : savedGames()) {
        GameRecord result = boardOf(game.type)->getResultData();
        result.type = game.type;
        inputs.insert(inputs.end(), {game.serialize(), result.serialize()});
    }
    return inputs;
}

} // namespace tilvaro::fuzz
