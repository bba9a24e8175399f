/*
 * Declares the modern look's versions of two abstract factories: GameKit for what is needed during
 * play, and PageKit for the windows around it. Callers hold the base types and get interfaces
 * back, so they need not know the modern classes. Neither class adds data of its own; what a
 * method returns depends on its arguments and on global state such as the stage.
 */
#pragma once

#include "SudokuUI/Kits/LookKits.h"

namespace tilvaro {

/// The modern look's game: tiles on a wooden tray, amber keys and brown tool buttons.
class ModernGameKit : public GameKit {
public:
    ISudokuLayer* createBoard(SudokuType type) override;
    // Null when the skill board cannot be made for `type`.
    ISudokuLayer* createTrainingBoard(SudokuType type, SudokuSkillType skill) override;
    ISudokuKeyboard* createKeyboard(SudokuType type) override;
    // Null for LED and for a type without a key maximum, so the result has to be checked.
    ICalculatorKeyboard* createCalculatorKeyboard(SudokuType type) override;
    IToolbarLayer* createToolbar(SudokuType type) override;
    IGameInfoLayer* createInfoBar(SudokuType type, SudokuGameMode mode) override;
    ISudokuGame* createGame() override;
    IXHintLayer* createHintPanel() override;

    // Calls `reply` with true for the OK button and false for the cancel button, then removes the
    // dialog.
    void askYesNo(const std::string& question, std::function<void(bool yes)> reply) override;
    void showTip(const std::string& text, engine::Node* parent, float heightRatio) override;
    void showDialog(const std::string& title, const std::string& content, engine::NodeCallback onOK,
                    engine::NodeCallback onCancel) override;
    void showMessage(const std::string& text) override;
    void showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty) override;

    // Holds for each type and mode alike.
    bool explainsHints() const override { return true; }
    TutorialLayout tutorialLayout() const override;
};

/// The modern keypad for a type; null for a type that cannot be played.
ISudokuKeyboard* createModernKeyboard(SudokuType type);

/// The modern look's windows around a game.
class ModernPageKit : public PageKit {
public:
    IGamePage* createGamePage(engine::Size size, const GameKind& game) override;
    IXResultLayer* createResult() override;
    // Takes its window from createResult(), so overriding that changes this one too.
    void openResult(engine::Node& parent, const GameResult& result) override;
    IXPopSettingLayer* createPopSettings() override;
    IXTopbar* createTopbar() override;
    IBackgroundLayer* createBackground() override;
    IXForegroundLayer* createForeground() override;
    engine::Node* createLoadingScreen(engine::Size size) override;
    void openShare(ISudokuLayer& board, const SharedPuzzle& puzzle) override;
    void openScratchPaper(engine::Node& screen, ISudokuLayer& board, const SharedPuzzle& puzzle) override;
    /// On the page stack.
    void openTutorial(engine::Node& gamePage, SudokuType type) override;
    engine::Node* createTrainingCompleted(const std::string& technique, const engine::NodeCallback& back,
                                          const engine::NodeCallback& next) override;
};

} // namespace tilvaro
