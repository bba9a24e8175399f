/*
 * Forms the root of the classic look: a background, a top bar and an area in which a stack of
 * pages slides in and out. init() only starts a poll for the layout data; once that is there,
 * run_for_csbfile() builds the interface, then the score and menus, and last restores a game or
 * starts without one. Pages are pushed by addPageAndShow() and leave through exitCurPage() or
 * removePage(). A page that slides in brings its own title and icon to the top bar.
 */
#include "ClassicUI/Shell/MainLayer.h"

#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/ScoreMgr.h"
#include "Core/Texts/CSBFileDataMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Layout.h"
#include "Generator/SudokuMgr.h"
#include "Toolkit/LayerMgr.h"

#include <limits>

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view LayoutTimer = "run_for_csbfile";
constexpr float PollInterval = 0.01F;
/// Icons in the top bar are at most this large.
constexpr float TopIconSide = 40;
/// The tutorial button hides this far below its place, out of the top bar.
constexpr float TutorialButtonDrop = 64;
constexpr float TopLineHeight = 3;
constexpr int AboveTheStack = 1000;
constexpr std::string_view LayoutName = "MainLayer.csb";

// Only shrinks: an icon of 80 by 60 gets 40 / 80 = 0.5, while one of 32 by 32 keeps 1. The content
// size stands in when there is no texture.
float iconScale(const Sprite& icon) {
    const Size size = icon.getTexture() ? icon.getTexture()->getSize() : icon.getContentSize();
    const float side = std::max(size.width, size.height);
    return side > TopIconSide ? TopIconSide / side : 1;
}

// A null parent gives null and is logged as well, so lookups can be chained without a check at
// each step; one missing panel then also logs the nodes sought inside it.
template <class T>
T* findIn(const Node* parent, std::string_view name) {
    T* found = parent ? parent->getChildByName<T>(name) : nullptr;
    if (!found)
        logError("The layout \"", LayoutName, "\" lacks its node ", name);
    return found;
}

} // namespace

Scene* MainLayer::createScene() {
    auto* scene = make<Scene>();
    MainLayer* root = create();
    scene->addChild(root);
    constexpr int Topmost = std::numeric_limits<int>::max();
    scene->addChild(PerformanceMgr::getInstance(), Topmost);
    PerformanceMgr::getInstance()->setGlobalZOrder(static_cast<float>(Topmost));
    // Set after create() has returned, so while init() runs it does not yet point to this layer.
    _instance = root;
    return scene;
}

bool MainLayer::init() {
    // A running scene means that the look or the language changed, and the player is on the appearance page.
    _reload = stage().getRunningScene() != nullptr;
    LayerMgr::getInstance()->setRoot(this);
    addChild(AdSupport::getInstance());
    AdSupport::getInstance()->showAdBanner(false);
    SudokuMgr::getInstance();
    CSBFileDataMgr::getInstance();
    // The data may not be loaded yet, so the build waits for it in a timer rather than here.
    schedule(LayoutTimer, PollInterval, [this](float) { run_for_csbfile(); });
    PlatformSupport::gradeApp();
    return true;
}

// The session receives this layer while it is still being constructed, so it must not call back
// into it from its own constructor.
MainLayer::MainLayer() : _session(*this, *this, sessionRules()) {}

MainLayer::~MainLayer() {
    resign();
}

void MainLayer::onExit() {
    resign();
}

// Runs from both onExit() and the destructor. The second run changes nothing, as each pointer is
// cleared only while it still names this layer.
void MainLayer::resign() {
    // The next scene's root is made before this one leaves.
    if (_instance == this)
        _instance = nullptr;
    // Asks only for a manager that already exists, so that leaving does not create one.
    if (LayerMgr* layers = LayerMgr::existingInstance(); layers && layers->getRoot() == this)
        layers->setRoot(nullptr);
}

void MainLayer::run_for_csbfile() {
    if (!CSBFileDataMgr::getInstance()->isDataLoaded())
        return;
    // Stopped before the build, so the steps below run once, even when they fail.
    unschedule(LayoutTimer);
    StringMgr::getInstance();
    HintString::getInstance();
    // The order matters: initUI() uses the visible size that initData() reads.
    if (!initData() || !initUI()) {
        logError("The classic look cannot start without its layout");
        _failed = true;
        stage().quit();
        return;
    }
    initScore();
    initSideMenu();
    initMainMenu();

    if (PlatformSupport::getInstance()->isGameRunning())
        _session.restoreGame();
    else
        onNothingToContinue();
    // Comes last, after the menus are made and the session has been restored or passed over.
    if (_reload)
        showAppearanceLayer();
}

bool MainLayer::initData() {
    _visibleSize = stage().getVisibleSize();
    _sideMenuOpen = false;
    _storedSolveCount.emplace(ConfigStringMgr::getKeyNameOfSolveCount(), SolveCountRange);
    _solveCount = _storedSolveCount->getInt();
    return true;
}

bool MainLayer::initUI() {
    _background = make<ColorLayer>(ThemeMgr::getInstance()->getColorOfBackground(), _visibleSize);
    // The background covers the whole visible area and lies behind the layout, which is given only
    // the safe area.
    addChild(_background, -1);

    Layout* layout = Layout::load(CSBFileDataMgr::getInstance()->getFileData(LayoutName), LayoutName);
    if (!layout)
        return false;
    addChild(layout);
    const Rect safeArea = stage().getSafeArea();
    // The size has to be set before doLayout(), and the home positions below are read after it, so
    // that they match the arranged layout.
    layout->setContentSize(safeArea.size);
    layout->setPosition(safeArea.origin);
    layout->doLayout();

    _panelMain = findIn<Node>(layout, "Panel_main");
    _panelTop = findIn<Panel>(_panelMain, "Panel_top");
    _panelGame = findIn<Panel>(_panelMain, "Panel_game");
    _tutorialButton = findIn<Button>(_panelTop, "Button_tutorial");
    _panelMenu = findIn<Panel>(_panelTop, "Panel_menu");
    _menuButton = findIn<Sprite>(_panelMenu, "menu_button");
    _menuButtonIncoming = findIn<Sprite>(_panelMenu, "menu_button_1");
    _title = findIn<Label>(_panelMenu, "Text_title");
    _titleIncoming = findIn<Label>(_panelMenu, "Text_title_1");
    // The panels in between need no check of their own: if one is missing, the lookups inside it
    // give null too.
    if (!_menuButton || !_menuButtonIncoming || !_title || !_titleIncoming || !_tutorialButton || !_panelGame)
        return false;

    _tutorialButton->setClickCallback([this](Node*) { onTutorialButton(); });
    // The place from the layout is noted before the button is moved down, because
    // showTutorialButton() brings it back there.
    _tutorialButtonHome = _tutorialButton->getPosition();
    _tutorialButton->setPositionY(_tutorialButtonHome.y - TutorialButtonDrop);

    _panelTop->setZOrder(AboveTheStack);
    _panelMenu->setClickCallback([this](Node*) { onMenuButton(); });
    // The incoming icon and title wait half a panel below the lower edge, ready to slide up as the
    // shown ones leave at the top.
    const float below = -_panelMenu->getContentSize().height / 2;
    _menuButtonIncoming->setPositionY(below);
    _titleIncoming->setPositionY(below);
    _menuButtonHome = _menuButton->getPosition();
    _titleHome = _title->getPosition();
    // The bar's state starts as the layout shows it, so asking for the same mode or title later
    // moves nothing.
    _topbarMode = TOP_BAR_MODE::Menu;
    _topbarTitle = _title->getText();

    const float topHeight = _panelTop->getContentSize().height;
    // The page area runs past the safe area to the bottom of the screen. With a safe area 800 high
    // that starts at 34 and a bar 60 high, it is 800 - 60 + 34 = 774 high and sits at -34 in its
    // parent.
    _panelGame->setContentSize({safeArea.size.width, safeArea.size.height - topHeight + safeArea.minY()});
    _panelGame->setPosition({0, -safeArea.minY()});
    _pageSize = _panelGame->getContentSize();
    // The bar is stretched to the top of the visible area: at 740 on a screen 900 high, with the
    // safe area starting at 34, it becomes 900 - 740 - 34 = 126 high. The page area above is sized
    // first, from the bar's height before the stretch.
    _panelTop->setContentSize(
        {_panelTop->getContentSize().width, _visibleSize.height - _panelTop->getPosition().y - safeArea.minY()});
    // A line of the accent colour tells the bar from a page of the same shade.
    _topLine = _panelTop->add<ColorLayer>(colors::White, Size{_panelTop->getContentSize().width, TopLineHeight});

    updateAppearance();
    return true;
}

// The checks let this run at the end of initUI(), before the side menu and the main menu are made.
void MainLayer::updateAppearance() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    if (_panelTop)
        _panelTop->setBackgroundColor(theme.getColorOfTopbarBackground().withAlpha(255));
    if (_topLine)
        _topLine->setColor(classic::accentColor());
    if (_background)
        _background->setColor(theme.getColorOfBackground());
    // A window of another shape than the screen's shows the ground in the margins beside it too.
    stage().setClearColor(theme.getColorOfBackground());
    if (_sideMenu)
        _sideMenu->updateAppearance();
    if (_mainMenu)
        _mainMenu->updateAppearance();
}

void MainLayer::initScore() {
    ScoreMgr::getInstance()->initChallengeScore();
}

Node* MainLayer::getPageArea() const {
    return _panelGame;
}

// The node goes at once; nothing is put off.
void MainLayer::addDelayRemoveNode(Node* node) {
    if (node)
        node->removeFromParent();
}

// The page stack.

void MainLayer::moveOutPage(IPage& page, MoveDirection direction, bool remove) {
    const float width = _pageSize.width;
    // Ends a slide that is still running, so that two moves do not pull at the page together.
    page.stopAllActions();
    // Forward sends the page out to the left and Back to the right: to -640 or 640 in an area 640
    // wide.
    const Vec2 target{direction == MoveDirection::Forward ? -width : width, 0};
    std::vector<Action> steps{act::moveTo(SlideTime, target)};
    // Removal is the last step of the sequence, so the page stays in the scene until it has slid
    // out.
    if (remove)
        steps.push_back(act::removeSelf());
    page.runAction(act::sequence(std::move(steps)));
    page.showMaskLayer(true, SlideTime);
    // A covered page takes no input until moveInPage() enables it again.
    page.enableControl(false);
}

void MainLayer::moveInPage(IPage& page, MoveDirection direction) {
    const float width = _pageSize.width;
    // The page starts on the side opposite to where the old one goes, so both travel the same way.
    page.setPosition({direction == MoveDirection::Back ? -width : width, 0});
    page.stopAllActions();
    page.runAction(act::moveTo(SlideTime, {0, 0}));
    // The mask is put up without delay and then taken away over the length of the slide.
    page.showMaskLayer(true, 0);
    page.showMaskLayer(false, SlideTime);
    page.enableControl(true);
    showTopbarOf(page);
}

// Only slides the page and pushes it on the stack; the caller has to have added it to the page
// area.
void MainLayer::addPageAndShow(IPage* page) {
    if (!page)
        return;
    // The current page is looked up before the push, while it is still the one about to be
    // covered.
    if (IPage* top = getCurPage())
        moveOutPage(*top, MoveDirection::Forward, false);
    moveInPage(*page, MoveDirection::Forward);
    _pages.emplace_back(page);
}

void MainLayer::exitCurPage() {
    // The main menu is never popped.
    if (_pages.size() < 2)
        return;
    moveOutPage(*_pages.back(), MoveDirection::Back, true);
    // The stack lets go of the page here, while its parent keeps it until the slide ends with its
    // removal.
    _pages.pop_back();
    moveInPage(*_pages.back(), MoveDirection::Back);
}

// Takes a page from anywhere in the stack, without a slide and without touching the top bar.
void MainLayer::removePage(IPage* page) {
    if (!page)
        return;
    const auto found = std::ranges::find(_pages, page, &Retained<IPage>::get);
    if (found == _pages.end())
        return;
    // Erasing the entry drops the stack's hold on the page, so this one keeps it alive until it
    // has left its parent.
    const Retained<IPage> kept = *found;
    _pages.erase(found);
    kept->removeFromParent();
}

void MainLayer::showTopbarOf(const IPage& page) {
    setTopTitle(page.getCurTopbarTitle());
    setTopMode(page.getCurTopbarMode());
}

void MainLayer::onTopbarChanged(Node* page) {
    // Nodes that are not pages have no title or mode to show and are ignored.
    if (const auto* shown = dynamic_cast<const IPage*>(page)) {
        setTopMode(shown->getCurTopbarMode());
        setTopTitle(shown->getCurTopbarTitle());
    }
}

// The top bar.

void MainLayer::setTopMode(TOP_BAR_MODE mode) {
    if (mode == _topbarMode)
        return;
    // The mode is stored before the icon is looked up, so a mode without an icon still counts as
    // current while the old icon stays.
    _topbarMode = mode;
    const std::string icon = getTopbarIconName(mode);
    if (icon.empty())
        return;

    const float height = _panelMenu->getContentSize().height;
    _menuButton->stopAllActions();
    _menuButton->runAction(act::moveTo(SlideTime, {_menuButtonHome.x, 1.5F * height}));
    _menuButtonIncoming->setTexture(icon);
    const float scale = iconScale(*_menuButtonIncoming);
    _menuButtonIncoming->setScale(scale);
    _menuButtonIncoming->stopAllActions();
    // After the slide the usual sprite takes over the new icon at home and the other returns
    // below, so both keep their roles for the next change. The values are captured by copy, as
    // this runs after the method has returned.
    const auto arrived = [this, icon, scale, height] {
        _menuButton->stopAllActions();
        _menuButton->setTexture(icon);
        _menuButton->setScale(scale);
        _menuButton->setPosition(_menuButtonHome);
        _menuButtonIncoming->setPosition({_menuButtonHome.x, -height / 2});
    };
    _menuButtonIncoming->runAction(act::sequence({act::moveTo(SlideTime, _menuButtonHome), act::call(arrived)}));
}

void MainLayer::setTopTitle(const char* text) {
    // A null title is treated as an empty one.
    const std::string title = text ? text : "";
    if (title == _topbarTitle)
        return;
    _topbarTitle = title;

    const float height = _panelMenu->getContentSize().height;
    _title->stopAllActions();
    _title->runAction(act::moveTo(SlideTime, {_titleHome.x, 1.5F * height}));
    // Stopping an unfinished slide also drops its closing step, so the text and the starting place
    // are set afresh below.
    _titleIncoming->stopAllActions();
    _titleIncoming->setText(title);
    _titleIncoming->setPosition({_titleHome.x, -height / 2});
    const auto arrived = [this, title, height] {
        _title->stopAllActions();
        _title->setPosition(_titleHome);
        _title->setText(title);
        _titleIncoming->setPositionY(-height / 2);
    };
    _titleIncoming->runAction(act::sequence({act::moveTo(SlideTime, _titleHome), act::call(arrived)}));
}

void MainLayer::onMenuButton() {
    IPage* top = getCurPage();
    if (!top)
        return;
    bool handled = false;
    // The main menu's press is handled by this layer itself; other pages decide for themselves
    // what the button does.
    if (top == _mainMenu)
        onTopMenu(handled);
    else
        top->onTopMenu(handled);
    VibrateMgr::getInstance()->vibratePhone(1);
    SoundMgr::getInstance()->playDefaultEffect();
}

void MainLayer::onTutorialButton() {
    IPage* top = getCurPage();
    if (!top)
        return;
    bool handled = false;
    top->onTutorial(handled);
    VibrateMgr::getInstance()->vibratePhone(1);
    SoundMgr::getInstance()->playDefaultEffect();
}

void MainLayer::showTutorialButton(bool show) {
    // Stops a move under way, so that a quick show and hide ends at the place asked for last.
    _tutorialButton->stopAllActions();
    const Vec2 target = show ? _tutorialButtonHome : _tutorialButtonHome - Vec2{0, TutorialButtonDrop};
    _tutorialButton->runAction(act::moveTo(SlideTime, target));
}

} // namespace tilvaro
