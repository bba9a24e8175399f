/*
 * Registers `running-game`, which opens a game database, reads the record stored under the running
 * game's key, decodes it and prints its puzzle and answer tables as two lines. Each stage throws
 * its own message, so the user can tell a missing file from an unreadable database, an absent game
 * or a record of another kind.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/GameRecord.h"
#include "Generator/Search/Cells.h"
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace tilvaro::tool {
namespace {

/// The cells of one of the record's tables of a 9x9 grid.
Grid gridOf(const GameRecord& game, std::string_view block) {
    const std::vector<std::int32_t> values = unpackValues<std::int32_t>(game.block(block));
    // Only a table of 9 x 9 = 81 values, which is 324 bytes, fits a `Grid`. Other sizes are
    // refused here, before the conversion, and the message gives the count found.
    if (values.size() != GridSize * GridSize)
        throw std::runtime_error("the running game is no single 9x9 grid: its " + std::string(block) + " has " +
                                 std::to_string(values.size()) + " cells");
    return toGrid(Cells(values.begin(), values.end()));
}

/// Prints the puzzle and the answer of the game that the next launch would continue, a line each.
void printRunningGame(const std::filesystem::path& file) {
    // Checked before opening, so that a mistyped path is reported as such.
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("there is no database at " + file.string());
    const DataBaseSupport database(file, true);
    if (!database.isOpen())
        throw std::runtime_error("cannot open the database at " + file.string());
    const std::optional<Bytes> stored = database.readData(ConfigStringMgr::getKeyNameOfRunningGameData());
    if (!stored || stored->empty())
        throw std::runtime_error("the database holds no running game");
    const std::optional<GameRecord> game = GameRecord::fromStored(*stored);
    // A record that cannot be decoded and one with another tag are refused alike, before any table
    // is read.
    if (!game || game->tag != RecordTag::Save)
        throw std::runtime_error("the running game is no readable save");
    // The operands are evaluated from left to right, so the puzzle's line is already written if
    // the answer's table turns out to have the wrong size.
    std::cout << toString(gridOf(*game, RecordBlock::Puzzle)) << '\n'
              << toString(gridOf(*game, RecordBlock::Answer)) << '\n';
}

const Command runningGameCommand("running-game",
                                 "Print the puzzle and the answer of the running game that a database holds, a "
                                 "line each, in the order of a puzzle on standard input",
                                 [](CLI::App& app) {
                                     const auto file = std::make_shared<std::filesystem::path>();
                                     app.add_option("database", *file, "The game's database file")->required();
                                     app.callback([file] { printRunningGame(*file); });
                                 });

} // namespace
} // namespace tilvaro::tool
