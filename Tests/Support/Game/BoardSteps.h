#pragma once

#include "Generator/PuzzleData.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Engine/Harness.h"

#include <initializer_list>
#include <vector>

namespace tilvaro::test {

/// What a test does with one board on the screen, whichever look builds it: gives it a puzzle, finds its cells and
/// enters keys. The fixture says how a board is built.
class BoardSteps {
public:
    virtual ~BoardSteps() = default;

    /// A built, empty board in the middle of the screen. It replaces the last one and becomes `board`.
    virtual ISudokuLayer& makeBoard(SudokuType type) = 0;
    /// The same with a fresh puzzle of its type.
    ISudokuLayer& makeGame(SudokuType type, SudokuDifficulty difficulty = SudokuDifficulty::Easy);
    /// A standard board with the givens of `givens` and no others, whose answer is `patternDigit`.
    ISudokuLayer& makeStandard(std::initializer_list<Cell> givens = {});

    /// A valid grid: the bottom row is 1..9.
    static constexpr int patternDigit(Cell cell) { return (cell.x + BoxSize * cell.y + cell.y / BoxSize) % 9 + 1; }

    ISudokuItem& item(Cell cell) const { return *board->getSudokuItem(cell); }
    engine::Vec2 centerOf(Cell cell) const { return engine::test::Harness::centerOf(item(cell)); }
    /// The player's cells, in the order of the layout.
    std::vector<Cell> openCells() const;
    /// The highlighted cells of a 9x9 board, in the order of `AllCells`.
    Region litCells() const;
    /// Selects the cell and presses the keys.
    void enter(Cell cell, std::initializer_list<int> keys);
    /// With every highlight on, enters numbers, notes, a cell of all notes, an error and a hint, as a game under way
    /// shows them, and selects an open cell towards the middle. Answers the cells that were open.
    std::vector<Cell> playAWhile();

    ISudokuLayer* board = nullptr;
    PuzzleData puzzle;
    int completions = 0;

protected:
    /// The harness that runs the frames while a puzzle is made; it need not be built yet.
    explicit BoardSteps(engine::test::Harness& frames) : _frames(frames) {}

private:
    engine::test::Harness& _frames;
};

} // namespace tilvaro::test
