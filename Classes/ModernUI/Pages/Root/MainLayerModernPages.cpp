/*
 * Runs the root's stack of pages and the bar above them. Opening a page slides the covered one out
 * to the left and the new one in from the right, and leaving plays the same slides the other way.
 * The page that comes in then sets the title, the two corner buttons, the background's opacity and
 * the energy mode. Taps on the bar are mostly offered to the current page first through a hook,
 * and the root gives its own answer where the page leaves the tap unhandled.
 */
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/Root/MainLayerModern.h"
#include "ModernUI/Pages/Root/RootBackground.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "SudokuUI/Game/IGamePage.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

/// This stops whatever else the node does, so a page runs its own actions on its children.
void slide(Node& node, Vec2 position, Action then) {
    // An earlier slide would go on pulling the node to its old target, and its closing step would
    // still run: a page that comes back while it is sliding out would be hidden on arrival.
    node.stopAllActions();
    node.runAction(act::sequence({act::moveTo(SlideTime, position), std::move(then)}));
}

} // namespace

// Until there is a page container, the root's own size stands in for it.
Size MainLayerModern::getPageSize() const {
    return (_pageContainer ? _pageContainer : this)->getContentSize();
}

// Needs a page to be showing already, since that one is slid out, and it is fetched before the new
// page joins the stack. The session must know a game page by now, or the bar does not give way to
// it.
void MainLayerModern::addLayerAndShow(ILayer* page) {
    showTopBarFor(*page);
    // A covered page is hidden, so that it costs nothing to draw.
    moveOutLayer(*getCurLayer(), MoveDirection::Forward, act::hide());

    _pageContainer->addChild(page);
    _pages.push_back(page);
    moveInLayer(*page, MoveDirection::Forward);
}

void MainLayerModern::exitCurLayer() {
    // The first page is never taken off; onBack asks about quitting there instead.
    if (_pages.size() < 2)
        return;
    ILayer* leaving = _pages.back();
    _pages.pop_back();
    // The cast gives null for a page that is no game page. This comes before the bar is set for
    // the page below, because isGamePage asks the session.
    _session.forgetGamePage(dynamic_cast<const IGamePage*>(leaving));
    showTopBarFor(*getCurLayer());
    moveOutLayer(*leaving, MoveDirection::Back, act::removeSelf());
    moveInLayer(*getCurLayer(), MoveDirection::Back);
}

// With a page 1080 wide, a covered page ends at x = -1080 and a page being left at x = 1080. Its
// controls go off before it moves, and moveInLayer turns them on again only when a slide in has
// ended.
void MainLayerModern::moveOutLayer(ILayer& page, MoveDirection direction, Action then) {
    const float width = getPageSize().width;
    page.enableControl(false);
    slide(page, {direction == MoveDirection::Forward ? -width : width, 0}, std::move(then));
}

void MainLayerModern::moveInLayer(ILayer& page, MoveDirection direction) {
    const float width = getPageSize().width;
    // Undoes the hiding that ended the slide when this page was covered.
    page.setVisible(true);
    page.setPosition({direction == MoveDirection::Forward ? width : -width, 0});
    // The call is an action of the page itself, so a page that is moved out before it has arrived
    // loses it and its controls stay off.
    slide(page, {}, act::call([&page] { page.enableControl(true); }));

    // The page updates itself before it is asked for its title, buttons and opacity, so that the
    // bar shows what holds after the update.
    page.updateLayer();
    setTitle(page.getTitle());
    setTopLeftButton(page.getTopLeftButtonType());
    setTopRightButton(page.getTopRightButtonType());
    _background->fadeAllTo(page.getLayerOpacity());
    changeEnergyMode();
}

void MainLayerModern::changeBackgroundOpacity(int opacity) {
    _background->fadePaperTo(opacity);
}

void MainLayerModern::changeEnergyMode() {
    if (const ILayer* page = getCurLayer())
        PerformanceMgr::getInstance()->enableEnergySaveMode(page->isSaveEnergyMode());
}

void MainLayerModern::showTopBarFor(const ILayer& page) {
    // A game page with a top bar of its own, as the paper one has, sets the root's aside.
    const auto* game = dynamic_cast<const GameLayerModern*>(&page);
    const bool aside = game && isGamePage(page) && game->hasOwnTopBar();
    // Stores the new state and compares it with the old one, so the bar moves only on a change.
    // Opening a tutorial over a game page with its own bar brings the root's bar back, and leaving
    // the tutorial sends it away again.
    if (std::exchange(_topBarAside, aside) == aside)
        return;
    if (aside) {
        // The game page's own bar lies over the place of this one, outside the page's area.
        _pageContainer->setClipping(false);
        _mainPanel->setClipping(false);
        // The delay of zero does nothing; slide just needs a closing action.
        slide(_topBar->container(), {-getContentSize().width, 0}, act::delay(0));
        return;
    }
    // Clipping returns only once the bar is back in place, as the game page may still be sliding
    // out with its own bar outside the page's area. If the bar is sent aside again before that,
    // slide drops this call and clipping stays off.
    const auto clipAgain = [this] {
        _pageContainer->setClipping(true);
        _mainPanel->setClipping(true);
    };
    slide(_topBar->container(), {}, act::call(clipAgain));
}

void MainLayerModern::initTopButtons() {
    using Left = TOP_LEFT_BUTTON_TYPE;
    using Right = TOP_RIGHT_BUTTON_TYPE;
    _topBar->addButton(Left::Back, "btn-back.png", [this] { onBack(); });
    _topBar->addButton(Left::History, "btn-history.png", [this] { onHistory(); });
    _topBar->addButton(Right::Setting, "btn-setting.png", [this] { onSetting(); });
    // The answer of offer is dropped here and for More: with no page to handle them, these two
    // taps do nothing.
    _topBar->addButton(Right::Tutorial, "btn-tutorial.png", [this] { offer(&ILayer::onTutorial); });
    _topBar->addButton(Right::Share, "btn-share.png", [this] { onShare(); });
    _topBar->addButton(Right::More, "btn-more-2.png", [this] { offer(&ILayer::onMore); });
}

void MainLayerModern::open(ILayer* (*createPage)(Size)) {
    playClickSound();
    LayerMgr::getInstance()->openPage(createPage(getPageSize()));
}

void MainLayerModern::onStart() {
    open(pages::createChooser);
}

void MainLayerModern::onCollection() {
    open(pages::createCollections);
}

void MainLayerModern::onCalc() {
    open(pages::createTools);
}

void MainLayerModern::onSudokuSkill() {
    open(pages::createTrainingList);
}

void MainLayerModern::onHistory() {
    open(pages::createHistory);
}

// Calls the given hook on the current page and returns whether the page set the flag. The click
// sound is played here, so callers that go through this function do not play it themselves.
bool MainLayerModern::offer(void (ILayer::*hook)(bool&)) {
    playClickSound();
    bool handled = false;
    (getCurLayer()->*hook)(handled);
    return handled;
}

void MainLayerModern::onSetting() {
    if (!offer(&ILayer::onSetting))
        LayerMgr::getInstance()->openPage(pages::createSettings(getPageSize()));
}

void MainLayerModern::onShare() {
    // The desktop shares the game by putting its text on the clipboard.
    if (!offer(&ILayer::onShare))
        ModernUIBase::showClipboardTips(PlatformSupport::shareApp("Play sudoku together."), getCurLayer());
}

void MainLayerModern::onTitleClicked() {
    playClickSound();
    getCurLayer()->onTopTitleClicked();
}

bool MainLayerModern::onBackKey() {
    onBackFromGlobal();
    return true;
}

// Layers lying on top get the back key before the pages do, and nothing happens while there is no
// page yet.
void MainLayerModern::onBackFromGlobal() {
    if (!_pages.empty() && !LayerMgr::getInstance()->offerBackToTopLayers())
        onBack();
}

// Above the first page, the page itself decides what going back means, so the root does not pop it
// here. On the first page the player is asked whether to quit.
void MainLayerModern::onBack() {
    if (_pages.size() > 1) {
        offer(&ILayer::onBack);
        return;
    }
    playClickSound();
    const StringMgr& texts = *StringMgr::getInstance();
    ModernUIBase::showDialog(texts.getTextOfExitGame(), texts.getTextOfExitConfirmTitle(), [](Node*) {
        // The run time has to be stored before the stage is told to quit.
        saveRunTime();
        stage().quit();
    });
}

} // namespace tilvaro
