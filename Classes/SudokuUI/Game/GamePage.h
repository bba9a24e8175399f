#pragma once

#include "Core/Settings/SettingMgr.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

/// What the game pages of the looks share, over each look's page base: the game asked for, the controller that plays
/// it, and how the end of its game reaches the page's callbacks. A look's page builds and shows the controller.
template <class Page>
class GamePage : public Page, public IGamePage {
public:
    void setCallbackInterface(engine::NodeCallback completedBeforeAnimation, engine::NodeCallback completed,
                              engine::NodeCallback gameOverBeforeAnimation, engine::NodeCallback gameOver) override {
        _completedBeforeAnimationCallback = std::move(completedBeforeAnimation);
        _completedCallback = std::move(completed);
        _gameOverBeforeAnimationCallback = std::move(gameOverBeforeAnimation);
        _gameOverCallback = std::move(gameOver);
    }

    void setLevel(int level) override { _level = level; }
    bool isReady() const override { return _ready; }
    bool isCompleted() const override { return _completed; }
    ISudokuGame* getSudokuGame() const override { return _game; }

    int getSpentTime() const override { return _game ? static_cast<int>(_game->getSpentTime()) : 0; }
    int getUseHint() const override { return _game ? _game->getUseHint() : 0; }
    int getLevel() const override { return _game ? _game->getLevel() : _level; }
    std::optional<GameRecord> getSudokuData(RecordTag tag) const override {
        return _game ? _game->getSudokuData(tag) : std::nullopt;
    }

    SudokuType getSudokuType() const { return _type; }
    SudokuDifficulty getSudokuDifficulty() const { return _difficulty; }
    SudokuGameMode getSudokuGameMode() const { return _mode; }

protected:
    void setGame(SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level) {
        _type = type;
        _difficulty = difficulty;
        _mode = mode;
        _level = level;
    }

    /// Passes the end of a controller's game on to the page's callbacks. A solved game takes no more touches.
    void followEndOf(ISudokuGame& game) {
        game.setCompletedCallback(
            [this](engine::Node*) {
                _completed = true;
                this->enableControl(false);
                notify(_completedBeforeAnimationCallback, this);
            },
            [this](engine::Node*) { notify(_completedCallback, this); },
            [this](engine::Node*) { notify(_gameOverBeforeAnimationCallback, this); },
            [this](engine::Node*) { notify(_gameOverCallback, this); });
    }

    /// Gives the controller on show the display settings, those of the automatic removal of notes only where the look
    /// offers a switch for it.
    void applyDisplaySettings(bool withAutoRemoval) const {
        if (!_game)
            return;
        const SettingMgr& settings = *SettingMgr::getInstance();
        _game->highlightArea(settings.isHighlightArea());
        _game->highlightNotes(settings.isHighlightNotes());
        _game->highlightSameNumbers(settings.isHighlightSameNumbers());
        _game->showNumberCount(settings.isShowNumberCount());
        if (withAutoRemoval)
            _game->autoRemoveCandidates(settings.isAutoRemoveCandidates());
    }

    SudokuType _type = SudokuType::Standard;
    SudokuDifficulty _difficulty = SudokuDifficulty::Easy;
    SudokuGameMode _mode = SudokuGameMode::Practise;
    int _level = 0;

    ISudokuGame* _game = nullptr;
    bool _ready = false;
    bool _completed = false;

private:
    engine::NodeCallback _completedBeforeAnimationCallback;
    engine::NodeCallback _completedCallback;
    engine::NodeCallback _gameOverBeforeAnimationCallback;
    engine::NodeCallback _gameOverCallback;
};

} // namespace tilvaro
