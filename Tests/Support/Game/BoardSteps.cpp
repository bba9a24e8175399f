/*
 * Puts puzzles on a board and plays them by key. makeGame and makeStandard fill `puzzle` and build
 * the board through makeBoard, which the fixture supplies and which sets `board`. The other
 * methods work on that board, so one of these three must come first.
 */
#include "Tests/Support/Game/BoardSteps.h"

#include "Generator/SudokuMgr.h"
#include "SudokuUI/KeyCode.h"

#include <gtest/gtest.h>

#include <ranges>

namespace tilvaro::test {

ISudokuLayer& BoardSteps::makeGame(SudokuType type, SudokuDifficulty difficulty) {
    // Emptied first, since the wait below takes a puzzle that is not empty as the sign that the
    // new one has come.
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

Region BoardSteps::litCells() const {
    Region cells;
    for (const Cell cell : AllCells)
        if (item(cell).isItemHighLight())
            cells.push_back(cell);
    return cells;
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

std::vector<Cell> BoardSteps::playAWhile() {
    board->highlightArea(true);
    board->highlightSameNumbers(true);
    board->highlightNotes(true);
    const std::vector<Cell> open = openCells();
    // Of each six cells the first gets its number and the third two notes: the digit after its
    // answer, with 1 following 9, and the answer. Cells 1 and 3 stay free for the entries below,
    // which need at least five open cells.
    for (std::size_t i = 0; i + 2 < open.size(); i += 6) {
        enter(open[i], {KeyCode::Number + board->getAnswer(open[i])});
        enter(open[i + 2],
              {KeyCode::Note + board->getAnswer(open[i + 2]) % 9 + 1, KeyCode::Note + board->getAnswer(open[i + 2])});
    }
    enter(open[1], {1, 2, 3, 4, 5, 6, 7, 8, 9});
    enter(open[3], {board->getAnswer(open[4])});
    board->selectItem(open.back());
    board->hint();
    // With 50 open cells this is 50 / 12 * 6 = 24, a cell that the loop has given its number.
    board->selectItem(open[open.size() / 12 * 6]);
    return open;
}

} // namespace tilvaro::test
