#pragma once

#include "Core/Storage/Bytes.h"
#include "Core/Storage/GameRecord.h"
#include "Engine/Scene/Node.h"

#include <optional>

namespace tilvaro {

class ISudokuGame;

/// What a game session needs of the page that hosts a game, in any look: loading, the state of the game, and how it
/// ends. The page is a node of its look's page stack. Callbacks are told the page, and may be empty.
class IGamePage {
public:
    /// Called when the player leaves the page.
    virtual void setExitCallback(engine::NodeCallback exit) = 0;
    virtual void setCallbackInterface(engine::NodeCallback completedBeforeAnimation, engine::NodeCallback completed,
                                      engine::NodeCallback gameOverBeforeAnimation, engine::NodeCallback gameOver) = 0;

    /// Shows the loading screen and starts building the game. `cancel` should pop the page: it is called when this
    /// load is given up, and when this or a later one fails.
    virtual bool loadGameLaszy(engine::NodeCallback ready, engine::NodeCallback cancel) = 0;
    /// `done` is called when the game is in view and the loading screen has gone.
    virtual bool loadLevel(int level, engine::NodeCallback done) = 0;
    /// The same for a puzzle that is at hand, as the blocks of a record.
    virtual bool loadLevelByInput(ByteView puzzle, ByteView answer, engine::NodeCallback done) = 0;
    /// False when the record is refused; the page is then of no use, and calls nothing back.
    virtual bool restoreGame(const GameRecord& record, engine::NodeCallback done) = 0;

    /// Hides the title, wherever the page shows it, as under a window whose heading lies over it; or shows it again.
    virtual void showTitle(bool show) = 0;

    /// The same puzzle from its start, taking touches again.
    virtual void restartCurrentLevel() = 0;
    /// Replaces the game with another of the same kind, at the level last set.
    virtual void newGame(engine::NodeCallback done) = 0;
    virtual void setLevel(int level) = 0;

    /// Whether a game is loaded and shown.
    virtual bool isReady() const = 0;
    /// Whether that game has been solved.
    virtual bool isCompleted() const = 0;
    /// Null before `loadGameLaszy`.
    virtual ISudokuGame* getSudokuGame() const = 0;

    // Of the current game.
    virtual int getSpentTime() const = 0;
    virtual int getUseHint() const = 0;
    virtual int getLevel() const = 0;
    virtual std::optional<GameRecord> getSudokuData(RecordTag tag) const = 0;

protected:
    ~IGamePage() = default;
};

} // namespace tilvaro
