// The undo history of a sound game. The first byte picks the variant.

#include "Tests/Fuzz/Boards.h"

namespace tilvaro::fuzz {

void feed(ByteView input) {
    if (!input.empty())
        restoreAndUndo(savedGames()[input.front() % savedGames().size()], input.subspan(1));
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs;
    for (const GameRecord& game : savedGames()) {
        Bytes input{static_cast<std::uint8_t>(inputs.size())};
        std::ranges::copy(game.block(RecordBlock::History), std::back_inserter(input));
        inputs.push_back(std::move(input));
    }
    return inputs;
}

} // namespace tilvaro::fuzz
