#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Layer.h"

namespace tilvaro {

/// The strip above the board, in any look: the game's name and mode, its clock, and a few buttons.
/// A look's bar ignores what it has no place for.
class IGameInfoLayer : public engine::Layer {
public:
    /// The look's bar for a game of that type and mode; null for a look that is not built.
    static IGameInfoLayer* createGameInfoLayer(Look look, SudokuType type, SudokuGameMode mode);

    SudokuType getSudokuType() const { return _sudokuType; }
    virtual void setSudokuType(SudokuType type) { _sudokuType = type; }

    /// A negative time stands for none.
    virtual void setTime(int seconds) = 0;
    virtual void setGameName(const std::string& name) = 0;
    /// The difficulty, the level or the kind of game.
    virtual void setGameMode(const std::string& text) = 0;
    /// The technique of a training game.
    virtual void setInfo(const std::string& /*text*/) {}
    virtual void setLeftText(const std::string& /*text*/) {}
    virtual void setCenterText(const std::string& /*text*/) {}

    virtual void showShareButton(bool /*show*/) {}
    virtual void showDrawBoardButton(bool /*show*/) {}
    virtual void showTimeTitle(bool /*show*/) {}
    virtual void showLeftText(bool /*show*/) {}
    virtual void showMiddleText(bool /*show*/) {}

    // Each is called with the bar when its button or text is tapped.
    engine::NodeCallback _restartCallback;
    engine::NodeCallback _skillInfoCallback;
    engine::NodeCallback _difficultyCallback;
    engine::NodeCallback _drawingboardCallback;
    engine::NodeCallback _shareCallback;

private:
    SudokuType _sudokuType = SudokuType::Standard;
};

} // namespace tilvaro
