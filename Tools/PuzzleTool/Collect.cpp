/*
 * Registers `collect`, whose two subcommands print newly searched puzzles, one grid a line. The
 * entry-level list comes back as one finished buffer that is cut into grids, while the
 * locked-candidates search hands over puzzles one by one and is stopped from inside the print
 * callback.
 */
#include "Engine/Base/Tasks.h"
#include "Generator/Packs/CollectionRecipes.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/SudokuMgr.h"
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tilvaro::tool {
namespace {

constexpr int LockedCandidatesLevels = 100;

void listEntryLevel() {
    SudokuMgr::getInstance();
    engine::tasks::finishAll();
    const Bytes puzzles = SudokuCollectionDataMgr::generateEasyCollection();
    if (puzzles.empty())
        throw std::runtime_error("the 17-given pack has too few puzzles that singles solve");
    // The puzzles lie back to back, so the buffer's size must be a multiple of `CellCount`: with a
    // remainder, `first` would step past `end()` without ever equalling it.
    for (auto first = puzzles.begin(); first != puzzles.end(); first += CellCount)
        std::cout << toString(toGrid(Cells(first, first + CellCount))) << '\n';
}

void listLockedCandidates() {
    std::stop_source enough;
    int found = 0;
    const auto print = [&](const Grid& puzzle) {
        std::cout << toString(puzzle) << '\n' << std::flush;
        // The stop is requested while the 100th puzzle is being handled, after its line has been
        // printed and flushed.
        if (++found == LockedCandidatesLevels)
            enough.request_stop();
    };
    generateSubsetCollection(print, enough.get_token());
}

const Command collectCommand("collect", "Search for a new list of a collection's puzzles", [](CLI::App& app) {
    app.require_subcommand(1);
    app.add_subcommand("entry-level", "From 56 givens down to 17, all solved by singles")->callback(listEntryLevel);
    app.add_subcommand("locked-candidates", "Fifteen such steps each; a long search")->callback(listLockedCandidates);
});

} // namespace
} // namespace tilvaro::tool
