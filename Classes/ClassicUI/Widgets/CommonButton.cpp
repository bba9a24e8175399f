/*
 * Builds a text button from two stacked colour layers and a label, and turns touches into presses
 * and clicks. The colours, size and text are kept in fields apart from the nodes, so the look can
 * be painted again from them at any time. A touch that is accepted shows the pressed colour,
 * follows the finger on and off the button, and ends in a click only if it is released inside. The
 * nodes have to be built before touches arrive or colours are painted, as those paths use them
 * unchecked.
 */
#include "ClassicUI/Widgets/CommonButton.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

/// How bright a disabled button's colours are.
constexpr double DisabledShare = 0.7;
/// The caption's size, as a share of the button's height.
constexpr float CaptionShare = 0.36F;
/// Room that a caption leaves at each end of the inner rectangle.
constexpr float CaptionMargin = 8;

} // namespace

bool CommonButton::init(const std::string& text, Size size, Color textColor, Color baseColor, Color borderColor,
                        Color pressedColor) {
    // The fields come first, because the nodes are built from them.
    initData(text, size, textColor, baseColor, borderColor, pressedColor);
    initUI();
    enableTouch(true);
    return true;
}

void CommonButton::initData(const std::string& text, Size size, Color textColor, Color baseColor, Color borderColor,
                            Color pressedColor) {
    _bPlaySound = true;
    _size = size;
    _textColor = textColor;
    _baseColor = baseColor;
    _borderColor = borderColor;
    _pressedColor = pressedColor;
    _text = text;
    _clickCallback = [](Node*) {};
    _touchEventCallback = [](Node*, TouchPhase, const Touch&) {};
}

void CommonButton::initUI() {
    _outer = add<ColorLayer>(_borderColor, _size);
    // A 200 by 70 button gets an inner rectangle of 192 by 62 at (4, 4), which leaves the frame
    // showing on all four sides.
    _inner = add<ColorLayer>(_baseColor, Size{_size.width - 2 * FrameWidth, _size.height - 2 * FrameWidth});
    _inner->setPosition({FrameWidth, FrameWidth});
    _label = classic::addLabel(*this, _text, _size.height * CaptionShare, _textColor, _size.center());
    // A long caption in a long language is set smaller, or on two lines, rather than run over the frame.
    _label->fitInto({_size.width - 2 * (FrameWidth + CaptionMargin), _size.height - 2 * FrameWidth});
}

bool CommonButton::enableTouch(bool enable) {
    const bool wasEnabled = isTouchEnabled();
    if (enable != wasEnabled)
        setTouchMode(enable ? TouchMode::Swallow : TouchMode::Off);
    return wasEnabled;
}

// Works from the stored colours and not from those on show, so disabling twice does not darken
// twice. Dimming leaves alpha alone, and each layer's opacity is set from its stored colour.
void CommonButton::paint(double share) {
    _label->setTextColor(classic::dimmed(_textColor, share));
    _inner->setColor(classic::dimmed(_baseColor, share));
    _inner->setOpacity(_baseColor.a);
    _outer->setColor(classic::dimmed(_borderColor, share));
    _outer->setOpacity(_borderColor.a);
}

bool CommonButton::enableButton(bool enable) {
    paint(enable ? 1 : DisabledShare);
    return enableTouch(enable);
}

void CommonButton::setString(const std::string& text) {
    _text = text;
    // The first text may come before the nodes exist; they are then built with the text stored
    // just above.
    if (!_label)
        initUI();
    _label->setText(text);
}

void CommonButton::updateAppearance(Color textColor, Color baseColor, Color borderColor, Color pressedColor) {
    _textColor = textColor;
    _baseColor = baseColor;
    _borderColor = borderColor;
    _pressedColor = pressedColor;
    paint(1);
}

void CommonButton::setContentSize(Size size) {
    _size = size;
    Node::setContentSize(size);
    renderButtonUI();
}

void CommonButton::setColor(Color color) {
    Node::setColor(color);
    _baseColor = color.withAlpha(255);
    if (_inner)
        _inner->setColor(_baseColor);
}

// Does nothing before the nodes are built, since they will take the stored size then. The caption
// is only centred again, not given a new font size.
void CommonButton::renderButtonUI() {
    if (!_inner)
        return;
    _outer->setContentSize(_size);
    _inner->setContentSize({_size.width - 2 * FrameWidth, _size.height - 2 * FrameWidth});
    _label->setPosition(_size.center());
}

bool CommonButton::isOnButton(const Touch& touch) const {
    return classic::isOnArea(_size, convertToNodeSpace(touch.location));
}

bool CommonButton::onTouchBegan(const Touch& touch) {
    if (!isShown() || isClippedAt(touch.location) || !isOnButton(touch))
        return false;
    vibrateOnPress();
    if (_bPlaySound)
        playClickSound();
    _inner->setColor(_pressedColor);
    notify(_touchEventCallback, this, TouchPhase::Began, touch);
    return true;
}

void CommonButton::onTouchMoved(const Touch& touch) {
    _inner->setColor(isOnButton(touch) ? _pressedColor : _baseColor);
    notify(_touchEventCallback, this, TouchPhase::Moved, touch);
}

// The touch callback hears of the end before the click callback runs. The right and top edges
// count for a press but not for a click: on a button 200 wide, a touch at x = 200 can begin, but a
// release there does not click.
void CommonButton::onTouchEnded(const Touch& touch) {
    _inner->setColor(_baseColor);
    notify(_touchEventCallback, this, TouchPhase::Ended, touch);
    if (classic::isInsideArea(_size, convertToNodeSpace(touch.location)))
        notify(_clickCallback, this);
}

void CommonButton::onTouchCancelled(const Touch& touch) {
    _inner->setColor(_baseColor);
    notify(_touchEventCallback, this, TouchPhase::Cancelled, touch);
}

} // namespace tilvaro
