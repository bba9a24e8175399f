/*
 * Builds the info bar in fixed steps: its size, then its nodes, then the wiring of those that
 * exist. The base class holds the shared behaviour and the paper class only makes the nodes. A bar
 * may leave out any text or button, so setters and show calls skip null pointers. A touch on the
 * left text is tested when it begins, dims the text while held, and runs the difficulty callback
 * if it also ends there.
 */
#include "PaperUI/SudokuUI/Controls/IXGameInfoLayer.h"

#include "Core/Common/CommonFunc.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr int Dimmed = 128;
constexpr float ClockSize = 32;
constexpr float ModeSize = 28;
constexpr float ModeIndent = 24;
constexpr Size ButtonSize{80, 64};
constexpr float NoiseStrength = 0.65F;

/// The icon stands centred, or against the button's right edge.
Button* addButton(Node& parent, const std::string& icon, Vec2 alignment, Vec2 place) {
    auto* button = parent.add<Button>();
    button->setName(icon);
    button->setContentSize(ButtonSize);
    auto* picture = button->add<Sprite>(icon);
    picture->setAnchor(alignment);
    // One alignment gives both the icon's anchor and its point on the button. With anchor::Right
    // the middle of the icon's right edge lands on (80, 32); with anchor::Center its centre lands
    // on (40, 32).
    picture->setPosition(ButtonSize.at(alignment));
    button->setPosition(place);
    return button;
}

} // namespace

IXGameInfoLayer* IXGameInfoLayer::createGameInfoLayer() {
    return GameInfoLayerPaper::create();
}

bool IXGameInfoLayer::init() {
    // The order matters: createBackground, reached from initUI, reads the size set by initData,
    // and createUICompleted wires the pointers that initUI fills.
    initData();
    initUI();
    createUICompleted();
    return true;
}

void IXGameInfoLayer::initData() {
    setContentSize({stage().getVisibleSize().width, Height});
}

void IXGameInfoLayer::createUICompleted() {
    // The click handler refers to the callback field itself and takes no copy, so a callback
    // assigned after init is still the one that runs.
    const auto wire = [this](Button* button, const NodeCallback& callback) {
        if (!button)
            return;
        button->setPressZoom(0);
        button->setClickCallback([this, &callback](Node*) { notify(callback, this); });
        setPressFeedback(*button);
    };
    wire(_shareButton, _shareCallback);
    wire(_drawBoardButton, _drawingboardCallback);
    if (_leftText)
        setTouchMode(TouchMode::Swallow);
}

void IXGameInfoLayer::setTime(int seconds) {
    // A negative time means no time to show and gives dashes; 0 is formatted like other times.
    setCenterText(seconds < 0 ? "--:--:--" : CommonFunc::formatTime(seconds));
}

void IXGameInfoLayer::setLeftText(const std::string& text) {
    if (_leftText)
        _leftText->setText(text);
}

void IXGameInfoLayer::setCenterText(const std::string& text) {
    if (_centerText)
        _centerText->setText(text);
}

void IXGameInfoLayer::showShareButton(bool show) {
    if (_shareButton)
        _shareButton->setVisible(show);
}

void IXGameInfoLayer::showDrawBoardButton(bool show) {
    if (_drawBoardButton)
        _drawBoardButton->setVisible(show);
}

void IXGameInfoLayer::showLeftText(bool show) {
    if (_leftText)
        _leftText->setVisible(show);
}

void IXGameInfoLayer::showMiddleText(bool show) {
    if (_centerText)
        _centerText->setVisible(show);
}

// Needs a left text; onTouchBegan checks for null before asking. The area is measured in the
// label's own space: with a content width of 700, x from 0 to 266 answers.
bool IXGameInfoLayer::isOnLeftText(Vec2 world) const {
    const Vec2 local = _leftText->convertToNodeSpace(world);
    const Size size = _leftText->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= TextTapShare * size.width && local.y <= size.height;
}

void IXGameInfoLayer::dimLeftText(bool dim) {
    _leftText->setOpacity(dim ? Dimmed : 255);
}

bool IXGameInfoLayer::onTouchBegan(const Touch& touch) {
    if (!_leftText || !_leftText->isShown() || !isOnLeftText(touch.location))
        return false;
    vibrateOnPress();
    dimLeftText(true);
    return true;
}

void IXGameInfoLayer::onTouchEnded(const Touch& touch) {
    dimLeftText(false);
    // The dimming is undone first, wherever the finger ends. A finger that has slid off the text
    // gets no sound and no callback.
    if (isOnLeftText(touch.location)) {
        playClickSound();
        notify(_difficultyCallback, this);
    }
}

void IXGameInfoLayer::onTouchCancelled(const Touch& /*touch*/) {
    dimLeftText(false);
}

void GameInfoLayerPaper::initUI() {
    // Must come first: it sets _infoBase, which is the parent of the texts and buttons and whose
    // size places them.
    createBackground();
    const Size size = _infoBase->getContentSize();

    _centerText = _infoBase->add<Label>("", FontMgrPaper::TitleFont, ClockSize);
    _centerText->setTextColor(colors::Black);
    _centerText->setPosition(size.center());

    _leftText = _infoBase->add<Label>("", FontMgrPaper::TitleFont, ModeSize);
    _leftText->setTextColor(colors::Black);
    // The area is as large as the base, so the text aligns within the bar's full width and height,
    // and TextTapShare is taken of that width. Moving the area by ModeIndent shifts the text's
    // start by 24.
    _leftText->setArea(size);
    _leftText->setAlignment(HAlign::Left, VAlign::Center);
    _leftText->setPosition(size.center() + Vec2{ModeIndent, 0});

    // The two places are 80 apart, the width of a button, so the touch areas meet without
    // overlapping. A wider ButtonSize needs these offsets changed too.
    _drawBoardButton =
        addButton(*_infoBase, "UI/paper/icon-draw.png", anchor::Right, {size.width - 120, size.height / 2});
    _shareButton =
        addButton(*_infoBase, "UI/paper/icon-share.png", anchor::Center, {size.width - 40, ButtonSize.height / 2});
}

void GameInfoLayerPaper::createBackground() {
    if (LightNoiseSprite* paper = LightNoiseSprite::createSprite("UI/paper/infolayer-base.png")) {
        paper->setNoiseStrength(NoiseStrength);
        _infoBase = paper;
    } else { // Without its picture the bar still works.
        _infoBase = make<Node>();
        _infoBase->setContentSize(getContentSize());
        // The centre anchor lets the shared setPosition below centre this plain node in the bar.
        _infoBase->setAnchor(anchor::Center);
    }
    _infoBase->setPosition(getContentSize().center());
    addChild(_infoBase);
}

} // namespace tilvaro
