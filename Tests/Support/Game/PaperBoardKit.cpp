/*
 * Provides boards in the paper style on pages of the modern family, for builds where the paper
 * look has no kits of its own. The game kit swaps the boards and the keyboard, the page kit swaps
 * the game page, and what they don't override stays modern.
 */
#include "Tests/Support/Game/PaperBoardKit.h"

#include "ModernUI/ModernKits.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "PaperUI/SudokuUI/PaperGameScreen.h"
#include "SudokuUI/Game/GameSession.h"

namespace tilvaro::test {

namespace {

class PaperBoardGameKit : public ModernGameKit {
public:
    ISudokuLayer* createBoard(SudokuType type) override { return createPaperBoard(type); }
    ISudokuLayer* createTrainingBoard(SudokuType type, SudokuSkillType skill) override {
        return createPaperTrainingBoard(type, skill);
    }
    ISudokuKeyboard* createKeyboard(SudokuType type) override { return createPaperKeyboard(type); }
};

class PaperBoardPageKit : public ModernPageKit {
public:
    IGamePage* createGamePage(engine::Size size, const GameKind& game) override {
        // The modern game page is reused with the paper theme for its pad.
        return GameLayerModern::createGameLayer(size, game.type, game.difficulty, game.level, game.mode,
                                                SudokuPadTheme::Paper);
    }
};

} // namespace

PaperBoards::PaperBoards() {
    // If the look is built in, its own kits stay in use and _replacement remains empty.
    if (!kits::isBuilt(Look::Paper))
        _replacement.emplace(Look::Paper, std::make_shared<PaperBoardGameKit>(), std::make_shared<PaperBoardPageKit>());
}

std::vector<Look> boardLooks() {
    return {Look::Modern, Look::Paper};
}

} // namespace tilvaro::test
