#pragma once

#include "SudokuUI/Kits/LookKits.h"

namespace tilvaro {

/// The classic look's game: flat cells drawn in code, wide keys and a toolbar of three. Its hints reveal the selected
/// cell, so it has no hint panel.
class ClassicGameKit : public GameKit {
public:
    ISudokuLayer* createBoard(SudokuType type) override;
    ISudokuLayer* createTrainingBoard(SudokuType type, SudokuSkillType skill) override;
    ISudokuKeyboard* createKeyboard(SudokuType type) override;
    ICalculatorKeyboard* createCalculatorKeyboard(SudokuType type) override;
    IToolbarLayer* createToolbar(SudokuType type) override;
    IGameInfoLayer* createInfoBar(SudokuType type, SudokuGameMode mode) override;
    ISudokuGame* createGame() override;
    IXHintLayer* createHintPanel() override { return nullptr; }

    void askYesNo(const std::string& question, std::function<void(bool yes)> reply) override;
    void showTip(const std::string& text, engine::Node* parent, float heightRatio) override;
    void showDialog(const std::string& title, const std::string& content, engine::NodeCallback onOK,
                    engine::NodeCallback onCancel) override;
    /// Its games explain neither their technique nor their difficulty.
    void showMessage(const std::string& /*text*/) override {}
    void showDifficultyInfo(SudokuType /*type*/, SudokuGameMode /*mode*/, SudokuDifficulty /*difficulty*/) override {}

    bool explainsHints() const override { return false; }
    TutorialLayout tutorialLayout() const override;
};

} // namespace tilvaro
