#pragma once

#include "SudokuUI/Kits/LookKits.h"
#include "Tests/ClassicUI/ClassicLook.h"
#include "Tests/Support/Game/BoardSteps.h"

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
class ClassicBoardTest : public ClassicLook, public ClassicKit, public BoardSteps {
public:
    explicit ClassicBoardTest(ThemeMode mode = ThemeMode::Dark)
        : ClassicLook(mode), BoardSteps(static_cast<Harness&>(*this)) {}

    /// A board whose build has been started; it replaces the last one and becomes `board`.
    ISudokuLayer& startBoard(SudokuType type);
    ISudokuLayer& makeBoard(SudokuType type) override;
    using BoardSteps::centerOf;

    /// A game screen of the type, filling the screen as a game page would, loaded with a fresh puzzle and playing.
    ISudokuGame& playGame(SudokuType type, SudokuDifficulty difficulty = SudokuDifficulty::Easy);
    /// The same with that puzzle.
    ISudokuGame& playPuzzle(std::string_view givens);
    void tapKey(int code);

    ISudokuGame* game = nullptr;

private:
    ISudokuGame& startGame(SudokuType type, SudokuDifficulty difficulty);
};

/// Every variant that the classic look offers, named by its id.
std::vector<SudokuType> classicVariants();
std::string nameOfVariant(const testing::TestParamInfo<SudokuType>& info);

} // namespace tilvaro::test
