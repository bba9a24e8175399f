#pragma once

#include "Core/Storage/GameRecord.h"
#include "Core/SudokuSkillType.h"
#include "Engine/Rendering/Image.h"
#include "Generator/GenerationTicket.h"
#include "SudokuUI/BoardScreen.h"
#include "SudokuUI/Controls/HintBudget.h"

#include <array>
#include <limits>
#include <memory>

namespace engine {
class Sprite;
}

namespace tilvaro {

class GameKit;
class PageKit;
class IHint;
class IKeyItem;
class ISudokuItem;
class ISudokuKeyboard;
class IToolbarLayer;
class LiveHintBoard;

/// The controller of one game, in any look. It builds the keypad, the toolbar, the info bar and the board, passes
/// events between them, and keeps the clock. A look derives from it only to lay them out differently.
///
/// A page adds it, calls `createLayerLaszy` and then one of `loadLevel`, `loadLevelByInput` and `restoreGame`. When
/// that has called back, the page sets the switches and calls `resumeGame`. Callbacks are told the controller.
class ISudokuGame : public BoardScreen {
public:
    ISudokuGame();

    // Building and layout: ISudokuGame.cpp

    /// Builds one part a frame, each of that look, and then calls `created`. In training, `level` is the
    /// `SudokuSkillType`.
    void createLayerLaszy(SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level, Look look,
                          engine::NodeCallback created);

    SudokuType getSudokuType() const { return _sudokuType; }
    SudokuDifficulty getSudokuDifficulty() const { return _sudokuDifficulty; }
    SudokuGameMode getSudokuGameMode() const { return _sudokuGameMode; }
    int getLevel() const { return _level; }
    /// The technique of a training game.
    SudokuSkillType getSkill() const { return static_cast<SudokuSkillType>(_level); }

    // Each is null until it has been built.
    ISudokuKeyboard* getKeyboard() const { return _keyboard; }
    IToolbarLayer* getToolbar() const { return _toolbar; }

    // Loading and saving: ISudokuGameRecords.cpp

    /// Asks the puzzle manager for a puzzle, and calls `loaded` once it is on the board.
    void loadLevel(int level, engine::NodeCallback loaded);
    /// The same for a puzzle that is at hand, as the blocks of a record.
    void loadLevelByInput(ByteView puzzle, ByteView answer, engine::NodeCallback loaded);
    /// False, and nothing changes, unless the record is a sound saved game of the type being built.
    bool restoreGame(const GameRecord& record, engine::NodeCallback restored);
    /// Called in place of the callbacks above when there is no puzzle to be had, or the look cannot show it.
    void setLoadFailedCallback(engine::NodeCallback failed) { _loadFailedCallback = std::move(failed); }
    /// For the page to call when the loaded game has come into view.
    virtual void onLoadSudokuCompleted() {}

    /// The game as a save or as a result; without a tag, only its puzzle. Nothing before the game is loaded.
    std::optional<GameRecord> getSudokuData(RecordTag tag) const;
    /// Always false: the pages store what `getSudokuData` gives them.
    bool saveGame() { return false; }

    // Input and switches: ISudokuGameInput.cpp

    /// Passes a `KeyCode` to the board; false when it is refused. `key` may be null.
    bool onKeyboardClick(IKeyItem* key, int code);
    void onErase();
    void onUndo();
    void onKeyboardChanged();
    /// Null stands for no selection.
    void onItemClick(const ISudokuItem* item);

    void highlightArea(bool on);
    void highlightSameNumbers(bool on);
    void highlightNotes(bool on);
    void autoRemoveCandidates(bool on);
    void showNumberCount(bool on);
    /// Brings the counts on the keys up to date.
    void showNumberCount();
    /// Gives the empty cells their candidates as notes.
    void showNote(bool show);
    void showGameStartTips();

    // The clock and the end of the game: ISudokuGameClock.cpp

    /// Starts the clock and lets the player play. A game that has ended must be restarted first.
    void resumeGame();
    void pauseGame();
    void enableTiming(bool enable);
    /// Starts the same puzzle anew, with a full stock of hints. The hints used so far still count.
    void restartGame();
    /// Asks the player first.
    void confirmRestart();

    std::int64_t getSpentTime() const { return _spentTime; }
    int getSudokuChallengeTime() const { return _challengeTime; }
    /// The time limit of a challenge, whose clock counts down.
    void setSudokuChallengeTime(int seconds);

    /// The first of each pair is called at once, the second when the player has had a moment to see what happened.
    void setCompletedCallback(engine::NodeCallback completedBeforeAnimation, engine::NodeCallback completed,
                              engine::NodeCallback gameOverBeforeAnimation, engine::NodeCallback gameOver);

    // Pictures of the solved board, empty until the completed callback.
    const engine::Image& getSudokuImageWithAnswer() const { return _sudokuImageWithAnswer; }
    const engine::Image& getSudokuImageWithoutAnswer() const { return _sudokuImageWithoutAnswer; }
    /// The board as it is now; null without one.
    engine::Sprite* getSudokuSnapshot() const;
    bool captureSudokuLayerToFile(const std::filesystem::path& path) const;

    // Hints: ISudokuGameHints.cpp

    /// Spends a hint: explains the next step where the game can, else reveals the selected cell.
    void onHint();
    /// Opens the hint panel on the next step; false when there is none.
    bool hintByLogic();
    /// What `HintFinder` finds on the board, which must be a plain 9x9 one. Null when there is nothing.
    std::unique_ptr<IHint> getHint() const;
    std::unique_ptr<IHint> hintTrain(SudokuSkillType skill) const;
    /// Writes a hint onto the board, as one step to undo.
    void applyHint(const IHint& hint);
    int getUseHint() const { return _useHint; }
    /// The hints in stock, which the toolbar shows. A restart fills it again; a save keeps it.
    HintBudget& getHintBudget() { return _hints; }
    const HintBudget& getHintBudget() const { return _hints; }

protected:
    ~ISudokuGame() override;
    /// Overrides must call this one.
    void onExit() override;

    /// Lays the four parts out in the parent's area.
    virtual void onCreateSudokuLayerCompleted();
    /// Of the four parts together.
    float getPartsHeight() const;
    /// Stacks keypad, toolbar, board and info bar from the bottom up, above room for a banner on a tall screen. Each
    /// gets that share of the free height below it.
    void stackPartsUpwards(const std::array<float, 4>& gapsBelow);

    /// The look that the game is shown in.
    Look look() const { return _look; }
    /// Its kits; null if that look is not built.
    GameKit* kit() const;
    PageKit* pageKit() const;

    virtual void onSudokuCompleted();
    virtual void onSudokuCompletedBeforeAnimation();
    virtual void onSudokuCompletedAfterAnimation();
    virtual void onGameOverBeforeAnimation();
    virtual void onGameOver();

    ISudokuKeyboard* _keyboard = nullptr;
    IToolbarLayer* _toolbar = nullptr;
    Look _look = Look::Modern;

private:
    friend LiveHintBoard;

    /// Seconds and hints stop counting here.
    static constexpr std::int64_t MaxCount = std::numeric_limits<std::int32_t>::max();

    ISudokuLayer* createTrainingBoard() const;
    /// This one needs the hint panel's class, so the application layer defines it.
    bool showHintPanel(std::unique_ptr<IHint> hint);
    void askToOverwriteNotes(std::function<void(bool overwrite)> reply);

    bool buildKeyboard();
    bool buildToolbar();
    bool buildGameInfo();
    bool buildBoard();
    void showGameMode();
    void failLoading();

    void queueLoadStep(engine::NodeCallback loaded);
    void showSavedGame(const GameRecord& record, const engine::NodeCallback& restored);
    GameRecord getSaveDataTemp() const;
    std::optional<GameRecord> getPuzzleRecord() const;

    /// Stores a display switch; true when it changed and the board is there to be told.
    bool switchChanged(bool& stored, bool on) const;
    void applySwitches();

    void enableInput(bool enable);
    void run_time();
    void showTime();
    void onTimeUp();
    void captureSudokuImageWithoutAnswer();

    bool offersLogicHints() const;
    bool revealSelectedCell();
    void showHints();

    SudokuType _sudokuType = SudokuType::Standard;
    SudokuDifficulty _sudokuDifficulty = SudokuDifficulty::Easy;
    SudokuGameMode _sudokuGameMode = SudokuGameMode::Practise;
    int _level = 0;

    GenerationTicket _request;
    PuzzleData _puzzle;
    bool _loaded = false;

    std::int64_t _timeCount = 0; ///< What the info bar shows.
    std::int64_t _spentTime = 0;
    int _challengeTime = 0;
    bool _ended = false; ///< Solved, or out of time.

    std::unique_ptr<LiveHintBoard> _hintBoard;
    HintBudget _hints{*this, [this] { showHints(); }};
    int _useHint = 0;
    bool _givingHint = false;      ///< Inside `onHint`, which ends a game that it completes only once it has counted.
    bool _completedByHint = false; ///< The board was completed inside `onHint`.

    bool _bHighlightArea = false;
    bool _bHighlightSameNumbers = false;
    bool _bHighlightNotes = false;
    bool _bShowNumberCount = false;
    bool _bAutoRemoveCandidates = false;

    engine::Image _sudokuImageWithAnswer;
    engine::Image _sudokuImageWithoutAnswer;

    engine::NodeCallback _loadFailedCallback;
    engine::NodeCallback _completedBeforeAnimationCallback;
    engine::NodeCallback _completedCallback;
    engine::NodeCallback _gameOverBeforeAnimationCallback;
    engine::NodeCallback _gameOverCallback;
};

} // namespace tilvaro
