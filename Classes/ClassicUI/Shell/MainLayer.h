#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Settings/ConfigData.h"
#include "Core/Storage/Bytes.h"
#include "Engine/Scene/Layer.h"
#include "SudokuUI/Game/GameSession.h"
#include "Toolkit/ILayer.h"
#include "Toolkit/IRootLayer.h"

#include <functional>
#include <limits>
#include <vector>

namespace engine {
class Button;
class ColorLayer;
class Label;
class Panel;
class Sprite;
} // namespace engine

namespace tilvaro {

class ChallengeLayer;
class GameLayer;
class LoadingUI;
class MainMenu;
class MenuListEx;
class ResultLayer;
class SudokuCalculatorLayer;
class SudokuCalculatorSelectLayer;
class SudokuCollectionLayer;
class SideSlideSupportLayer;
class SudokuGameItem;
class SudokuLogicLayer;
class BoardToolPage;
class SudokuSelectLayer;

/// The root of the classic look. Once the layout files are read it builds its top bar, its side menu and its main
/// menu, continues the game of the last launch or covers the screen until the samples are ready, and then keeps a
/// stack of pages under the top bar, the main menu at its bottom. The top bar shows what the page on top asks for.
///
/// It has no back key: pages are left by their own buttons and the top bar's.
///
/// Its games run in a `GameSession`, which it hosts on its own stack: the result comes as a page, a new game after it
/// on a page of its own, and a challenge goes back to the challenge page, which adapts its limit.
class MainLayer final : public engine::Layer, public IRootLayer, private GameHost {
public:
    /// The root of the running scene; null when there is none.
    static inline MainLayer* _instance = nullptr;

    // Start-up, the page stack and the top bar: MainLayer.cpp

    static engine::Scene* createScene();
    static MainLayer* getInstance() { return _instance; }
    static MainLayer* create() { return engine::create<MainLayer>(); }

    bool init();
    /// Whether the menus are built and the start-up loading page has gone.
    bool isInitCompleted() const override { return _mainMenu != nullptr && _loadingLayer == nullptr; }
    /// Takes up the colours of the look anew, as after the appearance page changed them.
    void updateAppearance();

    /// Slides a page that its opener has added to the page area in over the one on top.
    void addPageAndShow(IPage* page);
    /// Slides the page on top out and removes it. The main menu stays.
    void exitCurPage();
    /// The page on top; null before the main menu is built.
    IPage* getCurPage() const { return _pages.empty() ? nullptr : _pages.back().get(); }
    const std::vector<engine::Retained<IPage>>& getPages() const { return _pages; }

    /// A change rolls the new icon up from below. Values from 13 on are kept without changing the icon.
    void setTopMode(TOP_BAR_MODE mode);
    /// A change rolls the new title up from below.
    void setTopTitle(const char* text);
    TOP_BAR_MODE getTopMode() const { return _topbarMode; }
    const std::string& getTopTitle() const { return _topbarTitle; }

    /// The size of every page: the screen below the top bar.
    engine::Size getPageSize() const override { return _pageSize; }
    engine::Node* getPageArea() const;
    bool hasFailed() const override { return _failed; }

    // Games: MainLayerGame.cpp

    void startGame(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode) {
        _session.startSudoku({type, difficulty, level, mode});
    }
    /// Shows the count of games by difficulty solved on the wide tile, and keeps it for the next save.
    void setSolveCount(int count);
    int getSolveCount() const { return _solveCount; }
    /// Stores the game on the game page for the next launch, and the count of solves. False when there is no game to
    /// store, or storing it failed.
    bool saveGame() const override;
    /// The game page on the stack; null when there is none.
    GameLayer* getGameLayer() const { return _gameLayer; }

    // The side menu, the main menu and the pages: MainLayerPages.cpp

    /// The top bar's button while the main menu is on top: opens or closes the side menu.
    void onTopMenu(bool& handled);
    void showSideMenu(bool open);
    bool isSideMenuOpen() const { return _sideMenuOpen; }
    MenuListEx* getSideMenu() const { return _sideMenu; }
    MainMenu* getMainMenu() const { return _mainMenu; }

    void showAppearanceLayer();
    void showSudokuSelectMenu();
    void showTutorialLayer();
    void showAboutLayer();

    // The challenge, the collections, the history, the calculator and the settings: MainLayerOpeners.cpp

    void showChallengeLayer();
    void showSudokuCollectionLayer();
    void showHistoryLayer();
    void showSudokuCalculaorSelectMenu();
    void showSettingLayer();
    /// The calculator of a variant, wired and loading, for the caller to push.
    SudokuCalculatorLayer* createCalculatorLayer(SudokuType type);
    /// Plays a puzzle that the player typed into the calculator, over the calculator.
    void startTypedInGame(SudokuType type, ByteView puzzle, ByteView answer);
    ChallengeLayer* getChallengeLayer() const { return _challengeLayer; }

    // What no menu opens: the training pages and the edge swipes. MainLayerExtras.cpp

    /// The page of singles to train; a single starts a training game of it.
    void showSkillLayer();
    /// The page that tries the solver's techniques, wired and loading, for the caller to push.
    SudokuLogicLayer* createSudokuLogicLayer(SudokuType type);
    /// Opens the calculator of a variant without its menu.
    void startCalculator(SudokuType type);
    /// Reports swipes from the screen's edges to the page on top, while it takes input.
    void initSideSlideSupport();
    SideSlideSupportLayer* getSideSlideSupport() const { return _sideSlideSupport; }
    /// A swipe from the left edge opens the side menu, one from the right closes it.
    void onSideSlided(SideSlideDirection direction);

    // What the modern look's pages would ask of a root. The classic look has none of those pages.

    ILayer* getCurLayer() const override { return nullptr; }
    void addLayerAndShow(ILayer* /*page*/) override {}
    void exitCurLayer() override {}
    void setTopLeftButton(TOP_LEFT_BUTTON_TYPE /*kind*/) override {}
    void setTopRightButton(TOP_RIGHT_BUTTON_TYPE /*kind*/) override {}
    void setTitle(const std::string& /*title*/) override {}
    void changeBackgroundOpacity(int /*opacity*/) override {}
    void changeEnergyMode() override {}
    void addDelayRemoveNode(engine::Node* node) override;
    void startSudoku(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode) override {
        startGame(type, difficulty, level, mode);
    }
    void startSudokuByInput(const Grid& puzzle, const Grid& answer) override;
    // The classic look has no generator.
    void startSudokuByGenerator(const Grid& /*puzzle*/, const Grid& /*answer*/) override {}
    // The classic look keeps no game of each variant.
    void restoreSudoku(const GameRecord& record) override { _session.restoreSudoku(record); }

    MainLayer();

protected:
    ~MainLayer() override;
    void onExit() override;

private:
    void resign();
    void run_for_csbfile();
    bool initData();
    bool initUI();
    void initScore();
    void moveOutPage(IPage& page, MoveDirection direction, bool remove);
    void moveInPage(IPage& page, MoveDirection direction);
    void showTopbarOf(const IPage& page);
    void onTopbarChanged(engine::Node* page);
    /// Taps on the top bar go to the page on top.
    void onMenuButton();
    void onTutorialButton();
    /// Drops a page from the stack and the tree, if it is on the stack.
    void removePage(IPage* page);

    // The host of the session's games: MainLayerGame.cpp

    /// What this look's games keep: no slots, and a plain record of the game in progress, of those that it plays.
    static SessionRules sessionRules();

    IGamePage* createGamePage(const GameKind& game) override;
    void showGamePage(IGamePage& page) override;
    /// Without a slide, over the main menu, which has not been shown.
    void showContinuedGamePage(IGamePage& page) override;
    void leaveGamePage(IGamePage& page) override;
    void openResult(const GameResult& result) override;
    /// This look has no window for it, and leaves the game.
    void openTrainingCompleted(const std::string& technique, std::function<void()> back,
                               std::function<void()> next) override;
    /// Below a board, on screens that have room for it.
    void showBanner(bool show) override;
    /// Back from the game leads to the main menu, or the challenge page.
    void onGamePlayable(IGamePage& page) override;
    void onGameStopped() override;
    void onGameRecorded(const GameKind& game) override;
    /// Adapts the challenge's limit, when it was solved or ran out while its page is open.
    void recordChallenge(bool solved, std::int64_t seconds) override;
    /// Back to the challenge page, which counts to the new limit. A time-out leads there only while it is open.
    void onChallengeOver(bool solved) override;
    /// Covers the screen until the puzzle manager's samples are ready.
    void onNothingToContinue() override;
    void run_check_tutorialdata();
    void showTutorialButton(bool show);

    // Menus and pages.
    void initSideMenu();
    void initMainMenu();
    /// Adds a page of the page size to the page area, and pushes it.
    void openPage(IPage* page);
    /// Adds a tool page beside the page area, wires its leaving and starts its loading; `loaded` runs once the
    /// loading page has gone. The caller pushes it.
    void loadBoardToolPage(BoardToolPage& page, std::function<void()> loaded);

    engine::Size _visibleSize;
    engine::Size _pageSize;
    engine::ColorLayer* _background = nullptr;
    engine::Node* _panelMain = nullptr;
    engine::Panel* _panelTop = nullptr;
    engine::Panel* _panelGame = nullptr;
    engine::Panel* _panelMenu = nullptr;
    engine::ColorLayer* _topLine = nullptr;
    engine::Button* _tutorialButton = nullptr;
    engine::Sprite* _menuButton = nullptr;
    engine::Sprite* _menuButtonIncoming = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _titleIncoming = nullptr;
    engine::Vec2 _tutorialButtonHome;
    engine::Vec2 _menuButtonHome;
    engine::Vec2 _titleHome;
    TOP_BAR_MODE _topbarMode = TOP_BAR_MODE::Menu;
    std::string _topbarTitle;

    std::vector<engine::Retained<IPage>> _pages; // The main menu first.
    MainMenu* _mainMenu = nullptr;
    SudokuGameItem* _wideTile = nullptr;
    MenuListEx* _sideMenu = nullptr;
    bool _sideMenuOpen = false;

    GameLayer* _gameLayer = nullptr;
    SudokuSelectLayer* _selectLayer = nullptr;
    ResultLayer* _resultLayer = nullptr;
    SudokuCollectionLayer* _collectionLayer = nullptr;
    SudokuCalculatorSelectLayer* _calculatorSelectLayer = nullptr;
    ChallengeLayer* _challengeLayer = nullptr;
    SudokuType _sudokuType = SudokuType::Standard; ///< Of the calculator last opened.
    /// A count of solves is never stored as anything else; the count rests at the top.
    static constexpr NumberRange SolveCountRange{.least = 0, .most = std::numeric_limits<int>::max(), .firstLaunch = 0};
    int _solveCount = 0;
    /// Written with the rest of a save, so that a solve and its count go into the file together.
    mutable std::optional<ConfigData> _storedSolveCount;

    SideSlideSupportLayer* _sideSlideSupport = nullptr;

    LoadingUI* _loadingLayer = nullptr;
    bool _reload = false;
    bool _failed = false;

    GameSession _session;
};

} // namespace tilvaro
