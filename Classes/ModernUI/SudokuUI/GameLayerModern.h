#pragma once

#include "SudokuUI/Game/GamePage.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

class ISudokuGame;
class IXTopbar;

/// The page that hosts a game in the modern and paper looks: a loading screen first, then the game's controller. The
/// page and every part of it are of the look that it is made in.
///
/// Use: `createGameLayer`, `setCallbackInterface`, `loadGameLaszy`, then one of `loadLevel`, `loadLevelByInput` and
/// `restoreGame`. Callbacks are told the page, and may be empty.
class GameLayerModern : public GamePage<ILayer> {
public:
    /// Null for a look that is not built.
    static GameLayerModern* createGameLayer(engine::Size size, SudokuType type, SudokuDifficulty difficulty, int level,
                                            SudokuGameMode mode, Look look);
    bool init(engine::Size size, SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level,
              Look look);

    /// Whether the page's look gives it a top bar of its own, in place of the root's.
    bool hasOwnTopBar() const;

    void setExitCallback(engine::NodeCallback exit) override { ILayer::setExitCallback(std::move(exit)); }

    /// Shows the loading screen and starts building the game. `cancel` should pop the page: it is called when this
    /// load is given up, and when this or a later one fails.
    bool loadGameLaszy(engine::NodeCallback ready, engine::NodeCallback cancel) override;
    /// `done` is called when the game is in view and the loading screen has gone.
    bool loadLevel(int level, engine::NodeCallback done) override;
    bool loadLevelByInput(ByteView puzzle, ByteView answer, engine::NodeCallback done) override;
    /// False when the record is refused; the page is then of no use, and calls nothing back.
    bool restoreGame(const GameRecord& record, engine::NodeCallback done) override;

    void showTitle(bool show) override;
    void restartCurrentLevel() override;
    /// Replaces the game with another of the same kind, at the level last set.
    void newGame(engine::NodeCallback done) override;

    /// Asks before leaving through the exit callback.
    void onBack(bool& handled) override;
    void onMore(bool& handled) override;
    void onTopTitleClicked() override;
    std::string getTitle() const override { return _title; }
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::More; }
    int getLayerOpacity() const override { return FaintBackground; }
    bool isSaveEnergyMode() const override { return _saveEnergy; }

protected:
    void onExit() override;

private:
    bool initUI();
    void initTopbar();
    void setTitle(const std::string& title);
    void setSaveEnergy(bool save);

    // These two name the classes of the looks, so the application layer defines them.
    ISudokuGame* createSudokuGame() const;
    engine::Node* createLoadingScreen() const;

    ISudokuGame* createSudokuLaszy(engine::NodeCallback ready);
    void createLoadingUI(std::function<void()> cancel);
    void stopLoadingAnimation();
    void fadeOutLoadingUI(float seconds, std::function<void()> done);
    void afterLoadingFor(float seconds, std::function<void()> next);
    void slideGameIn(std::function<void()> done);
    engine::Action unlessAbandoned(std::function<void()> step);

    engine::NodeCallback revealWhenLoaded(engine::NodeCallback done);
    void onCreateGameLaszyCompleted(engine::NodeCallback done);
    void onRestoreSudokuCompleted();
    void onLoadFailed();
    void cancelNewGame();

    void applyDisplaySettings() const { GamePage::applyDisplaySettings(true); }
    void showTutorial();

    Look _look = Look::Modern;

    engine::Node* _container = nullptr;
    engine::Node* _hostLayer = nullptr;
    IXTopbar* _topbar = nullptr;
    engine::Node* _loadingUI = nullptr;
    ISudokuGame* _nextGame = nullptr; ///< Only while `newGame` loads.

    std::string _title;
    double _loadStart = 0;
    bool _abandoned = false; ///< The page is being left, so no further step of a load runs.
    bool _saveEnergy = false;

    engine::NodeCallback _cancelCallback;
};

} // namespace tilvaro
