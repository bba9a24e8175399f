/*
 * Registers `solve`, which converts each puzzle from standard input to the form its type expects,
 * asks for its answers and prints how many were found. The answer itself follows only when it is
 * the only one.
 */
#include "Generator/Entries/Entry.h"
#include "Generator/SudokuMgr.h"
#include "Rules/LEDNumber.h"
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tilvaro::tool {
namespace {

/// As the calculator of the type would hand it over.
Bytes typedIn(SudokuType type, const Grid& puzzle) {
    if (type != SudokuType::LED)
        return toBytes(toCells(puzzle));
    Bytes figures;
    // An LED puzzle is handed over as one byte of figure bits for each cell. Empty cells stay 0
    // and are not looked up in `LEDNumber`.
    for (const int digit : toCells(puzzle))
        figures.push_back(digit > 0 ? LEDNumber::bitsOf(digit) : 0);
    return figures;
}

void solve(SudokuType type, const Grid& puzzle) {
    const std::optional<TypedAnswer> found = SudokuMgr::getSudokuAnswer(type, typedIn(type, puzzle));
    if (!found)
        throw std::runtime_error("this type has no solver for one 9x9 grid");
    // A negative count is printed as 0, so -1 and 0 look the same in the output.
    std::cout << std::max(found->count, 0);
    if (found->count == 1)
        std::cout << ' ' << toString(toGrid(unpackValues<std::int32_t>(found->answer)));
    std::cout << '\n';
}

const Command
    solveCommand("solve", "Print 0, 1 and the answer, or 2 for each puzzle on standard input", [](CLI::App& app) {
        const auto type = std::make_shared<SudokuType>(SudokuType::Standard);
        app.add_option("--type", *type, "The number of a SudokuType; 0, the standard rules, by default");
        app.callback([type] { forEachPuzzle([&](const Grid& puzzle) { solve(*type, puzzle); }); });
    });

} // namespace
} // namespace tilvaro::tool
