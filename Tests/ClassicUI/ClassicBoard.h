#pragma once

#include "Generator/PuzzleData.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Tests/ClassicUI/ClassicLook.h"

namespace tilvaro {
class ISudokuGame;
}

namespace tilvaro::test {

/// The classic look's kit in place of whatever the program installs for it, for as long as it lives.
class ClassicKit {
public:
    ClassicKit();

private:
    kits::Replacement _replacement;
};

/// Classic boards alone on the screen, in the middle of it, and the classic game screen without a page around it.
class ClassicBoardTest : public ClassicLook, public ClassicKit {
public:
    explicit ClassicBoardTest(ThemeMode mode = ThemeMode::Dark) : ClassicLook(mode) {}

    /// A board whose build has been started; it replaces the last one and becomes `board`.
    ISudokuLayer& startBoard(SudokuType type);
    /// A built, empty board.
    ISudokuLayer& makeBoard(SudokuType type);
    /// A built board with a fresh puzzle of its type.
    ISudokuLayer& makeGame(SudokuType type, SudokuDifficulty difficulty = SudokuDifficulty::Easy);
    /// A standard board with the givens of `givens` and no others, whose answer is `patternDigit`.
    ISudokuLayer& makeStandard(std::initializer_list<Cell> givens = {});
    static constexpr int patternDigit(Cell cell) { return (cell.x + 3 * cell.y + cell.y / 3) % 9 + 1; }

    ISudokuItem& item(Cell cell) const { return *board->getSudokuItem(cell); }
    engine::Vec2 centerOf(Cell cell) const { return Harness::centerOf(item(cell)); }
    std::vector<Cell> openCells() const;
    /// Selects the cell and presses the keys.
    void enter(Cell cell, std::initializer_list<int> keys);

    /// A game screen of the type, filling the screen as a game page would, loaded with a fresh puzzle and playing.
    ISudokuGame& playGame(SudokuType type, SudokuDifficulty difficulty = SudokuDifficulty::Easy);
    /// The same with that puzzle.
    ISudokuGame& playPuzzle(std::string_view givens);
    void tapKey(int code);

    ISudokuLayer* board = nullptr;
    ISudokuGame* game = nullptr;
    PuzzleData puzzle;
    int completions = 0;

private:
    ISudokuGame& startGame(SudokuType type, SudokuDifficulty difficulty);
};

/// Every variant that the classic look offers, named by its id.
std::vector<SudokuType> classicVariants();
std::string nameOfVariant(const testing::TestParamInfo<SudokuType>& info);

} // namespace tilvaro::test
