#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Names.h"
#include "Core/Storage/Bytes.h"
#include "Engine/Scene/Node.h"

namespace tilvaro {

class GameRecord;
class IGamePage;
class ILayer;
enum class RecordTag;

/// What a game is, apart from its puzzle.
struct GameKind {
    SudokuType type = SudokuType::Standard;
    SudokuDifficulty difficulty = SudokuDifficulty::Easy;
    int level = 0; ///< Of a collection; in training, the technique.
    SudokuGameMode mode = SudokuGameMode::Practise;

    /// Whether the game is kept in its variant's slot when the player leaves it.
    bool hasSlot() const { return mode == SudokuGameMode::Collection || mode == SudokuGameMode::Practise; }
    /// Whether the next launch continues it.
    bool isContinuedAtLaunch() const { return hasSlot() || mode == SudokuGameMode::Generated; }
};

/// The root's side of a game, in any look: it opens the look's game page on the root's page stack, keeps the game
/// from being lost, and records how it ended, in the variant's slot, the history and the collections.
class GameSession {
public:
    /// Result windows become children of `root`, which must outlive the session. The look's page kit makes the pages
    /// and windows.
    explicit GameSession(engine::Node& root) : _root(root) {}

    // Starting and saving: GameSession.cpp

    void startSudoku(const GameKind& game);
    void startSudokuByInput(const Grid& puzzle, const Grid& answer);
    void startSudokuByGenerator(const Grid& puzzle, const Grid& answer);
    /// Continues a game from a variant's slot.
    void restoreSudoku(const GameRecord& record);

    /// Stores the game in progress for the next launch; false when there is none, or storing failed.
    bool saveGame() const;
    /// Reads that game in the background and continues it, if it is sound.
    void restoreGame();

    bool isGamePage(const ILayer* page) const;
    /// The root has popped the game page.
    void forgetGamePage() { _page = nullptr; }

private:
    /// Makes the page of the current game, which the caller then loads and pushes. False when there is none.
    bool createGameLayer(const GameKind& game);
    void startGiven(const GameKind& game, const Grid& puzzle, const Grid& answer);
    void resume(const GameRecord& record, bool playStartSound);
    /// Wraps a callback so that it does nothing once the present game page has been popped.
    engine::NodeCallback whileCurrent(std::function<void()> callback);

    void onPlayBegan() const;
    void onSolved() const;
    void onLeft();
    void leave();
    void storeInSlot(RecordTag tag) const;

    // The end of a game: GameSessionResults.cpp

    void onSudokuCompleted();
    void onSudokuCompletedFromTrainLayer();
    void recordResult() const;
    engine::NodeCallback windowCallback(void (GameSession::*handler)(engine::Node&));
    void onResultBack(engine::Node& window);
    void onResultNewGame(engine::Node& window);
    void onResultRestart(engine::Node& window);

    engine::Node& _root;
    IGamePage* _page = nullptr;
    GameKind _game;
    Bytes _resumedRecord; ///< The saved game that the page is restoring, until the page can give it itself.
};

} // namespace tilvaro
