/*
 * Puts a variant's tutorial into a pop-up window and keeps two page buttons in step with it.
 * ITutorial holds the current page; after each turn updateButtonState reads it back and sets the
 * buttons. On the last page the next button closes the window instead, and the layer's exit
 * callback runs once the window has slid out.
 */
#include "PaperUI/Windows/IXTutorialLayer.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size TutorialArea = IXTutorialLayer::TutorialSize;
constexpr Size ButtonArea = IXTutorialLayer::ButtonSize;
constexpr float ButtonMargin = 32;
constexpr float BottomReserve = 120;
constexpr float TitleSize = 40;
/// Of the title's foot, in its strip.
constexpr float TitleFoot = 30 - TitleSize / 2;
/// A button that cannot be used is faint.
constexpr int Faint = 51;

// The gaps, as shares of the height that is left free.
constexpr float GapBelowButtons = 0.3184F;
// What the two shares leave, 0.1991 of the free height, ends up above the title strip.
constexpr float GapBelowTutorial = 0.4825F;

// A button without a child named "title" is left as it is.
void setLabel(PaperButton& button, const std::string& text) {
    if (auto* title = button.getChildByName<Label>("title"))
        title->setText(text);
}

void setUsable(PaperButton& button, bool usable) {
    button.setTouchEnabled(usable);
    button.setOpacity(usable ? 255 : Faint);
}

} // namespace

IXTutorialLayer* IXTutorialLayer::createLayer(Size size, SudokuType type) {
    return make<IXTutorialLayer>(size, type);
}

IXTutorialLayer::IXTutorialLayer(Size size, SudokuType type) : _type(type) {
    // The size has to be set before initUI, which takes its whole layout from it.
    ILayer::setContentSize(size);
    initUI();
    setAsTopLayer(true);
    enableTouch(true, true);
}

void IXTutorialLayer::initUI() {
    const StringMgr& texts = *StringMgr::getInstance();
    const auto [width, height] = getContentSize();
    _window = IXPopWindow::createWindow(getContentSize());
    addChild(_window);
    _window->_exitCallback = [this](Node*) { runExitCallback(); };
    Node& container = *_window->getWindowContainer();

    // For a height of 1334 this is 1334 - 88 - 880 - 80 - 120 = 166. The buttons then start at
    // about 172.9, the tutorial at 341 and the title strip at 1221, with 33 left above it. The
    // height must be at least 1168 for the gaps not to turn negative.
    const float free = height - ButtonArea.height - TutorialArea.height - TitleHeight - BottomReserve;
    auto* buttons = container.add<Node>();
    buttons->setPositionY(BottomReserve + GapBelowButtons * free);
    auto* area = container.add<Node>();
    area->setPositionY(buttons->getPosition().y + ButtonArea.height + GapBelowTutorial * free);
    auto* titleStrip = container.add<Node>();
    titleStrip->setPositionY(area->getPosition().y + TutorialArea.height);

    auto* title = titleStrip->add<Label>(texts.getSudokuName(_type), FontMgrPaper::TitleFont, TitleSize);
    title->setTextColor(colors::Black);
    title->setAnchor(anchor::Bottom);
    title->setPosition({width / 2, TitleFoot});
    title->setShrinkToFit({TutorialArea.width, 0});

    // The tutorial shows the paper look's board.
    _tutorial = ITutorial::createTutorialLayer(_type, TutorialArea, Look::Paper);
    // A type without a tutorial still gets its window and title, with both buttons unusable.
    if (_tutorial) {
        _tutorial->setPosition({width / 2 - TutorialArea.width / 2, 0});
        area->addChild(_tutorial);
    }

    // The buttons' centres lie 32 + 163 = 195 in from either side.
    const float left = ButtonMargin + ButtonArea.width / 2;
    _prevButton = addButton(*buttons, texts.getTextOfPrev(), left, &IXTutorialLayer::prevPage);
    _nextButton = addButton(*buttons, texts.getTextOfNext(), width - left, &IXTutorialLayer::nextPage);
    updateButtonState();
}

PaperButton* IXTutorialLayer::addButton(Node& row, const std::string& title, float x,
                                        void (IXTutorialLayer::*action)()) {
    PaperButton* button = XUIBase::createButtonWithBaseAndText(title, "UI/paper/button-4.png",
                                                               "UI/paper/button-4-pressed.png", colors::Black);
    button->setPosition({x, ButtonArea.height / 2});
    button->setClickCallback([this, action](Node*) { (this->*action)(); });
    row.addChild(button);
    return button;
}

// Pages count from 0, so with five pages the last has index 4. A single page is its own last one,
// but updateButtonState deals with that count before asking.
bool IXTutorialLayer::isOnLastPage() const {
    return _tutorial && _tutorial->getCurPageIndex() + 1 == _tutorial->getPageCount();
}

void IXTutorialLayer::updateButtonState() {
    const StringMgr& texts = *StringMgr::getInstance();
    // With no page to turn to, both buttons go faint and the window is closed by other means, such
    // as the back key.
    if (!_tutorial || _tutorial->getPageCount() < 2) {
        setUsable(*_prevButton, false);
        setUsable(*_nextButton, false);
        return;
    }
    setUsable(*_prevButton, _tutorial->getCurPageIndex() > 0);
    if (isOnLastPage()) {
        // Only the opacity is set, so a button that nextPage has switched off for closing is not
        // brought back to life.
        _nextButton->setOpacity(255);
        setLabel(*_nextButton, texts.getTextOfBack());
    } else {
        setUsable(*_nextButton, true);
        // Restores the caption after a step back from the last page.
        setLabel(*_nextButton, texts.getTextOfNext());
    }
}

void IXTutorialLayer::nextPage() {
    playClickSound();
    if (isOnLastPage()) {
        // A second tap while the window slides out would do it again.
        _prevButton->setTouchEnabled(false);
        _nextButton->setTouchEnabled(false);
        _window->exitLayerWithAnimation();
    } else if (_tutorial) {
        _tutorial->nextPage();
        updateButtonState();
    }
}

// The first page is not checked here; updateButtonState makes the button unusable there.
void IXTutorialLayer::prevPage() {
    playClickSound();
    if (_tutorial) {
        _tutorial->prevPage();
        updateButtonState();
    }
}

void IXTutorialLayer::onBack(bool& handled) {
    handled = true;
    // Closes from any page instead of turning back one. Repeated presses do no harm, since the
    // window counts only the first request.
    _window->exitLayerWithAnimation();
}

std::string IXTutorialLayer::getTitle() const {
    return StringMgr::getInstance()->getTextOfTutorial();
}

} // namespace tilvaro
