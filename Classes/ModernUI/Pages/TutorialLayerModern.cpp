/*
 * Lays out a variant's tutorial under its name, with two buttons to turn its pages. init stores
 * the type before initUI, which needs it for the heading and the tutorial. The tutorial itself
 * keeps the current page; after each turn, updateButtonState reads it to set the buttons. On the
 * last page the next button becomes the way back.
 */
#include "ModernUI/Pages/TutorialLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size TutorialSize{702, 880};
constexpr Size ButtonSize{326, 88};
constexpr float ButtonMargin = 32;
constexpr float BottomReserve = 120;
constexpr float TitleHeight = 80;
constexpr float TitleFontSize = 64;

// The gaps, as shares of the height that is left free.
constexpr float GapBelowButtons = 0.3184F;
// The three shares add up to 0.8805; the rest of the free height stays above the title.
constexpr float GapBelowTutorial = 0.4825F;
constexpr float GapBelowTitle = 0.0796F;

} // namespace

TutorialLayerModern* TutorialLayerModern::createLayer(Size size, SudokuType type) {
    auto* page = make<TutorialLayerModern>(size);
    return page->init(type) ? page : nullptr;
}

TutorialLayerModern::TutorialLayerModern(Size size) : TitledPage(size, StringMgr::getInstance()->getTextOfTutorial()) {}

bool TutorialLayerModern::init(SudokuType type) {
    initData(type);
    initUI();
    enableTouch(true, true);
    return true;
}

void TutorialLayerModern::initUI() {
    const StringMgr& texts = *StringMgr::getInstance();
    const auto [width, height] = getContentSize();
    // At a height of 1400 this leaves 232, which puts the buttons at about 194, the tutorial at
    // 394 and the title at 1292. The fixed parts take 1168, so a lower page would make the gaps
    // negative.
    const float freeHeight = height - BottomReserve - ButtonSize.height - TutorialSize.height - TitleHeight;
    const float buttonsY = BottomReserve + GapBelowButtons * freeHeight;
    const float tutorialY = buttonsY + ButtonSize.height + GapBelowTutorial * freeHeight;
    const float titleY = tutorialY + TutorialSize.height + GapBelowTitle * freeHeight;

    style::addHeading(*this, texts.getSudokuName(_type), TitleFontSize, style::Brown,
                      {width / 2, titleY + TitleHeight / 2})
        ->setShrinkToFit({TutorialSize.width, 0});

    // This page shows the modern board in the paper look too.
    _tutorial = ITutorial::createTutorialLayer(_type, TutorialSize, Look::Modern);
    // Without a tutorial the page still gets its heading and both buttons, but neither button is
    // available.
    if (_tutorial) {
        _tutorial->setPosition({(width - TutorialSize.width) / 2, tutorialY});
        addChild(_tutorial);
    }

    // The centre of the left button, 32 + 163 = 195 from the edge. The right one mirrors it: 555
    // on a page 750 wide.
    const Vec2 left = Vec2{ButtonMargin, buttonsY} + ButtonSize.center();
    _prevButton = addButton(texts.getTextOfPrev(), left, &TutorialLayerModern::prevPage);
    _nextButton = addButton(texts.getTextOfNext(), {width - left.x, left.y}, &TutorialLayerModern::nextPage);
    updateButtonState();
}

Button* TutorialLayerModern::addButton(const std::string& title, Vec2 position, void (TutorialLayerModern::*action)()) {
    Button* button = ModernUIBase::createModernButton(title, ButtonSize);
    button->setPosition(position);
    button->setClickCallback([this, action](Node*) { (this->*action)(); });
    addChild(button);
    return button;
}

// Pages count from 0, so the last of five has index 4. Without a tutorial this is false, and
// nextPage then only clicks.
bool TutorialLayerModern::isOnLastPage() const {
    return _tutorial && _tutorial->getCurPageIndex() + 1 == _tutorial->getPageCount();
}

void TutorialLayerModern::updateButtonState() {
    const StringMgr& texts = *StringMgr::getInstance();
    const bool canTurn = _tutorial && _tutorial->getPageCount() > 1;
    style::setAvailable(*_prevButton, canTurn && _tutorial->getCurPageIndex() > 0);
    // Stays available on the last page, where it leads back. A tutorial of one page disables both
    // buttons.
    style::setAvailable(*_nextButton, canTurn);
    _nextButton->title().setText(canTurn && isOnLastPage() ? texts.getTextOfBack() : texts.getTextOfNext());
}

void TutorialLayerModern::nextPage() {
    playClickSound();
    // Asked before turning, so reaching the last page only changes the title. With three pages,
    // two taps lead to the last and the third leaves.
    if (isOnLastPage()) {
        // A second tap while the page slides out would close the page below as well.
        _prevButton->setTouchEnabled(false);
        _nextButton->setTouchEnabled(false);
        runExitCallback();
    } else if (_tutorial) {
        _tutorial->nextPage();
        updateButtonState();
    }
}

void TutorialLayerModern::prevPage() {
    playClickSound();
    if (_tutorial) {
        _tutorial->prevPage();
        // Also turns the title from back to next again after leaving the last page.
        updateButtonState();
    }
}

} // namespace tilvaro
