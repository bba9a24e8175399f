#pragma once

#include "Engine/Scene/Layer.h"
#include "ModernUI/Pages/Root/RootTopBar.h"
#include "SudokuUI/Game/GameSession.h"
#include "Toolkit/ILayer.h"
#include "Toolkit/IRootLayer.h"

#include <deque>

namespace tilvaro {

class RootBackground;

/// The root of the modern and paper looks. It starts the look behind a loading screen, and then keeps a stack of pages
/// under the top bar. Pages reach it through `LayerMgr`. Its games run in a `GameSession`, whose pages it pushes and
/// over which it opens the result window.
class MainLayerModern final : public engine::Layer, public IRootLayer, private GameHost {
public:
    /// The root of the running scene; null when there is none.
    static inline MainLayerModern* _instance = nullptr;

    // Start-up and the end: MainLayerModern.cpp

    static engine::Scene* createScene();
    MainLayerModern();

    /// Whether the loading screen has gone.
    bool isInitCompleted() const override { return _loadingScreen == nullptr; }
    /// Whether it could not build its pages, and so has ended the program.
    bool hasFailed() const override { return _failed; }
    void addDelayRemoveNode(engine::Node* node) override;

    /// Stores all that the program keeps. The application layer defines this.
    static void saveRunTime();

    // Pages and the top bar: MainLayerModernPages.cpp

    engine::Size getPageSize() const override;
    ILayer* getCurLayer() const override { return _pages.empty() ? nullptr : _pages.back(); }
    void addLayerAndShow(ILayer* page) override;
    void exitCurLayer() override;

    void setTopLeftButton(TOP_LEFT_BUTTON_TYPE kind) override { _topBar->show(kind); }
    void setTopRightButton(TOP_RIGHT_BUTTON_TYPE kind) override { _topBar->show(kind); }
    void setTitle(const std::string& title) override { _topBar->setTitle(title); }
    void changeBackgroundOpacity(int opacity) override;
    void changeEnergyMode() override;

    /// The back key and the edge swipe, which overlays are offered first.
    void onBackFromGlobal();
    bool onBackKey() override;

    // Games.

    void startSudoku(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode) override {
        _session.startSudoku({type, difficulty, level, mode});
    }
    void startSudokuByInput(const Grid& puzzle, const Grid& answer) override {
        _session.startSudokuByInput(puzzle, answer);
    }
    void startSudokuByGenerator(const Grid& puzzle, const Grid& answer) override {
        _session.startSudokuByGenerator(puzzle, answer);
    }
    void restoreSudoku(const GameRecord& record) override { _session.restoreSudoku(record); }
    bool saveGame() const override { return _session.saveGame(); }

private:
    // The host of the session's games: MainLayerModernGames.cpp

    IGamePage* createGamePage(const GameKind& game) override;
    void showGamePage(IGamePage& page) override;
    void leaveGamePage(IGamePage& page) override;
    void openResult(const GameResult& result) override;
    void openTrainingCompleted(const std::string& technique, std::function<void()> back,
                               std::function<void()> next) override;
    void showBanner(bool show) override;
    bool isGamePage(const ILayer& page) const;

    ~MainLayerModern() override;
    void onExit() override;
    void resign();

    void preloadWebpResource();
    void run_wait_for_preload();
    void loadAllUI();
    bool initUI();
    bool initMainMenu();
    void openFirstPage();
    void askConsentOrStartAds();
    void run_for_sudoku_thumb();
    void onInitCompleted();

    void initTopButtons();
    void moveInLayer(ILayer& page, MoveDirection direction);
    void moveOutLayer(ILayer& page, MoveDirection direction, engine::Action then);
    /// Puts the top bar aside while the page on top draws one of its own, and brings it back for any other page.
    void showTopBarFor(const ILayer& page);
    /// What a click on a menu or top-bar button does.
    void open(ILayer* (*createPage)(engine::Size));
    /// Clicks, and returns whether the current page handled the button.
    bool offer(void (ILayer::*hook)(bool&));
    void onStart();
    void onCollection();
    void onCalc();
    void onSudokuSkill();
    void onHistory();
    void onBack();
    void onSetting();
    void onShare();
    void onTitleClicked();

    RootBackground* _background = nullptr;
    engine::Node* _loadingScreen = nullptr;
    engine::Node* _mainPanel = nullptr;
    engine::Node* _pageContainer = nullptr;
    std::optional<RootTopBar> _topBar;
    std::vector<ILayer*> _pages; // The main menu first.
    GameSession _session{*this, *this};

    std::deque<engine::Retained<engine::Node>> _delayedNodes;
    int _texturesAwaited = 0;
    int _ticks = 0;
    bool _reopenAppearancePage = false;
    bool _reopenLanguagePage = false;
    bool _startFinished = false;
    bool _topBarAside = false;
    bool _failed = false;
};

} // namespace tilvaro
