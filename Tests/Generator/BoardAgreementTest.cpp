/*
 * Plays the answers of generated puzzles and of tutorial samples on a board and expects the rules
 * to accept them, which ties the generators to the rules that judge the player. A puzzle goes
 * through BoardData into VariantRules, which then checks a full set of cells. Both sources draw on
 * the same StoredPuzzles.
 */
#include "Core/ConfigStringMgr.h"
#include "Generator/Entries/Dispatch.h"
#include "Generator/Entries/Samples.h"
#include "Generator/Entries/StoredPuzzles.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Rules/VariantRules.h"
#include "Tests/Support/Core/Installation.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

/// Enters the answer into every cell as the player, so that each rule gets its say.
void expectBoardAccepts(SudokuType type, const PuzzleData& made) {
    const std::optional<BoardData> data = BoardData::parse(type, made.puzzle, made.answer, made.extra);
    // A failed parse ends this helper but not the calling test, so the remaining types are still
    // tried.
    ASSERT_TRUE(data);
    const VariantRules rules(*data);
    std::vector<CellState> cells;
    for (const Cell cell : rules.layout().cells())
        cells.push_back(CellState::number(data->answerAt(cell)));
    EXPECT_FALSE(rules.check(cells, Cell{0, 0}).any);
    EXPECT_TRUE(rules.isComplete(cells));
}

TEST(BoardAgreement, EveryPuzzleAndSampleLoadsAndItsAnswerBreaksNoRule) {
    const test::Installation installation;
    const StoredPuzzles stored(*SudokuCollectionDataMgr::getInstance());
    std::vector<SudokuType> types = ConfigStringMgr::getFullGameList();
    types.insert(types.end(), {SudokuType::Inequality, SudokuType::Multi3, SudokuType::Multi4, SudokuType::Multi5});
    for (const SudokuType type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        expectBoardAccepts(type, generatePuzzle({type, SudokuDifficulty::Medium}, stored, {}));
        expectBoardAccepts(type, generateTutorialSudokuData(type, stored, {}));
    }
}

} // namespace
} // namespace tilvaro
