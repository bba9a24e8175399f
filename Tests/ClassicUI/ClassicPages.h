#pragma once

#include "ClassicUI/Shell/MainMenu.h"
#include "Core/Texts/StringMgr.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gtest/gtest.h>

namespace tilvaro {
class CommonButton;
class ISudokuLayer;
class ListViewEx;
class Sudoku17SelectLayer;
class SudokuHardestSelectLayer;
} // namespace tilvaro

namespace tilvaro::test {

/// The real program in the classic look, with what the tests of its pages of puzzles and settings share.
class ClassicPages : public testing::Test, public ClassicHarness {
protected:
    static const StringMgr& texts() { return *StringMgr::getInstance(); }

    void expectMainMenuOnTop() {
        EXPECT_EQ(root().getCurPage(), root().getMainMenu());
        EXPECT_EQ(root().getTopTitle(), "TILVARO");
        EXPECT_EQ(root().getPages().size(), 1U);
    }

    void tapButton(const CommonButton* button);
    /// A drop-down list's row, by its text.
    void choose(ListViewEx& list, std::string_view text);

    /// From the main menu, through the collections page.
    Sudoku17SelectLayer& open17Givens();
    SudokuHardestSelectLayer& openHardest();

    /// The digits that show on a board, given or not, in buffer order; 0 where none shows.
    std::vector<int> shownDigits(const ISudokuLayer& board);
    /// The answer of each cell of a board, in buffer order.
    static std::vector<int> answers(const ISudokuLayer& board);

    /// Plays the game on show to its end and waits for the result page.
    void solveToResult();

    /// Opens every page, side menu and question of the look in turn, from the main menu through a game to its result,
    /// and calls `visit` while each is at rest.
    void tourPages(const std::function<void(const std::string& page)>& visit);

    /// Stores the variant's sample as a game solved in that time, with every other cell the player's.
    static void storeSolved(SudokuType type, SudokuDifficulty difficulty, int seconds,
                            SudokuGameMode mode = SudokuGameMode::Practise);
};

} // namespace tilvaro::test
