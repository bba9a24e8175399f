#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"
#include "Core/Storage/GameRecord.h"

#include <optional>

namespace engine {
class ColorLayer;
class Sprite;
} // namespace engine

namespace tilvaro {

class ISudokuGame;
class LoadingUI;
class MenuListEx;
class TutorialLayerInGame;

/// The classic page of one game. It builds the look's game controller behind the loading page, and offers over the
/// game a side menu of switches and game actions, a question before a restart or a new game, one before leaving, and
/// the variant's tutorial. It tells the root how the game ends.
class GameLayer : public IPage {
public:
    static constexpr float SideMenuWidth = 500;
    /// The loading page stays at least this long, so that a quick puzzle does not flash.
    static constexpr double MinimumLoadingTime = 0.5;

    static GameLayer* createGameLayer(engine::Size size, SudokuType type, SudokuDifficulty difficulty, int level,
                                      SudokuGameMode mode) {
        return engine::create<GameLayer>(size, type, difficulty, mode, level);
    }

    virtual bool init(engine::Size size, SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level);

    /// Each is told the page: leaving, the solve before and after its pictures, the end of time before and after.
    void setCallbackInterface(engine::NodeCallback exit, engine::NodeCallback completedBeforeAnimation,
                              engine::NodeCallback completed, engine::NodeCallback gameOverBeforeAnimation,
                              engine::NodeCallback gameOver);

    // Loading: GameLayerLoading.cpp

    /// Covers the page and starts building the game. `cancelled` is told when the player gives the load up, or it
    /// fails.
    bool loadGameLaszy(engine::NodeCallback created, engine::NodeCallback cancelled);
    /// Loads a puzzle of the page's level, whatever `level` says. `loaded` is told once the game can be played.
    bool loadLevel(int level, engine::NodeCallback loaded);
    /// Loads a puzzle that was typed in, with its answer. `loaded` is told once the game can be played.
    bool loadLevelByInput(ByteView puzzle, ByteView answer, engine::NodeCallback loaded);
    /// False when the game refuses the record; the page is then of no use.
    bool restoreGame(const GameRecord& record, engine::NodeCallback restored);
    /// Replaces the game with another of the same kind, behind the loading page.
    void newGame();
    /// The same puzzle from its start, with the clock running.
    void restartCurrentLevel();

    void setSudokuChallengeTime(int seconds);
    int getSudokuChallengeTime() const;

    SudokuType getSudokuType() const { return _type; }
    SudokuDifficulty getSudokuDifficulty() const { return _difficulty; }
    SudokuGameMode getSudokuGameMode() const { return _mode; }
    int getLevel() const { return _level; }
    int getSpentTime() const;
    int getUseHint() const;
    std::optional<GameRecord> getSudokuData(RecordTag tag) const;
    engine::Sprite* getSudokuSnapshot() const;

    ISudokuGame* getSudokuGame() const { return _game; }
    bool isReady() const { return _ready; }
    bool isCompleted() const { return _completed; }
    bool isLoading() const { return _loadingLayer != nullptr; }

    // The menus and the tutorial: GameLayer.cpp

    void onTopMenu(bool& handled) override;
    void onTutorial(bool& handled) override;
    void onSideSlided(SideSlideDirection direction) override;

    void showSideMenu(bool show);
    void showRestartConfirmMenu(bool show);
    void showExitConfirmMenu(bool show);
    bool isSideMenuShown() const { return _sideMenuShown; }
    bool isRestartConfirmShown() const { return _restartConfirmShown; }
    bool isExitConfirmShown() const { return _exitConfirmShown; }
    bool isTutorialShown() const { return _tutorialShown; }
    MenuListEx* getSideMenu() const { return _sideMenu; }
    MenuListEx* getRestartConfirmMenu() const { return _restartConfirmMenu; }
    MenuListEx* getExitConfirmMenu() const { return _exitConfirmMenu; }
    TutorialLayerInGame* getTutorialLayer() const { return _tutorialLayer; }

protected:
    void onExit() override;

private:
    void initData(engine::Size size, SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level);
    void initMenu();
    void initSideMenu();
    void initConfirmMenus();
    MenuListEx* createMenuList();
    void showMenuList(MenuListEx& list, bool show);
    void restart();

    void createLoadingUI(engine::NodeCallback cancelled);
    ISudokuGame* createSudokuLaszy(engine::NodeCallback created);
    void onCreateGameLaszyCompleted(engine::NodeCallback then);
    void applySettings(ISudokuGame& game) const;
    void askTopbar(TOP_BAR_MODE mode, const std::string& title);
    void failLoading(ISudokuGame* game);

    engine::Size _size;
    SudokuType _type = SudokuType::Standard;
    SudokuDifficulty _difficulty = SudokuDifficulty::Easy;
    SudokuGameMode _mode = SudokuGameMode::Practise;
    int _level = 0;

    MenuListEx* _sideMenu = nullptr;
    MenuListEx* _exitConfirmMenu = nullptr;
    MenuListEx* _restartConfirmMenu = nullptr;
    bool _sideMenuShown = false;
    bool _restartConfirmShown = false;
    bool _exitConfirmShown = false;
    bool _tutorialShown = false;

    engine::ColorLayer* _container = nullptr;
    ISudokuGame* _game = nullptr;
    ISudokuGame* _pendingGame = nullptr;
    TutorialLayerInGame* _tutorialLayer = nullptr;
    LoadingUI* _loadingLayer = nullptr;
    engine::NodeCallback _cancelledCallback;
    double _loadStartTime = 0;
    bool _abandoned = false;
    bool _completed = false;
    bool _ready = false;
    int _challengeTime = 0;

    engine::NodeCallback _exitCallback;
    engine::NodeCallback _completedBeforeAnimationCallback;
    engine::NodeCallback _completedCallback;
    engine::NodeCallback _gameOverBeforeAnimationCallback;
    engine::NodeCallback _gameOverCallback;
};

} // namespace tilvaro
