#include "Tests/Support/Game/BoardSteps.h"

#include "Generator/SudokuMgr.h"

#include <gtest/gtest.h>

#include <ranges>

namespace tilvaro::test {

ISudokuLayer& BoardSteps::makeGame(SudokuType type, SudokuDifficulty difficulty) {
    puzzle = {};
    const GenerationTicket ticket =
        SudokuMgr::getInstance()->generateSudoku({type, difficulty}, [this](const PuzzleData& made) { puzzle = made; });
    EXPECT_TRUE(_frames.runUntil([this] { return !puzzle.empty(); }));
    EXPECT_TRUE(makeBoard(type).setSudokuData(puzzle.puzzle, puzzle.answer, puzzle.extra));
    return *board;
}

ISudokuLayer& BoardSteps::makeStandard(std::initializer_list<Cell> givens) {
    std::vector<int> clues(CellCount);
    for (const Cell cell : givens)
        clues[cell.bufferIndex()] = patternDigit(cell);
    puzzle = {
        packValues<std::int32_t>(clues), packValues<std::int32_t>(AllCells | std::views::transform(patternDigit)), {}};
    EXPECT_TRUE(makeBoard(SudokuType::Standard).setSudokuData(puzzle.puzzle, puzzle.answer));
    return *board;
}

std::vector<Cell> BoardSteps::openCells() const {
    std::vector<Cell> cells = board->layout().cells();
    std::erase_if(cells, [this](Cell cell) { return item(cell).getSudokuItemType() != SudokuItemType::Player; });
    return cells;
}

void BoardSteps::enter(Cell cell, std::initializer_list<int> keys) {
    board->selectItem(cell);
    for (const int key : keys)
        board->inputKey(key);
}

} // namespace tilvaro::test
