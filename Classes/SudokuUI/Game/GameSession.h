#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Names.h"
#include "Core/Storage/Bytes.h"
#include "Engine/Scene/Node.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tilvaro {

class GameRecord;
class IGamePage;
struct GameResult;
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

/// How a look's root hosts the games of its `GameSession`: where their pages go, and what it shows and keeps beside
/// them. The session decides what is stored, recorded and continued; the host only moves pages and shows things.
class GameHost {
public:
    /// The look's page for a game, where the root keeps its pages but not yet shown; null if there is none.
    virtual IGamePage* createGamePage(const GameKind& game) = 0;
    /// Slides the page in over the page on top.
    virtual void showGamePage(IGamePage& page) = 0;
    /// Puts the page of the game of the last launch on top. By default it comes as any other.
    virtual void showContinuedGamePage(IGamePage& page) { showGamePage(page); }
    /// Takes the page off the stack, with whatever lies over it; or drops it, if it was never shown.
    virtual void leaveGamePage(IGamePage& page) = 0;
    /// Shows a solved game's result. Its buttons do what they do to the game; taking the window away is the host's.
    virtual void openResult(const GameResult& result) = 0;
    /// Ends a training game with what the player may do next, or does `back` at once.
    virtual void openTrainingCompleted(const std::string& technique, std::function<void()> back,
                                       std::function<void()> next) = 0;
    virtual void showBanner(bool show) = 0;

    // The course of a game, for what the look shows or keeps beside it. None does anything unless a look overrides it.

    /// The game on the page can be played, whether it is new or continued.
    virtual void onGamePlayable(IGamePage& /*page*/) {}
    /// The player has stopped playing: the game was solved, its time ran out, or it was left or given up.
    virtual void onGameStopped() {}
    /// A game by difficulty was solved and has gone into the history.
    virtual void onGameRecorded(const GameKind& /*game*/) {}
    /// A challenge was solved or ran out of time. What the host keeps of it goes into the save that follows.
    virtual void recordChallenge(bool /*solved*/, std::int64_t /*seconds*/) {}
    /// The end of a challenge, solved or out of time, has been seen. The host may leave the game, which stays on the
    /// screen otherwise.
    virtual void onChallengeOver(bool /*solved*/) {}
    /// At launch there was no game to continue.
    virtual void onNothingToContinue() {}

protected:
    ~GameHost() = default;
};

/// Where the looks' sessions differ.
struct SessionRules {
    /// Each variant keeps its last game, left or solved, in its slot, from which it can be continued.
    bool keepsSlots = true;
    /// The game in progress is stored compressed, as the slots are; else as a plain record.
    bool compressesRunningGame = true;
    /// The game of the last launch is read on the worker, and shows once it has been read.
    bool readsLastGameInBackground = true;
    /// After a solve, a new game comes on a page of its own, which takes the solved one's place once it can be
    /// played; else the page of the solved game loads the next.
    bool newGameOnNewPage = false;
    /// Which games are kept for the next launch, and taken up by it. It is given what was read from the disk.
    std::function<bool(const GameKind&)> continues = &GameKind::isContinuedAtLaunch;
};

/// The root's side of a game, in any look: it opens the look's game page through the root, keeps the game from being
/// lost, and records how it ended, in the variant's slot, the history, the collections and whatever the host keeps.
class GameSession {
public:
    /// `root` guards what arrives later; it and `host` must outlive the session.
    GameSession(engine::Node& root, GameHost& host, SessionRules rules = {})
        : _root(root), _host(host), _rules(std::move(rules)) {}

    // Starting and saving: GameSession.cpp

    void startSudoku(const GameKind& game);
    /// A puzzle that is at hand, as the blocks of a record.
    void startSudokuByInput(const GameKind& game, ByteView puzzle, ByteView answer);
    /// A standard puzzle typed in by the player.
    void startSudokuByInput(const Grid& puzzle, const Grid& answer);
    void startSudokuByGenerator(const Grid& puzzle, const Grid& answer);
    /// Continues a game from a variant's slot, where the look keeps them.
    void restoreSudoku(const GameRecord& record);

    /// Stores the game in progress for the next launch; false when there is none, or storing failed.
    bool saveGame() const;
    /// Reads that game and continues it, if it is sound; else tells the host that there is nothing to continue.
    void restoreGame();

    /// The page of the game in play; null when there is none.
    IGamePage* getGamePage() const { return _page; }
    /// The host has taken a page away by itself.
    void forgetGamePage(const IGamePage* page);
    /// Leaves the game in play as its page's exit does.
    void leaveGame();

private:
    /// The page of a game, loaded and pushed by the caller; null when there is none. One that `replaces` the game
    /// in play takes its place only once it can be played.
    IGamePage* createGameLayer(const GameKind& game, bool replaces = false);
    void start(const GameKind& game, bool replaces);
    void startGiven(const GameKind& game, ByteView puzzle, ByteView answer);
    void resume(const GameRecord& record, bool atLaunch);
    bool isKnown(const IGamePage* page) const { return page && (page == _page || page == _next); }
    /// Wraps a callback of a page so that it does nothing once the page has gone.
    engine::NodeCallback whileKnown(IGamePage* page, std::function<void(IGamePage&)> callback);

    void onPlayable(IGamePage& page);
    void stopPlaying() const;
    void onSolved(IGamePage& page);
    void onTimeUp(IGamePage& page);
    void onLeft(IGamePage& page);
    void leave(IGamePage& page);
    void storeInSlot(IGamePage& page, RecordTag tag) const;

    // The end of a game: GameSessionResults.cpp

    void onSudokuCompleted(IGamePage& page);
    void recordResult(IGamePage& page) const;
    /// Wraps what a button of the result does, which does nothing once its game has gone.
    engine::NodeCallback resultAction(IGamePage& page, void (GameSession::*action)(IGamePage&));
    void onResultBack(IGamePage& page);
    void onResultNewGame(IGamePage& page);
    void onResultRestart(IGamePage& page);

    engine::Node& _root;
    GameHost& _host;
    SessionRules _rules;
    IGamePage* _page = nullptr;
    GameKind _game;
    IGamePage* _next = nullptr; ///< Loading to take the place of the solved game on `_page`.
    GameKind _nextGame;
    Bytes _resumedRecord; ///< The saved game that the page is restoring, until the page can give it itself.
};

} // namespace tilvaro
