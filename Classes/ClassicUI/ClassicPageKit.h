#pragma once

#include "SudokuUI/Kits/LookKits.h"

namespace tilvaro {

/// The classic look's windows around a game. Its root, as the host of its game session, makes the game page for its
/// own stack itself, so there is none here, nor the bars and layers of the modern game page.
class ClassicPageKit : public PageKit {
public:
    IGamePage* createGamePage(engine::Size /*size*/, const GameKind& /*game*/) override { return nullptr; }
    IXResultLayer* createResult() override { return nullptr; }
    /// The classic result page, over `parent`.
    void openResult(engine::Node& parent, const GameResult& result) override;
    IXPopSettingLayer* createPopSettings() override { return nullptr; }
    IXTopbar* createTopbar() override { return nullptr; }
    IBackgroundLayer* createBackground() override { return nullptr; }
    IXForegroundLayer* createForeground() override { return nullptr; }
    /// The classic loading page.
    engine::Node* createLoadingScreen(engine::Size size) override;
    /// The classic share card, with a picture of the board.
    void openShare(ISudokuLayer& board, const SharedPuzzle& puzzle) override;
    /// Its game page has no scratch paper, and shows its tutorial itself.
    void openScratchPaper(engine::Node& /*screen*/, ISudokuLayer& /*board*/, const SharedPuzzle& /*puzzle*/) override {}
    void openTutorial(engine::Node& /*gamePage*/, SudokuType /*type*/) override {}
    engine::Node* createTrainingCompleted(const std::string& /*technique*/, const engine::NodeCallback& /*back*/,
                                          const engine::NodeCallback& /*next*/) override {
        return nullptr;
    }
};

} // namespace tilvaro
