#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "SudokuUI/Game/GamePage.h"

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
class GameLayer : public GamePage<IPage> {
public:
    static constexpr float SideMenuWidth = 500;
    /// The loading page stays at least this long, so that a quick puzzle does not flash.
    static constexpr double MinimumLoadingTime = 0.5;

    static GameLayer* createGameLayer(engine::Size size, SudokuType type, SudokuDifficulty difficulty, int level,
                                      SudokuGameMode mode) {
        return engine::create<GameLayer>(size, type, difficulty, mode, level);
    }

    virtual bool init(engine::Size size, SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level);

    /// When the player leaves by the menu's exit.
    void setExitCallback(engine::NodeCallback exit) override { _exitCallback = std::move(exit); }

    // Loading: GameLayerLoading.cpp

    /// Covers the page and starts building the game. `cancelled` is told when the player gives the load up, or it
    /// fails.
    bool loadGameLaszy(engine::NodeCallback created, engine::NodeCallback cancelled) override;
    /// Loads a puzzle of the page's level, whatever `level` says. `loaded` is told once the game can be played.
    bool loadLevel(int level, engine::NodeCallback loaded) override;
    /// Loads a puzzle that was typed in, with its answer. `loaded` is told once the game can be played.
    bool loadLevelByInput(ByteView puzzle, ByteView answer, engine::NodeCallback loaded) override;
    /// False when the game refuses the record; the page is then of no use.
    bool restoreGame(const GameRecord& record, engine::NodeCallback restored) override;
    /// Replaces the game with another of the same kind, behind the loading page. `done` is told once it can be
    /// played.
    void newGame(engine::NodeCallback done) override;
    /// The same puzzle from its start, with the clock running.
    void restartCurrentLevel() override;
    /// The title is the top bar's, which no window covers.
    void showTitle(bool /*show*/) override {}

    /// The time limit of a challenge, for this game and the next on the page.
    void setSudokuChallengeTime(int seconds);
    int getSudokuChallengeTime() const;
    engine::Sprite* getSudokuSnapshot() const;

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
    /// The classic look has no switch for the automatic removal of notes.
    void applySettings() const { applyDisplaySettings(false); }
    void askTopbar(TOP_BAR_MODE mode, const std::string& title);
    void failLoading(ISudokuGame* game);

    engine::Size _size;

    MenuListEx* _sideMenu = nullptr;
    MenuListEx* _exitConfirmMenu = nullptr;
    MenuListEx* _restartConfirmMenu = nullptr;
    bool _sideMenuShown = false;
    bool _restartConfirmShown = false;
    bool _exitConfirmShown = false;
    bool _tutorialShown = false;

    engine::ColorLayer* _container = nullptr;
    ISudokuGame* _pendingGame = nullptr;
    TutorialLayerInGame* _tutorialLayer = nullptr;
    LoadingUI* _loadingLayer = nullptr;
    engine::NodeCallback _cancelledCallback;
    double _loadStartTime = 0;
    bool _abandoned = false;
    int _challengeTime = 0;

    engine::NodeCallback _exitCallback;
};

} // namespace tilvaro
