/*
 * Registers `hints`, which plays each puzzle from standard input by asking for a hint, applying it
 * and repeating, then prints the steps as JSON. A puzzle is first solved outright, because the
 * board needs the answer and only a puzzle with exactly one is played. Each step records the
 * hint's kind, what it changed on the board and how long it took to find.
 */
#include "Core/Texts/CSBFileDataMgr.h"
#include "Core/Texts/HintString.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Files/Files.h"
#include "Generator/SudokuMgr.h"
#include "Hint/HintApplier.h"
#include "Hint/HintFinder.h"
#include "Hint/PlainHintBoard.h"
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

namespace tilvaro::tool {
namespace {

using Json = nlohmann::ordered_json;

/// Building a hint includes wording it, so the texts are read before any is timed.
void loadEnglishTexts() {
    // The search path has to be set before the text manager is first created, and the pending
    // tasks have to finish before `HintString` is.
    engine::files::setSearchPaths({"res/en"});
    CSBFileDataMgr::getInstance();
    engine::tasks::finishAll();
    HintString::getInstance();
}

// Each candidate becomes a pair of buffer index and digit: digit 5 in the cell with index 0 gives
// `[0,5]`.
Json toJson(std::span<const Candidate> candidates) {
    Json list = Json::array();
    for (const auto [cell, digit] : candidates)
        list.push_back({cell.bufferIndex(), digit});
    return list;
}

/// Stops early at a hint that changes nothing, since the same would come again.
Json playToTheEnd(PlainHintBoard& board) {
    Json steps = Json::array();
    // `before` is renewed ahead of each hint, so the condition compares the board on either side
    // of the last one. A hint that changes nothing is still listed, as the last step, with both
    // lists empty.
    for (GridOf<CellState> before{}; board.cells() != before;) {
        before = board.cells();
        const auto start = std::chrono::steady_clock::now();
        const auto hint = HintFinder(board).getHint();
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        if (!hint)
            break;

        HintApplier(board).applyHint(*hint);
        // The changes come from comparing the cells before and after, not from the hint's own
        // description. Applying the hint is outside the measured time.
        const BoardChange change(before, board.cells());
        steps.push_back({{"kind", hint->getHintType()},
                         {"placed", toJson(change.placed)},
                         {"removed", toJson(change.removed)},
                         {"ms", time.count()}});
    }
    return steps;
}

std::optional<Grid> onlyAnswer(const Grid& puzzle) {
    const auto found =
        SudokuMgr::getSudokuAnswer(SudokuType::Standard, packValues<std::int32_t>(puzzle | std::views::join));
    // No result, no answer and several answers all end here, and `play` then reports the puzzle as
    // unsolved with no steps.
    if (!found || found->count != 1)
        return std::nullopt;
    Grid answer{};
    ByteReader digits(found->answer);
    // The answer is a plain run of 32-bit values, so it must be read in the same cell order in
    // which it was packed.
    for (const Cell cell : AllCells)
        at(answer, cell) = digits.get<std::int32_t>();
    return answer;
}

/// Hints hold for a puzzle with one answer only, so any other gets none.
Json play(const Grid& puzzle) {
    const std::optional<Grid> answer = onlyAnswer(puzzle);
    if (!answer)
        return {{"solved", false}, {"steps", Json::array()}};

    PlainHintBoard board(puzzle, *answer);
    // This has to come before the `return`: in its braces `isCompleted()` is evaluated first and
    // would otherwise see the board before play.
    const Json steps = playToTheEnd(board);
    return {{"solved", board.isCompleted()}, {"steps", steps}};
}

const Command hintsCommand("hints", "Play each puzzle on standard input to its end by applying hints",
                           [](CLI::App& command) {
                               command.callback([] {
                                   loadEnglishTexts();
                                   forEachPuzzle([](const Grid& puzzle) { std::cout << play(puzzle) << '\n'; });
                               });
                           });

} // namespace
} // namespace tilvaro::tool
