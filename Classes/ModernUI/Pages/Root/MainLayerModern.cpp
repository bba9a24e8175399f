/*
 * Brings the program from an empty scene to a usable menu in stages. The constructor starts the
 * loaders and polls until textures, layouts and saved games are there; `loadAllUI` then builds the
 * menu, the first page and the overlays behind the loading screen. From then on a repeating timer
 * waits for the puzzles, after which `onInitCompleted` reveals the panel. The same timer goes on
 * to release nodes kept by `addDelayRemoveNode` and to update the item cache. If the layout files
 * are missing, start-up ends in `loadAllUI` and the program quits.
 */
#include "ModernUI/Pages/Root/MainLayerModern.h"

#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Core/Texts/CSBFileDataMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Layout.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/Root/GestureSupport.h"
#include "ModernUI/Pages/Root/RootBackground.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "ModernUI/Pages/SudokuThumbnailMgr.h"
#include "ModernUI/SudokuUI/SudokuItemCache.h"
#include "ModernUI/Widgets/LoadingUIModern.h"
#include "ModernUI/Widgets/NodeFinder.h"
#include "Toolkit/LayerMgr.h"

#include <limits>

namespace tilvaro {

using namespace engine;

namespace {

constexpr int AboveEverything = 999999;
constexpr std::string_view PreloadTimer = "preload";

} // namespace

Scene* MainLayerModern::createScene() {
    auto* scene = make<Scene>();
    // The constructor runs before this assignment, so during it `_instance` still names the
    // previous root, if there is one.
    _instance = scene->add<MainLayerModern>();

    constexpr int Topmost = std::numeric_limits<int>::max();
    scene->addChild(PerformanceMgr::getInstance(), Topmost);
    PerformanceMgr::getInstance()->setGlobalZOrder(static_cast<float>(Topmost));
    return scene;
}

MainLayerModern::MainLayerModern() {
    LayerMgr::getInstance()->setRoot(this);
    SettingMgr& settings = *SettingMgr::getInstance();
    // Reading the flags also clears them, so a page is reopened once and not at each later start.
    // They are kept here until `openFirstPage`.
    _reopenAppearancePage = std::exchange(settings._bReopenAppearancePage, false);
    _reopenLanguagePage = std::exchange(settings._bReopenLanguagePage, false);

    // Each of these starts loading when first used. The worker takes them in order, and the menu waits for all but the
    // puzzles, so those come last.
    SudokuRunningDataMgr::getInstance();
    CSBFileDataMgr::getInstance();
    preloadWebpResource();
    SudokuMgr::getInstance();

    _background = add<RootBackground>();
    _loadingScreen = LoadingUIModern::createLayer(getContentSize());
    addChild(_loadingScreen, AboveEverything);
    schedule(PreloadTimer, 0, [this](float) { run_wait_for_preload(); });
    PlatformSupport::gradeApp();
}

// Covers a root that is destroyed without `onExit`. Resigning twice does no harm, as `resign`
// checks that the posts are still held by this object.
MainLayerModern::~MainLayerModern() {
    resign();
}

void MainLayerModern::onExit() {
    resign();
    _delayedNodes.clear();
}

void MainLayerModern::resign() {
    // The next scene's root is made before this one leaves.
    if (_instance == this)
        _instance = nullptr;
    if (LayerMgr* layers = LayerMgr::existingInstance(); layers && layers->getRoot() == this)
        layers->setRoot(nullptr);
}

void MainLayerModern::preloadWebpResource() {
    for (const char* picture : {"sudoku-base.webp", "ring-sudoku-base.webp"}) {
        // Counted before the request, so that the count cannot fall below zero however soon the
        // callback comes.
        ++_texturesAwaited;
        textures::loadAsync(picture, guard([this](Texture*) { --_texturesAwaited; }));
    }
}

void MainLayerModern::run_wait_for_preload() {
    if (_texturesAwaited > 0 || !CSBFileDataMgr::getInstance()->isDataLoaded() ||
        !SudokuRunningDataMgr::getInstance()->isDataLoaded())
        return;
    // Without this the next tick would build the whole interface a second time.
    unschedule(PreloadTimer);
    loadAllUI();
}

void MainLayerModern::loadAllUI() {
    StringMgr::getInstance();
    HintString::getInstance();
    // The order matters: `initMainMenu` needs the page container and the top bar that `initUI`
    // makes. On failure the function returns before the housekeeping timer starts, so the loading
    // screen is never taken away.
    if (!initUI() || !initMainMenu()) {
        logError("The game cannot start without its layout files");
        _failed = true;
        stage().quit();
        return;
    }
    // Parks the panel just off the right edge, from where `onInitCompleted` slides it in.
    _mainPanel->setPosition({getContentSize().width, 0});
    openFirstPage();

    addChild(SudokuThumbnailMgr::getInstance(), -1);
    schedule("housekeeping", 0.08F, [this](float) { run_for_sudoku_thumb(); });
    askConsentOrStartAds();

    auto* gesture = GestureSupport::create();
    gesture->_backCallback = [this] { onBackFromGlobal(); };
    addChild(gesture, AboveEverything);
}

bool MainLayerModern::initUI() {
    NodeFinder find(*this, "MainLayer.csb", getContentSize());
    const Node* base = find.child(find.root(), "Panel_base");
    _mainPanel = find.child(base, "Panel_main");
    _pageContainer = find.child(_mainPanel, "Panel_container");
    Node* top = find.child(_mainPanel, "Panel_top");
    Node* topContainer = find.child(top, "Panel_top_container");
    auto* title = find.child<Label>(topContainer, "Text_title");
    auto* incomingTitle = find.child<Label>(topContainer, "Text_title_2");
    // Has to come before the first use of the nodes, since any of the pointers above may be null
    // if the layout lacks that name.
    if (!find.foundAll())
        return false;

    const Rect safeArea = stage().getSafeArea();
    // The pages fill what the bar leaves: with the safe area ending at 1290 and a bar 90 high, the
    // page height is 1200 and the bar sits right on top of it.
    const float pageHeight = safeArea.maxY() - top->getContentSize().height;
    _mainPanel->setContentSize({safeArea.size.width, safeArea.maxY()});
    top->setPositionY(pageHeight);
    _pageContainer->setContentSize({getContentSize().width, pageHeight});

    _topBar.emplace(*topContainer, *title, *incomingTitle, [this] { onTitleClicked(); });
    initTopButtons();
    _background->initBackgroundElem();
    return true;
}

bool MainLayerModern::initMainMenu() {
    SudokuMainMenu* menu = SudokuMainMenu::createLayer(getPageSize());
    if (!menu)
        return false;
    menu->setStartCallback([this](Node*) { onStart(); });
    menu->setCollectionCallback([this](Node*) { onCollection(); });
    menu->setToolsCallback([this](Node*) { onCalc(); });
    menu->setSudokuSkillCallback([this](Node*) { onSudokuSkill(); });

    _pageContainer->addChild(menu);
    // The menu goes straight to the bottom of the stack, without `addLayerAndShow`, so its top-bar
    // buttons have to be set by hand.
    _pages.push_back(menu);
    setTopLeftButton(menu->getTopLeftButtonType());
    setTopRightButton(menu->getTopRightButtonType());
    return true;
}

// Opens one page at most. A page to reopen takes precedence, and a running game is then not
// restored here.
void MainLayerModern::openFirstPage() {
    if (_reopenAppearancePage)
        LayerMgr::getInstance()->openPage(pages::createAppearance(getPageSize()));
    else if (_reopenLanguagePage)
        LayerMgr::getInstance()->openPage(pages::createLanguage(getPageSize()));
    else if (PlatformSupport::getInstance()->isGameRunning())
        _session.restoreGame();
}

// Ads start at once, or as the callback for agreement where consent is still needed, which is on
// Android in Chinese. There a refusal quits the program. The lambda ignores its argument, so it
// can be called with null.
void MainLayerModern::askConsentOrStartAds() {
    const auto startAds = [this](Node* /*consentPage*/) {
        addChild(AdSupport::getInstance());
        AdSupport::getInstance()->showAdBanner(false);
    };
    const bool needsConsent = PlatformSupport::isAndroid() && PlatformSupport::isChinese() &&
                              !PlatformSupport::getInstance()->isPrivacyAgreed();
    if (needsConsent)
        addChild(pages::createPrivacyConsent(startAds, [](Node*) { stage().quit(); }));
    else
        startAds(nullptr);
}

void MainLayerModern::run_for_sudoku_thumb() {
    constexpr float LoadingScreenLinger = 0.8F;
    constexpr int TicksPerRelease = 20;

    // The flag makes the reveal happen once, although the puzzles stay ready on all later ticks.
    if (!_startFinished && SudokuMgr::getInstance()->isSudokuMgrReady()) {
        _startFinished = true;
        scheduleOnce("reveal", LoadingScreenLinger, [this] { onInitCompleted(); });
    }
    // Lets go of one node in every 20 ticks, which at 0.08 seconds a tick is about one in 1.6
    // seconds, oldest first.
    _ticks = (_ticks + 1) % TicksPerRelease;
    if (_ticks == 0 && !_delayedNodes.empty())
        _delayedNodes.pop_front();
    SudokuItemCache::getInstance()->updateCache();
}

void MainLayerModern::onInitCompleted() {
    // The pointer becomes null only when the fade has ended, and that is the moment
    // `isInitCompleted` turns true.
    const auto removeLoadingScreen = [this] { std::exchange(_loadingScreen, nullptr)->removeFromParent(); };
    _loadingScreen->runAction(act::sequence({act::fadeOut(SlideTime), act::call(removeLoadingScreen)}));
    _mainPanel->runAction(act::moveTo(SlideTime, {stage().getSafeArea().minX(), 0}));
    PerformanceMgr::getInstance()->enableEnergySaveMode(true);
    // One at a time, in the background, while the player finds the way to the pages that show them.
    SudokuThumbnailMgr::getInstance()->prepareAll();
}

void MainLayerModern::addDelayRemoveNode(Node* node) {
    // The queue must hold its reference before the node leaves its parent, whose reference may be
    // the last one.
    _delayedNodes.emplace_back(node);
    node->removeFromParent();
}

} // namespace tilvaro
